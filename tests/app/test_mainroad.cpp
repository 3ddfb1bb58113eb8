// The main road on a real display: the program itself, started on a private
// X server (Xvfb) with the xcb platform, driven only by key events that the
// window system delivers (xdotool), as a clerk at the keyboard drives it.
// Each step waits for its window or its rows; the database and the printed
// pages (a print server of the test's own turns each job into a PDF) are
// checked after each step.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <optional>

#include "app/installation.h"
#include "app/windows.h"
#include "core/globals.h"
#include "core/registry.h"
#include "platform/base/units.h"

#include "core/mainwindow.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"
#include "pricing/extracharges.h"
#include "tests/support/printserver.h"
#include "tests/support/programenv.h"
#include "tests/support/scripted.h"
#include "tests/support/xdisplay.h"
#include "tests/app/ondisplay.h"

namespace {

using qn::test::cellIn;
using qn::test::cellOf;
using qn::test::keyOf;
using qn::test::menuSpot;
using qn::test::run;
using qn::test::spotOf;
using qn::test::XDisplay;

const QString kPassword = QStringLiteral("Road-2026-pass");

}  // namespace

class TestMainRoad : public QObject {
  Q_OBJECT

  QTemporaryDir config_;
  QTemporaryDir folder_;
  QTemporaryDir home_;  // the program's home and working folder: a print to a file lands here
  XDisplay x_;
  qn::test::PrintServer printer_;
  // The windows made here to find where a key stands answer their own boxes.
  qn::test::ScriptedResponder quiet_;
  QProcess program_;
  QByteArray programErrors_;  // what the program wrote on its error channel
  QString connection_;
  QString messageLog_;  // what the program's boxes said, one line each
  int messagesRead_ = 0;
  QString error_;   // why the last answer or launch failed
  QString order_;   // the order the road enters
  QString month_;   // the month it is billed in
  QString note_;    // its delivery note
  QString billed_;  // the month's total on the billing statement, as the clerk reads it

  QString scalar(const QString& sql, const qn::db::Params& params = {}) {
    qn::db::Connection c(connection_);
    return c.scalar(sql, params);
  }
  // Waits until the statement's first value is `value` (a save of the
  // program commits before it tells the clerk).
  bool waitValue(const QString& sql, const QString& value, const qn::db::Params& params = {}) {
    return QTest::qWaitFor([&] { return scalar(sql, params) == value; }, 20000);
  }

  // A box, question or dialog the program showed: its title, its text and
  // the answer it got, as the program wrote them to its message log, and
  // what it kept for the administrator (never shown).
  struct Shown {
    QString title, text, answer, detail;
  };
  // The next box the program logged, once it has logged it.
  std::optional<Shown> nextShown() {
    QStringList lines;
    const bool came = QTest::qWaitFor(
        [&] {
          QFile f(messageLog_);
          if (!f.open(QIODevice::ReadOnly)) return false;
          lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
          return lines.size() > messagesRead_;
        },
        20000);
    if (!came) return std::nullopt;
    QStringList fields = lines.at(messagesRead_++).split('\t');
    for (QString& f : fields) {
      QString plain;
      for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] == '\\' && i + 1 < f.size()) {
          const QChar c = f[++i];
          plain += c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c;
        } else {
          plain += f[i];
        }
      }
      f = plain;
    }
    if (fields.size() != 3 && fields.size() != 4) return std::nullopt;
    return Shown{fields[0], fields[1], fields[2], fields.value(3)};
  }
  // What the program logged after the boxes read so far.
  QString unreadLog() const {
    QFile f(messageLog_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts).mid(messagesRead_).join(QStringLiteral(" | "));
  }
  // Closes the window matching `pattern` that shows (Enter; the newest of
  // them, a box over its window), so that the words of a box are logged;
  // what the program logged after the boxes read so far.
  QString closeAndRead(const QString& pattern) {
    QString shown;
    if (!x_.waitWindow(pattern, 1000).isEmpty()) {
      const QStringList ids = x_.xdo({"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
      shown = ids.value(ids.size() - 1);
    }
    if (!shown.isEmpty() && x_.focus(shown) && x_.keys({"Return"}))
      (void)QTest::qWaitFor([&] { return !unreadLog().isEmpty(); }, 5000);
    return unreadLog();
  }
  // Checks the next logged box: its title, words of its text and its answer.
  bool logged(const QString& title, const QString& text, const QString& answer) {
    const std::optional<Shown> m = nextShown();
    if (!m) {
      error_ = QStringLiteral("no box titled %1 was logged").arg(title);
      return false;
    }
    if (m->title != title || !m->text.contains(text) || !m->answer.contains(answer)) {
      error_ = QStringLiteral("logged %1 / %2 / %3; expected %4 / %5 / %6")
                   .arg(m->title, m->text, m->answer, title, text, answer);
      return false;
    }
    return true;
  }
  // Answers the message box titled `title` with Enter (or the key `key`:
  // "alt+n" for 否), once it shows; then checks that it said `text` and
  // took the answer `answer`.
  bool answer(const QString& title, const QString& text, const QString& key = QStringLiteral("Return"),
              const QString& answer = {}) {
    const QString pattern = QStringLiteral("^%1$").arg(QRegularExpression::escape(title));
    const QString id = x_.waitWindow(pattern);
    if (id.isEmpty()) {
      error_ = QStringLiteral("no box titled %1 showed; on the screen: %2")
                   .arg(title, x_.titles().join(QStringLiteral(", ")));
      // A box that showed instead is closed, so that its words are logged
      // for the failure's message and the road can go on.
      error_ += QStringLiteral("; logged since: ") + closeAndRead(QStringLiteral("^(訊息|錯誤|警告|詢問)$"));
      return false;
    }
    x_.focus(id);
    // Typed again when the box drops it (one that says something did not
    // happen takes keys only once it has been on the screen a moment).
    if (!x_.answer(pattern, key)) {
      error_ = QStringLiteral("the box titled %1 stayed").arg(title);
      return false;
    }
    return logged(title, text, answer);
  }

  // Why the printed output is not one page with each of `words` ("" when it is).
  static QString onePageWith(const qn::test::PrintServer::Output& out, const QStringList& words) {
    if (!out.arrived) return QStringLiteral("nothing was printed");
    if (out.pages() != 1) return QStringLiteral("%1 pages were printed").arg(out.pages());
    for (const QString& text : words)
      if (!out.pageTexts.value(0).contains(text)) return text + QStringLiteral(" is not on the page:\n") + out.pageTexts.value(0);
    return {};
  }
  // In the printer dialog, once it shows: the PDF file, the printer list's
  // last entry, and Enter; the dialog proposes the file in the working
  // folder. Why its one page lacks any of `words` ("" when it has them all).
  QString printsToFile(const QStringList& words) {
    const QString dialog = x_.waitWindow(QStringLiteral("^(列印|Print)$"));
    if (dialog.isEmpty()) return QStringLiteral("the printer dialog did not show");
    if (!x_.focus(dialog) || !x_.keys({"End", "Return"}) || !x_.waitGone(QStringLiteral("^(列印|Print)$")))
      return QStringLiteral("the printer dialog stayed");
    const std::optional<Shown> printed = nextShown();
    if (!printed || printed->title != QStringLiteral("列印")) return QStringLiteral("the printer dialog was not logged");
    const QString file = printed->answer;
    if (!file.startsWith(home_.path()) || !file.endsWith(QStringLiteral(".pdf")))
      return QStringLiteral("the pages went to ") + file;
    qn::test::PrintServer::Output pdf;
    if (!QTest::qWaitFor(
            [&] {
              pdf = qn::test::PrintServer::readPdf(file);
              return pdf.arrived && pdf.pages() > 0;
            },
            60000))
      return file + QStringLiteral(" was not written");
    return onePageWith(pdf, words);
  }

  // What the program shows instead of the window a step waited for in vain:
  // the windows on the display, the boxes it logged (the newest window is
  // answered with Enter for its words), what it printed, and whether it
  // ended. For a failure's message only.
  QString shownInstead() {
    QStringList out;
    const QStringList titles = x_.titles();
    out << QStringLiteral("windows on the display: %1")
               .arg(titles.isEmpty() ? QStringLiteral("none") : QStringLiteral("\"%1\"").arg(titles.join("\", \"")));
    // A box it shows is answered, for its words; the program may end then.
    const QString boxes = titles.isEmpty() ? unreadLog() : closeAndRead(QStringLiteral("."));
    if (!boxes.isEmpty()) out << QStringLiteral("boxes logged (title, text, answer): ") + boxes;
    (void)QTest::qWaitFor([&] { return program_.state() == QProcess::NotRunning; }, 3000);
    if (program_.state() == QProcess::NotRunning)
      out << (program_.exitStatus() == QProcess::CrashExit
                  ? QStringLiteral("the program crashed")
                  : QStringLiteral("the program ended with exit code %1").arg(program_.exitCode()));
    else
      out << QStringLiteral("the program is still running");
    readProgramErrors();
    const QString printed = QString::fromUtf8(program_.readAllStandardOutput()).trimmed();
    out << QStringLiteral("its output: ") + (printed.isEmpty() ? QStringLiteral("none") : printed);
    const QString errors = QString::fromUtf8(programErrors_).trimmed();
    out << QStringLiteral("its error output: ") + (errors.isEmpty() ? QStringLiteral("none") : errors);
    return out.join(QLatin1Char('\n'));
  }
  // Keeps what the program wrote on its error channel and passes it on to
  // the test's own (the checkers' reports among it).
  void readProgramErrors() {
    const QByteArray bytes = program_.readAllStandardError();
    programErrors_ += bytes;
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid() && folder_.isValid() && home_.isValid());
    messageLog_ = QDir(config_.path()).filePath(QStringLiteral("messages.log"));
    connection_ = qn::test::setUpInstallation(config_.path(), folder_.path(), kPassword);
    QVERIFY(!connection_.isEmpty());

    QVERIFY2(printer_.start(), qPrintable(printer_.error()));
    // The print server's queue is the workstation's printer.
    QVERIFY(!run(QStringLiteral("lpadmin"), {"-d", QString::fromLatin1(qn::test::PrintServer::kQueue)},
                 QProcessEnvironment::systemEnvironment())
                 .isNull());
    QVERIFY2(x_.start(), qPrintable(x_.error));
  }

  void cleanupTestCase() {
    qn::test::endProgram(program_);
    readProgramErrors();
  }

  // Opens a working window from the launcher: its section's key, then its
  // picture. A window that tells something as it opens (`box`: its title
  // and text) shows its box before itself: the box is answered first.
  QString launch(const char* section, const char* picture, const QString& title,
                 const std::pair<QString, QString>& box = {}) {
    const QString main = x_.waitWindow(QStringLiteral("^Quenlac$"));
    // The main window comes to the front over the windows opened before.
    if (main.isEmpty() || x_.xdo({"windowraise", main}).isNull() || !x_.click(main, spotOf(QString::fromUtf8(section))) ||
        !x_.click(main, spotOf(QString::fromUtf8(picture))))
      return {};
    return opened(title, box);
  }
  // Opens a working window from the main window's menu `menu` ("m報價"):
  // its title, then the item `item` counted from 1 with the arrow keys.
  QString launchFromMenu(const char* menu, int item, const QString& title) {
    const QString main = x_.waitWindow(QStringLiteral("^Quenlac$"));
    if (main.isEmpty() || x_.xdo({"windowraise", main}).isNull() || !x_.focus(main) ||
        !x_.click(main, menuSpot(QString::fromUtf8(menu))))
      return {};
    QStringList keys;
    for (int i = 0; i < item; ++i) keys << QStringLiteral("Down");
    if (!x_.keys(keys << QStringLiteral("Return"))) return {};
    return opened(title, {});
  }
  QString opened(const QString& title, const std::pair<QString, QString>& box) {
    if (!box.first.isEmpty() && !answer(box.first, box.second)) return {};
    const QString id = x_.waitWindow(QStringLiteral("^%1$").arg(title));
    if (!id.isEmpty()) x_.focus(id);
    return id;
  }
  // Clicks the toolbar key or button `key` of the working window `name` shown as `id`.
  bool press(const QString& id, const char* name, const char* key) {
    return x_.click(id, keyOf(QString::fromUtf8(name), QString::fromUtf8(key)));
  }
  // Types `text` into the box `box` of the working window `name` shown as
  // `id`: a click into it, all its text chosen, the text, Enter.
  bool fill(const QString& id, const char* name, const char* box, const QString& text) {
    return press(id, name, box) && x_.keys({"ctrl+a"}) && x_.type(text) && x_.keys({"Return"});
  }

  void signsIn() {
    QProcessEnvironment env = qn::test::programEnvironment(x_, config_.path(), home_.path(), messageLog_);
    env.insert(QStringLiteral("CUPS_SERVER"), qEnvironmentVariable("CUPS_SERVER"));
    // The printer dialog proposes its file for a print to a file in the
    // working folder under the home folder.
    program_.setWorkingDirectory(home_.path());
    program_.setProcessEnvironment(env);
    connect(&program_, &QProcess::readyReadStandardError, this, &TestMainRoad::readProgramErrors);
    program_.start(QDir(folder_.path()).filePath(QStringLiteral("quenlac")), {});
    QVERIFY(program_.waitForStarted(20000));
    QString signIn;
    const bool shown = QTest::qWaitFor(
        [&] {
          signIn = x_.waitWindow(QStringLiteral("^登入畫面$"), 200);
          return !signIn.isEmpty() || program_.state() == QProcess::NotRunning;
        },
        30000);
    // A copy of the program already running for this user ends a second one silently.
    // (What showed instead is asked only then: asking answers a box.)
    if (!shown || program_.state() != QProcess::Running || signIn.isEmpty())
      QFAIL(qPrintable(QStringLiteral("the sign-in window did not show\n") + shownInstead()));
    QVERIFY(x_.focus(signIn));
    // The name box proposes the administrator; the password box has the keyboard.
    QVERIFY(x_.type(kPassword));
    QVERIFY(x_.keys({"Return"}));
    if (!x_.waitGone(QStringLiteral("^登入畫面$")))
      QFAIL(qPrintable(QStringLiteral("the sign-in window stayed\n") + shownInstead()));
    if (x_.waitWindow(QStringLiteral("^Quenlac$")).isEmpty())
      QFAIL(qPrintable(QStringLiteral("the main window did not show\n") + shownInstead()));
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
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!"), QStringLiteral("Return"),
                    QStringLiteral("確定")),
             qPrintable(error_));
    QCOMPARE(scalar("SELECT [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] WHERE [客戶代號] = 'C001'"),
             QStringLiteral("Dawn/Dawn Printing Co"));
  }

  // The customer's unit prices: the window opens on a new list; the
  // customer's code and Enter, then a line of kind, size and unit price
  // typed into its cells, F8.
  void entersThePriceList() {
    const QString w = launch("cmd基本資料", "img單價基本資料1", QStringLiteral("單價基本資料"));
    QVERIFY2(!w.isEmpty(), "the unit-price window did not open");
    QVERIFY(fill(w, "frm單價基本資料", "txt客戶代號", QStringLiteral("C001")));
    const auto cell = [&](const QString& heading, const QString& text) {
      return x_.click(w, cellOf(QStringLiteral("frm單價基本資料"), QStringLiteral("fml明細"), 1, heading)) &&
             x_.type(text) && x_.keys({"Return"});
    };
    QVERIFY(cell(QStringLiteral("種類"), QStringLiteral("UV")));
    QVERIFY(cell(QStringLiteral("尺寸"), QStringLiteral("A4")));
    QVERIFY(cell(QStringLiteral("單價"), QStringLiteral("2.5")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料更新"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([種類] || '/' || [尺寸] || '/' || [單價]) FROM [單價明細] "
                    "WHERE [客戶代號] = 'C001'"),
             QStringLiteral("1/UV/A4/2.5"));
  }

  // A new order: the window opens on a new one with the customer's box in
  // hand; the customer's code and Enter, the product, the coating's size and
  // kind typed into their lists, F8. It takes the month's first number.
  void entersAnOrder() {
    const QString w = launch("cmd訂單作業", "img訂單作業系統1", QStringLiteral("訂單作業系統"));
    QVERIFY2(!w.isEmpty(), "the order window did not open");
    QVERIFY(x_.type(QStringLiteral("C001")));
    QVERIFY(x_.keys({"Return"}));
    QVERIFY(x_.type(QStringLiteral("Calendar")));
    QVERIFY(press(w, "frm訂單作業系統", "cbo上光尺寸") && x_.type(QStringLiteral("A4")));
    QVERIFY(press(w, "frm訂單作業系統", "cbo上光種類") && x_.type(QStringLiteral("UV")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([上光尺寸] || '/' || [上光種類]) FROM [訂單作業] "
                    "WHERE [客戶代號] = 'C001' AND [品名] = 'Calendar'"),
             QStringLiteral("1/A4/UV"));
    order_ = scalar("SELECT [訂單單號] FROM [訂單作業] WHERE [客戶代號] = 'C001'");
    QCOMPARE(order_.size(), 9);  // year, month and the month's serial
    QVERIFY(order_.endsWith(QStringLiteral("0001")));
  }

  // The schedule board lists the unfinished order; F8 stores the board with
  // it, and the board closes with Esc.
  void schedulesTheOrder() {
    QVERIFY(!order_.isEmpty());
    const QString w = launch("cmd訂單作業", "img排程作業系統1", QStringLiteral("排程作業系統"));
    QVERIFY2(!w.isEmpty(), "the schedule board did not open");
    QVERIFY(x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT GROUP_CONCAT([訂單單號] || '/' || [品名] || '/' || [上光尺寸] || '/' || [上光種類]) "
                    "FROM [排程作業]"),
             order_ + QStringLiteral("/Calendar/A4/UV"));
    QVERIFY(x_.focus(w) && x_.keys({"Escape"}));
    QVERIFY(x_.waitGone(QStringLiteral("^排程作業系統$")));
  }

  // Pricing from the order window's key 批價: the finished and billed
  // quantities typed into their boxes; the unit price comes from the
  // customer's list for the order's kind and size, the amount follows. The
  // key 另計 opens the extra charges: a line of content, quantity and unit
  // price, 確定. Then 儲存; the billing month is this month.
  void pricesTheOrder() {
    QVERIFY(!order_.isEmpty());
    const QString orders = x_.waitWindow(QStringLiteral("^訂單作業系統$"));
    QVERIFY(!x_.xdo({"windowraise", orders}).isNull());
    QVERIFY(x_.click(orders, keyOf(QStringLiteral("frm訂單作業系統"), QStringLiteral("批價"))));
    const QString w = x_.waitWindow(QStringLiteral("^訂單批價$"));
    QVERIFY2(!w.isEmpty(), "the pricing window did not open");
    QVERIFY(x_.focus(w));
    g訂單單號 = order_;
    QVERIFY(fill(w, "frm訂單批價", "txt完工數量", QStringLiteral("1000")));
    QVERIFY(fill(w, "frm訂單批價", "txt請款數量", QStringLiteral("1000")));

    QVERIFY(press(w, "frm訂單批價", "scmd另計"));
    const QString extra = x_.waitWindow(QStringLiteral("^另計$"));
    QVERIFY2(!extra.isEmpty(), "the extra charges did not open");
    QVERIFY(x_.focus(extra));
    qn::pricing::frm訂單另計 shape(order_);
    shape.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shape));
    const auto cell = [&](const QString& heading, const QString& text) {
      return x_.click(extra, cellIn(&shape, QStringLiteral("fml明細"), 1, heading)) && x_.type(text) &&
             x_.keys({"Return"});
    };
    QVERIFY(cell(QStringLiteral("內容"), QStringLiteral("Film")));
    QVERIFY(cell(QStringLiteral("數量"), QStringLiteral("100")));
    QVERIFY(cell(QStringLiteral("單價"), QStringLiteral("3")));
    auto* ok = shape.findChild<QWidget*>(QStringLiteral("scmd確定"));
    QVERIFY(ok && x_.click(extra, ok->mapTo(&shape, ok->rect().center())));
    QVERIFY(x_.waitGone(QStringLiteral("^另計$")));
    QCOMPARE(scalar("SELECT GROUP_CONCAT([內容] || '/' || [數量] || '/' || [單價] || '/' || [小計]) FROM [訂單另計] "
                    "WHERE [訂單單號] = ?",
                    {order_}),
             QStringLiteral("Film/100.0/3.0/300.0"));

    QVERIFY(press(w, "frm訂單批價", "scmd確定"));
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT [完工數量] || '/' || [請款數量] || '/' || [單價] || '/' || [小計] || '/' || [另計] || '/' || "
                    "[另計金額] FROM [訂單送貨] WHERE [訂單單號] = ?",
                    {order_}),
             QStringLiteral("1000.0/1000.0/2.5/2500.0/Y/300.0"));
    month_ = scalar("SELECT [請款年月] FROM [訂單送貨] WHERE [訂單單號] = ?", {order_});
    QCOMPARE(month_, order_.left(5));  // the order's month, the month it was priced in
    // 回前畫面 closes it.
    QVERIFY(press(w, "frm訂單批價", "ssc回前畫面"));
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
    QVERIFY2(answer(QStringLiteral("存檔詢問"), QStringLiteral("第1列「完工數量」為0, 此列不會存檔, 確定存檔?"),
                    QStringLiteral("alt+n"), QStringLiteral("否")),
             qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) FROM [送貨資料]"), QStringLiteral("0"));
    QVERIFY(cell(7, QStringLiteral("1000")));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料更新"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    note_ = scalar("SELECT [送貨單號] FROM [送貨資料] WHERE [客戶代號] = 'C001'");
    QVERIFY(!note_.isEmpty());
    QCOMPARE(scalar("SELECT [訂單單號] || '/' || [數量] FROM [送貨明細] WHERE [送貨單號] = ?", {note_}),
             order_ + QStringLiteral("/1000.0"));
    QCOMPARE(scalar("SELECT [送貨狀態] FROM [訂單作業] WHERE [訂單單號] = ?", {order_}), QStringLiteral("Y"));
  }

  // The board opened again: the priced and delivered order is finished and
  // gone, and the board, empty, says so as it opens.
  void theBoardLetsTheFinishedOrderGo() {
    QVERIFY(!note_.isEmpty());
    const QString w = launch("cmd訂單作業", "img排程作業系統1", QStringLiteral("排程作業系統"),
                             {QStringLiteral("訊息"), QStringLiteral("查無任何符合資料!")});
    QVERIFY2(!w.isEmpty(), qPrintable(QStringLiteral("the schedule board did not open: ") + error_));
    QVERIFY(x_.keys({"Escape"}));
    QVERIFY(x_.waitGone(QStringLiteral("^排程作業系統$")));
    QCOMPARE(scalar("SELECT COUNT(*) FROM [排程作業1] WHERE [訂單單號] = ?", {order_}), QStringLiteral("0"));
  }

  // The billing statement of the month, printed: its window proposes the
  // month and every customer; 列印, and Enter in the printer dialog. The
  // printer gets one page with the customer, the order, its extra charge
  // and the amounts. Then printed again, to a file: the printer dialog's
  // last entry, the PDF file, whose page says the same.
  void printsTheBillingStatement() {
    QVERIFY(!note_.isEmpty());
    const QString w = launch("cmd帳務管理", "img請款明細表1", QStringLiteral("請款明細表"));
    QVERIFY2(!w.isEmpty(), "the billing statement window did not open");
    const QStringList words = {QStringLiteral("請款明細表"), QStringLiteral("C001"),  QStringLiteral("Dawn Printing Co"),
                               QStringLiteral("Calendar"),   QStringLiteral("2,500"), QStringLiteral("Film"),
                               QStringLiteral("300"),        QStringLiteral("140"),   QStringLiteral("2,940")};
    QVERIFY(press(w, "frm請款明細表", "ssc列印"));
    const QString dialog = x_.waitWindow(QStringLiteral("^(列印|Print)$"));
    QVERIFY2(!dialog.isEmpty(), "the printer dialog did not show");
    QVERIFY(x_.focus(dialog) && x_.keys({"Return"}) && x_.waitGone(QStringLiteral("^(列印|Print)$")));
    QVERIFY2(logged(QStringLiteral("列印"), {}, QString::fromLatin1(qn::test::PrintServer::kQueue)), qPrintable(error_));
    // The job reaches the queue once the program has laid the pages out.
    QVERIFY(QTest::qWaitFor(
        [] {
          return !run(QStringLiteral("lpstat"), {"-W", "all", "-o", QString::fromLatin1(qn::test::PrintServer::kQueue)},
                      QProcessEnvironment::systemEnvironment())
                      .trimmed()
                      .isEmpty();
        },
        60000));
    const QString page = onePageWith(printer_.takeJob(), words);
    QVERIFY2(page.isEmpty(), qPrintable(page));
    billed_ = QStringLiteral("2940");

    // Printed again to the PDF file.
    QVERIFY(press(w, "frm請款明細表", "ssc列印"));
    const QString pdf = printsToFile(words);
    QVERIFY2(pdf.isEmpty(), qPrintable(pdf));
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
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT [發票日期] || '/' || [客戶代號] || '/' || [金額] || '/' || ([發票總額] - [發票稅額]) "
                    "FROM [客戶發票登錄] WHERE [發票號碼] = 'AB12345678'"),
             month_ + QStringLiteral("01/C001/2500.0/2500.0"));
  }

  // A receipt. With no receipt stored the window says so as it opens, and
  // the clerk starts a new one with F1: the customer, the date, the billing
  // month and 確定 (its open amount comes into the lines), the cash the
  // statement asks, 整批銷帳, F8. The month counts the amount received.
  void takesAReceipt() {
    QVERIFY(!billed_.isEmpty());
    const QString w = launch("cmd帳務管理", "img收款銷帳作業1", QStringLiteral("收款銷帳作業"),
                             {QStringLiteral("訊息"), QStringLiteral("資料庫無任何資料, 請先新增資料!")});
    QVERIFY2(!w.isEmpty(), qPrintable(QStringLiteral("the receipt window did not open: ") + error_));
    QVERIFY(x_.keys({"F1"}));
    const char* name = "frm收款銷帳作業";
    QVERIFY(fill(w, name, "txt客戶代號", QStringLiteral("C001")));
    // Dated the day the order came in (today by the program's clock).
    const QString day = scalar("SELECT [訂單日期] FROM [訂單作業] WHERE [訂單單號] = ?", {order_});
    QVERIFY(fill(w, name, "txt日期", day));
    QVERIFY(fill(w, name, "txt請款年月", month_));
    QVERIFY(press(w, name, "scmd確定請款年月"));
    QVERIFY(fill(w, name, "txt現金", billed_));
    QVERIFY(press(w, name, "scmd整批銷帳"));
    QVERIFY(x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([客戶代號] || '/' || [日期] || '/' || [現金]) FROM [收款銷帳資料]"),
             QStringLiteral("1/C001/%1/%2.0").arg(day, billed_));
    QCOMPARE(scalar("SELECT GROUP_CONCAT([請款年月] || '/' || [應收金額] || '/' || [未收金額] || '/' || [本次沖帳]) "
                    "FROM [收款銷帳明細]"),
             QStringLiteral("%1/%2.0/%2.0/%2.0").arg(month_, billed_));
    QCOMPARE(scalar("SELECT printf('%.2f', [已收金額]) FROM [客戶帳款] WHERE [客戶代號] = 'C001' AND [請款年月] = ?",
                    {month_}),
             billed_ + QStringLiteral(".00"));
  }

  // A quotation from the menu 報價: the window opens on a new one; the
  // customer's code and Enter, the job, the quantity and the agreed unit
  // price (the total follows), the toolbar's 儲存 (this window takes no
  // function keys).
  void entersAQuotation() {
    const QString w = launchFromMenu("m報價", 1, QStringLiteral("報價作業系統"));
    QVERIFY2(!w.isEmpty(), "the quotation window did not open");
    const char* name = "frm報價作業系統";
    QVERIFY(fill(w, name, "txt客戶代號", QStringLiteral("C001")));
    QVERIFY(fill(w, name, "txt印件名稱", QStringLiteral("Brochure")));
    QVERIFY(fill(w, name, "txt數量", QStringLiteral("500")));
    QVERIFY(press(w, name, "txt成交單價") && x_.type(QStringLiteral("3")) && x_.keys({"Return"}));
    QVERIFY(press(w, name, "儲存"));
    QVERIFY2(answer(QStringLiteral("資料更新"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([客戶代號] || '/' || [印件名稱] || '/' || [數量] || '/' || [成交單價] "
                    "|| '/' || [成交總價]) FROM [報價作業]"),
             QStringLiteral("1/C001/Brochure/500.0/3.0/1500.0"));
  }

  // An invoice from the menu 發票: the window opens on a new one; with no
  // booklet registered the clerk types the number. The customer's code and
  // Enter, the tax number, a line of item name, quantity and unit price, F8, and Yes to "確定要列印嗎?": the preview shows, its key 列印
  // opens the printer dialog, and the PDF file entry there writes the pages.
  void printsAnInvoice() {
    QVERIFY(!month_.isEmpty());
    const QString w = launchFromMenu("m發票", 1, QStringLiteral("發票列印作業"));
    QVERIFY2(!w.isEmpty(), "the invoice window did not open");
    const char* name = "frm發票列印作業";
    QVERIFY(fill(w, name, "txt發票號碼", QStringLiteral("CD12345678")));
    QVERIFY(fill(w, name, "txt客戶代號", QStringLiteral("C001")));
    QVERIFY(fill(w, name, "txt統一編號", QStringLiteral("12345675")));
    const auto cell = [&](const QString& heading, const QString& text) {
      return x_.click(w, cellOf(QString::fromUtf8(name), QStringLiteral("fml明細"), 1, heading)) && x_.type(text) &&
             x_.keys({"Return"});
    };
    QVERIFY(cell(QStringLiteral("發票品名"), QStringLiteral("Calendar")));
    QVERIFY(cell(QStringLiteral("數量"), QStringLiteral("1000")));
    QVERIFY(cell(QStringLiteral("單價"), QStringLiteral("2.5")));
    const QStringList before = x_.xdo({"search", "--onlyvisible", "--name", "^發票列印作業$"}).split('\n', Qt::SkipEmptyParts);
    QVERIFY(x_.focus(w) && x_.keys({"F8"}));
    QVERIFY2(answer(QStringLiteral("資料儲存"), QStringLiteral("資料儲存完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT [客戶代號] || '/' || [統一編號] || '/' || [合計] || '/' || [稅額] || '/' || [總計] "
                    "FROM [發票列印作業] WHERE [發票號碼] = 'CD12345678'"),
             QStringLiteral("C001/12345675/2500.0/125.0/2625.0"));
    QVERIFY2(answer(QStringLiteral("詢問"), QStringLiteral("確定要列印嗎?"), QStringLiteral("Return"), QStringLiteral("是")),
             qPrintable(error_));
    // The preview bears the window's title: it is the window that was not there before.
    QString preview;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   for (const QString& id :
                        x_.xdo({"search", "--onlyvisible", "--name", "^發票列印作業$"}).split('\n', Qt::SkipEmptyParts))
                     if (!before.contains(id)) preview = id;
                   return !preview.isEmpty();
                 },
                 30000),
             "the invoice preview did not show");
    QVERIFY(x_.focus(preview));
    // Its key 列印 stands first in its top row.
    QVERIFY(x_.click(preview, QPoint(14, 14)));
    const QString pdf = printsToFile({QStringLiteral("12345675"), QStringLiteral("Calendar"), QStringLiteral("1,000"),
                                       QStringLiteral("2,500"), QStringLiteral("125"), QStringLiteral("2,625")});
    QVERIFY2(pdf.isEmpty(), qPrintable(pdf));
    QCOMPARE(scalar("SELECT [列印] FROM [發票列印作業] WHERE [發票號碼] = 'CD12345678'"), QStringLiteral("Y"));
    QVERIFY(x_.focus(preview) && x_.keys({"Escape"}));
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
    QVERIFY2(answer(QStringLiteral("詢問"), QStringLiteral("確定更新此筆資料?"), QStringLiteral("Return"),
                    QStringLiteral("是")),
             qPrintable(error_));
    QVERIFY2(answer(QStringLiteral("資料更新"), QStringLiteral("資料更新完畢!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT COUNT(*) || '/' || MAX([數量]) FROM [送貨明細] WHERE [送貨單號] = ?", {note_}),
             QStringLiteral("1/1200.0"));
    QCOMPARE(scalar("SELECT [完工數量] || '/' || [送貨狀態] FROM [訂單作業] WHERE [訂單單號] = ?", {order_}),
             QStringLiteral("1200.0/Y"));
  }

  // The receipt deleted: its window's key 修改 shows it, F3 and Yes to
  // "確定要刪除此筆資料?". The month has received nothing again, and the
  // window, with no receipt left, says so.
  void deletesTheReceipt() {
    QVERIFY(!billed_.isEmpty());
    const QString w = x_.waitWindow(QStringLiteral("^收款銷帳作業$"));
    QVERIFY(!w.isEmpty());
    QVERIFY(!x_.xdo({"windowraise", w}).isNull());
    QVERIFY(x_.focus(w));
    QVERIFY(press(w, "frm收款銷帳作業", "修改"));
    QVERIFY(x_.keys({"F3"}));
    QVERIFY2(answer(QStringLiteral("刪除詢問"), QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("Return"),
                    QStringLiteral("是")),
             qPrintable(error_));
    QVERIFY2(answer(QStringLiteral("資料刪除"), QStringLiteral("資料刪除完畢!")), qPrintable(error_));
    QVERIFY2(answer(QStringLiteral("訊息"), QStringLiteral("資料庫無任何資料, 請先新增資料!")), qPrintable(error_));
    QCOMPARE(scalar("SELECT (SELECT COUNT(*) FROM [收款銷帳資料]) || '/' || (SELECT COUNT(*) FROM [收款銷帳明細])"),
             QStringLiteral("0/0"));
    QCOMPARE(scalar("SELECT printf('%.2f', [已收金額]) FROM [客戶帳款] WHERE [客戶代號] = 'C001' AND [請款年月] = ?",
                    {month_}),
             QStringLiteral("0.00"));
  }
};

QTEST_MAIN(TestMainRoad)
#include "test_mainroad.moc"
