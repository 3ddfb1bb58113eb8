// The item names of invoices: the next code as a table, save with its checks
// and values, rename and delete that leave invoice lines alone, the query
// panel, the look-up window and the list on the page model.
#include <QLineEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "invoices/itemlookup.h"
#include "invoices/itemwindow.h"
#include "platform/grid/listgrid.h"
#include "tests/common/previewwatch.h"
#include "tests/invoices/invoicefixture.h"
#include "tests/support/rows.h"

using namespace qn;
using qn::invoices::frm品名基本資料;
using qn::test::typeOver;
using qn::ui::Answer;

// Drives the item window, its query and print panels and the look-up window by keys and clicks,
// then compares field texts, grid rows, stored rows and messages. init() hands each test a fresh
// fixture with 品名資料 empty, so a test adds the items it needs before it opens a window. Slots
// ending in _data supply the rows that the slot of the same name fetches. Messages pile up in
// d.ui, so a test clears it before a step whose messages it compares alone.
class TestItemWindow : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  void press(QWidget& w, Qt::Key k) { qn::test::press(w, k); }
  // One string per item with its columns joined by "|". Sorting by the code makes the order
  // independent of insertion, and IFNULL turns a missing 備註 into an empty last part.
  QStringList items() const {
    return d.column("SELECT [品名代號], [建檔日期], [發票品名], [單價], IFNULL([備註], '') FROM [品名資料] ORDER BY 1");
  }

 private slots:
  void init() {
    d.setUp();
    // Must follow setUp(), which provides the database; the tests count rows and expect proposals
    // that hold only for their own items.
    d.db->execute("DELETE FROM [品名資料]");
  }
  void cleanup() { d.tearDown(); }

  void theNextCode_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("empty table") << QStringList{} << "";
    // The highest code counts, not the first or last added: the digits 0099 plus one give 0100 at
    // the same width.
    QTest::newRow("A0099") << QStringList{"A0099", "A0001"} << "A0100";
    // The width is a minimum: 99 plus one needs a third digit.
    QTest::newRow("A99") << QStringList{"A99"} << "A100";
    QTest::newRow("digits only") << QStringList{"0009"} << "0010";
    // The expected value fits a tail of four characters, 12B3, read up to its letter: 12 plus one
    // is 13, padded back to four digits.
    QTest::newRow("a letter in the tail") << QStringList{"P12B3"} << "P0013";
    QTest::newRow("no digit at all") << QStringList{"ABC"} << "";
    // 9 is the highest in text order; its proposal 10 exists already.
    QTest::newRow("never a code that exists") << QStringList{"9", "10"} << "11";
  }
  void theNextCode() {
    QFETCH(QStringList, codes);
    for (const QString& c : codes) d.item(c, "品" + c, 1);
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), common::模式::新增);
    QTEST(w.txt品名代號->text(), "proposal");
    // A literal date, ROC year 098, month 12, day 21; the printed list shows the same day as
    // 98/12/21.
    QCOMPARE(w.txt建檔日期->text(), QString("0981221"));
  }

  void anEmptyTableOpensWithItsMessage() {
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(d.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    // With no row to show, the fields stay locked until a new item is started.
    QVERIFY(是否鎖定(w.txt發票品名));
  }

  void savingWithItsChecksAndValues() {
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    typeOver(w.txt品名代號, "a001");
    QCOMPARE(w.txt品名代號->text(), QString("A001"));
    d.ui->clear();
    press(w, Qt::Key_F8);
    // One message covers both required fields; here only the name is blank, as the code was typed
    // above.
    QCOMPARE(d.ui->texts(), QStringList{"「品名代號」、「發票品名」欄位不可為空白!"});
    typeOver(w.txt發票品名, "上光加工");
    // February 30 does not exist. The missing zero is put in front before the date is refused, so
    // the field shows 0980230 afterwards.
    typeOver(w.txt建檔日期, "980230");
    d.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"「建檔日期」日期輸入錯誤!"});
    QCOMPARE(w.txt建檔日期->text(), QString("0980230"));
    typeOver(w.txt建檔日期, "981201");
    // The letters are dropped while typing, so the save only meets 12.50, which is stored as the
    // number 12.5.
    typeOver(w.txt單價, "12.50ab");
    QCOMPARE(w.txt單價->text(), QString("12.50"));
    // The leading blanks are expected to be gone in the stored row.
    typeOver(w.txt備註, "  常用");
    d.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(items(), QStringList{"A001|0981201|上光加工|12.5|常用"});
    // Ready for the next item, with the next code; an empty price stores 0.
    QCOMPARE(w.txt品名代號->text(), QString("A002"));
    typeOver(w.txt發票品名, "裱褙");
    // An empty date is accepted, unlike a wrong one: the row below has nothing between its first
    // two bars.
    w.txt建檔日期->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(items().last(), QString("A002||裱褙|0|"));
    // A code that exists.
    typeOver(w.txt品名代號, "A001");
    typeOver(w.txt發票品名, "重複");
    d.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"品名代號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
  }

  void renameAndDeleteLeaveInvoiceLinesAlone() {
    d.item("A001", "上光", 12.5);
    d.item("B001", "裱褙", 3);
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 1, 0, 1);
    // The invoice line carries its own copy of code and name, which is what the rename below must
    // not touch.
    test::insertRow(*d.db, "發票明細",
                    {{"品名代號", "B001"},
                     {"發票品名", "裱褙"},
                     {"數量", 1},
                     {"單價", 3},
                     {"金額", 3},
                     {"序", 1},
                     {"發票號碼", "QZ12345000"}});
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt品名代號->text(), QString("B001"));  // the highest code
    QCOMPARE(w.txt單價->text(), QString("3"));
    // A click on the code of a shown item asks before the code may be changed; the typing that
    // follows relies on the question having been answered with yes.
    QTest::mouseClick(w.txt品名代號, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改品名代號?"});
    typeOver(w.txt品名代號, "A001");
    d.ui->clear();
    press(w, Qt::Key_F8);
    // The confirmation comes before the duplicate check, so a refused rename leaves two messages,
    // in this order.
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "品名代號重複!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    typeOver(w.txt品名代號, "C001");
    d.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(items(), (QStringList{"A001|0981201|上光|12.5|", "C001|0981201|裱褙|3|"}));
    QCOMPARE(w.txt品名代號->text(), QString("A001"));  // back to the first item
    QCOMPARE(d.scalar("SELECT [品名代號] FROM [發票明細]"), QString("B001"));
    press(w, Qt::Key_F3);
    // Only the last message is compared, so a question asked before it would not fail the test.
    QCOMPARE(d.ui->lastText(), QString("資料刪除完畢!"));
    QCOMPARE(items(), QStringList{"C001|0981201|裱褙|3|"});
    QCOMPARE(w.txt品名代號->text(), QString("C001"));
  }

  void theQuery() {
    d.item("A10", "亮面上光", 1);
    d.item("A20", "霧面上光", 2);
    d.item("B10", "裱褙", 3);
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    common::QueryPanel* p = w.pic查詢明細表;
    // Data rows of the grid count from 1, and column 0 holds the code.
    const auto codes = [p] {
      QStringList out;
      for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) out << p->MSHFlexGrid1->text(r, 0);
      return out;
    };
    press(w, Qt::Key_F2);
    QCOMPARE(codes(), (QStringList{"A10", "A20", "B10"}));
    QVERIFY(qAbs(p->MSHFlexGrid1->columnWidthTwips(2) - 5500) < 15);  // to the pixel
    QCOMPARE(p->MSHFlexGrid1->columnWidthTwips(4), 0);  // 備註
    p->txt查詢內容[0]->setFocus();
    qn::test::typeKeys(p->txt查詢內容[0], "a1");
    QCOMPARE(p->txt查詢內容[0]->text(), QString("A1"));
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(codes(), QStringList{"A10"});
    p->選擇條件(1);
    // Both names have 上光 in the middle, so this condition matches anywhere in the name; a match at
    // its start would find neither.
    p->txt查詢內容[0]->setText("上光");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(codes(), (QStringList{"A10", "A20"}));
    // Shown from the grid, the list stays for the next query; after 新增 it starts again.
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.txt品名代號->text(), QString("A10"));
    press(w, Qt::Key_F2);
    QCOMPARE(codes(), (QStringList{"A10", "A20"}));
    // Starting a new item resets the panel: the condition goes back to 0 and all three items are
    // listed again.
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(codes().size(), 3);
  }

  void theLookUp_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty: every item") << "" << QStringList{"A10", "A20", "B10"};
    QTest::newRow("a code's start") << "A" << QStringList{"A10", "A20"};
    QTest::newRow("a name's start") << "霧" << QStringList{"A20"};
    // The look-up matches only the start of a code or name. 上光 stands inside two names but begins
    // none, so the whole list appears instead of an empty one.
    QTest::newRow("no name contains: every item") << "上光" << QStringList{"A10", "A20", "B10"};
  }
  void theLookUp() {
    QFETCH(QString, text);
    d.item("A10", "亮面上光", 1);
    d.item("A20", "霧面上光", 2.5);
    d.item("B10", "裱褙", 3);
    // The filter is passed in a global, so it has to be set before the window opens.
    g輔助視窗條件 = text;
    invoices::frm品名輔助視窗 l;
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QStringList rows;
    for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) rows << l.MSHFlexGrid1->text(r, 0);
    QTEST(rows, "rows");
    if (rows.contains("A20")) {
      // The list index counts from 0 and the grid's rows from 1, hence the plus one.
      l.MSHFlexGrid1->setCurrentRow(rows.indexOf("A20") + 1);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      // The choice comes back through globals as text: code, name, price.
      QCOMPARE((QStringList{g輔助視窗結果[0], g輔助視窗結果[1], g輔助視窗結果[2]}), (QStringList{"A20", "霧面上光", "2.5"}));
    }
  }

  void anEmptyLookUpGivesNothing() {
    invoices::frm品名輔助視窗 l;
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QCOMPARE(l.MSHFlexGrid1->dataRows(), 0);
    // Return on a grid without rows must not put anything into the result.
    QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(g輔助視窗結果[0], QString());
  }

  void theListOnThePageModel() {
    d.item("A001", "上光", 1234.5);
    d.item("A002", "裱褙", 3);
    frm品名基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    report::Document doc;
    // The callback copies the document, so the checks below do not depend on the preview window
    // still being there.
    qn::test::PreviewWatch preview([&doc](report::PreviewWindow& pw) { doc = pw.document(); });
    QTest::mouseClick(w.列印面板_品名->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(doc.pageCount(), 1);
    // x and y are the page's offsets, and row is the top of the first line. Lines are 465 apart:
    // the second price is looked up at 2680 + 465 + 15 = 3160, the count below both lines at 2680
    // + 930 + 90 = 3700.
    const int x = 400, y = 400, row = y + 2280;
    QCOMPARE(doc.textAt(0, x + 3960, y + 540)->text, QString("品名名冊資料表"));
    QCOMPARE(doc.textAt(0, x + 1530, y + 1425)->text, QString("98/12/21"));
    QCOMPARE(doc.textAt(0, x + 10080, y + 1425)->text, QString("1"));
    QCOMPARE(doc.textAt(0, x + 180 + 15, row + 15)->text, QString("A001"));
    QCOMPARE(doc.textAt(0, x + 2430 + 15, row + 15)->text, QString("98/12/01"));
    QCOMPARE(doc.textAt(0, x + 3690 + 15, row + 15)->text, QString("上光"));
    QCOMPARE(doc.textAt(0, x + 9360 + 15, row + 15)->text, QString("1,234.50"));
    QCOMPARE(doc.textAt(0, x + 9360 + 15, row + 465 + 15)->text, QString("3.00"));
    QCOMPARE(doc.textAt(0, x + 1440, row + 2 * 465 + 90)->text, QString("2"));
    QCOMPARE(doc.textAt(0, x + 2070, row + 2 * 465 + 90)->text, QString("件"));
    // A range whose upper end was emptied finds nothing.
    w.列印面板_品名->sopt條件設定[2]->click();
    w.列印面板_品名->txt列印範圍[1]->clear();
    QTest::mouseClick(w.列印面板_品名->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->lastText(), QString("查無任何資料!"));
    // Still 1 from the first print: the empty result opened no second preview.
    QCOMPARE(preview.opened, 1);
  }
};

// The tests need widgets, for which this macro creates the application object. The moc include
// below belongs here because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestItemWindow)
#include "test_itemwindow.moc"
