#pragma once
// The statements a record or document window runs on its tables: one row
// inserted or updated from values given column by column, whether a key still
// has its row, the rows of a key read and deleted, and a document's lines
// read by the header's key.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/db.h"

namespace qn::common {

// Inserts one row of `表格`: value i into column i of `欄位`.
void 插入資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值);
// Updates the row of `表格` whose `代號欄` is `代號`: value i into column i of
// `欄位`. Returns the number of rows changed.
int 更新資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值,
              const QString& 代號欄, const QString& 代號);
// Whether `表格` still holds a row whose `代號欄` is `代號`.
bool 資料列存在(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號);
// Every column of the rows of `表格` whose `代號欄` is `代號`.
db::RecordArray 讀取資料列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號);
// Deletes the rows of `表格` whose `代號欄` is `代號`; returns how many went.
int 刪除資料列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號);
// The rows of `表格` whose `代號欄` is `代號`: the columns `欄位` (every
// column when empty), ordered by the columns `排序` when given.
db::RecordArray 讀取明細列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號,
                          const QStringList& 欄位 = {}, const QStringList& 排序 = {});
// A save or delete in 修改 acts only on what was shown: inside its
// transaction it reads the stored rows again and compares them with what it
// read when it showed them. 已變更 covers a row changed, and a row deleted
// and stored anew under the same key, by another workstation meanwhile.
enum class 比對結果 { 相同, 已變更, 已不存在 };
// Row `顯示列` of `顯示時` (read when shown) against row `現在列` of `現在`
// (read now) in the columns `欄位` (every column when empty; a column
// missing from either side is passed over).
比對結果 比對資料列(const db::RecordArray& 顯示時, int 顯示列, const db::RecordArray& 現在, int 現在列,
                  const QStringList& 欄位 = {});
// What a save (刪除 false) or a delete says when it finds 已變更.
QString 已變更訊息(bool 刪除);
// What it says when it finds 已不存在: "此筆資料已不存在, 無法更新!" ("…無法刪除!").
QString 已不存在訊息(bool 刪除);
// Inside a save's (刪除 false) or delete's transaction: throws db::Error
// with the clerk's words unless `結果` is 相同: "此筆資料已不存在, 無法更新!"
// ("…無法刪除!") for a row gone, 已變更訊息 for one changed.
void 確認比對結果(比對結果 結果, bool 刪除);

// Each row of `列` as one text (its values in field order), the texts
// sorted: two reads of the same rows give the same list whatever order the
// rows came in.
QStringList 資料列文字(const db::RecordArray& 列);
// A screen outside the record pattern that shows stored rows as a whole (a
// settings row, a small table saved whole): inside its save's transaction,
// throws 已變更訊息 unless `現在`, the same rows read now, are the rows
// `顯示時` read when the screen was filled (compared as 資料列文字).
void 確認資料表未變(const db::RecordArray& 顯示時, const db::RecordArray& 現在);
}  // namespace qn::common
