/*
 * Builds the SQL statements for single rows and detail lines, and compares rows read at two
 * moments. Table and column names go into the text inside square brackets, so they must be real
 * names chosen by the program; values and keys are bound to the question marks. The comparing
 * functions only classify a difference as a 比對結果, and 確認比對結果 turns anything but 相同 into a thrown
 * db::Error.
 */
#include "common/records.h"

namespace qn::common {

void 插入資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值) {
  QStringList marks;
  for (qsizetype i = 0; i < 欄位.size(); ++i) marks << QStringLiteral("?");
  // Columns a and b give "([a], [b]) VALUES (?, ?)": the outer brackets close what the join leaves
  // open. `值` must hold one value for each column, in the same order.
  c.execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(表格, 欄位.join("], ["), marks.join(", ")), 值);
}

int 更新資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值,
              const QString& 代號欄, const QString& 代號) {
  QStringList sets;
  for (const QString& column : 欄位) sets << QStringLiteral("[%1] = ?").arg(column);
  db::Params params = 值;
  // The key is bound last because its question mark, in the WHERE, follows those of the SET list.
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

比對結果 比對資料列(const db::RecordArray& 顯示時, int 顯示列, const db::RecordArray& 現在, int 現在列,
                  const QStringList& 欄位) {
  // The row read now is tested first, so a vanished row is reported as 已不存在 even when there is no
  // shown row either.
  if (現在列 < 0 || 現在列 >= 現在.rowCount()) return 比對結果::已不存在;
  if (顯示列 < 0 || 顯示列 >= 顯示時.rowCount()) return 比對結果::已變更;
  for (const QString& column : 欄位.isEmpty() ? 現在.names() : 欄位) {
    const int i = 現在.fieldIndex(column), j = 顯示時.fieldIndex(column);
    if (i < 0 || j < 0) continue;
    if (現在(i, 現在列) != 顯示時(j, 顯示列)) return 比對結果::已變更;
  }
  return 比對結果::相同;
}

QString 已變更訊息(bool 刪除) {
  return 刪除 ? QStringLiteral("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!")
              : QStringLiteral("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!");
}

QString 已不存在訊息(bool 刪除) {
  return 刪除 ? QStringLiteral("此筆資料已不存在, 無法刪除!") : QStringLiteral("此筆資料已不存在, 無法更新!");
}

void 確認比對結果(比對結果 結果, bool 刪除) {
  switch (結果) {
    case 比對結果::相同: return;
    case 比對結果::已不存在: throw db::Error(0, 已不存在訊息(刪除));
    case 比對結果::已變更: throw db::Error(0, 已變更訊息(刪除));
  }
}

QStringList 資料列文字(const db::RecordArray& 列) {
  QStringList out;
  // The separator keeps value boundaries apart: without it the rows ("a", "bc") and ("ab", "c")
  // would both read "abc".
  for (int r = 0; r < 列.rowCount(); ++r) out << 列.row(r).join(QChar(0x1f));
  out.sort();
  return out;
}

void 確認資料表未變(const db::RecordArray& 顯示時, const db::RecordArray& 現在) {
  // Rows that have all gone count as 已變更 too, since only the two lists of texts are compared.
  確認比對結果(資料列文字(顯示時) == 資料列文字(現在) ? 比對結果::相同 : 比對結果::已變更, false);
}

}  // namespace qn::common
