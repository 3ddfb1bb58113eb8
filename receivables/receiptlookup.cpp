/*
 * Fills the receipts' customer look-up by handing its base window two statements, one for the
 * typed text and one for an empty text.
 */
#include "receivables/receiptlookup.h"

#include "receivables/ledger.h"

namespace qn::receivables {

namespace {
qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm客戶輔助視窗_帳款");
  s.caption = QStringLiteral("客戶輔助視窗");
  s.failureTitle = QStringLiteral("取得所有客戶資料錯誤");
  return s;
}
}  // namespace

frm客戶輔助視窗_帳款::frm客戶輔助視窗_帳款(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

void frm客戶輔助視窗_帳款::篩選帳款客戶資料(const QString& text) {
  const 語法 typed = 帳款客戶語法(text);
  const 語法 every = 帳款客戶語法(QString());
  // Widths go by column position: code, short name and telephone, then six of 0.
  篩選({{typed.sql, typed.params}, {every.sql, every.params}}, {1300, 2000, 1800, 0, 0, 0, 0, 0, 0});
}

}  // namespace qn::receivables
