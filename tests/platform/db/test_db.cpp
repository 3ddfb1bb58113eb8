#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#include "platform/db/db.h"

using namespace qn::db;

class TestDb : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString conn_;

  QString freshDatabase(const QString& name, const QString& password = "s3cret;key") {
    QString path = dir_.filePath(name);
    QString cs = connectionStringForFile(path, password);
    Connection c(cs, Connection::Mode::Create);
    c.executeScript("CREATE TABLE [客戶] ([代號] TEXT COLLATE NOCASE PRIMARY KEY, [名稱] TEXT COLLATE NOCASE, [金額] REAL);");
    return cs;
  }

 private slots:
  void initTestCase() { conn_ = freshDatabase("main.mdb"); }

  void init() {
    Connection c(conn_);
    c.execute("DELETE FROM [客戶]");
  }

  void parameters_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "O'Brien";
    QTest::newRow("semicolon") << "a; DROP TABLE [客戶]; --";
    QTest::newRow("percent") << "50%";
    QTest::newRow("underscore") << "a_b";
    QTest::newRow("chinese") << "上光股份有限公司";
  }
  void parameters() {
    QFETCH(QString, text);
    Connection c(conn_);
    QCOMPARE(c.execute("INSERT INTO [客戶] VALUES (?, ?, ?)", {"A1", text, 1.5}), 1);
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶] WHERE [名稱] = ?", {text}), text);
    QCOMPARE(c.tables(), QStringList{"客戶"});
  }

  void likeTakesUserTextLiterally() {
    Connection c(conn_);
    c.execute("INSERT INTO [客戶] VALUES ('A1', '50%off', 0)");
    c.execute("INSERT INTO [客戶] VALUES ('A2', '500 off', 0)");
    c.execute("INSERT INTO [客戶] VALUES ('A3', 'a_b', 0)");
    c.execute("INSERT INTO [客戶] VALUES ('A4', 'axb', 0)");
    auto count = [&](const QString& typed) {
      return c.query("SELECT [代號] FROM [客戶] WHERE [名稱] LIKE ? ESCAPE '\\'", {"%" + likeEscape(typed) + "%"}).rowCount();
    };
    QCOMPARE(count("50%"), 1);
    QCOMPARE(count("a_b"), 1);
    QCOMPARE(count("a"), 2);
    QCOMPARE(count("0"), 2);
  }

  void failedStatementInTransactionLeavesNothing() {
    Connection c(conn_);
    c.execute("INSERT INTO [客戶] VALUES ('K1', 'old', 0)");
    try {
      Transaction t(c);
      c.execute("INSERT INTO [客戶] VALUES ('K2', 'new', 0)");
      c.execute("UPDATE [客戶] SET [名稱] = 'changed' WHERE [代號] = 'K1'");
      c.execute("INSERT INTO [客戶] VALUES ('K1', 'dup', 0)");
      t.commit();
      QFAIL("duplicate key not reported");
    } catch (const Error& e) {
      QCOMPARE(e.code(), kDuplicateKey);
      QVERIFY(e.isDuplicateKey());
    }
    Connection check(conn_);
    QCOMPARE(check.query("SELECT * FROM [客戶]").rowCount(), 1);
    QCOMPARE(check.scalar("SELECT [名稱] FROM [客戶] WHERE [代號]='K1'"), QString("old"));
  }

  void keysCompareWithoutCase() {
    Connection c(conn_);
    c.execute("INSERT INTO [客戶] VALUES ('ab1', 'x', 0)");
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶] WHERE [代號] = ?", {"AB1"}), QString("x"));
    try {
      c.execute("INSERT INTO [客戶] VALUES ('AB1', 'y', 0)");
      QFAIL("case-different key accepted");
    } catch (const Error& e) {
      QVERIFY(e.isDuplicateKey());
    }
  }

  void valuesReadAsTrimmedText() {
    Connection c(conn_);
    c.execute("INSERT INTO [客戶] VALUES ('N1', NULL, NULL)");
    c.execute("INSERT INTO [客戶] VALUES ('N2', '  padded  ', 12)");
    c.execute("INSERT INTO [客戶] VALUES ('N3', 'x', 12.25)");
    RecordArray a = c.query("SELECT [代號],[名稱],[金額] FROM [客戶] ORDER BY [代號]");
    QCOMPARE(a.fieldCount(), 3);
    QCOMPARE(a.rowCount(), 3);
    QCOMPARE(a(1, 0), QString(""));
    QCOMPARE(a(2, 0), QString(""));
    QCOMPARE(a(1, 1), QString("padded"));
    QCOMPARE(a(2, 1), QString("12"));
    QCOMPARE(a(2, 2), QString("12.25"));
    QCOMPARE(a.value("名稱", 1), QString("padded"));
    QCOMPARE(a.row(2), (QStringList{"N3", "x", "12.25"}));
  }

  void updateOfMissingRowTouchesNothing() {
    Connection c(conn_);
    QCOMPARE(c.execute("UPDATE [客戶] SET [名稱]='x' WHERE [代號]=?", {"NONE"}), 0);
    QCOMPARE(c.execute("DELETE FROM [客戶] WHERE [代號]=?", {"NONE"}), 0);
  }

  void wrongParameterCountFails() {
    Connection c(conn_);
    QVERIFY_THROWS_EXCEPTION(Error, c.execute("INSERT INTO [客戶] VALUES (?, ?, ?)", {"A"}));
  }

  void twoConnectionsWritingAtOnceBothSucceed() {
    Connection a(conn_);
    a.begin();
    a.execute("INSERT INTO [客戶] VALUES ('W1', 'first', 0)");
    std::exception_ptr failure;
    std::thread second([&] {
      try {
        Connection b(conn_);
        Transaction t(b);  // waits for the first to commit
        b.execute("INSERT INTO [客戶] VALUES ('W2', 'second', 0)");
        t.commit();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    QTest::qWait(300);
    a.commit();
    second.join();
    QVERIFY(!failure);
    QCOMPARE(a.query("SELECT * FROM [客戶]").rowCount(), 2);
  }

  void wrongPasswordFailsAndLeavesFileIntact() {
    QString cs = freshDatabase("locked.mdb", "right");
    {
      Connection c(cs);
      c.execute("INSERT INTO [客戶] VALUES ('P1', 'kept', 0)");
    }
    QString path = dir_.filePath("locked.mdb");
    QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    try {
      Connection c(connectionStringForFile(path, "wrong"));
      QFAIL("opened with a wrong password");
    } catch (const Error& e) {
      QCOMPARE(e.code(), kNotADatabase);
      QVERIFY(e.text().contains("密碼"));
    }
    QByteArray after = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QCOMPARE(after, before);
    Connection c(cs);
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶]"), QString("kept"));
  }

  void fileIsNotPlainSqlite() {
    QFile f(dir_.filePath("main.mdb"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray head = f.read(16);
    QVERIFY(!head.startsWith("SQLite format 3"));
  }

  void missingFileIsNotCreatedByOpening() {
    QString path = dir_.filePath("absent.mdb");
    QVERIFY_THROWS_EXCEPTION(Error, Connection(connectionStringForFile(path, "k")));
    QVERIFY(!QFile::exists(path));
  }

  void connectionString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("password");
    QTest::newRow("program form") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/x/Quenlac.mdb;Jet OLEDB:Database Password=abc"
                                  << "/x/Quenlac.mdb" << "abc";
    QTest::newRow("trailing semicolon") << "Data Source=/x/Quenlac.mdb;Jet OLEDB:Database Password=abc;"
                                        << "/x/Quenlac.mdb" << "abc";
    QTest::newRow("quoted value") << "Data Source=\"/a;b/Quenlac.mdb\";Jet OLEDB:Database Password=\"p;\"\"q\""
                                  << "/a;b/Quenlac.mdb" << "p;\"q";
  }
  void connectionString() {
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QString, password);
    ConnectionInfo i = ConnectionInfo::parse(text);
    QCOMPARE(i.dataSource, source);
    QCOMPARE(i.password, password);
  }
  void connectionStringRoundTrip() {
    ConnectionInfo i = ConnectionInfo::parse(qn::db::connectionString("/tmp/a;b", "x\"y;z"));
    QCOMPARE(i.dataSource, QString("/tmp/a;b/Quenlac.mdb"));
    QCOMPARE(i.password, QString("x\"y;z"));
  }

  void val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("plain") << "123" << 123.0;
    QTest::newRow("leading blanks") << "  12.5" << 12.5;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("inner blanks") << "1 2 3" << 123.0;
    QTest::newRow("negative") << "-4.25" << -4.25;
    QTest::newRow("text only") << "abc" << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("size") << "25*35" << 25.0;
  }
  void val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(qn::db::val(text), value);
    Connection c(conn_);
    QCOMPARE(c.scalar("SELECT Val(?)", {text}).toDouble(), value);
  }

  void registeredFunctions_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("result");
    QTest::newRow("IIf true") << "SELECT IIf(1=1,'a','b')" << "a";
    QTest::newRow("IIf false") << "SELECT IIf(1=2,'a','b')" << "b";
    QTest::newRow("Mid") << "SELECT Mid('1120105',4,2)" << "01";
    QTest::newRow("Mid to end") << "SELECT Mid('上光尺寸',3)" << "尺寸";
    QTest::newRow("Len chinese") << "SELECT Len('上光')" << "2";
    QTest::newRow("InStr") << "SELECT InStr('25*35','*')" << "3";
    QTest::newRow("Nz") << "SELECT Nz(NULL,'0')" << "0";
    QTest::newRow("UCase") << "SELECT UCase('ab')" << "AB";
  }
  void registeredFunctions() {
    QFETCH(QString, sql);
    QFETCH(QString, result);
    Connection c(conn_);
    QCOMPARE(c.scalar(sql), result);
  }

  void numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("fraction") << 0.125 << "0.125";
    QTest::newRow("negative") << -3.5 << "-3.5";
    QTest::newRow("large") << 12345678.0 << "12345678";
  }
  void numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(qn::db::numberText(value), text);
  }
};

QTEST_GUILESS_MAIN(TestDb)
#include "test_db.moc"
