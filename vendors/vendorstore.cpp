/*
 * Holds the SQL and query-panel options that the vendor and staff windows share. Column lists,
 * statements and options are built here as plain values and carried out by the callers; only
 * 讀取送貨地址 opens a connection itself.
 */
#include "vendors/vendorstore.h"

#include "core/globals.h"

namespace qn::vendors {

// The caller escapes the text and adds the wildcards to 樣式. With "%紙%" and "上游" the first
// statement gets {"%紙%", "%紙%", "上游"}, the second only the two patterns, the third none. An empty
// 種類 does not mean any kind: the first statement then picks vendors whose kind is empty or null.
// With 登錄 the argument 種類 is ignored.
QList<qn::common::範圍語法> 廠商篩選語法(const QString& 欄位, const QString& 樣式, bool 登錄, const QString& 種類) {
  // Two placeholders, so each statement using this needs the pattern twice, ahead of other values.
  // The C++ '\\' reaches the database as a single backslash.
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

// The short name is compared as handed over; only the address found is trimmed.
QString 讀取送貨地址(const QString& 廠商簡稱) {
  db::Connection c(g連線字串);
  return c.scalar(QStringLiteral("SELECT [送貨地址1] FROM [廠商資料] WHERE [廠商簡稱] = ? LIMIT 1"), {廠商簡稱}).trimmed();
}

// The spec stores just the pointer to kindList; the caller creates the box, fills it and keeps it
// alive as long as the panel uses it.
qn::common::QueryPanel::Spec 廠商查詢規格(QComboBox* kindList) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"廠商代號", "廠商代號:", I::CodeList, 0, "[廠商代號]", M::StartsWith},
      {"廠商簡稱", "廠商簡稱:", I::NameList, 0, "[廠商簡稱]", M::Contains},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[電話1]", M::StartsWith},
      {"統一編號", "統一編號:", I::Text, 14, "[統一編號]", M::StartsWith},
      {"通訊地址", "通訊地址:", I::Text, 20, "[通訊地址]", M::Contains},
      {"種　　類", "種　　類:", I::List, 0, "[種類]", M::StartsWith, kindList},
  };
  q.nameColumn = QStringLiteral("廠商簡稱");
  return q;
}

// The text in quotes is what the user sees, the bracketed name is the column compared: the option
// 司機簡稱 searches [司機名稱].
qn::common::QueryPanel::Spec 司機查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"司機代號", "司機代號:", I::CodeList, 0, "[司機代號]", M::StartsWith},
      {"司機簡稱", "司機名稱:", I::NameList, 0, "[司機名稱]", M::Contains},
      {"身份證號", "身份證號:", I::Text, 20, "[身份證字號]", M::StartsWith},
      {"車　　號", "車　　號:", I::Text, 10, "[車號]", M::StartsWith},
      {"噸　　位", "噸　　位:", I::Text, 10, "[噸位]", M::StartsWith},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[聯絡電話]", M::Contains},
      {"行動電話", "行動電話:", I::Text, 19, "[行動電話]", M::StartsWith},
  };
  q.nameColumn = QStringLiteral("司機名稱");
  return q;
}

// The order is a contract, because callers read results by position. [電話1] is renamed to 聯絡電話, so
// the result has the same heading as the staff look-up.
QString 廠商輔助欄位() {
  return QStringLiteral(
      "[廠商代號] AS [廠商代號], [廠商簡稱] AS [廠商簡稱], [電話1] AS [聯絡電話], [發票稅率] AS [發票稅率], "
      "[送貨地址1] AS [送貨地址1], [月數] AS [月數]");
}

QString 司機輔助欄位() {
  return QStringLiteral("[司機代號] AS [司機代號], [司機名稱] AS [司機名稱], [聯絡電話] AS [聯絡電話]");
}

}  // namespace qn::vendors
