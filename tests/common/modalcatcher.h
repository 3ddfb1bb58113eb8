#pragma once
// A modal window seen from a test: while a ModalCatcher lives, a timer waits
// for a modal window of type W to show and hands it to `act` (once), so the
// step that opened it can return.
//
//   ModalCatcher<frm複製單價> dialog([](frm複製單價& d) { QTest::mouseClick(d.scmd取消, Qt::LeftButton); });
//   window.複製按鈕()->trigger();
//   QCOMPARE(dialog.shown, 1);

#include <QApplication>
#include <QTimer>
#include <QWidget>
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
      act(*w);
    });
    timer_.start(5);
  }
  int shown = 0;  // 1 once the window has shown

 private:
  QTimer timer_;
};

}  // namespace qn::test
