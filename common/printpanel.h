#pragma once
// The print options of a record window: the report choice, the range choice
// (the record on screen, all records, a range of keys) and the buttons that
// preview or print. The record window places the panel in pic列印 and calls
// 進入列印 each time it enters the mode 列印; the panel prints by itself.

#include <QString>
#include <QWidget>

namespace qn::common {

class PrintPanel : public QWidget {
 public:
  using QWidget::QWidget;
  // The key of the record on screen and the key box's byte limit: the panel
  // shows the key as its single record and fills its range from it.
  virtual void 進入列印(const QString& 目前代號, int 代號長度) = 0;
};

}  // namespace qn::common
