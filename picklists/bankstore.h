#pragma once
// 銀行資料 beyond the record window's own statements: which other account
// already carries a bank name (receipts are posted by the name), which runs
// on the caller's connection and throws db::Error; the bank look-up's columns
// and the bank window's query panel.

#include <QString>

#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::picklists {

// The lowest code, other than `本身代號`, whose trimmed 銀行名稱 is `名稱`
// (letters compared without regard to case); "" when there is none.
QString 同名銀行代號(db::Connection& c, const QString& 名稱, const QString& 本身代號);

// The bank look-up's four columns, in result order.
QString 銀行輔助欄位();
// The query panel of 銀行基本資料: code or name typed.
qn::common::QueryPanel::Spec 銀行查詢規格();

}  // namespace qn::picklists
