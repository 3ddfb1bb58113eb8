/*
 * Reads what a delivery line is priced by: a customer's price rows of one kind, and its plate-fee,
 * partial-coating and full-sheet prices. Both functions only query, on the connection they are
 * given.
 */
#include "deliveries/linepricestore.h"

namespace qn::deliveries {

QList<單價明細列> 讀取客戶單價明細(db::Connection& c, const QString& 客戶, const QString& 種類) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [客戶代號], [種類], [尺寸], [單價], [單價底價], [基本價] FROM [單價明細] "
                     "WHERE [客戶代號] = ? AND [種類] = ? ORDER BY rowid"),
      {客戶.trimmed(), 種類});
  // Keeps the query's rowid order, on which the choice among equal alternatives depends.
  QList<單價明細列> rows;
  for (int i = 0; i < r.rowCount(); ++i)
    rows << 單價明細列{r(0, i), r(1, i), r(2, i), db::val(r(3, i)), db::val(r(4, i)), db::val(r(5, i))};
  return rows;
}

客戶價格 依客戶代號取得價格(db::Connection& c, const QString& 客戶, const QString& 種類) {
  客戶價格 p;
  const QString code = 客戶.trimmed();
  auto fee = [&](const char* kind) {
    // A NULL or blank size counts as empty; of several such rows the earliest entered wins.
    return db::val(c.scalar(QStringLiteral("SELECT [單價] FROM [單價明細] WHERE [客戶代號] = ? AND [種類] = ? "
                                           "AND trim(IFNULL([尺寸], '')) = '' ORDER BY rowid LIMIT 1"),
                            {code, QString::fromUtf8(kind)}));
  };
  p.版費單價 = fee("版費");
  p.局部單價 = fee("局部");
  p.全紙價格 = db::val(c.scalar(
      QStringLiteral("SELECT [全紙價格] FROM [全紙價格明細] WHERE [客戶代號] = ? AND [種類] = ? ORDER BY rowid LIMIT 1"),
      {code, 種類}));
  return p;
}

}  // namespace qn::deliveries
