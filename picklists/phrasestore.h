#pragma once
// 片語資料, the pick lists: what the windows of every folder read of them,
// and the next code of a category, each on the caller's connection (unless
// it says otherwise), throwing db::Error; and the phrase window's query panel.

#include <QString>
#include <QStringList>

#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::picklists {

// The code proposed for a new entry of `類別`: the category's first two
// characters (its letter and the hyphen) and one more than the highest serial
// its codes of that form carry, at least three digits ("A-001" for an empty
// category; A-009 gives gives A-1000, A-1000 gives A-1001).
// A code that some entry of any category already has is passed over.
// Runs on the caller's connection, so it may run inside a save's transaction.
QString 取得片語代號流水號(qn::db::Connection& 連線, const QString& 類別);
// The same on a connection of its own; "" when the table cannot be read.
QString 提出片語代號(const QString& 類別);

// The 內容 of one 片語資料 category in 代號 order, as stored.
QStringList 讀取片語內容(qn::db::Connection& 連線, const QString& 類別);
// Every 片語資料 row, all columns, in 代號 order: what a line grid's
// drop-down lists offer (common::明細表格::片語快取).
qn::db::RecordArray 讀取所有片語(qn::db::Connection& 連線);
// The phrase look-up's list: 內容 and 備註 of the 片語資料 rows whose 類別 is
// like the pattern (its parameter), in 代號 order.
QString 片語篩選語法();

// The query panel of 片語基本資料: the category from `categories`, code or
// content typed; the rows carry the size as "尺寸1*尺寸2".
qn::common::QueryPanel::Spec 片語查詢規格(QComboBox* categories);

}  // namespace qn::picklists
