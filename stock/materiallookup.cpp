// The material look-up window: its size, columns and search (statements in materialstore.cpp).
#include "stock/materiallookup.h"

#include "platform/grid/listgrid.h"
#include "stock/materialstore.h"

namespace qn::stock {

namespace {
qn::common::LookupWindow::Settings 設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm物料輔助視窗");
  s.caption = QStringLiteral("物料輔助視窗");
  s.widthTwips = 8850;
  s.heightTwips = 6660;
  s.gridWidthTwips = 8595;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有物料資料錯誤");
  s.doubleClickPicks = false;
  return s;
}
}  // namespace

frm物料輔助視窗::frm物料輔助視窗(QWidget* parent) : LookupWindow(設定(), parent) {}

void frm物料輔助視窗::篩選資料(const QString& 文字) {
  const qn::common::QueryStatement q = 物料篩選語法(文字);
  // 篩選 takes the search with its bound values and the unfiltered statement that replaces it when
  // nothing matches. Both select k物料欄位, so the widths of the search fit either result.
  篩選(q.sql, q.params, 所有物料語法(), q.widths);
  // Columns count from 0 in the order of k物料欄位, so 3 is 寬度 and 4 is 庫存; reordering that list means
  // changing these two indexes.
  MSHFlexGrid1->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  MSHFlexGrid1->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace qn::stock
