// The vendor look-up of payments over the vendors with an open month.
#include "payables/paymentlookup.h"

#include "payables/ledger.h"

namespace qn::payables {

namespace {
// Sets up a look-up window whose rows are vendors chosen by 帳款廠商語法, with the sizes and titles
// given here.
qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm廠商輔助視窗_帳款");
  s.caption = QStringLiteral("廠商輔助視窗");
  s.widthTwips = 4095;
  s.heightTwips = 6315;
  s.gridWidthTwips = 3855;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有廠商資料錯誤");
  return s;
}
}  // namespace

frm廠商輔助視窗_帳款::frm廠商輔助視窗_帳款(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

// Hands over two statements, the typed text's first and then one for empty text as the fallback.
// The widths of 0 hide the last two columns.
void frm廠商輔助視窗_帳款::篩選帳款廠商資料(const QString& text) {
  const 語法 typed = 帳款廠商語法(text);
  const 語法 every = 帳款廠商語法(QString());
  篩選({{typed.sql, typed.params}, {every.sql, every.params}}, {1400, 2100, 0, 0});
}

}  // namespace qn::payables
