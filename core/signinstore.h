#pragma once
// What sign-in reads and writes: the users' rows of 使用者資料 and the
// register of signed-in workstations SYSUSER. Each runs on the caller's
// connection and throws db::Error. The sign-in window and the list of signed-in
// workstations open their connection through 開啟登入連線.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/db.h"

namespace qn::core {

// A connection of its own on the program's database (g連線字串).
std::unique_ptr<db::Connection> 開啟登入連線();

// The row of 使用者資料 whose 使用者 is `名稱`, all columns; empty when none.
db::RecordArray 讀取使用者(db::Connection& c, const QString& 名稱);
// Replaces the password of `使用者` still stored in the clear as `原密碼`
// with `雜湊`; a row whose password changed meanwhile is left as it is.
void 改存密碼雜湊(db::Connection& c, const QString& 使用者, const QString& 原密碼, const QString& 雜湊);
// The users' names, the administrator first, then by name.
QStringList 讀取使用者名稱(db::Connection& c);

// Signs the workstation `識別碼` in (`登入` true: on `日期` at `時間`) or
// out, in one transaction of its own. Signing in empties the register first
// when no row is of `日期`, then replaces the workstation's row.
void 登記登入(db::Connection& c, bool 登入, const QString& 識別碼, const QString& 日期, const QString& 時間);
// The number of rows of the register.
int 讀取登入人數(db::Connection& c);
// Every row of the register (ID, IDATE, ITIME…) by date and stored time.
db::RecordArray 讀取登入紀錄(db::Connection& c);

}  // namespace qn::core
