// The receipts list: on the page model (heading on every page, one line per
// receipt in customer, date and number order, the sum of 合計 once at the
// end) and printed from the receipts window's panel with its customer text.
#include <QtTest>

#include "platform/report/preview.h"
#include "receivables/receiptlist.h"
#include "tests/common/previewwatch.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;
using qn::receivables::frm收款銷帳作業;
using qn::receivables::rpt收款銷帳明細表;
using qn::report::Document;
using qn::test::PreviewWatch;
using qn::test::press;

namespace {
// Gives (-1, -1) when the page lacks the text, so a missing item fails the position comparison
// instead of dereferencing null.
QPoint at(const Document& d, const QString& text, int page = 0) {
  const auto* item = d.find(text, page);
  return item ? item->rect.topLeft() : QPoint(-1, -1);
}
// These globals are the list's only input from the tests that run it directly, so they must be set
// before run().
void handOver(const QString& from, const QString& to, const QString& customer) {
  g列印日期起 = from;
  g列印日期迄 = to;
  g列印起 = customer;
}
}  // namespace

class TestReceiptList : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  // Receipts are stored out of order so that sorting shows. The short name of C001 starts with
  // another customer's code, which lets one text match by code and by name.
  void fill() {
    d.customer("B001", "東華", 0);
    d.customer("A001", "大華", 0);
    d.customer("C001", "A001商行", 0);
    d.storedReceipt("0981215002", "B001", "0981215", 500);
    d.storedReceipt("0981215001", "B001", "0981215", 100);
    d.storedReceipt("0981210001", "B001", "0981210", 2000);
    d.storedReceipt("0981201001", "A001", "0981201", 40);
    d.storedReceipt("0981130001", "A001", "0981130", 7);  // before the span
    d.storedReceipt("0981220001", "C001", "0981220", 0);
    // Makes this a cheque-only receipt. It was stored with 0, so 合計 is written as well; otherwise
    // the list's sum would miss the 3000.
    d.db->execute("UPDATE [收款銷帳資料] SET [支票號碼] = 'CK123', [支票金額] = 3000, [到期日] = '0990115', "
                  "[合計] = 3000 WHERE [銷帳單號] = '0981220001'");
  }

 private slots:
  void init() {
    d.begin();
    g公司名稱 = "測試公司";
  }
  void cleanup() { d.end(); }

  void theList() {
    fill();
    handOver("0981201", "0981231", "");
    rpt收款銷帳明細表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).leftMargin, 400);
    QCOMPARE(doc.page(0).rightMargin, 400);
    QCOMPARE(doc.page(0).bottomMargin, 1000);
    QCOMPARE(at(doc, "測試公司"), QPoint(490, 400));
    QCOMPARE(at(doc, "收款銷帳明細表"), QPoint(4360, 940));
    QCOMPARE(doc.find("收款銷帳明細表")->fontSize, 18.0);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    // Dates are kept as seven digits with a three-digit year: 0981201 prints as 98/12/01, without
    // the leading zero.
    QCOMPARE(doc.textsOf("txt日期1"), QStringList{"98/12/01"});
    QCOMPARE(doc.textsOf("txt日期2"), QStringList{"98/12/31"});
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"98/12/21"});
    QCOMPARE(at(doc, "支 票 號 碼"), QPoint(4495, 2305));
    // By customer code, then date, then number.
    QCOMPARE(doc.textsOf("txt銷帳單號"),
             (QStringList{"0981201001", "0981210001", "0981215001", "0981215002", "0981220001"}));
    // A001商行 comes last because the order follows the code C001, not the short name.
    QCOMPARE(doc.textsOf("txt客戶簡稱"), (QStringList{"大華", "東華", "東華", "東華", "A001商行"}));
    QCOMPARE(doc.textsOf("txt日期").first(), QString("98/12/01"));
    // Cash only: no cheque number, 支票金額 0.
    QCOMPARE(doc.textsOf("txt支票金額"), (QStringList{"0", "0", "0", "0", "3,000"}));
    QCOMPARE(doc.textsOf("txt現金"), (QStringList{"40", "2,000", "100", "500", "0"}));
    QCOMPARE(doc.textsOf("txt到期日").last(), QString("99/01/15"));
    QCOMPARE(at(doc, "0981201001"), QPoint(490, 400 + 2280 + 75));
    // 40 + 2000 + 100 + 500 + 3000; the 7 of 0981130 lies before the span.
    QCOMPARE(doc.textsOf("txt總計"), QStringList{"5,640"});
    QCOMPARE(doc.count("合　　計："), 1);
    // The sum follows the last line directly: five receipts of 465 each put it at 400 + 2280 +
    // 2325 + 90 = 5095.
    QCOMPARE(at(doc, "合　　計："), QPoint(490, 400 + 2280 + 5 * 465 + 90));
  }

  // The customer text: codes that begin with it, short names that hold it.
  void theCustomerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("numbers");
    // The first two receipts match by the code A001, the third by the short name of C001.
    QTest::newRow("a code's beginning and a name's part") << "A001" << QStringList{"0981130001", "0981201001", "0981220001"};
    QTest::newRow("a name's part") << "華"
                                    << QStringList{"0981130001", "0981201001", "0981210001", "0981215001", "0981215002"};
    // Taken as a pattern, % would match all six receipts.
    QTest::newRow("a wildcard taken as typed") << "%" << QStringList{};
  }
  void theCustomerText() {
    QFETCH(QString, text);
    QFETCH(QStringList, numbers);
    fill();
    // An empty start and 9999999 leave the span open, so the text alone selects and 0981130001 can
    // appear.
    handOver("", "9999999", text);
    rpt收款銷帳明細表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt銷帳單號"), numbers);
  }

  void aListOfSeveralPages() {
    d.customer("A001", "大華", 0);
    // Serials are padded to three digits, 0981201001 to 0981201040, so text order is also number
    // order.
    for (int i = 1; i <= 40; ++i) d.storedReceipt(QString("0981201%1").arg(i, 3, 10, QChar('0')), "A001", "0981201", 10);
    handOver("0981201", "9999999", "");
    rpt收款銷帳明細表 r;
    const Document& doc = r.run();
    QVERIFY(doc.pageCount() >= 2);
    QStringList pages;
    for (int i = 1; i <= doc.pageCount(); ++i) pages << QString::number(i);
    QCOMPARE(doc.textsOf("txt頁次"), pages);
    QCOMPARE(doc.count("收款銷帳明細表"), doc.pageCount());
    // The open end is no calendar date, yet it is split like one.
    QCOMPARE(doc.textsOf("txt日期2").first(), QString("999/99/99"));
    // 40 receipts of 10, summed across the pages and printed once.
    QCOMPARE(doc.textsOf("txt總計"), QStringList{"400"});
  }

  // From the window: the panel's boxes reach the list, previewed.
  void printedFromTheWindow() {
    fill();
    frm收款銷帳作業 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F4);
    // Only 東華 holds this text, so the three receipts of B001 remain.
    w.列印面板_收款->txt客戶->setText("東");
    Document doc;
    {
      // Set up before the click that opens the preview; the document is copied out for the checks
      // after this block.
      PreviewWatch watch([&doc](qn::report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(w.列印面板_收款->ssc預覽列印, Qt::LeftButton);
    }
    QCOMPARE(doc.textsOf("txt銷帳單號"), (QStringList{"0981210001", "0981215001", "0981215002"}));
    QCOMPARE(doc.textsOf("txt公司名稱").first(), d.db->scalar("SELECT [公司名稱] FROM [公司基本資料]"));
    // No date is typed here, so the end of the span comes from the window.
    QCOMPARE(g列印日期迄, QString("0981231"));
  }
};

QTEST_MAIN(TestReceiptList)
#include "test_receiptlist.moc"
