// The clerk's keys, clicks and 注音 on a real display, through a program made
// busy as a slow save makes it: the program itself on a private X server,
// with an input method as a Taiwanese desktop runs one (fcitx5 or ibus, each
// with chewing; switched on, or loaded and switched off) or none, with a
// window manager or without, the program stopped for a moment after each
// save (SIGSTOP while the typing goes on) or made to wait for another
// workstation's write. The setting comes from QN_INPUT_SETTING,
// "<none|fcitx|ibus>,<on|off>,<wm|nowm>,<stop150|stop400|lock>", one ctest
// test each. What the clerk types and clicks reaches the program in the
// order he made it: records typed ahead through their saves are stored as
// typed and composed, a click never overtakes the keys before it, no question
// is answered by a key typed before it appeared, the keyboard and the input
// method come back to the window beneath when a window closes, a
// composition still open at F8 is saved, floods of pointer moves hold up
// nothing, the key typed right after a question's answer goes to what the
// answer opens, and an input method that stops answering holds up nothing.
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "core/registry.h"
#include "platform/db/db.h"
#include "tests/app/ondisplay.h"
#include "tests/support/ink.h"
#include "tests/support/xdisplay.h"

namespace {

const QString kPassword = QStringLiteral("Order-2026-pass");

struct Setting {
  QString im;  // "", "fcitx" or "ibus"
  bool imOn = false;
  bool windowManager = false;
  int stopMs = 0;  // the program stopped this long after each save's F8
  bool lock = false;  // or another workstation holds the write lock for a second
};

Setting settingFromEnvironment() {
  const QStringList parts = qEnvironmentVariable("QN_INPUT_SETTING", QStringLiteral("none,off,nowm,stop400")).split(',');
  Setting s;
  s.im = parts.value(0) == QLatin1String("none") ? QString() : parts.value(0);
  s.imOn = !s.im.isEmpty() && parts.value(1) == QLatin1String("on");
  s.windowManager = parts.value(2) == QLatin1String("wm");
  const QString busy = parts.value(3);
  if (busy == QLatin1String("lock")) s.lock = true;
  else s.stopMs = busy.mid(4).toInt();
  return s;
}

// The short names typed, key by key as on a 注音 keyboard, and what chewing
// composes of them (the last key a tone or the space).
struct Word {
  const char* keys;
  const char* composed;
};
const Word kWords[] = {{"g;4ej; ", "上光"}, {"up4gj8 ", "印刷"}, {"w961o3", "台北"}, {"el vm/6", "高雄"}};

// A window with a line grid, and what the clerk does in it: boxes typed
// first, then cells, each reached by a click on it or by the Enter that
// ended the edit of the cell before; a word typed into a cell (in 注音 with
// the input method on, switched on in the first such cell as it stands
// selected) ends with Enter, or stays open while the window saves.
struct Cell {
  int row;
  const char* heading;
  bool clicked;      // else reached by the Enter before
  const char* text;  // typed as it stands (before any word), or
  int word;          // a word of kWords (-1: none)
  bool leftOpen;     // not ended when the save comes
};
struct GridWindow {
  const char* title;
  const char* form;
  const char* menu;  // opened from this menu's item `item`, else from the launcher's
  int item;
  const char* section;
  const char* picture;
  QList<std::pair<const char*, const char*>> boxes;  // the box and its text
  QList<Cell> cells;
  const char* save;  // the key F8, or the toolbar key clicked
  QStringList answered;  // the boxes the save shows, each answered as the clerk does ("title|key")
  const char* stored;    // what the lines hold of the words
  const char* expected;  // that, of the words typed (%1 the first)
};
const GridWindow kGridWindows[] = {
    {"報價作業系統", "frm報價作業系統", "m報價", 1, nullptr, nullptr, {{"txt客戶代號", "C001"}},
     {{1, "內容", true, nullptr, 0, false}, {1, "規格", false, nullptr, 2, false}, {2, "內容", true, nullptr, 1, true}},
     "儲存", {"資料更新|Return"},
     "SELECT GROUP_CONCAT(v, ';') FROM (SELECT TRIM(IFNULL([內容], '')) || '/' || TRIM(IFNULL([規格], '')) AS v "
     "FROM [報價明細] WHERE [報價單號] = (SELECT MAX([報價單號]) FROM [報價作業]) ORDER BY [序])",
     "%1/%2;%3/"},
    {"送貨作業系統", "frm送貨作業系統", nullptr, 0, "cmd訂單作業", "img送貨作業系統1", {{"txt客戶代號", "C001"}},
     {{1, "訂單單號", true, "0000000001", -1, false}, {1, "完工數量", true, "500", -1, false},
      {1, "車別", false, nullptr, 0, false}},
     "F8", {"資料更新|Return"}, "SELECT TRIM([車別]) FROM [送貨明細] WHERE [訂單單號] = '0000000001'", "%1"},
    {"發票列印作業", "frm發票列印作業", "m發票", 1, nullptr, nullptr,
     {{"txt發票號碼", "CD12345678"}, {"txt客戶代號", "C001"}, {"txt統一編號", "12345675"}},
     {{1, "數量", true, "2", -1, false}, {1, "單價", true, "3", -1, false}, {1, "發票品名", true, nullptr, 1, true}},
     "F8", {"資料儲存|Return", "詢問|alt+n"}, "SELECT TRIM([發票品名]) FROM [發票明細] WHERE [發票號碼] = 'CD12345678'",
     "%1"},
    {"費用支出管理", "frm材料入庫作業", nullptr, 0, "cmd系統維護", "img材料入庫作業1", {{"txt廠商代號", "V01"}},
     {{1, "內容", true, nullptr, 3, false}},
     "F8", {"資料更新|Return"},
     "SELECT TRIM([材料名稱]) FROM [材料入庫明細] WHERE [入庫單號] = (SELECT MAX([入庫單號]) FROM [材料入庫資料])", "%1"},
    {"單價基本資料", "frm單價基本資料", nullptr, 0, "cmd基本資料", "img單價基本資料1", {{"txt客戶代號", "C001"}},
     {{1, "單價", true, "2.5", -1, false}, {1, "種類", true, nullptr, 0, false}, {1, "尺寸", false, nullptr, 2, false}},
     "F8", {"資料更新|Return"}, "SELECT TRIM([種類]) || '/' || TRIM([尺寸]) FROM [單價明細] WHERE [客戶代號] = 'C001'",
     "%1/%2"},
};

}  // namespace

class TestInputOrder : public QObject {
  Q_OBJECT

  Setting setting_ = settingFromEnvironment();
  QTemporaryDir config_;
  QTemporaryDir folder_;
  QTemporaryDir home_;
  qn::test::XDisplay x_;
  QProcess program_;
  QString connection_;
  QString messageLog_;
  QString main_;  // the main window on the display
  std::vector<std::thread> busy_;

  QString scalar(const QString& sql) {
    qn::db::Connection c(connection_);
    return c.scalar(sql);
  }
  QStringList logged() const { return qn::test::loggedBoxes(messageLog_); }
  // The boxes said since `from`: title, text and answer of each (a box is
  // written down once it is answered: its lines are waited for).
  QStringList saidSince(qsizetype from, qsizetype count = 1) const {
    (void)QTest::qWaitFor([&] { return logged().size() >= from + count; }, 20000);
    QStringList out;
    for (const QString& line : logged().mid(from)) out << line.section(QLatin1Char('\t'), 0, 2);
    return out;
  }
  // What the clerk types: keys by their X names, or a text, at 30 ms a key.
  bool keys(const QStringList& names) { return !x_.xdo(QStringList{"key", "--delay", "30"} + names).isNull(); }
  bool type(const QString& text) { return !x_.xdo({"type", "--delay", "30", "--", text}).isNull(); }
  bool clickAt(const QString& window, const QPoint& at) {
    return !x_.xdo({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"})
                .isNull();
  }
  // The window that has the keyboard on the display.
  QString keyboardWindow() { return x_.xdo({"getwindowfocus"}).trimmed(); }
  bool waitKeyboardOn(const QString& window) {
    return QTest::qWaitFor([&] { return keyboardWindow() == window; }, 20000);
  }

  // The box titled `title` that says something did not happen, answered by
  // `key` once it takes keys (a moment after it is on the screen; the key
  // typed before then is dropped, and typed again).
  bool answerRefusal(const QString& title, const QString& key = QStringLiteral("Return")) {
    return x_.answer(QStringLiteral("^%1$").arg(title), key);
  }
  // The box titled `title` that asks, once the program has it on the
  // screen: it takes only the keys typed once the program has drawn it, not
  // those typed as soon as the display maps it.
  QString waitAsked(const QString& title) {
    const QString w = x_.waitWindow(QStringLiteral("^%1$").arg(title));
    return !w.isEmpty() && x_.settled(program_.processId()) ? w : QString();
  }
  // Opens a working window from the menu `menu`: its items counted down to
  // `item`, and in its submenu down to `subitem` (0: none).
  QString openFromMenu(const QString& title, const QString& menu, int item, int subitem = 0) {
    if (x_.xdo({"windowraise", main_}).isNull() || !x_.focus(main_)) return {};
    QStringList down;
    for (int i = 0; i < item; ++i) down << QStringLiteral("Down");
    if (subitem) {
      down << QStringLiteral("Right");
      for (int i = 1; i < subitem; ++i) down << QStringLiteral("Down");
    }
    if (!clickAt(main_, qn::test::menuSpot(menu)) || !keys(down << QStringLiteral("Return"))) return {};
    const QString w = x_.waitWindow(QStringLiteral("^%1$").arg(title));
    return !w.isEmpty() && waitKeyboardOn(w) ? w : QString();
  }

  // The program stops for `ms` (it goes on by itself, the typing does not wait).
  void stopFor(int ms) {
    const qint64 pid = program_.processId();
    ::kill(pid_t(pid), SIGSTOP);
    busy_.emplace_back([pid, ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      ::kill(pid_t(pid), SIGCONT);
    });
  }
  // Another workstation holds the database's write lock for a second, from now.
  void holdTheLock() {
    auto held = std::make_shared<std::promise<void>>();
    std::future<void> taken = held->get_future();
    const QString connection = connection_;
    busy_.emplace_back([connection, held] {
      qn::db::Connection c(connection);
      c.execute(QStringLiteral("BEGIN IMMEDIATE"));
      held->set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      c.execute(QStringLiteral("COMMIT"));
    });
    taken.wait();
  }
  void joinBusy() {
    for (std::thread& t : busy_) t.join();
    busy_.clear();
  }

  // Opens the working window `title` from the launcher's key and picture:
  // its id once it has the keyboard and, with fcitx, its own input context.
  QString open(const QString& title, const QString& section, const QString& picture) {
    const QStringList before = x_.inputContexts();
    if (x_.xdo({"windowraise", main_}).isNull() || !clickAt(main_, qn::test::spotOf(section)) ||
        !clickAt(main_, qn::test::spotOf(picture)))
      return {};
    const QString w = x_.waitWindow(QStringLiteral("^%1$").arg(title));
    if (w.isEmpty() || !waitKeyboardOn(w)) {
      // What there is instead, for the failure's reader.
      qWarning() << title << "did not open with the keyboard; the program"
                 << (program_.state() == QProcess::Running ? "runs" : "has ended") << "showing" << x_.titles();
      return {};
    }
    if (setting_.im == QLatin1String("fcitx") && !QTest::qWaitFor([&] {
          const QStringList now = x_.inputContexts();
          return std::any_of(now.cbegin(), now.cend(), [&](const QString& id) { return !before.contains(id); });
        }, 20000))
      return {};
    return w;
  }

  // Closes every window but the main one (Esc, the newest first).
  void closeAll() {
    for (int i = 0; i < 10; ++i) {
      QStringList open;
      for (const QString& id : x_.xdo({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
        if (x_.xdo({"getwindowname", id}).trimmed() != QStringLiteral("Quenlac")) open << id;
      if (open.isEmpty()) return;
      if (!x_.focus(open.last()) || !keys({"Escape"})) return;
      (void)QTest::qWaitFor([&] { return x_.xdo({"search", "--onlyvisible", "--name", "."}).count('\n') <= open.size(); }, 5000);
    }
  }
  // Where the customer window shows its box or its toolbar's key `name`.
  static QPoint customerSpot(const QString& name) {
    const QRect area = customerArea(name);
    return area.isValid() ? area.center() : QPoint(-1, -1);
  }
  static QRect customerArea(const QString& name) {
    std::unique_ptr<QWidget> w(qn::core::makeWindow(QStringLiteral("frm客戶管理系統")));
    if (!w) return {};
    w->show();
    if (w->layout()) w->layout()->activate();
    QWidget* it = w->findChild<QWidget*>(name);
    if (!it)
      for (QToolButton* b : w->findChildren<QToolButton*>())
        if (b->text() == name) it = b;
    return it ? QRect(it->mapTo(w.get(), QPoint(0, 0)), it->size()) : QRect();
  }
  // How many pixels of the box at `area` of the window `w` stand out from
  // its back: the text it shows (an empty box shows its cursor alone).
  int marksIn(const QString& w, const QRect& area) const {
    const QImage image = x_.image(w, area.adjusted(3, 3, -3, -3));
    if (image.isNull()) return -1;
    const QRgb back = qn::test::inkIn(image, image.rect()).back.rgb();
    int marks = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qn::test::contrastOf(QColor(image.pixel(x, y)), QColor(back)) > 2) ++marks;
    return marks;
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid() && folder_.isValid() && home_.isValid());
    messageLog_ = QDir(config_.path()).filePath(QStringLiteral("messages.log"));
    connection_ = qn::test::setUpInstallation(config_.path(), folder_.path(), kPassword);
    QVERIFY(!connection_.isEmpty());
    QVERIFY2(x_.start(), qPrintable(x_.error));
    if (setting_.windowManager) QVERIFY2(x_.startWindowManager(), qPrintable(x_.error));
    if (!setting_.im.isEmpty()) QVERIFY2(x_.startInputMethod(setting_.im, home_.path(), config_.path()), qPrintable(x_.error));
    QVERIFY2(qn::test::startProgram(program_, x_, config_.path(), folder_.path(), home_.path(), messageLog_, kPassword),
             "the program did not start and sign in");
    main_ = x_.waitWindow(QStringLiteral("^Quenlac$"));
    QVERIFY(!main_.isEmpty());
  }

  void cleanupTestCase() {
    joinBusy();
    qn::test::endProgram(program_);
  }

  void cleanup() {
    joinBusy();
    // Plain letters again (ibus switches every window at once; fcitx's state
    // goes with the windows closed).
    if (setting_.imOn && setting_.im == QLatin1String("ibus")) (void)x_.inputMethod(false);
    closeAll();
  }

  // Eight customers typed ahead at 30 ms a key, each short name in 注音,
  // Enter (which commits the composition), Enter (the full name follows the
  // short one), F8 and the Enter for the box that says it is stored; the
  // program busy after each F8. Every record is stored exactly as typed and
  // composed, each said so once, nothing else was said; Esc then closes the
  // window, and the keyboard is back on the main window.
  void recordsTypedAheadAreStoredAsComposed() {
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    if (setting_.imOn) QVERIFY(x_.inputMethod(true));
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const qsizetype said = logged().size();
    QStringList want;
    for (int n = 0; n < 8; ++n) {
      const Word& word = kWords[n % 4];
      const QString typed = QString::fromUtf8(word.keys);
      const QString name = setting_.imOn ? QString::fromUtf8(word.composed) : typed;
      want << QStringLiteral("%1/%2有限公司").arg(name.trimmed(), name);
      QVERIFY(keys({"F1", "Tab"}) && type(typed) && keys({"Return", "Return"}));
      if (setting_.lock) holdTheLock();
      QVERIFY(keys({"F8"}));
      if (setting_.stopMs) stopFor(setting_.stopMs);
      QVERIFY(keys({"Return"}));
    }
    const QString rows = QStringLiteral(
                             "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [客戶簡稱] || '/' || [客戶全銜] AS v FROM [客戶資料] "
                             "WHERE [客戶代號] > '%1' ORDER BY [客戶代號])")
                             .arg(first);
    const QString all = want.join(QLatin1Char(';'));
    (void)QTest::qWaitFor([&] { return scalar(rows) == all; }, 60000);
    QCOMPARE(scalar(rows), all);
    QCOMPARE(saidSince(said, 8), QStringList(8, QStringLiteral("資料儲存\t資料儲存完畢!\t確定")));
    QVERIFY(x_.waitGone(QStringLiteral("^(資料儲存|訊息|錯誤|警告|詢問)$"), 10000));
    // Esc closes the window; the keyboard goes back to the main window.
    QVERIFY(keys({"Escape"}));
    QVERIFY(x_.waitGone(QStringLiteral("^客戶管理系統$")));
    QVERIFY2(waitKeyboardOn(main_), "the keyboard did not come back to the main window");
  }

  // Clicks and keys made while the program is stopped act in the order made:
  // the keys typed after a click go to the box clicked, those before it to
  // the box before; a click that raises a question comes after the keys
  // typed before it, and none of them answers it. (Digits and letters as
  // they stand: with 注音 on they would compose.)
  void clicksKeepTheirPlaceAmongTheKeys() {
    if (setting_.imOn) QSKIP("the input method composes the digits");
    QVERIFY(!scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]")).isEmpty());
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    // The window opens on the highest code, in 修改.
    const QString key = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString row = QStringLiteral("SELECT [負責人] || '/' || [聯絡人] || '/' || [備註] FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key);
    const QPoint owner = customerSpot(QStringLiteral("txt負責人"));
    const QPoint contact = customerSpot(QStringLiteral("txt聯絡人"));
    const QPoint memo = customerSpot(QStringLiteral("txt備註"));
    const QPoint remove = customerSpot(QStringLiteral("刪除"));
    const QPoint save = customerSpot(QStringLiteral("儲存"));
    for (const QPoint& p : {owner, contact, memo, remove, save}) QVERIFY(p.x() >= 0);
    // What the clerk does while the program is stopped; then the box titled
    // `title` shows and takes `answer` typed once it shows, and the notice
    // `after` (if any) takes Enter; the boxes logged are `said`.
    const qint64 pid = program_.processId();
    const auto whileStopped = [&](const std::function<bool()>& made, const QString& title, const char* answer,
                                  const QString& after, const QStringList& said) {
      const qsizetype from = logged().size();
      ::kill(pid_t(pid), SIGSTOP);
      const bool done = made();
      ::kill(pid_t(pid), SIGCONT);
      QVERIFY(done);
      QVERIFY(!waitAsked(title).isEmpty());
      QVERIFY(keys({QString::fromUtf8(answer)}));
      if (!after.isEmpty()) {
        QVERIFY(!x_.waitWindow(QStringLiteral("^%1$").arg(after)).isEmpty());
        QVERIFY(keys({"Return"}));
      }
      QCOMPARE(saidSince(from, said.size()), said);
    };
    const QStringList updated{QStringLiteral("詢問\t確定更新此筆資料?\t是"), QStringLiteral("資料更新\t資料更新完畢!\t確定")};
    const QStringList notDeleted{QStringLiteral("刪除詢問\t確定要刪除此筆資料?\t否")};
    const QString count = QStringLiteral("SELECT COUNT(*) FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key);

    // Two boxes, each clicked and typed into, then F8: the question asks,
    // Enter once it shows says yes.
    whileStopped([&] { return clickAt(w, owner) && type(QStringLiteral("123")) && clickAt(w, contact) &&
                              type(QStringLiteral("456")) && keys({"F8"}); },
                 QStringLiteral("詢問"), "Return", QStringLiteral("資料更新"), updated);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(scalar(row).section('/', 0, 1), QStringLiteral("123/456"));

    // Typed into 備註, then 刪除 clicked: the question asks, and the 'y' typed
    // before the click never answered it; 'n' typed once it shows does.
    whileStopped([&] { return clickAt(w, memo) && type(QStringLiteral("xyz")) && clickAt(w, remove); },
                 QStringLiteral("刪除詢問"), "n", {}, notDeleted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(scalar(count), QStringLiteral("1"));

    // F3 and 'y' typed while the program is stopped: the question shows and
    // waits; the 'y' was typed before it appeared.
    whileStopped([&] { return keys({"F3", "y"}); }, QStringLiteral("刪除詢問"), "n", {}, notDeleted);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(scalar(count), QStringLiteral("1"));

    // Typed into 負責人, then 儲存 clicked: every digit is in the box when
    // the question asks; Enter once it shows saves them, and 備註 took "xyz"
    // (a click into a box selects its text, as on an idle program).
    whileStopped([&] { return clickAt(w, owner) && type(QStringLiteral("789")) && clickAt(w, save); },
                 QStringLiteral("詢問"), "Return", QStringLiteral("資料更新"), updated);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(scalar(row), QStringLiteral("789/456/xyz"));
  }

  // A save refused, and the keys the clerk typed on for the notice he
  // expected and for the next record: at 100 ms a key (the rhythm of a save
  // that works), and typed ahead through a program busy before it shows what
  // refuses. What
  // refuses takes none of them, with one beep, and none reaches the refused
  // record once it is closed; its Enter typed once it has been on the screen
  // closes it, and what the clerk types then finishes the refused record,
  // which is stored with that alone. Also a look-up the program opens because
  // the customer's code names nothing: the keys typed on into it choose
  // nothing. (Letters as they stand: with 注音 on they would compose.)
  void aRefusalTakesNoneOfTheKeysTypedOnForTheNextRecord_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("refused");  // through the key that is refused
    QTest::addColumn<QStringList>("next");     // what follows, meant for the next record
    QTest::addColumn<QString>("box");          // the title of what refuses
    QTest::addColumn<QString>("closing");      // the key that closes it
    QTest::addColumn<QStringList>("finish");   // what the clerk types once it is closed
    QTest::addColumn<QString>("stored");       // what the window's table holds, in the order of its keys
    QTest::addColumn<QString>("expected");     // the record stored last
    QTest::addColumn<bool>("ahead");           // typed ahead through the busy program, else idle
    const QStringList employee{"F1", "E", "1", "Tab", "F8"};
    const QStringList employeeNext{"Return", "E", "9", "1", "Tab", "b", "o", "b", "F8", "Return"};
    const QStringList customer{"F1", "Tab", "F8"};
    const QStringList customerNext{"Return", "F1", "Tab", "N", "e", "x", "t", "Return", "Return", "F8", "Return"};
    const QStringList order{"F1", "0", "1", "0", "3", "Return"};
    const QStringList orderNext{"a", "b", "c", "Return", "F8", "Return"};
    for (const bool ahead : {false, true}) {
      const char* const how = ahead ? ", typed ahead" : ", idle";
      QTest::newRow(qPrintable(QStringLiteral("employee, a name missing") + how))
          << "人事管理系統" << employee << employeeNext << "錯誤" << "Return"
          << QStringList{"c", "a", "r", "o", "l", "F8"}
          << "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [員工代號] || '/' || [員工姓名] AS v FROM [員工資料] "
             "WHERE [員工代號] <> 'E0' ORDER BY [員工代號])"
          << "E1/carol" << ahead;
      QTest::newRow(qPrintable(QStringLiteral("customer, a short name missing") + how))
          << "客戶管理系統" << customer << customerNext << "錯誤" << "Return"
          << QStringList{"S", "h", "o", "r", "t", "Return", "Return", "F8"}
          << "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [客戶簡稱] || '/' || [客戶全銜] AS v FROM [客戶資料] "
             "ORDER BY [客戶代號])"
          << "Short/Short有限公司" << ahead;
      QTest::newRow(qPrintable(QStringLiteral("order, a customer's code naming none") + how))
          << "訂單作業系統" << order << orderNext << "客戶輔助視窗" << "Escape"
          << QStringList{"BackSpace", "C", "0", "0", "1", "Return", "J", "o", "b", "F8"}
          << "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [客戶代號] || '/' || [品名] AS v FROM [訂單作業] "
             "ORDER BY [訂單單號])"
          << "C001/Job" << ahead;
    }
  }
  void aRefusalTakesNoneOfTheKeysTypedOnForTheNextRecord() {
    if (setting_.imOn) QSKIP("the input method composes the letters");
    QFETCH(QString, window);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, next);
    QFETCH(QString, box);
    QFETCH(QString, closing);
    QFETCH(QStringList, finish);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, ahead);
    {
      // An employee, a customer and an order stored before, so that each
      // window opens on a record.
      qn::db::Connection c(connection_);
      c.execute(QStringLiteral("INSERT OR IGNORE INTO [員工資料] ([員工代號], [員工姓名]) VALUES ('E0', '甲')"));
      c.execute(QStringLiteral("INSERT OR IGNORE INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜]) VALUES ('C001', '甲', '甲公司')"));
      if (scalar(QStringLiteral("SELECT COUNT(*) FROM [訂單作業]")) == QLatin1String("0"))
        c.execute(QStringLiteral(
            "INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
            "[進紙數量], [完工數量], [廠商簡稱], [機別], [送貨狀態], [送貨], [出庫數量], [原出庫數量]) "
            "VALUES ('0000000001', '1151219', 'C001', 'Job0', '菊8', '亮油', '單面', 1000, 0, '', '', 'N', '', 0, 0)"));
    }
    // The employees E1 and after are this test's.
    qn::db::Connection(connection_).execute(QStringLiteral("DELETE FROM [員工資料] WHERE [員工代號] <> 'E0'"));
    QString w;
    if (window == QStringLiteral("人事管理系統")) w = openFromMenu(window, QStringLiteral("m薪資"), 5, 1);
    else if (window == QStringLiteral("客戶管理系統"))
      w = open(window, QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    else w = open(window, QStringLiteral("cmd訂單作業"), QStringLiteral("img訂單作業系統1"));
    QVERIFY(!w.isEmpty());
    const QString before = scalar(stored);
    const qsizetype said = logged().size();
    const int rung = x_.bells();
    const qint64 pid = program_.processId();
    if (ahead) ::kill(pid_t(pid), SIGSTOP);
    const bool typed = !x_.xdo(QStringList{"key", "--delay", "100"} + refused + next).isNull();
    if (ahead) ::kill(pid_t(pid), SIGCONT);
    QVERIFY(typed);
    // What refuses is on the screen, and took none of the keys: the clerk
    // closes it, and what he types finishes the record it refused.
    QVERIFY2(answerRefusal(box, closing), qPrintable(box + " did not show, or did not close"));
    QVERIFY(waitKeyboardOn(w));
    QCOMPARE(scalar(stored), before);
    QCOMPARE(x_.bells(), rung + 1);
    QVERIFY(keys(finish));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QVERIFY(x_.waitGone(QStringLiteral("^資料儲存$")));
    // The record finished is the last one stored.
    QCOMPARE(scalar(stored), before.isEmpty() ? expected : before + QLatin1Char(';') + expected);
    QStringList titles;
    for (const QString& line : saidSince(said, box == QStringLiteral("錯誤") ? 2 : 1))
      titles << line.section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(titles.last(), QStringLiteral("資料儲存"));
    QVERIFY(!titles.contains(QStringLiteral("資料更新")));
  }

  // An update refused because the record was changed since it was shown
  // (another workstation's save), the question answered with y and the Enter
  // typed right after it, 80 ms apart: the Enter does not close the box that
  // says nothing was saved (one beep); it takes the Enter typed once it has
  // been on the screen, and the stored record is the other workstation's.
  void anUpdateRefusedIsNotClosedByTheEnterTypedAfterTheAnswer() {
    if (setting_.imOn) QSKIP("the input method composes the letters");
    QVERIFY(!scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]")).isEmpty());
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    // The window opens on the highest code, in 修改; another workstation
    // changes that customer meanwhile.
    const QString key = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    {
      qn::db::Connection c(connection_);
      c.execute(QStringLiteral("UPDATE [客戶資料] SET [備註] = 'elsewhere' WHERE [客戶代號] = ?"), {key});
    }
    const QPoint memo = customerSpot(QStringLiteral("txt備註"));
    QVERIFY(memo.x() >= 0);
    const qsizetype said = logged().size();
    QVERIFY(clickAt(w, memo) && keys({"ctrl+a"}) && type(QStringLiteral("mine")) && keys({"F8"}));
    QVERIFY(!waitAsked(QStringLiteral("詢問")).isEmpty());
    const int rung = x_.bells();
    QVERIFY(!x_.xdo({"key", "--delay", "80", "y", "Return"}).isNull());
    // The Enter was dropped, with its beep; the box stays.
    QVERIFY(QTest::qWaitFor([&] { return x_.bells() > rung; }, 10000));
    QCOMPARE(x_.bells(), rung + 1);
    const QString refusal = x_.waitWindow(QStringLiteral("^(更新錯誤|資料更新)$"), 5000);
    QVERIFY2(!refusal.isEmpty(), "the refusal was closed by the Enter typed after the answer");
    QCOMPARE(x_.xdo({"getwindowname", refusal}).trimmed(), QStringLiteral("更新錯誤"));
    QVERIFY(answerRefusal(QStringLiteral("更新錯誤")));
    const QStringList lines = saidSince(said, 2);
    QCOMPARE(lines.value(0), QStringLiteral("詢問\t確定更新此筆資料?\t是"));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("更新錯誤\t此筆資料在畫面顯示後已被修改或刪除")), qPrintable(lines.value(1)));
    QCOMPARE(scalar(QStringLiteral("SELECT [備註] FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key)), QStringLiteral("elsewhere"));
  }

  // The window manager slow to put the question on the screen (stopped for
  // a moment): a 'y' typed while the box exists but is not yet there never
  // answers it; the customer is kept.
  void aQuestionNotYetOnTheScreenTakesNoKey() {
    if (!setting_.windowManager) QSKIP("without a window manager a box is on the screen as soon as it is asked for");
    QVERIFY(!scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]")).isEmpty());
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    const QString key = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key);
    const qsizetype said = logged().size();
    QVERIFY(x_.stopWindowManager());
    const auto resume = qScopeGuard([&] { (void)x_.resumeWindowManager(); });
    QVERIFY(keys({"F3"}));
    QVERIFY2(!x_.waitHiddenWindow(QStringLiteral("^刪除詢問$")).isEmpty(), "the question was not made");
    // Typed while it is not on the screen (the program reads it before the
    // box is mapped, whenever the window manager goes on).
    QVERIFY(keys({"y"}));
    QVERIFY(x_.resumeWindowManager());
    QVERIFY(!x_.waitWindow(QStringLiteral("^刪除詢問$")).isEmpty());
    QVERIFY(answerRefusal(QStringLiteral("刪除詢問"), QStringLiteral("n")));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("刪除詢問\t確定要刪除此筆資料?\t否")});
    QCOMPARE(scalar(count), QStringLiteral("1"));
  }

  // The input method stops for three seconds while a word is open in its
  // box (as a loaded machine makes it late; the program waits four for a
  // word open): the keys typed meanwhile wait for it and compose, and the
  // word is stored as composed, at several moments in the word; and a word
  // left open at F8 with a syllable not finished is stored once, as it
  // shows.
  void aWordComposesThroughAPauseOfTheInputMethod_data() {
    QTest::addColumn<int>("before");  // keys typed before the input method stops
    QTest::newRow("in the first syllable") << 1;
    QTest::newRow("in the second syllable") << 5;
    QTest::newRow("in the third syllable") << 9;
  }
  void aWordComposesThroughAPauseOfTheInputMethod() {
    if (!setting_.imOn) QSKIP("no input method composes here");
    QFETCH(int, before);
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString typed = QString::fromUtf8(kWords[0].keys) + QString::fromUtf8(kWords[1].keys);  // 上光印刷
    const QRect shortName = customerArea(QStringLiteral("txt客戶簡稱"));
    QVERIFY(shortName.isValid());
    QVERIFY(keys({"F1", "Tab"}));
    QVERIFY(x_.inputMethod(true));
    const qsizetype said = logged().size();
    // The word is open in its box (what it composes shows there) when the
    // input method stops.
    const int empty = marksIn(w, shortName);
    QVERIFY(empty >= 0);
    QVERIFY(type(typed.left(before)));
    QVERIFY2(QTest::qWaitFor([&] { return marksIn(w, shortName) > empty + 60; }, 20000), "the keys did not compose");
    QVERIFY(x_.stopInputMethod());
    QElapsedTimer stopped;
    stopped.start();
    const auto resume = qScopeGuard([&] { (void)x_.resumeInputMethod(); });
    QVERIFY(type(typed.mid(before)) && keys({"Return", "Return", "F8"}));
    // Three seconds stopped in all, however long the typing took.
    QTest::qWait(int(std::max<qint64>(0, 3000 - stopped.elapsed())));
    QVERIFY(x_.resumeInputMethod());
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] WHERE [客戶代號] > '%1'").arg(first)),
             QStringLiteral("上光印刷/上光印刷有限公司"));
  }
  void aWordLeftOpenAtF8IsStoredOnceAsItShows() {
    if (!setting_.imOn) QSKIP("no input method composes here");
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QPoint memo = customerSpot(QStringLiteral("txt備註"));
    QVERIFY(memo.x() >= 0);
    QVERIFY(keys({"F1", "Tab"}));
    QVERIFY(x_.inputMethod(true));
    const qsizetype said = logged().size();
    // 上光 for the names; in 備註 上 and a syllable not finished (ㄍㄨㄤ), F8.
    QVERIFY(type(QString::fromUtf8(kWords[0].keys)) && keys({"Return", "Return"}) && clickAt(w, memo) &&
            type(QStringLiteral("g;4ej;")) && keys({"F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [客戶簡稱] || '/' || [備註] FROM [客戶資料] WHERE [客戶代號] > '%1'").arg(first)),
             QStringLiteral("上光/上ㄍㄨㄤ"));
  }

  // Orders typed ahead, each through a look-up that a code naming nothing
  // opens and Esc closes, and a drop-down whose proposed value the typing
  // replaces, the program busy after each save: every order is stored with
  // what was typed, none loses a key or keeps a box's old text. (The look-up
  // says the code named nothing: it takes the Esc typed once it is on the
  // screen, and the keys after it are typed ahead again. Letters as they
  // stand: with 注音 on they would compose.)
  void ordersTypedAheadThroughALookUp() {
    if (setting_.imOn) QSKIP("the input method composes the letters");
    const QString customer = scalar(QStringLiteral("SELECT MIN([客戶代號]) FROM [客戶資料]"));
    QVERIFY(!customer.isEmpty());
    const QString w = open(QStringLiteral("訂單作業系統"), QStringLiteral("cmd訂單作業"), QStringLiteral("img訂單作業系統1"));
    QVERIFY(!w.isEmpty());
    const QString last = scalar(QStringLiteral("SELECT IFNULL(MAX([訂單單號]), '') FROM [訂單作業]"));
    const qsizetype said = logged().size();
    constexpr int kOrders = 4;
    QStringList want;
    for (int n = 1; n <= kOrders; ++n) {
      want << QStringLiteral("%1/Job%2/C/").arg(customer).arg(n);
      // The customer's code and Enter: 品名. Six Enters reach 載紙地點, whose
      // code 9 names no place: its look-up opens, Esc closes it and brings the
      // clerk back to the code, which BackSpace clears; two Enters reach 機別,
      // whose proposed A the C typed replaces.
      QVERIFY(keys({"F1"}) && type(customer) && keys({"Return"}) && type(QStringLiteral("Job%1").arg(n)) &&
              keys({"Return", "Return", "Return", "Return", "Return", "Return", "9", "Return"}));
      QVERIFY(answerRefusal(QStringLiteral("廠商輔助視窗"), QStringLiteral("Escape")));
      QVERIFY(keys({"BackSpace", "Return", "Return"}) && type(QStringLiteral("C")));
      if (setting_.lock) holdTheLock();
      QVERIFY(keys({"F8"}));
      if (setting_.stopMs) stopFor(setting_.stopMs);
      QVERIFY(keys({"Return"}));
    }
    const QString rows = QStringLiteral(
                             "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [客戶代號] || '/' || [品名] || '/' || [機別] || '/' || "
                             "IFNULL([載紙地點], '') AS v FROM [訂單作業] WHERE [訂單單號] > '%1' ORDER BY [訂單單號])")
                             .arg(last);
    const QString all = want.join(QLatin1Char(';'));
    (void)QTest::qWaitFor([&] { return scalar(rows) == all; }, 60000);
    QCOMPARE(scalar(rows), all);
    QCOMPARE(saidSince(said, kOrders), QStringList(kOrders, QStringLiteral("資料儲存\t資料儲存完畢!\t確定")));
  }

  // A look-up closed, a modal editor closed: the keyboard, and the input
  // method with it, are back in the window beneath, with a window manager
  // or without one.
  void theKeyboardComesBackToTheWindowBeneath() {
    // The order window opens on a new order with the customer's box in hand;
    // a code of no customer opens the customer look-up, which says so: Enter,
    // once it takes keys, chooses.
    QVERIFY(!scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]")).isEmpty());
    const QString w = open(QStringLiteral("訂單作業系統"), QStringLiteral("cmd訂單作業"), QStringLiteral("img訂單作業系統1"));
    QVERIFY(!w.isEmpty());
    QVERIFY(type(QStringLiteral("9")) && keys({"Return"}));
    const QString lookup = x_.waitWindow(QStringLiteral("^客戶輔助視窗$"));
    QVERIFY(!lookup.isEmpty());
    QVERIFY(waitKeyboardOn(lookup));
    QVERIFY(answerRefusal(QStringLiteral("客戶輔助視窗")));
    QVERIFY2(waitKeyboardOn(w), "the keyboard did not come back to the order window");
    // 品名 has the focus: the product's name typed there, in 注音 when on.
    const Word& word = kWords[0];
    const QString name = setting_.imOn ? QString::fromUtf8(word.composed) : QString::fromUtf8(word.keys).trimmed();
    if (setting_.imOn) QVERIFY(x_.inputMethod(true));
    QVERIFY(type(QString::fromUtf8(word.keys)));
    if (setting_.imOn) QVERIFY(keys({"Return"}));
    const qsizetype said = logged().size();
    QVERIFY(keys({"F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QVERIFY(x_.waitGone(QStringLiteral("^資料儲存$")));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [品名] FROM [訂單作業] ORDER BY [訂單單號] DESC LIMIT 1")), name);
    closeAll();

    // The user editor, a modal window over the users' list, closed with Esc.
    QVERIFY(!x_.xdo({"windowraise", main_}).isNull() && x_.focus(main_));
    QVERIFY(clickAt(main_, qn::test::menuSpot(QStringLiteral("m維護"))) && keys({"Down", "Down", "Down", "Return"}));
    const QString users = x_.waitWindow(QStringLiteral("^系統權限管理$"));
    QVERIFY(!users.isEmpty());
    QVERIFY(waitKeyboardOn(users));
    // The list's 新增 key.
    QVERIFY(clickAt(users, usersSpot(QStringLiteral("新增"))));
    const QString editor = x_.waitWindow(QStringLiteral("^使用者設定$"));
    QVERIFY(!editor.isEmpty());
    QVERIFY(waitKeyboardOn(editor));
    QVERIFY(keys({"Escape"}));
    QVERIFY(x_.waitGone(QStringLiteral("^使用者設定$")));
    QVERIFY2(waitKeyboardOn(users), "the keyboard did not come back to the users' list");
  }

  // 注音 typed into a line grid's cell that is current but not being edited
  // composes there as in a box, in the lines of a quotation, a delivery note,
  // an invoice, an expense voucher and a price list: the input method switched on
  // while the cell stands selected, its first key composing, what it
  // composes landing whole in the cell's editor, and a composition still
  // open at the save landing there too; the lines are stored with the words
  // composed. With the input method loaded and off, the keys go in as the
  // letters they are.
  void lineGridCellsTakeTheInputMethod_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kGridWindows)); ++i) QTest::newRow(kGridWindows[i].title) << i;
  }
  void lineGridCellsTakeTheInputMethod() {
    if (setting_.im.isEmpty()) QSKIP("no input method");
    QFETCH(int, index);
    const GridWindow& g = kGridWindows[index];
    const QString form = QString::fromUtf8(g.form);
    {
      // A customer, a vendor, and an order to deliver numbered before any the program gives.
      qn::db::Connection c(connection_);
      c.execute(QStringLiteral("INSERT OR IGNORE INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜]) VALUES ('C001', '甲', '甲公司')"));
      c.execute(QStringLiteral("INSERT OR IGNORE INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類]) VALUES ('V01', '上紙廠', '上游')"));
      c.execute(QStringLiteral(
          "INSERT OR IGNORE INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
          "[進紙數量], [完工數量], [廠商簡稱], [機別], [送貨狀態], [送貨], [出庫數量], [原出庫數量]) "
          "VALUES ('0000000001', '1151219', 'C001', '月曆', '菊8', '亮油', '單面', 1000, 0, '', '', 'N', '', 0, 0)"));
    }
    // Plain letters in the boxes: ibus is switched for every window at once.
    if (setting_.im == QLatin1String("ibus")) QVERIFY(x_.inputMethod(false));
    QString w;
    if (g.menu) {
      QVERIFY(!x_.xdo({"windowraise", main_}).isNull() && x_.focus(main_));
      QStringList down;
      for (int i = 0; i < g.item; ++i) down << QStringLiteral("Down");
      QVERIFY(clickAt(main_, qn::test::menuSpot(QString::fromUtf8(g.menu))) && keys(down << QStringLiteral("Return")));
      w = x_.waitWindow(QStringLiteral("^%1$").arg(QString::fromUtf8(g.title)));
      QVERIFY(!w.isEmpty() && waitKeyboardOn(w));
    } else {
      w = open(QString::fromUtf8(g.title), QString::fromUtf8(g.section), QString::fromUtf8(g.picture));
    }
    QVERIFY(!w.isEmpty());
    // 離開 closes it, whatever the test found (the quotation takes no Esc).
    const auto leave = qScopeGuard([&] {
      if (clickAt(w, qn::test::keyOf(form, QStringLiteral("離開"))))
        (void)x_.waitGone(QStringLiteral("^%1$").arg(QString::fromUtf8(g.title)));
    });
    for (const auto& [box, text] : g.boxes)
      QVERIFY(clickAt(w, qn::test::keyOf(form, QString::fromUtf8(box))) && keys({"ctrl+a"}) && type(QString::fromUtf8(text)) &&
              keys({"Return"}));
    bool switched = false;
    QStringList want;
    for (const Cell& c : g.cells) {
      if (c.clicked) QVERIFY(clickAt(w, qn::test::cellOf(form, QStringLiteral("fml明細"), c.row, QString::fromUtf8(c.heading))));
      if (c.text) {
        QVERIFY(type(QString::fromUtf8(c.text)) && keys({"Return"}));
        continue;
      }
      const Word& word = kWords[c.word];
      if (setting_.imOn && !switched) {
        // Switched on in the cell that stands selected: fcitx's trigger key goes to the grid.
        QVERIFY2(x_.inputMethod(true), "the input method did not switch on in a selected cell");
        switched = true;
      }
      QVERIFY(type(QString::fromUtf8(word.keys)));
      // Enter commits the composition, Enter ends the edit.
      if (!c.leftOpen) QVERIFY(keys(setting_.imOn ? QStringList{"Return", "Return"} : QStringList{"Return"}));
      want << (setting_.imOn ? QString::fromUtf8(word.composed) : QString::fromUtf8(word.keys).trimmed());
    }
    const qsizetype said = logged().size();
    if (QString::fromUtf8(g.save) == QLatin1String("F8")) QVERIFY(keys({"F8"}));
    else QVERIFY(clickAt(w, qn::test::keyOf(form, QString::fromUtf8(g.save))));
    for (const QString& a : g.answered) {
      const QString title = a.section('|', 0, 0);
      QVERIFY2(!waitAsked(title).isEmpty(), qPrintable(title + " did not show"));
      QVERIFY(keys({a.section('|', 1)}));
      QVERIFY(x_.waitGone(QStringLiteral("^%1$").arg(title)));
    }
    QStringList titles, wantTitles;
    for (const QString& line : saidSince(said, g.answered.size())) titles << line.section(QLatin1Char('\t'), 0, 0);
    for (const QString& a : g.answered) wantTitles << a.section('|', 0, 0);
    QCOMPARE(titles, wantTitles);
    QString expected = QString::fromUtf8(g.expected);
    for (const QString& word : want) expected = expected.arg(word);
    QCOMPARE(scalar(QString::fromUtf8(g.stored)), expected);
  }

  // F8 while a composition is still open (the product's name composed and
  // not yet committed with Enter): the order is saved with what was composed.
  void aCompositionOpenAtF8IsSaved() {
    if (!setting_.imOn) QSKIP("no input method composes here");
    const QString customer = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    QVERIFY(!customer.isEmpty());
    const QString w = open(QStringLiteral("訂單作業系統"), QStringLiteral("cmd訂單作業"), QStringLiteral("img訂單作業系統1"));
    QVERIFY(!w.isEmpty());
    // The customer's code and Enter: 品名 has the focus.
    QVERIFY(type(customer) && keys({"Return"}));
    QVERIFY(x_.inputMethod(true));
    const qsizetype said = logged().size();
    QVERIFY(type(QString::fromUtf8(kWords[1].keys)) && keys({"F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^(資料儲存|訊息)$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [客戶代號] || '/' || [品名] FROM [訂單作業] ORDER BY [訂單單號] DESC LIMIT 1")),
             customer + QStringLiteral("/印刷"));
  }

  // Floods of the pointer's moves at full speed (xdotool's moves chained in
  // one call, as fast as the display takes them), over the idle program and
  // over the program stopped while the clerk goes on: the click after each
  // acts, and the record typed among them, its short name in a box clicked
  // after a flood, is stored as typed.
  void inputGoesOnThroughFloodsOfPointerMoves() {
    QVERIFY(flood(main_));
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY2(!w.isEmpty(), "the clicks after the pointer's moves opened nothing");
    if (setting_.imOn) QVERIFY(x_.inputMethod(true));
    const QPoint shortName = customerSpot(QStringLiteral("txt客戶簡稱"));
    QVERIFY(shortName.x() >= 0);
    const Word& word = kWords[2];
    const QString typed = QString::fromUtf8(word.keys);
    const QString name = (setting_.imOn ? QString::fromUtf8(word.composed) : typed).trimmed();
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const qsizetype said = logged().size();
    const qint64 pid = program_.processId();
    ::kill(pid_t(pid), SIGSTOP);
    const bool made = keys({"F1"}) && flood(w) && clickAt(w, shortName) && flood(w) && type(typed) &&
                      keys({"Return", "Return"}) && flood(w) && keys({"F8"});
    ::kill(pid_t(pid), SIGCONT);
    QVERIFY(made);
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] WHERE [客戶代號] > '%1'")
                        .arg(first)),
             QStringLiteral("%1/%1有限公司").arg(name));
  }

  // A save's question answered with y and the Enter typed right after it,
  // 80 ms apart, as a fast clerk answers and closes what follows: the Enter
  // closes the notice the answer brought, and the box clicked and typed
  // into next takes what is typed, in 注音 too.
  void theKeyTypedAfterAnAnswerGoesToWhatTheAnswerOpens() {
    QVERIFY(!scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]")).isEmpty());
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    // The window opens on the highest code, in 修改. With 注音 on, words are
    // composed into two boxes of text (Enter commits each); else a text and
    // a number.
    const QString key = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString secondBox = setting_.imOn ? QStringLiteral("負責人") : QStringLiteral("行動電話");
    const QPoint memo = customerSpot(QStringLiteral("txt備註"));
    const QPoint second = customerSpot(QStringLiteral("txt") + secondBox);
    QVERIFY(memo.x() >= 0 && second.x() >= 0);
    if (setting_.imOn) QVERIFY(x_.inputMethod(true));
    const auto typeInto = [&](const QPoint& at, int word, const QString& plain) {
      if (!clickAt(w, at)) return false;
      return setting_.imOn ? type(QString::fromUtf8(kWords[word].keys)) && keys({"Return"}) : type(plain);
    };
    const QString first = setting_.imOn ? QString::fromUtf8(kWords[0].composed) : QStringLiteral("answered");
    const QString then = setting_.imOn ? QString::fromUtf8(kWords[1].composed) : QStringLiteral("0933");
    const qsizetype said = logged().size();
    QVERIFY(typeInto(memo, 0, first) && keys({"F8"}));
    QVERIFY(!waitAsked(QStringLiteral("詢問")).isEmpty());
    QVERIFY(!x_.xdo({"key", "--delay", "80", "y", "Return"}).isNull());
    QVERIFY2(x_.waitGone(QStringLiteral("^(詢問|資料更新)$"), 10000), "the Enter after the answer left its notice open");
    QVERIFY(typeInto(second, 1, then) && keys({"F8"}));
    QVERIFY(!waitAsked(QStringLiteral("詢問")).isEmpty());
    QVERIFY(keys({"Return"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料更新$")).isEmpty());
    QVERIFY(keys({"Return"}));
    const QStringList updated{QStringLiteral("詢問\t確定更新此筆資料?\t是"), QStringLiteral("資料更新\t資料更新完畢!\t確定")};
    QCOMPARE(saidSince(said, 4), updated + updated);
    QCOMPARE(scalar(QStringLiteral("SELECT [備註] || '/' || [%1] FROM [客戶資料] WHERE [客戶代號] = '%2'").arg(secondBox, key)),
             first + QLatin1Char('/') + then);
  }

  // The input method stops answering (stopped, as a hung one is): what the
  // clerk types and clicks still acts at once, as plain letters, the record
  // typed is stored while the input method is still stopped; once it goes
  // on, 注音 composes again.
  void aSilentInputMethodHoldsUpNothing() {
    if (!setting_.imOn) QSKIP("no input method composes here");
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    QVERIFY(x_.inputMethod(true));
    const QPoint shortName = customerSpot(QStringLiteral("txt客戶簡稱"));
    QVERIFY(shortName.x() >= 0);
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString rows = QStringLiteral(
                             "SELECT GROUP_CONCAT(v, ';') FROM (SELECT [客戶簡稱] || '/' || [客戶全銜] AS v FROM [客戶資料] "
                             "WHERE [客戶代號] > '%1' ORDER BY [客戶代號])")
                             .arg(first);
    const qsizetype said = logged().size();
    QVERIFY(x_.stopInputMethod());
    struct Resume {
      const qn::test::XDisplay& x;
      ~Resume() { (void)x.resumeInputMethod(); }
    } resume{x_};
    QVERIFY(keys({"F1"}) && clickAt(w, shortName) && type(QStringLiteral("plain")) && keys({"Return", "Return", "F8"}));
    QVERIFY2(!x_.waitWindow(QStringLiteral("^資料儲存$"), 20000).isEmpty(), "the keys waited for the stopped input method");
    QVERIFY(keys({"Return"}));
    (void)QTest::qWaitFor([&] { return !scalar(rows).isEmpty(); }, 20000);
    QCOMPARE(scalar(rows), QStringLiteral("plain/plain有限公司"));
    QVERIFY(x_.resumeInputMethod());
    const Word& word = kWords[3];
    QVERIFY(keys({"F1", "Tab"}) && type(QString::fromUtf8(word.keys)) && keys({"Return", "Return", "F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    const QString composed = QString::fromUtf8(word.composed);
    const QString both = QStringLiteral("plain/plain有限公司;%1/%1有限公司").arg(composed);
    (void)QTest::qWaitFor([&] { return scalar(rows) == both; }, 20000);
    QCOMPARE(scalar(rows), both);
    QCOMPARE(saidSince(said, 2), QStringList(2, QStringLiteral("資料儲存\t資料儲存完畢!\t確定")));
  }

  // A composition still open in a box when the clerk clicks into another
  // lands in its own box once: the short name composed and left open, a
  // click into the full name, a word composed there (another, or the same
  // again) and Enter, Enter on to the next box; each box is stored with its
  // own word. (ibus's engine commits
  // the composition again as the toolkit ends it, into the box clicked.)
  void aCompositionEndedByAClickLandsOnce_data() {
    QTest::addColumn<int>("second");
    QTest::newRow("another word") << 3;
    QTest::newRow("the same word") << 2;
  }
  void aCompositionEndedByAClickLandsOnce() {
    if (!setting_.imOn) QSKIP("no input method composes here");
    QFETCH(int, second);
    const QString w = open(QStringLiteral("客戶管理系統"), QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1"));
    QVERIFY(!w.isEmpty());
    QVERIFY(x_.inputMethod(true));
    const QPoint fullName = customerSpot(QStringLiteral("txt客戶全銜"));
    QVERIFY(fullName.x() >= 0);
    const QString first = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const qsizetype said = logged().size();
    QVERIFY(keys({"F1", "Tab"}) && type(QString::fromUtf8(kWords[2].keys)) && clickAt(w, fullName) &&
            type(QString::fromUtf8(kWords[second].keys)) && keys({"Return", "Return", "F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^資料儲存$")).isEmpty());
    QVERIFY(keys({"Return"}));
    QCOMPARE(saidSince(said), QStringList{QStringLiteral("資料儲存\t資料儲存完畢!\t確定")});
    QCOMPARE(scalar(QStringLiteral("SELECT [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] WHERE [客戶代號] > '%1'").arg(first)),
             QStringLiteral("%1/%2").arg(QString::fromUtf8(kWords[2].composed), QString::fromUtf8(kWords[second].composed)));
  }

 private:
  // 1,500 pointer moves over the window `id`, at full speed: xdotool's moves
  // chained in one call.
  bool flood(const QString& id) {
    QStringList moves;
    for (int i = 0; i < 1500; ++i)
      moves << "mousemove" << "--window" << id << QString::number(20 + i * 37 % 500) << QString::number(60 + i * 53 % 400);
    return !x_.xdo(moves).isNull();
  }

  // Where the users' list shows its toolbar's key `text`.
  static QPoint usersSpot(const QString& text) {
    std::unique_ptr<QWidget> w(qn::core::makeWindow(QStringLiteral("frm系統權限管理")));
    if (!w) return {-1, -1};
    w->show();
    for (QToolButton* b : w->findChildren<QToolButton*>())
      if (b->text() == text) return b->mapTo(w.get(), b->rect().center());
    return {-1, -1};
  }
};

QTEST_MAIN(TestInputOrder)
#include "test_inputorder.moc"
