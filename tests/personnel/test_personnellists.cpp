// The employee look-up and the exact match attendance and payroll share, the
// custom item names, and the roster, annual-leave and birthday lists on the
// page model and from their windows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>

#include "common/toolbar.h"
#include "core/windowutil.h"
#include "personnel/customitems.h"
#include "personnel/employeelookup.h"
#include "personnel/employeestore.h"
#include "personnel/leavelists.h"
#include "personnel/reports.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/common/reload.h"
#include "tests/personnel/personnelfixture.h"

using namespace qn::personnel;
using qn::report::Document;
using qn::test::addEmployee;
using qn::test::press;
using qn::test::retype;
using qn::test::typeKeys;

namespace {
// The texts a control printed, page after page.
QStringList printed(const Document& d, const QString& control) { return d.textsOf(control); }
}  // namespace

// Each test row runs against one temporary database that lives for the whole run, while init
// clears its personnel tables, resets the globals and sets the clock to 21 December 2009 at 09:00.
// Windows, look-ups and reports hand values to one another through globals: a condition or print
// range is set first, then the window or report that reads it runs. Some report tests set these
// globals by hand; others click the preview button and then run the report class again on what the
// click left behind.
class TestPersonnelLists : public QObject {
  Q_OBJECT

  qn::test::PersonnelTables t;

  // Activation matters because later checks read QApplication::focusWidget(). A failing QVERIFY
  // returns from this helper only, so the calling test runs on with the failure recorded.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // E001 王小明 … with their pay settings.
  void staff() {
    addEmployee(*t.db, "E001", "王小明", {{"日月薪", "月薪"}, {"月薪", "30000"}, {"加班費1_1", "時"}, {"其他減項2", "7"}});
    addEmployee(*t.db, "E002", "李大同", {{"月薪", "25000"}});
    // The name starts with E while the code starts with F, so this row tells a match on the name
    // from a match on the code.
    addEmployee(*t.db, "F001", "E先生");
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    // Set after begin(), which resets the globals.
    g公司名稱 = "測試公司";
  }
  // begin() makes a new responder for each row, so texts() holds only the messages of that row.
  void cleanup() { t.ui.reset(); }

  // ---- The exact match and the look-up ---------------------------------------------------------

  void theExactMatchFillsTheTwentyThreeSettings() {
    staff();
    // The blanks around the code are ignored by the match, and the result holds the stored code
    // without them.
    QVERIFY(依員工代號取得員工薪資設定(" E001 "));
    QCOMPARE(g輔助視窗結果[薪資設定::員工代號], QString("E001"));
    QCOMPARE(g輔助視窗結果[薪資設定::員工姓名], QString("王小明"));
    QCOMPARE(g輔助視窗結果[薪資設定::日月薪], QString("月薪"));
    QCOMPARE(g輔助視窗結果[薪資設定::月薪], QString("30000"));
    QCOMPARE(g輔助視窗結果[薪資設定::加班費1_1], QString("時"));
    QCOMPARE(g輔助視窗結果[薪資設定::其他減項2], QString("7"));
    // The enum's count and the list of column names must stay equal. A column added to one needs
    // the other, and the 23 used by the look-up test below changes as well.
    QCOMPARE(int(薪資設定::欄數), 23);
    QCOMPARE(薪資設定欄位().size(), 23);
    // By name too; the short form takes code and name only.
    QVERIFY(依員工代號取得員工資料("李大同"));
    QCOMPARE(g輔助視窗結果[0], QString("E002"));
    QCOMPARE(g輔助視窗結果[1], QString("李大同"));
    // The full form has just filled the same shared array, so this slot is checked to be empty
    // after the short form.
    QCOMPARE(g輔助視窗結果[3], QString());
    // A beginning is no match, and leaves the result empty.
    QVERIFY(!依員工代號取得員工薪資設定("E00"));
    for (const QString& v : g輔助視窗結果) QVERIFY(v.isEmpty());
    // The same values on a connection of the caller's.
    qn::db::Connection c(g連線字串);
    // This form gives the values back as its result, in the same order as the global array. A code
    // that nobody has, such as X9 below, gives a result that tests false.
    const auto values = 讀取員工薪資設定(c, "E001");
    QVERIFY(values);
    QCOMPARE(values->size(), 23);
    QCOMPARE(values->at(薪資設定::月薪), QString("30000"));
    QVERIFY(!讀取員工薪資設定(c, "X9"));
  }

  // What the look-up lists for the text handed to it.
  void theLookUpFilter_data() {
    // False leaves 員工資料 empty, so the window opens on a grid without rows.
    QTest::addColumn<bool>("employees");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    const QStringList all{"E001", "E002", "F001"};
    QTest::newRow("code prefix") << true << "E00" << QStringList{"E001", "E002"};
    // E001 and E002 match by code, F001 by its name E先生.
    QTest::newRow("name prefix") << true << "E" << QStringList{"E001", "E002", "F001"};
    QTest::newRow("name only") << true << "王" << QStringList{"E001"};
    // A text that matches nobody lists everyone instead of leaving the grid empty.
    QTest::newRow("no match: all") << true << "X" << all;
    // Unlike the exact match, the look-up does not trim: with its blank the text begins no code
    // and no name, so the list falls back to everyone.
    QTest::newRow("trailing blank: all") << true << "E001 " << all;
    QTest::newRow("empty: all") << true << "" << all;
    QTest::newRow("no employees") << false << "" << QStringList{};
  }
  void theLookUpFilter() {
    QFETCH(bool, employees);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    if (employees) staff();
    // Both globals are set before the window is constructed, because the constructor already
    // empties the old result. "OLD" stands for a pick left over from an earlier look-up.
    g輔助視窗條件 = text;
    g輔助視窗結果[0] = "OLD";
    frm人事輔助視窗 w;
    QCOMPARE(g輔助視窗結果[0], QString());  // emptied as it loads
    open(w);
    QCOMPARE(w.windowTitle(), QString("人事輔助視窗"));
    QCOMPARE(w.pos(), QPoint(qn::core::twips(8078), qn::core::twips(1150)));
    auto* grid = w.MSHFlexGrid1;
    QCOMPARE(grid->cols(), 23);
    for (int c = 0; c < 23; ++c) {
      QCOMPARE(grid->columnName(c), 薪資設定欄位()[c]);
      // Only code and name have a width. The other 21 columns are 0 wide but still carry the
      // settings that a pick returns.
      QVERIFY(qAbs(grid->columnWidthTwips(c) - (c == 0 ? 1400 : c == 1 ? 1700 : 0)) < 15);  // a pixel
    }
    QCOMPARE(grid->dataRows(), codes.size());
    // Grid row 0 is the heading, so the first employee is in row 1.
    for (int r = 0; r < codes.size(); ++r) QCOMPARE(grid->text(r + 1, 0), codes[r]);
    // Return picks the current row, which is the first one after opening. On an empty grid it must
    // leave all 23 slots empty.
    QTest::keyClick(grid, Qt::Key_Return);
    if (codes.isEmpty()) {
      for (int i = 0; i < 23; ++i) QCOMPARE(g輔助視窗結果[i], QString());
      return;
    }
    QCOMPARE(g輔助視窗結果[0], codes[0]);
    QVERIFY(!g輔助視窗結果[1].isEmpty());
    // Slot 23 lies just past the 23 settings, and a pick must not write there.
    QVERIFY(g輔助視窗結果[23].isEmpty());
  }

  void escReturnsNothing() {
    staff();
    g輔助視窗條件 = "E";
    frm人事輔助視窗 w;
    open(w);
    QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // An empty first slot is how a cancelled look-up shows in the shared result.
    QCOMPARE(g輔助視窗結果[0], QString());
  }

  // ---- The custom item names -----------------------------------------------------------------

  void theCustomNamesAreReplacedByOneTrimmedRow_data() {
    QTest::addColumn<bool>("deductions");
    QTest::addColumn<int>("rowsBefore");
    QTest::newRow("additions, no row") << false << 0;
    // Three rows, 舊0 to 舊2, are stored beforehand. The window shows the first, and the save must
    // leave a single row in place of all three.
    QTest::newRow("deductions, several rows") << true << 3;
  }
  void theCustomNamesAreReplacedByOneTrimmedRow() {
    QFETCH(bool, deductions);
    QFETCH(int, rowsBefore);
    const QString table = deductions ? "自訂減項" : "自訂加項";
    const QString col = deductions ? "減項" : "加項";
    for (int i = 0; i < rowsBefore; ++i)
      t.db->execute("INSERT INTO [" + table + "] ([" + col + "1],[" + col + "2]) VALUES (?, ?)", {QString("舊%1").arg(i), "x"});
    // The casts give both branches the common base type. Pointers to two sibling classes have no
    // common type for the conditional operator.
    std::unique_ptr<frm自訂項目> w(deductions ? static_cast<frm自訂項目*>(new frm自訂減項)
                                              : static_cast<frm自訂項目*>(new frm自訂加項));
    open(*w);
    QCOMPARE(w->windowTitle(), col + "自訂項目");
    QCOMPARE(w->txt項目[0]->objectName(), QString("txt%1(0)").arg(col));
    QCOMPARE(w->txt項目[0]->text(), rowsBefore ? QString("舊0") : QString());
    QCOMPARE(QApplication::focusWidget(), w->txt項目[0]);
    retype(w->txt項目[0], " 伙食 ");
    press(*w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->txt項目[1]);
    // Three blanks trim to nothing, so the second name is saved empty.
    retype(w->txt項目[1], "   ");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    const auto r = t.db->query("SELECT [" + col + "1],[" + col + "2] FROM [" + table + "]");
    QCOMPARE(r.rowCount(), 1);
    QCOMPARE(r.row(0), (QStringList{"伙食", ""}));
    // The length tells an empty string from NULL: length(NULL) is NULL, so "0" proves that an
    // empty string was stored.
    QCOMPARE(t.db->scalar("SELECT length([" + col + "2]) FROM [" + table + "]"), QString("0"));
    QCOMPARE(w->txt項目[0]->text(), QString(" 伙食 "));  // the boxes keep what was typed
    QVERIFY(w->isVisible());
  }

  // Another workstation saved the names after this window showed them (or,
  // on an empty table, the first ones): the save writes nothing, says why
  // and keeps the boxes as typed. 還原 reads the names again without closing
  // the window (answered No, nothing changes); the window then saves, and
  // saves again over its own save.
  void aStaleNamesWindowSavesNothing_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::newRow("changed") << false;
    QTest::newRow("first saved elsewhere") << true;
  }
  void aStaleNamesWindowSavesNothing() {
    QFETCH(bool, emptyTable);
    if (!emptyTable) t.db->execute("INSERT INTO [自訂加項] ([加項1],[加項2]) VALUES ('伙食', '交通')");
    frm自訂加項 w;
    open(w);
    // From here both cases have the same single row, 全勤 and 交通. They differ only in what the
    // window read when it opened: 伙食 and 交通, or nothing.
    t.db->execute("DELETE FROM [自訂加項]");
    t.db->execute("INSERT INTO [自訂加項] ([加項1],[加項2]) VALUES ('全勤', '交通')");
    retype(w.txt項目[1], "夜班");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(w.txt項目[1]->text(), QString("夜班"));
    QCOMPARE(t.db->query("SELECT [加項1],[加項2] FROM [自訂加項]").row(0), (QStringList{"全勤", "交通"}));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [自訂加項]"), QString("1"));

    // The helper gets the click on 還原, a way to read both boxes, and their expected texts before
    // and after the reload. Before it, the first box is still as loaded and the second as typed;
    // after it, both show the stored row.
    qn::test::reloadAsked(
        *t.ui,
        [&] { QTest::mouseClick(w.Toolbar1->widgetForAction(qn::common::工具列按鍵(w.Toolbar1, "reload")), Qt::LeftButton); },
        [&] { return QStringList{w.txt項目[0]->text(), w.txt項目[1]->text()}; },
        {emptyTable ? "" : "伙食", "夜班"}, {"全勤", "交通"});
    // A failed check inside the helper returns from the helper only, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed()) return;
    // The second round proves that the window takes its own save as the new state to compare with.
    // Otherwise saving 加班 over 夜班 would be refused as stale.
    for (const QString name : {"夜班", "加班"}) {
      retype(w.txt項目[1], name);
      press(w, Qt::Key_F8);
      QCOMPARE(t.db->query("SELECT [加項1],[加項2] FROM [自訂加項]").row(0), (QStringList{"全勤", name}));
    }
    // The list must hold the two save messages alone, so the earlier refusal and the reload
    // question have to be cleared by this point.
    QCOMPARE(t.ui->texts(), QStringList(2, "資料儲存完畢!"));
  }

  // ---- The roster --------------------------------------------------------------------------------

  void theRosterOfOneEmployee() {
    staff();
    t.db->execute("UPDATE [員工資料] SET [身份證號] = 'A123', [通訊地址] = '台北' WHERE [員工代號] = 'E002'");
    // The -8 is a marker, not a lower bound: the report then lists just the employee named in
    // g列印迄. Read as a text range, "-8" to "E002" would take in E001 too.
    g列印起 = "-8";
    g列印迄 = "E002";
    rpt員工名冊資料表 r;
    const Document& d = r.run();
    QCOMPARE(d.pageCount(), 1);
    QVERIFY(d.find("員工名冊資料表"));
    QVERIFY(d.find("列表日期："));
    // The set clock's 2009 less 1911 gives year 98.
    QVERIFY(d.find("98/12/21"));
    for (const char* head : {"員工代號", "員工姓名", "身 份 證 號", "聯  絡  電  話", "行 動 電 話",
                             "通　　　　訊　　　　地　　　　址"})
      QVERIFY2(d.find(QString::fromUtf8(head)), head);
    QCOMPARE(printed(d, "txt員工代號"), QStringList{"E002"});
    QCOMPARE(printed(d, "txt身份證號"), QStringList{"A123"});
    QVERIFY(printed(d, "txt行動電話").isEmpty());  // an empty column prints nothing
    QCOMPARE(printed(d, "txt筆數"), QStringList{"1"});
    QVERIFY(d.find("件"));
    // Margins 400 left and top: the date caption at 90, 1410 of the heading.
    QCOMPARE(d.find("列表日期：")->rect.topLeft(), QPoint(490, 1810));
  }

  void theRosterRange() {
    staff();
    g列印起 = "E001";
    // The upper bound need not be a stored code. Compared as text, F001 lies above E999 and drops
    // out.
    g列印迄 = "E999";
    rpt員工名冊資料表 r;
    QCOMPARE(printed(r.run(), "txt員工代號"), (QStringList{"E001", "E002"}));
  }

  // ---- The annual-leave list ---------------------------------------------------------------------

  // Which employees each option lists, and what 未休天數 reads.
  void annualLeaveSelection_data() {
    QTest::addColumn<int>("option");  // the window's button: 已休, 未休, 全部
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("left");
    // A1 has taken nothing and is left out. The days left are 7 - 2.5 = 4.5, 3 - 3 = 0 and 7 - 9 =
    // -2, so three employees print only two figures.
    QTest::newRow("已休") << 0 << QStringList{"A2", "A3", "A5"} << QStringList{"4.5", "-2"};  // A3's 0 blank
    // Only a balance above zero counts here, which drops A3 with 0 and A5 with -2.
    QTest::newRow("未休") << 1 << QStringList{"A1", "A2"} << QStringList{"7", "4.5"};
    QTest::newRow("全部") << 2 << QStringList{"A1", "A2", "A3", "A5"} << QStringList{"7", "4.5", "-2"};
  }
  void annualLeaveSelection() {
    QFETCH(int, option);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, left);
    addEmployee(*t.db, "A1", "甲", {{"特休天數", "7"}, {"已休天數", "0"}});
    addEmployee(*t.db, "A2", "乙", {{"特休天數", "7"}, {"已休天數", "2.5"}});
    addEmployee(*t.db, "A3", "丙", {{"特休天數", "3"}, {"已休天數", "3"}});
    addEmployee(*t.db, "A4", "丁", {{"特休天數", ""}, {"已休天數", "1"}});       // nothing granted
    addEmployee(*t.db, "A5", "戊", {{"特休天數", "7"}, {"已休天數", "9"}});
    addEmployee(*t.db, "A6", "己", {{"特休天數", "7"}, {"離職日期", "0980101"}});  // has left
    frm特休明細表 w;
    open(w);
    QVERIFY(w.findChild<QRadioButton*>("sopt特休狀況(1)")->isChecked());  // "未休" when it opens
    QCOMPARE(w.findChild<QLineEdit*>("txt員工代號(0)")->text(), QString("A1"));
    QCOMPARE(w.findChild<QLabel*>("lbl員工姓名(0)")->text(), QString("甲"));
    // The upper box is filled with the highest stored code, even though A6 has left and appears in
    // none of the three lists.
    QCOMPARE(w.findChild<QLineEdit*>("txt員工代號(1)")->text(), QString("A6"));
    w.findChild<QRadioButton*>(QString("sopt特休狀況(%1)").arg(option))->click();
    {
      qn::test::PreviewWatch preview;
      QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    // The button index is not the stored option: 0 gives "1", 1 gives "2" and 2 gives "0".
    QCOMPARE(g報表選項, QString(option == 0 ? "1" : option == 1 ? "2" : "0"));
    // Runs on the range and option that the preview click left in the globals.
    rpt特休明細表 r;
    const Document& d = r.run();
    QCOMPARE(printed(d, "txt員工代號"), codes);
    QCOMPARE(printed(d, "txt未休天數"), left);
    QCOMPARE(printed(d, "txt筆數"), QStringList{QString::number(codes.size())});
  }

  void annualLeaveTextsBlanksAndTotals() {
    addEmployee(*t.db, "A1", "甲", {{"特休天數", "7"}, {"已休天數", "0"}, {"到職日期", "0950301"}});
    addEmployee(*t.db, "A2", "乙", {{"特休天數", "7"}, {"已休天數", "2.5"}});
    addEmployee(*t.db, "A3", "丙", {{"特休天數", "3"}, {"已休天數", "3"}});
    // An empty lower bound and a run of z above take in every code here, since the bounds are
    // compared as text.
    g列印起 = "";
    g列印迄 = "zzzzzzzzzz";
    g報表選項 = "0";
    rpt特休明細表 r;
    const Document& d = r.run();
    QVERIFY(d.find("特休明細表"));
    QVERIFY(d.find("員  工  姓  名"));
    // Blanks print nothing: A1 took nothing, A3 has nothing left, and no 0 stands anywhere.
    QCOMPARE(printed(d, "txt到職日期"), (QStringList{"95/03/01"}));
    QCOMPARE(printed(d, "txt特休天數"), (QStringList{"7", "7", "3"}));
    QCOMPARE(printed(d, "txt已休天數"), (QStringList{"2.5", "3"}));
    QCOMPARE(printed(d, "txt未休天數"), (QStringList{"7", "4.5"}));
    QVERIFY(!d.find("0"));
    QCOMPARE(printed(d, "txt筆數"), QStringList{"3"});  // every row counts, blanks too
    // The totals add up the stored figures, blanks as 0: 7 + 7 + 3 = 17 granted, 0 + 2.5 + 3 = 5.5
    // taken and 7 + 4.5 + 0 = 11.5 left.
    QCOMPARE(printed(d, "txt合計1"), QStringList{"17"});
    QCOMPARE(printed(d, "txt合計2"), QStringList{"5.5"});
    QCOMPARE(printed(d, "txt合計3"), QStringList{"11.5"});
    QVERIFY(d.find("件"));
    QVERIFY(d.find("合　　計："));
  }

  void annualLeaveNamesAreResolvedWhenPrinting() {
    addEmployee(*t.db, "A1", "甲", {{"特休天數", "7"}});
    addEmployee(*t.db, "A2", "乙", {{"特休天數", "7"}});
    addEmployee(*t.db, "A3", "丙", {{"特休天數", "7"}});
    frm特休明細表 w;
    open(w);
    auto* from = w.findChild<QLineEdit*>("txt員工代號(0)");
    auto* to = w.findChild<QLineEdit*>("txt員工代號(1)");
    retype(from, "乙");   // a name becomes its code
    retype(to, "無此人");  // text naming nobody is dropped: up to the highest code
    qn::test::PreviewWatch preview;
    // Return is not pressed in either box, so it is the preview click that turns the texts into
    // codes, both in the boxes and in the globals.
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(from->text(), QString("A2"));
    QCOMPARE(to->text(), QString());
    QCOMPARE(g列印起, QString("A2"));
    QCOMPARE(g列印迄, QString("zzzzzzzzzz"));
  }

  // A text that names nobody exactly opens the look-up, at its own place of
  // the screen, with the text; the pick fills the box and the name beside it.
  void annualLeaveEnterOpensTheLookUp() {
    staff();
    frm特休明細表 w;
    open(w);
    auto* from = w.findChild<QLineEdit*>("txt員工代號(0)");
    QPoint at;
    QString condition;
    // The catcher must exist before Return is pressed, because the modal look-up holds up that key
    // press until it closes. Position and condition are copied out while the window is open and
    // compared afterwards.
    qn::test::ModalCatcher<frm人事輔助視窗> lookup([&](frm人事輔助視窗& l) {
      at = l.pos();
      condition = g輔助視窗條件;
      // Down moves from E001 to E002, so the pick differs from the row that is current on opening.
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    // Typed in lower case, the text reaches the look-up as E00. It begins two codes but equals
    // none, so the look-up opens.
    retype(from, "e00");
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(condition, QString("E00"));
    QCOMPARE(at, QPoint(qn::core::twips(8078), qn::core::twips(1150)));
    QCOMPARE(from->text(), QString("E002"));
    QCOMPARE(w.findChild<QLabel*>("lbl員工姓名(0)")->text(), QString("李大同"));
    // An exact name needs no look-up.
    retype(from, "王小明");
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(from->text(), QString("E001"));
  }

  void annualLeaveWithoutEmployees() {
    frm特休明細表 w;
    open(w);
    QCOMPARE(t.ui->texts(), QStringList{"請先新增「員工資料」!"});
    QCOMPARE(w.findChild<QLineEdit*>("txt員工代號(0)")->text(), QString());
    t.ui->clear();
    // The window stays usable after the warning, and printing from it reports that nothing was
    // found.
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }

  // ---- The birthday list -------------------------------------------------------------------------

  void birthdayOrderAndTexts() {
    addEmployee(*t.db, "B3", "丙", {{"出生日期", "0700315"}, {"到職日期", "0900101"}, {"聯絡電話", "02-1"}});
    addEmployee(*t.db, "B2", "乙", {{"出生日期", "0650315"}});
    addEmployee(*t.db, "B1", "甲", {{"出生日期", "0700315"}});
    addEmployee(*t.db, "B4", "丁", {{"出生日期", "0600301"}});
    addEmployee(*t.db, "B5", "戊", {{"出生日期", "0600302"}, {"離職日期", "0950101"}});
    addEmployee(*t.db, "B6", "己", {{"出生日期", ""}});
    g列印日期起 = "0301";
    g列印日期迄 = "0331";
    rpt壽星明細表 r;
    const Document& d = r.run();
    // Sorted by month and day first, then by year, then by code: 0301 comes before 0315, year 65
    // before 70, and B1 before B3 on the same date. B5 has left and B6 has no birth date, so
    // neither is listed.
    QCOMPARE(printed(d, "txt員工代號"), (QStringList{"B4", "B2", "B1", "B3"}));
    QCOMPARE(printed(d, "txt出生日期"), (QStringList{"60/03/01", "65/03/15", "70/03/15", "70/03/15"}));
    // Only B3 has this date and a telephone number, and B3 is also the last row.
    QCOMPARE(printed(d, "txt到職日期").last(), QString("90/01/01"));
    QCOMPARE(printed(d, "txt聯絡電話").last(), QString("02-1"));
    QCOMPARE(printed(d, "txt筆數"), QStringList{"4"});
    QVERIFY(d.find("人"));
    QVERIFY(d.find("壽星明細表"));
    QVERIFY(d.find("聯   絡   電   話"));
  }

  // Opened in a leap February the window proposes 0201 to 0229, and 29 February is listed.
  void birthdayWindowInALeapFebruary() {
    // Starts over with another date, which must happen before the window is constructed, as its
    // proposed bounds come from the clock.
    t.begin(QDate(2012, 2, 10));
    // Year 69 is 1980, a leap year, so the date exists. B2 falls one day past the proposed range.
    addEmployee(*t.db, "B1", "甲", {{"出生日期", "0690229"}});
    addEmployee(*t.db, "B2", "乙", {{"出生日期", "0690301"}});
    frm壽星明細表 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("壽星明細表"));
    QCOMPARE(w.txt出生月日_起->text(), QString("0201"));
    QCOMPARE(w.txt出生月日_末->text(), QString("0229"));
    QCOMPARE(w.ssc回前畫面_列印->text(), QString("離　　開"));
    qn::test::PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    rpt壽星明細表 r;
    QCOMPARE(printed(r.run(), "txt員工代號"), QStringList{"B1"});
  }

  void birthdayBoundsAreChecked_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("refused");
    QTest::newRow("0230") << "0230" << "0301" << true;
    QTest::newRow("1301") << "0101" << "1301" << true;
    QTest::newRow("0000") << "0000" << "0131" << true;
    // Only a three-digit bound is padded; 12 is refused instead of being read as a month or a day.
    QTest::newRow("two digits") << "12" << "1231" << true;
    QTest::newRow("empty") << "" << "1231" << true;
    // Accepted although the clock stands in 2009, which is no leap year: the day is checked
    // without regard to the current year.
    QTest::newRow("0229") << "0229" << "0229" << false;
    QTest::newRow("three digits gain a zero") << "101" << "131" << false;
  }
  void birthdayBoundsAreChecked() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, refused);
    addEmployee(*t.db, "B1", "甲", {{"出生日期", "0690229"}});
    addEmployee(*t.db, "B2", "乙", {{"出生日期", "0690115"}});
    frm壽星明細表 w;
    open(w);
    retype(w.txt出生月日_起, from);
    retype(w.txt出生月日_末, to);
    t.ui->clear();
    qn::test::PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    if (refused) {
      QCOMPARE(t.ui->texts(), QStringList{"「出生月日」日期輸入錯誤!"});
      QCOMPARE(preview.opened, 0);
      // The wrong bound is the upper one in the 1301 row and the lower one in the others, so focus
      // in either box is accepted.
      QVERIFY(QApplication::focusWidget() == w.txt出生月日_起 || QApplication::focusWidget() == w.txt出生月日_末);
      return;
    }
    QCOMPARE(t.ui->texts(), QStringList{});
    QCOMPARE(preview.opened, 1);
    // Repeats the padding for the expected value: 101 becomes 0101, while a four-digit bound stays
    // as typed.
    QCOMPARE(g列印日期起, from.size() == 3 ? "0" + from : from);
    QCOMPARE(w.txt出生月日_末->text(), to.size() == 3 ? "0" + to : to);
  }

  // Kept as it stands: a range over the year's end finds nothing.
  void aReversedBirthdayRangeFindsNothing() {
    // One birthday falls in December and one in January, so both would be listed if the range
    // wrapped around the year's end. No month and day is both at least 1201 and at most 0131.
    addEmployee(*t.db, "B1", "甲", {{"出生日期", "0691215"}});
    addEmployee(*t.db, "B2", "乙", {{"出生日期", "0690115"}});
    frm壽星明細表 w;
    open(w);
    retype(w.txt出生月日_起, "1201");
    retype(w.txt出生月日_末, "0131");
    t.ui->clear();
    qn::test::PreviewWatch preview;
    // This is the direct print button. With nothing to print it gives the message, and no preview
    // opens either.
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(preview.opened, 0);
  }
};

// Supplies main() with the application object that the windows need. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPersonnelLists)
#include "test_personnellists.moc"
