#pragma once
// The administration windows' tests: a fresh database, the scripted dialogs,
// the clock on 21 December 2009, a home folder of their own (backups land
// there) and the administrator signed in.

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "admin/adminui.h"
#include "core/globals.h"
#include "core/signin.h"
#include "platform/base/clock.h"
#include "platform/base/password.h"
#include "platform/db/db.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

inline const QString kRightsColumns =
    "[訂單作業權限],[生產管理權限],[基本資料權限],[帳務管理權限],[庫存管理權限],[其它作業權限],"
    "[電子發票權限],[人事薪資權限],[報價作業權限],[系統維護權限]";

struct AdminFixture {
  std::unique_ptr<QTemporaryDir> home;
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // A new database (or the one kept over the run, its rows as the test left them).
  void begin(bool freshDatabase = true) {
    core::resetGlobals();
    db::releasePool();
    if (freshDatabase || !db) db = std::make_unique<TempDatabase>();
    home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toUtf8());
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(14, 15, 7)));
    g連線字串 = db->connectionString();
    ui.reset();  // the old responder puts the user back when it goes: first
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui.reset();
    clock::clear();
    db::releasePool();
  }
  // Signs in as the user through the program's own check; true when accepted.
  bool signIn(const QString& name, const QString& password) {
    const bool ok = 檢查使用者密碼(name, password) == 0;
    ui->clear();
    return ok;
  }
  bool signInAsAdministrator() { return signIn("admin", TempDatabase::kAdminPassword); }

  void addUser(const QString& name, const QString& flag, const QString& password, const QStringList& rights) const {
    QVariantList p{flag, name, password::hash(password)};
    for (int i = 0; i < 10; ++i) p << rights.value(i);
    db->execute(
        "INSERT INTO [使用者資料] ([管理者],[使用者],[密碼]," + kRightsColumns + ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
        p);
  }
  QStringList rightsOf(const QString& name) const {
    const db::RecordArray r = db->query("SELECT " + kRightsColumns + " FROM [使用者資料] WHERE [使用者] = ?", {name});
    return r.isEmpty() ? QStringList() : r.row(0);
  }
};

// Clicks a toolbar button as the user does.
inline void clickTool(QToolBar* bar, const QString& key) {
  QWidget* button = bar->widgetForAction(admin::工具列按鈕(bar, key));
  QVERIFY(button);
  QTest::mouseClick(button, Qt::LeftButton);
}

// Runs `act` on the modal window of type W as soon as it is up; closes the
// window afterwards when `act` left it open, so no test hangs on it.
template <class W>
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(W&)> act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
      if (!w || !w->isVisible() || busy_) return;
      busy_ = true;
      ++opened;
      if (act_) act_(*w);
      if (w == dynamic_cast<W*>(QApplication::activeModalWidget()) && w->isVisible()) w->reject();
      busy_ = false;
    });
    timer_.start(5);
  }
  int opened = 0;

 private:
  std::function<void(W&)> act_;
  QTimer timer_;
  bool busy_ = false;
};

}  // namespace qn::test
