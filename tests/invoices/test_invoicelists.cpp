// The invoice lists by customer and by number: the windows' defaults and
// customer boxes, the ranges and the void option, and the lists with their
// count and sums on the page model.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "customers/customerlookup.h"
#include "invoices/invoicelists.h"
#include "invoices/invoices.h"
#include "tests/common/previewwatch.h"
#include "tests/invoices/invoicefixture.h"

using namespace qn;
using qn::invoices::frm依單號排發票明細;
using qn::invoices::frm依客戶排發票明細;
using qn::invoices::發票清單視窗;
using qn::test::typeOver;

// Drives the two invoice list windows through their widgets and reads the results from the page
// model instead of printed output. Qt Test runs init() and cleanup() around each test slot, so
// every test starts from a new database, and those that need invoices call fixture() first.
// preview() then turns the settings on a window into a document whose texts, order and positions
// are compared.
class TestInvoiceLists : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  // Each invoice is there to be kept or dropped by one rule. XY00000103 has a date and number
  // inside the ranges used below, so only its missing customer record keeps it out.
  void fixture() {
    d.customer("C003", "丙公司", "丙公司", "87654321");
    d.invoice("XY00000100", "098-12-01", "09:00", "C002", "應稅", 1000, 50, 1050);
    d.invoice("XY00000101", "098-12-02", "09:00", "C001", "應稅", 2000, 100, 2100);
    d.invoice("XY00000102", "098-12-03", "09:00", "C001", "零稅率", 300, 0, 300, "N", "Y");
    d.invoice("XY00000200", "098-12-04", "09:00", "C003", "免稅", 400, 0, 400);
    d.invoice("XY00000099", "098-11-30", "09:00", "C001", "應稅", 9, 0, 9);  // before the range
    d.invoice("XY00000103", "098-12-05", "09:00", "GONE", "應稅", 7, 0, 7);  // no such customer
  }
  // Returns a copy of the document taken while the preview is up, or an empty one if no preview
  // opened. The watch has to exist before the click.
  report::Document preview(發票清單視窗& w) {
    report::Document doc;
    qn::test::PreviewWatch watch([&doc](report::PreviewWindow& pw) { doc = pw.document(); });
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    return doc;
  }

 private slots:
  // setUp() creates the database, so it must come first. The company name is set here because the
  // page heading is compared with it.
  void init() {
    d.setUp();
    d.db->execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光上光有限公司'");
  }
  void cleanup() { d.tearDown(); }

  // With the clock at 21 December 2009, the dates span that month in year 098 (2009 - 1911). The
  // upper customer is C002, the highest code setUp() stores. The void option starts off here but
  // on in the list by number.
  void theWindowsOpenOnTheMonthAndEveryCustomer() {
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt建檔日期_起->text(), QString("098-12-01"));
    QCOMPARE(w.txt建檔日期_末->text(), QString("098-12-31"));
    QCOMPARE(w.txt客戶代號[0]->text(), QString("0000"));
    QCOMPARE(w.lbl客戶簡稱[0]->text(), QString("標準"));
    QCOMPARE(w.txt客戶代號[1]->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱[1]->text(), QString("乙印刷"));
    QVERIFY(!w.chk作廢要列印->isChecked());
    frm依單號排發票明細 n;
    QVERIFY(qn::test::showActive(n));
    QCOMPARE(n.txt發票號碼_起->text(), QString());
    QCOMPARE(n.txt發票號碼_末->text(), QString(10, 'z'));
    QVERIFY(n.chk作廢要列印->isChecked());
  }

  // The customers must be gone before the window is shown, since showing it fills the defaults.
  // Even the dates stay blank.
  void withoutCustomersTheFieldsStayEmpty() {
    d.db->execute("DELETE FROM [客戶資料]");
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(d.ui->texts(), QStringList{"請先新增「客戶資料」!"});
    QCOMPARE(w.txt建檔日期_起->text(), QString());
  }

  // A short name is replaced by its code. Text matching no customer brings up the lookup, and
  // leaving that without a choice empties the box.
  void aCustomerBoxTakesCodeOrShortName() {
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt客戶代號[0], "乙印刷");
    QTest::keyClick(w.txt客戶代號[0], Qt::Key_Return);
    QCOMPARE(w.txt客戶代號[0]->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱[0]->text(), QString("乙印刷"));
    qn::test::ModalCatcher<customers::frm客戶輔助視窗> lookup([](customers::frm客戶輔助視窗& l) { l.reject(); });
    typeOver(w.txt客戶代號[0], "丁");
    QTest::keyClick(w.txt客戶代號[0], Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(w.txt客戶代號[0]->text(), QString());
  }

  // The boxes are emptied after the window is shown, because showing it fills them in. The default
  // upper code C002 would have cut off C003.
  void theListByCustomer() {
    fixture();
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    // Both ends emptied: no lower bound, the upper widened.
    w.txt客戶代號[0]->clear();
    w.txt客戶代號[1]->clear();
    const report::Document doc = preview(w);
    QCOMPARE(doc.pageCount(), 1);
    // Voided invoices left out; by customer, then period, date and number.
    QCOMPARE(doc.textsOf("txt發票號碼"), (QStringList{"XY00000101", "XY00000100", "XY00000200"}));
    QCOMPARE(doc.textsOf("txt客戶簡稱"), (QStringList{"甲印刷", "乙印刷", "丙公司"}));
    QCOMPARE(g列印起, QString());
    QCOMPARE(g列印迄, QString(10, 'z'));
    // x and y are the page origin and row is the top of the first line, 400 + 2280 = 2680. Cell
    // texts sit a further 15 in from the left and top.
    const int x = 400, y = 400, row = y + 2280;
    const auto at = [&doc](int left, int top) {
      const report::TextItem* t = doc.textAt(0, left, top);
      return t ? t->text : QString();
    };
    QCOMPARE(at(x + 3600, y + 540), QString("依客戶排發票明細表"));
    QCOMPARE(at(x + 90, y), QString("晨光上光有限公司"));
    QCOMPARE(at(x + 1350, y + 1425), QString("098-12-01"));
    QCOMPARE(at(x + 2790, y + 1425), QString("098-12-31"));
    QCOMPARE(at(x + 9720, y + 1080), QString("1"));
    QCOMPARE(at(x + 9720, y + 1425), QString("98/12/21"));
    QCOMPARE(at(x + 90 + 15, row + 15), QString("甲印刷"));
    QCOMPARE(at(x + 1665 + 15, row + 15), QString("XY00000101"));
    QCOMPARE(at(x + 3240 + 15, row + 15), QString("098-12-02"));
    QCOMPARE(at(x + 4365 + 15, row + 15), QString("0981112"));
    QCOMPARE(at(x + 5490 + 15, row + 15), QString("2,000"));
    QCOMPARE(at(x + 9315 + 15, row + 15), QString("應稅"));
    // Three lines of 465 each put the foot at 2680 + 1395 = 4075.
    const int foot = row + 3 * 465;
    QCOMPARE(at(x + 1350, foot + 90), QString("3"));
    QCOMPARE(at(x + 2160, foot + 90), QString("件"));
    // 2000 + 1000 + 400 = 3,400 net and 100 + 50 + 0 = 150 tax, together 3,550.
    QCOMPARE(doc.textsOf("txt合計1"), QStringList{"3,400"});
    QCOMPARE(doc.textsOf("txt稅額1"), QStringList{"150"});
    QCOMPARE(doc.textsOf("txt總計1"), QStringList{"3,550"});
  }

  // The voided XY00000102 raises the count from 3 to 4, while its 300 stays out of the 3,400.
  // Lines not voided print no mark, hence the single Y.
  void voidedInvoicesCountButAddNothing() {
    fixture();
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    w.txt客戶代號[1]->setText("C003");
    w.chk作廢要列印->setChecked(true);
    const report::Document doc = preview(w);
    QCOMPARE(doc.textsOf("txt發票號碼"), (QStringList{"XY00000101", "XY00000102", "XY00000100", "XY00000200"}));
    QCOMPARE(doc.textsOf("txt作廢"), QStringList{"Y"});
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"4"});
    QCOMPARE(doc.textsOf("txt合計1"), QStringList{"3,400"});
  }

  // XY00000200 lies beyond the upper number and returns once that box is emptied, making four. The
  // voided invoice is listed without touching the option, which starts on.
  void theListByNumber() {
    fixture();
    frm依單號排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    w.txt客戶代號[1]->setText("C003");
    w.txt發票號碼_起->setText("XY00000100");
    w.txt發票號碼_末->setText("XY00000199");
    report::Document doc = preview(w);
    QCOMPARE(doc.textsOf("txt發票號碼"), (QStringList{"XY00000100", "XY00000101", "XY00000102"}));
    QCOMPARE(doc.textsOf("txt作廢"), QStringList{"Y"});
    const int x = 400, row = 400 + 2280;
    QCOMPARE(doc.textAt(0, x + 90 + 15, row + 15)->text, QString("XY00000100"));
    QCOMPARE(doc.textAt(0, x + 3915 + 15, row + 15)->text, QString("乙印刷"));
    QCOMPARE(doc.textAt(0, x + 3600, 400 + 540)->text, QString("依單號排發票明細表"));
    // An empty to-number lists every number.
    w.txt發票號碼_末->clear();
    doc = preview(w);
    QCOMPARE(doc.textsOf("txt發票號碼").size(), 4);
    QCOMPARE(g列印迄2, QString(10, 'z'));
  }

  // The 發票 menu opens each of its six windows under its position of the
  // user's invoice rights.
  void theInvoiceMenuOpensItsWindows() {
    invoices::registerWindows();
    const QStringList names = {"frm發票列印作業", "frm發票月份資料", "frm統一發票明細",
                               "frm依客戶排發票明細", "frm依單號排發票明細", "frm品名基本資料"};
    // Every right but the one at position i is granted first, so a window checking another
    // position would open and fail the test.
    for (int i = 0; i < names.size(); ++i) {
      g電子發票權限 = QString(20, '1');
      g電子發票權限[i] = '0';
      d.ui->clear();
      QVERIFY(!core::openWindow(names[i]));
      QCOMPARE(d.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
      g電子發票權限 = QString(20, '1');
      QWidget* w = core::openWindow(names[i]);
      QVERIFY2(w, qPrintable(names[i]));
      QCOMPARE(w->objectName(), names[i]);
      w->close();
      // Deferred deletions wait for the event loop, which this loop doesn't return to, so they are
      // carried out here before the next window opens.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The latest invoice in fixture() is dated 098-12-05, so a start of 098-12-10 leaves none.
  // Printing directly then gives the message and never reaches a printer.
  void nothingToList() {
    fixture();
    frm依客戶排發票明細 w;
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt建檔日期_起, "098-12-10");
    qn::test::PreviewWatch watch;
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(watch.opened, 0);
    QCOMPARE(d.ui->printerRequests(), 0);
  }
};

// Supplies main() with the QApplication that the widgets need.
QTEST_MAIN(TestInvoiceLists)
#include "test_invoicelists.moc"
