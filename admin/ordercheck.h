#pragma once
// The routine tidy-up of the database that runs before every compaction
// started from the maintenance window (and after a conversion of an older
// database):
//  - orders, delivery notes and quotations whose number contains "#" are
//    deleted with the rows of their line and pricing tables that carry such
//    a number (one transaction);
//  - the one-time fixes of data written by earlier releases run up to the
//    level recorded in 公司基本資料.選項: empty → 修正資料1 (vendor codes of
//    orders and delivery notes), then 修正資料2 (tax flag and buyer tax
//    number of uniform invoices); "1" → 修正資料2; two characters or more →
//    nothing. 修正資料1 writes "1", 修正資料2 writes "11".
// Each reports its own failures (the database's text under its own title)
// and returns nothing; a failed fix never stops the caller.

namespace qn::db {
class Connection;
}

namespace qn::admin {

void 檢核訂單資料();
// The same check and fixes on `c`, inside the caller's transaction, for a
// caller that keeps its whole work one transaction (the database
// conversion): nothing is shown, and a failure is thrown as db::Error.
void 檢核訂單資料(qn::db::Connection& c);
void 修正資料1();
void 修正資料2();

}  // namespace qn::admin
