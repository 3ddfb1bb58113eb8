// The vendor ledger 廠商帳款: the open-month statements over the expense
// vouchers and the ledger, the posting of a payment, the payment numbers and
// the ledger reset.
#include "payables/ledger.h"

#include "common/writeoff.h"
#include "core/general.h"
#include "platform/db/prefix.h"

namespace qn::payables {

const QString 付款單號用完訊息 = QStringLiteral("本日付款單號已編到999號, 無法再自動編號!");

namespace {
const qn::common::帳款帳簿 k廠商帳款{QStringLiteral("廠商帳款"), QStringLiteral("廠商代號"), QStringLiteral("已付金額")};
}

// Due per vendor and month: the vouchers' totals with tax of that month (the
// first five characters of the voucher date); written off: the ledger's
// amount. Months come from the vouchers and from ledger rows holding an
// amount, as in 訂單未付明細; each side is read once and added up by month.
語法 應付月份語法(const QString& 廠商條件, const db::Params& 參數, const QString& 月份條件, const db::Params& 月份參數) {
  auto 或全部 = [](const QString& 條件, const QString& 欄) {
    return 條件.isEmpty() ? QStringLiteral("1 = 1") : 條件.arg(欄);
  };
  const QString vouchers = 或全部(廠商條件, QStringLiteral("[廠商代號]")) + QStringLiteral(" AND ") +
                           或全部(月份條件, QStringLiteral("substr([日期], 1, 5)"));
  const QString ledger = 或全部(廠商條件, QStringLiteral("[廠商代號]")) + QStringLiteral(" AND ") +
                         或全部(月份條件, QStringLiteral("[請款年月]"));
  語法 q;
  q.sql = QStringLiteral(
              "SELECT [廠商代號] AS [廠商代號], [請款年月] AS [請款年月], SUM([應付]) AS [應付金額],"
              " SUM([已付]) AS [已付金額], SUM([應付]) - SUM([已付]) AS [未付金額] "
              "FROM ("
              " SELECT [廠商代號] AS [廠商代號], substr([日期], 1, 5) AS [請款年月], IFNULL([總計], 0) AS [應付], 0 AS [已付]"
              " FROM [材料入庫資料]"
              " WHERE trim(substr(IFNULL([日期], ''), 1, 5)) <> '' AND trim(IFNULL([廠商代號], '')) <> '' AND %1"
              " UNION ALL"
              " SELECT [廠商代號], [請款年月], 0, [已付金額] FROM [廠商帳款]"
              " WHERE IFNULL([已付金額], 0) <> 0 AND %2) "
              "GROUP BY [廠商代號], [請款年月]")
              .arg(vouchers, ledger);
  q.params = 參數 + 月份參數 + 參數 + 月份參數;
  return q;
}

// The months as 應付月份語法 gives them, with the allowances of the payment
// lines of the same months and vendors beside them (counted only where the
// vendor month has a ledger row, as 應付帳齡分析 counts them).
語法 應付帳齡選取(const QString& 月份起, const QString& 月份迄, const QString& 廠商起, const QString& 廠商迄,
                  const QString& 附加) {
  const QString range = QStringLiteral("%1 BETWEEN ? AND ?");
  const 語法 months = 應付月份語法(range, {廠商起, 廠商迄}, range, {月份起, 月份迄});
  語法 q;
  q.sql = QStringLiteral(
              "SELECT * FROM ("
              " SELECT u.[請款年月] AS [請款年月], u.[廠商代號] AS [廠商代號], v.[廠商簡稱] AS [廠商簡稱], v.[電話1] AS [電話1],"
              "  u.[應付金額] AS [應付金額], u.[已付金額] - ifnull(p.[折讓金額], 0) AS [已付金額],"
              "  ifnull(p.[折讓金額], 0) AS [折讓], u.[未付金額] AS [未付金額]"
              " FROM (%1) AS u"
              " LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = u.[廠商代號]"
              " LEFT JOIN (SELECT h.[廠商代號] AS [廠商代號], d.[請款年月] AS [請款年月],"
              "  sum(ifnull(d.[折讓金額], 0)) AS [折讓金額]"
              "  FROM [付款銷帳明細] AS d"
              "  JOIN [付款銷帳資料] AS h ON h.[付款單號] = d.[付款單號]"
              "  JOIN [廠商帳款] AS a ON a.[廠商代號] = h.[廠商代號] AND a.[請款年月] = d.[請款年月]"
              "  WHERE d.[請款年月] BETWEEN ? AND ? AND h.[廠商代號] BETWEEN ? AND ?"
              "  GROUP BY h.[廠商代號], d.[請款年月]) AS p"
              " ON p.[廠商代號] = u.[廠商代號] AND p.[請款年月] = u.[請款年月]"
              ") WHERE 1 = 1%2 ORDER BY [廠商代號], [請款年月]")
              .arg(months.sql, 附加);
  q.params = months.params;
  q.params << 月份起 << 月份迄 << 廠商起 << 廠商迄;
  return q;
}

語法 未付月份語法(const QString& 廠商代號, const QString& 請款年月) {
  return qn::common::未銷月份篩選(應付月份語法(QStringLiteral("%1 = ?"), {廠商代號.trimmed()}), QStringLiteral("應付金額"),
                                  QStringLiteral("已付金額"), QStringLiteral("未付金額"), 請款年月);
}

db::RecordArray 讀取未付月份(db::Connection& c, const QString& 廠商代號, const QString& 請款年月) {
  const 語法 q = 未付月份語法(廠商代號, 請款年月);
  return c.query(q.sql, q.params);
}

// Vendor by vendor, as far as the first open month: a voucher month whose
// total differs from what the ledger holds for it, or a ledger month holding
// an amount without vouchers (overpaid). The same months as 訂單未付明細,
// without grouping the whole history first.
語法 帳款廠商語法(const QString& 文字) {
  const QString text = 文字.trimmed();
  語法 q;
  // The vendors the text names, found through the code's and the short name's indexes.
  q.sql = QStringLiteral(
      "SELECT v.[廠商代號], v.[廠商簡稱], v.[電話1] AS [聯絡電話], v.[發票稅率] FROM [廠商資料] v "
      "WHERE (%1 OR %2) AND ("
      " EXISTS (SELECT 1 FROM [材料入庫資料] h"
      "  WHERE h.[廠商代號] = v.[廠商代號] AND trim(substr(IFNULL(h.[日期], ''), 1, 5)) <> ''"
      "  GROUP BY substr(h.[日期], 1, 5)"
      "  HAVING SUM(IFNULL(h.[總計], 0)) <> IFNULL((SELECT a.[已付金額] FROM [廠商帳款] a"
      "   WHERE a.[廠商代號] = v.[廠商代號] AND a.[請款年月] = substr(h.[日期], 1, 5)), 0))"
      " OR EXISTS (SELECT 1 FROM [廠商帳款] a"
      "  WHERE a.[廠商代號] = v.[廠商代號] AND IFNULL(a.[已付金額], 0) <> 0"
      "  AND NOT EXISTS (SELECT 1 FROM [材料入庫資料] h"
      "   WHERE h.[廠商代號] = a.[廠商代號] AND substr(h.[日期], 1, 5) = a.[請款年月]))) "
      "ORDER BY v.[廠商代號]")
              .arg(db::prefixCondition(QStringLiteral("v.[廠商代號]")), db::prefixCondition(QStringLiteral("v.[廠商簡稱]")));
  q.params = db::prefixBounds(text) + db::prefixBounds(text);
  return q;
}

void 付款過帳(db::Connection& c, const qn::common::DocumentWindow::單據* 原單,
              const qn::common::DocumentWindow::單據* 新單) {
  qn::common::帳款過帳(c, k廠商帳款, 原單, 新單);
}

QString 取得付款單號(db::Connection& c, const QString& 日期) {
  const QString day = 日期.trimmed().isEmpty() ? 取得今日日期() : 日期.trimmed();
  return 取得單號流水號(c, QStringLiteral("付款銷帳資料"), QStringLiteral("付款單號"), day, 3, 付款單號用完訊息);
}

void 重設廠商已付金額() { qn::common::重設帳款(k廠商帳款, QStringLiteral("付款銷帳資料")); }

}  // namespace qn::payables
