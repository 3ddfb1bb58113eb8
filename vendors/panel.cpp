#include "vendors/panel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/printpanel.h"
#include "common/recordwindow.h"
#include "core/windowutil.h"
#include "platform/base/units.h"

namespace qn::vendors {

namespace {
constexpr int kFirstRowTop = 360;
constexpr int kRowStep = 540;
constexpr int kBoxHeight = 375;
constexpr int kCaptionWidth = 1380;
constexpr int kCaptionGap = 60;

QFont panelFont() { return qn::fonts::font(QStringLiteral("新細明體"), 12); }
int top(int row) { return kFirstRowTop + row * kRowStep; }
}  // namespace

面板配置::面板配置(QWidget* panel) : panel_(panel) {}

void 面板配置::放置(QWidget* box, const QString& caption, int row, int left, int width) {
  using qn::core::twips;
  box->setFont(panelFont());
  box->setGeometry(twips(left), twips(top(row)), twips(width), twips(kBoxHeight));
  auto* l = new QLabel(caption, panel_);
  l->setFont(panelFont());
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setGeometry(twips(left - kCaptionGap - kCaptionWidth), twips(top(row)), twips(kCaptionWidth), twips(kBoxHeight));
  order_ << box;
}

QLineEdit* 面板配置::文字方塊(const QString& name, const QString& caption, int row, int left, int width,
                            const 欄位規則& rule) {
  auto* b = new QLineEdit(panel_);
  b->setObjectName(name);
  放置(b, caption, row, left, width);
  設定欄位行為(b, rule);
  return b;
}

QComboBox* 面板配置::下拉方塊(const QString& name, const QString& caption, int row, int left, int width) {
  auto* c = new QComboBox(panel_);
  c->setObjectName(name);
  放置(c, caption, row, left, width);
  設定欄位行為(c);
  return c;
}

QLabel* 面板配置::標籤(const QString& text, int row, int left, int width) {
  using qn::core::twips;
  auto* l = new QLabel(text, panel_);
  l->setFont(panelFont());
  l->setGeometry(twips(left), twips(top(row)), twips(width), twips(kBoxHeight));
  return l;
}

void 面板配置::設定跳位順序() {
  for (int i = 1; i < order_.size(); ++i) QWidget::setTabOrder(order_[i - 1], order_[i]);
}

void 裝設列印面板(qn::common::RecordWindow& window, qn::common::RecordPrintPanel* panel) {
  for (QLineEdit* box : panel->txt列印範圍) 設定欄位行為(box, 文字規則(window.settings().keyLength));
  window.設定列印面板(panel);
}

void 設定工具列文字(qn::common::RecordWindow& window) {
  window.按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  window.按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  window.按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
}

}  // namespace qn::vendors
