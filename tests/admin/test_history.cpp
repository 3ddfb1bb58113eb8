// History deletion: old orders, delivery notes, quotations and vouchers go in
// one transaction after a safety copy of the whole database; receipts and
// everything else stay.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include "admin/history.h"
#include "tests/admin/adminfixture.h"
#include "tests/common/keys.h"
#include "tests/support/otherstation.h"

using qn::admin::frm歷史資料刪除;
using qn::test::AdminFixture;
using qn::test::typeOver;

// Runs the history deletion window against a small set of documents dated on both sides of a
// month's end. Unlike a run that shares its data, init builds a new database, a new home folder
// and the same rows for each test, so the tests don't depend on their order. snapshot() turns the
// tables into one line each, and a run that must change nothing is checked by comparing two
// snapshots. run() types the month and clicks the start button; the questions that follow go to
// the scripted responder, where an answer other than the accepting one must be queued before the
// click.
class TestHistory : public QObject {
  Q_OBJECT
  AdminFixture t;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // Sorted by the key itself, so the expected lists do not depend on the order of insertion.
  // Duplicates stay in the list, which makes a line too many visible.
  QStringList keys(const QString& table, const QString& column) {
    const auto r = t.db->query(QString("SELECT [%1] FROM [%2] ORDER BY 1").arg(column, table));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
    return out;
  }
  // Every table the run may touch, and the receipts it must not.
  QStringList snapshot() {
    // Detail tables are listed by the column named here, and for 送貨明細 that is the order number. A
    // snapshot therefore does not tell which delivery note a line belongs to.
    QStringList out;
    const std::pair<const char*, const char*> tables[] = {
        {"訂單作業", "訂單單號"},     {"訂單送貨", "訂單單號"},     {"訂單另計", "訂單單號"},
        {"送貨資料", "送貨單號"},     {"送貨明細", "訂單單號"},     {"報價作業", "報價單號"},
        {"報價明細", "報價單號"},     {"材料入庫資料", "入庫單號"}, {"材料入庫明細", "入庫單號"},
        {"收款銷帳資料", "銷帳單號"}, {"排程作業", "訂單單號"}};
    for (const auto& [table, column] : tables) out << QString(table) + ": " + keys(table, column).join(',');
    return out;
  }
  // The fixture points HOME at a new temporary folder in begin(), so no copy exists when a test
  // starts.
  QString safetyCopy() { return QDir(t.home->path()).filePath("Backup.mdb"); }
  void run(frm歷史資料刪除& w, const QString& month) {
    typeOver(w.txt年月, month);
    QTest::mouseClick(w.scmd開始, Qt::LeftButton);
  }

 private slots:
  void init() {
    t.begin();
    QVERIFY(t.signInAsAdministrator());
    // The dates surround the cut for month 09812: 0981231 is the last day to go and 0990101 the
    // first to stay. In SQL a comparison with NULL is not true, so 0981200003 stays.
    t.db->execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期]) VALUES "
        "('0981100001','0981130'),('0981200031','0981231'),('0990100001','0990101'),"
        "('0981200002',''),('0981200003',NULL)");
    // X-orphan and Y-orphan have no order. Both are expected to go, so detail rows are cleared by
    // the lack of a parent and not just by the parent's date.
    t.db->execute("INSERT INTO [訂單送貨] ([訂單單號]) VALUES ('0981100001'),('0990100001'),('X-orphan')");
    t.db->execute("INSERT INTO [訂單另計] ([訂單單號],[序]) VALUES ('0981100001',1),('0990100001',1),('Y-orphan',1)");
    // This schedule row outlives its order: the run deletes 0981100001 but is expected to leave
    // 排程作業 alone.
    t.db->execute("INSERT INTO [排程作業] ([訂單單號]) VALUES ('0981100001')");
    // 099010003 gets no lines below. It is dated after the cut and still goes, just like
    // 099010002, which loses its one line during the run.
    t.db->execute(
        "INSERT INTO [送貨資料] ([送貨單號],[送貨日期]) VALUES "
        "('098110001','0981130'),('099010001','0990105'),('099010002','0990106'),('099010003','0990107'),"
        "('098120005','0981215')");
    // Of these five lines only (0990100001, 2, 099010001) survives. A line goes when either its
    // order or its note goes: the last one has an order that stays, but its note of 0981215 does
    // not.
    t.db->execute(
        "INSERT INTO [送貨明細] ([訂單單號],[序],[送貨單號]) VALUES "
        "('0981100001',1,'098110001'),"
        "('0981100001',1,'099010001'),('0990100001',2,'099010001'),"  // a later note loses its old line
        "('0981200031',1,'099010002'),"                               // a later note left without lines
        "('0990100001',1,'098120005')");                              // an old note with a later order
    t.db->execute(
        "INSERT INTO [報價作業] ([報價單號],[報價日期]) VALUES ('098120001','0981201'),('099010001','0990101')");
    t.db->execute("INSERT INTO [報價明細] ([序],[報價單號]) VALUES (1,'098120001'),(1,'099010001'),(1,'Z-orphan')");
    t.db->execute(
        "INSERT INTO [材料入庫資料] ([入庫單號],[日期]) VALUES ('098120001','0981210'),('099010001','0990102')");
    t.db->execute("INSERT INTO [材料入庫明細] ([序],[入庫單號]) VALUES (1,'098120001'),(1,'099010001'),(1,'W-orphan')");
    // The date lies before the cut on purpose: the receipt has to stay because of its table, not
    // because of its age.
    t.db->execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[日期]) VALUES ('0981201001','0981201')");
  }
  void cleanup() {
    t.db->execute("DROP TRIGGER IF EXISTS refuse");
    t.end();
  }

  void deletesUpToTheMonthAfterASafetyCopy() {
    frm歷史資料刪除 w;
    open(w);
    QVERIFY(w.txt年月->text().isEmpty());
    QCOMPARE(w.StatusBar1->findChild<QLabel*>("Panel1")->text(),
             QString("執行資料刪除前請先確認其他電腦已經退出軟體!"));
    qn::test::typeKeys(w.txt年月, "9812");  // four digits get their leading zero on leaving
    QTest::mouseClick(w.scmd開始, Qt::LeftButton);
    QCOMPARE(w.txt年月->text(), QString("09812"));
    // No answers were queued, so the responder accepts both questions by itself. The texts show
    // the year as 98, without the leading zero the box has gained.
    QCOMPARE(t.ui->texts(), QStringList({"確定刪除98年12月之前的所有歷史資料?",
                                         "您是否確定要刪除98年12月之前的所有歷史資料?",
                                         "資料刪除完畢！\n\n刪除前的資料庫已備份到:\n" + safetyCopy()}));
    QCOMPARE(t.ui->messages()[0].buttons, qn::ui::Buttons::OkCancel);
    QCOMPARE(t.ui->messages()[0].title, QString("詢問"));
    QCOMPARE(t.ui->messages()[1].icon, qn::ui::Icon::Question);
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));

    QCOMPARE(snapshot(), QStringList({
                             "訂單作業: 0981200003,0990100001",  // the last day of the month went; a null date stays
                             "訂單送貨: 0990100001",
                             "訂單另計: 0990100001",
                             "送貨資料: 099010001",
                             "送貨明細: 0990100001",
                             "報價作業: 099010001",
                             "報價明細: 099010001",
                             "材料入庫資料: 099010001",
                             "材料入庫明細: 099010001",
                             "收款銷帳資料: 0981201001",
                             "排程作業: 0981100001",
                         }));
    // Two of the inserted lines carry order 0990100001 and look alike in the snapshot. This tells
    // that the one left belongs to the later note and not to 098120005.
    QCOMPARE(t.db->scalar("SELECT [送貨單號] FROM [送貨明細]"), QString("099010001"));

    // The safety copy holds everything as it was, under the database's password.
    QVERIFY(QFile::exists(safetyCopy()));
    {
      // The inner block closes this connection before the test goes on. Five orders are all that
      // init inserted, so the copy was taken before the first deletion.
      qn::db::Connection copy(qn::db::connectionStringForFile(safetyCopy(), qn::test::TempDatabase::kPassword));
      QCOMPARE(copy.scalar("PRAGMA integrity_check"), QString("ok"));
      QCOMPARE(copy.scalar("SELECT count(*) FROM [訂單作業]"), QString("5"));
    }
    QVERIFY(w.scmd開始->isEnabled());
    QVERIFY(w.scmd離開->isEnabled());
    QVERIFY(w.isVisible());
  }

  void cancellingEitherQuestionDeletesNothing_data() {
    // The number of questions accepted before the one that is cancelled.
    QTest::addColumn<int>("okBefore");
    QTest::newRow("first question") << 0;
    QTest::newRow("second question") << 1;
  }
  void cancellingEitherQuestionDeletesNothing() {
    QFETCH(int, okBefore);
    const QStringList before = snapshot();
    frm歷史資料刪除 w;
    open(w);
    for (int i = 0; i < okBefore; ++i) t.ui->answer(qn::ui::Answer::Ok);
    t.ui->answer(qn::ui::Answer::Cancel);
    run(w, "09812");
    // The cancelled question is the last message, so cancelling the first one also keeps the
    // second from being asked.
    QCOMPARE(t.ui->messages().size(), okBefore + 1);
    QCOMPARE(snapshot(), before);
    // The copy is made after both answers, so a cancelled run leaves no file behind.
    QVERIFY(!QFile::exists(safetyCopy()));
    QVERIFY(w.scmd開始->isEnabled());
    QVERIFY(w.scmd離開->isEnabled());
  }

  void theMonthIsChecked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "「年月」不可為空白!";
    QTest::newRow("three digits") << "981"
                                  << "「年月」日期輸入錯誤!";
    // Months 13 and 00 sit just outside the valid range on either side.
    QTest::newRow("month 13") << "09813"
                              << "「年月」日期輸入錯誤!";
    QTest::newRow("month 00") << "09800"
                              << "「年月」日期輸入錯誤!";
  }
  void theMonthIsChecked() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QStringList before = snapshot();
    frm歷史資料刪除 w;
    open(w);
    run(w, typed);
    // A single message: the month is refused before the first question is asked.
    QCOMPARE(t.ui->texts(), QStringList({message}));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    QVERIFY(w.txt年月->hasFocus());
    // The whole text is selected so that retyping replaces it.
    QCOMPARE(w.txt年月->selectedText(), w.txt年月->text());
    QCOMPARE(snapshot(), before);
  }

  // A second deletion keeps the copy of the first: its own copy takes the
  // next numbered name, which the closing message names.
  void anExistingSafetyCopyIsKept() {
    // Plain bytes are enough here, since the file has to be found unchanged and is not opened as a
    // database.
    QFile old(safetyCopy());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    old.close();
    const QString first = QDir(t.home->path()).filePath("Backup-1.mdb");
    const QString second = QDir(t.home->path()).filePath("Backup-2.mdb");
    frm歷史資料刪除 w;
    open(w);
    run(w, "09812");
    QCOMPARE(t.ui->lastText(), "資料刪除完畢！\n\n刪除前的資料庫已備份到:\n" + first);
    // Month 09901 takes what the first run left. Backup.mdb and Backup-1.mdb both exist by now, so
    // this copy gets number 2.
    run(w, "09901");
    QCOMPARE(t.ui->lastText(), "資料刪除完畢！\n\n刪除前的資料庫已備份到:\n" + second);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older copy"));
    auto quotations = [](const QString& path) {
      qn::db::Connection copy(qn::db::connectionStringForFile(path, qn::test::TempDatabase::kPassword));
      return copy.scalar("SELECT count(*) FROM [報價作業]");
    };
    // Quotations trace the two runs: two at the start, one after 09812, none after 09901. Each
    // copy holds the count from before its own run.
    QCOMPARE(quotations(first), QString("2"));   // before the first deletion
    QCOMPARE(quotations(second), QString("1"));  // before the second
    QCOMPARE(keys("報價作業", "報價單號"), QStringList());
  }

  void safetyCopiesAreNumberedBeforeTheExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::newRow("the name itself") << "/home/a/Backup.mdb" << 0 << "/home/a/Backup.mdb";
    QTest::newRow("the first of the numbered") << "/home/a/Backup.mdb" << 1 << "/home/a/Backup-1.mdb";
    // The number is not padded and goes before the extension; without an extension it goes at the
    // end, as in the next row.
    QTest::newRow("a date") << "/home/a/1151217.mdb" << 12 << "/home/a/1151217-12.mdb";
    QTest::newRow("no extension") << "/home/a/Backup" << 2 << "/home/a/Backup-2";
  }
  void safetyCopiesAreNumberedBeforeTheExtension() {
    QFETCH(QString, path);
    QFETCH(int, n);
    QFETCH(QString, name);
    QCOMPARE(qn::admin::編號備份檔名(path, n), name);
  }

  void aFailingStatementUndoesEveryDeletion() {
    // The refused table is a detail table of the material receipts. Whatever the transaction
    // deleted before reaching it has to come back, which the equal snapshots show.
    t.db->execute("CREATE TRIGGER refuse BEFORE DELETE ON [材料入庫明細] BEGIN SELECT RAISE(ABORT, '不可刪除'); END");
    const QStringList before = snapshot();
    frm歷史資料刪除 w;
    open(w);
    run(w, "09812");
    QCOMPARE(t.ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    QCOMPARE(t.ui->messages().last().detail, QString("不可刪除"));
    QCOMPARE(t.ui->lastTitle(), QString("資料刪除錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(snapshot(), before);
    QVERIFY(QFile::exists(safetyCopy()));  // the copy made before stays
    QVERIFY(w.scmd開始->isEnabled());
  }

  void anotherWorkstationStopsTheRunBeforeAnything() {
    const QStringList before = snapshot();
    // Holds a second connection to the same database until the test ends, so it is open throughout
    // the run.
    qn::test::OtherWorkstation other(g連線字串);
    frm歷史資料刪除 w;
    open(w);
    run(w, "09812");
    QCOMPARE(t.ui->lastTitle(), QString("資料刪除錯誤"));
    QVERIFY(t.ui->lastText().contains("其他電腦正在使用本系統"));
    QCOMPARE(snapshot(), before);
    // The refusal comes before the copy, so no file is left either.
    QVERIFY(!QFile::exists(safetyCopy()));
  }

  void escapeDoesNotCloseButTheButtonDoes() {
    frm歷史資料刪除 w;
    open(w);
    QTest::keyClick(w.txt年月, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    // Enter on the empty box neither leaves it nor checks the month: the focus stays, and the test
    // ends without a message.
    QTest::keyClick(w.txt年月, Qt::Key_Return);
    QVERIFY(w.txt年月->hasFocus());
    QTest::mouseClick(w.scmd離開, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(t.ui->messages().isEmpty());
  }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"
