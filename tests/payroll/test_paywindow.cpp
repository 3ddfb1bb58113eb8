// The payroll window driven from the keyboard as a clerk drives it, the
// clock on 10 February 2024: it opens in 新增 with the month's days and the
// 5th as pay date; Enter on a name takes the employee with the overtime,
// lateness and leave of the pay date; a typed code is refused; a save, an
// edit and a delete keep 已休天數 exact, and a stale screen's save and
// delete write nothing; the employee window's save stops at no payslip; a
// pasted number of leave days is taken whole or refused whole; a second
// payslip of an employee and pay date is refused; a stored payslip shows as
// stored; "預覽" is there only with a payslip shown; the query lists the
// payslips of a range or an employee whose row still exists.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "common/querypanel.h"
#include "core/general.h"
#include "payroll/paystore.h"
#include "payroll/paywindow.h"
#include "personnel/employeelookup.h"
#include "personnel/employeewindow.h"
#include "platform/grid/listgrid.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/payroll/payrollfixture.h"

using namespace qn::payroll;
using qn::common::模式;
using qn::test::clickTool;
using qn::test::press;
using qn::test::retype;
using qn::test::showActive;
using qn::test::typeKeys;

namespace {

void pick(frm薪資發放系統& w, const QString& text) {
  w.txt員工代號->setFocus();
  w.txt員工代號->selectAll();
  typeKeys(w.txt員工代號, text);
  QTest::keyClick(w.txt員工代號, Qt::Key_Return);
}

// E01's attendance of the pay date 1130205 (and some of other dates and kinds).
void attendance(qn::test::PayrollTables& t) {
  t.attend("加班資料", "1130115001", "E01", "1130205", {{"加班時間", "30"}});
  t.attend("加班資料", "1130115002", "E01", "1130205", {{"加班時間", "60"}});
  t.attend("加班資料", "1130115003", "E01", "1130305", {{"加班時間", "600"}});
  t.attend("遲到資料", "1130116001", "E01", "1130205", {{"遲到時間", "15"}});
  t.attend("請假資料", "1130117001", "E01", "1130205", {{"請假類別", "事假"}, {"請假工時1", "1"}, {"請假工時2", "4"}});
  t.attend("請假資料", "1130117002", "E01", "1130205", {{"請假類別", "特休假"}, {"請假工時1", "2"}});
  t.attend("請假資料", "1130117003", "E01", "1130205", {{"請假類別", "婚假"}, {"請假工時1", "3"}});
}

QStringList texts(const QList<QLineEdit*>& boxes) {
  QStringList out;
  for (QLineEdit* b : boxes) out << b->text();
  return out;
}

}  // namespace

class PayWindowTest : public QObject {
  Q_OBJECT
  qn::test::PayrollTables t;

 private slots:
  void initTestCase() { t.create(); }
  void init() { t.begin(); }

  // Opening on a day of a month: 新增, the days of that month due and
  // present, the 5th of the month as pay date, the daily basis; no record
  // key, no preview.
  void opensInAdd_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("payDate");
    QTest::newRow("February of a leap year") << QDate(2024, 2, 10) << "29" << "1130205";
    QTest::newRow("February") << QDate(2023, 2, 10) << "28" << "1120205";
    QTest::newRow("March") << QDate(2024, 3, 15) << "31" << "1130305";
  }
  void opensInAdd() {
    QFETCH(QDate, today);
    QFETCH(QString, days);
    QFETCH(QString, payDate);
    t.begin(today);
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    QCOMPARE(t.ui->messages().size(), 0);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt應到天數->text(), days);
    QCOMPARE(w.txt實到天數->text(), days);
    QCOMPARE(w.txt薪資月份->text(), payDate);
    QCOMPARE(w.cbo日月薪->currentText(), QString("日薪"));
    QCOMPARE(QApplication::focusWidget(), w.txt薪資月份);
    QVERIFY(w.txt薪資單號->isHidden());
    QVERIFY(w.txt應到天數->isHidden());
    QVERIFY(w.按鈕("save")->isEnabled());
    for (const char* key : {"preview", "reload", "del", "first", "previous", "next", "last"})
      QVERIFY2(!w.按鈕(key)->isEnabled(), key);
  }

  // Enter on a name takes the employee: the rates and fixed amounts, the
  // overtime (90 minutes in hours), lateness and leave of the pay date (婚假
  // not counted), the days present, the base pay and the totals; the named
  // custom items only; the focus on the basis. The save stores it all with
  // the units and the items' names, counts 2 days of annual leave, and the
  // next payslip starts on the same pay date.
  void pickByNameAndSave() {
    attendance(t);
    t.nameItems("交通費", "", "伙食費", "");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    QVERIFY(w.txt加項1->isVisible());
    QVERIFY(!w.txt加項2->isVisible());
    QCOMPARE(w.lbl加項1->text(), QString("交通費:"));
    pick(w, "王小明");
    QCOMPARE(w.txt員工代號->text(), QString("E01"));
    QCOMPARE(w.lbl員工姓名->text(), QString("王小明"));
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E01"));
    QCOMPARE(QApplication::focusWidget(), w.cbo日月薪);
    QCOMPARE(w.lbl加班1->text(), QString("時"));
    QCOMPARE(w.lbl遲到扣款3->text(), QString("分"));
    QCOMPARE(texts({w.txt加班費1時, w.txt加班費1元, w.txt遲到扣款1, w.txt遲到扣款2}),
             (QStringList{"1.5", "300", "15", "150"}));
    QCOMPARE(texts({w.txt事假1, w.txt事假2, w.txt病假1, w.txt病假2, w.txt特休}),
             (QStringList{"1.5", "1500", "0", "0", "2"}));
    QCOMPARE(texts({w.txt實到天數, w.txt本薪, w.txt全勤獎金, w.txt職務加給, w.txt加項1, w.txt減項1}),
             (QStringList{"25.5", "25500", "2000", "1500", "500", "100"}));
    QCOMPARE(texts({w.txt勞保費, w.txt健保費, w.txt所得稅}), (QStringList{"600", "400", "300"}));
    QCOMPARE(texts({w.txt加項合計, w.txt減項合計, w.txt實發金額}), (QStringList{"29800", "3050", "26750"}));

    retype(w.txt備註, "二月");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    const QHash<QString, QString> stored = {
        {"薪資月份", "1130205"}, {"員工代號", "E01"}, {"日月薪", "日薪"},   {"應到天數", "29"},
        {"實到天數", "25.5"},    {"本薪", "25500"},   {"加項1", "交通費"}, {"加項1元", "500"},
        {"加項2", ""},           {"加班費1時", "1.5"}, {"加班費1單", "時"},  {"加班費1元", "300"},
        {"加班費2時", "0"},      {"事假1", "1.5"},     {"特休", "2"},       {"減項1", "伙食費"},
        {"減項1元", "100"},      {"遲到扣款3", "分"},  {"加項合計", "29800"}, {"減項合計", "3050"},
        {"實發金額", "26750"},   {"備註", "二月"}};
    for (auto it = stored.begin(); it != stored.end(); ++it)
      QCOMPARE(t.payslip("1130205E01", it.key()), it.value());
    // Every one of the 43 columns is written.
    QCOMPARE(薪資欄位().size(), 43);
    for (const QString& column : 薪資欄位())
      QVERIFY2(t.db->scalar(QString("SELECT [%1] IS NULL FROM [發薪資料]").arg(column)) == "0", qPrintable(column));
    QCOMPARE(t.taken("E01"), QString("2"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt薪資月份->text(), QString("1130205"));
    QCOMPARE(w.txt員工代號->text(), QString());
    QVERIFY(!w.按鈕("preview")->isEnabled());
  }

  // The button opens the look-up with the box's text; the row chosen is
  // taken: a monthly paid employee whose overtime counts in minutes.
  void buttonOpensTheLookUp() {
    t.attend("加班資料", "1130115001", "E02", "1130205", {{"加班時間", "90"}});
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    retype(w.txt員工代號, "E0");
    {
      qn::test::ModalCatcher<qn::personnel::frm人事輔助視窗> lookup([](qn::personnel::frm人事輔助視窗& l) {
        l.MSHFlexGrid1->setCurrentRow(2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      w.scmd員工代號->click();
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(g輔助視窗條件, QString("E0"));
    QCOMPARE(w.txt員工代號->text(), QString("E02"));
    QCOMPARE(w.lbl員工姓名->text(), QString("李大同"));
    QCOMPARE(w.cbo日月薪->currentText(), QString("月薪"));
    QCOMPARE(texts({w.txt加班費1時, w.txt加班費1元, w.txt實到天數, w.txt本薪, w.txt全勤獎金}),
             (QStringList{"90", "450", "29", "30000", "0"}));
    QCOMPARE(w.txt實發金額->text(), QString("30450"));
  }

  // The focus walks the boxes in the payslip's order, past the custom items
  // without a name; Enter moves on as Tab does.
  void focusOrder() {
    t.nameItems("", "獎金", "", "");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    const QList<QWidget*> order = {
        w.txt薪資月份, w.txt員工代號, w.cbo日月薪, w.txt實到天數, w.txt本薪, w.txt全勤獎金, w.txt職務加給,
        w.txt其他加項, w.txt加班費1時, w.txt加班費1元, w.txt加班費2時, w.txt加班費2元, w.txt加項2, w.txt所得稅,
        w.txt勞保費, w.txt健保費, w.txt事假1, w.txt事假2, w.txt病假1, w.txt病假2, w.txt特休, w.txt遲到扣款1,
        w.txt遲到扣款2, w.txt曠職1, w.txt曠職2, w.txt借支, w.txt其他減項, w.txt加項合計, w.txt減項合計,
        w.txt實發金額, w.txt備註};
    QCOMPARE(QApplication::focusWidget(), order[0]);
    for (int i = 1; i < order.size(); ++i) {
      press(w, i == 2 ? Qt::Key_Tab : Qt::Key_Return);  // Enter in the code box would look the employee up
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
  }

  // Typing in the code box empties the name (and the look-up closed without a
  // choice leaves it so): the save is refused and nothing is stored.
  void typedCodeIsRefused() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E01");
    QCOMPARE(w.lbl員工姓名->text(), QString("王小明"));
    retype(w.txt員工代號, "E02");
    QCOMPARE(w.lbl員工姓名->text(), QString());
    {
      qn::test::ModalCatcher<QDialog> lookup([](QDialog& d) { d.reject(); });
      pick(w, "ZZ");
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(w.txt員工代號->text(), QString("ZZ"));
    QCOMPARE(w.lbl員工姓名->text(), QString());
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"「薪資月份」、「員工」欄位不可為空白!"});
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [發薪資料]"), QString("0"));
  }

  // A pay date with a month 13 is refused; six digits get their zero back.
  void payDateChecked() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E02");
    retype(w.txt薪資月份, "1131305");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("「薪資月份」日期輸入錯誤!"));
    QCOMPARE(QApplication::focusWidget(), w.txt薪資月份);
    retype(w.txt薪資月份, "990105");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.payslip("0990105E02", "薪資月份"), QString("0990105"));
  }

  // A number pasted into 特休 is taken whole or refused whole, as in every
  // box of digits: "12.5.6" is no number of days and leaves the box as it
  // was, so the save counts nothing of it in 已休天數 (E02 had 1 day).
  void pastedLeaveDays_data() {
    QTest::addColumn<QString>("typed");   // typed over the box first; the paste goes in after it
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("taken");
    QTest::newRow("two points") << "" << "12.5.6" << "0" << "1";
    QTest::newRow("two points together") << "" << "1..5" << "0" << "1";
    QTest::newRow("a second point after the one typed") << "1.5" << ".5" << "1.5" << "2.5";
    QTest::newRow("a point after a point typed") << "2." << "5.5" << "2." << "3";
    QTest::newRow("a fraction") << "" << "1.5" << "1.5" << "2.5";
    QTest::newRow("the fraction's digits") << "1." << "25" << "1.25" << "2.25";
    QTest::newRow("a copied cell") << "" << "\t3\r\n" << "3" << "4";
  }
  void pastedLeaveDays() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, taken);
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E02");
    QCOMPARE(w.txt特休->text(), QString("0"));
    // The clerk clicks into the box (its text selected), types, and pastes with Ctrl+V.
    QTest::mouseClick(w.txt特休, Qt::LeftButton);
    QApplication::processEvents();
    if (!typed.isEmpty()) retype(w.txt特休, typed);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(w.txt特休, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.txt特休->text(), shown);
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.taken("E02"), taken);
  }

  // The quantities the payslips print in brackets stop at nine characters,
  // the widest a payslip shows whole ("999,999,999.00"): a tenth key is
  // refused without a message box, which would take the keys the clerk types
  // on; a hint by the box names the room, and Enter takes him to the amount
  // beside it with the keys he types there. The amounts take their ten.
  void quantitiesStopWhereThePayslipShowsThemWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("next");
    QTest::newRow("overtime 1") << "txt加班費1時" << "txt加班費1元";
    QTest::newRow("overtime 2") << "txt加班費2時" << "txt加班費2元";
    QTest::newRow("personal leave") << "txt事假1" << "txt事假2";
    QTest::newRow("sick leave") << "txt病假1" << "txt病假2";
    QTest::newRow("lateness") << "txt遲到扣款1" << "txt遲到扣款2";
    QTest::newRow("absence") << "txt曠職1" << "txt曠職2";
  }
  void quantitiesStopWhereThePayslipShowsThemWhole() {
    QFETCH(QString, box);
    QFETCH(QString, next);
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E02");
    auto* held = w.findChild<QLineEdit*>(box);
    auto* after = w.findChild<QLineEdit*>(next);
    QVERIFY(held && after);
    t.ui->clear();
    retype(held, "123456789");
    QVERIFY(!QToolTip::isVisible());
    typeKeys(held, "0");
    QCOMPARE(held->text(), QString("123456789"));
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), QString("最多只可輸入9個字!"));
    // At clerk speed: more keys at the full box, Enter, and the next figure.
    typeKeys(held, "12");
    QTest::keyClick(held, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), after);
    typeKeys(after, "75");
    QApplication::processEvents();
    QCOMPARE(held->text(), QString("123456789"));
    QCOMPARE(after->text(), QString("75"));
    QVERIFY2(t.ui->messages().isEmpty(), qPrintable(t.ui->lastText()));
    retype(after, "1234567890");
    QCOMPARE(after->text(), QString("1234567890"));
    QVERIFY(t.ui->messages().isEmpty());
  }

  // Edit shows the newest payslip; 特休 2 → 3 adds one; another employee
  // moves the days and the key; the delete gives the days back.
  void editAndDelete() {
    qn::test::addPayslip(*t.db, "1130205E01",
                         {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"日月薪", "日薪"}, {"特休", 2.0}});
    qn::test::addPayslip(*t.db, "1130105E01",
                         {{"薪資月份", "1130105"}, {"員工代號", "E01"}, {"日月薪", "日薪"}, {"特休", 1.0}});
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '3' WHERE [員工代號] = 'E01'");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    clickTool(w, "edit");
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E01"));
    QCOMPARE(w.lbl員工姓名->text(), QString("王小明"));
    retype(w.txt特休, "3");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.taken("E01"), QString("4"));
    // Saved again at once, unchanged.
    press(w, Qt::Key_F8);
    QCOMPARE(t.taken("E01"), QString("4"));
    // Another employee taken: the payslip and its days move.
    pick(w, "E02");
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E02"));
    retype(w.txt特休, "3");
    press(w, Qt::Key_F8);
    QCOMPARE(t.taken("E01"), QString("1"));
    QCOMPARE(t.taken("E02"), QString("4"));
    QCOMPARE(t.payslip("1130205E01", "員工代號"), QString());
    QCOMPARE(t.payslip("1130205E02", "特休"), QString("3"));
    // Deleted from the window on its new key.
    t.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(t.taken("E02"), QString("1"));
    QCOMPARE(t.payslip("1130205E02", "特休"), QString());
    QCOMPARE(w.txt薪資單號->text(), QString("1130105E01"));
    // A new payslip starts on the pay date of the one last shown.
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt薪資月份->text(), QString("1130105"));
    QCOMPARE(w.txt特休->text(), QString());
  }

  // The screen is stale: another workstation made the payslip 4 days since
  // it was shown here. Saving 3 here writes nothing, says why and keeps the
  // 3; its delete writes nothing either. Once 還原 shows the 4, saving 3
  // gives back the 4 it really counted.
  void staleScreen() {
    qn::test::addPayslip(*t.db, "1130205E01",
                         {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"日月薪", "日薪"}, {"特休", 2.0}});
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '5' WHERE [員工代號] = 'E01'");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    clickTool(w, "edit");
    QCOMPARE(w.txt特休->text(), QString("2"));
    t.db->execute("UPDATE [發薪資料] SET [特休] = 4 WHERE [薪資單號] = '1130205E01'");
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '7' WHERE [員工代號] = 'E01'");
    retype(w.txt特休, "3");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(w.txt特休->text(), QString("3"));
    t.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(t.taken("E01"), QString("7"));
    QCOMPARE(t.payslip("1130205E01", "特休"), QString("4"));
    clickTool(w, "reload");
    QCOMPARE(w.txt特休->text(), QString("4"));
    retype(w.txt特休, "3");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.taken("E01"), QString("6"));
    // Deleted at another workstation: the save says so and counts nothing.
    t.db->execute("DELETE FROM [發薪資料]");
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '0' WHERE [員工代號] = 'E01'");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("此筆資料已不存在, 無法更新!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.taken("E01"), QString("0"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [發薪資料]"), QString("0"));
  }

  // The employee window shows E01 while payslips saved here move the days
  // E01 has taken: its save goes through and writes no days back.
  void payslipsStopNoSaveOfTheEmployee() {
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '3' WHERE [員工代號] = 'E01'");
    qn::personnel::frm人事管理系統 e;
    QVERIFY(showActive(e));
    e.顯示所選資料("E01");
    QCOMPARE(e.txt已休天數->text(), QString("3"));
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E01");
    retype(w.txt特休, "2");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.taken("E01"), QString("5"));
    QVERIFY(showActive(e));
    retype(e.txt員工姓名, "王大明");
    t.ui->clear();
    press(e, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.taken("E01"), QString("5"));
    QCOMPARE(t.PersonnelTables::stored("E01", "員工姓名"), QString("王大明"));
  }

  // A payslip saved before its employee's code changed shows the new code
  // under its old key, and keeps that key when saved again; a new pay date
  // rebuilds the key with the new code.
  void renamedEmployeeKeepsTheKey() {
    qn::test::addPayslip(*t.db, "1130205E09",
                         {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"日月薪", "日薪"}, {"特休", 1.0}});
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '1' WHERE [員工代號] = 'E01'");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    clickTool(w, "edit");
    QCOMPARE(w.txt員工代號->text(), QString("E01"));
    QCOMPARE(w.lbl員工姓名->text(), QString("王小明"));
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E09"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.payslip("1130205E09", "員工代號"), QString("E01"));
    retype(w.txt薪資月份, "1130305");
    QCOMPARE(w.txt薪資單號->text(), QString("1130305E01"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.db->scalar("SELECT group_concat([薪資單號]) FROM [發薪資料]"), QString("1130305E01"));
    QCOMPARE(t.taken("E01"), QString("1"));
  }

  // A second payslip of an employee and pay date under another key (saved
  // before the employee's code changed) is refused as a duplicate, in 新增
  // and when a shown payslip is moved onto that pay date.
  void secondPayslipRefused() {
    qn::test::addPayslip(*t.db, "1130205OLD",
                         {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"特休", 1.0}});
    qn::test::addPayslip(*t.db, "1130305E01",
                         {{"薪資月份", "1130305"}, {"員工代號", "E01"}, {"特休", 0.0}});
    t.db->execute("UPDATE [員工資料] SET [已休天數] = '1' WHERE [員工代號] = 'E01'");
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    pick(w, "E01");
    retype(w.txt特休, "2");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("薪資月份、員工重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt特休->text(), QString("2"));
    clickTool(w, "edit");
    QCOMPARE(w.txt薪資單號->text(), QString("1130305E01"));
    retype(w.txt薪資月份, "1130205");
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E01"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("薪資月份、員工重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [發薪資料]"), QString("2"));
    QCOMPARE(t.taken("E01"), QString("1"));
  }

  // A stored payslip shows as stored (an empty basis as 月薪, the totals
  // as saved), with the employee's name and present rates: the first edit
  // prices with them, and days present put the full bonus back.
  void storedPayslipShowsAsStored() {
    qn::test::addPayslip(*t.db, "1130205E01",
                         {{"薪資月份", "1130205"}, {"員工代號", "E01"}, {"日月薪", ""}, {"應到天數", 29.0},
                          {"實到天數", 20.0}, {"本薪", 12345.0}, {"全勤獎金", 0.0}, {"事假1", 2.0},
                          {"事假2", 999.0}, {"加項合計", 12345.0}, {"減項合計", 999.0}, {"實發金額", 11346.0},
                          {"加班費1單", "分"}});
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    clickTool(w, "edit");
    QCOMPARE(w.cbo日月薪->currentText(), QString("月薪"));
    QCOMPARE(texts({w.txt實到天數, w.txt本薪, w.txt全勤獎金, w.txt事假1, w.txt事假2}),
             (QStringList{"20", "12345", "0", "2", "999"}));
    QCOMPARE(texts({w.txt加項合計, w.txt減項合計, w.txt實發金額}), (QStringList{"12345", "999", "11346"}));
    QCOMPARE(w.lbl加班1->text(), QString("分"));
    QCOMPARE(w.lbl員工姓名->text(), QString("王小明"));
    QCOMPARE(QApplication::focusWidget(), w.txt薪資月份);
    retype(w.txt事假1, "1");
    QCOMPARE(w.txt事假2->text(), QString("1000"));
    QCOMPARE(texts({w.txt加項合計, w.txt減項合計, w.txt實發金額}), (QStringList{"12345", "1000", "11345"}));
    retype(w.txt實到天數, "21");
    QCOMPARE(w.txt全勤獎金->text(), QString("2000"));
    QCOMPARE(w.txt本薪->text(), QString("12345"));  // monthly: days present change nothing of it
    QCOMPARE(w.txt加項合計->text(), QString("14345"));
  }

  // 預覽 is on only while a stored payslip is shown.
  void previewOnlyWithAPayslipShown() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    QAction* preview = w.按鈕("preview");
    QVERIFY(preview);
    QCOMPARE(preview->text(), QString("預覽"));
    QVERIFY(!preview->isEnabled());
    clickTool(w, "edit");  // nothing stored
    QCOMPARE(t.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    QVERIFY(!preview->isEnabled());
    qn::test::addPayslip(*t.db, "1130205E01", {{"薪資月份", "1130205"}, {"員工代號", "E01"}});
    clickTool(w, "edit");
    QVERIFY(preview->isEnabled());
    {
      qn::test::PreviewWatch payslip;
      clickTool(w, "preview");
      QCOMPARE(payslip.opened, 1);
    }
    QCOMPARE(w.目前模式(), 模式::修改);
    press(w, Qt::Key_F2);
    QVERIFY(!preview->isEnabled());
    w.pic查詢明細表->scmd回前畫面_查詢->click();
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(preview->isEnabled());
    press(w, Qt::Key_F4);
    QVERIFY(!preview->isEnabled());
    press(w, Qt::Key_F1);
    QVERIFY(!preview->isEnabled());
    // A payslip deleted at another workstation cannot be shown: no preview.
    clickTool(w, "edit");
    QVERIFY(preview->isEnabled());
    t.db->execute("DELETE FROM [發薪資料]");
    t.ui->answer(qn::ui::Answer::Yes);
    clickTool(w, "reload");
    QVERIFY(!preview->isEnabled());
    // The failure locked every box; the query's employee list opens again with the query.
    QVERIFY(是否鎖定(w.cbo員工代號));
    press(w, Qt::Key_F2);
    QVERIFY(!是否鎖定(w.cbo員工代號));
  }

  // The query: the pay dates from the first of the month 60 days back to the
  // end of this month, newest first, employees ascending; a payslip whose
  // employee is gone is not listed. The employee option lists one employee's.
  void query() {
    for (const auto& [key, date, code, net] : QList<std::tuple<QString, QString, QString, double>>{
             {"1130205E02", "1130205", "E02", 30000},
             {"1130205E01", "1130205", "E01", 26750},
             {"1130105E01", "1130105", "E01", 25000},
             {"1130205E09", "1130205", "E09", 100},
             {"1121105E01", "1121105", "E01", 24000}})
      qn::test::addPayslip(*t.db, key, {{"薪資月份", date}, {"員工代號", code}, {"實發金額", net}});
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[0]->text(), QString("1121201"));
    QCOMPARE(p->txt查詢內容[1]->text(), QString("1130229"));
    auto* grid = p->MSHFlexGrid1;
    QCOMPARE(grid->rowsShown(), 3);
    QCOMPARE(grid->text(1, 5), QString("1130205E01"));
    QCOMPARE(grid->text(1, 2), QString("E01  王小明"));
    QCOMPARE(grid->text(1, 3), QString("001-123"));
    QCOMPARE(grid->text(1, 4), QString("26750"));
    QCOMPARE(grid->text(2, 5), QString("1130205E02"));
    QCOMPARE(grid->text(3, 5), QString("1130105E01"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    // The employee option: the list starts empty, then each employee, the first one chosen.
    p->scmd查詢條件->click();
    p->sopt查詢條件[1]->click();
    QCOMPARE(w.cbo員工代號->itemText(0), QString());
    QCOMPARE(w.cbo員工代號->itemText(1), QString("E01         王小明"));
    QCOMPARE(w.cbo員工代號->currentIndex(), 1);
    p->scmd確定->click();
    QCOMPARE(grid->rowsShown(), 3);
    QCOMPARE(grid->text(1, 5), QString("1130205E01"));
    QCOMPARE(grid->text(3, 5), QString("1121105E01"));
    // The empty item lists every payslip whose employee is kept, highest key first.
    p->scmd查詢條件->click();
    w.cbo員工代號->setCurrentIndex(0);
    p->scmd確定->click();
    QCOMPARE(grid->rowsShown(), 4);
    // Enter on a row shows it in 修改.
    grid->setFocus();
    grid->setCurrentRow(2);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt薪資單號->text(), QString("1130205E01"));
    QVERIFY(w.按鈕("preview")->isEnabled());
  }
};

QTEST_MAIN(PayWindowTest)
#include "test_paywindow.moc"
