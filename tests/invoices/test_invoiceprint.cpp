// Printing invoices on the pre-printed form: the chosen invoices marked and
// copied into this workstation's print rows padded to forms of four, void
// invoices never printed, the layout and margins the settings choose, the
// long company name split, the form's texts where the form has them, a
// print of a page list partly past the form (a print: the invoice read-only
// after it), and the settings dialog.
#include <QCheckBox>
#include <QPageRanges>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/printpanel.h"
#include "invoices/invoiceforms.h"
#include "invoices/marginsdialog.h"
#include "platform/report/preview.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/common/reload.h"
#include "tests/customers/pdfcheck.h"
#include "tests/invoices/invoicefixture.h"
#include "tests/support/rows.h"

using namespace qn;
using qn::invoices::frm發票列印作業;
using qn::report::Document;
using qn::test::InvoiceHands;
using qn::ui::Answer;

namespace {
// The rows of a print as 發票列印作業查詢 gives them: one invoice's header
// with `lines` item lines and blank rows to a multiple of four.
db::RecordArray formRows(int lines, int blanks) {
  QStringList names;
  for (int i = 0; i < 17; ++i) names << QString::number(i);
  std::vector<QStringList> cols(17);
  for (int r = 0; r < lines + blanks; ++r) {
    const bool item = r < lines;
    const QStringList v = {"QZ12345000", "098-12-21", "14:05", "C001", "甲印刷股份有限公司", "12345678", "應稅",
                           item ? QString("品名%1").arg(r + 1) : "", item ? "1200" : "", item ? "12.5" : "",
                           item ? "15000" : "", "備註一", "備註二", "備註三", "15000", "750", "15750"};
    for (int f = 0; f < 17; ++f) cols[size_t(f)] << v[f];
  }
  return db::RecordArray(names, cols);
}
}  // namespace

class TestInvoicePrint : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;
  Document last;  // the document of the last preview

  // Previews from the print panel of a window showing the newest invoice.
  void previewFromPanel(frm發票列印作業& w, int choice, const QString& from = {}, const QString& to = {}) {
    InvoiceHands h(w);
    h.toolbar("edit");
    h.key(Qt::Key_F4);
    common::RecordPrintPanel* p = w.列印面板_發票;
    p->sopt條件設定[choice]->click();
    if (choice == 2) {
      p->txt列印範圍[0]->setText(from);
      p->txt列印範圍[1]->setText(to);
    }
    qn::test::PreviewWatch watch([this](report::PreviewWindow& pw) { last = pw.document(); });
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
  }
  QStringList workRows(const QString& station) const {
    return d.column("SELECT [發票號碼] || ':' || [序] || ':' || IFNULL([發票品名], '') FROM [發票明細報表] "
                    "WHERE [工作站] = ? ORDER BY [發票號碼], [序]",
                    {station});
  }

 private slots:
  void init() {
    d.setUp();
    last = {};
    d.db->execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光上光有限公司', [公司地址] = '新北市中和區中正路1號', "
                  "[電話] = '02-22223333', [統一編號] = '87654321'");
  }
  void cleanup() { d.tearDown(); }

  void printingMarksAndPadsToFormsOfFour() {
    QList<qn::test::InvoiceData::Line> five;
    for (int i = 1; i <= 5; ++i) five.append({QString("品%1").arg(i), 1, 1, 1});
    d.invoice("QZ12345000", "098-12-21", "09:00", "C001", "應稅", 1, 0, 1, "N", "N", {{"上光", 1, 1, 1}});
    d.invoice("QZ12345001", "098-12-21", "09:01", "C001", "應稅", 1, 0, 1, "N", "N", {});
    d.invoice("QZ12345002", "098-12-21", "09:02", "C001", "應稅", 5, 0, 5, "N", "N", five);
    d.invoice("QZ12345003", "098-12-21", "09:03", "C001", "應稅", 1, 0, 1, "N", "Y", {{"作廢品", 1, 1, 1}});
    d.invoice("QZ12345004", "098-12-21", "09:04", "C001", "應稅", 4, 0, 4, "Y", "N", five.mid(0, 4));
    // Another workstation's print rows stay as they are.
    d.db->execute("INSERT INTO [發票明細報表] ([發票號碼], [序], [發票品名], [工作站]) VALUES ('XX00000001', 1, '別台', 'PC9\\bob')");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    previewFromPanel(w, 1);
    QCOMPARE(d.column("SELECT [發票號碼] || [列印] FROM [發票列印作業] ORDER BY 1"),
             (QStringList{"QZ12345000Y", "QZ12345001Y", "QZ12345002Y", "QZ12345003N", "QZ12345004Y"}));
    const QStringList rows = workRows(取得登入識別碼());
    QCOMPARE(rows.size(), 4 + 4 + 8 + 4);
    QCOMPARE(rows.mid(0, 4), (QStringList{"QZ12345000:1:上光", "QZ12345000:2:", "QZ12345000:3:", "QZ12345000:4:"}));
    QCOMPARE(rows.mid(4, 4), (QStringList{"QZ12345001:1:", "QZ12345001:2:", "QZ12345001:3:", "QZ12345001:4:"}));
    QCOMPARE(rows.mid(8, 8).last(), QString("QZ12345002:8:"));
    QCOMPARE(rows.mid(8, 8)[4], QString("QZ12345002:5:品5"));
    QCOMPARE(rows.mid(16), (QStringList{"QZ12345004:1:品1", "QZ12345004:2:品2", "QZ12345004:3:品3", "QZ12345004:4:品4"}));
    QCOMPARE(workRows("PC9\\bob"), QStringList{"XX00000001:1:別台"});
    // One form a page: 1 + 1 + 2 + 1, in number order, no empty page at the end.
    QCOMPARE(last.pageCount(), 5);
    QCOMPARE(last.textsOf("fld發票品名"), (QStringList{"上光", "品1", "品2", "品3", "品4", "品5", "品1", "品2", "品3", "品4"}));
    // The window treats the invoice on screen as printed.
    QVERIFY(!w.可編輯());
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QVERIFY(是否鎖定(w.txt建檔日期));
  }

  // The invoice on screen printed from its own window is read-only but for
  // its void flag, and its save is no other workstation's change.
  void theInvoicePrintedHereIsVoidedHere() {
    d.invoice("QZ12345000", "098-12-21", "09:00", "C001", "應稅", 1, 0, 1, "N", "N", {{"上光", 1, 1, 1}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    previewFromPanel(w, 0);
    QCOMPARE(d.scalar("SELECT [列印] FROM [發票列印作業]"), QString("Y"));
    QVERIFY(!w.可編輯());
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    w.cbo作廢->setCurrentText("Y");
    d.ui->clear();
    d.ui->answer(Answer::Yes);
    InvoiceHands(w).save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.column("SELECT [作廢] || [列印] FROM [發票列印作業]"), QStringList{"YY"});
  }

  // 列印 through the printer dialog with a page list partly past the form
  // ("1-3" of one page): the form prints and the invoice is printed: marked,
  // read-only on screen, and the clerk is warned which pages did not print.
  // A page list wholly past it prints nothing and is the print's failure;
  // the invoice was marked before, and is read-only on screen as the mark
  // says: the clerk's keys change nothing of it, and nothing he could type
  // there is refused later as another workstation's change.
  void aPageListPartlyPastTheFormIsAPrint_data() {
    QTest::addColumn<QString>("pages");   // typed into the dialog's 頁面
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("1-3 of one page") << "1-3" << true << "這份報表只有 1 頁, 所選的頁面 2-3 沒有列印!" << "警告"
                                     << int(ui::Icon::Warning);
    QTest::newRow("1,3 of one page") << "1,3" << true << "這份報表只有 1 頁, 所選的頁面 3 沒有列印!" << "警告"
                                     << int(ui::Icon::Warning);
    QTest::newRow("2-3 of one page") << "2-3" << false << "這份報表只有 1 頁, 沒有所選的頁面 2-3, 沒有列印!"
                                     << "印表錯誤" << int(ui::Icon::Information);
  }
  void aPageListPartlyPastTheFormIsAPrint() {
    QFETCH(QString, pages);
    QFETCH(bool, printed);
    QFETCH(QString, told);
    QFETCH(QString, title);
    QFETCH(int, icon);
    d.invoice("QZ12345000", "098-12-21", "09:00", "C001", "應稅", 1, 0, 1, "N", "N", {{"上光", 1, 1, 1}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    QVERIFY(w.可編輯());
    InvoiceHands h(w);
    h.toolbar("edit");
    h.key(Qt::Key_F4);
    common::RecordPrintPanel* p = w.列印面板_發票;
    p->sopt條件設定[0]->click();
    QTemporaryDir dir;
    const QString path = dir.filePath("invoice.pdf");
    // What the clerk chooses in the printer dialog: a file, and the pages.
    d.ui->onPrinter = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPrintRange(QPrinter::PageRange);
      printer.setPageRanges(QPageRanges::fromString(pages));
    };
    d.ui->answerPrinter(true);
    d.ui->clear();
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->printerRequests(), 1);
    QCOMPARE(d.ui->texts(), QStringList{told});
    QCOMPARE(d.ui->lastTitle(), title);
    QCOMPARE(int(d.ui->messages().last().icon), icon);
    QCOMPARE(qn::test::pdfPages(path).count, printed ? 1 : 0);
    // The mark is made before anything prints (as for a cancelled dialog).
    QCOMPARE(d.scalar("SELECT [列印] FROM [發票列印作業]"), QString("Y"));
    QVERIFY(!w.可編輯());
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QVERIFY(是否鎖定(w.txt建檔日期));
    QVERIFY(是否鎖定(w.txt備註1));
    // The clerk's edit, as he tries it: 備註 takes no key.
    const QString memo = w.txt備註1->text();
    w.txt備註1->setFocus();
    QTest::keyClicks(w.txt備註1, "abc");
    QCOMPARE(w.txt備註1->text(), memo);
    // What the window still takes, its void flag, saves as the clerk's own change.
    w.cbo作廢->setCurrentText("Y");
    d.ui->clear();
    d.ui->answer(Answer::Yes);
    InvoiceHands(w).save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.column("SELECT [作廢] || [列印] || [備註1] FROM [發票列印作業]"), QStringList{"YY" + memo});
  }

  void aVoidInvoiceIsNeverPrinted() {
    d.invoice("QZ12345000", "098-12-21", "09:00", "C001", "應稅", 1, 0, 1, "N", "Y", {{"上光", 1, 1, 1}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    d.ui->clear();
    previewFromPanel(w, 0);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    QVERIFY(last.pages.empty());
    QCOMPARE(d.scalar("SELECT [列印] FROM [發票列印作業]"), QString("N"));
    // A range from above its end chooses nothing either.
    d.invoice("QZ12345001", "098-12-21", "09:01", "C001", "應稅", 1, 0, 1);
    d.ui->clear();
    previewFromPanel(w, 2, "QZ12345001", "QZ12345000");
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    // The default range, the shown number to ten "z", chooses it and every higher number.
    d.ui->clear();
    previewFromPanel(w, 2, "QZ12345001", QString(10, 'z'));
    QVERIFY(d.ui->texts().isEmpty());
    QCOMPARE(last.pageCount(), 1);
    QCOMPARE(d.scalar("SELECT [列印] FROM [發票列印作業] WHERE [發票號碼] = 'QZ12345001'"), QString("Y"));
  }

  void savingThenPrintingPreviewsTheNewInvoice() {
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.enter(w.txt客戶代號, "C001");
    h.line(1, "A001", "2");
    qn::test::PreviewWatch watch([this](report::PreviewWindow& pw) { last = pw.document(); });
    h.save();  // 資料儲存完畢!, then yes to 確定要列印嗎?
    QCOMPARE(watch.opened, 1);
    QCOMPARE(d.scalar("SELECT [列印] FROM [發票列印作業]"), QString("Y"));
    QCOMPARE(last.pageCount(), 1);
    QCOMPARE(last.textsOf("fld發票品名"), QStringList{"上光"});  // blank rows print nothing
    // The window has gone on to the next invoice, which takes changes.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    QVERIFY(w.可編輯());
  }

  void theSettingsChooseLayoutAndMargins_data() {
    QTest::addColumn<QString>("settings");  // 上邊界|左邊界|作業系統|不印時間, or "" for no row
    QTest::addColumn<QString>("company");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("secondFormat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("time");
    const QString name19 = QString(19, QChar(0x6668));  // 晨 × 19
    QTest::newRow("no settings") << "" << "晨光上光有限公司" << 450 << 200 << false << "晨光上光有限公司" << "09:00";
    QTest::newRow("margins, first format") << "600|300|1|0" << "晨光上光有限公司" << 600 << 300 << false
                                           << "晨光上光有限公司" << "09:00";
    QTest::newRow("second format, no time") << "0|0|2|1" << "晨光上光有限公司" << 0 << 0 << true << "晨光上光有限公司" << "";
    QTest::newRow("another format value") << "450|200|3|0" << "晨光上光有限公司" << 450 << 200 << false
                                          << "晨光上光有限公司" << "09:00";
    QTest::newRow("margins not numbers") << "ab| |1|0" << "晨光上光有限公司" << 450 << 200 << false
                                         << "晨光上光有限公司" << "09:00";
    QTest::newRow("19 characters: one line") << "" << name19 << 450 << 200 << false << name19 << "09:00";
    QTest::newRow("20 characters: split") << "" << name19 + "光" << 450 << 200 << false << name19 + " 光" << "09:00";
  }
  void theSettingsChooseLayoutAndMargins() {
    QFETCH(QString, settings);
    QFETCH(QString, company);
    QFETCH(bool, secondFormat);
    if (!settings.isEmpty())
      test::insertRow(*d.db, "發票設定",
                      {{"上邊界", settings.section('|', 0, 0)},
                       {"左邊界", settings.section('|', 1, 1)},
                       {"作業系統", settings.section('|', 2, 2)},
                       {"不印時間", settings.section('|', 3, 3)}});
    d.db->execute("UPDATE [公司基本資料] SET [公司名稱] = ?", {company});
    d.invoice("QZ12345000", "098-12-21", "09:00", "C001", "應稅", 100, 5, 105, "N", "N", {{"上光", 8, 12.5, 100}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    previewFromPanel(w, 0);
    QCOMPARE(last.pageCount(), 1);
    const report::Page& p = last.page(0);
    QCOMPARE(p.size(), QSize(12240, 7920));
    QTEST(p.topMargin, "top");
    QTEST(p.leftMargin, "left");
    QCOMPARE(p.rightMargin, 0);
    QCOMPARE(p.bottomMargin, 0);
    QTEST(last.textsOf("fld公司名稱").value(0), "name");
    QTEST(last.textsOf("fld建檔時間").value(0), "time");
    QCOMPARE(last.textsOf("fld建檔日期"), QStringList{"098-12-21"});
    // Only the second format prints "元" after the unit price.
    QCOMPARE(last.textsOf("lblTXTZ").size(), secondFormat ? 1 : 0);
  }

  void aLayoutIsChosenByFormatAndNameLength_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("layout");
    QTest::newRow("1, short") << "1" << 19 << "rpt發票列印作業";
    QTest::newRow("1, long") << "1" << 20 << "rpt發票列印作業1";
    QTest::newRow("empty, short") << "" << 5 << "rpt發票列印作業";
    QTest::newRow("2, short") << "2" << 19 << "rpt發票列印作業_xp";
    QTest::newRow("2, long") << " 2 " << 25 << "rpt發票列印作業1_xp";
  }
  void aLayoutIsChosenByFormatAndNameLength() {
    QFETCH(QString, system);
    QFETCH(int, length);
    QFETCH(QString, layout);
    QString name(length, QChar(0x5149));
    auto r = invoices::選擇發票格式(system, name);
    const char* type = typeid(*r).name();
    const QMap<QString, const char*> types = {{"rpt發票列印作業", typeid(invoices::rpt發票列印作業).name()},
                                             {"rpt發票列印作業1", typeid(invoices::rpt發票列印作業1).name()},
                                             {"rpt發票列印作業_xp", typeid(invoices::rpt發票列印作業_xp).name()},
                                             {"rpt發票列印作業1_xp", typeid(invoices::rpt發票列印作業1_xp).name()}};
    QCOMPARE(QString(type), QString(types.value(layout)));
    QCOMPARE(name.size(), length >= 20 ? length + 1 : length);
  }

  // The first format with a one-line name, on the page model: every text
  // where the form has it (the top-left corner of its box on the paper).
  void theFormOnThePageModel() {
    g公司名稱 = "晨光上光有限公司";
    g公司地址 = "新北市中和區中正路1號";
    g公司電話 = "02-22223333";
    g公司統一編號 = "87654321";
    g發票上邊界 = "450";
    g發票左邊界 = "200";
    invoices::rpt發票列印作業 r;
    r.取得欲列印陣列資料(formRows(5, 3));
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    const int x = 200, y = 450;
    const auto at = [&doc](int page, int left, int top) {
      const report::TextItem* t = doc.textAt(page, left, top);
      return t ? t->text : QString("<none>");
    };
    for (int page = 0; page < 2; ++page) {
      QCOMPARE(at(page, x + 90, y + 495), QString("晨光上光有限公司"));
      QCOMPARE(at(page, x + 630, y + 735), QString("統編:"));
      QCOMPARE(at(page, x + 1080, y + 735), QString("87654321"));
      QCOMPARE(at(page, x + 1870, y + 735), QString("TEL:"));
      QCOMPARE(at(page, x + 2295, y + 735), QString("02-22223333"));
      QCOMPARE(at(page, x + 90, y + 960), QString("新北市中和區中正路1號"));
      QCOMPARE(at(page, x + 630, y + 1170), QString("098-12-21"));
      QCOMPARE(at(page, x + 1440, y + 1170), QString("14:05"));
      QCOMPARE(at(page, x + 630, y + 1360), QString("統一編號:"));
      QCOMPARE(at(page, x + 1440, y + 1360), QString("12345678"));
      QCOMPARE(at(page, x + 2340, y + 1360), QString("應稅"));
      // The buyer's name 1.5 points below the tax id's line.
      QCOMPARE(at(page, x + 630, y + 1600), QString("甲印刷股份有限公司"));
      // The remarks and the totals under the fourth row (band at 4070).
      QCOMPARE(at(page, x + 180, y + 4070 + 810), QString("備註:"));
      QCOMPARE(at(page, x + 720, y + 4880), QString("備註一"));
      QCOMPARE(at(page, x + 720, y + 5090), QString("備註二"));
      QCOMPARE(at(page, x + 720, y + 5300), QString("備註三"));
      QCOMPARE(at(page, x + 1710, y + 5645), QString("$ 15,000"));
      QCOMPARE(at(page, x + 1710, y + 5855), QString("$ 750"));
      QCOMPARE(at(page, x + 1710, y + 6065), QString("$ 15,750"));
      QCOMPARE(at(page, x + 3240, y + 6065), QString("元"));
    }
    // The rows at 2180 + 630 × (k − 1): name, quantity, price and amount.
    for (int k = 1; k <= 4; ++k) {
      const int top = y + 2180 + 630 * (k - 1);
      QCOMPARE(at(0, x + 180, top), QString("品名%1").arg(k));
      QCOMPARE(at(0, x + 180, top + 210), QString("數量:"));
      // The quantity's box reaches left from where the form ends the figure.
      QCOMPARE(at(0, x + 675, top + 210), QString("1,200"));
      QCOMPARE(doc.textAt(0, x + 675, top + 210)->rect.right() + 1, x + 1620);
      QCOMPARE(at(0, x + 1710, top + 210), QString("單價:"));
      // The price's box begins after the caption's colon, ending where the form ends the figure.
      QCOMPARE(at(0, x + 2235, top + 210), QString("12.5"));
      QCOMPARE(doc.textAt(0, x + 2235, top + 210)->rect.right() + 1, x + 3240);
      QCOMPARE(at(0, x + 1710, top + 420), QString("金額:"));
      QCOMPARE(at(0, x + 2160, top + 420), QString("$ 15,000"));
      QCOMPARE(at(0, x + 3240, top + 420), QString("元"));
    }
    // The second form: one item row, three blank rows without captions.
    QCOMPARE(at(1, x + 180, y + 2180), QString("品名5"));
    for (int k = 2; k <= 4; ++k) {
      const int top = y + 2180 + 630 * (k - 1);
      QCOMPARE(at(1, x + 180, top + 210), QString("<none>"));
      QCOMPARE(at(1, x + 2160, top + 420), QString("<none>"));
      QCOMPARE(at(1, x + 3240, top + 420), QString("<none>"));
    }
    QCOMPARE(doc.page(0).texts.front().fontName, QString("新細明體"));
  }

  void theTwoLineFormsStandLower() {
    g公司名稱 = QString(19, QChar(0x6668)) + " 光";
    g公司地址 = "新北市中和區中正路1號";
    g公司統一編號 = "87654321";
    g發票上邊界 = "0";
    g發票左邊界 = "0";
    invoices::rpt發票列印作業1_xp r;
    r.取得欲列印陣列資料(formRows(1, 3));
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    const auto box = [&doc](const QString& control) {
      for (const auto& t : doc.page(0).texts)
        if (t.control == control) return t.rect;
      return QRect();
    };
    QCOMPARE(box("fld公司名稱"), QRect(90, 495, 3600, 435));
    QCOMPARE(box("fld公司地址").top(), 1140);
    QCOMPARE(box("Label1").top(), 915);       // 統編:
    QCOMPARE(box("Label2").left(), 1875);     // TEL:
    QCOMPARE(box("fld建檔時間").topLeft(), QPoint(1395, 1365));
    QCOMPARE(box("Label3"), QRect(1845, 1365, 570, 225));  // 統號:
    QCOMPARE(box("fld客戶統一編號"), QRect(2295, 1365, 745, 225));  // ends 1.5 points before 課稅別
    QCOMPARE(box("fld課稅別"), QRect(3070, 1365, 615, 225));
    // "元" after the unit price on the item row only.
    QCOMPARE(doc.textsOf("lblTXTZ"), QStringList{"元"});
    QCOMPARE(box("lblTXTZ"), QRect(3240, 2180 + 210, 270, 225));
  }

  void theSettingsDialog() {
    {
      invoices::frm發票列印作業_邊界設定 dlg;
      QCOMPARE(dlg.txt上->text(), QString("450"));
      QCOMPARE(dlg.txt左->text(), QString("200"));
      QVERIFY(dlg.opt作業系統[0]->isChecked());
      QVERIFY(!dlg.chk不印時間->isChecked());
      QTest::mouseClick(dlg.scmd取消, Qt::LeftButton);
    }
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM [發票設定]"), QString("0"));
    {
      invoices::frm發票列印作業_邊界設定 dlg;
      QTest::mouseClick(dlg.scmd確定, Qt::LeftButton);
    }
    QCOMPARE(d.column("SELECT * FROM [發票設定]"), QStringList{"450|200|1|0"});
    d.db->execute("UPDATE [發票設定] SET [作業系統] = '3', [不印時間] = '1'");
    {
      invoices::frm發票列印作業_邊界設定 dlg;
      QVERIFY(dlg.opt作業系統[0]->isChecked());
      QVERIFY(dlg.chk不印時間->isChecked());
      dlg.txt上->clear();
      qn::test::typeOver(dlg.txt左, "12a3");
      QCOMPARE(dlg.txt左->text(), QString("123"));
      dlg.opt作業系統[1]->click();
      QTest::mouseClick(dlg.scmd確定, Qt::LeftButton);
    }
    QCOMPARE(d.column("SELECT * FROM [發票設定]"), QStringList{"450|123|2|1"});
    QVERIFY(d.ui->texts().isEmpty());
  }

  // The settings key opens the dialog with the focus in 上 and its text
  // selected: the clerk's margin typed straight away replaces the stored
  // one (or the default an empty table shows), and 確定 stores it.
  void theSettingsDialogOpensOnItsTopMarginSelected_data() {
    QTest::addColumn<QString>("stored");  // 上邊界 stored, or "" for no row
    QTest::addColumn<QString>("typed");
    QTest::newRow("stored 500") << "500" << "470";
    QTest::newRow("an empty table (450)") << "" << "460";
  }
  void theSettingsDialogOpensOnItsTopMarginSelected() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    if (!stored.isEmpty()) d.db->execute("INSERT INTO [發票設定] VALUES (?, '300', '1', '0')", {stored});
    frm發票列印作業 w;
    QVERIFY(test::showActive(w));
    QString shown;
    test::ModalCatcher<invoices::frm發票列印作業_邊界設定> dialog([&](invoices::frm發票列印作業_邊界設定& dlg) {
      // The box the dialog opens on has the focus once the dialog is active.
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.txt上));
      shown = dlg.txt上->selectedText();
      test::typeKeys(QApplication::focusWidget(), typed);
      QTest::mouseClick(dlg.scmd確定, Qt::LeftButton);
    });
    test::clickTool(w, "設定");
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(shown, stored.isEmpty() ? QString("450") : stored);
    QCOMPARE(d.column("SELECT [上邊界] || '|' || [左邊界] FROM [發票設定]"),
             QStringList{typed + (stored.isEmpty() ? "|200" : "|300")});
  }

  // Enter walks the dialog from the box the settings key opens it on, and
  // on the button it reaches presses it: 確定 stores what was typed and
  // closes, 還原 asks and reads the stored settings again, 取消 closes
  // storing nothing. It never moves the focus on past a button.
  void enterOnAFocusedButtonPressesIt_data() {
    QTest::addColumn<int>("tabs");  // Tab from 確定 to the button
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("open");
    QTest::newRow("確定") << 0 << QStringList{"500|200|1|0"} << QStringList{} << false;
    QTest::newRow("還原") << 1 << QStringList{} << QStringList{"確定要還原此筆資料?"} << true;
    QTest::newRow("取消") << 2 << QStringList{} << QStringList{} << false;
  }
  void enterOnAFocusedButtonPressesIt() {
    QFETCH(int, tabs);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, asked);
    QFETCH(bool, open);
    frm發票列印作業 w;
    QVERIFY(test::showActive(w));
    QString top;
    bool stillOpen = false;
    test::ModalCatcher<invoices::frm發票列印作業_邊界設定> dialog([&](invoices::frm發票列印作業_邊界設定& dlg) {
      QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.txt上));
      test::typeKeys(dlg.txt上, "500");
      // 上, 左, the format, 不印時間: Enter moves on to 確定.
      for (int i = 0; i < 4; ++i) test::press(dlg, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.scmd確定));
      for (int i = 0; i < tabs; ++i) test::press(dlg, Qt::Key_Tab);
      QPushButton* button = tabs == 0 ? dlg.scmd確定 : tabs == 1 ? dlg.scmd還原 : dlg.scmd取消;
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
      test::press(dlg, Qt::Key_Return);
      stillOpen = dlg.isVisible();
      top = dlg.txt上->text();
      if (stillOpen) {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        dlg.reject();
      }
    });
    test::clickTool(w, "設定");
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(stillOpen, open);
    QCOMPARE(d.ui->texts(), asked);
    if (open) QCOMPARE(top, QString("450"));  // read again: the table holds nothing
    QCOMPARE(d.column("SELECT [上邊界] || '|' || [左邊界] || '|' || [作業系統] || '|' || [不印時間] FROM [發票設定]"),
             stored);
  }

  // Another workstation saved its settings after this dialog read them (or,
  // on an empty table, the first ones): 確定 writes nothing, says why and
  // keeps the dialog open as typed. 還原 reads the settings again without
  // closing the dialog (answered No, nothing changes), and 確定 then saves.
  void aStaleSettingsDialogSavesNothing_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::newRow("changed") << false;
    QTest::newRow("first saved elsewhere") << true;
  }
  void aStaleSettingsDialogSavesNothing() {
    QFETCH(bool, emptyTable);
    if (!emptyTable) d.db->execute("INSERT INTO [發票設定] VALUES ('450', '200', '1', '0')");
    invoices::frm發票列印作業_邊界設定 dlg;
    dlg.show();
    d.db->execute("DELETE FROM [發票設定]");
    d.db->execute("INSERT INTO [發票設定] VALUES ('500', '300', '2', '1')");
    qn::test::typeOver(dlg.txt左, "250");
    QTest::mouseClick(dlg.scmd確定, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存資料錯誤"));
    QCOMPARE(d.ui->messages().last().icon, qn::ui::Icon::Critical);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.txt左->text(), QString("250"));
    QCOMPARE(d.column("SELECT * FROM [發票設定]"), QStringList{"500|300|2|1"});

    const auto screen = [&] {
      return QStringList{dlg.txt上->text(), dlg.txt左->text(), dlg.opt作業系統[1]->isChecked() ? "Win XP" : "Win 2000",
                         dlg.chk不印時間->isChecked() ? "不印時間" : ""};
    };
    qn::test::reloadAsked(*d.ui, [&] { QTest::mouseClick(dlg.scmd還原, Qt::LeftButton); }, screen,
                          {"450", "250", "Win 2000", ""}, {"500", "300", "Win XP", "不印時間"});
    if (QTest::currentTestFailed()) return;
    qn::test::typeOver(dlg.txt左, "250");
    QTest::mouseClick(dlg.scmd確定, Qt::LeftButton);
    QVERIFY(d.ui->texts().isEmpty());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(d.column("SELECT * FROM [發票設定]"), QStringList{"500|250|2|1"});
  }
};

QTEST_MAIN(TestInvoicePrint)
#include "test_invoiceprint.moc"
