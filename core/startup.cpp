#include "core/startup.h"

#include <QApplication>
#include <QPointer>
#include <optional>

#include "core/globals.h"
#include "core/mainwindow.h"
#include "core/signin.h"
#include "platform/base/instance.h"
#include "platform/base/settings.h"
#include "platform/db/db.h"
#include "platform/db/maintenance.h"
#include "platform/ui/dialogs.h"
#include "schema/builder.h"

namespace qn::core {
void prepareSharedState(const QString& folder) {
  g登入成功 = false;
  // The passwords leave the environment here, before anything is started.
  settings::takeFromEnvironment();
  g資料庫密碼 = settings::databasePassword();
  g連線字串 = db::connectionString(folder, g資料庫密碼);
  setGridColours();
}

void watchDatabaseWaits() {
  db::setWaitHook(ui::databaseWait);
  bool ok = false;
  const int seconds = settings::value(QStringLiteral("database/wait_seconds")).trimmed().toInt(&ok);
  if (ok && seconds > 0) db::setWaitLimit(seconds * 1000);
}

bool upgradeDatabase() {
  std::optional<db::Error> failure;
  try {
    ui::Hourglass wait;
    schema::upgrade(g連線字串);
    // A backup restored over the database, or copied to start this
    // installation with, is a backup no more; a database copied or moved
    // here by hand is told from the one it was copied from. A file this
    // workstation may only read is left for the first start that can write.
    db::takeIntoUse(g連線字串);
  } catch (const db::Error& e) {
    failure = e;
  }
  if (!failure) return true;
  // The engine's own words go to the message log, not before the clerk.
  ui::error(failure->words(), QStringLiteral("開啟資料庫錯誤"), failure->detail());
  return false;
}
}

int Main(QApplication& app) {
  qn::core::prepareSharedState(QCoreApplication::applicationDirPath());

  qn::SingleInstance instance;
  if (!instance.isFirst()) return 0;  // another copy runs here: end silently

  // This workstation uses the database from now on, so that no other one
  // compacts or copies it meanwhile; while one does, the program cannot start.
  if (qn::db::enterDatabase(g連線字串) == qn::db::Presence::Maintenance) {
    qn::ui::info(QStringLiteral("其他電腦正在進行資料重整或備份, 請稍後再開啟本系統。"));
    return 0;
  }
  qn::core::watchDatabaseWaits();
  if (!qn::core::upgradeDatabase()) return 1;

  {
    frm登入畫面 signIn;
    signIn.exec();
  }
  if (!g登入成功) return 0;

  QPointer<frm主畫面> main = new frm主畫面;
  main->show();
  int rc = app.exec();
  // The program ends with its windows: whatever is still open goes without
  // its own closing questions.
  QList<QPointer<QWidget>> left;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) left << w;
  for (const QPointer<QWidget>& w : left) delete w.data();
  return rc;
}
