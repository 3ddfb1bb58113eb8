/*
 * Checks the set-up of a new shop folder: that an encrypted database and its passwords are made,
 * that secrets stay out of places they should not be, and that a second run leaves existing data
 * alone. Most tests call install::setUp directly and then open the resulting database to see what
 * was stored; the last two run the set-up program as a child process and judge it by exit code,
 * output and files left. The settings file and the environment are shared by the whole process, so
 * each test starts by resetting them and works in a temporary folder of its own.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "app/installation.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/db/db.h"
#include "tests/support/programenv.h"

using namespace qn;

class TestInstallation : public QObject {
  Q_OBJECT
  QTemporaryDir config_;

  // Stands outside the private slots, so Qt Test does not run it as a test. Each test calls it
  // first, since a password or company name left by an earlier one would change what
  // install::setUp does.
  void useFreshSettings() {
    QFile::remove(settings::filePath());
    test::leaveWorkstationVariables();
  }

 private slots:
  // Qt Test calls this once before the first test, so the configuration folder is redirected
  // before useFreshSettings deletes anything.
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    password::useMinimumCost(true);
  }

  void firstInstallGeneratesPasswordsAndEncryptedDatabase() {
    useFreshSettings();
    QTemporaryDir folder;
    install::Result r = install::setUp(folder.path(), {});
    QVERIFY(r.databaseCreated);
    QVERIFY(!r.generatedAdminPassword.isEmpty());
    QString path = QDir(folder.path()).filePath("Quenlac.mdb");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this text in its 16-byte header, so its absence shows the
    // file was not written unencrypted. Opening it with the stored password below shows it is
    // still a usable database.
    QVERIFY(!f.read(16).startsWith("SQLite format 3"));
    db::Connection c(db::connectionString(folder.path(), settings::databasePassword()));
    QVERIFY(password::matches(c.scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者]='admin'"),
                              r.generatedAdminPassword));
    // The settings file holds the secrets for this user only.
    QFile conf(settings::filePath());
    QCOMPARE(conf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  }

  // Once the database holds the administrator's hash, the settings file keeps
  // no copy of the password, and a further install leaves it out too.
  void theAdministratorPasswordLeavesTheSettingsFile() {
    useFreshSettings();
    QTemporaryDir folder;
    install::Result r = install::setUp(folder.path(), {});
    QVERIFY(!r.generatedAdminPassword.isEmpty());
    QFile conf(settings::filePath());
    QVERIFY(conf.open(QIODevice::ReadOnly));
    const QByteArray text = conf.readAll();
    QVERIFY(!text.contains(r.generatedAdminPassword.toUtf8()));
    QVERIFY(!text.contains("admin_password"));
    QVERIFY(settings::adminPassword().isEmpty());
    // The database password has to stay, because later connections cannot open the file without
    // it.
    QVERIFY(!settings::databasePassword().isEmpty());
    QCOMPARE(conf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    db::Connection c(db::connectionString(folder.path(), settings::databasePassword()));
    QVERIFY(password::matches(c.scalar("SELECT [密碼] FROM [使用者資料] WHERE [使用者]='admin'"),
                              r.generatedAdminPassword));

    // A workstation set up on the existing database makes up no password.
    install::Result again = install::setUp(folder.path(), {});
    QVERIFY(again.generatedAdminPassword.isEmpty());
    QVERIFY(settings::adminPassword().isEmpty());
  }

  void anOlderSettingsFileLosesThePasswordOnTheNextSetUp() {
    useFreshSettings();
    qputenv("QUENLAC_ADMIN_PASSWORD", "kept-before");
    QTemporaryDir folder;
    install::setUp(folder.path(), {});
    // Removed so that the value read back further down comes from the settings file and not from
    // the environment.
    qunsetenv("QUENLAC_ADMIN_PASSWORD");
    {
      // The inner block matters: QSettings writes pending changes when it is destroyed, so the
      // password is on disk before it is read again.
      QSettings old(settings::filePath(), QSettings::IniFormat);
      old.setValue("database/admin_password", "kept-before");
    }
    // Confirms the planted password is really seen; without this the final check could pass on a
    // key that was never read.
    QCOMPARE(settings::adminPassword(), QString("kept-before"));
    install::setUp(folder.path(), {});
    QVERIFY(settings::adminPassword().isEmpty());
  }

  void theCompanyNameSettingNamesANewDatabasesCompany() {
    useFreshSettings();
    {
      QSettings s(settings::filePath(), QSettings::IniFormat);
      s.setValue("company/name", "晨光上光有限公司");
      s.setValue("company/phone", "02-1234");
    }
    QTemporaryDir folder;
    install::setUp(folder.path(), {});
    db::Connection c(db::connectionString(folder.path(), settings::databasePassword()));
    // The one name set fills both the company name and the billing name columns, while the phone
    // goes to its own.
    QCOMPARE(c.query("SELECT [公司名稱],[請款名稱],[電話] FROM [公司基本資料]").row(0),
             QStringList({"晨光上光有限公司", "晨光上光有限公司", "02-1234"}));
  }

  void existingDatabaseIsNeverTouched() {
    useFreshSettings();
    QTemporaryDir folder;
    install::setUp(folder.path(), {});
    {
      // The block closes this connection before set-up runs again on the same file. The changed
      // name is the marker that would be lost if the database were recreated.
      db::Connection c(db::connectionString(folder.path(), settings::databasePassword()));
      c.execute("UPDATE [公司基本資料] SET [公司名稱]='自己的公司'");
    }
    install::Result again = install::setUp(folder.path(), {});
    QVERIFY(!again.databaseCreated);
    QVERIFY(again.generatedAdminPassword.isEmpty());
    db::Connection c(db::connectionString(folder.path(), settings::databasePassword()));
    QCOMPARE(c.scalar("SELECT [公司名稱] FROM [公司基本資料]"), QString("自己的公司"));
  }

  void environmentSuppliesThePasswords() {
    useFreshSettings();
    qputenv("QUENLAC_DB_PASSWORD", "env-db-key");
    qputenv("QUENLAC_ADMIN_PASSWORD", "env-admin");
    QTemporaryDir folder;
    install::Result r = install::setUp(folder.path(), {});
    QVERIFY(r.databaseCreated);
    QVERIFY(r.generatedAdminPassword.isEmpty());
    // Opens with the literal key instead of settings::databasePassword(), which proves the
    // database was encrypted with the value from the environment.
    db::Connection c(db::connectionString(folder.path(), "env-db-key"));
    QVERIFY(password::matches(c.scalar("SELECT [密碼] FROM [使用者資料]"), "env-admin"));
    qunsetenv("QUENLAC_DB_PASSWORD");
    qunsetenv("QUENLAC_ADMIN_PASSWORD");
  }

  void setupCommandPlacesProgramAndDatabase() {
    useFreshSettings();
    QTemporaryDir folder;
    QString target = folder.filePath("shop");
    QProcess p;
    // These variables go to the child alone; the test's own environment is unchanged.
    QProcessEnvironment env = test::programEnvironment();
    env.insert("QUENLAC_DB_PASSWORD", "cmd-key");
    env.insert("QUENLAC_ADMIN_PASSWORD", "cmd-admin");
    p.setProcessEnvironment(env);
    p.start(QUENLAC_SETUP_PROGRAM, {"--folder", target});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFile::exists(QDir(target).filePath("Quenlac.mdb")));
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY(!out.contains("cmd-admin"));  // a password given is never echoed
    QVERIFY(!out.contains("cmd-key"));
    QProcess usage;
    usage.setProcessEnvironment(test::programEnvironment());
    // Without a folder argument the program ends with 2, distinct from the 1 it gives when the
    // set-up itself fails.
    usage.start(QUENLAC_SETUP_PROGRAM, {});
    QVERIFY(usage.waitForFinished(60000));
    QCOMPARE(usage.exitCode(), 2);
  }

  // Past the account's file-size limit (ulimit -f) the new database cannot
  // be written: the set-up says why in the clerk's words and ends, where the
  // kernel's signal would end it without a word, and leaves no database
  // behind. The signal is as a shell leaves it, whatever this test inherited.
  void aDatabasePastTheFileSizeLimitIsTold() {
    useFreshSettings();
    QTemporaryDir folder;
    // The set-up alone in a folder of its own: no program beside it to copy.
    const QString setup = folder.filePath("quenlac-setup");
    QVERIFY(QFile::copy(QUENLAC_SETUP_PROGRAM, setup));
    QVERIFY(QFile::setPermissions(setup, QFile::permissions(QUENLAC_SETUP_PROGRAM)));
    const QString target = folder.filePath("shop");
    QProcess p;
    QProcessEnvironment env = test::programEnvironment();
    env.insert("QUENLAC_DB_PASSWORD", "cmd-key");
    env.insert("QUENLAC_ADMIN_PASSWORD", "cmd-admin");
    // The checkers' leak report is not what this test reads.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    // Runs in the child between fork and exec, so the test process keeps its own limits. An
    // ignored signal stays ignored across exec, hence the reset to the default. Both soft and hard
    // limits are 64 * 1024 = 65536 bytes, so an ordinary account cannot raise the limit again, and
    // a write beyond that size raises SIGXFSZ or, if the signal is ignored, fails with an error.
    p.setChildProcessModifier([] {
      std::signal(SIGXFSZ, SIG_DFL);
      rlimit small{64 * 1024, 64 * 1024};
      setrlimit(RLIMIT_FSIZE, &small);
    });
    p.start(setup, {"--folder", target});
    QVERIFY(p.waitForFinished(60000));
    const QString errors = QString::fromUtf8(p.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash: death by SIGXFSZ would show
    // here as CrashExit.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(errors.contains("檔案超過這個帳號可寫入的檔案大小上限"), qPrintable(errors));
    // The filter matches part of a name, so a leftover such as Quenlac.mdb-journal would fail the
    // test too, as would a hidden file containing that name.
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden).filter("Quenlac.mdb"), QStringList());
  }
};

// Supplies main() with a QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestInstallation)
#include "test_installation.moc"
