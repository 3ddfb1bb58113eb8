#pragma once
// What a saved expense voucher opens elsewhere: the vendor's payable month,
// the row of 廠商帳款 (vendor, YYYMM) that the payments write off against.
// A voucher only ever adds such a row; it never changes or removes one (the
// payments own 已付金額).

#include <QString>

#include "platform/db/db.h"

namespace qn::expenses {

// The billing month of a voucher date: its first five characters (YYYMM),
// trimmed; "" for an empty date.
QString 請款年月(const QString& 日期);

// Adds the payable month (廠商代號, 請款年月) with 已付金額 0 unless it is
// stored already, on `c` inside the caller's transaction. An existing row is
// left as it is, so two workstations saving the first voucher of one vendor
// month both succeed with one row between them. Nothing happens for an empty
// vendor or month. Throws db::Error.
void 開立廠商帳款(db::Connection& c, const QString& 廠商代號, const QString& 請款年月);

}  // namespace qn::expenses
