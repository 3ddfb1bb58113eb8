#include "common/records.h"

namespace qn::common {

void 插入資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值) {
  QStringList marks;
  for (qsizetype i = 0; i < 欄位.size(); ++i) marks << QStringLiteral("?");
  c.execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(表格, 欄位.join("], ["), marks.join(", ")), 值);
}

int 更新資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值,
              const QString& 代號欄, const QString& 代號) {
  QStringList sets;
  for (const QString& column : 欄位) sets << QStringLiteral("[%1] = ?").arg(column);
  db::Params params = 值;
  params << 代號;
  return c.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?").arg(表格, sets.join(", "), 代號欄), params);
}

bool 資料列存在(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號) {
  return c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(表格, 代號欄), {代號});
}

db::RecordArray 讀取資料列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號) {
  return c.query(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(表格, 代號欄), {代號});
}

int 刪除資料列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號) {
  return c.execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?").arg(表格, 代號欄), {代號});
}

db::RecordArray 讀取明細列(db::Connection& c, const QString& 表格, const QString& 代號欄, const QString& 代號,
                          const QStringList& 欄位, const QStringList& 排序) {
  const QString columns = 欄位.isEmpty() ? QStringLiteral("*") : QStringLiteral("[%1]").arg(欄位.join("], ["));
  const QString order = 排序.isEmpty() ? QString() : QStringLiteral(" ORDER BY [%1]").arg(排序.join("], ["));
  return c.query(QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] = ?%4").arg(columns, 表格, 代號欄, order), {代號});
}

}  // namespace qn::common
