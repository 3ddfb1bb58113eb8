// The payment printouts: the payment list on the page model (heading and
// its bounds, vendor runs, the total, a second run), the cheques at the
// form's places with the due date split and the amount in capitals, and
// printing from the window's panel.
#include <QtTest>

#include "payables/paymentlist.h"
#include "platform/report/preview.h"
#include "tests/common/previewwatch.h"
#include "tests/payables/paymentfixture.h"

using namespace qn;
using qn::payables::frm付款銷帳作業;
using qn::payables::rpt付款銷帳明細表;
using qn::payables::rpt列印支票;
using qn::report::Document;
using qn::test::PreviewWatch;
using qn::test::press;

namespace {
QPoint at(const Document& d, const QString& text, int page = 0) {
  const auto* item = d.find(text, page);
  return item ? item->rect.topLeft() : QPoint(-1, -1);
}
void handOver(const QString& option, const QString& from, const QString& to, const QString& dateFrom = {},
              const QString& dateTo = {}) {
  g報表選項 = option;
  g列印起 = from;
  g列印迄 = to;
  g列印日期起 = dateFrom;
  g列印日期迄 = dateTo;
}
}  // namespace

class TestPaymentList : public QObject {
  Q_OBJECT
  test::PaymentData d;

  // B001 pays three times, A001 twice (one cash only), C001 once.
  void fill() {
    d.vendor("B001", "東陽油墨", "東陽油墨股份有限公司");
    d.vendor("A001", "大興紙業", "大興紙業有限公司");
    d.vendor("C001", "永豐化工", "永豐化工廠");
    d.storedPayment("0981215002", "B001", "0981215", 500, 0, "0990115");
    d.storedPayment("0981215001", "B001", "0981215", 100, 20, "0990105");
    d.storedPayment("0981210001", "B001", "0981210", 2000, 0, "990110");
    d.storedPayment("0981201001", "A001", "0981201", 0, 40);
    d.storedPayment("0981130001", "A001", "0981130", 1005, 0, "");
    d.storedPayment("0981220001", "C001", "0981220", 3000, 0, "0990120");
  }

 private slots:
  void init() {
    d.begin();
    g公司名稱 = "測試公司";
  }
  void cleanup() { d.end(); }

  void theList() {
    fill();
    handOver("3", "A001", "C001", "0981201", "0981231");
    rpt付款銷帳明細表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).leftMargin, 400);
    QCOMPARE(doc.page(0).topMargin, 400);
    QCOMPARE(doc.page(0).rightMargin, 200);
    QCOMPARE(doc.page(0).bottomMargin, 1000);
    QCOMPARE(at(doc, "測試公司"), QPoint(490, 400));
    QCOMPARE(doc.find("付款銷帳明細表")->fontSize, 18.0);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(doc.textsOf("lbl起迄"), QStringList{"日期起迄："});
    QCOMPARE(doc.textsOf("txt日期1"), QStringList{"98/12/01"});
    QCOMPARE(doc.textsOf("txt日期2"), QStringList{"98/12/31"});
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"98/12/21"});
    // The headings at their places, each underlined.
    QCOMPARE(at(doc, "支 票 號 碼"), QPoint(400 + 3285, 400 + 1905));
    QCOMPARE(at(doc, "合    計"), QPoint(400 + 9810, 400 + 1905));
    QVERIFY(doc.find("付款日")->underline);
    // By vendor, date, number; the short name on a vendor's first line only.
    QCOMPARE(doc.textsOf("txt付款單號"),
             (QStringList{"0981201001", "0981210001", "0981215001", "0981215002", "0981220001"}));
    QCOMPARE(doc.textsOf("txt廠商簡稱"), (QStringList{"大興紙業", "東陽油墨", "永豐化工"}));
    QCOMPARE(at(doc, "東陽油墨"), QPoint(400 + 1215 + 15, 400 + 2280 + 405 + 60 + 45));  // after A001's rule, inside its column
    QCOMPARE(doc.textsOf("txt日期").at(1), QString("98/12/10"));
    // A cash payment has no due date; a six-digit one prints through the mask as stored.
    QCOMPARE(doc.textsOf("txt到期日"), (QStringList{"99/01/10", "99/01/05", "99/01/15", "99/01/20"}));
    QCOMPARE(doc.textsOf("txt支票金額"), (QStringList{"0", "2,000", "100", "500", "3,000"}));
    QCOMPARE(doc.textsOf("txt現金").at(2), QString("20"));
    QCOMPARE(doc.textsOf("txt付款銀行").first(), QString("台灣銀行"));
    // A solid rule after each vendor; the total of 合計 once, at the end.
    int rules = 0;
    for (const auto& l : doc.page(0).lines)
      if (l.control == "Line2") ++rules;
    QCOMPARE(rules, 3);
    QCOMPARE(doc.textsOf("Field1"), QStringList{"5,660"});
    QCOMPARE(doc.count("合　　計："), 1);

    // Printed again from the preview: the first vendor's name and page 1 again.
    const Document& again = r.run();
    QCOMPARE(again.textsOf("txt廠商簡稱"), (QStringList{"大興紙業", "東陽油墨", "永豐化工"}));
    QCOMPARE(again.textsOf("txt頁次"), QStringList{"1"});
  }

  // What each choice selects and the bounds its heading prints.
  void theHeadingBounds_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("heading");
    const QStringList all{"0981130001", "0981201001", "0981210001", "0981215001", "0981215002", "0981220001"};
    QTest::newRow("every number") << "1" << "-9" << "" << all << QStringList{"單號起迄：", "", "zzzzzzzzzz"};
    QTest::newRow("every date") << "2" << "-9" << "" << all << QStringList{"日期起迄：", "", "999/99/99"};
    QTest::newRow("one number") << "1" << "-8" << "0981215001" << QStringList{"0981215001"}
                                << QStringList{"單號起迄：", "0981215001", "0981215001"};
    QTest::newRow("one date") << "2" << "-8" << "0981215" << QStringList{"0981215001", "0981215002"}
                              << QStringList{"日期起迄：", "98/12/15", "98/12/15"};
    QTest::newRow("a range of numbers") << "1" << "0981201001" << "0981215001"
                                        << QStringList{"0981201001", "0981210001", "0981215001"}
                                        << QStringList{"單號起迄：", "0981201001", "0981215001"};
  }
  void theHeadingBounds() {
    QFETCH(QString, option);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, heading);
    fill();
    handOver(option, from, to);
    rpt付款銷帳明細表 r;
    const Document& doc = r.run();
    QStringList got = doc.textsOf("txt付款單號");
    std::sort(got.begin(), got.end());
    QCOMPARE(got, numbers);
    QCOMPARE((QStringList{doc.textsOf("lbl起迄").value(0), doc.textsOf("txt日期1").value(0),
                          doc.textsOf("txt日期2").value(0)}),
             heading);
  }

  // A vendor's run over a page break: its name is not repeated.
  void aVendorRunOverTwoPages() {
    d.vendor("A001", "大興紙業");
    for (int i = 1; i <= 40; ++i)
      d.storedPayment(QString("0981201%1").arg(i, 3, 10, QChar('0')), "A001", "0981201", 0, 10);
    handOver("2", "-9", "");
    rpt付款銷帳明細表 r;
    const Document& doc = r.run();
    QVERIFY(doc.pageCount() >= 2);
    QCOMPARE(doc.textsOf("txt廠商簡稱"), QStringList{"大興紙業"});
    QCOMPARE(doc.count("付款銷帳明細表"), doc.pageCount());
    QCOMPARE(doc.textsOf("txt頁次").last(), QString::number(doc.pageCount()));
    QCOMPARE(doc.textsOf("Field1"), QStringList{"400"});
    // Printed again from the preview: the vendor's name on the first line again.
    QCOMPARE(r.run().textsOf("txt廠商簡稱"), QStringList{"大興紙業"});
  }

  void theDueDateSplit_data() {
    QTest::addColumn<QString>("due");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("seven characters") << "1110305" << QStringList{"111", "3", "5"};
    QTest::newRow("six characters") << "990105" << QStringList{"99", "1", "5"};
    QTest::newRow("leading zeros") << "0981201" << QStringList{"98", "12", "1"};
    QTest::newRow("empty") << "" << QStringList{"", "", ""};
    QTest::newRow("another length") << "09812" << QStringList{"", "", ""};
  }
  void theDueDateSplit() {
    QFETCH(QString, due);
    QFETCH(QStringList, parts);
    const auto got = payables::拆解到期日(due);
    QCOMPARE((QStringList{got[0], got[1], got[2]}), parts);
  }

  void theAmountInCapitals_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("5") << 5.0 << "伍元整";
    QTest::newRow("10") << 10.0 << "壹拾零元整";
    QTest::newRow("2000") << 2000.0 << "貳仟零佰零拾零元整";
    QTest::newRow("1005") << 1005.0 << "壹仟零佰零拾伍元整";
    QTest::newRow("12345") << 12345.0 << "壹萬貳仟參佰肆拾伍元整";
    QTest::newRow("1000000") << 1000000.0 << "壹佰零拾零萬零仟零佰零拾零元整";
    QTest::newRow("a fraction rounds") << 1999.5 << "貳仟零佰零拾零元整";
  }
  void theAmountInCapitals() {
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(payables::支票國字金額(amount), words);
  }

  // One sheet per payment with a cheque, in number order, at the form's places.
  void theCheques() {
    fill();
    handOver("", "0981201001", "0981215002");
    rpt列印支票 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);  // 0981201001 is cash only
    QCOMPARE(doc.page(0).leftMargin, 200);
    QCOMPARE(doc.page(0).topMargin, 180);
    QCOMPARE(doc.page(0).rightMargin, 100);
    QCOMPARE(doc.page(0).bottomMargin, 500);
    QCOMPARE(doc.textsOf("txt支票金額"), (QStringList{"2,000", "100", "500"}));
    QCOMPARE(doc.textsOf("txt廠商全銜"),
             (QStringList{"東陽油墨股份有限公司", "東陽油墨股份有限公司", "東陽油墨股份有限公司"}));
    QCOMPARE(doc.textsOf("txt金額").first(), QString("貳仟零佰零拾零元整"));
    QCOMPARE(doc.textsOf("txt年"), (QStringList{"99", "99", "99"}));
    QCOMPARE(doc.textsOf("txt日"), (QStringList{"10", "5", "15"}));
    // Every cheque at the top of its sheet.
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(doc.textAt(p, 200 + 4425, 180)->text, QString("99"));
      QCOMPARE(doc.textAt(p, 200 + 5040, 180)->text, QString("1"));
      QVERIFY(doc.textAt(p, 200 + 6750, 180 + 540));
      QVERIFY(doc.textAt(p, 200 + 2520, 180 + 585));
      QVERIFY(doc.textAt(p, 200 + 2520, 180 + 1080));
    }
    QCOMPARE(doc.textAt(0, 200 + 6750, 180 + 540)->fontSize, 14.0);
    // The number and the due date as stored are not printed.
    QCOMPARE(doc.textsOf("txt付款單號"), QStringList{});
    QCOMPARE(doc.textsOf("txt到期日"), QStringList{});
    QCOMPARE(doc.count("0981210001"), 0);
  }

  // From the window's panel: a cheque for the payment on screen, and
  // selections that find nothing.
  void printedFromThePanel() {
    fill();
    frm付款銷帳作業 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.目前代號(), QString("0981220001"));
    press(w, Qt::Key_F4);
    auto* p = w.列印面板_付款;
    QCOMPARE(p->lbl列印單筆->text(), QString("0981220001"));
    QCOMPARE(p->txt列印廠商代號[0]->text(), QString("A001"));
    QCOMPARE(p->lbl列印廠商簡稱[1]->text(), QString("永豐化工"));
    QTest::mouseClick(p->sopt選擇報表[2], Qt::LeftButton);
    Document doc;
    {
      PreviewWatch watch([&doc](qn::report::PreviewWindow& pw) { doc = pw.document(); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt金額"), QStringList{"參仟零佰零拾零元整"});
    QCOMPARE(doc.textsOf("txt廠商全銜"), QStringList{"永豐化工廠"});
    QCOMPARE(doc.textsOf("txt月"), QStringList{"1"});

    // 日期: the month of the payment shown as the range.
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    QCOMPARE(p->lbl列印單筆->text(), QString("0981220"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("0981201"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString("0981231"));
    // A range whose upper box is empty selects nothing.
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(p->txt列印範圍[0]));
    p->txt列印範圍[1]->clear();
    d.ui->clear();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("訊息"));

    // 廠商: the payment dates and the vendor range.
    QTest::mouseClick(p->sopt選擇報表[3], Qt::LeftButton);
    QVERIFY(p->span廠商->isVisible());
    QVERIFY(!p->span單號->isVisible());
    p->txt付款日期_起->setText("0981211");
    {
      PreviewWatch watch([&doc](qn::report::PreviewWindow& pw) { doc = pw.document(); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    }
    QCOMPARE(doc.textsOf("txt付款單號"), (QStringList{"0981215001", "0981215002", "0981220001"}));
    QCOMPARE(g報表選項, QString("3"));
  }

  // A cash-only payment has no cheque; with no vendor at all the panel says so.
  void nothingToPrint() {
    d.vendor("A001", "大興紙業");
    d.storedPayment("0981201001", "A001", "0981201", 0, 40);
    {
      frm付款銷帳作業 w;
      QVERIFY(test::showActive(w));
      press(w, Qt::Key_F4);
      QTest::mouseClick(w.列印面板_付款->sopt選擇報表[2], Qt::LeftButton);
      d.ui->clear();
      QTest::mouseClick(w.列印面板_付款->ssc列印, Qt::LeftButton);
      QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
      QCOMPARE(d.ui->printerRequests(), 0);
    }
    d.db->execute("DELETE FROM [付款銷帳資料]");
    d.db->execute("DELETE FROM [廠商資料]");
    frm付款銷帳作業 w;
    QVERIFY(test::showActive(w));
    d.ui->clear();
    press(w, Qt::Key_F4);
    QCOMPARE(d.ui->texts(), QStringList{"請先新增「廠商資料」!"});
  }
};

QTEST_MAIN(TestPaymentList)
#include "test_paymentlist.moc"
