#include "admin/ordercheckstore.h"

namespace qn::admin {

namespace {
// Writes the fix level into the first company row, when there is one.
void 寫入修正等級(qn::db::Connection& c, const QString& 等級) {
  c.execute(QStringLiteral("UPDATE [公司基本資料] SET [選項] = ? "
                           "WHERE rowid = (SELECT rowid FROM [公司基本資料] ORDER BY rowid LIMIT 1)"),
            {等級});
}

// Fills an empty vendor code of `表格` from the vendor whose short name is the
// row's short name (the lowest code when several share it); rows without a
// short name, or whose name matches no vendor, stay as they are.
void 補上廠商代號(qn::db::Connection& c, const QString& 表格) {
  const QString 廠商 = QStringLiteral("FROM [廠商資料] v WHERE v.[廠商簡稱] = trim([%1].[廠商簡稱])").arg(表格);
  c.execute(QStringLiteral("UPDATE [%1] SET [廠商代號] = (SELECT trim(v.[廠商代號]) %2 ORDER BY v.[廠商代號] LIMIT 1) "
                           "WHERE trim(ifnull([廠商代號], '')) = '' AND trim(ifnull([廠商簡稱], '')) <> '' "
                           "AND EXISTS (SELECT 1 %2)")
                .arg(表格, 廠商));
}
}  // namespace

// Placeholder documents carry "#" in their numbers; it is taken literally.
void 刪除暫存單據(qn::db::Connection& c) {
  const std::pair<const char*, const char*> 表格[] = {
      {"訂單作業", "訂單單號"}, {"訂單送貨", "訂單單號"}, {"訂單另計", "訂單單號"}, {"送貨資料", "送貨單號"},
      {"送貨明細", "送貨單號"}, {"報價作業", "報價單號"}, {"報價明細", "報價單號"}};
  for (const auto& [表, 單號] : 表格)
    c.execute(
        QStringLiteral("DELETE FROM [%1] WHERE [%2] LIKE '%#%'").arg(QString::fromUtf8(表), QString::fromUtf8(單號)));
}

QString 修正等級(qn::db::Connection& c) {
  return c.scalar(QStringLiteral("SELECT [選項] FROM [公司基本資料] ORDER BY rowid LIMIT 1")).trimmed();
}

void 修正1(qn::db::Connection& c) {
  補上廠商代號(c, QStringLiteral("訂單作業"));
  補上廠商代號(c, QStringLiteral("送貨資料"));
  寫入修正等級(c, QStringLiteral("1"));
}

void 修正2(qn::db::Connection& c) {
  c.execute(QStringLiteral("UPDATE [發票列印作業] SET [內稅] = '0' WHERE [內稅] IS NULL"));
  c.execute(QStringLiteral("UPDATE [發票列印作業] SET [統一編號] = '' WHERE [統一編號] IS NULL"));
  const QString 客戶 = QStringLiteral("FROM [客戶資料] k WHERE k.[客戶代號] = trim([發票列印作業].[客戶代號])");
  c.execute(QStringLiteral("UPDATE [發票列印作業] SET [統一編號] = (SELECT trim(ifnull(k.[統一編號], '')) %1) "
                           "WHERE trim([統一編號]) = '' AND EXISTS (SELECT 1 %1)")
                .arg(客戶));
  寫入修正等級(c, QStringLiteral("11"));
}

}  // namespace qn::admin
