/*
 * Offers the catalogue 報價資料 for picking one item: the entry function builds the window over the
 * caller and hands it to the shared look-up routine with an empty text.
 */
#include "quotations/itemlookup.h"

#include "common/lookupstore.h"
#include "core/globals.h"
#include "platform/grid/listgrid.h"
#include "quotations/quotationstore.h"

namespace qn::quotations {

namespace {
qn::common::LookupWindow::Settings 設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm報價輔助視窗");
  s.caption = QStringLiteral("報價輔助視窗");
  s.widthTwips = 6135;
  s.heightTwips = 6660;
  s.gridWidthTwips = 5895;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有報價資料錯誤");
  return s;
}
}  // namespace

frm報價輔助視窗::frm報價輔助視窗(QWidget* parent) : LookupWindow(設定(), parent) {}

void frm報價輔助視窗::篩選報價資料() {
  // Any text handed over is discarded: the whole catalogue is listed.
  g輔助視窗條件.clear();
  // The widths pair by position with the columns of 報價輔助欄位; 備註 has width 0 but stays in the
  // statement.
  篩選(qn::common::代號排序語法(報價輔助欄位(), QStringLiteral("報價資料"), QStringLiteral("代號")),
       {}, {},
       {800, 3000, 1000, 700, 0});
  MSHFlexGrid1->setColumnAlignment(2, Qt::AlignRight);
}

bool 選取報價項目(QWidget* caller) {
  frm報價輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, QString());
}

}  // namespace qn::quotations
