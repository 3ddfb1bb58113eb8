// The customer printouts on the page model: the list, the card, the name
// strips and the address labels, and each of them written out as PDF.
#include <QTemporaryDir>
#include <QtTest>

#include "core/sysuser.h"
#include "customers/customerreports.h"
#include "customers/rptbulkmail.h"
#include "platform/report/painter.h"
#include "tests/customers/customerfixture.h"
#include "tests/customers/pdfcheck.h"

using namespace qn::customers;
using qn::report::Document;
using qn::test::addCustomer;

namespace {
// Pads the number to four digits, so code(7) is C0007 and text order equals number order up to
// 9999.
QString code(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QChar('0')); }

// Every text of a control, with the index of the page it stands on.
QList<int> pagesOf(const Document& doc, const QString& control) {
  // A page appears once for each matching text, so count(0) on the result gives the number of such
  // texts on the first page.
  QList<int> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const auto& t : doc.page(p).texts)
      if (t.control == control) out << p;
  return out;
}

// The margins of a page, left, top, right, bottom.
QList<int> marginsOf(const qn::report::Page& p) { return {p.leftMargin, p.topMargin, p.rightMargin, p.bottomMargin}; }

// Returns the first match on the page, or null if there is none. The pointer leads into the
// document, so it must not outlive the report that ran it.
const qn::report::TextItem* textOf(const Document& doc, int page, const QString& control) {
  for (const auto& t : doc.page(page).texts)
    if (t.control == control) return &t;
  return nullptr;
}
}  // namespace

// Each test stores customers, sets the globals that the reports read, runs a report and checks the
// Document that run() returns. Positions are in twips from the paper's edge, so the expected
// numbers are written as margin plus section top plus the control's own offset. No printer or
// window takes part; the last test also writes each layout to PDF and measures the pages.
class TestCustomerReports : public QObject {
  Q_OBJECT

  qn::test::CustomerTables t;
  QTemporaryDir dir_;

  // A placeholder can stand for a value but not for a column name, so the column goes into the SQL
  // text and must be a fixed name from the test. The customer has to be added first, since the
  // update changes no row for an unknown code.
  void set(const QString& code, const QString& column, const QVariant& value) {
    t.db->execute(QString("UPDATE [客戶資料] SET [%1] = ? WHERE [客戶代號] = ?").arg(column), {value, code});
  }
  // Sets the pair of globals that choose the customers, and must be called before run(). A
  // from-value of -9 means all, and -8 means the one customer whose code is in the to-value; other
  // pairs are the two inclusive ends of a range.
  void range(const QString& from, const QString& to) {
    g列印起 = from;
    g列印迄 = to;
  }
  // Puts a customer on the bulk-mail list of one workstation. The code is not checked against the
  // customer table, which lets a test list a customer that does not exist.
  void addMail(const QString& code, int serial, const QString& station) {
    t.db->execute("INSERT INTO [大宗郵件] ([客戶代號],[聯絡人],[序],[工作站]) VALUES (?,?,?,?)",
                  {code, "聯絡人" + code, serial, station});
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    g公司名稱 = "Kestrova有限公司";
    // Tests that set no range of their own cover all customers.
    range("-9", "");
  }
  void cleanup() { t.ui.reset(); }

  // ---- The list -----------------------------------------------------------------------------

  void listLongerThanAPageRepeatsItsHeadingAndCountsOnceAtTheEnd() {
    // Stored from 80 down to 1, so the ascending order checked below has to come from the report.
    for (int i = 80; i >= 1; --i) addCustomer(*t.db, code(i), QString("客%1").arg(i), {"02-1234", "", "台北市"});
    rpt客戶名冊資料表2 r;
    const Document& doc = r.run();

    // 80 rows at 35 to a page are 35, 35 and 10.
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList({"1", "2", "3"}));
    QCOMPARE(doc.count("客戶名冊資料表"), 3);
    QCOMPARE(doc.count("通　　　訊　　　地　　　址"), 3);
    QCOMPARE(doc.textsOf("txt公司名稱"), QStringList(3, "Kestrova有限公司"));
    QCOMPARE(doc.textsOf("txt列表日期"), QStringList(3, "98/12/21"));
    // The total once, after the last row, on the last page.
    QCOMPARE(doc.textsOf("txt筆數"), QStringList({"80"}));
    // Page indexes start at 0, so 2 is the third page.
    QCOMPARE(pagesOf(doc, "txt筆數"), QList<int>({2}));
    QCOMPARE(doc.count("合　　計："), 1);
    // Rows in code order, 35 to a full page, each page's first row under its heading.
    const QStringList codes = doc.textsOf("txt客戶代號");
    QCOMPARE(codes.size(), 80);
    QCOMPARE(codes.first(), code(1));
    QCOMPARE(codes.last(), code(80));
    QCOMPARE(pagesOf(doc, "txt客戶代號").count(0), 35);
    QCOMPARE(pagesOf(doc, "txt客戶代號").count(1), 35);
    for (int p = 0; p < 3; ++p) {
      // The point is the 400 margin plus the control's left 90 and the heading's height 2085, each
      // with the 15 by which a row's text is set in: (505, 2500). The check for null comes first
      // because the next line reads through the pointer.
      QVERIFY(doc.textAt(p, 400 + 90 + 15, 400 + 2085 + 15));
      QCOMPARE(doc.textAt(p, 400 + 90 + 15, 400 + 2085 + 15)->control, QString("txt客戶代號"));
      QCOMPARE(doc.textAt(p, 400 + 3960, 400 + 540)->text, QString("客戶名冊資料表"));
      QCOMPARE(doc.textAt(p, 400 + 10080, 400 + 1440)->text, QString::number(p + 1));
    }
    QCOMPARE(doc.textAt(0, 400 + 90 + 15, 400 + 2085 + 15)->text, code(1));
    // Page one ends with row 35, so the second page starts with customer 36.
    QCOMPARE(doc.textAt(1, 400 + 90 + 15, 400 + 2085 + 15)->text, code(36));
  }

  void listPlacesItsControlsWithTheirFonts() {
    addCustomer(*t.db, "C0001", "甲客", {"02-1234", "12345678", "台北市中山路1號"});
    rpt客戶名冊資料表2 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    const auto& page = doc.page(0);
    QCOMPARE(marginsOf(page), QList<int>({400, 400, 400, 1000}));
    QVERIFY(!page.customPaper);

    const auto* company = textOf(doc, 0, "txt公司名稱");
    // Left is the 400 margin plus 90; top is the margin itself, as the company name starts the
    // heading.
    QCOMPARE(company->rect, QRect(490, 400, 10710, 540));
    QCOMPARE(company->fontName, QString("標楷體"));
    QCOMPARE(company->fontSize, 20.0);
    QCOMPARE(company->align, qn::report::Align::Center);
    const auto* title = doc.find("客戶名冊資料表");
    QCOMPARE(title->fontSize, 18.0);
    QCOMPARE(title->fontName, QString("標楷體"));
    // The first row starts at 2485. A row is 375 high, so the footer starts at 2860 and its count,
    // 60 lower, at 2920.
    const int row = 400 + 2085;
    QCOMPARE(textOf(doc, 0, "txt統一編號")->rect, QRect(400 + 5310 + 15, row + 15, 870, 315));
    QCOMPARE(textOf(doc, 0, "txt統一編號")->align, qn::report::Align::Center);
    QCOMPARE(textOf(doc, 0, "txt通訊地址")->text, QString("台北市中山路1號"));
    QCOMPARE(textOf(doc, 0, "txt通訊地址")->fontName, QString("新細明體"));
    QCOMPARE(textOf(doc, 0, "txt通訊地址")->fontSize, 10.0);
    QCOMPARE(textOf(doc, 0, "txt電話1")->text, QString("02-1234"));
    QCOMPARE(textOf(doc, 0, "txt傳真號碼")->text, QString("02-2222"));
    QCOMPARE(textOf(doc, 0, "txt聯絡人")->text, QString("王先生"));
    // The footer follows the single row.
    QCOMPARE(textOf(doc, 0, "txt筆數")->rect, QRect(400 + 1170, row + 375 + 60, 540, 270));
    QCOMPARE(textOf(doc, 0, "txt筆數")->text, QString("1"));
    // Dotted line over the headings, each heading underlined, a line under every row.
    int dotted = 0, headingLines = 0, rowLines = 0;
    // The three kinds of line are told apart by height: the dotted one at 2110, the heading
    // underlines at 2470 and the row's line at 2845. The row's line must also match in both ends,
    // from 490 to 11200.
    for (const auto& l : page.lines) {
      if (l.line.y1() == 400 + 1710 && l.style == qn::report::LineStyle::Dot) ++dotted;
      if (l.line.y1() == 400 + 2070) ++headingLines;
      if (l.line.y1() == row + 360 && l.line == QLine(490, row + 360, 11200, row + 360)) ++rowLines;
    }
    QCOMPARE(dotted, 1);
    QCOMPARE(headingLines, 7);
    QCOMPARE(rowLines, 1);
  }

  // The three range encodings of the print panel, as the list and the strips read them.
  void rangeSelectsTheRows_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("codes");
    // The key contains an apostrophe, so it must reach the query as a value and not break the SQL
    // text.
    QTest::newRow("one record") << "-8" << "B'2" << QStringList{"B'2"};
    QTest::newRow("one missing record") << "-8" << "" << QStringList{};
    QTest::newRow("all, in code order") << "-9" << "" << QStringList{"A1", "B'2", "C3", "中1"};
    QTest::newRow("range, both ends") << "A1" << "C3" << QStringList{"A1", "B'2", "C3"};
    // An empty from-key lies below every code and so works as an open start; 中1 sorts after z and
    // drops out.
    QTest::newRow("default range ends at z") << "" << "zzzzzzzzzz" << QStringList{"A1", "B'2", "C3"};
    QTest::newRow("reversed range") << "C3" << "A1" << QStringList{};
    // An empty to-key is not an open end: no code is at or below empty text, so nothing is
    // selected.
    QTest::newRow("emptied to-key") << "A1" << "" << QStringList{};
  }
  void rangeSelectsTheRows() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, codes);
    // Stored out of order, so the expected order has to come from the reports.
    for (const char* c : {"中1", "C3", "A1", "B'2"}) addCustomer(*t.db, QString::fromUtf8(c), "客");
    range(from, to);
    rpt客戶名冊資料表2 list;
    QCOMPARE(list.run().textsOf("txt客戶代號"), codes);
    rpt客戶名冊資料表 card;
    QCOMPARE(card.run().textsOf("txt客戶代號"), codes);
    rpt客戶名條列印_橫印 strips;
    const Document& doc = strips.run();
    // The strips print the name and not the code, so they can be compared with the expected codes
    // by number alone.
    QCOMPARE(doc.textsOf("fld客戶全銜").size(), codes.size());
    // Without customers the number of pages is left unchecked; otherwise each strip is a sheet of
    // its own.
    if (!codes.isEmpty()) QCOMPARE(doc.pageCount(), codes.size());
  }

  // ---- The card -----------------------------------------------------------------------------

  void creationDateText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    // The stored text is three digits of year, two of month and two of day: 098, 12, 21. Each part
    // is turned into a number, which drops the leading zeros.
    QTest::newRow("98/12/21") << "0981221" << "98 年 12 月 21 日";
    QTest::newRow("no leading zeros") << "0990105" << "99 年 1 月 5 日";
    QTest::newRow("year 100") << "1000105" << "100 年 1 月 5 日";
    QTest::newRow("empty") << "" << "0 年 0 月 0 日";
    QTest::newRow("blanks") << "   " << "0 年 0 月 0 日";
    // Each part is read by itself: ab becomes 0 while the year 98 and the day 21 are kept.
    QTest::newRow("part without digits") << "098ab21" << "98 年 0 月 21 日";
  }
  void creationDateText() {
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    // Calls the conversion directly; the card test below checks the same text in its place on the
    // page.
    QCOMPARE(qn::common::建檔日期文字(stored), printed);
  }

  void cardPrintsOneBlockPerCustomerWithTheDateRewritten() {
    // Five customers are one more than a page holds, so the last card has to start a second page.
    for (int i = 1; i <= 5; ++i) addCustomer(*t.db, code(i), QString("客%1").arg(i), {"02-1234", "", "台北市"});
    set(code(1), "建檔日期", "0981221");
    set(code(2), "建檔日期", "0990105");
    set(code(1), "EMAIL", "a@b.tw");
    set(code(1), "版費", 1500);
    set(code(1), "全紙價格", 98765);
    rpt客戶名冊資料表 r;
    const Document& doc = r.run();

    // Four blocks of 3195 twips below the 1650 heading fit on a page.
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList({"1", "2"}));
    QCOMPARE(doc.textsOf("txt公司名稱"), QStringList(2, "Kestrova有限公司"));
    QCOMPARE(doc.textsOf("txt列表日期"), QStringList(2, "98/12/21"));
    QCOMPARE(pagesOf(doc, "txt客戶代號"), QList<int>({0, 0, 0, 0, 1}));
    // The card's bottom margin is 300, against 1000 on the list. On A4, 16838 twips high, four
    // blocks end at 400 + 1650 + 4 × 3195 = 14830; a fifth would end at 18025, beyond the paper.
    QCOMPARE(doc.page(0).bottomMargin, 300);

    // The creation date of each customer; an empty one prints as 0 年 0 月 0 日.
    QCOMPARE(doc.textsOf("txt建檔日期"), QStringList({"98 年 12 月 21 日", "99 年 1 月 5 日", "0 年 0 月 0 日",
                                                      "0 年 0 月 0 日", "0 年 0 月 0 日"}));
    // The first block starts at 2050 and each following one 3195 lower, so the second is at 5245
    // and the third at 8440.
    const int top = 400 + 1650;
    // The date's box begins 45 inside its caption's room and ends at the block's rule.
    QCOMPARE(doc.textAt(0, 400 + 8865, top + 90)->text, QString("98 年 12 月 21 日"));
    // QRect::right() is left plus width minus 1, so 1 is added to get the true edge.
    QCOMPARE(doc.textAt(0, 400 + 8865, top + 90)->rect.right() + 1, 400 + 10710);
    QCOMPARE(doc.textAt(0, 400 + 8865, top + 3195 + 90)->text, QString("99 年 1 月 5 日"));
    QCOMPARE(doc.textAt(0, 400 + 8865, top + 2 * 3195 + 90)->text, QString("0 年 0 月 0 日"));
    QCOMPARE(doc.textAt(0, 400 + 1440, top + 90)->text, code(1));
    QCOMPARE(doc.textAt(0, 400 + 1440, top + 3195 + 90)->text, code(2));
    // The fifth customer stands at the same height as the first, since the heading is repeated on
    // page two.
    QCOMPARE(doc.textAt(1, 400 + 1440, top + 90)->text, code(5));
    QCOMPARE(doc.textAt(0, 400 + 1440, top + 2520)->text, QString("a@b.tw"));
    QCOMPARE(doc.textAt(0, 400 + 270, top + 2520)->text, QString(" E - MAIL："));
    QCOMPARE(doc.textAt(0, 400 + 8910, top + 1440)->text, QString("1500"));
    // The test never sets this value; it is the 5 that addCustomer stores by default. The percent
    // sign is a separate text to its right.
    QCOMPARE(doc.textAt(0, 400 + 8910, top + 630)->text, QString("5"));
    QCOMPARE(doc.textAt(0, 400 + 8910, top + 630)->align, qn::report::Align::Center);
    QCOMPARE(doc.textAt(0, 400 + 9270, top + 630)->text, QString("%"));
    QCOMPARE(doc.textAt(0, 400 + 1440, top + 1710)->text, QString("台北市"));
    QCOMPARE(doc.textAt(0, 400 + 1440, top + 90)->fontSize, 11.0);
    // The hidden full-sheet price never prints, nor its caption.
    QCOMPARE(doc.count("98765"), 0);
    QCOMPARE(doc.count("全紙價格："), 0);
    // Not even an empty text may be left in the document for the hidden control.
    QVERIFY(doc.textsOf("txt全紙價格").isEmpty());
    // Each block between its two lines.
    int lines = 0;
    // The two x values, 580 and 11110, pick out the full-width lines of the blocks. Four blocks
    // with two lines each give 8.
    for (const auto& l : doc.page(0).lines)
      if (l.line.x1() == 400 + 180 && l.line.x2() == 400 + 10710) ++lines;
    QCOMPARE(lines, 8);
  }

  // ---- Name strips and labels ------------------------------------------------------------------

  void verticalStripsGiveOneCustomSheetPerCustomer() {
    // Stored out of order; the sheets must come out as C1, C2, C3.
    for (const char* c : {"C3", "C1", "C2"}) addCustomer(*t.db, c, QString("客") + c);
    set("C2", "客戶全銜", QVariant());
    set("C1", "通訊地址", "台北市中山北路二段1號");
    rpt客戶名條列印_直式 r;
    const Document& doc = r.run();

    QCOMPARE(doc.pageCount(), 3);
    for (const auto& p : doc.pages) {
      QVERIFY(p.customPaper);
      // In points this is 385.2 by 107.5, the size that the PDF test expects for a strip.
      QCOMPARE(p.size(), QSize(7704, 2150));
      QCOMPARE(p.orientation, qn::report::Orientation::Portrait);
      QCOMPARE(marginsOf(p), QList<int>({600, 250, 0, 0}));
    }
    QCOMPARE(doc.textsOf("fld客戶全銜"), QStringList({"客C1有限公司　收", "　收", "客C3有限公司　收"}));
    QVERIFY(doc.textsOf("txt客戶全銜").isEmpty());  // hidden: the source of the addressee line only

    const auto* address = doc.textAt(0, 600 + 810, 250 + 180);
    QVERIFY(address);
    QCOMPARE(address->text, QString("台北市中山北路二段1號"));
    // On Windows a leading @ names the variant of an East Asian font whose characters are turned
    // for vertical writing.
    QCOMPARE(address->fontName, QString("@新細明體"));
    QVERIFY(address->vertical);
    // Its box ends 1.5 points above the name's (an address of two lines stands clear of it).
    QCOMPARE(address->rect.size(), QSize(5490, 420));
    const auto* name = doc.textAt(0, 600 + 630, 250 + 630);
    QCOMPARE(name->control, QString("fld客戶全銜"));
    QVERIFY(name->vertical);
    QCOMPARE(name->fontSize, 14.0);
    const auto* to = doc.textAt(0, 600 + 270, 250 + 180);
    QCOMPARE(to->text, QString("TO："));
    QCOMPARE(to->fontName, QString("新細明體"));
    // The caption stays upright in the plain font even on the vertical strip.
    QVERIFY(!to->vertical);
  }

  void horizontalStripsUseTheHorizontalFont() {
    addCustomer(*t.db, "C1", "甲", {"", "", "台中市"});
    rpt客戶名條列印_橫印 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    // Goes through all texts of the sheet, captions included, because a single vertical font left
    // behind would print turned.
    for (const auto& text : doc.page(0).texts) {
      QCOMPARE(text.fontName, QString("新細明體"));
      QVERIFY(!text.vertical);
    }
    QCOMPARE(doc.textAt(0, 600 + 810, 250 + 180)->text, QString("台中市"));
    QCOMPARE(doc.textAt(0, 600 + 630, 250 + 630)->text, QString("甲有限公司　收"));
  }

  void labelsPrintThisWorkstationsBulkMailListInCodeOrder() {
    // A to D are all customers, so D can be missing from the labels only because its list row
    // belongs to another workstation.
    for (const char* c : {"A", "B", "C", "D"}) addCustomer(*t.db, c, QString("客") + c);
    // The report picks the list rows by this same identifier, so the test must store exactly what
    // the function returns.
    const QString here = 取得登入識別碼();
    // The serials run C, A, B, against the code order, so a label run sorted by serial would fail
    // the check below.
    addMail("C", 1, here);
    addMail("A", 2, here);
    addMail("GONE", 3, here);  // no longer a customer
    addMail("B", 5, here);
    addMail("D", 1, "OTHER-PC\\clerk");  // another workstation's list
    // The labels read their recipients from the list named here, so it must be set before run().
    g標籤來源 = "大宗郵件";
    rpt客戶標籤_直印 vertical;
    const Document& doc = vertical.run();
    // Five list rows give three labels: GONE has no customer to join to, and D is on another
    // workstation's list.
    QCOMPARE(doc.textsOf("fld客戶全銜"), QStringList({"客A有限公司　收", "客B有限公司　收", "客C有限公司　收"}));
    QCOMPARE(doc.pageCount(), 3);
    QVERIFY(doc.page(2).customPaper);
    QCOMPARE(doc.page(2).size(), QSize(7704, 2150));
    QVERIFY(doc.textAt(0, 600 + 630, 250 + 630)->vertical);
    QCOMPARE(doc.count("聯絡人A"), 0);  // selected, not printed

    rpt客戶標籤_橫印 horizontal;
    QCOMPARE(horizontal.run().textsOf("fld客戶全銜").size(), 3);

    // No list named, nothing printed.
    g標籤來源.clear();
    // A new report object is used because the global is read when the report runs.
    rpt客戶標籤_橫印 none;
    QVERIFY(none.run().textsOf("fld客戶全銜").isEmpty());
  }

  // ---- The bulk-mail register ---------------------------------------------------------------

  // Every heading, caption and column of the register stands where the post
  // office's form has it, in its font, inside the register's own margins.
  void registerPlacesItsControlsOnTheForm() {
    addCustomer(*t.db, "C1", "甲客", {"", "", "台北市中山路1號"});
    addMail("C1", 1, 取得登入識別碼());
    // The sender's details are globals and are printed in the register's heading, so they are set
    // before run().
    g公司名稱 = "Kestrova有限公司";
    g公司地址 = "新北市中和區";
    g公司電話 = "02-22223333";
    rpt大宗郵件明細 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    const auto& page = doc.page(0);
    QCOMPARE(marginsOf(page), QList<int>({400, 400, 200, 1000}));
    QVERIFY(!page.customPaper);

    // One expected text on the form. Left is counted from the margin, while top is counted from
    // the paper's edge, because h, d and f already contain the 400 margin.
    struct Place {
      const char* control;
      const char* text;  // nullptr: not checked
      int left, top, width, height;
      const char* font;
      double size;
      bool centred;
    };
    // The heading is 2355 high and a row 420, so with a single recipient the row starts at 2755
    // and the total at 3175.
    const int h = 400, d = 400 + 2355, f = d + 420;  // tops of the heading, the row, the total
    const Place places[] = {
        {"Label1", "大宗郵件明細表", 3960, h + 90, 2970, 540, "標楷體", 18, true},
        {"Label16", "種　　類：", 90, h + 975, 1170, 330, "新細明體", 11, true},
        {"Label14", "頁　　次：", 7830, h + 975, 1170, 330, "新細明體", 11, true},
        {"txt頁次", "1", 8910, h + 975, 1080, 330, "新細明體", 11, false},
        // Smaller than the form's 11 points, to stay on one line inside its box.
        {"Label15", "寄  件  人：", 45, h + 1290, 1215, 330, "新細明體", 9.75, true},
        {"txt公司名稱", "Kestrova有限公司", 1170, h + 1290, 6570, 330, "新細明體", 11, false},
        {"Label6", "寄件日期：", 7830, h + 1290, 1170, 330, "新細明體", 11, true},
        {"txt印表日期", "98/12/21", 8910, h + 1290, 1080, 330, "新細明體", 11, false},
        {"Label17", "詳細地址：", 90, h + 1620, 1170, 330, "新細明體", 11, true},
        {"txt公司地址", "新北市中和區", 1170, h + 1620, 6570, 330, "新細明體", 11, false},
        {"Label18", "電話號碼：", 7830, h + 1620, 1170, 330, "新細明體", 11, true},
        {"txt電話", "02-22223333", 8910, h + 1620, 1890, 330, "新細明體", 11, false},
        {"Label2", "序號", 90, h + 2040, 495, 270, "新細明體", 11, true},
        {"Label10", "掛號號碼", 630, h + 2040, 900, 270, "新細明體", 11, true},
        {"Label3", "收件人姓名", 1575, h + 2040, 1170, 270, "新細明體", 11, true},
        {"Label13", "寄　達　地　址", 2790, h + 2040, 5085, 270, "新細明體", 11, false},
        {"Label11", "回執", 7920, h + 2040, 495, 270, "新細明體", 11, true},
        {"Label12", "航空", 8460, h + 2040, 495, 270, "新細明體", 11, true},
        {"Label19", "印刷物", 9000, h + 2040, 720, 270, "新細明體", 11, true},
        {"Label20", "重量", 9765, h + 2040, 495, 270, "新細明體", 11, true},
        {"Label21", "郵資", 10305, h + 2040, 495, 270, "新細明體", 11, true},
        {"txt序號", "1", 105, d + 15, 465, 360, "新細明體", 11, true},
        {"txt客戶簡稱", "甲客", 1590, d + 15, 1140, 360, "新細明體", 11, false},
        {"txt送貨地址", "台北市中山路1號", 2805, d + 15, 7980, 360, "新細明體", 11, false},
        {"Label22", "合　　計：", 90, f + 90, 1185, 270, "新細明體", 11, false},
        {"txt筆數", "1", 1170, f + 90, 630, 270, "新細明體", 11, true},
        {"Label23", "件", 1800, f + 90, 285, 270, "新細明體", 11, true},
    };
    for (const Place& w : places) {
      const QString name = QString::fromUtf8(w.control);
      const auto* item = textOf(doc, 0, name);
      // The pointer is checked before it is read, and the control's name is given so that a
      // failure in this long table can be traced.
      QVERIFY2(item, qPrintable(name));
      QCOMPARE(item->text, QString::fromUtf8(w.text));
      // The margin is added to left alone, since the tops in the table already include it.
      QCOMPARE(item->rect, QRect(400 + w.left, w.top, w.width, w.height));
      QCOMPARE(item->fontName, QString::fromUtf8(w.font));
      QCOMPARE(item->fontSize, w.size);
      // This tells centred texts from the rest, without saying which other alignment a text has.
      QCOMPARE(item->align == qn::report::Align::Center, w.centred);
    }

    // The dotted line above the headings, each heading underlined, a line
    // under the recipient and the dotted line under the total.
    QList<std::pair<QLine, qn::report::LineStyle>> expected = {
        {QLine(90, h + 1980, 10800, h + 1980), qn::report::LineStyle::Dot},
        {QLine(90, d + 405, 10800, d + 405), qn::report::LineStyle::Solid},
        {QLine(90, f + 450, 10800, f + 450), qn::report::LineStyle::Dot}};
    // One underline for each of the nine headings, as left and right ends. The address line runs
    // on to 8325, past its caption's box, which ends at 7875. Spelling out the first pair gives
    // the list its type, so that the others can be plain braces.
    for (auto [from, to] : {std::pair{90, 585}, {645, 1530}, {1575, 2745}, {2790, 8325}, {7920, 8415},
                            {8460, 8955}, {9000, 9720}, {9765, 10260}, {10305, 10800}})
      expected.append({QLine(from, h + 2340, to, h + 2340), qn::report::LineStyle::Solid});
    QList<std::pair<QLine, qn::report::LineStyle>> printed;
    for (const auto& l : page.lines) printed.append({l.line.translated(-400, 0), l.style});
    // Twelve lines are expected, all different. Equal numbers here, together with finding each of
    // them below, mean that no extra line was printed.
    QCOMPARE(printed.size(), expected.size());
    for (const auto& e : expected) QVERIFY2(printed.contains(e), qPrintable(QString("line at y %1").arg(e.first.y1())));
    // Nothing prints under the post office's columns.
    QCOMPARE(page.texts.size(), std::size(places));
  }

  // ---- PDF ------------------------------------------------------------------------------------

  void everyLayoutWritesItsPagesAsPdf_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("customers");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("size");  // points
    // Sizes in points: a strip is 7704 / 20 by 2150 / 20.
    const QSizeF a4(595.3, 841.9), strip(385.2, 107.5);
    // 36 customers are one more than the 35 rows of a page, and the card's 5 one more than its 4
    // blocks, so both need a second page.
    QTest::newRow("list") << 0 << 36 << 2 << a4;
    QTest::newRow("card") << 1 << 5 << 2 << a4;
    QTest::newRow("vertical strips") << 2 << 4 << 4 << strip;
    QTest::newRow("horizontal strips") << 3 << 4 << 4 << strip;
    // Four customers are stored but three are on the bulk-mail list, so the labels have one sheet
    // fewer than the strips.
    QTest::newRow("vertical labels") << 4 << 4 << 3 << strip;
    QTest::newRow("horizontal labels") << 5 << 4 << 3 << strip;
    QTest::newRow("bulk-mail register") << 6 << 4 << 1 << a4;
  }
  void everyLayoutWritesItsPagesAsPdf() {
    QFETCH(int, layout);
    QFETCH(int, customers);
    QFETCH(int, pages);
    QFETCH(QSizeF, size);
    for (int i = 1; i <= customers; ++i) addCustomer(*t.db, code(i), QString("客%1").arg(i), {"", "", "台北市"});
    // The mail rows are stored for every layout; the list, card and strips do not depend on them
    // and still cover all the customers.
    for (int i = 1; i <= 3; ++i) addMail(code(i), i, 取得登入識別碼());
    g標籤來源 = "大宗郵件";
    // Held through the base class, so all seven layouts share the steps after the switch. The
    // report must stay alive while writePdf reads the document that run() returns.
    std::unique_ptr<qn::report::Report> r;
    switch (layout) {
      case 0: r = std::make_unique<rpt客戶名冊資料表2>(); break;
      case 1: r = std::make_unique<rpt客戶名冊資料表>(); break;
      case 2: r = std::make_unique<rpt客戶名條列印_直式>(); break;
      case 3: r = std::make_unique<rpt客戶名條列印_橫印>(); break;
      case 4: r = std::make_unique<rpt客戶標籤_直印>(); break;
      case 5: r = std::make_unique<rpt客戶標籤_橫印>(); break;
      // Takes layout 6, the register; a new data row with a higher number would also end up here
      // until it gets a case.
      default: r = std::make_unique<rpt大宗郵件明細>(); break;
    }
    // Each layout has its own file name, so no check can read the PDF of an earlier row.
    const QString path = dir_.filePath(QString("layout%1.pdf").arg(layout));
    qn::report::writePdf(r->run(), path);
    const qn::test::PdfPages pdf = qn::test::pdfPages(path);
    QCOMPARE(pdf.count, pages);
    QCOMPARE(pdf.sizes.size(), pages);
    for (const QSizeF& s : pdf.sizes) {
      // One point of tolerance takes up the rounding of A4 and of twips to points; the message
      // gives the size that was found.
      QVERIFY2(qAbs(s.width() - size.width()) < 1 && qAbs(s.height() - size.height()) < 1,
               qPrintable(QString("%1 × %2").arg(s.width()).arg(s.height())));
    }
  }
};

QTEST_MAIN(TestCustomerReports)
#include "test_customerreports.moc"
