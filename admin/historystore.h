#pragma once
// The deletion of the history: what it removes up to a month, after a
// compacted safety copy of the whole database, with every other workstation
// kept out while it runs.

#include <QString>

#include "platform/db/db.h"

namespace qn::admin {

// The orders (with their pricing lines and extra charges), delivery notes
// (with their lines), quotations (with their lines) and expense vouchers
// (with their lines) dated up to and including the month `年月` (YYYMM: the
// limit is the month followed by "31"), and the customers' and vendors'
// ledger months up to that month left without any billing or voucher; on the
// caller's connection, inside its transaction. Throws db::Error.
void 刪除歷史資料列(db::Connection& c, const QString& 年月);

// Takes the database for itself, writes the safety copy (`備份檔`, or the
// next free name after it) and then deletes the history up to `年月` in one
// transaction of its own; nothing is deleted when the copy cannot be made.
// The path of the copy written. Throws db::Error.
QString 備份後刪除歷史資料(const QString& 年月, const QString& 備份檔);

}  // namespace qn::admin
