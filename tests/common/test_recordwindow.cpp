// The record-window pattern on a window of the tests' own: opening, modes,
// moves, the key-rename question, save, delete, the keys and the back buttons.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/common/testwindow.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"

using qn::common::模式;
using qn::test::addRow;
using qn::test::press;
using qn::test::ScriptedResponder;
using qn::test::TempDatabase;
using qn::test::TestWindow;

namespace {
// The buttons that act on a stored row, checked together as a group. In 新增 they disagree (save on,
// del off), so the group check serves the states where they agree: the locked window, 修改 and 列印.
const QStringList kRecordButtons = {"reload", "del", "save", "first", "previous", "next", "last"};

// A print panel that only notes what the window told it.
class NotingPrintPanel : public qn::common::PrintPanel {
 public:
  // Stores the arguments and does not call the base class. entries counts the calls, so a test can
  // tell one notice per entry into 列印 from a repeated one.
  void 進入列印(const QString& key, int length) override {
    shownKey = key;
    keyLength = length;
    ++entries;
  }
  QString shownKey;
  int keyLength = 0;
  int entries = 0;
};
// The window's own hooks: its question before a save, its rule for the
// rename question, and a query that starts again from the first option.
// A window with the key 預覽, counting its previews.
class PreviewWindow : public TestWindow {
 public:
  // settings() has to be static: it runs to build the argument of the base constructor, before
  // this object exists.
  PreviewWindow() : TestWindow(settings()) {}
  int previews = 0;
  static Settings settings() {
    Settings s = qn::test::testSettings();
    s.previewKey = true;
    return s;
  }

 protected:
  void 預覽資料() override { ++previews; }
};
class HookedWindow : public TestWindow {
 public:
  // Public, so a test can change the answers between two key presses; the hooks below read them at
  // the moment the window asks.
  bool renames = true;
  bool agrees = true;
  QList<bool> asked;  // the mode of every save's question: true for a change
  // Lets a test call 重設查詢 from outside the class.
  void startQueryAfresh() { 重設查詢(); }

 protected:
  bool 可修改代號() const override { return renames; }
  // Notes the question before answering it, so a refused save shows up in asked as well.
  bool 確認存檔(bool 修改) override {
    asked << 修改;
    return agrees;
  }
};
}  // namespace

// Qt Test runs the private slots as tests; the helpers above them stand outside that section and
// are not run. A test stores its rows first, because the window reads them on opening, then works
// the window by keys and clicks and compares three things: the boxes, the messages collected by ui
// and the rows in the database.
class TestRecordWindow : public QObject {
  Q_OBJECT

  qn::test::TestTables t;
  // References to the pointers inside t, not copies: what t.begin() puts there is seen through
  // these names, and a reset through db or ui empties t's own pointer.
  std::unique_ptr<TempDatabase>& db = t.db;
  std::unique_ptr<ScriptedResponder>& ui = t.ui;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // True if the whole group is in the state asked for. With on = false it means that none is
  // enabled, which is more than the opposite of a true result for on = true.
  bool recordButtonsEnabled(TestWindow& w, bool on) {
    for (const QString& k : kRecordButtons)
      if (w.按鈕(k)->isEnabled() != on) return false;
    return true;
  }
  // The column is put into the text because a column name cannot be a bound parameter; the key is
  // bound. Without a second argument it reads 名稱.
  QString stored(const QString& code, const QString& column = "名稱") {
    return db->scalar(QString("SELECT [%1] FROM [測試資料] WHERE [代號] = ?").arg(column), {code});
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { db.reset(); }
  // Runs before every test function and before each data row of moves. Many tests insert their own
  // A1, so they count on finding no rows left by the one before.
  void init() { t.begin(); }
  void cleanup() { ui.reset(); }

  // ---- Opening -------------------------------------------------------------------------------

  void emptyTableOpensLocked() {
    TestWindow w;
    open(w);
    // Compares the whole list of messages, so a second, unexpected message fails the test as well
    // as a missing one.
    QCOMPARE(ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(w.txt名稱->isReadOnly());
    QVERIFY(recordButtonsEnabled(w, false));
    // F1 still starts a new record; an empty table proposes nothing.
    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(!w.txt名稱->isReadOnly());
    QCOMPARE(w.txt代號->text(), QString());
    QVERIFY(w.按鈕("save")->isEnabled());
    // del stays off in 新增: the record on screen is not stored yet, so there is nothing to delete.
    QVERIFY(!w.按鈕("del")->isEnabled());
  }

  void opensOnHighestKeyWithFocusOnFirstBox() {
    // As text "A10" comes before "A9", since '1' is less than '9' at the second character. The
    // window therefore opens on A9, although 10 is the larger number.
    addRow(*db, "A9", "甲");
    addRow(*db, "A10", "乙");
    TestWindow w;
    open(w);
    QVERIFY(ui->texts().isEmpty());
    QCOMPARE(w.目前代號(), QString("A9"));  // text order
    QCOMPARE(w.txt名稱->text(), QString("甲"));
    QVERIFY(w.txt代號->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w.txt名稱);
    // The text is selected along with the focus, so the first key typed replaces it.
    QCOMPARE(w.txt名稱->selectedText(), QString("甲"));
    QVERIFY(recordButtonsEnabled(w, true));
    QVERIFY(w.按鈕("edit")->isChecked());
    QVERIFY(w.pic基本資料->isVisible());
  }

  // The key 預覽 stands between print and reload and works only while a
  // stored row is shown: not in 新增, 查詢 or 列印, nor once a row could not be shown.
  void previewKeyOnlyWithARowShown() {
    addRow(*db, "A1", "甲");
    PreviewWindow w;
    open(w);
    QAction* preview = w.按鈕("preview");
    QVERIFY(preview);
    const QList<QAction*> keys = w.Toolbar1->actions();
    QCOMPARE(keys.indexOf(preview) + 1, keys.indexOf(w.按鈕("reload")));
    // With print at position i and the separator at i + 1, preview is at i + 2, and i < i + 2 - 1
    // holds. Were they side by side, i < i + 1 - 1 would be false.
    QVERIFY(keys.indexOf(w.按鈕("print")) < keys.indexOf(preview) - 1);  // a separator between
    QVERIFY(preview->isEnabled());
    preview->trigger();
    QCOMPARE(w.previews, 1);
    QCOMPARE(w.返回模式(), 模式::修改);
    press(w, Qt::Key_F1);
    QVERIFY(!preview->isEnabled());
    press(w, Qt::Key_F2);
    QVERIFY(!preview->isEnabled());
    w.回前畫面();
    QVERIFY(!preview->isEnabled());  // back in 新增
    w.修改資料();
    QVERIFY(preview->isEnabled());
    press(w, Qt::Key_F4);
    QVERIFY(!preview->isEnabled());
    w.修改資料();
    // Empties the table behind the window's back, so the move finds no row to show. The key must
    // go off here although no other mode was chosen.
    db->execute("DELETE FROM [測試資料]");
    w.移動(QStringLiteral("第一筆"));
    QVERIFY(!preview->isEnabled());
    // Without previewKey in its settings the window has no such button, and 按鈕 gives null for the
    // name.
    TestWindow plain;
    QVERIFY(!plain.按鈕("preview"));
  }

  void openingKeyShowsThatRowOnceAndIsEmptied() {
    // B1 is the highest key and would be shown by default, so seeing 甲 proves that the opening key
    // was used.
    addRow(*db, "A1", "甲");
    addRow(*db, "B1", "乙");
    // The settings hold a pointer to this string and the window writes to it, so it is declared
    // before the window and outlives it.
    QString opening = "A1";
    auto s = qn::test::testSettings();
    s.openingKey = &opening;
    TestWindow w(s);
    open(w);
    QCOMPARE(w.txt名稱->text(), QString("甲"));
    QVERIFY(opening.isEmpty());
  }

  // A key without a row (deleted at another workstation) says the row is
  // gone, not that the database failed.
  void openingKeyOfMissingRowLocksUntilAMove() {
    addRow(*db, "A1", "甲");
    QString opening = "Z9";
    auto s = qn::test::testSettings();
    s.openingKey = &opening;
    TestWindow w(s);
    open(w);
    QCOMPARE(ui->texts(), QStringList{"此筆資料已不存在, 無法顯示!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Warning);
    QVERIFY(w.txt名稱->isReadOnly());
    // Ctrl+Home does not depend on the missing key: it goes to the first stored row, and a
    // successful display unlocks the boxes.
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt名稱->text(), QString("甲"));
    QVERIFY(!w.txt名稱->isReadOnly());
  }

  // A row that failed to show locks the record's boxes, not the query's:
  // the clerk can still type a condition and find the rows.
  void aFailedDisplayLeavesTheQueryBoxesOpen() {
    // The two rows differ in 備註, so that the condition 乙 typed below can match B1 and not A1.
    addRow(*db, "A1", "一", "甲");
    addRow(*db, "B1", "二", "乙");
    QString opening = "Z9";
    auto s = qn::test::testSettings();
    s.openingKey = &opening;
    TestWindow w(s);
    open(w);
    QCOMPARE(ui->texts(), QStringList{"此筆資料已不存在, 無法顯示!"});
    QVERIFY(w.txt名稱->isReadOnly());
    qn::common::QueryPanel* p = w.pic查詢明細表;
    press(w, Qt::Key_F2);
    QVERIFY(p->isVisible());
    p->選擇條件(2);
    QLineEdit* box = p->txt查詢內容[0];
    QVERIFY(!box->isReadOnly());
    box->setFocus();
    // Types through key events on purpose: setText would fill even a read-only QLineEdit and prove
    // nothing about the lock.
    qn::test::typeKeys(box, "乙");
    QCOMPARE(box->text(), QString("乙"));
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("B1"));
  }

  // ---- Moves ---------------------------------------------------------------------------------

  void moves_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as int, because QFETCH needs exactly the type given to addColumn;
    // moves casts them back to the Qt types when it presses the key.
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("next") << "A1" << int(Qt::Key_PageDown) << none << "B2" << "";
    QTest::newRow("previous") << "C3" << int(Qt::Key_PageUp) << none << "B2" << "";
    QTest::newRow("previous with shift") << "C3" << int(Qt::Key_PageUp) << shift << "B2" << "";
    QTest::newRow("first") << "C3" << int(Qt::Key_Home) << ctrl << "A1" << "";
    QTest::newRow("last") << "A1" << int(Qt::Key_End) << ctrl << "C3" << "";
    // Starts on C3 rather than A1, since on the first row a wrongly accepted Home could not be
    // told from no move by the key alone.
    QTest::newRow("ctrl+shift+home does not move") << "C3" << int(Qt::Key_Home) << (ctrl | shift) << "C3" << "";
    QTest::newRow("previous on the first") << "A1" << int(Qt::Key_PageUp) << none << "A1"
                                           << "目前的資料錄位置在第一筆!";
    QTest::newRow("next on the last") << "C3" << int(Qt::Key_PageDown) << none << "C3"
                                      << "目前的資料錄位置在最後一筆!";
  }
  void moves() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, to);
    QFETCH(QString, message);
    addRow(*db, "A1", "一");
    addRow(*db, "B2", "二");
    addRow(*db, "C3", "三");
    TestWindow w;
    open(w);
    // Puts the window on the starting row, as it opens on C3 whatever the data row says. The
    // messages are cleared afterwards so that only those of the tested key are compared.
    w.顯示所選資料(from);
    ui->clear();
    // A marker in a box the rows leave empty: a reload would wipe it, so it shows whether the
    // boxes were read again.
    qn::test::typeOver(w.txt備註, "typed");
    press(w, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(w.目前代號(), to);
    QCOMPARE(w.txt代號->text(), to);
    // An empty message in the data row means that no message at all may appear, not one with an
    // empty text.
    QCOMPARE(ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // At an end the boxes are not reloaded: what was typed stays.
    if (!message.isEmpty()) QCOMPARE(w.txt備註->text(), QString("typed"));
    QVERIFY(w.txt代號->isReadOnly());
  }

  void movesFromAKeyDeletedMeanwhileGoToItsNeighbours() {
    addRow(*db, "A1", "一");
    addRow(*db, "B2", "二");
    addRow(*db, "C3", "三");
    TestWindow w;
    open(w);
    w.顯示所選資料("B2");
    // The window still stands on B2. The move looks for the neighbour of that key, not for the row
    // itself, so PageDown reaches C3.
    db->execute("DELETE FROM [測試資料] WHERE [代號] = 'B2'");
    press(w, Qt::Key_PageDown);
    QCOMPARE(w.txt名稱->text(), QString("三"));
    // The display fails, yet B2 remains the position to move from: PageUp goes to A1, not back
    // from C3 to the row before it, and the boxes open again.
    w.顯示所選資料("B2");  // the missing row: boxes locked
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt名稱->text(), QString("一"));
    QVERIFY(!w.txt名稱->isReadOnly());
  }

  // The key-set form: the keys read once when 修改 is entered, the moves
  // through that list, position and count in the status bar; a row saved
  // elsewhere meanwhile is reached once it is opened by its key.
  void movesOverAKeySet() {
    addRow(*db, "A1", "一");
    addRow(*db, "B2", "二");
    addRow(*db, "C3", "三");
    auto settings = qn::test::testSettings();
    settings.keySet = true;
    TestWindow w(settings);
    open(w);
    // Captures the window by reference and reads the four labels at each call, so every comparison
    // sees the current status bar.
    auto status = [&w] {
      return QStringList{w.狀態列[0]->text(), w.狀態列[1]->text(), w.狀態列[2]->text(), w.狀態列[3]->text()};
    };
    QCOMPARE(w.目前代號(), QString("C3"));
    QCOMPARE(status(), (QStringList{"目前筆數", "3", "總筆數", "3"}));
    addRow(*db, "B5", "五");  // not in the set until 修改 runs again
    press(w, Qt::Key_PageUp);
    // B5 sorts between B2 and C3, so a move that asked the table would have stopped there. The
    // list read on entering 修改 goes from C3 straight to B2, position 2 of 3.
    QCOMPARE(w.txt名稱->text(), QString("二"));
    QCOMPARE(status(), (QStringList{"目前筆數", "2", "總筆數", "3"}));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    ui->clear();
    press(w, Qt::Key_PageUp);
    QCOMPARE(ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    QCOMPARE(status(), (QStringList{"目前筆數", "1", "總筆數", "3"}));
    w.顯示所選資料("B5");
    QCOMPARE(w.txt名稱->text(), QString("五"));
    // Opening B5 by its key puts it into the list at its sorted place: A1, B2, B5, C3, hence
    // position 3 of 4. The next PageDown then reaches C3 as 4 of 4.
    QCOMPARE(status(), (QStringList{"目前筆數", "3", "總筆數", "4"}));
    press(w, Qt::Key_PageDown);
    QCOMPARE(w.txt名稱->text(), QString("三"));
    QCOMPARE(status(), (QStringList{"目前筆數", "4", "總筆數", "4"}));
    press(w, Qt::Key_F1);
    // A new record has no position yet, so a text stands in its place, while the total still
    // counts the 4 stored rows.
    QCOMPARE(status(), (QStringList{"目前筆數", "新增中...", "總筆數", "4"}));
    press(w, Qt::Key_F2);
    QCOMPARE(w.狀態列[0]->text(), QString("查詢筆數"));
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    // The query used the same labels for its own count; going back must restore the ones for 新增.
    QCOMPARE(status(), (QStringList{"目前筆數", "新增中...", "總筆數", "4"}));
  }

  // Rows ordered by a column before the key (an empty value first): the
  // newest row is the last in that order and the moves follow it.
  void movesInAnOrderOfTheWindowsOwn() {
    // Sorted by 備註 and then by key the rows stand C3 (empty), B2 (1), D4 (1), A1 (2). The window
    // opens on the last, A1, though D4 is the highest key; the equal 備註 of B2 and D4 is decided by
    // the key.
    addRow(*db, "A1", "一", "2");
    addRow(*db, "B2", "二", "1");
    addRow(*db, "C3", "三");
    addRow(*db, "D4", "四", "1");
    qn::common::RecordWindow::Settings s = qn::test::testSettings();
    s.orderColumns = {"備註"};
    TestWindow w(s);
    open(w);
    QCOMPARE(w.目前代號(), QString("A1"));
    // From A1 back to the front: D4, B2, C3, then a second C3 because there is nothing before it,
    // and forward again to B2 and D4. Both directions cross the tie between B2 and D4.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_PageUp, "D4"}, {Qt::Key_PageUp, "B2"}, {Qt::Key_PageUp, "C3"},
        {Qt::Key_PageUp, "C3"}, {Qt::Key_PageDown, "B2"}, {Qt::Key_PageDown, "D4"},
    };
    for (const auto& [key, to] : steps) {
      press(w, key);
      QCOMPARE(w.目前代號(), QString(to));
    }
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.目前代號(), QString("C3"));
    press(w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w.目前代號(), QString("A1"));
  }

  // ---- The key-rename question ----------------------------------------------------------------

  void renameQuestionAsksOnceUntilTheNextDisplay() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    // Sets the reply for the next question only; the second click below is answered Yes again
    // without a further call.
    ui->answer(qn::ui::Answer::No);
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"確定修改代號?"});
    QCOMPARE(ui->lastTitle(), QString("詢問"));
    QVERIFY(w.txt代號->isReadOnly());
    QVERIFY(!w.允許修改代號());
    QTest::mouseClick(w.txt代號, Qt::LeftButton);  // asks again; the default answer is Yes
    QCOMPARE(ui->messages().size(), 2);
    QVERIFY(w.允許修改代號());
    QVERIFY(!w.txt代號->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w.txt代號);
    // A third click, now with permission given, must not ask: the count stays at 2.
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QCOMPARE(ui->messages().size(), 2);
    // Reload displays again, which clears the permission.
    w.按鈕("reload")->trigger();
    QCOMPARE(ui->lastText(), QString("確定要還原此筆資料?"));
    QCOMPARE(ui->lastTitle(), QString("還原詢問"));
    QVERIFY(!w.允許修改代號());
    QVERIFY(w.txt代號->isReadOnly());
  }

  // In 新增 the key box can be typed in already, so a click on it has no permission to ask for.
  void renameQuestionOnlyInEditMode() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F1);
    ui->clear();
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QVERIFY(ui->texts().isEmpty());
  }

  // A rename confirmed and typed, then undone by a move that cannot happen:
  // the key box shows the row's own key again and the save keeps that key.
  void renameClearedByAnImpossibleMoveKeepsTheKey() {
    addRow(*db, "A1", "一");
    // A dependent row under the same key. A rename would rewrite it too, so it shows at the end
    // whether any part of the cancelled rename reached the database.
    qn::test::insertRow(*db, "測試明細", {{"代號", "A1"}, {"內容", "x"}});
    TestWindow w;
    open(w);
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    qn::test::typeOver(w.txt代號, "Q9");
    qn::test::typeOver(w.txt名稱, "新名");
    // A1 is the only row, so there is nothing before it. The failed move takes back the rename,
    // both the text Q9 and the permission, but leaves 新名 in its box to be saved.
    press(w, Qt::Key_PageUp);
    QCOMPARE(ui->lastText(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(w.txt代號->text(), QString("A1"));
    QVERIFY(w.txt代號->isReadOnly());
    QVERIFY(!w.允許修改代號());
    QCOMPARE(w.txt名稱->text(), QString("新名"));
    press(w, Qt::Key_F8);
    QCOMPARE(ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(stored("A1"), QString("新名"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試資料] WHERE [代號] = 'Q9'"), QString("0"));
    QCOMPARE(db->scalar("SELECT [代號] FROM [測試明細]"), QString("A1"));
  }

  // Even a key box changed behind the question's back is not written.
  void saveWithoutRenameWritesTheStoredKey() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    // setText gets past the read-only state, which stops only the user's typing. The key box now
    // says Q9 although no rename was agreed to.
    w.txt代號->setText("Q9");
    press(w, Qt::Key_F8);
    QCOMPARE(ui->lastText(), QString("資料更新完畢!"));
    // The joined list checks two things at once: the key is still A1, and no second row was added
    // under Q9.
    QCOMPARE(db->scalar("SELECT GROUP_CONCAT([代號]) FROM [測試資料]"), QString("A1"));
  }

  void renameRewritesDependantsAndShowsTheFirstRow() {
    // M1 becomes Z1, which is still the highest key. That B1 is shown afterwards therefore means
    // the window went to the first row, not to the last or to the renamed one.
    addRow(*db, "M1", "一");
    addRow(*db, "B1", "二");
    qn::test::insertRow(*db, "測試明細", {{"代號", "M1"}, {"內容", "x"}});
    TestWindow w;
    open(w);
    QCOMPARE(w.目前代號(), QString("M1"));
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    qn::test::typeOver(w.txt代號, "z1");  // typed in upper case
    press(w, Qt::Key_F8);
    QCOMPARE(ui->texts(), (QStringList{"確定修改代號?", "確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("Z1"), QString("一"));
    QCOMPARE(db->scalar("SELECT [代號] FROM [測試明細]"), QString("Z1"));
    QCOMPARE(w.目前代號(), QString("B1"));
    QCOMPARE(w.txt名稱->text(), QString("二"));
  }

  void updateNoWhenAskedWritesNothing() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    qn::test::typeOver(w.txt名稱, "改");
    ui->answer(qn::ui::Answer::No);
    press(w, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"確定更新此筆資料?"});
    QCOMPARE(stored("A1"), QString("一"));
  }

  void updateOfARowDeletedMeanwhileFails() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    // The row goes away while it is on screen. The save must report that and must not insert the
    // row again, which the count of 0 at the end confirms.
    db->execute("DELETE FROM [測試資料]");
    qn::test::typeOver(w.txt名稱, "改");
    press(w, Qt::Key_F8);
    QCOMPARE(ui->lastText(), QString("此筆資料已不存在, 無法更新!"));
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試資料]"), QString("0"));
  }

  // ---- Adding --------------------------------------------------------------------------------

  void addSavesAndIsReadyForTheNext() {
    addRow(*db, "A9", "九");
    addRow(*db, "A10", "十");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F1);
    // The proposal counts by the number in the key: 10 + 1 gives A11. Taking the highest key in
    // text order, A9, would have led to A10, which is in use.
    QCOMPARE(w.txt代號->text(), QString("A11"));
    QCOMPARE(QApplication::focusWidget(), w.txt代號);
    QVERIFY(!w.txt代號->isReadOnly());
    qn::test::typeOver(w.txt名稱, "十一");
    press(w, Qt::Key_F8);
    // A single message: unlike a change, a new record is stored without a question first.
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(stored("A11"), QString("十一"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt代號->text(), QString("A12"));
    QCOMPARE(w.txt名稱->text(), QString());
  }

  void aProposalTakenMeanwhileIsIssuedAnew() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt代號->text(), QString("A2"));
    // Another workstation stores the proposed key before this window saves. As the user did not
    // type A2, the save may quietly take the next one, A3, and the other row stays as it is.
    addRow(*db, "A2", "別台");
    qn::test::typeOver(w.txt名稱, "我的");
    press(w, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(stored("A2"), QString("別台"));
    QCOMPARE(stored("A3"), QString("我的"));
  }

  void aTypedKeyAlreadyUsedIsADuplicate() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F1);
    // Here the key is the user's own choice, so it is refused rather than replaced. The small
    // letter is typed on purpose: it still collides with A1.
    qn::test::typeOver(w.txt代號, "a1");
    qn::test::typeOver(w.txt名稱, "重");
    press(w, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"代號重複!"});
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(w.目前模式(), 模式::新增);
    // After the refusal the typed record stays on screen, so the user can correct the key and save
    // again.
    QCOMPARE(w.txt名稱->text(), QString("重"));
    QCOMPARE(stored("A1"), QString("一"));
  }

  // ---- Delete --------------------------------------------------------------------------------

  void deleteRefusedWhileADependantUsesTheKey() {
    addRow(*db, "A1", "一");
    qn::test::insertRow(*db, "測試明細", {{"代號", "A1"}, {"內容", "x"}});
    TestWindow w;
    open(w);
    press(w, Qt::Key_F3);
    // The question comes first and is answered Yes by default; the dependent row stops the delete
    // after that.
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "因為此筆資料包含相關其它資料紀錄, 故無法刪除紀錄!"}));
    QCOMPARE(ui->messages()[0].title, QString("刪除詢問"));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(stored("A1"), QString("一"));
  }

  void deleteGoesToTheHighestRemainingKey() {
    addRow(*db, "A1", "一");
    addRow(*db, "B1", "二");
    TestWindow w;
    open(w);
    w.txt代號->setText("A1");  // the key box is not what is deleted
    press(w, Qt::Key_F3);
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(ui->lastTitle(), QString("資料刪除"));
    // B1 was the row shown, so B1 is gone and A1, named in the key box, is left.
    QCOMPARE(db->scalar("SELECT GROUP_CONCAT([代號]) FROM [測試資料]"), QString("A1"));
    QCOMPARE(w.txt名稱->text(), QString("一"));
  }

  void deleteOfARowDeletedMeanwhileSaysSo() {
    addRow(*db, "A1", "一");
    addRow(*db, "B1", "二");
    TestWindow w;
    open(w);
    db->execute("DELETE FROM [測試資料] WHERE [代號] = 'B1'");
    press(w, Qt::Key_F3);
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料已不存在, 無法刪除!"}));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    // Though nothing was deleted, the window leaves the vanished row and shows the one that
    // remains.
    QCOMPARE(w.目前代號(), QString("A1"));
  }

  // ---- A stale screen ----------------------------------------------------------------------------

  // Two workstations show A1 and the other saves first: this one's save and
  // delete write nothing, say why and keep what was typed; once 還原 has
  // read what is stored, its saves go through, one after the other.
  void aStaleScreenActsOnNothing() {
    addRow(*db, "A1", "一", "舊");
    // Both windows read A1 before either of them saves, so each starts from the same stored state.
    TestWindow mine, other;
    open(mine);
    open(other);
    qn::test::typeOver(other.txt名稱, "別台");
    press(other, Qt::Key_F8);
    QCOMPARE(stored("A1"), QString("別台"));
    // Brings this window to the front again for the key presses. It does not read the row anew: 名稱
    // still shows 一 further down.
    open(mine);
    ui->clear();
    qn::test::typeOver(mine.txt備註, "我的");
    press(mine, Qt::Key_F8);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(stored("A1"), QString("別台"));
    // This window changed 備註 and the other one 名稱, so the two edits do not touch the same column.
    // The save is refused all the same, and no part of it is written.
    QCOMPARE(stored("A1", "備註"), QString("舊"));
    QCOMPARE(mine.txt名稱->text(), QString("一"));
    QCOMPARE(mine.txt備註->text(), QString("我的"));
    QCOMPARE(mine.目前模式(), 模式::修改);
    ui->clear();
    press(mine, Qt::Key_F3);
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(stored("A1"), QString("別台"));
    QCOMPARE(mine.txt備註->text(), QString("我的"));

    qn::test::clickTool(mine, "reload");
    QCOMPARE(mine.txt名稱->text(), QString("別台"));
    // Saves twice without a reload between. After the first save the window must take its own
    // result as the state it knows, or the second would be refused as stale.
    for (const QString note : {"一改", "二改"}) {
      ui->clear();
      qn::test::typeOver(mine.txt備註, note);
      press(mine, Qt::Key_F8);
      QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
      QCOMPARE(stored("A1", "備註"), note);
    }
    // The other workstation's screen is the stale one now.
    ui->clear();
    // This window last knew the row as it was after its own save of 別台; the two notes saved since
    // make its copy out of date.
    press(other, Qt::Key_F3);
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試資料]"), QString("1"));
  }

  // A row deleted and stored anew under its key is another row: the old
  // screen neither saves over it nor deletes it.
  void aKeyIssuedAnewIsNotTheOldScreensRow() {
    addRow(*db, "A1", "一", "舊");
    TestWindow w;
    open(w);
    // The key A1 exists again afterwards, so a check for the key alone would find a row and let
    // the save and the delete through.
    db->execute("DELETE FROM [測試資料]");
    addRow(*db, "A1", "新", "ANEW");
    qn::test::typeOver(w.txt備註, "我的");
    ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"));
    QCOMPARE(db->scalar("SELECT [代號] || [名稱] || [備註] FROM [測試資料]"), QString("A1新ANEW"));
  }

  // ---- Keys, modes and the back buttons ------------------------------------------------------------

  void keysActOnlyWhileTheirButtonIsEnabled() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F2);
    QCOMPARE(w.目前模式(), 模式::查詢);
    ui->clear();
    // In 查詢 the buttons behind these three keys are disabled. An empty message list means that not
    // even the question before a save or a delete was asked.
    press(w, Qt::Key_F8);
    press(w, Qt::Key_F3);
    press(w, Qt::Key_PageDown);
    QVERIFY(ui->texts().isEmpty());
    QCOMPARE(stored("A1"), QString("一"));
  }

  void toolbarButtonsFollowTheModes() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    w.按鈕("add")->trigger();
    QVERIFY(w.按鈕("add")->isChecked());
    QVERIFY(w.按鈕("save")->isEnabled());
    QVERIFY(!w.按鈕("reload")->isEnabled());
    w.按鈕("print")->trigger();
    QVERIFY(w.按鈕("print")->isChecked());
    QVERIFY(w.pic列印->isVisible());
    QVERIFY(recordButtonsEnabled(w, false));
    QVERIFY(w.Toolbar1->isEnabled());
    w.按鈕("edit")->trigger();
    QVERIFY(recordButtonsEnabled(w, true));
    // Without a key set 修改 shows no position, so the label is blank.
    QCOMPARE(w.狀態列[0]->text(), QString());
  }

  void f2WhileAddingThenBackReturnsToTheTypedRecord() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    press(w, Qt::Key_F1);
    qn::test::typeOver(w.txt名稱, "新的");
    press(w, Qt::Key_F2);
    QVERIFY(w.pic查詢明細表->isVisible());
    w.pic查詢明細表->scmd回前畫面_查詢->click();
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(w.pic基本資料->isVisible());
    QCOMPARE(w.txt名稱->text(), QString("新的"));
    // The focus returns to the box that was being typed in, not to the key box where 新增 starts.
    QCOMPARE(QApplication::focusWidget(), w.txt名稱);
    QVERIFY(w.按鈕("save")->isEnabled());
    press(w, Qt::Key_F8);
    // The key A2 proposed on F1 has survived the visit to the query and is the one stored.
    QCOMPARE(stored("A2"), QString("新的"));
  }

  void backButtonsSwitchBetweenQueryAndPrint() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    w.按鈕("search")->trigger();
    w.按鈕("print")->trigger();
    QVERIFY(w.pic列印->isVisible());
    // Back goes to the mode that was left last, and going back counts as leaving too. So the two
    // buttons swap 列印 and 查詢 for as long as they are clicked, and never reach the 修改 where it
    // began.
    w.ssc回前畫面_列印->click();
    QCOMPARE(w.目前模式(), 模式::查詢);
    QVERIFY(w.pic查詢明細表->isVisible());
    QCOMPARE(w.狀態列[0]->text(), QString("查詢筆數"));
    w.pic查詢明細表->scmd回前畫面_查詢->click();
    QCOMPARE(w.目前模式(), 模式::列印);
    QVERIFY(w.pic列印->isVisible());
    w.ssc回前畫面_列印->click();
    QVERIFY(w.pic查詢明細表->isVisible());
  }

  void printModeTellsThePanelTheKeyOnScreen() {
    addRow(*db, "A1", "一");
    TestWindow w;
    auto* panel = new NotingPrintPanel;
    // Handed over before the window opens, so the panel is in place when F4 enters 列印.
    w.設定列印面板(panel);
    open(w);
    press(w, Qt::Key_F4);
    QCOMPARE(w.目前模式(), 模式::列印);
    QCOMPARE(panel->entries, 1);
    QCOMPARE(panel->shownKey, QString("A1"));
    // The length the key may have, not that of the key on screen: "A1" has 2 characters, while ten
    // fill the key box.
    QCOMPARE(panel->keyLength, 10);
    QVERIFY(panel->isVisible());
  }

  void escClosesWithoutAsking() {
    addRow(*db, "A1", "一");
    TestWindow w;
    open(w);
    qn::test::typeOver(w.txt名稱, "未存");
    // Esc drops what was typed: no question appears and the stored row keeps 一.
    press(w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(ui->texts().isEmpty());
    QCOMPARE(stored("A1"), QString("一"));
  }

  // Windows without function keys: no key acts, and a full box refuses keys.
  void windowWithoutFunctionKeys() {
    addRow(*db, "A1", "一");
    auto s = qn::test::testSettings();
    s.functionKeys = false;
    s.refuseKeysAtByteLimit = true;
    TestWindow w(s);
    open(w);
    press(w, Qt::Key_F1);
    press(w, Qt::Key_Escape);
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(w.isVisible());
    // Only the keys are off; the toolbar button still starts a new record.
    w.按鈕("add")->trigger();
    // Ten letters fill the key box exactly, which is where the refusal of keys begins.
    qn::test::typeOver(w.txt代號, "ABCDEFGHIJ");
    QCOMPARE(w.txt代號->text(), QString("ABCDEFGHIJ"));
    QCOMPARE(w.txt代號->cursorPosition(), 10);
    QTest::keyClick(w.txt代號, Qt::Key_Left);
    QCOMPARE(w.txt代號->cursorPosition(), 10);  // refused
    // Home and Delete still work in a full box, so there is a way to make room. With nine letters
    // left, K is accepted at the cursor, which Home put at 0.
    QTest::keyClick(w.txt代號, Qt::Key_Home);
    QCOMPARE(w.txt代號->cursorPosition(), 0);
    QTest::keyClick(w.txt代號, Qt::Key_Delete);
    QCOMPARE(w.txt代號->text(), QString("BCDEFGHIJ"));
    qn::test::typeKeys(w.txt代號, "K");
    QCOMPARE(w.txt代號->text(), QString("KBCDEFGHIJ"));
    // A box of 8 bytes holding four Chinese characters is full too.
    qn::test::typeOver(w.txt備註, "一二三四");
    // Four characters of 2 bytes make 8, the limit. Backspace has to pass, or the box could not be
    // shortened; it removes a whole character and leaves 6 bytes.
    QTest::keyClick(w.txt備註, Qt::Key_Backspace);
    QCOMPARE(w.txt備註->text(), QString("一二三"));
    // Return is not refused either: it takes the focus on to another box.
    QTest::keyClick(w.txt備註, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != w.txt備註);
  }

  // ---- Hooks of a window --------------------------------------------------------------------

  void aWindowsQuestionDecidesEverySave() {
    addRow(*db, "A1", "一");
    HookedWindow w;
    open(w);
    qn::test::typeOver(w.txt名稱, "改");
    w.agrees = false;
    press(w, Qt::Key_F8);
    QCOMPARE(w.asked, QList<bool>{true});
    QVERIFY(ui->texts().isEmpty());  // the pattern's own question is not asked
    QCOMPARE(stored("A1"), QString("一"));
    // Goes on to a new record, for which the hook is asked with false. The refusal again writes
    // nothing, so the table still has one row.
    press(w, Qt::Key_F1);
    qn::test::typeOver(w.txt代號, "B1");
    press(w, Qt::Key_F8);
    QCOMPARE(w.asked, (QList<bool>{true, false}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試資料]"), QString("1"));
    w.agrees = true;
    // The refused record is still on screen with its key B1, so the same key press stores it once
    // the hook agrees.
    press(w, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(stored("B1", "代號"), QString("B1"));
  }

  void aWindowMayWithholdTheRenameQuestion() {
    addRow(*db, "A1", "一");
    HookedWindow w;
    w.renames = false;
    open(w);
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QVERIFY(ui->texts().isEmpty());
    QVERIFY(!w.允許修改代號());
    // Changed after opening and effective at the next click: the window asks the hook each time
    // instead of keeping its first answer.
    w.renames = true;
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"確定修改代號?"});
  }

  void aQueryStartedAfreshTakesTheFirstOptionAgain() {
    addRow(*db, "A1", "一", "甲");
    addRow(*db, "B1", "二", "乙");
    HookedWindow w;
    open(w);
    qn::common::QueryPanel* p = w.pic查詢明細表;
    press(w, Qt::Key_F2);
    // The condition on 備註 matches one of the two rows; that 1 against 2 tells a kept query from a
    // fresh one below.
    p->選擇條件(2);
    p->txt查詢內容[0]->setText("乙");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    // Leaves the query and enters it again, since what is tested is the state found on the next
    // entry.
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), 2);  // the pattern keeps the last query
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    w.startQueryAfresh();
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    // The first option with no condition typed lists both rows again.
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 2);
  }
};

// Supplies main() with the application object that widgets need, and runs the tests. The moc file
// is included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestRecordWindow)
#include "test_recordwindow.moc"
