#pragma once
// The pick lists (片語資料, nine categories) and the shop's bank accounts
// (銀行資料): their master windows, look-ups and lists.

#include <QString>
#include <QStringList>

class QComboBox;

namespace qn::db {
class Connection;
}

namespace qn::picklists {

// The nine categories as 片語資料.類別 stores them, in the order every list offers them.
const QStringList& 片語類別();

// The code proposed for a new entry of `類別`: the category's first two
// characters (its letter and the hyphen) and one more than the highest serial
// its codes of that form carry, at least three digits ("A-001" for an empty
// category; A-009 gives gives A-1000, A-1000 gives A-1001).
// A code that some entry of any category already has is passed over.
// Runs on the caller's connection, so it may run inside a save's transaction;
// throws qn::db::Error when the table cannot be read.
QString 取得片語代號流水號(qn::db::Connection& 連線, const QString& 類別);
// The same on a connection of its own; "" when the table cannot be read.
QString 提出片語代號(const QString& 類別);

// The 內容 of one 片語資料 category in 代號 order, as stored, read on the
// caller's connection.
QStringList 讀取片語內容(qn::db::Connection& 連線, const QString& 類別);

// Fills a drop-down box with the 內容 (trimmed) of one 片語資料 category in
// 代號 order; its items and text are cleared first. A failure is shown under
// `錯誤標題` ("依類別項目取得片語資料錯誤" unless given) and the box keeps what
// was added so far.
void 依類別項目取得片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題 = {});

// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();

}  // namespace qn::picklists
