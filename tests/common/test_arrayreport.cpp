// The array-fed printout on documents of the tests' own: the blank rows
// that fill whole pages, the work table kept apart per workstation and read
// back through its query in document order, a layout of N lines a page with
// its closing block on each page's last line and each page's header from
// its own rows, and the print procedure's messages.
#include <QtTest>

#include "common/arrayreport.h"
#include "core/globals.h"
#include "core/sysuser.h"
#include "platform/report/print.h"
#include "tests/common/previewwatch.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::common::陣列列印設定;
using qn::common::陣列報表;

namespace {

// Three lines a page; the third carries a closing block below the line.
class rpt測試單 : public 陣列報表 {
 public:
  rpt測試單() : 陣列報表(3, 300, 900) {
    page.setCustomPaper(12240, 7920);
    page.setMargins(400, 500, 200, 0);
    pageHeader().height = 600;
    單號 = &pageHeader().addField("fld單號", {100, 100, 2000, 300});
    品名 = &detail().addField("fld品名", {100, 0, 3000, 300});
    detail().addLabel("lbl簽收", "簽收", {100, 400, 1000, 300});
  }

 protected:
  void 填入資料列(int r) override {
    單號->text = array()(0, r);
    品名->text = array()(2, r);
  }

 private:
  report::Control* 單號;
  report::Control* 品名;
};

陣列列印設定 設定() {
  陣列列印設定 s;
  s.工作表 = "測試明細報表";
  s.單號欄 = "單號";
  s.明細欄 = {"品名"};
  s.明細語法 = "SELECT [品名] FROM [測試明細] WHERE [單號] = ? ORDER BY [序]";
  s.查詢 = "測試單查詢";
  s.每頁行數 = 3;
  return s;
}

}  // namespace

class TestArrayReport : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  void document(const QString& number, int lines) {
    test::insertRow(*db, "測試單", {{"單號", number}, {"客戶", "客" + number}});
    for (int i = 1; i <= lines; ++i)
      test::insertRow(*db, "測試明細", {{"單號", number}, {"序", i}, {"品名", QString("品%1").arg(i)}});
  }
  db::RecordArray build(const QString& from, const QString& to) {
    db::Connection c(g連線字串);
    return common::建立列印陣列(c, 設定(), common::列印範圍語法("測試單", "單號", from, to, "[單號]"));
  }

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    g連線字串 = db->connectionString();
    db->execute("CREATE TABLE [測試單] ([單號] TEXT PRIMARY KEY, [客戶] TEXT)");
    db->execute("CREATE TABLE [測試明細] ([單號] TEXT, [序] INTEGER, [品名] TEXT)");
    db->execute("CREATE TABLE [測試明細報表] ([品名] TEXT, [序] INTEGER, [單號] TEXT, [工作站] TEXT NOT NULL DEFAULT '')");
    db->execute("CREATE VIEW [測試單查詢] AS SELECT w.[單號] AS [單號], d.[客戶] AS [客戶], w.[品名] AS [品名], "
                "w.[序] AS [序], w.[工作站] AS [工作站] FROM [測試明細報表] w LEFT JOIN [測試單] d ON d.[單號] = w.[單號]");
    qputenv("USERNAME", "甲");
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    ui.reset();
    db.reset();
    report::setPrinterSetup({});
  }

  void blankRowsFillWholePages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("blank");
    QTest::newRow("none: one empty page") << 0 << 5;
    QTest::newRow("1") << 1 << 4;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("6") << 6 << 4;
    QTest::newRow("10") << 10 << 0;
  }
  void blankRowsFillWholePages() {
    QFETCH(int, lines);
    QFETCH(int, blank);
    QCOMPARE(common::補足列數(lines, 5), blank);
  }

  // Each document's lines with 序 1 … n, then its blank rows, documents in
  // number order, every row with its document's header.
  void thePrintArray() {
    document("B2", 4);
    document("A1", 0);
    document("C3", 1);
    const db::RecordArray a = build("A1", "B2");
    QStringList rows;
    for (int r = 0; r < a.rowCount(); ++r) rows << QStringList{a(0, r), a(1, r), a(2, r), a(3, r)}.join('|');
    QCOMPARE(rows, (QStringList{"A1|客A1||1", "A1|客A1||2", "A1|客A1||3", "B2|客B2|品1|1", "B2|客B2|品2|2",
                                "B2|客B2|品3|3", "B2|客B2|品4|4", "B2|客B2||5", "B2|客B2||6"}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試明細報表] WHERE [品名] IS NULL"), QString("5"));
  }

  // Two workstations printing at once each read their own documents: the
  // second one's print leaves the first one's rows alone.
  void workstationsKeepTheirRowsApart() {
    document("A1", 2);
    document("B2", 1);
    qputenv("USERNAME", "甲");
    const QString 甲 = 取得登入識別碼();
    build("A1", "A1");
    qputenv("USERNAME", "乙");
    const db::RecordArray 乙的 = build("B2", "B2");
    QCOMPARE(乙的.rowCount(), 3);
    QCOMPARE(乙的(0, 0), QString("B2"));
    QCOMPARE(db->scalar("SELECT group_concat([單號] || [序]) FROM [測試明細報表] WHERE [工作站] = ?", {甲}),
             QString("A11,A12,A13"));
    // The first workstation printing again replaces its own rows only.
    qputenv("USERNAME", "甲");
    QCOMPARE(build("-8", "B2")(0, 0), QString("B2"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試明細報表]"), QString("6"));
  }

  // Three lines a page: the header of each page from its own rows, the
  // closing block under each page's third line only, no empty page at the end.
  void theLayoutPrintsNLinesAPage() {
    document("A1", 4);
    document("B2", 3);
    rpt測試單 r;
    r.取得欲列印陣列資料(build("A1", "B2"));
    const report::Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("fld單號"), (QStringList{"A1", "A1", "B2"}));
    QCOMPARE(doc.texts(0), (QStringList{"A1", "品1", "品2", "品3", "簽收"}));
    QCOMPARE(doc.texts(1), (QStringList{"A1", "品4", "簽收"}));
    QCOMPARE(doc.count("簽收"), 3);
    // Lines 300 twips apart under the 600-twip header; the third line 900 high.
    QCOMPARE(doc.find("品1")->rect.top(), 500 + 600);
    QCOMPARE(doc.find("品3")->rect.top(), 500 + 600 + 600);
    QCOMPARE(doc.find("簽收", 0)->rect.top(), 500 + 600 + 600 + 400);
    for (int p = 0; p < 3; ++p) QCOMPARE(doc.page(p).size(), QSize(12240, 7920));
  }

  void aLayoutWithoutAnArrayPrintsNoLine() {
    rpt測試單 r;
    const report::Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textsOf("fld品名"), QStringList{});
  }

  void thePrintProcedure() {
    document("A1", 1);
    {
      test::PreviewWatch preview;
      common::列印陣列資料(設定(), common::列印範圍語法("測試單", "單號", "-8", "A1", "[單號]"), {},
                           [] { return std::make_unique<rpt測試單>(); }, true);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(preview.pages, 1);
    }
    QCOMPARE(ui->texts(), QStringList{});
    common::列印陣列資料(設定(), common::列印範圍語法("測試單", "單號", "-8", "Z9", "[單號]"), {},
                         [] { return std::make_unique<rpt測試單>(); }, true);
    QCOMPARE(ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
    // A failure on the way is shown under 印表錯誤.
    ui->clear();
    common::列印陣列資料(
        設定(), common::列印範圍語法("測試單", "單號", "-9", "", "[單號]"),
        [](db::Connection&) { throw db::Error(0, "讀不到抬頭"); }, [] { return std::make_unique<rpt測試單>(); }, true);
    QCOMPARE(ui->texts(), QStringList{"讀不到抬頭"});
    QCOMPARE(ui->lastTitle(), QString("印表錯誤"));
    QVERIFY(!QApplication::overrideCursor());
  }

  // A document's mark runs with the work table's fill, for the chosen
  // documents only; the procedure says whether the layout went out, and
  // its message for an empty array is the setting's.
  void marksAndTheOutcome() {
    document("A1", 1);
    document("B2", 2);
    document("C3", 1);
    db->execute("ALTER TABLE [測試單] ADD COLUMN [列印] TEXT NOT NULL DEFAULT 'N'");
    陣列列印設定 s = 設定();
    s.標記語法 = "UPDATE [測試單] SET [列印] = 'Y' WHERE [單號] = ?";
    s.無資料訊息 = "查無任何資料!";
    const auto make = [] { return std::make_unique<rpt測試單>(); };
    {
      test::PreviewWatch preview;
      QVERIFY(common::列印陣列資料(s, common::列印範圍語法("測試單", "單號", "A1", "B2", "[單號]"), {}, make, true));
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(db->scalar("SELECT group_concat([單號] || [列印], ',') FROM (SELECT * FROM [測試單] ORDER BY [單號])"),
             QString("A1Y,B2Y,C3N"));
    QVERIFY(!common::列印陣列資料(s, common::列印範圍語法("測試單", "單號", "-8", "Z9", "[單號]"), {}, make, true));
    QCOMPARE(ui->texts(), QStringList{"查無任何資料!"});
    // A failure leaves no mark: the fill and the marks are one transaction.
    ui->clear();
    s.明細語法 = "SELECT [沒有這欄] FROM [測試明細] WHERE [單號] = ?";
    QVERIFY(!common::列印陣列資料(s, common::列印範圍語法("測試單", "單號", "-8", "C3", "[單號]"), {}, make, true));
    QCOMPARE(ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(db->scalar("SELECT [列印] FROM [測試單] WHERE [單號] = 'C3'"), QString("N"));
  }
};

QTEST_MAIN(TestArrayReport)
#include "test_arrayreport.moc"
