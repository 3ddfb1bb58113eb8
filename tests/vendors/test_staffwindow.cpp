// The staff window driven as a clerk drives it: adding with the proposed
// code, the checks of a save, every update writing the code and the name
// into the documents, the delete guard, the full boxes and the query panel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/vendors/vendorfixture.h"
#include "vendors/staffwindow.h"

using qn::common::模式;
using qn::test::addHolder;
using qn::test::addStaff;
using qn::test::clickTool;
using qn::test::holding;
using qn::test::namesBeside;
using qn::test::press;
using qn::test::retype;
using qn::test::staffHolders;
using qn::test::typeKeys;
using qn::vendors::frm司機管理系統;

// Each test seeds staff rows, and often document rows that name them, opens the window, drives it
// with clicks and keys, then checks the messages, the focus and what the tables hold. Rows must be
// in place before the window opens, because the record shown on opening is the one the steps act
// on. The list from staffHolders names each document table and column that carries a staff code,
// and the rename, update and delete tests walk that list. Messages gather in the shared fixture's
// ui, so a test that compares the whole list clears it first or starts from an untouched one.
class TestStaffWindow : public QObject {
  Q_OBJECT

  qn::test::VendorTables t;

  // QVERIFY returns only from this helper, so after a failure here the calling test still runs on
  // and may report further errors.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // A column name cannot be bound as a parameter, so it is put into the SQL text, while the code
  // is bound and may hold an apostrophe. A code without a row comes back as an empty string, which
  // the tests use to show that a record is gone.
  QString stored(const QString& code, const QString& column) {
    return t.db->scalar(QString("SELECT [%1] FROM [司機資料] WHERE [司機代號] = ?").arg(column), {code});
  }
  int staff() { return t.db->scalar("SELECT COUNT(*) FROM [司機資料]").toInt(); }
  // One document row goes into every holder, so the tests can expect a count of exactly 1 per
  // holder for each code seeded this way.
  void staffEverywhere(const QString& code, const QString& name, const QString& doc) {
    addStaff(*t.db, code, name);
    for (const auto& h : staffHolders()) addHolder(*t.db, h, code, name, doc);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  // QtTest runs this before every data row too, not just once per test function. Counts such as
  // staff() being 0 or 1 rely on starting with no staff left over.
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  // Text order decides the highest code: 9 after 10, B01 after A99.
  void itOpensOnTheHighestCodeInTextOrder_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters") << QStringList{"A99", "B01"} << "B01";
    QTest::newRow("digits") << QStringList{"10", "9"} << "9";
  }
  void itOpensOnTheHighestCodeInTextOrder() {
    QFETCH(QStringList, codes);
    QFETCH(QString, shown);
    for (const QString& c : codes) addStaff(*t.db, c, "名" + c);
    frm司機管理系統 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("司機管理系統"));
    QCOMPARE(w.txt司機代號->text(), shown);
    QCOMPARE(w.txt司機名稱->text(), "名" + shown);
    // The cursor starts in the name because the code of an existing record is changed only after a
    // click and a confirmation.
    QCOMPARE(QApplication::focusWidget(), w.txt司機名稱);
  }

  void addingAStaffMember() {
    addStaff(*t.db, "D9", "九");
    // In text order D9 stands above D10, so simply adding one to the record shown would propose
    // D10, which is taken. The proposal has to be D11.
    addStaff(*t.db, "D10", "十");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.txt司機代號->text(), QString("D11"));
    QCOMPARE(w.txt建檔日期->text(), QString("0981221"));
    press(w, Qt::Key_Return);
    typeKeys(w.txt司機名稱, "wang");
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
    // The letter drops out, leaving 981201, and by the time Return has moved on the date is filled
    // to seven digits with a leading zero: 0981201.
    retype(w.txt建檔日期, "98120a1");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt建檔日期->text(), QString("0981201"));
    QCOMPARE(QApplication::focusWidget(), w.txt身份證字號);
    // Identity number and plate turn to capitals as typed, while the name keeps its small letters.
    typeKeys(w.txt身份證字號, "a123456789");
    press(w, Qt::Key_Return);
    typeKeys(w.txt車號, "ab-123");
    QCOMPARE(w.txt身份證字號->text(), QString("A123456789"));
    QCOMPARE(w.txt車號->text(), QString("AB-123"));
    QCOMPARE(w.txt司機名稱->text(), QString("wang"));
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    const auto r = t.db->query("SELECT [司機名稱],[建檔日期],[身份證字號],[車號],[噸位] FROM [司機資料] "
                               "WHERE [司機代號] = 'D11'");
    QCOMPARE(r.row(0), (QStringList{"wang", "0981201", "A123456789", "AB-123", ""}));
    // A save in add mode stays in add mode and proposes the next code, so a clerk can enter
    // several people in a row.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt司機代號->text(), QString("D12"));
  }

  void checksBeforeSaving_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    const QString blank = "「司機代號」、「司機名稱」欄位不可為空白!";
    QTest::newRow("no code") << "" << "王" << "" << blank;
    // A name of spaces alone counts as blank.
    QTest::newRow("no name") << "D1" << "  " << "" << blank;
    // Read as year 098, month 13, day 01, this has the right length but no such month.
    QTest::newRow("no such day") << "D1" << "王" << "0981301" << "「建檔日期」日期輸入錯誤!";
    QTest::newRow("five digits stay as typed") << "D1" << "王" << "98121" << "「建檔日期」日期輸入錯誤!";
    QTest::newRow("empty date") << "D1" << "王" << "" << "資料儲存完畢!";
    // Both values must reach the table unchanged, so neither may break the SQL that checks or
    // inserts them.
    QTest::newRow("an apostrophe") << "D'1" << "O'Neil" << "" << "資料儲存完畢!";
  }
  void checksBeforeSaving() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, message);
    frm司機管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.txt司機代號->text(), QString());  // an empty table proposes nothing
    retype(w.txt司機代號, code);
    retype(w.txt司機名稱, name);
    retype(w.txt建檔日期, date);
    t.ui->clear();
    clickTool(w, "save");
    // Comparing the whole list shows that adding asks no question first, unlike an update, and
    // that a refused save gives one message only.
    QCOMPARE(t.ui->texts(), QStringList{message});
    const bool saved = message == "資料儲存完畢!";
    QCOMPARE(staff(), saved ? 1 : 0);
    if (saved) QCOMPARE(stored(code, "司機名稱"), name);
  }

  // A highest code without a digit proposes nothing rather than itself.
  void aCodeWithoutDigitsIsNotProposed() {
    addStaff(*t.db, "ABC", "甲");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.txt司機代號->text(), QString());
  }

  void aCodeThatExistsIsRefused() {
    addStaff(*t.db, "D1", "甲");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "add");
    // The small d still clashes with D1, so a code cannot be entered twice by changing its case.
    retype(w.txt司機代號, "d1");
    retype(w.txt司機名稱, "乙");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("司機代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(stored("D1", "司機名稱"), QString("甲"));
  }

  void aRenameReachesEveryDocument() {
    staffEverywhere("D01", "舊名", "0981200001");
    staffEverywhere("D02", "別人", "0981200002");
    frm司機管理系統 w;
    open(w);
    // The window opens on D02, the highest code, so the test has to step to D01 before renaming
    // it.
    clickTool(w, "first");
    // The click raises the question, and the new code can be typed only once it has been answered
    // with yes.
    QTest::mouseClick(w.txt司機代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改司機代號?"));
    retype(w.txt司機代號, "D99");
    retype(w.txt司機名稱, "新名");
    t.ui->clear();
    clickTool(w, "save");
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("D99", "司機名稱"), QString("新名"));
    QCOMPARE(stored("D01", "司機名稱"), QString());
    for (const auto& h : staffHolders()) {
      const QString where = h.table + "." + h.codeColumn;
      // The old code must be gone, the new one present once, and D02 untouched, which catches an
      // update that lacks its condition on the code.
      QVERIFY2(holding(*t.db, h, "D01") == 0, qPrintable(where));
      QVERIFY2(holding(*t.db, h, "D99") == 1, qPrintable(where));
      QVERIFY2(holding(*t.db, h, "D02") == 1, qPrintable(where));
      // Some holders may keep the code without a name beside it, and for those only the code can
      // be checked.
      if (!h.nameColumn.isEmpty()) {
        QCOMPARE(namesBeside(*t.db, h, "D99"), QStringList{"新名"});
        QCOMPARE(namesBeside(*t.db, h, "D02"), QStringList{"別人"});
      }
    }
    // D01 has become D99, so D02 now comes first. The window does not stay on the record just
    // saved.
    QCOMPARE(w.txt司機代號->text(), QString("D02"));  // the first in code order
  }

  void aFailedRenameChangesNothing() {
    staffEverywhere("D01", "舊名", "0981200001");
    addStaff(*t.db, "D02", "別人");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "first");
    QTest::mouseClick(w.txt司機代號, Qt::LeftButton);
    // D02 already exists, so the update must fail. The name is changed as well, so that a
    // half-done update would show in the staff row or in the documents.
    retype(w.txt司機代號, "D02");
    retype(w.txt司機名稱, "新名");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("司機代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(stored("D01", "司機名稱"), QString("舊名"));
    for (const auto& h : staffHolders()) {
      QVERIFY2(holding(*t.db, h, "D01") == 1, qPrintable(h.table + "." + h.codeColumn));
      if (!h.nameColumn.isEmpty()) QCOMPARE(namesBeside(*t.db, h, "D01"), QStringList{"舊名"});
    }
  }

  // Without a change of code an update still writes the current name into
  // every document that names the staff member.
  void anUpdateWritesTheNameIntoTheDocuments() {
    staffEverywhere("D01", "舊名", "0981200001");
    frm司機管理系統 w;
    open(w);
    // The code box is never clicked here, so the save runs without a rename.
    retype(w.txt司機名稱, "新名");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    for (const auto& h : staffHolders()) {
      QCOMPARE(holding(*t.db, h, "D01"), 1);
      if (!h.nameColumn.isEmpty()) QCOMPARE(namesBeside(*t.db, h, "D01"), QStringList{"新名"});
    }
    QCOMPARE(w.txt司機代號->text(), QString("D01"));
  }

  // A row removed at another workstation meanwhile is not saved back, and
  // the documents are left as they were.
  void anUpdateOfAVanishedRowFails() {
    staffEverywhere("D01", "舊名", "0981200001");
    frm司機管理系統 w;
    open(w);
    retype(w.txt司機名稱, "新名");
    // The row goes after the window has loaded it, so the window still shows D01 when it saves.
    // The document rows stay, and a name written to them before the failure was noticed would show
    // below.
    t.db->execute("DELETE FROM [司機資料]");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(staff(), 0);
    for (const auto& h : staffHolders())
      if (!h.nameColumn.isEmpty()) QCOMPARE(namesBeside(*t.db, h, "D01"), QStringList{"舊名"});
  }

  void aStaffMemberInUseIsNotDeleted_data() {
    QTest::addColumn<int>("holder");
    // Each holder gets its own data row, labelled with table and column, so a new entry in
    // staffHolders is tested without a change here.
    for (int i = 0; i < staffHolders().size(); ++i)
      QTest::newRow(qPrintable(staffHolders()[i].table + "." + staffHolders()[i].codeColumn)) << i;
  }
  void aStaffMemberInUseIsNotDeleted() {
    QFETCH(int, holder);
    addStaff(*t.db, "D01", "甲");
    // Only this one holder names D01, so each of them must be enough on its own to stop the
    // deletion.
    addHolder(*t.db, staffHolders()[holder], "D01", "甲", "0981200001");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "del");
    QCOMPARE(t.ui->lastText(), QString("因為此筆司機資料包含相關其它資料紀錄, 故無法刪除紀錄!"));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(staff(), 1);
  }

  void aStaffMemberNamedNowhereIsDeleted() {
    addStaff(*t.db, "D01", "甲");
    addStaff(*t.db, "D02", "乙");
    addHolder(*t.db, staffHolders()[0], "D01", "甲", "0981200001");
    frm司機管理系統 w;
    open(w);
    // The window opens on D02, which no document names, so this deletion goes through. It then
    // shows D01, and the second attempt proves that the guard checks the record now shown.
    clickTool(w, "del");
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(stored("D02", "司機名稱"), QString());
    QCOMPARE(w.txt司機代號->text(), QString("D01"));
    clickTool(w, "del");
    QCOMPARE(t.ui->lastText(), QString("因為此筆司機資料包含相關其它資料紀錄, 故無法刪除紀錄!"));
  }

  void aNameOfFiveChineseCharactersFillsTheBox() {
    frm司機管理系統 w;
    open(w);
    clickTool(w, "add");
    // Each character takes two Big5 bytes, so five fill the ten bytes and the sixth is refused.
    retype(w.txt司機名稱, "一二三四五六");
    QCOMPARE(w.txt司機名稱->text(), QString("一二三四五"));
    QTest::keyClick(w.txt司機名稱, Qt::Key_Left);
    // In the full box the Left key is refused too, otherwise the cursor would stand at 4. Return
    // still works and moves on to the date.
    QCOMPARE(w.txt司機名稱->cursorPosition(), 5);
    QTest::keyClick(w.txt司機名稱, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
  }

  void theQueryPanel_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    // The text 123 is found inside both 02-1234 and 04-1123.
    QTest::newRow("telephone anywhere") << 5 << "123" << QStringList{"D01", "D03"};
    // D03 has 0209, which contains 09 but does not start with it, so it must stay out.
    QTest::newRow("mobile from the start") << 6 << "09" << QStringList{"D01", "D02"};
    QTest::newRow("plate from the start") << 3 << "AB" << QStringList{"D02"};
  }
  void theQueryPanel() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    addStaff(*t.db, "D01", "甲", {"A1", "XY-1", "3", "02-1234", "0912"});
    addStaff(*t.db, "D02", "乙", {"B2", "AB-2", "5", "02-9999", "0933"});
    addStaff(*t.db, "D03", "丙", {"C3", "CD-3", "8", "04-1123", "0209"});
    frm司機管理系統 w;
    open(w);
    clickTool(w, "search");
    auto* p = w.pic查詢明細表;
    // Before any condition is set the panel lists all staff, and the status bar shows the same
    // count.
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 3);
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    QCOMPARE(p->MSHFlexGrid1->columnName(7), QString("H司機代號"));
    QCOMPARE(p->sopt查詢條件[1]->text(), QString("司機簡稱"));
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton);
    retype(p->txt查詢內容[0], text);
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QStringList listed;
    // Data rows are numbered from 1 up to and including dataRows(). The comparison covers their
    // order as well as their codes.
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) listed << p->MSHFlexGrid1->text(r, 0);
    QCOMPARE(listed, codes);
  }
};

// This supplies main with a QApplication, which the widgets need. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStaffWindow)
#include "test_staffwindow.moc"
