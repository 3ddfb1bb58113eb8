/*
 * Resolves what is typed on an invoice line to an item, by exact match or through a pick list
 * narrowed by prefix. 選取品名 opens the list only when the exact match finds nothing, while 開啟品名輔助視窗
 * goes straight to it. Both ways leave the item in the shared g輔助視窗結果.
 */
#include "invoices/itemlookup.h"

#include "common/lookupstore.h"
#include "invoices/invoicestore.h"
#include "platform/db/db.h"
#include "platform/grid/listgrid.h"

namespace qn::invoices {

namespace {
const QString k欄位 = 品名輔助欄位();

qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm品名輔助視窗");
  s.caption = QStringLiteral("品名輔助視窗");
  s.widthTwips = 8460;
  s.gridWidthTwips = 8200;
  s.failureTitle = QStringLiteral("取得所有品名資料錯誤");
  return s;
}
}  // namespace

frm品名輔助視窗::frm品名輔助視窗(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

void frm品名輔助視窗::篩選品名資料(const QString& text) {
  // The text is escaped before the wildcard is added, so a typed % matches itself: "A1" becomes
  // "A1%", and empty text becomes "%" alone. The one pattern is passed twice, for code and for
  // name.
  const QString pattern = db::likeEscape(text.trimmed()) + QStringLiteral("%");
  篩選(qn::common::代號名稱篩選語法(k欄位, QStringLiteral("品名資料"), QStringLiteral("品名代號"), QStringLiteral("發票品名")),
       {pattern, pattern}, qn::common::代號排序語法(k欄位, QStringLiteral("品名資料"), QStringLiteral("品名代號")),
       {2200, 4400, 1300});
  MSHFlexGrid1->setColumnAlignment(2, Qt::AlignRight);
}

bool 依品名代號取得品名資料(const QString& text) {
  return qn::common::代號名稱比對(k欄位, QStringLiteral("品名資料"), QStringLiteral("品名代號"),
                                  QStringLiteral("發票品名"), text, QStringLiteral("依品名代號取得品名資料錯誤"));
}

bool 開啟品名輔助視窗(QWidget* caller, const QString& text) {
  frm品名輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, text);
}

bool 選取品名(QWidget* caller, const QString& text) {
  if (依品名代號取得品名資料(text)) return true;
  frm品名輔助視窗 lookup(caller);
  return qn::common::比對後開啟輔助視窗(lookup, text);
}

}  // namespace qn::invoices
