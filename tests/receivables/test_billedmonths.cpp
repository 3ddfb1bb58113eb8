// The billed totals kept per customer and month (請款月計) against the saved
// query 每月請款 that adds up the pricing lines: after each kind of change to
// the pricing lines, the extra charges and the orders, row by row and many
// rows at once, and after history deletion. Every row of the kept table
// counts the billed pricing lines of its month, and a month whose last line
// leaves is gone from it.
#include <QtTest>

#include "admin/history.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;

class TestBilledMonths : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  // The kept figures beside the saved query's, and beside the billed pricing
  // lines counted one by one.
  void keptAsBilled() {
    const QStringList kept = d.values("SELECT [客戶代號], [請款年月], round([合計], 4) FROM [請款月計] ORDER BY 1, 2");
    QCOMPARE(kept, d.values("SELECT [客戶代號], [請款年月], round([合計], 4) FROM [每月請款] "
                          "WHERE [客戶代號] IS NOT NULL ORDER BY 1, 2"));
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], [件數] FROM [請款月計] ORDER BY 1, 2"),
             d.values("SELECT o.[客戶代號], p.[請款年月], count(*) FROM [訂單送貨] p "
                    "JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號] "
                    "WHERE trim(IFNULL(p.[請款年月], '')) <> '' AND o.[客戶代號] IS NOT NULL GROUP BY 1, 2 ORDER BY 1, 2"));
  }
  // 098100001 C001 09811: 1000 + 200 plate + extras 100, 50
  // 098100002 C001 09811: 500
  // 098100003 C002 09812: 300.5 + extra 20
  // 098100004 C001, priced but not billed: 700 + extra 30
  // 098100099 C002, ordered but not priced
  void fill() {
    d.customer("C001", "甲印刷", 5);
    d.customer("C002", "乙印刷", 5);
    d.billed("C001", "09811", 1000, 200, {100, 50});
    d.billed("C001", "09811", 500);
    d.billed("C002", "09812", 300.5, 0, {20});
    d.billed("C001", "", 700, 0, {30});
    d.db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號]) VALUES ('098100099', '0981201', 'C002')");
  }

 private slots:
  void init() {
    d.begin();
    d.orders = 0;  // the orders numbered from 098100001 again
  }
  void cleanup() { d.end(); }

  void changes_data() {
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("billed");  // 每月請款 afterwards: customer|month|合計
    const QString o1 = "'098100001'", o2 = "'098100002'", o3 = "'098100003'", o4 = "'098100004'", o5 = "'098100099'";
    auto row = [](const char* name, const QStringList& st, const QStringList& billed) {
      QTest::newRow(name) << st << billed;
    };
    row("nothing changed", {}, {"C001|09811|1850", "C002|09812|320.5"});
    row("a pricing line added to an order",
        {"INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費]) VALUES (" + o5 + ", '09812', 80, 5)"},
        {"C001|09811|1850", "C002|09812|405.5"});
    row("a pricing line added before its order",
        {"INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計]) VALUES ('098100009', '09901', 40)",
         "INSERT INTO [訂單另計] ([小計], [序], [訂單單號]) VALUES (2, 1, '098100009')",
         "INSERT INTO [訂單作業] ([訂單單號], [客戶代號]) VALUES ('098100009', 'C002')"},
        {"C001|09811|1850", "C002|09812|320.5", "C002|09901|42"});
    row("an amount changed", {"UPDATE [訂單送貨] SET [小計] = 1500 WHERE [訂單單號] = " + o1},
        {"C001|09811|2350", "C002|09812|320.5"});
    row("a plate fee written as text", {"UPDATE [訂單送貨] SET [版費] = '250' WHERE [訂單單號] = " + o1},
        {"C001|09811|1900", "C002|09812|320.5"});
    row("an amount emptied", {"UPDATE [訂單送貨] SET [小計] = NULL WHERE [訂單單號] = " + o3},
        {"C001|09811|1850", "C002|09812|20"});
    row("the month changed", {"UPDATE [訂單送貨] SET [請款年月] = '09812' WHERE [訂單單號] = " + o1},
        {"C001|09811|500", "C001|09812|1350", "C002|09812|320.5"});
    row("month and amount changed at once",
        {"UPDATE [訂單送貨] SET [請款年月] = '09901', [小計] = 10 WHERE [訂單單號] = " + o2},
        {"C001|09811|1350", "C001|09901|10", "C002|09812|320.5"});
    row("the month emptied", {"UPDATE [訂單送貨] SET [請款年月] = '' WHERE [訂單單號] = " + o1},
        {"C001|09811|500", "C002|09812|320.5"});
    row("the month's last line emptied of its month", {"UPDATE [訂單送貨] SET [請款年月] = '  ' WHERE [訂單單號] = " + o3},
        {"C001|09811|1850"});
    row("a month given to a line not billed", {"UPDATE [訂單送貨] SET [請款年月] = '09811' WHERE [訂單單號] = " + o4},
        {"C001|09811|2580", "C002|09812|320.5"});
    row("a line billed for nothing", {"UPDATE [訂單送貨] SET [小計] = 0, [版費] = NULL WHERE [訂單單號] = " + o2,
                                      "DELETE FROM [訂單送貨] WHERE [訂單單號] = " + o1},
        {"C001|09811|0", "C002|09812|320.5"});
    row("a pricing line deleted", {"DELETE FROM [訂單送貨] WHERE [訂單單號] = " + o1},
        {"C001|09811|500", "C002|09812|320.5"});
    row("the month's last pricing line deleted", {"DELETE FROM [訂單送貨] WHERE [訂單單號] = " + o3},
        {"C001|09811|1850"});
    row("every pricing line deleted at once", {"DELETE FROM [訂單送貨]"}, {});
    row("an extra charge added",
        {"INSERT INTO [訂單另計] ([內容], [小計], [序], [訂單單號]) VALUES ('裁切', 7.25, 3, " + o1 + ")"},
        {"C001|09811|1857.25", "C002|09812|320.5"});
    row("an extra charge of a line not billed",
        {"INSERT INTO [訂單另計] ([內容], [小計], [序], [訂單單號]) VALUES ('裁切', 9, 2, " + o4 + ")"},
        {"C001|09811|1850", "C002|09812|320.5"});
    row("an extra charge changed", {"UPDATE [訂單另計] SET [小計] = 99 WHERE [訂單單號] = " + o1 + " AND [序] = 1"},
        {"C001|09811|1849", "C002|09812|320.5"});
    row("an extra charge moved to another order",
        {"UPDATE [訂單另計] SET [訂單單號] = " + o3 + ", [序] = 2 WHERE [訂單單號] = " + o1 + " AND [序] = 2"},
        {"C001|09811|1800", "C002|09812|370.5"});
    row("an extra charge deleted", {"DELETE FROM [訂單另計] WHERE [訂單單號] = " + o1 + " AND [序] = 1"},
        {"C001|09811|1750", "C002|09812|320.5"});
    row("an order's extra charges deleted at once", {"DELETE FROM [訂單另計] WHERE [訂單單號] = " + o1},
        {"C001|09811|1700", "C002|09812|320.5"});
    row("an order's customer changed", {"UPDATE [訂單作業] SET [客戶代號] = 'C002' WHERE [訂單單號] = " + o1},
        {"C001|09811|500", "C002|09811|1350", "C002|09812|320.5"});
    row("an order's customer taken away", {"UPDATE [訂單作業] SET [客戶代號] = NULL WHERE [訂單單號] = " + o3},
        {"C001|09811|1850"});
    row("an order's customer given back",
        {"UPDATE [訂單作業] SET [客戶代號] = NULL WHERE [訂單單號] = " + o3,
         "UPDATE [訂單作業] SET [客戶代號] = 'C001' WHERE [訂單單號] = " + o3},
        {"C001|09811|1850", "C001|09812|320.5"});
    row("an order saved unchanged", {"UPDATE [訂單作業] SET [客戶代號] = [客戶代號], [品名] = '海報'"},
        {"C001|09811|1850", "C002|09812|320.5"});
    row("a customer's orders moved to another", {"UPDATE [訂單作業] SET [客戶代號] = 'C002' WHERE [客戶代號] = 'C001'"},
        {"C002|09811|1850", "C002|09812|320.5"});
    row("an order deleted", {"DELETE FROM [訂單作業] WHERE [訂單單號] = " + o2},
        {"C001|09811|1350", "C002|09812|320.5"});
    row("an order deleted with its lines",
        {"DELETE FROM [訂單另計] WHERE [訂單單號] = " + o1, "DELETE FROM [訂單送貨] WHERE [訂單單號] = " + o1,
         "DELETE FROM [訂單作業] WHERE [訂單單號] = " + o1},
        {"C001|09811|500", "C002|09812|320.5"});
    row("a customer's orders deleted at once", {"DELETE FROM [訂單作業] WHERE [客戶代號] = 'C001'"},
        {"C002|09812|320.5"});
    // Tenths added and taken away again leave no residue in what is read.
    row("fractions changed over and over",
        {"UPDATE [訂單送貨] SET [小計] = 0.1 WHERE [訂單單號] = " + o2,
         "UPDATE [訂單送貨] SET [小計] = 0.7 WHERE [訂單單號] = " + o2,
         "UPDATE [訂單送貨] SET [版費] = 0.2 WHERE [訂單單號] = " + o2,
         "UPDATE [訂單另計] SET [小計] = 0.3 WHERE [訂單單號] = " + o1 + " AND [序] = 1",
         "UPDATE [訂單送貨] SET [小計] = 500, [版費] = 0 WHERE [訂單單號] = " + o2},
        {"C001|09811|1750.3", "C002|09812|320.5"});
  }
  void changes() {
    QFETCH(QStringList, statements);
    QFETCH(QStringList, billed);
    fill();
    keptAsBilled();
    for (const QString& sql : statements) {
      d.db->execute(sql);
      keptAsBilled();
    }
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], [合計] FROM [每月請款] WHERE [客戶代號] IS NOT NULL ORDER BY 1, 2"),
             billed);
  }

  // A change undone by its transaction leaves the figures as they were.
  void aRolledBackChangeLeavesNoTrace() {
    fill();
    const QString kept = "SELECT group_concat([客戶代號] || ':' || [請款年月] || ':' || [合計] || ':' || [件數], ' ') "
                         "FROM (SELECT * FROM [請款月計] ORDER BY 1, 2)";
    d.rolledBack(kept, {"UPDATE [訂單送貨] SET [小計] = 9999 WHERE [訂單單號] = '098100001'",
                        "DELETE FROM [訂單作業] WHERE [訂單單號] = '098100003'"});
    keptAsBilled();
  }

  // History deletion takes the orders up to its month away with their
  // pricing lines and extra charges; the months billed later stay.
  void historyDeletion() {
    QTemporaryDir home;  // the safety copy lands in the home folder
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    fill();
    d.billed("C002", "09901", 60, 0, {5});
    d.db->execute("UPDATE [訂單作業] SET [訂單日期] = '0981115' WHERE [訂單單號] <= '098100003'");
    d.db->execute("UPDATE [訂單作業] SET [訂單日期] = '0990105' WHERE [訂單單號] > '098100003'");
    keptAsBilled();
    QVERIFY(admin::刪除歷史資料("09811"));
    qputenv("HOME", oldHome);
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], [合計] FROM [每月請款] ORDER BY 1, 2"), QStringList{"C002|09901|65"});
    keptAsBilled();
  }
};

QTEST_MAIN(TestBilledMonths)
#include "test_billedmonths.moc"
