#pragma once
// A modal window met in a test: while a ModalCatcher lives, a timer waits for
// a modal window of type W to show and hands it to `act` (once), so the step
// that opened it can return.

#include <QApplication>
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
      act(*w);
    });
    timer_.start(5);
  }
  int shown = 0;

 private:
  QTimer timer_;
};

}  // namespace qn::test
