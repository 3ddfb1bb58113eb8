#include "orders/schedulestore.h"

#include "core/globals.h"

namespace qn::orders {

namespace {

// An order as it is stored now, with its customer's short name.
const QString k訂單語法 = QStringLiteral(
    "SELECT o.[訂單日期], o.[客戶代號], c.[客戶簡稱], o.[品名], o.[進紙數量], o.[上光尺寸], o.[上光種類], "
    "o.[上光面數], o.[廠商簡稱], o.[機別], o.[廠商代號] FROM [訂單作業] AS o "
    "LEFT JOIN [客戶資料] AS c ON c.[客戶代號] = o.[客戶代號] WHERE o.[訂單單號] = ?");

// The values the foreman may change, with the order's column each goes to
// and its field of k訂單語法 (the vendor's short name and code go together, apart).
struct 可改欄 {
  QString 排程值::*值;
  const char* 訂單欄;
  int 訂單位置;
};
const 可改欄 k可改欄[] = {
    {&排程值::需求數量, "進紙數量", 4}, {&排程值::尺寸, "上光尺寸", 5}, {&排程值::種類, "上光種類", 6},
    {&排程值::面數, "上光面數", 7},     {&排程值::機別, "機別", 9},
};

}  // namespace

QString 排程語法() {
  // The unary + sorts the machines apart from their index, so the engine
  // reads the unfinished orders through the index on 完工日期 rather than
  // every order in machine order.
  return QStringLiteral("SELECT s.*, o.[廠商代號] AS [廠商代號] FROM [排程作業1] AS s "
                        "LEFT JOIN [訂單作業] AS o ON o.[訂單單號] = s.[訂單單號] "
                        "ORDER BY +s.[機別], s.[序], s.[訂單單號]");
}

db::RecordArray 取得排程() {
  db::Connection c(g連線字串);
  return c.query(排程語法());
}

db::RecordArray 重新取得排程() {
  db::Connection c(g連線字串);
  return c.query(QStringLiteral(
      "SELECT s.[訂單單號], s.[訂單日期], s.[客戶代號], s.[客戶簡稱], s.[品名], s.[進紙數量], s.[上光尺寸], "
      "s.[上光種類], s.[面數], s.[送貨廠商], s.[機別], s.[序], o.[廠商代號] AS [廠商代號] FROM [排程作業] AS s "
      "LEFT JOIN [訂單作業] AS o ON o.[訂單單號] = s.[訂單單號] "
      "ORDER BY s.[機別], s.[排序], s.[訂單單號]"));
}

排程值 讀取排程值(const db::RecordArray& 資料, int 列) {
  auto v = [&](const char* column) { return 資料.value(QString::fromUtf8(column), 列).trimmed(); };
  return {v("進紙數量"), v("上光尺寸"), v("上光種類"), v("面數"), v("送貨廠商"), v("機別"), v("廠商代號")};
}

QHash<QString, db::RecordArray> 儲存排程(db::Connection& c, const QList<排程列>& 列, const QHash<QString, 排程值>& 原值,
                                       const QHash<QString, 排程值>& 讀取值) {
  QHash<QString, db::RecordArray> 已存;
  c.execute(QStringLiteral("DELETE FROM [排程作業]"));
  for (const 排程列& row : 列) {
    const QString& 單號 = row.訂單單號;
    if (單號.isEmpty()) continue;  // a row never stored under an empty key
    // The order as it stands now, read inside the save.
    const db::RecordArray 訂單 = c.query(k訂單語法, {單號});
    if (訂單.isEmpty())
      throw db::Error(0, QStringLiteral("訂單單號「%1」已不存在(已刪除或已更改單號), 請刪除此列後再儲存!").arg(單號));
    QStringList 現值 = 訂單.row(0);
    const auto 原 = 原值.constFind(單號);
    const bool 有原值 = 原 != 原值.constEnd();
    // What the foreman changed must still stand in the order as the board read it.
    const auto 讀 = 讀取值.constFind(單號);
    const bool 有讀取值 = 讀 != 讀取值.constEnd();
    auto 確認未變 = [&](int 位置, const QString& 讀取時) {
      if (有讀取值 && 訂單(位置, 0).trimmed() != 讀取時)
        throw db::Error(0, QStringLiteral("訂單單號「%1」在排程顯示後已被修改, 請重新讀取後再修改!").arg(單號));
    };

    // Only what the foreman changed on the board goes into the order.
    QStringList 欄位;
    db::Params 值;
    bool 機別改變 = false;
    for (const 可改欄& k : k可改欄) {
      const QString& 新值 = row.值.*k.值;
      if (有原值 && 新值 == (*原).*k.值) continue;
      if (有讀取值) 確認未變(k.訂單位置, (*讀).*k.值);
      欄位 << QString::fromUtf8(k.訂單欄);
      值 << 新值;
      現值[k.訂單位置] = 新值;
      if (k.值 == &排程值::機別) 機別改變 = true;
    }
    const QString& 廠商 = row.值.送貨廠商;
    const QString& 廠商代號 = row.值.廠商代號;
    if (!有原值 || 廠商 != 原->送貨廠商 || 廠商代號 != 原->廠商代號) {
      // The vendor's short name and code always go together.
      if (有讀取值) {
        確認未變(8, 讀->送貨廠商);
        確認未變(10, 讀->廠商代號);
      }
      欄位 << QStringLiteral("廠商簡稱") << QStringLiteral("廠商代號");
      值 << 廠商 << 廠商代號;
      現值[8] = 廠商;
      現值[10] = 廠商代號;
    }
    if (!欄位.isEmpty()) {
      QStringList 設定;
      for (const QString& f : 欄位) 設定 << QStringLiteral("[%1] = ?").arg(f);
      值 << 單號;
      c.execute(QStringLiteral("UPDATE [訂單作業] SET %1 WHERE [訂單單號] = ?").arg(設定.join(QStringLiteral(", "))), 值);
      已存.insert(單號, c.query(QStringLiteral("SELECT [%1] FROM [訂單作業] WHERE [訂單單號] = ?")
                                    .arg(欄位.join(QStringLiteral("], ["))),
                                {單號}));
    }
    if (機別改變) c.execute(QStringLiteral("UPDATE [訂單送貨] SET [車別] = ? WHERE [訂單單號] = ?"), {現值[9], 單號});

    const double 序 = db::val(row.序);
    c.execute(QStringLiteral("INSERT INTO [排程作業] ([訂單單號], [訂單日期], [客戶代號], [客戶簡稱], [品名], [進紙數量], "
                             "[上光尺寸], [上光種類], [面數], [送貨廠商], [機別], [序], [排序]) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {單號, 現值[0], 現值[1], 現值[2], 現值[3], 現值[4], 現值[5], 現值[6], 現值[7], 現值[8], 現值[9], 序,
               序 != 0 ? 序 : 999.0});
  }
  return 已存;
}

bool 讀取排程表資料(QString& 公司名稱) {
  db::Connection c(g連線字串);
  if (!c.exists(QStringLiteral("SELECT 1 FROM [排程作業] WHERE [序] <> 0"))) return false;
  const db::RecordArray 公司 = c.query(QStringLiteral("SELECT [公司名稱] FROM [公司基本資料]"));
  公司名稱 = 公司.isEmpty() ? QString() : 公司(0, 0).trimmed();
  return true;
}

QString 排程表語法() {
  return QStringLiteral(
      "SELECT [機別], [訂單單號], [客戶簡稱], [品名], [進紙數量], [上光尺寸], [上光種類], [面數], [送貨廠商] "
      "FROM [排程作業] WHERE [序] <> 0 ORDER BY [機別], [序], [訂單單號]");
}

}  // namespace qn::orders
