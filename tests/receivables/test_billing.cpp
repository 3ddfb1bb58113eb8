// Billing statements and the receivables lists over one fixture: two
// customers over two billing months, orders with plate fees and extra
// charges, a receipt with an allowance, cheques. The statement on the page
// model (lines, breaks, 合計, 稅額 rounding, 總計) printed from the very rows
// read once; the monthly summaries' figures; the receipt-state filter of the
// receivables by month; notes receivable by receipt date and due date.
#include <QRadioButton>
#include <QtTest>

#include "common/accountlists.h"
#include "platform/report/preview.h"
#include "receivables/billing.h"
#include "tests/common/previewwatch.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;
using qn::report::Document;
using qn::test::PreviewWatch;

namespace {
// Sets the globals through which the windows pass their range to the selections: 請款明細語法(),
// 每月請款語法() and 應收帳齡語法() take no arguments, so this has to run before they are called. The default
// customer span runs from the empty string to "zzzzzzzzzz", which takes in C001 and C002, so a
// test narrows it just when the customer range is what it checks.
void handOver(const QString& from, const QString& to, const QString& first = {}, const QString& last = "zzzzzzzzzz") {
  g列印日期起 = from;
  g列印日期迄 = to;
  g列印起 = first;
  g列印迄 = last;
}
// Runs a selection on a connection of its own that closes on return; the rows come back as a
// value, so later changes to the tables do not reach them.
db::RecordArray rowsOf(const common::範圍語法& q) {
  db::Connection c(g連線字串);
  return c.query(q.sql, q.params);
}
}  // namespace

// The tests reach a report in two ways. Either handOver() sets the range and the report is run
// directly, with rows from rowsOf() or its own reading, or a window is shown, its preview button
// clicked and the document taken from the preview by a PreviewWatch. The figures expected
// throughout come from fill() and receipts(), so a changed amount there must be carried through
// the expected texts of nearly every test.
class TestBilling : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  // C001 (5 %): 09811 合計 12345, 09812 合計 12350; C002 (no tax): 09811 合計 1750.
  void fill() {
    // The rates are chosen for the tax checks: 5 gives C001 a tax that needs rounding, and 0 gives
    // C002 a total equal to its 合計.
    d.customer("C001", "甲印刷", 5);
    d.customer("C002", "乙公司", 0);
    // Only C001 gets an invoice title. C002 stays without one, which the summary tests rely on
    // when they expect two titles for three printed rows.
    d.db->execute("UPDATE [客戶資料] SET [統一編號] = '12345678', [發票抬頭] = '甲印刷有限公司', [聯絡人] = '王先生', "
                  "[通訊地址] = '台北市' WHERE [客戶代號] = 'C001'");
    // 12000 + 300 plate fee + 40 + 5 extras makes the 12345 of C001 in 09811. The other order of
    // C001 has neither fee nor extras, so its 12350 is the bare amount.
    order("098110001", "0981105", "C001", "09811", 12000, 300, {{"燙金", 2, "張", 20, 40}, {"打孔", 1, "", 5, 5}});
    order("098120002", "0981203", "C001", "09812", 12350, 0, {});
    // 1000 + 500 + 250 = 1750, with no plate fee.
    order("098110003", "0981110", "C002", "09811", 1000, 0, {{"上膠", 1500, "張", 0.333, 500}, {"裁切", 1, "", 250, 250}});
    // This is an UPDATE without a condition, so it relies on a company row being there once
    // begin() has run; with an empty table it would change nothing and raise no error.
    d.db->execute("UPDATE [公司基本資料] SET [請款名稱] = '晨光加工', [公司地址] = '新北市', [電話] = '02-1', [傳真] = '02-2'");
  }
  // One extra charge of an order. The amount is given beside quantity and price because it is
  // stored as it stands: 1500 at 0.333 would be 499.5, but the row holds 500.
  struct Extra {
    QString text;
    double qty;
    QString unit;
    double price, amount;
  };
  // Writes an order, its single pricing line and its extra charges. The number is passed in rather
  // than counted by the fixture, since the statement prints its last four digits. Quantity 1234.5
  // and price 0.125 are the same for every order and do not multiply to `amount`; the totals
  // expected in the tests build on the stored 小計.
  void order(const QString& number, const QString& date, const QString& customer, const QString& month, double amount,
             double plate, const QList<Extra>& extras) {
    d.db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [客戶單號]) VALUES (?, ?, ?, '月曆', 'PO1')",
                  {number, date, customer});
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [上光尺寸], [上光種類], [上光面數], [請款數量], [單價], "
                  "[小計], [版費]) VALUES (?, ?, '全開', '亮油', '單面', 1234.5, 0.125, ?, ?)",
                  {number, month, amount, plate});
    // The serial starts at 1 for each order and follows the list, which gives the extra charges
    // the order in which they are expected in print.
    int serial = 0;
    for (const Extra& x : extras)
      d.db->execute("INSERT INTO [訂單另計] ([內容], [數量], [單位], [單價], [小計], [序], [訂單單號]) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {x.text, x.qty, x.unit, x.price, x.amount, ++serial, number});
  }
  // C001 paid 10000 on 09811 with an allowance of 62; C002 paid 09811 in full.
  void receipts() {
    // The ledger holds cash and allowance together: 10000 + 62 = 10062. It is written by hand
    // because storedReceipt() makes no postings, so the ledger row and the receipt line below must
    // be kept in step.
    d.ledgerRow("C001", "09811", 10062);
    d.ledgerRow("C001", "09812", 0);
    d.ledgerRow("C002", "09811", 1750);
    d.storedReceipt("0981215001", "C001", "0981215", 10000);
    d.db->execute("INSERT INTO [收款銷帳明細] ([請款年月], [本次沖帳], [折讓金額], [原資料], [序], [銷帳單號]) "
                  "VALUES ('09811', 10000, 62, 'Y', 1, '0981215001')");
  }
  // Reads the rows at once and hands them to the report, so handOver() must come first, and
  // whatever is changed in the database after this call is not in the printout.
  std::unique_ptr<receivables::rpt請款明細表_xp> statement() {
    auto r = std::make_unique<receivables::rpt請款明細表_xp>();
    r->取得欲列印陣列資料(rowsOf(receivables::請款明細語法()));
    return r;
  }

 private slots:
  // Runs before each test, and for the data-driven ones before each data row, so each starts from
  // begin() and has to fill in its own customers and orders.
  void init() {
    d.begin();
    g公司名稱 = "晨光加工";
  }
  void cleanup() { d.end(); }

  // ---- The billing statement ------------------------------------------------------------------

  void theStatement() {
    fill();
    handOver("09811", "09812");
    g公司地址 = "新北市";
    g公司電話 = "02-1";
    g公司傳真 = "02-2";
    auto r = statement();
    const Document& doc = r->run();
    // One statement per customer and month, each on its own page.
    QCOMPARE(doc.pageCount(), 3);
    // Sorted by customer, then month, so both statements of C001 come before the one of C002. The
    // page argument of find() below counts from 0: page 2 is the third statement.
    QCOMPARE(doc.textsOf("txt客戶代號"), (QStringList{"C001", "C001", "C002"}));
    QCOMPARE(doc.textsOf("fld請款年月"), (QStringList{"98年11月", "98年12月", "98年11月"}));
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "1", "1"}));
    QVERIFY(doc.find("甲印刷有限公司", 0));
    QVERIFY(doc.find("C002", 2));
    QCOMPARE(doc.textsOf("txt地址").first(), QString("新北市　TEL：02-1　FAX：02-2"));
    // Order lines, the plate fee, extra charges; an order without extra charges prints no extra line.
    QCOMPARE(doc.textsOf("fld單號"), (QStringList{"1105-0001", "1203-0002", "1110-0003"}));
    QCOMPARE(doc.textsOf("txt請款數量").first(), QString("1,234.5"));
    QCOMPARE(doc.textsOf("txt單價").first(), QString("0.125"));
    // Two of the three orders have a plate fee of 0 and print no fee line, so both the amount and
    // the word 版費 appear once.
    QCOMPARE(doc.textsOf("txt版費"), QStringList{"300"});
    QCOMPARE(doc.count("版費"), 1);
    QCOMPARE(doc.textsOf("txt內容"), (QStringList{"燙金", "打孔", "上膠", "裁切"}));
    // The unit follows the quantity after a space; with an empty unit the number stands alone,
    // without a trailing space.
    QCOMPARE(doc.textsOf("txt數量"), (QStringList{"2 張", "1", "1,500 張", "1"}));
    QCOMPARE(doc.textsOf("txt另計小計").at(2), QString("500"));
    // 12345 at 5 %: 617.25 → 617; 12350: 617.5 → 618; no rate: no tax.
    QCOMPARE(doc.textsOf("txt合計"), (QStringList{"12,345", "12,350", "1,750"}));
    QCOMPARE(doc.textsOf("txt稅額"), (QStringList{"617", "618", "0"}));
    QCOMPARE(doc.textsOf("txt總計"), (QStringList{"12,962", "12,968", "1,750"}));
    QCOMPARE(doc.textsOf("txt統一編號").first(), QString("12345678"));
    // The totals stand on the statement's own page.
    QVERIFY(doc.find("12,962", 0));
    QVERIFY(doc.find("1,750", 2));
  }

  // A statement over several pages repeats its heading, counting 1, 2 …;
  // the next statement starts at 1 again.
  void aStatementOfSeveralPages() {
    d.customer("C001", "甲印刷", 5);
    d.customer("C002", "乙公司", 5);
    QList<Extra> many;
    // 45 extra lines are enough to push the first statement beyond one page; with the order they
    // add up to 1000 + 45 × 10 = 1450.
    for (int i = 0; i < 45; ++i) many << Extra{QString("項目%1").arg(i), 1, "", 10, 10};
    order("098110001", "0981105", "C001", "09811", 1000, 0, many);
    order("098110002", "0981105", "C002", "09811", 1000, 0, {});
    handOver("09811", "09811");
    auto r = statement();
    const Document& doc = r->run();
    // At least three pages means that C001 fills two or more, as the last page belongs to C002.
    // The exact count is left open, so it may vary with fonts and line heights.
    QVERIFY(doc.pageCount() >= 3);
    QStringList expected;
    // C001 has all pages but the last, numbered 1 to pageCount − 1; then C002 begins at 1 again.
    // With four pages the list is 1, 2, 3, 1.
    for (int i = 1; i < doc.pageCount(); ++i) expected << QString::number(i);
    expected << "1";
    QCOMPARE(doc.textsOf("txt頁次"), expected);
    QCOMPARE(doc.textsOf("txt合計"), (QStringList{"1,450", "1,000"}));
  }

  // The layout prints the rows it was handed, the same rows its look-ahead
  // reads: a change made after the read cannot mix into the printout.
  void theStatementPrintsTheRowsReadOnce() {
    fill();
    handOver("09811", "09812");
    // The rows are read here, before the two changes below. The report's own statement() is its
    // SQL text, and it must be empty: the report then has no query to run again. A second read
    // would show in the totals, since every order amount becomes 99999 and the extras are gone.
    auto r = statement();
    QVERIFY(r->statement().isEmpty());
    d.db->execute("UPDATE [訂單送貨] SET [小計] = 99999");
    d.db->execute("DELETE FROM [訂單另計]");
    const Document& doc = r->run();
    QCOMPARE(doc.textsOf("txt合計"), (QStringList{"12,345", "12,350", "1,750"}));
  }

  void theStatementFromItsWindow() {
    fill();
    receivables::frm請款明細表 w;
    QVERIFY(test::showActive(w));
    auto* from = w.findChild<QLineEdit*>("txt請款年月_起");
    // The first month on opening is 09812, which would leave out the two statements of 09811; the
    // test therefore moves it back before printing.
    QCOMPARE(from->text(), QString("09812"));
    QCOMPARE(w.findChild<QLineEdit*>("txt客戶代號(1)")->text(), QString("C002"));
    // Typed without the leading zero. After the click the field reads 09811, and the three pages
    // show that the completed month was the one used.
    from->setText("9811");
    Document doc;
    {
      // The watch has to exist before the click that opens the preview. It copies the document
      // out, so the checks can run after the preview is closed.
      PreviewWatch watch([&doc](report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    }
    QCOMPARE(from->text(), QString("09811"));
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt公司名稱").first(), QString("晨光加工"));
    // A span with no billing: nothing printed.
    from->setText("09801");
    w.findChild<QLineEdit*>("txt請款年月_末")->setText("09802");
    // Empties the recorded messages, so that the comparison below sees just those of the next
    // click.
    d.ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
  }

  // ---- The monthly billing summary --------------------------------------------------------------

  void theMonthlySummary() {
    fill();
    handOver("09811", "09812");
    receivables::rpt每月請款總表1 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);  // one month a page
    QCOMPARE(doc.page(0).orientation, report::Orientation::Portrait);
    // Sorted by month, then customer, unlike the statements: C001 and C002 share the first page,
    // and C001 stands alone on the second.
    QCOMPARE(doc.textsOf("fld請款年月"), (QStringList{"98 年 11 月", "98 年 12 月"}));
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "1"}));
    QCOMPARE(doc.textsOf("txt客戶代號"), (QStringList{"C001", "C002", "C001"}));
    QCOMPARE(doc.textsOf("txt發票抬頭").first(), QString("甲印刷有限公司"));
    QCOMPARE(doc.textsOf("txt合計"), (QStringList{"12,345", "1,750", "12,350"}));
    QCOMPARE(doc.textsOf("txt稅額"), (QStringList{"617", "0", "618"}));
    QCOMPARE(doc.textsOf("txt總計"), (QStringList{"12,962", "1,750", "12,968"}));
    // Field2, Field1 and txt總金額 are the month's sums of 合計, 稅額 and 總計. For 09811 that is 12345 +
    // 1750 = 14095, 617 + 0 = 617, and 14095 + 617 = 14712.
    QCOMPARE(doc.textsOf("Field2"), (QStringList{"14,095", "12,350"}));
    QCOMPARE(doc.textsOf("Field1"), (QStringList{"617", "618"}));
    QCOMPARE(doc.textsOf("txt總金額"), (QStringList{"14,712", "12,968"}));

    // The second layout covers the same months and rows, but lies across the page and shows short
    // name and contact; its monthly totals must match those of the first.
    receivables::rpt每月請款總表 contacts;
    const Document& two = contacts.run();
    QCOMPARE(two.page(0).orientation, report::Orientation::Landscape);
    QCOMPARE(two.textsOf("txt客戶簡稱"), (QStringList{"甲印刷", "乙公司", "甲印刷"}));
    QCOMPARE(two.textsOf("txt聯絡人").first(), QString("王先生"));
    QCOMPARE(two.textsOf("txt總金額"), (QStringList{"14,712", "12,968"}));
  }

  void theSummaryWindowChoosesItsLayout() {
    fill();
    receivables::frm每月請款總表 w;
    QVERIFY(test::showActive(w));
    w.findChild<QLineEdit*>("txt請款年月_起")->setText("09811");
    // Clicks preview and returns a copy of the document. Each call has its own watch, so the two
    // layouts cannot be mixed up.
    auto preview = [&w] {
      Document doc;
      PreviewWatch watch([&doc](report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
      return doc;
    };
    QVERIFY(w.findChild<QRadioButton*>("sopt選擇報表(0)")->isChecked());
    const Document one = preview();
    QCOMPARE(one.textsOf("txt客戶代號").size(), 3);
    // Three rows but two titles: C002 has none, and an empty field leaves no text in the document.
    QCOMPARE(one.textsOf("txt發票抬頭"), (QStringList{"甲印刷有限公司", "甲印刷有限公司"}));
    w.findChild<QRadioButton*>("sopt選擇報表(1)")->click();
    const Document two = preview();
    // The second layout prints no invoice title at all, which shows that the option button really
    // switched the report.
    QCOMPARE(two.textsOf("txt發票抬頭"), QStringList{});
    QCOMPARE(two.textsOf("txt客戶簡稱").size(), 3);
  }

  // ---- The selections against the saved queries -------------------------------------------------

  // Each list's selection chooses the months and customers before anything
  // is summed; over every range it gives the rows the saved query gives
  // (the list's old selection), in the list's order.
  void theSelectionsAgreeWithTheSavedQueries_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("monthly");  // rows of the monthly billing
    QTest::addColumn<int>("ageing");   // rows of the receivables by month, every state
    // The billed rows are C001 in 09811 and 09812 and C002 in 09811, so 3. The receivables add
    // C002 in 09810, where money was received without billing, so 4.
    QTest::newRow("every month") << "00001" << "99912" << "" << "zzzzzzzzzz" << 3 << 4;
    QTest::newRow("one month") << "09811" << "09811" << "" << "zzzzzzzzzz" << 2 << 2;
    QTest::newRow("the credit month only") << "09810" << "09810" << "" << "zzzzzzzzzz" << 0 << 1;
    QTest::newRow("one customer") << "09801" << "09812" << "C001" << "C001" << 2 << 2;
    // Codes are compared without regard to case: c002 finds the one billed month of C002 and, with
    // 09810, its two receivable months.
    QTest::newRow("lower-case codes") << "09801" << "09812" << "c002" << "c002" << 1 << 2;
    QTest::newRow("no month") << "09901" << "09912" << "" << "zzzzzzzzzz" << 0 << 0;
  }
  void theSelectionsAgreeWithTheSavedQueries() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, monthly);
    QFETCH(int, ageing);
    fill();
    receipts();
    // 300 in the ledger is the 280 received plus the 20 allowance of the receipt line below, as in
    // receipts().
    d.ledgerRow("C002", "09810", 300);  // received where nothing was billed
    d.storedReceipt("0981016001", "C002", "0981016", 300);
    d.db->execute("INSERT INTO [收款銷帳明細] ([請款年月], [本次沖帳], [折讓金額], [原資料], [序], [銷帳單號]) "
                  "VALUES ('09810', 280, 20, 'Y', 1, '0981016001')");
    handOver(from, to, first, last);
    // Compares column names, then row counts, then the rows in sequence, so a different sort order
    // fails too. The count comes before the loop to keep row(r) within both arrays. A failed
    // QCOMPARE marks the test as failed but returns from the lambda alone, so the comparisons
    // after it still run.
    auto same = [](const db::RecordArray& mine, const db::RecordArray& saved) {
      QCOMPARE(mine.names(), saved.names());
      QCOMPARE(mine.rowCount(), saved.rowCount());
      for (int r = 0; r < saved.rowCount(); ++r) QCOMPARE(mine.row(r), saved.row(r));
    };
    const QString key = "客戶代號";
    const db::RecordArray lines = rowsOf(common::月份對象語法("請款明細", key, "[客戶代號], [請款年月], [訂單日期], [訂單單號], [序]"));
    same(rowsOf(receivables::請款明細語法()), lines);
    const db::RecordArray summary = rowsOf(common::月份對象語法("每月請款", key, "[請款年月], [客戶代號]"));
    same(rowsOf(receivables::每月請款語法()), summary);
    QCOMPARE(summary.rowCount(), monthly);
    QCOMPARE(lines.isEmpty(), monthly == 0);
    // 應收帳齡語法() takes the state from g報表選項, while the saved query gets it as a condition, so the
    // global must be set before each read. The row count is checked for 全部 alone, because the
    // `ageing` column counts all states.
    for (const QString state : {"已收款", "未收款", "全部"}) {
      g報表選項 = state;
      const db::RecordArray saved = rowsOf(common::月份對象語法(
          "應收帳齡分析", key, "[客戶代號], [請款年月]", common::帳齡狀態條件(state, "已收款", "未收款", "未收金額")));
      same(rowsOf(receivables::應收帳齡語法()), saved);
      if (state == "全部") QCOMPARE(saved.rowCount(), ageing);
    }
  }

  // The statement from a layout bound to its selection: the look-ahead reads
  // the same read, so each statement ends where its rows end.
  void theStatementReadAsItPrints() {
    fill();
    handOver("09811", "09812");
    receivables::rpt請款明細表_xp r;
    const common::範圍語法 q = receivables::請款明細語法();
    // Here the report is bound to the query and reads for itself in run(), in contrast to
    // statement(), which hands over finished rows. The expected texts are those of theStatement().
    r.setDataSource(g連線字串 + ";", q.sql, q.params);
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt合計"), (QStringList{"12,345", "12,350", "1,750"}));
    QCOMPARE(doc.textsOf("txt總計"), (QStringList{"12,962", "12,968", "1,750"}));
    QCOMPARE(doc.textsOf("txt內容"), (QStringList{"燙金", "打孔", "上膠", "裁切"}));
  }

  // ---- Receivables by billing month -------------------------------------------------------------

  void theReceiptStateFilter_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("sums");  // txt小計 of the customers' last lines
    QTest::newRow("settled") << "已收款" << QStringList{"98/11"} << QStringList{"0"};
    // C001 owes 12962 − 10062 = 2900 for 09811 and the whole 12968 for 09812, together 15868. C002
    // has paid in full and appears under 已收款 with 0.
    QTest::newRow("outstanding") << "未收款" << QStringList{"98/11", "98/12"} << QStringList{"15,868"};
    QTest::newRow("all") << "全部" << QStringList{"98/11", "98/12", "98/11"} << QStringList{"15,868", "0"};
  }
  void theReceiptStateFilter() {
    QFETCH(QString, state);
    QFETCH(QStringList, months);
    QFETCH(QStringList, sums);
    fill();
    receipts();
    handOver("09801", "09812");
    g報表選項 = state;
    receivables::rpt應收帳齡分析 r;
    r.取得欲列印陣列資料(rowsOf(receivables::應收帳齡語法()));
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt請款年月"), months);
    QCOMPARE(doc.textsOf("txt小計"), sums);
    QCOMPARE(doc.textsOf("lbl收款").first(), state);
    // The detailed figures below are those of the unfiltered list; the filtered runs end here.
    if (state != "全部") return;
    // Code and name on a customer's first line only; 已收 and 折讓 of 0 print nothing.
    QCOMPARE(doc.textsOf("txt客戶代號"), (QStringList{"C001", "C002"}));
    QCOMPARE(doc.textsOf("txt客戶簡稱"), (QStringList{"甲印刷", "乙公司"}));
    QCOMPARE(doc.textsOf("txt應收金額"), (QStringList{"12,962", "12,968", "1,750"}));
    // Cash alone, without the allowance: 10062 − 62 = 10000. The unpaid 09812 leaves no text, so
    // two amounts stand for three rows, whereas an outstanding amount of 0 is printed.
    QCOMPARE(doc.textsOf("txt已收金額"), (QStringList{"10,000", "1,750"}));
    QCOMPARE(doc.textsOf("txt折讓"), QStringList{"62"});
    QCOMPARE(doc.textsOf("txt未收金額"), (QStringList{"2,900", "12,968", "0"}));
    // 12962 + 12968 + 1750 = 27680, tax included.
    QCOMPARE(doc.textsOf("txt應收金額合計"), QStringList{"27,680"});
    QCOMPARE(doc.textsOf("txt折讓合計"), QStringList{"62"});
    QCOMPARE(doc.textsOf("txt未收金額合計"), QStringList{"15,868"});
  }

  void theReceivablesWindow() {
    fill();
    receipts();
    receivables::frm應收帳齡分析 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_起")->text(), QString("09801"));
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_末")->text(), QString("09812"));
    QVERIFY(w.findChild<QRadioButton*>("sopt條件設定(2)")->isChecked());
    w.findChild<QRadioButton*>("sopt條件設定(1)")->click();
    Document doc;
    {
      PreviewWatch watch([&doc](report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    }
    // The second option button stands for 未收款. The window leaves the choice in g報表選項 for the
    // selection to read, and the settled month of C002 drops out of the printout.
    QCOMPARE(g報表選項, QString("未收款"));
    QCOMPARE(doc.textsOf("txt未收金額"), (QStringList{"2,900", "12,968"}));
  }

  // ---- Notes receivable ---------------------------------------------------------------------------

  void notesReceivable() {
    fill();
    d.bank("0001", "台灣銀行", 0);
    // Receipts name their bank by name, not code, so with two banks of one name a plain join would
    // print the cheque twice. The account number is given to the first bank only.
    d.bank("0002", "台灣銀行", 0);  // a name kept twice from before names were unique
    d.db->execute("UPDATE [銀行資料] SET [帳號] = '111-222' WHERE [銀行代號] = '0001'");
    // A cash receipt on the same day and bank: it must not appear among the notes, as the single
    // cheque number below shows.
    d.storedReceipt("0981221001", "C001", "0981221", 500, "台灣銀行");
    d.storedReceipt("0981221002", "C002", "0981221", 0, "台灣銀行", "CK77");
    // storedReceipt() always writes a cheque amount of 0 and no due date, so both are added
    // afterwards. Receipt date and due date lie in different months, which lets the two layouts be
    // told apart.
    d.db->execute("UPDATE [收款銷帳資料] SET [支票金額] = 8000, [到期日] = '0990115' WHERE [銷帳單號] = '0981221002'");
    receivables::frm應收票據明細 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_起")->text(), QString("0981201"));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_末")->text(), QString("0981231"));
    auto preview = [&w] {
      Document doc;
      PreviewWatch watch([&doc](report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
      return doc;
    };
    const Document byReceipt = preview();
    QCOMPARE(byReceipt.textsOf("txt支票號碼"), QStringList{"CK77"});  // once, with one account number
    QCOMPARE(byReceipt.textsOf("txt帳號"), QStringList{"111-222"});
    QCOMPARE(byReceipt.textsOf("txt到期日"), QStringList{"99/01/15"});
    QCOMPARE(byReceipt.textsOf("txt金額合計"), QStringList{"8,000"});
    QCOMPARE(byReceipt.textsOf("lbl日期").first(), QString("收款日："));
    // Switches the range from receipt date to due date. The window still covers December 0981201
    // to 0981231, and the cheque is due on 0990115, so the next preview finds nothing.
    w.findChild<QRadioButton*>("sopt選擇報表(1)")->click();
    QCOMPARE(w.findChild<QLabel*>("lbl銷帳日(0)")->text(), QString("到 期 日:"));
    d.ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    // Month 13 does not exist, so the window answers with the input message and not with the one
    // for an empty result.
    w.findChild<QLineEdit*>("txt日期_末")->setText("0991301");
    d.ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"「日期」輸入錯誤!"});
    w.findChild<QLineEdit*>("txt日期_起")->setText("0990101");
    w.findChild<QLineEdit*>("txt日期_末")->setText("0990131");
    const Document byDue = preview();
    QCOMPARE(byDue.textsOf("txt客戶簡稱"), QStringList{"乙公司"});
    QCOMPARE(byDue.textsOf("lbl日期").first(), QString("到期日："));
  }
};

// QTEST_MAIN supplies main() with the application object that the windows need. The .moc include
// has to follow the class, because Q_OBJECT is used in a source file and moc's output needs the
// full class definition.
QTEST_MAIN(TestBilling)
#include "test_billing.moc"
