#pragma once
// The statements of the receipt window apart from the receivable ledger's
// (ledger.h) and the write-off window's own (common/writeoff.h): the query
// panel's rows.

#include "common/querypanel.h"

namespace qn::receivables {

// The query panel's six options, its columns (newest number first) and the
// receipt dates from box 2 to box 3 for the first three options; only
// receipts whose customer exists are listed.
qn::common::QueryPanel::Spec 收款查詢規格(qn::common::QueryPanel* 面板);

}  // namespace qn::receivables
