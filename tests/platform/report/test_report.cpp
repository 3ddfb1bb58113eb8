// The report engine on the page model: what text stands where on which page.

#include <QTemporaryDir>
#include <QtTest>

#include "platform/db/db.h"
#include "platform/report/format.h"
#include "platform/report/painter.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"
#include "tests/support/rows.h"

using namespace qn;
using namespace qn::report;

namespace {

// Rows of an array, given row by row.
db::RecordArray rowsOf(const QStringList& names, const QList<QStringList>& rows) {
  std::vector<QStringList> columns(static_cast<size_t>(names.size()));
  for (const QStringList& r : rows)
    for (int f = 0; f < names.size(); ++f) columns[static_cast<size_t>(f)] << r.value(f);
  return db::RecordArray(names, columns);
}

QString code(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QChar('0')); }

// Every text of a document with its page and box, for comparing two runs.
QStringList textsWithPlaces(const Document& doc) {
  QStringList out;
  for (const Page& p : doc.pages)
    for (const TextItem& t : p.texts)
      out << QStringLiteral("%1 %2,%3 %4 %5").arg(p.number).arg(t.rect.left()).arg(t.rect.top()).arg(t.control, t.text);
  return out;
}

// A statement-bound list over the 10,000 rows of [大表]: the page number in
// the page header, one line per row, the sum in the report footer.
class BigList : public Report {
 public:
  explicit BigList(const QString& cs) {
    page.setMargins(400, 400, 400, 1000);
    setDataSource(cs + ";", "SELECT * FROM [大表] ORDER BY [序]");
    pageHeader().height = 600;
    pageHeader().addSummary("txt頁次", {10080, 300, 720, 270}, Summary::PageNumber);
    pageHeader().addLabel("Label1", "明細表", {3960, 0, 2970, 540}).setFont("標楷體", 18);
    detail().height = 300;
    int x = 90;
    for (const char* c : {"代號", "名稱", "地址", "電話"}) {
      detail().addField(QStringLiteral("txt%1").arg(c), {x, 15, 1500, 270}, c);
      x += 1600;
    }
    detail().addField("txt日期", {x, 15, 900, 270}, "日期").setFormat("###/##/##");
    detail().addField("txt金額", {x + 1000, 15, 1000, 270}, "金額").setFormat("#,##0.00").right();
    detail().addLine("Line1", {90, 295, 10800, 295});
    reportFooter().height = 300;
    reportFooter().addSummary("txt合計", {9000, 0, 1500, 270}, Summary::Sum, "金額").setFormat("#,##0.00");
  }
  static constexpr int kPages = 205;  // 49 rows to a page
};

// Whether another workstation's save of one row goes through now, or finds
// the file held by a read still going on.
bool saveGoesThrough(const QString& cs) {
  const int limit = db::waitLimit();
  db::setWaitLimit(100);
  bool through = true;
  try {
    db::Connection w(cs);
    db::Transaction t(w);
    test::insertRow(w, "記事", {{"文字", "x"}});
    t.commit();
  } catch (const db::Error&) {
    through = false;
  }
  db::setWaitLimit(limit);
  return through;
}

// A list of the customer-list kind: page header with the page number, a
// heading group repeating on every page, one line per row, the row count in
// the report footer and "共 n 頁" in the page footer.
class ListLayout : public Report {
 public:
  static constexpr int kPageHeader = 600, kHeading = 400, kDetail = 375, kFooter = 300, kReportFooter = 435;
  int headingPrints = 0;

  ListLayout(const QString& cs, const QString& from, const QString& to) {
    title = "名冊";
    page.setMargins(400, 400, 400, 1000);
    setDataSource(cs + ";", "SELECT * FROM [名冊] WHERE [代號] BETWEEN ? AND ? ORDER BY [代號]", {from, to});
    pageHeader().height = kPageHeader;
    pageHeader().addLabel("Label1", "名冊資料表", {3960, 0, 2970, 540}).setFont("標楷體", 18).center();
    pageHeader().addLabel("Label12", "頁　　次：", {9000, 300, 1080, 270});
    pageHeader().addSummary("txt頁次", {10080, 300, 720, 270}, Summary::PageNumber);

    Group g = addGroup();
    g.header.height = kHeading;
    g.header.repeatOnEveryPage = true;
    g.header.addLabel("Label2", "代號", {90, 60, 900, 270}).center();
    g.header.addLabel("Label3", "名稱", {1080, 60, 2000, 270}).center();
    txt頁 = &g.header.addField("txt頁", {9000, 60, 720, 270});
    g.header.addLine("Line1", {90, 390, 10800, 390}).setStyle(LineStyle::Dot);
    g.header.onFormat = [this] { txt頁->text = QString::number(++headingPrints); };

    detail().height = kDetail;
    detail().addField("txt代號", {90, 60, 990, 270}, "代號");
    detail().addField("txt名稱", {1080, 60, 2000, 270}, "名稱");
    detail().addField("txt金額", {3200, 60, 1200, 270}, "金額").setFormat("#,##0").right();
    detail().addLine("Line2", {90, 360, 10800, 360});

    reportFooter().height = kReportFooter;
    reportFooter().addLabel("Label10", "合　　計：", {90, 60, 1080, 270});
    reportFooter().addSummary("txt筆數", {1170, 60, 540, 270}, Summary::Count).center();

    pageFooter().height = kFooter;
    pageFooter().addSummary("txt總頁數", {9000, 0, 720, 270}, Summary::PageCount);
  }

 private:
  Control* txt頁;
};
}

class TestReport : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString cs_;

 private slots:
  void initTestCase() {
    cs_ = db::connectionStringForFile(dir_.filePath("report.mdb"), "report-key");
    db::Connection c(cs_, db::Connection::Mode::Create);
    c.executeScript(
        "CREATE TABLE [名冊] ([代號] TEXT PRIMARY KEY, [名稱] TEXT, [金額] REAL, [全銜] TEXT);"
        "CREATE TABLE [大表] ([序] INTEGER PRIMARY KEY, [代號] TEXT, [名稱] TEXT, [地址] TEXT, [電話] TEXT,"
        " [日期] TEXT, [數量] REAL, [單價] REAL, [金額] REAL);"
        "CREATE TABLE [記事] ([文字] TEXT);");
    db::Transaction t(c);
    for (int i = 1; i <= 100; ++i)
      test::insertRow(c, "名冊",
                      {{"代號", code(i)}, {"名稱", QStringLiteral("客戶%1").arg(i)}, {"金額", i * 1000}, {"全銜", ""}});
    for (int i = 0; i < 10000; ++i)
      test::insertRow(c, "大表",
                      {{"序", i},
                       {"代號", code(i)},
                       {"名稱", QStringLiteral("上光股份有限公司%1").arg(i)},
                       {"地址", "台北市中正區重慶南路一段100號"},
                       {"電話", "02-23456789"},
                       {"日期", "0981221"},
                       {"數量", i % 50},
                       {"單價", 12.5},
                       {"金額", (i % 50) * 12.5}});
    t.commit();
  }

  void listRepeatsHeadingNumbersPagesAndCountsOnceAtTheEnd() {
    ListLayout r(cs_, code(3), code(97));  // 95 rows, bound by parameters
    const Document& doc = r.run();
    // A4: body from 400 + 600 + 400 to 16838 − 1000 − 300 holds 37 lines.
    const int bodyTop = 400 + ListLayout::kPageHeader + ListLayout::kHeading;
    const int bodyBottom = kA4Height - 1000 - ListLayout::kFooter;
    const int perPage = (bodyBottom - bodyTop) / ListLayout::kDetail;
    QCOMPARE(perPage, 37);
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList({"1", "2", "3"}));
    QCOMPARE(doc.textsOf("txt頁"), QStringList({"1", "2", "3"}));  // the heading's Format fired on every page
    QCOMPARE(r.headingPrints, 3);
    QCOMPARE(doc.textsOf("txt總頁數"), QStringList({"3", "3", "3"}));
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(doc.page(p).size(), QSize(kA4Width, kA4Height));
      QVERIFY(!doc.page(p).customPaper);
      QCOMPARE(doc.textAt(p, 400 + 3960, 400)->text, QString("名冊資料表"));
      QCOMPARE(doc.textAt(p, 400 + 10080, 700)->text, QString::number(p + 1));
      QCOMPARE(doc.textAt(p, 400 + 90, 400 + ListLayout::kPageHeader + 60)->text, QString("代號"));
      QCOMPARE(doc.textAt(p, 400 + 9000, bodyBottom)->text, QString("3"));  // page footer at the foot
      for (const TextItem& t : doc.page(p).texts)
        if (t.section == "Detail") QVERIFY2(t.rect.bottom() < bodyBottom, qPrintable(t.text));
    }
    // The first line of page 2 is the 38th row, right under the heading.
    QCOMPARE(doc.textAt(1, 400 + 90, bodyTop + 60)->text, code(3 + perPage));
    QCOMPARE(doc.textAt(1, 400 + 3200, bodyTop + 60)->text, QString("%L1").arg((3 + perPage) * 1000));
    QCOMPARE(doc.textsOf("txt代號").size(), 95);
    QCOMPARE(doc.textsOf("txt代號").first(), code(3));
    QCOMPARE(doc.textsOf("txt代號").last(), code(97));
    // The count prints once, after the last row.
    QCOMPARE(doc.textsOf("txt筆數"), QStringList({"95"}));
    const int lastRows = 95 - 2 * perPage;
    const TextItem* count = doc.textAt(2, 400 + 1170, bodyTop + lastRows * ListLayout::kDetail + 60);
    QVERIFY(count);
    QCOMPARE(count->text, QString("95"));
    QCOMPARE(count->section, QString("ReportFooter"));
    QCOMPARE(doc.count("合　　計："), 1);
    // Lines keep their twips too: the dotted heading line and one solid line per row.
    int dotted = 0;
    for (const Page& p : doc.pages)
      for (const LineItem& l : p.lines)
        if (l.control == "Line1") {
          ++dotted;
          QCOMPARE(l.style, LineStyle::Dot);
          QCOMPARE(l.line, QLine(490, 400 + ListLayout::kPageHeader + 390, 11200, 400 + ListLayout::kPageHeader + 390));
        }
    QCOMPARE(dotted, 3);
  }

  void aSecondRunStartsAfresh() {
    ListLayout r(cs_, code(1), code(5));
    r.run();
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textsOf("txt筆數"), QStringList({"5"}));
    QCOMPARE(doc.textsOf("txt頁次"), QStringList({"1"}));
  }

  void theReportHeaderOpensTheFirstPageOnly() {
    Report r;
    r.page.setCustomPaper(12240, 7920);
    r.page.setMargins(400, 500, 200, 0);
    QList<QStringList> data;
    for (int i = 0; i < 12; ++i) data << QStringList{QString::number(i)};
    r.取得欲列印陣列資料(rowsOf({"序"}, data));
    r.reportHeader().height = 1000;
    r.reportHeader().addLabel("Title", "報表開頭", {90, 0, 3000, 540});
    r.pageHeader().height = 500;
    r.pageHeader().addLabel("Heading", "頁首", {90, 0, 3000, 270});
    r.detail().height = 600;
    r.detail().addField("txt序", {90, 0, 1000, 270}, "序");
    const Document& doc = r.run();
    QCOMPARE(doc.count("報表開頭"), 1);
    QCOMPARE(doc.textAt(0, 490, 500)->text, QString("報表開頭"));
    QCOMPARE(doc.textAt(0, 490, 1500)->text, QString("頁首"));
    QCOMPARE(doc.textAt(0, 490, 2000)->text, QString("0"));
    QCOMPARE(doc.textAt(1, 490, 500)->text, QString("頁首"));
    QCOMPARE(doc.textAt(1, 490, 1000)->text, QString::number((7920 - 2000) / 600));
  }

  void groupsSumPerGroupPageAndReport() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.取得欲列印陣列資料(rowsOf({"客戶", "金額"}, {{"A", "100"}, {"A", "200"}, {"B", "50"},
                                                    {"C", "1000"}, {"C", "2000"}, {"C", "3000"}}));
    Group g = r.addGroup("客戶");
    g.header.height = 300;
    g.header.addField("txt客戶", {0, 0, 1000, 270}, "客戶");
    g.header.addSummary("txt組頭合計", {2000, 0, 1000, 270}, Summary::Sum, "金額").setScope(Scope::Group);
    r.detail().height = 300;
    r.detail().addField("txt金額", {0, 0, 1000, 270}, "金額");
    r.detail().addSummary("txt組累計", {2000, 0, 1000, 270}, Summary::Sum, "金額").setScope(Scope::Group).setRunning();
    r.detail().addSummary("txt累計", {3000, 0, 1000, 270}, Summary::Sum, "金額").setRunning();
    g.footer.height = 300;
    g.footer.addField("txt組尾客戶", {0, 0, 1000, 270}, "客戶");
    g.footer.addSummary("txt小計", {2000, 0, 1000, 270}, Summary::Sum, "金額").setScope(Scope::Group);
    g.footer.addSummary("txt件數", {3000, 0, 1000, 270}, Summary::Count).setScope(Scope::Group);
    r.reportFooter().height = 300;
    r.reportFooter().addSummary("txt總計", {2000, 0, 1000, 270}, Summary::Sum, "金額").setFormat("#,##0");
    r.pageFooter().height = 300;
    r.pageFooter().addSummary("txt本頁", {2000, 0, 1000, 270}, Summary::Sum, "金額").setScope(Scope::Page);
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt客戶"), QStringList({"A", "B", "C"}));
    QCOMPARE(doc.textsOf("txt組頭合計"), QStringList({"300", "50", "6000"}));  // filled in once the group is done
    QCOMPARE(doc.textsOf("txt小計"), QStringList({"300", "50", "6000"}));
    QCOMPARE(doc.textsOf("txt件數"), QStringList({"2", "1", "3"}));
    QCOMPARE(doc.textsOf("txt組尾客戶"), QStringList({"A", "B", "C"}));  // the group's own rows, not the next one's
    QCOMPARE(doc.textsOf("txt組累計"), QStringList({"100", "300", "50", "1000", "3000", "6000"}));
    QCOMPARE(doc.textsOf("txt累計"), QStringList({"100", "300", "350", "1350", "3350", "6350"}));
    QCOMPARE(doc.textsOf("txt總計"), QStringList({"6,350"}));
    QCOMPARE(doc.textsOf("txt本頁"), QStringList({"6350"}));
    // Order on the page: header A, 2 rows, footer A, header B, …
    QCOMPARE(doc.textAt(0, 0, 0)->text, QString("A"));
    QCOMPARE(doc.textAt(0, 0, 900)->control, QString("txt組尾客戶"));
    QCOMPARE(doc.textAt(0, 0, 1200)->text, QString("B"));
  }

  void anOuterGroupRestartsTheInnerOnes() {
    Report r;
    r.取得欲列印陣列資料(rowsOf({"區", "客戶", "金額"}, {{"北", "A", "1"}, {"北", "B", "2"}, {"南", "B", "4"}}));
    Group outer = r.addGroup("區");
    Group inner = r.addGroup("客戶");
    outer.header.height = inner.header.height = r.detail().height = inner.footer.height = outer.footer.height = 300;
    outer.header.addField("txt區", {0, 0, 500, 270}, "區");
    inner.header.addField("txt客戶", {0, 0, 500, 270}, "客戶");
    inner.footer.addSummary("txt客戶計", {0, 0, 500, 270}, Summary::Sum, "金額").setScope(Scope::Group);
    outer.footer.addSummary("txt區計", {0, 0, 500, 270}, Summary::Sum, "金額").setScope(Scope::Group, "GroupHeader1");
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt區"), QStringList({"北", "南"}));
    QCOMPARE(doc.textsOf("txt客戶"), QStringList({"A", "B", "B"}));
    QCOMPARE(doc.textsOf("txt客戶計"), QStringList({"1", "2", "4"}));
    QCOMPARE(doc.textsOf("txt區計"), QStringList({"3", "4"}));
  }

  void aGroupCanStartOnANewPage() {
    Report r;
    r.取得欲列印陣列資料(rowsOf({"客戶"}, {{"A"}, {"A"}, {"B"}, {"C"}}));
    Group g = r.addGroup("客戶");
    g.header.height = 300;
    g.header.newPage = NewPage::Before;
    g.header.addField("txt客戶", {0, 0, 500, 270}, "客戶");
    r.detail().height = 300;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) QCOMPARE(doc.texts(p), QStringList({QString(QChar('A' + p))}));
  }

  void hiddenFieldsNeverPrint() {
    Report r;
    r.取得欲列印陣列資料(rowsOf({"全銜", "全紙價格"}, {{"甲上光股份有限公司", "123.5"}, {"", "9"}}));
    r.detail().height = 400;
    Control& source = r.detail().addField("txt客戶全銜", {1080, 990, 1350, 360}, "全銜").hide();
    r.detail().addField("txt全紙價格", {0, 0, 1800, 270}, "全紙價格").hide();
    Control& line = r.detail().addField("fld客戶全銜", {630, 30, 5670, 360});
    r.detail().onFormat = [&] { line.text = source.text + "　收"; };
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("fld客戶全銜"), QStringList({"甲上光股份有限公司　收", "　收"}));
    QVERIFY(!doc.find("甲上光股份有限公司"));
    QVERIFY(!doc.find("123.5"));
    QVERIFY(doc.textsOf("txt客戶全銜").isEmpty());
    QVERIFY(doc.textsOf("txt全紙價格").isEmpty());
  }

  void formatCanHideControlsAndCancelRows() {
    Report r;
    r.取得欲列印陣列資料(rowsOf({"品名", "金額"}, {{"上光", "1200"}, {"", ""}, {"略過", "5"}, {"裱褙", "30"}}));
    r.detail().height = 300;
    r.detail().addField("fld品名", {0, 0, 2000, 270}, "品名");
    Control& 元 = r.detail().addLabel("lbl元", "元", {3240, 0, 270, 225});
    r.detail().addField("fld金額", {2000, 0, 1000, 270}, "金額").setFormat("#,##0");
    r.reportFooter().height = 300;
    r.reportFooter().addSummary("txt筆數", {0, 0, 500, 270}, Summary::Count);
    r.reportFooter().addSummary("txt合計", {600, 0, 900, 270}, Summary::Sum, "fld金額");
    r.detail().onFormat = [&] {
      元.visible = !r.value("品名").isEmpty();
      if (r.value(0) == "略過") r.detail().cancel();
    };
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("fld品名"), QStringList({"上光", "裱褙"}));
    QCOMPARE(doc.count("元"), 2);
    QCOMPARE(doc.textsOf("fld金額"), QStringList({"1,200", "30"}));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList({"3"}));   // the cancelled row does not count
    QCOMPARE(doc.textsOf("txt合計"), QStringList({"1230"}));  // summed from the printed field texts
    // The cancelled row leaves no gap: the fourth row stands in the third line.
    QCOMPARE(doc.textAt(0, 1440, 1440 + 600)->text, QString("裱褙"));
  }

  // Half-size delivery notes: custom paper on every page, five lines a page,
  // the closing block only under the fifth, no empty page after the last.
  void halfSizeNotesKeepMarginsAndCustomPaperOnEveryPage() {
    Report r;
    QList<QStringList> rows;
    for (int i = 0; i < 10; ++i) rows << QStringList{i < 5 ? "0981200001" : "0981200002", QStringLiteral("品名%1").arg(i)};
    int pagesSet = 0;
    r.onReportStart = [&] {
      r.page.orientation = Orientation::Portrait;
      r.page.setCustomPaper(12240, 7920);
      r.page.setMargins(400, 500, 200, 0);
    };
    r.onPageStart = [&] {
      r.page.setCustomPaper(12240, 7920);
      ++pagesSet;
    };
    r.pageHeader().height = 2985;
    Control& 單號 = r.pageHeader().addField("fld送貨單號", {1440, 1275, 1530, 360}).setFont("新細明體", 14);
    r.detail().height = 450;
    Control& 品名 = r.detail().addField("fld品名", {1305, 90, 4365, 360});
    r.detail().addLabel("Label32", "備", {180, 585, 360, 360}).center();
    r.detail().addLine("Line28", {90, 450, 10800, 450});
    r.detail().addLine("Line12", {1260, 0, 1260, 450});
    int next = 0;
    r.detail().onFormat = [&] {
      const bool fifth = (next + 1) % 5 == 0;
      r.detail().height = fifth ? 2160 : 450;
      r.detail().newPage = fifth ? NewPage::After : NewPage::None;
      if (!r.hasArray()) return;
      單號.text = r.array()(0, next);
      品名.text = r.array()(1, next);
      ++next;
    };
    r.取得欲列印陣列資料(rowsOf({"單號", "品名"}, rows));
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(pagesSet, 2);
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(doc.page(p).size(), QSize(12240, 7920));
      QVERIFY(doc.page(p).customPaper);
      QCOMPARE(doc.page(p).topMargin, 500);
      for (int line = 0; line < 5; ++line)
        QCOMPARE(doc.textAt(p, 400 + 1305, 500 + 2985 + line * 450 + 90)->text, QStringLiteral("品名%1").arg(p * 5 + line));
      // The closing block under the fifth line only.
      QCOMPARE(doc.textAt(p, 400 + 180, 500 + 2985 + 4 * 450 + 585)->text, QString("備"));
      int rules = 0;
      for (const LineItem& l : doc.page(p).lines) rules += l.control == "Line28";
      QCOMPARE(rules, 1);
    }
    QCOMPARE(doc.count("備"), 2);
    // Each page's header shows the note of its own rows.
    QCOMPARE(doc.textsOf("fld送貨單號"), QStringList({"0981200001", "0981200002"}));
  }

  // Invoice forms: BeforePrint breaks the page after every fourth row, and
  // the fourth band is the tall one with the totals.
  void formsBreakAfterEveryFourthRowFromBeforePrint_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("one form") << 4 << 1;
    QTest::newRow("five lines") << 8 << 2;
    QTest::newRow("three forms") << 12 << 3;
  }
  void formsBreakAfterEveryFourthRowFromBeforePrint() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    Report r;
    r.page.setCustomPaper(12240, 7920);
    r.page.setMargins(200, 450, 0, 0);
    QList<QStringList> data;
    for (int i = 0; i < rows; ++i) data << QStringList{QString::number(i)};
    r.取得欲列印陣列資料(rowsOf({"序"}, data));
    r.pageHeader().height = 2180;
    r.detail().addField("fld發票品名", {180, 0, 3330, 225}, "序");
    r.detail().addLabel("Label8", "備註:", {180, 810, 630, 225});
    int band = 0;
    r.detail().onFormat = [&] { r.detail().height = (r.recordIndex() + 1) % 4 == 0 ? 2250 : 630; };
    r.detail().onBeforePrint = [&] {
      ++band;
      r.detail().newPage = band % 4 == 0 ? NewPage::After : NewPage::None;
    };
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), pages);
    QCOMPARE(doc.count("備註:"), pages);
    for (int p = 0; p < pages; ++p) {
      for (int k = 0; k < 4; ++k)
        QCOMPARE(doc.textAt(p, 200 + 180, 450 + 2180 + 630 * k)->text, QString::number(p * 4 + k));
      QVERIFY(doc.textAt(p, 200 + 180, 450 + 2180 + 630 * 3 + 810));
    }
  }

  void aKeptTogetherGroupHeaderMovesOnWithItsFirstRow() {
    Report r;
    r.page.setCustomPaper(12240, 7920);
    r.page.setMargins(0, 0, 0, 0);
    QList<QStringList> data;
    for (int i = 0; i < 8; ++i) data << QStringList{"A", QString::number(i)};
    data << QStringList{"B", "8"};
    r.取得欲列印陣列資料(rowsOf({"客戶", "序"}, data));
    Group g = r.addGroup("客戶");
    g.header.height = 400;
    g.header.keepTogether = true;
    g.header.addField("txt客戶", {0, 0, 1000, 270}, "客戶");
    r.detail().height = 800;
    r.detail().addField("txt序", {0, 0, 1000, 270}, "序");
    // Header A 400 + 8 rows × 800 = 6800: 1120 left, room for header B (400) but not for its row.
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.texts(1), QStringList({"B", "8"}));
    QCOMPARE(doc.textAt(1, 0, 0)->text, QString("B"));
  }

  void theLayoutOwnsPageSetupPerPage() {
    Report r;
    r.page.setCustomPaper(12240, 7920);
    r.page.setMargins(0, 0, 0, 0);
    r.onPageStart = [&] {
      if (r.pageNumber() == 2) r.page.orientation = Orientation::Landscape;
    };
    r.取得欲列印陣列資料(rowsOf({"x"}, {{"1"}, {"2"}}));
    r.detail().height = 300;
    r.detail().newPage = NewPage::After;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.page(0).size(), QSize(12240, 7920));
    QCOMPARE(doc.page(1).orientation, Orientation::Landscape);
    QCOMPARE(doc.page(1).size(), QSize(7920, 12240));
  }

  // Name strips: a custom sheet of 7704 × 2150 holds exactly one Detail; the
  // vertical layouts draw their fields in "@新細明體".
  void nameStripsPrintOneSheetPerRowWithVerticalText() {
    Report r;
    r.page.setCustomPaper(7704, 2150);
    r.page.setMargins(600, 250, 0, 0);
    r.page.printWidth = 6900;
    r.setDataSource(cs_ + ";", "SELECT * FROM [名冊] WHERE [代號] IN (?, ?, ?) ORDER BY [代號]",
                    {code(7), code(2), code(5)});
    r.detail().height = 1410;
    r.detail().addLabel("Label2", "TO：", {270, 180, 630, 360}).setFont("新細明體", 12);
    r.detail().addField("txt通訊地址", {810, 180, 5490, 450}, "名稱").setFont("@新細明體", 12);
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt通訊地址"), QStringList({"客戶2", "客戶5", "客戶7"}));
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(doc.page(p).size(), QSize(7704, 2150));
      const TextItem* address = doc.textAt(p, 600 + 810, 250 + 180);
      QVERIFY(address);
      QVERIFY(address->vertical);
      QCOMPARE(address->fontName, QString("@新細明體"));
      QCOMPARE(address->rect.size(), QSize(5490, 450));
      QVERIFY(!doc.textAt(p, 600 + 270, 250 + 180)->vertical);
    }
  }

  void arrayFedLayoutsReadPositionsAndRunWithoutAnArray() {
    struct Note : Report {
      Control* 數量;
      Note() {
        detail().height = 450;
        數量 = &detail().addField("fld數量", {9090, 90, 1620, 360}).right();
        detail().addLabel("Label36", "數  量", {9090, 0, 1620, 90});
        detail().onFormat = [this] {
          if (!hasArray()) return;
          數量->text = formatValue(value(2), "#,##0");
        };
      }
    };
    Note withArray;
    withArray.取得欲列印陣列資料(rowsOf({"a", "b", "c"}, {{"", "", "12000"}, {"", "", "7"}}));
    QCOMPARE(withArray.recordCount(), 2);
    QCOMPARE(withArray.run().textsOf("fld數量"), QStringList({"12,000", "7"}));
    Note without;
    const Document& doc = without.run();
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.textsOf("fld數量").isEmpty());  // no line content
    QCOMPARE(doc.count("數  量"), 1);           // the Detail printed once
  }

  void fetchedRowsFeedTheDetail() {
    Report r;
    int n = 0;
    r.setFetchData({"序", "名稱"}, [&](QStringList& v) {
      if (n == 3) return false;
      v[0] = QString::number(++n);
      v[1] = QStringLiteral("第%1筆").arg(n);
      return true;
    });
    r.detail().height = 300;
    r.detail().addField("txt名稱", {0, 0, 2000, 270}, "名稱");
    r.reportFooter().height = 300;
    r.reportFooter().addSummary("txt合計", {0, 0, 900, 270}, Summary::Sum, "序");
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt名稱"), QStringList({"第1筆", "第2筆", "第3筆"}));
    QCOMPARE(doc.textsOf("txt合計"), QStringList({"6"}));
  }

  void aGrowingFieldPushesTheNextRowDown() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.取得欲列印陣列資料(rowsOf({"備註"}, {{QString(40, QChar(0x4E0A))}, {"短"}}));
    r.detail().height = 300;
    r.detail().canGrow = true;
    r.detail().addField("txt備註", {0, 0, 1000, 270}, "備註").grow();
    const Document& doc = r.run();
    const TextItem* first = doc.find(QString(40, QChar(0x4E0A)));
    QVERIFY(first);
    QVERIFY2(first->rect.height() > 270 * 3, qPrintable(QString::number(first->rect.height())));
    const TextItem* second = doc.find("短");
    QCOMPARE(second->rect.top(), first->rect.bottom() + 1);
    QCOMPARE(second->rect.height(), 270);
  }

  // Every text shows whole inside its box, and the page model says how: as
  // it stands where it fits; broken into the lines the box has room for, in
  // its own size where they fit; else a quarter point smaller at a time, the
  // largest size that fits, down to 7 points; a line break in the text
  // starting a line; at 7 points what the box holds of it, whole characters
  // from the start. A number is never broken or cut: it only gets smaller,
  // on one line, down to 5 points, and stays whole even there.
  // (新細明體: a full-width character is a point-size wide, a digit half.)
  void textsShowWholeInsideTheirBoxes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<double>("size");        // the size drawn
    QTest::addColumn<QStringList>("lines");  // the lines drawn; none: the text as it stands
    const QString sixteen = QString(16, QChar(0x570B));
    QTest::newRow("fits as it stands") << "上光加工" << QRect(0, 0, 2000, 270) << true << 10.0 << QStringList();
    QTest::newRow("two lines in its own size") << sixteen << QRect(0, 0, 2000, 450) << true << 10.0
                                              << QStringList{sixteen.left(9), sixteen.mid(9)};
    QTest::newRow("one line, smaller") << sixteen.left(12) << QRect(0, 0, 2000, 270) << true << 8.0
                                      << QStringList{sixteen.left(12)};
    QTest::newRow("one line without word wrap") << sixteen.left(12) << QRect(0, 0, 2000, 450) << false << 8.0
                                                << QStringList{sixteen.left(12)};
    QTest::newRow("a line break starts a line") << "第一行\n第二行" << QRect(0, 0, 2000, 450) << true << 10.0
                                                << QStringList{"第一行", "第二行"};
    QTest::newRow("a number smaller on one line, below a text's floor")
        << "1234567890123" << QRect(0, 0, 800, 450) << true << 5.75 << QStringList{"1234567890123"};
    QTest::newRow("an amount is not broken at its separators")
        << "$ 9,999,999,999" << QRect(0, 0, 1080, 225) << true << 6.75 << QStringList{"$ 9,999,999,999"};
    QTest::newRow("a number whole at its floor") << "1234567890123456" << QRect(0, 0, 800, 450) << true << 5.0
                                                 << QStringList{"1234567890123456"};
    QTest::newRow("a number with words is a text") << "共 1234567890123456 筆" << QRect(0, 0, 1000, 450) << true
                                                   << 7.0 << QStringList{"共", "1234567890123", "456 筆"};
    QTest::newRow("cut cleanly at the floor") << sixteen << QRect(0, 0, 2000, 270) << true << 7.0
                                             << QStringList{sixteen.left(14)};
  }
  void textsShowWholeInsideTheirBoxes() {
    QFETCH(QString, text);
    QFETCH(QRect, box);
    QFETCH(bool, wrap);
    QFETCH(double, size);
    QFETCH(QStringList, lines);
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 2000;
    r.reportHeader().addLabel("txt", text, box).setWordWrap(wrap);
    const TextItem& t = r.run().page(0).texts.at(0);
    QCOMPARE(t.text, text);
    QCOMPARE(t.rect, box);
    QCOMPARE(t.fontSize, size);
    QCOMPARE(t.lines, lines);
  }

  // A text made smaller stands on the line it stands on in its layout's
  // size, the line its neighbours of that size stand on: its first line's
  // baseline stays where it is in that size, as far as its box has room
  // below its lines (in a box lower than its own line it stands at the
  // box's foot). A text in its own size stands at the top of its box, one
  // in the middle of its box stays there, and vertical writing keeps the
  // middle of its column.
  void aTextMadeSmallerKeepsItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("font");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<QString>("stands");  // line, foot, top, middle, column
    const QString sixteen = QString(16, QChar(0x570B));
    QTest::newRow("a number made smaller") << "1234567890123" << QRect(0, 300, 800, 270) << "新細明體" << false << "line";
    QTest::newRow("an amount made smaller") << "$ 9,999,999,999" << QRect(0, 300, 1080, 270) << "新細明體" << false << "line";
    QTest::newRow("a text made smaller") << sixteen.left(12) << QRect(0, 300, 2000, 270) << "新細明體" << false << "line";
    QTest::newRow("a text made smaller, in 標楷體") << sixteen.left(12) << QRect(0, 300, 2000, 270) << "標楷體" << false << "line";
    QTest::newRow("a number in a box lower than its line") << "12345" << QRect(0, 300, 2000, 150) << "新細明體" << false << "foot";
    QTest::newRow("in its own size") << "上光加工" << QRect(0, 300, 2000, 270) << "新細明體" << false << "top";
    QTest::newRow("broken into lines in its own size") << sixteen << QRect(0, 300, 2000, 450) << "新細明體" << false << "top";
    QTest::newRow("a number in the middle of its box") << "1234567890123" << QRect(0, 300, 800, 600) << "新細明體" << true << "middle";
    QTest::newRow("vertical writing") << sixteen.left(12) << QRect(0, 300, 2000, 270) << "@新細明體" << false << "column";
  }
  void aTextMadeSmallerKeepsItsLine() {
    QFETCH(QString, text);
    QFETCH(QRect, box);
    QFETCH(QString, font);
    QFETCH(bool, middle);
    QFETCH(QString, stands);
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 2000;
    r.reportHeader().addLabel("txt", text, box).setFont(font, 10).setMiddle(middle);
    const TextItem t = r.run().page(0).texts.at(0);
    // The same text in its layout's size, as it stands.
    TextItem own = t;
    own.fontSize = 10;
    own.lines.clear();
    own.drop = 0;
    const double lineAt = baselineOf(own), at = baselineOf(t);
    const QString where = QString("size %1, drop %2, baseline %3 (in its own size %4)").arg(t.fontSize).arg(t.drop).arg(at).arg(lineAt);
    if (stands == "top" || stands == "middle") {
      QCOMPARE(t.drop, 0.0);
      if (stands == "top") QCOMPARE(at, lineAt);
      return;
    }
    QVERIFY2(t.fontSize < 10 && !t.lines.isEmpty(), qPrintable(where));
    if (stands == "line") {
      QVERIFY2(qAbs(at - lineAt) < 0.5, qPrintable(where));
    } else if (stands == "foot") {
      // Its line ends at the box's foot, with the dot of room fitting leaves a line.
      const double foot = t.rect.top() + t.drop + textExtent(t).height() + 1.2 * t.lines.size();
      QVERIFY2(at < lineAt && qAbs(foot - (t.rect.top() + t.rect.height())) < 0.5, qPrintable(where + QString(", foot %1").arg(foot)));
    } else {
      // The middle of its (first) column where the middle is in its own size.
      TextItem first = t;
      first.lines = t.lines.mid(0, 1);
      const double column = t.drop + textExtent(first).height() / 2, ownColumn = textExtent(own).height() / 2;
      QVERIFY2(qAbs(column - ownColumn) < 0.5, qPrintable(where + QString(", middle %1 (%2)").arg(column).arg(ownColumn)));
    }
  }

  // A number is known by its text: digits (separators between them), a
  // decimal point with digits after it, a sign, a currency mark before them;
  // anything else makes it a text. The page model says which texts are numbers.
  void numbersAreKnownByTheirText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("an amount with its mark") << "$ 1,234,567,890" << true;
    QTest::newRow("NT$") << "NT$99" << true;
    QTest::newRow("negative with decimals") << "-12.50" << true;
    QTest::newRow("grouped") << "9,999,999,999" << true;
    QTest::newRow("digits") << "12345678" << true;
    QTest::newRow("blanks around") << " 12 " << true;
    QTest::newRow("a sign after the mark") << "$-1,234" << true;
    QTest::newRow("with words") << "共 12 筆" << false;
    QTest::newRow("with a unit") << "12.5 時" << false;
    QTest::newRow("a date") << "114/12/31" << false;
    QTest::newRow("a telephone") << "02-22223333" << false;
    QTest::newRow("a point without decimals") << "12." << false;
    QTest::newRow("decimals without digits before") << ".5" << false;
    QTest::newRow("a separator at the end") << "12," << false;
    QTest::newRow("two separators") << "1,,2" << false;
    QTest::newRow("a mark alone") << "$" << false;
    QTest::newRow("full-width digits are a text's") << "１００" << false;
    QTest::newRow("empty") << "" << false;
  }
  void numbersAreKnownByTheirText() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(readsAsNumber(text), number);
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 600;
    r.reportHeader().addLabel("txt", text, {0, 0, 3000, 270});
    r.reportHeader().addLabel("txtAsItIs", text, {0, 300, 3000, 270}).setFit(false);
    const Document& doc = r.run();
    for (const TextItem& t : doc.page(0).texts) QCOMPARE(t.number, number);
  }

  // A text that may run past its box (fit off) stands as it is; a text in
  // the middle of its box's height says so; a total known only after its
  // text was laid down is fitted as it is filled in.
  void fittingIsTheTextBoxsOwn() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.取得欲列印陣列資料(rowsOf({"金額"}, {{"9999999"}, {"9999999"}}));
    Group g = r.addGroup();
    g.header.height = 900;
    const QString sixteen = QString(16, QChar(0x570B));
    g.header.addLabel("lblAsItIs", sixteen, {0, 0, 2000, 270}).setFit(false);
    g.header.addLabel("lblMiddle", "上光", {0, 300, 2000, 600}).setMiddle();
    g.header.addSummary("txt合計", {2000, 0, 900, 270}, Summary::Sum, "金額").setScope(Scope::Group).setFormat("#,##0");
    r.detail().height = 300;
    const Document& doc = r.run();
    const TextItem* asItIs = doc.find(sixteen);
    QVERIFY(asItIs);
    QCOMPARE(asItIs->fontSize, 10.0);
    QVERIFY(asItIs->lines.isEmpty());
    const TextItem* middle = doc.find("上光");
    QVERIFY(middle && middle->middle && middle->lines.isEmpty());
    // "19,999,998": ten half-width characters in 900 twips.
    const TextItem* total = doc.find("19,999,998");
    QVERIFY(total);
    QCOMPARE(total->fontSize, 8.75);
    QCOMPARE(total->lines, QStringList{"19,999,998"});
    QVERIFY(total->number && !middle->number);
  }

  void anUnknownColumnEndsTheRun() {
    Report r;
    r.取得欲列印陣列資料(rowsOf({"a"}, {{"1"}}));
    r.detail().height = 300;
    r.detail().addField("txt名稱", {0, 0, 100, 100}, "名稱");
    try {
      r.run();
      QFAIL("no error");
    } catch (const Error& e) {
      QVERIFY(e.text().contains("名稱"));
    }
  }

  void formats_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << "0981221" << "###/##/##" << "98/12/21";
    QTest::newRow("date year 100") << "1000105" << "###/##/##" << "100/01/05";
    QTest::newRow("date empty") << "" << "###/##/##" << "";
    QTest::newRow("thousands") << "12000" << "#,##0" << "12,000";
    QTest::newRow("millions rounded") << "1234567.5" << "#,##0" << "1,234,568";
    QTest::newRow("negative") << "-1234.5" << "#,##0" << "-1,235";
    QTest::newRow("zero") << "0" << "#,##0" << "0";
    QTest::newRow("small") << "999" << "#,##0" << "999";
    QTest::newRow("two decimals") << "3" << "0.00" << "3.00";
    QTest::newRow("half up as written") << "2.675" << "0.00" << "2.68";
    QTest::newRow("grouped decimals") << "1234.5" << "#,##0.00" << "1,234.50";
    QTest::newRow("optional decimals") << "0.5" << "#,##0.##" << "0.5";
    QTest::newRow("literal prefix") << "15000" << "$ #,##0" << "$ 15,000";
    QTest::newRow("not a number") << "abc" << "#,##0" << "abc";
    QTest::newRow("no format") << "0981221" << "" << "0981221";
    QTest::newRow("percent") << "0.125" << "0.0%" << "12.5%";
    QTest::newRow("sections") << "-5" << "0;(0)" << "(5)";
    QTest::newRow("stored thousands") << "1,200" << "0" << "1200";
    // Whole numbers as stored, laid out from their digits.
    QTest::newRow("leading zeros") << "000120" << "#,##0" << "120";
    QTest::newRow("minus zero") << "-0" << "0;(0);\"零\"" << "零";
    QTest::newRow("whole with decimals") << "-5" << "0.00" << "-5.00";
    QTest::newRow("fifteen digits") << "999999999999999" << "#,##0" << "999,999,999,999,999";
    QTest::newRow("sixteen digits") << "1234567890123456" << "#,##0" << "1,234,567,890,123,460";
    QTest::newRow("whole percent") << "5" << "0%" << "500%";
    QTest::newRow("zero on no mandatory digit") << "0" << "#" << "";
    QTest::newRow("signed plus") << "+7" << "00" << "07";
  }
  void formats() {
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(formatValue(value, format), expected);
  }

  // A format remembers the value it formatted last: values and formats
  // taken in turn each print as their own.
  void formatsInTurnKeepTheirOwnValues() {
    const QList<std::tuple<QString, QString, QString>> cases{
        {"1150105", "###/##/##", "115/01/05"}, {"1150105", "#,##0", "1,150,105"}, {"1150105", "###/##/##", "115/01/05"},
        {"0981221", "###/##/##", "98/12/21"},  {"1150105", "###/##/##", "115/01/05"}, {"1150105", "#,##0", "1,150,105"},
        {"", "#,##0", ""},                     {"1150105", "#,##0", "1,150,105"}};
    for (const auto& [value, format, expected] : cases) QCOMPARE(formatValue(value, format), expected);
  }

  void boundFieldsPrintThroughTheirFormat() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.取得欲列印陣列資料(rowsOf({"日期", "金額"}, {{"0981221", "12000"}}));
    r.detail().height = 300;
    r.detail().addField("txt日期", {0, 0, 1000, 270}, "日期").setFormat("###/##/##");
    r.detail().addField("txt金額", {1000, 0, 1000, 270}, "金額").setFormat("#,##0");
    const Document& doc = r.run();
    QCOMPARE(doc.textAt(0, 0, 0)->text, QString("98/12/21"));
    QCOMPARE(doc.textAt(0, 1000, 0)->text, QString("12,000"));
  }

  void tenThousandRowsLayOutWhole() {
    Report r;
    r.page.setMargins(400, 400, 400, 1000);
    r.setDataSource(cs_ + ";", "SELECT * FROM [大表] ORDER BY [序]");
    r.pageHeader().height = 600;
    r.pageHeader().addSummary("txt頁次", {10080, 300, 720, 270}, Summary::PageNumber);
    r.pageHeader().addLabel("Label1", "明細表", {3960, 0, 2970, 540}).setFont("標楷體", 18);
    r.detail().height = 300;
    int x = 90;
    for (const char* c : {"代號", "名稱", "地址", "電話"}) {
      r.detail().addField(QStringLiteral("txt%1").arg(c), {x, 15, 1500, 270}, c);
      x += 1600;
    }
    r.detail().addField("txt日期", {x, 15, 900, 270}, "日期").setFormat("###/##/##");
    r.detail().addField("txt金額", {x + 1000, 15, 1000, 270}, "金額").setFormat("#,##0.00").right();
    r.detail().addLine("Line1", {90, 295, 10800, 295});
    r.reportFooter().height = 300;
    r.reportFooter().addSummary("txt合計", {9000, 0, 1500, 270}, Summary::Sum, "金額").setFormat("#,##0.00");
    long count = 0;
    r.detail().onFormat = [&] { ++count; };
    const Document& doc = r.run();
    QCOMPARE(count, 10000L);
    QCOMPARE(doc.textsOf("txt代號").size(), 10000);
    const int perPage = (kA4Height - 1000 - 1000) / 300;
    QCOMPARE(doc.pageCount(), (10000 + perPage - 1) / perPage);
    QCOMPARE(doc.textsOf("txt合計"), QStringList({"3,062,500.00"}));  // 200 × 12.5 × (0 + … + 49)
  }
  // The rows are read ahead of the pages on a reading of their own: every
  // value of every row reaches its line as the statement gives it, values
  // repeated from the row before and empty ones too; a reading that fails
  // after the first pages fails the run.
  void rowsReadAheadReachTheirLinesAndAFailedReadingFailsTheRun() {
    const QString sql = "SELECT [序], [電話], CASE WHEN [序] % 3 = 0 THEN NULL ELSE [地址] END AS [地址], "
                        "CASE WHEN [序] % 7 < 3 THEN '同' ELSE [數量] END AS [數量] FROM [大表] ORDER BY [序]";
    Report r;
    r.setDataSource(cs_ + ";", sql);
    r.detail().height = 300;
    int x = 0;
    const QStringList columns{"序", "電話", "地址", "數量"};
    for (const QString& c : columns) {
      r.detail().addField("txt" + c, {x, 0, 2500, 270}, c);
      x += 2600;
    }
    const Document& doc = r.run();
    const db::RecordArray expected = db::Connection(cs_).query(sql);
    QCOMPARE(expected.rowCount(), 10000);
    for (int c = 0; c < columns.size(); ++c) {
      QStringList values;  // an empty value prints nothing
      for (int i = 0; i < expected.rowCount(); ++i)
        if (!expected(c, i).isEmpty()) values << expected(c, i);
      QCOMPARE(doc.textsOf("txt" + columns[c]), values);
    }
    QCOMPARE(doc.textsOf("txt地址").size(), 6666);
    QCOMPARE(doc.textsOf("txt數量").count("同"), 4287);

    Report failing;
    failing.setDataSource(cs_ + ";", "SELECT [序], CASE WHEN [序] < 6000 THEN [序] "
                                     "ELSE abs(-9223372036854775807 - 1) END AS [值] FROM [大表] ORDER BY [序]");
    failing.detail().height = 300;
    failing.detail().addField("txt值", {0, 0, 2500, 270}, "值");
    QVERIFY_THROWS_EXCEPTION(db::Error, failing.run());
    QVERIFY(saveGoesThrough(cs_));  // the failed reading holds nothing
  }

  // ── runs in steps ──

  // A run laid out page by page reads its rows ahead of the pages, holds the
  // file only while that reading goes on, and ends with the very pages of a
  // whole run.
  void aRunInStepsMakesThePagesOfAWholeRun() {
    BigList whole(cs_);
    const QStringList expected = textsWithPlaces(whole.run());
    QCOMPARE(whole.document().pageCount(), BigList::kPages);

    BigList r(cs_);
    QVERIFY(!r.running());
    r.start();
    QVERIFY(r.running());
    QCOMPARE(r.readyPages(), 0);
    QVERIFY(r.layOut(1));
    QCOMPARE(r.readyPages(), 1);
    QVERIFY(r.document().pageCount() <= 2);  // nothing laid out beyond the page in hand
    QCOMPARE(r.document().page(0).texts.front().text, QString("1"));
    // The rows are read ahead of the pages: once the last is read (the count
    // waits for it) the file is free again while the pages are laid out.
    QCOMPARE(r.recordCount(), 10000);
    QVERIFY(r.running());
    QVERIFY(saveGoesThrough(cs_));
    int ready = r.readyPages();
    QList<int> steps;
    while (r.layOut(ready + 50)) {
      QVERIFY(r.readyPages() >= ready + 50);
      QVERIFY(r.document().pageCount() <= r.readyPages() + 1);
      ready = r.readyPages();
      steps << ready;
    }
    QCOMPARE(steps, QList<int>({51, 101, 151, 201}));
    QVERIFY(!r.running());
    QCOMPARE(r.readyPages(), BigList::kPages);
    QCOMPARE(textsWithPlaces(r.document()), expected);
    QVERIFY(saveGoesThrough(cs_));
    QVERIFY(!r.layOut(1));  // nothing more to do
  }

  // Pages that print a figure known later are ready only once it is known:
  // the page count on every page holds them all back to the end, a group
  // total in the group's heading holds back its group's pages.
  void pagesWaitForTheFiguresTheyShow() {
    ListLayout counted(cs_, code(3), code(97));  // "共 n 頁" on every page
    counted.start();
    QVERIFY(!counted.layOut(1));  // the first page needed the whole run
    QCOMPARE(counted.readyPages(), 3);
    QCOMPARE(counted.document().textsOf("txt總頁數"), QStringList({"3", "3", "3"}));

    Report r;
    r.page.setMargins(0, 0, 0, 0);
    QList<QStringList> rows;
    for (int i = 0; i < 130; ++i) rows << QStringList{i < 120 ? "A" : "B", "10"};
    r.取得欲列印陣列資料(rowsOf({"客戶", "金額"}, rows));
    Group g = r.addGroup("客戶");
    g.header.height = 300;
    g.header.repeatOnEveryPage = true;
    g.header.addSummary("txt組頭合計", {2000, 0, 1000, 270}, Summary::Sum, "金額").setScope(Scope::Group);
    r.detail().height = 300;
    r.detail().addField("txt金額", {0, 0, 1000, 270}, "金額");
    r.start();
    QVERIFY(r.layOut(1));
    // Group A runs over three pages (55 rows to a page): its first page
    // waited for its end; its third holds B's heading too, whose total is
    // still to come.
    QCOMPARE(r.document().pageCount(), 3);
    QCOMPARE(r.readyPages(), 2);
    QCOMPARE(r.document().textsOf("txt組頭合計").mid(0, 3), QStringList({"1200", "1200", "1200"}));
    r.finish();
    QCOMPARE(r.document().textsOf("txt組頭合計"), QStringList({"1200", "1200", "1200", "100"}));
  }

  // A callback that throws after the first pages ends the run: the error
  // reaches the caller, no page is left and the file is let go; so does a
  // run abandoned midway.
  void aRunThatFailsOrIsStoppedMidwayLeavesNothing() {
    BigList failing(cs_);
    failing.detail().onFormat = [&failing] {
      if (failing.recordIndex() == 500) throw Error("第 500 列無法列印");
    };
    failing.start();
    QVERIFY(failing.layOut(2));
    QCOMPARE(failing.readyPages(), 2);
    try {
      failing.finish();
      QFAIL("the run went through");
    } catch (const Error& e) {
      QCOMPARE(e.text(), QString("第 500 列無法列印"));
    }
    QVERIFY(!failing.running());
    QCOMPARE(failing.document().pageCount(), 0);
    QCOMPARE(failing.readyPages(), 0);
    QVERIFY(saveGoesThrough(cs_));

    BigList stopped(cs_);
    stopped.start();
    QVERIFY(stopped.layOut(3));
    stopped.stop();
    QVERIFY(!stopped.running());
    QCOMPARE(stopped.document().pageCount(), 0);
    QVERIFY(saveGoesThrough(cs_));
    // A new run of the same layout starts afresh.
    QCOMPARE(stopped.run().pageCount(), BigList::kPages);
  }

  // The count of a statement's rows asked for during the run: every row is
  // read for it at once, and every row still prints.
  void theRowCountOfAStatementIsThereDuringTheRun() {
    BigList r(cs_);
    QList<int> counts;
    int details = 0;
    r.detail().onFormat = [&] {
      if (details++ % 4000 == 0) counts << r.recordCount();
    };
    r.start();
    QVERIFY(r.layOut(1));
    QVERIFY(saveGoesThrough(cs_));  // every row read: the file is free again
    r.finish();
    QCOMPARE(counts, QList<int>({10000, 10000, 10000}));
    QCOMPARE(r.document().textsOf("txt代號").size(), 10000);
    QCOMPARE(r.recordCount(), 10000);
    QCOMPARE(r.document().textsOf("txt合計"), QStringList({"3,062,500.00"}));
  }

  // A layout that looks ahead sees the next row of its own read: over a
  // statement the row it saw is the row it then lays out (not read again),
  // nothing after the last row, looking twice reads nothing more, and the
  // count of rows stays right; an array looks ahead the same way.
  void theNextRowIsLookedAheadInTheSameRead() {
    for (const bool array : {false, true}) {
      Report r;
      r.detail().height = 300;
      r.detail().addField("txt代號", {0, 0, 1000, 270}, "代號");
      const QString sql = "SELECT [代號], [金額] FROM [名冊] WHERE [代號] <= ? ORDER BY [代號]";
      if (array) {
        db::Connection c(cs_);
        r.取得欲列印陣列資料(c.query(sql, {code(5)}));
      } else {
        r.setDataSource(cs_ + ";", sql, {code(5)});
      }
      QStringList pairs;
      QList<int> counts;
      r.detail().onFormat = [&] {
        const QString next = r.nextValue("代號").value_or("*");
        QCOMPARE(r.nextValue(0).value_or("*"), next);
        pairs << r.value("代號") + ">" + next + ">" + r.nextValue(1).value_or("*");
        if (r.recordIndex() == 1) counts << r.recordCount();
      };
      const Document& doc = r.run();
      QCOMPARE(pairs, (QStringList{code(1) + ">" + code(2) + ">2000", code(2) + ">" + code(3) + ">3000",
                                   code(3) + ">" + code(4) + ">4000", code(4) + ">" + code(5) + ">5000",
                                   code(5) + ">*>*"}));
      QCOMPARE(doc.textsOf("txt代號"), (QStringList{code(1), code(2), code(3), code(4), code(5)}));
      QCOMPARE(counts, QList<int>{5});
      QCOMPARE(r.recordCount(), 5);
    }
    // Outside a run there is no next row.
    Report idle;
    QVERIFY(!idle.nextValue(0).has_value());
  }

  // Code reads a column by its name in any case; of two names equal but for
  // case the first wins, however the name is spelled. A run with other
  // columns finds the names afresh.
  void columnsAreFoundByNameInAnyCase() {
    Report r;
    r.detail().height = 300;
    QStringList seen;
    r.detail().onFormat = [&] {
      for (const QString& name : QStringList{"Code", "CODE", "code", "金額", "無此欄"}) seen << name + "=" + r.value(name);
      seen << "next=" + r.nextValue("CODE").value_or("*");
    };
    r.取得欲列印陣列資料(rowsOf({"Code", "CODE", "金額"}, {{"a", "b", "1"}, {"c", "d", "2"}}));
    r.run();
    QCOMPARE(seen, (QStringList{"Code=a", "CODE=a", "code=a", "金額=1", "無此欄=", "next=c",  //
                                "Code=c", "CODE=c", "code=c", "金額=2", "無此欄=", "next=*"}));
    seen.clear();
    r.取得欲列印陣列資料(rowsOf({"金額", "code"}, {{"3", "e"}}));
    r.run();
    QCOMPARE(seen, (QStringList{"Code=e", "CODE=e", "code=e", "金額=3", "無此欄=", "next=*"}));
  }

  // A printout's failure keeps its words apart from what the print server
  // answered, which goes to the message log with the box, never into it.
  void aFailureKeepsTheServersAnswerForTheLog() {
    const qn::ui::Failure f = qn::ui::failureOf(
        qn::report::Error(QStringLiteral("印表機「甲」沒有接受這份列印工作, 請檢查印表機或改選其他印表機!"),
                          QStringLiteral("client-error-not-possible")));
    QCOMPARE(f.words, QStringLiteral("印表機「甲」沒有接受這份列印工作, 請檢查印表機或改選其他印表機!"));
    QCOMPARE(f.detail, QStringLiteral("client-error-not-possible"));
    const qn::ui::Failure plain = qn::ui::failureOf(qn::report::Error(QStringLiteral("沒有「甲」這個報表!")));
    QCOMPARE(plain.words, QStringLiteral("沒有「甲」這個報表!"));
    QCOMPARE(plain.detail, QString());
  }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
