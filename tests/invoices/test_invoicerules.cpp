// The rules of uniform invoices as tables of cases: the tax of an invoice,
// the number after a number, the number proposed for a new invoice of a
// period, and what makes registered booklets wrong; and the store's read of
// the customer a stored invoice is for.
#include <QtTest>

#include "core/globals.h"
#include "invoices/invoicestore.h"
#include "invoices/rules.h"
#include "platform/db/db.h"
#include "tests/support/tempdb.h"

using namespace qn::invoices;

// Checks each rule by running it on rows of inputs and expected results. Qt Test calls a `_data`
// slot first, then the slot of the same name once for each row added; there QFETCH reads the
// inputs and QTEST compares a result with the row's named column. The tax, next-number and booklet
// rules are called on plain values. The proposal and the customer lookup insert rows into a
// temporary database local to the test and read them through a second connection to it. The class
// keeps no fields, so no test depends on another having run.
class TestInvoiceRules : public QObject {
  Q_OBJECT

 private slots:
  void totals_data() {
    QTest::addColumn<double>("sum");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("inclusive");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("gross");
    // Tax is 5% rounded to a whole unit: 3345 × 0.05 = 167.25 gives 167, added on top for 3512.
    QTest::newRow("taxed") << 3345.0 << "應稅" << false << 3345.0 << 167.0 << 3512.0;
    // With tax included the sum stays the gross: 3345 / 1.05 = 3185.71 rounds to a net of 3186,
    // and 159 is left as tax, so net and tax still add up to 3345.
    QTest::newRow("taxed, tax included") << 3345.0 << "應稅" << true << 3186.0 << 159.0 << 3345.0;
    QTest::newRow("included, exact") << 2100.0 << "應稅" << true << 2000.0 << 100.0 << 2100.0;
    // 50 × 0.05 = 2.5 must give 3; rounding halves to the even number would give 2. The next row,
    // 2.45, stays at 2.
    QTest::newRow("half a unit of tax rounds up") << 50.0 << "應稅" << false << 50.0 << 3.0 << 53.0;
    QTest::newRow("just below half") << 49.0 << "應稅" << false << 49.0 << 2.0 << 51.0;
    QTest::newRow("included half rounds up") << 21.0 << "應稅" << true << 20.0 << 1.0 << 21.0;
    QTest::newRow("zero-rated") << 3345.0 << "零稅率" << false << 3345.0 << 0.0 << 3345.0;
    // The inclusive flag counts for 應稅 only: nothing is taken out of the sum for the other kinds.
    QTest::newRow("zero-rated ignores 內稅") << 3345.0 << "零稅率" << true << 3345.0 << 0.0 << 3345.0;
    QTest::newRow("exempt") << 1000.0 << "免稅" << true << 1000.0 << 0.0 << 1000.0;
    QTest::newRow("another kind pays no tax") << 1000.0 << "其他" << false << 1000.0 << 0.0 << 1000.0;
    QTest::newRow("nothing") << 0.0 << "應稅" << false << 0.0 << 0.0 << 0.0;
  }
  void totals() {
    QFETCH(double, sum);
    QFETCH(QString, kind);
    QFETCH(bool, inclusive);
    const 發票金額 m = 計算發票金額(sum, kind, inclusive);
    QTEST(m.合計, "net");
    QTEST(m.稅額, "tax");
    QTEST(m.總計, "gross");
  }

  void numberAfter_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("next");
    QTest::newRow("within a booklet") << "XY12345678" << "XY12345679";
    QTest::newRow("carry") << "QZ12345999" << "QZ12346000";
    // The rule looks at the number alone: it runs on from 249 to 250 without asking whether a
    // booklet holding 250 is registered.
    QTest::newRow("a booklet's end") << "XY00000249" << "XY00000250";
    QTest::newRow("zeros kept") << "XY00000099" << "XY00000100";
    // The serial is read up to its first non-digit: 1234 plus 1 is 1235, padded again to eight
    // digits.
    QTest::newRow("a letter in the serial") << "XY1234Z678" << "XY00001235";
  }
  void numberAfter() {
    QFETCH(QString, number);
    QTEST(下一個發票號碼(number), "next");
  }

  void proposal_data() {
    QTest::addColumn<QStringList>("invoices");  // number:period
    QTest::addColumn<QStringList>("booklets");  // period:first number, in the order registered
    QTest::addColumn<QString>("proposal");
    QTest::addColumn<bool>("usedUp");
    QTest::newRow("within a booklet") << QStringList{"XY00000120:0981112", "XY00000119:0981112"} << QStringList{}
                                      << "XY00000121" << false;
    QTest::newRow("a booklet's end") << QStringList{"XY00000249:0981112"} << QStringList{"0981112:XY00000000"}
                                     << "XY00000250" << false;
    QTest::newRow("no invoice yet: the first booklet registered")
        << QStringList{} << QStringList{"0981112:XY00000000", "0981112:XY00000250"} << "XY00000000" << false;
    // The order of registration decides, not the lower number: XY00000250 was inserted first, so
    // it is proposed before XY00000000.
    QTest::newRow("registered second, listed first")
        << QStringList{} << QStringList{"0981112:XY00000250", "0981112:XY00000000"} << "XY00000250" << false;
    // An empty proposal alone does not mean the numbers ran out: here no booklet of the period
    // exists, and the flag stays false.
    QTest::newRow("nothing registered") << QStringList{} << QStringList{"0980910:XY00000000"} << "" << false;
    QTest::newRow("another period's higher number counts not")
        << QStringList{"XY00000010:0981112", "XY00000900:0980910"} << QStringList{} << "XY00000011" << false;
    // The highest number is found with the letters compared first, so XZ00000010 stands above
    // XY00000120 despite its smaller serial.
    QTest::newRow("other letters sort after") << QStringList{"XY00000120:0981112", "XZ00000010:0981112"}
                                              << QStringList{} << "XZ00000011" << false;
    // Compared as text, both odd numbers would stand above XY00000120; they must be left out
    // before the highest is taken.
    QTest::newRow("a number of another form takes no part")
        << QStringList{"XY00000120:0981112", "XY1234Z678:0981112", "XY999:0981112"} << QStringList{} << "XY00000121"
        << false;
    QTest::newRow("only numbers of another form: the booklet")
        << QStringList{"XY123:0981112"} << QStringList{"0981112:QZ12345000"} << "QZ12345000" << false;
    // No eight-digit serial follows 99999999. The result is empty with the flag set, and the
    // registered booklet is not offered again, as its numbers lie below the last one used.
    QTest::newRow("the last serial of its letters")
        << QStringList{"XY99999999:0981112"} << QStringList{"0981112:XY99999750"} << "" << true;
    QTest::newRow("a period stored with blanks") << QStringList{"XY00000005: 0981112 "} << QStringList{} << "XY00000006"
                                                 << false;
  }
  void proposal() {
    QFETCH(QStringList, invoices);
    QFETCH(QStringList, booklets);
    qn::test::TempDatabase db;
    // The period is everything after the first colon, blanks included, which lets a row store "
    // 0981112 " untrimmed.
    for (const QString& i : invoices)
      db.execute("INSERT INTO [發票列印作業] ([發票號碼], [發票月份]) VALUES (?, ?)", {i.section(':', 0, 0), i.section(':', 1)});
    for (const QString& b : booklets)
      db.execute("INSERT INTO [發票月份資料] ([發票月份], [發票號碼]) VALUES (?, ?)", {b.section(':', 0, 0), b.section(':', 1)});
    qn::db::Connection c(db.connectionString());
    // Starts as true so that the rows expecting false pass only if the call itself clears the
    // flag.
    bool usedUp = true;
    QTEST(取得發票號碼流水號(c, "0981112", &usedUp), "proposal");
    QTEST(usedUp, "usedUp");
  }

  void booklets_data() {
    QTest::addColumn<QStringList>("rows");  // period:first number
    QTest::addColumn<QString>("fault");
    // The same first number may recur in another period, and AB12345100 may fall within the
    // serials of QZ12345000, because booklets clash only within one period and the same letters.
    QTest::newRow("sound") << QStringList{"0981112:QZ12345000", "0981112:QZ12345250", "0980910:QZ12345000",
                                          "0981112:AB12345100"}
                           << "";
    QTest::newRow("a period of six digits") << QStringList{"981112:QZ12345000"}
                                            << "第1列的「發票月份」「981112」必須是7位數字(民國年3位加兩個月份, 如0981112)!";
    QTest::newRow("a period with a letter") << QStringList{"0981112:QZ12345000", "09811A2:QZ12345250"}
                                            << "第2列的「發票月份」「09811A2」必須是7位數字(民國年3位加兩個月份, 如0981112)!";
    QTest::newRow("a number too short") << QStringList{"0981112:QZ123"}
                                        << "第1列的「發票號碼」「QZ123」必須是2個英文字母加8位數字(如QZ12345000)!";
    QTest::newRow("one letter") << QStringList{"0981112:Q123456789"}
                                << "第1列的「發票號碼」「Q123456789」必須是2個英文字母加8位數字(如QZ12345000)!";
    QTest::newRow("an empty number") << QStringList{"0981112:"}
                                     << "第1列的「發票號碼」「」必須是2個英文字母加8位數字(如QZ12345000)!";
    QTest::newRow("the same booklet twice") << QStringList{"0981112:QZ12345000", "0981112:QZ12345000"}
                                            << "第1列與第2列: 發票月份「0981112」的發票本「QZ12345000」與「QZ12345000」號碼重複(每本250張)!";
    // A booklet of 250 starting at 12345000 ends at 12345249, so the two share exactly one number.
    // The message names rows 1 and 3, passing over the other period's row between them.
    QTest::newRow("overlapping booklets") << QStringList{"0981112:QZ12345000", "0980910:AB00000000", "0981112:QZ12345249"}
                                          << "第1列與第3列: 發票月份「0981112」的發票本「QZ12345000」與「QZ12345249」號碼重複(每本250張)!";
    // Starting at 12345250 is the first sound distance, and the higher booklet may be listed
    // first.
    QTest::newRow("adjacent booklets are sound") << QStringList{"0981112:QZ12345250", "0981112:QZ12345000"} << "";
  }
  void booklets() {
    QFETCH(QStringList, rows);
    QList<發票本> list;
    // The third value is the row number the messages quote, counted from 1.
    for (int i = 0; i < rows.size(); ++i) list.append({rows[i].section(':', 0, 0), rows[i].section(':', 1), i + 1});
    QTEST(檢核發票本(list), "fault");
  }

  // An invoice is shown through its customer: the customer's code, name and
  // rate while the customer is stored, nothing once it is gone.
  void theCustomerOfAStoredInvoice() {
    qn::test::TempDatabase db;
    db.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [發票稅率]) VALUES (?, ?, ?)", {"C001", "甲公司", 0.05});
    db.execute("INSERT INTO [發票列印作業] ([發票號碼], [客戶代號]) VALUES (?, ?)", {"XY00000001", "C001"});
    // C999 has no row in 客戶資料, so this invoice stands for one whose customer is gone.
    db.execute("INSERT INTO [發票列印作業] ([發票號碼], [客戶代號]) VALUES (?, ?)", {"XY00000002", "C999"});
    qn::db::Connection c(db.connectionString());
    const qn::db::RecordArray found = 讀取發票客戶(c, "XY00000001");
    QCOMPARE(found.rowCount(), 1);
    QCOMPARE(found.row(0).mid(0, 2), (QStringList{"C001", "甲公司"}));
    // The column comes first in found(2, 0): this is the rate, compared as a number so that its
    // text form does not matter.
    QCOMPARE(qn::db::val(found(2, 0)), 0.05);
    QVERIFY(讀取發票客戶(c, "XY00000002").isEmpty());
    QVERIFY(讀取發票客戶(c, "XY00000003").isEmpty());
  }
};

QTEST_MAIN(TestInvoiceRules)
#include "test_invoicerules.moc"
