#pragma once
// Every statement of the database conversion on the current database: the
// list of its tables, emptying a table and adding the copied rows, the rows
// the program cannot run without, the rebuild of the vendor account months
// and the hashing of the users' passwords. All of them run on the caller's
// connection inside its transaction, which 執行轉檔交易 opens, and throw
// db::Error.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "platform/db/db.h"

namespace qn::transfer {

// Runs `工作` in one transaction on a connection of its own to the database
// `連線字串`, with 512 MB of its pages kept in memory for the run;
// committed when `工作` returns, rolled back when it throws.
void 執行轉檔交易(const QString& 連線字串, const std::function<void(db::Connection&)>& 工作);

// The current database's own tables, in the catalogue's order.
QStringList 目前資料表(db::Connection& c);
QList<db::Connection::Column> 資料表欄位(db::Connection& c, const QString& 表);
void 清空資料表(db::Connection& c, const QString& 表);
// The converted database is another database than the one it replaced: it
// takes an identity of its own, so its backups and the earlier ones ask
// before they replace one another.
void 重新識別資料庫(db::Connection& c);

// Adds rows to one table, every column named, in the order of `欄位`.
class 新增列 {
 public:
  新增列(db::Connection& c, const QString& 表, const QStringList& 欄位);
  // False when the table refuses the row (a key it holds, an empty key,
  // another of its rules); any other failure is thrown.
  bool 新增(const QVariantList& 值);

 private:
  db::Connection& c_;
  QString 語法_;
};

// The default customer "0000" "標準" when it is missing; true when added.
bool 補上標準客戶(db::Connection& c, const QString& 今日);

// The stored password of the user "admin", "" when there is no such row.
QString 管理者密碼(db::Connection& c);

// What the user table needed: whether "admin" was added, which user was
// given every right.
struct 管理者結果 {
  bool 新增admin = false;
  QString 全權使用者;
};
// An empty user table gets "admin" with `密碼雜湊` (an empty hash is a
// failure). Then the one administrator gets every right; without exactly
// one, the one user "admin" becomes the administrator with every right;
// when the table then holds no administrator at all, "admin" is added.
管理者結果 確認管理者(db::Connection& c, const QString& 密碼雜湊);

struct 公司預設 {
  QString 名稱, 地址, 電話, 傳真, 統一編號;
};
// The company row when the table has none; true when added.
bool 補上公司資料(db::Connection& c, const 公司預設& 公司);

// The first row's price factor as text; a row "1" is added when there is
// none (and "1" is the answer).
QString 確認設定值(db::Connection& c);

// 廠商帳款 anew: one row per vendor and month of 每月付款, its 已付金額 the
// written-off amounts plus the discounts of that vendor's payments on that
// month (a missing amount counts 0). Returns the number of rows.
int 重整廠商帳款(db::Connection& c);

// Hashes every password not yet hashed (blanks at either end removed, a
// missing one as the empty text); returns how many.
int 雜湊使用者密碼(db::Connection& c);

}  // namespace qn::transfer
