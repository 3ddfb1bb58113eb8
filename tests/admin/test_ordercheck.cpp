// The order-data check: placeholder documents ("#" in the number) go on every
// call; the one-time fixes of vendor codes and invoice tax data run up to the
// level recorded in the company row.
#include <QtTest>

#include "admin/ordercheck.h"
#include "tests/admin/adminfixture.h"

using qn::test::AdminFixture;

// Calls 檢核訂單資料 on a small set of rows and reads the tables afterwards. init() empties and refills
// the tables before each test instead of counting on a new database, so the expected values refer
// to the rows inserted there. The level in 公司基本資料 decides which fixes run: NULL runs both, one
// character runs the second, two or more run none, while the deletions do not depend on it.
class TestOrderCheck : public QObject {
  Q_OBJECT
  AdminFixture t;

  QString col(const QString& sql, const QVariantList& p = {}) { return t.db->scalar(sql, p); }
  // The result is indexed by column and then row, so this collects the first column from top to
  // bottom.
  QStringList column(const QString& sql) {
    const auto r = t.db->query(sql);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
    return out;
  }
  // NULL is shown as "<null>", so that a code never set can be told from an empty one; the fix
  // treats rows of both sorts.
  QString vendorOf(const QString& order) {
    return col("SELECT ifnull([廠商代號], '<null>') FROM [訂單作業] WHERE [訂單單號] = ?", {order});
  }
  // Joins tax flag and tax number with a bar: "0|" is flag 0 with an empty number. Without ifnull
  // a single NULL would turn the whole joined text into NULL.
  QString invoice(const QString& number) {
    return col(
        "SELECT ifnull([內稅], '<null>') || '|' || ifnull([統一編號], '<null>') FROM [發票列印作業] WHERE [發票號碼] = "
        "?",
        {number});
  }
  // An invalid QVariant is bound as NULL, which stands for a company where no fix has run yet.
  void setLevel(const QVariant& level) { t.db->execute("UPDATE [公司基本資料] SET [選項] = ?", {level}); }
  QString level() { return col("SELECT ifnull([選項], '<null>') FROM [公司基本資料]"); }

 private slots:
  void initTestCase() { t.begin(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin(false);
    for (const char* table : {"訂單作業", "訂單送貨", "訂單另計", "送貨資料", "送貨明細", "報價作業", "報價明細",
                              "廠商資料", "發票列印作業", "客戶資料"})
      t.db->execute(QString("DELETE FROM [%1]").arg(table));
    t.db->execute("DROP TRIGGER IF EXISTS refuse");
    // One test deletes the company row. It is put back here, because the level is stored in it and
    // setLevel() updates a row but does not insert one.
    if (col("SELECT count(*) FROM [公司基本資料]") == "0")
      t.db->execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('公司')");
    setLevel(QVariant());

    // 丙廠 occurs twice, and B01 is inserted before A01. A fix that took the first row inserted
    // would give B01, while the lowest code is A01.
    t.db->execute(
        "INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱]) VALUES "
        "('V1','甲廠'),('V2','乙廠'),('B01','丙廠'),('A01','丙廠')");
    t.db->execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[廠商代號],[廠商簡稱]) VALUES "
        "('0981200001','0981201','','甲廠'),"      // gets V1
        "('0981200002','0981201',NULL,'無此廠'),"  // no such vendor: stays
        "('0981200003','0981201','',NULL),"        // no short name: not visited
        "('0981200004','0981201','V9','甲廠'),"    // has a code: unchanged
        "('0981200005','0981201',NULL,'丙廠'),"    // two vendors share the name: the lowest code
        "('0981200#06','0981201','V1','甲廠'),"    // a placeholder
        "('A#','0981201','V1','甲廠')");
    t.db->execute("INSERT INTO [訂單送貨] ([訂單單號]) VALUES ('0981200001'),('0981200#06')");
    t.db->execute("INSERT INTO [訂單另計] ([訂單單號],[序]) VALUES ('0981200001',1),('0981200#06',1),('0981200#06',2)");
    // The first note's vendor name has blanks around it, so V2 is found only when they are
    // ignored. The second note has "#" in its number and is deleted.
    t.db->execute(
        "INSERT INTO [送貨資料] ([送貨單號],[廠商代號],[廠商簡稱]) VALUES ('098120001',NULL,' 乙廠 "
        "'),('09812#002','','甲廠')");
    // The numbers are crossed on purpose: a real note's line names a placeholder order, and a
    // placeholder note's line names a real order. This shows which of the two numbers decides the
    // deletion.
    t.db->execute(
        "INSERT INTO [送貨明細] ([訂單單號],[序],[送貨單號]) VALUES "
        "('0981200#06',1,'098120001'),('0981200001',1,'09812#002')");
    t.db->execute("INSERT INTO [報價作業] ([報價單號]) VALUES ('098120001'),('#')");
    t.db->execute("INSERT INTO [報價明細] ([序],[報價單號]) VALUES (1,'098120001'),(1,'#')");
    // The blanks around C1's number must not reach the invoice, and C2 has no number to give.
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號],[統一編號]) VALUES ('C1',' 12345678 '),('C2',NULL)");
    t.db->execute(
        "INSERT INTO [發票列印作業] ([發票號碼],[客戶代號],[內稅],[統一編號]) VALUES "
        "('AA00000001','C1',NULL,NULL),"       // both filled
        "('AA00000002','C9','1',''),"          // no such customer: stays empty
        "('AA00000003','C1','1','87654321'),"  // has its number: unchanged
        "('AA00000004','C2',NULL,'')");        // the customer has none
  }
  // The trigger is stored in the database and would make the next test fail, so it is dropped
  // before the fixture ends.
  void cleanup() {
    t.db->execute("DROP TRIGGER IF EXISTS refuse");
    t.end();
  }

  // Runs the check from level NULL, so the deletions and both fixes take effect, and then a second
  // time at level "11".
  void placeholdersGoAndBothFixesRunOnce() {
    qn::admin::檢核訂單資料();
    QVERIFY(t.ui->messages().isEmpty());
    QCOMPARE(column("SELECT [訂單單號] FROM [訂單作業] ORDER BY 1"),
             QStringList({"0981200001", "0981200002", "0981200003", "0981200004", "0981200005"}));
    QCOMPARE(column("SELECT [訂單單號] FROM [訂單送貨]"), QStringList({"0981200001"}));
    QCOMPARE(column("SELECT [訂單單號] FROM [訂單另計]"), QStringList({"0981200001"}));
    QCOMPARE(column("SELECT [送貨單號] FROM [送貨資料]"), QStringList({"098120001"}));
    // A line goes by its own note number only, whatever order it names.
    QCOMPARE(column("SELECT [訂單單號] FROM [送貨明細]"), QStringList({"0981200#06"}));
    QCOMPARE(column("SELECT [報價單號] FROM [報價作業]"), QStringList({"098120001"}));
    QCOMPARE(column("SELECT [報價單號] FROM [報價明細]"), QStringList({"098120001"}));

    QCOMPARE(vendorOf("0981200001"), QString("V1"));
    QCOMPARE(vendorOf("0981200002"), QString("<null>"));
    QCOMPARE(vendorOf("0981200003"), QString(""));
    QCOMPARE(vendorOf("0981200004"), QString("V9"));
    QCOMPARE(vendorOf("0981200005"), QString("A01"));
    QCOMPARE(col("SELECT [廠商代號] FROM [送貨資料] WHERE [送貨單號]='098120001'"), QString("V2"));

    // The missing flag becomes 0 and the number comes from C1 without its blanks.
    QCOMPARE(invoice("AA00000001"), QString("0|12345678"));
    QCOMPARE(invoice("AA00000002"), QString("1|"));
    QCOMPARE(invoice("AA00000003"), QString("1|87654321"));
    // The flag is filled in although the customer has no number, so the two columns are handled
    // independently.
    QCOMPARE(invoice("AA00000004"), QString("0|"));
    QCOMPARE(level(), QString("11"));

    // Level "11": the fixes never run again; the deletions do.
    t.db->execute("UPDATE [訂單作業] SET [廠商代號] = '' WHERE [訂單單號] = '0981200001'");
    t.db->execute("INSERT INTO [訂單作業] ([訂單單號]) VALUES ('#1')");
    // The order emptied just before would get V1 again if the first fix ran. It stays empty, while
    // "#1" is deleted.
    qn::admin::檢核訂單資料();
    QCOMPARE(vendorOf("0981200001"), QString(""));
    QCOMPARE(col("SELECT count(*) FROM [訂單作業] WHERE [訂單單號] = '#1'"), QString("0"));
  }

  void aLevelOfOneCharacterRunsOnlyTheSecondFix_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("1") << "1";
    QTest::newRow("any single character") << "x";
  }
  // The length of the level counts, not its content: "x" skips the vendor fix and runs the invoice
  // fix just as "1" does. Afterwards the level is "11", so the old character is replaced and not
  // extended.
  void aLevelOfOneCharacterRunsOnlyTheSecondFix() {
    QFETCH(QString, start);
    setLevel(start);
    qn::admin::檢核訂單資料();
    QCOMPARE(vendorOf("0981200001"), QString(""));
    QCOMPARE(invoice("AA00000001"), QString("0|12345678"));
    QCOMPARE(level(), QString("11"));
  }

  // Three characters are more than either fix asks for. Nothing is filled in and the level is not
  // cut back to "11".
  void aLongerLevelRunsNoFix() {
    setLevel("111");
    qn::admin::檢核訂單資料();
    QCOMPARE(vendorOf("0981200001"), QString(""));
    QCOMPARE(invoice("AA00000001"), QString("<null>|<null>"));
    QCOMPARE(level(), QString("111"));
  }

  // The level has nowhere to be stored, so a later call starts again from the beginning and fills
  // the emptied vendor code a second time. No row is created and no message is shown.
  void withoutACompanyRowBothFixesRunEveryTimeAndNoLevelIsWritten() {
    t.db->execute("DELETE FROM [公司基本資料]");
    qn::admin::檢核訂單資料();
    QCOMPARE(vendorOf("0981200001"), QString("V1"));
    QCOMPARE(invoice("AA00000001"), QString("0|12345678"));
    QCOMPARE(col("SELECT count(*) FROM [公司基本資料]"), QString("0"));
    t.db->execute("UPDATE [訂單作業] SET [廠商代號] = '' WHERE [訂單單號] = '0981200001'");
    qn::admin::檢核訂單資料();
    QCOMPARE(vendorOf("0981200001"), QString("V1"));
    QVERIFY(t.ui->messages().isEmpty());
  }

  // The trigger refuses the notes' part of the vendor fix. The orders' part had its turn in the
  // same transaction and goes back with it. The invoice fix is independent and still runs, and the
  // level ends at "11".
  void aFailedFirstFixIsUndoneAndTheSecondRunsAllTheSame() {
    t.db->execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF [廠商代號] ON [送貨資料] BEGIN SELECT RAISE(ABORT, '不可更新'); END");
    qn::admin::檢核訂單資料();
    QCOMPARE(t.ui->texts(), QStringList({"資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"}));
    QCOMPARE(t.ui->messages().last().detail, QString("不可更新"));
    QCOMPARE(t.ui->lastTitle(), QString("修正資料1錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(vendorOf("0981200001"), QString(""));  // the orders' part went back too
    QCOMPARE(invoice("AA00000001"), QString("0|12345678"));
    QCOMPARE(level(), QString("11"));
    QCOMPARE(col("SELECT count(*) FROM [訂單作業] WHERE [訂單單號] LIKE '%#%'"), QString("0"));
  }

  // Starting at "1" leaves out the vendor fix, so the message can come from the second fix alone.
  // The flag stays NULL along with the number, and the level is not raised.
  void aFailedSecondFixChangesNoInvoiceAndKeepsTheLevel() {
    setLevel("1");
    t.db->execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF [統一編號] ON [發票列印作業] BEGIN SELECT RAISE(ABORT, '不可更新'); "
        "END");
    qn::admin::檢核訂單資料();
    QCOMPARE(t.ui->lastTitle(), QString("修正資料2錯誤"));
    QCOMPARE(invoice("AA00000001"), QString("<null>|<null>"));
    QCOMPARE(level(), QString("1"));
  }

  // The trigger refuses a deletion in one table, and the placeholders in the others stay as well.
  // The fixes come after the deletions and are not reached, so the level remains NULL.
  void aFailedDeletionDeletesNothingAndRunsNoFix() {
    t.db->execute("CREATE TRIGGER refuse BEFORE DELETE ON [報價明細] BEGIN SELECT RAISE(ABORT, '不可刪除'); END");
    qn::admin::檢核訂單資料();
    QCOMPARE(t.ui->texts(), QStringList({"資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"}));
    QCOMPARE(t.ui->messages().last().detail, QString("不可刪除"));
    QCOMPARE(t.ui->lastTitle(), QString("檢核訂單資料錯誤"));
    // The two are "0981200#06" and "A#".
    QCOMPARE(col("SELECT count(*) FROM [訂單作業] WHERE [訂單單號] LIKE '%#%'"), QString("2"));
    QCOMPARE(vendorOf("0981200001"), QString(""));
    QCOMPARE(level(), QString("<null>"));
  }
};

QTEST_MAIN(TestOrderCheck)
#include "test_ordercheck.moc"
