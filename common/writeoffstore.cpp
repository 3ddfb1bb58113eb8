/*
 * Turns write-off documents into ledger changes, and builds the queries that read a party's open
 * months and short name. Table and column names are spliced into the SQL with arg, while values go
 * in as bound parameters. Nothing here begins or commits a transaction, so the caller decides what
 * a posting is committed with.
 */
#include "common/writeoffstore.h"

#include <QList>
#include <QMap>
#include <QPair>

namespace qn::common {

namespace {
double 數值(const db::RecordArray& r, const char* column, int row) {
  return db::val(r.value(QString::fromUtf8(column), row).trimmed());
}
}  // namespace

帳款語法 未銷月份篩選(const 帳款語法& 月份, const QString& 應欄, const QString& 已欄, const QString& 未欄,
                      const QString& 請款年月) {
  帳款語法 q;
  // The four-argument arg substitutes in one pass, so a %1 inside the inner statement is left
  // alone.
  q.sql = QStringLiteral("SELECT [請款年月], [%2], [%3], [%4] FROM (%1) WHERE [%4] <> 0").arg(月份.sql, 應欄, 已欄, 未欄);
  // The inner statement's placeholders stand before the month's, so its parameters must come
  // first.
  q.params = 月份.params;
  if (!請款年月.trimmed().isEmpty()) {
    q.sql += QStringLiteral(" AND [請款年月] = ?");
    q.params << 請款年月.trimmed();
  }
  q.sql += QStringLiteral(" ORDER BY [請款年月]");
  return q;
}

void 帳款過帳(db::Connection& c, const 帳款帳簿& 帳簿, const DocumentWindow::單據* 原單,
              const DocumentWindow::單據* 新單) {
  QMap<QPair<QString, QString>, double> 異動;  // (party, month) → change
  QList<QPair<QString, QString>> 順序;
  auto 累計 = [&](const DocumentWindow::單據* d, double sign) {
    if (!d || !d->存在()) return;
    const QString party = d->表頭.value(帳簿.對象欄, 0).trimmed();
    for (int r = 0; r < d->明細.rowCount(); ++r) {
      const QString month = d->明細.value(QStringLiteral("請款年月"), r).trimmed();
      if (party.isEmpty() || month.isEmpty()) continue;
      const QPair<QString, QString> key{party, month};
      if (!異動.contains(key)) 順序 << key;
      異動[key] += sign * (數值(d->明細, "本次沖帳", r) + 數值(d->明細, "折讓金額", r));
    }
  };
  // Old lines count negative and new ones positive: 300 + 20 before and 250 + 0 now post -70. If
  // the party or month changed, the old key goes down and the new one up.
  累計(原單, -1);
  累計(新單, +1);
  for (const auto& key : 順序) {
    const double delta = 異動.value(key);
    if (delta == 0) continue;
    // NULL plus a number stays NULL in SQL, hence the IFNULL.
    const int n = c.execute(QStringLiteral("UPDATE [%1] SET [%3] = IFNULL([%3], 0) + ? WHERE [%2] = ? AND [請款年月] = ?")
                                .arg(帳簿.表格, 帳簿.對象欄, 帳簿.金額欄),
                            {delta, key.first, key.second});
    if (n == 0)
      c.execute(QStringLiteral("INSERT INTO [%1] ([%2], [請款年月], [%3]) VALUES (?, ?, ?)")
                    .arg(帳簿.表格, 帳簿.對象欄, 帳簿.金額欄),
                {key.first, key.second, delta});
  }
}

void 重設帳款列(db::Connection& c, const 帳款帳簿& 帳簿, const QString& 單據表) {
  // The emptiness test sits inside the UPDATE, so it needs no separate read.
  c.execute(QStringLiteral("UPDATE [%1] SET [%2] = 0 WHERE NOT EXISTS (SELECT 1 FROM [%3])").arg(帳簿.表格, 帳簿.金額欄, 單據表));
}

std::optional<QString> 讀取對象簡稱(db::Connection& c, const QString& 簡稱欄, const QString& 對象表,
                                  const QString& 對象欄, bool 須有對象, const QString& 單據表,
                                  const QString& 單號欄, const QString& 單號) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT IFNULL(o.[%1], '') FROM [%2] d %3 JOIN [%4] o ON o.[%5] = d.[%5] WHERE d.[%6] = ?")
          .arg(簡稱欄, 單據表, 須有對象 ? QStringLiteral("INNER") : QStringLiteral("LEFT"), 對象表, 對象欄, 單號欄),
      {單號});
  if (r.isEmpty()) return std::nullopt;
  return r(0, 0).trimmed();
}

}  // namespace qn::common
