// The maintenance window: compaction and backup from their buttons (the
// records they leave, the files they write, what they refuse), the default
// backup file, the file dialog and the own-password change.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "admin/history.h"
#include "admin/maintwindow.h"
#include "core/startup.h"
#include "platform/db/maintenance.h"
#include "schema/builder.h"
#include "tests/admin/adminfixture.h"
#include "tests/common/keys.h"
#include "tests/support/disklimit.h"
#include "tests/support/otherstation.h"
#include "tests/support/rows.h"

using qn::admin::frm系統維護作業;
using qn::test::AdminFixture;
using qn::test::typeOver;

namespace {
// An unreadable file and an empty one both give an empty array. Callers compare whole contents
// before and after a backup, or look at the leading bytes.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Drives the maintenance window as a clerk would and then looks at what it left behind. init()
// prepares the fixture and signs the administrator in; a test then builds a window, types and
// clicks, and reads the outcome from the labels, the messages recorded in t.ui, the row in 系統資料
// and the files on disk. Window and helpers meet at the database named by g連線字串, which the
// copied-database test redirects on purpose. Expected stamps are literal text, so the tests need
// the clock to stand at 2009/12/21 14:15:07.
class TestMaintWindow : public QObject {
  Q_OBJECT
  AdminFixture t;

  // QVERIFY returns from this helper, not from its caller: a window that does not become active
  // marks the test failed, but the caller's next lines still run.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // Flattens the table into one list, two entries to a row: backup time first, compaction time
  // second. NULL reads as an empty string, so a database that was compacted but not backed up
  // gives {"", stamp}, while a table without a row gives an empty list. Tests use that difference
  // to tell "nothing recorded" from "one of the two recorded".
  QStringList records() {
    const auto r = t.db->query("SELECT ifnull([備份時間], ''), ifnull([重整時間], '') FROM [系統資料]");
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i);
    return out;
  }
  // Returns a connection string, not a path. It carries the test database's own password, so a
  // backup that opens through it was written with the same key.
  QString copyOf(const QString& path) {
    return qn::db::connectionStringForFile(path, qn::test::TempDatabase::kPassword);
  }
  // The check has to read the file through the key in the connection string, so "ok" speaks for
  // the key as well as for the structure.
  bool opensSound(const QString& connectionString) {
    qn::db::Connection c(connectionString);
    return c.scalar("PRAGMA integrity_check") == "ok";
  }
  // The "#" in the number marks a placeholder, which the order check deletes. Whether this row
  // survives shows if that check ran.
  void addPlaceholderOrder() { t.db->execute("INSERT INTO [訂單作業] ([訂單單號]) VALUES ('0981200#01')"); }
  int placeholders() { return t.db->scalar("SELECT count(*) FROM [訂單作業] WHERE [訂單單號] LIKE '%#%'").toInt(); }
  // t.home is the folder the window proposes by default. The live database is not in it, so a test
  // can list the folder and expect the backup file alone.
  QString backupPath(const QString& name) { return QDir(t.home->path()).filePath(name); }
  // Backs the database of g連線字串 up onto `target` from the window, as the
  // clerk does, saying yes to a question: what the clerk was told.
  QStringList backUp(const QString& target) {
    // Messages of an earlier backup are dropped, so the returned list belongs to this one and can
    // be compared as a whole.
    t.ui->clear();
    frm系統維護作業 w;
    // QVERIFY cannot be used in a function that returns a value. The failure is returned as a text
    // that matches no expected list, so the caller's comparison fails and shows it.
    if (!qn::test::showActive(w)) return {"the window did not show"};
    typeOver(w.txt資料備份目錄名稱, target);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    return t.ui->texts();
  }

 private slots:
  // The sign-in has to come before a window is used: the stamps carry the user's name, as in
  // "[admin]", and the password change works on the signed-in user's row.
  void init() {
    t.begin();
    QVERIFY(t.signInAsAdministrator());
  }
  void cleanup() { t.end(); }

  // The proposed name is the first four characters of the company name, then month and day, then
  // ".mdb". With the clock at 12/21, "甲乙丙丁有限公司" gives "甲乙丙丁1221.mdb". A slash counts as a
  // character and becomes an underscore: "A/B公司" gives "A_B公1221.mdb", which cannot be taken for a
  // file in a folder named A.
  void loadingShowsTheRecordsAndTheDefaultBackupFile_data() {
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("file");
    QTest::newRow("four characters of a longer name") << "甲乙丙丁有限公司"
                                                      << "甲乙丙丁1221.mdb";
    QTest::newRow("a short name whole") << "甲乙"
                                        << "甲乙1221.mdb";
    QTest::newRow("no name") << ""
                             << "1221.mdb";
    QTest::newRow("a slash is no folder") << "A/B公司"
                                          << "A_B公1221.mdb";
  }
  void loadingShowsTheRecordsAndTheDefaultBackupFile() {
    QFETCH(QString, company);
    QFETCH(QString, file);
    t.db->execute("UPDATE [公司基本資料] SET [公司名稱] = ?", {company});
    // The two stamps differ in the blank after the bracket and in the time, so a label that showed
    // the other column or reformatted the text would be noticed.
    qn::test::insertRow(*t.db, "系統資料",
                        {{"備份時間", "[boss] 2009/12/01  10:00:00"}, {"重整時間", "[boss]2009/11/30  09:00:00"}});
    frm系統維護作業 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("系統維護作業"));
    QCOMPARE(w.lbl備份時間->text(), QString("[boss] 2009/12/01  10:00:00"));
    QCOMPARE(w.lbl重整時間->text(), QString("[boss]2009/11/30  09:00:00"));
    // The test changed the table alone, so the global can hold this name only if loading the
    // window read it again.
    QCOMPARE(g公司名稱, company);
    QCOMPARE(w.txt資料備份目錄名稱->text(), backupPath(file));
    for (QPushButton* b : {w.scmd資料匯入, w.scmd資料匯出, w.scmd資料轉檔}) QVERIFY(!b->isEnabled());
    QVERIFY(w.txt舊的密碼->text().isEmpty());
    QCOMPARE(w.txt舊的密碼->echoMode(), QLineEdit::Password);
    QVERIFY(t.ui->messages().isEmpty());
  }

  // Esc leaves the window, as its 離開 says, from a box or a button; Enter
  // on a button that has the focus presses it (資料重整 compacts), while in
  // a box it moves on.
  void escLeavesAndEnterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("a box") << "txt舊的密碼";
    QTest::newRow("a button") << "cmd資料備份";
  }
  // Walks through the keys in one window: Enter in the path box moves to 瀏覽 without a message,
  // Enter on 資料重整 runs the compaction and leaves the focus there, and Esc closes the window from
  // the widget named in the row.
  void escLeavesAndEnterPressesTheFocusedButton() {
    QFETCH(QString, from);
    frm系統維護作業 w;
    open(w);
    w.txt資料備份目錄名稱->setFocus();
    QTest::keyClick(w.txt資料備份目錄名稱, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmd瀏覽));
    QVERIFY(t.ui->messages().isEmpty());
    w.cmd資料重整->setFocus();
    QTest::keyClick(w.cmd資料重整, Qt::Key_Return);
    QCOMPARE(t.ui->texts(), QStringList({"資料庫已重整成功!"}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmd資料重整));
    // The lookup goes by object name, so the window's widgets must keep object names equal to
    // their member names.
    auto* start = w.findChild<QWidget*>(from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // Compaction by its own button runs the order check first, so the placeholder order is gone
  // afterwards. It fills in the compaction time and leaves the backup time empty, both on screen
  // and in the table.
  void compactionChecksOrdersFirstAndRecordsItself() {
    addPlaceholderOrder();
    frm系統維護作業 w;
    open(w);
    QVERIFY(w.lbl重整時間->text().isEmpty());
    QTest::mouseClick(w.cmd資料重整, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"資料庫已重整成功!"}));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(placeholders(), 0);
    // 資料重整 writes no blank between the bracket and the date, while 資料備份 writes one. The exact
    // texts here and in the backup test hold the two forms apart.
    QCOMPARE(w.lbl重整時間->text(), QString("[admin]2009/12/21  14:15:07"));
    QVERIFY(w.lbl備份時間->text().isEmpty());
    QCOMPARE(records(), QStringList({"", "[admin]2009/12/21  14:15:07"}));
    QVERIFY(opensSound(t.db->connectionString()));
    // An unencrypted SQLite file begins with this text. Its absence shows that compaction did not
    // rewrite the database in the clear.
    QVERIFY(!bytesOf(t.db->path()).startsWith("SQLite format 3"));
  }

  // A backup compacts before it copies, so one click sets both times to the same stamp. The
  // customer row added beforehand is looked up in the copy to show that data went along, not just
  // the tables.
  void backupCompactsThenCopiesWithTheSameKey() {
    addPlaceholderOrder();
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱]) VALUES ('C0001','客一')");
    frm系統維護作業 w;
    open(w);
    const QString target = backupPath("shop.mdb");
    typeOver(w.txt資料備份目錄名稱, target);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"資料庫已備份成功!"}));
    QCOMPARE(w.lbl備份時間->text(), QString("[admin] 2009/12/21  14:15:07"));
    QCOMPARE(w.lbl重整時間->text(), QString("[admin] 2009/12/21  14:15:07"));
    QCOMPARE(records(), QStringList({"[admin] 2009/12/21  14:15:07", "[admin] 2009/12/21  14:15:07"}));
    QCOMPARE(placeholders(), 1);  // the order check belongs to 資料重整 only
    QVERIFY(opensSound(copyOf(target)));
    qn::db::Connection copy(copyOf(target));
    QCOMPARE(copy.scalar("SELECT [客戶簡稱] FROM [客戶資料] WHERE [客戶代號]='C0001'"), QString("客一"));
    // user_version is kept in the file header and not in a table, so comparing rows would not show
    // that it was lost.
    QCOMPARE(copy.scalar("PRAGMA user_version"), t.db->scalar("PRAGMA user_version"));
  }

  // The customer C0002 is added between two backups to the same path. Finding it in the file
  // afterwards proves that the second backup replaced the first, and two success messages without
  // a question show that the window recognised its own earlier backup.
  void backupOntoAnExistingFileReplacesIt() {
    const QString target = backupPath("shop.mdb");
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt資料備份目錄名稱, target);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱]) VALUES ('C0002','客二')");
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList(2, "資料庫已備份成功!"));
    QCOMPARE(qn::db::Connection(copyOf(target)).scalar("SELECT count(*) FROM [客戶資料] WHERE [客戶代號]='C0002'"),
             QString("1"));
    // Hidden files are listed too, so a working file left beside the backup would make this fail.
    QCOMPARE(QDir(t.home->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"shop.mdb"}));
  }

  // A file there that is no backup of this database is replaced only when
  // the clerk says so, even another installation's database that shares the
  // password and holds this system's tables; a backup of this database is
  // written over as before.
  void backupAsksBeforeReplacingAnotherFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("yes");
    // Seven kinds of file, each with No and with Yes, give fourteen rows. The kind is also the
    // text by which the test decides how to build the file.
    for (const char* kind : {"a text file", "a database of another key", "this key without the system's tables",
                             "another installation's database, same key", "this database's file copied by hand",
                             "a backup of another database", "a backup of this one put to use elsewhere"}) {
      QTest::newRow(qPrintable(QString(kind) + ", No")) << QString(kind) << false;
      QTest::newRow(qPrintable(QString(kind) + ", Yes")) << QString(kind) << true;
    }
  }
  // Puts a file of the given kind at the target, tries a backup over it and checks the question.
  // No must leave file, table and label as they were; Yes must give a sound backup that the next
  // one replaces without asking.
  void backupAsksBeforeReplacingAnotherFile() {
    QFETCH(QString, kind);
    QFETCH(bool, yes);
    const QString target = backupPath("shop.mdb");
    const QString key = qn::test::TempDatabase::kPassword;
    if (kind == "a text file") {
      QFile f(target);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("the shop's price list\n");
    } else if (kind == "another installation's database, same key") {
      qn::schema::build(target, key, {});
    } else if (kind == "this database's file copied by hand") {
      // The database is copied here as a plain file, so the pooled connections are released first.
      qn::db::releasePool();
      QVERIFY(QFile::copy(t.db->path(), target));
    } else if (kind == "a backup of another database") {
      qn::test::TempDatabase other;
      qn::db::copyDatabase(other.connectionString(), target);
    } else if (kind == "a backup of this one put to use elsewhere") {
      // A test installation started from a backup of this database.
      qn::db::copyDatabase(g連線字串, target);
      // Up to this call the file is an ordinary backup of this database, which would be replaced
      // without a question. Taking it into use is what makes the window ask.
      QVERIFY(qn::db::takeIntoUse(copyOf(target)));
    } else {
      // Serves two kinds, which differ in the key alone. Both files hold a table 客戶資料, so a
      // familiar table name is not enough to pass for a backup.
      const QString k = kind == "a database of another key" ? "another-key" : key;
      qn::db::Connection c(qn::db::connectionStringForFile(target, k), qn::db::Connection::Mode::Create);
      c.executeScript("CREATE TABLE [客戶資料] ([客戶代號] TEXT); INSERT INTO [客戶資料] VALUES ('X1');");
    }
    qn::db::releasePool();
    const QByteArray before = bytesOf(target);
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt資料備份目錄名稱, target);
    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    t.ui->answer(yes ? qn::ui::Answer::Yes : qn::ui::Answer::No);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->messages().first().buttons, qn::ui::Buttons::YesNo);
    QCOMPARE(t.ui->messages().first().text,
             "檔案「" + target + "」已經存在, 而且不是本系統資料庫的備份檔。\n要以這次的備份取代它嗎?");
    if (!yes) {
      // Nothing done: no compaction, no copy, no record.
      QCOMPARE(t.ui->messages().size(), 1);
      QCOMPARE(bytesOf(target), before);
      QVERIFY(records().isEmpty());
      QVERIFY(w.lbl備份時間->text().isEmpty());
      return;
    }
    // The first text is the question checked above; what follows it must be the success message
    // and nothing else.
    QCOMPARE(t.ui->texts().mid(1), QStringList({"資料庫已備份成功!"}));
    QVERIFY(opensSound(copyOf(target)));
    QCOMPARE(qn::db::Connection(copyOf(target)).scalar("SELECT count(*) FROM [使用者資料]"),
             t.db->scalar("SELECT count(*) FROM [使用者資料]"));
    // The next backup goes over this one without a question.
    t.ui->clear();
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"資料庫已備份成功!"}));
  }

  // A database copied by hand to another folder and started there is a
  // database of its own: its backup over the original's asks first, and so
  // does the original's over the copy's, while each one's backup over its
  // own last one goes without a question. A database moved there asks once,
  // at its first backup over the one it wrote before.
  void aCopiedDatabaseAsksBeforeReplacingTheOriginalsBackup_data() {
    QTest::addColumn<bool>("moved");
    QTest::newRow("copied by hand") << false;
    QTest::newRow("moved by hand") << true;
  }
  // Follows one backup path through several owners. Two backups by the original go without a
  // question; then the database file is copied or moved to another folder, started there and
  // backed up to the same path. The first backup from there asks and the second does not, because
  // the file then carries the new owner's 識別碼.
  void aCopiedDatabaseAsksBeforeReplacingTheOriginalsBackup() {
    QFETCH(bool, moved);
    const QString target = backupPath("shop.mdb");
    const QString asked = "檔案「" + target + "」已經存在, 而且不是本系統資料庫的備份檔。\n要以這次的備份取代它嗎?";
    const QString done = "資料庫已備份成功!";
    const QString original = g連線字串;
    // The start is part of the scenario and is repeated after each change of g連線字串, before the
    // backup that depends on it.
    QVERIFY(qn::core::upgradeDatabase());  // the program starts on it
    QCOMPARE(backUp(target), QStringList({done}));
    QCOMPARE(backUp(target), QStringList({done}));

    QTemporaryDir elsewhere;
    const QString file = QDir(elsewhere.path()).filePath("Quenlac.mdb");
    qn::db::releasePool();
    QVERIFY(moved ? QFile::rename(t.db->path(), file) : QFile::copy(t.db->path(), file));
    // This call is given the folder and not the file, so the copy must bear the file name the
    // program looks for.
    g連線字串 = qn::db::connectionString(elsewhere.path(), qn::test::TempDatabase::kPassword);
    QVERIFY(qn::core::upgradeDatabase());  // and on the file there
    QCOMPARE(backUp(target), QStringList({asked, done}));
    QCOMPARE(backUp(target), QStringList({done}));
    QCOMPARE(qn::db::Connection(copyOf(target)).scalar("SELECT [識別碼] FROM [資料庫識別]"),
             qn::db::Connection(g連線字串).scalar("SELECT [識別碼] FROM [資料庫識別]"));
    // After a move the original file no longer exists, so the way back can be tested for the
    // copied case alone.
    if (moved) return;

    g連線字串 = original;
    QVERIFY(qn::core::upgradeDatabase());  // the original starts again
    // The target now holds the copy's backup, so the original has to ask as well, once.
    QCOMPARE(backUp(target), QStringList({asked, done}));
    QCOMPARE(backUp(target), QStringList({done}));
  }

  void backupRefusesTheLiveDatabaseAndItsJournal_data() {
    QTest::addColumn<QString>("suffix");
    QTest::newRow("the database") << "";
    QTest::newRow("its journal") << "-journal";
  }
  // Appends the suffix to the live database's path. "-journal" is the name SQLite gives its
  // rollback journal, so a backup written there could be taken for the journal of the live
  // database.
  void backupRefusesTheLiveDatabaseAndItsJournal() {
    QFETCH(QString, suffix);
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt資料備份目錄名稱, t.db->path() + suffix);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"備份檔不可以是資料庫檔案本身或它的工作檔, 請選擇其他的檔名!"}));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QVERIFY(w.lbl備份時間->text().isEmpty());
    // Index 0 exists because the compaction has already written the row; a refusal before it would
    // have left the list empty.
    QCOMPARE(records()[0], QString());  // no backup recorded (the compaction before it is)
    QVERIFY(opensSound(t.db->connectionString()));
    QVERIFY(!QFile::exists(t.db->path() + "-journal"));
  }

  // The disk takes no more: the compaction before the copy fails already, and
  // nothing that was there is lost.
  void aFullDiskLosesNothing() {
    // The first backup runs without a limit and supplies the file and the record that must survive
    // the second.
    const QString target = backupPath("shop.mdb");
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt資料備份目錄名稱, target);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    const QByteArray previous = bytesOf(target);
    const QStringList recorded = records();
    t.ui->clear();
    // The limit of 65536 bytes is set after the good backup and lasts to the end of the test, so
    // the checks below run under it too.
    qn::test::DiskLimit full(64 * 1024);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QVERIFY(t.ui->lastText().contains("磁碟"));
    QCOMPARE(bytesOf(target), previous);
    QCOMPARE(records(), recorded);
    QCOMPARE(QDir(t.home->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"shop.mdb"}));
    QVERIFY(opensSound(t.db->connectionString()));
  }

  void anotherWorkstationKeepsBothOut() {
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt資料備份目錄名稱, backupPath("shop.mdb"));
    qn::test::OtherWorkstation other(g連線字串);
    // Without a running second station the refusals below would have no cause, so this is checked
    // before either button is pressed.
    QVERIFY(other.running());
    QTest::mouseClick(w.cmd資料重整, Qt::LeftButton);
    QTest::mouseClick(w.cmd資料備份, Qt::LeftButton);
    const QString refusal = "其他電腦正在使用本系統, 無法執行。請先確認其他人都離開本系統, 再執行一次。";
    // One refusal for each button. The checks that follow show that neither got as far as a record
    // or a file.
    QCOMPARE(t.ui->texts(), QStringList({refusal, refusal}));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QVERIFY(records().isEmpty());
    QVERIFY(w.lbl重整時間->text().isEmpty());
    QVERIFY(!QFile::exists(backupPath("shop.mdb")));
  }

  void theFileDialogFillsTheBoxOrLeavesIt() {
    frm系統維護作業 w;
    open(w);
    const QString before = w.txt資料備份目錄名稱->text();
    // No file has been set as the answer, which stands for a cancelled dialog; the box must keep
    // its text.
    QTest::mouseClick(w.cmd瀏覽, Qt::LeftButton);  // cancelled
    QCOMPARE(w.txt資料備份目錄名稱->text(), before);
    t.ui->answerFile("/srv/backups/new.mdb");
    QTest::mouseClick(w.cmd瀏覽, Qt::LeftButton);
    QCOMPARE(w.txt資料備份目錄名稱->text(), QString("/srv/backups/new.mdb"));
    QCOMPARE(t.ui->fileRequests(), 2);
    QVERIFY(t.ui->messages().isEmpty());
  }

  void passwordChange_data() {
    QTest::addColumn<QString>("oldTyped");
    QTest::addColumn<QString>("newTyped");
    QTest::addColumn<QString>("confirmTyped");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    const QString admin = qn::test::TempDatabase::kAdminPassword;
    QTest::newRow("changed") << admin << "n3w"
                             << "n3w"
                             << "密碼變更成功!" << true;
    // Blanks around the old password are ignored, so this row succeeds like the first one.
    QTest::newRow("blanks around the old one") << " " + admin + " "
                                               << "n3w"
                                               << "n3w"
                                               << "密碼變更成功!" << true;
    QTest::newRow("wrong old password") << "guess"
                                        << "n3w"
                                        << "n3w"
                                        << "密碼輸入錯誤!" << false;
    // "New" and "new" count as different, so the comparison of the two new passwords observes
    // case.
    QTest::newRow("new ones differ in case") << admin << "New"
                                             << "new"
                                             << "新的密碼與確認新的密碼不一樣!請重新輸入!" << false;
    QTest::newRow("an empty new password") << admin << ""
                                           << ""
                                           << "密碼變更成功!" << true;
  }
  // Checks message, boxes, focus and sign-in after one click. A mismatch of the new passwords
  // keeps the old one in its box and puts the focus on the new one; the other outcomes empty all
  // three boxes and return to the old one.
  void passwordChange() {
    QFETCH(QString, oldTyped);
    QFETCH(QString, newTyped);
    QFETCH(QString, confirmTyped);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt舊的密碼, oldTyped);
    typeOver(w.txt新的密碼, newTyped);
    typeOver(w.txt確認新的密碼, confirmTyped);
    QTest::mouseClick(w.cmd變更密碼, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({message}));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(t.ui->messages().last().icon, changed ? qn::ui::Icon::Information : qn::ui::Icon::Critical);
    // Of the three messages, only the mismatch begins with these characters, so the row needs no
    // column of its own for it.
    const bool mismatch = message.startsWith("新的密碼");
    QCOMPARE(w.txt舊的密碼->text(), mismatch ? oldTyped : QString());
    QVERIFY(w.txt新的密碼->text().isEmpty());
    QVERIFY(w.txt確認新的密碼->text().isEmpty());
    QVERIFY((mismatch ? w.txt新的密碼 : w.txt舊的密碼)->hasFocus());
    // Exactly one of the two passwords may work afterwards: the new one after a change, the
    // fixture's after a refusal.
    QCOMPARE(t.signIn("admin", newTyped), changed);
    QCOMPARE(t.signInAsAdministrator(), !changed);
    const QString stored = t.db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者]='admin'");
    QVERIFY(qn::password::isHashed(stored));
  }

  // With NULL stored there is nothing to compare, so any text typed as the old password is
  // accepted.
  void aUserWithoutAStoredPasswordNeedsNoOldOne() {
    t.db->execute("UPDATE [使用者資料] SET [密碼] = NULL WHERE [使用者]='admin'");
    frm系統維護作業 w;
    open(w);
    typeOver(w.txt舊的密碼, "anything");
    typeOver(w.txt新的密碼, "fresh");
    typeOver(w.txt確認新的密碼, "fresh");
    QTest::mouseClick(w.cmd變更密碼, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"密碼變更成功!"}));
    QVERIFY(t.signIn("admin", "fresh"));
  }

  // The row goes after the sign-in and the boxes stay empty. A missing row must not be treated
  // like the missing password above, which would let the change through.
  void aSignedInUserWhoseRowIsGoneIsRefused() {
    t.db->execute("DELETE FROM [使用者資料]");
    frm系統維護作業 w;
    open(w);
    QTest::mouseClick(w.cmd變更密碼, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList({"密碼輸入錯誤!"}));
  }

  void historyDeletionOpensModally() {
    frm系統維護作業 w;
    open(w);
    // The watch is set before the click, since the click does not return while the modal dialog is
    // open.
    qn::test::ModalWatch<qn::admin::frm歷史資料刪除> history(
        [](qn::admin::frm歷史資料刪除& h) { QCOMPARE(h.windowTitle(), QString("歷史資料刪除")); });
    QTest::mouseClick(w.scmd歷史資料刪除, Qt::LeftButton);
    QCOMPARE(history.opened, 1);
  }
};

QTEST_MAIN(TestMaintWindow)
#include "test_maintwindow.moc"
