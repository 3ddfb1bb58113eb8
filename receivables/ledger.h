#pragma once
// The money side of receipts: what a customer owes per billing month, the
// posting of a receipt into the receivable ledger 客戶帳款 and the bank
// balances 銀行資料.金額, the receipt numbers, and the reset of the ledger.
//
// What is owed per month is what the saved query 送貨未銷明細 gives: the
// month's billed total with tax (as the billing statement adds it up) less
// the ledger's received amount. The statements here compute the same figures
// with the customers chosen BEFORE anything is summed, so a customer's months
// are read from that customer's orders only, not from the whole history.

#include <QString>

#include "common/documentwindow.h"
#include "common/writeoff.h"
#include "platform/db/db.h"

namespace qn::receivables {

using 語法 = qn::common::帳款語法;

// The open months of the customers a condition chooses: one row per customer
// and billing month with 客戶代號, 請款年月, 應收金額, 已收金額, 未收金額, as
// 送貨未銷明細 gives them. `客戶條件` is a condition over a customer-code
// column, "%1" standing for the column ("%1 = ?"); its parameters follow.
// An empty condition takes every customer. `月份條件` chooses the billing
// months the same way over a billing-month column (empty: every month);
// `帳款月份條件`, when given, stands for it over the ledger (the same months,
// written so as to read the ledger straight through).
語法 應收月份語法(const QString& 客戶條件, const db::Params& 參數, const QString& 月份條件 = {},
                  const db::Params& 月份參數 = {}, const QString& 帳款月份條件 = {});

// The printed lists' selections over the billing months 月份起 … 月份迄 and
// the customers 客戶起 … 客戶迄 (BETWEEN, as the lists choose), each giving
// the rows and columns of its saved query in the list's order, but with
// the months and customers chosen before anything is summed:
//  - 請款明細 (a statement line per extra charge), by customer, month,
//    order date, order and line;
//  - 每月請款 (a row per month and customer, with tax), by month and customer;
//  - 應收帳齡分析 (a row per customer and month, money and allowances
//    apart), by customer and month; `附加` (" AND …" over its columns) keeps
//    the months of a state.
語法 請款明細選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄);
語法 每月請款選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄);
語法 應收帳齡選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄,
                  const QString& 附加 = {});

// The months of one customer that still owe something (未收金額 not 0), the
// oldest first, as the write-off grid takes them: 請款年月, 應收金額, 已收金額,
// 未收金額. With a billing month, that month only.
語法 未銷月份語法(const QString& 客戶代號, const QString& 請款年月 = {});

// The same months read on `c`; throws db::Error.
db::RecordArray 讀取未銷月份(db::Connection& c, const QString& 客戶代號, const QString& 請款年月 = {});

// The customers that owe something in some month and whose code or short
// name begins with `文字` (every such customer when `文字` is empty), with the
// customer look-up's nine columns, in code order.
語法 帳款客戶語法(const QString& 文字);

// A receipt as stored: the 收款銷帳資料 row and its 收款銷帳明細 lines.
using 收款單據 = qn::common::DocumentWindow::單據;
收款單據 讀取收款(db::Connection& c, const QString& 銷帳單號);

// Moves the ledger and the bank balances from the receipt as it was stored
// (`原單`, nullptr for a new one) to the receipt as it is stored now (`新單`,
// nullptr after a delete), on `c` inside the caller's transaction:
//  - each 客戶帳款.已收金額 of the customer and month changes by the
//    difference of Σ(本次沖帳 + 折讓金額) of the two receipts' lines; a month
//    without a ledger row gets one, so a month paid is never left open;
//  - each bank account named by 入帳銀行 (its unique name) changes by the
//    difference of 支票金額 + 現金; a name that is no account's moves nothing;
//  - a cheque bank 票面銀行 the pick list lacks becomes a "G-支票銀行" entry
//    with the category's next code, computed here.
// Throws db::Error (rolling the caller's transaction back) when a row that
// must change cannot be changed.
void 收款過帳(db::Connection& c, const 收款單據* 原單, const 收款單據* 新單);

// The next receipt number of a day: YYYMMDD (the day, today by default) and
// one more than the highest three-digit serial of that day, "001" for the
// first; throws db::Error with 銷帳單號用完訊息 after serial 999.
extern const QString 銷帳單號用完訊息;
QString 取得銷帳單號(db::Connection& c, const QString& 日期 = {});

// Sets 已收金額 to 0 on every 客戶帳款 row while no receipt is stored, in one
// transaction on a connection of its own (a receipt saved meanwhile at
// another workstation keeps what it posted). A failure is shown under "錯誤".
void 重設客戶已收金額();
// Whether cheque `支票號碼` is stored on a receipt other than `除外單號`
// (empty: on any receipt); throws db::Error.
bool 支票號碼已使用(db::Connection& c, const QString& 支票號碼, const QString& 除外單號 = {});

}  // namespace qn::receivables
