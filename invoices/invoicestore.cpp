/*
 * Supplies the invoice windows with their data in two ways: some functions run SQL at once on the
 * connection they are given, others only build a statement with its parameters or a query panel's
 * description for the caller to run. No function here opens a transaction, so a caller that needs
 * several writes to stand or fall together must wrap them itself. The period list's work rows
 * follow a fixed course: 重設發票明細表 empties them, 新增發票明細列 adds lines, 讀取發票明細列 reads them back in the
 * order written.
 */
#include "invoices/invoicestore.h"

#include "core/general.h"

namespace qn::invoices {

// Void invoices are read too, as the query has no condition on 作廢, so a voided number is not
// proposed again. Nothing is reserved: the result is a proposal that another workstation may take
// before the save.
QString 取得發票號碼流水號(db::Connection& c, const QString& 發票月份, bool* 用完) {
  if (用完) *用完 = false;
  const QString period = 發票月份.trimmed();
  const db::RecordArray numbers =
      c.query(QStringLiteral("SELECT [發票號碼] FROM [發票列印作業] WHERE trim([發票月份]) = ?"), {period});
  QString highest;
  for (int r = 0; r < numbers.rowCount(); ++r) {
    // The accessor takes the column first, then the row.
    const QString n = numbers(0, r).trimmed().toUpper();
    // Numbers of the right form share one length, so comparing them as text also orders them by
    // number. The letters weigh first: ZZ00000001 beats AB00000012, and the next proposal then
    // follows the ZZ booklet.
    if (是發票號碼(n) && n > highest) highest = n;
  }
  if (!highest.isEmpty()) {
    // Skipping the two letters leaves the eight digits. At the last one the search ends here and
    // does not go on to a booklet registered for the period; the flag tells this empty result from
    // the one for no booklet at all.
    if (highest.mid(2) == QStringLiteral("99999999")) {
      if (用完) *用完 = true;
      return {};
    }
    return 下一個發票號碼(highest);
  }
  // The first booklet as the booklets were registered (their order in the grid).
  return c.scalar(QStringLiteral("SELECT [發票號碼] FROM [發票月份資料] WHERE trim([發票月份]) = ? ORDER BY rowid LIMIT 1"),
                  {period})
      .trimmed();
}

QString 讀取最新發票號碼(db::Connection& c) {
  const db::RecordArray r = c.query(QStringLiteral(
      "SELECT [發票號碼] FROM [發票列印作業] ORDER BY [建檔日期] DESC, [建檔時間] DESC, [發票號碼] DESC LIMIT 1"));
  return r.isEmpty() ? QString() : r(0, 0).trimmed();
}

// The same three keys as 讀取最新發票號碼, but ascending, so the last entry here is the invoice that
// function returns. Change both together, or the window's stepping and its idea of the newest
// invoice drift apart. The numbers come back untrimmed.
QStringList 讀取建檔次序(db::Connection& c) {
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [發票號碼] FROM [發票列印作業] ORDER BY [建檔日期], [建檔時間], [發票號碼]"));
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
  return out;
}

db::RecordArray 讀取發票客戶(db::Connection& c, const QString& 發票號碼) {
  return c.query(QStringLiteral("SELECT c.[客戶代號], c.[客戶簡稱], c.[發票稅率] FROM [客戶資料] c "
                                "INNER JOIN [發票列印作業] h ON h.[客戶代號] = c.[客戶代號] WHERE h.[發票號碼] = ?"),
                 {發票號碼});
}

db::RecordArray 讀取發票本(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [發票月份], [發票號碼] FROM [發票月份資料] ORDER BY [發票月份], [發票號碼]"));
}

// Rows are inserted in list order after the table is emptied, so rowid follows the list. 取得發票號碼流水號
// relies on that to find a period's first booklet. An empty list leaves the table empty.
void 寫入發票本(db::Connection& c, const QList<發票本>& 清單) {
  c.execute(QStringLiteral("DELETE FROM [發票月份資料]"));
  for (const 發票本& b : 清單)
    c.execute(QStringLiteral("INSERT INTO [發票月份資料] ([發票月份], [發票號碼]) VALUES (?, ?)"),
              {b.發票月份, b.發票號碼});
}

// Must run before the first 新增發票明細列 of a list, since it deletes this workstation's lines. Rows of
// other workstations stay, so several can prepare their lists side by side.
void 重設發票明細表(db::Connection& c, const QString& 工作站, const QString& 年, const QString& 月份) {
  c.execute(QStringLiteral("DELETE FROM [發票明細表] WHERE [工作站] = ?"), {工作站});
  c.execute(QStringLiteral("INSERT INTO [發票明細表] ([年], [月份], [工作站]) VALUES (?, ?, ?)"), {年, 月份, 工作站});
  c.execute(QStringLiteral("DELETE FROM [發票列印作業報表] WHERE [工作站] = ?"), {工作站});
}

db::RecordArray 讀取期別發票本(db::Connection& c, const QString& 期別) {
  return c.query(
      QStringLiteral("SELECT [發票月份], [發票號碼] FROM [發票月份資料] WHERE trim([發票月份]) = ? ORDER BY [發票號碼]"),
      {期別});
}

db::RecordArray 讀取發票摘要(db::Connection& c, const QString& 發票號碼) {
  return c.query(QStringLiteral("SELECT [建檔日期], [建檔時間], [客戶代號], [統一編號], [作廢], [課稅別], [合計], [稅額], "
                                "[總計] FROM [發票列印作業] WHERE [發票號碼] = ?"),
                 {發票號碼});
}

// The values are bound by position, twelve in number. The last, 工作站, is what 讀取發票明細列 and 重設發票明細表
// select by.
void 新增發票明細列(db::Connection& c, const db::Params& 值) {
  c.execute(QStringLiteral("INSERT INTO [發票列印作業報表] ([發票號碼], [建檔日期], [建檔時間], [發票月份], [客戶代號], "
                           "[統一編號], [作廢], [課稅別], [合計], [稅額], [總計], [工作站]) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            值);
}

// The LEFT JOIN keeps a work line whose number has no stored invoice; its 原發票月份 is then null.
db::RecordArray 讀取發票明細列(db::Connection& c, const QString& 期別, const QString& 工作站) {
  return c.query(QStringLiteral("SELECT w.[發票號碼], w.[發票月份], w.[統一編號], w.[作廢], w.[課稅別], w.[稅額], "
                                "w.[合計], w.[總計], w.[建檔日期], h.[發票月份] AS [原發票月份] "
                                "FROM [發票列印作業報表] w LEFT JOIN [發票列印作業] h ON h.[發票號碼] = w.[發票號碼] "
                                "WHERE w.[發票月份] = ? AND w.[工作站] = ? ORDER BY w.rowid"),
                 {期別, 工作站});
}

qn::common::QueryPanel::Spec 發票查詢規格(QComboBox* 課稅別) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  // The position of an option is its meaning elsewhere: 發票查詢語法 treats 1 specially, the date rule
  // below leaves out 3, and the window takes the text of 4 from the list. Reordering means
  // changing those too.
  q.options = {
      {"發票號碼", "發  票  號  碼:", I::Text, 10, "[發票列印作業].[發票號碼]", M::Contains},
      {"客戶名稱", "客  戶  名  稱:", I::Text, 20, "[發票列印作業].[客戶代號]", M::Contains},
      {"統一編號", "統  一  編  號:", I::Text, 15, "[發票列印作業].[統一編號]", M::Contains},
      {"發票月份", "發  票  月  份:", I::Text, 7, "[發票列印作業].[發票月份]", M::Contains},
      {"課  稅  別", "課    稅    別:", I::List, 0, "[發票列印作業].[課稅別]", M::Contains, 課稅別},
  };
  const QString h = QStringLiteral("[發票列印作業].");
  q.columns = {
      {"發票號碼", h + "[發票號碼]", 1500},
      {"建檔日期", h + "[建檔日期]", 1200},
      {"發票月份", h + "[發票月份]", 1100},
      {"客戶", "[客戶資料].[客戶簡稱]", 1500},
      {"課稅別", h + "[課稅別]", 1000},
      {"作廢", "CASE WHEN trim(" + h + "[作廢]) = 'Y' THEN 'Y' ELSE '' END", 600, Qt::AlignHCenter},
      {"合計", h + "[合計]", 1000, Qt::AlignRight},
      {"稅額", h + "[稅額]", 1000, Qt::AlignRight},
      {"總計", h + "[總計]", 1000, Qt::AlignRight},
  };
  // The entry dates, boxes 2 and 3, in the stored form yyy-mm-dd, for every
  // option but the invoice month: from the first of the month 60 days back to
  // the end of this month.
  q.dates = qn::common::QueryPanel::DateRange{
      .fromCaption = QStringLiteral("起始建檔日期:"),
      .toCaption = QStringLiteral("結束建檔日期:"),
      .rule = 欄位規則{.位元組上限 = 9},
      .appliesTo = [](int option) { return option != 3; },
      .span = [] {
        // The first five characters are year and month, so 0981022 becomes 0981001 and then
        // 098-10-01.
        return std::pair{橫線日期(取得前六十天日期().left(5) + QStringLiteral("01")), 橫線日期(取得本月月底日期())};
      }};
  return q;
}

// Placeholders are filled by position, so each condition must add its parameters in the order its
// question marks appear: the text first, then the dates. An empty text becomes %% and so matches
// any value that is not null.
qn::common::QueryStatement 發票查詢語法(const qn::common::QueryPanel::Spec& 規格, const 發票查詢條件& q) {
  qn::common::QueryStatement st;
  QStringList columns;
  for (const qn::common::QueryPanel::Column& c : 規格.columns) {
    columns << QStringLiteral("%1 AS [%2]").arg(c.expression, c.header);
    st.widths << c.widthTwips;
  }
  // As in every query panel, the clerk's own % and _ keep their meaning as
  // wildcards; the text is a parameter, never part of the statement.
  const auto contains = [](const QString& text) { return "%" + text.trimmed() + "%"; };
  const QString h = QStringLiteral("[發票列印作業].");
  QString where;
  switch (q.條件) {
    case 1:
      where = "(" + h + "[客戶代號] LIKE ? OR [客戶資料].[客戶簡稱] LIKE ?)";
      // Bound twice, once for the code and once for the short name.
      st.params << contains(q.文字) << contains(q.文字);
      break;
    default:
      where = 規格.options.value(q.條件).field + " LIKE ?";
      st.params << contains(q.文字);
  }
  if (q.日期適用) {
    where += " AND " + h + "[建檔日期] BETWEEN ? AND ?";
    st.params << q.起始日期 << q.結束日期;
  }
  if (q.作廢) where += " AND " + h + "[作廢] = 'Y'";
  // Indexed by 排序. The total runs from the smallest up, the other orders run downwards, and the
  // number settles ties.
  static const char* const orders[] = {
      "[發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[建檔日期] DESC, [發票列印作業].[建檔時間] DESC, [發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[客戶代號] DESC, [發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[總計], [發票列印作業].[發票號碼] DESC",
  };
  // A value outside 0 to 3 falls back to the entry date, the default of 發票查詢條件.
  const int order = q.排序 >= 0 && q.排序 < 4 ? q.排序 : 1;
  st.sql = QStringLiteral("SELECT %1 FROM [客戶資料] INNER JOIN [發票列印作業] ON [客戶資料].[客戶代號] = "
                          "[發票列印作業].[客戶代號] WHERE %2 ORDER BY %3")
               .arg(columns.join(", "), where, QString::fromUtf8(orders[order]));
  return st;
}

qn::common::範圍語法 待列印發票語法(int 範圍, const QString& 起, const QString& 迄) {
  QString where;
  db::Params params;
  switch (範圍) {
    // A condition that is true for every row, so the AND that follows still has a left side.
    case 1: where = QStringLiteral("1 = 1"); break;
    case 2:
      where = QStringLiteral("[發票號碼] BETWEEN ? AND ?");
      params << 起 << 迄;
      break;
    default:
      where = QStringLiteral("[發票號碼] = ?");
      params << 起;
  }
  return {
      QStringLiteral("SELECT [發票號碼] FROM [發票列印作業] WHERE %1 AND trim([作廢]) = 'N' ORDER BY [發票號碼]").arg(where),
      params};
}

QString 發票明細列印語法() {
  return QStringLiteral("SELECT [品名代號], [發票品名], [數量], [單價], [金額] FROM [發票明細] "
                        "WHERE [發票號碼] = ? ORDER BY [序]");
}

// The void test is repeated here so that an invoice voided after it was chosen is not marked. Once
// 列印 is Y, the invoice window opens the invoice read-only.
QString 發票已列印語法() {
  return QStringLiteral("UPDATE [發票列印作業] SET [列印] = 'Y' WHERE [發票號碼] = ? AND trim([作廢]) = 'N'");
}

// The bounds are compared as text and include both ends. An empty lower bound lets everything from
// the start through, but an empty upper one would match no filled-in value, so the caller must
// widen it first.
qn::common::範圍語法 發票清單查詢語法(bool 依單號, bool 含作廢, const QString& 日期起, const QString& 日期迄,
                                     const QString& 單號起, const QString& 單號迄, const QString& 客戶起,
                                     const QString& 客戶迄) {
  qn::common::範圍語法 q;
  q.sql = QStringLiteral(
      "SELECT h.[發票號碼] AS [發票號碼], h.[建檔日期] AS [建檔日期], h.[發票月份] AS [發票月份], "
      "c.[客戶簡稱] AS [客戶簡稱], h.[合計] AS [合計], h.[稅額] AS [稅額], h.[總計] AS [總計], h.[課稅別] AS [課稅別], "
      "h.[作廢] AS [作廢] FROM [發票列印作業] h INNER JOIN [客戶資料] c ON c.[客戶代號] = h.[客戶代號] "
      "WHERE h.[建檔日期] BETWEEN ? AND ?");
  q.params << 日期起 << 日期迄;
  // Condition and parameters are added together, between dates and customers, to keep the
  // positions in step.
  if (依單號) {
    q.sql += QStringLiteral(" AND h.[發票號碼] BETWEEN ? AND ?");
    q.params << 單號起 << 單號迄;
  }
  q.sql += QStringLiteral(" AND h.[客戶代號] BETWEEN ? AND ?");
  q.params << 客戶起 << 客戶迄;
  if (!含作廢) q.sql += QStringLiteral(" AND h.[作廢] = 'N'");
  q.sql += 依單號 ? QStringLiteral(" ORDER BY h.[發票月份], h.[建檔日期], h.[發票號碼]")
                  : QStringLiteral(" ORDER BY h.[客戶代號], h.[發票月份], h.[建檔日期], h.[發票號碼]");
  return q;
}

// A typed code matches from its beginning, a typed name anywhere within it.
qn::common::QueryPanel::Spec 品名查詢規格(int 代號長度) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"品名代號", "品名代號:", I::Text, 代號長度, "[品名代號]", M::StartsWith, nullptr, true},
      {"發票品名", "發票品名:", I::Text, 50, "[發票品名]", M::Contains, nullptr, true},
  };
  q.nameColumn = QStringLiteral("發票品名");
  return q;
}

QString 品名輔助欄位() { return QStringLiteral("[品名代號] AS [品名代號], [發票品名] AS [發票品名], [單價] AS [單價]"); }

}  // namespace qn::invoices
