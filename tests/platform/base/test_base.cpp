#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/decimal.h"

#include "platform/base/clock.h"
#include "platform/base/instance.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/base/tablefiles.h"
#include "platform/base/units.h"
#include "tests/support/ordinaryuser.h"

class TestBase : public QObject {
  Q_OBJECT
  QTemporaryDir config_;

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    qunsetenv("QUENLAC_DB_PASSWORD");
    qunsetenv("QUENLAC_ADMIN_PASSWORD");
    qn::password::useMinimumCost(true);
  }

  void clockCanBeFixed() {
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(14, 15, 7)));
    QCOMPARE(qn::clock::today(), QDate(2009, 12, 21));
    QCOMPARE(qn::clock::time(), QTime(14, 15, 7));
    qn::clock::clear();
    QVERIFY(qAbs(qn::clock::now().secsTo(QDateTime::currentDateTime())) < 5);
  }

  void passwordsAreStoredHashed() {
    QString stored = qn::password::hash("  secret ");
    QVERIFY(qn::password::isHashed(stored));
    QVERIFY(!stored.contains("secret"));
    QVERIFY(qn::password::matches(stored, "secret"));
    QVERIFY(qn::password::matches(stored, " secret"));
    QVERIFY(!qn::password::matches(stored, "Secret"));
    QVERIFY(!qn::password::matches(stored, ""));
    // The same password hashes differently every time (salted).
    QVERIFY(qn::password::hash("secret") != qn::password::hash("secret"));
  }

  void legacyPasswordsCompareTrimmed() {
    QVERIFY(qn::password::matches(" old ", "old"));
    QVERIFY(!qn::password::matches("old", "OLD"));
    QVERIFY(qn::password::matches("", "  "));
  }

  void settingsGeneratedOnceAndPrivate() {
    QString generated = qn::settings::ensurePasswords();
    QVERIFY(!generated.isEmpty());
    QCOMPARE(qn::settings::adminPassword(), generated);
    QString db = qn::settings::databasePassword();
    QVERIFY(db.size() >= 16);
    QCOMPARE(qn::settings::ensurePasswords(), QString());  // nothing new the second time
    QCOMPARE(qn::settings::databasePassword(), db);
    QFile f(qn::settings::filePath());
    QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  }

  // A password given in the environment overrides the file; once read it
  // is no longer in the environment, neither this program's nor that of a
  // program started from it, and it still answers.
  void environmentOverridesSettings() {
    qputenv("QUENLAC_DB_PASSWORD", "from-env");
    qputenv("QUENLAC_ADMIN_PASSWORD", "admin-env");
    QCOMPARE(qn::settings::databasePassword(), QString("from-env"));
    QVERIFY(!qEnvironmentVariableIsSet("QUENLAC_DB_PASSWORD"));
    QVERIFY(qEnvironmentVariableIsSet("QUENLAC_ADMIN_PASSWORD"));  // not read yet
    qn::settings::takeFromEnvironment();
    QVERIFY(!qEnvironmentVariableIsSet("QUENLAC_ADMIN_PASSWORD"));
    QCOMPARE(qn::settings::databasePassword(), QString("from-env"));
    QCOMPARE(qn::settings::adminPassword(), QString("admin-env"));

    QProcess child;
    child.start("env", {});
    QVERIFY(child.waitForFinished(10000));
    const QString seen = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY(seen.contains("XDG_CONFIG_HOME="));  // the child does get the rest
    QVERIFY2(!seen.contains("QUENLAC_DB_PASSWORD") && !seen.contains("from-env"), qPrintable(seen));
    QVERIFY2(!seen.contains("QUENLAC_ADMIN_PASSWORD") && !seen.contains("admin-env"), qPrintable(seen));

    // Given anew, the environment's value is taken anew.
    qputenv("QUENLAC_DB_PASSWORD", "again");
    QCOMPARE(qn::settings::databasePassword(), QString("again"));
    QVERIFY(!qEnvironmentVariableIsSet("QUENLAC_DB_PASSWORD"));
    // Forgetting the administrator's password forgets the one taken too.
    qn::settings::forgetAdminPassword();
    QCOMPARE(qn::settings::adminPassword(), QString());
  }

  void secondInstanceIsRefused() {
    QString lock = config_.filePath("instance.lock");
    qn::SingleInstance first(lock);
    QVERIFY(first.isFirst());
    qn::SingleInstance second(lock);
    QVERIFY(!second.isFirst());
  }

  // Unless QUENLAC_LOCK_FILE names one, the lock lies in the user's own
  // runtime folder: $XDG_RUNTIME_DIR when it is this user's alone, else a
  // folder of this user alone that is not the shared temporary folder. The
  // temporary folder is the test's own too (TMPDIR), so that the lock of a
  // copy of the program open for this user never meets the test's.
  void theLockLiesInTheUsersOwnFolder_data() {
    QTest::addColumn<QString>("runtime");  // "" unset, "own" a private folder, "open" one others can enter
    QTest::addColumn<bool>("inRuntime");   // the lock lies in that folder
    QTest::newRow("own runtime folder") << "own" << true;
    QTest::newRow("runtime folder open to others") << "open" << false;
    QTest::newRow("no runtime folder") << "" << false;
  }
  void theLockLiesInTheUsersOwnFolder() {
    QFETCH(QString, runtime);
    QFETCH(bool, inRuntime);
    QTemporaryDir dir;
    const QString folder = dir.filePath("run");
    QVERIFY(QDir().mkdir(folder));
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions open = QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(folder, runtime == "open" ? own | open : own));
    const QString temporary = dir.filePath("tmp");
    QVERIFY(QDir().mkdir(temporary));
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    const QByteArray lockBefore = qgetenv("QUENLAC_LOCK_FILE");
    qunsetenv("QUENLAC_LOCK_FILE");
    qputenv("TMPDIR", temporary.toUtf8());
    if (runtime.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
    else qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
    const QString lock = qn::SingleInstance::defaultLockPath();
    const QString shared = QFileInfo(QDir::tempPath()).absoluteFilePath();
    for (const auto& [name, value] : {std::pair{"XDG_RUNTIME_DIR", before}, std::pair{"TMPDIR", temporaryBefore},
                                      std::pair{"QUENLAC_LOCK_FILE", lockBefore}}) {
      if (value.isEmpty()) qunsetenv(name);
      else qputenv(name, value);
    }

    const QFileInfo where(QFileInfo(lock).absolutePath());
    // A folder of the test's own, whichever rule chose it.
    QVERIFY2(where.absoluteFilePath().startsWith(QFileInfo(dir.path()).absoluteFilePath() + "/") ||
                 where.absoluteFilePath().startsWith(QFileInfo(config_.path()).absoluteFilePath() + "/"),
             qPrintable(lock));
    QCOMPARE(where.absoluteFilePath() == QFileInfo(folder).absoluteFilePath(), inRuntime);
    QCOMPARE(shared, QFileInfo(temporary).absoluteFilePath());
    QVERIFY2(where.absoluteFilePath() != shared, qPrintable(lock));
    QVERIFY(where.isDir());
    QCOMPARE(where.ownerId(), uint(::geteuid()));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(where.absoluteFilePath()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 077, mode_t(0));
    // The one-copy rule holds there.
    qn::SingleInstance first(lock);
    QVERIFY(first.isFirst());
    QVERIFY(!qn::SingleInstance(lock).isFirst());
  }

  void fontSubstitution_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("ming") << "新細明體" << "AR PL UMing TW" << false;
    QTest::newRow("kai") << "標楷體" << "AR PL UKai TW" << false;
    QTest::newRow("vertical ming") << "@新細明體" << "AR PL UMing TW" << true;
    QTest::newRow("other") << "Arial" << "Arial" << false;
  }
  void fontSubstitution() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, vertical);
    QCOMPARE(qn::fonts::family(name), family);
    QCOMPARE(qn::fonts::isVertical(name), vertical);
  }

  void twips() {
    QCOMPARE(qn::units::twipsToPixels(1440, 96), 96.0);
    QCOMPARE(qn::units::pixelsToTwips(48, 96), 720.0);
    QCOMPARE(qn::units::twipsToPoints(240), 12.0);
  }

  // The quick 15-digit texts equal the toolkit's exact ones, for the values a
  // shop stores (prices of three decimals, sums, quotients) and for the ones
  // that take the long way (17 digits, tiny and huge powers, zeros).
  void fifteenDigitTextsEqualTheExactOnes() {
    QList<double> values = {0.0, -0.0, 1, -1, 0.1, 0.2 + 0.1, 2.675, 1.005, 123456789012345.0, 1234567890123456.0,
                            1e15, 1e14, 9.99999999999999e14, 1e-5, 0.0001, 0.00012345, 1e300, -2.5e-300, 5e-324,
                            1.0 / 3, 2.0 / 3, 100, 1e5, 12.5, -0.5, 1234.5678};
    quint64 seed = 12345;
    auto next = [&] { seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; return seed >> 11; };
    for (int i = 0; i < 20000; ++i) {
      values << double(next() % 10000000) / 1000 << double(next() % 100000) / 7 << double(qint64(next())) / 1e3
             << std::ldexp(double(next() % (1ULL << 52)), int(next() % 200) - 100);
    }
    for (double v : values) {
      QCOMPARE(qn::decimal::十五位文字(v), QString::number(v, 'g', 15));
      QString digits;
      int exponent = 0;
      qn::decimal::十五位數字(v, digits, exponent);
      const QString e = QString::number(std::fabs(v), 'e', 14);
      QCOMPARE(digits, e.left(e.indexOf('e')).remove('.'));
      QCOMPARE(exponent, e.mid(e.indexOf('e') + 1).toInt());
    }
  }

  // A text table that cannot be read is told with the system's reason in the
  // clerk's words, where the toolkit's own reason is English.
  void anUnreadableTableSaysWhyInWords() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder may be listed, the file only by its owner.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString path = dir.filePath("CUSTOMER.TXT");
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("a,b\r\n");
    }
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QString said;
    {
      const qn::test::OrdinaryUser other;
      try {
        (void)qn::files::readTextTable(dir.path(), "CUSTOMER.TXT");
      } catch (const qn::files::Error& e) {
        said = e.text();
      }
    }
    QCOMPARE(said, QString("無法讀取檔案: %1 (沒有讀取這個檔案的權限)").arg(path));
  }
};

QTEST_GUILESS_MAIN(TestBase)
#include "test_base.moc"
