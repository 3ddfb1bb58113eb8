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
}  // namespace qn::common
