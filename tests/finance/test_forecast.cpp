// The cash forecast: the six figures at a cut-off date over receipts and
// payments around it, the cheques due today and tomorrow, the date check,
// nothing to forecast, and a computation that fails printing nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/registry.h"
#include "finance/finance.h"
#include "finance/financereports.h"
#include "finance/forecastwindow.h"
#include "platform/report/preview.h"
#include "tests/common/previewwatch.h"
#include "tests/finance/financefixture.h"

using qn::finance::frm資金預估表;
using qn::test::typeOver;

namespace {
const QStringList kFigures = {"txt目前存款", "txt未到期客票", "txt應付票據", "txt合計", "txt客票金", "txt應付金"};

// The cut-off date typed, 預覽列印 pressed: the figures as the preview shows
// them (empty when no preview opened), and the date line.
struct Printed {
  int previews = 0;
  QStringList figures;
  QString dateLine;
  QString company;
};
Printed preview(frm資金預估表& w, const QString& date) {
  typeOver(w.txt傳票日期, date);
  if (date.isEmpty()) w.txt傳票日期->clear();
  Printed out;
  qn::test::PreviewWatch watch([&out](qn::report::PreviewWindow& p) {
    const qn::report::Document& d = p.document();
    for (const QString& f : kFigures) out.figures << d.textsOf(f).value(0);
    out.dateLine = d.textsOf("txt年月").value(0);
    out.company = d.textsOf("txt公司名稱").value(0);
  });
  QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
  out.previews = watch.opened;
  return out;
}
}  // namespace

class TestForecast : public QObject {
  Q_OBJECT
  qn::test::FinanceData t;

  // Receipts and payments around 21 December (today) and 22 December (tomorrow).
  void aroundTheCutOff() {
    t.receipt("0981215001", "0981215", 1000, 5000, "0981220");  // its cheque due before today
    t.receipt("0981220001", "0981220", 234.5, 3000, "0981222");  // its cheque due tomorrow
    t.receipt("0981225001", "0981225", 700, 2000, "0990110");   // after the 21st
    t.receipt("0981201001", " 0981201", QVariant(), 400, "");    // a cheque without a due date, no cash
    t.payment("0981210001", "0981210", 800, 1500, "0981221");    // its cheque due today
    t.payment("0981230001", "0981230", 100, 9000, "0990105");
  }

 private slots:
  void init() {
    t.begin();
    qn::core::unregisterAll();
    qn::finance::registerWindows();
  }
  void cleanup() {
    t.end();
    qn::core::unregisterAll();
  }

  void figures_data() {
    QTest::addColumn<QString>("cutOff");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QString>("dateLine");
    // 目前存款, 未到期客票, 應付票據, 合計, 今明二天客票, 今明二天應付票據.
    QTest::newRow("today") << "0981221" << QStringList{"4,334.5", "5,000", "9,000", "334.5", "3,000", "1,500"}
                           << "98 年 12 月 21 日";
    QTest::newRow("end of month") << "0981231"
                                  << QStringList{"7,934.5", "2,000", "9,000", "934.5", "3,000", "1,500"}
                                  << "98 年 12 月 31 日";
    QTest::newRow("six digits") << "981231" << QStringList{"7,934.5", "2,000", "9,000", "934.5", "3,000", "1,500"}
                                << "98 年 12 月 31 日";
    QTest::newRow("more paid than received") << "0981210"
                                             << QStringList{"-400", "10,000", "10,500", "-900", "3,000", "1,500"}
                                             << "98 年 12 月 10 日";
    // An empty date: only undated cash, only cheques without a due date are due.
    QTest::newRow("empty cut-off") << "" << QStringList{"400", "10,000", "10,500", "-100", "3,000", "1,500"}
                                   << "0 年 0 月 0 日";
  }
  void figures() {
    QFETCH(QString, cutOff);
    QFETCH(QStringList, figures);
    QFETCH(QString, dateLine);
    aroundTheCutOff();
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt傳票日期->text(), QString("0981221"));
    QVERIFY(w.txt傳票日期->hasFocus());
    const Printed p = preview(w, cutOff);
    QCOMPARE(p.previews, 1);
    QCOMPARE(p.figures, figures);
    QCOMPARE(p.dateLine, dateLine);
    QCOMPARE(p.company, QString("光輝上光有限公司"));
    QVERIFY(t.ui->messages().isEmpty());
  }

  // Two previews in a row each compute their own figures.
  void eachPrintComputesAfresh() {
    aroundTheCutOff();
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(preview(w, "0981221").figures.value(0), QString("4,334.5"));
    t.receipt("0981221001", "0981221", 65.25, 0, "");
    QCOMPARE(preview(w, "0981221").figures.value(0), QString("4,399.75"));
    QCOMPARE(preview(w, "0981231").figures.value(0), QString("7,999.75"));
  }

  // Cut-off dates that are no date stop before anything is computed.
  void aWrongDateIsRefused_data() {
    QTest::addColumn<QString>("cutOff");
    QTest::newRow("30 February") << "0980230";
    QTest::newRow("month 13") << "0981301";
    QTest::newRow("five digits") << "98122";
  }
  void aWrongDateIsRefused() {
    QFETCH(QString, cutOff);
    aroundTheCutOff();
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    const Printed p = preview(w, cutOff);
    QCOMPARE(p.previews, 0);
    QCOMPARE(t.ui->texts(), QStringList{"「傳票日期」日期輸入錯誤!"});
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QVERIFY(w.txt傳票日期->hasFocus());
  }

  // Money in hand, customer cheques and own cheques all exactly 0: nothing
  // to forecast, even with rows and with cheques due today.
  void nothingToForecast() {
    t.receipt("0981201001", "0981201", 500, 300, "0981221");
    t.payment("0981201001", "0981201", 500, 300, "0981221");
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    const Printed p = preview(w, "0981221");
    QCOMPARE(p.previews, 0);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
  }

  // The computation fails (the payments cannot be read): the clerk sees why,
  // and neither a preview nor a printer dialog follows, never a page of zeros.
  void aFailedComputationPrintsNothing() {
    aroundTheCutOff();
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(preview(w, "0981221").previews, 1);
    t.db->execute("ALTER TABLE [付款銷帳資料] RENAME TO [付款銷帳資料舊]");
    const Printed p = preview(w, "0981221");
    QCOMPARE(p.previews, 0);
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("查詢錯誤"));
    QCOMPARE(t.ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    QCOMPARE(t.ui->messages().last().detail, QString("no such table: 付款銷帳資料"));
    t.ui->clear();
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->printerRequests(), 0);
    QCOMPARE(t.ui->lastTitle(), QString("查詢錯誤"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // Without the company's row nothing is printed either.
  void noCompanyDataPrintsNothing() {
    aroundTheCutOff();
    t.db->execute("DELETE FROM [公司基本資料]");
    frm資金預估表 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(preview(w, "0981221").previews, 0);
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
  }

  // The layout on its own: the six figures as given, the heading, one page.
  void layout() {
    qn::finance::資金預估 f;
    f.合計 = {100, 20.25, 30, 0, 1234567.5, 3, 7, 0.125};
    g列印日期起 = "1000105";
    g公司名稱 = "公司";
    qn::finance::rpt資金預估表 r(f);
    const qn::report::Document& d = r.run();
    QCOMPARE(d.pageCount(), 1);
    QStringList printed;
    for (const QString& n : kFigures) printed << d.textsOf(n).value(0);
    QCOMPARE(printed, (QStringList{"90.25", "1,234,567.5", "3", "1,234,654.75", "7", "0.125"}));
    QCOMPARE(d.textsOf("txt年月"), QStringList{"100 年 1 月 5 日"});
    QCOMPARE(d.textsOf("txt印表日期"), QStringList{"98/12/21"});
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    QVERIFY(d.find("資金預估表"));
    QVERIFY(d.find("今明二天應付票據兌現金額："));
  }

  // The 生產管理 panel's seventh image opens the window.
  void opensFromTheMainWindow() {
    g生產管理權限 = "0000001";
    QPointer<QWidget> w = qn::core::openWindow("frm資金預估表");
    QVERIFY(w);
    QVERIFY(dynamic_cast<frm資金預估表*>(w.data()));
    w->close();
    g生產管理權限 = "111111";
    t.ui->clear();
    QVERIFY(!qn::core::openWindow("frm資金預估表"));
    QCOMPARE(t.ui->lastText(), QString("你的權限無法使用該項功能!"));
  }
};

QTEST_MAIN(TestForecast)
#include "test_forecast.moc"
