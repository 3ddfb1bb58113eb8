/*
 * Gives the customer and the vendor register one set of statements. Table and column names come
 * from 登錄表格 and are written into the SQL, while the values handed in travel as parameters. No
 * connection or transaction is opened here.
 */
#include "registers/registerstore.h"

#include "common/records.h"
#include "core/globals.h"

namespace qn::registers {

// Code and name come from the partner's table, not from the register's own copy. The LEFT JOIN
// keeps an invoice whose partner is missing, with code, name and rate null and 有對象 0.
db::RecordArray 讀取發票登錄(db::Connection& c, const 登錄表格& t, const QString& 發票號碼) {
  const QString code = t.代號欄(), name = t.簡稱欄();
  return c.query(
      QStringLiteral("SELECT r.[發票號碼], r.[發票日期], m.[%1] AS [%1], m.[%2] AS [%2], m.[發票稅率] AS [發票稅率], "
                     "m.[%1] IS NOT NULL AS [有對象], r.[金額], r.[發票稅額], r.[發票總額], r.[說明] "
                     "FROM [%3] r LEFT JOIN [%4] m ON m.[%1] = r.[%1] WHERE r.[發票號碼] = ?")
          .arg(code, name, t.表格(), t.對象 + QStringLiteral("資料")),
      {發票號碼});
}

int 重寫發票登錄(db::Connection& c, const 登錄表格& t, const QString& 舊號碼, const QStringList& 欄位,
                const db::Params& 值) {
  // The caller must hold a transaction around both statements: an insert failing after this delete
  // would otherwise lose the invoice.
  const int deleted = qn::common::刪除資料列(c, t.表格(), QStringLiteral("發票號碼"), 舊號碼);
  if (deleted == 0) return 0;
  qn::common::插入資料列(c, t.表格(), 欄位, 值);
  return deleted;
}

qn::common::範圍語法 發票明細語法(const 登錄表格& t, bool 只取號碼) {
  const QString 欄位 = 只取號碼 ? QStringLiteral("[發票號碼]") : QStringLiteral("*");
  // An empty g列印起2 gives "%%", which matches any non-null code or name; a row with both null stays
  // off the list.
  const QString partner = QStringLiteral("%") + g列印起2 + QStringLiteral("%");
  return {QStringLiteral("SELECT %1 FROM [%2] WHERE [發票日期] BETWEEN ? AND ? AND [發票號碼] BETWEEN ? AND ? "
                         "AND ([%3] LIKE ? OR [%4] LIKE ?) ORDER BY [發票日期], [發票號碼]")
              .arg(欄位, t.表格(), t.代號欄(), t.簡稱欄()),
          {g列印日期起, g列印日期迄, g列印起, g列印迄, partner, partner}};
}

qn::common::QueryPanel::Spec 發票登錄查詢規格(const 登錄表格& t, int 號碼長度) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"發票號碼", "發票號碼:", I::Text, 號碼長度, "[發票號碼]", M::Contains, nullptr, true},
      {t.對象 + "代號", t.對象 + "代號:", I::Text, 10, "[" + t.代號欄() + "]", M::Contains, nullptr, true},
      {t.對象 + "名稱", t.對象 + "名稱:", I::Text, 20, "[" + t.簡稱欄() + "]", M::Contains, nullptr, true},
  };
  q.orderBy = QStringLiteral("[發票日期] DESC, [發票號碼] DESC");
  q.nameColumn = t.簡稱欄();
  // q.filter is left to the caller, which fills it through 發票登錄日期條件 with the panel's dates.
  q.dates = qn::common::QueryPanel::DateRange{};
  return q;
}

qn::common::QueryPanel::Filter 發票登錄日期條件(const QString& 起, const QString& 迄) {
  return {QStringLiteral("[發票日期] BETWEEN ? AND ?"), {起, 迄}};
}

}  // namespace qn::registers
