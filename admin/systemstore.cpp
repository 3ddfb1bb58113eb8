/*
 * Keeps the backup and compaction times in the first row, by rowid, of their table and reads the
 * company name from the first row of another; the write makes sure a row exists and then updates
 * each given time separately.
 */
#include "admin/systemstore.h"

namespace qn::admin {

時間紀錄 讀取時間紀錄(db::Connection& c) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT [備份時間], [重整時間] FROM [系統資料] ORDER BY rowid LIMIT 1"));
  if (r.isEmpty()) return {};
  return {r(0, 0), r(1, 0)};
}

void 寫入時間紀錄(db::Connection& c, const QString& 備份時間, const QString& 重整時間) {
  QString 列 = c.scalar(QStringLiteral("SELECT rowid FROM [系統資料] ORDER BY rowid LIMIT 1"));
  if (列.isEmpty()) {
    c.execute(QStringLiteral("INSERT INTO [系統資料] ([備份時間], [重整時間]) VALUES (NULL, NULL)"));
    // SQLite keeps this value per connection, so it is asked on c right after the insert.
    列 = c.scalar(QStringLiteral("SELECT last_insert_rowid()"));
  }
  const std::pair<const char*, QString> 欄位[] = {{"備份時間", 備份時間.trimmed()}, {"重整時間", 重整時間.trimmed()}};
  for (const auto& [欄, 值] : 欄位)
    if (!值.isEmpty())
      c.execute(QStringLiteral("UPDATE [系統資料] SET [%1] = ? WHERE rowid = ?").arg(QString::fromUtf8(欄)),
                {值, 列.toLongLong()});
}

// 有資料 tells a missing row from a row whose name is empty, since both return an empty text.
QString 讀取公司名稱(db::Connection& c, bool* 有資料) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT [公司名稱] FROM [公司基本資料] ORDER BY rowid LIMIT 1"));
  if (有資料) *有資料 = !r.isEmpty();
  return r.isEmpty() ? QString() : r(0, 0);
}

}  // namespace qn::admin
