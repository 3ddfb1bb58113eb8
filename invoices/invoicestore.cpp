#include "invoices/invoicestore.h"

namespace qn::invoices {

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

void 寫入發票本(db::Connection& c, const QList<發票本>& 清單) {
  c.execute(QStringLiteral("DELETE FROM [發票月份資料]"));
  for (const 發票本& b : 清單)
    c.execute(QStringLiteral("INSERT INTO [發票月份資料] ([發票月份], [發票號碼]) VALUES (?, ?)"),
              {b.發票月份, b.發票號碼});
}

}  // namespace qn::invoices
