#pragma once
// The program itself on a private X display, for the tests that drive it as
// a clerk does (test_mainroad, test_typeahead): an installation of the
// test's own, the program's environment, and where the main window shows its
// launcher's keys and pictures and its menus. Each such test defines
// QUENLAC_PROGRAM, the program it places in its installation.

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTableView>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "app/installation.h"
#include "app/windows.h"
#include "core/globals.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/base/units.h"
#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"
#include "tests/support/programenv.h"
#include "tests/support/xdisplay.h"

#include <csignal>

namespace qn::test {

// An installation of the test's own in `folder`, its settings under
// `config`, whatever the shell running the test set for a workstation: the
// program placed there, as the set-up does, with a new database whose
// administrator signs in with `password`. The windows the test makes (to find
// where a key stands) take the program's fonts and this database. Its
// connection string, or "" when no database was made.
inline QString setUpInstallation(const QString& config, const QString& folder, const QString& password) {
  leaveWorkstationVariables();
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  qputenv("QUENLAC_ADMIN_PASSWORD", password.toUtf8());
  qn::password::useMinimumCost(true);
  const qn::install::Result r = qn::install::setUp(folder, QStringLiteral(QUENLAC_PROGRAM));
  qunsetenv("QUENLAC_ADMIN_PASSWORD");
  if (!r.databaseCreated) return {};
  const QString connection = qn::db::connectionString(folder, qn::settings::databasePassword());
  qn::fonts::install();
  g連線字串 = connection;
  registerAllWindows();
  return connection;
}

// The environment of the program on the display: its settings under
// `config`, every box it shows (its words and answer) written to
// `messageLog`, `home` its home folder, where a print to a file is proposed,
// and a lock of this run's own, so that another run of the test on the
// machine does not keep it from starting.
inline QProcessEnvironment programEnvironment(const XDisplay& x, const QString& config, const QString& home,
                                              const QString& messageLog) {
  QProcessEnvironment env = x.environment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  env.insert(QStringLiteral("QUENLAC_MESSAGE_LOG"), messageLog);
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("QUENLAC_LOCK_FILE"), QDir(home).filePath(QStringLiteral("quenlac.lock")));
  // The checkers' leak report would only slow the end of the program.
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  return env;
}

// Starts the program placed in `folder` on the display, with the
// environment above, and signs the administrator in with `password`: true
// once the sign-in window has gone and the main window shows.
inline bool startProgram(QProcess& program, const XDisplay& x, const QString& config, const QString& folder,
                         const QString& home, const QString& messageLog, const QString& password) {
  program.setProcessEnvironment(programEnvironment(x, config, home, messageLog));
  program.setWorkingDirectory(home);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QDir(folder).filePath(QStringLiteral("quenlac")), {});
  if (!program.waitForStarted(20000)) return false;
  const QString signIn = x.waitWindow(QStringLiteral("^登入畫面$"));
  // The name box proposes the administrator; the password box has the keyboard.
  if (signIn.isEmpty() || !x.focus(signIn) || !x.type(password) || !x.keys({"Return"})) return false;
  return x.waitGone(QStringLiteral("^登入畫面$")) && !x.waitWindow(QStringLiteral("^Quenlac$")).isEmpty();
}

// Ends the program a test started (it may be stopped, as a busy one).
inline void endProgram(QProcess& program) {
  if (program.state() == QProcess::NotRunning) return;
  ::kill(pid_t(program.processId()), SIGCONT);
  program.terminate();
  if (!program.waitForFinished(10000)) program.kill();
}

// What the program's boxes said (programEnvironment's message log): title,
// text and answer of each, one line each, in the order answered.
inline QStringList loggedBoxes(const QString& messageLog) {
  QFile f(messageLog);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Where the main window shows the key or picture `name`: the program lays its
// main window out from fixed places, so a main window made here, of the same
// fonts, shows where the clerk's pointer goes.
inline QPoint spotOf(const QString& name) {
  frm主畫面 main;
  main.layout()->activate();
  auto* w = main.findChild<QWidget*>(name);
  return w ? w->mapTo(&main, w->rect().center()) : QPoint(-1, -1);
}

// Where the main window shows the title of its menu `name` ("m報價").
inline QPoint menuSpot(const QString& name) {
  frm主畫面 main;
  main.layout()->activate();
  auto* menu = main.findChild<QMenu*>(name);
  if (!menu || !main.menuBar()) return {-1, -1};
  const QRect title = main.menuBar()->actionGeometry(menu->menuAction());
  return title.isEmpty() ? QPoint(-1, -1) : main.menuBar()->mapTo(&main, title.center());
}

// Where the working window `name` shows its toolbar key or button `key`
// (its caption or its name): the window made here, over the same database,
// in the program's fonts and at the size it opens with.
inline QPoint keyOf(const QString& name, const QString& key) {
  std::unique_ptr<QWidget> w(qn::core::makeWindow(name));
  if (!w) return {-1, -1};
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) return {-1, -1};
  if (auto* b = w->findChild<QWidget*>(key)) return b->mapTo(w.get(), b->rect().center());
  for (QToolBar* bar : w->findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->text().remove(' ') == key) {
        QWidget* b = bar->widgetForAction(a);
        return b->mapTo(w.get(), b->rect().center());
      }
  return {-1, -1};
}

// Where the grid `grid` of the shown window `w` shows its cell (row, col),
// counted from 1; a column may be named by its heading instead.
inline QPoint cellIn(QWidget* w, const QString& grid, int row, int col) {
  auto* view = w->findChild<QTableView*>(grid);
  if (!view || col < 1) return {-1, -1};
  const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
  return view->viewport()->mapTo(w, cell.center());
}
inline QPoint cellIn(QWidget* w, const QString& grid, int row, const QString& heading) {
  auto* sheet = w->findChild<qn::grid::SheetGrid*>(grid);
  return sheet ? cellIn(w, grid, row, sheet->columnOfHeading(heading)) : QPoint(-1, -1);
}

// Where the grid `grid` of the working window `name` shows its cell (row,
// col), counted from 1, or the cell under the heading `col`.
template <typename Column>
QPoint cellOf(const QString& name, const QString& grid, int row, const Column& col) {
  std::unique_ptr<QWidget> w(qn::core::makeWindow(name));
  if (!w) return {-1, -1};
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) return {-1, -1};
  return cellIn(w.get(), grid, row, col);
}

}  // namespace qn::test
