/*
 * Sets up the two pick windows of the delivery note and the exact match of a typed order number.
 * Each window turns its filter text into a list of queries and hands that list, with the column
 * widths, to the shared look-up base. The typed match uses the same column list and condition as
 * the order window, so both ways of choosing an order give the same twelve values.
 */
#include "deliveries/lookups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "deliveries/deliverystore.h"
#include "platform/grid/listgrid.h"

namespace qn::deliveries {

// Filled by a function call during static initialisation, so another file's static initialiser
// must not rely on it being set yet.
const QString frm訂單輔助視窗_送貨::k欄位 = 未送貨訂單欄位();

const QString frm訂單輔助視窗_送貨::k未送貨 = 未送貨條件();

// ---- Customers with undelivered orders ----------------------------------------------------------

namespace {
qn::common::LookupWindow::Settings 客戶設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm客戶輔助視窗_送貨");
  s.caption = QStringLiteral("客戶輔助視窗");
  s.failureTitle = QStringLiteral("取得所有客戶資料錯誤");
  return s;
}
}  // namespace

frm客戶輔助視窗_送貨::frm客戶輔助視窗_送貨(QWidget* parent) : LookupWindow(客戶設定(), parent) {}

void frm客戶輔助視窗_送貨::篩選送貨客戶資料(const QString& text) {
  QList<查詢步驟> 步驟;
  for (const qn::common::範圍語法& q :
       未送貨客戶篩選語法(qn::customers::frm客戶輔助視窗::k欄位, frm訂單輔助視窗_送貨::k未送貨, text))
    步驟.append({q.sql, q.params});
  // Six columns have no width but still belong to the row, because the chosen customer comes back
  // as nine values.
  篩選(步驟, {1300, 2000, 1800, 0, 0, 0, 0, 0, 0});
}

// ---- Undelivered orders of one customer -------------------------------------------------------------

namespace {
qn::common::LookupWindow::Settings 訂單設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm訂單輔助視窗_送貨");
  s.caption = QStringLiteral("訂單輔助視窗(送貨)");
  s.widthTwips = 10695;
  s.heightTwips = 7200;
  s.gridWidthTwips = 10455;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有訂單作業錯誤");
  s.doubleClickPicks = false;
  return s;
}
}  // namespace

frm訂單輔助視窗_送貨::frm訂單輔助視窗_送貨(QWidget* parent) : LookupWindow(訂單設定(), parent) {
  auto* row = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("篩選單號或品名："), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txt篩選 = new QLineEdit(this);
  txt篩選->setObjectName(QStringLiteral("txt篩選"));
  scmd確定 = new QPushButton(QStringLiteral("確定"), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  // In a dialog Qt lets Enter press an auto-default button; turning that off leaves Enter to the
  // filter box and the grid.
  scmd確定->setAutoDefault(false);
  row->addWidget(Label1);
  row->addWidget(txt篩選, 1);
  row->addWidget(scmd確定);
  // Relies on the base window using a QVBoxLayout; index 0 puts the filter row above everything
  // the base has added.
  static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
  // Enter lists again and keeps the focus in the box.
  設定欄位行為(txt篩選, {.按下Enter = [this] {
                          篩選送貨訂單資料(txt篩選->text().trimmed());
                          return false;
                        }});
  connect(scmd確定, &QPushButton::clicked, this, [this] { 篩選送貨訂單資料(txt篩選->text().trimmed()); });
}

void frm訂單輔助視窗_送貨::篩選資料(const QString& text) {
  // Showing the handed text first means that 確定 or Enter repeats the same listing until the user
  // edits it.
  txt篩選->setText(text);
  篩選送貨訂單資料(text);
}

void frm訂單輔助視窗_送貨::篩選送貨訂單資料(const QString& text) {
  QList<查詢步驟> 步驟;
  // The customer is read from the global at every listing, so the caller must set it before the
  // window first lists.
  for (const qn::common::範圍語法& q : 未送貨訂單篩選語法(k欄位, k未送貨, g指定客戶代號.trimmed(), text.trimmed()))
    步驟.append({q.sql, q.params});
  // One width for each of the twelve values; positions 1, 2, 8, 10 and 11 are zero wide but are
  // still handed back.
  篩選(步驟, {1000, 0, 0, 1000, 3900, 1000, 1000, 1000, 0, 800, 0, 0});
  MSHFlexGrid1->setColumnAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
}

bool 依訂單單號取得未送貨訂單(const QString& 客戶代號, const QString& 單號) {
  return qn::common::精確比對(
      未送貨訂單相符語法(frm訂單輔助視窗_送貨::k欄位, frm訂單輔助視窗_送貨::k未送貨),
      {客戶代號, 單號}, QStringLiteral("依訂單單號取得訂單資料錯誤"));
}

}  // namespace qn::deliveries
