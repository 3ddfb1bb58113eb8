// The capacity and output reports and the share statistics over the
// fixture's pricing lines: the rows and sums each statement gives (numbers
// stored as text summed by their values, filters by "contains", the largest
// amount first), the windows driven from the keyboard, and the printed pages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/globals.h"
#include "platform/grid/listgrid.h"
#include "platform/report/report.h"
#include "pricing/capacity.h"
#include "pricing/shares.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/pricing/reportfixture.h"
#include "vendors/stafflookup.h"

using namespace qn;
using pricing::frm比重統計表;
using pricing::frm產能產量總表;
using test::ModalCatcher;
using test::press;
using test::PreviewWatch;
using test::typeOver;

namespace {
// Rows of a statement as "a|b|c" lines.
QStringList rows(const test::ReportFixture& f, const common::範圍語法& q, const QStringList& columns) {
  // The rows keep the statement's own order, so comparing the result checks the sorting as well as
  // the figures.
  const db::RecordArray r = f.db->query(q.sql, q.params);
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) {
    QStringList v;
    for (const QString& c : columns) v << r.value(c, i);
    out << v.join('|');
  }
  return out;
}

// The report statements take their range from these two globals, so the tests set them before
// building a statement. Dates have seven digits (0981201), billing months five (09812), and
// 9999999 serves as an open end.
void setRange(const QString& from, const QString& to) {
  g列印日期起 = from;
  g列印日期迄 = to;
}
}  // namespace

// One database serves the whole class, while its rows are deleted and written anew by init().
// QtTest runs init() and cleanup() around each data row too, so a test may update the tables
// without upsetting the next one.
class TestOutputReports : public QObject {
  Q_OBJECT
  test::ReportFixture f;

  // Typed keys and focus checks need a window that is shown and active.
  void open(QWidget& w) { QVERIFY(test::showActive(w)); }

 private slots:
  void initTestCase() { f.create(); }
  void cleanupTestCase() { f.db.reset(); }
  void init() { f.begin(); }
  // The database stays for the next test; the responder goes, and with it the messages it has
  // collected.
  void cleanup() { f.ui.reset(); }

  // ---- Capacity and output: the rows ----------------------------------------------------------

  void theDetailListsEachPricedJobOfTheRange_data() {
    // The expected numbers are sorted by machine class, then by operator code as text: 001, 01,
    // 0105. That is why 098110007 (operator 0105) follows both jobs of 01 although its number is
    // the smallest.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("operatorText");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QStringList>("orders");
    // December: no line without a machine class (098120012), none finished in January (098120003).
    QTest::newRow("by machine, operator, number")
        << "0981201" << "" << ""
        << QStringList{"098120006", "098120009", "098120011", "098110007", "098120004", "098120010"};
    // "01" is found in 001, 01 and 0105 alike, so only the job of operator 02, 098120010, drops
    // out.
    QTest::newRow("an operator code inside others") << "0981201" << "01" << ""
                                                    << QStringList{"098120006", "098120009", "098120011",
                                                                   "098110007", "098120004"};
    QTest::newRow("a machine class") << "0981201" << "" << "B" << QStringList{"098120004", "098120010"};
    // 098120002 has '' as its finishing date, which only an empty start lets in. 098120012 is also
    // operator 02's, but stays out for want of a machine class.
    QTest::newRow("an empty from date takes empty finishing dates too")
        << "" << "02" << "" << QStringList{"098120002", "098120010"};
  }
  void theDetailListsEachPricedJobOfTheRange() {
    QFETCH(QString, from);
    QFETCH(QString, operatorText);
    QFETCH(QString, machine);
    QFETCH(QStringList, orders);
    setRange(from, "0981231");
    // The operator text travels in g列印起 and the machine class in g列印迄; here the two are separate
    // filters, not the ends of a range.
    g列印起 = operatorText;
    g列印迄 = machine;
    const common::範圍語法 q = pricing::產能產量語法("產能產量明細表");
    QCOMPARE(f.numbers(q.sql, q.params), orders);
  }

  void theSummarySumsByMachineOperatorCodeAndName() {
    // Neither filter is set here: the six groups need both empty, which rests on begin() resetting
    // the globals.
    setRange("0981201", "0981231");
    const common::範圍語法 q = pricing::產能產量語法("產能產量總表");
    // An empty quantity and an amount that is no number count 0; one operator
    // under two names gives two lines.
    QCOMPARE(rows(f, q, {"車別", "領機人員代號", "領機人員", "完工數量", "小計"}),
             QStringList({"A|001|李|0|3000", "A|01|王|600|3000", "A|01|王大|300|0", "A|0105|張|2000|5000",
                          "B|01|王|800|0", "B|02|陳|400|3000"}));
    // Of the codes on machine A only 0105 contains "010". The title passed next is neither
    // report's name and still gets the summary's columns.
    g列印迄 = "A";
    g列印起 = "010";
    QCOMPARE(rows(f, pricing::產能產量語法("任何名稱"), {"領機人員代號", "完工數量"}), QStringList({"0105|2000"}));
  }

  // ---- Capacity and output: the window ----------------------------------------------------------

  void theCapacityWindowOpensOnThisMonthWithTheMachines() {
    // The title has to be set before the window is constructed: it is checked below before the
    // window is even shown.
    g報表名稱 = "產能產量總表";
    frm產能產量總表 w;
    QCOMPARE(w.windowTitle(), QString("產能產量總表"));
    open(w);
    QCOMPARE(w.txt完工日期_起->text(), QString("0981201"));
    QCOMPARE(w.txt完工日期_末->text(), QString("0981231"));
    // A blank entry comes first, then the two I-車別 entries of the fixture, A and B.
    QCOMPARE(w.cbo車別->count(), 3);
    QCOMPARE(w.cbo車別->itemText(0), QString());
    QCOMPARE(w.cbo車別->itemText(2), QString("B"));
    QCOMPARE(w.focusWidget(), w.cbo車別);
    QVERIFY(f.ui->messages().isEmpty());
  }

  void theOperatorBoxTakesACodeOrNameAndKeepsWhatNamesNoOne() {
    g報表名稱 = "產能產量明細表";
    frm產能產量總表 w;
    open(w);
    // A name is accepted as well as a code: Return turns 張 into the code 0105 and puts the name in
    // the label.
    typeOver(w.txt領機人員, "張");
    QTest::keyClick(w.txt領機人員, Qt::Key_Return);
    QCOMPARE(w.txt領機人員->text(), QString("0105"));
    QCOMPARE(w.lbl領機人員->text(), QString("張"));
    QCOMPARE(w.focusWidget(), w.txt完工日期_起);
    QString condition;
    {
      // The entry is upper-cased before it becomes the lookup's condition. Rejecting the lookup
      // leaves X9 in the box and clears the name 張 left from the step before. The inner block ends
      // this catcher before the next one is set up.
      ModalCatcher<vendors::frm司機輔助視窗> lookup([&](vendors::frm司機輔助視窗& l) {
        condition = g輔助視窗條件;
        l.reject();
      });
      typeOver(w.txt領機人員, "x9");
      QTest::keyClick(w.txt領機人員, Qt::Key_Return);
      QCOMPARE(lookup.shown, 1);
      QCOMPARE(condition, QString("X9"));
      QCOMPARE(w.txt領機人員->text(), QString("X9"));
      QCOMPARE(w.lbl領機人員->text(), QString());
    }
    // The button lists every staff member; a pick moves on to the from date.
    ModalCatcher<vendors::frm司機輔助視窗> lookup([&](vendors::frm司機輔助視窗& l) {
      condition = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // 001, 01, …: the second
    });
    // condition still holds X9 from the first lookup, so finding it empty afterwards proves that
    // the button passes no condition.
    QTest::mouseClick(w.scmd領機人員, Qt::LeftButton);
    QCOMPARE(condition, QString());
    QCOMPARE(w.txt領機人員->text(), QString("01"));
    QCOMPARE(w.lbl領機人員->text(), QString("王"));
    QCOMPARE(w.focusWidget(), w.txt完工日期_起);
  }

  void theClerkPrintsTheSummaryFromTheKeyboard() {
    g報表名稱 = "產能產量總表";
    frm產能產量總表 w;
    open(w);
    test::typeKeys(w.cbo車別, "A");
    QTest::keyClick(w.cbo車別, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.txt領機人員);
    test::typeKeys(w.txt領機人員, "01");  // not confirmed: sent as typed
    QTest::keyClick(w.txt領機人員, Qt::Key_Tab);
    QTest::keyClick(w.txt完工日期_起, Qt::Key_Tab);
    QTest::keyClick(w.txt完工日期_末, Qt::Key_Delete);
    QTest::keyClick(w.txt完工日期_末, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.ssc列印);
    QStringList printed;
    PreviewWatch preview([&](report::PreviewWindow& p) { printed = p.document().textsOf("txt領機人員"); });
    // Focus stands on ssc列印, so one Tab reaches the preview button and Space presses it, without
    // the mouse.
    QTest::keyClick(w.ssc列印, Qt::Key_Tab);
    QTest::keyClick(w.ssc預覽列印, Qt::Key_Space);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(g列印起, QString("01"));
    QCOMPARE(g列印迄, QString("A"));
    // The printed names alone would not show the open end: 098120009 already gives 王 a row within
    // December. This global shows that the emptied box became 9999999.
    QCOMPARE(g列印日期迄, QString("9999999"));
    // With no end date, 098120003 (finished in January, 01 王) joins the summary.
    QCOMPARE(printed, QStringList({"李", "王", "王大", "張"}));
  }

  void aWrongCompletionDateIsRefused() {
    g報表名稱 = "產能產量明細表";
    frm產能產量總表 w;
    open(w);
    // Month 13 is refused before a preview opens, and the focus goes back to the box that is
    // wrong.
    typeOver(w.txt完工日期_起, "0981301");
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("「完工日期」日期輸入錯誤!"));
    QCOMPARE(w.focusWidget(), w.txt完工日期_起);
    QCOMPARE(preview.opened, 0);
    // These dates are valid but earlier than any finishing date in the fixture, so the date check
    // passes and the empty result is reported instead.
    typeOver(w.txt完工日期_起, "0971201");
    typeOver(w.txt完工日期_末, "0971231");
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("查無任何資料!"));
  }

  // ---- Capacity and output: the layouts ---------------------------------------------------------

  void theDetailPrintsAsStoredWithItsTotals() {
    setRange("0981201", "0981231");
    g公司名稱 = "Kestrova有限公司";
    const auto layout = pricing::建立產能產量報表("產能產量明細表");
    const report::Document& doc = layout->run();
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.find("產能產量明細表"));
    QVERIFY(doc.find("完工日期："));
    QCOMPARE(doc.textsOf("txt日期1"), QStringList{"98/12/01"});
    QCOMPARE(doc.textsOf("txt日期2"), QStringList{"98/12/31"});
    QCOMPARE(doc.textsOf("txt訂單單號").size(), 6);
    // 098120006: an empty quantity prints nothing; amounts as stored.
    const int top = 400 + 2175 + 15;
    QCOMPARE(doc.textAt(0, 400 + 1620 + 15, top)->text, QString("098120006"));
    QCOMPARE(doc.textAt(0, 400 + 8235 + 15, top), nullptr);
    QCOMPARE(doc.textAt(0, 400 + 9180 + 15, top)->text, QString("3000"));
    QCOMPARE(doc.textAt(0, 400 + 10080 + 15, top)->text, QString("98/12/22"));
    QCOMPARE(doc.textAt(0, 400 + 675 + 15, top)->text, QString("李"));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"6"});
    // The quantities are 0 + 600 + 300 + 2000 + 800 + 400, the empty one counting 0. The amounts
    // below are 3000 + 3000 + 0 + 5000 + 0 + 3000, with 'abc' counting 0. Unlike the summary, the
    // detail prints them without separators.
    QCOMPARE(doc.textsOf("Field1"), QStringList{"4100"});
    QCOMPARE(doc.textsOf("Field2"), QStringList{"14000"});
    QCOMPARE(doc.page(0).rightMargin, 200);
  }

  void theSummaryPrintsItsFiguresWithSeparators() {
    // 098120004 is the only job of operator 01 on machine B, so its group sums to exactly 0.12345
    // and the grand total becomes 14000.12345.
    f.db->execute("UPDATE [訂單送貨] SET [小計] = 0.12345 WHERE [訂單單號] = '098120004'");
    setRange("0981201", "0981231");
    const auto layout = pricing::建立產能產量報表("產能產量總表");
    const report::Document& doc = layout->run();
    QCOMPARE(doc.textsOf("txt車別"), QStringList({"A", "A", "A", "A", "B", "B"}));
    QCOMPARE(doc.textsOf("Field3"), QStringList({"001", "01", "01", "0105", "01", "02"}));
    // 0 prints "0"; a figure of five decimals prints nothing, and so does its total.
    QCOMPARE(doc.textsOf("txt完工數量"), QStringList({"0", "600", "300", "2,000", "800", "400"}));
    // Five texts for six rows: the missing one is the B/01 group, between 5,000 and the last
    // 3,000.
    QCOMPARE(doc.textsOf("txt小計"), QStringList({"3,000", "3,000", "0", "5,000", "3,000"}));
    QCOMPARE(doc.textsOf("fld完工數量"), QStringList{"4,100"});
    QCOMPARE(doc.textsOf("fld小計"), QStringList{});
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"6"});
    QVERIFY(doc.find("產能產量總表"));
    const int top = 400 + 2310 + 15;
    QCOMPARE(doc.textAt(0, 400 + 3555 + 15, top)->text, QString("李"));
    QCOMPARE(doc.textAt(0, 400 + 3555 + 15, top)->fontSize, 14.0);
  }

  // ---- Share statistics: the rows ----------------------------------------------------------------

  void theSharesSumEachSizeOrKindLargestFirst_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("months");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // For 菊全 in 09812 the sums are 1500 + 300 + 100 = 1900 and 3750 + 0 + 100 = 3850. The last
    // job, 098120012, counts here although it has no machine class, unlike in the capacity report.
    QTest::addColumn<QStringList>("expected");
    // 四六全 sums to an amount of 0 and is left out; equal amounts by their text;
    // 31*43 and 31×43 are two sizes.
    QTest::newRow("sizes by billing month") << "尺寸比重統計表" << true << "09812" << "09812"
                                            << QStringList{"菊全|1900|3850", "31*43|600|3000", "31×43|400|3000"};
    // 亮油 is 1500 + 600 + 100 and 3750 + 3000 + 100; 霧油 is 800 + 400 and 0 + 3000. 上光 has only
    // 098120011, whose 'abc' counts 0, so it is left out.
    QTest::newRow("kinds by billing month") << "種類比重統計表" << true << "09812" << "09812"
                                            << QStringList{"亮油|2200|6850", "霧油|1200|3000"};
    // The one line billed in 09901 is 098120006. Its billed quantity is 1000 and its amount 3000,
    // but the finished quantity is empty, and that is the one summed.
    QTest::newRow("a quantity summing to 0 is left out") << "尺寸比重統計表" << true << "09901" << "09901"
                                                         << QStringList{};
    // To the 1900 and 3850 of 09812 come 2000 and 5000 from 098110007, and 0 and 3000 from
    // 098120006.
    QTest::newRow("several months") << "尺寸比重統計表" << true << "09811" << "09901"
                                    << QStringList{"菊全|3900|11850", "31*43|600|3000", "31×43|400|3000"};
    // By order date 098120002, which has no billing month, joins with 50 and 50, and 098120006
    // with 0 and 3000. 098110007 was ordered in November and stays out.
    QTest::newRow("sizes by order date") << "尺寸比重統計表" << false << "0981201" << "0981231"
                                         << QStringList{"菊全|1950|6900", "31*43|600|3000", "31×43|400|3000"};
    // 098120009 and 098120010 were ordered before the 10th. That leaves 霧油 only 098120004 with an
    // amount of 0, so the kind disappears; 亮油 keeps 1500 + 0 + 100.
    QTest::newRow("an open end date") << "種類比重統計表" << false << "0981210" << "9999999"
                                      << QStringList{"亮油|1600|6850"};
  }
  void theSharesSumEachSizeOrKindLargestFirst() {
    QFETCH(QString, report);
    QFETCH(bool, months);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    setRange(from, to);
    // The statement's first column is named after what it groups by, so the column to read depends
    // on the report.
    const QString column = report == "尺寸比重統計表" ? "上光尺寸" : "上光種類";
    QCOMPARE(rows(f, pricing::比重統計語法(report, months), {column, "數量", "金額"}), expected);
  }

  // ---- Share statistics: the window ---------------------------------------------------------------

  void theSharesWindowOpensOnThisMonth() {
    g報表名稱 = "種類比重統計表";
    frm比重統計表 w;
    QCOMPARE(w.windowTitle(), QString("種類比重統計表"));
    open(w);
    QCOMPARE(w.txt年月_起->text(), QString("09812"));
    QCOMPARE(w.txt年月_末->text(), QString("09812"));
    QCOMPARE(w.txt日期_起->text(), QString("0981201"));
    QCOMPARE(w.txt日期_末->text(), QString("0981231"));
    // Choice 0 is the billing month and choice 1 the order date; both pairs of boxes are filled
    // from the start, whichever is chosen.
    QVERIFY(w.sopt日期[0]->isChecked());
    QCOMPARE(w.focusWidget(), w.txt年月_起);
    QCOMPARE(w.ssc回前畫面_列印->text(), QString("離　　開"));
  }

  void theClerkPrintsTheSharesByMonthOrByDate() {
    g報表名稱 = "尺寸比重統計表";
    frm比重統計表 w;
    open(w);
    // A four-digit month gets its zero on leaving the box.
    test::typeKeys(w.txt年月_起, "9812");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt年月_起->text(), QString("09812"));
    QString heading, from;
    QStringList sizes;
    // One watch serves both previews, and each overwrites the captured texts. value(0) gives an
    // empty string when nothing was printed under that name, so the comparison fails cleanly.
    PreviewWatch preview([&](report::PreviewWindow& p) {
      heading = p.document().textsOf("lbl日期").value(0);
      from = p.document().textsOf("txt日期1").value(0);
      sizes = p.document().textsOf("txt上光尺寸");
    });
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(heading, QString("請款年月："));
    QCOMPARE(from, QString("98/12"));
    QCOMPARE(sizes, QStringList({"菊全", "31*43", "31×43"}));
    // Order dates: the month boxes are not looked at, even emptied.
    typeOver(w.txt年月_末, "0");
    // From here the order date boxes count. The start keeps its default 0981201, which prints as
    // 98/12/01, and the emptied end becomes 9999999.
    QTest::mouseClick(w.sopt日期[1], Qt::LeftButton);
    typeOver(w.txt日期_末, "");
    QTest::keyClick(w.txt日期_末, Qt::Key_Delete);
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 2);
    QCOMPARE(heading, QString("訂單日期："));
    QCOMPARE(from, QString("98/12/01"));
    QCOMPARE(g列印日期迄, QString("9999999"));
    QVERIFY(f.ui->messages().isEmpty());
  }

  void anEmptyOrWrongMonthIsRefused_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // This is the box's object name, looked up with findChild later, because no window exists yet
    // when the data rows are made.
    QTest::addColumn<QString>("wrongBox");
    QTest::newRow("empty") << "09812" << "" << "txt年月_末";
    QTest::newRow("month 13") << "09813" << "09812" << "txt年月_起";
  }
  void anEmptyOrWrongMonthIsRefused() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, wrongBox);
    g報表名稱 = "尺寸比重統計表";
    frm比重統計表 w;
    open(w);
    for (auto [box, text] : {std::pair{w.txt年月_起, from}, {w.txt年月_末, to}}) {
      box->setFocus();
      box->selectAll();
      // The box is emptied by a key of its own: typing an empty text presses nothing and would
      // leave the default 09812 standing.
      QTest::keyClick(box, Qt::Key_Delete);
      test::typeKeys(box, text);
    }
    PreviewWatch preview;
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("「請款年月」日期輸入錯誤!"));
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>(wrongBox));
    QCOMPARE(preview.opened, 0);
    // The refusal comes before a printer is asked for.
    QCOMPARE(f.ui->printerRequests(), 0);
  }

  // ---- Share statistics: the layout ----------------------------------------------------------------

  void theSharesPrintWithSeparatorsTotalsAndNoPageCounter() {
    setRange("09812", "09812");
    g公司名稱 = "Kestrova有限公司";
    const auto layout = pricing::建立比重統計報表("種類比重統計表", true);
    const report::Document& doc = layout->run();
    QVERIFY(doc.find("種類比重統計表"));
    QVERIFY(doc.find("種　　　　　　　　　　　　　類"));
    QCOMPARE(doc.textsOf("txt上光種類"), QStringList({"亮油", "霧油"}));
    QCOMPARE(doc.textsOf("txt數量"), QStringList({"2,200", "1,200"}));
    QCOMPARE(doc.textsOf("txt金額"), QStringList({"6,850", "3,000"}));
    // The totals cover the printed rows only, 2,200 + 1,200 and 6,850 + 3,000; the 300 pieces of
    // the omitted 上光 are not in them.
    QCOMPARE(doc.textsOf("Field1"), QStringList{"3,400"});
    QCOMPARE(doc.textsOf("txt總金額"), QStringList{"9,850"});
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{});
    QCOMPARE(doc.textsOf("txt日期2"), QStringList{"98/12"});
    // The print date follows the clock that begin() fixes at 21 December, so it does not change
    // with the day the test runs.
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"98/12/21"});
    // Left margin 200: the first column's value at 200 + 810, 0.75 points inside its column.
    QCOMPARE(doc.textAt(0, 200 + 810 + 15, 400 + 2280 + 15)->text, QString("亮油"));
    QCOMPARE(doc.page(0).rightMargin, 100);
  }
};

QTEST_MAIN(TestOutputReports)
#include "test_outputreports.moc"
