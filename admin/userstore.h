#pragma once
// 使用者資料: the users, their stored passwords and their ten rights strings.
//
// Rights string: "1" allows the function at that position of its section, any
// other character (or none) refuses it. The editor writes each string exactly
// as long as its section; strings of other lengths are read as they stand.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/signinstore.h"
#include "platform/db/db.h"

namespace qn::admin {

// One section of rights: its column of 使用者資料, the editor's label and the
// captions of its check boxes (box i stands for character i + 1).
struct 權限區段 {
  QString 欄位;      // "訂單作業權限"
  QString 標題;      // "一、訂單作業"
  QString 摘要標題;  // the list's heading, "訂單"
  QStringList 項目;
};

// The ten sections in the table's column order (positions 3 to 12), which is
// also the editor's order: upper row the first five, lower row the others.
const std::array<權限區段, 10>& 權限區段表();

// "1" for a ticked box, "0" for a clear one, in box order.
QString 權限字串(const QList<bool>& 勾選);
// Box i is ticked exactly when character i + 1 of the trimmed string is "1".
QList<bool> 權限勾選(const QString& 字串, int 個數);
// The list's summary of a string (trimmed first): "Y" without any "0",
// otherwise "N" without any "1", otherwise "*".
QString 權限摘要(const QString& 字串);

// True when `名稱` is the signed-in user's (names compare as the table does, without regard to case).
bool 是登入者(const QString& 名稱);
// True when `名稱` is the signed-in administrator's own row.
bool 是管理者本人(const QString& 名稱);

// The row of 使用者資料 whose 使用者 equals `名稱` (sign-in reads it too).
using qn::core::讀取使用者;

// Every row of 使用者資料, all columns: the administrator first, then the
// users by name (rows without a flag last).
db::RecordArray 讀取所有使用者(db::Connection& c);
// Adds the ordinary user `名稱` with the password `密碼` (hashed) and the
// ten rights strings in the sections' order; a name already taken throws
// the duplicate-key failure.
void 新增使用者(db::Connection& c, const QString& 名稱, const QString& 密碼, const QStringList& 權限);
// A save or delete acts only on the user as a screen showed it: `顯示時`
// holds the row read (讀取使用者, 讀取所有使用者) when the screen was filled.
// Its flag, name and rights strings are compared with the row stored now;
// the password, which no screen shows and the user changes himself, is not.

// Rewrites the row of `原名稱`, shown as row 0 of `顯示時`: its flag, its
// name, its ten rights strings and, unless `密碼` is empty, its password
// (hashed). A row no longer there is a failure ("此筆資料已不存在, 無法更新!"),
// and so is a row another workstation changed since (已變更訊息), nothing
// written; a name already taken throws the duplicate-key failure.
void 修改使用者(db::Connection& c, const db::RecordArray& 顯示時, const QString& 原名稱, const QString& 管理者,
                const QString& 名稱, const QString& 密碼, const QStringList& 權限);
// Deletes the user of row `列` of `顯示時`; a row another workstation deleted
// meanwhile is a failure ("此筆資料已不存在, 無法刪除!"), and so is one it
// changed since (已變更訊息), nothing deleted.
void 刪除使用者(db::Connection& c, const db::RecordArray& 顯示時, int 列);

// Stores `新密碼` (hashed) as the password of `名稱` when `舊密碼` matches
// the stored one; a user without any stored password is not asked for it.
// False, nothing written, when the user has no row or the old password does
// not match; throws db::Error when the row was not changed.
bool 變更使用者密碼(db::Connection& c, const QString& 名稱, const QString& 舊密碼, const QString& 新密碼);

}  // namespace qn::admin
