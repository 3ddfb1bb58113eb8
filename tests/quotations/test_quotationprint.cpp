// The printed quotation: the print panel of the quotation window, the work
// table filled per workstation and padded to pages of 15 rows, and the page
// model of rpt報價單 (heading, lines, continuation marks, the footer with
// "NT$ … 元整"), previewed, or printed without the printer dialog.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/printpanel.h"
#include "core/sysuser.h"
#include "platform/report/pages.h"
#include "platform/report/print.h"
#include "quotations/quotationreport.h"
#include "quotations/quotationwindow.h"
#include "tests/quotations/quotationfixture.h"

using qn::quotations::frm報價作業系統;
using qn::report::Document;
using qn::test::QuotationData;
using qn::test::preview;
using qn::test::showActive;
using qn::test::typeKeys;

namespace {
// Lines "代號|內容|規格|數量|單位|單價|金額", n of them.
QStringList manyLines(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QString("|品項%1|全開|2.5|張|1234.5|3086").arg(i);
  return out;
}

// The texts a control printed on one page.
QStringList onPage(const Document& doc, int page, const QString& control) {
  QStringList out;
  for (const auto& t : doc.page(page).texts)
    if (t.control == control) out << t.text;
  return out;
}
}  // namespace

class TestQuotationPrint : public QObject {
  Q_OBJECT

  QuotationData d;
  QTemporaryDir dir_;

  void setHeader(const QString& number, double total) {
    d.db->execute("UPDATE [報價作業] SET [印件名稱] = '年曆', [數量] = 1000, [尺寸] = '全開', [種類] = '亮油', "
                  "[聯絡電話] = '02-1111', [傳真電話] = '02-9999', [備註] = '交期七天\n含運', [合計] = 12345, "
                  "[稅額] = 617, [總計] = ? WHERE [報價單號] = ?",
                  {total, number});
  }

 private slots:
  void init() {
    d.setUp();
    d.db->execute("UPDATE [公司基本資料] SET [公司地址] = '台北市中山路1號', [電話] = '02-1234', [傳真] = '02-5678'");
  }
  void cleanup() {
    qn::report::setPrinterSetup({});
    d.tearDown();
  }

  void aQuotationOfSixteenLinesPrintsOnTwoPages() {
    d.store("098120001", "C001", "0981221", manyLines(16));
    setHeader("098120001", 1049.5);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("edit")->trigger();
    const Document doc = preview([&] { w.預覽按鈕->trigger(); });
    QCOMPARE(doc.pageCount(), 2);
    // The heading of each page.
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(onPage(doc, p, "fld公司名稱"), QStringList{"Kestrova有限公司"});
      QCOMPARE(onPage(doc, p, "fld公司電話"), QStringList{"TEL：02-1234　FAX：02-5678"});
      QCOMPARE(onPage(doc, p, "fld客戶名稱"), QStringList{"甲印刷股份有限公司"});
      QCOMPARE(onPage(doc, p, "fld報價日期"), QStringList{"98/12/21"});
      QCOMPARE(onPage(doc, p, "fld報價單號"), QStringList{"098120001"});
      QCOMPARE(onPage(doc, p, "fld訂購數量"), QStringList{"1,000"});
      QCOMPARE(onPage(doc, p, "fld成品規格"), QStringList{"全開 亮油"});
      QCOMPARE(onPage(doc, p, "fld總計").size(), 1);
      // The rule under a line item, but not under the 15th.
      int rules = 0;
      for (const auto& l : doc.page(p).lines) rules += l.control == "line";
      QCOMPARE(rules, 14);
    }
    // Page 1: 15 lines and the continuation marks; page 2: one line, 14 blank rows, the totals.
    QCOMPARE(onPage(doc, 0, "fld內容").size(), 15);
    QCOMPARE(onPage(doc, 0, "fld內容").first(), QString("品項1"));
    QCOMPARE(onPage(doc, 0, "fld數量").first(), QString("2.50"));
    QCOMPARE(onPage(doc, 0, "fld單價").first(), QString("1,234.50"));
    QCOMPARE(onPage(doc, 0, "fld金額").first(), QString("3,086"));
    QCOMPARE(onPage(doc, 0, "fld合計"), QStringList{"***********"});
    QCOMPARE(onPage(doc, 0, "fld稅額"), QStringList{"***********"});
    QCOMPARE(onPage(doc, 0, "fld總計"), QStringList{"接  下  頁"});
    QCOMPARE(onPage(doc, 1, "fld內容"), QStringList{"品項16"});
    QCOMPARE(onPage(doc, 1, "fld數量"), QStringList{"2.50"});
    QCOMPARE(onPage(doc, 1, "fld合計"), QStringList{"12,345"});
    QCOMPARE(onPage(doc, 1, "fld稅額"), QStringList{"617"});
    QCOMPARE(onPage(doc, 1, "fld總計"), QStringList{"NT$ 1,050 元整"});
    QCOMPARE(onPage(doc, 1, "fld備註"), QStringList{"交期七天\n含運"});
    // Places: the 15th band stands below the heading and 14 bands, the total in its footer block.
    const auto* total = doc.find("NT$ 1,050 元整");
    QCOMPARE(total->rect.topLeft(), QPoint(400 + 1346, 400 + 4155 + 14 * 420 + 3189));
    QCOMPARE(doc.textAt(0, 400 + 270, 400 + 4155 + 14 * 420 + 60)->text, QString("品項15"));
    QCOMPARE(doc.page(0).leftMargin, 400);
    QCOMPARE(doc.page(0).bottomMargin, 0);
    // No page number.
    QCOMPARE(doc.count("1"), 0);
    QCOMPARE(doc.count("2"), 0);
  }

  void aQuotationWithoutLinesAndOneOfFifteenPrintOnePageEach() {
    d.store("098120001", "C001", "0981221");
    d.store("098120002", "C003", "0981221", manyLines(15));
    setHeader("098120001", 0);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("print")->trigger();
    // The current key: the highest number, read when the window opened.
    QCOMPARE(w.列印設定->lbl列印單筆->text(), QString("098120002"));
    QCOMPARE(w.列印設定->txt列印範圍[1]->text(), QString("zzzzzzzzz"));
    QTest::mouseClick(w.列印設定->sopt條件設定[1], Qt::LeftButton);
    const Document doc = preview([&] { QTest::mouseClick(w.列印設定->ssc預覽列印, Qt::LeftButton); });
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(onPage(doc, 0, "fld報價單號"), QStringList{"098120001"});
    QCOMPARE(onPage(doc, 0, "fld內容"), QStringList());
    int rules = 0;
    for (const auto& l : doc.page(0).lines) rules += l.control == "line";
    QCOMPARE(rules, 14);
    QCOMPARE(onPage(doc, 0, "fld總計"), QStringList{"NT$ 0 元整"});
    QCOMPARE(onPage(doc, 1, "fld報價單號"), QStringList{"098120002"});
    QCOMPARE(onPage(doc, 1, "fld內容").size(), 15);
    QCOMPARE(onPage(doc, 1, "fld總計"), QStringList{"NT$ 0 元整"});
    // The work table: 15 rows each, numbered on through the blank rows, this workstation's.
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [報價單] WHERE [工作站] = ?", {取得登入識別碼()}), QString("30"));
    QCOMPARE(d.db->scalar("SELECT MAX([序]) FROM [報價單] WHERE [報價單號] = '098120001'"), QString("15"));
    QCOMPARE(w.目前模式(), qn::common::模式::列印);
  }

  void aRangePrintsItsQuotationsAndAnEmptyOneSaysSo() {
    for (const char* n : {"098120001", "098120002", "098120003"}) d.store(n, "C001", "0981221", manyLines(1));
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("edit")->trigger();
    w.按鈕("print")->trigger();
    QCOMPARE(w.列印設定->lbl列印單筆->text(), QString("098120003"));
    QTest::mouseClick(w.列印設定->sopt條件設定[2], Qt::LeftButton);
    QLineEdit* from = w.列印設定->txt列印範圍[0];
    QLineEdit* to = w.列印設定->txt列印範圍[1];
    for (auto [box, text] : {std::pair{from, "098120002"}, {to, "098120003"}}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Backspace);
      typeKeys(box, text);
    }
    const Document doc = preview([&] { QTest::mouseClick(w.列印設定->ssc預覽列印, Qt::LeftButton); });
    QCOMPARE(doc.textsOf("fld報價單號"), QStringList({"098120002", "098120003"}));
    // A range whose start lies above its end holds nothing; letters come in upper case.
    to->setFocus();
    to->selectAll();
    QTest::keyClick(to, Qt::Key_Backspace);
    typeKeys(to, "098110001a");
    QCOMPARE(to->text(), QString("098110001"));
    int opened = 0;
    preview([&] { QTest::mouseClick(w.列印設定->ssc預覽列印, Qt::LeftButton); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("訊息"));
  }

  void previewOfAnUnsavedQuotationFindsNothing() {
    d.store("098120001", "C001", "0981221", manyLines(1));
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    // 098120002, not stored.
    QCOMPARE(w.txt報價單號->text(), QString("098120002"));
    int opened = 0;
    // The preview key follows the record buttons: not in add mode.
    QVERIFY(!w.預覽按鈕->isEnabled());
    preview([&] { w.列印報價單(true, w.txt報價單號->text().trimmed()); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    // The panel's choice became the single quotation.
    QVERIFY(w.列印設定->sopt條件設定[0]->isChecked());
  }

  void printingNeedsNoPrinterDialogAndKeepsOtherWorkstationsRows() {
    d.store("098120001", "C001", "0981221", manyLines(2));
    d.db->execute("INSERT INTO [報價單] ([報價單號], [序], [內容], [工作站]) VALUES ('098120001', 1, '別台', 'PC9\\amy')");
    const QString path = dir_.filePath("quotation.pdf");
    qn::report::setPrinterSetup([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    });
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("edit")->trigger();
    w.按鈕("print")->trigger();
    int opened = 0;
    preview([&] { QTest::mouseClick(w.列印設定->ssc列印, Qt::LeftButton); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(d.ui->printerRequests(), 0);
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(d.ui->messages().isEmpty());
    // The other workstation's print copy is left alone, and none of it printed.
    QCOMPARE(d.db->scalar("SELECT [內容] FROM [報價單] WHERE [工作站] = 'PC9\\amy'"), QString("別台"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [報價單] WHERE [工作站] = ?", {取得登入識別碼()}), QString("15"));
  }

  void theDateAsPrinted_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("year 98") << "0981221" << "98/12/21";
    QTest::newRow("year 100") << "1000105" << "100/01/05";
    QTest::newRow("none") << "" << "";
  }
  void theDateAsPrinted() {
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    QCOMPARE(qn::quotations::報價日期文字(stored), printed);
  }
};

QTEST_MAIN(TestQuotationPrint)
#include "test_quotationprint.moc"
