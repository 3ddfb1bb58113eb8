#include "pricing/pricingstore.h"

#include "common/records.h"
#include "common/stockbalance.h"
#include "deliveries/posting.h"

namespace qn::pricing {

namespace {
// Whether a row read for the screen (none, or one) and the row stored now
// are the same in the columns `欄`: both missing counts as the same.
bool 同一資料列(const db::RecordArray& 顯示時, const db::RecordArray& 現在, const QStringList& 欄) {
  if (顯示時.isEmpty() || 現在.isEmpty()) return 顯示時.isEmpty() && 現在.isEmpty();
  return qn::common::比對資料列(顯示時, 0, 現在, 0, 欄) == qn::common::比對結果::相同;
}
}  // namespace

客戶特別價格 讀取客戶特別價格(db::Connection& c, const QString& 客戶, const QString& 種類) {
  客戶特別價格 p;
  auto special = [&](const QString& kind) {
    const db::RecordArray r = c.query(
        QStringLiteral("SELECT [單價] FROM [單價明細] WHERE [客戶代號] = ? AND [種類] = ? "
                       "AND trim(coalesce([尺寸], '')) = '' ORDER BY [面數]"),
        {客戶, kind});
    return r.isEmpty() ? 0.0 : 有效金額(db::val(r(0, 0)));
  };
  p.版費 = special(QStringLiteral("版費"));
  p.局部 = special(QStringLiteral("局部"));
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [全紙價格] FROM [全紙價格明細] WHERE [客戶代號] = ? AND [種類] = ?"), {客戶, 種類});
  if (!r.isEmpty()) {
    if (r(0, 0).isEmpty())
      p.全紙價格未填 = true;
    else
      p.全紙價格 = 有效金額(db::val(r(0, 0)));
  }
  return p;
}

QList<單價明細列> 讀取單價明細(db::Connection& c, const QString& 客戶, const QString& 種類) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [客戶代號], [種類], [尺寸], [單價], [單價底價], [基本價] FROM [單價明細] "
                     "WHERE [客戶代號] IN (?, '0000') AND [種類] = ? ORDER BY [客戶代號], [尺寸], [面數]"),
      {客戶, 種類});
  QList<單價明細列> rows;
  for (int i = 0; i < r.rowCount(); ++i)
    rows << 單價明細列{r(0, i), r(1, i), r(2, i), db::val(r(3, i)), db::val(r(4, i)), db::val(r(5, i))};
  return rows;
}

批價資料 讀取批價資料(db::Connection& c, const QString& 訂單單號) {
  批價資料 d;
  d.訂單 = c.query(QStringLiteral("SELECT [物料代號], [出庫數量], [原出庫數量] FROM [訂單作業] WHERE [訂單單號] = ?"),
                   {訂單單號});
  d.送貨 = c.query(QStringLiteral("SELECT * FROM [訂單送貨] WHERE [訂單單號] = ?"), {訂單單號});
  return d;
}

bool 儲存批價(db::Connection& c, const 批價內容& in, 批價儲存結果& out) {
  const QString& 單號 = in.訂單單號;
  // The order as stored now: its material link and completion date.
  const db::RecordArray order = c.query(
      QStringLiteral("SELECT [物料代號], [出庫數量], [原出庫數量], [完工日期] FROM [訂單作業] WHERE [訂單單號] = ?"),
      {單號});
  if (order.isEmpty()) return false;
  // The pricing line as stored now is still the one the window was filled
  // with, in what this save writes (its extra charges are theirs to keep).
  const db::RecordArray line = c.query(QStringLiteral("SELECT * FROM [訂單送貨] WHERE [訂單單號] = ?"), {單號});
  if (!同一資料列(in.顯示時送貨, line, in.欄)) throw db::Error(0, qn::common::已變更訊息(false));
  out.物料代號 = order(0, 0).trimmed();
  out.出庫數量 = db::val(order(1, 0));
  const double 原出庫 = db::val(order(2, 0));
  // The stock takes the difference between what the order has taken as
  // booked and what it takes now.
  if (!out.物料代號.isEmpty() && 原出庫 != out.出庫數量) qn::common::調整庫存(c, out.物料代號, 原出庫 - out.出庫數量);
  out.設定完工日期 = in.小計 > 0 && order(3, 0).trimmed().isEmpty();
  QString set = QStringLiteral("[送貨] = ?, [完工數量] = ?, [出庫數量] = ?, [原出庫數量] = ?");
  db::Params p{in.送貨, in.完工數量, out.出庫數量, out.出庫數量};
  if (out.設定完工日期) {
    set += QStringLiteral(", [完工日期] = ?");
    p << in.今日;
  }
  p << 單號;
  if (c.execute(QStringLiteral("UPDATE [訂單作業] SET %1 WHERE [訂單單號] = ?").arg(set), p) == 0) return false;
  out.訂單 = c.query(QStringLiteral("SELECT [送貨], [完工數量], [出庫數量], [原出庫數量], [完工日期] FROM [訂單作業] "
                                    "WHERE [訂單單號] = ?"),
                     {單號});
  qn::deliveries::完工移出排程(c, 單號);

  // The pricing line: a new one starts without extra charges.
  if (c.exists(QStringLiteral("SELECT 1 FROM [訂單送貨] WHERE [訂單單號] = ?"), {單號})) {
    qn::common::更新資料列(c, QStringLiteral("訂單送貨"), in.欄, in.值, QStringLiteral("訂單單號"), 單號);
  } else {
    db::Params q{單號, QStringLiteral("N"), 0.0};
    q += in.值;
    qn::common::插入資料列(c, QStringLiteral("訂單送貨"),
                           QStringList{QStringLiteral("訂單單號"), QStringLiteral("另計"), QStringLiteral("另計金額")} + in.欄, q);
  }

  // The order's first delivery-note line takes the billed and finished quantities.
  const db::RecordArray note = c.query(
      QStringLiteral("SELECT [送貨單號], [序] FROM [送貨明細] WHERE [訂單單號] = ? ORDER BY [送貨單號], [序] LIMIT 1"), {單號});
  if (!note.isEmpty())
    c.execute(QStringLiteral("UPDATE [送貨明細] SET [進紙數量] = ?, [數量] = ? WHERE [送貨單號] = ? AND [序] = ?"),
              {in.請款數量, in.完工數量, note(0, 0), note(1, 0)});

  // The customer's billing month exists from now on; what was received
  // against it is the receipts' to keep.
  qn::deliveries::開立客戶帳款(c, in.客戶, in.請款年月);
  out.送貨 = c.query(QStringLiteral("SELECT * FROM [訂單送貨] WHERE [訂單單號] = ?"), {單號});
  return true;
}

db::RecordArray 讀取另計明細(db::Connection& c, const QString& 訂單單號) {
  return c.query(QStringLiteral("SELECT [內容], [數量], [單位], [單價], [小計] FROM [訂單另計] "
                                "WHERE [訂單單號] = ? ORDER BY [序]"),
                 {訂單單號});
}

bool 儲存另計(db::Connection& c, const QString& 訂單單號, const QString& 另計, double 合計, const QList<另計列>& 明細,
              const db::RecordArray& 顯示時) {
  if (!c.exists(QStringLiteral("SELECT 1 FROM [訂單送貨] WHERE [訂單單號] = ?"), {訂單單號})) return false;
  qn::common::確認資料表未變(顯示時, 讀取另計明細(c, 訂單單號));
  c.execute(QStringLiteral("DELETE FROM [訂單另計] WHERE [訂單單號] = ?"), {訂單單號});
  // The lines hang on the order's pricing line, which carries their flag and total.
  if (c.execute(QStringLiteral("UPDATE [訂單送貨] SET [另計] = ?, [另計金額] = ? WHERE [訂單單號] = ?"),
                {另計, 合計, 訂單單號}) == 0)
    return false;
  int 序 = 0;
  for (const 另計列& r : 明細)
    c.execute(QStringLiteral("INSERT INTO [訂單另計] ([內容], [數量], [單位], [單價], [小計], [序], [訂單單號]) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {r.內容, r.數量, r.單位, r.單價, r.小計, ++序, 訂單單號});
  return true;
}

}  // namespace qn::pricing
