#include "admin/historystore.h"

#include "admin/adminui.h"
#include "core/globals.h"
#include "platform/db/maintenance.h"

namespace qn::admin {

void 刪除歷史資料列(db::Connection& c, const QString& 年月) {
  const QString 月份 = 年月.trimmed();
  const QString 上限 = 月份 + QStringLiteral("31");
  // The deletions in their order; a date is compared with the month's last
  // day (日), a billing month with the month itself (月).
  enum 參數 { 無, 日, 月 };
  static const std::pair<const char*, 參數> 步驟[] = {
      {"DELETE FROM [訂單作業] WHERE [訂單日期] <= ?", 日},
      {"DELETE FROM [訂單送貨] WHERE NOT EXISTS (SELECT 1 FROM [訂單作業] o WHERE o.[訂單單號] = [訂單送貨].[訂單單號])", 無},
      {"DELETE FROM [訂單另計] WHERE NOT EXISTS (SELECT 1 FROM [訂單作業] o WHERE o.[訂單單號] = [訂單另計].[訂單單號])", 無},
      {"DELETE FROM [送貨明細] WHERE NOT EXISTS (SELECT 1 FROM [訂單作業] o WHERE o.[訂單單號] = [送貨明細].[訂單單號])", 無},
      {"DELETE FROM [送貨資料] WHERE NOT EXISTS (SELECT 1 FROM [送貨明細] d WHERE d.[送貨單號] = [送貨資料].[送貨單號])", 無},
      {"DELETE FROM [送貨資料] WHERE [送貨日期] <= ?", 日},
      {"DELETE FROM [送貨明細] WHERE NOT EXISTS (SELECT 1 FROM [送貨資料] n WHERE n.[送貨單號] = [送貨明細].[送貨單號])", 無},
      {"DELETE FROM [報價作業] WHERE [報價日期] <= ?", 日},
      {"DELETE FROM [報價明細] WHERE NOT EXISTS (SELECT 1 FROM [報價作業] q WHERE q.[報價單號] = [報價明細].[報價單號])", 無},
      {"DELETE FROM [材料入庫資料] WHERE [日期] <= ?", 日},
      {"DELETE FROM [材料入庫明細] WHERE NOT EXISTS (SELECT 1 FROM [材料入庫資料] v WHERE v.[入庫單號] = "
       "[材料入庫明細].[入庫單號])",
       無},
      // The ledger months up to the month typed that no billing (an order's
      // pricing line of the customer in that month) or no voucher of the
      // vendor dated in that month holds any more: with their orders or
      // vouchers gone they would come back as open, overpaid months.
      {"DELETE FROM [客戶帳款] WHERE [請款年月] <= ? AND NOT EXISTS (SELECT 1 FROM [訂單送貨] p "
       "INNER JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號] "
       "WHERE o.[客戶代號] = [客戶帳款].[客戶代號] AND p.[請款年月] = [客戶帳款].[請款年月])",
       月},
      {"DELETE FROM [廠商帳款] WHERE [請款年月] <= ? AND NOT EXISTS (SELECT 1 FROM [材料入庫資料] h "
       "WHERE h.[廠商代號] = [廠商帳款].[廠商代號] AND substr(h.[日期], 1, 5) = [廠商帳款].[請款年月])",
       月},
  };
  for (const auto& [sql, 參數] : 步驟)
    c.execute(QString::fromUtf8(sql), 參數 == 日 ? db::Params{上限} : 參數 == 月 ? db::Params{月份} : db::Params{});
}

QString 備份後刪除歷史資料(const QString& 年月, const QString& 備份檔) {
  // Nobody else may work while the copy is made and the old rows go.
  db::ExclusiveUse 獨占(g連線字串);
  const QString 寫入檔 = 寫入安全備份(g連線字串, 備份檔);
  db::Connection c(g連線字串);
  db::Transaction t(c);
  刪除歷史資料列(c, 年月);
  t.commit();
  return 寫入檔;
}

}  // namespace qn::admin
