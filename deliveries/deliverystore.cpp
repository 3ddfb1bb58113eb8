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
  return {{sql.arg(欄位, 有未送貨, QStringLiteral(" AND ([客戶代號] LIKE ? ESCAPE '\\' OR [客戶簡稱] LIKE ? ESCAPE '\\')")),
           {db::likeEscape(文字) + "%", "%" + db::likeEscape(文字) + "%"}},
          {sql.arg(欄位, 有未送貨, QString()), {}}};
}

QList<qn::common::範圍語法> 未送貨訂單篩選語法(const QString& 欄位, const QString& 未送貨, const QString& 客戶代號,
                                             const QString& 文字) {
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

}  // namespace qn::deliveries
