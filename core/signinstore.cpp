/*
 * Holds the SQL of sign-in: the users' rows and the register of workstations. Only 登記登入 opens a
 * transaction itself.
 */
#include "core/signinstore.h"

#include "core/globals.h"

namespace qn::core {

std::unique_ptr<db::Connection> 開啟登入連線() { return std::make_unique<db::Connection>(g連線字串); }

// All columns are fetched because 檢查使用者密碼 reads the password, the administrator mark and the
// rights from this one row.
db::RecordArray 讀取使用者(db::Connection& c, const QString& 名稱) {
  return c.query(QStringLiteral("SELECT * FROM [使用者資料] WHERE [使用者] = ?"), {名稱});
}

// The old password is part of the condition, so a password changed meanwhile matches no row and is
// not overwritten.
void 改存密碼雜湊(db::Connection& c, const QString& 使用者, const QString& 原密碼, const QString& 雜湊) {
  c.execute(QStringLiteral("UPDATE [使用者資料] SET [密碼] = ? WHERE [使用者] = ? AND trim(ifnull([密碼], '')) = ?"),
            {雜湊, 使用者, 原密碼});
}

QStringList 讀取使用者名稱(db::Connection& c) {
  const db::RecordArray rows =
      c.query(QStringLiteral("SELECT [使用者] FROM [使用者資料] ORDER BY [管理者] DESC, [使用者]"));
  QStringList 名稱;
  for (int r = 0; r < rows.rowCount(); ++r) 名稱 << rows(0, r);
  return 名稱;
}

// With A and B left from yesterday, A signing in today finds no row of today, clears both and adds
// itself; B then finds A's row and replaces only its own.
void 登記登入(db::Connection& c, bool 登入, const QString& 識別碼, const QString& 日期, const QString& 時間) {
  db::Transaction t(c);
  if (登入) {
    // The first sign-in of the day anywhere clears the rows left by
    // workstations that stopped without leaving.
    if (!c.exists(QStringLiteral("SELECT 1 FROM [SYSUSER] WHERE [IDATE] = ?"), {日期}))
      c.execute(QStringLiteral("DELETE FROM [SYSUSER]"));
    c.execute(QStringLiteral("DELETE FROM [SYSUSER] WHERE [ID] = ?"), {識別碼});
    c.execute(QStringLiteral("INSERT INTO [SYSUSER] ([ID], [IDATE], [ITIME]) VALUES (?, ?, ?)"), {識別碼, 日期, 時間});
  } else {
    c.execute(QStringLiteral("DELETE FROM [SYSUSER] WHERE [ID] = ?"), {識別碼});
  }
  t.commit();
}

int 讀取登入人數(db::Connection& c) { return c.scalar(QStringLiteral("SELECT count(*) FROM [SYSUSER]")).toInt(); }

db::RecordArray 讀取登入紀錄(db::Connection& c) {
  return c.query(QStringLiteral("SELECT * FROM [SYSUSER] ORDER BY [IDATE], [ITIME]"));
}

}  // namespace qn::core
