// Printing from the customer window as the clerk does it: F4, the report and
// range options, 預覽列印 and 列印.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/printpanel.h"
#include "customers/customerwindow.h"
#include "platform/report/print.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/customers/customerfixture.h"
#include "tests/customers/pdfcheck.h"

using qn::common::RecordPrintPanel;
using qn::common::模式;
using qn::customers::frm客戶管理系統;
using qn::test::addCustomer;
using qn::test::press;
using qn::test::PreviewWatch;

// Each test opens the real customer window on three customers, presses F4 to bring up the print
// panel, and then drives the panel's options and buttons. Previews are counted by a PreviewWatch,
// messages and printer requests are recorded by t.ui, and real printing is turned into a PDF file
// whose pages can be measured.
class TestCustomerPrint : public QObject {
  Q_OBJECT

  qn::test::CustomerTables t;
  // The folder and the PDF in it are deleted when the test object is destroyed.
  QTemporaryDir dir_;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    // Stored out of order on purpose: the window opens on the highest key, C0003, not on the row
    // added last or first.
    for (const char* c : {"C0002", "C0001", "C0003"}) addCustomer(*t.db, c, QString("客") + c);
  }
  void cleanup() {
    t.ui.reset();
    // An empty setup takes away the PDF redirection, which would otherwise carry over into the
    // next test.
    qn::report::setPrinterSetup({});
  }

  void f4ShowsThePanelWithTheFourReports() {
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F4);
    QCOMPARE(w.目前模式(), 模式::列印);
    RecordPrintPanel* p = w.列印面板_客戶;
    QVERIFY(p->isVisible());
    QStringList captions;
    for (QRadioButton* o : p->sopt選擇報表) {
      QVERIFY(o->isVisible());
      captions << o->text();
    }
    QCOMPARE(captions, QStringList({"簡易報表", "詳細報表", "名條列印(直式)", "名條列印(橫式)"}));
    QVERIFY(p->sopt選擇報表[0]->isChecked());
    QVERIFY(p->sopt條件設定[1]->isChecked());
    QCOMPARE(p->lbl列印單筆->text(), QString("C0003"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("C0003"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzzz"));
  }

  // Which customers each report covers, counted by the sheets of the strips
  // and by the pages of the list and the card.
  void previewCoversTheChosenCustomers_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("pages");
    // The first two numbers index the panel's option buttons: the report, then the range, where 0
    // is the record on screen, 1 all and 2 from-to. With 中文 added there are four customers and a
    // strip takes one sheet each, so all of them give 4.
    QTest::newRow("strips, all") << 2 << 1 << 4;
    QTest::newRow("strips, the record on screen") << 3 << 0 << 1;
    QTest::newRow("strips, range from the first record to z") << 2 << 2 << 3;  // 中文 sorts after z
    QTest::newRow("list, all") << 0 << 1 << 1;
    QTest::newRow("card, all") << 1 << 1 << 1;
  }
  void previewCoversTheChosenCustomers() {
    QFETCH(int, report);
    QFETCH(int, range);
    QFETCH(int, pages);
    addCustomer(*t.db, "中文", "中文客");
    frm客戶管理系統 w;
    open(w);
    // The window opens on 中文, the highest key. Moving to the first record before F4 makes the
    // default range begin at C0001, which then covers the three C keys.
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.目前代號(), QString("C0001"));
    press(w, Qt::Key_F4);
    RecordPrintPanel* p = w.列印面板_客戶;
    QTest::mouseClick(p->sopt選擇報表[report], Qt::LeftButton);
    QTest::mouseClick(p->sopt條件設定[range], Qt::LeftButton);
    // The watch has to exist before the click, or the preview would open uncounted.
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(preview.pages, pages);
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(g公司名稱, QString("Kestrova有限公司"));
  }

  void theDefaultRangeFromALastKeyAfterZFindsNothing() {
    addCustomer(*t.db, "中文", "中文客");
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(w.目前代號(), QString("中文"));  // the highest key
    press(w, Qt::Key_F4);
    RecordPrintPanel* p = w.列印面板_客戶;
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    PreviewWatch preview;
    // The action is set and the report called directly, without the preview button. The range runs
    // from 中文 to zzzzzzzzzz, and as 中文 sorts after z no key lies between them: a message appears
    // and no preview.
    p->設定列印動作("預覽列印");
    w.列印客戶報表();
    QCOMPARE(preview.opened, 0);
    QCOMPARE(t.ui->texts(), QStringList({"查無任何資料!"}));
    QCOMPARE(g列印起, QString("中文"));
    QCOMPARE(g列印迄, QString("zzzzzzzzzz"));
  }

  void printingTheStripsSendsOneCustomSheetPerCustomer() {
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F4);
    RecordPrintPanel* p = w.列印面板_客戶;
    const QString path = dir_.filePath("strips.pdf");
    qn::report::setPrinterSetup([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    });
    QTest::mouseClick(p->sopt選擇報表[2], Qt::LeftButton);
    // The answer is queued before the click because the click itself asks for the printer.
    t.ui->answerPrinter(true);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->printerRequests(), 1);
    const qn::test::PdfPages pdf = qn::test::pdfPages(path);
    QCOMPARE(pdf.count, 3);
    for (const QSizeF& s : pdf.sizes) {
      // Twips divided by 20 are points: 7704 by 2150 twips is 385.2 by 107.5 points, with one
      // point allowed for rounding.
      QVERIFY(qAbs(s.width() - 7704 / 20.0) < 1);
      QVERIFY(qAbs(s.height() - 2150 / 20.0) < 1);
    }
    // The override cursor must be gone once printing ends, or the whole application would keep
    // showing it.
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(TestCustomerPrint)
#include "test_customerprint.moc"
