#include "picklists/masterwindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/querypanel.h"
#include "core/windowutil.h"
#include "platform/base/units.h"
#include "platform/grid/listgrid.h"

namespace qn::picklists {

清單視窗::清單視窗(Settings s, QWidget* parent)
    : RecordWindow(std::move(s), parent), font_(qn::fonts::font(QStringLiteral("新細明體"), 12)) {
  auto* outer = new QVBoxLayout(pic基本資料);
  grid_ = new QGridLayout;
  outer->addLayout(grid_);
  outer->addStretch(1);
  grid_->setHorizontalSpacing(qn::core::twips(120));
  grid_->setVerticalSpacing(qn::core::twips(165));
  grid_->setColumnStretch(2, 1);
  resize(qn::core::twips(9600), qn::core::twips(5400));
}

QLabel* 清單視窗::加入標籤(const QString& caption, int row) {
  auto* l = new QLabel(caption, pic基本資料);
  l->setFont(font_);
  grid_->addWidget(l, row, 0);
  return l;
}

QLineEdit* 清單視窗::加入欄位(const QString& name, const QString& caption, int row, const 欄位規則& rule) {
  加入標籤(caption, row);
  auto* b = new QLineEdit(pic基本資料);
  b->setObjectName(name);
  b->setFont(font_);
  設定欄位行為(b, rule);
  grid_->addWidget(b, row, 1);
  return b;
}

void 清單視窗::新增資料() {
  RecordWindow::新增資料();
  查詢重設_ = true;
}

void 清單視窗::修改資料() {
  RecordWindow::修改資料();
  查詢重設_ = true;
}

void 清單視窗::查詢資料() {
  if (查詢重設_) {
    查詢重設_ = false;
    pic查詢明細表->選擇條件(0);
  }
  pic查詢明細表->txt查詢內容[0]->clear();
  準備查詢條件();
  RecordWindow::查詢資料();
  套用條件字數(pic查詢明細表->選取條件());
  pic查詢明細表->MSHFlexGrid1->setFocus();
}

void 清單視窗::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  套用條件字數(index);
}

void 清單視窗::套用條件字數(int index) {
  const auto& options = pic查詢明細表->spec().options;
  if (index < 0 || index >= options.size() || options[index].input != qn::common::QueryPanel::Input::Text) return;
  設定欄位行為(pic查詢明細表->txt查詢內容[0], {.字元上限 = options[index].limit});
}

}  // namespace qn::picklists
