// Sign-in, the password check and the sign-in register, against a fresh database.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/globals.h"
#include "core/signin.h"
#include "core/startup.h"
#include "core/sysuser.h"
#include "platform/base/clock.h"
#include "platform/base/instance.h"
#include "platform/base/password.h"
#include "platform/db/maintenance.h"
#include "schema/builder.h"
#include "tests/support/memorylimit.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using qn::test::ScriptedResponder;
using qn::test::TempDatabase;

namespace {
// Ten columns. With 管理者, 使用者 and 密碼 they make the thirteen placeholders of the INSERT in addUser,
// so a column added here needs another placeholder and another turn of the loop there.
const QString kRightsColumns =
    "[訂單作業權限],[生產管理權限],[基本資料權限],[帳務管理權限],[庫存管理權限],[其它作業權限],"
    "[電子發票權限],[人事薪資權限],[報價作業權限],[系統維護權限]";

// Writes storedPassword exactly as given: a caller passes qn::password::hash(...) for an ordinary
// user, or plain text for one whose password is still kept in the clear. The one rights value goes
// into all ten rights columns.
void addUser(const TempDatabase& db, const QString& name, const QString& admin, const QString& storedPassword,
             const QString& rights = "101") {
  QVariantList p{admin, name, storedPassword};
  for (int i = 0; i < 10; ++i) p << rights;
  db.execute("INSERT INTO [使用者資料] ([管理者],[使用者],[密碼]," + kRightsColumns +
                 ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
             p);
}

// The ID under which this session stands in SYSUSER. It is asked for at each call because it
// depends on the environment, which identityUsesUserName changes.
QString me() { return 取得登入識別碼(); }

// These texts are compared whole, punctuation included, so a change of wording in the program has
// to be made here too.
const QString kWrongKeyWords = "無法開啟資料庫: 資料庫密碼錯誤, 或檔案不是資料庫。請洽系統管理員確認資料庫密碼; 若檔案已損壞, 請以備份檔還原。";
const QString kReadOnlyWords = "資料庫檔案只能讀取, 無法寫入, 這次的作業沒有完成。請洽系統管理員開放資料庫檔案的寫入權限。";

// Gives an empty array both for an empty file and for one that cannot be opened. The log tests
// expect text, so a log that was never written fails them.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a text holds a Latin letter: none of the engine's English reaches the clerk.
bool hasLatin(const QString& text) {
  // Looks only for the unaccented letters A to Z. Digits, punctuation and Chinese text pass.
  for (QChar c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return false;
}
}

// Each test starts from the rows, clock and globals that init sets up, then either calls the
// sign-in functions directly or drives the window by keyboard. Outcomes are read in four places:
// the return code, the g... globals, the boxes recorded by ui, and the tables through db. The
// database lives for the whole run, so whatever a test changes in it stays until init undoes it;
// ui is new for each test, so counts of messages start from zero.
class TestSignIn : public QObject {
  Q_OBJECT

  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // Shows the window and waits until it has the keyboard.
  void open(QWidget& w) {
    // QVERIFY returns only from this helper when it fails; the calling test goes on with its next
    // line.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }

  // Focus is set first because attempt checks where it moves afterwards.
  void typeInto(QWidget* w, const QString& text) {
    w->setFocus();
    // Selecting the old text makes the typed text replace it. Without this a second attempt in the
    // same window would add to the name left by the first.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    QTest::keyClicks(w, text);
  }

  // Picks a name and a password in the window and presses Enter.
  void attempt(frm登入畫面& w, const QString& name, const QString& pw) {
    typeInto(w.cbo名稱->lineEdit(), name);
    QTest::keyClick(w.cbo名稱->lineEdit(), Qt::Key_Return);  // Enter moves on to the password
    // Proves that Enter in the name field moved the focus by itself; the typeInto that follows
    // sets the focus anyway and would hide a failure.
    QCOMPARE(QApplication::focusWidget(), w.txt密碼);
    typeInto(w.txt密碼, pw);
    QTest::keyClick(w.txt密碼, Qt::Key_Return);
  }

 private slots:
  // One database for the whole run; each test starts from the same rows.
  void initTestCase() { db = std::make_unique<TempDatabase>(); }
  void cleanupTestCase() { db.reset(); }
  void init() {
    qn::core::resetGlobals();
    // A fixed time makes the register's texts predictable: this one is written as date 0981221 and
    // time PM 02:15:07.
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(14, 15, 7)));
    // Several tests create the trigger refuse and leave it in place. Left standing, it would
    // refuse every later insert into SYSUSER.
    db->execute("DROP TRIGGER IF EXISTS refuse");
    db->execute("DELETE FROM [SYSUSER]");
    // The admin row is spared because nothing here inserts it, and windowListsAdministratorsFirst
    // expects it in the list.
    db->execute("DELETE FROM [使用者資料] WHERE [使用者] <> 'admin'");
    db->execute("DELETE FROM [設定]");
    db->execute("INSERT INTO [設定] ([設定值]) VALUES (1)");
    ui = std::make_unique<ScriptedResponder>();
    // Set again for each test, since some point it at a wrong key, a missing folder or a copy of
    // the database.
    g連線字串 = db->connectionString();
    // The ordinary user of most tests: no administrator, password kept as a hash, and rights 1010,
    // which differs from addUser's default so that a match shows the stored value was read.
    addUser(*db, "clerk", "N", qn::password::hash("secret"), "1010");
  }
  void cleanup() {
    ui.reset();
    qn::clock::clear();
  }

  // ---- the password check ----

  void check_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("user");
    QTest::newRow("accepted") << "clerk" << "secret" << 0 << "clerk";
    QTest::newRow("name in other case keeps the typed name") << "CLERK" << "secret" << 0 << "CLERK";
    QTest::newRow("blanks around the typed password") << "clerk" << " secret " << 0 << "clerk";
    QTest::newRow("password case counts") << "clerk" << "Secret" << 9 << "";
    QTest::newRow("wrong password") << "clerk" << "nope" << 9 << "";
    QTest::newRow("empty password") << "clerk" << "" << 9 << "";
    QTest::newRow("unknown user") << "nobody" << "secret" << 1 << "";
  }
  void check() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, result);
    QFETCH(QString, user);
    QCOMPARE(檢查使用者密碼(name, password), result);
    QCOMPARE(g使用者, user);
    if (result == 0) {
      // A user who is no administrator gets this marker in g管理者 in place of a name.
      QCOMPARE(g管理者, QString("*****"));
      QVERIFY(!qn::core::isAdministrator());
      // The first and the last of the ten rights columns stand for all of them.
      QCOMPARE(g訂單作業權限, QString("1010"));
      QCOMPARE(g系統維護權限, QString("1010"));
    } else {
      QVERIFY(g訂單作業權限.isEmpty());
    }
    // The check reports a refusal by its code alone; the boxes about a wrong name or password
    // appear only when the window is used.
    QVERIFY(ui->messages().isEmpty());
  }

  // The stored rights are 0, yet all ten globals must read as twenty ones, so for an administrator
  // the flag Y decides and the columns do not.
  void administratorGetsEveryRight() {
    addUser(*db, "boss", "Y", qn::password::hash("pw"), "0");
    QCOMPARE(檢查使用者密碼("boss", "pw"), 0);
    QVERIFY(qn::core::isAdministrator());
    QCOMPARE(g管理者, QString("boss"));
    for (const QString* r : {&g訂單作業權限, &g生產管理權限, &g基本資料權限, &g帳務管理權限, &g其它作業權限,
                             &g庫存管理權限, &g系統維護權限, &g人事薪資權限, &g電子發票權限, &g報價作業權限})
      QCOMPARE(*r, QString(20, '1'));
  }

  // Only a capital Y makes an administrator. The second row takes the marker itself as its name:
  // g使用者 is then *****, and if g管理者 held the same marker the two would be equal, as they are for a
  // real administrator.
  void administratorFlagIsExact_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flag");
    QTest::newRow("lower-case y") << "lower" << "y";
    QTest::newRow("a user named like the marker") << "*****" << "N";
    QTest::newRow("empty flag") << "plain" << "";
  }
  void administratorFlagIsExact() {
    QFETCH(QString, name);
    QFETCH(QString, flag);
    addUser(*db, name, flag, qn::password::hash("pw"), "10");
    QCOMPARE(檢查使用者密碼(name, "pw"), 0);
    QVERIFY(!g是管理者);
    QVERIFY(!qn::core::isAdministrator());
    QVERIFY(g管理者 != g使用者);
    QCOMPARE(g訂單作業權限, QString("10"));
  }

  void legacyClearPasswordIsRehashed() {
    // The stored text ends in two blanks, but the password is accepted without them below.
    addUser(*db, "old", "N", "legacy  ");
    // A wrong password must not trigger the rehash, so the clear text is still there afterwards.
    QCOMPARE(檢查使用者密碼("old", "wrong"), 9);
    QCOMPARE(db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'old'"), QString("legacy"));

    QCOMPARE(檢查使用者密碼("old", "legacy"), 0);
    QString stored = db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'old'");
    QVERIFY(qn::password::isHashed(stored));
    QVERIFY(!stored.contains("legacy"));
    // This second sign-in is checked against the hash that the first one stored, which shows that
    // the new value works and not just that it looks like a hash.
    QCOMPARE(檢查使用者密碼("old", "legacy"), 0);
    QCOMPARE(檢查使用者密碼("old", "other"), 9);
  }

  // A missing row, a null, zero, a negative number and text all fall back to a factor of 1; only a
  // positive number such as 2.5 is taken as stored.
  void priceFactor_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("row");
    QTest::addColumn<double>("factor");
    QTest::newRow("no row") << QVariant() << false << 1.0;
    QTest::newRow("stored") << QVariant(2.5) << true << 2.5;
    QTest::newRow("null") << QVariant() << true << 1.0;
    QTest::newRow("zero") << QVariant(0.0) << true << 1.0;
    QTest::newRow("negative") << QVariant(-3.0) << true << 1.0;
    QTest::newRow("not a number") << QVariant("abc") << true << 1.0;
  }
  void priceFactor() {
    QFETCH(QVariant, stored);
    QFETCH(bool, row);
    QFETCH(double, factor);
    db->execute("DELETE FROM [設定]");
    if (row) db->execute("INSERT INTO [設定] ([設定值]) VALUES (?)", {stored});
    // A value no row expects. If the check left the global alone instead of setting it, 77 would
    // remain and the comparison would fail.
    g設定值 = 77;
    QCOMPARE(檢查使用者密碼("clerk", "secret"), 0);
    QCOMPARE(g設定值, factor);
  }

  // The clerk reads what happened and what to do; the engine's own words
  // are kept for the administrator, out of the box.
  void databaseErrorIsShown() {
    // The right folder with a wrong key: the file is found but cannot be read as a database. The
    // result is 9, the same code as for a wrong password, and the box tells the two apart.
    g連線字串 = qn::db::connectionString(db->folder(), "wrong key");
    QCOMPARE(檢查使用者密碼("clerk", "secret"), 9);
    QCOMPARE(ui->lastTitle(), QString("檢查使用者密碼錯誤"));
    QCOMPARE(ui->lastText(), kWrongKeyWords);
    QCOMPARE(ui->messages().last().detail, QString("file is encrypted or is not a database"));
    QVERIFY(g使用者.isEmpty());
  }

  // A failure of the password code itself (the hash of a password kept in
  // the clear finds no memory for its work) is told in the clerk's words;
  // the code's own English goes with the box to the message log.
  void thePasswordCodesOwnFailureIsToldInTheClerksWords() {
    QTemporaryDir logs;
    const QString log = QDir(logs.path()).filePath("messages.log");
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    addUser(*db, "old", "N", "legacy");
    // The hash a sign-in makes (64 MB of work), not the tests' cheapest.
    qn::password::useMinimumCost(false);
    // Runs however the test ends, also when a failed QVERIFY returns early, so the costly hash and
    // the log setting do not reach later tests.
    const auto restore = qScopeGuard([] {
      qn::password::useMinimumCost(true);
      qunsetenv("QUENLAC_MESSAGE_LOG");
    });
    // Not a code the check returns in these tests, so the comparison below cannot pass by
    // accident.
    int result = -1;
    {
      // 16 << 20 is 16 MiB, well under the 64 MB the hash asks for. The limit is confined to this
      // block, so the comparisons that follow are not subject to it.
      const qn::test::MemoryLimit full(16 << 20);
      QVERIFY(full.isSet());
      result = 檢查使用者密碼("old", "legacy");
    }
    QCOMPARE(result, 9);
    QVERIFY(g使用者.isEmpty());
    QCOMPARE(ui->messages().size(), 1);
    const qn::ui::Message& shown = ui->messages().first();
    QCOMPARE(shown.title, QString("檢查使用者密碼錯誤"));
    QCOMPARE(shown.text, QString("程式內部發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    QCOMPARE(shown.icon, qn::ui::Icon::Critical);
    QCOMPARE(shown.detail, QString("password hashing ran out of memory"));
    // One line per box, with four fields parted by tabs: title, text, button and detail.
    QCOMPARE(QString::fromUtf8(bytesOf(log)),
             QString("檢查使用者密碼錯誤\t程式內部發生錯誤, 這次的作業沒有完成。請洽系統管理員。\t確定\t"
                     "password hashing ran out of memory\n"));
    // Nothing was stored in its place: the password is still the one kept.
    QCOMPARE(db->scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'old'"), QString("legacy"));
  }

  // ---- the start, before sign-in ----

  // A database of an earlier release gets what it lacks before anyone signs in.
  void startUpgradesAnOldDatabase() {
    // Makes the current database look old: an index is taken away and the version set back to 1.
    // The upgrade has to restore both.
    db->execute("DROP INDEX [ix_訂單作業_客戶代號]");
    db->execute("PRAGMA user_version = 1");
    g連線字串 = db->connectionString();
    QVERIFY(qn::core::upgradeDatabase());
    QVERIFY(ui->messages().isEmpty());
    QCOMPARE(db->scalar("PRAGMA user_version"), QString::number(qn::schema::kVersion));
    QCOMPARE(db->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'ix_訂單作業_客戶代號'"), QString("1"));
  }

  // A backup restored over the database (it carries the mark of a backup of
  // the database it was taken from) is a backup no more once the program
  // starts on it: it takes an identity of its own.
  void startTakesARestoredBackupIntoUse() {
    // Yields identity and backup source in one text, with - for a null source. A database in use
    // therefore reads as its identity followed by :-.
    const QString identity = "SELECT [識別碼] || ':' || ifnull([備份來源], '-') FROM [資料庫識別]";
    const QString before = db->scalar("SELECT [識別碼] FROM [資料庫識別]");
    // A source equal to the database's own identity is the mark of a backup.
    db->execute("UPDATE [資料庫識別] SET [備份來源] = [識別碼]");
    g連線字串 = db->connectionString();
    QVERIFY(qn::core::upgradeDatabase());
    QVERIFY(ui->messages().isEmpty());
    const QString after = db->scalar(identity);
    // The source must be cleared and the identity replaced; clearing the source alone would leave
    // two databases with the same identity.
    QVERIFY2(after.endsWith(":-") && !after.startsWith(before), qPrintable(after));
    // A database in use keeps its identity at every start.
    QVERIFY(qn::core::upgradeDatabase());
    QCOMPARE(db->scalar(identity), after);
  }

  // The start installs the wait notice and takes the wait limit from the installation's settings.
  void startTakesTheWaitLimitFromTheSettings_data() {
    // The setting is in seconds and the limit in milliseconds, so 5 becomes 5000. Without a
    // setting, or with one that is no number, the limit is 20000.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("limit");
    QTest::newRow("unset") << "" << 20000;
    QTest::newRow("five seconds") << "5" << 5000;
    QTest::newRow("not a number") << "soon" << 20000;
  }
  void startTakesTheWaitLimitFromTheSettings() {
    QFETCH(QString, setting);
    QFETCH(int, limit);
    QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The unset case writes no file at all, rather than a file with an empty value.
    if (!setting.isEmpty()) {
      QDir().mkpath(config.path() + "/quenlac");
      QFile f(config.path() + "/quenlac/installation.conf");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("[database]\nwait_seconds=" + setting.toUtf8() + "\n");
    }
    qn::db::setWaitLimit(20000);
    qn::core::watchDatabaseWaits();
    // The limit is read first, then hook, limit and environment are put back, and only then is it
    // compared, so a failed comparison leaves nothing changed for later tests.
    const int taken = qn::db::waitLimit();
    qn::db::setWaitHook({});
    qn::db::setWaitLimit(20000);
    // A null value means the variable was not set before, which is not the same as set but empty;
    // it is removed again in that case.
    if (before.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", before);
    QCOMPARE(taken, limit);
  }

  void startSaysWhyTheDatabaseCannotBeUpgraded() {
    g連線字串 = qn::db::connectionString(db->folder(), "wrong key");
    QVERIFY(!qn::core::upgradeDatabase());
    QCOMPARE(ui->lastTitle(), QString("開啟資料庫錯誤"));
    QVERIFY(ui->lastText().startsWith("無法開啟資料庫: 資料庫密碼錯誤, 或檔案不是資料庫。"));
  }

  // A database this workstation may only read (a read-only share, a user
  // allowed to read it), copied to a path it was never in use at: the
  // program starts on it and the clerk signs in, a user whose password is
  // still kept in the clear too, and nothing of the file changes; the first
  // start that can write it takes it into use. A database of an earlier
  // release cannot be brought up to this one there, and says so.
  void startOnADatabaseThatCanOnlyBeRead_data() {
    QTest::addColumn<bool>("earlier");
    QTest::newRow("of this release") << false;
    QTest::newRow("of an earlier release") << true;
  }
  void startOnADatabaseThatCanOnlyBeRead() {
    QFETCH(bool, earlier);
    addUser(*db, "old", "N", "legacy");
    const QString identity = db->scalar("SELECT [識別碼] FROM [資料庫識別]");
    QTemporaryDir share;
    const QString file = QDir(share.path()).filePath("Quenlac.mdb");
    // The pool is released before the copy, and again once the version has been set, so that no
    // pooled connection is at work on a file while it is copied or its bytes are read.
    qn::db::releasePool();
    QVERIFY(QFile::copy(db->path(), file));
    g連線字串 = qn::db::connectionString(share.path(), TempDatabase::kPassword);
    if (earlier) qn::db::Connection(g連線字串).execute("PRAGMA user_version = 1");
    qn::db::releasePool();
    // Readable by everyone, writable by nobody (root meets the permissions as anyone else).
    QVERIFY(QFile::setPermissions(share.path(), QFile::permissions(share.path()) | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = bytesOf(file);
    {
      qn::test::OrdinaryUser reader;
      // Checks the premise first: if the file could be written here, the rest would prove nothing
      // about reading only.
      QVERIFY2(!QFile(file).open(QIODevice::ReadWrite), "the file should not be writable here");
      QVERIFY2(QFile(file).open(QIODevice::ReadOnly), "the file should be readable here");
      if (earlier) {
        QVERIFY(!qn::core::upgradeDatabase());
        QCOMPARE(ui->lastTitle(), QString("開啟資料庫錯誤"));
        QCOMPARE(ui->lastText(), kReadOnlyWords);
        QCOMPARE(ui->messages().last().detail, QString("attempt to write a readonly database"));
      } else {
        // The guard on messages() keeps last() from being called on an empty list while the
        // failure text is put together.
        QVERIFY2(qn::core::upgradeDatabase(), qPrintable(ui->lastText() + " / " + (ui->messages().isEmpty() ? QString() : ui->messages().last().detail)));
        QVERIFY(ui->messages().isEmpty());
        {
          frm登入畫面 w;
          open(w);
          attempt(w, "clerk", "secret");
          QVERIFY2(ui->messages().isEmpty(), qPrintable(ui->texts().join(" | ")));
          QVERIFY(g登入成功);
        }
        // The clear password is accepted although its hash cannot be stored. The register calls
        // below likewise answer 0 without writing; the comparison of bytes after the block
        // confirms it.
        QCOMPARE(檢查使用者密碼("old", "legacy"), 0);
        QCOMPARE(處理登入人數(true), 0);
        QCOMPARE(處理登入人數(false), 0);
        QVERIFY(ui->messages().isEmpty());
      }
      // Connections opened while the file was read-only are let go before the rights change, so
      // the writing steps below do not get one of them back.
      qn::db::releasePool();
    }
    QCOMPARE(bytesOf(file), before);
    // The database of an earlier release ends here, as it was only to be refused and left
    // untouched.
    if (earlier) return;

    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(qn::core::upgradeDatabase());
    QVERIFY(ui->messages().isEmpty());
    qn::db::Connection c(g連線字串);
    const QString taken = c.scalar("SELECT [識別碼] || ':' || ifnull([備份來源], '-') FROM [資料庫識別]");
    // The copy lies at a path where it was never in use, so the first start that can write gives
    // it an identity other than the one it was copied with.
    QVERIFY2(taken.endsWith(":-") && !taken.startsWith(identity), qPrintable(taken));
    // The path is stored in canonical form; the temporary folder may be reached through a symbolic
    // link, and the plain path would then not match.
    QVERIFY(c.exists("SELECT 1 FROM [資料庫路徑] WHERE [路徑] = ?", {QFileInfo(file).canonicalFilePath()}));
    // The password kept in the clear is stored as its hash at the first sign-in that can write.
    QCOMPARE(檢查使用者密碼("old", "legacy"), 0);
    QVERIFY(qn::password::isHashed(c.scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者] = 'old'")));
  }

  // The boxes of the start say what happened and what to do in the clerk's
  // words; the engine's own words go with the box to the message log, which
  // never holds the database's password.
  void theStartsBoxesLeaveTheEnginesWordsToTheLog_data() {
    // The step chooses how the failure is brought about: a wrong key for open and check, a trigger
    // that refuses the insert for register.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::newRow("opening the database") << "open" << "開啟資料庫錯誤"
                                          << "file is encrypted or is not a database";
    QTest::newRow("the password check") << "check" << "檢查使用者密碼錯誤" << "file is encrypted or is not a database";
    QTest::newRow("the sign-in register") << "register" << "處理登入人數錯誤" << "register refused";
  }
  void theStartsBoxesLeaveTheEnginesWordsToTheLog() {
    QFETCH(QString, step);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QTemporaryDir logs;
    const QString log = QDir(logs.path()).filePath("messages.log");
    qputenv("QUENLAC_MESSAGE_LOG", log.toUtf8());
    // A distinctive text, so that a search of the log finds it if it ever gets there.
    const QString wrongKey = "the-wrong-key-42";
    if (step == "register") {
      db->execute("CREATE TRIGGER refuse BEFORE INSERT ON [SYSUSER] BEGIN SELECT RAISE(ABORT, 'register refused'); END");
      QCOMPARE(處理登入人數(true), 9);
    } else {
      g連線字串 = qn::db::connectionString(db->folder(), wrongKey);
      if (step == "open") QVERIFY(!qn::core::upgradeDatabase());
      else QCOMPARE(檢查使用者密碼("clerk", "secret"), 9);
    }
    qunsetenv("QUENLAC_MESSAGE_LOG");
    QCOMPARE(ui->messages().size(), 1);
    const qn::ui::Message& shown = ui->messages().first();
    QCOMPARE(shown.title, title);
    QVERIFY2(!hasLatin(shown.text), qPrintable(shown.text));
    // The register fails for another reason than the key, so its text is only checked for Latin
    // letters.
    if (step != "register") QCOMPARE(shown.text, kWrongKeyWords);
    // Only the beginning is compared, which leaves room for anything added after the engine's
    // message.
    QVERIFY2(shown.detail.startsWith(detail), qPrintable(shown.detail));
    const QString logged = QString::fromUtf8(bytesOf(log));
    QCOMPARE(logged.split('\n', Qt::SkipEmptyParts).size(), 1);
    const QStringList fields = logged.trimmed().split('\t');
    // Must hold before the fields are read by index below.
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields[0], title);
    QCOMPARE(fields[2], QString("確定"));
    QVERIFY2(fields[3].startsWith(detail), qPrintable(logged));
    QVERIFY(!logged.contains(wrongKey));
    QVERIFY(!logged.contains(TempDatabase::kPassword));
  }

  // ---- the sign-in window ----

  void windowListsAdministratorsFirst() {
    addUser(*db, "zed", "Y", qn::password::hash("pw"));
    addUser(*db, "amy", "N", qn::password::hash("pw"));
    frm登入畫面 w;
    open(w);
    QStringList names;
    for (int i = 0; i < w.cbo名稱->count(); ++i) names << w.cbo名稱->itemText(i);
    // Administrators come first, then the others, each group by name. The rows were added as
    // clerk, zed, amy, so the list is not simply in the order of insertion.
    QCOMPARE(names, QStringList({"admin", "zed", "amy", "clerk"}));
    QCOMPARE(w.cbo名稱->currentText(), QString("admin"));
    QCOMPARE(w.windowTitle(), QString("登入畫面"));
    QCOMPARE(w.lblVER->text(), QString("v98.12.21"));
    QCOMPARE(w.txt密碼->maxLength(), 20);
    QCOMPARE(w.txt密碼->echoMode(), QLineEdit::Password);
  }

  void emptyUserTableKeepsAdmin() {
    // Removes admin as well, yet the window still offers that name. Signing in with it is then
    // refused as an unknown user and the window stays open.
    db->execute("DELETE FROM [使用者資料]");
    frm登入畫面 w;
    open(w);
    QCOMPARE(w.cbo名稱->currentText(), QString("admin"));
    QTest::keyClicks(w.txt密碼, "x");
    QTest::keyClick(w.txt密碼, Qt::Key_Return);
    QCOMPARE(ui->lastText(), QString("無此使用者, 請重新輸入!"));
    QCOMPARE(ui->lastTitle(), QString("登入錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Information);
    QVERIFY(w.isVisible());
  }

  void successSignsInAndRegisters() {
    frm登入畫面 w;
    open(w);
    attempt(w, "nobody", "x");
    QCOMPARE(ui->lastText(), QString("無此使用者, 請重新輸入!"));
    // An unknown name sends the user back to the name field. The combo box itself is expected here
    // because its line edit hands the focus to it.
    QCOMPARE(QApplication::focusWidget(), w.cbo名稱);
    attempt(w, "clerk", "bad");
    QCOMPARE(ui->lastText(), QString("密碼錯誤, 請再試一次!"));
    // Drops the boxes of the two failures, so that the empty list below speaks only for the third
    // attempt.
    ui->clear();
    attempt(w, "Clerk", "secret");
    QVERIFY(ui->messages().isEmpty());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(g登入成功);
    // The name is found regardless of case but kept as typed: Clerk, not the stored clerk.
    QCOMPARE(g使用者, QString("Clerk"));
    QCOMPARE(db->scalar("SELECT count(*) FROM [SYSUSER] WHERE [ID] = ?", {me()}), QString("1"));
  }

  void thirdFailureEnds() {
    frm登入畫面 w;
    open(w);
    attempt(w, "clerk", "bad");
    // An unknown name and a wrong password count alike. The third failure shows only the closing
    // message, not the usual one for its kind.
    attempt(w, "nobody", "bad");
    QVERIFY(w.isVisible());
    attempt(w, "clerk", "bad");
    QCOMPARE(ui->texts(), QStringList({"密碼錯誤, 請再試一次!", "無此使用者, 請重新輸入!", "已錯誤三次, 跳離!"}));
    QCOMPARE(ui->lastTitle(), QString("登入錯誤"));
    QVERIFY(w.已跳離());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!g登入成功);
  }

  // A check that passed but whose registration failed does not count, and
  // does not save the user from the third failure either.
  void failuresCountWhateverCameBetween() {
    frm登入畫面 w;
    open(w);
    attempt(w, "clerk", "bad");
    attempt(w, "clerk", "bad");
    // Lets the password check pass but makes the registration fail. The count goes 2, still 2,
    // then 3 with the next wrong password, which ends the window.
    db->execute("CREATE TRIGGER refuse BEFORE INSERT ON [SYSUSER] BEGIN SELECT RAISE(ABORT, 'locked'); END");
    attempt(w, "clerk", "secret");
    QCOMPARE(ui->lastTitle(), QString("處理登入人數錯誤"));
    QVERIFY(w.isVisible());
    QVERIFY(!g登入成功);
    QCOMPARE(w.失敗次數(), 2);
    attempt(w, "clerk", "bad");
    QCOMPARE(ui->lastText(), QString("已錯誤三次, 跳離!"));
    QCOMPARE(w.result(), int(QDialog::Rejected));
  }

  void cancelEndsWithoutSignIn() {
    frm登入畫面 w;
    open(w);
    // A click on Picture2 closes the window as rejected, and nothing is written to the register.
    QTest::mouseClick(w.Picture2, Qt::LeftButton);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!g登入成功);
    QCOMPARE(db->scalar("SELECT count(*) FROM [SYSUSER]"), QString("0"));
  }

  // ---- the register ----

  void firstSignInOfTheDayEmptiesTheRegister() {
    // Both rows bear the day before the test clock's date. The first sign-in of a new day removes
    // them all, another computer's included, and leaves only its own fresh row.
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "PC9\\a"}, {"IDATE", "0981220"}, {"ITIME", "PM 05:00:00"}});
    qn::test::insertRow(*db, "SYSUSER", {{"ID", me()}, {"IDATE", "0981220"}, {"ITIME", "AM 08:00:00"}});
    QCOMPARE(處理登入人數(true), 0);
    auto rows = db->query("SELECT [ID], [IDATE], [ITIME] FROM [SYSUSER]");
    QCOMPARE(rows.rowCount(), 1);
    // The year counts from 1911 and has three digits: 2009 - 1911 = 98, written 098. The time
    // 14:15:07 becomes PM 02:15:07.
    QCOMPARE(rows.row(0), QStringList({me(), "0981221", "PM 02:15:07"}));
    QCOMPARE(取得登入人數(), 1);
  }

  void laterSignInSameDayReplacesOwnRowOnly() {
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "PC9\\a"}, {"IDATE", "0981221"}, {"ITIME", "AM 09:00:00"}});
    QCOMPARE(處理登入人數(true), 0);
    // Another time on the same day, five past midnight. The row must take the new time, AM
    // 12:05:00, and there must still be just one row for this session beside PC9\a.
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(0, 5, 0)));
    QCOMPARE(處理登入人數(true), 0);
    QCOMPARE(取得登入人數(), 2);
    QCOMPARE(db->scalar("SELECT [ITIME] FROM [SYSUSER] WHERE [ID] = ?", {me()}), QString("AM 12:05:00"));
    // Signing out removes this session's row and leaves the other.
    QCOMPARE(處理登入人數(false), 0);
    QCOMPARE(取得登入人數(), 1);
    QCOMPARE(db->scalar("SELECT [ID] FROM [SYSUSER]"), QString("PC9\\a"));
  }

  // The steps of a sign-in stand or fall together.
  void failedSignInLeavesRegisterAsItWas() {
    // The row is from the day before, so a sign-in would empty it out. It must still be there
    // after the refused insert, which shows that the removal is undone along with it.
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "PC9\\a"}, {"IDATE", "0981220"}, {"ITIME", "PM 05:00:00"}});
    db->execute("CREATE TRIGGER refuse BEFORE INSERT ON [SYSUSER] BEGIN SELECT RAISE(ABORT, 'locked'); END");
    QCOMPARE(處理登入人數(true), 9);
    QCOMPARE(ui->lastTitle(), QString("處理登入人數錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(db->scalar("SELECT [ID] FROM [SYSUSER]"), QString("PC9\\a"));
  }

  void countFailsQuietly() {
    g連線字串 = qn::db::connectionString(db->folder() + "/missing", "x");
    // A count that fails is told by -1 alone, whereas a failed registration also shows a box.
    QCOMPARE(取得登入人數(), -1);
    QVERIFY(ui->messages().isEmpty());
  }

  void identityUsesUserName() {
    QByteArray saved = qgetenv("USERNAME");
    qputenv("USERNAME", "clerk1");
    QCOMPARE(取得登入識別碼(), qn::computerName() + "\\clerk1");
    // Without USERNAME the name is taken from USER.
    qunsetenv("USERNAME");
    QCOMPARE(取得登入識別碼(), qn::computerName() + "\\" + qEnvironmentVariable("USER"));
    // If USERNAME was not set before, it stays removed, as it was at the start.
    if (!saved.isNull()) qputenv("USERNAME", saved);
  }

  // The 12-hour clock with AM or PM in front. The edges are the hours written as 12: 00:30 is AM
  // 12:30:00 and 12:00:01 is PM 12:00:01.
  void registerTimes_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("afternoon") << QTime(14, 15, 7) << "PM 02:15:07";
    QTest::newRow("after midnight") << QTime(0, 30, 0) << "AM 12:30:00";
    QTest::newRow("noon") << QTime(12, 0, 1) << "PM 12:00:01";
    QTest::newRow("morning") << QTime(9, 5, 0) << "AM 09:05:00";
  }
  void registerTimes() {
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(qn::core::registerTime(time), text);
    // The way back must give the seconds since midnight: AM 12:30:00 is 1800, not 45000, and PM
    // 12:00:01 is 43201.
    QCOMPARE(qn::core::registerSeconds(text), time.msecsSinceStartOfDay() / 1000);
  }

  void listOrdersByTimeOfDay() {
    // Added out of order, with times whose texts sort wrongly: PM 01:00:00 comes before PM
    // 12:05:00 as text, but is 46800 seconds against 43500.
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "D\\d"}, {"IDATE", "0981221"}, {"ITIME", "PM 01:00:00"}});
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "C\\c"}, {"IDATE", "0981221"}, {"ITIME", "PM 12:05:00"}});
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "B\\b"}, {"IDATE", "0981221"}, {"ITIME", "AM 11:59:00"}});
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "A\\a"}, {"IDATE", "0981221"}, {"ITIME", "AM 12:30:00"}});
    // Early in the day but on a later date, so it must come last: the date goes before the time.
    // Its year 100 also needs all three digits, where 098 is shown as 98.
    qn::test::insertRow(*db, "SYSUSER", {{"ID", "E\\e"}, {"IDATE", "1000105"}, {"ITIME", "AM 08:00:00"}});
    frm登入人數 w;
    w.show();
    QStringList lines;
    for (int i = 0; i < w.lstUser->count(); ++i) lines << w.lstUser->item(i)->text();
    QCOMPARE(lines, QStringList({"98/12/21  AM 12:30:00    A\\a", "98/12/21  AM 11:59:00    B\\b",
                                 "98/12/21  PM 12:05:00    C\\c", "98/12/21  PM 01:00:00    D\\d",
                                 "100/01/05  AM 08:00:00    E\\e"}));
    QCOMPARE(w.windowTitle(), QString("登入人數"));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // ---- start-up ----

  void secondCopyEndsSilently() {
    QTemporaryDir dir;
    QByteArray lock = (dir.path() + "/quenlac.lock").toUtf8();
    qputenv("QUENLAC_LOCK_FILE", lock);
    qputenv("QUENLAC_DB_PASSWORD", "k");
    // Holds the lock to the end of the test, so Main below finds itself the second copy. The lock
    // file's path has to be in the environment before this.
    qn::SingleInstance first;
    QVERIFY(first.isFirst());
    QVERIFY(!qn::SingleInstance().isFirst());
    bool shown = false;
    QTimer guard;
    // Looks for a modal window every 20 ms. Closing it keeps a Main that does show one from
    // waiting forever, and shown records that it happened.
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        shown = true;
        m->close();
      }
    });
    guard.start(20);
    // Set to true beforehand, so that false afterwards shows Main has reset it.
    g登入成功 = true;
    QCOMPARE(Main(*qApp), 0);
    QVERIFY(!shown);
    QVERIFY(!g登入成功);
    QCOMPARE(g資料庫密碼, QString("k"));
    // Read at the start, the password is no longer in the environment.
    QVERIFY(!qEnvironmentVariableIsSet("QUENLAC_DB_PASSWORD"));
    QVERIFY(g連線字串.startsWith("Provider=Microsoft.Jet.OLEDB.4.0;Data Source="));
    QVERIFY(g連線字串.endsWith("/Quenlac.mdb;Jet OLEDB:Database Password=k"));
    QCOMPARE(g表格背景色, QString("12632064"));
    // The colour is a number with red in the lowest byte: 12632064 = 0 + 256 * 192 + 65536 * 192,
    // hence red 0, green 192, blue 192.
    QCOMPARE(qn::core::colourOf(g表格背景色), QColor(0, 192, 192));
    QCOMPARE(g格線色, QString::number(255 + 256 * 74 + 65536 * 74));
    qunsetenv("QUENLAC_LOCK_FILE");
    qunsetenv("QUENLAC_DB_PASSWORD");
  }
};

// Supplies the main function with the application object the windows need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSignIn)
#include "test_signin.moc"
