#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "platform/base/clock.h"
#include "platform/base/password.h"
#include "platform/db/db.h"
#include "platform/db/maintenance.h"
#include "schema/builder.h"
#include "schema/moneysql.h"
#include "tests/support/tempdb.h"

using namespace qn;

namespace {
// The index of the unfinished orders as versions 5 to 7 made it: over part of the table.
const char* kPartialIndex =
    "CREATE INDEX [ix_訂單作業_未完工] ON [訂單作業] ([訂單單號]) WHERE [完工日期] IS NULL OR trim([完工日期]) = ''";
// The indexes made over part of their table.
const char* kPartialIndexes =
    "SELECT group_concat(name, '|') FROM sqlite_master WHERE type = 'index' AND sql LIKE '% WHERE %'";
// Every scheduled order found among the orders, and those not found.
const char* kScheduledIn =
    "SELECT count(*) FROM [排程作業] WHERE +[訂單單號] IN (SELECT [訂單單號] FROM [訂單作業])";
const char* kScheduledNotIn =
    "SELECT count(*) FROM [排程作業] WHERE +[訂單單號] NOT IN (SELECT [訂單單號] FROM [訂單作業])";

// 1,000 orders, every tenth unfinished, each on the schedule.
void thousandOrders(const test::TempDatabase& t) {
  t.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
            "INSERT INTO [訂單作業] ([訂單單號], [完工日期]) SELECT printf('09812%04d', i), "
            "CASE WHEN i % 10 = 0 THEN NULL ELSE '0981221' END FROM n");
  t.execute("INSERT INTO [排程作業] ([訂單單號]) SELECT [訂單單號] FROM [訂單作業]");
}
}  // namespace

class TestBuilder : public QObject {
  Q_OBJECT
 private slots:
  // What the builder makes: every database built by it, none a copy.
  void initTestCase() {
    test::TempDatabase::buildEach(true);
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
  }
  void cleanupTestCase() { clock::clear(); }

  void freshDatabaseHoldsExactlyTheDefaultRows() {
    test::TempDatabase t;
    QCOMPARE(t.scalar("SELECT count(*) FROM [客戶資料]"), QString("1"));
    auto c = t.query("SELECT [客戶代號],[客戶簡稱],[客戶全銜],[建檔日期],[發票稅率],[結帳日],[版費],[全紙價格],[收款方式] FROM [客戶資料]");
    QCOMPARE(c.row(0), (QStringList{"0000", "標準", "標準", "0981221", "5", "31", "0", "0", ""}));

    QCOMPARE(t.scalar("SELECT count(*) FROM [使用者資料]"), QString("1"));
    auto u = t.query("SELECT * FROM [使用者資料]");
    QCOMPARE(u.value("使用者", 0), QString("admin"));
    QCOMPARE(u.value("管理者", 0), QString("Y"));
    for (int f = 3; f < u.fieldCount(); ++f) QCOMPARE(u(f, 0), QString(20, '1'));
    QString stored = u.value("密碼", 0);
    QVERIFY(password::isHashed(stored));
    QVERIFY(password::matches(stored, test::TempDatabase::kAdminPassword));

    auto co = t.query("SELECT [公司名稱],[請款名稱],[選項] FROM [公司基本資料]");
    QCOMPARE(co.rowCount(), 1);
    QCOMPARE(co.row(0), (QStringList{"Kestrova有限公司", "Kestrova有限公司", ""}));
    QCOMPARE(t.query("SELECT [設定值] FROM [設定]").row(0), QStringList{"1"});
    QCOMPARE(t.scalar("SELECT count(*) FROM [SYSUSER]"), QString("0"));
  }

  // The tax in the schema files is written out by the one spelling the
  // statements use; the billing view comes out as databases of earlier
  // releases hold it, so they need no step of their own.
  void theTaxPlaceholdersAreWrittenOut() {
    QCOMPARE(schema::展開金額語法("SELECT {{稅額 b.[合計]; IFNULL(c.[r], 0)}} AS t, {{含稅 b.[合計]; 5}} AS s FROM x"),
             QString("SELECT round(b.[合計] * IFNULL(c.[r], 0) / 100) AS t, "
                     "round(b.[合計] + round(b.[合計] * 5 / 100)) AS s FROM x"));
    const QString plain = "-- {{稅額 …}}\nSELECT 1";
    QCOMPARE(schema::展開金額語法(plain), plain);

    test::TempDatabase t;
    const QString view = t.scalar("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = '每月請款'");
    QVERIFY(!view.contains("{{"));
    QVERIFY(view.contains("  round(b.[合計] * IFNULL(CAST(c.[發票稅率] AS REAL), 0) / 100) AS [稅額],\n"
                          "  round(b.[合計] + round(b.[合計] * IFNULL(CAST(c.[發票稅率] AS REAL), 0) / 100)) AS [總計]\n"));
    QCOMPARE(t.scalar("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%{{%'"), QString("0"));
  }

  void databaseCarriesItsVersion() {
    test::TempDatabase t;
    QCOMPARE(schema::versionOf(t.connectionString()), schema::kVersion);
  }

  // Each database carries an identity of its own, given at random once, and
  // no mark of a backup; a database of an earlier release gets one on upgrade,
  // and keeps it from then on.
  void databaseCarriesAnIdentityOfItsOwn() {
    const QString identity = "SELECT group_concat([識別碼] || ':' || ifnull([備份來源], '-'), ' ') FROM [資料庫識別]";
    test::TempDatabase a, b;
    QVERIFY2(a.scalar(identity).contains(QRegularExpression("^[0-9a-f]{32}:-$")), qPrintable(a.scalar(identity)));
    QVERIFY(a.scalar(identity) != b.scalar(identity));

    test::TempDatabase old;
    old.execute("DROP TABLE [資料庫識別]");
    old.execute("PRAGMA user_version = 8");
    QVERIFY(schema::upgrade(old.connectionString()));
    const QString given = old.scalar(identity);
    QVERIFY2(given.contains(QRegularExpression("^[0-9a-f]{32}:-$")), qPrintable(given));
    old.execute("PRAGMA user_version = 8");  // the step runs again: the identity stays
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(old.scalar(identity), given);
  }

  // A database keeps the paths it has been in use at: none when it is made;
  // a database of version 9 gets the list on upgrade, empty, its identity
  // and rows as they were, and at its first start it takes an identity of
  // its own and its path; later starts change nothing.
  void aDatabaseOfVersion9GetsItsListOfPathsOnUpgrade() {
    const QString identity = "SELECT [識別碼] || ':' || ifnull([備份來源], '-') FROM [資料庫識別]";
    const QString paths = "SELECT count(*) FROM [資料庫路徑]";
    test::TempDatabase fresh;
    QCOMPARE(fresh.scalar(paths), QString("0"));

    test::TempDatabase old;
    old.execute("DROP TABLE [資料庫路徑]");
    old.execute("PRAGMA user_version = 9");
    old.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱]) VALUES ('C001','客一')");
    const QString before = old.scalar(identity);
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QCOMPARE(old.scalar(paths), QString("0"));
    QCOMPARE(old.scalar(identity), before);
    QCOMPARE(old.scalar("SELECT [客戶簡稱] FROM [客戶資料] WHERE [客戶代號] = 'C001'"), QString("客一"));
    QVERIFY(!schema::upgrade(old.connectionString()));

    QVERIFY(db::takeIntoUse(old.connectionString()));
    const QString own = old.scalar(identity);
    QVERIFY2(own.contains(QRegularExpression("^[0-9a-f]{32}:-$")) && own != before, qPrintable(own));
    QCOMPARE(old.scalar("SELECT group_concat([路徑], '|') FROM [資料庫路徑]"), QFileInfo(old.path()).canonicalFilePath());
    QVERIFY(!db::takeIntoUse(old.connectionString()));
    QCOMPARE(old.scalar(identity), own);
  }

  // A database made before the indexes (version 1, none of them) gets every one of them, and
  // its new stamp, when it is upgraded; the rows stay; a second upgrade has nothing to do.
  void oldDatabaseGetsTheIndexesOnUpgrade() {
    test::TempDatabase fresh;
    const QString indexes = "SELECT group_concat(name, '|') FROM (SELECT name FROM sqlite_master "
                            "WHERE type = 'index' AND sql IS NOT NULL ORDER BY name)";
    const QString expected = fresh.scalar(indexes);
    QVERIFY(expected.split('|').size() >= 100);

    test::TempDatabase old;
    {
      db::Connection c(old.connectionString());
      db::RecordArray made = c.query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
      for (int r = 0; r < made.rowCount(); ++r) c.execute("DROP INDEX [" + made(0, r) + "]");
      c.execute("PRAGMA user_version = 1");
      c.execute("INSERT INTO [訂單作業] ([訂單單號],[客戶代號]) VALUES ('0981200001','C001')");
    }
    QCOMPARE(old.scalar(indexes), QString());
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QCOMPARE(old.scalar(indexes), expected);
    QCOMPARE(old.scalar("SELECT [客戶代號] FROM [訂單作業]"), QString("C001"));
    QVERIFY(!schema::upgrade(old.connectionString()));
    QVERIFY(!schema::upgrade(fresh.connectionString()));
  }

  // A file of version 5 already holding billing gets the billed totals per
  // customer and month made from its pricing lines, and from then on kept as
  // the pricing lines change.
  void upgradeKeepsTheBilledMonthsFromThePricingLines() {
    test::TempDatabase old;
    const QString kept = "SELECT group_concat(k, ' ') FROM (SELECT [客戶代號] || ':' || [請款年月] || ':' || "
                         "round([合計], 4) || ':' || [件數] AS k FROM [請款月計] ORDER BY [客戶代號], [請款年月])";
    const QString billed = "SELECT group_concat(k, ' ') FROM (SELECT [客戶代號] || ':' || [請款年月] || ':' || "
                           "round([合計], 4) || ':' || n AS k FROM [每月請款] JOIN (SELECT o.[客戶代號] AS c, "
                           "p.[請款年月] AS m, count(*) AS n FROM [訂單送貨] p JOIN [訂單作業] o "
                           "ON o.[訂單單號] = p.[訂單單號] GROUP BY 1, 2) ON c = [客戶代號] AND m = [請款年月] "
                           "WHERE trim([請款年月]) <> '' ORDER BY [客戶代號], [請款年月])";
    {
      db::Connection c(old.connectionString());
      const db::RecordArray made = c.query("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                                           "AND name LIKE '請款月計%' ORDER BY type");
      QCOMPARE(made.rowCount(), 12);  // the triggers, then the views they read and write
      for (int r = 0; r < made.rowCount(); ++r) c.execute("DROP " + made(0, r).toUpper() + " [" + made(1, r) + "]");
      c.execute("DROP TABLE [請款月計]");
      c.execute("PRAGMA user_version = 5");
      c.execute("INSERT INTO [訂單作業] ([訂單單號], [客戶代號]) VALUES ('0981100001', 'C001'), ('0981100002', 'C001'), "
                "('0981100003', 'C002'), ('0981100004', 'C002'), ('0981100005', NULL)");
      c.execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費]) VALUES ('0981100001', '09811', 1000, 200), "
                "('0981100002', '09811', '500', NULL), ('0981100003', '09812', 300.5, 0), ('0981100004', '', 70, 0), "
                "('0981100005', '09811', 9, 0)");
      c.execute("INSERT INTO [訂單另計] ([小計], [序], [訂單單號]) VALUES (100, 1, '0981100001'), (50, 2, '0981100001'), "
                "(20, 1, '0981100003'), (30, 1, '0981100004')");
    }
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QCOMPARE(old.scalar(kept), QString("C001:09811:1850.0:2 C002:09812:320.5:1"));
    QCOMPARE(old.scalar(kept), old.scalar(billed));
    old.execute("UPDATE [訂單送貨] SET [請款年月] = '09812' WHERE [訂單單號] = '0981100004'");
    old.execute("DELETE FROM [訂單另計] WHERE [訂單單號] = '0981100001' AND [序] = 2");
    QCOMPARE(old.scalar(kept), QString("C001:09811:1800.0:2 C002:09812:420.5:2"));
    QCOMPARE(old.scalar(kept), old.scalar(billed));
  }

  // A file of version 6 already holding receipts gets the allowances per
  // customer and month made from their lines, and from then on kept as the
  // receipts change.
  void upgradeKeepsTheAllowancesFromTheReceiptLines() {
    test::TempDatabase old;
    const QString kept = "SELECT group_concat(k, ' ') FROM (SELECT [客戶代號] || ':' || [請款年月] || ':' || "
                         "round([折讓], 4) || ':' || [件數] AS k FROM [收款折讓月計] ORDER BY [客戶代號], [請款年月])";
    {
      db::Connection c(old.connectionString());
      const db::RecordArray made = c.query("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                                           "AND name LIKE '收款折讓月計%' ORDER BY type");
      QCOMPARE(made.rowCount(), 8);  // the triggers, then the view they write
      for (int r = 0; r < made.rowCount(); ++r) c.execute("DROP " + made(0, r).toUpper() + " [" + made(1, r) + "]");
      c.execute("DROP TABLE [收款折讓月計]");
      c.execute("PRAGMA user_version = 6");
      c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號], [客戶代號]) VALUES ('0981201001', 'C001'), ('0981201002', 'C002'), "
                "('0981201003', NULL)");
      c.execute("INSERT INTO [收款銷帳明細] ([銷帳單號], [序], [請款年月], [折讓金額]) VALUES ('0981201001', 1, '09811', 20), "
                "('0981201001', 2, '09812', NULL), ('0981201002', 1, '09811', 5.5), ('0981201002', 2, '09811', 1), "
                "('0981201003', 1, '09811', 7), ('0981201009', 1, '09811', 9), ('0981201002', 3, '', 3)");
    }
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QCOMPARE(old.scalar(kept), QString("C001:09811:20.0:1 C001:09812:0.0:1 C002:09811:6.5:2"));
    old.execute("UPDATE [收款銷帳資料] SET [客戶代號] = 'C001' WHERE [銷帳單號] = '0981201003'");
    old.execute("DELETE FROM [收款銷帳明細] WHERE [銷帳單號] = '0981201001' AND [序] = 2");
    QCOMPARE(old.scalar(kept), QString("C001:09811:27.0:2 C002:09811:6.5:2"));
  }

  // Why the schema holds no index over part of a table: with the one the
  // unfinished orders had, the engine of Debian 12 (SQLite 3.15.2) answers
  // `x IN (SELECT [訂單單號] FROM [訂單作業])` from that index alone, as if
  // the table held only the unfinished orders.
  void aPartialIndexMisleadsTheEngine() {
    test::TempDatabase t;
    thousandOrders(t);
    QCOMPARE(t.scalar(kScheduledIn), QString("1000"));
    QCOMPARE(t.scalar(kScheduledNotIn), QString("0"));
    t.execute(kPartialIndex);
    const QString engine = t.scalar("SELECT sqlite_version()");
    if (engine != "3.15.2") QSKIP(qPrintable("the fault shown here is SQLite 3.15.2's; this engine is " + engine));
    QCOMPARE(t.scalar(kScheduledIn), QString("100"));
    QCOMPARE(t.scalar(kScheduledNotIn), QString("900"));
  }

  // A new database holds no index over part of a table, nor does one
  // upgraded from a version that had one: it finds the unfinished orders
  // through the ordinary index on 完工日期, lists the same ones, and answers
  // the statement above rightly.
  void theSchemaHoldsNoPartialIndex() {
    test::TempDatabase fresh;
    QCOMPARE(fresh.scalar(kPartialIndexes), QString());

    test::TempDatabase old;
    thousandOrders(old);
    old.execute("UPDATE [訂單作業] SET [完工日期] = '  ' WHERE [訂單單號] = '098120001'");
    const QString unfinished = "SELECT group_concat([訂單單號], ' ') FROM (SELECT [訂單單號] FROM [排程作業1] "
                               "ORDER BY [訂單單號])";
    const QString listed = old.scalar(unfinished);
    QCOMPARE(listed.split(' ').size(), 101);
    {
      // As version 7 left it: the partial index, and the saved query the engine took it for.
      db::Connection c(old.connectionString());
      c.execute(kPartialIndex);
      c.execute("DROP VIEW [排程作業1]");
      c.execute("CREATE VIEW [排程作業1] AS SELECT o.[訂單單號] AS [訂單單號] FROM [訂單作業] AS o "
                "WHERE o.[完工日期] IS NULL OR trim(o.[完工日期]) = ''");
      c.execute("PRAGMA user_version = 7");
    }
    QCOMPARE(old.scalar(kPartialIndexes), QString("ix_訂單作業_未完工"));
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QCOMPARE(old.scalar(kPartialIndexes), QString());
    QCOMPARE(old.scalar(kScheduledIn), QString("1000"));
    QCOMPARE(old.scalar(unfinished), listed);
    QCOMPARE(old.query("SELECT * FROM [排程作業1]").fieldCount(), 12);
    const db::RecordArray plan = old.query("EXPLAIN QUERY PLAN SELECT * FROM [排程作業1]");
    QStringList lines;
    for (int r = 0; r < plan.rowCount(); ++r) lines << plan.value("detail", r);
    const QString read = lines.join("; ");
    QVERIFY2(read.contains("ix_訂單作業_完工日期") && !read.contains("SCAN TABLE 訂單作業"), qPrintable(read));
  }

  // A failing step leaves the old database as it was, stamp included.
  void failedUpgradeChangesNothing() {
    test::TempDatabase old;
    {
      db::Connection c(old.connectionString());
      c.execute("DROP INDEX [ix_訂單作業_客戶代號]");
      c.execute("DROP TABLE [遲到資料]");  // the last step's statements cannot all run
      c.execute("PRAGMA user_version = 1");
    }
    QVERIFY_THROWS_EXCEPTION(db::Error, schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), 1);
    QCOMPARE(old.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_訂單作業_客戶代號'"), QString("0"));
  }

  // A database that holds two pay records of one employee and pay date
  // cannot take the index that allows only one: the upgrade names each such
  // pair with its keys and stops, leaving the file as it was; once the
  // extra record is gone the upgrade goes through and the index refuses a
  // second record.
  void upgradeNamesPayrollPairsAndStops() {
    test::TempDatabase old;
    {
      db::Connection c(old.connectionString());
      c.execute("DROP INDEX [ux_發薪資料_薪資月份_員工代號]");
      c.execute("PRAGMA user_version = 3");
      for (const auto& [key, date, code] : QList<std::tuple<QString, QString, QString>>{
               {"0981205E01", "0981205", "E01"}, {"0981205A01", "0981205", "E01"},
               {"0990105E01", "0990105", "E01"}, {"0990105E02", "0990105", "E02"},
               {"0990205E03", "0990205", "E03"}, {"0990205E3X", "0990205", "E03"}, {"0990205X", "0990205", "e03"}})
        c.execute("INSERT INTO [發薪資料] ([薪資單號],[薪資月份],[員工代號]) VALUES (?,?,?)", {key, date, code});
    }
    QString message;
    try {
      schema::upgrade(old.connectionString());
    } catch (const db::Error& e) {
      message = e.text();
    }
    QVERIFY(message.contains("同一發薪日期有兩筆以上的薪資資料"));
    QVERIFY2(message.contains("發薪日期 0981205、員工代號 E01: 薪資單號 "), qPrintable(message));
    QVERIFY(message.contains("0981205A01") && message.contains("0981205E01"));
    QVERIFY(message.contains("0990205E3X") && message.contains("0990205X"));
    QVERIFY(!message.contains("0990105"));
    QCOMPARE(schema::versionOf(old.connectionString()), 3);
    QCOMPARE(old.scalar("SELECT count(*) FROM [發薪資料]"), QString("7"));

    old.execute("DELETE FROM [發薪資料] WHERE [薪資單號] IN ('0981205A01', '0990205E3X', '0990205X')");
    QVERIFY(schema::upgrade(old.connectionString()));
    QCOMPARE(schema::versionOf(old.connectionString()), schema::kVersion);
    QVERIFY_THROWS_EXCEPTION(db::Error, old.execute("INSERT INTO [發薪資料] ([薪資單號],[薪資月份],[員工代號]) "
                                                    "VALUES ('0981205ZZ','0981205','E01')"));
  }

  void existingDatabaseIsNeverTouched() {
    test::TempDatabase t;
    t.execute("UPDATE [公司基本資料] SET [公司名稱]='已改'");
    QVERIFY(!schema::createIfMissing(t.folder(), test::TempDatabase::kPassword, {}));
    QCOMPARE(t.scalar("SELECT [公司名稱] FROM [公司基本資料]"), QString("已改"));
  }

  void schemaFilesRunInDependencyOrder() {
    QStringList f = schema::files();
    QVERIFY(f.size() >= 3);
    QCOMPARE(f.first(), QString("core.sql"));
    int firstView = -1;
    for (int i = 0; i < f.size(); ++i)
      if (f[i].startsWith("views-") && firstView < 0) firstView = i;
    if (firstView >= 0)
      for (int i = firstView; i < f.size(); ++i) QVERIFY2(f[i].startsWith("views-"), qPrintable(f[i]));
  }
};

QTEST_GUILESS_MAIN(TestBuilder)
#include "test_builder.moc"
