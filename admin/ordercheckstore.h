#pragma once
// The statements of the routine tidy-up (ordercheck.h). Each runs on the
// caller's connection, inside its transaction, and throws db::Error.

#include <QString>

#include "platform/db/db.h"

namespace qn::admin {

// Deletes the orders, delivery notes and quotations whose number contains
// "#", with the rows of their line and pricing tables that carry such a number.
void 刪除暫存單據(qn::db::Connection& c);
// The fix level recorded in the first row of 公司基本資料 (trimmed).
QString 修正等級(qn::db::Connection& c);
// The vendor codes of orders and delivery notes filled from their vendors'
// short names; records the level "1".
void 修正1(qn::db::Connection& c);
// The tax flag and buyer tax number of uniform invoices filled where empty;
// records the level "11".
void 修正2(qn::db::Connection& c);

}  // namespace qn::admin
