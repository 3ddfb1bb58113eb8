#include "receivables/ledger.h"

#include <QMap>
#include <QPair>

#include "common/transaction.h"
#include "common/writeoff.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "customers/customerlookup.h"
#include "picklists/picklists.h"
#include "platform/db/prefix.h"
#include "platform/ui/dialogs.h"

namespace qn::receivables {

const QString 銷帳單號用完訊息 = QStringLiteral("本日銷帳單號已編到999號, 無法再自動編號!");

namespace {
const QString k支票銀行 = QStringLiteral("G-支票銀行");
const qn::common::帳款帳簿 k客戶帳款{QStringLiteral("客戶帳款"), QStringLiteral("客戶代號"), QStringLiteral("已收金額")};

// A number as the database stores it, a missing value counting 0.
double 數值(const db::RecordArray& r, const char* column, int row) {
  return db::val(r.value(QString::fromUtf8(column), row).trimmed());
}
}  // namespace

namespace {
// Billed per customer and month before tax (客戶代號, 請款年月, 合計), of the
// months `條件` chooses over the row `b`: the figures the pricing lines add
// up to (請款合計, core/price.h), kept per customer and month in 請款月計
// by the pricing lines' own triggers, so no pricing line is read here. The
// kept sum is read rounded, as it is a sum of changes.
QString 帳單語法(const QString& 條件) {
  return QStringLiteral(
             "SELECT b.[客戶代號] AS [客戶代號], b.[請款年月] AS [請款年月], round(b.[合計], 4) AS [合計]"
             " FROM [請款月計] b WHERE %1")
      .arg(條件);
}

// The tax rate of the customer row `客戶`, a missing rate counting 0.
QString 發票稅率語法(const QString& 客戶) { return QStringLiteral("IFNULL(CAST(%1.[發票稅率] AS REAL), 0)").arg(客戶); }

// A billed month's receivable: the total `合計` with the tax at the rate of
// the customer row `客戶` (含稅語法, core/price.h).
QString 應收語法(const QString& 合計, const QString& 客戶) { return 含稅語法(合計, 發票稅率語法(客戶)); }

QString 或全部(const QString& 條件, const QString& 欄) {
  return 條件.isEmpty() ? QStringLiteral("1 = 1") : 條件.arg(欄);
}

const QString k範圍 = QStringLiteral("%1 BETWEEN ? AND ?");

// A range of months over the ledger or the receipt lines: one month is
// found through the month's index; more are read straight through the
// table (the unary + keeps the index out), which beats looking up most of
// its rows one by one. The billed months are read through their month's
// index, which holds their figures too, whatever the range.
QString 月份範圍(const QString& 起, const QString& 迄) {
  return 起 == 迄 ? k範圍 : QStringLiteral("+%1 BETWEEN ? AND ?");
}
}  // namespace

// Billed per customer and month (帳單語法), the tax on the month's total
// rounded as the statement rounds it (halves away from zero); received: the
// ledger's amount. Months come from the billing and from ledger rows
// holding an amount, as in 送貨未銷明細. Billing and ledger are read once
// each and added up by month, so no join has to search the other side.
語法 應收月份語法(const QString& 客戶條件, const db::Params& 參數, const QString& 月份條件, const db::Params& 月份參數,
                  const QString& 帳款月份條件) {
  // Every customer: the tables are read straight through, no index searched.
  const QString billed = 或全部(客戶條件, QStringLiteral("b.[客戶代號]")) + QStringLiteral(" AND ") +
                         或全部(月份條件, QStringLiteral("b.[請款年月]"));
  const QString ledger = 或全部(客戶條件, QStringLiteral("[客戶代號]")) + QStringLiteral(" AND ") +
                         或全部(帳款月份條件.isEmpty() ? 月份條件 : 帳款月份條件, QStringLiteral("[請款年月]"));
  語法 q;
  q.sql = QStringLiteral(
              "WITH [帳單] AS (%1) "
              "SELECT [客戶代號] AS [客戶代號], [請款年月] AS [請款年月], SUM([應收]) AS [應收金額], SUM([已收]) AS [已收金額],"
              " SUM([應收]) - SUM([已收]) AS [未收金額] "
              "FROM ("
              " SELECT b.[客戶代號] AS [客戶代號], b.[請款年月] AS [請款年月],"
              "  %3 AS [應收], 0 AS [已收]"
              " FROM [帳單] b LEFT JOIN [客戶資料] c ON c.[客戶代號] = b.[客戶代號]"
              " UNION ALL"
              " SELECT [客戶代號], [請款年月], 0, [已收金額] FROM [客戶帳款]"
              " WHERE IFNULL([已收金額], 0) <> 0 AND %2) "
              "GROUP BY [客戶代號], [請款年月]")
              .arg(帳單語法(billed), ledger, 應收語法(QStringLiteral("b.[合計]"), QStringLiteral("c")));
  q.params = 參數 + 月份參數 + 參數 + 月份參數;
  return q;
}

// The statement lines of the months. One month is read from its pricing
// lines (by their month's index) and sorted, rather than order by order in
// customer order through every order there is; a span of months goes in
// customer order, so its first statements print before the last are read.
語法 請款明細選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄) {
  return {QStringLiteral(
              "SELECT o.[訂單單號] AS [訂單單號], o.[訂單日期] AS [訂單日期], o.[客戶代號] AS [客戶代號],"
              " p.[請款年月] AS [請款年月], c.[客戶全銜] AS [客戶全銜], c.[通訊地址] AS [通訊地址], c.[電話1] AS [電話1],"
              " c.[傳真號碼] AS [傳真號碼], c.[聯絡人] AS [聯絡人], c.[發票抬頭] AS [發票抬頭], c.[統一編號] AS [統一編號],"
              " c.[發票稅率] AS [發票稅率], o.[品名] AS [品名], o.[客戶單號] AS [客戶單號], p.[上光尺寸] AS [上光尺寸],"
              " p.[上光種類] AS [上光種類], p.[上光面數] AS [上光面數],"
              " IFNULL(CAST(p.[請款數量] AS REAL), 0) AS [請款數量], IFNULL(CAST(p.[單價] AS REAL), 0) AS [單價],"
              " IFNULL(CAST(p.[小計] AS REAL), 0) AS [小計], IFNULL(CAST(p.[版費] AS REAL), 0) AS [版費],"
              " x.[內容] AS [內容], x.[數量] AS [數量], x.[單位] AS [單位], x.[單價] AS [另計單價], x.[小計] AS [另計小計],"
              " x.[序] AS [序] "
              "FROM [訂單送貨] p %1 [訂單作業] o ON o.[訂單單號] = p.[訂單單號]"
              " LEFT JOIN [客戶資料] c ON c.[客戶代號] = o.[客戶代號]"
              " LEFT JOIN [訂單另計] x ON x.[訂單單號] = p.[訂單單號] "
              "WHERE trim(IFNULL(p.[請款年月], '')) <> '' AND p.[請款年月] BETWEEN ? AND ? AND o.[客戶代號] BETWEEN ? AND ? "
              "ORDER BY o.[客戶代號], p.[請款年月], o.[訂單日期], o.[訂單單號], x.[序]")
              .arg(月份起 == 月份迄 ? QStringLiteral("CROSS JOIN") : QStringLiteral("JOIN")),
          {月份起, 月份迄, 客戶起, 客戶迄}};
}

語法 每月請款選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄) {
  return {QStringLiteral(
              "SELECT b.[請款年月] AS [請款年月], b.[客戶代號] AS [客戶代號], c.[客戶簡稱] AS [客戶簡稱], c.[電話1] AS [電話1],"
              " c.[聯絡人] AS [聯絡人], c.[發票抬頭] AS [發票抬頭], c.[統一編號] AS [統一編號], b.[合計] AS [合計],"
              " %2 AS [稅額], %3 AS [總計] "
              "FROM (%1) b LEFT JOIN [客戶資料] c ON c.[客戶代號] = b.[客戶代號] "
              "ORDER BY b.[請款年月], b.[客戶代號]")
              .arg(帳單語法(k範圍.arg(QStringLiteral("b.[請款年月]")) + QStringLiteral(" AND ") +
                            k範圍.arg(QStringLiteral("b.[客戶代號]"))),
                   稅額語法(QStringLiteral("b.[合計]"), 發票稅率語法(QStringLiteral("c"))),
                   應收語法(QStringLiteral("b.[合計]"), QStringLiteral("c"))),
          {月份起, 月份迄, 客戶起, 客戶迄}};
}

// The months as 應收月份語法 gives them, with the allowances of the receipt
// lines of the same months and customers (counted only where the month has a
// ledger row, as 應收帳齡分析 counts them), in customer and month order.
// Billed months and months only the ledger holds are read apart, each in
// the order of its table's key, and merged: every figure of a month is
// looked up by its key (the billed total in 請款月計, the ledger, the
// allowances kept per month in 收款折讓月計, the customer), so the first
// customers print before the last are read and nothing is grouped or sorted.
// `附加` is applied to each side's columns.
語法 應收帳齡選取(const QString& 月份起, const QString& 月份迄, const QString& 客戶起, const QString& 客戶迄,
                  const QString& 附加) {
  const QString 逐列 = 月份範圍(月份起, 月份迄);
  const QString 應收 = 應收語法(QStringLiteral("round(b.[合計], 4)"), QStringLiteral("c"));
  // A month's allowances, looked up by the ledger row `a` (none without it).
  const QString 折讓 = QStringLiteral("IFNULL(round(t.[折讓], 4), 0)");
  const QString 月份折讓 = QStringLiteral(
      " LEFT JOIN [收款折讓月計] t ON t.[客戶代號] = a.[客戶代號] AND t.[請款年月] = a.[請款年月]"
      " LEFT JOIN [客戶資料] c ON c.[客戶代號] = %1.[客戶代號]");
  語法 q;
  q.sql = QStringLiteral(
              "SELECT * FROM ("
              " SELECT b.[請款年月] AS [請款年月], b.[客戶代號] AS [客戶代號], c.[客戶簡稱] AS [客戶簡稱], c.[電話1] AS [電話1],"
              "  %1 AS [應收金額], IFNULL(a.[已收金額], 0) - %2 AS [已收金額], %2 AS [折讓],"
              "  %1 - IFNULL(a.[已收金額], 0) AS [未收金額]"
              " FROM [請款月計] b LEFT JOIN [客戶帳款] a ON a.[客戶代號] = b.[客戶代號] AND a.[請款年月] = b.[請款年月]%3"
              " WHERE b.[客戶代號] BETWEEN ? AND ? AND %5"
              ") WHERE 1 = 1%7 "
              "UNION ALL "
              "SELECT * FROM ("
              " SELECT a.[請款年月] AS [請款年月], a.[客戶代號] AS [客戶代號], c.[客戶簡稱] AS [客戶簡稱], c.[電話1] AS [電話1],"
              "  0 AS [應收金額], a.[已收金額] - %2 AS [已收金額], %2 AS [折讓], 0 - a.[已收金額] AS [未收金額]"
              " FROM [客戶帳款] a%4"
              " WHERE IFNULL(a.[已收金額], 0) <> 0 AND a.[客戶代號] BETWEEN ? AND ? AND %6"
              "  AND NOT EXISTS (SELECT 1 FROM [請款月計] b WHERE b.[客戶代號] = a.[客戶代號] AND b.[請款年月] = a.[請款年月])"
              ") WHERE 1 = 1%7 "
              "ORDER BY [客戶代號], [請款年月]")
              .arg(應收, 折讓, 月份折讓.arg(QStringLiteral("b")), 月份折讓.arg(QStringLiteral("a")),
                   逐列.arg(QStringLiteral("b.[請款年月]")), 逐列.arg(QStringLiteral("a.[請款年月]")), 附加);
  q.params = {客戶起, 客戶迄, 月份起, 月份迄, 客戶起, 客戶迄, 月份起, 月份迄};
  return q;
}

語法 未銷月份語法(const QString& 客戶代號, const QString& 請款年月) {
  return qn::common::未銷月份篩選(應收月份語法(QStringLiteral("%1 = ?"), {客戶代號.trimmed()}), QStringLiteral("應收金額"),
                                  QStringLiteral("已收金額"), QStringLiteral("未收金額"), 請款年月);
}

db::RecordArray 讀取未銷月份(db::Connection& c, const QString& 客戶代號, const QString& 請款年月) {
  const 語法 q = 未銷月份語法(客戶代號, 請款年月);
  return c.query(q.sql, q.params);
}

語法 帳款客戶語法(const QString& 文字) {
  const QString text = 文字.trimmed();
  // The customers the text names, found through the code's and the short
  // name's indexes; each is listed as soon as one month of it is found
  // owing, its latest months looked at first, where the money still owed
  // usually is. A month owes what 應收月份語法 says it owes: a billed month
  // its total with tax less the ledger's amount, a month only the ledger
  // holds less its amount.
  const QString named = db::prefixCondition(QStringLiteral("[客戶代號]")) + QStringLiteral(" OR ") +
                        db::prefixCondition(QStringLiteral("[客戶簡稱]"));
  語法 q;
  q.sql = QStringLiteral(
              "SELECT %1 FROM [客戶資料] WHERE (%2) AND ("
              "EXISTS (SELECT 1 FROM [請款月計] b LEFT JOIN [客戶帳款] a"
              " ON a.[客戶代號] = b.[客戶代號] AND a.[請款年月] = b.[請款年月]"
              " WHERE b.[客戶代號] = [客戶資料].[客戶代號] AND %3 <> IFNULL(a.[已收金額], 0)"
              " ORDER BY b.[請款年月] DESC)"
              " OR EXISTS (SELECT 1 FROM [客戶帳款] a WHERE a.[客戶代號] = [客戶資料].[客戶代號]"
              " AND IFNULL(a.[已收金額], 0) <> 0 AND NOT EXISTS (SELECT 1 FROM [請款月計] b"
              " WHERE b.[客戶代號] = a.[客戶代號] AND b.[請款年月] = a.[請款年月]) ORDER BY a.[請款年月] DESC)"
              ") ORDER BY [客戶代號]")
              .arg(qn::customers::frm客戶輔助視窗::k欄位, named,
                   應收語法(QStringLiteral("round(b.[合計], 4)"), QStringLiteral("[客戶資料]")));
  q.params = db::prefixBounds(text) + db::prefixBounds(text);
  return q;
}

收款單據 讀取收款(db::Connection& c, const QString& 銷帳單號) {
  收款單據 d;
  d.代號 = 銷帳單號.trimmed();
  d.表頭 = c.query(QStringLiteral("SELECT * FROM [收款銷帳資料] WHERE [銷帳單號] = ?"), {d.代號});
  if (d.存在())
    d.明細 = c.query(QStringLiteral("SELECT * FROM [收款銷帳明細] WHERE [銷帳單號] = ? ORDER BY [序]"), {d.代號});
  return d;
}

namespace {

// The account a receipt names by 入帳銀行: its code, "" when the name is no
// account's. Names are unique among the accounts (letter case and blanks
// aside); should two accounts still share one, the receipt cannot tell
// which was paid and the posting stops.
QString 入帳帳戶(db::Connection& c, const QString& 名稱) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [銀行代號] FROM [銀行資料] WHERE trim([銀行名稱]) = ? COLLATE NOCASE ORDER BY [銀行代號]"),
      {名稱});
  if (r.rowCount() > 1)
    throw db::Error(0, QStringLiteral("入帳銀行「%1」同時是銀行代號「%2」與「%3」的名稱, 無法入帳!")
                           .arg(名稱, r(0, 0).trimmed(), r(0, 1).trimmed()));
  return r.isEmpty() ? QString() : r(0, 0).trimmed();
}

void 登錄支票銀行(db::Connection& c, const QString& 銀行) {
  if (銀行.isEmpty()) return;
  if (c.exists(QStringLiteral("SELECT 1 FROM [片語資料] WHERE [類別] = ? AND trim([內容]) = ? COLLATE NOCASE"),
               {k支票銀行, 銀行}))
    return;
  const QString code = qn::picklists::取得片語代號流水號(c, k支票銀行);
  if (code.trimmed().isEmpty()) throw db::Error(0, QStringLiteral("無法取得「%1」的片語代號!").arg(k支票銀行));
  try {
    c.execute(QStringLiteral("INSERT INTO [片語資料] ([代號], [類別], [內容], [備註]) VALUES (?, ?, ?, ?)"),
              {code, k支票銀行, 銀行, QStringLiteral("自動新增")});
  } catch (const db::Error& e) {
    // Said for the pick list, not as a clash of the receipt's number.
    if (e.isDuplicateKey()) throw db::Error(0, QStringLiteral("片語代號「%1」重複!").arg(code));
    throw;
  }
}

}  // namespace

void 收款過帳(db::Connection& c, const 收款單據* 原單, const 收款單據* 新單) {
  qn::common::帳款過帳(c, k客戶帳款, 原單, 新單);
  QMap<QString, double> 銀行;  // account name → change of 金額
  QStringList 銀行順序;
  auto 累計 = [&](const 收款單據* d, double sign) {
    if (!d || !d->存在()) return;
    const QString bank = d->表頭.value(QStringLiteral("入帳銀行"), 0).trimmed();
    if (!bank.isEmpty()) {
      if (!銀行.contains(bank)) 銀行順序 << bank;
      銀行[bank] += sign * (數值(d->表頭, "支票金額", 0) + 數值(d->表頭, "現金", 0));
    }
  };
  累計(原單, -1);
  累計(新單, +1);

  for (const QString& name : 銀行順序) {
    const double delta = 銀行.value(name);
    if (delta == 0) continue;
    const QString account = 入帳帳戶(c, name);
    if (account.isEmpty()) continue;
    if (c.execute(QStringLiteral("UPDATE [銀行資料] SET [金額] = IFNULL([金額], 0) + ? WHERE [銀行代號] = ?"),
                  {delta, account}) != 1)
      throw db::Error(0, QStringLiteral("銀行代號「%1」的金額無法更新!").arg(account));
  }
  if (新單 && 新單->存在()) 登錄支票銀行(c, 新單->表頭.value(QStringLiteral("票面銀行"), 0).trimmed());
}

QString 取得銷帳單號(db::Connection& c, const QString& 日期) {
  const QString day = 日期.trimmed().isEmpty() ? 取得今日日期() : 日期.trimmed();
  return 取得單號流水號(c, QStringLiteral("收款銷帳資料"), QStringLiteral("銷帳單號"), day, 3, 銷帳單號用完訊息);
}

void 重設客戶已收金額() { qn::common::重設帳款(k客戶帳款, QStringLiteral("收款銷帳資料")); }

bool 支票號碼已使用(db::Connection& c, const QString& 支票號碼, const QString& 除外單號) {
  if (除外單號.isEmpty())
    return c.exists(QStringLiteral("SELECT 1 FROM [收款銷帳資料] WHERE [支票號碼] = ?"), {支票號碼});
  return c.exists(QStringLiteral("SELECT 1 FROM [收款銷帳資料] WHERE [支票號碼] = ? AND [銷帳單號] <> ?"),
                  {支票號碼, 除外單號});
}

}  // namespace qn::receivables
