/*
 * Exercises the database layer against real encrypted files in a temporary folder: binding,
 * searching, locking, error texts, reading in batches and cipher settings. Most tests share one
 * file, emptied of its customers before each run, while tests that damage, lock out or inspect a
 * file make one of their own. A connection string leads to a Connection, whose handle may be kept
 * in a pool after the Connection ends, so tests that touch the file from outside release the pool
 * first. The wait limit and wait hook belong to the whole process, so a test that changes them
 * puts them back before its closing checks.
 */
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/db/db.h"
#include "platform/db/prefix.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/rows.h"

using namespace qn::db;

namespace {
// What the clerk reads first, by the class of the engine's failure.
const QString kBusy = "其他工作站正在存檔, 資料庫暫時無法使用, 這次的作業沒有完成。請稍候再試一次; 若一直如此, 請洽系統管理員。";
const QString kFull = "磁碟空間已滿, 資料無法存入, 這次的作業沒有完成。請清出磁碟空間後再試一次, 或洽系統管理員。";
const QString kReadOnly = "資料庫檔案只能讀取, 無法寫入, 這次的作業沒有完成。請洽系統管理員開放資料庫檔案的寫入權限。";
const QString kDamaged = "資料庫檔案已損壞。請停止輸入資料, 並請系統管理員以備份檔還原資料庫。";
const QString kCannotOpenText = "無法開啟資料庫檔案。請確認資料庫所在的資料夾連得上、檔案還在, 或洽系統管理員。";
// A file that may grow no further for this account (ulimit -f).
const QString kPastSizeLimit =
    "寫入資料庫檔案失敗: 檔案超過這個帳號可寫入的檔案大小上限, 資料無法存入, 這次的作業沒有完成。請洽系統管理員。";
// One text covers a wrong password and a file of foreign bytes, because both come back from the
// engine as kNotADatabase and cannot be told apart by the code.
const QString kNotOurs = "無法開啟資料庫: 資料庫密碼錯誤, 或檔案不是資料庫。請洽系統管理員確認資料庫密碼; 若檔案已損壞, 請以備份檔還原。";
// The text for engine errors without a class of their own; here a missing table, a missing column
// and an integer overflow all lead to it.
const QString kOther = "資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。";

// Turns a thrown Error into a value, so that a test can restore limits and hooks before it checks
// the outcome. An empty result means f ran through. Whatever f declared inside itself, such as a
// Connection or an open Transaction, has been destroyed by the time the Error is returned.
// Exceptions of other types pass through.
template <class F>
std::optional<Error> failureOf(F&& f) {
  try {
    f();
  } catch (const Error& e) {
    return e;
  }
  return std::nullopt;
}

// A file that cannot be opened reads as empty, just like a file of no bytes, so a test to which
// the difference matters must also ask whether the file exists.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The largest file this process may write, for the length of a scope.
struct FileSizeLimit {
  rlimit before{};
  explicit FileSizeLimit(qint64 bytes) {
    // By default the kernel ends a process that writes past its limit with this signal. Ignored,
    // the write fails with an error instead, which the engine can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
    // may raise its soft limit again up to the hard one but could not raise a lowered hard limit.
    small.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
};
}

// Qt Test runs the private slots in the order they are declared, on one object, so tables that a
// test leaves in main.mdb are there for the tests below it. The temporary folder and the files in
// it last as long as the object.
class TestDb : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // The connection string of main.mdb, set once by initTestCase and opened anew by the tests that
  // need no file of their own.
  QString conn_;

  // Makes a file in dir_ with one empty table and returns the string that opens it again; the
  // creating connection has ended by then. The default password holds a semicolon, which also
  // separates the parts of a connection string, so it gets through only if the value is quoted
  // properly. NOCASE on the key is what makes 'ab1' and 'AB1' the same customer in the tests
  // below.
  QString freshDatabase(const QString& name, const QString& password = "s3cret;key") {
    QString path = dir_.filePath(name);
    QString cs = connectionStringForFile(path, password);
    Connection c(cs, Connection::Mode::Create);
    c.executeScript("CREATE TABLE [客戶] ([代號] TEXT COLLATE NOCASE PRIMARY KEY, [名稱] TEXT COLLATE NOCASE, [金額] REAL);");
    return cs;
  }

 private slots:
  void initTestCase() { conn_ = freshDatabase("main.mdb"); }

  // Qt Test calls this before each test function and again before each of its data rows. It
  // empties 客戶 alone; the other tables that tests add to main.mdb stay, which is why those are
  // created with IF NOT EXISTS.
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
  // The text travels as a bound value, so its quotes and semicolons never become SQL. The list of
  // tables must be exactly 客戶, so this test has to stay above those that leave further tables in
  // main.mdb.
  void parameters() {
    QFETCH(QString, text);
    Connection c(conn_);
    QCOMPARE(qn::test::insertRow(c, "客戶", {{"代號", "A1"}, {"名稱", text}, {"金額", 1.5}}), 1);
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶] WHERE [名稱] = ?", {text}), text);
    QCOMPARE(c.tables(), QStringList{"客戶"});
  }

  void likeTakesUserTextLiterally() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "A1"}, {"名稱", "50%off"}, {"金額", 0}});
    qn::test::insertRow(c, "客戶", {{"代號", "A2"}, {"名稱", "500 off"}, {"金額", 0}});
    qn::test::insertRow(c, "客戶", {{"代號", "A3"}, {"名稱", "a_b"}, {"金額", 0}});
    qn::test::insertRow(c, "客戶", {{"代號", "A4"}, {"名稱", "axb"}, {"金額", 0}});
    // Builds a "contains" search: the outer percent signs are wildcards, those in the typed text
    // are escaped. In the SQL itself the escape character is a single backslash.
    auto count = [&](const QString& typed) {
      return c.query("SELECT [代號] FROM [客戶] WHERE [名稱] LIKE ? ESCAPE '\\'", {"%" + likeEscape(typed) + "%"}).rowCount();
    };
    // Unescaped, the percent sign would match any text and "500 off" would be found too, giving 2.
    // Likewise the underscore in "a_b" would match the x of "axb".
    QCOMPARE(count("50%"), 1);
    QCOMPARE(count("a_b"), 1);
    QCOMPARE(count("a"), 2);
    QCOMPARE(count("0"), 2);
  }

  // A "begins with" through prefixCondition finds what LIKE finds with the
  // text taken literally (letter case aside in a column that ignores it),
  // and finds it through the column's index.
  void prefixesFindWhatLikeFinds_data() {
    QTest::addColumn<QString>("prefix");
    // The empty prefix is the widest case: it must find each row whose column holds text, yet
    // leave out NULL, as LIKE '%' does. The percent sign, underscore and backslash are LIKE's
    // special characters, which a range comparison has to treat as plain text.
    for (const char* p : {"", "C", "c0", "C00", "C002", "C0021", "C003", "C1", "%", "C%", "_", "C_", "\\", "a\\",
                          "客", "客戶", "客戶乙", "戶", "Z", "z9", "zz", "[", " ", "C 1"})
      QTest::newRow(p[0] ? p : "empty") << QString::fromUtf8(p);
  }
  void prefixesFindWhatLikeFinds() {
    QFETCH(QString, prefix);
    Connection c(conn_);
    c.execute("CREATE TABLE IF NOT EXISTS [前綴] ([代號] TEXT COLLATE NOCASE PRIMARY KEY, [名稱] TEXT COLLATE NOCASE)");
    c.execute("CREATE INDEX IF NOT EXISTS [ix_前綴_名稱] ON [前綴] ([名稱])");
    // The table outlives the data row that made it, since init() does not empty it. The first data
    // row fills it and the later ones find it full; inserting again would break the primary key.
    if (c.scalar("SELECT count(*) FROM [前綴]").toInt() == 0) {
      // Mixed letter case, LIKE's special characters and neighbours such as C002 and c0021 sit
      // close to the ends of the ranges. 𠀀 lies outside the Basic Multilingual Plane: two units in
      // a QString but four bytes in UTF-8, so an upper bound reckoned carelessly would leave it
      // out.
      const QStringList codes = {"C001", "C002", "c0021", "C01", "C1", "C%1", "C_1", "CX1", "C 1", "客戶甲", "客戶乙",
                                 "客", "戶", "\\x", "a\\b", "%", "_", "Z", "z9", "zz", "[", "𠀀", "C𠀀"};
      int n = 0;
      // Every third row, starting with the first, gets a NULL name: C001, C01 and C_1 are the
      // first three. This makes the search over [名稱] meet NULLs as well.
      for (const QString& code : codes)
        qn::test::insertRow(c, "前綴", {{"代號", code}, {"名稱", n++ % 3 ? QVariant(code + "名") : QVariant()}});
    }
    for (const QString& column : {QString("[代號]"), QString("[名稱]")}) {
      auto keys = [&](const QString& sql, const Params& p) {
        QStringList out;
        const RecordArray r = c.query("SELECT [代號] FROM [前綴] WHERE " + sql + " ORDER BY [代號]", p);
        for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
        return out;
      };
      // LIKE serves as the reference answer. Both searches sort by the key, so the lists can be
      // compared directly.
      const QStringList like = keys(column + " LIKE ? ESCAPE '\\'", {likeEscape(prefix) + "%"});
      QCOMPARE(keys(prefixCondition(column), prefixBounds(prefix)), like);
      // Guards against two empty lists agreeing with each other: ten of the codes begin with C in
      // either case.
      if (prefix == "C" && column == "[代號]") QVERIFY(like.size() >= 8);
      const RecordArray plan =
          c.query("EXPLAIN QUERY PLAN SELECT [代號] FROM [前綴] WHERE " + prefixCondition(column), prefixBounds(prefix));
      QString detail;
      for (int r = 0; r < plan.rowCount(); ++r) detail += plan.value("detail", r) + "; ";
      // The column name without its brackets, followed by ">", appears in the plan when the index
      // is entered at a lower bound. The word INDEX alone would also be there for a scan through
      // the whole index.
      QVERIFY2(detail.contains("INDEX") && detail.contains(column.mid(1, column.size() - 2) + ">"), qPrintable(detail));
    }
  }

  void failedStatementInTransactionLeavesNothing() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "K1"}, {"名稱", "old"}, {"金額", 0}});
    try {
      Transaction t(c);
      qn::test::insertRow(c, "客戶", {{"代號", "K2"}, {"名稱", "new"}, {"金額", 0}});
      c.execute("UPDATE [客戶] SET [名稱] = 'changed' WHERE [代號] = 'K1'");
      // Repeats K1, so the Error leaves the block before commit(). The Transaction then ends
      // uncommitted, and both K2 and the changed name must go with it, though those two statements
      // had succeeded.
      qn::test::insertRow(c, "客戶", {{"代號", "K1"}, {"名稱", "dup"}, {"金額", 0}});
      t.commit();
      QFAIL("duplicate key not reported");
    } catch (const Error& e) {
      QCOMPARE(e.code(), kDuplicateKey);
      QVERIFY(e.isDuplicateKey());
    }
    // A second connection, opened while c is still in use, sees what reached the file rather than
    // what c believes.
    Connection check(conn_);
    QCOMPARE(check.query("SELECT * FROM [客戶]").rowCount(), 1);
    QCOMPARE(check.scalar("SELECT [名稱] FROM [客戶] WHERE [代號]='K1'"), QString("old"));
  }

  // The column's NOCASE collation governs both the comparison in WHERE and the uniqueness of the
  // key, so 'AB1' finds 'ab1' and cannot be stored beside it.
  void keysCompareWithoutCase() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "ab1"}, {"名稱", "x"}, {"金額", 0}});
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶] WHERE [代號] = ?", {"AB1"}), QString("x"));
    try {
      qn::test::insertRow(c, "客戶", {{"代號", "AB1"}, {"名稱", "y"}, {"金額", 0}});
      QFAIL("case-different key accepted");
    } catch (const Error& e) {
      QVERIFY(e.isDuplicateKey());
    }
  }

  void valuesReadAsTrimmedText() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "N1"}, {"名稱", QVariant()}, {"金額", QVariant()}});
    qn::test::insertRow(c, "客戶", {{"代號", "N2"}, {"名稱", "  padded  "}, {"金額", 12}});
    qn::test::insertRow(c, "客戶", {{"代號", "N3"}, {"名稱", "x"}, {"金額", 12.25}});
    RecordArray a = c.query("SELECT [代號],[名稱],[金額] FROM [客戶] ORDER BY [代號]");
    QCOMPARE(a.fieldCount(), 3);
    QCOMPARE(a.rowCount(), 3);
    // The first index is the field and the second the row, the reverse of common matrix order.
    // NULL reads as empty text for both the text and the number column, and 12 in a REAL column
    // reads as "12", without a decimal part.
    QCOMPARE(a(1, 0), QString(""));
    QCOMPARE(a(2, 0), QString(""));
    QCOMPARE(a(1, 1), QString("padded"));
    QCOMPARE(a(2, 1), QString("12"));
    QCOMPARE(a(2, 2), QString("12.25"));
    QCOMPARE(a.value("名稱", 1), QString("padded"));
    QCOMPARE(a.row(2), (QStringList{"N3", "x", "12.25"}));
  }

  // Values that look alike but are not the same stay apart, whether they
  // repeat row after row (texts shared) or hardly repeat (texts made anew):
  // a text beside its padded twin, an integer beside a real and a text of
  // the same digits, -0.0 beside 0.0, NULL beside the empty text.
  void alikeValuesStayApartOverALongResult() {
    Connection c(conn_);
    // [x] has no declared type, so SQLite keeps each value with the type it was bound with. A TEXT
    // or REAL column would convert the values and remove the differences this test is about.
    c.executeScript("CREATE TEMP TABLE [v] ([n] INTEGER, [x]);");
    const QList<QVariant> cycle{QString("A"), QString(" A "), 1, 1.5, QString("1"), 0.0, -0.0, QVariant(),
                                QString(""), QString("上光"), 2.0};
    const QStringList expected{"A", "A", "1", "1.5", "1", "0", "0", "", "", "上光", "2"};
    c.begin();
    for (int i = 0; i < 300; ++i) {
      // First the cycle, then values that never repeat, then the cycle again.
      const QVariant v = i < 100 || i >= 200 ? cycle[i % cycle.size()] : QVariant(QString("U%1").arg(i));
      qn::test::insertRow(c, "v", {{"n", i}, {"x", v}});
    }
    c.commit();
    RecordArray a = c.query("SELECT [x], typeof([x]) FROM [v] ORDER BY [n]");
    QCOMPARE(a.rowCount(), 300);
    for (int i = 0; i < 300; ++i) {
      const QString want = i < 100 || i >= 200 ? expected[i % cycle.size()] : QString("U%1").arg(i);
      QCOMPARE(a(0, i), want);
    }
    // Rows 2 and 4 both read as "1", but one is an integer and the other a text; typeof shows that
    // the difference survived in the table.
    QCOMPARE(a(1, 2), QString("integer"));
    QCOMPARE(a(1, 4), QString("text"));
    // A temporary table lives as long as its handle, which the pool may hand to a later
    // Connection, so it is dropped here.
    c.executeScript("DROP TABLE [v];");
  }

  // A reader gives the rows one at a time, each as query() gives it, and
  // holds its read of the file only until its last row or its end: a save
  // waits for it meanwhile (and gives up here), and goes through after.
  void rowsReadOneAtATimeAndLetTheFileGo() {
    Connection c(conn_);
    c.begin();
    for (int i = 0; i < 200; ++i)
      qn::test::insertRow(c, "客戶",
                          {{"代號", QString("R%1").arg(i, 3, 10, QChar('0'))},
                           {"名稱", i % 3 ? QVariant(QString(" 甲%1 ").arg(i % 5)) : QVariant()},
                           {"金額", i % 4 ? QVariant(1.25 * (i % 7)) : QVariant(i)}});
    c.commit();
    const QString sql = "SELECT [代號], [名稱], [金額] FROM [客戶] WHERE [代號] >= ? ORDER BY [代號]";
    const RecordArray all = c.query(sql, {"R000"});
    const int limit = waitLimit();
    setWaitLimit(150);
    // Tries a whole save through a connection of its own and returns the Error if it could not be
    // done. Used while a reader is open on c, it shows whether that reader still holds the file.
    auto save = [&](const QString& code) {
      return failureOf([&] {
        Connection w(conn_);
        Transaction t(w);
        qn::test::insertRow(w, "客戶", {{"代號", code}, {"名稱", "x"}, {"金額", 0}});
        t.commit();
      });
    };
    {
      RowReader rows = c.reader(sql, {"R000"});
      QCOMPARE(rows.names(), all.names());
      QStringList values;
      QVERIFY(rows.next(values));
      QCOMPARE(values, all.row(0));
      const auto blocked = save("Z1");
      QVERIFY(blocked.has_value());
      QCOMPARE(blocked->code(), 5);
      // Starts at 1 because row 0 was already taken above, to have the read under way before the
      // first save was tried.
      int n = 1;
      while (rows.next(values)) {
        QCOMPARE(values, all.row(n));
        ++n;
      }
      QCOMPARE(n, all.rowCount());
      // Asking again after the last row must go on giving false instead of starting the statement
      // over.
      QVERIFY(!rows.next(values));
      QVERIFY(!save("Z2").has_value());  // the reader is still there, its rows all read
    }
    {
      RowReader rows = c.reader(sql, {"R000"});
      QStringList values;
      QVERIFY(rows.next(values));
    }  // left midway
    QVERIFY(!save("Z3").has_value());
    setWaitLimit(limit);
    // A statement that cannot be prepared is reported by reader() itself, before any row is asked
    // for.
    QVERIFY_THROWS_EXCEPTION(Error, c.reader("SELECT [沒有這欄] FROM [客戶]"));
  }

  void updateOfMissingRowTouchesNothing() {
    Connection c(conn_);
    // A key that is not there is no error: the count of rows touched, 0, is how a caller learns of
    // it.
    QCOMPARE(c.execute("UPDATE [客戶] SET [名稱]='x' WHERE [代號]=?", {"NONE"}), 0);
    QCOMPARE(c.execute("DELETE FROM [客戶] WHERE [代號]=?", {"NONE"}), 0);
  }

  void wrongParameterCountFails() {
    Connection c(conn_);
    // SQLite would take a parameter that was not bound as NULL and store the row, so the count has
    // to be checked before the statement runs.
    QVERIFY_THROWS_EXCEPTION(Error, c.execute("INSERT INTO [客戶] ([代號], [名稱], [金額]) VALUES (?, ?, ?)", {"A"}));
  }

  void twoConnectionsWritingAtOnceBothSucceed() {
    Connection a(conn_);
    a.begin();
    qn::test::insertRow(a, "客戶", {{"代號", "W1"}, {"名稱", "first"}, {"金額", 0}});
    // The wait hook tells when the second connection is waiting for the lock.
    std::promise<void> waiting;
    std::future<void> seenWaiting = waiting.get_future();
    std::atomic<bool> told{false};
    // Negative reports mark the end of a wait and are passed over. The hook is called repeatedly,
    // and a second set_value() on the same promise would throw, so the exchange lets just the
    // first report through.
    setWaitHook([&](int waited) {
      if (waited >= 0 && !told.exchange(true)) waiting.set_value();
    });
    // An exception that left the thread's function would end the process. It is carried over here
    // instead and looked at after join(), when the thread can no longer be writing it.
    std::exception_ptr failure;
    std::thread second([&] {
      try {
        Connection b(conn_);
        Transaction t(b);  // waits for the first to commit
        qn::test::insertRow(b, "客戶", {{"代號", "W2"}, {"名稱", "second"}, {"金額", 0}});
        t.commit();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    // The outcome is kept and checked further down, not here: a QVERIFY that returned now would
    // destroy a thread still joinable, which ends the process, and would leave the hook pointing
    // at locals that are gone.
    const bool waited = seenWaiting.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    a.commit();
    second.join();
    setWaitHook({});
    QVERIFY2(waited, "the second connection never waited for the first");
    QVERIFY(!failure);
    QCOMPARE(a.query("SELECT * FROM [客戶]").rowCount(), 2);
  }

  void wrongPasswordFailsAndLeavesFileIntact() {
    QString cs = freshDatabase("locked.mdb", "right");
    {
      Connection c(cs);
      qn::test::insertRow(c, "客戶", {{"代號", "P1"}, {"名稱", "kept"}, {"金額", 0}});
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
    // Byte for byte the same as before: a failed attempt must not write to the file, and the right
    // password must still open it afterwards.
    QByteArray after = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QCOMPARE(after, before);
    Connection c(cs);
    QCOMPARE(c.scalar("SELECT [名稱] FROM [客戶]"), QString("kept"));
  }

  void fileIsNotPlainSqlite() {
    QFile f(dir_.filePath("main.mdb"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this text in its first 16 bytes. An encrypted one gives no
    // such sign.
    QByteArray head = f.read(16);
    QVERIFY(!head.startsWith("SQLite format 3"));
  }

  void missingFileIsNotCreatedByOpening() {
    QString path = dir_.filePath("absent.mdb");
    QVERIFY_THROWS_EXCEPTION(Error, Connection(connectionStringForFile(path, "k")));
    // SQLite can create a missing file on opening. Here that happens for Mode::Create alone;
    // otherwise a mistyped path would yield a new, empty database instead of an error.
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
    // Inside quotes a semicolon belongs to the value and a doubled quote stands for one, so
    // "p;""q" is read as p;"q.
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
    // The first argument is a folder, to which the fixed file name is added. The semicolon in the
    // folder and the quote in the password must survive being written and parsed again.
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
    // Blanks are skipped wherever they stand, not just in front, so the digits join up to 123.
    // Other text ends the number, as the star does in "25*35".
    QTest::newRow("inner blanks") << "1 2 3" << 123.0;
    QTest::newRow("negative") << "-4.25" << -4.25;
    QTest::newRow("text only") << "abc" << 0.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("size") << "25*35" << 25.0;
    QTest::newRow("whole negative") << "-120" << -120.0;
    QTest::newRow("leading zeros") << "000120" << 120.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("fifteen digits") << "999999999999999" << 999999999999999.0;
    // Sixteen digits still fit: the value is below 2^53, so a double holds it exactly.
    QTest::newRow("sixteen digits") << "1234567890123456" << 1234567890123456.0;
  }
  void val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(qn::db::val(text), value);
    // The same rule is offered inside SQL as the function Val, and the two must agree, or a figure
    // computed in a query would differ from one computed in the program.
    Connection c(conn_);
    QCOMPARE(c.scalar("SELECT Val(?)", {text}).toDouble(), value);
  }

  void registeredFunctions_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("result");
    QTest::newRow("IIf true") << "SELECT IIf(1=1,'a','b')" << "a";
    QTest::newRow("IIf false") << "SELECT IIf(1=2,'a','b')" << "b";
    // Positions count from 1: in 1120105 the fourth and fifth characters are 0 and 1. Len and
    // InStr count in characters as well, so 上光 has length 2, though it takes six bytes in UTF-8.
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
    // Eight digits must come out in full; a general format with six significant digits would turn
    // them into an exponent form.
    QTest::newRow("large") << 12345678.0 << "12345678";
  }
  void numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(qn::db::numberText(value), text);
  }

  // ---- Failures in the clerk's words ----

  // Every class of the engine's failures gives its own text saying what happened and what to
  // do, with the engine's message on the next line, and leaves the database as it was.
  void failureClasses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("clerk");
    QTest::addColumn<QString>("engine");
    // The kind picks the branch in failureClasses() that provokes the failure; the code is the
    // engine's own number, and the last column is the engine's message for it.
    QTest::newRow("busy") << "busy" << 5 << kBusy << "database is locked";
    QTest::newRow("disk full") << "full" << 13 << kFull << "database or disk is full";
    QTest::newRow("read-only file") << "read-only" << 8 << kReadOnly << "attempt to write a readonly database";
    QTest::newRow("truncated file") << "truncated" << 11 << kDamaged << "database disk image is malformed";
    QTest::newRow("not a database") << "not a database" << kNotADatabase << kNotOurs
                                    << "file is encrypted or is not a database";
    // The engine says no more than "disk I/O error" here. The clerk's text must still name the
    // size limit, so it cannot be chosen from the code alone.
    QTest::newRow("file size limit") << "write refused" << 10 << kPastSizeLimit << "disk I/O error";
    QTest::newRow("missing folder") << "cannot open" << kCannotOpen << kCannotOpenText << "unable to open database file";
    QTest::newRow("no such table") << "other" << 1 << kOther << "no such table: 無此表";
  }
  void failureClasses() {
    QFETCH(QString, kind);
    QFETCH(int, code);
    QFETCH(QString, clerk);
    QFETCH(QString, engine);
    // The file is named after the data row, for instance disk-full.mdb, so a file damaged for one
    // kind is not met by another.
    const QString name = QString(QTest::currentDataTag()).replace(' ', '-') + ".mdb";
    QString path = dir_.filePath(name);
    QString cs = freshDatabase(name, "k");
    {
      Connection c(cs);
      qn::test::insertRow(c, "客戶", {{"代號", "K1"}, {"名稱", "old"}, {"金額", 0}});
      Transaction t(c);
      for (int i = 0; i < 200; ++i)
        qn::test::insertRow(c, "客戶",
                            {{"代號", QString("R%1").arg(i)}, {"名稱", QString(100, QChar(u'字'))}, {"金額", i}});
      t.commit();
    }
    // K1 and the 200 rows named R0 to R199. None of the failing saves may change this count.
    const int rows = 201;
    // A save that changes a row, then grows the file.
    auto save = [&](Connection& c) {
      Transaction t(c);
      c.execute("UPDATE [客戶] SET [名稱] = 'changed' WHERE [代號] = 'K1'");
      for (int i = 0; i < 200; ++i)
        qn::test::insertRow(c, "客戶",
                            {{"代號", QString("N%1").arg(i)}, {"名稱", QString(1000, QChar(u'新'))}, {"金額", i}});
      t.commit();
    };

    std::optional<Error> failure;
    QByteArray before = bytesOf(path);
    if (kind == "busy") {
      Connection other(cs);
      // Beginning the transaction is enough to hold the file against other writers; no row has to
      // be written. The shorter wait limit makes the second connection give up soon.
      other.begin();
      const int limit = waitLimit();
      setWaitLimit(100);
      failure = failureOf([&] {
        Connection c(cs);
        save(c);
      });
      setWaitLimit(limit);
      other.rollback();
    } else if (kind == "full") {
      // The engine's own page limit stands in for a small disk: it reports the same failure.
      Connection c(cs);
      // The limit is set to the present number of pages, so the first page the save has to add is
      // refused. It is raised again afterwards because the handle may be used once more from the
      // pool.
      c.execute("PRAGMA max_page_count = " + c.scalar("PRAGMA page_count"));
      failure = failureOf([&] { save(c); });
      c.execute("PRAGMA max_page_count = 1073741823");
    } else if (kind == "read-only") {
      // A handle kept from the setup was opened while the file could be written and would go on
      // writing after the chmod, since permissions are checked on opening.
      releasePool();
      // QTemporaryDir makes a folder that its owner alone may enter. Another account has to pass
      // through it to reach the file.
      QVERIFY(::chmod(QFile::encodeName(dir_.path()).constData(), 0755) == 0);
      QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
      {
        qn::test::OrdinaryUser user;
        // Permissions do not hold back the superuser, so the two checks make sure that the file
        // really is readable but not writable here before the failure is provoked.
        QVERIFY2(!QFile(path).open(QIODevice::ReadWrite), "the file should not be writable here");
        QVERIFY2(QFile(path).open(QIODevice::ReadOnly), "the file should be readable here");
        failure = failureOf([&] {
          Connection c(cs);
          save(c);
        });
      }
      // Handles opened while the file was read-only must not be met by the checks below, which
      // open it after write permission is back.
      releasePool();
      ::chmod(QFile::encodeName(path).constData(), 0600);
    } else if (kind == "truncated") {
      // Handles must go before the file is cut, or pages still in memory could hide the damage.
      // The bytes are read again after the cut, because the damaged file is what must stay
      // unchanged.
      releasePool();
      QVERIFY(QFile::resize(path, before.size() / 2));
      before = bytesOf(path);
      failure = failureOf([&] { Connection(cs).query("SELECT * FROM [客戶]"); });
    } else if (kind == "not a database") {
      releasePool();
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // A fixed pattern, the same on each run, starting 13, 151. It is long enough to be read as
      // pages but fits no key.
      for (int i = 0; i < 8192; ++i) f.putChar(char((i * 7919 + 13) % 251));
      f.close();
      before = bytesOf(path);
      failure = failureOf([&] { Connection(cs).query("SELECT * FROM [客戶]"); });
    } else if (kind == "write refused") {
      // The operating system refuses to let the file grow past its present size.
      Connection c(cs);
      // Declared after c and therefore undone before it: the connection closes under the old limit
      // again.
      FileSizeLimit limit(before.size());
      failure = failureOf([&] { save(c); });
    } else if (kind == "cannot open") {
      // From here on the path names a file in a folder that does not exist. The engine's message
      // is expected to end with that path, which helps the administrator find the wrong setting.
      path = dir_.filePath("no-such-folder/" + name);
      cs = connectionStringForFile(path, "k");
      before = bytesOf(path);
      failure = failureOf([&] { Connection(cs).query("SELECT * FROM [客戶]"); });
      engine += ": " + path;
    } else if (kind == "other") {
      failure = failureOf([&] {
        Connection c(cs);
        Transaction t(c);
        // This statement succeeds and the next one fails, so the check for 'old' below shows that
        // the earlier change was rolled back as well.
        c.execute("UPDATE [客戶] SET [名稱] = 'changed' WHERE [代號] = 'K1'");
        c.execute("INSERT INTO [無此表] ([代號]) VALUES (1)");
        t.commit();
      });
    }
    QVERIFY2(failure.has_value(), "no failure reported");
    QCOMPARE(failure->code(), code);
    QCOMPARE(failure->text(), clerk + "\n" + engine);
    // Each part on its own: the clerk's words, the engine's for the administrator.
    QCOMPARE(failure->words(), clerk);
    QCOMPARE(failure->detail(), engine);
    QVERIFY(!failure->isDuplicateKey());
    QCOMPARE(failure->isReadOnly(), kind == "read-only");

    // These files cannot be opened as databases, so their bytes are compared instead. For the
    // missing folder both readings are empty, and the existence check is what proves that nothing
    // was created.
    if (kind == "truncated" || kind == "not a database" || kind == "cannot open") {
      QCOMPARE(bytesOf(path), before);
      QCOMPARE(QFile::exists(path), kind != "cannot open");
    } else {
      Connection check(cs);
      QCOMPARE(check.scalar("SELECT count(*) FROM [客戶]").toInt(), rows);
      QCOMPARE(check.scalar("SELECT [名稱] FROM [客戶] WHERE [代號] = 'K1'"), QString("old"));
      QCOMPARE(check.scalar("PRAGMA integrity_check"), QString("ok"));
    }
  }

  // A duplicate key keeps its own code, which the windows answer with their own message.
  void duplicateKeyKeepsItsCode() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "D1"}, {"名稱", "a"}, {"金額", 0}});
    // The key differs from the stored one in letter case alone and still counts as a duplicate.
    auto failure = failureOf([&] { qn::test::insertRow(c, "客戶", {{"代號", "d1"}, {"名稱", "b"}, {"金額", 0}}); });
    QVERIFY(failure.has_value());
    QCOMPARE(failure->code(), kDuplicateKey);
    QVERIFY(failure->text().endsWith("UNIQUE constraint failed: 客戶.代號"));
  }

  // ---- Waiting for another workstation ----

  // The wait goes in steps, each reported with the time waited, and ends with -1 whichever way it ends.
  void waitReportsItsStepsAndGivesUp() {
    QList<int> steps;
    setWaitHook([&](int waited) { steps << waited; });
    const int limit = waitLimit();
    setWaitLimit(300);
    Connection other(conn_);
    other.begin();
    qn::test::insertRow(other, "客戶", {{"代號", "L1"}, {"名稱", "other"}, {"金額", 0}});
    auto failure = failureOf([&] {
      Connection c(conn_);
      Transaction t(c);
      qn::test::insertRow(c, "客戶", {{"代號", "L2"}, {"名稱", "mine"}, {"金額", 0}});
      t.commit();
    });
    setWaitLimit(limit);
    setWaitHook({});
    other.rollback();
    QVERIFY(failure.has_value());
    QCOMPARE(failure->code(), 5);
    QVERIFY(failure->text().startsWith(kBusy + "\n"));
    QVERIFY2(steps.size() >= 3, qPrintable(QString::number(steps.size())));
    // The -1 is the signal that the wait is over, so a window showing the wait could be taken down
    // on it. It must come exactly once even though the wait failed.
    QCOMPARE(steps.last(), -1);
    QCOMPARE(steps.count(-1), 1);
    // The last entry is left out because it is the -1. With four steps the loop compares the
    // second with the first and the third with the second.
    for (int i = 1; i + 1 < steps.size(); ++i) QVERIFY(steps[i] >= steps[i - 1]);
    QCOMPARE(Connection(conn_).scalar("SELECT count(*) FROM [客戶]"), QString("0"));
  }

  // A lock given up during the wait lets the waiting save through.
  void waitEndsWhenTheLockIsReleased() {
    QList<int> steps;
    Connection other(conn_);
    other.begin();
    qn::test::insertRow(other, "客戶", {{"代號", "L1"}, {"名稱", "other"}, {"金額", 0}});
    setWaitHook([&](int waited) {
      steps << waited;
      // The hook is called in the middle of the second connection's wait, so the lock can be given
      // up from here without another thread. The next attempt then succeeds.
      if (steps.size() == 3) other.commit();
    });
    auto failure = failureOf([&] {
      Connection c(conn_);
      Transaction t(c);
      qn::test::insertRow(c, "客戶", {{"代號", "L2"}, {"名稱", "mine"}, {"金額", 0}});
      t.commit();
    });
    setWaitHook({});
    QVERIFY2(!failure.has_value(), failure ? qPrintable(failure->text()) : "");
    // Three reports of waiting and the closing -1: the commit on the third report ended the wait
    // with no further step.
    QCOMPARE(steps.size(), 4);
    QCOMPARE(steps.last(), -1);
    QCOMPARE(Connection(conn_).scalar("SELECT group_concat([代號]) FROM (SELECT [代號] FROM [客戶] ORDER BY 1)"),
             QString("L1,L2"));
  }

  // ---- A result read in batches ----

  // Every kind of value reads as a whole read gives it, over more rows than
  // the first batch: texts padded and full-width padded, a text whose first
  // byte is not UTF-8, reals (-0.0 too), nulls and integers.
  void batchedValuesReadAsAWholeRead() {
    // i % 9 picks the kind of value, so each kind comes back in every batch. The bytes FF41 and
    // FE42 are not valid UTF-8, and char(12288) is the full-width space, which is trimmed like an
    // ordinary one.
    const QString sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "SELECT i AS [號], CASE i % 9 WHEN 0 THEN NULL WHEN 1 THEN '  padded ' WHEN 2 THEN 1.5 WHEN 3 THEN -0.0 "
        "WHEN 4 THEN CAST(x'FF41' AS TEXT) WHEN 5 THEN CAST(x'FE42' AS TEXT) WHEN 6 THEN char(12288) || '上光' || "
        "char(12288) WHEN 7 THEN 1e300 ELSE '' END AS [值], i * 0.1 AS [實數], -i AS [負] FROM n";
    // Three batches' worth and seven rows more, so that the reading ends on a batch that is not
    // full.
    const int n = 3 * Rows::kBatchRows + 7;
    const RecordArray whole = Connection(conn_).query(sql, {n});
    const std::shared_ptr<Rows> rows = readInBatches(conn_, sql, {n});
    QCOMPARE(rows->names(), whole.names());
    QCOMPARE(rows->waitForAll(), n);
    QVERIFY(rows->finished());
    QVERIFY(!rows->failure());
    for (int r = 0; r < n; ++r)
      for (int f = 0; f < whole.fieldCount(); ++f)
        if (rows->value(f, r) != whole(f, r))
          QFAIL(qPrintable(QString("row %1 field %2: %3 / %4").arg(r).arg(f).arg(rows->value(f, r), whole(f, r))));
    QCOMPARE(rows->value(1, 0), QString("padded"));  // row 0 is i = 1
    QCOMPARE(rows->value(1, 5), QString("上光"));
    const RecordArray again = rows->toRecordArray();
    QCOMPARE(again.rowCount(), n);
    QCOMPARE(again.row(n - 1), whole.row(n - 1));
  }

  // The first batch is there when the call returns; a shorter result is
  // then whole, a longer one ends up whole.
  void firstBatchAtOnceTheRestFollows_data() {
    QTest::addColumn<int>("n");
    // The sizes lie on both sides of a full batch, where a count that is off by one would show.
    for (int n : {0, 1, Rows::kBatchRows - 1, Rows::kBatchRows, Rows::kBatchRows + 1, 5 * Rows::kBatchRows + 3})
      QTest::addRow("%d rows", n) << n;
  }
  void firstBatchAtOnceTheRestFollows() {
    QFETCH(int, n);
    // The recursive part yields its first row whatever the limit is, so for n = 0 it is the outer
    // condition i <= 0 that leaves the result empty.
    const std::shared_ptr<Rows> rows = readInBatches(
        conn_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "SELECT i, printf('R%05d', i) FROM n WHERE i <= ?",
        {qMax(n, 1), n});
    QCOMPARE(rows->fieldCount(), 2);
    // A result of exactly one full batch falls in the other branch: its rows are there, but it is
    // not yet required to be marked finished.
    if (n < Rows::kBatchRows) {
      QVERIFY(rows->finished());
      QCOMPARE(rows->rowCount(), n);
    } else {
      QVERIFY(rows->rowCount() >= Rows::kBatchRows);
    }
    if (n > 0) {
      // waitFor() takes a row's index and returns a count of rows, hence n - 1 going in and n
      // coming out.
      QCOMPARE(rows->waitFor(n - 1), n);  // waits for the last row
      QCOMPARE(rows->value(1, n - 1), QString("R%1").arg(n, 5, 10, QChar('0')));
    }
    QCOMPARE(rows->waitForAll(), n);
    QVERIFY(rows->finished());
    QVERIFY(!rows->failure());
  }

  // What fails before the first rows is thrown by the call; what fails later
  // is the result's failure, its rows read before it kept.
  void batchedReadingFailures() {
    auto early = failureOf([&] { readInBatches(conn_, "SELECT [沒有] FROM [客戶]"); });
    QVERIFY(early.has_value());
    QVERIFY(early->text().startsWith(kOther + "\n"));
    QVERIFY(early->text().contains("沒有"));
    QVERIFY(failureOf([&] { readInBatches(conn_, "SELECT * FROM [客戶] WHERE [代號] = ?", {}); }).has_value());

    // Far enough in that the first batch is read without trouble. At this row abs() meets the
    // smallest 64-bit integer, whose positive twin does not exist, and SQLite reports an overflow.
    // The value is written as a subtraction because its digits alone would be read as a real.
    const int failAt = 2 * Rows::kBatchRows + 5;
    const std::shared_ptr<Rows> rows = readInBatches(
        conn_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
               "SELECT i FROM n WHERE abs(CASE WHEN i = ? THEN -9223372036854775807 - 1 ELSE i END) > 0",
        {failAt});
    const int read = rows->waitForAll();
    QVERIFY(rows->finished());
    const std::optional<Error> failure = rows->failure();
    QVERIFY(failure.has_value());
    QCOMPARE(failure->code(), 1);
    QVERIFY(failure->text().startsWith(kOther + "\n"));
    QVERIFY2(failure->text().contains("integer overflow"), qPrintable(failure->text()));
    // The rows before the failing one number failAt - 1, so that is the most that can be kept.
    QVERIFY(read >= Rows::kBatchRows && read < failAt);
    // Row r holds the number r + 1, so the last row kept reads as the count itself.
    QCOMPARE(rows->value(0, read - 1), QString::number(read));
    // A whole copy of a broken result is refused with its failure, so a caller cannot take the
    // rows read so far for all of them.
    QVERIFY(failureOf([&] { rows->toRecordArray(); }).has_value());
  }

  // The reading never waits for the thread that started it: a save of that
  // thread goes through while a long result is still being read, and the
  // result still ends up whole.
  void aSaveOfTheSameThreadGoesThroughWhileRowsAreRead() {
    Connection c(conn_);
    for (const char* code : {"S1", "S2", "S3"})
      qn::test::insertRow(c, "客戶", {{"代號", code}, {"名稱", "x"}, {"金額", 0}});
    const int perRow = 100000;
    const std::shared_ptr<Rows> rows = readInBatches(
        conn_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "SELECT k.[代號], n.i FROM [客戶] k CROSS JOIN n",
        {perRow});
    {
      Transaction t(c);
      qn::test::insertRow(c, "客戶", {{"代號", "S4"}, {"名稱", "saved"}, {"金額", 0}});
      t.commit();
    }
    // The result is that of the moment the reading began: three customers times 100000. Had S4
    // come into it, there would be 400000 rows.
    QCOMPARE(rows->waitForAll(), 3 * perRow);
    QVERIFY(!rows->failure());
    QCOMPARE(c.scalar("SELECT count(*) FROM [客戶]"), QString("4"));
  }

  // A result nobody holds any more is read no further, and its connection
  // gives up the file; the kept handles are closed only once every reading
  // has ended.
  void aResultLetGoStopsBeingRead() {
    Connection c(conn_);
    qn::test::insertRow(c, "客戶", {{"代號", "G1"}, {"名稱", "x"}, {"金額", 0}});
    std::shared_ptr<Rows> endless = readInBatches(
        conn_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                 "SELECT k.[代號], n.i FROM n CROSS JOIN [客戶] k");
    QVERIFY(endless->rowCount() >= Rows::kBatchRows);
    // Gives up the last hold on the result, which is what tells the reading to stop; the query
    // itself has no end.
    endless.reset();
    waitForReaders();  // would never return if the reading went on
    const int limit = waitLimit();
    setWaitLimit(0);  // nothing may hold the file now
    auto failure = failureOf([&] {
      Transaction t(c);
      qn::test::insertRow(c, "客戶", {{"代號", "G2"}, {"名稱", "x"}, {"金額", 0}});
      t.commit();
    });
    setWaitLimit(limit);
    QVERIFY2(!failure, failure ? qPrintable(failure->text()) : "");

    const std::shared_ptr<Rows> rows = readInBatches(
        conn_, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) SELECT i FROM n");
    // Returns after the reading has ended, so the result is complete here without a call to
    // waitForAll().
    releasePool();
    QVERIFY(rows->finished());
    QCOMPARE(rows->rowCount(), 200000);
  }

  // ---- Cipher settings ----

  // The file carries the settings the program states, so a library with other defaults opens it
  // when told them; without them (the defaults of a later library) it does not.
  void fileUsesTheStatedCipherSettings() {
    const QString cli = QStandardPaths::findExecutable("sqlcipher");
    // The file has to be read by a program other than this one, since this one would apply its own
    // settings and prove nothing about them.
    QVERIFY2(!cli.isEmpty(), "the sqlcipher command line is needed (scripts/deps.sh installs it)");
    QString cs = freshDatabase("cipher.mdb", "cipher-key");
    {
      Connection c(cs);
      qn::test::insertRow(c, "客戶", {{"代號", "C1"}, {"名稱", "密文"}, {"金額", 0}});
      QCOMPARE(c.scalar("PRAGMA cipher_page_size"), QString::number(kCipherPageSize));
      QCOMPARE(c.scalar("PRAGMA kdf_iter"), QString::number(kCipherKdfIterations));
    }
    releasePool();
    // Opens the file with the command line program, gives the key and then the settings, and only
    // then reads, because the settings must be known before the first page is decrypted. Errors
    // are joined to the output so that a refusal can be checked as text. Closing the input lets
    // the program end.
    auto run = [&](const QString& settings) {
      QProcess p;
      p.start(cli, {dir_.filePath("cipher.mdb")});
      p.write(("PRAGMA key = 'cipher-key';\n" + settings +
               "SELECT [名稱] FROM [客戶];\nPRAGMA cipher_page_size;\nPRAGMA kdf_iter;\n")
                  .toUtf8());
      p.closeWriteChannel();
      p.waitForFinished(30000);
      return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    };
    const QString stated = QString("PRAGMA cipher_page_size = %1;\nPRAGMA kdf_iter = %2;\n"
                                   "PRAGMA cipher_hmac_algorithm = %3;\nPRAGMA cipher_kdf_algorithm = %4;\n")
                               .arg(kCipherPageSize)
                               .arg(kCipherKdfIterations)
                               .arg(kCipherHmacAlgorithm, kCipherKdfAlgorithm);
    // The numbers are written out instead of taken from the constants, so a change to the
    // constants fails here: files already made with the old settings would no longer open.
    QCOMPARE(run(stated), QString("密文\n1024\n64000"));
    const QString later = "PRAGMA cipher_page_size = 4096;\nPRAGMA kdf_iter = 256000;\n";
    QVERIFY2(run(later).contains("file is encrypted or is not a database"), qPrintable(run(later)));
  }

  void readOnlyConnectionsNeverWrite() {
    const QString cs = freshDatabase("readonly.mdb");
    {
      Connection c(cs);
      c.execute("INSERT INTO [客戶] ([代號], [名稱], [金額]) VALUES ('R1', '讀', 1)");
    }
    {
      Connection r(cs, Connection::Mode::ReadOnly);
      QVERIFY(failureOf([&] { r.execute("DELETE FROM [客戶]"); }).has_value());
    }
    // A writer after the reader gets a handle of its own that writes.
    {
      Connection w(cs);
      QCOMPARE(w.execute("UPDATE [客戶] SET [金額] = 2"), 1);
    }
    // Closes the handles, so that the bytes compared afterwards are those of a file with no writer
    // left on it.
    releasePool();
    const QByteArray before = bytesOf(dir_.filePath("readonly.mdb"));
    {
      Connection r(cs, Connection::Mode::ReadOnly);
      // [金額] is a REAL column and would be joined to the text as 2.0; the cast gives the 2.
      QCOMPARE(r.scalar("SELECT [名稱] || CAST([金額] AS INTEGER) FROM [客戶]"), QString("讀2"));
      QVERIFY(failureOf([&] { r.execute("UPDATE [客戶] SET [金額] = 3"); }).has_value());
    }
    releasePool();
    QCOMPARE(bytesOf(dir_.filePath("readonly.mdb")), before);
    QVERIFY(failureOf([&] { Connection r(connectionStringForFile(dir_.filePath("none.mdb"), "k"), Connection::Mode::ReadOnly); })
                .has_value());
    QVERIFY(!QFile::exists(dir_.filePath("none.mdb")));
  }

  void columnInfoGivesKindAndDefault() {
    Connection c(conn_);
    c.executeScript("CREATE TABLE IF NOT EXISTS [欄] ([a] TEXT NOT NULL DEFAULT '', [b] REAL, [c] INTEGER DEFAULT 3, [d] TEXT)");
    const auto cols = c.columnInfo("欄");
    QCOMPARE(cols.size(), 4);
    QStringList got;
    // Prints name, numeric, integer and default. A missing default shows as NULL and an empty one
    // as '', a difference an ordinary text comparison would lose. INTEGER counts as numeric too,
    // REAL as numeric alone.
    for (const auto& col : cols)
      got << QString("%1 %2 %3 %4").arg(col.name).arg(col.numeric).arg(col.integer).arg(col.defaultValue.isNull() ? "NULL" : "'" + col.defaultValue.toString() + "'");
    QCOMPARE(got, QStringList({"a 0 0 ''", "b 1 0 NULL", "c 1 1 '3'", "d 0 0 NULL"}));
  }

  void aRepeatedStatementRunsWithEachRowsValues() {
    Connection c(conn_);
    Transaction t(c);
    const QString sql = "INSERT INTO [客戶] ([代號], [名稱]) VALUES (?, ?)";
    QCOMPARE(c.executeRepeated(sql, {"A", "甲"}), 1);
    // The key a equals A without regard to case. The refused row must neither spoil the statement
    // for the next values nor end the transaction, which still commits the three good rows.
    const auto refused = failureOf([&] { c.executeRepeated(sql, {"a", "重"}); });
    QVERIFY(refused && refused->isDuplicateKey());
    QCOMPARE(c.executeRepeated(sql, {"B", "乙"}), 1);
    // With one value given, the name bound for B must not be used again for C; the call has to
    // fail instead.
    QVERIFY(failureOf([&] { c.executeRepeated(sql, {"C"}); }).has_value());  // too few values
    QCOMPARE(c.executeRepeated(sql, {"C", "丙"}), 1);
    t.commit();
    // group_concat joins rows as they arrive, so the inner query puts them in key order first.
    QCOMPARE(c.scalar("SELECT group_concat([代號] || [名稱], ',') FROM (SELECT * FROM [客戶] ORDER BY 1)"),
             QString("A甲,B乙,C丙"));
  }
};

QTEST_GUILESS_MAIN(TestDb)
#include "test_db.moc"
