// Delivery-note printing: the work table padded to pages of five, kept per
// workstation; the plain and pre-printed layouts on the page model (two
// pages for seven lines, the closing block on each page's fifth line, the
// data in the pre-printed form's boxes); the half-size paper in the PDF;
// the print panel of the window; and the note of one order.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/printpanel.h"
#include "core/sysuser.h"
#include "deliveries/layouts.h"
#include "deliveries/printing.h"
#include "platform/report/print.h"
#include "tests/common/previewwatch.h"
#include "tests/customers/pdfcheck.h"
#include "tests/deliveries/deliveryfixture.h"
#include "tests/support/rows.h"

using namespace qn;
using qn::deliveries::frm送貨作業系統;
using qn::test::press;
using qn::test::PreviewWatch;

namespace {
constexpr int kLeft = 400, kTop = 500, kHeader = 2985;
}

class TestDeliveryPrinting : public QObject {
  Q_OBJECT
  test::DeliveryData d;
  QTemporaryDir dir_;

  // Note 098120001 of C001 for the downstream firm, with `lines` lines of
  // 1000 × the line's number, its remarks and driver.
  void note(const QString& number, int lines, const QString& date = "0981221") {
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [送貨日期], [客戶代號], [廠商代號], [廠商簡稱], [送貨地址], "
                  "[聯絡電話], [送貨司機], [送貨司機代號], [備註1], [備註2], [廠商電話]) VALUES "
                  "(?, ?, 'C001', 'V02', '下游廠', '台中市', '02-1111', '王司機', 'D01', '小心輕放', '第二行', '04-2222')",
                  {number, date});
    for (int i = 1; i <= lines; ++i)
      test::insertRow(*d.db, "送貨明細",
                      {{"訂單單號", QString("O%1").arg(i)},
                       {"品名", QString("月曆%1").arg(i)},
                       {"上光尺寸", "全開"},
                       {"上光種類", "亮油"},
                       {"面數", "單面"},
                       {"進紙數量", i * 1000},
                       {"數量", i * 1000 + 0.5},
                       {"車別", ""},
                       {"領機人員", ""},
                       {"領機人員代號", ""},
                       {"序", i},
                       {"送貨單號", number}});
  }
  db::RecordArray printArray(const QString& from, const QString& to) {
    db::Connection c(g連線字串);
    return common::建立列印陣列(c, deliveries::送貨單列印設定(),
                                 common::列印範圍語法("送貨資料", "送貨單號", from, to, "[送貨單號]"));
  }
  QStringList workRows(const QString& number) {
    const db::RecordArray r = d.db->query(
        "SELECT [序], IFNULL([訂單單號], '-') FROM [送貨明細報表] WHERE [送貨單號] = ? AND [工作站] = ? ORDER BY [序]",
        {number, 取得登入識別碼()});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r(0, i) + ":" + r(1, i);
    return out;
  }
  void heading() {
    g公司名稱 = "甲請款";
    g公司地址 = "台北市";
    g公司電話 = "02-1";
    g公司傳真 = "02-2";
  }

 private slots:
  void init() {
    d.setUp();
    qputenv("USERNAME", "甲");
    d.db->execute("UPDATE [公司基本資料] SET [公司名稱] = 'Kestrova有限公司', [請款名稱] = '甲請款', [公司地址] = '台北市', "
                  "[電話] = '02-1', [傳真] = '02-2'");
  }
  void cleanup() {
    report::setPrinterSetup({});
    d.tearDown();
  }

  // ---- The work table -----------------------------------------------------------------------------

  void eachNoteFillsPagesOfFive_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("7 lines: 10 rows") << 7
                                       << QStringList{"1:O1", "2:O2", "3:O3", "4:O4", "5:O5", "6:O6", "7:O7", "8:-", "9:-", "10:-"};
    QTest::newRow("5 lines: no blank row") << 5 << QStringList{"1:O1", "2:O2", "3:O3", "4:O4", "5:O5"};
    QTest::newRow("no line: 5 blank rows") << 0 << QStringList{"1:-", "2:-", "3:-", "4:-", "5:-"};
  }
  void eachNoteFillsPagesOfFive() {
    QFETCH(int, lines);
    QFETCH(QStringList, rows);
    note("098120001", lines);
    const db::RecordArray a = printArray("-8", "098120001");
    QCOMPARE(a.rowCount(), rows.size());
    QCOMPARE(workRows("098120001"), rows);
    QCOMPARE(d.db->scalar("SELECT [數量] FROM [送貨明細報表] WHERE [序] = 1"), lines ? QString("1000.5") : QString());
  }

  // ---- The plain layout ----------------------------------------------------------------------------

  void sevenLinesOnTwoPages() {
    note("098120001", 7);
    heading();
    deliveries::rpt送貨單_xp r;
    r.取得欲列印陣列資料(printArray("-8", "098120001"));
    const report::Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(doc.page(p).size(), QSize(12240, 7920));
      QVERIFY(doc.page(p).customPaper);
      // The same header on both pages.
      QCOMPARE(doc.textAt(p, kLeft + 1440, kTop + 1275)->text, QString("098120001"));
      QCOMPARE(doc.textAt(p, kLeft + 8820, kTop + 1290)->text, QString("98 年 12 月 21 日 "));
      QCOMPARE(doc.textAt(p, kLeft + 1440, kTop + 1755)->text, QString("C001　甲印刷有限公司"));
      QCOMPARE(doc.textAt(p, kLeft + 1440, kTop + 2115)->text, QString("台中市　　04-2222"));
      QCOMPARE(doc.textAt(p, kLeft + 8820, kTop + 1755)->text, QString("王司機"));
      QCOMPARE(doc.textAt(p, kLeft + 90, kTop)->text, QString("甲請款"));
      // 1.5 points below an address of two lines.
      QCOMPARE(doc.textAt(p, kLeft + 90, kTop + 870)->text, QString("TEL：02-1　FAX：02-2"));
      // The closing block under the fifth line of the page.
      const int fifth = kTop + kHeader + 4 * 450;
      QCOMPARE(doc.textAt(p, kLeft + 720, fifth + 540)->text, QString("小心輕放"));
      QCOMPARE(doc.textAt(p, kLeft + 720, fifth + 900)->text, QString("第二行"));
      QCOMPARE(doc.textAt(p, kLeft + 6660, fifth + 540)->text, QString("客"));
    }
    QCOMPARE(doc.count("小心輕放"), 2);
    QCOMPARE(doc.count("章"), 2);
    // Lines 1 to 5, then 6 and 7 under the same header; quantities with separators.
    QCOMPARE(doc.textsOf("fld訂單單號"), (QStringList{"O1", "O2", "O3", "O4", "O5", "O6", "O7"}));
    QCOMPARE(doc.textAt(1, kLeft + 90, kTop + kHeader + 90)->text, QString("O6"));
    QCOMPARE(doc.textAt(0, kLeft + 9090, kTop + kHeader + 450 + 90)->text, QString("2,000.5"));
    // The page counter stays hidden; the notes print no totals and no continuation.
    QCOMPARE(doc.textsOf("fld頁次"), QStringList{});
    for (const char* mark : {"續", "下", "頁", "合計"}) QCOMPARE(doc.count(mark), 0);
    // Ruled: the header's box and the closing block's rules.
    QVERIFY(!doc.page(0).lines.empty());
  }

  // Notes never share a page; each starts on a page of its own.
  void notesStartOnPagesOfTheirOwn() {
    note("098120001", 2);
    note("098120002", 0, "0990105");
    heading();
    deliveries::rpt送貨單_xp r;
    r.取得欲列印陣列資料(printArray("098120001", "098120002"));
    const report::Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.textsOf("fld送貨單號"), (QStringList{"098120001", "098120002"}));
    QCOMPARE(doc.textAt(1, kLeft + 8820, kTop + 1290)->text, QString("99 年 1 月 5 日 "));
  }

  // ---- The pre-printed form -------------------------------------------------------------------------

  void thePrePrintedFormPrintsTheDataInItsBoxes() {
    note("098120001", 5);
    heading();
    deliveries::rpt送貨單_套表_xp r;
    r.取得欲列印陣列資料(printArray("-8", "098120001"));
    const report::Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    struct Box {
      int left, top;
      const char* text;
    };
    const Box boxes[] = {
        {1440, 1245, "098120001"},           {8820, 1260, "98 年 12 月 21 日 "}, {1440, 1710, "C001　甲印刷有限公司"},
        {8820, 1710, "王司機"},              {1440, 2070, "台中市　　04-2222"},  {4410, 630, "送貨明細表"},
        {90, kHeader + 90, "O1"},            {1305, kHeader + 90, "月曆1"},      {5715, kHeader + 90, "全開"},
        {7155, kHeader + 90, "亮油"},        {8460, kHeader + 90, "單面"},       {9090, kHeader + 90, "1,000.5"},
        {720, kHeader + 1800 + 540, "小心輕放"}, {720, kHeader + 1800 + 900, "第二行"},
    };
    for (const Box& b : boxes) {
      const report::TextItem* t = doc.textAt(0, kLeft + b.left, kTop + b.top);
      QVERIFY2(t, b.text);
      QCOMPARE(t->text, QString::fromUtf8(b.text));
    }
    // Neither the heading, nor a caption, nor a rule.
    for (const char* none : {"甲請款", "台北市", "送貨單號：", "客戶名稱：", "品　　　　　　　名", "備", "客"})
      QCOMPARE(doc.count(QString::fromUtf8(none)), 0);
    QVERIFY(doc.page(0).lines.empty());
  }

  // ---- From the window --------------------------------------------------------------------------------

  void thePrintPanel() {
    note("098120001", 7);
    note("098120002", 1);
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F4);
    common::RecordPrintPanel* p = w.列印面板_送貨;
    QVERIFY(p->sopt條件設定[0]->isChecked());
    QVERIFY(p->sopt選擇報表[0]->isChecked());
    QCOMPARE(p->sopt選擇報表[1]->text(), QString("送貨單(套表)"));
    QCOMPARE(p->lbl列印單筆->text(), QString("098120002"));  // the newest note, though the window opened on a new one
    QCOMPARE(p->txt列印範圍[1]->text(), QString(9, 'z'));
    QStringList headings;
    {
      PreviewWatch preview([&](report::PreviewWindow& v) { headings = v.document().textsOf("fld送貨單號"); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(headings, QStringList{"098120002"});
    // A range on the pre-printed form: both notes, three pages, no rules.
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    test::typeOver(p->txt列印範圍[0], "098120001");
    bool ruled = true;
    {
      PreviewWatch preview([&](report::PreviewWindow& v) {
        ruled = false;
        for (const report::Page& page : v.document().pages) ruled = ruled || !page.lines.empty();
      });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.pages, 3);
    }
    QVERIFY(!ruled);
    // A range that holds no note says so.
    test::typeOver(p->txt列印範圍[0], "098130001");
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("訊息"));
  }

  // Printed, every page on the half-size paper.
  void thePdfHasTheHalfSizePaperOnEveryPage() {
    note("098120001", 7);
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F4);
    const QString path = dir_.filePath("notes.pdf");
    report::setPrinterSetup([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    });
    d.ui->answerPrinter(true);
    QTest::mouseClick(w.列印面板_送貨->ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->printerRequests(), 1);
    const test::PdfPages pdf = test::pdfPages(path);
    QCOMPARE(pdf.count, 2);
    QCOMPARE(pdf.sizes.size(), 2);
    for (const QSizeF& s : pdf.sizes) {
      QVERIFY(qAbs(s.width() - 612) < 1);  // 8.5 inches
      QVERIFY(qAbs(s.height() - 396) < 1);  // 5.5 inches
    }
  }

  // Two workstations printing at once: each gets its own notes.
  void twoWorkstationsPrintTheirOwnNotes() {
    note("098120001", 2);
    note("098120002", 6);
    qputenv("USERNAME", "甲");
    const QString 甲 = 取得登入識別碼();
    printArray("-8", "098120001");
    qputenv("USERNAME", "乙");
    QStringList seen;
    {
      PreviewWatch preview([&](report::PreviewWindow& v) { seen = v.document().textsOf("fld送貨單號"); });
      deliveries::列印送貨單("-8", "098120002", false, true);
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(seen, (QStringList{"098120002", "098120002"}));
    QCOMPARE(d.db->scalar("SELECT group_concat(DISTINCT [送貨單號]) FROM [送貨明細報表] WHERE [工作站] = ?", {甲}),
             QString("098120001"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [送貨明細報表] WHERE [工作站] = ?", {甲}), QString("5"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [送貨明細報表] WHERE [工作站] = ?", {取得登入識別碼()}), QString("10"));
  }

  // ---- The note of one order ---------------------------------------------------------------------------

  void theNoteOfOneOrder() {
    d.order("098120001", "C001", "全開", "亮油", "單面", "10", "下游廠");
    d.db->execute("UPDATE [訂單作業] SET [廠商代號] = 'V02', [送貨地址] = '台中市' WHERE [訂單單號] = '098120001'");
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [送貨司機], [上光尺寸], [上光種類], [上光面數], [完工數量], [備註]) "
                  "VALUES ('098120001', '王司機', '對開', '霧膜', '雙面', 25000, '急件')");
    report::Document doc;
    {
      PreviewWatch preview([&](report::PreviewWindow& v) { doc = v.document(); });
      deliveries::列印訂單送貨單("098120001");
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.page(0).size(), QSize(12240, 7920));
    QCOMPARE(doc.textAt(0, kLeft + 90, kTop)->text, QString("Kestrova有限公司"));  // 公司名稱, not 請款名稱
    QCOMPARE(doc.textAt(0, kLeft + 8820, kTop + 1290)->text, QString("98 年 12 月21 日"));
    QCOMPARE(doc.textAt(0, kLeft + 1440, kTop + 1755)->text, QString("C001　甲印刷有限公司"));
    QCOMPARE(doc.textAt(0, kLeft + 1440, kTop + 2115)->text, QString("台中市　　04-2222"));
    QCOMPARE(doc.textAt(0, kLeft + 8820, kTop + 1755)->text, QString("王司機"));
    QCOMPARE(doc.textAt(0, kLeft + 9090, kTop + kHeader + 90)->text, QString("25,000"));
    QCOMPARE(doc.textAt(0, kLeft + 5715, kTop + kHeader + 90)->text, QString("對開"));
    QCOMPARE(doc.textAt(0, kLeft + 720, kTop + kHeader + 2265 + 90)->text, QString("急件"));
    // No note number: its field and caption are hidden.
    QCOMPARE(doc.count("098120001"), 1);  // the order's own column only
    QCOMPARE(doc.count("送貨單號："), 0);
    QCOMPARE(doc.textsOf("txt客戶全銜"), QStringList{});
    // An order without a row prints nothing and says so.
    deliveries::列印訂單送貨單("098129999");
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
  }
};

QTEST_MAIN(TestDeliveryPrinting)
#include "test_deliveryprinting.moc"
