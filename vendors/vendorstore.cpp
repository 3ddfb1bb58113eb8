#include "vendors/vendorstore.h"

#include "core/globals.h"

namespace qn::vendors {

QList<qn::common::範圍語法> 廠商篩選語法(const QString& 欄位, const QString& 樣式, bool 登錄, const QString& 種類) {
  const QString contains = QStringLiteral("([廠商代號] LIKE ? ESCAPE '\\' OR [廠商簡稱] LIKE ? ESCAPE '\\')");
  const QString select = QStringLiteral("SELECT %1 FROM [廠商資料] WHERE %2").arg(欄位, contains);
  const QString order = QStringLiteral(" ORDER BY [廠商代號]");
  // A stored kind or note term that is null counts as empty.
  const qn::common::範圍語法 first =
      登錄 ? qn::common::範圍語法{select + " AND IFNULL([種類], '') = '一般' AND TRIM(IFNULL([月數], '')) <> ''" + order,
                                  {樣式, 樣式}}
           : qn::common::範圍語法{select + " AND IFNULL([種類], '') = ?" + order, {樣式, 樣式, 種類}};
  return {first, {select + order, {樣式, 樣式}}, {QStringLiteral("SELECT %1 FROM [廠商資料]").arg(欄位) + order, {}}};
}

QString 讀取送貨地址(const QString& 廠商簡稱) {
  db::Connection c(g連線字串);
  return c.scalar(QStringLiteral("SELECT [送貨地址1] FROM [廠商資料] WHERE [廠商簡稱] = ? LIMIT 1"), {廠商簡稱}).trimmed();
}

}  // namespace qn::vendors
