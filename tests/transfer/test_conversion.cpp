// The database conversion: the copy's mapping against a fake old file (a
// missing table, extra and missing columns, refused values and rows, the
// untouched tables, trimming), the per-cent texts, the default rows, the
// repeated vendor codes, the rebuild of the vendor accounts, a failure that
// leaves the database as it was and the passwords hashed; the Jet reader on
// the sample files; a run through the conversion window (safety copy, old
// file unchanged, another workstation, no safety copy); the chooser's hidden
// entry.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <map>

#include "admin/maintwindow.h"
#include "core/globals.h"
#include "core/signin.h"
#include "core/registry.h"
#include "platform/base/password.h"
#include "platform/db/jet.h"
#include "schema/builder.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/otherstation.h"
#include "tests/transfer/dbffixture.h"
#include "tests/transfer/transferfixture.h"
#include "transfer/accesscode.h"
#include "transfer/conversion.h"
#include "transfer/conversionwindow.h"
#include "transfer/importchooser.h"
#include "transfer/sourcedb.h"
#include "transfer/transfer.h"

using namespace qn::transfer;

namespace {
const QString kMdb = QStringLiteral(QUENLAC_MDB_DIR);

// An old file without a file: tables of rows given here. A table named in
// `unreadable` is listed but fails when it is read, as a table of a damaged
// file does.
class FakeSource : public 來源資料庫 {
 public:
  // The values of a row stand in the order of `names`, so a row is matched to its columns by
  // position.
  struct Table {
    QStringList names;
    std::vector<QStringList> rows;
  };
  // The map sorts by name, so 資料表() lists the tables in that order and not in the order a test
  // added them.
  std::map<QString, Table> tables;
  QString unreadable;

  // Adding a name a second time replaces the table, columns and rows together.
  void add(const QString& name, const QStringList& names, std::vector<QStringList> rows) {
    tables[name] = {names, std::move(rows)};
  }
  QStringList 資料表() override {
    QStringList out;
    for (const auto& [n, t] : tables) out << n;
    if (!unreadable.isEmpty()) out << unreadable;
    return out;
  }
  QStringList 欄位(const QString& 表) override { return find(表).names; }
  std::unique_ptr<來源列> 讀取(const QString& 表) override {
    const Table& t = find(表);
    return std::make_unique<記憶體來源列>(t.names, t.rows);
  }
  void 檢查完整() override {}

 private:
  // The broken table is looked for first, so it fails even if a table of that name was added too.
  // 欄位() and 讀取() both come through here and throw alike; the text "broken page" comes back in the
  // message the user sees.
  const Table& find(const QString& 表) {
    if (表 == unreadable) throw 轉檔失敗(失敗類別::FilePath, "broken page");
    auto it = tables.find(表);
    if (it == tables.end()) throw 轉檔失敗(失敗類別::FilePath, "no table " + 表);
    return it->second;
  }
};

// Keeps what the conversion reports, in the order it reports it, so a test can compare the whole
// course of the progress afterwards. Nothing is drawn.
class Screen : public 轉檔畫面 {
 public:
  int range = 0;
  QStringList overall, tables, rows;
  QList<int> bar;
  void 設定範圍(int n) override { range = n; }
  void 顯示總進度(int i, const QString& p) override {
    bar << i;
    overall << p;
  }
  void 顯示資料表(const QString& n) override { tables << n; }
  void 顯示筆數進度(const QString& p) override { rows << p; }
  void 重繪() override {}
};

// Null when the report has no entry for the table, which is how the tests tell a table the run
// leaves alone from one it emptied (an entry with 缺少 set). The pointer leads into the report, so
// the report must outlive it.
const 資料表結果* result(const 轉檔報告& r, const QString& table) {
  for (const auto& x : r.表)
    if (x.表 == table) return &x;
  return nullptr;
}

// A file that cannot be opened gives an empty value, which no real hash is. Two looks at a missing
// file therefore compare equal, as the "no such file" case below needs, while an empty file still
// has a hash of its own.
QByteArray fileHash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString all20() { return QString(20, '1'); }
}  // namespace

class TestConversion : public QObject {
  Q_OBJECT
  qn::test::TransferFixture t;
  // Made once with the test object, before init() lowers the cost of hashing. The tests compare
  // the stored value with this very text, so the conversion has to store it as it is and not hash
  // it again.
  const QString adminHash = qn::password::hash("keep-me");

  // One conversion on the fixture's database, committed.
  轉檔報告 convert(來源資料庫& source, Screen* screen = nullptr) {
    // Stands in when the caller does not care about the progress, since the conversion takes a
    // reference.
    Screen local;
    qn::db::Connection c(g連線字串);
    // The transaction belongs to the caller, not to 轉換資料庫(): when that throws, commit() below is
    // not reached, and the failure tests then expect every row as it was.
    qn::db::Transaction tr(c);
    預設資料 d;
    d.管理者密碼雜湊 = adminHash;
    // A fixed day, so the date in the default customer row can be compared literally.
    d.今日 = "0981221";
    d.公司 = {"Kestrova有限公司", "台北市", "02-1234", "02-5678", "12345678"};
    轉檔報告 r = 轉換資料庫(source, c, screen ? *screen : local, d);
    tr.commit();
    return r;
  }
  QStringList column(const QString& sql) {
    // A row becomes one text with "|" between its values. Null and "" look the same in it, so
    // queries that must tell them apart wrap the column in ifnull(..., 'NULL') or ask IS NULL.
    const auto r = t.db->query(sql);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join("|");
    return out;
  }
  // Every row of every table, for "exactly as before".
  QStringList dump() {
    QStringList out;
    qn::db::Connection c(g連線字串);
    for (const QString& table : c.tables()) {
      // Rows in their table's order of keys: some tables have no rowid.
      const auto r = c.query("SELECT * FROM [" + table + "]");
      QStringList rows;
      for (int i = 0; i < r.rowCount(); ++i) rows << table + ":" + r.row(i).join("|");
      // The query names no order, so the rows are sorted as text; otherwise two dumps of the same
      // content could differ. The table's name in front keeps equal rows of two tables apart.
      rows.sort();
      out << rows;
    }
    return out;
  }
  // A clerk with every right of 系統維護設定, signed in through the program's
  // own check.
  void signInClerk() {
    QVariantList p{"N", "clerk", qn::password::hash("clerk-pass")};
    // Ten rights follow the three values above, in the order of the columns named in the
    // statement. Index 6 is 系統維護權限, which alone gets twenty "1"; the other nine get twenty "0".
    for (int i = 0; i < 10; ++i) p << QString(20, i == 6 ? '1' : '0');
    t.db->execute(
        "INSERT INTO [使用者資料] ([管理者],[使用者],[密碼],[訂單作業權限],[生產管理權限],[基本資料權限],[帳務管理權限],"
        "[其它作業權限],[庫存管理權限],[系統維護權限],[人事薪資權限],[電子發票權限],[報價作業權限]) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
        p);
    // The check is called for its effect as well as its answer: it leaves the rights in the
    // globals that the next two lines read. A row in the table alone would not sign anybody in.
    QCOMPARE(檢查使用者密碼("clerk", "clerk-pass"), 0);
    QVERIFY(!qn::core::isAdministrator());
    QCOMPARE(g系統維護權限, QString(20, '1'));
    t.ui->clear();
  }
  // The signed-in user as the sign-in leaves it.
  static void signInAs(const QString& user, bool administrator) {
    g使用者 = user;
    // Somebody who is no administrator has five asterisks here, not an empty text.
    g管理者 = administrator ? user : QString("*****");
    g是管理者 = administrator;
  }
  // The database file's bytes, the files beside it, and every row.
  QStringList untouched() {
    QStringList out = dump();
    // The hash is stricter than the dump: it also changes when the file is rewritten with the same
    // rows. The list of names shows a file left beside the database.
    out << QDir(t.db->folder()).entryList(QDir::Files) << QString(fileHash(t.db->path()).toHex());
    // The safety copies are written to this folder, so one made by a run that should have been
    // refused shows up here.
    out << QDir(t.files->path()).entryList(QDir::Files);
    return out;
  }
  FakeSource customers(std::vector<QStringList> rows) {
    FakeSource s;
    // Rows need four values. The last column, 舊欄位, stands for one that the present database does
    // not have.
    s.add("客戶資料", {"客戶代號", "客戶簡稱", "發票稅率", "舊欄位"}, std::move(rows));
    return s;
  }

 private slots:
  void init() {
    // The fixture comes first, then the signed-in user: the conversion run refuses anybody but an
    // administrator, so a test that wants a clerk has to sign him in itself afterwards.
    t.begin();
    // Conversions hash the passwords they copy, and the tests run many of them; the lowest cost
    // keeps that quick.
    qn::password::useMinimumCost(true);
    signInAs("admin", true);
  }
  void cleanup() { t.end(); }

  void copiesColumnByNameAndCountsWhatItDrops() {
    // Two rows of the present database with opposite fates: the one in SYSUSER must survive
    // although the old file has a row of its own, the one in 司機資料 must go because the old file has
    // no such table.
    t.db->execute("INSERT INTO [SYSUSER] ([ID], [IDATE]) VALUES ('PC1\\clerk', '0981221')");
    t.db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('D1', '老王')");
    // "c01" repeats "C01" because codes are compared trimmed and without regard to case. Of the
    // five rows C01, C02 and C03 go in; "c01" and the empty code are refused.
    FakeSource s = customers({{"  C01 ", "  大同  ", "5", "lost"},
                              {"C02", QString(), "abc", "x"},
                              {"c01", "again", "5", ""},
                              {"", "no code", "5", ""},
                              {"C03", "", "", ""}});
    s.add("SYSUSER", {"ID"}, {{"OLD\\user"}});
    s.add("大宗郵件", {"客戶代號", "序"}, {{"C01", "1"}});
    const 轉檔報告 r = convert(s);

    // Trimmed; Null as ""; an extra old column ignored; a missing column its default.
    QCOMPARE(column("SELECT [客戶代號], [客戶簡稱], ifnull([發票稅率], 'NULL'), ifnull([發票抬頭], 'NULL') FROM [客戶資料] ORDER BY [客戶代號]"),
             QStringList({"0000|標準|5|NULL", "C01|大同|5|NULL", "C02||NULL|NULL", "C03||NULL|NULL"}));
    // The old table has no 工作站. The new row gets the column's default, here an empty text and not
    // Null (IS NULL answers 0), unlike 發票抬頭 above, which ends as Null.
    QCOMPARE(column("SELECT [客戶代號], [工作站] IS NULL, [工作站] FROM [大宗郵件]"), QStringList({"C01|0|"}));
    const 資料表結果* c = result(r, "客戶資料");
    QVERIFY(c);
    // The table holds four rows by now, but the default customer "0000" that the run adds itself
    // is not counted as copied.
    QCOMPARE(c->轉入, 3);
    QCOMPARE(c->拒絕列, 2);  // the second "c01" and the empty code
    QCOMPARE(c->拒絕值, 1);  // "abc" as a tax rate; an empty number is no loss
    QVERIFY(!c->缺少);
    // The old file lacks 司機資料: emptied, and counted.
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [司機資料]"), QString("0"));
    QVERIFY(result(r, "司機資料")->缺少);
    // The untouched tables keep their rows and are not read.
    QVERIFY(!result(r, "SYSUSER"));
    QCOMPARE(column("SELECT [ID] FROM [SYSUSER]"), QStringList({"PC1\\clerk"}));
    QVERIFY(r.有遺漏());
    QCOMPARE(r.訊息("/home/clerk/0981221.mdb"),
             QString("資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n/home/clerk/0981221.mdb\n\n下列資料未能轉入:"));
    const QStringList list = r.遺漏清單();
    QVERIFY(list.contains("客戶資料: 2 筆資料被拒絕 (代號重複或空白); 1 個欄位值無法轉換, 已改用預設值"));
    QVERIFY(list.contains("司機資料: 舊資料庫沒有此資料表"));
    QVERIFY(!list.contains("大宗郵件: 舊資料庫沒有此資料表"));
  }

  // A table the old file lists but cannot read to its end: the file is
  // damaged, and the run stops with nothing of it taken.
  void anUnreadableTableStopsTheRun() {
    t.db->execute("INSERT INTO [銀行資料] ([銀行代號], [銀行名稱]) VALUES ('B1', '台銀')");
    // Taken after the bank's row went in, so the comparison at the end covers both that row and
    // the absence of the new customer C01.
    const QStringList before = dump();
    FakeSource s = customers({{"C01", "new", "5", ""}});
    s.unreadable = "銀行資料";
    try {
      convert(s);
      QFAIL("converted");
    } catch (const 轉檔失敗& e) {
      QCOMPARE(e.文字(), QString("舊資料庫的資料表 銀行資料 無法讀取: broken page"));
    }
    QCOMPARE(dump(), before);
  }

  void nothingDroppedSaysOnlyTheClosingWords() {
    轉檔報告 r;
    // Three rows copied and every kind of loss at zero. Without a path, 訊息() leaves out the part
    // about the safety copy as well.
    r.表.push_back({"客戶資料", false, 3, 0, 0});
    QVERIFY(!r.有遺漏());
    QVERIFY(r.遺漏清單().isEmpty());
    QCOMPARE(r.訊息(), QString("資料轉檔完畢！"));
  }

  void perCentTexts_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("texts");
    // Halves round up: 1 of 8 is 12.5 and gives 13, 5 of 8 is 62.5 and gives 63. Rounding halves
    // to the even number would give 12 and 62, so these rows tell the two ways apart.
    QTest::newRow("8") << 8 << QStringList({"13 %", "25 %", "38 %", "50 %", "63 %", "75 %", "88 %", "100 %"});
    QTest::newRow("3") << 3 << QStringList({"33 %", "67 %", "100 %"});
    QTest::newRow("1") << 1 << QStringList({"100 %"});
  }
  void perCentTexts() {
    QFETCH(int, n);
    QFETCH(QStringList, texts);
    QStringList got;
    for (int i = 1; i <= n; ++i) got << 百分比(i, n);
    QCOMPARE(got, texts);
  }

  void progressCountsEveryTableAndEachRow() {
    FakeSource s = customers({{"C01", "a", "5", ""}, {"C02", "b", "5", ""}, {"C03", "c", "5", ""}});
    Screen screen;
    convert(s, &screen);
    // The range counts the tables of the present database, not those of the old file, so the bar
    // also moves for tables the old file lacks and for those left alone. SYSUSER has its step on
    // the bar, but its name is not shown.
    const QStringList tables = qn::db::Connection(g連線字串).tables();
    QCOMPARE(screen.range, int(tables.size()));
    QCOMPARE(screen.bar.size(), int(tables.size()));
    QCOMPARE(screen.bar.last(), int(tables.size()));
    QCOMPARE(screen.overall.last(), QString("100 %"));
    QVERIFY(!screen.tables.contains("SYSUSER"));
    QVERIFY(screen.tables.contains("客戶資料"));
    // Only 客戶資料 has rows in this source, so the first three texts are its own: 1, 2 and 3 of 3.
    QVERIFY(screen.rows.mid(0, 3) == QStringList({"33 %", "67 %", "100 %"}));
  }

  void defaultRowsAfterTheCopy() {
    FakeSource s = customers({{"C01", "a", "5", ""}});
    s.add("設定", {"設定值"}, {{"1.5"}});
    const 轉檔報告 r = convert(s);
    // The source has no customer "0000", so the run adds one. 建檔日期 is the day convert() hands
    // over, and both names are the same word.
    QCOMPARE(column("SELECT [客戶代號], [客戶簡稱], [客戶全銜], [建檔日期], [發票稅率], [結帳日], [版費], [全紙價格] "
                    "FROM [客戶資料] WHERE [客戶代號] = '0000'"),
             QStringList({"0000|標準|標準|0981221|5|31|0|0"}));
    // The company row is built from the data convert() passes in; the company's name serves as
    // 請款名稱 too.
    QCOMPARE(column("SELECT [公司名稱], [請款名稱], [公司地址], [電話], [傳真], [統一編號], ifnull([選項], '') FROM [公司基本資料]"),
             QStringList({"Kestrova有限公司|Kestrova有限公司|台北市|02-1234|02-5678|12345678|11"}));
    QCOMPARE(r.設定值, QString("1.5"));
    QCOMPARE(column("SELECT [設定值] FROM [設定]"), QStringList({"1.5"}));

    // A copied "0000", company row and no 設定 row.
    t.db->execute("DELETE FROM [設定]");
    // The second run turns the cases round: "0000" and the company row now come from the old file
    // and must not be overwritten by defaults, while 設定 is missing there and was emptied here, so
    // its value falls back to 1.
    FakeSource s2 = customers({{"0000", "我的標準", "3", ""}});
    s2.add("公司基本資料", {"公司名稱", "選項"}, {{"舊公司", "11"}});
    const 轉檔報告 r2 = convert(s2);
    QCOMPARE(column("SELECT [客戶簡稱], [發票稅率] FROM [客戶資料]"), QStringList({"我的標準|3"}));
    QCOMPARE(column("SELECT [公司名稱] FROM [公司基本資料]"), QStringList({"舊公司"}));
    QCOMPARE(r2.設定值, QString("1"));
    QCOMPARE(column("SELECT [設定值] FROM [設定]"), QStringList({"1"}));
  }

  // The identity and the paths belong to the database file: the old file's
  // (an old program's has none) are not copied, and the converted database
  // takes an identity of its own, so a backup of it asks before it goes
  // over one of the database it replaced. Neither is listed as missing.
  void theDatabaseTakesAnIdentityOfItsOwn_data() {
    QTest::addColumn<bool>("oldFileHasOne");
    QTest::newRow("an old program's file") << false;
    QTest::newRow("a file of this program") << true;
  }
  void theDatabaseTakesAnIdentityOfItsOwn() {
    QFETCH(bool, oldFileHasOne);
    t.db->execute("INSERT OR IGNORE INTO [資料庫路徑] ([路徑]) VALUES ('/srv/shop/Quenlac.mdb')");
    // Read before the run, because the new identity must differ both from this one and from the
    // old file's.
    const QString before = t.db->scalar("SELECT [識別碼] FROM [資料庫識別]");
    QCOMPARE(before.size(), 32);
    FakeSource s = customers({{"C01", "a", "5", ""}});
    if (oldFileHasOne) {
      s.add("資料庫識別", {"識別碼", "備份來源"}, {{"0123456789abcdef0123456789abcdef", ""}});
      s.add("資料庫路徑", {"路徑"}, {{"/elsewhere/Quenlac.mdb"}});
    }
    const 轉檔報告 r = convert(s);
    const QStringList now = column("SELECT [識別碼] || '|' || ifnull([備份來源], 'NULL') FROM [資料庫識別]");
    QCOMPARE(now.size(), 1);
    // 32 characters of identity and the five of "|NULL": 備份來源 has to be Null, where the old file
    // of the second case holds an empty text.
    QCOMPARE(now[0].size(), 32 + 5);
    QVERIFY(now[0].endsWith("|NULL"));
    QVERIFY(!now[0].startsWith(before));
    QVERIFY(!now[0].startsWith("0123456789abcdef"));
    QVERIFY(column("SELECT [路徑] FROM [資料庫路徑]").contains("/srv/shop/Quenlac.mdb"));
    QVERIFY(!column("SELECT [路徑] FROM [資料庫路徑]").contains("/elsewhere/Quenlac.mdb"));
    // With the old program's file both tables are missing from the source, yet the report has no
    // entry for them, so the user is not told of a loss.
    QVERIFY(!result(r, "資料庫識別"));
    QVERIFY(!result(r, "資料庫路徑"));
  }

  void theAdministrator_data() {
    QTest::addColumn<QList<QStringList>>("users");  // 使用者, 管理者, 訂單作業權限
    QTest::addColumn<QStringList>("after");         // 使用者|管理者|訂單作業權限|系統維護權限, by name
    QTest::addColumn<bool>("added");
    const QString f = all20();
    QTest::newRow("no users") << QList<QStringList>{} << QStringList({"admin|Y|" + f + "|" + f}) << true;
    // A sole administrator takes the place of "admin" whatever the name: the rights are filled up
    // from "10" to twenty "1", and no user is added.
    QTest::newRow("one administrator of another name")
        << QList<QStringList>{{"boss", "Y", "10"}, {"clerk", "N", "01"}}
        << QStringList({"boss|Y|" + f + "|" + f, "clerk|N|01|"}) << false;
    // With two administrators neither is singled out, so both keep their rights as copied. The
    // existing user "admin" is raised to administrator with full rights instead, and since that
    // row was there already, `added` is false.
    QTest::newRow("two administrators and admin")
        << QList<QStringList>{{"a1", "Y", "10"}, {"a2", "Y", "01"}, {"admin", "N", "0"}}
        << QStringList({"a1|Y|10|", "a2|Y|01|", "admin|Y|" + f + "|" + f}) << false;
    // A clerk alone could not manage the users, so "admin" is added beside him, and the clerk's
    // own row stays as it was.
    QTest::newRow("nobody to manage the users")
        << QList<QStringList>{{"clerk", "N", "01"}}
        << QStringList({"admin|Y|" + f + "|" + f, "clerk|N|01|"}) << true;
  }
  void theAdministrator() {
    QFETCH(QList<QStringList>, users);
    QFETCH(QStringList, after);
    QFETCH(bool, added);
    FakeSource s;
    std::vector<QStringList> rows;
    // The password is derived from the name, so the loop at the end can work out what each stored
    // hash has to match.
    for (const QStringList& u : users) rows.push_back(u + QStringList{"pw-" + u[0]});
    s.add("使用者資料", {"使用者", "管理者", "訂單作業權限", "密碼"}, rows);
    const 轉檔報告 r = convert(s);
    QCOMPARE(r.新增admin, added);
    QCOMPARE(column("SELECT [使用者], [管理者], ifnull([訂單作業權限], ''), ifnull([系統維護權限], '') "
                    "FROM [使用者資料] ORDER BY [使用者]"),
             after);
    const QString stored = t.db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'admin'");
    if (added) QCOMPARE(stored, adminHash);  // the password someone knows, never an empty one
    // Every password ends up hashed, and still the same password.
    const auto all = t.db->query("SELECT [使用者], [密碼] FROM [使用者資料]");
    // Results are addressed column first, then row: all(1, i) is the password of row i.
    for (int i = 0; i < all.rowCount(); ++i) {
      QVERIFY2(qn::password::isHashed(all(1, i)), qPrintable(all(0, i)));
      // An added "admin" is left out because its password is not from the old file; the comparison
      // with adminHash above covers it.
      if (all(0, i) != "admin" || !added) QVERIFY(qn::password::matches(all(1, i), "pw-" + all(0, i)));
    }
  }

  void addingAnAdministratorWithoutAKnownPasswordStops() {
    FakeSource s;
    qn::db::Connection c(g連線字串);
    qn::db::Transaction tr(c);
    // The source has no users, so an administrator would have to be added. With 管理者密碼雜湊 left empty
    // the run must throw and not store a user whom an empty password lets in.
    預設資料 d;  // no password hash at hand
    Screen screen;
    QVERIFY_THROWS_EXCEPTION(qn::db::Error, 轉換資料庫(s, c, screen, d));
  }

  // The billed totals per customer and month come from the orders copied,
  // whichever order the tables are copied in; the allowances per customer
  // and month from the receipts copied.
  void theBilledMonthsFollowTheCopiedOrders() {
    FakeSource s;
    s.add("客戶資料", {"客戶代號", "客戶簡稱", "發票稅率"}, {{"C01", "a", "5"}});
    s.add("訂單作業", {"訂單單號", "客戶代號"}, {{"0981201001", "C01"}, {"0981201002", "C01"}});
    s.add("訂單送貨", {"訂單單號", "請款年月", "小計", "版費"},
          {{"0981201001", "09812", "100", "5"}, {"0981201002", "09812", "50", ""}});
    s.add("訂單另計", {"訂單單號", "序", "小計"}, {{"0981201001", "1", "7"}});
    s.add("收款銷帳資料", {"銷帳單號", "客戶代號"}, {{"0990105001", "C01"}});
    s.add("收款銷帳明細", {"銷帳單號", "序", "請款年月", "本次沖帳", "折讓金額"},
          {{"0990105001", "1", "09812", "150", "12"}, {"0990105001", "2", "09901", "0", ""}});
    convert(s);
    // Order 0981201001 gives 100 + 5 版費 + 7 from 訂單另計 = 112, and 0981201002 gives 50 with its
    // empty 版費 as nothing: 162 over two orders.
    QCOMPARE(column("SELECT [客戶代號], [請款年月], [合計], [件數] FROM [請款月計]"), QStringList{"C01|09812|162|2"});
    QCOMPARE(column("SELECT [客戶代號], [請款年月], [合計] FROM [每月請款]"), QStringList{"C01|09812|162"});
    // The receipt's details carry no customer; C01 is found through 銷帳單號. An empty allowance still
    // makes a row: 09901 has a total of 0 and a count of 1.
    QCOMPARE(column("SELECT [客戶代號], [請款年月], [折讓], [件數] FROM [收款折讓月計] ORDER BY 2"),
             (QStringList{"C01|09812|12|1", "C01|09901|0|1"}));
  }

  void repeatedVendorCodesGetTheirSuffixWhileCopied() {
    FakeSource s;
    s.add("廠商資料", {"廠商代號", "廠商簡稱"},
          {{"A001", "first"}, {"A001", "second"}, {"A001-1", "owns -1"}, {"a001 ", "fourth"}, {"B1", "b"},
           {"B1", "b2"}});
    const 轉檔報告 r = convert(s);
    // The second "A001" cannot become "A001-1", which a later row of the old file owns, so it
    // takes "-2". "a001 " is the same code once trimmed and compared without case; "-1" and "-2"
    // are gone by then, so it gets "-3" and keeps its small letter.
    QCOMPARE(column("SELECT [廠商代號], [廠商簡稱] FROM [廠商資料] ORDER BY rowid"),
             QStringList({"A001|first", "A001-2|second", "A001-1|owns -1", "a001-3|fourth", "B1|b", "B1-1|b2"}));
    QCOMPARE(r.新廠商代號, 3);
    // Renaming comes before the key is checked, so a repeated code loses no row, whereas a
    // repeated customer code is refused.
    QCOMPARE(result(r, "廠商資料")->拒絕列, 0);
  }

  // Rows without a code count as one code, the empty one: the first keeps
  // it (and is refused: no key is empty), the next get "-1", "-2" …, past a
  // suffix the old table holds or a row took before.
  void repeatedEmptyVendorCodes_data() {
    QTest::addColumn<QList<QStringList>>("rows");  // 廠商代號, 廠商簡稱; "NULL" for no value
    QTest::addColumn<QStringList>("stored");       // 廠商代號|廠商簡稱, in the order copied
    QTest::addColumn<int>("renamed");
    QTest::newRow("three empty codes") << QList<QStringList>{{"", "first"}, {"", "second"}, {"", "third"}}
                                       << QStringList({"-1|second", "-2|third"}) << 2;
    QTest::newRow("blanks and no value are the empty code")
        << QList<QStringList>{{"NULL", "first"}, {"  ", "second"}, {"NULL", "third"}, {"", "fourth"}}
        << QStringList({"-1|second", "-2|third", "-3|fourth"}) << 3;
    // The second empty code takes "-1". The next would be "-2", but the old table has a row with
    // that code, so the third gets "-3". "-1-1" is an ordinary code and stays.
    QTest::newRow("a suffix the old table holds")
        << QList<QStringList>{{"", "first"}, {"", "second"}, {"-2", "owns -2"}, {"", "third"}, {"-1-1", "x"}}
        << QStringList({"-1|second", "-2|owns -2", "-3|third", "-1-1|x"}) << 2;
  }
  void repeatedEmptyVendorCodes() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, stored);
    QFETCH(int, renamed);
    std::vector<QStringList> old;
    // The word "NULL" in the data becomes a null string, the way a column without a value arrives
    // from a source.
    for (const QStringList& r : rows) old.push_back({r[0] == "NULL" ? QString() : r[0], r[1]});
    FakeSource s;
    s.add("廠商資料", {"廠商代號", "廠商簡稱"}, old);
    const 轉檔報告 r = convert(s);
    QCOMPARE(column("SELECT [廠商代號], [廠商簡稱] FROM [廠商資料] ORDER BY rowid"), stored);
    QCOMPARE(r.新廠商代號, renamed);
    QCOMPARE(result(r, "廠商資料")->轉入, int(stored.size()));
    QCOMPARE(result(r, "廠商資料")->拒絕列, 1);  // only the first, with the empty code itself
    QVERIFY(r.遺漏清單().contains("廠商資料: 1 筆資料被拒絕 (代號重複或空白)"));
  }

  void vendorAccountsRebuiltWhenTheOldFileHasNone() {
    FakeSource s;
    s.add("材料入庫資料", {"入庫單號", "日期", "廠商代號", "總計"},
          {{"R1", "0981105", "V1", "5000"}, {"R2", "0981201", "V1", "100"}, {"R3", "0981110", "V2", "7"}});
    s.add("付款銷帳資料", {"付款單號", "廠商代號"}, {{"P1", "V1"}, {"P2", "V1"}, {"P3", "V2"}});
    s.add("付款銷帳明細", {"付款單號", "序", "請款年月", "本次沖帳", "折讓金額"},
          {{"P1", "1", "09811", "1000", ""}, {"P2", "1", "09811", "", "2000"}, {"P1", "2", "09812", "", ""},
           {"P3", "1", "09811", "3", "1"}, {"P3", "2", "09801", "99", "0"}});
    Screen screen;
    const 轉檔報告 r = convert(s, &screen);
    QVERIFY(r.重整帳款);
    // The rows come from the months of the receipts, the sums from the payments plus allowances:
    // V1 in 09811 has 1000 + 2000 = 3000, V2 has 3 + 1 = 4. V1's 09812 has a receipt but no amount
    // paid, hence 0. V2's 99 for 09801 makes no row, as no receipt falls in that month.
    QCOMPARE(column("SELECT [廠商代號], [請款年月], [已付金額] FROM [廠商帳款] ORDER BY 1, 2"),
             QStringList({"V1|09811|3000", "V1|09812|0", "V2|09811|4"}));
    QVERIFY(!result(r, "廠商帳款")->缺少);  // rebuilt, so nothing of it is missing
    QCOMPARE(screen.tables.last(), QString("廠商帳款"));

    // An old file with the table, even an empty one: its rows stay as copied.
    s.add("廠商帳款", {"廠商代號", "請款年月", "已付金額"}, {{"V9", "09701", "12"}});
    const 轉檔報告 r2 = convert(s);
    QVERIFY(!r2.重整帳款);
    // The same receipts and payments are still in the source; had the accounts been rebuilt, V1
    // and V2 would be here in place of V9.
    QCOMPARE(column("SELECT [廠商代號], [請款年月], [已付金額] FROM [廠商帳款]"), QStringList({"V9|09701|12"}));
  }

  void theOrderCheckRunsInsideTheConversion() {
    FakeSource s;
    s.add("訂單作業", {"訂單單號", "廠商代號", "廠商簡稱"}, {{"0981201001", "", "甲廠"}, {"#0981201", "", ""}});
    s.add("廠商資料", {"廠商代號", "廠商簡稱"}, {{"V7", "甲廠"}});
    convert(s);
    // The order without a vendor code gets V7 through the vendor's short name 甲廠. The one numbered
    // "#0981201", with no vendor at all, is gone after the run.
    QCOMPARE(column("SELECT [訂單單號], [廠商代號] FROM [訂單作業]"), QStringList({"0981201001|V7"}));
  }

  void aFailureAtTheLastTableLeavesTheDatabaseAsItWas() {
    // Taking the last table means that the others have been worked on when the refusal comes, so
    // there is something to undo.
    const QString last = qn::db::Connection(g連線字串).tables().last();
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('K1', 'kept')");
    t.db->execute(QString("CREATE TRIGGER [keep] BEFORE DELETE ON [%1] BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(last));
    const QString key = qn::db::Connection(g連線字串).columns(last).first();
    // A row trigger fires per deleted row. In an empty table it would not fire at all and the run
    // would go through, so one row is put in first.
    t.db->execute(QString("INSERT INTO [%1] ([%2]) VALUES ('X1')").arg(last, key));
    // Taken after the trigger's row and the customer K1 are in place; both must still be there
    // when the run has failed.
    const QStringList before = dump();
    FakeSource s = customers({{"C01", "new", "5", ""}});
    bool threw = false;
    try {
      convert(s);
    } catch (const qn::db::Error& e) {
      threw = e.text().contains("refused");
    }
    QVERIFY(threw);
    QCOMPARE(dump(), before);
  }

  // ---- The Jet reader ------------------------------------------------------------

  void jetFilesReadAsText_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<QStringList>>("rows");
    // What the reader makes of each type: numbers without trailing zeros, dates as year-month-day,
    // and a yes/no value as 1 or 0.
    const QStringList first{"abcdefg", "hijklmnop", "2", "222", "333333333", "444.555", "1974-09-21", "3.5", "1"};
    const QStringList second{"a", "b", "0", "0", "0", "0", "1981-12-12", "0", "0"};
    QTest::newRow("Jet 4") << "V2000_test.mdb" << QList<QStringList>{first, second};
    // The same two rows come in the other order, since the reader passes rows on as it finds them
    // in the file and does not sort them.
    QTest::newRow("Jet 3") << "V1997_test.mdb" << QList<QStringList>{second, first};
  }
  void jetFilesReadAsText() {
    QFETCH(QString, file);
    QFETCH(QList<QStringList>, rows);
    // The password handed over is wrong on purpose: a Jet file opens regardless of it.
    auto source = 開啟來源資料庫(kMdb + "/" + file, "not asked");
    QCOMPARE(source->資料表(), QStringList({"Table1", "Table2", "Table3", "Table4"}));
    // Asked for in small letters, though the file calls it "Table1": table names are found without
    // regard to case.
    QCOMPARE(source->欄位("table1"), QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    auto read = source->讀取("Table1");
    QCOMPARE(read->筆數(), 2);
    QList<QStringList> got;
    QStringList v;
    while (read->下一列(v)) got << v;
    QCOMPARE(got, rows);
    // A table the file does not have throws as soon as it is asked for, before any row is read.
    QVERIFY_THROWS_EXCEPTION(轉檔失敗, source->讀取("客戶資料"));
  }

  void aJetFilesOwnPasswordIsNotAsked() {
    auto source = 開啟來源資料庫(kMdb + "/V2000_with-password.mdb", g資料庫密碼);
    auto read = source->讀取("Table1");
    QList<QStringList> got;
    QStringList v;
    while (read->下一列(v)) got << v;
    QCOMPARE(got, QList<QStringList>({{"1", "One"}, {"2", "Two"}, {"3", "Three"}}));
  }

  void whatIsNoDatabaseCannotBeOpened_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text renamed") << QByteArray("客戶代號,客戶簡稱\r\nC01,a\r\n");
    QTest::newRow("empty") << QByteArray();
    // The single "-" is a sign to the test below to write no file at all, which differs from
    // writing an empty one.
    QTest::newRow("missing") << QByteArray("-");
  }
  void whatIsNoDatabaseCannotBeOpened() {
    QFETCH(QByteArray, bytes);
    const QString path = t.path("old.mdb");
    if (bytes != "-") qn::test::writeFile(path, bytes);
    try {
      開啟來源資料庫(path, g資料庫密碼);
      QFAIL("opened");
    } catch (const 轉檔失敗& e) {
      QCOMPARE(e.類別(), 失敗類別::DatabasePath);
    }
  }

  void aProgramFileOfAnotherKeyCannotBeOpened() {
    // The file has the program's own format and is intact; the key alone is wrong. It ends in the
    // same class of failure as a file that is no database.
    qn::test::TempDatabase other;
    try {
      開啟來源資料庫(other.path(), "another key");
      QFAIL("opened");
    } catch (const 轉檔失敗& e) {
      QCOMPARE(e.類別(), 失敗類別::DatabasePath);
    }
  }

  // ---- The conversion window ------------------------------------------------------

  void aRunThroughTheWindow() {
    // The old file: a database of this program with its own rows.
    qn::test::TempDatabase old;
    // Each of these changes shows one thing after the run: the blanks round OLD1 are trimmed, the
    // plain password is hashed, and 1.5 replaces the present setting.
    old.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES (' OLD1 ', '舊客戶')");
    old.execute("UPDATE [使用者資料] SET [密碼] = 'plain' WHERE [使用者] = 'admin'");
    old.execute("UPDATE [設定] SET [設定值] = 1.5");
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('NEW1', 'gone')");
    const QByteArray oldBytes = fileHash(old.path());
    // Set to another value than the old file's, so that 1.5 at the end proves the run refreshed
    // the global and not just the table.
    g設定值 = 1;

    frm資料轉檔 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.StatusBar1->findChild<QLabel*>("StatusBar1_1")->text(), QString("執行轉檔前請先確認其他電腦已經退出軟體!"));
    QVERIFY(w.lbl總進度->text().isEmpty());
    // A path of blanks counts as none: the user is told to choose a file, and the window stays
    // open for another try.
    qn::test::typeOver(w.txt舊資料庫路徑, "   ");
    QTest::mouseClick(w.scmd開始, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"請選擇來源檔路徑!"}));
    QVERIFY(w.isVisible());
    t.ui->clear();
    // The answer has to be laid ready before the click, because the file dialog is asked for and
    // answered within it.
    t.ui->answerFile(old.path());
    QTest::mouseClick(w.cmd開啟舊資料庫檔案, Qt::LeftButton);
    QCOMPARE(w.txt舊資料庫路徑->text(), old.path());
    QTest::mouseClick(w.scmd開始, Qt::LeftButton);
    const QString copy = t.files->path() + "/0981221.mdb";
    QCOMPARE(t.ui->texts(), QStringList({"資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n" + copy}));
    QVERIFY(t.ui->messages().last().list.isEmpty());  // nothing left behind
    QVERIFY(!w.isVisible());
    QCOMPARE(w.lbl總進度->text(), QString("100 %"));

    QCOMPARE(column("SELECT [客戶代號] FROM [客戶資料] ORDER BY 1"), QStringList({"0000", "OLD1"}));
    QCOMPARE(g設定值, 1.5);
    const QString admin = t.db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'admin'");
    QVERIFY(qn::password::matches(admin, "plain") && qn::password::isHashed(admin));
    QCOMPARE(fileHash(old.path()), oldBytes);  // the old file is never written
    // The safety copy holds the database as it was.
    QVERIFY(QFile::exists(copy));
    // The copy opens with the program's present password. NEW1 is gone from the live database by
    // now, so finding it here shows that the copy was made before the deletion.
    qn::db::Connection c(qn::db::connectionStringForFile(copy, g資料庫密碼));
    QCOMPARE(c.scalar("SELECT [客戶簡稱] FROM [客戶資料] WHERE [客戶代號] = 'NEW1'"), QString("gone"));
  }

  // Anything but a database of the program is refused before anything is
  // deleted or copied, in the user's words: the database file stays as it
  // was to the byte, no safety copy is made, no "完畢" is said.
  void whatIsNoDatabaseOfTheProgramChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QString foreign = "此檔案不是本系統的資料庫, 未轉入任何資料!";
    const QString tail = "\n\n未轉入任何資料, 目前的資料庫沒有任何變更。";
    const QString notOurs = "此檔案不是本系統的資料庫, 或其密碼與目前的資料庫不同。" + tail;
    QTest::newRow("another program's Jet file") << "V2000_test.mdb" << foreign;
    QTest::newRow("a Jet file with a password of its own") << "V2000_with-password.mdb" << foreign;
    QTest::newRow("a cut-short Jet file") << "cut Jet" << foreign;
    QTest::newRow("a cut-short database of the program") << "cut" << "此檔案已損壞, 無法完整讀取。" + tail;
    QTest::newRow("random bytes") << "random" << notOurs;
    QTest::newRow("a database of the program under another password") << "other key" << notOurs;
    QTest::newRow("an empty file") << "empty" << "此檔案不是本系統的資料庫 (檔案中沒有任何資料表)。" + tail;
    QTest::newRow("no such file") << "missing" << "找不到此檔案, 或沒有讀取此檔案的權限。" + tail;
  }
  void whatIsNoDatabaseOfTheProgramChangesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const QString path = t.path("old.mdb");
    std::unique_ptr<qn::test::TempDatabase> program;
    // A kind ending in ".mdb" is at once the name of the sample file to copy. The other kinds are
    // made here, and "missing" matches no branch, so nothing is written at `path`.
    if (kind.endsWith(".mdb")) {
      QVERIFY(QFile::copy(kMdb + "/" + kind, path));
    } else if (kind == "cut Jet") {
      QFile whole(kMdb + "/V2000_test.mdb");
      QVERIFY(whole.open(QIODevice::ReadOnly));
      qn::test::writeFile(path, whole.read(100000));
    } else if (kind == "cut" || kind == "other key") {
      program = std::make_unique<qn::test::TempDatabase>();
      // Two thousand rows with random text make the file large enough for the cut to fall among
      // its data. The rows go in through the program's own format, so nothing but the cut or the
      // key is wrong with the file.
      program->execute(
          "INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [備註]) WITH RECURSIVE n(i) AS "
          "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('C%04d', i), '舊客戶', hex(randomblob(60)) FROM n");
      qn::db::releasePool();
      QVERIFY(QFile::copy(program->path(), path));
      if (kind == "cut") QVERIFY(QFile::resize(path, QFileInfo(path).size() * 6 / 10));
      // The program's password is changed, not the file's, which comes to the same mismatch. It
      // has to be put back below before the present database is looked at again.
      if (kind == "other key") g資料庫密碼 = "another key";
    } else if (kind == "random") {
      QByteArray bytes(64 * 1024, '\0');
      // A fixed seed gives the same bytes in each run, so a failure can be repeated.
      QRandomGenerator random(54);
      for (char& b : bytes) b = char(random.bounded(256));
      qn::test::writeFile(path, bytes);
    } else if (kind == "empty") {
      qn::test::writeFile(path, QByteArray());
    }
    const QByteArray sourceBytes = fileHash(path);
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('NEW1', 'kept')");
    qn::db::releasePool();
    const QStringList before = untouched();
    Screen screen;
    QVERIFY(!資料庫轉檔(path, screen));
    QCOMPARE(t.ui->texts(), QStringList({text}));
    QCOMPARE(t.ui->lastTitle(), QString("資料庫轉檔錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    // The words for the user are Chinese throughout; a single Latin letter would mean that a
    // message of the database engine had slipped through.
    QVERIFY(!t.ui->lastText().contains(QRegularExpression("[A-Za-z]")));  // no engine's words
    g資料庫密碼 = qn::test::TempDatabase::kPassword;
    qn::db::releasePool();
    QCOMPARE(untouched(), before);
    QCOMPARE(fileHash(path), sourceBytes);
  }

  void refusedWhileAnotherWorkstationIsIn() {
    qn::test::TempDatabase old;
    const QStringList before = dump();
    qn::test::OtherWorkstation other(g連線字串);
    QVERIFY(other.running());
    Screen screen;
    QVERIFY(!資料庫轉檔(old.path(), screen));
    QCOMPARE(t.ui->lastTitle(), QString("資料庫轉檔錯誤"));
    QVERIFY(t.ui->lastText().startsWith("其他電腦正在使用本系統"));
    // The refusal comes before the safety copy, not merely before the first deletion.
    QVERIFY(!QFile::exists(t.files->path() + "/0981221.mdb"));
    QCOMPARE(dump(), before);
  }

  void noSafetyCopyNoConversion() {
    qn::test::TempDatabase old;
    old.execute("INSERT INTO [客戶資料] ([客戶代號]) VALUES ('OLD1')");
    const QStringList before = dump();
    // Safety copies go to the home folder, so a home that does not exist makes writing one fail
    // while the source and the present database are both in order.
    qputenv("HOME", QByteArray("/nonexistent/quenlac-home"));
    Screen screen;
    QVERIFY(!資料庫轉檔(old.path(), screen));
    QCOMPARE(t.ui->lastTitle(), QString("資料庫轉檔錯誤"));
    QCOMPARE(t.ui->lastText(),
             QString("無法建立目前資料庫的安全備份 /nonexistent/quenlac-home/0981221.mdb, 未執行轉檔。\n"
                     "無法寫入備份檔 /nonexistent/quenlac-home/0981221.mdb: 無法開啟或建立檔案, 請確認資料夾存在而且可以寫入。"
                     "\n\n未轉入任何資料, 目前的資料庫沒有任何變更。"));
    // Why the file could not be made, in the system's words, for the administrator.
    QCOMPARE(t.ui->messages().last().detail, QString("No such file or directory"));
    QCOMPARE(dump(), before);
  }

  // A safety copy never replaces a file: the second run of the day, and a
  // run that finds a file of the day's name, write the next numbered name,
  // and the closing message names the copy written.
  void aSecondRunOnTheSameDayKeepsTheFirstCopy() {
    const QString day = t.files->path() + "/0981221.mdb";
    // The file is no database, just a text under the name the copy would take: the name alone
    // decides that it is kept.
    qn::test::writeFile(day, "someone's own file");
    qn::test::TempDatabase old;
    old.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('OLD1', '舊客戶')");
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('NEW1', 'before the first run')");
    const QStringList beforeFirst = column("SELECT [客戶代號] FROM [客戶資料] ORDER BY 1");
    Screen screen;
    QVERIFY(資料庫轉檔(old.path(), screen));
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('NEW2', 'before the second run')");
    // Between the runs the database has changed: NEW1 went with the first conversion, OLD1 came
    // from the old file and NEW2 was added. The two copies must therefore differ, and each is
    // compared with the list taken just before its run.
    const QStringList beforeSecond = column("SELECT [客戶代號] FROM [客戶資料] ORDER BY 1");
    QVERIFY(beforeFirst.contains("NEW1") && beforeSecond.contains("NEW2") && beforeSecond.contains("OLD1"));
    QVERIFY(資料庫轉檔(old.path(), screen));
    // The plain name is taken from the start, so the first run moves on to "-1" and the second to
    // "-2".
    const QString first = t.files->path() + "/0981221-1.mdb", second = t.files->path() + "/0981221-2.mdb";
    QCOMPARE(t.ui->texts(), QStringList({"資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n" + first,
                                         "資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n" + second}));
    QFile own(day);
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("someone's own file"));
    auto customers = [](const QString& copy) {
      qn::db::Connection c(qn::db::connectionStringForFile(copy, g資料庫密碼));
      const auto r = c.query("SELECT [客戶代號] FROM [客戶資料] ORDER BY 1");
      QStringList out;
      for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
      return out;
    };
    QCOMPARE(customers(first), beforeFirst);
    QCOMPARE(customers(second), beforeSecond);
    QCOMPARE(QDir(t.files->path()).entryList({"*.mdb"}, QDir::Files),
             QStringList({"0981221-1.mdb", "0981221-2.mdb", "0981221.mdb"}));
  }

  void theCurrentDatabaseIsNoOldFile() {
    // Both the file's bytes and the folder for safety copies are held, so neither a deletion nor a
    // needless copy would go unseen.
    const QStringList before = untouched();
    Screen screen;
    QVERIFY(!資料庫轉檔(t.db->path(), screen));
    QVERIFY(t.ui->lastText().startsWith("來源檔就是目前的資料庫"));
    QCOMPARE(t.ui->lastTitle(), QString("資料庫轉檔錯誤"));
    QCOMPARE(untouched(), before);
  }

  void theMaintenanceWindowOpensTheConversion() {
    // The registry is emptied and filled with the windows of qn::transfer alone, so the button has
    // to find the conversion through that registration, whatever earlier tests registered.
    qn::core::unregisterAll();
    qn::transfer::registerWindows();
    qn::admin::frm系統維護作業 w;
    QVERIFY(qn::test::showActive(w));
    QVERIFY(w.scmd資料轉檔->isEnabled());
    QString seen;
    {
      // The catcher must be in place before the click: the click does not return while the modal
      // window is open, and it is the handler that closes it.
      qn::test::ModalCatcher<frm資料轉檔> c([&](frm資料轉檔& d) {
        seen = d.windowTitle() + "|" + d.txt舊資料庫路徑->text() + "|" + d.scmd開始->text() + "|" + d.scmd離開->text();
        QTest::mouseClick(d.scmd離開, Qt::LeftButton);
      });
      QTest::mouseClick(w.scmd資料轉檔, Qt::LeftButton);
      QCOMPARE(c.shown, 1);
    }
    // Nothing stands between the first two bars because the path starts out empty.
    QCOMPARE(seen, QString("資料轉檔||開始轉檔|回前畫面"));
    QVERIFY(w.isVisible());
    QVERIFY(t.ui->messages().isEmpty());
  }

  // ---- The chooser's hidden entry -------------------------------------------------------

  void theHiddenEntry_data() {
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("opens");
    // The code the hidden entry accepts is the database's own password.
    const QString key = qn::test::TempDatabase::kPassword;
    QTest::newRow("right code") << true << QStringList({key}) << 0 << true;
    QTest::newRow("wrong, then right") << true << QStringList({key.toUpper(), key}) << 1 << true;
    // Blanks before or after the code make it wrong, so the prompt does not trim what is typed.
    QTest::newRow("three wrong codes") << true << QStringList({" " + key, key + " ", "x"}) << 3 << false;
    QTest::newRow("EXIT") << true << QStringList() << 0 << false;
  }
  void theHiddenEntry() {
    QFETCH(bool, administrator);
    QFETCH(QStringList, codes);
    QFETCH(int, errors);
    QFETCH(bool, opens);
    g使用者 = g管理者 = "admin";
    g是管理者 = administrator;
    frm資料匯入 chooser;
    QVERIFY(qn::test::showActive(chooser));
    QCOMPARE(chooser.lbl轉檔->text(), QString("."));
    // Both catchers are set up before the click on the label, since prompt and conversion open one
    // after the other inside that single click.
    int prompts = 0, conversions = 0;
    qn::test::ModalCatcher<frm資料轉檔> conversion([&](frm資料轉檔& w) {
      ++conversions;
      QVERIFY(!chooser.isVisible());
      QTest::mouseClick(w.scmd離開, Qt::LeftButton);
    });
    qn::test::ModalCatcher<frm通關密碼1> prompt([&](frm通關密碼1& p) {
      ++prompts;
      QCOMPARE(p.txt密碼->echoMode(), QLineEdit::Password);
      for (const QString& code : codes) {
        qn::test::typeOver(p.txt密碼, code);
        QTest::keyClick(p.txt密碼, Qt::Key_Return);
        // The prompt closes itself on the right code. Typing on or pressing 取消 after that would
        // act on a window that is gone, so the handler leaves.
        if (!p.isVisible()) return;
      }
      QTest::mouseClick(p.cmd取消, Qt::LeftButton);
    });
    QTest::mouseClick(chooser.lbl轉檔, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(prompts, 1);
    QCOMPARE(conversions, opens ? 1 : 0);
    // Makes a list of `errors` equal texts: one message per wrong code, and an empty list where
    // none was typed wrongly.
    QCOMPARE(t.ui->texts(), QStringList(errors, "PS Error！"));
    // When the conversion opens, the chooser goes away and stays away after the conversion is
    // left; when the prompt fails or is cancelled, the chooser is still there.
    QCOMPARE(chooser.isVisible(), !opens);
    QCOMPARE(g確認結果, opens);
  }

  // A clerk given 系統維護設定 (for the backups) reaches neither entry nor
  // the conversion itself, and is told so.
  void theConversionIsTheAdministratorsAlone() {
    signInClerk();
    qn::test::TempDatabase old;
    // The old file would turn the roles round: its "admin" is no administrator and its "clerk" is
    // one, with a password the clerk knows. If he could convert it, he would promote himself,
    // which the last comparison of this test rules out.
    old.execute("UPDATE [使用者資料] SET [管理者] = 'N'");
    old.execute("INSERT INTO [使用者資料] ([使用者], [管理者], [密碼]) VALUES ('clerk', 'Y', 'mine')");
    const QStringList before = untouched();
    int prompts = 0, conversions = 0;
    // Neither window is expected. The catchers count them and close them, so that a window opening
    // by mistake fails the test instead of leaving it waiting.
    qn::test::ModalCatcher<frm通關密碼1> prompt([&](frm通關密碼1& p) {
      ++prompts;
      p.reject();
    });
    qn::test::ModalCatcher<frm資料轉檔> conversion([&](frm資料轉檔& w) {
      ++conversions;
      QTest::mouseClick(w.scmd離開, Qt::LeftButton);
    });
    const QString refused = "你的權限無法使用該項功能!";

    // 系統維護設定's 資料轉檔.
    qn::core::unregisterAll();
    qn::transfer::registerWindows();
    {
      qn::admin::frm系統維護作業 w;
      QVERIFY(qn::test::showActive(w));
      QTest::mouseClick(w.scmd資料轉檔, Qt::LeftButton);
      QVERIFY(w.isVisible());
    }
    QCOMPARE(t.ui->texts(), QStringList({refused}));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));

    // The import chooser's hidden entry: no access code is asked.
    t.ui->clear();
    {
      frm資料匯入 chooser;
      QVERIFY(qn::test::showActive(chooser));
      QTest::mouseClick(chooser.lbl轉檔, Qt::LeftButton, {}, QPoint(1, 1));
      QVERIFY(chooser.isVisible());
    }
    QCOMPARE(t.ui->texts(), QStringList({refused}));

    // The run itself, however it is reached.
    t.ui->clear();
    // Calling the run directly passes by both windows, so the refusal here comes from 資料庫轉檔()
    // itself and does not depend on a button having asked.
    Screen screen;
    QVERIFY(!資料庫轉檔(old.path(), screen));
    QCOMPARE(t.ui->texts(), QStringList({refused}));
    QCOMPARE(prompts, 0);
    QCOMPARE(conversions, 0);
    // A window of a kind the two catchers do not look for would show up here.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(untouched(), before);
    QCOMPARE(t.db->scalar("SELECT [管理者] FROM [使用者資料] WHERE [使用者] = 'clerk'"), QString("N"));
  }

  void sameSecretComparesWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "Key-9" << true;
    QTest::newRow("case") << "key-9" << false;
    // The start of the secret is not enough, and in the next row neither is the whole of it with a
    // blank behind: length counts as well as content.
    QTest::newRow("shorter") << "Key-" << false;
    QTest::newRow("longer") << "Key-9 " << false;
    QTest::newRow("empty") << "" << false;
  }
  void sameSecretComparesWhole() {
    QFETCH(QString, typed);
    QFETCH(bool, same);
    QCOMPARE(qn::password::sameSecret(typed, "Key-9"), same);
  }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object would be missing at link time.
QTEST_MAIN(TestConversion)
#include "test_conversion.moc"
