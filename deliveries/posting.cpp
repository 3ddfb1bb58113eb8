/*
 * Posts a delivery note to its orders and reverses it again, on the connection of the caller's
 * transaction. Posting first checks every line and refuses by throwing, then marks all orders
 * delivered, and only then prices each one, writes its billing row, opens the receivable month and
 * takes finished orders off the schedule. When a stored note is edited, its old lines must be
 * reversed before the new ones are posted. A refusal can come after some rows have been written,
 * so the caller has to roll back on any exception.
 */
#include "deliveries/posting.h"

#include <QSet>
#include <cmath>

#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "deliveries/pricing.h"

namespace qn::deliveries {

namespace {

db::Error 拒絕(const QString& text) { return db::Error(0, text); }

// A statement that should have touched a row and touched none.
void 必須更新(int n, const QString& 訂單單號) {
  if (n == 0) throw 拒絕(QStringLiteral("訂單單號「%1」已不存在, 無法過帳!").arg(訂單單號));
}

// Stops NaN or infinity before it reaches a stored price or amount.
double 有限值(double v, const QString& 訂單單號) {
  if (!std::isfinite(v)) throw 拒絕(QStringLiteral("訂單單號「%1」的單價或金額無法計算, 請檢查單價資料與設定值!").arg(訂單單號));
  return v;
}

}  // namespace

QString 重複訂單訊息(const QString& 訂單單號) {
  return QStringLiteral("訂單單號「%1」在此送貨單重複, 同一訂單只能送貨一次!").arg(訂單單號);
}

// Only the delivery state and date go back. The billing row with its price stays, so posting the
// order again finds that price, and an order that no longer exists is passed over without an
// error.
void 沖銷送貨單(db::Connection& c, const db::RecordArray& 明細) {
  for (int r = 0; r < 明細.rowCount(); ++r)
    c.execute(QStringLiteral("UPDATE [訂單作業] SET [送貨狀態] = 'N', [送貨日期] = NULL WHERE [訂單單號] = ?"),
              {明細.value(QStringLiteral("訂單單號"), r).trimmed()});
}

void 過帳送貨單(db::Connection& c, const db::RecordArray& 表頭, const db::RecordArray& 明細, double 設定值) {
  if (表頭.isEmpty()) return;
  auto head = [&](const char* column) { return 表頭.value(QString::fromUtf8(column), 0).trimmed(); };
  const QString 單號 = head("送貨單號"), 日期 = head("送貨日期"), 客戶 = head("客戶代號");

  // The customer's closing day, by its exact code, as stored now.
  const db::RecordArray customer =
      c.query(QStringLiteral("SELECT [結帳日] FROM [客戶資料] WHERE [客戶代號] = ?"), {客戶});
  if (customer.isEmpty()) throw 拒絕(QStringLiteral("客戶代號「%1」已不存在, 無法過帳!").arg(客戶));
  // Also leaves the closing day in the global, replacing whatever customer's day was there.
  g結帳日 = customer(0, 0).trimmed();

  auto line = [&](const char* column, int r) { return 明細.value(QString::fromUtf8(column), r).trimmed(); };
  auto number = [&](const char* column, int r) { return db::val(明細.value(QString::fromUtf8(column), r)); };

  // The refusals, before anything of the orders changes.
  QSet<QString> seen;
  for (int r = 0; r < 明細.rowCount(); ++r) {
    const QString order = line("訂單單號", r);
    if (order.isEmpty()) throw 拒絕(QStringLiteral("第%1列沒有訂單單號, 無法送貨!").arg(line("序", r)));
    // Compared in upper case, so "a12" and "A12" on one note count as the same order.
    if (seen.contains(order.toUpper())) throw 拒絕(重複訂單訊息(order));
    seen.insert(order.toUpper());
    const db::RecordArray o =
        c.query(QStringLiteral("SELECT [客戶代號] FROM [訂單作業] WHERE [訂單單號] = ?"), {order});
    if (o.isEmpty()) throw 拒絕(QStringLiteral("訂單單號「%1」不存在, 無法送貨!").arg(order));
    // The database compares the customer code, so the column's own comparison rules apply. The
    // separate check before it lets a missing order and another customer's order get different
    // messages.
    if (!c.exists(QStringLiteral("SELECT 1 FROM [訂單作業] WHERE [訂單單號] = ? AND [客戶代號] = ?"), {order, 客戶}))
      throw 拒絕(QStringLiteral("訂單單號「%1」不是客戶「%2」的訂單, 無法送貨!").arg(order, 客戶));
    // Leaves out this note's own number, since its lines may already be stored when it is posted.
    const QString other = c.scalar(
        QStringLiteral("SELECT [送貨單號] FROM [送貨明細] WHERE [訂單單號] = ? AND [送貨單號] <> ? ORDER BY [送貨單號] LIMIT 1"),
        {order, 單號});
    if (!other.isEmpty())
      throw 拒絕(QStringLiteral("訂單單號「%1」已在送貨單號「%2」送貨, 無法重複送貨!").arg(order, other.trimmed()));
  }

  // Every order delivered on this note's date.
  for (int r = 0; r < 明細.rowCount(); ++r) {
    const QString order = line("訂單單號", r);
    必須更新(c.execute(QStringLiteral("UPDATE [訂單作業] SET [完工數量] = ?, [送貨狀態] = 'Y', [送貨日期] = ? "
                                      "WHERE [訂單單號] = ?"),
                       {number("數量", r), 日期, order}),
             order);
  }

  // Each order priced, billed and its receivable month opened.
  const QString 月份 = 取得請款年月(g結帳日, 日期);
  for (int r = 0; r < 明細.rowCount(); ++r) {
    const QString order = line("訂單單號", r);
    const QString kind = line("上光種類", r), size = line("上光尺寸", r), sides = line("面數", r);
    const 客戶價格 prices = 依客戶代號取得價格(c, 客戶, kind);
    const QList<單價明細列> 價目表 = 讀取客戶單價明細(c, 客戶, kind);
    const db::RecordArray priced =
        c.query(QStringLiteral("SELECT [單價] FROM [訂單送貨] WHERE [訂單單號] = ?"), {order});
    double 單價 = priced.isEmpty() ? 0 : db::val(priced(0, 0));
    // Makes sure the UPDATE further down finds a row. A row already there keeps its 另計 and 另計金額.
    if (priced.isEmpty())
      c.execute(QStringLiteral("INSERT INTO [訂單送貨] ([訂單單號], [另計], [另計金額]) VALUES (?, 'N', 0)"), {order});
    // A price the order already has stays, whatever the list says now.
    if (單價 == 0) 單價 = 計算送貨明細單價(價目表, 客戶, kind, size, sides, prices.全紙價格, 設定值);
    有限值(單價, order);
    // Billing goes by 進紙數量, while the finished quantity written to the order comes from 數量.
    const double 請款數量 = number("進紙數量", r);
    const double 基本價 = 依種類尺寸面數取得客戶單價(價目表, kind, size, 客戶).基本價;
    const double 小計 = 有限值(行金額(單價, 請款數量, 基本價), order);
    const double 版費 = kind == QStringLiteral("版費")   ? prices.版費單價
                        : kind == QStringLiteral("局部") ? prices.局部單價
                                                         : 0.0;
    // Every posting rewrites these columns and blanks 備註.
    必須更新(c.execute(QStringLiteral("UPDATE [訂單送貨] SET [請款年月] = ?, [送貨司機代號] = ?, [送貨司機] = ?, "
                                      "[上光尺寸] = ?, [上光種類] = ?, [上光面數] = ?, [完工數量] = ?, [請款數量] = ?, "
                                      "[單價] = ?, [小計] = ?, [備註] = '', [版費] = ?, [車別] = ?, "
                                      "[領機人員代號] = ?, [領機人員] = ? WHERE [訂單單號] = ?"),
                       {月份, head("送貨司機代號"), head("送貨司機"), size, kind, sides, number("數量", r), 請款數量, 單價,
                        小計, 版費, line("車別", r), line("領機人員代號", r), line("領機人員", r), order}),
             order);
    // Called for each line, but only the first call can add the month; the later ones find it
    // there.
    開立客戶帳款(c, 客戶, 月份);
    QString sets = QStringLiteral("[完工數量] = ?");
    db::Params params{number("數量", r)};
    // With a subtotal of 0 the finish date and the 'V' mark keep their earlier values. The finish
    // date is today's, not the note's.
    if (小計 > 0) {
      sets += QStringLiteral(", [完工日期] = ?, [送貨] = 'V'");
      params << 取得今日日期();
    }
    if (const QString machine = line("車別", r); !machine.isEmpty()) {
      sets += QStringLiteral(", [機別] = ?");
      params << machine;
    }
    // Values are bound by position, so each one was added together with its column and the order
    // number for the WHERE must come last.
    params << order;
    必須更新(c.execute(QStringLiteral("UPDATE [訂單作業] SET %1 WHERE [訂單單號] = ?").arg(sets), params), order);
    // Must follow the UPDATE, because the deletion looks at the finish date just written.
    完工移出排程(c, order);
  }
}

// An order whose finish date is NULL or blank stays on the schedule.
void 完工移出排程(db::Connection& c, const QString& 訂單單號) {
  c.execute(QStringLiteral("DELETE FROM [排程作業] WHERE [訂單單號] = ? AND EXISTS (SELECT 1 FROM [訂單作業] "
                           "WHERE [訂單單號] = ? AND trim(coalesce([完工日期], '')) <> '')"),
            {訂單單號, 訂單單號});
}

// An existing month is left alone, so the amount already received in it is not reset to 0.
void 開立客戶帳款(db::Connection& c, const QString& 客戶, const QString& 月份) {
  if (客戶.isEmpty() || 月份.isEmpty()) return;
  c.execute(QStringLiteral("INSERT INTO [客戶帳款] ([客戶代號], [請款年月], [已收金額]) SELECT ?, ?, 0 "
                           "WHERE NOT EXISTS (SELECT 1 FROM [客戶帳款] WHERE [客戶代號] = ? AND [請款年月] = ?)"),
            {客戶, 月份, 客戶, 月份});
}

}  // namespace qn::deliveries
