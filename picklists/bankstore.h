#pragma once
// 銀行資料 beyond the record window's own statements: which other account
// already carries a bank name (receipts are posted by the name). Runs on the
// caller's connection and throws db::Error.

#include <QString>

#include "platform/db/db.h"

namespace qn::picklists {

// The lowest code, other than `本身代號`, whose trimmed 銀行名稱 is `名稱`
// (letters compared without regard to case); "" when there is none.
QString 同名銀行代號(db::Connection& c, const QString& 名稱, const QString& 本身代號);

}  // namespace qn::picklists
