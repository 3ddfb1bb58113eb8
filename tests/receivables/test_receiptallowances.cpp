// The allowances kept per customer and month (收款折讓月計) against the
// receipt lines they add up: after each kind of change to the receipts and
// their lines, row by row and many rows at once, and in a transaction rolled
// back. Every row of the kept table counts the lines of its month, and a
// month whose last line leaves is gone from it. The receivables by month
// read them: their allowances agree with the saved query 應收帳齡分析.
#include <QtTest>

#include "receivables/billing.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;

class TestReceiptAllowances : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  // The kept figures beside the receipt lines added up one by one under
  // their receipts' customers.
  void keptAsWrittenOff() {
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], round([折讓], 4), [件數] FROM [收款折讓月計] ORDER BY 1, 2"),
             d.values("SELECT h.[客戶代號], d.[請款年月], round(SUM(IFNULL(d.[折讓金額], 0)), 4), count(*) "
                    "FROM [收款銷帳明細] d JOIN [收款銷帳資料] h ON h.[銷帳單號] = d.[銷帳單號] "
                    "WHERE trim(IFNULL(h.[客戶代號], '')) <> '' AND trim(IFNULL(d.[請款年月], '')) <> '' "
                    "GROUP BY 1, 2 ORDER BY 1, 2"));
  }
  void line(const QString& number, int serial, const QString& month, const QVariant& allowance) {
    d.db->execute("INSERT INTO [收款銷帳明細] ([請款年月], [本次沖帳], [折讓金額], [原資料], [序], [銷帳單號]) "
                  "VALUES (?, 100, ?, 'Y', ?, ?)",
                  {month, allowance, serial, number});
  }
  // 0981201001 C001: 09811 allowance 20, 09812 none
  // 0981201002 C001: 09811 allowance 5.5
  // 0981202001 C002: 09812 allowance 30
  void fill() {
    d.customer("C001", "甲印刷");
    d.customer("C002", "乙印刷");
    d.storedReceipt("0981201001", "C001", "0981201", 100);
    line("0981201001", 1, "09811", 20);
    line("0981201001", 2, "09812", QVariant());
    d.storedReceipt("0981201002", "C001", "0981201", 100);
    line("0981201002", 1, "09811", 5.5);
    d.storedReceipt("0981202001", "C002", "0981202", 100);
    line("0981202001", 1, "09812", 30);
  }

 private slots:
  void init() { d.begin(); }
  void cleanup() { d.end(); }

  void changes_data() {
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("kept");  // customer|month|折讓|件數 afterwards
    const QString r1 = "'0981201001'", r2 = "'0981201002'", r3 = "'0981202001'";
    auto row = [](const char* name, const QStringList& st, const QStringList& kept) {
      QTest::newRow(name) << st << kept;
    };
    const QStringList asFilled{"C001|09811|25.5|2", "C001|09812|0|1", "C002|09812|30|1"};
    row("nothing changed", {}, asFilled);
    row("a line added",
        {"INSERT INTO [收款銷帳明細] ([請款年月], [折讓金額], [序], [銷帳單號]) VALUES ('09901', 10, 2, " + r3 + ")"},
        {"C001|09811|25.5|2", "C001|09812|0|1", "C002|09812|30|1", "C002|09901|10|1"});
    row("lines added before their receipt",
        {"INSERT INTO [收款銷帳明細] ([請款年月], [折讓金額], [序], [銷帳單號]) VALUES ('09901', 4, 1, '0990105001')",
         "INSERT INTO [收款銷帳明細] ([請款年月], [折讓金額], [序], [銷帳單號]) VALUES ('09901', 3, 2, '0990105001')",
         "INSERT INTO [收款銷帳資料] ([銷帳單號], [客戶代號]) VALUES ('0990105001', 'C002')"},
        {"C001|09811|25.5|2", "C001|09812|0|1", "C002|09812|30|1", "C002|09901|7|2"});
    row("a line whose receipt was never stored",
        {"INSERT INTO [收款銷帳明細] ([請款年月], [折讓金額], [序], [銷帳單號]) VALUES ('09901', 4, 1, '0990105009')"},
        asFilled);
    row("an allowance changed", {"UPDATE [收款銷帳明細] SET [折讓金額] = 40 WHERE [銷帳單號] = " + r1 + " AND [序] = 1"},
        {"C001|09811|45.5|2", "C001|09812|0|1", "C002|09812|30|1"});
    row("an allowance written as text", {"UPDATE [收款銷帳明細] SET [折讓金額] = '12' WHERE [銷帳單號] = " + r3},
        {"C001|09811|25.5|2", "C001|09812|0|1", "C002|09812|12|1"});
    row("an allowance emptied", {"UPDATE [收款銷帳明細] SET [折讓金額] = NULL WHERE [銷帳單號] = " + r1 + " AND [序] = 1"},
        {"C001|09811|5.5|2", "C001|09812|0|1", "C002|09812|30|1"});
    row("an allowance given where there was none",
        {"UPDATE [收款銷帳明細] SET [折讓金額] = 8 WHERE [銷帳單號] = " + r1 + " AND [序] = 2"},
        {"C001|09811|25.5|2", "C001|09812|8|1", "C002|09812|30|1"});
    row("a write-off changed, not its allowance",
        {"UPDATE [收款銷帳明細] SET [本次沖帳] = 999, [原本次沖帳] = 999 WHERE [銷帳單號] = " + r1}, asFilled);
    row("the month changed", {"UPDATE [收款銷帳明細] SET [請款年月] = '09812' WHERE [銷帳單號] = " + r2},
        {"C001|09811|20|1", "C001|09812|5.5|2", "C002|09812|30|1"});
    row("month and allowance changed at once",
        {"UPDATE [收款銷帳明細] SET [請款年月] = '09901', [折讓金額] = 1 WHERE [銷帳單號] = " + r2},
        {"C001|09811|20|1", "C001|09812|0|1", "C001|09901|1|1", "C002|09812|30|1"});
    row("the month emptied", {"UPDATE [收款銷帳明細] SET [請款年月] = '' WHERE [銷帳單號] = " + r3},
        {"C001|09811|25.5|2", "C001|09812|0|1"});
    row("the month blanked and given back",
        {"UPDATE [收款銷帳明細] SET [請款年月] = '  ' WHERE [銷帳單號] = " + r3,
         "UPDATE [收款銷帳明細] SET [請款年月] = NULL WHERE [銷帳單號] = " + r3,
         "UPDATE [收款銷帳明細] SET [請款年月] = '09812' WHERE [銷帳單號] = " + r3},
        asFilled);
    row("a line moved to another receipt",
        {"UPDATE [收款銷帳明細] SET [銷帳單號] = " + r3 + ", [序] = 2 WHERE [銷帳單號] = " + r2},
        {"C001|09811|20|1", "C001|09812|0|1", "C002|09811|5.5|1", "C002|09812|30|1"});
    row("a line deleted", {"DELETE FROM [收款銷帳明細] WHERE [銷帳單號] = " + r2},
        {"C001|09811|20|1", "C001|09812|0|1", "C002|09812|30|1"});
    row("the month's last line deleted", {"DELETE FROM [收款銷帳明細] WHERE [銷帳單號] = " + r3},
        {"C001|09811|25.5|2", "C001|09812|0|1"});
    row("every line deleted at once", {"DELETE FROM [收款銷帳明細]"}, {});
    row("a receipt's customer changed", {"UPDATE [收款銷帳資料] SET [客戶代號] = 'C002' WHERE [銷帳單號] = " + r1},
        {"C001|09811|5.5|1", "C002|09811|20|1", "C002|09812|30|2"});
    row("a receipt's customer taken away and given back",
        {"UPDATE [收款銷帳資料] SET [客戶代號] = NULL WHERE [銷帳單號] = " + r3,
         "UPDATE [收款銷帳資料] SET [客戶代號] = '' WHERE [銷帳單號] = " + r3,
         "UPDATE [收款銷帳資料] SET [客戶代號] = 'C001' WHERE [銷帳單號] = " + r3},
        {"C001|09811|25.5|2", "C001|09812|30|2"});
    row("a receipt saved unchanged", {"UPDATE [收款銷帳資料] SET [客戶代號] = [客戶代號], [備註] = '補登'"}, asFilled);
    row("a customer's receipts moved to another",
        {"UPDATE [收款銷帳資料] SET [客戶代號] = 'C003' WHERE [客戶代號] = 'C001'"},
        {"C002|09812|30|1", "C003|09811|25.5|2", "C003|09812|0|1"});
    row("a receipt's number changed, then its lines'",
        {"UPDATE [收款銷帳資料] SET [銷帳單號] = '0981202002' WHERE [銷帳單號] = " + r3,
         "UPDATE [收款銷帳明細] SET [銷帳單號] = '0981202002' WHERE [銷帳單號] = " + r3},
        asFilled);
    row("a receipt deleted, its lines left", {"DELETE FROM [收款銷帳資料] WHERE [銷帳單號] = " + r1},
        {"C001|09811|5.5|1", "C002|09812|30|1"});
    row("a receipt deleted with its lines",
        {"DELETE FROM [收款銷帳明細] WHERE [銷帳單號] = " + r1, "DELETE FROM [收款銷帳資料] WHERE [銷帳單號] = " + r1},
        {"C001|09811|5.5|1", "C002|09812|30|1"});
    row("every receipt deleted at once", {"DELETE FROM [收款銷帳資料]"}, {});
    // Tenths added and taken away again leave no residue in what is read.
    row("fractions changed over and over",
        {"UPDATE [收款銷帳明細] SET [折讓金額] = 0.1 WHERE [銷帳單號] = " + r2,
         "UPDATE [收款銷帳明細] SET [折讓金額] = 0.7 WHERE [銷帳單號] = " + r2,
         "UPDATE [收款銷帳明細] SET [折讓金額] = 0.2 WHERE [銷帳單號] = " + r1 + " AND [序] = 2",
         "UPDATE [收款銷帳明細] SET [折讓金額] = 5.5 WHERE [銷帳單號] = " + r2,
         "UPDATE [收款銷帳明細] SET [折讓金額] = NULL WHERE [銷帳單號] = " + r1 + " AND [序] = 2"},
        asFilled);
  }
  void changes() {
    QFETCH(QStringList, statements);
    QFETCH(QStringList, kept);
    fill();
    keptAsWrittenOff();
    for (const QString& sql : statements) {
      d.db->execute(sql);
      keptAsWrittenOff();
    }
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], round([折讓], 4), [件數] FROM [收款折讓月計] ORDER BY 1, 2"), kept);
  }

  // A change undone by its transaction leaves the figures as they were.
  void aRolledBackChangeLeavesNoTrace() {
    fill();
    const QString kept = "SELECT group_concat([客戶代號] || ':' || [請款年月] || ':' || [折讓] || ':' || [件數], ' ') "
                         "FROM (SELECT * FROM [收款折讓月計] ORDER BY 1, 2)";
    d.rolledBack(kept, {"UPDATE [收款銷帳明細] SET [折讓金額] = 9999 WHERE [銷帳單號] = '0981201001'",
                        "DELETE FROM [收款銷帳資料] WHERE [銷帳單號] = '0981202001'"});
    keptAsWrittenOff();
  }

  // The receivables by month count a month's allowances only where the
  // month has a ledger row, whether it was billed or only received; they
  // agree with the saved query whatever the months' order of writing.
  void theAgeingCountsTheKeptAllowances() {
    fill();
    d.billed("C001", "09811", 1000);  // 1050 with tax
    d.billed("C002", "09812", 200);   // 210; no ledger row: its allowance of 30 is not counted
    d.ledgerRow("C001", "09811", 800);
    d.ledgerRow("C001", "09812", 100);  // received where nothing was billed
    g列印日期起 = "09801";
    g列印日期迄 = "09912";
    g列印起.clear();
    g列印迄 = "zzzzzzzzzz";
    g報表選項 = "全部";
    const common::範圍語法 q = receivables::應收帳齡語法();
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月], [應收金額], [已收金額], [折讓], [未收金額] FROM (" + q.sql + ")", q.params),
             (QStringList{"C001|09811|1050|774.5|25.5|250", "C001|09812|0|100|0|-100", "C002|09812|210|0|0|210"}));
    QCOMPARE(d.values("SELECT * FROM (" + q.sql + ")", q.params),
             d.values("SELECT * FROM [應收帳齡分析] WHERE [客戶代號] IS NOT NULL ORDER BY [客戶代號], [請款年月]"));
    d.db->execute("UPDATE [收款銷帳明細] SET [折讓金額] = 50 WHERE [銷帳單號] = '0981201001' AND [序] = 2");
    QCOMPARE(d.values("SELECT [折讓], [已收金額] FROM (" + q.sql + ") WHERE [請款年月] = '09812' AND [客戶代號] = 'C001'", q.params),
             QStringList{"50|50"});
    QCOMPARE(d.values("SELECT * FROM (" + q.sql + ")", q.params),
             d.values("SELECT * FROM [應收帳齡分析] WHERE [客戶代號] IS NOT NULL ORDER BY [客戶代號], [請款年月]"));
  }
};

QTEST_MAIN(TestReceiptAllowances)
#include "test_receiptallowances.moc"
