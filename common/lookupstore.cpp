/*
 * Builds the SELECT statements that search and list a master table, splicing table and column
 * names into the text while searched values stay bound parameters.
 */
#include "common/lookupstore.h"

#include "core/globals.h"

namespace qn::common {

db::RecordArray 讀取主檔列(const QString& sql, const db::Params& params) {
  db::Connection c(g連線字串);
  return c.query(sql, params);
}

QString 代號名稱相符語法(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄) {
  return QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] = ? COLLATE BINARY OR [%4] = ? COLLATE BINARY "
                        "ORDER BY [%3] LIMIT 1")
      .arg(欄位, 表格, 代號欄, 名稱欄);
}

QString 代號名稱篩選語法(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄) {
  // The doubled backslash reaches SQL as one, so a pattern may carry \% or \_ to match those
  // characters literally.
  return QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] LIKE ? ESCAPE '\\' OR [%4] LIKE ? ESCAPE '\\' ORDER BY [%3]")
      .arg(欄位, 表格, 代號欄, 名稱欄);
}

QString 代號排序語法(const QString& 欄位, const QString& 表格, const QString& 代號欄) {
  return QStringLiteral("SELECT %1 FROM [%2] ORDER BY [%3]").arg(欄位, 表格, 代號欄);
}

}  // namespace qn::common
