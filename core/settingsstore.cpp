/*
 * Reads and writes the shared settings in three tables. The company row is updated in place by its
 * rowid, which spares its other columns, while the other two tables are emptied and filled with
 * one new row. Reading is split into fetching the rows and turning row 0 into a struct, so a
 * caller can keep the raw rows as well.
 */
#include "core/settingsstore.h"

namespace qn::core {

std::optional<公司資料> 讀取公司資料(db::Connection& c) { return 取出公司資料(讀取公司資料列(c)); }

db::RecordArray 讀取公司資料列(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [公司名稱],[請款名稱],[公司地址],[電話],[傳真],[統一編號],[稅藉編號],[啟用日期] "
                                "FROM [公司基本資料] ORDER BY rowid LIMIT 1"));
}

std::optional<公司資料> 取出公司資料(const db::RecordArray& r) {
  if (r.isEmpty()) return std::nullopt;
  // Looks values up by column name, so the order of the SELECT does not matter here, but the names
  // must match it.
  const auto 值 = [&r](const char* 欄位) { return r.value(QString::fromUtf8(欄位), 0); };
  return 公司資料{值("公司名稱"), 值("請款名稱"), 值("公司地址"), 值("電話"),
                  值("傳真"),     值("統一編號"), 值("稅藉編號"), 值("啟用日期")};
}

void 寫入公司資料(db::Connection& c, const 公司資料& 資料) {
  // 傳真 stands before 電話 here, unlike in the struct; both statements below list their columns in
  // this same order, and changing one alone would swap the two numbers.
  const db::Params 值{資料.公司名稱, 資料.請款名稱, 資料.公司地址, 資料.傳真,
                      資料.電話,     資料.統一編號, 資料.稅藉編號, 資料.啟用日期};
  const QString 第一列 = c.scalar(QStringLiteral("SELECT rowid FROM [公司基本資料] ORDER BY rowid LIMIT 1"));
  if (第一列.isEmpty()) {
    c.execute(QStringLiteral("INSERT INTO [公司基本資料] ([公司名稱],[請款名稱],[公司地址],[傳真],[電話],"
                             "[統一編號],[稅藉編號],[啟用日期]) VALUES (?,?,?,?,?,?,?,?)"),
              值);
    return;
  }
  db::Params p = 值;
  // The ninth value, for the rowid in the WHERE clause.
  p << 第一列.toLongLong();
  if (c.execute(QStringLiteral("UPDATE [公司基本資料] SET [公司名稱]=?,[請款名稱]=?,[公司地址]=?,[傳真]=?,"
                               "[電話]=?,[統一編號]=?,[稅藉編號]=?,[啟用日期]=? WHERE rowid = ?"),
                p) != 1)
    throw db::Error(0, QStringLiteral("此筆資料已不存在, 無法更新!"));
}

std::optional<QString> 讀取設定值(db::Connection& c) {
  const db::RecordArray r = 讀取設定列(c);
  if (r.isEmpty()) return std::nullopt;
  return r(0, 0);
}

db::RecordArray 讀取設定列(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [設定值] FROM [設定] ORDER BY rowid"));
}

void 寫入設定值(db::Connection& c, double 設定值) {
  // Needs the caller's transaction: if the insert failed on its own, the table would stay empty.
  c.execute(QStringLiteral("DELETE FROM [設定]"));
  c.execute(QStringLiteral("INSERT INTO [設定] ([設定值]) VALUES (?)"), {設定值});
}

std::optional<發票設定> 讀取發票設定(db::Connection& c) { return 取出發票設定(讀取發票設定列(c)); }

db::RecordArray 讀取發票設定列(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [上邊界], [左邊界], [作業系統], [不印時間] FROM [發票設定] ORDER BY rowid"));
}

std::optional<發票設定> 取出發票設定(const db::RecordArray& r) {
  if (r.isEmpty()) return std::nullopt;
  // Taken by position, column first and then row, so the SELECT in 讀取發票設定列 must keep the struct's
  // order.
  return 發票設定{r(0, 0), r(1, 0), r(2, 0), r(3, 0)};
}

void 寫入發票設定(db::Connection& c, const 發票設定& 設定) {
  c.execute(QStringLiteral("DELETE FROM [發票設定]"));
  c.execute(QStringLiteral("INSERT INTO [發票設定] ([上邊界], [左邊界], [作業系統], [不印時間]) VALUES (?, ?, ?, ?)"),
            {設定.上邊界, 設定.左邊界, 設定.作業系統, 設定.不印時間});
}

}  // namespace qn::core
