// The statements of the database conversion on the current database.
#include "transfer/conversionstore.h"

#include "platform/base/password.h"
#include "platform/db/bulk.h"
#include "platform/db/maintenance.h"

namespace qn::transfer {

// The locals are destroyed in reverse order, so the transaction ends before the cache setting and
// the connection it relies on go away. When `工作` throws, the commit is skipped.
void 執行轉檔交易(const QString& 連線字串, const std::function<void(db::Connection&)>& 工作) {
  db::Connection c(連線字串);
  const db::PagesInMemory 快取(c, 512);
  db::Transaction t(c);
  工作(c);
  t.commit();
}

namespace {
// The rights columns, shared by the UPDATE text, the INSERT in 新增admin and the values of 全權值. A
// column added here reaches all three, and their placeholders and values stay equal in number.
const char* const k權限欄位[] = {"訂單作業權限", "生產管理權限", "基本資料權限", "帳務管理權限", "其它作業權限",
                                 "庫存管理權限", "系統維護權限", "人事薪資權限", "電子發票權限", "報價作業權限"};

QString 全權設定() {
  QStringList 欄;
  for (const char* f : k權限欄位) 欄 << QStringLiteral("[%1] = ?").arg(QString::fromUtf8(f));
  return 欄.join(QStringLiteral(", "));
}

// One value per entry of k權限欄位, each twenty "1" characters. It has to follow the placeholders of
// 全權設定 one for one, because values are bound by position.
QVariantList 全權值() {
  QVariantList v;
  for (size_t i = 0; i < std::size(k權限欄位); ++i) v << QString(20, QLatin1Char('1'));
  return v;
}

// Builds the column list and the question marks side by side: three fixed columns, then the ten
// rights, so 13 of each, matched by the three leading values plus 全權值.
void 新增admin(db::Connection& c, const QString& 密碼雜湊) {
  if (密碼雜湊.isEmpty())
    throw db::Error(0, QStringLiteral("找不到管理者 admin 的密碼, 無法加入管理者。請先設定安裝的管理者密碼 "
                                      "(QUENLAC_ADMIN_PASSWORD), 再轉檔一次。"));
  QStringList 欄{QStringLiteral("[管理者]"), QStringLiteral("[使用者]"), QStringLiteral("[密碼]")};
  QStringList 問號{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
  for (const char* f : k權限欄位) {
    欄 << QStringLiteral("[%1]").arg(QString::fromUtf8(f));
    問號 << QStringLiteral("?");
  }
  c.execute(QStringLiteral("INSERT INTO [使用者資料] (%1) VALUES (%2)").arg(欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", "))),
            QVariantList{QStringLiteral("Y"), QStringLiteral("admin"), 密碼雜湊} + 全權值());
}
}  // namespace

QStringList 目前資料表(db::Connection& c) { return c.tables(); }

QList<db::Connection::Column> 資料表欄位(db::Connection& c, const QString& 表) { return c.columnInfo(表); }

void 清空資料表(db::Connection& c, const QString& 表) { c.execute(QStringLiteral("DELETE FROM [%1]").arg(表)); }

void 重新識別資料庫(db::Connection& c) { db::renewIdentity(c); }

// The statement text is built once and reused for every row. Table T with columns A and B gives
// INSERT INTO [T] ([A], [B]) VALUES (?, ?); the join supplies only the inner brackets, the pattern
// the outermost ones.
新增列::新增列(db::Connection& c, const QString& 表, const QStringList& 欄位) : c_(c) {
  QStringList 問號;
  for (int i = 0; i < 欄位.size(); ++i) 問號 << QStringLiteral("?");
  語法_ = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
              .arg(表, 欄位.join(QStringLiteral("], [")), 問號.join(QStringLiteral(", ")));
}

bool 新增列::新增(const QVariantList& 值) {
  try {
    c_.executeRepeated(語法_, 值);
    return true;
  } catch (const db::Error& e) {
    // A refused row is an ordinary answer the caller can count and carry on from. Any other error
    // is rethrown unchanged, so it reaches the transaction and undoes the run.
    if (e.refusesRow()) return false;
    throw;
  }
}

// A customer "0000" already in the table keeps its own values; the fixed defaults are used only
// when it is absent.
bool 補上標準客戶(db::Connection& c, const QString& 今日) {
  if (c.exists(QStringLiteral("SELECT 1 FROM [客戶資料] WHERE [客戶代號] = '0000'"))) return false;
  c.execute(QStringLiteral("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [建檔日期], [發票稅率], [結帳日], "
                           "[版費], [全紙價格]) VALUES ('0000', '標準', '標準', ?, 5, '31', 0, 0)"),
            {今日});
  return true;
}

QString 管理者密碼(db::Connection& c) {
  return c.scalar(QStringLiteral("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'admin' LIMIT 1"));
}

// The rules are tried in order and the first that fits returns. With two administrators and one
// user "admin", for example, the first test fails and "admin" receives every right, while the
// other administrators stay as they are.
管理者結果 確認管理者(db::Connection& c, const QString& 密碼雜湊) {
  管理者結果 結果;
  // The row added here is seen by the query below, which then finds exactly one administrator and
  // returns through the first branch with both fields of the result set.
  if (!c.exists(QStringLiteral("SELECT 1 FROM [使用者資料] LIMIT 1"))) {
    新增admin(c, 密碼雜湊);
    結果.新增admin = true;
  }
  const db::RecordArray 管理者 = c.query(QStringLiteral("SELECT [使用者] FROM [使用者資料] WHERE trim([管理者]) = 'Y'"));
  if (管理者.rowCount() == 1) {
    c.execute(QStringLiteral("UPDATE [使用者資料] SET %1 WHERE trim([管理者]) = 'Y'").arg(全權設定()), 全權值());
    結果.全權使用者 = 管理者(0, 0);
    return 結果;
  }
  const db::RecordArray admin = c.query(QStringLiteral("SELECT [使用者] FROM [使用者資料] WHERE [使用者] = 'admin'"));
  if (admin.rowCount() == 1) {
    c.execute(QStringLiteral("UPDATE [使用者資料] SET [管理者] = 'Y', %1 WHERE [使用者] = 'admin'").arg(全權設定()),
              全權值());
    結果.全權使用者 = admin(0, 0);
    return 結果;
  }
  // Nobody could manage the users: the administrator "admin" is added.
  if (管理者.isEmpty()) {
    新增admin(c, 密碼雜湊);
    結果.新增admin = true;
    結果.全權使用者 = QStringLiteral("admin");
  }
  // Also reached with several administrators and not exactly one "admin": no row is changed and
  // 全權使用者 stays empty.
  return 結果;
}

bool 補上公司資料(db::Connection& c, const 公司預設& 公司) {
  if (c.exists(QStringLiteral("SELECT 1 FROM [公司基本資料] LIMIT 1"))) return false;
  c.execute(QStringLiteral("INSERT INTO [公司基本資料] ([公司名稱], [請款名稱], [公司地址], [電話], [傳真], [統一編號]) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {公司.名稱, 公司.名稱, 公司.地址, 公司.電話, 公司.傳真, 公司.統一編號});
  return true;
}

// Ordering by rowid makes "first" definite when the table holds several rows.
QString 確認設定值(db::Connection& c) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT [設定值] FROM [設定] ORDER BY rowid LIMIT 1"));
  if (!r.isEmpty()) return r(0, 0);
  c.execute(QStringLiteral("INSERT INTO [設定] ([設定值]) VALUES (1)"));
  return QStringLiteral("1");
}

// Works in two steps: the vendor and month pairs are inserted with 0, then each row's sum is
// filled in. Trimming happens before DISTINCT, so "A1" and "A1 " become one row, and pairs with a
// blank part are left out. A month found only in the payment lines gets no row.
int 重整廠商帳款(db::Connection& c) {
  c.execute(QStringLiteral("DELETE FROM [廠商帳款]"));
  c.execute(QStringLiteral(
      "INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) "
      "SELECT DISTINCT trim([廠商代號]), trim([請款年月]), 0 FROM [每月付款] "
      "WHERE trim(ifnull([廠商代號], '')) <> '' AND trim(ifnull([請款年月], '')) <> ''"));
  // Write-offs of 900 and 100 with discounts of 50 and Null give 1000 + 50 = 1050. The outer
  // ifnull covers a month without payment lines, where sum yields Null.
  c.execute(QStringLiteral(
      "UPDATE [廠商帳款] SET [已付金額] = ifnull((SELECT sum(ifnull(d.[本次沖帳], 0)) + sum(ifnull(d.[折讓金額], 0)) "
      "FROM [付款銷帳明細] d JOIN [付款銷帳資料] p ON p.[付款單號] = d.[付款單號] "
      "WHERE trim(p.[廠商代號]) = [廠商帳款].[廠商代號] AND trim(d.[請款年月]) = [廠商帳款].[請款年月]), 0)"));
  return c.scalar(QStringLiteral("SELECT count(*) FROM [廠商帳款]")).toInt();
}

// Skipping hashed values lets this run again without harm: hashing a hash would leave the user's
// real password no longer matching.
int 雜湊使用者密碼(db::Connection& c) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT [使用者], [密碼] FROM [使用者資料]"));
  int n = 0;
  for (int i = 0; i < r.rowCount(); ++i) {
    if (qn::password::isHashed(r(1, i))) continue;
    c.execute(QStringLiteral("UPDATE [使用者資料] SET [密碼] = ? WHERE [使用者] = ?"),
              {qn::password::hash(r(1, i)), r(0, i)});
    ++n;
  }
  return n;
}

}  // namespace qn::transfer
