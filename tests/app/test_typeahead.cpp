// Records typed ahead on a real display: the program itself on a private X
// server (Xvfb, the xcb platform), and a clerk who types record after record
// without waiting for the program: F1, the boxes, F8 and the Enter for the
// box that says the record is stored, then the next record. The keys of all
// the records reach the display in one burst (xdotool with no delay), long
// before the program has stored the first, so the program meets every key
// typed ahead: keys read while a save works, keys read with the F8 whose save
// raises a box, keys read with the Enter that closes it. Every record is
// stored as typed, each box that said so took its Enter, nothing else was
// said, and no box is left open. And a box closed gives the keyboard back to
// the window it stood over, so the clerk's next keys work there as before it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "platform/db/db.h"
#include "tests/app/ondisplay.h"
#include "tests/support/xdisplay.h"

namespace {

const QString kPassword = QStringLiteral("Ahead-2026-pass");
constexpr int kRecords = 12;

// The keys that type `text` on a keyboard: letters and digits by their own names.
QStringList spelt(const QString& text) {
  QStringList keys;
  for (const QChar c : text) keys << QString(c);
  return keys;
}

// The keys of record `n` (from 1): each "text:…" entry typed key by key,
// with %1 standing for n and %2 for n with two digits.
QStringList recordKeys(const QStringList& pattern, int n) {
  QStringList keys;
  for (const QString& entry : pattern) {
    const QString e = QString(entry).replace(QStringLiteral("%1"), QString::number(n))
                          .replace(QStringLiteral("%2"), QString::number(n).rightJustified(2, QLatin1Char('0')));
    if (e.startsWith(QStringLiteral("text:"))) keys << spelt(e.mid(5));
    else keys << e;
  }
  return keys;
}

}  // namespace

class TestTypeAhead : public QObject {
  Q_OBJECT

  QTemporaryDir config_;
  QTemporaryDir folder_;
  QTemporaryDir home_;
  qn::test::XDisplay x_;
  QProcess program_;
  QString connection_;
  QString messageLog_;  // what the program's boxes said, one line each

  QString scalar(const QString& sql) {
    qn::db::Connection c(connection_);
    return c.scalar(sql);
  }
  // The boxes the program logged: title, text and answer, one line each.
  QStringList logged() const { return qn::test::loggedBoxes(messageLog_); }
  // The main window to the front, its key `section` and its picture `picture`.
  bool launch(const QString& section, const QString& picture) {
    const QString main = x_.waitWindow(QStringLiteral("^Quenlac$"));
    return !main.isEmpty() && !x_.xdo({"windowraise", main}).isNull() && x_.click(main, qn::test::spotOf(section)) &&
           x_.click(main, qn::test::spotOf(picture));
  }
  // The main window's menu `menu` opened, and its items chosen with `keys`.
  bool launchFromMenu(const QString& menu, const QStringList& keys) {
    const QString main = x_.waitWindow(QStringLiteral("^Quenlac$"));
    return !main.isEmpty() && !x_.xdo({"windowraise", main}).isNull() && x_.focus(main) &&
           x_.click(main, qn::test::menuSpot(menu)) && x_.keys(keys);
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid() && folder_.isValid() && home_.isValid());
    messageLog_ = QDir(config_.path()).filePath(QStringLiteral("messages.log"));
    connection_ = qn::test::setUpInstallation(config_.path(), folder_.path(), kPassword);
    QVERIFY(!connection_.isEmpty());
    {
      // One employee and one customer stored: the windows propose the codes
      // after theirs, and the orders are the customer's.
      qn::db::Connection c(connection_);
      c.execute(QStringLiteral("INSERT INTO [員工資料] ([員工代號], [員工姓名]) VALUES ('E0001', 'First')"));
      c.execute(QStringLiteral("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜]) VALUES ('C001', 'Dawn', 'Dawn Co')"));
    }

    QVERIFY2(x_.start(), qPrintable(x_.error));
    QVERIFY2(qn::test::startProgram(program_, x_, config_.path(), folder_.path(), home_.path(), messageLog_, kPassword),
             "the program did not start and sign in");
  }

  void cleanupTestCase() { qn::test::endProgram(program_); }

  // What a case left open (a box, its window) is closed with Esc, the newest
  // first, so that the next case opens its window from the launcher.
  void cleanup() {
    for (int i = 0; i < 10; ++i) {
      QStringList open;
      for (const QString& id : x_.xdo({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
        if (x_.xdo({"getwindowname", id}).trimmed() != QStringLiteral("Quenlac")) open << id;
      if (open.isEmpty()) return;
      if (!x_.focus(open.last()) || !x_.keys({"Escape"})) return;
      (void)QTest::qWaitFor([&] { return x_.xdo({"search", "--onlyvisible", "--name", "."}).count('\n') <= open.size(); }, 5000);
    }
  }

  void everyRecordTypedAheadIsStored_data() {
    QTest::addColumn<QString>("title");
    // The launcher's key and picture, or a menu and the keys that choose its item.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("menuKeys");
    // The keys of one record (see recordKeys).
    QTest::addColumn<QStringList>("record");
    // The new records as stored, one value each in the order saved, and the value of record %1.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    // The window opens on the stored employee; the new one gets the next code.
    QTest::newRow("人事管理系統")
        << QStringLiteral("人事管理系統") << QStringLiteral("m薪資") << QString()
        << QStringList{"Down", "Down", "Down", "Down", "Down", "Right", "Return"}
        << QStringList{"F1", "Tab", "text:Emp%1", "Tab", "text:11501%2", "F8", "Return"}
        << QStringLiteral("SELECT [員工代號] || '/' || [員工姓名] || '/' || [到職日期] FROM [員工資料] "
                          "WHERE [員工代號] <> 'E0001' ORDER BY [員工代號]")
        << QStringLiteral("E00%3/Emp%1/11501%2");
    // Enter from the short name fills the full name.
    QTest::newRow("客戶管理系統")
        << QStringLiteral("客戶管理系統") << QStringLiteral("cmd基本資料") << QStringLiteral("img客戶基本資料1")
        << QStringList{} << QStringList{"F1", "Tab", "text:Cus%1", "Return", "F8", "Return"}
        << QStringLiteral("SELECT [客戶代號] || '/' || [客戶簡稱] || '/' || [客戶全銜] FROM [客戶資料] "
                          "WHERE [客戶代號] LIKE 'C%' AND [客戶代號] <> 'C001' ORDER BY [客戶代號]")
        << QStringLiteral("C0%3/Cus%1/Cus%1有限公司");
    // The window opens on a new order with the customer's box in hand; the
    // customer's code and Enter (its name shows), the product.
    QTest::newRow("訂單作業系統")
        << QStringLiteral("訂單作業系統") << QStringLiteral("cmd訂單作業") << QStringLiteral("img訂單作業系統1")
        << QStringList{} << QStringList{"F1", "text:C001", "Return", "text:Job%1", "F8", "Return"}
        << QStringLiteral("SELECT [客戶代號] || '/' || [品名] FROM [訂單作業] ORDER BY [訂單單號]")
        << QStringLiteral("C001/Job%1");
  }

  void everyRecordTypedAheadIsStored() {
    QFETCH(QString, title);
    QFETCH(QString, section);
    QFETCH(QString, picture);
    QFETCH(QStringList, menuKeys);
    QFETCH(QStringList, record);
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    const qsizetype said = logged().size();
    QVERIFY(picture.isEmpty() ? launchFromMenu(section, menuKeys) : launch(section, picture));
    const QString pattern = QStringLiteral("^%1$").arg(title);
    const QString w = x_.waitWindow(pattern);
    QVERIFY2(!w.isEmpty(), qPrintable(title + QStringLiteral(" did not open; on the screen: ") + x_.titles().join(", ")));
    QVERIFY(x_.focus(w));

    QStringList keys, want;
    for (int n = 1; n <= kRecords; ++n) {
      keys << recordKeys(record, n);
      // The codes the window proposes follow the stored one: %3 is the serial after it.
      want << QString(expected)
                  .replace(QStringLiteral("%3"), QString::number(n + 1).rightJustified(2, QLatin1Char('0')))
                  .replace(QStringLiteral("%2"), QString::number(n).rightJustified(2, QLatin1Char('0')))
                  .replace(QStringLiteral("%1"), QString::number(n));
    }
    QVERIFY(x_.keys(keys, 0));

    const QString rows = QStringLiteral("SELECT GROUP_CONCAT(v, ';') FROM (%1)").arg(QString(stored).replace(
        QRegularExpression(QStringLiteral("^SELECT (.*) FROM")), QStringLiteral("SELECT \\1 AS v FROM")));
    const QString all = want.join(QLatin1Char(';'));
    // However slow the machine, the program comes to every key; the wait ends once it has.
    (void)QTest::qWaitFor([&] { return scalar(rows) == all; }, 30000 + kRecords * 3000);
    QCOMPARE(scalar(rows), all);

    // Each save said so once, and the box took its Enter; nothing else was said.
    (void)QTest::qWaitFor([&] { return logged().size() >= said + kRecords; }, 20000);
    const QStringList boxes = logged().mid(said);
    QCOMPARE(boxes.size(), kRecords);
    for (const QString& box : boxes) QCOMPARE(box.section(QLatin1Char('\t'), 1), QStringLiteral("資料儲存完畢!\t確定"));
    // The window is left on its next new record, no box over it.
    QVERIFY(x_.waitGone(QStringLiteral("^(資料儲存|訊息|錯誤|警告|詢問)$"), 10000));
    QCOMPARE(x_.titles().filter(QRegularExpression(pattern)).size(), 1);
    QVERIFY(x_.focus(w) && x_.keys({"Escape"}));
    QVERIFY(x_.waitGone(pattern));
  }

  // A box closed hands the keyboard back to the window it stood over, on a
  // display without a window manager too: Enter then moves the focus as in a
  // window the clerk is in, and the box it reaches has its text selected, so
  // what he types next replaces it.
  void theWindowHasTheKeyboardAgainAfterABox() {
    const QString key = scalar(QStringLiteral("SELECT MAX([客戶代號]) FROM [客戶資料]"));
    const QString full = scalar(QStringLiteral("SELECT [客戶全銜] FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key));
    QVERIFY(!full.isEmpty());
    QVERIFY(launch(QStringLiteral("cmd基本資料"), QStringLiteral("img客戶基本資料1")));
    const QString w = x_.waitWindow(QStringLiteral("^客戶管理系統$"));
    QVERIFY(!w.isEmpty());
    QVERIFY(x_.focus(w));
    // The window opens on the highest code with 客戶簡稱 in hand. F3 asks
    // whether to delete, Esc says no once it shows (a question takes only the
    // keys typed after the program has drawn it); two Enters reach 客戶全銜,
    // whose text the typing replaces; F8 and yes once asked, and the box that
    // says it is stored.
    QVERIFY(x_.keys({"F3"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^刪除詢問$")).isEmpty());
    QVERIFY(x_.settled(program_.processId()));
    QVERIFY(x_.keys({"Escape", "Return", "Return", "z", "z", "F8"}));
    QVERIFY(!x_.waitWindow(QStringLiteral("^詢問$")).isEmpty());
    QVERIFY(x_.settled(program_.processId()));
    QVERIFY(x_.keys({"Return", "Return"}));
    const QString stored = QStringLiteral("SELECT [客戶全銜] FROM [客戶資料] WHERE [客戶代號] = '%1'").arg(key);
    (void)QTest::qWaitFor([&] { return scalar(stored) != full; }, 30000);
    QCOMPARE(scalar(stored), QStringLiteral("zz"));
    QVERIFY(x_.waitGone(QStringLiteral("^(資料更新|訊息|錯誤|警告|詢問|刪除詢問)$"), 10000));
  }
};

QTEST_MAIN(TestTypeAhead)
#include "test_typeahead.moc"
