// The period detail list for the tax return: two booklets expanded into 250
// lines each, in booklet order, under the run's period; the booklets'
// counters; the pages with their lines, marks and the page and booklet
// summaries; each workstation's rows apart; overlaps refused.
#include <QLineEdit>

#include "invoices/periodlist.h"
#include "invoices/periodreport.h"
#include "tests/common/previewwatch.h"
#include "tests/invoices/invoicefixture.h"

using namespace qn;
using qn::invoices::frm統一發票明細;
using qn::test::typeOver;

// Checks the period list at three stages: the rows written for this workstation, the global
// counter arrays with one element per booklet, and the pages copied out of the preview. Some tests
// call the generation directly, others reach it through the preview button. fixture() serves the
// two large tests, while the smaller ones register their own booklets. Its amounts are chosen
// together with the expected sums, so changing one invoice there means working out the counters,
// the page summary and the booklet summary again.
class TestPeriodList : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  // Booklets QZ12345000 and QZ12345250 of 0981112, registered in reverse order.
  void fixture() {
    // The later booklet goes in first, so a run that kept the order of registration would fail on
    // rows[0].
    d.booklet("0981112", "QZ12345250");
    d.booklet("0981112", "QZ12345000");
    d.invoice("QZ12345000", "098-11-02", "09:00", "C001", "應稅", 1000, 50, 1050);
    // The voided invoice: it counts under 作廢, and its 500 and 25 enter no sum.
    d.invoice("QZ12345001", "098-11-02", "09:01", "C001", "應稅", 500, 25, 525, "Y", "Y");
    d.invoice("QZ12345002", "098-11-03", "09:00", "C002", "零稅率", 2000, 0, 2000);
    d.invoice("QZ12345003", "098-11-03", "09:01", "C002", "免稅", 300, 0, 300);
    // Two amounts with a fraction below one half, so that the booklet's sums show rounding per
    // invoice: 100 + 100.
    d.invoice("QZ12345004", "098-11-04", "09:00", "C001", "應稅", 100.4, 5, 105.4);
    d.invoice("QZ12345005", "098-11-04", "09:01", "C001", "應稅", 100.4, 5, 105.4);
    d.invoice("QZ12345006", "098-11-05", "09:00", "C001", "其他", 7, 0, 7);
    // A number of the first booklet used on an invoice of another period.
    d.invoice("QZ12345010", "098-10-30", "09:00", "C001", "應稅", 1049.5, 52, 1101.5, "N", "N", {}, "0980910");
    d.invoice("QZ12345260", "098-12-01", "09:00", "C002", "應稅", 200, 10, 210);
    // An invoice of the period outside every booklet is neither listed nor counted.
    d.invoice("AB00000001", "098-12-02", "09:00", "C002", "應稅", 9, 0, 9);
  }
  // Reads element k, one booklet, from all ten arrays. A "-" marks an array that has no such
  // element, which lets a test prove that no further booklet was counted.
  QStringList counters(size_t k) const {
    QStringList out;
    for (const std::vector<double>* a : {&g發票統計陣列1, &g發票統計陣列2, &g發票統計陣列3, &g發票統計陣列4, &g發票統計陣列5,
                                         &g發票統計陣列6, &g發票統計陣列7, &g發票統計陣列8, &g發票統計陣列9, &g發票統計陣列10})
      out << (k < a->size() ? db::numberText((*a)[k]) : QString("-"));
    return out;
  }

 private slots:
  void init() {
    d.setUp();
    // The heading of the pages prints these three values, so they are fixed here after setUp() has
    // provided the database.
    d.db->execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光上光有限公司', [統一編號] = '87654321', [稅藉編號] = '123456789'");
  }
  void cleanup() { d.tearDown(); }

  void opensOnTheCurrentPeriod() {
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt發票月份->text(), QString("0981112"));
    QCOMPARE(QApplication::focusWidget(), w.txt發票月份);
  }

  void generationExpandsEveryBookletAndCounts() {
    fixture();
    // Another workstation's rows of the same period stay its own.
    d.db->execute("INSERT INTO [發票列印作業報表] ([發票號碼], [發票月份], [工作站]) VALUES ('ZZ00000000', '0981112', 'PC9\\bob')");
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    // Zero reports success; the rows and arrays are only worth checking after that.
    QCOMPARE(w.產生統一發票明細資料(), 0);
    const QString me = 取得登入識別碼();
    // Ordering by rowid shows the order of writing, which is part of what is tested. The last
    // column is the amount before tax: 1000 for the invoice whose total is 1050.
    const QStringList rows = d.column(
        "SELECT [發票號碼], [發票月份], [建檔日期], [作廢], [課稅別], IFNULL([合計], '') FROM [發票列印作業報表] "
        "WHERE [工作站] = ? ORDER BY rowid",
        {me});
    QCOMPARE(rows.size(), 500);
    QCOMPARE(rows[0], QString("QZ12345000|0981112|098-11-02|N|應稅|1000"));
    QCOMPARE(rows[1], QString("QZ12345001|0981112|098-11-02|Y|應稅|500"));
    // A number without an invoice still gets a row, with 9999999 as its date and the other fields
    // empty.
    QCOMPARE(rows[7], QString("QZ12345007|0981112|9999999|||"));
    QCOMPARE(rows[10], QString("QZ12345010|0981112|098-10-30|N|應稅|1049.5"));  // under the run's period
    QCOMPARE(rows[249].left(10), QString("QZ12345249"));
    QCOMPARE(rows[250].left(10), QString("QZ12345250"));
    QCOMPARE(rows[499].left(10), QString("QZ12345499"));
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM [發票列印作業報表] WHERE [工作站] = 'PC9\\bob'"), QString("1"));
    // The period 0981112 splits into the year 098 and the months 11-12.
    QCOMPARE(d.column("SELECT [年], [月份] FROM [發票明細表] WHERE [工作站] = ?", {me}), QStringList{"098|11-12"});
    // 應稅, 零稅率, 免稅, 作廢, 空白 and the sums, each amount rounded first.
    QCOMPARE(counters(0), (QStringList{"4", "1", "1", "1", "242", "2362", "2250", "112", "2000", "300"}));
    QCOMPARE(counters(1), (QStringList{"1", "0", "0", "0", "249", "210", "200", "10", "0", "0"}));
    // No third element: the invoice AB00000001 did not create a booklet of its own.
    QCOMPARE(counters(2).first(), QString("-"));
  }

  void thePagesOfTheList() {
    fixture();
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    report::Document doc;
    qn::test::PreviewWatch preview([&doc](report::PreviewWindow& pw) { doc = pw.document(); });
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    // 500 lines at 25 a page.
    QCOMPARE(doc.pageCount(), 20);
    // A4 in twips, 1440 to the inch.
    QCOMPARE(doc.page(0).size(), QSize(11906, 16838));
    const int x = 500, y = 400;
    // Gives an empty string where no text stands, so the same call can also prove that a place was
    // left blank.
    const auto at = [&doc](int page, int left, int top) {
      const report::TextItem* t = doc.textAt(page, left, top);
      return t ? t->text : QString();
    };
    // The heading.
    QCOMPARE(at(0, x + 2520, y), QString("營業人使用收銀機專用統一發票明細表"));
    QCOMPARE(at(0, x + 5130, y + 540), QString("98"));
    QCOMPARE(at(0, x + 5850, y + 540), QString("11-12"));
    QCOMPARE(at(0, x + 1530, y + 1050), QString("87654321"));
    QCOMPARE(at(0, x + 1470, y + 1380), QString("晨光上光有限公司"));  // the whole room of its row
    QCOMPARE(at(0, x + 1530, y + 1770), QString("123456789"));
    QCOMPARE(at(0, x + 9630, y + 1710), QString("98年12月21日"));
    // The lines, 360 apart below the 3240 heading.
    const auto line = [&](int page, int n, int left) { return at(page, x + left, y + 3240 + 360 * n + 90); };
    QCOMPARE(line(0, 0, 270), QString("QZ12345000"));
    QCOMPARE(line(0, 0, 1890), QString("12345678"));
    QCOMPARE(line(0, 0, 3780), QString("1,000"));
    // The mark's column tells the tax kind: 5580 for 應稅, 6120 for 零稅率, 6660 for 免稅.
    QCOMPARE(line(0, 0, 5580), QString("V"));
    QCOMPARE(line(0, 0, 7380), QString("50"));
    // A voided line prints its number and the word, but neither buyer nor amount, although its row
    // in the table keeps the 500.
    QCOMPARE(line(0, 1, 9270), QString("作廢"));
    QCOMPARE(line(0, 1, 1890), QString());
    QCOMPARE(line(0, 1, 3780), QString());
    QCOMPARE(line(0, 2, 6120), QString("V"));
    QCOMPARE(line(0, 3, 6660), QString("V"));
    QCOMPARE(line(0, 6, 3780), QString("7"));    // another kind: amounts, no mark
    QCOMPARE(line(0, 6, 5580) + line(0, 6, 6120) + line(0, 6, 6660), QString());
    QCOMPARE(line(0, 7, 9270), QString("空白"));
    QCOMPARE(line(0, 7, 270), QString("QZ12345007"));
    // The line names the invoice's own period, yet its amounts still count in the sums of this
    // booklet.
    QCOMPARE(line(0, 10, 9270), QString("他期0980910"));
    QCOMPARE(line(0, 24, 270), QString("QZ12345024"));
    // The summary of page 1 on its 25th line: the page, then the booklet.
    const int band = y + 3240 + 24 * 360;
    const QStringList fields = {"應稅", "零稅率", "免稅", "作廢", "空白", "發票總金額", "銷售額", "稅額", "零稅率銷售額", "免稅銷售額"};
    // Each field occurs once a page, so the page index picks its value; a missing one gives an
    // empty string and fails the comparison.
    const auto summary = [&](int page, const QString& scope) {
      QStringList out;
      for (const QString& f : fields) out << doc.textsOf(QString("fld%1_%2").arg(f, scope)).value(page);
      return out;
    };
    // Page 1 holds all eight used numbers, so only the blanks differ from the booklet: 25 - 8 = 17
    // here, 242 there.
    QCOMPARE(summary(0, "本表"), (QStringList{"4", "1", "1", "1", "17", "2,362", "2,250", "112", "2,000", "300"}));
    QCOMPARE(summary(0, "本月"), (QStringList{"4", "1", "1", "1", "242", "2,362", "2,250", "112", "2,000", "300"}));
    QCOMPARE(at(0, x + 3600, band + 1980), QString("1"));
    QCOMPARE(at(0, x + 2970, band + 2520), QString("4"));
    QCOMPARE(at(0, x + 9090, band + 2880), QString("1"));
    QCOMPARE(at(0, x + 7650, band + 2880), QString("10"));
    // Ten pages a booklet, numbered 1 to 10 each; page 11 carries the second booklet.
    QCOMPARE(doc.textsOf("fld頁數"), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                                  "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(line(10, 0, 270), QString("QZ12345250"));
    QCOMPARE(summary(10, "本月"), (QStringList{"1", "0", "0", "0", "249", "210", "200", "10", "0", "0"}));
    // The tenth page lists numbers 225 to 249 of the first booklet, none of them used.
    QCOMPARE(summary(9, "本表"), (QStringList{"0", "0", "0", "0", "25", "0", "0", "0", "0", "0"}));
  }

  void halvesOfThePageAndOfTheBooklet() {
    // Two taxable invoices of 100.4 on a page of a booklet that holds no other.
    d.booklet("0981112", "QZ12345000");
    d.invoice("QZ12345000", "098-11-02", "09:00", "C001", "應稅", 100.4, 5.02, 105.42);
    d.invoice("QZ12345001", "098-11-02", "09:01", "C001", "應稅", 100.4, 5.02, 105.42);
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    report::Document doc;
    qn::test::PreviewWatch preview([&doc](report::PreviewWindow& pw) { doc = pw.document(); });
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    // The page adds first and rounds once: 200.8 becomes 201. The booklet rounds each invoice
    // first: 100 + 100 = 200. The larger fixture cannot show this, as 2250.3 and 2250 print alike.
    QCOMPARE(doc.textsOf("fld銷售額_本表").value(0), QString("201"));
    QCOMPARE(doc.textsOf("fld銷售額_本月").value(0), QString("200"));
    QCOMPARE(doc.textsOf("fld稅額_本月").value(0), QString("10"));
  }

  void refusals_data() {
    QTest::addColumn<QStringList>("booklets");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("title");
    // A booklet exists, but in another period, so the search itself has to leave it out.
    QTest::newRow("no booklet") << QStringList{"0980910:QZ12345000"} << "0981112" << QStringList{"查無任何符合資料!"}
                                << "訊息";
    // With 250 numbers each, the first runs to QZ12345249 and the second starts at QZ12345100, so
    // 150 numbers would be listed twice.
    QTest::newRow("overlapping booklets")
        << QStringList{"0981112:QZ12345000", "0981112:QZ12345100"} << "0981112"
        << QStringList{"第1列與第2列: 發票月份「0981112」的發票本「QZ12345000」與「QZ12345100」號碼重複(每本250張)!\n"
                       "請先修改「發票月份資料」!"}
        << "查詢錯誤";
  }
  void refusals() {
    QFETCH(QStringList, booklets);
    QFETCH(QString, typed);
    // Each entry is "period:number", split at the colon.
    for (const QString& b : booklets) d.booklet(b.section(':', 0, 0), b.section(':', 1));
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt發票月份, typed);
    qn::test::PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QTEST(d.ui->texts(), "messages");
    QTEST(d.ui->lastTitle(), "title");
    // A refusal must end before any preview opens.
    QCOMPARE(preview.opened, 0);
  }

  void aSixDigitPeriodGetsItsZero() {
    d.booklet("0981112", "QZ12345000");
    frm統一發票明細 w;
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt發票月份, "981112");
    QCOMPARE(w.產生統一發票明細資料(), 0);
    // The completed period is written back to the field.
    QCOMPARE(w.txt發票月份->text(), QString("0981112"));
    // One element of 250 shows that the booklet was found under the completed period and that all
    // its numbers are blank.
    QCOMPARE(g發票統計陣列5, std::vector<double>{250});
  }
};

QTEST_MAIN(TestPeriodList)
#include "test_periodlist.moc"
