#pragma once
// 取得匯入客戶代號流水號 / 取得匯入廠商代號流水號: the code a dBase row without
// one is given, and at the same time the import's test for a repeat. The
// program's own database is asked, whatever file the import writes to.

#include <QString>

namespace qn::db {
class Connection;
}

namespace qn::transfer {

class 暫存列;
struct 匯入表格;

// The code after `最後代號`: the characters before its first digit, then the
// number its digits from there begin with plus one, zero-padded to the width
// of the rest of the code (a number that needs more digits is written in
// full). A code without a digit comes back unchanged: 00012 → 00013,
// C0099 → C0100, A999 → A1000, A12B → A013, ABC → ABC.
QString 下一個匯入代號(const QString& 最後代號);

// The code for the staged row: "00001" when the table holds no row; empty
// when a stored row holds the row's trimmed 電話1 or 傳真號碼 (an empty one is
// not looked for); otherwise the code after the last stored code in text
// order. A failure is shown (stop icon, the table's numbering title) and
// gives the empty text.
QString 取得匯入代號流水號(const QString& 連線字串, const 暫存列& 列);

// The same on an open connection (inside the transaction that then writes
// the row); a failure is thrown as db::Error.
QString 匯入代號(db::Connection& c, const 暫存列& 列);

}  // namespace qn::transfer
