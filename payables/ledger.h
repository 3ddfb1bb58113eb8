#pragma once
// The money side of payments: what the shop owes a vendor per billing month,
// the posting of a payment into the vendor ledger 廠商帳款, the payment
// numbers, and the reset of the ledger.
//
// What is owed per month is what the saved query 訂單未付明細 gives: the
// month's expense vouchers with tax (總計) less the ledger's written-off
// amount, over the vouchers' months and the ledger months that hold an
// amount. The statements here compute the same figures with the vendors
// chosen BEFORE anything is summed, so one vendor's months are read from
// that vendor's vouchers and ledger rows only, not from the whole history.

#include <QString>

#include "common/documentwindow.h"
#include "common/writeoff.h"
#include "platform/db/db.h"

namespace qn::payables {

using 語法 = qn::common::帳款語法;

// The months of the vendors a condition chooses: one row per vendor and
// billing month with 廠商代號, 請款年月, 應付金額, 已付金額, 未付金額, as
// 訂單未付明細 gives them. `廠商條件` is a condition over a vendor-code column,
// "%1" standing for the column ("%1 = ?"); its parameters follow. An empty
// condition takes every vendor. `月份條件` chooses the billing months the
// same way over a billing-month expression (empty: every month).
語法 應付月份語法(const QString& 廠商條件, const db::Params& 參數, const QString& 月份條件 = {},
                  const db::Params& 月份參數 = {});

// The rows and columns of 應付帳齡分析 (a row per vendor and month, money and
// allowances apart) of the billing months 月份起 … 月份迄 and the vendors
// 廠商起 … 廠商迄, by vendor and month, with the months and vendors chosen
// before anything is summed; `附加` (" AND …" over its columns) keeps the
// months of a state.
語法 應付帳齡選取(const QString& 月份起, const QString& 月份迄, const QString& 廠商起, const QString& 廠商迄,
                  const QString& 附加 = {});

// The months of one vendor that are still open (未付金額 not 0), the oldest
// first, as the allocation grid takes them: 請款年月, 應付金額, 已付金額,
// 未付金額. With a billing month, that month only.
語法 未付月份語法(const QString& 廠商代號, const QString& 請款年月 = {});

// The same months read on `c`; throws db::Error.
db::RecordArray 讀取未付月份(db::Connection& c, const QString& 廠商代號, const QString& 請款年月 = {});

// The vendors with an open month whose code or short name begins with
// `文字` (every such vendor when `文字` is empty), with the look-up's four
// columns 廠商代號, 廠商簡稱, 聯絡電話, 發票稅率, each vendor once, in code order.
語法 帳款廠商語法(const QString& 文字);

// Moves 廠商帳款.已付金額 from the payment as it was stored (`原單`, nullptr
// for a new one) to the payment as it is stored now (`新單`, nullptr after a
// delete), on `c` inside the caller's transaction: each month of the vendor
// changes by the difference of Σ(本次沖帳 + 折讓金額) of the two payments'
// lines; a month without a ledger row gets one.
void 付款過帳(db::Connection& c, const qn::common::DocumentWindow::單據* 原單,
              const qn::common::DocumentWindow::單據* 新單);

// The next payment number of a day: YYYMMDD (the day, today by default) and
// one more than the highest three-digit serial among that day's numbers of
// exactly that form, "001" for the first; throws db::Error with
// 付款單號用完訊息 after serial 999.
extern const QString 付款單號用完訊息;
QString 取得付款單號(db::Connection& c, const QString& 日期 = {});

// Sets 已付金額 to 0 on every 廠商帳款 row while no payment is stored, in one
// transaction on a connection of its own (a payment saved meanwhile at
// another workstation keeps what it posted). A failure is shown under "錯誤".
void 重設廠商已付金額();

}  // namespace qn::payables
