#pragma once
// The modal preview, seen from a test: while a PreviewWatch lives, a timer
// waits for a preview to open and to finish laying out its pages, notes it,
// lets the test drive it and closes it, so the print procedure that opened
// it returns.
//
//   qn::test::PreviewWatch preview;
//   QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
//   QCOMPARE(preview.opened, 1);
//   QCOMPARE(preview.pages, 3);

#include <QApplication>
#include <QTimer>
#include <functional>

#include "platform/report/preview.h"

namespace qn::test {

class PreviewWatch {
 public:
  explicit PreviewWatch(std::function<void(report::PreviewWindow&)> act = {}) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* w = dynamic_cast<report::PreviewWindow*>(QApplication::activeModalWidget());
      if (!w || w->isHidden() || w->running()) return;
      ++opened;
      pages = w->pageCount();
      if (act_) act_(*w);
      w->reject();
    });
    timer_.start(5);
  }
  int opened = 0;  // previews seen so far
  int pages = 0;   // pages of the last one

 private:
  std::function<void(report::PreviewWindow&)> act_;
  QTimer timer_;
};

}  // namespace qn::test
