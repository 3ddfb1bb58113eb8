// Work tickets: both layouts on the page model (every box in its place, two
// tickets to a sheet against one to a half-size form, what the ticket
// composes), their paper in the PDF and on the printer, and the order
// window's print panel that chooses the orders and the paper.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "common/printpanel.h"
#include "orders/orderwindow.h"
#include "orders/workticket.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/report/print.h"
#include "tests/common/previewwatch.h"
#include "tests/orders/orderfixture.h"

using qn::orders::frm訂單作業系統;
using qn::orders::rpt工作單_xp;
using qn::orders::rpt工作單_噴墨;
using qn::report::Document;
using qn::report::TextItem;
using qn::test::addOrder;
using qn::test::press;
using qn::test::typeOver;

namespace {

// The sizes of the pages of a PDF file, in points.
QList<QSizeF> pdfPages(const QString& path) {
  // A file that cannot be opened gives an empty list, so a caller comparing it with the expected
  // sizes fails there.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Latin-1 turns each byte into one character, so the binary streams of a PDF cannot upset the
  // decoding before the search.
  const QString text = QString::fromLatin1(f.readAll());
  QList<QSizeF> out;
  static const QRegularExpression box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  for (auto it = box.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    // The four numbers are left, bottom, right and top: [0 0 612 396] gives 612 × 396.
    out << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(), m.captured(4).toDouble() - m.captured(2).toDouble());
  }
  return out;
}

// The texts of one control on a page, in print order.
QList<const TextItem*> printsOf(const Document& doc, int page, const QString& control) {
  QList<const TextItem*> out;
  // The pointers lead into the document's own page, so they hold only as long as the document
  // does.
  for (const TextItem& t : doc.page(page).texts)
    if (t.control == control) out << &t;
  return out;
}

// The layout of either paper over the print range handed to it.
std::unique_ptr<qn::report::Report> ticket(bool xp, const QString& from, const QString& to) {
  // The layouts take their range from these two globals, which are therefore set before the layout
  // is built and run. A first bound of "-8" means the one order named by the last bound, "-9"
  // means every order; other values are two inclusive bounds.
  g列印起 = from;
  g列印迄 = to;
  if (xp) return std::make_unique<rpt工作單_xp>();
  return std::make_unique<rpt工作單_噴墨>();
}

}  // namespace

// Qt Test calls init and cleanup around every data row, so each row starts from its own tables.
// The orders are not put in by init but by each test calling fill, because one row of
// nothingToPrint needs a database without orders.
class TestWorkTicket : public QObject {
  Q_OBJECT
  qn::test::OrderTables t;
  // One directory serves the whole run, so the tests that write a PDF use different file names in
  // it.
  QTemporaryDir dir_;

  // Three orders: a full one whose destination has moved since it was saved,
  // one without quantity or destination, one for a destination no vendor has.
  void fill() {
    // The address saved here differs from the one the vendor's row holds, which is what tells the
    // two layouts apart. With every box filled, this order also serves the test that counts the
    // printed boxes.
    addOrder(*t.db, {{"訂單單號", "098120001"}, {"訂單日期", "0981205"}, {"客戶代號", "C001"}, {"品名", "年曆"},
                     {"上光尺寸", "全開"}, {"上光種類", "亮油"}, {"上光面數", "雙面"}, {"機別", "A"},
                     {"進紙數量", "3"}, {"廠商代號", "V02"}, {"廠商簡稱", "下游廠"}, {"送貨地址", "台中市舊址"},
                     {"客戶單號", "PO-7"}, {"備註", "亮一點\n勿折"}});
    // Dated after order 098120003 but numbered before it: tickets sorted by date would come out 1,
    // 3, 2 and fail the tests that expect them by number.
    addOrder(*t.db, {{"訂單單號", "098120002"}, {"訂單日期", "0990105"}, {"客戶代號", "C002"}, {"品名", "型錄"}});
    addOrder(*t.db, {{"訂單單號", "098120003"}, {"訂單日期", "0981221"}, {"客戶代號", "C001"}, {"品名", "海報"},
                     {"廠商簡稱", "不明廠"}, {"送貨地址", "高雄市"}});
  }

 private slots:
  void init() {
    t.begin();
    g公司名稱 = "晨光加工";
    // The global and the table row get the same name, so the heading reads alike whichever of them
    // it is taken from.
    t.db->execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光加工'");
  }
  void cleanup() {
    // Undoes the redirection into a PDF that previewAndPrint installs. It stands here because a
    // failed check returns from the test at once, while cleanup still runs.
    qn::report::setPrinterSetup({});
    t.end();
  }

  // ---- The layouts -------------------------------------------------------------------------

  // One ticket of each layout, every box in its place (twips from the
  // paper's corner: the margins plus the band's own place).
  void everyBoxInItsPlace_data() {
    QTest::addColumn<bool>("xp");
    QTest::newRow("噴墨") << false;
    QTest::newRow("xp") << true;
  }
  void everyBoxInItsPlace() {
    QFETCH(bool, xp);
    struct Box {
      const char* control;
      QString text;
      QRect rect;
      const char* font;
      double size;
      qn::report::Align align;
    };
    using A = qn::report::Align;
    // Each rectangle is left, top, width and height without the page margins. Where the layouts
    // differ in place, the half-size ticket has the box 45 or 90 twips lower.
    const Box boxes[] = {
        {"txt公司名稱", "晨光加工－工作單", {180, 0, 10620, 540}, "標楷體", 22, A::Center},
        {"Label1", "訂單編號：", {255, 750, 1530, 360}, "新細明體", 14, A::Center},
        {"txt訂單單號", "098120001", {1695, 720, 3600, 390}, "新細明體", 16, A::Left},
        {"fld訂單日期", "98 年 12 月5 日", {7470, 750, 3315, 360}, "新細明體", 14, A::Right},
        {"Label2", "客戶名稱", {270, 1425, 1275, 360}, "新細明體", 14, A::Center},
        {"txt客戶簡稱", "甲印刷", {1800, 1425, 3240, 360}, "新細明體", 16, A::Left},
        {"Label3", "印件名稱", {5220, 1425, 1275, 360}, "新細明體", 14, A::Center},
        {"txt品名", "年曆", {6660, 1425, 4050, 360}, "新細明體", 14, A::Left},
        {"Label4", "尺　　寸", {270, 2235, 1275, 360}, "新細明體", 14, A::Center},
        {"txt上光尺寸", "全開", {1800, 2235, 3240, 360}, "新細明體", 16, A::Left},
        {"Label5", "完成數量", {5220, 2235, 1275, 360}, "新細明體", 14, A::Center},
        {"Label6", "種　　類", {270, 3045, 1275, 360}, "新細明體", 14, A::Center},
        {"txt上光種類", "亮油", {1800, 3045, 3240, 360}, "新細明體", 16, A::Left},
        {"Label7", "面　　數", {5220, 3045, 1275, 360}, "新細明體", 14, A::Center},
        {"txt上光面數", "雙面", {6750, 3045, 3960, 360}, "新細明體", 16, A::Left},
        {"Label8", "送貨地點", {270, 3855, 1275, 360}, "新細明體", 14, A::Center},
        // The inkjet ticket prints the destination's address as the vendor has
        // it now, the half-size ticket the one saved with the order.
        {"fld送貨地址", xp ? "下游廠　台中市舊址" : "下游廠　台中市西區五權路1號", {1800, 3855, 8925, 360}, "新細明體", 14,
         A::Left},
        {"Label9", "客戶單號", {270, xp ? 4635 : 4590, 1275, 360}, "新細明體", 14, A::Center},
        {"txt客戶單號", "PO-7", {1800, xp ? 4590 : 4545, 3150, 360}, "新細明體", 16, A::Left},
        {"txt備註", "亮一點\n勿折", {5220, 4500, 4770, 1170}, "新細明體", 14, A::Left},
        {"Label10", "機號", {10080, 4590, 735, 360}, "新細明體", 14, A::Center},
        {"Label11", "需求數量", {270, xp ? 5265 : 5220, 1275, 360}, "新細明體", 14, A::Center},
        {"txt進紙數量", "3　車", {1800, xp ? 5265 : 5175, 3150, 360}, "新細明體", 16, A::Left},
        {"txt機別", "A", {10080, xp ? 5220 : 5175, 720, 360}, "新細明體", 16, A::Center},
        {"Label12", "主　管：", {360, 6030, 1170, 360}, "新細明體", 12, A::Center},
        {"Label13", "複　核：", {3960, 6030, 1170, 360}, "新細明體", 12, A::Center},
        {"Label14", "經　辦：", {7560, 6030, 1170, 360}, "新細明體", 12, A::Center},
    };
    fill();
    const auto r = ticket(xp, "-8", "098120001");
    const Document& doc = r->run();
    QCOMPARE(doc.pageCount(), 1);
    // The loop below looks up only the boxes listed, so this count is what catches an extra one.
    // It needs the full order, since an empty box prints no text item.
    QCOMPARE(int(doc.page(0).texts.size()), int(std::size(boxes)));
    // The order number at (1695, 720) is thus expected at (2095, 1120) on the inkjet sheet and at
    // (2095, 1220) on the half-size form.
    const QPoint margins(400, xp ? 500 : 400);
    for (const Box& b : boxes) {
      const QString control = QString::fromUtf8(b.control);
      const auto prints = printsOf(doc, 0, control);
      // Must come before prints[0] is read: a missing control ends the test here, with its name in
      // the message.
      QVERIFY2(prints.size() == 1, qPrintable(control));
      QCOMPARE(prints[0]->text, b.text);
      QVERIFY2(prints[0]->rect == b.rect.translated(margins), qPrintable(control));
      QCOMPARE(prints[0]->fontName, QString::fromUtf8(b.font));
      QVERIFY2(prints[0]->fontSize == b.size, qPrintable(control));
      QVERIFY2(prints[0]->align == b.align, qPrintable(control));
    }
  }

  // The frame, its rules and the signature lines; the hidden boxes never print.
  void rulesAndHiddenBoxes() {
    fill();
    g列印起 = "-8";
    g列印迄 = "098120001";
    rpt工作單_噴墨 r;
    const Document& doc = r.run();
    const auto& lines = doc.page(0).lines;
    // Four frame lines, four full-width rules, two short ones, five vertical ones and three
    // signature lines make 18. Together with the checks below, the count leaves no room for an
    // unexpected line.
    QCOMPARE(int(lines.size()), 18);
    // Takes a line without the margins and adds the 400 twips on both axes. QLine compares its
    // ends in order, so a line drawn from right to left would not match. The width of 15 twips is
    // 0.75 point.
    auto has = [&](QLine l, qn::report::LineStyle style) {
      for (const auto& item : lines)
        if (item.line == l.translated(400, 400) && item.style == style && item.width == 15) return true;
      return false;
    };
    using S = qn::report::LineStyle;
    QVERIFY(has({180, 1170, 10800, 1170}, S::Dot));
    QVERIFY(has({180, 5760, 10800, 5760}, S::Dot));
    QVERIFY(has({180, 1170, 180, 5760}, S::Dot));
    QVERIFY(has({10800, 1170, 10800, 5760}, S::Dot));
    // The rows are 810 twips high, counted from the frame's top at 1170.
    for (int y : {1980, 2790, 3600, 4410}) QVERIFY(has({180, y, 10800, y}, S::Solid));
    // This rule breaks between 5130 and 10080 so that the remark box, from 5220 to 9990, can run
    // through both of the lower rows.
    QVERIFY(has({180, 5085, 5130, 5085}, S::Solid));
    QVERIFY(has({10080, 5085, 10800, 5085}, S::Solid));
    QVERIFY(has({1620, 1170, 1620, 5760}, S::Solid));
    // The divider stops at 3600 and resumes at 4410, leaving the row between them undivided for
    // the destination, which runs across to 10725.
    QVERIFY(has({5130, 1170, 5130, 3600}, S::Solid));
    QVERIFY(has({5130, 4410, 5130, 5760}, S::Solid));
    QVERIFY(has({6570, 1170, 6570, 3600}, S::Solid));
    QVERIFY(has({10080, 4410, 10080, 5760}, S::Solid));
    for (int x : {1440, 5040, 8640}) QVERIFY(has({x, 6390, x + 1980, 6390}, S::Solid));
    // These columns reach the paper only through composed boxes: the destination joins the
    // vendor's name and address, the date is put into words.
    for (const char* hidden : {"txt廠商簡稱", "txt送貨地址", "txt訂單日期"})
      QVERIFY(doc.textsOf(QString::fromUtf8(hidden)).isEmpty());
  }

  // Two tickets on each inkjet sheet, one on each half-size form set to
  // 8.5 × 5.5 inches page by page; every order of the range, by number.
  void ticketsPerPage_data() {
    QTest::addColumn<bool>("xp");
    QTest::addColumn<QList<int>>("tops");  // the top of each ticket's number, page by page
    // The second inkjet ticket sits one band of 7380 twips lower, at 8500; the third starts a new
    // sheet and is back at 1120.
    QTest::newRow("噴墨") << false << QList<int>{400 + 720, 400 + 7380 + 720, 400 + 720};
    QTest::newRow("xp") << true << QList<int>{500 + 720, 500 + 720, 500 + 720};
  }
  void ticketsPerPage() {
    QFETCH(bool, xp);
    QFETCH(QList<int>, tops);
    fill();
    const auto r = ticket(xp, "-9", "");
    const Document& doc = r->run();
    QCOMPARE(doc.pageCount(), xp ? 3 : 2);
    QCOMPARE(doc.textsOf("txt訂單單號"), (QStringList{"098120001", "098120002", "098120003"}));
    QList<int> seen;
    for (int p = 0; p < doc.pageCount(); ++p) {
      for (const TextItem* n : printsOf(doc, p, "txt訂單單號")) seen << n->rect.top();
      const auto& page = doc.page(p);
      QCOMPARE(page.customPaper, xp);
      // In twips, 1440 to the inch, 8.5 × 5.5 inches are 12240 × 7920.
      if (xp) QCOMPARE(page.size(), QSize(12240, 7920));
      QCOMPARE(page.leftMargin, 400);
      QCOMPARE(page.topMargin, xp ? 500 : 400);
      QCOMPARE(page.rightMargin, xp ? 200 : 400);
      QCOMPARE(page.bottomMargin, 0);
      QCOMPARE(page.orientation, qn::report::Orientation::Portrait);
    }
    QCOMPARE(seen, tops);
    // Two tickets fit a letter sheet as well as A4: 400 + 2 × 7380 ≤ 15840.
    QVERIFY(400 + 2 * 7380 <= 15840);
  }

  // What a ticket composes from its order.
  void composedBoxes_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("inkjetDestination");
    QTest::addColumn<QString>("xpDestination");
    QTest::newRow("full") << "098120001" << "98 年 12 月5 日" << "3　車" << "下游廠　台中市西區五權路1號"
                          << "下游廠　台中市舊址";
    // The wide space between name and address is printed even when both are empty, so the
    // destination still yields one text, while the empty quantity yields none.
    QTest::newRow("no quantity, no destination") << "098120002" << "99 年 1 月5 日" << "" << "　" << "　";
    // The inkjet ticket finds no vendor to take an address from and ends after the space; the
    // half-size ticket still has the saved address.
    QTest::newRow("a destination no vendor has") << "098120003" << "98 年 12 月21 日" << "" << "不明廠　"
                                                 << "不明廠　高雄市";
  }
  void composedBoxes() {
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, quantity);
    QFETCH(QString, inkjetDestination);
    QFETCH(QString, xpDestination);
    fill();
    g列印起 = "-8";
    g列印迄 = number;
    rpt工作單_噴墨 inkjet;
    rpt工作單_xp xp;
    // Both layouts run over the same range in the globals. The casts give the list one element
    // type, and the address comparison below picks the expected destination.
    for (qn::report::Report* r : {static_cast<qn::report::Report*>(&inkjet), static_cast<qn::report::Report*>(&xp)}) {
      const Document& doc = r->run();
      QCOMPARE(doc.textsOf("txt訂單單號"), QStringList{number});
      QCOMPARE(doc.textsOf("fld訂單日期"), QStringList{date});
      // An empty box prints nothing.
      QCOMPARE(doc.textsOf("txt進紙數量"), quantity.isEmpty() ? QStringList{} : QStringList{quantity});
      QCOMPARE(doc.textsOf("fld送貨地址"), QStringList{r == &xp ? xpDestination : inkjetDestination});
    }
  }

  // The vendors cannot be read: the inkjet ticket prints without the address, and says nothing.
  void aFailedAddressReadPrintsWithoutIt() {
    fill();
    t.db->execute("DROP TABLE [廠商資料]");
    const auto r = ticket(false, "-8", "098120001");
    // The short name comes from the order itself, so it survives the loss of the vendor table;
    // only the part after the wide space is missing.
    QCOMPARE(r->run().textsOf("fld送貨地址"), QStringList{"下游廠　"});
    QCOMPARE(t.ui->texts(), QStringList{});
  }

  void ranges_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("tickets");
    QTest::newRow("one order") << "-8" << "098120002" << QStringList{"098120002"};
    QTest::newRow("all") << "-9" << "" << QStringList{"098120001", "098120002", "098120003"};
    // Ten z's sort after every order number, so they stand for an open end.
    QTest::newRow("a range") << "098120002" << "zzzzzzzzzz" << QStringList{"098120002", "098120003"};
    QTest::newRow("both ends included") << "098120001" << "098120002" << QStringList{"098120001", "098120002"};
    // Without "-9" an empty last bound is an ordinary bound, and no order number sorts at or below
    // an empty text.
    QTest::newRow("an empty last bound") << "098120001" << "" << QStringList{};
    // The quote sorts before the digits, so both bounds lie below 098120001 and nothing falls
    // between them.
    QTest::newRow("a quote") << "0981'" << "0981'z" << QStringList{};
  }
  void ranges() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, tickets);
    fill();
    g列印起 = from;
    g列印迄 = to;
    rpt工作單_xp r;
    QCOMPARE(r.run().textsOf("txt訂單單號"), tickets);
  }

  void theDateInWords_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("words");
    QTest::newRow("year 98") << "0981205" << "98 年 12 月5 日";
    QTest::newRow("year 100") << "1000101" << "100 年 1 月1 日";
    // An empty date does not leave the words blank; each part reads as 0.
    QTest::newRow("empty") << "" << "0 年 0 月0 日";
  }
  void theDateInWords() {
    QFETCH(QString, date);
    QFETCH(QString, words);
    QCOMPARE(qn::orders::工作單報表::日期文字(date), words);
  }

  // The half-size forms reach the PDF at 8.5 × 5.5 inches, page by page.
  void theHalfSizePaperInThePdf() {
    fill();
    g列印起 = "-9";
    g列印迄 = "";
    rpt工作單_xp r;
    const QString path = dir_.filePath("xp.pdf");
    qn::report::writePdf(r.run(), path);
    // A point is 1/72 inch: 8.5 × 72 = 612 and 5.5 × 72 = 396.
    QCOMPARE(pdfPages(path), (QList<QSizeF>{{612, 396}, {612, 396}, {612, 396}}));
  }

  // ---- The print panel of the order window -----------------------------------------------------

  void enteringPrintMode() {
    fill();
    // The orders are stored before the window opens, so the panel can propose the newest of them.
    frm訂單作業系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    auto* p = w.列印面板_工作單;
    QCOMPARE(p->Label22->text(), QString("選擇印表機"));
    QCOMPARE(p->sopt選擇報表[0]->text(), QString("噴墨or雷射"));
    QCOMPARE(p->sopt選擇報表[1]->text(), QString("點陣"));
    QVERIFY(p->sopt選擇報表[0]->isChecked());
    QVERIFY(p->sopt條件設定[0]->isChecked());
    // In 新增 the newest order is still the window's own.
    QCOMPARE(p->lbl列印單筆->text(), QString("098120003"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("098120003"));
    // The proposed range thus runs from the newest order to an open end.
    QCOMPARE(p->txt列印範圍[1]->text(), QString(10, 'z'));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
      QVERIFY(!w.按鈕(QString::fromUtf8(k))->isEnabled());
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    // The box turns typed letters into capitals. The range option is chosen first, as a user would
    // before typing.
    typeOver(p->txt列印範圍[0], "098a");
    QCOMPARE(p->txt列印範圍[0]->text(), QString("098A"));
    // Back to where the print key was pressed.
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.目前模式(), qn::common::模式::新增);
    QVERIFY(w.按鈕("save")->isEnabled());
  }

  // The preview of the order on screen, and the half-size forms printed
  // (here into a PDF) at their size.
  void previewAndPrint() {
    fill();
    frm訂單作業系統 w;
    QVERIFY(qn::test::showActive(w));
    // Without this the panel would offer the newest order, 098120003; the check below shows that
    // it follows the order on screen instead.
    w.顯示所選資料("098120002");
    press(w, Qt::Key_F4);
    auto* p = w.列印面板_工作單;
    {
      QStringList shown;
      // The watch must exist before the click that opens the preview. The texts are copied out
      // inside the callback, and the block ends this watch before the next one is made.
      qn::test::PreviewWatch preview([&](qn::report::PreviewWindow& pw) { shown = pw.document().textsOf("txt訂單單號"); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(shown, QStringList{"098120002"});
      QCOMPARE(t.ui->texts(), QStringList{});
    }
    // Every order on the half-size forms: each previewed page is one.
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    QTest::mouseClick(p->sopt條件設定[1], Qt::LeftButton);
    {
      QList<QSize> sizes;
      qn::test::PreviewWatch preview([&](qn::report::PreviewWindow& pw) {
        // A page without its own paper size gives an invalid QSize, which cannot equal any
        // expected size.
        for (const auto& page : pw.document().pages) sizes << (page.customPaper ? page.size() : QSize());
      });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(sizes, (QList<QSize>{{12240, 7920}, {12240, 7920}, {12240, 7920}}));
    }
    const QString path = dir_.filePath("printed.pdf");
    // The path is captured by value because the setup stays installed until cleanup, after this
    // function's variables are gone.
    qn::report::setPrinterSetup([path](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    });
    // The answer to the printer dialog has to be lined up before the click that asks for it.
    t.ui->answerPrinter(true);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->printerRequests(), 1);
    QCOMPARE(t.ui->texts(), QStringList{});
    QCOMPARE(pdfPages(path), (QList<QSizeF>{{612, 396}, {612, 396}, {612, 396}}));
  }

  // The option is the index of the condition button: 0 for the order on screen, 1 for all orders,
  // 2 for the range. Only option 2 uses the two bounds.
  void nothingToPrint_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("orders");
    QTest::addColumn<bool>("company");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString none = "查無任何資料!";
    QTest::newRow("an empty last bound") << 2 << "098120001" << "" << true << true << none << "訊息";
    // Reversed bounds are not swapped; they simply select nothing.
    QTest::newRow("first bound above the last") << 2 << "098120003" << "098120001" << true << true << none << "訊息";
    QTest::newRow("no order at all") << 0 << "" << "" << false << true << none << "訊息";
    // Orders exist here, so the complaint must be about the company row, with a title of its own.
    QTest::newRow("no company row") << 1 << "" << "" << true << false << "「公司基本資料」沒有任何資料!" << "印表錯誤";
  }
  void nothingToPrint() {
    QFETCH(int, option);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, orders);
    QFETCH(bool, company);
    QFETCH(QString, message);
    QFETCH(QString, title);
    if (orders) fill();
    // The row is removed before the window is built, so neither the window nor the print finds it.
    if (!company) t.db->execute("DELETE FROM [公司基本資料]");
    frm訂單作業系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    auto* p = w.列印面板_工作單;
    QTest::mouseClick(p->sopt條件設定[option], Qt::LeftButton);
    if (option == 2) {
      p->txt列印範圍[0]->setText(from);
      p->txt列印範圍[1]->setText(to);
    }
    qn::test::PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 0);
    // Comparing the whole list also proves that the message is shown once and no second one
    // follows.
    QCOMPARE(t.ui->texts(), QStringList{message});
    QCOMPARE(t.ui->lastTitle(), title);
  }
};

// The include after this line is needed because the Q_OBJECT class is declared in this source
// file, so moc's output has to be compiled into it.
QTEST_MAIN(TestWorkTicket)
#include "test_workticket.moc"
