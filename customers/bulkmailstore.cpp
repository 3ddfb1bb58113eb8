/*
 * Builds the bulk-mail SQL and runs it on the connection it is handed. A store replaces the
 * workstation's rows in 大宗郵件; the two layout statements then join those rows to 客戶資料 by customer
 * code, so names and addresses are the master's at print time, while the contact person is the one
 * stored with the list. Writing and reading must use the same workstation key.
 */
#include "customers/bulkmailstore.h"

namespace qn::customers {

QString 大宗郵件明細語法() {
  return QStringLiteral(
      "SELECT [大宗郵件].[客戶代號] AS [客戶代號], [客戶資料].[客戶簡稱] AS [客戶簡稱], "
      "[客戶資料].[客戶全銜] AS [客戶全銜], [客戶資料].[通訊地址] AS [送貨地址], [大宗郵件].[聯絡人] AS [聯絡人] "
      "FROM [客戶資料] INNER JOIN [大宗郵件] ON [客戶資料].[客戶代號] = [大宗郵件].[客戶代號] "
      "WHERE [大宗郵件].[工作站] = ? ORDER BY [大宗郵件].[序]");
}

// Sorted by customer code, not by 序: B02 stored as 序 1 and A01 as 序 2 come out A01 first, unlike
// in the register.
QString 大宗郵件標籤語法() {
  return QStringLiteral(
      "SELECT [大宗郵件].[客戶代號], [客戶資料].[客戶簡稱], [客戶資料].[客戶全銜], "
      "[客戶資料].[通訊地址], [大宗郵件].[聯絡人] "
      "FROM [大宗郵件] INNER JOIN [客戶資料] ON [大宗郵件].[客戶代號] = [客戶資料].[客戶代號] "
      "WHERE [大宗郵件].[工作站] = ? ORDER BY [大宗郵件].[客戶代號]");
}

db::RecordArray 讀取大宗郵件客戶快取(db::Connection& c) {
  return c.query(QStringLiteral(
      "SELECT [客戶代號], [客戶簡稱], [電話1] AS [聯絡電話], [傳真號碼], [聯絡人], [發票稅率], [統一編號], "
      "[通訊地址], [結帳日] FROM [客戶資料] ORDER BY [客戶代號]"));
}

db::RecordArray 讀取大宗郵件客戶(db::Connection& c, const QString& 月份, const QString& 起, const QString& 迄) {
  // Without a month the join to 送貨未銷明細 is left out, so customers who owe nothing are listed too.
  // Both branches return five columns in the same order, and BETWEEN includes both ends of the
  // range.
  if (!月份.isEmpty()) {
    // A customer with several unpaid lines in the month is listed once.
    return c.query(QStringLiteral(
                       "SELECT DISTINCT [送貨未銷明細].[客戶代號], [客戶資料].[客戶簡稱], [客戶資料].[電話1], "
                       "[客戶資料].[聯絡人], 'Y' AS [列印] "
                       "FROM [客戶資料] INNER JOIN [送貨未銷明細] ON [客戶資料].[客戶代號] = [送貨未銷明細].[客戶代號] "
                       "WHERE [送貨未銷明細].[請款年月] = ? AND [送貨未銷明細].[客戶代號] BETWEEN ? AND ? "
                       "AND IFNULL([送貨未銷明細].[未收金額], 0) > 0 ORDER BY [送貨未銷明細].[客戶代號]"),
                   {月份, 起, 迄});
  }
  return c.query(QStringLiteral("SELECT DISTINCT [客戶代號], [客戶簡稱], [電話1], [聯絡人], 'Y' AS [列印] "
                                "FROM [客戶資料] WHERE [客戶代號] BETWEEN ? AND ? ORDER BY [客戶代號]"),
                 {起, 迄});
}

void 寫入大宗郵件(db::Connection& c, const QString& 工作站, const QList<大宗郵件列>& 列) {
  // The old rows go first, so an empty list leaves this workstation none. Outside a transaction, a
  // failing insert would leave the list half written.
  c.execute(QStringLiteral("DELETE FROM [大宗郵件] WHERE [工作站] = ?"), {工作站});
  for (const 大宗郵件列& r : 列)
    c.execute(QStringLiteral("INSERT INTO [大宗郵件] ([客戶代號], [聯絡人], [序], [工作站]) VALUES (?, ?, ?, ?)"),
              {r.客戶代號, r.聯絡人, r.序, 工作站});
}

bool 有大宗郵件明細(db::Connection& c, const QString& 工作站) {
  // Runs the register's join instead of counting 大宗郵件, so rows whose customers are all gone count
  // as nothing to print.
  return !c.query(大宗郵件明細語法(), {工作站}).isEmpty();
}

}  // namespace qn::customers
