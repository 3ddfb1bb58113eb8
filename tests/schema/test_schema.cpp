// The empty database as the windows and reports expect it: every table and
// saved query, the columns that are read by position, the print work tables
// kept apart per workstation, the master-code columns that renames and delete
// guards walk, and the figures the saved queries give on a small set of
// orders, deliveries, receipts, vouchers and payments.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "tests/support/rows.h"
#include "tests/support/tempdb.h"

using namespace qn;

namespace {
// Every table that several subsystems share or that a print reads, and every saved query.
const QStringList kTables = {
    "SYSUSER",      "使用者資料",   "公司基本資料", "設定",         "系統資料",     "客戶資料",
    "大宗郵件",     "片語資料",     "銀行資料",     "廠商資料",     "司機資料",     "單價資料",
    "單價明細",     "全紙價格資料", "全紙價格明細", "訂單作業",     "排程作業",     "訂單送貨",
    "訂單另計",     "送貨資料",     "送貨明細",     "送貨明細報表", "客戶帳款",     "收款銷帳資料",
    "收款銷帳明細", "發票列印作業", "發票明細",     "發票月份資料", "品名資料",     "發票設定",
    "發票明細報表", "發票列印作業報表", "發票明細表", "報價作業",   "報價明細",     "報價資料",
    "備註預設值",   "報價單",       "客戶發票登錄", "廠商發票登錄", "材料入庫資料", "材料入庫明細",
    "材料入庫明細報表", "付款銷帳資料", "付款銷帳明細", "廠商帳款", "物料資料",     "物料入庫",
    "物料出庫",     "其他收支資料", "備忘錄",       "員工資料",     "自訂加項",     "自訂減項",
    "加班資料",     "請假資料",     "遲到資料",     "發薪資料"};
// Both lists are lower bounds. A table or saved query missing from the database fails its check,
// while one the schema adds on top passes. The tests that walk all saved queries therefore ask the
// database for its own list and use the size of this one just as a minimum.
const QStringList kViews = {"排程作業1",   "訂單明細表",     "產能產量明細表", "送貨單",       "送貨單查詢",
                            "送貨未銷明細", "請款明細",       "每月請款",       "每月請款_廠別", "應收帳齡分析",
                            "收款銷帳明細表", "發票列印作業查詢", "報價單查詢",   "採購單查詢",   "訂單未付明細",
                            "付款銷帳明細表", "廠商應付明細", "每月付款",       "應付帳齡分析", "員工薪資表"};

// Skipping empty parts matters because the long column lists below are built from adjacent
// literals that end in a space. A doubled or trailing blank then yields no empty column name,
// which would shift each later position in a comparison.
QStringList split(const QString& s) { return s.split(' ', Qt::SkipEmptyParts); }

// The database's error code when the statement is refused, 0 when it runs.
int refusal(db::Connection& c, const QString& sql, const db::Params& p = {}) {
  // A statement that succeeds keeps its effect, so a caller expecting a refusal on the shared
  // empty database has to undo what got through, by rolling back or deleting. Exceptions other
  // than db::Error are not caught here and end the test as they would anywhere else.
  try {
    c.execute(sql, p);
  } catch (const db::Error& e) {
    // An error that carries code 0 is turned into -1. Without this a refused statement could
    // return the same 0 that means it ran, and the checks for a nonzero result would read it as
    // accepted.
    return e.code() == 0 ? -1 : e.code();
  }
  return 0;
}

// The table.column pairs named in the notes at the top of a schema file, and with `names`
// also the name column kept beside a code there ("訂單送貨.送貨司機代號 + 送貨司機",
// "客戶發票登錄.客戶代號 (+客戶簡稱)").
QList<std::pair<QString, QString>> noteColumns(const QString& text, bool names) {
  // The notes are the unbroken run of comment and blank lines at the start of the file. The first
  // other line ends them, so a reference in a comment further down, beside the table it describes,
  // is not collected. An indented comment also ends the run, since the dashes must stand at the
  // start of the line.
  QString notes;
  for (const QString& line : text.split('\n')) {
    if (!line.startsWith("--") && !line.trimmed().isEmpty()) break;
    notes += line + '\n';
  }
  // Group 1 is the table, group 2 the column and group 3 an optional name column after a plus
  // sign, with or without an opening bracket before it. The gap before the plus allows blanks and
  // tabs but no line break, so a plus on the next line is not tied to this column. A table name
  // containing a digit does not match, because digits are allowed in the column part alone.
  static const QRegularExpression ref(QStringLiteral(
      "([\\x{4e00}-\\x{9fff}A-Z]+)\\.([\\x{4e00}-\\x{9fff}A-Z0-9_]+)(?:[ \\t]*\\(?\\+[ \\t]*([\\x{4e00}-\\x{9fff}]+))?"));
  QList<std::pair<QString, QString>> out;
  for (auto it = ref.globalMatch(notes); it.hasNext();) {
    const auto m = it.next();
    // Pairs are kept in the order of the notes and repeats are not removed, so a column mentioned
    // twice is checked twice and counts twice towards the minimum the tests demand.
    out.append({m.captured(1), m.captured(2)});
    // The name column is taken to be in the same table as the code: from \"訂單送貨.送貨司機代號 + 送貨司機\"
    // come the pairs 訂單送貨.送貨司機代號 and 訂單送貨.送貨司機.
    if (names && !m.captured(3).isEmpty()) out.append({m.captured(1), m.captured(3)});
  }
  return out;
}

// The indexes of `table` whose first column is `column`.
QStringList indexesLedBy(db::Connection& c, const QString& table, const QString& column) {
  QStringList out;
  const db::RecordArray list = c.query(QString("PRAGMA index_list([%1])").arg(table));
  for (int r = 0; r < list.rowCount(); ++r) {
    const QString name = list.value("name", r);
    const db::RecordArray info = c.query(QString("PRAGMA index_info([%1])").arg(name));
    // Row 0 of index_info is the leftmost column of the index. An index on (A, B) helps a search
    // on A but not an ordinary lookup on B alone, so a column standing second does not count. The
    // emptiness test comes first so that row 0 is read only when there is one.
    if (!info.isEmpty() && info.value("name", 0) == column) out << name;
  }
  return out;
}

QString sqlFile(const QString& name) {
  // The leading colon makes this a Qt resource path, so the schema text comes from inside the test
  // program and does not depend on the working directory.
  QFile f(":/schema/sql/" + name);
  // A file that cannot be opened gives an empty text instead of stopping here. Both callers still
  // fail on it: one checks for empty text, the other finds fewer references than its minimum.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}
}

// Checks the built schema against two databases made once for the whole run: one left empty, for
// names, column order and constraints, and one filled by fill(), for the figures. Qt Test runs the
// private slots in turn and feeds each the rows of the slot with the same name plus _data. Since
// the databases are shared, a test either just reads them, undoes its change on the empty one, or
// makes a TempDatabase of its own and changes that.
class TestSchema : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> empty_;
  // Holds the fixture that the expected figures are worked out from. Those figures are totals over
  // whole tables, so one more row written here would change the results of other tests; tests that
  // need different data call fill() on their own database.
  std::unique_ptr<test::TempDatabase> filled_;

  // Takes the name of a table or a saved query and returns its columns in their defined order,
  // which the position tests rely on. It looks at the empty database, over a connection of its own
  // that closes on return.
  QStringList columns(const QString& name) {
    db::Connection c(empty_->connectionString());
    return c.columns(name);
  }

  // One customer with two billed months, an unpriced order, a delivery note and a receipt;
  // one vendor with three vouchers over two months and a payment.
  void fill(const test::TempDatabase& t) {
    // The tax rate of 5 on this row is what turns the December total of 2010 into a tax of 101 and
    // the November total of 1000 into 50 in the billing tests.
    t.execute(
        "INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[聯絡人],[發票稅率],[電話1],[結帳日],[傳真號碼],"
        "[統一編號],[通訊地址],[發票抬頭]) VALUES ('C001','甲印刷','甲印刷有限公司','林',5,'02-1111','25','02-1112',"
        "'12345678','台北市中山路1號','甲印刷有限公司')");
    // V001 is the firm that order 1 is delivered to and has no vouchers, so it must not show up in
    // the payment queries. Its telephone, 02-2222, differs from the customer's 02-1111, which lets
    // the delivery note test tell which of the two was used.
    t.execute("INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱],[廠商全銜],[電話1],[種類]) VALUES ('V001','乙廠','乙廠股份有限公司','02-2222','下游')");
    t.execute(
        "INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱],[廠商全銜],[電話1],[聯絡人],[發票稅率],[種類],[統一編號],[送貨地址1]) "
        "VALUES ('V002','丙紙業','丙紙業有限公司','02-3333','陳',5,'一般','87654321','新北市')");

    // Order 1: priced, finished, delivered, going to V001, with two extra charges.
    t.execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[上光尺寸],[上光種類],[上光面數],[機別],[進紙數量],"
        "[完工數量],[廠商代號],[廠商簡稱],[送貨地址],[備註],[送貨],[送貨狀態],[送貨日期],[完工日期],[客戶單號]) "
        "VALUES ('0981200001','0981210','C001','型錄','菊全','UV','單面','A','1000',1000,'V001','乙廠','桃園市','急',"
        "'V','Y','0981218','0981215','PO-7')");
    // The pricing line differs from its order on purpose of comparison: 雙面 against 單面, 980
    // finished against 1000, and another remark. A result therefore shows which of the two rows a
    // query read. The subtotal is 1000 × 1.51 = 1510, and 另計金額 300 is the sum of the two charges
    // inserted next.
    t.execute(
        "INSERT INTO [訂單送貨] ([訂單單號],[請款年月],[送貨司機代號],[送貨司機],[上光尺寸],[上光種類],[上光面數],[完工數量],"
        "[請款數量],[單價],[小計],[備註],[版費],[另計],[另計金額],[車別],[領機人員代號],[領機人員]) "
        "VALUES ('0981200001','09812','D01','王','菊全','UV','雙面',980,1000,1.51,1510,'已批價',200,'Y',300,'A','D02','李')");
    test::insertRow(t, "訂單另計",
                    {{"內容", "裁切"},
                     {"數量", 1},
                     {"單位", "次"},
                     {"單價", 100},
                     {"小計", 100},
                     {"序", 1},
                     {"訂單單號", "0981200001"}});
    // With this second charge, 2 × 100 = 200, the order has two rows in 訂單另計. That is what makes
    // the billing statement repeat the order, and what shows whether the monthly total adds the
    // charges without counting the order twice.
    test::insertRow(t, "訂單另計",
                    {{"內容", "打包"},
                     {"數量", 2},
                     {"單位", "件"},
                     {"單價", 100},
                     {"小計", 200},
                     {"序", 2},
                     {"訂單單號", "0981200001"}});
    // Order 2: entered only; scheduled third on machine B.
    t.execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[上光尺寸],[上光種類],[上光面數],[機別],[進紙數量],"
        "[完工數量],[送貨地址],[備註],[送貨],[送貨狀態],[完工日期]) "
        "VALUES ('0981200002','0981211','C001','海報','四開','PP','單面','B','300',0,'台北市中山路1號','',"
        "'','N','')");
    // This is the one row in 排程作業. Orders 1 and 3 have none, so when a test reopens order 1 it
    // shows how the schedule query numbers an order that was not yet given a place.
    t.execute("INSERT INTO [排程作業] ([訂單單號],[機別],[序],[排序]) VALUES ('0981200002','B',3,3)");
    // Order 3: priced in the month before, no extra charges, going to the customer itself;
    // its amounts stored as numeric text, as the pricing save may leave them.
    t.execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[上光尺寸],[上光種類],[上光面數],[完工數量],"
        "[送貨],[送貨狀態],[完工日期]) VALUES ('0981100003','0981105','C001','名片','八開','UV','單面',500,'V','N','0981106')");
    // The quoted amounts go in as text, so the sums over them check that the saved queries still
    // calculate with such values: 1000 + 0 has to come out as 1000 and its tax as 50. There is no
    // row in 訂單另計 for this order, which covers the case of a bill without extras.
    t.execute(
        "INSERT INTO [訂單送貨] ([訂單單號],[請款年月],[上光尺寸],[上光種類],[上光面數],[完工數量],[請款數量],[單價],[小計],"
        "[版費],[另計],[另計金額]) VALUES ('0981100003','09811','八開','UV','單面','500','500','2','1000','0','N',0)");

    // The note and the order it delivers carry the same digits here, 0981200001, but they are
    // separate keys: 送貨單號 ties the lines to this header, 訂單單號 ties a line to its order.
    test::insertRow(t, "送貨資料",
                    {{"送貨單號", "0981200001"},
                     {"送貨日期", "0981218"},
                     {"客戶代號", "C001"},
                     {"廠商代號", "V001"},
                     {"廠商簡稱", "乙廠"},
                     {"送貨地址", "桃園市"},
                     {"聯絡電話", "02-1111"},
                     {"送貨司機", "王"},
                     {"送貨司機代號", "D01"},
                     {"備註1", "上午送達"},
                     {"備註2", ""},
                     {"廠商電話", "02-2222"}});
    test::insertRow(t, "送貨明細",
                    {{"訂單單號", "0981200001"},
                     {"品名", "型錄"},
                     {"上光尺寸", "菊全"},
                     {"上光種類", "UV"},
                     {"面數", "單面"},
                     {"進紙數量", 1000},
                     {"數量", 980},
                     {"車別", "A"},
                     {"領機人員", "李"},
                     {"領機人員代號", "D02"},
                     {"序", 1},
                     {"送貨單號", "0981200001"}});

    // Receipt: 1000 and an allowance of 50 on December, November settled in full.
    test::insertRow(t, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09811"}, {"已收金額", 1050}});
    // The ledger's 已收金額 holds money and allowance together: 1000 + 50 = 1050 for December.
    // November reaches the same 1050 with money alone, so the ledger by itself cannot tell the two
    // cases apart; the split comes from the receipt lines below.
    test::insertRow(t, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09812"}, {"已收金額", 1050}});
    // The receipt balances with its lines: cheque 1000 + cash 1050 = 2050, and the lines settle
    // 1000 + 1050, leaving 收款未銷 at 0. What remains due is 2111 − 1050 = 1061. These totals are
    // stored as given, so changing a line means changing them by hand, along with the ledger rows
    // above.
    t.execute(
        "INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號],[日期],[支票金額],[現金],[入帳銀行],[合計],[收款未銷],[未收總計],"
        "[請款年月]) VALUES ('0981220001','C001','0981220',1000,1050,'台銀',2050,0,1061,'')");
    test::insertRow(t, "收款銷帳明細",
                    {{"請款年月", "09812"},
                     {"應收金額", 2111},
                     {"已收金額", 0},
                     {"未收金額", 2111},
                     {"本次沖帳", 1000},
                     {"折讓金額", 50},
                     {"原資料", "Y"},
                     {"原本次沖帳", 1000},
                     {"原折讓金額", 50},
                     {"序", 1},
                     {"銷帳單號", "0981220001"}});
    test::insertRow(t, "收款銷帳明細",
                    {{"請款年月", "09811"},
                     {"應收金額", 1050},
                     {"已收金額", 0},
                     {"未收金額", 1050},
                     {"本次沖帳", 1050},
                     {"折讓金額", 0},
                     {"原資料", "Y"},
                     {"原本次沖帳", 1050},
                     {"原折讓金額", 0},
                     {"序", 2},
                     {"銷帳單號", "0981220001"}});

    // Vouchers of V002: two in December, one in November.
    test::insertRow(t, "材料入庫資料",
                    {{"入庫單號", "098120001"},
                     {"廠商代號", "V002"},
                     {"聯絡電話", "02-3333"},
                     {"日期", "0981205"},
                     {"業務員代號", "D01"},
                     {"業務員名稱", "王"},
                     {"發票號碼", "AB12345678"},
                     {"備註", ""},
                     {"合計", 1000},
                     {"稅額", 50},
                     {"總計", 1050}});
    // One line of 10 × 100 = 1000 matches the header's 合計, and the header adds 5 % tax of 50 to
    // reach 1050. The other two vouchers are built the same way, so header totals and line
    // subtotals can both be added up by the tests.
    test::insertRow(t, "材料入庫明細",
                    {{"材料代號", ""},
                     {"材料名稱", "紙"},
                     {"數量", 10},
                     {"單位", "令"},
                     {"單價", 100},
                     {"小計", 1000},
                     {"序", 1},
                     {"入庫單號", "098120001"}});
    // The second December voucher, dated late in the month. Together with the first it gives 1000
    // + 200 = 1200 before tax, 50 + 10 = 60 tax and 1260 in all, the figure the payment line below
    // starts from.
    test::insertRow(t, "材料入庫資料",
                    {{"入庫單號", "098120002"},
                     {"廠商代號", "V002"},
                     {"聯絡電話", "02-3333"},
                     {"日期", "0981228"},
                     {"業務員代號", ""},
                     {"業務員名稱", ""},
                     {"發票號碼", ""},
                     {"備註", ""},
                     {"合計", 200},
                     {"稅額", 10},
                     {"總計", 210}});
    test::insertRow(t, "材料入庫明細",
                    {{"材料代號", ""},
                     {"材料名稱", "膠"},
                     {"數量", 4},
                     {"單位", "桶"},
                     {"單價", 50},
                     {"小計", 200},
                     {"序", 1},
                     {"入庫單號", "098120002"}});
    // The November voucher stands alone in its month with a total of 420. One test deletes it to
    // see what becomes of a ledger month that has no voucher left.
    test::insertRow(t, "材料入庫資料",
                    {{"入庫單號", "098110003"},
                     {"廠商代號", "V002"},
                     {"聯絡電話", "02-3333"},
                     {"日期", "0981120"},
                     {"業務員代號", ""},
                     {"業務員名稱", ""},
                     {"發票號碼", ""},
                     {"備註", ""},
                     {"合計", 400},
                     {"稅額", 20},
                     {"總計", 420}});
    test::insertRow(t, "材料入庫明細",
                    {{"材料代號", ""},
                     {"材料名稱", "膜"},
                     {"數量", 2},
                     {"單位", "捲"},
                     {"單價", 200},
                     {"小計", 400},
                     {"序", 1},
                     {"入庫單號", "098110003"}});
    // A ledger row with nothing paid. It does not change the November balance of 420, but it has
    // to exist for the test that deletes the November voucher and then raises this amount.
    test::insertRow(t, "廠商帳款", {{"廠商代號", "V002"}, {"請款年月", "09811"}, {"已付金額", 0}});
    // The 510 is the cheque of 500 plus the allowance of 10 on the payment line below, so 1260 −
    // 510 = 750 is still owed for December.
    test::insertRow(t, "廠商帳款", {{"廠商代號", "V002"}, {"請款年月", "09812"}, {"已付金額", 510}});
    t.execute(
        "INSERT INTO [付款銷帳資料] ([付款單號],[廠商代號],[日期],[支票金額],[支票號碼],[到期日],[付款銀行],[現金],[合計],"
        "[請款年月],[付款未銷]) VALUES ('0981230001','V002','0981230',500,'KK001','0990130','台銀',0,500,'',0)");
    test::insertRow(t, "付款銷帳明細",
                    {{"請款年月", "09812"},
                     {"應付金額", 1260},
                     {"已付金額", 0},
                     {"未付金額", 1260},
                     {"本次沖帳", 500},
                     {"折讓金額", 10},
                     {"原資料", "Y"},
                     {"原本次沖帳", 500},
                     {"原折讓金額", 10},
                     {"序", 1},
                     {"付款單號", "0981230001"}});
  }

  // Rows of a query as lists of texts.
  QList<QStringList> rows(const QString& sql, const db::Params& p = {}) {
    // Each cell comes back as text, numbers included, so expected values are written as strings
    // such as \"1.51\". A null compares equal to an empty string, so a test that must tell them
    // apart has to ask in SQL with IS NULL. Rows are compared in sequence, so a query that gives
    // several needs an ORDER BY.
    db::RecordArray a = filled_->query(sql, p);
    QList<QStringList> out;
    for (int r = 0; r < a.rowCount(); ++r) out << a.row(r);
    return out;
  }

 private slots:
  void initTestCase() {
    // The clock is fixed before the databases are made and filled, so whatever reads this clock
    // during the run gets the same moment. The day lies in the fixture's latest billing month:
    // years are counted from 1911, so 2009 is 098 and December is 09812.
    clock::set(QDateTime(QDate(2009, 12, 31), QTime(9, 0)));
    empty_ = std::make_unique<test::TempDatabase>();
    filled_ = std::make_unique<test::TempDatabase>();
    fill(*filled_);
  }
  void cleanupTestCase() {
    empty_.reset();
    filled_.reset();
    db::releasePool();
    // Undoes the clock::set of initTestCase, as the last step once both databases and the pool
    // have been let go.
    clock::clear();
  }

  void everySharedTableAndSavedQueryExists() {
    db::Connection c(empty_->connectionString());
    QStringList tables = c.tables(), views = c.views();
    for (const QString& t : kTables) QVERIFY2(tables.contains(t), qPrintable("missing table " + t));
    for (const QString& v : kViews) QVERIFY2(views.contains(v), qPrintable("missing saved query " + v));
  }

  void everySavedQueryRunsOnTheEmptyDatabase() {
    db::Connection c(empty_->connectionString());
    // The list comes from the database and not from kViews, so a saved query added later is run
    // here without anyone naming it. The size check keeps the loop from passing on an empty or
    // shortened list.
    const QStringList views = c.views();
    QVERIFY(views.size() >= kViews.size());
    for (const QString& v : views) {
      db::RecordArray a;
      // SQLite does not resolve the tables and columns inside a view when the view is created, so
      // a wrong name shows up when it is first selected from. Catching the error here lets the
      // failure message name the saved query.
      try {
        a = c.query("SELECT * FROM [" + v + "]");
      } catch (const db::Error& e) {
        QFAIL(qPrintable(v + ": " + e.text()));
      }
      // No rows is a real demand on the query: one that sums without GROUP BY returns a single row
      // even over empty tables and would fail here, as it would print a line for nothing.
      QCOMPARE(a.rowCount(), 0);
      QVERIFY2(!c.columns(v).isEmpty(), qPrintable(v));
    }
  }

  // Columns read by position (or written by position) stand where the windows expect
  // them: `full` compares the whole list, otherwise the list is the first columns.
  void columnsStandInTheirOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("full");
    // The name is used twice: as raw bytes for the test row's label, because newRow takes a char
    // pointer, and decoded from UTF-8 as the table name to look up.
    auto row = [](const char* name, const QString& cols, bool full) {
      QTest::newRow(name) << QString::fromUtf8(name) << split(cols) << full;
    };
    // With true as the last argument, a column added to the table fails the test even at the end
    // of the list, because code that inserts by position would then supply too few values. With
    // false, further columns may follow the ones listed.
    row("使用者資料",
        "管理者 使用者 密碼 訂單作業權限 生產管理權限 基本資料權限 帳務管理權限 庫存管理權限 其它作業權限 電子發票權限 "
        "人事薪資權限 報價作業權限 系統維護權限",
        true);
    row("公司基本資料", "公司名稱 請款名稱 公司地址 電話 傳真 統一編號 稅藉編號 啟用日期 選項", true);
    row("SYSUSER", "ID IDATE ITIME", true);
    row("客戶資料",
        "客戶代號 客戶簡稱 客戶全銜 建檔日期 收款方式 負責人 聯絡人 發票稅率 電話1 電話2 結帳日 行動電話 傳真號碼 統一編號 "
        "通訊地址 送貨地址1 送貨地址2 送貨地址3 發票抬頭 備註 版費 全紙價格 EMAIL",
        true);
    row("廠商資料",
        "廠商代號 廠商簡稱 廠商全銜 建檔日期 付款方式 負責人 聯絡人 發票稅率 電話1 電話2 種類 行動電話 傳真號碼 統一編號 "
        "通訊地址 送貨地址1 送貨地址2 送貨地址3 EMAIL 備註 性質 月數",
        true);
    row("司機資料", "司機代號 司機名稱 建檔日期 身份證字號 車號 噸位 聯絡電話 行動電話 通訊地址 備註", true);
    row("片語資料", "代號 類別 內容 備註 尺寸1 尺寸2", true);
    row("銀行資料", "銀行代號 銀行名稱 帳號 金額 帳戶種類", true);
    row("單價明細", "種類 尺寸 面數 單價 單價底價 基本價 客戶代號", true);
    row("全紙價格明細", "種類 全紙價格 客戶代號", true);
    row("訂單作業",
        "訂單單號 訂單日期 客戶代號 品名 載紙月 載紙日 上光尺寸 上光種類 載紙地點 上光面數 機別 載紙司機 進紙數量 完工數量 "
        "請款單號 廠商代號 廠商簡稱 送貨地址 備註 送貨 送貨狀態 送貨日期 完工日期 客戶單號 物料代號 出庫數量 原出庫數量 經辦",
        true);
    row("排程作業", "訂單單號 訂單日期 客戶代號 客戶簡稱 品名 進紙數量 上光尺寸 上光種類 面數 送貨廠商 機別 序 排序", true);
    // The saved query has the columns of 排程作業 in the same order but stops before 排序, so a reader
    // can use the same positions 0 to 11 on either.
    row("排程作業1", "訂單單號 訂單日期 客戶代號 客戶簡稱 品名 進紙數量 上光尺寸 上光種類 面數 送貨廠商 機別 序", true);
    row("訂單送貨",
        "訂單單號 請款年月 送貨司機代號 送貨司機 上光尺寸 上光種類 上光面數 完工數量 請款數量 單價 小計 備註 版費 另計 "
        "另計金額 車別 領機人員代號 領機人員",
        true);
    row("訂單另計", "內容 數量 單位 單價 小計 序 訂單單號", true);
    row("送貨明細", "訂單單號 品名 上光尺寸 上光種類 面數 進紙數量 數量 車別 領機人員 領機人員代號 序 送貨單號", true);
    // The work table has the columns of 送貨明細 in the same order, with 工作站 added at the end. 報價單 and
    // 材料入庫明細報表 stand in the same relation to 報價明細 and 材料入庫明細, so changing one list of a pair calls
    // for the same change in the other.
    row("送貨明細報表", "訂單單號 品名 上光尺寸 上光種類 面數 進紙數量 數量 車別 領機人員 領機人員代號 序 送貨單號 工作站", true);
    // Listed as first columns because 工作站 comes last in this query, which
    // workTablesKeepEachWorkstationApart checks. The positions are used further down: counting
    // from 0, 數量 is 14, 備註1 is 15 and 廠商電話 is 18.
    row("送貨單查詢",
        "送貨單號 送貨日期 客戶代號 客戶全銜 聯絡電話 廠商簡稱 送貨地址 送貨司機 訂單單號 品名 上光尺寸 上光種類 面數 進紙數量 "
        "數量 備註1 備註2 車別 廠商電話 序",
        false);
    row("收款銷帳明細", "請款年月 應收金額 已收金額 未收金額 本次沖帳 折讓金額 原資料 原本次沖帳 原折讓金額 序 銷帳單號", true);
    row("客戶帳款", "客戶代號 請款年月 已收金額", true);
    row("請款明細", "訂單單號 訂單日期 客戶代號 請款年月", false);
    row("送貨未銷明細", "客戶代號 請款年月 應收金額 已收金額 未收金額", true);
    row("應收帳齡分析", "請款年月 客戶代號 客戶簡稱 電話1 應收金額 已收金額 折讓 未收金額", true);
    row("發票明細", "品名代號 發票品名 數量 單價 金額 序 發票號碼", true);
    row("發票列印作業報表", "發票號碼 建檔日期 建檔時間 發票月份 客戶代號 統一編號 作廢 課稅別 合計 稅額 總計 工作站", true);
    row("發票列印作業查詢",
        "發票號碼 建檔日期 建檔時間 客戶代號 客戶全銜 統一編號 課稅別 發票品名 數量 單價 金額 備註1 備註2 備註3 合計 稅額 總計",
        false);
    row("報價明細", "代號 內容 規格 數量 單位 單價 金額 序 報價單號", true);
    row("報價單", "代號 內容 規格 數量 單位 單價 金額 序 報價單號 工作站", true);
    row("報價資料", "代號 報價內容 單價 單位 備註", true);
    row("報價單查詢",
        "公司名稱 公司地址 公司電話 公司傳真 客戶名稱 報價單號 報價日期 印件名稱 訂購數量 成品規格 成交單價 聯絡電話 傳真電話 "
        "內容 規格 數量 單位 單價 金額 備註 合計 稅額 總計",
        false);
    row("材料入庫明細", "材料代號 材料名稱 數量 單位 單價 小計 序 入庫單號", true);
    row("材料入庫明細報表", "材料代號 材料名稱 數量 單位 單價 小計 序 入庫單號 工作站", true);
    row("採購單查詢",
        "公司名稱 公司地址 電話 傳真 日期 入庫單號 廠商代號 廠商名稱 統一編號 廠商地址 聯絡電話 業務員 發票號碼 材料代號 "
        "材料名稱 數量 單位 單價 小計 合計 稅額 總計 備註 序",
        false);
    row("付款銷帳明細", "請款年月 應付金額 已付金額 未付金額 本次沖帳 折讓金額 原資料 原本次沖帳 原折讓金額 序 付款單號", true);
    row("訂單未付明細", "廠商代號 請款年月 應付金額 已付金額 未付金額", true);
    row("應付帳齡分析", "請款年月 廠商代號 廠商簡稱 電話1 應付金額 已付金額 折讓 未付金額", true);
    row("物料資料", "物料代號 物料名稱 上光種類 寬度 庫存 說明1", true);
    row("物料出庫", "出庫代號 日期 物料代號 物料名稱 上光種類 寬度 出庫數量 訂單單號 備註", true);
    row("員工資料", "員工代號 員工姓名 到職日期 身份證號 聯絡電話 離職日期 轉帳帳號 出生日期 日月薪 行動電話 月薪 日薪", false);
    row("加班資料", "加班單號 員工代號 員工姓名 加班日期 發薪月份 開始時 開始分 結束時 結束分 加班工時 加班時間 備註", true);
    row("發薪資料", "薪資單號 薪資月份 員工代號 日月薪 應到天數 實到天數 本薪", false);
  }
  void columnsStandInTheirOrder() {
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QFETCH(bool, full);
    QStringList actual = columns(name);
    // mid() stops at the end of the list, so a table with fewer columns than expected gives a
    // shorter list and fails the comparison instead of reading past the end.
    if (full)
      QCOMPARE(actual, expected);
    else
      QCOMPARE(actual.mid(0, expected.size()), expected);
  }

  // Saved queries read by column name: the names they must carry.
  void savedQueriesCarryTheNamesTheirReadersUse_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char* name, const QString& cols) { QTest::newRow(name) << QString::fromUtf8(name) << split(cols); };
    row("訂單明細表",
        "訂單單號 訂單日期 客戶代號 客戶簡稱 品名 上光尺寸 上光種類 上光面數 機別 完工日期 完工數量 送貨狀態 送貨日期 載紙月 "
        "載紙日 請款數量 單價 小計 廠商簡稱 進紙數量 備註 客戶單號 送貨地址");
    row("產能產量明細表", "訂單單號 品名 上光尺寸 上光種類 完工數量 小計 完工日期 車別 領機人員代號 領機人員");
    row("送貨單", "訂單單號 客戶代號 客戶全銜 送貨地址 送貨電話 送貨司機 廠商簡稱 品名 上光尺寸 上光種類 上光面數 完工數量 備註");
    // One row holds both the order's price and an extra charge's price, so the charge's columns
    // are called 另計單價 and 另計小計. If they shared the names 單價 and 小計, a read by name could not tell
    // which was meant.
    row("請款明細",
        "客戶全銜 通訊地址 電話1 傳真號碼 聯絡人 發票抬頭 統一編號 發票稅率 品名 客戶單號 上光尺寸 上光種類 上光面數 請款數量 "
        "單價 小計 版費 內容 數量 單位 另計單價 另計小計 序");
    row("每月請款", "請款年月 客戶代號 客戶簡稱 電話1 聯絡人 發票抬頭 統一編號 合計 稅額 總計");
    row("收款銷帳明細表", "銷帳單號 客戶代號 客戶簡稱 日期 支票號碼 支票金額 現金 到期日 合計");
    row("付款銷帳明細表", "付款單號 廠商代號 廠商簡稱 日期 支票號碼 支票金額 現金 合計 到期日 付款銀行");
    row("廠商應付明細", "廠商代號 廠商簡稱 發票稅率 入庫單號 日期 序 材料名稱 數量 單位 單價 小計");
    row("每月付款", "請款年月 廠商代號 廠商簡稱 電話1 聯絡人 合計 稅額 總計");
    row("員工薪資表", "薪資單號 薪資月份 員工代號 員工姓名 轉帳帳號 本薪 加項合計 減項合計 實發金額");
  }
  void savedQueriesCarryTheNamesTheirReadersUse() {
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    QStringList actual = columns(name);
    for (const QString& col : expected) QVERIFY2(actual.contains(col), qPrintable(name + "." + col));
    // removeDuplicates returns how many names it dropped, so 0 means that each name stands once
    // and a read by name has a single column to find. Order and additional columns are not checked
    // here.
    QCOMPARE(actual.removeDuplicates(), 0);
  }

  // Each print work table ends with 工作站, which defaults to empty text and is never null,
  // and the saved query over it passes 工作站 on as its last column.
  void workTablesKeepEachWorkstationApart_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("view");
    // An empty second value means no saved query is checked for this table, and the test then
    // looks at the table alone.
    QTest::newRow("大宗郵件") << "大宗郵件" << "";
    QTest::newRow("送貨明細報表") << "送貨明細報表" << "送貨單查詢";
    QTest::newRow("發票明細報表") << "發票明細報表" << "發票列印作業查詢";
    QTest::newRow("發票列印作業報表") << "發票列印作業報表" << "";
    QTest::newRow("發票明細表") << "發票明細表" << "";
    QTest::newRow("報價單") << "報價單" << "報價單查詢";
    QTest::newRow("材料入庫明細報表") << "材料入庫明細報表" << "採購單查詢";
  }
  void workTablesKeepEachWorkstationApart() {
    QFETCH(QString, table);
    QFETCH(QString, view);
    QCOMPARE(columns(table).last(), QString("工作站"));
    db::Connection c(empty_->connectionString());
    // The rows inserted below live inside this transaction and are rolled back at the end, so the
    // shared database is empty again for the next table and the next test.
    db::Transaction tx(c);
    // No column is given, so each takes its default. The count of 1 in the next step then proves
    // that 工作站 defaulted to empty text, because the table held no rows before.
    c.execute("INSERT INTO [" + table + "] DEFAULT VALUES");
    QCOMPARE(c.scalar("SELECT count(*) FROM [" + table + "] WHERE [工作站] = ''"), QString("1"));
    // A default applies when the column is left out, not when NULL is given outright, so the
    // refusal of NULL needs a check of its own. A null 工作站 would match no comparison with a
    // workstation's name, and its row would be neither printed nor found.
    QVERIFY(refusal(c, "INSERT INTO [" + table + "] ([工作站]) VALUES (NULL)") != 0);
    if (!view.isEmpty()) QCOMPARE(columns(view).last(), QString("工作站"));
    tx.rollback();
  }

  void printQueriesShowOnlyTheirWorkstationsRows() {
    test::TempDatabase t;
    fill(t);
    test::insertRow(t, "送貨明細報表",
                    {{"訂單單號", "0981200001"},
                     {"品名", "型錄"},
                     {"上光尺寸", "菊全"},
                     {"上光種類", "UV"},
                     {"面數", "單面"},
                     {"進紙數量", "1000"},
                     {"數量", "980"},
                     {"車別", "A"},
                     {"領機人員", "李"},
                     {"領機人員代號", "D02"},
                     {"序", 1},
                     {"送貨單號", "0981200001"},
                     {"工作站", "PC1\\amy"}});
    // A padding row has a note number and a sequence but no order number. It has to survive the
    // query's joins, so that the printed form keeps its blank lines.
    t.execute("INSERT INTO [送貨明細報表] ([序],[送貨單號],[工作站]) VALUES (2,'0981200001','PC1\\amy')");
    // Another workstation prints the same note at the same time. Its row differs from the first in
    // 工作站 and order number, so the filter on 工作站 is what keeps the result at two rows and not
    // three.
    t.execute("INSERT INTO [送貨明細報表] ([訂單單號],[序],[送貨單號],[工作站]) VALUES ('X',1,'0981200001','PC2\\bob')");
    auto a = t.query(
        "SELECT * FROM [送貨單查詢] WHERE [工作站] = ? AND [送貨單號] = ? ORDER BY [送貨單號],[序]",
        {"PC1\\amy", "0981200001"});
    QCOMPARE(a.rowCount(), 2);
    QCOMPARE(a.row(0).mid(0, 9),
             (QStringList{"0981200001", "0981218", "C001", "甲印刷有限公司", "02-1111", "乙廠", "桃園市", "王", "0981200001"}));
    // Positions, not names, are used on purpose of the check: they tie the order fixed in
    // columnsStandInTheirOrder to real values.
    QCOMPARE(a.value(14, 0), QString("980"));
    QCOMPARE(a.value(15, 0), QString("上午送達"));
    QCOMPARE(a.value(18, 0), QString("02-2222"));
    // A blank padding row still carries its note's header.
    QCOMPARE(a.value(8, 1), QString());
    // The customer's full name is in neither work-table row. It is reached from the note number,
    // through the 送貨資料 header to 客戶資料, which is why it appears on the padding row as well.
    QCOMPARE(a.value(3, 1), QString("甲印刷有限公司"));
  }

  // Every table.column named in the master-code notes at the top of the schema files exists,
  // so the renames and delete guards that follow those notes find their columns.
  void masterCodeNotesNameExistingColumns_data() {
    QTest::addColumn<QString>("file");
    // A minimum, not an exact count: more references may be added to a file's notes freely, but if
    // the notes lose their form or are moved below the first statement, too few are found and the
    // test fails instead of passing with nothing checked.
    QTest::addColumn<int>("atLeast");
    QTest::newRow("customers") << "customers.sql" << 14;
    QTest::newRow("vendors") << "vendors.sql" << 13;
    QTest::newRow("personnel") << "personnel.sql" << 4;
    QTest::newRow("stock") << "stock.sql" << 3;
    QTest::newRow("invoices") << "invoices.sql" << 2;
    QTest::newRow("quotations") << "quotations.sql" << 2;
    QTest::newRow("picklists") << "picklists.sql" << 20;
  }
  void masterCodeNotesNameExistingColumns() {
    QFETCH(QString, file);
    QFETCH(int, atLeast);
    const QString text = sqlFile(file);
    QVERIFY2(!text.isEmpty(), qPrintable(file));
    db::Connection c(empty_->connectionString());
    int checked = 0;
    // The names beside the codes are left out here, so the count covers table.column references
    // alone and can be held against the minimum.
    for (const auto& [table, column] : noteColumns(text, false)) {
      QVERIFY2(c.columns(table).contains(column), qPrintable(file + ": " + table + "." + column));
      ++checked;
    }
    QVERIFY2(checked >= atLeast, qPrintable(QString("%1 references in %2").arg(checked).arg(file)));
  }

  // Every column the master-code notes name, and the name kept beside a code there, leads an
  // index, and a rename's UPDATE ... WHERE column = ? on the filled database finds its rows
  // through such an index instead of reading the table whole.
  void storedCodesAreIndexed_data() { masterCodeNotesNameExistingColumns_data(); }
  void storedCodesAreIndexed() {
    QFETCH(QString, file);
    QFETCH(int, atLeast);
    db::Connection c(filled_->connectionString());
    // Picks the index name out of SQLite's plan text, for example from \"SEARCH t USING INDEX ix
    // (c=?)\". A plan that reads the table whole names no index and gives no match.
    static const QRegularExpression usedIndex(QStringLiteral("USING (?:COVERING )?INDEX (\\S+)"));
    int checked = 0;
    for (const auto& [table, column] : noteColumns(sqlFile(file), true)) {
      const QString where = file + ": " + table + "." + column;
      const QStringList leading = indexesLedBy(c, table, column);
      QVERIFY2(!leading.isEmpty(), qPrintable(where + " has no index"));
      // EXPLAIN QUERY PLAN works out how the UPDATE would run without running it, so the shared
      // filled database stays as it was and the two values are mere placeholders.
      const db::RecordArray plan = c.query(
          QString("EXPLAIN QUERY PLAN UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(table, column), {"新", "舊"});
      QString detail;
      for (int r = 0; r < plan.rowCount(); ++r) detail += plan.value("detail", r) + "; ";
      const auto m = usedIndex.match(detail);
      // Two conditions are needed: the plan uses an index, and that index is one led by this
      // column. The plan text is put in the message, so a failure shows what SQLite chose instead.
      QVERIFY2(m.hasMatch() && leading.contains(m.captured(1)), qPrintable(where + ": " + detail));
      ++checked;
    }
    QVERIFY(checked >= atLeast);
  }

  void masterKeysRefuseEmptyCodes_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    static const std::pair<const char*, const char*> keys[] = {
        {"客戶資料", "客戶代號"}, {"廠商資料", "廠商代號"}, {"司機資料", "司機代號"}, {"員工資料", "員工代號"},
        {"物料資料", "物料代號"}, {"品名資料", "品名代號"}, {"銀行資料", "銀行代號"}, {"片語資料", "代號"},
        {"訂單作業", "訂單單號"}};
    for (const auto& [t, k] : keys) QTest::newRow(t) << QString::fromUtf8(t) << QString::fromUtf8(k);
  }
  void masterKeysRefuseEmptyCodes() {
    QFETCH(QString, table);
    QFETCH(QString, key);
    db::Connection c(empty_->connectionString());
    // Blanks alone have to be refused like an empty code, which a plain comparison with '' would
    // let through; the rule in the table must trim first or do something equal to it.
    for (const QString& code : {QString(""), QString("   ")}) {
      QVERIFY2(refusal(c, "INSERT INTO [" + table + "] ([" + key + "]) VALUES (?)", {code}) != 0,
               qPrintable(table + " accepted '" + code + "'"));
    }
    // This insert must succeed, since execute throws otherwise. It shows that a row can be made
    // from its key alone, and it supplies the code that the next insert collides with.
    c.execute("INSERT INTO [" + table + "] ([" + key + "]) VALUES ('K1')");
    // Compares with the duplicate-key code and not just with nonzero, so a refusal for another
    // reason does not pass. K1 and k1 collide only if the key compares without regard to case.
    QVERIFY2(refusal(c, "INSERT INTO [" + table + "] ([" + key + "]) VALUES ('k1')") == db::kDuplicateKey,
             "codes differing only in case are one code");
    // Takes the row out again, because the empty database is shared with the other tests and no
    // transaction covers this one.
    c.execute("DELETE FROM [" + table + "] WHERE [" + key + "] = 'K1'");
  }

  // --- what the saved queries give on the fixture ---

  void monthlyBillingAddsLinesPlateFeesAndExtras() {
    // December: 1510 + plate fee 200 + extras 100 + 200 = 2010; tax 5 % = 100.5 → 101.
    // November: 1000 (stored as text) and no extras; tax 50.
    QCOMPARE(rows("SELECT [請款年月],[客戶代號],[客戶簡稱],[電話1],[聯絡人],[發票抬頭],[統一編號],[合計],[稅額],[總計] "
                  "FROM [每月請款] ORDER BY [請款年月]"),
             (QList<QStringList>{
                 {"09811", "C001", "甲印刷", "02-1111", "林", "甲印刷有限公司", "12345678", "1000", "50", "1050"},
                 {"09812", "C001", "甲印刷", "02-1111", "林", "甲印刷有限公司", "12345678", "2010", "101", "2111"}}));
    // Split by destination firm: the December order went to V001, November's to the customer.
    QCOMPARE(rows("SELECT [請款年月],[客戶代號],[廠商代號],[合計] FROM [每月請款_廠別] ORDER BY [請款年月]"),
             (QList<QStringList>{{"09811", "C001", "", "1000"}, {"09812", "C001", "V001", "2010"}}));
  }

  // November has no extras and must still give one row, with the charge columns blank. December
  // gives one row per charge and repeats 小計 1510 and 版費 200 on both, so a report that added up
  // these columns over the rows would count them twice. The 雙面 comes from the pricing line; the
  // order itself says 單面.
  void billingStatementHasOneRowPerExtraCharge() {
    auto r = rows(
        "SELECT [訂單單號],[客戶代號],[請款年月],[上光面數],[請款數量],[單價],[小計],[版費],[內容],[另計小計],[序] "
        "FROM [請款明細] ORDER BY [客戶代號],[請款年月],[訂單日期],[訂單單號],[序]");
    QCOMPARE(r, (QList<QStringList>{{"0981100003", "C001", "09811", "單面", "500", "2", "1000", "0", "", "", ""},
                                    {"0981200001", "C001", "09812", "雙面", "1000", "1.51", "1510", "200", "裁切", "100", "1"},
                                    {"0981200001", "C001", "09812", "雙面", "1000", "1.51", "1510", "200", "打包", "200", "2"}}));
  }

  // Due is the billed total with tax, less the ledger: 2111 − 1050 = 1061 for December and 1050 −
  // 1050 = 0 for November. The settled month stays in the query with 0, so hiding it is left to
  // the reader's own condition.
  void amountsDueFollowTheLedger() {
    QCOMPARE(rows("SELECT * FROM [送貨未銷明細] ORDER BY [請款年月]"),
             (QList<QStringList>{{"C001", "09811", "1050", "1050", "0"}, {"C001", "09812", "2111", "1050", "1061"}}));
    // The receipts window offers only the months still open.
    QCOMPARE(filled_->scalar("SELECT count(*) FROM [送貨未銷明細] WHERE [客戶代號] = ? AND [未收金額] <> 0", {"C001"}),
             QString("1"));
    // Money and allowances apart: 2111 − 1000 − 50 = 1061.
    QCOMPARE(rows("SELECT * FROM [應收帳齡分析] ORDER BY [客戶代號],[請款年月]"),
             (QList<QStringList>{{"09811", "C001", "甲印刷", "02-1111", "1050", "1050", "0", "0"},
                                 {"09812", "C001", "甲印刷", "02-1111", "2111", "1000", "50", "1061"}}));
  }

  // No order is priced in 09901, so the month can come from the ledger alone. With 0 received it
  // is left out; with 300 received it appears as 0 − 300 = −300, so money taken in without a bill
  // stays visible. The test changes the ledger, hence its own database.
  void aLedgerMonthWithoutBillingAppearsOnlyWhenSomethingWasReceived() {
    test::TempDatabase t;
    fill(t);
    test::insertRow(t, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09901"}, {"已收金額", 0}});
    QCOMPARE(t.scalar("SELECT count(*) FROM [送貨未銷明細] WHERE [請款年月] = '09901'"), QString("0"));
    t.execute("UPDATE [客戶帳款] SET [已收金額] = 300 WHERE [請款年月] = '09901'");
    QCOMPARE(t.query("SELECT * FROM [送貨未銷明細] WHERE [請款年月] = '09901'").row(0),
             (QStringList{"C001", "09901", "0", "300", "-300"}));
  }

  void aVendorLedgerMonthWithoutVouchersAppearsOnlyWhenSomethingWasPaid() {
    test::TempDatabase t;
    fill(t);
    // The November voucher is deleted: its ledger row stays with nothing paid.
    t.execute("DELETE FROM [材料入庫資料] WHERE [入庫單號] = '098110003'");
    // Nothing billed and nothing paid means the month is dropped from both the unpaid list and the
    // ageing list, although its ledger row is still there.
    QCOMPARE(t.scalar("SELECT count(*) FROM [訂單未付明細] WHERE [請款年月] = '09811'"), QString("0"));
    QCOMPARE(t.scalar("SELECT count(*) FROM [應付帳齡分析] WHERE [請款年月] = '09811'"), QString("0"));
    // Paid before the voucher went: the month stays open as overpaid.
    t.execute("UPDATE [廠商帳款] SET [已付金額] = 300 WHERE [請款年月] = '09811'");
    QCOMPARE(t.query("SELECT * FROM [訂單未付明細] WHERE [請款年月] = '09811'").row(0),
             (QStringList{"V002", "09811", "0", "300", "-300"}));
  }

  // The receipt stores the customer's code and no short name, so 甲印刷 has to come from 客戶資料. The
  // total is the cheque and the cash together, 1000 + 1050 = 2050.
  void receiptsListNamesTheCustomer() {
    QCOMPARE(rows("SELECT [銷帳單號],[客戶簡稱],[日期],[支票金額],[現金],[合計],[入帳銀行] FROM [收款銷帳明細表]"),
             (QList<QStringList>{{"0981220001", "甲印刷", "0981220", "1000", "1050", "2050", "台銀"}}));
  }

  // The fixture's vouchers carry a date and no billing month, so the query has to form it from the
  // date: 0981205 and 0981228 both fall in 09812 and add up to 1200 + 60 = 1260.
  void monthlyPaymentsSumTheVouchersOfEachMonth() {
    QCOMPARE(rows("SELECT * FROM [每月付款] ORDER BY [請款年月]"),
             (QList<QStringList>{{"09811", "V002", "丙紙業", "02-3333", "陳", "400", "20", "420"},
                                 {"09812", "V002", "丙紙業", "02-3333", "陳", "1200", "60", "1260"}}));
  }

  // The unpaid list takes 510 in one figure, while the ageing list splits it into 500 paid and 10
  // allowed; both arrive at 750. The last check adds voucher lines before tax over both months,
  // 1000 + 200 + 400 = 1600.
  void unpaidMonthsFollowTheVendorLedger() {
    QCOMPARE(rows("SELECT * FROM [訂單未付明細] ORDER BY [廠商代號],[請款年月]"),
             (QList<QStringList>{{"V002", "09811", "420", "0", "420"}, {"V002", "09812", "1260", "510", "750"}}));
    QCOMPARE(rows("SELECT * FROM [應付帳齡分析] ORDER BY [廠商代號],[請款年月]"),
             (QList<QStringList>{{"09811", "V002", "丙紙業", "02-3333", "420", "0", "0", "420"},
                                 {"09812", "V002", "丙紙業", "02-3333", "1260", "500", "10", "750"}}));
    QCOMPARE(rows("SELECT [付款單號],[廠商簡稱],[支票金額],[合計],[到期日],[付款銀行] FROM [付款銷帳明細表]"),
             (QList<QStringList>{{"0981230001", "丙紙業", "500", "500", "0990130", "台銀"}}));
    QCOMPARE(filled_->scalar("SELECT sum([小計]) FROM [廠商應付明細] WHERE [廠商代號] = 'V002'"), QString("1600"));
  }

  // Order 2 has no pricing line and must still be listed, so the query may not drop orders that
  // lack one. Its blank cells could be null or empty text, which rows() does not tell apart; the
  // count at the end settles that.
  void orderListShowsEveryOrderWithItsPricing() {
    QCOMPARE(rows("SELECT [訂單單號],[客戶簡稱],[品名],[完工日期],[送貨狀態],[請款數量],[單價],[小計] "
                  "FROM [訂單明細表] ORDER BY [訂單單號]"),
             (QList<QStringList>{{"0981100003", "甲印刷", "名片", "0981106", "N", "500", "2", "1000"},
                                 {"0981200001", "甲印刷", "型錄", "0981215", "Y", "1000", "1.51", "1510"},
                                 {"0981200002", "甲印刷", "海報", "", "N", "", "", ""}}));
    // The unpriced order's pricing columns are null, not zero.
    QCOMPARE(filled_->scalar("SELECT count(*) FROM [訂單明細表] WHERE [小計] IS NULL"), QString("1"));
  }

  // Here the unpriced order 2 is left out. Quantity and amount come from the pricing line, 980 and
  // not the order's 1000, and 1510 is the line's subtotal without the plate fee or the extras.
  void capacityReportListsPricedOrdersAsPriced() {
    QCOMPARE(rows("SELECT * FROM [產能產量明細表] ORDER BY [訂單單號]"),
             (QList<QStringList>{{"0981100003", "名片", "八開", "UV", "500", "1000", "0981106", "", "", ""},
                                 {"0981200001", "型錄", "菊全", "UV", "980", "1510", "0981215", "A", "D02", "李"}}));
  }

  // Where a pricing line exists its values win over the order's: 雙面, 980 and 已批價 in place of 單面,
  // 1000 and 急. The telephone is that of the destination firm, 02-2222.
  void perOrderDeliveryNoteTakesThePricingLine() {
    QCOMPARE(rows("SELECT * FROM [送貨單] WHERE [訂單單號] = ?", {"0981200001"}),
             (QList<QStringList>{{"0981200001", "C001", "甲印刷有限公司", "桃園市", "02-2222", "王", "乙廠", "型錄", "菊全",
                                  "UV", "雙面", "980", "已批價"}}));
    // Without a pricing line and without a destination firm: the order's own values and the
    // customer's telephone.
    QCOMPARE(rows("SELECT * FROM [送貨單] WHERE [訂單單號] = ?", {"0981200002"}),
             (QList<QStringList>{{"0981200002", "C001", "甲印刷有限公司", "台北市中山路1號", "02-1111", "", "", "海報", "四開",
                                  "PP", "單面", "0", ""}}));
  }

  // Orders 1 and 3 have finishing dates, which leaves order 2 with its sequence 3. Clearing the
  // date of order 1 brings it back, and lacking a row in 排程作業 it gets sequence 0. It sorts first
  // because its machine A comes before B.
  void scheduleListsUnfinishedOrdersWithTheirSequence() {
    QCOMPARE(rows("SELECT * FROM [排程作業1]"),
             (QList<QStringList>{{"0981200002", "0981211", "C001", "甲印刷", "海報", "300", "四開", "PP", "單面", "", "B", "3"}}));
    test::TempDatabase t;
    fill(t);
    t.execute("UPDATE [訂單作業] SET [完工日期] = NULL WHERE [訂單單號] = '0981200001'");
    QCOMPARE(t.query("SELECT [訂單單號],[序] FROM [排程作業1] ORDER BY [機別],[序],[訂單單號]").row(0),
             (QStringList{"0981200001", "0"}));
  }

  // An order is unfinished while its 完工日期 is NULL or blanks alone; any
  // other text, however it starts, finishes it.
  void scheduleCountsBlankFinishingDatesAsUnfinished() {
    test::TempDatabase t;
    // The first four values count as blank, the rest as text. Tab and \\x1f sort below a space and
    // ! just above it, so a query that compared by sort order instead of trimming would go wrong
    // on one of them. SQLite's trim removes spaces only, so a lone tab counts as text.
    const QList<QVariant> dates = {QVariant(), "", " ", "     ", "0981221", " 0981221", "0981221 ", "\t", " \t",
                                   "!", " !", "0", "\x1f"};
    // The position in the list becomes the last four digits of the order number, so the value at 3
    // is order 098120003. These orders have no customer and no schedule row, and the schedule
    // query must list the blank ones all the same.
    for (int i = 0; i < dates.size(); ++i)
      t.execute("INSERT INTO [訂單作業] ([訂單單號], [完工日期]) VALUES (?, ?)",
                {QString("09812%1").arg(i, 4, 10, QChar('0')), dates[i]});
    const QString blank = "SELECT group_concat([訂單單號], ' ') FROM (SELECT [訂單單號] FROM [訂單作業] "
                          "WHERE trim(coalesce([完工日期], '')) = '' ORDER BY 1)";
    // The plain condition is first pinned to the four expected orders, and then the saved query is
    // compared with it. Without the first step both could be wrong in the same way and still
    // agree.
    QCOMPARE(t.scalar(blank), QString("098120000 098120001 098120002 098120003"));
    QCOMPARE(t.scalar("SELECT group_concat([訂單單號], ' ') FROM (SELECT [訂單單號] FROM [排程作業1] ORDER BY 1)"),
             t.scalar(blank));
  }

  // The pay record of E09 has no row in 員工資料. It must still be listed, with blank name and
  // account, so that pay already recorded does not vanish from the report when an employee is
  // deleted.
  void payslipViewKeepsAPayRecordWhoseEmployeeIsGone() {
    test::TempDatabase t;
    t.execute("INSERT INTO [員工資料] ([員工代號],[員工姓名],[轉帳帳號]) VALUES ('E01','張三','123-456')");
    t.execute("INSERT INTO [發薪資料] ([薪資單號],[薪資月份],[員工代號],[實發金額]) VALUES ('0981205E01','0981205','E01',30000)");
    t.execute("INSERT INTO [發薪資料] ([薪資單號],[薪資月份],[員工代號],[實發金額]) VALUES ('0981205E09','0981205','E09',20000)");
    auto a = t.query("SELECT [員工代號],[員工姓名],[轉帳帳號],[實發金額] FROM [員工薪資表] ORDER BY [員工代號]");
    QCOMPARE(a.rowCount(), 2);
    QCOMPARE(a.row(0), (QStringList{"E01", "張三", "123-456", "30000"}));
    QCOMPARE(a.row(1), (QStringList{"E09", "", "", "20000"}));
  }
};

// The guiless form starts a core application without windows, so these tests run where there is no
// display.
QTEST_GUILESS_MAIN(TestSchema)
#include "test_schema.moc"
