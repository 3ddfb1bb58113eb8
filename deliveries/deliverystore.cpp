/*
 * Builds the SQL behind the delivery window: its look-up lists, a note's lines, the printout rows
 * and the query panel. Apart from 讀取送貨客戶, which runs its query on the caller's connection, the
 * functions return only text, parameters or a panel spec. Column lists and conditions are pasted
 * in as SQL, while searched values go through ? parameters. Fragments about orders use the aliases
 * o and c, so a statement taking them must declare those they name.
 */
#include "deliveries/deliverystore.h"

namespace qn::deliveries {

db::RecordArray 讀取送貨客戶(db::Connection& c, const QString& 送貨單號) {
  return c.query(QStringLiteral("SELECT c.[客戶代號], c.[客戶簡稱] FROM [客戶資料] c INNER JOIN [送貨資料] d "
                                "ON c.[客戶代號] = d.[客戶代號] WHERE d.[送貨單號] = ?"),
                 {送貨單號});
}

QList<qn::common::範圍語法> 未送貨客戶篩選語法(const QString& 欄位, const QString& 未送貨, const QString& 文字) {
  const QString 有未送貨 = QStringLiteral("[客戶代號] IN (SELECT o.[客戶代號] FROM [訂單作業] o WHERE %1)").arg(未送貨);
  const QString sql = QStringLiteral("SELECT %1 FROM [客戶資料] WHERE %2%3 ORDER BY [客戶代號]");
  // Typing A1 binds A1% to the code and %A1% to the short name; the second entry drops the text
  // test and so binds nothing.
  return {{sql.arg(欄位, 有未送貨, QStringLiteral(" AND ([客戶代號] LIKE ? ESCAPE '\\' OR [客戶簡稱] LIKE ? ESCAPE '\\')")),
           {db::likeEscape(文字) + "%", "%" + db::likeEscape(文字) + "%"}},
          {sql.arg(欄位, 有未送貨, QString()), {}}};
}

QList<qn::common::範圍語法> 未送貨訂單篩選語法(const QString& 欄位, const QString& 未送貨, const QString& 客戶代號,
                                             const QString& 文字) {
  // This arg call fills %1 and %2 and leaves %3 for the calls below, so neither the column list
  // nor the condition may hold a %n marker of its own.
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM [客戶資料] c INNER JOIN [訂單作業] o ON c.[客戶代號] = o.[客戶代號] "
                          "WHERE o.[客戶代號] = ? AND %2%3 ORDER BY o.[訂單單號] DESC")
                          .arg(欄位, 未送貨);
  const QString pattern = "%" + db::likeEscape(文字) + "%";
  return {{sql.arg(QStringLiteral(" AND (o.[訂單單號] LIKE ? ESCAPE '\\' OR o.[品名] LIKE ? ESCAPE '\\')")),
           {客戶代號, pattern, pattern}},
          {sql.arg(QString()), {客戶代號}}};
}

QString 未送貨訂單相符語法(const QString& 欄位, const QString& 未送貨) {
  return QStringLiteral("SELECT %1 FROM [客戶資料] c INNER JOIN [訂單作業] o ON c.[客戶代號] = o.[客戶代號] "
                        "WHERE o.[客戶代號] = ? AND o.[訂單單號] = ? AND %2 ORDER BY o.[訂單單號] DESC LIMIT 1")
      .arg(欄位, 未送貨);
}

qn::common::範圍語法 訂單送貨單語法(const QString& 欄位, const QString& 訂單單號) {
  return {QStringLiteral("SELECT %1 FROM [送貨單] WHERE [訂單單號] = ?").arg(欄位), {訂單單號.trimmed()}};
}

QString 送貨明細語法(const QStringList& 欄) {
  QStringList columns;
  for (const QString& c : 欄) columns << QStringLiteral("[%1]").arg(c);
  return QStringLiteral("SELECT %1 FROM [送貨明細] WHERE [送貨單號] = ? ORDER BY [序]")
      .arg(columns.join(QStringLiteral(", ")));
}

qn::common::QueryPanel::Spec 送貨查詢規格(int 訂單單號長度) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  // The order number must stay at index 3, the position appliesTo tests below.
  q.options = {
      {"送貨單號", "送 貨 單 號:", I::Text, 10, "[送貨資料].[送貨單號]", M::StartsWith},
      {"客戶代號", "客 戶 代  號:", I::Text, 10, "[送貨資料].[客戶代號]", M::Contains},
      {"客戶簡稱", "客 戶 簡  稱:", I::Text, 10, "[客戶資料].[客戶簡稱]", M::Contains},
      {"訂單單號", "訂 單 單 號:", I::Text, 訂單單號長度, "[送貨明細].[訂單單號]", M::Contains},
      {"品　　名", "品　　　名:", I::Text, 100, "[送貨明細].[品名]", M::Contains},
  };
  q.columns = {
      {"送貨單號", "[送貨資料].[送貨單號]", 1000},
      {"送貨日期", "[送貨資料].[送貨日期]", 0},
      {"客戶", "[客戶資料].[客戶簡稱]", 1000},
      {"訂單單號", "[送貨明細].[訂單單號]", 1000},
      {"品名", "[送貨明細].[品名]", 3200},
      {"上光尺寸", "[送貨明細].[上光尺寸]", 1200},
      {"上光種類", "[送貨明細].[上光種類]", 1200},
      {"面數", "[送貨明細].[面數]", 540},
      {"進紙數量", "[送貨明細].[進紙數量]", 0},
      {"數量", "[送貨明細].[數量]", 800, Qt::AlignRight | Qt::AlignVCenter},
      {"H送貨單號", "[送貨資料].[送貨單號]", 0},
  };
  // The inner join leaves out notes without a customer record; the left join keeps notes without
  // lines.
  q.from = QStringLiteral(
      "[客戶資料] INNER JOIN [送貨資料] ON [客戶資料].[客戶代號] = [送貨資料].[客戶代號] "
      "LEFT JOIN [送貨明細] ON [送貨資料].[送貨單號] = [送貨明細].[送貨單號]");
  q.orderBy = QStringLiteral("[送貨資料].[送貨單號] DESC, [送貨明細].[序]");
  // Every option but the order number keeps to the range of delivery dates.
  q.dates = qn::common::QueryPanel::DateRange{.fromCaption = QStringLiteral("起始送貨日期:"),
                                              .toCaption = QStringLiteral("結束送貨日期:"),
                                              .appliesTo = [](int option) { return option != 3; }};
  return q;
}

qn::common::QueryPanel::Filter 送貨日期條件(bool 適用, const QString& 起, const QString& 迄) {
  // 1 = 1 keeps the condition valid SQL with no parameters to bind.
  if (!適用) return {QStringLiteral("1 = 1"), {}};
  return {QStringLiteral("[送貨資料].[送貨日期] BETWEEN ? AND ?"), {起, 迄}};
}

// The order of these columns matters: 填入訂單 picks the look-up's results by index, with 4 as 品名 and
// 11 as 機別.
QString 未送貨訂單欄位() {
  return QStringLiteral(
      "o.[訂單單號] AS [訂單單號], o.[訂單日期] AS [訂單日期], o.[客戶代號] AS [客戶代號], c.[客戶簡稱] AS [客戶], "
      "o.[品名] AS [品名], o.[上光尺寸] AS [上光尺寸], o.[上光種類] AS [上光種類], o.[上光面數] AS [上光面數], "
      "o.[進紙數量] AS [進紙數量], o.[完工數量] AS [數量], o.[廠商簡稱] AS [廠商簡稱], o.[機別] AS [機別]");
}

// A NULL status counts as undelivered, like an empty one; without IFNULL the IN test would not be
// true for NULL and those orders would drop out of the look-ups.
QString 未送貨條件() { return QStringLiteral("IFNULL(o.[送貨狀態], '') IN ('N', '')"); }

}  // namespace qn::deliveries
