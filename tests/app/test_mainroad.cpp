// The main road on a real display: the program itself, started on a private
// X server (Xvfb) with the xcb platform, driven only by key events that the
// window system delivers (xdotool), as a clerk at the keyboard drives it.
// Each step waits for its window or its rows; the database and the printed
// pages (a print server of the test's own turns each job into a PDF) are
// checked after each step.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/installation.h"
#include "app/windows.h"
#include "core/globals.h"
#include "core/registry.h"
#include "platform/base/units.h"

#include "core/mainwindow.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/db/db.h"
#include "tests/support/printserver.h"

namespace {

const QString kPassword = QStringLiteral("Road-2026-pass");

// Runs a program to its end; its output, or a null string when it failed.
QString run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  return out.isNull() ? QStringLiteral("") : out;
}

// A private X server and the keyboard of its clerk.
class XDisplay {
 public:
  ~XDisplay() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      server_.waitForFinished(5000);
    }
  }
  QString error;

  bool start() {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty()) {
        error = QStringLiteral("missing program: %1 (scripts/deps.sh installs it)").arg(tool);
        return false;
      }
    for (int n = 90; n < 190; ++n) {
      if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
      name_ = QStringLiteral(":%1").arg(n);
      env_ = QProcessEnvironment::systemEnvironment();
      env_.insert(QStringLiteral("DISPLAY"), name_);
      server_.setProcessChannelMode(QProcess::MergedChannels);
      server_.start(QStringLiteral("Xvfb"), {name_, "-screen", "0", "1366x768x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
      if (!server_.waitForStarted(10000)) continue;
      // Up once a client can ask it its size; another server taking the
      // number first ends this one.
      if (QTest::qWaitFor([this] { return server_.state() == QProcess::NotRunning || !xdo({"getdisplaygeometry"}).isNull(); }, 20000) &&
          server_.state() == QProcess::Running)
        return true;
      server_.kill();
      server_.waitForFinished(5000);
    }
    error = QStringLiteral("no X server came up");
    return false;
  }
  const QProcessEnvironment& environment() const { return env_; }

  // xdotool's answer, or a null string when it failed.
  QString xdo(const QStringList& args) const { return run(QStringLiteral("xdotool"), args, env_); }

  // The visible window whose title matches `title`, once there is one.
  QString waitWindow(const QString& title, int ms = 30000) const {
    QString id;
    (void)QTest::qWaitFor(
        [&] {
          const QString ids = xdo({"search", "--onlyvisible", "--name", title});
          id = ids.isNull() ? QString() : ids.split('\n', Qt::SkipEmptyParts).value(0);
          return !id.isEmpty();
        },
        ms);
    return id;
  }
  // True once no visible window's title matches `title`.
  bool waitGone(const QString& title, int ms = 30000) const {
    return QTest::qWaitFor([&] { return xdo({"search", "--onlyvisible", "--name", title}).trimmed().isEmpty(); }, ms);
  }
  // Gives the window the keyboard.
  bool focus(const QString& id) const { return !xdo({"windowfocus", "--sync", id}).isNull(); }
  // Keys by their X names ("F8", "Return", "alt+s"), one after another.
  bool keys(const QStringList& names) const {
    QStringList args{"key", "--clearmodifiers", "--delay", "40"};
    return !xdo(args + names).isNull();
  }
  // Types a text key by key. (Characters the keyboard has no key for, such
  // as Chinese ones, xdotool types by remapping a key for the moment, and a
  // program may read the last of them after the key is mapped back: the road
  // types what a keyboard has.)
  bool type(const QString& text) const { return !xdo({"type", "--delay", "40", text}).isNull(); }
  // A click of the mouse at `at` in the window (the launcher's pictures take
  // clicks only): the pointer goes there first, then the button goes down and up.
  bool click(const QString& id, const QPoint& at) const {
    return !xdo({"mousemove", "--sync", "--window", id, QString::number(at.x()), QString::number(at.y())}).isNull() &&
           !xdo({"click", "1"}).isNull();
  }

 private:
  QProcess server_;
  QString name_;
  QProcessEnvironment env_;
};

// Where the main window shows the key or picture `name`: the program lays its
// main window out from fixed places, so a main window made here, of the same
// fonts, shows where the clerk's pointer goes.
QPoint spotOf(const QString& name) {
  frm主畫面 main;
  main.layout()->activate();
  auto* w = main.findChild<QWidget*>(name);
  return w ? w->mapTo(&main, w->rect().center()) : QPoint(-1, -1);
}

// Where the working window `name` shows its toolbar key or button `key`
// (its caption or its name): the window made here, over the same database,
// in the program's fonts and at the size it opens with.
QPoint keyOf(const QString& name, const QString& key) {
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

// Where the grid `grid` of the working window `name` shows its cell (row,
// col), counted from 1.
QPoint cellOf(const QString& name, const QString& grid, int row, int col) {
  std::unique_ptr<QWidget> w(qn::core::makeWindow(name));
  if (!w) return {-1, -1};
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) return {-1, -1};
  auto* view = w->findChild<QTableView*>(grid);
  if (!view) return {-1, -1};
  const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
  return view->viewport()->mapTo(w.get(), cell.center());
}

}  // namespace

class TestMainRoad : public QObject {
  Q_OBJECT

  QTemporaryDir config_;
  QTemporaryDir folder_;
  XDisplay x_;
  qn::test::PrintServer printer_;
  QProcess program_;
  QString connection_;
  QString order_;  // the order the road enters
  QString month_;  // the month it is billed in
  QString note_;   // its delivery note

  QString scalar(const QString& sql, const qn::db::Params& params = {}) {
    qn::db::Connection c(connection_);
    return c.scalar(sql, params);
  }
  // Waits until the statement's first value is `value` (a save of the
  // program commits before it tells the clerk).
  bool waitValue(const QString& sql, const QString& value, const qn::db::Params& params = {}) {
    return QTest::qWaitFor([&] { return scalar(sql, params) == value; }, 20000);
  }
  // Answers the message box titled `title` with Enter (or the key `key`:
  // "alt+n" for 否), once it shows.
  bool answer(const QString& title, const QString& key = QStringLiteral("Return")) {
    const QString id = x_.waitWindow(QStringLiteral("^%1$").arg(QRegularExpression::escape(title)));
    if (id.isEmpty()) return false;
    x_.focus(id);
    x_.keys({key});
    return x_.waitGone(QStringLiteral("^%1$").arg(QRegularExpression::escape(title)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid() && folder_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    qputenv("QUENLAC_ADMIN_PASSWORD", kPassword.toUtf8());
    qn::password::useMinimumCost(true);
    // The program placed in its folder, with a new database, as the set-up does.
    const qn::install::Result r = qn::install::setUp(folder_.path(), QStringLiteral(QUENLAC_PROGRAM));
    QVERIFY(r.databaseCreated);
    qunsetenv("QUENLAC_ADMIN_PASSWORD");
    connection_ = qn::db::connectionString(folder_.path(), qn::settings::databasePassword());
    // The windows made here to find where a key stands take the program's fonts and database.
    qn::fonts::install();
    g連線字串 = connection_;
    registerAllWindows();

    QVERIFY2(printer_.start(), qPrintable(printer_.error()));
    // The print server's queue is the workstation's printer.
    QVERIFY(!run(QStringLiteral("lpadmin"), {"-d", QString::fromLatin1(qn::test::PrintServer::kQueue)},
                 QProcessEnvironment::systemEnvironment())
                 .isNull());
    QVERIFY2(x_.start(), qPrintable(x_.error));
  }

  void cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning) {
      program_.terminate();
      if (!program_.waitForFinished(10000)) program_.kill();
    }
  }

  // Opens a working window from the launcher: its section's key, then its picture.
  QString launch(const char* section, const char* picture, const QString& title) {
    const QString main = x_.waitWindow(QStringLiteral("^Quenlac$"));
    // The main window comes to the front over the windows opened before.
    if (main.isEmpty() || x_.xdo({"windowraise", main}).isNull() || !x_.click(main, spotOf(QString::fromUtf8(section))) ||
        !x_.click(main, spotOf(QString::fromUtf8(picture))))
      return {};
    const QString id = x_.waitWindow(QStringLiteral("^%1$").arg(title));
    if (!id.isEmpty()) x_.focus(id);
    return id;
  }

  void signsIn() {
    QProcessEnvironment env = x_.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    env.insert(QStringLiteral("CUPS_SERVER"), qEnvironmentVariable("CUPS_SERVER"));
    // The checkers' leak report would only slow the end of the program.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QDir(folder_.path()).filePath(QStringLiteral("quenlac")), {});
    QVERIFY(program_.waitForStarted(20000));
    QString signIn;
    QVERIFY(QTest::qWaitFor(
        [&] {
          signIn = x_.waitWindow(QStringLiteral("^登入畫面$"), 200);
          return !signIn.isEmpty() || program_.state() == QProcess::NotRunning;
        },
        30000));
    // A copy of the program already running for this user ends a second one silently.
    QVERIFY2(program_.state() == QProcess::Running, "the program ended before it showed the sign-in window");
    QVERIFY2(!signIn.isEmpty(), "the sign-in window did not show");
    QVERIFY(x_.focus(signIn));
    // The name box proposes the administrator; the password box has the keyboard.
    QVERIFY(x_.type(kPassword));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.waitGone(QStringLiteral("^登入畫面$")));
    QVERIFY2(!x_.waitWindow(QStringLiteral("^Quenlac$")).isEmpty(), "the main window did not show");
    // The workstation is counted among those signed in.
    QVERIFY(waitValue("SELECT COUNT(*) FROM [SYSUSER]", "1"));
  }

  // A new customer: F1, the code, Enter to the short name, the full name, F8.
  void entersACustomer() {
    const QString w = launch("cmd基本資料", "img客戶基本資料1", QStringLiteral("客戶管理系統"));
    QVERIFY2(!w.isEmpty(), "the customer window did not open");
    QVERIFY(x_.keys({"F1"}));
    QVERIFY(x_.type(QStringLiteral("C001")));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(QStringLiteral("Dawn")));
    QVERIFY(x_.keys({"Return", "Return"}));
    QVERIFY(x_.type(QStringLiteral("Dawn Printing Co")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY(answer(QStringLiteral("資料儲存")));
    QCOMPARE(scalar("SELECT [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] WHERE [客戶代號] = 'C001'"),
             QStringLiteral("Dawn/Dawn Printing Co"));
  }

  // A new order: the window opens on a new one with the customer's box in
  // hand; the customer's code and Enter, the product, F8. It takes the
  // month's first number.
  void entersAnOrder() {
    const QString w = launch("cmd訂單作業", "img訂單作業系統1", QStringLiteral("訂單作業系統"));
    QVERIFY2(!w.isEmpty(), "the order window did not open");
    QVERIFY(x_.type(QStringLiteral("C001")));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(QStringLiteral("Calendar")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY(answer(QStringLiteral("資料儲存")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM [訂單作業] WHERE [客戶代號] = 'C001' AND [品名] = 'Calendar'"), QStringLiteral("1"));
    order_ = scalar("SELECT [訂單單號] FROM [訂單作業] WHERE [客戶代號] = 'C001'");
    QCOMPARE(order_.size(), 9);  // year, month and the month's serial
    QVERIFY(order_.endsWith(QStringLiteral("0001")));
  }

  // Pricing from the order window's key 批價: the finished and billed
  // quantities and the unit price typed into their boxes, the amount
  // computed, 儲存; the billing month is this month.
  void pricesTheOrder() {
    QVERIFY(!order_.isEmpty());
    const QString orders = x_.waitWindow(QStringLiteral("^訂單作業系統$"));
    QVERIFY(x_.click(orders, keyOf(QStringLiteral("frm訂單作業系統"), QStringLiteral("批價"))));
    const QString w = x_.waitWindow(QStringLiteral("^訂單批價$"));
    QVERIFY2(!w.isEmpty(), "the pricing window did not open");
    QVERIFY(x_.focus(w));
    g訂單單號 = order_;
    const auto box = [&](const char* name, const QString& text) {
      return x_.click(w, keyOf(QStringLiteral("frm訂單批價"), QString::fromUtf8(name))) && x_.keys({"ctrl+a"}) &&
             x_.type(text) && x_.keys({"Return"});
    };
    QVERIFY(box("txt完工數量", QStringLiteral("1000")));
    QVERIFY(box("txt請款數量", QStringLiteral("1000")));
    QVERIFY(box("txt單價", QStringLiteral("2.5")));
    QVERIFY(x_.click(w, keyOf(QStringLiteral("frm訂單批價"), QStringLiteral("scmd確定"))));
    QVERIFY(answer(QStringLiteral("資料儲存")));
    QCOMPARE(scalar("SELECT [完工數量] || '/' || [請款數量] || '/' || [單價] || '/' || [小計] FROM [訂單送貨] "
                    "WHERE [訂單單號] = ?",
                    {order_}),
             QStringLiteral("1000.0/1000.0/2.5/2500.0"));
    month_ = scalar("SELECT [請款年月] FROM [訂單送貨] WHERE [訂單單號] = ?", {order_});
    QCOMPARE(month_, order_.left(5));  // the order's month, the month it was priced in
    // 回前畫面 closes it.
    QVERIFY(x_.click(w, keyOf(QStringLiteral("frm訂單批價"), QStringLiteral("ssc回前畫面"))));
    QVERIFY(x_.waitGone(QStringLiteral("^訂單批價$")));
  }

  // A delivery note: the customer's code and Enter, the order in the first
  // line's order cell, F8. The line has no finished quantity yet: the save
  // asks first (存檔詢問), and 否 stores nothing. Then the finished quantity
  // typed in its cell and F8 while it is still being typed: the order counts
  // as delivered with the typed quantity.
  void deliversTheOrder() {
    QVERIFY(!month_.isEmpty());
    const QString w = launch("cmd訂單作業", "img送貨作業系統1", QStringLiteral("送貨作業系統"));
    QVERIFY2(!w.isEmpty(), "the delivery window did not open");
    QVERIFY(x_.type(QStringLiteral("C001")));
    QVERIFY(x_.keys({"Return"}));
    const auto cell = [&](int col, const QString& text) {
      return x_.click(w, cellOf(QStringLiteral("frm送貨作業系統"), QStringLiteral("fml明細"), 1, col)) && x_.type(text);
    };
    QVERIFY(cell(1, order_));
    QVERIFY(x_.keys({"Return", "F8"}));
    QVERIFY(answer(QStringLiteral("存檔詢問"), QStringLiteral("alt+n")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM [送貨資料]"), QStringLiteral("0"));
    QVERIFY(cell(7, QStringLiteral("1000")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY(answer(QStringLiteral("資料更新")));
    note_ = scalar("SELECT [送貨單號] FROM [送貨資料] WHERE [客戶代號] = 'C001'");
    QVERIFY(!note_.isEmpty());
    QCOMPARE(scalar("SELECT [訂單單號] || '/' || [數量] FROM [送貨明細] WHERE [送貨單號] = ?", {note_}),
             order_ + QStringLiteral("/1000.0"));
    QCOMPARE(scalar("SELECT [送貨狀態] FROM [訂單作業] WHERE [訂單單號] = ?", {order_}), QStringLiteral("Y"));
  }

  // The billing statement of the month, printed: its window proposes the
  // month and every customer; 列印, and Enter in the printer dialog. The
  // printer gets one page with the customer, the order and the amounts.
  void printsTheBillingStatement() {
    QVERIFY(!note_.isEmpty());
    const QString w = launch("cmd帳務管理", "img請款明細表1", QStringLiteral("請款明細表"));
    QVERIFY2(!w.isEmpty(), "the billing statement window did not open");
    QVERIFY(x_.click(w, keyOf(QStringLiteral("frm請款明細表"), QStringLiteral("ssc列印"))));
    const QString dialog = x_.waitWindow(QStringLiteral("^(列印|Print)$"));
    QVERIFY2(!dialog.isEmpty(), "the printer dialog did not show");
    QVERIFY(x_.focus(dialog));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.waitGone(QStringLiteral("^(列印|Print)$")));
    // The job reaches the queue once the program has laid the pages out.
    QVERIFY(QTest::qWaitFor(
        [] {
          return !run(QStringLiteral("lpstat"), {"-W", "all", "-o", QString::fromLatin1(qn::test::PrintServer::kQueue)},
                      QProcessEnvironment::systemEnvironment())
                      .trimmed()
                      .isEmpty();
        },
        60000));
    const qn::test::PrintServer::Output out = printer_.takeJob();
    QVERIFY(out.arrived);
    QCOMPARE(out.pages(), 1);
    const QString page = out.pageTexts.value(0);
    for (const QString& text : {QStringLiteral("請款明細表"), QStringLiteral("C001"), QStringLiteral("Dawn Printing Co"),
                                QStringLiteral("Calendar"), QStringLiteral("2,500"), QStringLiteral("125"),
                                QStringLiteral("2,625")})
      QVERIFY2(page.contains(text), qPrintable(text + " is not on the page:\n" + page));
  }

  // The customer's invoice entered in the register: its number, date,
  // customer, amount (the tax and the total follow), F8.
  void registersTheInvoice() {
    QVERIFY(!month_.isEmpty());
    const QString w = launch("cmd其它作業", "img客戶發票登錄1", QStringLiteral("客戶發票登錄"));
    QVERIFY2(!w.isEmpty(), "the register window did not open");
    QVERIFY(x_.type(QStringLiteral("ab12345678")));  // capitals as typed
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(month_ + QStringLiteral("01")));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(QStringLiteral("C001")));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(QStringLiteral("2500")));
    QVERIFY(x_.keys({"Return", "F8"}));
    QVERIFY(answer(QStringLiteral("資料儲存")));
    QCOMPARE(scalar("SELECT [發票日期] || '/' || [客戶代號] || '/' || [金額] || '/' || ([發票總額] - [發票稅額]) "
                    "FROM [客戶發票登錄] WHERE [發票號碼] = 'AB12345678'"),
             month_ + QStringLiteral("01/C001/2500.0/2500.0"));
  }

  // The delivery note changed: the key 修改 opens the newest note for a
  // change, the finished quantity typed anew in its cell, F8 and Yes to
  // "確定更新此筆資料?". The order takes the new quantity too.
  void changesTheDeliveryNote() {
    QVERIFY(!note_.isEmpty());
    const QString w = x_.waitWindow(QStringLiteral("^送貨作業系統$"));
    QVERIFY(!w.isEmpty());
    QVERIFY(!x_.xdo({"windowraise", w}).isNull());
    QVERIFY(x_.focus(w));
    QVERIFY(x_.click(w, keyOf(QStringLiteral("frm送貨作業系統"), QStringLiteral("修改"))));
    QVERIFY(x_.click(w, cellOf(QStringLiteral("frm送貨作業系統"), QStringLiteral("fml明細"), 1, 7)));
    QVERIFY(x_.type(QStringLiteral("1200")));
    QVERIFY(x_.keys({"Return", "F8"}));
    QVERIFY(answer(QStringLiteral("詢問")));
    QVERIFY(answer(QStringLiteral("資料更新")));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([數量]) FROM [送貨明細] WHERE [送貨單號] = ?", {note_}),
             QStringLiteral("1/1200.0"));
    QCOMPARE(scalar("SELECT [完工數量] || '/' || [送貨狀態] FROM [訂單作業] WHERE [訂單單號] = ?", {order_}),
             QStringLiteral("1200.0/Y"));
  }
};

QTEST_MAIN(TestMainRoad)
#include "test_mainroad.moc"
