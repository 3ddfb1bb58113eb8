// The pick-list and bank lists on the page model.
#include <QtTest>

#include "picklists/picklists.h"
#include "picklists/reports.h"
#include "platform/report/pages.h"
#include "tests/picklists/picklistfixture.h"

using namespace qn::picklists;
using qn::report::Document;
using qn::test::addAccount;
using qn::test::addEntry;

class TestPicklistReports : public QObject {
  Q_OBJECT

  qn::test::PicklistTables t;

  void range(const QString& from, const QString& to) {
    // The bank list takes its limits from these two globals, so the range must be set before
    // run().
    g列印起 = from;
    g列印迄 = to;
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  // The globals outlive a test: bankListHeadingAndRange ends with the range at -8 to 0001, so it
  // is opened again here before each test. A start of -9 with an empty end leaves nothing out.
  void init() {
    t.begin();
    g公司名稱 = "Kestrova有限公司";
    range("-9", "");
  }
  void cleanup() { t.ui.reset(); }

  // ---- The bank list ---------------------------------------------------------------------------

  void bankListPrintsKindCaptionAndWholeAmounts_data() {
    // QVariant lets a row carry a NULL kind, written QVariant(), as distinct from an empty text.
    QTest::addColumn<QVariant>("kind");
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("kindText");
    QTest::addColumn<QString>("amountText");
    // Kind 1, with or without blanks, prints 支存; the other values here print 活存. Amounts are
    // rounded to whole numbers, and the half in -2500.5 goes away from zero to -2,501.
    QTest::newRow("cheque account") << QVariant("1") << QVariant(1234567.8) << "支存" << "1,234,568";
    QTest::newRow("cheque account with blanks") << QVariant(" 1 ") << QVariant(500000) << "支存" << "500,000";
    QTest::newRow("savings account") << QVariant("0") << QVariant(999.4) << "活存" << "999";
    QTest::newRow("empty kind") << QVariant("") << QVariant(0) << "活存" << "0";
    QTest::newRow("no kind") << QVariant() << QVariant(-2500.5) << "活存" << "-2,501";
    QTest::newRow("another value") << QVariant("2") << QVariant(12) << "活存" << "12";
  }
  void bankListPrintsKindCaptionAndWholeAmounts() {
    QFETCH(QVariant, kind);
    QFETCH(QVariant, amount);
    QFETCH(QString, kindText);
    QFETCH(QString, amountText);
    t.db->execute("INSERT INTO [銀行資料] ([銀行代號],[銀行名稱],[帳號],[金額],[帳戶種類]) VALUES ('0001','台灣銀行','111',?,?)",
                  {amount, kind});
    rpt銀行名冊資料表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt帳戶種類"), QStringList{kindText});
    QCOMPARE(doc.textsOf("Field1"), QStringList{amountText});
    const qn::report::TextItem* item = doc.find(amountText);
    QVERIFY(item);
    QCOMPARE(item->align, qn::report::Align::Right);
    // Left margin 400 + 8280; the detail under the 2280 heading below the top
    // margin 400; the value 0.75 points inside its column and 1.5 clear of the rules.
    QCOMPARE(item->rect, QRect(400 + 8280 + 15, 400 + 2280 + 15, 1350 - 30, 405));
  }

  void bankListHeadingAndRange() {
    addAccount(*t.db, "0003", "郵局", 3000);
    addAccount(*t.db, "0001", "台灣銀行", 1000, "1");
    addAccount(*t.db, "0002", "土地銀行", 2000);
    addAccount(*t.db, "0010", "合作金庫", 10);
    // The year is printed by the Republic of China calendar: 2010 - 1911 = 99.
    qn::clock::set(QDateTime(QDate(2010, 1, 5), QTime(9, 0)));
    // Both ends are included, while 0001 and 0010 fall outside, so two of the four accounts are
    // printed and counted.
    range("0002", "0003");
    rpt銀行名冊資料表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textsOf("txt銀行代號"), QStringList({"0002", "0003"}));
    QCOMPARE(doc.textsOf("txt公司名稱"), QStringList{"Kestrova有限公司"});
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"99/01/05"});
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"2"});
    QVERIFY(doc.find("銀行名冊資料表"));
    QCOMPARE(doc.count("頁　　次："), 0);
    QCOMPARE(doc.page(0).leftMargin, 400);
    QCOMPARE(doc.page(0).bottomMargin, 1000);

    range("-8", "0001");
    rpt銀行名冊資料表 one;
    QCOMPARE(one.run().textsOf("txt銀行名稱"), QStringList{"台灣銀行"});
  }

  // ---- The pick-list list ----------------------------------------------------------------------

  void pickListListsCategoriesInCodeOrderWithPageNumbers() {
    // 28 entries to a page: 31 entries under B and A make two pages.
    for (int i = 20; i >= 1; --i) addEntry(*t.db, QString("B-%1").arg(i, 3, 10, QChar('0')), "B-上光種類", "種類");
    // The B entries are stored first and backwards, so A-001 in front proves the sorting. The
    // eleven A entries take indexes 0 to 10, which puts B-001 at 11.
    for (int i = 1; i <= 11; ++i) addEntry(*t.db, QString("A-%1").arg(i, 3, 10, QChar('0')), "A-上光尺寸", "尺寸");
    rpt片語名冊資料表 r;
    const Document& doc = r.run();
    const QStringList codes = doc.textsOf("txt代號");
    QCOMPARE(codes.size(), 31);
    QCOMPARE(codes.first(), QString("A-001"));
    QCOMPARE(codes.at(11), QString("B-001"));
    QCOMPARE(codes.last(), QString("B-020"));
    QVERIFY(doc.pageCount() >= 2);
    QStringList pages;
    for (int i = 1; i <= doc.pageCount(); ++i) pages << QString::number(i);
    QCOMPARE(doc.textsOf("txt頁次"), pages);
    // 98 is 2009 - 1911; the 2010 date set by the bank test must not carry over.
    QCOMPARE(doc.textsOf("txt印表日期").first(), QString("98/12/21"));
    // The count covers the whole list and is printed once, while the title is found as often as
    // there are pages.
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"31"});
    QCOMPARE(doc.count("片語名冊資料表"), doc.pageCount());
  }
};

QTEST_MAIN(TestPicklistReports)
#include "test_picklistreports.moc"
