// Work on the database file as a whole: compaction in place, compacted
// copies, the integrity check and the lock file that keeps other programs
// out while it runs. Every outcome is checked on the files: the database
// still opens with its password and passes the engine's integrity check, and
// nothing that was there is lost.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/db/db.h"
#include "platform/db/maintenance.h"
#include "tests/support/disklimit.h"
#include "tests/support/otherstation.h"
#include "tests/support/rows.h"

using namespace qn::db;
using qn::test::DiskLimit;
using qn::test::OtherWorkstation;

namespace {
const QString kKey = "s3cret;key";

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of the fixture table as one text, to compare a copy with its source.
QString contentOf(const QString& connectionString) {
  Connection c(connectionString);
  QStringList rows;
  const RecordArray a = c.query("SELECT [代號] || '|' || [內容] FROM [資料] ORDER BY [代號]");
  for (int r = 0; r < a.rowCount(); ++r) rows << a(0, r);
  return rows.join('\n');
}

bool passesIntegrityCheck(const QString& connectionString) {
  Connection c(connectionString);
  return c.scalar("PRAGMA integrity_check") == "ok";
}

// The file's path as the program records it: its folders' links resolved.
QString pathOf(const QString& connectionString) {
  return QFileInfo(ConnectionInfo::parse(connectionString).dataSource).canonicalFilePath();
}

// The identity row a database of the system carries, as the schema makes it,
// and its list of paths, where it is in use already.
void giveIdentity(const QString& connectionString) {
  Connection c(connectionString);
  c.executeScript("CREATE TABLE [資料庫識別] ([識別碼] TEXT NOT NULL, [備份來源] TEXT);"
                  "INSERT INTO [資料庫識別] ([識別碼]) VALUES (lower(hex(randomblob(16))));"
                  "CREATE TABLE [資料庫路徑] ([路徑] TEXT NOT NULL PRIMARY KEY);");
  c.execute("INSERT INTO [資料庫路徑] ([路徑]) VALUES (?)", {pathOf(connectionString)});
}
QStringList identityOf(const QString& connectionString) {
  return Connection(connectionString).query("SELECT [識別碼], ifnull([備份來源], '-') FROM [資料庫識別]").row(0);
}
QStringList pathsOf(const QString& connectionString) {
  const RecordArray r = Connection(connectionString).query("SELECT [路徑] FROM [資料庫路徑] ORDER BY [路徑]");
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
  return out;
}

// The permission bits of a file.
int modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
}  // namespace

class TestMaintenance : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> dir;
  QString path, conn;

  // Takes the foreign workstation's shared lock, the way a running program holds it.
  bool foreignSharedLockTaken() {
    const QString lock = lockFilePath(QFileInfo(path).canonicalFilePath());
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_len = 1;
    const bool ok = ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
    ::close(fd);
    return ok;
  }

 private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    path = dir->filePath("Quenlac.mdb");
    conn = connectionStringForFile(path, kKey);
    Connection c(conn, Connection::Mode::Create);
    c.executeScript("CREATE TABLE [資料] ([代號] TEXT PRIMARY KEY, [內容] TEXT); PRAGMA user_version = 3;");
    Transaction t(c);
    for (int i = 0; i < 400; ++i)
      qn::test::insertRow(
          c, "資料", {{"代號", QString("K%1").arg(i, 4, 10, QChar('0'))}, {"內容", QString(200, QChar('A' + i % 26))}});
    t.commit();
  }
  void cleanup() {
    releasePool();
    dir.reset();
  }

  void compactionShrinksTheFileAndKeepsKeyAndData() {
    {
      Connection c(conn);
      c.execute("DELETE FROM [資料] WHERE [代號] >= 'K0100'");
    }
    const QString before = contentOf(conn);
    const qint64 size = QFileInfo(path).size();
    compactInPlace(conn);
    QVERIFY(QFileInfo(path).size() < size / 2);
    QVERIFY(!bytesOf(path).startsWith("SQLite format 3"));  // still encrypted
    QCOMPARE(contentOf(conn), before);
    QVERIFY(passesIntegrityCheck(conn));
    QCOMPARE(Connection(conn).scalar("PRAGMA user_version"), QString("3"));
    QVERIFY(!QFile::exists(path + "-journal"));
  }

  void compactionOnAFullDiskLeavesTheDatabaseAsItWas() {
    {
      Connection c(conn);
      c.execute("DELETE FROM [資料] WHERE [代號] >= 'K0100'");
    }
    const QString before = contentOf(conn);
    releasePool();
    const QByteArray file = bytesOf(path);
    try {
      DiskLimit full(8 * 1024);  // the journal cannot be written
      compactInPlace(conn);
      QFAIL("compaction succeeded on a full disk");
    } catch (const Error& e) {
      QVERIFY(e.text().contains("磁碟"));
    }
    releasePool();
    QCOMPARE(bytesOf(path), file);
    QCOMPARE(contentOf(conn), before);
    QVERIFY(passesIntegrityCheck(conn));
  }

  void copyIsACompleteDatabaseWithTheSameKey() {
    const QString target = dir->filePath("備份0101.mdb");
    copyDatabase(conn, target);
    const QString copy = connectionStringForFile(target, kKey);
    QVERIFY(!bytesOf(target).startsWith("SQLite format 3"));
    QCOMPARE(contentOf(copy), contentOf(conn));
    QVERIFY(passesIntegrityCheck(copy));
    QCOMPARE(Connection(copy).scalar("PRAGMA user_version"), QString("3"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Quenlac.mdb", "Quenlac.mdb-lock", "備份0101.mdb"}));
  }

  void copyReplacesAnExistingFileOnlyWhenComplete() {
    const QString target = dir->filePath("backup.mdb");
    copyDatabase(conn, target);
    {
      Connection c(conn);
      c.execute("DELETE FROM [資料] WHERE [代號] < 'K0010'");
    }
    const QByteArray previous = bytesOf(target);

    // A disk that takes no more: the previous copy stays whole, and the
    // clerk reads why (the file-size limit the tests' disk limit sets).
    try {
      DiskLimit full(16 * 1024);
      copyDatabase(conn, target);
      QFAIL("the copy succeeded on a full disk");
    } catch (const Error& e) {
      QVERIFY2(e.words().contains("檔案超過這個帳號可寫入的檔案大小上限"), qPrintable(e.text()));
    }
    QCOMPARE(bytesOf(target), previous);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"backup.mdb", "Quenlac.mdb", "Quenlac.mdb-lock"}));

    // With room, the new copy takes its place.
    copyDatabase(conn, target);
    const QString copy = connectionStringForFile(target, kKey);
    QCOMPARE(contentOf(copy), contentOf(conn));
    QCOMPARE(Connection(copy).scalar("SELECT count(*) FROM [資料]"), QString("390"));
  }

  // A copy, new or in place of an older file, and a safety copy that
  // replaces nothing, are readable by their user alone, whatever the user's
  // own setting for new files.
  void copiesAreReadableByTheirUserAlone() {
    const QString older = dir->filePath("backup.mdb");
    {
      QFile f(older);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("an older backup");
    }
    QVERIFY(QFile::setPermissions(older, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther));
    const mode_t mask = ::umask(0);
    try {
      copyDatabase(conn, older);
      copyDatabase(conn, dir->filePath("new.mdb"));
      copyDatabase(conn, dir->filePath("safety.mdb"), false);
    } catch (...) {
      ::umask(mask);
      throw;
    }
    ::umask(mask);
    for (const char* name : {"backup.mdb", "new.mdb", "safety.mdb"}) {
      QCOMPARE(modeOf(dir->filePath(name)), 0600);
      QCOMPARE(contentOf(connectionStringForFile(dir->filePath(name), kKey)), contentOf(conn));
    }
  }

  // A copy carries the mark of a backup of the database it was taken from;
  // nothing else is a backup of that database, however much it looks like one.
  void onlyACopyOfThisDatabaseIsItsBackup_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("backup");
    QTest::newRow("a copy of this database") << "copy" << true;
    QTest::newRow("the database's file copied by hand") << "file copied" << false;
    QTest::newRow("a copy of another database, same key and tables") << "other copy" << false;
    QTest::newRow("another database, same key and tables") << "other" << false;
    QTest::newRow("a copy of this database put to use") << "put to use" << false;
    QTest::newRow("a copy under another key") << "other key" << false;
    QTest::newRow("the database itself") << "itself" << false;
    QTest::newRow("no file") << "none" << false;
  }
  void onlyACopyOfThisDatabaseIsItsBackup() {
    QFETCH(QString, kind);
    QFETCH(bool, backup);
    giveIdentity(conn);
    QString target = dir->filePath("target.mdb");
    const QString otherPath = dir->filePath("other.mdb");
    const QString other = connectionStringForFile(otherPath, kKey);
    if (kind != "itself" && kind != "none" && kind != "copy" && kind != "file copied" && kind != "put to use") {
      const QString key = kind == "other key" ? "another-key" : kKey;
      Connection c(connectionStringForFile(otherPath, key), Connection::Mode::Create);
      c.executeScript("CREATE TABLE [資料] ([代號] TEXT PRIMARY KEY, [內容] TEXT);");
    }
    if (kind == "copy" || kind == "put to use") copyDatabase(conn, target);
    if (kind == "put to use") QVERIFY(takeIntoUse(connectionStringForFile(target, kKey)));
    if (kind == "file copied") {
      releasePool();
      QVERIFY(QFile::copy(path, target));
    }
    if (kind == "other") {
      giveIdentity(other);
      releasePool();
      QVERIFY(QFile::rename(otherPath, target));
    }
    if (kind == "other copy" || kind == "other key") {
      const QString key = kind == "other key" ? "another-key" : kKey;
      giveIdentity(connectionStringForFile(otherPath, key));
      copyDatabase(connectionStringForFile(otherPath, key), target);
    }
    if (kind == "itself") target = path;
    releasePool();
    const QByteArray before = bytesOf(target);
    QCOMPARE(isBackupOf(conn, target), backup);
    QCOMPARE(bytesOf(target), before);  // only read
    releasePool();
  }

  // A copy put to use is a backup no more: it takes an identity of its own.
  // A database in use, or one without an identity, is left as it is.
  void aCopyPutToUseTakesAnIdentityOfItsOwn() {
    QVERIFY(!takeIntoUse(conn));  // no identity
    giveIdentity(conn);
    const QStringList database = identityOf(conn);
    QCOMPARE(database.value(1), QString("-"));
    QVERIFY(!takeIntoUse(conn));
    QCOMPARE(identityOf(conn), database);

    const QString copy = connectionStringForFile(dir->filePath("copy.mdb"), kKey);
    copyDatabase(conn, dir->filePath("copy.mdb"));
    QCOMPARE(identityOf(copy), QStringList({database[0], database[0]}));
    QVERIFY(takeIntoUse(copy));
    const QStringList inUse = identityOf(copy);
    QCOMPARE(inUse.value(1), QString("-"));
    QVERIFY(inUse.value(0) != database[0]);
    QCOMPARE(inUse.value(0).size(), 32);
    QVERIFY(!takeIntoUse(copy));
    QCOMPARE(identityOf(copy), inUse);
    QCOMPARE(contentOf(copy), contentOf(conn));

    // A database whose identity row went missing (an earlier conversion
    // emptied the table) gets one at its start, and keeps it.
    Connection(copy).execute("DELETE FROM [資料庫識別]");
    QVERIFY(takeIntoUse(copy));
    const QStringList renewed = identityOf(copy);
    QCOMPARE(renewed.value(0).size(), 32);
    QCOMPARE(renewed.value(1), QString("-"));
    QVERIFY(!takeIntoUse(copy));
    QCOMPARE(identityOf(copy), renewed);
  }

  // A database opened for use at a path it was never in use at takes an
  // identity of its own, once, and the path joins its list: a file copied by
  // hand to another folder (the original keeps its identity), one moved
  // there, and one of an earlier release, whose list is still empty.
  void aDatabaseAtAPathItWasNeverInUseAtTakesAnIdentityOfItsOwn_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("copied by hand to another folder") << "copied";
    QTest::newRow("moved by hand to another folder") << "moved";
    QTest::newRow("no path recorded yet") << "no path";
  }
  void aDatabaseAtAPathItWasNeverInUseAtTakesAnIdentityOfItsOwn() {
    QFETCH(QString, kind);
    giveIdentity(conn);
    const QStringList original = identityOf(conn);
    const QString originalPath = pathOf(conn), content = contentOf(conn);
    QVERIFY(!takeIntoUse(conn));
    QVERIFY(QDir(dir->path()).mkdir("elsewhere"));
    const QString elsewhere = dir->filePath("elsewhere/Quenlac.mdb");
    QString opened = conn;
    releasePool();
    if (kind == "copied") QVERIFY(QFile::copy(path, elsewhere));
    if (kind == "moved") QVERIFY(QFile::rename(path, elsewhere));
    if (kind == "no path") Connection(conn).execute("DELETE FROM [資料庫路徑]");
    else opened = connectionStringForFile(elsewhere, kKey);

    QVERIFY(takeIntoUse(opened));
    const QStringList own = identityOf(opened);
    QVERIFY(own.value(0) != original.value(0));
    QVERIFY2(own.value(0).contains(QRegularExpression("^[0-9a-f]{32}$")), qPrintable(own.value(0)));
    QCOMPARE(own.value(1), QString("-"));
    QCOMPARE(pathsOf(opened), kind == "no path" ? QStringList({originalPath})
                                                : QStringList({originalPath, pathOf(opened)}));
    // From then on every start finds it as it was.
    QVERIFY(!takeIntoUse(opened));
    QCOMPARE(identityOf(opened), own);
    if (kind == "copied") {
      QVERIFY(!takeIntoUse(conn));
      QCOMPARE(identityOf(conn), original);
      // A backup of either is no backup of the other.
      copyDatabase(conn, dir->filePath("backup.mdb"));
      QVERIFY(isBackupOf(conn, dir->filePath("backup.mdb")));
      QVERIFY(!isBackupOf(opened, dir->filePath("backup.mdb")));
    }
    QCOMPARE(contentOf(opened), content);
  }

  // Workstations that see the one shared file under paths of their own (two
  // links to it stand for two mounts): each path gives it a new identity at
  // its first start, and never again, however the starts alternate.
  void oneFileUnderTwoPathsTakesANewIdentityOncePerPath() {
    giveIdentity(conn);
    QVERIFY(QDir(dir->path()).mkdir("mnt"));
    const QString other = dir->filePath("mnt/Quenlac.mdb");
    releasePool();
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const QString there = connectionStringForFile(other, kKey);
    const QString first = identityOf(conn).value(0);
    QVERIFY(!takeIntoUse(conn));
    QVERIFY(takeIntoUse(there));
    const QString second = identityOf(there).value(0);
    QVERIFY(second != first);
    for (int round = 0; round < 3; ++round) {
      QVERIFY(!takeIntoUse(conn));
      QVERIFY(!takeIntoUse(there));
    }
    QCOMPARE(identityOf(conn).value(0), second);
    QCOMPARE(pathsOf(conn), QStringList({pathOf(conn), pathOf(there)}));
  }

  void copyRefusesTheDatabaseItsWorkFilesAndFolders_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the database") << "Quenlac.mdb";
    QTest::newRow("its name in other letters") << "QUENLAC.MDB";
    QTest::newRow("its journal") << "Quenlac.mdb-journal";
    QTest::newRow("its lock file") << "Quenlac.mdb-lock";
    QTest::newRow("a link to it") << "link.mdb";
    QTest::newRow("through a linked folder") << "linked/Quenlac.mdb";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("nothing") << "";
  }
  void copyRefusesTheDatabaseItsWorkFilesAndFolders() {
    QFETCH(QString, target);
    QFile::link(path, dir->filePath("link.mdb"));
    QFile::link(dir->path(), dir->filePath("linked"));
    QDir(dir->path()).mkdir("folder");
    const QByteArray file = bytesOf(path);
    try {
      copyDatabase(conn, target.isEmpty() ? QString() : dir->filePath(target));
      QFAIL("the copy was made");
    } catch (const Error& e) {
      QCOMPARE(e.code(), kBadTarget);
    }
    QCOMPARE(bytesOf(path), file);
    QVERIFY(!QFile::exists(path + "-journal"));
  }

  void aDamagedDatabaseIsNeverCopiedOverAGoodBackup() {
    const QString target = dir->filePath("good.mdb");
    copyDatabase(conn, target);
    const QByteArray good = bytesOf(target);
    releasePool();
    {
      // Garbage in the middle of the last page, as a failing disk leaves it.
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      f.seek(f.size() - 600);
      f.write(QByteArray(64, '\x5a'));
    }
    const QByteArray damaged = bytesOf(path);
    for (auto step : {0, 1, 2}) {
      try {
        if (step == 0) checkIntegrity(conn);
        if (step == 1) copyDatabase(conn, target);
        if (step == 2) compactInPlace(conn);
        QFAIL("a damaged database went through");
      } catch (const Error& e) {
        QCOMPARE(e.code(), kDamaged);
        QVERIFY(e.text().contains("資料庫檔案已損壞"));
      }
    }
    QCOMPARE(bytesOf(target), good);
    QCOMPARE(bytesOf(path), damaged);
  }

  void anotherProgramKeepsCompactionAndCopiesOut() {
    const QByteArray file = bytesOf(path);
    {
      OtherWorkstation other(conn);
      QVERIFY(other.running());
      for (bool copy : {false, true}) {
        try {
          if (copy)
            copyDatabase(conn, dir->filePath("b.mdb"));
          else
            compactInPlace(conn);
          QFAIL("went on while another program used the database");
        } catch (const Error& e) {
          QCOMPARE(e.code(), kInUseElsewhere);
          QVERIFY(e.text().contains("其他電腦正在使用本系統"));
        }
      }
    }
    QCOMPARE(bytesOf(path), file);
    QVERIFY(!QFile::exists(dir->filePath("b.mdb")));
    // Once it has left, both go through.
    compactInPlace(conn);
    copyDatabase(conn, dir->filePath("b.mdb"));
  }

  void thisProgramsOwnUseDoesNotCount() {
    QCOMPARE(enterDatabase(conn), Presence::Held);
    compactInPlace(conn);
    {
      ExclusiveUse alone(conn);
      // Inside, nothing else can start; a copy in the same run nests.
      QVERIFY(!foreignSharedLockTaken());
      copyDatabase(conn, dir->filePath("c.mdb"));
    }
    // Afterwards this program holds its shared mark again, and others may start.
    QVERIFY(foreignSharedLockTaken());
    {
      OtherWorkstation other(conn);
      QVERIFY_THROWS_EXCEPTION(Error, ExclusiveUse{conn});
    }
    leaveDatabase(conn);
  }

  void theLockFileTakesTheDatabasesPermissions() {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::WriteGroup | QFileDevice::ReadOther);
    QCOMPARE(enterDatabase(conn), Presence::Held);
    leaveDatabase(conn);
    const QFileInfo lock(lockFilePath(QFileInfo(path).canonicalFilePath()));
    QVERIFY(lock.exists());
    QCOMPARE(lock.permissions() & 0x0777, QFileInfo(path).permissions() & 0x0777);
  }

  void aProgramCannotStartWhileAnotherCompacts() {
    ExclusiveUse alone(conn);
    OtherWorkstation starting(conn);
    QVERIFY(!starting.running());
  }
};

QTEST_GUILESS_MAIN(TestMaintenance)
#include "test_maintenance.moc"
