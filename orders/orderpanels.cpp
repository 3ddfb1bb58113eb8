// The order window's query and print panels.
//
// The query lists the orders whose chosen column begins with the condition
// (the clerk's % and _ act as wildcards, as everywhere in the program's
// queries) and whose order date lies in the range of boxes 2 and 3, newest
// first; only orders of an existing customer are listed. cmd確定 runs it once
// with chk未批價 applied: then only orders not priced (送貨 "N", empty or none).
// The window keeps the texts of the last run itself and puts them back each
// time the query is entered.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "orders/orderstore.h"
#include "orders/orderwindow.h"
#include "orders/workticket.h"
#include "platform/grid/listgrid.h"

namespace qn::orders {

using qn::common::QueryPanel;
using qn::common::RecordPrintPanel;

namespace {

const QStringList k面數 = {QStringLiteral("單面"), QStringLiteral("雙面")};

QComboBox* 查詢清單(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromUtf8(name));
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setCompleter(nullptr);
  c->setMinimumContentsLength(12);
  // The window fills and empties it itself: clearing the screen leaves it.
  c->setProperty("Tag", QStringLiteral("-1"));
  設定欄位行為(c);
  return c;
}

}  // namespace

void frm訂單作業系統::建立查詢面板() {
  QueryPanel* p = pic查詢明細表;
  cbo上光尺寸查詢 = 查詢清單(p, "cbo上光尺寸查詢");
  cbo上光種類查詢 = 查詢清單(p, "cbo上光種類查詢");
  cbo上光面數查詢 = 查詢清單(p, "cbo上光面數查詢");

  QueryPanel::Spec q = 訂單查詢規格(cbo上光尺寸查詢, cbo上光種類查詢, cbo上光面數查詢);
  q.filter = [this] {
    const bool 未批價 = 未批價篩選_ && chk未批價->isChecked();
    未批價篩選_ = false;
    return 訂單日期條件(pic查詢明細表->起始日期(), pic查詢明細表->結束日期(), 未批價);
  };
  設定查詢(q);

  // Beside the panel's buttons, apart from the conditions: the not-priced filter.
  auto* 未批價 = new QFrame;
  未批價->setObjectName(QStringLiteral("pic未批價"));
  未批價->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* row = new QHBoxLayout(未批價);
  chk未批價 = new QCheckBox(QStringLiteral("未批價"), 未批價);
  chk未批價->setObjectName(QStringLiteral("chk未批價"));
  cmd確定 = new QPushButton(QStringLiteral("確定"), 未批價);
  cmd確定->setObjectName(QStringLiteral("cmd確定"));
  row->addWidget(chk未批價);
  row->addWidget(cmd確定);
  p->加入附加元件(未批價);
  connect(cmd確定, &QPushButton::clicked, this, [this] {
    未批價篩選_ = true;
    pic查詢明細表->開始查詢();
  });
}

void frm訂單作業系統::修改資料() {
  訂單顯示中_ = false;
  DocumentWindow::修改資料();
}

void frm訂單作業系統::查詢資料() {
  QueryPanel* p = pic查詢明細表;
  // After 新增 or 修改 the pattern starts the query afresh (queryStartsAfresh).
  // The sides are offered afresh at every entry, with no condition.
  cbo上光面數查詢->clear();
  cbo上光面數查詢->addItems(k面數);
  cbo上光面數查詢->setCurrentIndex(-1);
  cbo上光面數查詢->clearEditText();
  DocumentWindow::查詢資料();
  p->MSHFlexGrid1->setFocus();
}

void frm訂單作業系統::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  QWidget* input = index == 4   ? static_cast<QWidget*>(cbo上光尺寸查詢)
                   : index == 5 ? static_cast<QWidget*>(cbo上光種類查詢)
                   : index == 6 ? static_cast<QWidget*>(cbo上光面數查詢)
                                : static_cast<QWidget*>(p->txt查詢內容[0]);
  input->setFocus();
}

// ---- Work tickets ------------------------------------------------------------------------------

void frm訂單作業系統::建立列印面板() {
  RecordPrintPanel::Settings s;
  s.table = QStringLiteral("訂單明細表");
  s.keyColumn = QStringLiteral("訂單單號");
  s.reports = {{QStringLiteral("噴墨or雷射"), [] { return std::make_unique<rpt工作單_噴墨>(); }},
               {QStringLiteral("點陣"), [] { return std::make_unique<rpt工作單_xp>(); }}};
  s.reportCaption = QStringLiteral("選擇印表機");
  s.預設條件 = 0;  // the order on screen
  s.upperCaseRange = true;
  列印面板_工作單 = new RecordPrintPanel(s);
  設定列印面板(列印面板_工作單);
}

void frm訂單作業系統::列印工作單() { 列印面板_工作單->列印資料(); }

}  // namespace qn::orders
