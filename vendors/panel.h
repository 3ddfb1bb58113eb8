#pragma once
// The record panels of the vendor and staff windows: boxes in rows 540 twips
// apart, each with its caption to its left, in tab order as they are made;
// and the toolbar captions of a window without function keys.

#include <QList>
#include <QString>

#include "core/general.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qn::common {
class RecordPrintPanel;
class RecordWindow;
}

namespace qn::vendors {

class 面板配置 {
 public:
  explicit 面板配置(QWidget* panel);
  // A text box `width` twips wide at `left` on row `row` (0 for the first),
  // its caption right-aligned before it, held to `rule`.
  QLineEdit* 文字方塊(const QString& name, const QString& caption, int row, int left, int width,
                      const 欄位規則& rule);
  // A drop-down list box at the same kind of place.
  QComboBox* 下拉方塊(const QString& name, const QString& caption, int row, int left, int width);
  // A caption after a box ("%", "個月").
  QLabel* 標籤(const QString& text, int row, int left, int width);
  // The boxes in the order they were made become the tab order.
  void 設定跳位順序();

 private:
  void 放置(QWidget* box, const QString& caption, int row, int left, int width);
  QWidget* panel_;
  QList<QWidget*> order_;
};

// Places `panel` as the window's print panel, its range boxes holding as
// many Big5 bytes as the key box.
void 裝設列印面板(qn::common::RecordWindow& window, qn::common::RecordPrintPanel* panel);

// Captions as the windows without function keys show them: 新增 and 修改
// followed by two blanks, 第一筆 with two blanks on each side.
void 設定工具列文字(qn::common::RecordWindow& window);

}  // namespace qn::vendors
