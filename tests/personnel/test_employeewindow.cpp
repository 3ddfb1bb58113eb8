// The employee window driven as a clerk drives it: the 34 columns typed and
// stored, the proposed code, the daily pay, the unit combos, the custom
// items, a rename reaching the payslips and the attendance records, the
// delete guard, the annual-leave days taken corrected once over later saves
// (typed over days that moved, or left alone: the running-figure table of
// tests/common/test_runningfigures.cpp), the print panel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "personnel/employeewindow.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/personnel/personnelfixture.h"

using qn::common::模式;
using qn::personnel::frm人事管理系統;
using qn::test::addEmployee;
using qn::test::addHolderRow;
using qn::test::clickTool;
using qn::test::holderTables;
using qn::test::press;
using qn::test::retype;
using qn::test::typeKeys;

class TestEmployeeWindow : public QObject {
  Q_OBJECT

  qn::test::PersonnelTables t;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  int count(const QString& table, const QString& code) {
    return t.db->scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [員工代號] = ?").arg(table), {code}).toInt();
  }
  // F-EMP: E001 with a payslip, two overtime rows, one leave row and one lateness row; E002 alone.
  void fixtureEmp() {
    addEmployee(*t.db, "E001", "王小明", {{"月薪", "30000"}, {"日薪", "1000"}, {"已休天數", "2"}});
    addEmployee(*t.db, "E002", "李大同");
    addHolderRow(*t.db, "發薪資料", "E001", "", 5);
    addHolderRow(*t.db, "加班資料", "E001", "王小明", 1);
    addHolderRow(*t.db, "加班資料", "E001", "王小明", 2);
    addHolderRow(*t.db, "請假資料", "E001", "王小明", 3);
    addHolderRow(*t.db, "遲到資料", "E001", "王小明", 4);
  }
  void showEmployee(frm人事管理系統& w, const QString& code) {
    clickTool(w, "edit");
    clickTool(w, "first");
    while (w.txt員工代號->text() != code && w.按鈕("next")->isEnabled()) {
      const QString before = w.txt員工代號->text();
      clickTool(w, "next");
      if (w.txt員工代號->text() == before) break;
    }
    QCOMPARE(w.txt員工代號->text(), code);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  void anEmptyTableOpensLockedAndProposesNothing() {
    frm人事管理系統 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("人事管理系統"));
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    QVERIFY(w.txt員工姓名->isReadOnly());
    clickTool(w, "add");
    QCOMPARE(w.txt員工代號->text(), QString());
    QCOMPARE(w.cbo日月薪->currentText(), QString("月薪"));
    QCOMPARE(w.cbo加班1->currentText(), QString("時"));
    QCOMPARE(w.cbo加班2->currentText(), QString("時"));
    QCOMPARE(w.cbo遲到扣款2->currentText(), QString("分"));
  }

  // The shared next-code rule over the highest code in text order. A
  // highest code without a digit proposes nothing, and 9 before 10 proposes
  // 11, so a proposal is never a code that is already stored.
  void proposedCode_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("E0012") << QStringList{"E0012"} << "E0013";
    QTest::newRow("A9") << QStringList{"A9"} << "A10";
    QTest::newRow("099") << QStringList{"099"} << "100";
    QTest::newRow("12B") << QStringList{"12B"} << "013";
    QTest::newRow("A099") << QStringList{"A099"} << "A100";
    QTest::newRow("99") << QStringList{"99"} << "100";
    QTest::newRow("no digit") << QStringList{"ABC"} << "";
    QTest::newRow("9 above 10 by text") << QStringList{"9", "10"} << "11";
  }
  void proposedCode() {
    QFETCH(QStringList, codes);
    QFETCH(QString, proposed);
    for (const QString& c : codes) addEmployee(*t.db, c, "名" + c);
    frm人事管理系統 w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt員工代號->text(), proposed);
    QCOMPARE(QApplication::focusWidget(), w.txt員工代號);
  }

  // 日薪 = 月薪 / 30 as a whole number, halves away from zero.
  void dailyPayFollowsMonthlyPay_data() {
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("daily");
    QTest::newRow("45") << "45" << "2";
    QTest::newRow("75") << "75" << "3";
    QTest::newRow("30") << "30" << "1";
    QTest::newRow("15 is a half") << "15" << "1";
    QTest::newRow("14") << "14" << "0";
    QTest::newRow("30000") << "30000" << "1000";
    QTest::newRow("1.2.3 reads 1.2") << "1.2.3" << "0";
    QTest::newRow("cleared") << "" << "0";
  }
  void dailyPayFollowsMonthlyPay() {
    QFETCH(QString, monthly);
    QFETCH(QString, daily);
    addEmployee(*t.db, "E001", "王", {{"月薪", "30000"}, {"日薪", "999"}});
    frm人事管理系統 w;
    open(w);
    // A shown employee keeps the stored daily pay.
    QCOMPARE(w.txt月薪->text(), QString("30000"));
    QCOMPARE(w.txt日薪->text(), QString("999"));
    retype(w.txt月薪, monthly);
    QCOMPARE(w.txt日薪->text(), daily);
  }

  // Every column typed through its box and stored as the save writes it.
  void theThirtyFourColumnsRoundTrip() {
    t.db->execute("INSERT INTO [自訂加項] ([加項1],[加項2]) VALUES ('伙食', '交通')");
    t.db->execute("INSERT INTO [自訂減項] ([減項1],[減項2]) VALUES ('借支', '')");
    frm人事管理系統 w;
    open(w);
    t.ui->clear();
    clickTool(w, "add");
    // control, typed keys, stored text
    const QList<QStringList> cases = {
        {"txt員工代號", "e7", "E7"},
        {"txt員工姓名", "陳美麗", "陳美麗"},
        {"txt到職日期", "981201", "0981201"},
        {"txt身份證號", "a123456789", "A123456789"},
        {"txt聯絡電話", "02-2222-3333", "02-2222-3333"},
        {"txt離職日期", "", ""},
        {"txt轉帳帳號", "12-34", "12-34"},
        {"txt出生日期", "0650229", "0650229"},
        {"cbo日月薪", "日薪", "日薪"},
        {"txt行動電話", "0912", "0912"},
        {"txt月薪", "30000", "30000"},
        {"txt日薪", "1100", "1100"},
        {"txt加項1", "500", "500"},
        {"txt加項2", "", "0"},
        {"txt全勤獎金", "1.2.3", "1.2"},
        {"txt加班費1", "150.50", "150.5"},
        {"cbo加班1", "分", "分"},
        {"txt加班費2", "200", "200"},
        {"cbo加班2", "週", "週"},
        {"txt職務加給", "", "0"},
        {"txt扣勞保費", "600", "600"},
        {"txt扣健保費", "400", "400"},
        {"txt所得稅", "0", "0"},
        {"txt事假", "1000", "1000"},
        {"txt病假", "500", "500"},
        {"txt曠職", "2000", "2000"},
        {"txt遲到扣款", "5", "5"},
        {"cbo遲到扣款2", "次", "次"},
        {"txt減項1", "300", "300"},
        {"txt減項2", "", "0"},  // hidden (no name), still saved
        {"txt通訊地址", "台北市一路", "台北市一路"},
        {"txt戶籍地址", "高雄市二路", "高雄市二路"},
        {"txt特休天數", "7", "7"},
        {"txt已休天數", "0.5", "0.5"},
    };
    QCOMPARE(cases.size(), 34);
    QCOMPARE(w.fields()->欄位清單().size(), 34);
    for (const QStringList& c : cases) {
      QWidget* box = w.fields()->控制項(c[0]);
      QVERIFY2(box, qPrintable(c[0]));
      if (auto* combo = qobject_cast<QComboBox*>(box)) {
        retype(combo->lineEdit(), c[1]);
      } else {
        auto* e = qobject_cast<QLineEdit*>(box);
        if (!e->isVisible()) {
          e->setText(c[1]);  // a hidden item the clerk cannot reach
          continue;
        }
        retype(e, c[1]);
        press(w, Qt::Key_Return);  // leaving the box pads a date
      }
    }
    // The 日薪 typed after 月薪 stays; a Return in 通訊地址 left the typed 戶籍地址 alone.
    QCOMPARE(w.txt日薪->text(), QString("1100"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    const auto& list = w.fields()->欄位清單();
    for (int i = 0; i < cases.size(); ++i) {
      QCOMPARE(list[i].名稱, cases[i][0]);  // the table holds the columns in their stored order
      QCOMPARE(t.stored("E7", list[i].欄名), cases[i][2]);
    }
    // Shown again: every value as stored, a unit outside the items included.
    showEmployee(w, "E7");
    for (const QStringList& c : cases) {
      if (c[0] == "txt員工代號") continue;
      QCOMPARE(欄位文字(w.fields()->控制項(c[0])), c[2]);
    }
  }

  // Enter follows the panel row by row, not the stored order of the columns,
  // and passes over the custom items that are not named.
  void enterFollowsThePanel() {
    t.db->execute("INSERT INTO [自訂減項] ([減項1],[減項2]) VALUES ('', '借支')");
    frm人事管理系統 w;
    open(w);
    clickTool(w, "add");
    const QStringList order = {"txt日薪", "txt特休天數", "txt已休天數", "txt全勤獎金", "txt職務加給", "txt加班費1",
                               "cbo加班1", "txt加班費2", "cbo加班2", "txt扣勞保費", "txt扣健保費", "txt所得稅",
                               "txt事假", "txt病假", "txt曠職", "txt遲到扣款", "cbo遲到扣款2", "txt減項2",
                               "txt通訊地址"};
    w.txt日薪->setFocus();
    for (int i = 1; i < order.size(); ++i) {
      press(w, Qt::Key_Return);
      QWidget* f = QApplication::focusWidget();
      while (f && !f->objectName().startsWith("txt") && !f->objectName().startsWith("cbo")) f = f->parentWidget();
      QVERIFY2(f, qPrintable(order[i]));
      QCOMPARE(f->objectName(), order[i]);
    }
  }

  void aDateIsCheckedWithItsOwnMessage_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("joined") << "txt到職日期" << "「到職日期」輸入錯誤!";
    QTest::newRow("left") << "txt離職日期" << "「離職日期」輸入錯誤!";
    QTest::newRow("born") << "txt出生日期" << "「出生日期」輸入錯誤!";
  }
  void aDateIsCheckedWithItsOwnMessage() {
    QFETCH(QString, box);
    QFETCH(QString, message);
    frm人事管理系統 w;
    open(w);
    clickTool(w, "add");
    retype(w.txt員工代號, "E1");
    retype(w.txt員工姓名, "王");
    auto* date = qobject_cast<QLineEdit*>(w.fields()->控制項(box));
    retype(date, "0980230");  // 30 February
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{message});
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [員工資料]"), QString("0"));
  }

  void blankCodeOrNameIsRefused() {
    frm人事管理系統 w;
    open(w);
    clickTool(w, "add");
    retype(w.txt員工代號, "E1");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"「員工代號」、「員工姓名」欄位不可為空白!"});
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [員工資料]"), QString("0"));
  }

  void aStoredUnitOutsideTheItemsShowsUnchanged() {
    addEmployee(*t.db, "E1", "王", {{"日月薪", "週薪"}, {"加班費1_1", ""}, {"遲到扣款2", "時"}});
    frm人事管理系統 w;
    open(w);
    QCOMPARE(w.cbo日月薪->currentText(), QString("週薪"));
    QCOMPARE(w.cbo加班1->currentText(), QString());
    QCOMPARE(w.cbo遲到扣款2->currentText(), QString("時"));
    // Saved untouched, they stay as they were.
    press(w, Qt::Key_F8);
    QCOMPARE(t.stored("E1", "日月薪"), QString("週薪"));
    QCOMPARE(t.stored("E1", "遲到扣款2"), QString("時"));
  }

  void enterInTheMailingAddressFillsAnEmptyRegisteredAddress() {
    addEmployee(*t.db, "E1", "王", {{"戶籍地址", ""}});
    addEmployee(*t.db, "E2", "李", {{"戶籍地址", "高雄"}});
    frm人事管理系統 w;
    open(w);  // E2
    retype(w.txt通訊地址, "台北");
    QTest::keyClick(w.txt通訊地址, Qt::Key_Return);
    QCOMPARE(w.txt戶籍地址->text(), QString("高雄"));
    clickTool(w, "first");  // E1
    retype(w.txt通訊地址, "台中");
    QTest::keyClick(w.txt通訊地址, Qt::Key_Return);
    QCOMPARE(w.txt戶籍地址->text(), QString("台中"));
    QCOMPARE(QApplication::focusWidget(), w.txt戶籍地址);
  }

  void theCustomItemsShowOnlyWhenNamed() {
    t.db->execute("INSERT INTO [自訂加項] ([加項1],[加項2]) VALUES ('  伙食 ', '')");
    addEmployee(*t.db, "E1", "王", {{"其他加項2", "70"}, {"其他減項1", "80"}});
    frm人事管理系統 w;
    open(w);
    QVERIFY(w.lbl加項1->isVisible());
    QCOMPARE(w.lbl加項1->text(), QString("伙食:"));
    QVERIFY(w.txt加項1->isVisible());
    QVERIFY(!w.txt加項2->isVisible());
    QVERIFY(!w.lbl加項2->isVisible());
    QVERIFY(!w.txt減項1->isVisible() && !w.txt減項2->isVisible());
    // Hidden items still show and keep their stored values through a save.
    QCOMPARE(w.txt加項2->text(), QString("70"));
    retype(w.txt員工姓名, "王二");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.stored("E1", "其他加項2"), QString("70"));
    QCOMPARE(t.stored("E1", "其他減項1"), QString("80"));
  }

  void aRenameReachesThePayslipsAndTheAttendanceRecords() {
    fixtureEmp();
    frm人事管理系統 w;
    open(w);
    showEmployee(w, "E001");
    QTest::mouseClick(w.txt員工代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改員工代號?"));
    retype(w.txt員工代號, "e101");
    retype(w.txt員工姓名, "王大明");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.stored("E001", "員工姓名"), QString());
    QCOMPARE(t.stored("E101", "員工姓名"), QString("王大明"));
    QCOMPARE(t.stored("E101", "月薪"), QString("30000"));
    const QList<int> rows = {1, 2, 1, 1};
    for (int i = 0; i < holderTables().size(); ++i) {
      QCOMPARE(count(holderTables()[i], "E001"), 0);
      QCOMPARE(count(holderTables()[i], "E101"), rows[i]);
    }
    for (const char* table : {"加班資料", "請假資料", "遲到資料"})
      QCOMPARE(t.db->scalar(QString("SELECT group_concat(DISTINCT [員工姓名]) FROM [%1]").arg(table)), QString("王大明"));
    // The payslip's key keeps the code it was saved with.
    QCOMPARE(t.db->scalar("SELECT [薪資單號] FROM [發薪資料] WHERE [員工代號] = 'E101'"), QString("0981205E001"));
    // Afterwards the first employee in code order.
    QCOMPARE(w.txt員工代號->text(), QString("E002"));
  }

  void aChangedNameReachesTheAttendanceRecords() {
    fixtureEmp();
    frm人事管理系統 w;
    open(w);
    showEmployee(w, "E001");
    retype(w.txt員工姓名, "王中明");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [加班資料] WHERE [員工姓名] = '王中明'"), QString("2"));
    QCOMPARE(count("發薪資料", "E001"), 1);
    QCOMPARE(w.txt員工代號->text(), QString("E001"));  // no rename: the employee stays on screen
  }

  void aRenameToAnExistingCodeChangesNothing() {
    fixtureEmp();
    frm人事管理系統 w;
    open(w);
    showEmployee(w, "E001");
    QTest::mouseClick(w.txt員工代號, Qt::LeftButton);
    retype(w.txt員工代號, "E002");
    retype(w.txt員工姓名, "新名");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("員工代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.stored("E001", "員工姓名"), QString("王小明"));
    QCOMPARE(t.stored("E002", "員工姓名"), QString("李大同"));
    const QList<int> rows = {1, 2, 1, 1};
    for (int i = 0; i < holderTables().size(); ++i) QCOMPARE(count(holderTables()[i], "E001"), rows[i]);
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [加班資料] WHERE [員工姓名] = '新名'"), QString("0"));
  }

  // Refused while any one of the four tables holds the code.
  void theDeleteGuard_data() {
    QTest::addColumn<QString>("holder");
    for (const QString& table : holderTables()) QTest::newRow(qPrintable(table)) << table;
    QTest::newRow("none") << QString();
  }
  void theDeleteGuard() {
    QFETCH(QString, holder);
    addEmployee(*t.db, "E1", "王");
    if (!holder.isEmpty()) addHolderRow(*t.db, holder, "E1", "王", 1);
    frm人事管理系統 w;
    open(w);
    t.ui->clear();
    press(w, Qt::Key_F3);
    if (holder.isEmpty()) {
      QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
      QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [員工資料]"), QString("0"));
    } else {
      QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "因為此筆員工資料包含相關其它資料紀錄, 故無法刪除紀錄!"}));
      QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
      QCOMPARE(t.stored("E1", "員工姓名"), QString("王"));
      QCOMPARE(w.txt員工代號->text(), QString("E1"));
    }
  }

  // Leave days corrected by hand are counted once, however often the
  // employee is saved again, also after a refused save and 還原.
  void correctedLeaveDaysAreCountedOnce_data() {
    QTest::addColumn<bool>("refusedFirst");
    QTest::newRow("saved at once") << false;
    QTest::newRow("after a refusal and 還原") << true;
  }
  void correctedLeaveDaysAreCountedOnce() {
    QFETCH(bool, refusedFirst);
    addEmployee(*t.db, "E001", "王小明", {{"已休天數", "4"}});
    frm人事管理系統 w;
    open(w);
    QCOMPARE(w.txt已休天數->text(), QString("4"));
    if (refusedFirst) {
      t.db->execute("UPDATE [員工資料] SET [員工姓名] = '王大明' WHERE [員工代號] = 'E001'");
      retype(w.txt已休天數, "5");
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
      QCOMPARE(t.stored("E001", "已休天數"), QString("4"));
      t.ui->clear();
      clickTool(w, "reload");
      QCOMPARE(t.ui->texts(), QStringList{"確定要還原此筆資料?"});
      QCOMPARE(w.txt員工姓名->text(), QString("王大明"));
    }
    retype(w.txt已休天數, "5");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.stored("E001", "已休天數"), QString("5"));
    for (const char* phone : {"0911111111", "0922222222", "0933333333"}) {
      retype(w.txt行動電話, phone);
      t.ui->clear();
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
      QCOMPARE(t.stored("E001", "行動電話"), QString(phone));
      QCOMPARE(t.stored("E001", "已休天數"), QString("5"));
      QCOMPARE(w.txt已休天數->text(), QString("5"));
    }
  }

  // With no employee shown, 回前畫面 back to 修改 opens none of the row's keys,
  // and a delete or save asks and says nothing.
  void noRowShownMeansNothingToSaveOrDelete() {
    frm人事管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    QCOMPARE(w.目前模式(), 模式::查詢);
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(w.目前模式(), 模式::修改);
    for (const char* key : {"reload", "del", "save", "first", "previous", "next", "last"})
      QVERIFY2(!w.按鈕(key)->isEnabled(), key);
    t.ui->clear();
    w.刪除員工資料(w.目前代號());
    w.儲存員工資料();
    QCOMPARE(t.ui->texts(), QStringList{});
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [員工資料]"), QString("0"));
  }

  void returningFromTheQueryWithAnEmployeeShownOpensItsKeys() {
    addEmployee(*t.db, "E1", "王");
    frm人事管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    for (const char* key : {"reload", "del", "save", "first", "previous", "next", "last"})
      QVERIFY2(w.按鈕(key)->isEnabled(), key);
  }

  void theQueryStartsOnTheNameAndListsEightColumns() {
    addEmployee(*t.db, "E1", "王小明", {{"通訊地址", "台北市中山路"}, {"轉帳帳號", "123"}, {"出生日期", "0650101"}});
    addEmployee(*t.db, "E2", "李大同", {{"通訊地址", "中山市"}});
    addEmployee(*t.db, "E3", "小王", {{"通訊地址", "高雄"}});
    frm人事管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QVERIFY(p->sopt查詢條件[1]->isChecked());
    const auto* grid = p->MSHFlexGrid1;
    QCOMPARE(grid->cols(), 8);
    const QStringList heads = {"員工代號", "員工姓名", "身份證號", "聯絡電話", "行動電話", "轉帳帳號", "出生日期", "H員工代號"};
    const QList<int> widths = {1500, 1600, 1600, 2000, 2000, 0, 1200, 0};
    for (int c = 0; c < 8; ++c) {
      QCOMPARE(grid->columnName(c), heads[c]);
      QVERIFY(qAbs(grid->columnWidthTwips(c) - widths[c]) < 15);  // a pixel
    }
    QCOMPARE(grid->dataRows(), 3);
    // 員工姓名 from its start; 通訊地址 anywhere.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    typeKeys(p->txt查詢內容[0], "王");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->text(1, 0), QString("E1"));
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->sopt查詢條件[5]->click();
    typeKeys(p->txt查詢內容[0], "中山");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 2);
  }

  void thePrintPanelOffersTheRosterAndTheBirthdayList() {
    addEmployee(*t.db, "E1", "王", {{"出生日期", "0651215"}});
    addEmployee(*t.db, "E2", "李", {{"出生日期", "0700105"}, {"離職日期", "0980101"}});
    frm人事管理系統 w;
    open(w);
    auto* panel = w.列印面板_員工;
    panel->sopt條件設定[2]->click();  // a range chosen before ...
    press(w, Qt::Key_F4);
    // ... yet print mode starts with both boxes locked.
    QVERIFY(panel->txt列印範圍[0]->isReadOnly() && panel->txt列印範圍[1]->isReadOnly());
    QCOMPARE(panel->lbl列印單筆->text(), QString("E2"));
    QCOMPARE(panel->txt列印範圍[1]->text(), QString("zzzzzzzz"));
    QCOMPARE(w.txt出生月日_起->text(), QString("1201"));
    QCOMPARE(w.txt出生月日_末->text(), QString("1231"));
    QVERIFY(panel->span資料表->isVisible() && !w.span壽星表->isVisible());
    // A range with an empty second box finds nothing.
    panel->sopt條件設定[2]->click();
    QVERIFY(!panel->txt列印範圍[0]->isReadOnly());
    retype(panel->txt列印範圍[1], "");
    t.ui->clear();
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
    {
      qn::test::PreviewWatch preview;
      panel->sopt條件設定[1]->click();
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(g列印起, QString("-9"));
    }
    QVERIFY(qn::test::showActive(w));  // back from the preview
    // The birthday list: its boxes in the range's place, then this month's birthdays of those in service.
    panel->sopt選擇報表[1]->click();
    QVERIFY(!panel->span資料表->isVisible() && w.span壽星表->isVisible());
    QCOMPARE(QApplication::focusWidget(), w.txt出生月日_起);
    {
      qn::test::PreviewWatch preview;
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(g列印日期起, QString("1201"));
      QCOMPARE(g列印日期迄, QString("1231"));
    }
    QVERIFY(qn::test::showActive(w));  // back from the preview
    // An empty upper bound runs to the year's end; a three-digit bound gains its zero on leaving.
    retype(w.txt出生月日_起, "101");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt出生月日_起->text(), QString("0101"));
    retype(w.txt出生月日_末, "");
    t.ui->clear();
    {
      qn::test::PreviewWatch preview;
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(g列印日期迄, QString("9999"));
    }
    QVERIFY(qn::test::showActive(w));  // back from the preview
    // A reversed range finds nobody.
    retype(w.txt出生月日_起, "1201");
    retype(w.txt出生月日_末, "0131");
    t.ui->clear();
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }
};

QTEST_MAIN(TestEmployeeWindow)
#include "test_employeewindow.moc"
