#pragma once
// The sign-in register SYSUSER: one row per signed-in workstation, keyed by
// computer name + "\" + user name, stamped with the Minguo date and the time
// of the sign-in (taken from the program's clock).

#include <QString>
#include <QStringList>
#include <QTime>
#include <QWidget>

#include "platform/db/db.h"

class QListWidget;
class QGroupBox;

// The computer name, "" when the system cannot give it.
QString 取得電腦名稱();
// This workstation's key in SYSUSER: computer name + "\" + the user name of the
// system (USERNAME, else USER).
QString 取得登入識別碼();
// Signs this workstation in (true) or out (false); 0 done, 9 failed (the user
// has seen "處理登入人數錯誤"). Signing in empties the register first when no row
// is of today, then replaces this workstation's row, all in one transaction.
// On a database this workstation may only read nothing is registered: 0.
int 處理登入人數(bool 登入);
// The number of rows of SYSUSER, -1 when it cannot be read (no message).
int 取得登入人數();

namespace qn::core {
// The time of the sign-in as stored: "AM hh:mm:ss" / "PM hh:mm:ss" (12-hour).
QString registerTime(const QTime& t);
// Seconds since midnight of a stored time ("PM 12:05:00" → 12:05), -1 when it
// cannot be read.
int registerSeconds(const QString& stored);
// The lines of the signed-in list, ordered by date and then by the real time
// of day (12 o'clock before 1 o'clock), each "98/12/21  PM 02:15:07    PC\user".
QStringList registerLines(const qn::db::RecordArray& rows);
}

// The list of signed-in workstations (caption "登入人數").
class frm登入人數 : public QWidget {
 public:
  explicit frm登入人數(QWidget* parent = nullptr);
  void 取得所有登入資料();
  QGroupBox* SSFrame1;
  QListWidget* lstUser;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool m首次啟動 = true;
};
