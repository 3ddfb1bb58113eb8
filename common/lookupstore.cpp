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
  return QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] LIKE ? ESCAPE '\\' OR [%4] LIKE ? ESCAPE '\\' ORDER BY [%3]")
      .arg(欄位, 表格, 代號欄, 名稱欄);
}

QString 代號排序語法(const QString& 欄位, const QString& 表格, const QString& 代號欄) {
  return QStringLiteral("SELECT %1 FROM [%2] ORDER BY [%3]").arg(欄位, 表格, 代號欄);
}

QString 片語篩選語法() {
  return QStringLiteral("SELECT [內容] AS [內容], [備註] AS [備註] FROM [片語資料] WHERE [類別] LIKE ? ESCAPE '\\' "
                        "ORDER BY [代號]");
}

QStringList 讀取片語內容(db::Connection& c, const QString& 類別) {
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [內容] FROM [片語資料] WHERE [類別] = ? ORDER BY [代號]"), {類別});
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
  return out;
}

}  // namespace qn::common
