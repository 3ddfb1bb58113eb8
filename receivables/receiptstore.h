#pragma once
// The statements of the receipt window apart from the receivable ledger's
// (ledger.h) and the write-off window's own (common/writeoff.h): the query
// panel's rows and the receipt list's.

#include "common/printpanel.h"
#include "common/querypanel.h"

namespace qn::receivables {

// The query panel's six options, its columns (newest number first) and the
// receipt dates from box 2 to box 3 for the first three options; only
// receipts whose customer exists are listed.
qn::common::QueryPanel::Spec 收款查詢規格(qn::common::QueryPanel* 面板);

// The receipt list's statement: the receipts dated from `日期起` to `日期迄`
// whose customer code starts with `客戶` or whose short name holds it (as
// typed: an empty text takes every receipt); by customer, date and number.
// With `只取單號` their numbers alone (whether the list has rows).
qn::common::範圍語法 收款銷帳明細查詢語法(bool 只取單號, const QString& 日期起, const QString& 日期迄,
                                         const QString& 客戶);

}  // namespace qn::receivables
