// Users and rights: the list with its summary letters, the editor with its
// sixty-four boxes, and what a saved user may open after signing in.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "admin/admin.h"
#include "admin/usereditor.h"
#include "admin/userlist.h"
#include "admin/userstore.h"
#include "common/records.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "platform/grid/sheetgrid.h"
#include "tests/admin/adminfixture.h"
#include "tests/common/keys.h"
#include "tests/common/reload.h"
#include "tests/support/ink.h"

using qn::admin::frm使用者設定;
using qn::admin::frm系統權限管理;
using qn::test::AdminFixture;
using qn::test::clickTool;
using qn::test::ModalWatch;
using qn::test::typeOver;

namespace {
// Boxes per section, in the order shared by the editor's arrays and the ten rights strings;
// together they make 64. Tests rely on the positions: 0 is the order section with 6 boxes, 7
// payroll with 11, 9 maintenance with 3.
const QList<int> kSizes = {6, 7, 7, 5, 9, 5, 6, 11, 5, 3};

// Gives all ten sections the same stored string, whatever their box counts.
QStringList same(const QString& s) { return QStringList(10, s); }

// The ticked boxes of the editor, one "1"/"0" string per array.
QStringList ticks(frm使用者設定& e) {
  // The strings keep the order of the editor's arrays, so the result compares directly with what
  // rightsOf reads from the table.
  QStringList out;
  for (QList<QCheckBox*>* a : e.權限勾選框()) {
    QString s;
    for (QCheckBox* b : *a) s += b->isChecked() ? '1' : '0';
    out << s;
  }
  return out;
}

// Grid columns count from 1 but the returned list from 0: [0] is the administrator flag, [1] the
// name and [2] to [11] the ten summary letters.
QStringList gridRow(frm系統權限管理& w, int row) {
  QStringList out;
  for (int c = 1; c <= 12; ++c) out << w.fml資料->cellText(row, c);
  return out;
}
}  // namespace

// Every test starts with a table holding only the signed-in user admin, so exact row counts and
// grid positions can be checked. Windows are driven by keys and clicks, then the recorded
// messages, the table and the session globals are compared. Sign-in and the editor's mode live in
// globals, which makes the order of steps inside a test matter.
class TestUsers : public QObject {
  Q_OBJECT
  AdminFixture t;

  // Waits for activation because focus checks hold only in the active window. A failed QVERIFY in
  // a helper returns from the helper alone; the calling test goes on with its failure recorded.
  void openList(frm系統權限管理& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }
  void openEditor(frm使用者設定& e) {
    e.show();
    e.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e));
  }
  // The editor on the user `name` (or a new one).
  void edit(frm使用者設定*& e, const QString& name) {
    // The editor's constructor takes no arguments: mode and user reach it through these globals,
    // so both must be set before it is created. Only a null name means a new user.
    g使用者設定模式 = name.isNull() ? "新增" : "修改";
    g選取使用者 = name;
    // The pointer is handed out before the window is awaited, so the caller's unique_ptr takes
    // ownership even if activation fails.
    e = new frm使用者設定;
    openEditor(*e);
  }
  // Selects a row, counted from 1, as a user would: Ctrl+Home goes to the first row, then Down is
  // pressed row - 1 times, twice for row 3. The closing comparison catches a list shorter than
  // expected.
  void selectRow(frm系統權限管理& w, int row) {
    w.fml資料->setFocus();
    QTest::keyClick(w.fml資料, Qt::Key_Home, Qt::ControlModifier);
    for (int r = 1; r < row; ++r) QTest::keyClick(w.fml資料, Qt::Key_Down);
    QCOMPARE(w.fml資料->row(), row);
  }

 private slots:
  void initTestCase() { t.begin(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin(false);
    // Leaves no users from an earlier test, so the administrator added next is the only row and
    // later counts start from 1.
    t.db->execute("DELETE FROM [使用者資料]");
    // Twenty ones exceed the longest section, which has eleven boxes, so this one string grants
    // everything in each section.
    t.addUser("admin", "Y", qn::test::TempDatabase::kAdminPassword, same(QString(20, '1')));
    // Must follow the insert, since the sign-in needs the row. Tests that need an ordinary user
    // sign in again over this session.
    QVERIFY(t.signInAsAdministrator());
  }
  void cleanup() { t.end(); }

  // ---- Rights strings and the sixty-four boxes--------------------------------------------

  void rightsStringsThroughTheBoxes_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("saved");
    QStringList full, none;
    for (int n : kSizes) {
      full << QString(n, '1');
      none << QString(n, '0');
    }
    // Twenty ones become 6, 7, 7, 5 and so on: characters beyond the last box are ignored on
    // reading and gone after the save.
    QTest::newRow("twenty ones cut to the sections") << same(QString(20, '1')) << full << full;
    QTest::newRow("empty strings") << same("") << none << none;
    QTest::newRow("a short string leaves the rest clear") << same("1") <<
        [&] {
          QStringList s;
          for (int n : kSizes) s << "1" + QString(n - 1, '0');
          return s;
        }()
                                                          << [&] {
                                                               QStringList s;
                                                               for (int n : kSizes) s << "1" + QString(n - 1, '0');
                                                               return s;
                                                             }();
    // Only the character 1 ticks a box. In "1Y01 1" that is positions 0, 3 and 5, giving "100101";
    // a section of five boxes shows "10010" and one of three "100".
    QTest::newRow("other characters refuse") << same("1Y01 1") << [&] {
      QStringList s;
      for (int n : kSizes) s << (QString("100101") + QString(20, '0')).left(n);
      return s;
    }() << QStringList();
    // Each section is read on its own: "1" in the fourth becomes "10000" and "0001" in the sixth
    // becomes "00010", while strings that already fit stay unchanged.
    QTest::newRow("mixed sections") << QStringList({"101010", "0000000", "1111111", "1", "", "0001", "110011",
                                                    "10000000001", "01010", "010"})
                                    << QStringList({"101010", "0000000", "1111111", "10000", "000000000", "00010", "110011",
                                                    "10000000001", "01010", "010"})
                                    << QStringList();
  }
  void rightsStringsThroughTheBoxes() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, saved);
    if (saved.isEmpty()) saved = shown;
    t.addUser("clerk", "N", "pw", stored);
    frm使用者設定* e = nullptr;
    edit(e, "clerk");
    std::unique_ptr<frm使用者設定> owner(e);
    // The frame with the rights boxes is shown for any user other than the signed-in
    // administrator; the administrator's own case is tested further down.
    QVERIFY(e->ssfra->isVisible());
    QCOMPARE(e->txt使用者名稱->text(), QString("clerk"));
    QVERIFY(e->txt密碼->text().isEmpty());  // no stored password is ever shown
    QCOMPARE(ticks(*e), shown);
    // No answer has been set, and the question then counts as Yes, so the save runs through to its
    // second message.
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定儲存此筆資料?", "資料儲存完畢!"}));
    // Saving without touching a box still rewrites the strings at full section length: a stored
    // "1" comes back as "100000" for the six order boxes.
    QCOMPARE(t.rightsOf("clerk"), saved);
    QVERIFY(!e->isVisible());
    // The password was left as it was.
    QVERIFY(qn::password::matches(t.db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者]='clerk'"), "pw"));
  }

  void clickedBoxesBecomeTheRightsAndSignInOpensExactlyThose() {
    // The registry is shared by the whole process. Clearing it here and again at the end keeps
    // this test's registrations apart from those of other tests.
    qn::core::unregisterAll();
    qn::admin::registerWindows();
    frm使用者設定* e = nullptr;
    edit(e, QString());
    std::unique_ptr<frm使用者設定> owner(e);
    QVERIFY(t.ui->messages().isEmpty());
    // A new user has nothing stored to read again.
    QVERIFY(!qn::admin::工具列按鈕(e->Toolbar1, "reload")->isEnabled());
    // Sent as single key presses so that the box handles each one; the capital M comes out in
    // lower case, and the user is stored and later signed in as mary.
    qn::test::typeKeys(e->txt使用者名稱, "Mary");
    QCOMPARE(e->txt使用者名稱->text(), QString("mary"));
    typeOver(e->txt密碼, "s3cret");
    typeOver(e->txt確認密碼, "s3cret");
    // Tick by clicking: the third order function, the last payroll one, and
    // the second and third of maintenance.
    for (QCheckBox* b : {e->ssc訂單作業權限[2], e->ssc人事薪資權限[10], e->ssc系統維護權限[1], e->ssc系統維護權限[2]})
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    clickTool(e->Toolbar1, "save");
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    // Box i of a section becomes character i: index 2 of the order boxes gives "001000", index 10
    // of payroll "00000000001", and indexes 1 and 2 of maintenance "011".
    QCOMPARE(t.rightsOf("mary"), QStringList({"001000", "0000000", "0000000", "00000", "000000000", "00000", "000000",
                                              "00000000001", "00000", "011"}));
    // A user added through the editor is an ordinary one, whatever boxes are ticked.
    QCOMPARE(t.db->scalar("SELECT [管理者] FROM [使用者資料] WHERE [使用者]='mary'"), QString("N"));

    // Signing in replaces the administrator's session and loads Mary's strings into the rights
    // globals that mayOpen is checked against.
    QVERIFY(t.signIn("mary", "s3cret"));
    QVERIFY(!qn::core::isAdministrator());
    QCOMPARE(g系統維護權限, QString("011"));
    // With "011" the first maintenance window stays shut and the next two open. In the same way
    // "001000" opens the third order window and not the first.
    QVERIFY(!qn::core::mayOpen("frm公司基本資料"));
    QVERIFY(qn::core::mayOpen("frm系統維護作業"));
    QVERIFY(qn::core::mayOpen("frm系統權限管理"));
    QVERIFY(qn::core::mayOpen("frm送貨作業系統"));
    QVERIFY(!qn::core::mayOpen("frm訂單作業系統"));
    // The menu 維護 follows the rights.
    frm主畫面 main;
    main.show();
    // The menu may be brought up to date only once events run after show, so the first check
    // polls. When it has passed, the others can be read directly.
    QTRY_VERIFY(!main.menuBar()->findChild<QAction*>("m公司資料設定")->isEnabled());
    QVERIFY(main.menuBar()->findChild<QAction*>("m系統維護設定")->isEnabled());
    QVERIFY(main.menuBar()->findChild<QAction*>("m系統權限管理")->isEnabled());
    main.hide();
    qn::core::unregisterAll();
  }

  void theAdministratorsMenuOpensTheThreeWindows() {
    qn::core::unregisterAll();
    qn::admin::registerWindows();
    frm主畫面 main;
    main.show();
    for (const char* item : {"m公司資料設定", "m系統維護設定", "m系統權限管理"}) {
      QAction* a = main.menuBar()->findChild<QAction*>(item);
      // Wait for the item first: triggering a QAction that is still disabled does nothing, and the
      // window would then be missing below.
      QTRY_VERIFY(a->isEnabled());
      a->trigger();
    }
    for (const char* name : {"frm公司基本資料", "frm系統維護作業", "frm系統權限管理"})
      QVERIFY(qn::core::openedWindow(name));
    main.hide();
    qn::core::unregisterAll();
  }

  // ---- The list --------------------------------------------------------------------------

  void listShowsTheAdministratorFirstAndSummaryLetters() {
    // Each letter is judged from the characters stored, not from the section's box count: "1" in a
    // section of nine gives Y, "0" gives N, and a mix such as "01" gives *.
    t.addUser("zed", "N", "pw", {"111111", "0000000", "1010101", "", "1", "0", "01", "1", "0", "111"});
    t.addUser("amy", "N", "pw", same("10"));
    // A different flag value from the N of the other two, to show that it sorts behind them and
    // not by its name, which would put it between amy and zed.
    t.addUser("nobody", "", "pw", same("1"));
    frm系統權限管理 w;
    openList(w);
    // The order is the administrator, then the N users by name: amy stands before zed although zed
    // was added first.
    QCOMPARE(w.fml資料->maxRow(), 4);
    QCOMPARE(gridRow(w, 1), QStringList({"Y", "admin", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y"}));
    QCOMPARE(gridRow(w, 2), QStringList({"N", "amy", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*"}));
    QCOMPARE(gridRow(w, 3), QStringList({"N", "zed", "Y", "N", "*", "Y", "Y", "N", "*", "Y", "N", "Y"}));
    QCOMPARE(gridRow(w, 4)[1], QString("nobody"));  // no flag: last
    QCOMPARE(w.fml資料->columnHeading(2), QString("使用者名稱"));
    QCOMPARE(w.fml資料->columnHeading(12), QString("維護"));
    QCOMPARE(w.lbl查詢名稱->text(), QString("Y=有全部權限，＊=有部份權限，N=無任何權限"));
    QVERIFY(!w.fml資料->isEditable());
    // At 96 dots per inch a pixel is 15 twips, so the tolerance allows for rounding by one pixel.
    QVERIFY(qAbs(w.fml資料->rowHeightTwips(2) - 400) <= 15);  // 400 twips in whole pixels
    for (const char* key : {"add", "edit", "del"}) QVERIFY(qn::admin::工具列按鈕(w.Toolbar1, key)->isEnabled());
    // Escape sent to the grid closes the whole list window.
    QTest::keyClick(w.fml資料, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // The current row stands on light yellow between magenta rules, and its
  // texts read there: the mark gives them the window's background colour
  // (white), which would vanish into the yellow, and the grid draws them in
  // a colour that reads over it. The row it leaves is plain again, black
  // on white.
  void theCurrentRowReadsOnItsLightYellow() {
    t.addUser("amy", "N", "pw", same("10"));
    t.addUser("zed", "N", "pw", same("1"));
    frm系統權限管理 w;
    openList(w);
    // Going to row 3 and then back to row 2 leaves a row that was current before, so the loop also
    // checks that row 3 lost its marking.
    selectRow(w, 3);
    selectRow(w, 2);
    // Lets pending updates from the row change run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage drawn = w.fml資料->viewport()->grab().toImage();
    for (int row : {1, 2, 3})
      for (int col : {1, 2, 3}) {
        // Inside the cell: clear of the rules and of the current cell's frame.
        const QRect cell = w.fml資料->visualRect(w.fml資料->model()->index(row - 1, col - 1)).adjusted(4, 4, -4, -4);
        const qn::test::Ink ink = qn::test::inkIn(drawn, cell);
        // Only row 2 is current and expects the yellow; rows 1 and 3 expect plain white.
        QCOMPARE(ink.back, row == 2 ? QColor(255, 255, 192) : QColor(Qt::white));
        // The background alone would not reveal text that vanishes into it, so the contrast is
        // checked too, and the failure text names the cell and both colours.
        QVERIFY2(ink.contrast >= 3, qPrintable(QString("row %1 column %2 \"%3\": %4 on %5, contrast %6")
                                                   .arg(row)
                                                   .arg(col)
                                                   .arg(w.fml資料->cellText(row, col), ink.text.name(), ink.back.name())
                                                   .arg(ink.contrast)));
      }
  }

  void addEditAndDeleteThroughTheList() {
    frm系統權限管理 w;
    openList(w);
    // Add "Clerk" with the first order right.
    {
      // The watch has to exist before the click: the editor opens during clickTool, which returns
      // only after it has closed. The callback does the typing meanwhile and must end by closing
      // the editor, here through a successful save.
      ModalWatch<frm使用者設定> editor([&](frm使用者設定& e) {
        QVERIFY(QTest::qWaitForWindowActive(&e));
        qn::test::typeKeys(e.txt使用者名稱, "Clerk");
        typeOver(e.txt密碼, "one");
        typeOver(e.txt確認密碼, "one");
        e.ssc訂單作業權限[0]->setChecked(true);
        QTest::keyClick(e.txt確認密碼, Qt::Key_F8);
      });
      clickTool(w.Toolbar1, "add");
      // Without this count a callback that never ran would go unnoticed, as its own checks would
      // simply not happen.
      QCOMPARE(editor.opened, 1);
    }
    // The new row is there without any explicit reload, since the list reads the table again once
    // the editor closes.
    QCOMPARE(w.fml資料->maxRow(), 2);
    // One tick of six stores "100000", shown as *; the next section has no ticks and shows N.
    QCOMPARE(gridRow(w, 2).mid(0, 4), QStringList({"N", "clerk", "*", "N"}));
    QVERIFY(t.signIn("clerk", "one"));
    QCOMPARE(g訂單作業權限, QString("100000"));
    // The check above signed in as clerk, who may not edit users, so the administrator must return
    // before the next step.
    QVERIFY(t.signInAsAdministrator());

    // Rename and a new password.
    selectRow(w, 2);
    {
      ModalWatch<frm使用者設定> editor([&](frm使用者設定& e) {
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QCOMPARE(e.txt使用者名稱->text(), QString("clerk"));
        // The name is changed together with the password, so the save has to find the row by the
        // name it was read under, not by the one now in the box.
        typeOver(e.txt使用者名稱, "clerk2");
        typeOver(e.txt密碼, "two");
        typeOver(e.txt確認密碼, "two");
        clickTool(e.Toolbar1, "save");
      });
      clickTool(w.Toolbar1, "edit");
      QCOMPARE(editor.opened, 1);
    }
    QCOMPARE(gridRow(w, 2)[1], QString("clerk2"));
    // Three sign-ins tell the changes apart: the old name is gone, the old password fails under
    // the new name, and only the new pair works. The order right must survive both changes.
    QVERIFY(!t.signIn("clerk", "one"));
    QVERIFY(!t.signIn("clerk2", "one"));
    QVERIFY(t.signIn("clerk2", "two"));
    QCOMPARE(g訂單作業權限, QString("100000"));
    QVERIFY(t.signInAsAdministrator());
    QCOMPARE(g使用者, QString("admin"));  // another user's rename left the signed-in name alone

    // Delete it.
    selectRow(w, 2);
    // Sets the answer before the click, because the question is asked while clickTool runs.
    t.ui->answer(qn::ui::Answer::Yes);
    clickTool(w.Toolbar1, "del");
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(t.ui->messages()[0].title, QString("刪除詢問"));
    QCOMPARE(w.fml資料->maxRow(), 1);
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料]"), QString("1"));
  }

  void closingTheEditorWithoutSavingStillReloads() {
    frm系統權限管理 w;
    openList(w);
    // Inserted after the list was filled, so the screen still shows one row. The count of two at
    // the end can only come from a reload.
    t.addUser("late", "N", "pw", same("1"));  // added elsewhere meanwhile
    ModalWatch<frm使用者設定> editor([](frm使用者設定& e) {
      QVERIFY(QTest::qWaitForWindowActive(&e));
      // Escape closes the editor without a question or a save, which is why no message may have
      // been recorded.
      QTest::keyClick(e.txt使用者名稱, Qt::Key_Escape);
    });
    clickTool(w.Toolbar1, "add");
    QCOMPARE(editor.opened, 1);
    QCOMPARE(w.fml資料->maxRow(), 2);
    QVERIFY(t.ui->messages().isEmpty());
  }

  void deletingTheSignedInAdministratorIsRefused() {
    frm系統權限管理 w;
    openList(w);
    selectRow(w, 1);
    clickTool(w.Toolbar1, "del");
    // The refusal comes after the question, so the check is made once the user has confirmed and
    // not when the row is chosen.
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "此使用者是系統管理者, 所以無法刪除!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除訊息"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料]"), QString("1"));
  }

  void deleteWithNoUserSelectedOrGoneMeanwhileIsNoSuccess() {
    t.addUser("gone", "N", "pw", same("1"));
    frm系統權限管理 w;
    openList(w);
    selectRow(w, 2);
    // The grid still shows the user at this point; the delete has to notice that its statement
    // finds no row and must not report success.
    t.db->execute("DELETE FROM [使用者資料] WHERE [使用者] = 'gone'");  // elsewhere
    clickTool(w.Toolbar1, "del");
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆資料已不存在, 無法刪除!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    // The list is read again after the failure too, so the vanished user leaves the screen.
    QCOMPARE(w.fml資料->maxRow(), 1);

    // An empty list (every row gone): nothing is chosen, nothing asked.
    t.ui->clear();
    // This removes the administrator's row as well, but the session lives in globals and stays
    // signed in, so the click gets as far as the check for a selection.
    t.db->execute("DELETE FROM [使用者資料]");
    w.重新載入();
    QVERIFY(w.fml資料->cellText(1, 2).isEmpty());
    clickTool(w.Toolbar1, "del");
    QCOMPARE(t.ui->texts(), QStringList({"請先選取要刪除的使用者!"}));
  }

  // ---- A stale screen ----------------------------------------------------------------------

  // The editor shows clerk; another workstation then changes the row, deletes
  // it and adds it anew, or deletes it: the save writes nothing, says why
  // and keeps what was typed. 還原 reads the user again without closing the
  // editor (answered No, nothing changes): the row as stored now, the
  // password boxes empty, or an empty editor for a user gone. The same change
  // then saves over what is stored now.
  void aStaleEditorSavesNothing_data() {
    // The statements are run in order after the editor has read the user, imitating another
    // workstation.
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<QString>("message");
    const QString changed = "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!";
    QTest::newRow("rights changed") << QStringList{"UPDATE [使用者資料] SET [人事薪資權限] = '0' WHERE [使用者] = 'clerk'"}
                                    << changed;
    QTest::newRow("made an administrator") << QStringList{"UPDATE [使用者資料] SET [管理者] = 'Y' WHERE [使用者] = 'clerk'"}
                                           << changed;
    // The name exists again but its contents differ, so the save must report a changed row and not
    // a missing one. Finding the name alone is not enough.
    QTest::newRow("deleted and added anew")
        << QStringList{"DELETE FROM [使用者資料] WHERE [使用者] = 'clerk'",
                       "INSERT INTO [使用者資料] ([管理者],[使用者],[密碼],[訂單作業權限]) VALUES ('N','clerk','x','111111')"}
        << changed;
    QTest::newRow("deleted") << QStringList{"DELETE FROM [使用者資料] WHERE [使用者] = 'clerk'"}
                             << "此筆資料已不存在, 無法更新!";
  }
  void aStaleEditorSavesNothing() {
    QFETCH(QStringList, elsewhere);
    QFETCH(QString, message);
    t.addUser("clerk", "N", "pw", same("1"));
    frm使用者設定* e = nullptr;
    edit(e, "clerk");
    std::unique_ptr<frm使用者設定> owner(e);
    for (const QString& statement : elsewhere) t.db->execute(statement);
    const auto table = [&] { return t.db->query("SELECT * FROM [使用者資料] ORDER BY [使用者]"); };
    // Taken after the changes made elsewhere, so the later comparison proves that the refused save
    // wrote nothing at all, not that the table is as it was at the start.
    const QStringList before = qn::common::資料列文字(table());
    typeOver(e->txt使用者名稱, "clerk9");
    typeOver(e->txt密碼, "new");
    typeOver(e->txt確認密碼, "new");
    // The user was stored with "1" in each section, so this adds box 2 to box 0 and maintenance
    // reads "101" on screen.
    e->ssc系統維護權限[2]->setChecked(true);
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定儲存此筆資料?", message}));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(qn::common::資料列文字(table()), before);
    QVERIFY(e->isVisible());
    QCOMPARE(e->txt使用者名稱->text(), QString("clerk9"));
    QVERIFY(e->ssc系統維護權限[2]->isChecked());

    // The editor's name, flag, two password boxes and ticks; what it shows
    // of the row stored now: box i of a section ticked for a "1" at i.
    const auto screen = [&] {
      // The layout matters below: index 1 is the flag and everything from index 4 on is the ten
      // tick strings.
      return QStringList{e->txt使用者名稱->text(), e->txt管理者->text(), e->txt密碼->text(), e->txt確認密碼->text()} +
             ticks(*e);
    };
    QStringList typed{"clerk9", "N", "new", "new"}, storedNow{"", "", "", ""};
    // The ten rights fill columns 0 to 9, which puts the name in column 10 and the flag in column
    // 11. The field index comes first, the record second.
    const qn::db::RecordArray row =
        t.db->query("SELECT " + qn::test::kRightsColumns + ", [使用者], [管理者] FROM [使用者資料] WHERE [使用者] = 'clerk'");
    // For a deleted user the blanks stay, which is the empty editor expected after the reload.
    if (!row.isEmpty()) storedNow = QStringList{row(10, 0), row(11, 0), "", ""};
    for (int s = 0; s < kSizes.size(); ++s) {
      typed << (s == 9 ? "101" : "1" + QString(kSizes[s] - 1, '0'));
      QString shown;
      // Reading past the end of a short string yields nothing and counts as clear: a payroll
      // string of "0" gives eleven zeros. The test for an empty result comes first, so a missing
      // record is never read.
      for (int i = 0; i < kSizes[s]; ++i) shown += !row.isEmpty() && row(s, 0).mid(i, 1) == "1" ? '1' : '0';
      storedNow << shown;
    }
    qn::test::reloadAsked(*t.ui, [&] { clickTool(e->Toolbar1, "reload"); }, screen, typed, storedNow);
    // Checks that fail inside reloadAsked do not end this function, so the failure is asked for
    // here. A deleted user has no row left to save over, and that case ends too.
    if (QTest::currentTestFailed() || row.isEmpty()) return;

    // The reload put the stored name back and took the current row as the new basis for
    // comparison, so the name is typed again and the same save now goes through.
    typeOver(e->txt使用者名稱, "clerk9");
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定儲存此筆資料?", "資料儲存完畢!"}));
    QVERIFY(!e->isVisible());
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料] WHERE [使用者] = 'clerk'"), QString("0"));
    QCOMPARE(t.db->scalar("SELECT [管理者] FROM [使用者資料] WHERE [使用者] = 'clerk9'"), storedNow[1]);
    // The box ticked before the reload is lost with it, so the rights saved are those stored
    // elsewhere, brought to full section length.
    QCOMPARE(t.rightsOf("clerk9"), storedNow.mid(4));
  }

  // Two editors show clerk: the first saves; the second, now stale, is refused
  // and the first one's change stands.
  void twoEditsOfOneUser() {
    t.addUser("clerk", "N", "pw", same("1"));
    frm使用者設定 *first = nullptr, *second = nullptr;
    edit(first, "clerk");
    std::unique_ptr<frm使用者設定> firstOwner(first);
    // The second editor must read the user before the first one saves; otherwise it would show the
    // new row and nothing would be stale.
    edit(second, "clerk");
    std::unique_ptr<frm使用者設定> secondOwner(second);
    // Opening the second editor took the activation away, so the first is brought forward again
    // before it is used.
    openEditor(*first);
    first->ssc訂單作業權限[1]->setChecked(true);
    QTest::keyClick(first->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    openEditor(*second);
    t.ui->clear();
    typeOver(second->txt使用者名稱, "other");
    QTest::keyClick(second->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    // Stored "1" plus box 1 gives "110000", and the refused second save must leave exactly that.
    QCOMPARE(t.rightsOf("clerk")[0], QString("110000"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料] WHERE [使用者] = 'other'"), QString("0"));
  }

  // The user changed his own password at sign-in while the editor was open:
  // no screen shows a password, so the save goes through and, its boxes left
  // empty, keeps the user's new one.
  void aPasswordTheUserChangedStopsNoSave() {
    t.addUser("clerk", "N", "pw", same("1"));
    frm使用者設定* e = nullptr;
    edit(e, "clerk");
    std::unique_ptr<frm使用者設定> owner(e);
    {
      // A separate connection stands for the other session. The block closes it before the editor
      // saves.
      qn::db::Connection other(t.db->connectionString());
      QVERIFY(qn::admin::變更使用者密碼(other, "clerk", "pw", "mine"));
    }
    e->ssc訂單作業權限[5]->setChecked(true);
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定儲存此筆資料?", "資料儲存完畢!"}));
    QCOMPARE(t.rightsOf("clerk")[0], QString("100001"));
    // The new password still works, which shows that the save left the password column alone
    // instead of writing back a value read earlier.
    QVERIFY(t.signIn("clerk", "mine"));
  }

  // The list shows clerk; another workstation then changes the user, or
  // deletes and adds it anew: F3's delete writes nothing and says why. The
  // list then shows the user as stored, and that one is deleted. A password
  // changed meanwhile stops nothing.
  void aStaleListDeletesNothing_data() {
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<bool>("refused");
    QTest::newRow("rights changed") << QStringList{"UPDATE [使用者資料] SET [其它作業權限] = '11' WHERE [使用者] = 'clerk'"}
                                    << true;
    QTest::newRow("deleted and added anew")
        << QStringList{"DELETE FROM [使用者資料] WHERE [使用者] = 'clerk'",
                       "INSERT INTO [使用者資料] ([管理者],[使用者],[密碼]) VALUES ('N','clerk','x')"}
        << true;
    // The list does not compare passwords, so this change must not hold up the delete.
    QTest::newRow("password changed") << QStringList{"UPDATE [使用者資料] SET [密碼] = 'x' WHERE [使用者] = 'clerk'"}
                                      << false;
  }
  void aStaleListDeletesNothing() {
    QFETCH(QStringList, elsewhere);
    QFETCH(bool, refused);
    t.addUser("clerk", "N", "pw", same("1"));
    frm系統權限管理 w;
    openList(w);
    selectRow(w, 2);
    for (const QString& statement : elsewhere) t.db->execute(statement);
    clickTool(w.Toolbar1, "del");
    if (refused) {
      QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
      QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
      QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料]"), QString("2"));
      // The row is still counted after the refusal, and the reload that follows it makes the next
      // attempt work on the user as stored now.
      QCOMPARE(w.fml資料->maxRow(), 2);
      // Both paths share the final comparison, so the refusal's messages must be gone before the
      // second attempt.
      t.ui->clear();
      selectRow(w, 2);
      clickTool(w.Toolbar1, "del");
    }
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料]"), QString("1"));
  }

  void anOrdinaryUserOnlyLooks() {
    t.addUser("clerk", "N", "pw", same("111"));
    QVERIFY(t.signIn("clerk", "pw"));
    frm系統權限管理 w;
    openList(w);
    QCOMPARE(w.fml資料->maxRow(), 2);
    // An ordinary user sees all the rows but gets only the exit button.
    for (const char* key : {"add", "edit", "del"}) QVERIFY(!qn::admin::工具列按鈕(w.Toolbar1, key)->isEnabled());
    QVERIFY(qn::admin::工具列按鈕(w.Toolbar1, "exit")->isEnabled());
    // The procedures themselves refuse, whatever the buttons say.
    selectRow(w, 2);
    // Called directly, past the disabled buttons. Each of the four must refuse by itself with one
    // message, before opening an editor or asking anything.
    w.新增使用者();
    w.修改使用者();
    w.刪除();
    w.刪除使用者();
    QCOMPARE(t.ui->texts(), QStringList(4, "你的權限無法使用該項功能!"));
    // And so does the editor's save.
    t.ui->clear();
    frm使用者設定* e = nullptr;
    // Opening the editor is not what gets refused here; the check is made at the save, and before
    // its question, so a single message appears.
    edit(e, "clerk");
    std::unique_ptr<frm使用者設定> owner(e);
    typeOver(e->txt使用者名稱, "boss");
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"你的權限無法使用該項功能!"}));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [使用者資料] WHERE [使用者] = 'clerk'"), QString("1"));
    clickTool(w.Toolbar1, "exit");
    QVERIFY(!w.isVisible());
  }

  // ---- The editor ------------------------------------------------------------------------

  void administratorEditingItselfKeepsItsRightsAndRenamesTheSignedInName() {
    frm使用者設定* e = nullptr;
    edit(e, "admin");
    std::unique_ptr<frm使用者設定> owner(e);
    // The rights boxes are hidden when the signed-in administrator edits its own row, so it cannot
    // take away its own rights there.
    QVERIFY(!e->ssfra->isVisible());
    typeOver(e->txt使用者名稱, "chief");
    typeOver(e->txt密碼, "newpw");
    typeOver(e->txt確認密碼, "newpw");
    QTest::keyClick(e->txt確認密碼, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    // Both globals have to follow the rename, and isAdministrator must still hold, or the session
    // would go on under a name no longer in the table.
    QCOMPARE(g使用者, QString("chief"));
    QCOMPARE(g管理者, QString("chief"));
    QVERIFY(qn::core::isAdministrator());
    QCOMPARE(t.db->scalar("SELECT [管理者] FROM [使用者資料] WHERE [使用者]='chief'"), QString("Y"));
    QStringList full;
    for (int n : kSizes) full << QString(n, '1');
    // The twenty stored ones are cut to the section lengths even though the boxes were hidden, and
    // none of them is lost.
    QCOMPARE(t.rightsOf("chief"), full);
    QVERIFY(t.signIn("chief", "newpw"));
  }

  void savingAnotherAdministratorRowLeavesTheSignedInName() {
    // Has the administrator flag but is not the one signed in. That difference decides whether the
    // boxes show and whether the session's names follow a rename.
    t.addUser("second", "Y", "pw", same("1"));
    frm使用者設定* e = nullptr;
    edit(e, "second");
    std::unique_ptr<frm使用者設定> owner(e);
    QVERIFY(e->ssfra->isVisible());
    typeOver(e->txt使用者名稱, "deputy");
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(g使用者, QString("admin"));
    QCOMPARE(g管理者, QString("admin"));
    QCOMPARE(t.db->scalar("SELECT [管理者] FROM [使用者資料] WHERE [使用者]='deputy'"), QString("Y"));
  }

  void editorRefusals_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("texts");
    // The two entries are compared with regard to case, and before the question, so only the
    // refusal is recorded.
    QTest::newRow("passwords differ in case") << "新增"
                                              << "x"
                                              << "Secret"
                                              << "secret" << QStringList({"密碼與確認密碼不符合! 請重新輸入密碼!"});
    QTest::newRow("empty name") << "新增"
                                << ""
                                << ""
                                << "" << QStringList({"「使用者名稱」不可為空白!"});
    QTest::newRow("blank name") << "新增"
                                << "   "
                                << "a"
                                << "a" << QStringList({"「使用者名稱」不可為空白!"});
    // A taken name is found only during the save itself, so the question comes first and has been
    // answered Yes.
    QTest::newRow("a new user under a taken name") << "新增"
                                                   << "clerk"
                                                   << ""
                                                   << "" << QStringList({"確定儲存此筆資料?", "使用者名稱重複!"});
    QTest::newRow("a rename onto a taken name") << "修改"
                                                << "admin"
                                                << ""
                                                << "" << QStringList({"確定儲存此筆資料?", "使用者名稱重複!"});
    // A row whose only expected text is the question is the one that gets No as its answer; the
    // test recognises it by that.
    QTest::newRow("No to the question") << "新增"
                                        << "newbie"
                                        << ""
                                        << "" << QStringList({"確定儲存此筆資料?"});
  }
  void editorRefusals() {
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, texts);
    t.addUser("clerk", "N", "pw", same("1"));
    // A fingerprint of the table: all fields of the first row by name, here admin, followed by the
    // names of all users. An added, removed or renamed user changes it.
    const QString before = t.db->query("SELECT * FROM [使用者資料] ORDER BY [使用者]").row(0).join('|') +
                           t.db->scalar("SELECT group_concat([使用者]) FROM [使用者資料]");
    frm使用者設定* e = nullptr;
    // In edit mode the editor opens on clerk; the name from the data row is then put over it,
    // making it a rename.
    edit(e, mode == "修改" ? QString("clerk") : QString());
    std::unique_ptr<frm使用者設定> owner(e);
    e->txt使用者名稱->setText(name);
    typeOver(e->txt密碼, password);
    typeOver(e->txt確認密碼, confirmation);
    if (texts.first() == "確定儲存此筆資料?" && texts.size() == 1) t.ui->answer(qn::ui::Answer::No);
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), texts);
    // The title is checked only for refusals that come after the question.
    if (texts.size() > 1) QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY(e->isVisible());
    const QString after = t.db->query("SELECT * FROM [使用者資料] ORDER BY [使用者]").row(0).join('|') +
                          t.db->scalar("SELECT group_concat([使用者]) FROM [使用者資料]");
    QCOMPARE(after, before);
    // Only differing passwords clear the two boxes and put the focus on the first for retyping.
    // The editor stays open in all the cases.
    if (texts.first().startsWith("密碼")) {
      QVERIFY(e->txt密碼->text().isEmpty());
      QVERIFY(e->txt確認密碼->text().isEmpty());
      QVERIFY(e->txt密碼->hasFocus());
    }
  }

  void aNewUserWithNothingTickedHasNoRights() {
    frm使用者設定* e = nullptr;
    edit(e, QString());
    std::unique_ptr<frm使用者設定> owner(e);
    // Nothing may carry over from an earlier user: a new editor starts with each section clear at
    // its full length.
    QCOMPARE(ticks(*e), QStringList({"000000", "0000000", "0000000", "00000", "000000000", "00000", "000000", "00000000000",
                                     "00000", "000"}));
    typeOver(e->txt使用者名稱, "guest");
    QTest::keyClick(e->txt使用者名稱, Qt::Key_F8);
    QCOMPARE(t.rightsOf("guest"), QStringList({"000000", "0000000", "0000000", "00000", "000000000", "00000", "000000",
                                               "00000000000", "00000", "000"}));
    // The empty password is stored as a hash too.
    const QString stored = t.db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者]='guest'");
    QVERIFY(qn::password::isHashed(stored));
    QVERIFY(t.signIn("guest", ""));
  }

  void theEditorsLooks() {
    frm使用者設定* e = nullptr;
    edit(e, QString());
    std::unique_ptr<frm使用者設定> owner(e);
    QCOMPARE(e->windowTitle(), QString("使用者設定"));
    QCOMPARE(e->txt密碼->echoMode(), QLineEdit::Password);
    QCOMPARE(e->txt確認密碼->echoMode(), QLineEdit::Password);
    QCOMPARE(e->txt密碼->maxLength(), 20);
    // The flag's box is never shown to the user, yet it holds the Y or N of the row, and other
    // tests read it from there.
    QVERIFY(!e->txt管理者->isVisible());
    QCOMPARE(e->ssc基本資料權限[3]->text(), QString("片語資本資料"));
    QCOMPARE(e->ssc電子發票權限[0]->text(), QString("發票列作業"));
    QCOMPARE(e->ssc系統維護權限[0]->text(), QString("系統參數設定"));
    // Counts through the same arrays that reading and saving use, so a box left out of its array
    // is noticed.
    int boxes = 0;
    for (QList<QCheckBox*>* a : e->權限勾選框()) boxes += a->size();
    QCOMPARE(boxes, 64);
    QVERIFY(e->txt使用者名稱->hasFocus());
    // Enter moves on to the password box and does not save; the save keys are F8 and the toolbar
    // button.
    QTest::keyClick(e->txt使用者名稱, Qt::Key_Return);
    QVERIFY(e->txt密碼->hasFocus());
  }
};

// Creates the QApplication that widgets need and runs the slots. The moc file has to be included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUsers)
#include "test_users.moc"
