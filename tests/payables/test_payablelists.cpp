// The payables lists over one fixture: three vendors (5 %, 0 % and no rate)
// with vouchers over three billing months, payments with an allowance (one
// month settled, one overpaid, one untouched), an allowance on a month
// without a ledger row, two accounts of one bank name and a bank name no
// account has. Each list's selection and totals read on the page model,
// driven from its window where the window decides something.
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "common/accountlists.h"
#include "core/globals.h"
#include "payables/listreports.h"
#include "payables/lists.h"
#include "payables/listsstore.h"
#include "platform/base/clock.h"
#include "platform/report/preview.h"
#include "schema/builder.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::report::Document;
using qn::test::PreviewWatch;

namespace {
void handOver(const QString& from, const QString& to, const QString& first = {}, const QString& last = "zzzzzzzzzz") {
  g列印日期起 = from;
  g列印日期迄 = to;
  g列印起 = first;
  g列印迄 = last;
}
db::RecordArray rowsOf(const common::範圍語法& q) {
  db::Connection c(g連線字串);
  return c.query(q.sql, q.params);
}
template <class Window>
Document previewOf(Window& w) {
  Document doc;
  PreviewWatch watch([&doc](report::PreviewWindow& p) { doc = p.document(); });
  QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
  return doc;
}
}  // namespace

class TestPayableLists : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  void vendor(const QString& code, const QString& name, const QVariant& rate) {
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [電話1], [聯絡人], [發票稅率]) VALUES (?, ?, ?, ?, ?)",
                {code, name, "02-" + code, "聯絡" + code, rate});
  }
  struct Line {
    QString text;
    double qty;
    double price, amount;
  };
  void voucher(const QString& number, const QString& code, const QString& date, double tax, const QList<Line>& lines) {
    double sum = 0;
    int serial = 0;
    for (const Line& l : lines) {
      db->execute("INSERT INTO [材料入庫明細] ([入庫單號], [序], [材料名稱], [數量], [單位], [單價], [小計]) "
                  "VALUES (?, ?, ?, ?, '令', ?, ?)",
                  {number, ++serial, l.text, l.qty, l.price, l.amount});
      sum += l.amount;
    }
    db->execute("INSERT INTO [材料入庫資料] ([入庫單號], [廠商代號], [日期], [合計], [稅額], [總計]) VALUES (?, ?, ?, ?, ?, ?)",
                {number, code, date, sum, tax, sum + tax});
  }
  void ledger(const QString& code, const QString& month, double paid) {
    db->execute("INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) VALUES (?, ?, ?)", {code, month, paid});
  }
  void payment(const QString& number, const QString& code, const QString& date, double cheque, const QString& chequeNo,
               const QString& due, const QString& bank, const QString& month, double written, double allowance) {
    db->execute("INSERT INTO [付款銷帳資料] ([付款單號], [廠商代號], [日期], [支票金額], [支票號碼], [到期日], [付款銀行], "
                "[現金], [合計], [請款年月], [付款未銷]) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, '', 0)",
                {number, code, date, cheque, chequeNo, due, bank, cheque});
    db->execute("INSERT INTO [付款銷帳明細] ([請款年月], [本次沖帳], [折讓金額], [原資料], [序], [付款單號]) "
                "VALUES (?, ?, ?, 'Y', 1, ?)",
                {month, written, allowance, number});
  }
  void bank(const QString& code, const QString& name, const QString& account) {
    db->execute("INSERT INTO [銀行資料] ([銀行代號], [銀行名稱], [帳號], [帳戶種類]) VALUES (?, ?, ?, '1')",
                {code, name, account});
  }

  // V01 甲紙業 5 %: 09810 3000 + 150 tax, settled by a cheque of 3100 and an allowance of 50;
  //                 09811 two lines of 10 (+ 1 tax), untouched.
  // V02 乙油墨 0 %: 09811 500, overpaid by a cheque of 600; 09812 300, untouched.
  // V03 丙材料 no rate: 09812 80 without a ledger row, an allowance of 30 posted against it.
  void fill() {
    vendor("V01", "甲紙業", 5);
    vendor("V02", "乙油墨", 0);
    vendor("V03", "丙材料", QVariant());
    voucher("098100001", "V01", "0981005", 150, {{"銅版紙", 2.5, 1200, 3000}});
    voucher("098110001", "V01", "0981103", 1, {{"膠膜", 1, 10, 10}, {"膠膜", 1, 10, 10}});
    voucher("098110002", "V02", "0981110", 0, {{"亮油", 1, 500, 500}});
    voucher("098120001", "V02", "0981215", 0, {{"亮油", 1, 300, 300}});
    voucher("098120002", "V03", "0981201", 0, {{"刀模", 1, 80, 80}});
    ledger("V01", "09810", 3150);
    ledger("V01", "09811", 0);
    ledger("V02", "09811", 600);
    ledger("V02", "09812", 0);
    bank("0001", "台灣銀行", "111-222");
    bank("0002", "台灣銀行", "333-444");
    payment("0981020001", "V01", "0981020", 3100, "CK01", "0981130", "台灣銀行", "09810", 3100, 50);
    payment("0981120001", "V02", "0981120", 600, "CK02", "0981225", "土地銀行", "09811", 600, 0);
    payment("0981205001", "V03", "0981205", 0, "", "", "", "09812", 0, 30);
  }

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    g連線字串 = db->connectionString();
    g庫存管理權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<test::ScriptedResponder>();
    g公司名稱 = "晨光加工";
    fill();
  }
  void cleanup() {
    ui.reset();
    db.reset();
  }

  // ---- The views -------------------------------------------------------------------------------

  // Settled, overpaid and untouched months; an allowance on a month without a
  // ledger row counts nowhere, so nothing is paid there and nothing negative.
  void theBillingMonthsView() {
    const QString all = "SELECT group_concat(printf('%s %s %g %g %g %g', [廠商代號], [請款年月], [應付金額], [已付金額], "
                        "[折讓], [未付金額]), '|') FROM (SELECT * FROM [應付帳齡分析] ORDER BY [廠商代號], [請款年月])";
    QCOMPARE(db->scalar(all), QString("V01 09810 3150 3100 50 0|V01 09811 21 0 0 21|V02 09811 500 600 0 -100|"
                                      "V02 09812 300 0 0 300|V03 09812 80 0 0 80"));
    QCOMPARE(db->scalar("SELECT count(*) FROM [應付帳齡分析] WHERE [已付金額] < 0"), QString("0"));

    // The vouchers up to October deleted as system maintenance deletes them,
    // with the ledger months no voucher holds any more.
    db->execute("DELETE FROM [材料入庫資料] WHERE [日期] <= '0981031'");
    db->execute("DELETE FROM [材料入庫明細] WHERE NOT EXISTS (SELECT 1 FROM [材料入庫資料] v "
                "WHERE v.[入庫單號] = [材料入庫明細].[入庫單號])");
    db->execute("DELETE FROM [廠商帳款] WHERE [請款年月] <= '09810' AND NOT EXISTS (SELECT 1 FROM [材料入庫資料] h "
                "WHERE h.[廠商代號] = [廠商帳款].[廠商代號] AND substr(h.[日期], 1, 5) = [廠商帳款].[請款年月])");
    QCOMPARE(db->scalar(all), QString("V01 09811 21 0 0 21|V02 09811 500 600 0 -100|V02 09812 300 0 0 300|"
                                      "V03 09812 80 0 0 80"));
    QCOMPARE(db->scalar("SELECT group_concat([請款年月] || [廠商代號] || ' ' || [總計], '|') FROM "
                        "(SELECT * FROM [每月付款] ORDER BY [請款年月], [廠商代號])"),
             QString("09811V01 21.0|09811V02 500.0|09812V02 300.0|09812V03 80.0"));
    QCOMPARE(db->scalar("SELECT count(*) FROM [廠商應付明細] WHERE [入庫單號] = '098100001'"), QString("0"));
    QCOMPARE(db->scalar("SELECT count(*) FROM [廠商應付明細]"), QString("5"));
  }

  // A database of the version before gets the billing-months view on upgrade.
  void anOlderDatabaseGetsTheViewOnUpgrade() {
    db->execute("DROP VIEW [應付帳齡分析]");
    db->execute("CREATE VIEW [應付帳齡分析] AS SELECT 1 AS [請款年月]");
    db->execute("PRAGMA user_version = 2");
    QVERIFY(schema::upgrade(g連線字串));
    QCOMPARE(schema::versionOf(g連線字串), schema::kVersion);
    QCOMPARE(db->scalar("SELECT printf('%g %g', [折讓], [已付金額]) FROM [應付帳齡分析] WHERE [廠商代號] = 'V03'"),
             QString("0 0"));
    QVERIFY(!schema::upgrade(g連線字串));
  }

  // ---- Billing months by state ---------------------------------------------------------------------

  void theStateFilter_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("sums");  // txt小計 on each vendor's last line
    QTest::addColumn<QString>("unpaid");    // the grand unpaid total
    QTest::newRow("paid") << "已付款" << QStringList{"98/10"} << QStringList{"0"} << "0";
    QTest::newRow("unpaid") << "未付款" << QStringList{"98/11", "98/11", "98/12", "98/12"}
                            << QStringList{"21", "200", "80"} << "301";
    QTest::newRow("all") << "全部" << QStringList{"98/10", "98/11", "98/11", "98/12", "98/12"}
                         << QStringList{"21", "200", "80"} << "301";
  }
  void theStateFilter() {
    QFETCH(QString, state);
    QFETCH(QStringList, months);
    QFETCH(QStringList, sums);
    QFETCH(QString, unpaid);
    handOver("09801", "09812");
    g報表選項 = state;
    payables::rpt應付帳齡分析 r;
    r.取得欲列印陣列資料(rowsOf(payables::應付帳齡語法()));
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt請款年月"), months);
    QCOMPARE(doc.textsOf("txt小計"), sums);
    QCOMPARE(doc.textsOf("txt未付金額合計"), QStringList{unpaid});
    QCOMPARE(doc.textsOf("lbl付款").first(), state);
    if (state == "未付款") QVERIFY(doc.textsOf("txt未付金額").contains("-100"));
    if (state != "全部") return;
    QCOMPARE(doc.textsOf("txt廠商代號"), (QStringList{"V01", "V02", "V03"}));
    QCOMPARE(doc.textsOf("txt廠商簡稱"), (QStringList{"甲紙業", "乙油墨", "丙材料"}));
    QCOMPARE(doc.textsOf("txt應付金額"), (QStringList{"3,150", "21", "500", "300", "80"}));
    QCOMPARE(doc.textsOf("txt已付金額"), (QStringList{"3,100", "600"}));  // zeros print blank
    QCOMPARE(doc.textsOf("txt折讓"), QStringList{"50"});
    QCOMPARE(doc.textsOf("txt應付金額合計"), QStringList{"4,051"});
    QCOMPARE(doc.textsOf("txt已付金額合計"), QStringList{"3,700"});
    QCOMPARE(doc.textsOf("txt折讓合計"), QStringList{"50"});
  }

  // The list's selection chooses the months and vendors before anything is
  // summed; over every range and state it gives the rows the saved query
  // 應付帳齡分析 gives (the list's old selection), in the list's order, also
  // after the old vouchers are deleted as system maintenance deletes them.
  void theSelectionAgreesWithTheSavedQuery_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("deleted");  // 1: the October vouchers; 2: and their ledger months
    QTest::addColumn<int>("rows");
    QTest::newRow("every month") << "00001" << "99912" << "" << "zzzzzzzzzz" << "全部" << 0 << 5;
    QTest::newRow("paid") << "00001" << "99912" << "" << "zzzzzzzzzz" << "已付款" << 0 << 1;
    QTest::newRow("unpaid") << "00001" << "99912" << "" << "zzzzzzzzzz" << "未付款" << 0 << 4;
    QTest::newRow("one month") << "09811" << "09811" << "" << "zzzzzzzzzz" << "全部" << 0 << 2;
    QTest::newRow("one vendor") << "09801" << "09812" << "V02" << "V02" << "全部" << 0 << 2;
    QTest::newRow("lower-case codes") << "09801" << "09812" << "v01" << "v02" << "未付款" << 0 << 3;
    QTest::newRow("no month") << "09901" << "09912" << "" << "zzzzzzzzzz" << "全部" << 0 << 0;
    QTest::newRow("after maintenance") << "00001" << "99912" << "" << "zzzzzzzzzz" << "全部" << 2 << 4;
    QTest::newRow("a paid month left without vouchers") << "09810" << "09811" << "" << "zzzzzzzzzz" << "全部" << 1 << 3;
  }
  void theSelectionAgreesWithTheSavedQuery() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, state);
    QFETCH(int, deleted);
    QFETCH(int, rows);
    if (deleted > 0) {
      db->execute("DELETE FROM [材料入庫資料] WHERE [日期] <= '0981031'");
      db->execute("DELETE FROM [材料入庫明細] WHERE NOT EXISTS (SELECT 1 FROM [材料入庫資料] v "
                  "WHERE v.[入庫單號] = [材料入庫明細].[入庫單號])");
    }
    if (deleted > 1)
      db->execute("DELETE FROM [廠商帳款] WHERE [請款年月] <= '09810' AND NOT EXISTS (SELECT 1 FROM [材料入庫資料] h "
                  "WHERE h.[廠商代號] = [廠商帳款].[廠商代號] AND substr(h.[日期], 1, 5) = [廠商帳款].[請款年月])");
    handOver(from, to, first, last);
    g報表選項 = state;
    const db::RecordArray saved = rowsOf(common::月份對象語法(
        "應付帳齡分析", "廠商代號", "[廠商代號], [請款年月]", common::帳齡狀態條件(state, "已付款", "未付款", "未付金額")));
    const db::RecordArray mine = rowsOf(payables::應付帳齡語法());
    QCOMPARE(mine.names(), saved.names());
    QCOMPARE(saved.rowCount(), rows);
    QCOMPARE(mine.rowCount(), rows);
    for (int r = 0; r < rows; ++r) QCOMPARE(mine.row(r), saved.row(r));
  }

  // Vendor A unpaid 100, 200, 0 and vendor B 50: A's code on its first line,
  // its sum 300 on its third; B's code and sum on its one line. A second run
  // of the same layout (a print from the preview) prints the same.
  void theLookAheadOverTwoRuns() {
    db->execute("DELETE FROM [付款銷帳明細]");
    db->execute("DELETE FROM [廠商帳款]");
    db->execute("DELETE FROM [材料入庫資料]");
    vendor("A", "甲", 5);
    vendor("B", "乙", 5);
    voucher("098010001", "A", "0980105", 0, {{"x", 1, 100, 100}});
    voucher("098020001", "A", "0980205", 0, {{"x", 1, 200, 200}});
    voucher("098030001", "A", "0980305", 0, {{"x", 1, 70, 70}});
    ledger("A", "09803", 70);
    voucher("098010002", "B", "0980110", 0, {{"x", 1, 50, 50}});
    handOver("09801", "09812");
    g報表選項 = "全部";
    payables::rpt應付帳齡分析 r;
    r.取得欲列印陣列資料(rowsOf(payables::應付帳齡語法()));
    // Bound to the selection, the layout looks ahead in the rows as it reads them.
    payables::rpt應付帳齡分析 bound;
    const common::範圍語法 q = payables::應付帳齡語法();
    bound.setDataSource(g連線字串 + ";", q.sql, q.params);
    for (int run = 0; run < 4; ++run) {
      const Document& doc = run < 2 ? r.run() : bound.run();
      QCOMPARE(doc.textsOf("txt未付金額"), (QStringList{"100", "200", "0", "50"}));
      QCOMPARE(doc.textsOf("txt廠商代號"), (QStringList{"A", "B"}));
      QCOMPARE(doc.textsOf("txt電話1"), (QStringList{"02-A", "02-B"}));
      QCOMPARE(doc.textsOf("txt小計"), (QStringList{"300", "50"}));
      QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    }
  }

  // The window: January to this month, 全部 chosen; a vendor typed by its
  // short name; the rows read once are the rows printed.
  void theBillingMonthsWindow() {
    payables::frm應付帳齡分析 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_起")->text(), QString("09801"));
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_末")->text(), QString("09812"));
    QCOMPARE(w.findChild<QLineEdit*>("txt廠商代號(0)")->text(), QString("V01"));
    QCOMPARE(w.findChild<QLineEdit*>("txt廠商代號(1)")->text(), QString("V03"));
    QVERIFY(w.findChild<QRadioButton*>("sopt條件設定(2)")->isChecked());
    auto* first = w.findChild<QLineEdit*>("txt廠商代號(0)");
    test::typeOver(first, "乙油墨");
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->text(), QString("V02"));
    QCOMPARE(w.findChild<QLabel*>("lbl廠商簡稱(0)")->text(), QString("乙油墨"));
    QTest::mouseClick(w.findChild<QRadioButton*>("sopt條件設定(1)"), Qt::LeftButton);
    const Document doc = previewOf(w);
    QCOMPARE(g報表選項, QString("未付款"));
    QCOMPARE(doc.textsOf("txt未付金額"), (QStringList{"-100", "300", "80"}));
    QCOMPARE(doc.textsOf("txt公司名稱").first(), db->scalar("SELECT [公司名稱] FROM [公司基本資料]"));

    // Handed rows are printed as read, whatever is saved meanwhile.
    g報表選項 = "全部";
    payables::rpt應付帳齡分析 r;
    r.取得欲列印陣列資料(rowsOf(payables::應付帳齡語法()));
    QVERIFY(r.statement().isEmpty());
    db->execute("UPDATE [廠商帳款] SET [已付金額] = 300 WHERE [廠商代號] = 'V02' AND [請款年月] = '09812'");
    QCOMPARE(r.run().textsOf("txt未付金額"), (QStringList{"-100", "300", "80"}));

    // A month typed short keeps its leading zero; a month that is none is refused.
    test::typeOver(w.findChild<QLineEdit*>("txt請款年月_末"), "9813");
    ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"「付款年月」日期輸入錯誤!"});
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_末")->text(), QString("09813"));
  }

  // ---- Monthly payments -------------------------------------------------------------------------------

  void theMonthlySummary() {
    payables::frm每月付款總表 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_起")->text(), QString("09812"));
    test::typeOver(w.findChild<QLineEdit*>("txt請款年月_起"), "9810");
    const Document doc = previewOf(w);
    QCOMPARE(doc.pageCount(), 3);  // a month a page
    QCOMPARE(doc.textsOf("fld請款年月"), (QStringList{"98 年 10 月", "98 年 11 月", "98 年 12 月"}));
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "1", "1"}));
    QCOMPARE(doc.textsOf("txt廠商代號"), (QStringList{"V01", "V01", "V02", "V02", "V03"}));
    QCOMPARE(doc.textsOf("txt聯絡人").first(), QString("聯絡V01"));
    QCOMPARE(doc.textsOf("txt總計"), (QStringList{"3,150", "21", "500", "300", "80"}));
    QCOMPARE(doc.textsOf("Field2"), (QStringList{"3,000", "520", "380"}));
    QCOMPARE(doc.textsOf("Field1"), (QStringList{"150", "1", "0"}));
    QCOMPARE(doc.textsOf("txt總金額"), (QStringList{"3,150", "521", "380"}));
    QVERIFY(doc.find("付款年月：", 0));

    // A vendor range: the last box emptied means every vendor from the first on.
    test::typeOver(w.findChild<QLineEdit*>("txt廠商代號(0)"), "V02");
    w.findChild<QLineEdit*>("txt廠商代號(1)")->clear();
    QCOMPARE(previewOf(w).textsOf("txt廠商代號"), (QStringList{"V02", "V02", "V03"}));
    test::typeOver(w.findChild<QLineEdit*>("txt請款年月_末"), "981");
    ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"「付款年月」日期輸入錯誤!"});
  }

  // Without a vendor the window says so and stays open with empty boxes;
  // with the months typed, every vendor code is selected.
  void noVendorYet() {
    db->execute("DELETE FROM [廠商資料]");
    payables::frm每月付款總表 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(ui->texts(), QStringList{"請先新增「廠商資料」!"});
    QVERIFY(w.isVisible());
    QCOMPARE(w.findChild<QLineEdit*>("txt請款年月_起")->text(), QString());
    QCOMPARE(w.findChild<QLineEdit*>("txt廠商代號(0)")->text(), QString());
    test::typeOver(w.findChild<QLineEdit*>("txt請款年月_起"), "09811");
    test::typeOver(w.findChild<QLineEdit*>("txt請款年月_末"), "09811");
    const Document doc = previewOf(w);
    QCOMPARE(g列印起, QString());
    QCOMPARE(g列印迄, QString(10, 'z'));
    QCOMPARE(doc.textsOf("txt廠商代號"), (QStringList{"V01", "V02"}));
  }

  // Pages of a month run 1, 2 …; the next month starts at 1 again.
  void aMonthOfSeveralPages() {
    for (int i = 0; i < 30; ++i) {
      const QString code = QString("W%1").arg(i, 2, 10, QChar('0'));
      vendor(code, "廠" + code, 5);
      voucher("09809" + QString("%1").arg(i, 4, 10, QChar('0')), code, "0980905", 0, {{"x", 1, 10, 10}});
    }
    handOver("09809", "09810");
    payables::rpt每月付款總表 r;
    const Document& doc = r.run();
    QVERIFY(doc.pageCount() >= 3);
    QStringList expected;
    for (int i = 1; i < doc.pageCount(); ++i) expected << QString::number(i);
    expected << "1";
    QCOMPARE(doc.textsOf("txt頁次"), expected);
  }

  // ---- Vendor payables by voucher line -------------------------------------------------------------------

  void theVendorDetail_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("firstVendor");
    QTest::addColumn<QString>("lastVendor");
    QTest::addColumn<QStringList>("totals");  // 合計 / 稅額 / 總計 of each vendor
    QTest::newRow("two lines of 10 at 5 %") << "0981101" << "0981130" << "V01" << "V01" << QStringList{"20/1/21"};
    QTest::newRow("every vendor") << "0981001" << "0981231" << "V01" << "V03"
                                  << QStringList{"3,020/151/3,171", "800/0/800", "80/0/80"};
    QTest::newRow("rate 0 and no rate") << "0981201" << "" << "V02" << "" << QStringList{"300/0/300", "80/0/80"};
  }
  void theVendorDetail() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, firstVendor);
    QFETCH(QString, lastVendor);
    QFETCH(QStringList, totals);
    payables::frm廠商應付明細 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_起")->text(), QString("0981201"));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_末")->text(), QString("0981231"));
    test::typeOver(w.findChild<QLineEdit*>("txt日期_起"), from);
    w.findChild<QLineEdit*>("txt日期_末")->setText(to);
    for (int i : {0, 1}) {
      auto* box = w.findChild<QLineEdit*>(QString("txt廠商代號(%1)").arg(i));
      box->clear();
      test::typeKeys(box, i == 0 ? firstVendor : lastVendor);
    }
    const Document doc = previewOf(w);
    QCOMPARE(doc.pageCount(), totals.size());  // a vendor a page
    QStringList got;
    const QStringList sums = doc.textsOf("txt合計"), taxes = doc.textsOf("txt稅額"), all = doc.textsOf("txt總計");
    for (int i = 0; i < sums.size(); ++i) got << sums[i] + "/" + taxes.value(i) + "/" + all.value(i);
    QCOMPARE(got, totals);
    if (totals.size() != 3) return;
    QCOMPARE(doc.textsOf("fld廠商簡稱"), (QStringList{"V01　甲紙業", "V02　乙油墨", "V03　丙材料"}));
    QCOMPARE(doc.textsOf("txt入庫單號").first(), QString("098100001"));
    QCOMPARE(doc.textsOf("txt數量").first(), QString("2.5"));
    QCOMPARE(doc.textsOf("txt單價").first(), QString("1,200"));
    QCOMPARE(doc.textsOf("txt日期").first(), QString("98/10/05"));
  }

  // A vendor of many lines repeats its heading with its name on every page.
  void aVendorOfSeveralPages() {
    QList<Line> many;
    for (int i = 0; i < 40; ++i) many << Line{QString("項目%1").arg(i), 1, 10, 10};
    voucher("098120009", "V02", "0981220", 0, many);
    handOver("0981201", "0981231", "V02", "V02");
    payables::rpt廠商應付明細 r;
    const Document& doc = r.run();
    QVERIFY(doc.pageCount() >= 2);
    QCOMPARE(doc.textsOf("fld廠商簡稱"), QStringList(doc.pageCount(), "V02　乙油墨"));
    QCOMPARE(doc.textsOf("txt總計"), QStringList{"700"});
  }

  // The date message depends on the button: 列印 and 預覽列印 say it apart.
  void theVendorDetailDateMessages() {
    payables::frm廠商應付明細 w;
    QVERIFY(test::showActive(w));
    test::typeOver(w.findChild<QLineEdit*>("txt日期_末"), "0981232");
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(ui->texts(), (QStringList{"「日期」輸入錯誤!", "「日期」日期輸入錯誤!"}));
    QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget*>("txt日期_末"));
  }

  // ---- Notes payable --------------------------------------------------------------------------------------

  void notesPayable() {
    payables::frm應付票據明細 w;
    QVERIFY(test::showActive(w));
    QVERIFY(w.findChild<QRadioButton*>("sopt選擇報表(0)")->isChecked());
    QCOMPARE(w.findChild<QLabel*>("lbl銷帳日(0)")->text(), QString("付 款 日:"));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_起")->text(), QString("0981201"));
    QCOMPARE(w.findChild<QLineEdit*>("txt日期_末")->text(), QString("0981231"));
    // December's payments hold no cheque.
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"查無任何資料!"});

    // By payment date from October on, an empty "to": both cheques, each once.
    test::typeOver(w.findChild<QLineEdit*>("txt日期_起"), "0981001");
    w.findChild<QLineEdit*>("txt日期_末")->clear();
    const Document byPayment = previewOf(w);
    QCOMPARE(byPayment.textsOf("txt支票號碼"), (QStringList{"CK01", "CK02"}));
    QCOMPARE(byPayment.textsOf("txt帳號"), QStringList{"111-222"});  // 土地銀行 has no account
    QCOMPARE(byPayment.textsOf("txt付款銀行"), (QStringList{"台灣銀行", "土地銀行"}));
    QCOMPARE(byPayment.textsOf("txt廠商簡稱"), (QStringList{"甲紙業", "乙油墨"}));
    QCOMPARE(byPayment.textsOf("txt到期日"), (QStringList{"98/11/30", "98/12/25"}));
    QCOMPARE(byPayment.textsOf("Field1"), QStringList{"3,700"});
    QCOMPARE(byPayment.textsOf("lbl日期").first(), QString("付款日起迄："));
    QCOMPARE(byPayment.textsOf("txt到期日_起").first(), QString("98/10/01"));
    QCOMPARE(byPayment.textsOf("txt到期日_末").first(), QString("999/99/99"));
    QCOMPARE(byPayment.textsOf("txt頁次"), QStringList{"1"});
    // The rules across the page (dotted under the heading, solid under each
    // cheque, dotted under the sum) run on under the vendor column's heading.
    const report::TextItem* vendor = byPayment.find("廠　商");
    QVERIFY(vendor);
    QStringList across;
    for (const report::LineItem& l : byPayment.page(0).lines)
      if (l.line.y1() == l.line.y2() && l.line.x2() - l.line.x1() > 10000) {
        across << l.control;
        QVERIFY2(l.line.x2() >= vendor->rect.left() + vendor->rect.width(), qPrintable(l.control));
      }
    QCOMPARE(across, (QStringList{"Line1", "Line2", "Line2", "Line3"}));

    // By due date: December holds CK02's due date only.
    QTest::mouseClick(w.findChild<QRadioButton*>("sopt選擇報表(1)"), Qt::LeftButton);
    QCOMPARE(w.findChild<QLabel*>("lbl銷帳日(0)")->text(), QString("到 期 日:"));
    test::typeOver(w.findChild<QLineEdit*>("txt日期_起"), "0981201");
    test::typeOver(w.findChild<QLineEdit*>("txt日期_末"), "0981231");
    const Document byDue = previewOf(w);
    QCOMPARE(byDue.textsOf("txt支票號碼"), QStringList{"CK02"});
    QCOMPARE(byDue.textsOf("lbl日期").first(), QString("到期日起迄："));
    QCOMPARE(byDue.textsOf("Field1"), QStringList{"600"});

    test::typeOver(w.findChild<QLineEdit*>("txt日期_起"), "0981301");
    ui->clear();
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{"「日期」輸入錯誤!"});
  }
};

QTEST_MAIN(TestPayableLists)
#include "test_payablelists.moc"
