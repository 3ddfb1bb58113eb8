#pragma once
// The statements of the payment window and its printouts, apart from the
// vendor ledger's (ledger.h) and the write-off window's own
// (common/writeoff.h): the vendor list of the print panel, the query
// panel's rows, and the rows of the payment list and of the cheques by the
// report variables.

#include <QString>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::payables {

// Every vendor's 廠商代號 and 廠商簡稱, in code order.
db::RecordArray 讀取所有廠商(db::Connection& c);

// The query panel's five options, its columns (newest number first) and the
// payment dates from box 2 to box 3 for the first three options; only
// payments whose vendor exists are listed.
qn::common::QueryPanel::Spec 付款查詢規格(qn::common::QueryPanel* 面板);

// The payment list's rows (付款銷帳明細表, `欄位`), by g報表選項: "1" payment
// numbers, "2" payment dates, both by g列印起 / g列印迄 ("-8" one, "-9" all,
// else a range); any other option the dates g列印日期起 … g列印日期迄 and the
// vendor codes g列印起 … g列印迄. Ordered by vendor, date and number. With
// `只取單號` the payment numbers alone (whether the list has rows).
qn::common::範圍語法 付款明細語法(bool 只取單號 = false);

// The cheques' rows: payments with a cheque amount above 0 and a vendor row,
// with 廠商代號, 廠商全銜, 支票金額, 到期日, 付款單號, by g列印起 / g列印迄
// ("-8" the one number in g列印迄, "-9" all, else a range), in number order.
qn::common::範圍語法 支票語法();

}  // namespace qn::payables
