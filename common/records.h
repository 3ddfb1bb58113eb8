#pragma once
// The statements a record window runs on one row of its table: the row
// inserted or updated from values given column by column, and whether a key
// still has its row.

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
}  // namespace qn::common
