#pragma once
// A modal window seen from a test: while a ModalCatcher lives, a timer waits
// for a modal window of type W to show and hands it to `act` (once), so the
// step that opened it can return.
//
//   qn::test::ModalCatcher<frm客戶輔助視窗> lookup([](frm客戶輔助視窗& l) { l.reject(); });
//   QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
//   QCOMPARE(lookup.shown, 1);

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace qn::test {

template <class W>
class ModalCatcher {
 public:
  explicit ModalCatcher(std::function<void(W&)> act) {
    QObject::connect(&timer_, &QTimer::timeout, [this, act] {
      auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
      if (!w || w->isHidden()) return;
      timer_.stop();
      ++shown;
      QPointer<W> alive(w);
      // The clerk's keys reach a window once it is active: so do the test's,
      // or the window's activation, coming in among them, selects a box's
      // text again halfway through the typing.
      (void)QTest::qWaitFor([&] { return !alive || QApplication::activeWindow() == alive.data(); }, 5000);
      if (!alive) return;
      act(*w);
      // A check that failed inside `act` left the window open: it is closed,
      // so the step that opened it returns and the test fails rather than waits.
      if (alive && alive->isVisible() && QTest::currentTestFailed()) alive->close();
    });
    timer_.start(5);
  }
  int shown = 0;

 private:
  QTimer timer_;
};

}  // namespace qn::test
