// Printouts sent to a real printer queue of a print server of the test's own
// (tests/support/printserver.h): the job arrives with as many pages as the
// page model has, every page on the layout's own paper (A4 for a list, the
// exact custom size of a form, never the queue's default Letter; a form on
// a queue whose printer has neither its size nor custom sizes on the queue's
// own paper, upright, where the form puts it), and its text intact, also
// through the toolkit's own printer dialog over a queue set up with a
// printer's PPD (whose default is Letter, whose margins the page model does
// not keep), where what the clerk chooses in the dialog that is not the paper
// stays his (the pages chosen, in the order chosen: 反向 sends the last
// first; pages past the last told the clerk, as a warning when the others
// printed; a print to a file its copies as 校對 has them); the printer
// dialog preselects the queue last used for that printout on this
// workstation; a queue that refuses the job is reported in plain words and
// the program carries on.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "core/globals.h"
#include "customers/customerreports.h"
#include "deliveries/layouts.h"
#include "orders/workticket.h"
#include "payroll/payslips.h"
#include "platform/base/clock.h"
#include "platform/report/print.h"
#include "prices/unitpricereport.h"
#include "tests/support/printserver.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"
#include "vendors/reports.h"

using namespace qn;
using test::PrintServer;

namespace {
// A4 and the strip's 7704 × 2150 twips, in points.
const QSizeF kA4(595.28, 841.89);
const QSizeF kStrip(7704 / 20.0, 2150 / 20.0);
// The half-size continuous form of the work tickets and delivery notes,
// 8.5 × 5.5 inches (12240 × 7920 twips).
const QSizeF kHalfSize(12240 / 20.0, 7920 / 20.0);
// The Generic PDF Printer's own paper.
const QSizeF kLetter(612, 792);

bool samePaper(const QSizeF& a, const QSizeF& b) { return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1; }

// A queue set up with a printer's own PPD: cups-filters' Generic PDF Printer
// (default Letter, A4 among its sizes, no custom size, unprintable margins).
const char* const kPrinterQueue = "QUENLAC-GENERIC";
// A forms printer's queue that lists the half-size form's paper and takes no custom size.
const char* const kHalfFormQueue = "QUENLAC-HALFFORM";

// The printouts the tests send through the dialog, each made afresh.
std::unique_ptr<report::Report> printout(const QString& name) {
  if (name == "客戶名冊") return std::make_unique<customers::rpt客戶名冊資料表2>();
  if (name == "司機名冊") return std::make_unique<vendors::rpt司機名冊資料表>();
  if (name == "薪資表") {
    g薪資月份 = "1130305";
    return std::make_unique<payroll::rpt員工薪資表1_xp>();
  }
  // The pre-printed delivery note, fed one page of five lines as its print
  // procedure feeds it (columns by position).
  auto note = std::make_unique<deliveries::rpt送貨單_套表_xp>();
  QStringList names;
  std::vector<QStringList> columns(19);
  for (int c = 0; c < 19; ++c) names << QString("c%1").arg(c);
  for (int row = 1; row <= 5; ++row) {
    const QStringList v{"098120001", "0981221", "C001", "晨光客戶1有限公司", "02-1111", "", "台中市", "王司機",
                        QString("09812000%1").arg(row), QString("月曆%1").arg(row), "全開", "亮油", "單面", "",
                        "1000", "小心輕放", "", "", "04-2222"};
    for (int c = 0; c < 19; ++c) columns[c] << v[c];
  }
  note->取得欲列印陣列資料(db::RecordArray(names, columns));
  return note;
}
}  // namespace

class TestPrintQueue : public QObject {
  Q_OBJECT
  QTemporaryDir config_;
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<PrintServer> server_;

  // Prints `layout` to `queue` without the dialog and reads back the job.
  PrintServer::Output print(report::Report& layout, const char* queue = PrintServer::kQueue) {
    report::setPrinterSetup([queue](QPrinter& p) { p.setPrinterName(QString::fromLatin1(queue)); });
    report::列印報表(layout, report::列印方式::列印, false);
    report::setPrinterSetup({});
    return server_->takeJob(QString::fromLatin1(queue));
  }
  // Prints `layout` to `queue` through the toolkit's printer dialog, where
  // `clerk` does what the clerk does before pressing Print.
  PrintServer::Output printThroughTheDialog(report::Report& layout, const QString& queue,
                                            std::function<void(QPrintDialog&)> clerk = {}) {
    test::ScriptedResponder ui;
    int shown = 0;
    ui.answerPrinterWithDialog([&](QPrintDialog& dialog) {
      ++shown;
      if (clerk) clerk(dialog);
      test::ScriptedResponder::pressPrint(dialog);
    });
    report::setPrinterSetup([queue](QPrinter& p) { p.setPrinterName(queue); });
    const bool printed = report::列印報表(layout, report::列印方式::列印, true);
    report::setPrinterSetup({});
    if (!printed || shown != 1) return {};
    return server_->takeJob(queue);
  }
  // Chooses the dialog's 頁面 (its 選項 tab) and types `entry` into its box, key by key.
  static void typePages(QPrintDialog& dialog, const QString& entry) {
    auto* pagesButton = dialog.findChild<QRadioButton*>("pagesRadioButton");
    auto* pagesBox = dialog.findChild<QLineEdit*>("pagesLineEdit");
    QVERIFY(pagesButton && pagesBox);
    QVERIFY(pagesButton->isEnabled());
    pagesButton->click();
    pagesBox->setFocus();
    QTest::keyClicks(pagesBox, entry);
    QCOMPARE(pagesBox->text(), entry);
  }
  // Presses the dialog's Print button; a message box of the toolkit's over
  // the dialog is noted in `boxes` and closed, and a dialog that stays open
  // after it is cancelled (true).
  static bool pressPrint(QPrintDialog& dialog, QStringList& boxes) {
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes << box->windowTitle() + ": " + box->text();
        box->close();
      }
    });
    watch.start();
    test::ScriptedResponder::pressPrint(dialog);
    watch.stop();
    const bool stillOpen = dialog.isVisible();
    if (stillOpen) dialog.reject();
    return stillOpen;
  }
  // The job holds the pages `pages` of `doc` (from 1), in that order: each
  // page of the job holds the code or number that begins that page of the
  // printout and stands on no other page.
  static void checkJobPages(const PrintServer::Output& out, const report::Document& doc, const QList<int>& pages) {
    QCOMPARE(out.pages(), int(pages.size()));
    auto ownText = [&](int page) {
      static const QRegularExpression code("^[A-Za-z0-9]{4,}$");
      for (const report::TextItem& t : doc.page(page - 1).texts) {
        if (!code.match(t.text).hasMatch()) continue;
        bool elsewhere = false;
        for (int other = 0; other < doc.pageCount(); ++other)
          if (other != page - 1 && doc.find(t.text, other)) elsewhere = true;
        if (!elsewhere) return t.text;
      }
      return QString();
    };
    for (int k = 0; k < out.pages(); ++k)
      for (int page = 1; page <= doc.pageCount(); ++page) {
        const QString text = ownText(page);
        QVERIFY2(!text.isEmpty(), qPrintable(QString("page %1 holds nothing of its own").arg(page)));
        QVERIFY2(out.pageTexts[k].contains(text) == (page == pages[k]),
                 qPrintable(QString("page %1 of the job, %2 of the printout (%3):\n%4")
                                .arg(k + 1).arg(page).arg(text, out.pageTexts[k])));
      }
  }
  void checkPages(const PrintServer::Output& out, const report::Document& doc, const QSizeF& paper) {
    QVERIFY(out.arrived);
    QCOMPARE(out.pages(), doc.pageCount());
    for (int p = 0; p < out.pages(); ++p)
      QVERIFY2(samePaper(out.pageSizes[p], paper),
               qPrintable(QStringLiteral("page %1: %2 x %3").arg(p + 1).arg(out.pageSizes[p].width()).arg(out.pageSizes[p].height())));
  }

 private slots:
  void initTestCase() {
    // The queue remembered per printout goes into this run's own settings file.
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    server_ = std::make_unique<PrintServer>();
    QVERIFY2(server_->start(), qPrintable(server_->error()));
    QVERIFY2(server_->addQueue(kPrinterQueue, PrintServer::kGenericPdfPpd), qPrintable(server_->error()));
    QVERIFY2(server_->addQueue(kHalfFormQueue, PrintServer::halfFormPpd()), qPrintable(server_->error()));
    db_ = std::make_unique<test::TempDatabase>();
    for (int i = 1; i <= 70; ++i)
      db_->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [通訊地址]) VALUES (?, ?, ?, ?)",
                   {QString("C%1").arg(i, 3, 10, QChar('0')), QString("客戶%1").arg(i), QString("晨光客戶%1有限公司").arg(i),
                    "新北市中和區中正路100號"});
    test::insertRow(*db_, "單價資料", {{"客戶代號", "C001"}, {"客戶簡稱", "客戶1"}});
    for (int i = 1; i <= 2; ++i)
      db_->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], "
                   "[上光面數]) VALUES (?, '0981221', 'C001', ?, '菊全', '亮油', '雙面')",
                   {QString("09812000%1").arg(i), QString("年曆%1").arg(i)});
    for (int i = 1; i <= 5; ++i)
      db_->execute("INSERT INTO [單價明細] ([種類], [尺寸], [面數], [單價], [單價底價], [基本價], [客戶代號]) "
                   "VALUES ('亮油', ?, '單面', 1.5, 1, 300, 'C001')",
                   {QString("S%1").arg(i)});
    // The staff of the landscape list (an address reaching past the width of a
    // portrait sheet) and the payslips printed through the dialog.
    for (int i = 1; i <= 3; ++i)
      db_->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱], [通訊地址], [建檔日期]) VALUES (?, ?, ?, '0981201')",
                   {QString("D%1").arg(i, 2, 10, QChar('0')), QString("司機%1").arg(i), QString("台北市中正區重慶南路一段一二二號三樓之%1").arg(i)});
    for (const char* code : {"E21", "E22"}) {
      test::insertRow(*db_, "員工資料", {{"員工代號", code}, {"員工姓名", QString("員工") + code}});
      test::insertRow(*db_, "發薪資料",
                      {{"薪資單號", QString("1130305") + code}, {"薪資月份", "1130305"}, {"員工代號", code},
                       {"本薪", 30000}, {"實發金額", 28500}});
    }
  }
  void cleanupTestCase() {
    server_.reset();
    db_.reset();
  }
  void init() {
    core::resetGlobals();
    g連線字串 = db_->connectionString();
    g公司名稱 = "晨光印刷加工股份有限公司";
    g列印起 = "-9";
    g列印迄 = "";
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
  }

  // A list of several pages arrives on A4, whatever the queue's default paper.
  void theCustomerListArrivesOnA4() {
    customers::rpt客戶名冊資料表2 layout;
    const PrintServer::Output out = print(layout);
    checkPages(out, layout.document(), kA4);
    QVERIFY(out.pages() >= 2);
    QVERIFY2(out.pageTexts[0].contains("客戶名冊資料表"), qPrintable(out.pageTexts[0]));
    QVERIFY(out.pageTexts[0].contains("客戶1"));
    QVERIFY(out.pageTexts.last().contains("客戶70"));
  }

  // A form on its own custom paper keeps it on every page.
  void nameStripsArriveOnTheirCustomPaper() {
    g列印起 = "C001";
    g列印迄 = "C003";
    customers::rpt客戶名條列印_橫印 layout;
    const PrintServer::Output out = print(layout);
    checkPages(out, layout.document(), kStrip);
    QCOMPARE(out.pages(), 3);
    QVERIFY2(out.pageTexts[1].contains("晨光客戶2有限公司"), qPrintable(out.pageTexts[1]));
  }

  void theUnitPriceListArrives() {
    g列印起 = "-8";
    g列印迄 = "C001";
    prices::rpt單價名冊資料表 layout;
    const PrintServer::Output out = print(layout);
    checkPages(out, layout.document(), kA4);
    QVERIFY2(out.pageTexts[0].contains("亮油"), qPrintable(out.pageTexts[0]));
  }

  // The one-ticket form keeps its half-size paper on every page, though the
  // queue's own paper is Letter.
  void workTicketsArriveOnTheHalfSizeForm() {
    g列印起 = "098120001";
    g列印迄 = "098120002";
    orders::rpt工作單_xp layout;
    const PrintServer::Output out = print(layout);
    checkPages(out, layout.document(), kHalfSize);
    QCOMPARE(out.pages(), 2);
    QVERIFY2(out.pageTexts[0].contains("年曆1"), qPrintable(out.pageTexts[0]));
    QVERIFY2(out.pageTexts[1].contains("年曆2"), qPrintable(out.pageTexts[1]));
  }

  // The dialog opens on the queue this workstation last sent the printout to.
  // The payslips on the half-size form: each on its own sheet of 8.5 × 5.5
  // inches, every page and not only the first.
  void payslipsArriveOnTheHalfSizeForm() {
    for (const char* code : {"E01", "E02"}) {
      test::insertRow(*db_, "員工資料", {{"員工代號", code}, {"員工姓名", QString("員工") + code}});
      test::insertRow(*db_, "發薪資料",
                      {{"薪資單號", QString("1130205") + code}, {"薪資月份", "1130205"}, {"員工代號", code},
                       {"本薪", 30000}, {"實發金額", 28500}});
    }
    g列印起 = "-9";
    g列印迄 = "";
    g薪資月份 = "1130205";
    payroll::rpt員工薪資表1_xp layout;
    const PrintServer::Output out = print(layout);
    checkPages(out, layout.document(), kHalfSize);
    QCOMPARE(out.pages(), 2);
    QVERIFY2(out.pageTexts[0].contains("員工E01"), qPrintable(out.pageTexts[0]));
    QVERIFY2(out.pageTexts[1].contains("員工E02"), qPrintable(out.pageTexts[1]));
    QVERIFY2(out.pageTexts[1].contains("1130205"), qPrintable(out.pageTexts[1]));
  }

  // Through the toolkit's own printer dialog, over a queue whose paper is
  // Letter by default, each printout reaches the queue asking for its own
  // paper and arrives as it does without the dialog: the lists on A4 (the
  // landscape one whole, its far right too), the forms on their exact size
  // where the queue takes any size or its printer lists that size; a printer
  // whose PPD has no such size and takes no custom size is asked for its own
  // paper, Letter, as it is without the dialog.
  void eachPrintoutKeepsItsPaperThroughTheDialog_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("media");    // the paper the job asks for
    QTest::addColumn<QSizeF>("arrives");   // the paper of every page that arrives
    QTest::addColumn<QString>("lastText");  // on the last page, drawn whole
    const QString any = QString::fromLatin1(PrintServer::kQueue), printer = QString::fromLatin1(kPrinterQueue);
    const QString forms = QString::fromLatin1(kHalfFormQueue);
    const QString half = "Custom.612x396";
    QTest::newRow("A4 list, printer's PPD") << printer << "客戶名冊" << "A4" << kA4 << "客戶70";
    QTest::newRow("landscape list, printer's PPD") << printer << "司機名冊" << "A4" << kA4 << "三樓之3";
    QTest::newRow("half-size payslips, printer's PPD") << printer << "薪資表" << "Letter" << kLetter << "員工E22";
    QTest::newRow("送貨單(套表), printer's PPD") << printer << "送貨單(套表)" << "Letter" << kLetter << "月曆5";
    QTest::newRow("landscape list, any size") << any << "司機名冊" << "A4" << kA4 << "三樓之3";
    QTest::newRow("half-size payslips, any size") << any << "薪資表" << half << kHalfSize << "員工E22";
    QTest::newRow("送貨單(套表), any size") << any << "送貨單(套表)" << half << kHalfSize << "月曆5";
    QTest::newRow("half-size payslips, the form's paper listed") << forms << "薪資表" << "HalfForm" << kHalfSize << "員工E22";
    QTest::newRow("A4 list, the form's paper listed") << forms << "客戶名冊" << "A4" << kA4 << "客戶70";
  }
  void eachPrintoutKeepsItsPaperThroughTheDialog() {
    QFETCH(QString, queue);
    QFETCH(QString, name);
    QFETCH(QString, media);
    QFETCH(QSizeF, arrives);
    QFETCH(QString, lastText);
    const std::unique_ptr<report::Report> plainLayout = printout(name);
    const PrintServer::Output plain = print(*plainLayout, qPrintable(queue));
    const std::unique_ptr<report::Report> layout = printout(name);
    const PrintServer::Output out = printThroughTheDialog(*layout, queue);
    const report::Document& doc = layout->document();
    for (const PrintServer::Output* o : {&plain, &out}) {
      const char* way = o == &plain ? "without the dialog" : "through the dialog";
      QVERIFY2(o->arrived, way);
      QVERIFY2(o->media == media, qPrintable(QString("%1: media=%2").arg(way, o->media)));
      QCOMPARE(o->pages(), doc.pageCount());
      for (int p = 0; p < o->pages(); ++p) {
        QVERIFY2(samePaper(o->pageSizes[p], arrives),
                 qPrintable(QString("%1, page %2: %3 x %4").arg(way).arg(p + 1).arg(o->pageSizes[p].width())
                                .arg(o->pageSizes[p].height())));
      }
      QVERIFY2(o->pageTexts.last().contains(lastText), qPrintable(QString("%1:\n%2").arg(way, o->pageTexts.last())));
    }
  }

  // On a queue whose printer lists neither the form's size nor takes custom
  // sizes (the Generic PDF Printer: Letter, A4, … and Statement, which is the
  // half-size form turned), a form is asked for on the queue's own paper,
  // Letter, upright, and stands on it where the form puts it, from the
  // sheet's top-left corner: no turn, no scaling, no centring, without the
  // dialog and through it alike. Each text the page model places once on a
  // page stands in its box on the job's page.
  void aFormGoesUprightAtItsPlaceOnTheQueuesOwnPaper_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dialog");
    for (const char* name : {"薪資表", "送貨單(套表)", "名條"}) {
      QTest::newRow(qPrintable(QString("%1, without the dialog").arg(name))) << QString(name) << false;
      QTest::newRow(qPrintable(QString("%1, through the dialog").arg(name))) << QString(name) << true;
    }
  }
  void aFormGoesUprightAtItsPlaceOnTheQueuesOwnPaper() {
    QFETCH(QString, name);
    QFETCH(bool, dialog);
    std::unique_ptr<report::Report> layout;
    if (name == "名條") {
      g列印起 = "C001";
      g列印迄 = "C002";
      layout = std::make_unique<customers::rpt客戶名條列印_橫印>();
    } else {
      layout = printout(name);
    }
    const PrintServer::Output out =
        dialog ? printThroughTheDialog(*layout, kPrinterQueue) : print(*layout, kPrinterQueue);
    const report::Document& doc = layout->document();
    QVERIFY(out.arrived);
    QCOMPARE(out.media, QString("Letter"));
    QCOMPARE(out.pages(), doc.pageCount());
    for (int p = 0; p < out.pages(); ++p) {
      QVERIFY2(samePaper(out.pageSizes[p], kLetter),
               qPrintable(QString("page %1: %2 x %3").arg(p + 1).arg(out.pageSizes[p].width()).arg(out.pageSizes[p].height())));
      int placed = 0;
      for (const report::TextItem& t : doc.page(p).texts) {
        if (t.text.isEmpty() || t.text.contains(' ') || t.text.contains('\n') || doc.page(p).texts.size() < 2) continue;
        if (std::count_if(doc.page(p).texts.begin(), doc.page(p).texts.end(),
                          [&](const report::TextItem& o) { return o.text == t.text; }) != 1)
          continue;
        int inJob = 0;
        for (const PrintServer::Word& w : out.pageWords.value(p)) inJob += w.text == t.text;
        if (inJob != 1) continue;
        const QRectF box = out.wordBox(p, t.text);
        const QRectF room = QRectF(t.rect.left() / 20.0, t.rect.top() / 20.0, t.rect.width() / 20.0, t.rect.height() / 20.0)
                                .adjusted(-3, -3, 3, 3);
        QVERIFY2(room.contains(box.center()),
                 qPrintable(QString("page %1, %2: at %3,%4 on the job's page, its box %5,%6 %7 x %8")
                                .arg(p + 1).arg(t.text).arg(box.center().x()).arg(box.center().y())
                                .arg(room.left()).arg(room.top()).arg(room.width()).arg(room.height())));
        ++placed;
      }
      QVERIFY2(placed >= 2, qPrintable(QString("page %1: %2 texts found in place\n%3").arg(p + 1).arg(placed).arg(out.pageTexts[p])));
    }
  }

  // What the clerk sets in the dialog that is not the paper stays his: two
  // copies of the second page only, on the list's own A4.
  void theClerksCopiesAndPagesStayThroughTheDialog() {
    customers::rpt客戶名冊資料表2 layout;
    const PrintServer::Output out = printThroughTheDialog(layout, kPrinterQueue, [](QPrintDialog& dialog) {
      auto* copies = dialog.findChild<QSpinBox*>("copies");
      auto* range = dialog.findChild<QRadioButton*>("printRange");
      auto* from = dialog.findChild<QSpinBox*>("from");
      auto* to = dialog.findChild<QSpinBox*>("to");
      QVERIFY(copies && range && from && to);
      copies->setValue(2);
      range->setChecked(true);
      from->setValue(2);
      to->setValue(2);
    });
    QVERIFY(out.arrived);
    QCOMPARE(out.media, QString("A4"));
    QCOMPARE(out.pages(), 2);
    // The first customer code of the second page, which the first page does not hold.
    const report::Document& doc = layout.document();
    QVERIFY(doc.pageCount() >= 3);
    QString second;
    for (const report::TextItem& t : doc.page(1).texts)
      if (second.isEmpty() && t.text.startsWith("C0")) second = t.text;
    QVERIFY(!second.isEmpty() && !doc.find(second, 0));
    for (int p = 0; p < 2; ++p) {
      QVERIFY2(samePaper(out.pageSizes[p], kA4), qPrintable(QString("%1 x %2").arg(out.pageSizes[p].width()).arg(out.pageSizes[p].height())));
      QVERIFY2(out.pageTexts[p].contains(second) && !out.pageTexts[p].contains("C001"), qPrintable(out.pageTexts[p]));
    }
  }

  // The pages the clerk types into the dialog's 選項 → 頁面 box are printed,
  // those and no others, once each (the print server picks none again out of
  // them); an entry the box does not take is refused in the toolkit's own
  // words and nothing is printed.
  void theClerksPagesBoxPrintsThosePages_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("pages");  // the pages of the list that arrive, in order; none: refused
    QTest::newRow("one page") << "3" << QList<int>{3};
    QTest::newRow("a range") << "1-2" << QList<int>{1, 2};
    QTest::newRow("two pages") << "1,3" << QList<int>{1, 3};
    QTest::newRow("a range from an even page") << "2-3" << QList<int>{2, 3};
    QTest::newRow("a range the wrong way round") << "3-1" << QList<int>{};
    QTest::newRow("not a page") << "x" << QList<int>{};
  }
  void theClerksPagesBoxPrintsThosePages() {
    QFETCH(QString, entry);
    QFETCH(QList<int>, pages);
    test::ScriptedResponder ui;
    QStringList boxes;  // the toolkit's own message boxes over the dialog
    bool stillOpen = false;
    ui.answerPrinterWithDialog([&](QPrintDialog& dialog) {
      typePages(dialog, entry);
      stillOpen = pressPrint(dialog, boxes);
    });
    report::setPrinterSetup([](QPrinter& p) { p.setPrinterName(QString::fromLatin1(kPrinterQueue)); });
    customers::rpt客戶名冊資料表2 layout;
    const bool printed = report::列印報表(layout, report::列印方式::列印, true);
    report::setPrinterSetup({});
    const report::Document& doc = layout.document();
    QCOMPARE(doc.pageCount(), 3);
    if (pages.isEmpty()) {
      QVERIFY(!printed);
      QVERIFY(stillOpen);
      QCOMPARE(boxes.size(), 1);
      QVERIFY2(boxes[0].contains(entry), qPrintable(boxes[0]));
      QVERIFY(!server_->takeJob(QString::fromLatin1(kPrinterQueue)).arrived);
      return;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("\n")));
    QVERIFY(printed);
    const PrintServer::Output out = server_->takeJob(QString::fromLatin1(kPrinterQueue));
    QVERIFY(out.arrived);
    QCOMPARE(out.media, QString("A4"));
    QCOMPARE(out.pages(), int(pages.size()));
    // Each page of the list begins with a customer code no other page holds.
    auto firstCode = [&](int page) {
      for (const report::TextItem& t : doc.page(page - 1).texts)
        if (t.text.startsWith("C0")) return t.text;
      return QString();
    };
    for (int k = 0; k < out.pages(); ++k)
      for (int page = 1; page <= doc.pageCount(); ++page) {
        const QString code = firstCode(page);
        QVERIFY(!code.isEmpty());
        QVERIFY2(out.pageTexts[k].contains(code) == (page == pages[k]),
                 qPrintable(QString("page %1 of the job, %2 of the list:\n%3").arg(k + 1).arg(page).arg(out.pageTexts[k])));
      }
  }

  // Pages the printout does not have, chosen in the dialog (from … to, or
  // typed into its 頁面 box), print nothing, and the clerk is told which did
  // not print: with none of them there, nothing is printed and the print
  // fails; with some, those are printed, the print is a good one, and the
  // clerk is warned once they are.
  void pagesPastTheLastAreReported_data() {
    QTest::addColumn<QString>("name");  // the customer list: three pages; the delivery note: one
    QTest::addColumn<bool>("typed");        // typed into 頁面, or through from … to ("5-6")
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("pages");  // the pages of the printout that arrive, in order
    QTest::addColumn<QString>("told");      // "" for nothing
    QTest::newRow("1-2 on a one-page delivery note") << "送貨單" << true << "1-2" << QList<int>{1}
                                                      << "這份報表只有 1 頁, 所選的頁面 2 沒有列印!";
    QTest::newRow("2-5 on three pages") << "客戶名冊" << true << "2-5" << QList<int>{2, 3}
                                        << "這份報表只有 3 頁, 所選的頁面 4-5 沒有列印!";
    QTest::newRow("3,5-6,8 on three pages") << "客戶名冊" << true << "3,5-6,8" << QList<int>{3}
                                            << "這份報表只有 3 頁, 所選的頁面 5-6,8 沒有列印!";
    QTest::newRow("from 2 to 5 on three pages") << "客戶名冊" << false << "2-5" << QList<int>{2, 3}
                                                << "這份報表只有 3 頁, 所選的頁面 4-5 沒有列印!";
    QTest::newRow("1,3 on three pages") << "客戶名冊" << true << "1,3" << QList<int>{1, 3} << "";
    QTest::newRow("from 5 to 6 on three pages") << "客戶名冊" << false << "5-6" << QList<int>{}
                                                << "這份報表只有 3 頁, 沒有所選的頁面 5-6, 沒有列印!";
    QTest::newRow("5 on three pages") << "客戶名冊" << true << "5" << QList<int>{}
                                      << "這份報表只有 3 頁, 沒有所選的頁面 5, 沒有列印!";
    QTest::newRow("2 on a one-page delivery note") << "送貨單" << true << "2" << QList<int>{}
                                                    << "這份報表只有 1 頁, 沒有所選的頁面 2, 沒有列印!";
  }
  void pagesPastTheLastAreReported() {
    QFETCH(QString, name);
    QFETCH(bool, typed);
    QFETCH(QString, entry);
    QFETCH(QList<int>, pages);
    QFETCH(QString, told);
    test::ScriptedResponder ui;
    ui.answerPrinterWithDialog([&](QPrintDialog& dialog) {
      if (typed) {
        typePages(dialog, entry);
      } else {
        auto* range = dialog.findChild<QRadioButton*>("printRange");
        auto* from = dialog.findChild<QSpinBox*>("from");
        auto* to = dialog.findChild<QSpinBox*>("to");
        QVERIFY(range && from && to);
        range->setChecked(true);
        to->setValue(entry.section('-', 1).toInt());
        from->setValue(entry.section('-', 0, 0).toInt());
      }
      QStringList boxes;
      QVERIFY2(!pressPrint(dialog, boxes), qPrintable(boxes.join("\n")));
    });
    report::setPrinterSetup([](QPrinter& p) { p.setPrinterName(QString::fromLatin1(kPrinterQueue)); });
    const std::unique_ptr<report::Report> layout = printout(name);
    QString failure;
    bool printed = false;
    try {
      printed = report::列印報表(*layout, report::列印方式::列印, true);
    } catch (const report::Error& e) {
      failure = e.text();
    }
    report::setPrinterSetup({});
    QCOMPARE(layout->document().pageCount(), name == "送貨單" ? 1 : 3);
    if (pages.isEmpty()) {
      QVERIFY(!printed);
      QCOMPARE(failure, told);
      QCOMPARE(ui.messages().size(), 0);
    } else {
      QVERIFY(printed);
      QCOMPARE(failure, QString());
      QCOMPARE(ui.texts(), told.isEmpty() ? QStringList() : QStringList{told});
      if (!told.isEmpty()) {
        QCOMPARE(ui.lastTitle(), QString("警告"));
        QCOMPARE(ui.messages().last().icon, ui::Icon::Warning);
      }
    }
    const PrintServer::Output out = server_->takeJob(QString::fromLatin1(kPrinterQueue));
    QCOMPARE(out.arrived, !pages.isEmpty());
    checkJobPages(out, layout->document(), pages);
  }

  // The dialog's 反向 prints the last page first, of every page or of the
  // pages chosen.
  void theDialogsReversePrintsTheLastPageFirst_data() {
    QTest::addColumn<QString>("entry");     // typed into 頁面; "" for every page
    QTest::addColumn<QList<int>>("pages");  // the pages of the list that arrive, in order
    QTest::newRow("every page") << "" << QList<int>{3, 2, 1};
    QTest::newRow("a range") << "2-3" << QList<int>{3, 2};
    QTest::newRow("two pages") << "1,3" << QList<int>{3, 1};
  }
  void theDialogsReversePrintsTheLastPageFirst() {
    QFETCH(QString, entry);
    QFETCH(QList<int>, pages);
    customers::rpt客戶名冊資料表2 layout;
    const PrintServer::Output out = printThroughTheDialog(layout, QString::fromLatin1(kPrinterQueue), [&](QPrintDialog& dialog) {
      // The options the dialog folds away at first (its 選項 >> button), then 反向.
      auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
      QVERIFY(buttons);
      for (QAbstractButton* b : buttons->buttons())
        if (buttons->buttonRole(b) == QDialogButtonBox::ResetRole) b->click();
      auto* reverse = dialog.findChild<QCheckBox*>("reverse");
      QVERIFY(reverse && reverse->isVisibleTo(&dialog) && reverse->isEnabled());
      reverse->click();
      QVERIFY(reverse->isChecked());
      if (!entry.isEmpty()) typePages(dialog, entry);
    });
    QCOMPARE(layout.document().pageCount(), 3);
    QVERIFY(out.arrived);
    checkJobPages(out, layout.document(), pages);
  }

  // A print to a file chosen in the toolkit's own dialog, of two copies:
  // without 校對 each page's copies together, as the queues give them; with
  // it the pages once a copy.
  void aPrintToAFileTakesTheDialogsCopies_data() {
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QList<int>>("pages");  // the pages of the list in the file, in order
    QTest::newRow("校對 off") << false << QList<int>{1, 1, 2, 2, 3, 3};
    QTest::newRow("校對 on") << true << QList<int>{1, 2, 3, 1, 2, 3};
  }
  void aPrintToAFileTakesTheDialogsCopies() {
    QFETCH(bool, collate);
    QFETCH(QList<int>, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    test::ScriptedResponder ui;
    ui.answerPrinterWithDialog([&](QPrintDialog& dialog) {
      auto* printers = dialog.findChild<QComboBox*>("printers");
      auto* file = dialog.findChild<QLineEdit*>("filename");
      QVERIFY(printers && file);
      printers->setCurrentIndex(printers->count() - 1);  // the print to a file, last of the list
      QVERIFY(file->isEnabled());
      file->setText(path);
      auto* copies = dialog.findChild<QSpinBox*>("copies");
      auto* collateBox = dialog.findChild<QCheckBox*>("collate");
      QVERIFY(copies && collateBox);
      copies->setValue(2);
      collateBox->setChecked(collate);
      test::ScriptedResponder::pressPrint(dialog);
    });
    customers::rpt客戶名冊資料表2 layout;
    QVERIFY(report::列印報表(layout, report::列印方式::列印, true));
    QCOMPARE(ui.printerRequests(), 1);
    QVERIFY2(ui.messages().isEmpty(), qPrintable(ui.lastText()));
    QCOMPARE(layout.document().pageCount(), 3);
    checkJobPages(PrintServer::readPdf(path), layout.document(), pages);
  }

  void theDialogPreselectsTheLastQueue() {
    test::ScriptedResponder ui;
    QStringList seen;
    ui.onPrinter = [&](QPrinter& p) {
      seen << p.printerName();
      p.setPrinterName(QString::fromLatin1(PrintServer::kSecondQueue));  // the clerk picks the second queue
    };
    ui.answerPrinter(true);
    ui.answerPrinter(true);
    customers::rpt客戶名冊資料表2 first;
    report::列印報表(first, report::列印方式::列印, true);
    QVERIFY(server_->takeJob(QString::fromLatin1(PrintServer::kSecondQueue)).arrived);
    customers::rpt客戶名冊資料表2 again;
    report::列印報表(again, report::列印方式::列印, true);
    QVERIFY(server_->takeJob(QString::fromLatin1(PrintServer::kSecondQueue)).arrived);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1], QString::fromLatin1(PrintServer::kSecondQueue));
  }

  void aRefusingQueueIsReportedAndTheProgramGoesOn() {
    server_->refuseJobs(true);
    customers::rpt客戶名冊資料表2 layout;
    report::setPrinterSetup([](QPrinter& p) { p.setPrinterName(QString::fromLatin1(PrintServer::kQueue)); });
    QString message;
    try {
      report::列印報表(layout, report::列印方式::列印, false);
    } catch (const std::exception& e) {
      message = QString::fromUtf8(e.what());
    }
    report::setPrinterSetup({});
    server_->refuseJobs(false);
    QVERIFY2(message.contains(QString::fromLatin1(PrintServer::kQueue)), qPrintable(message));
    // The next job goes through.
    customers::rpt客戶名冊資料表2 next;
    QVERIFY(print(next).arrived);
  }
};

QTEST_MAIN(TestPrintQueue)
#include "test_printqueue.moc"
