// Minguo dates and periods, Big5 texts, amounts, sizes, the look-up match
// and the next master code.

#include <QtTest>

#include "core/general.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;

namespace {
// Fixes the program's clock on the given day, so that results relative to today are repeatable.
// cleanup() releases it again.
void standOn(const QDate& d) { clock::set(QDateTime(d, QTime(10, 30))); }

// The inner lists are columns, not records: {{"A01"}, {""}} is one record of two fields.
db::RecordArray cache(const QStringList& names, const std::vector<QStringList>& columns) {
  return db::RecordArray(names, columns);
}
}  // namespace

// Tests the general procedures mostly by tables: a _data slot lists inputs and expected results,
// and the slot of the same name runs once for each row, with QTEST comparing against the named
// column. Dates depend on the program's clock and look-ups write to the global g輔助視窗結果, so both
// are shared state that has to be reset between tests. The numbering tests each work on a
// TempDatabase of their own.
class TestGeneral : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this after each test function and each data row, also after a failure, so a
  // fixed clock or a filled look-up result cannot leak into the next one.
  void cleanup() {
    clock::clear();
    core::resetGlobals();
  }

  // ---- Dates -----------------------------------------------------------------

  void checkDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    // 0 means accepted and 9 refused. An empty text is accepted, so a caller that needs a date
    // must check for it separately.
    QTest::newRow("empty") << "" << 0;
    // A Minguo year plus 1911 is the western year: 98 is 2009, no leap year, so 29 February is
    // refused. Year 89 is 2000, divisible by 400 and a leap year; year 189 is 2100, which is not.
    QTest::newRow("29 Feb 98 (2009)") << "0980229" << 9;
    QTest::newRow("29 Feb 97 (2008)") << "0970229" << 0;
    QTest::newRow("29 Feb 89 (2000)") << "0890229" << 0;
    QTest::newRow("29 Feb 89 six digits") << "890229" << 0;
    QTest::newRow("29 Feb 189 (2100)") << "1890229" << 9;
    QTest::newRow("30 Feb 98") << "0980230" << 9;
    QTest::newRow("28 Feb 98 six digits") << "980228" << 0;
    QTest::newRow("21 Dec 98 six digits") << "981221" << 0;
    QTest::newRow("year 100") << "1000101" << 0;
    QTest::newRow("31 Nov") << "0981131" << 9;
    QTest::newRow("30 Nov") << "0981130" << 0;
    QTest::newRow("five characters") << "09812" << 9;
    QTest::newRow("eight characters") << "09812211" << 9;
    QTest::newRow("day 00") << "0981200" << 9;
    QTest::newRow("month 00") << "0980001" << 9;
    QTest::newRow("month 13") << "0981301" << 9;
    QTest::newRow("letter in year") << "0a81221" << 9;
    QTest::newRow("blank in day") << "09812 1" << 9;
    // The length of seven is right here, so the sign has to be caught by requiring digits and not
    // by the length.
    QTest::newRow("minus sign") << "-981221" << 9;
    QTest::newRow("billing month + 01") << "0990101" << 0;
  }
  void checkDate() {
    QFETCH(QString, text);
    QFETCH(int, result);
    QCOMPARE(檢核日期(text), result);
  }

  void padDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    // With n of 0 or below, six digits are taken as a date with a two-digit year and widened to
    // seven; five digits stay as they are. A positive n is the wanted width, so 9901 with 5
    // becomes 09901.
    QTest::newRow("six digits, 0") << "981221" << 0 << "0981221";
    QTest::newRow("six digits, negative n") << "981221" << -3 << "0981221";
    QTest::newRow("seven digits") << "0981221" << 0 << "0981221";
    QTest::newRow("five digits") << "98122" << 0 << "98122";
    QTest::newRow("billing month") << "9901" << 5 << "09901";
    QTest::newRow("month and day") << "101" << 4 << "0101";
    // A text that is not a number comes back unchanged, so its length alone does not trigger the
    // padding.
    QTest::newRow("not a number") << "98a221" << 0 << "98a221";
    QTest::newRow("empty") << "" << 0 << "";
  }
  void padDate() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, result);
    QCOMPARE(日期補零(text, n), result);
  }

  void todayAndAround_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("slashed");
    QTest::addColumn<QString>("monthEnd");
    QTest::addColumn<QString>("sixtyBefore");
    QTest::addColumn<QString>("thirtyAfter");
    QTest::addColumn<QString>("period");
    // The slashed form drops leading zeros, the others keep a three-digit year. A period is the
    // year followed by an odd month and the even month after it: December belongs to 11 and 12,
    // giving 0981112.
    QTest::newRow("21 Dec 2009") << QDate(2009, 12, 21) << "0981221" << "98/12/21" << "0981231" << "0981022"
                                 << "0990120" << "0981112";
    QTest::newRow("5 Jan 2010") << QDate(2010, 1, 5) << "0990105" << "99/1/5" << "0990131" << "0981106"
                                << "0990204" << "0990102";
    QTest::newRow("year 100 begins") << QDate(2011, 1, 1) << "1000101" << "100/1/1" << "1000131" << "0991102"
                                     << "1000131" << "1000102";
    // Two days in 2012 check the leap day: the month ends on the 29th, and thirty days after 2
    // February is 3 March, 27 days to the 29th and three more.
    QTest::newRow("leap February 2012") << QDate(2012, 2, 2) << "1010202" << "101/2/2" << "1010229" << "1001204"
                                        << "1010303" << "1010102";
    QTest::newRow("2 Mar 2012") << QDate(2012, 3, 2) << "1010302" << "101/3/2" << "1010331" << "1010102"
                                << "1010401" << "1010304";
    QTest::newRow("April 2010") << QDate(2010, 4, 15) << "0990415" << "99/4/15" << "0990430" << "0990214"
                                << "0990515" << "0990304";
    QTest::newRow("July") << QDate(2010, 7, 10) << "0990710" << "99/7/10" << "0990731" << "0990511"
                          << "0990809" << "0990708";
    // On the last day of a month, the month end has to be the day itself.
    QTest::newRow("August") << QDate(2010, 8, 31) << "0990831" << "99/8/31" << "0990831" << "0990702"
                            << "0990930" << "0990708";
  }
  void todayAndAround() {
    QFETCH(QDate, day);
    standOn(day);
    QTEST(取得今日日期(), "today");
    QTEST(取得今日日期斜線(), "slashed");
    QTEST(取得本月月底日期(), "monthEnd");
    QTEST(取得前六十天日期(), "sixtyBefore");
    QTEST(取得後三十天日期(), "thirtyAfter");
    QTEST(取得本期發票月份(), "period");
  }

  void daysFromToday_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    // Crosses both the year and the change from two to three digits: 31 December 99 plus one day
    // is 1 January 100.
    QTest::newRow("tomorrow across the year") << QDate(2010, 12, 31) << 1 << "1000101";
    QTest::newRow("yesterday in March") << QDate(2011, 3, 1) << -1 << "1000228";
    QTest::newRow("yesterday in a leap March") << QDate(2012, 3, 1) << -1 << "1010229";
    QTest::newRow("today") << QDate(2009, 12, 21) << 0 << "0981221";
  }
  void daysFromToday() {
    QFETCH(QDate, day);
    QFETCH(int, n);
    standOn(day);
    QTEST(取得加減天數日期(n), "result");
  }

  void invoicePeriodOfDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("period");
    // March is odd and opens its pair, April closes it, so both give 0304. The date may be
    // separated by hyphens or by slashes.
    QTest::newRow("15 Mar 98") << "098-03-15" << "0980304";
    QTest::newRow("slashes, April") << "098/04/30" << "0980304";
    QTest::newRow("December") << "098-12-01" << "0981112";
    QTest::newRow("January of 100") << "100-01-31" << "1000102";
    // A month outside 1 to 12 or one that is no number gives an empty period, not an error.
    QTest::newRow("month 13") << "098-13-01" << "";
    QTest::newRow("month not a number") << "098-ab-01" << "";
  }
  void invoicePeriodOfDate() {
    QFETCH(QString, date);
    QTEST(取得日期發票月份(date), "period");
  }

  void billingMonth_data() {
    QTest::addColumn<QString>("closingDay");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("month");
    // The closing day itself still belongs to its month; the day after moves to the next one.
    // After 25 December 98 this also moves the year, to 09901.
    QTest::newRow("on the closing day") << "25" << "0981225" << "09812";
    QTest::newRow("after it, December") << "25" << "0981226" << "09901";
    QTest::newRow("after it, year 99 to 100") << "25" << "0991231" << "10001";
    QTest::newRow("after it, May") << "25" << "0990531" << "09906";
    // A closing day of 0, an empty one or one that is not a number means no closing, so the date's
    // own month is used even on the 31st.
    QTest::newRow("closing day 0") << "0" << "0981231" << "09812";
    QTest::newRow("closing day empty") << "" << "0981231" << "09812";
    QTest::newRow("closing day not a number") << "abc" << "0981231" << "09812";
    QTest::newRow("closing day 31") << "31" << "0981231" << "09812";
    QTest::newRow("before it") << "25" << "0981124" << "09811";
    // An empty date means today, fixed at 21 December 98 below. 21 is not past 25, so the month is
    // 09812; it is past 20, so the second case gives 09901.
    QTest::newRow("today, before closing") << "25" << "" << "09812";
    QTest::newRow("today, after closing") << "20" << "" << "09901";
  }
  void billingMonth() {
    QFETCH(QString, closingDay);
    QFETCH(QString, date);
    standOn(QDate(2009, 12, 21));
    QTEST(取得請款年月(closingDay, date), "month");
  }

  void minguoConversions() {
    QCOMPARE(轉民國日期(QDate(2009, 12, 21)), QString("0981221"));
    // An invalid date and an empty text stand for each other in both directions, so a blank date
    // field survives the conversion.
    QCOMPARE(轉民國日期(QDate()), QString());
    QCOMPARE(轉西元日期("0981221"), QDate(2009, 12, 21));
    QCOMPARE(轉西元日期("981221"), QDate(2009, 12, 21));
    QVERIFY(!轉西元日期("0980229").isValid());
    QVERIFY(!轉西元日期("").isValid());
  }

  // ---- Texts ---------------------------------------------------------------

  void byteLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ascii") << "AB12 -" << 6;
    // An ASCII character counts as one byte and a Chinese one as two: 2 + 4 = 6.
    QTest::newRow("mixed") << "ab中文" << 6;
    QTest::newRow("full-width letter") << "Ａ" << 2;
    // The emoji is one character stored as two UTF-16 units. The pair counts as two bytes
    // together, which makes 3 with the letter.
    QTest::newRow("outside the basic plane") << "😀a" << 3;
  }
  void byteLength() {
    QFETCH(QString, text);
    QTEST(位元組長度(text), "bytes");
  }

  void cutToBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("result");
    // A two-byte character is taken whole or not at all: ab and 中 use 4 of the 5 bytes, and 文
    // would need 6.
    QTest::newRow("ab中文 / 5") << "ab中文" << 5 << "ab中";
    QTest::newRow("ab中文 / 6") << "ab中文" << 6 << "ab中文";
    QTest::newRow("ab中文 / 3") << "ab中文" << 3 << "ab";
    QTest::newRow("ab中文 / 4") << "ab中文" << 4 << "ab中";
    QTest::newRow("中 / 1") << "中" << 1 << "";
    QTest::newRow("a中b / 2") << "a中b" << 2 << "a";
    QTest::newRow("fits") << "abc" << 10 << "abc";
    QTest::newRow("empty") << "" << 5 << "";
    QTest::newRow("limit 0") << "abc" << 0 << "";
    QTest::newRow("negative limit") << "abc" << -1 << "";
    QTest::newRow("pair kept whole") << "😀a" << 2 << "😀";
    // Cutting between the two halves of a surrogate pair would leave an invalid text, so the whole
    // pair is dropped.
    QTest::newRow("pair not halved") << "😀a" << 1 << "";
  }
  void cutToBytes() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, result);
    const QString cut = 截取字串長度(text, limit);
    QCOMPARE(cut, result);
    // Holds for each row: the result measured with the same counting never exceeds the limit. A
    // negative limit counts as 0.
    QVERIFY(位元組長度(cut) <= std::max(limit, 0));
  }

  void formatNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("millions") << "1234567" << "1,234,567";
    QTest::newRow("one decimal") << "1234.5" << "1,234.5";
    QTest::newRow("three decimals") << "0.125" << "0.125";
    QTest::newRow("four decimals") << "12.3456" << "12.3456";
    QTest::newRow("four decimals, large") << "123456789.1234" << "123,456,789.1234";
    QTest::newRow("two decimals") << "1000000.25" << "1,000,000.25";
    QTest::newRow("negative") << "-1500" << "-1,500";
    QTest::newRow("negative fraction") << "-1234.5" << "-1,234.5";
    QTest::newRow("minus half") << "-0.5" << "-0.5";
    QTest::newRow("zero") << "0" << "0";
    // A zero loses its sign, whereas -0.5 above keeps it although its whole part is also 0.
    QTest::newRow("minus zero") << "-0" << "0";
    QTest::newRow("999") << "999" << "999";
    QTest::newRow("1000") << "1000" << "1,000";
    QTest::newRow("trailing zeros") << "12.3400" << "12.34";
    QTest::newRow("0.0001") << "0.0001" << "0.0001";
    // Up to four decimals are kept and more are refused with an empty text, not rounded. Trailing
    // zeros do not matter: 12.3400 becomes 12.34.
    QTest::newRow("five decimals") << "1.23456" << "";
    QTest::newRow("below 0.0001 with a fraction") << "0.000015" << "";
    QTest::newRow("one in the fifth decimal") << "0.00001" << "";
    // The exponent form is judged by its value: 1e-7 needs seven decimals and is refused, while
    // 1e20 is written out in full.
    QTest::newRow("tiny, written with an exponent") << "1e-7" << "";
    QTest::newRow("large, written with an exponent") << "1e20" << "100,000,000,000,000,000,000";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a number") << "abc" << "";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("leading zeros of a fraction") << "000.50" << "0.5";
    QTest::newRow("minus zero with decimals") << "-0.000" << "0";
    QTest::newRow("already grouped") << "1,234.5000" << "1,234.5";
    QTest::newRow("spaces around") << "  42.10 " << "42.1";
    QTest::newRow("fifteen digits") << "123456789012345" << "123,456,789,012,345";
    QTest::newRow("fifteen digits with decimals") << "12345678901.2345" << "12,345,678,901.2345";
    QTest::newRow("sixteen digits") << "1234567890123456" << "1,234,567,890,123,456";
    // With decimals the result keeps fifteen significant digits: twelve before the point leave
    // three after it, so .3456 becomes .346. The whole number of sixteen digits above is not
    // shortened.
    QTest::newRow("sixteen digits with decimals") << "123456789012.3456" << "123,456,789,012.346";
    QTest::newRow("plus sign") << "+12" << "12";
    QTest::newRow("point first") << ".5" << "0.5";
    QTest::newRow("point last") << "5." << "5";
    QTest::newRow("two points") << "1.2.3" << "";
    QTest::newRow("minus alone") << "-" << "";
  }
  void formatNumber() {
    QFETCH(QString, text);
    QTEST(格式化數字(text), "result");
  }

  void splitSize_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("hasSeparator");
    QTest::newRow("asterisk") << "31*43" << 31.0 << 43.0 << true;
    QTest::newRow("multiplication sign") << "31.5×43" << 31.5 << 43.0 << true;
    QTest::newRow("full-width asterisk with words") << "寬31＊高43" << 31.0 << 43.0 << true;
    QTest::newRow("blanks and unit") << "31 * 43 cm" << 31.0 << 43.0 << true;
    QTest::newRow("no separator") << "3143" << 3143.0 << 0.0 << false;
    QTest::newRow("width missing") << "*43" << 0.0 << 43.0 << true;
    // Only the first separator splits. The second is dropped from the height like any other
    // foreign character, so 43*2 reads as 432.
    QTest::newRow("two separators") << "31*43*2" << 31.0 << 432.0 << true;
    // A second decimal point ends the number, so 31.5.2 is read as 31.5.
    QTest::newRow("two points") << "31.5.2*43" << 31.5 << 43.0 << true;
    // Without a separator the letter is merely skipped, the digits join to 3143 as the width, and
    // the height is 0.
    QTest::newRow("letter x is no separator") << "31x43" << 3143.0 << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << 0.0 << false;
  }
  void splitSize() {
    QFETCH(QString, size);
    // Both start at -1, so the expected zeros can only come from the call having written them.
    double width = -1, height = -1;
    分解尺寸(size, width, height);
    QTEST(width, "width");
    QTEST(height, "height");
    QTEST(檢核尺寸符號(size), "hasSeparator");
  }

  // ---- Look-up match ---------------------------------------------------------

  void lookupTakesTheFirstRowMatchingCodeOrName() {
    // Row 1's short name equals row 2's code: row 1 wins.
    auto a = cache({"代號", "簡稱", "電話"}, {{"A01", " B02 ", "B02"}, {"甲公司", "B02", "丙"}, {"1", "2", "3"}});
    // Rows 1 and 2 share the code B02, so the telephone field tells which was taken: 2 for row 1,
    // and 3 when 丙 finds row 2 by its name.
    依條件搜尋陣列(a, "B02");
    QCOMPARE(g輔助視窗結果[0], QString("B02"));  // trimmed
    QCOMPARE(g輔助視窗結果[1], QString("B02"));
    QCOMPARE(g輔助視窗結果[2], QString("2"));
    QCOMPARE(g輔助視窗結果[3], QString());
    依條件搜尋陣列(a, "丙");
    QCOMPARE(g輔助視窗結果[0], QString("B02"));
    QCOMPARE(g輔助視窗結果[2], QString("3"));
  }

  void lookupIsExactAndEmptiesTheResult() {
    auto a = cache({"代號", "簡稱"}, {{"A01"}, {""}});
    g輔助視窗結果[0] = "stale";
    // Slot 7 lies beyond the two fields of the array, so a look-up has to empty more than the
    // slots it could fill itself.
    g輔助視窗結果[7] = "stale";
    依條件搜尋陣列(a, "a01");  // letter case counts
    QCOMPARE(g輔助視窗結果[0], QString());
    QCOMPARE(g輔助視窗結果[7], QString());
    // The beginning of a code is no match; the whole text has to be equal.
    依條件搜尋陣列(a, "A0");
    QCOMPARE(g輔助視窗結果[0], QString());
    依條件搜尋陣列(a, "");  // an empty name is no value to match
    QCOMPARE(g輔助視窗結果[0], QString());
  }

  void lookupOnTheEmptyCacheFindsNothing() {
    g輔助視窗結果[0] = "stale";
    // An array of one field has no name column and counts as empty, even though its value equals
    // the text searched for.
    依條件搜尋陣列(cache({"x"}, {{"A01"}}), "A01");
    QCOMPARE(g輔助視窗結果[0], QString());
    依條件搜尋陣列(cache({"代號", "簡稱"}, {{}, {}}), "A01");
    QCOMPARE(g輔助視窗結果[0], QString());
  }

  void lookupOfMoreThan51FieldsKeepsWhatFitsAndSaysSo() {
    test::ScriptedResponder r;
    QStringList names;
    std::vector<QStringList> columns;
    // 53 fields are two more than the 51 slots, numbered 0 to 50. v51 and v52 are left out, one
    // critical message reports it, and the fields that fit are still delivered.
    for (int f = 0; f < 53; ++f) {
      names << QString("f%1").arg(f);
      columns.push_back({QString("v%1").arg(f)});
    }
    依條件搜尋陣列(cache(names, columns), "v0");
    QCOMPARE(g輔助視窗結果[0], QString("v0"));
    QCOMPARE(g輔助視窗結果[50], QString("v50"));
    QCOMPARE(r.messages().size(), 1);
    QCOMPARE(r.lastTitle(), QString("依條件搜尋陣列錯誤"));
    QCOMPARE(r.messages()[0].icon, ui::Icon::Critical);
  }

  // ---- Next master code --------------------------------------------------------

  void nextCode_data() {
    QTest::addColumn<QStringList>("codes");  // highest first, in text order
    QTest::addColumn<QString>("next");
    // As text A9 sorts above A10, so taking the first code would propose A10 again. The numbers
    // are compared as numbers: 10 is the highest and 11 follows.
    QTest::newRow("A9 and A10") << QStringList{"A9", "A10"} << "A11";
    // The width is kept by leading zeros, 0099 to 0100, and grows when the number no longer fits,
    // 999 to 1000.
    QTest::newRow("C0099") << QStringList{"C0099", "C0010"} << "C0100";
    QTest::newRow("0001") << QStringList{"0001"} << "0002";
    QTest::newRow("009") << QStringList{"009", "008"} << "010";
    QTest::newRow("999 widens") << QStringList{"999"} << "1000";
    QTest::newRow("A999 widens") << QStringList{"A999", "A100"} << "A1000";
    QTest::newRow("9999") << QStringList{"9999"} << "10000";
    // The letter after the digits is lost but still counts for the width: the tail 12B is three
    // wide, so 13 is written as 013. B1C gives 02 in the same way.
    QTest::newRow("trailing letter") << QStringList{"K12B"} << "K013";
    QTest::newRow("B1C") << QStringList{"B1C"} << "B02";
    // The first code with a digit sets the prefix. That is B here, so the higher A numbers do not
    // count and 5 becomes 6.
    QTest::newRow("prefix of the highest code") << QStringList{"B5", "A9", "A10"} << "B6";
    QTest::newRow("code without digit passed over") << QStringList{"ABC", "A9", "A10"} << "A11";
    QTest::newRow("only codes without digit") << QStringList{"ABC", "AB"} << "";
    // Both codes hold the number 10; the wider tail 010 decides the width, which gives A011.
    QTest::newRow("widest tail of the highest number") << QStringList{"A10", "A010"} << "A011";
    QTest::newRow("prefix without regard to case") << QStringList{"a5", "A10"} << "a11";
    // Twenty digits exceed a signed 64-bit integer, so the addition must carry through without
    // that limit: 899 at the end becomes 900.
    QTest::newRow("beyond 64 bits") << QStringList{"12345678901234567899"} << "12345678901234567900";
    QTest::newRow("blanks trimmed") << QStringList{" A9 ", "A10 "} << "A11";
    QTest::newRow("none") << QStringList{} << "";
  }
  void nextCode() {
    QFETCH(QStringList, codes);
    QTEST(下一個代號(codes), "next");
  }

  void nextCodeFromTheTable() {
    test::TempDatabase tdb;
    db::Connection c(tdb.connectionString());
    QCOMPARE(取得代號流水號(c, "銀行資料", "銀行代號"), QString());
    // The last argument is the first code for an empty table; without it the answer is empty. Once
    // codes exist it is ignored, as A11 at the end shows.
    QCOMPARE(取得代號流水號(c, "銀行資料", "銀行代號", "0001"), QString("0001"));
    for (const char* code : {"A9", "A10", "A2"}) c.execute("INSERT INTO [銀行資料] ([銀行代號]) VALUES (?)", {code});
    QCOMPARE(取得代號流水號(c, "銀行資料", "銀行代號", "0001"), QString("A11"));
  }

  void nextCodeSeesTheSaveInProgress() {
    test::TempDatabase tdb;
    db::Connection c(tdb.connectionString());
    c.execute("INSERT INTO [銀行資料] ([銀行代號]) VALUES ('0009')");
    // Reading through the same connection sees the rows of its own open transaction. After 0010 is
    // inserted the proposal is therefore 0011, and the rollback frees 0010 again.
    db::Transaction t(c);
    const QString proposal = 取得代號流水號(c, "銀行資料", "銀行代號");
    QCOMPARE(proposal, QString("0010"));
    c.execute("INSERT INTO [銀行資料] ([銀行代號]) VALUES (?)", {proposal});
    QCOMPARE(取得代號流水號(c, "銀行資料", "銀行代號"), QString("0011"));
    t.rollback();
    QCOMPARE(取得代號流水號(c, "銀行資料", "銀行代號"), QString("0010"));
  }

  void nextCodeRefusesAForeignIdentifier() {
    test::TempDatabase tdb;
    db::Connection c(tdb.connectionString());
    // Table and column names cannot be bound as parameters, so a name with a bracket in it is
    // refused as an invalid argument. A well-formed name of a table that does not exist fails as a
    // database error instead.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 取得代號流水號(c, "銀行資料] --", "銀行代號"));
    QVERIFY_THROWS_EXCEPTION(db::Error, 取得代號流水號(c, "無此表", "代號"));
  }

  // Document numbers: this month's prefix and one more than the highest
  // serial of exactly that form, numbers of other forms passed over.
  void nextDocumentNumber_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    // 09811 is the prefix of the month before, so its 0057 does not count and December starts at
    // 0001.
    QTest::newRow("first of the month") << QStringList{"098110057"} << "098120001";
    QTest::newRow("after the highest") << QStringList{"098120057", "098120003"} << "098120058";
    QTest::newRow("gaps are not filled") << QStringList{"098120001", "098120009"} << "098120010";
    // Only 098120005 has the prefix followed by exactly four digits. The others are too long, too
    // short, hold letters, start differently or end in a blank; counting one of them would make
    // the serial jump.
    QTest::newRow("other forms passed over")
        << QStringList{"098120005", "0981200999", "09812999", "09812ABCD", "X98129999", "098129999 "} << "098120006";
  }
  void nextDocumentNumber() {
    QFETCH(QStringList, stored);
    test::TempDatabase tdb;
    db::Connection c(tdb.connectionString());
    for (const QString& n : stored) c.execute("INSERT INTO [訂單作業] ([訂單單號]) VALUES (?)", {n});
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    QCOMPARE(取得本月單號前置(), QString("09812"));
    // 4 is the number of serial digits after the prefix; the last argument is the message for a
    // month whose numbers are used up.
    QTEST(取得單號流水號(c, "訂單作業", "訂單單號", 取得本月單號前置(), 4, "用完"), "next");
  }

  void aMonthsNumbersRunOutWithAMessage() {
    test::TempDatabase tdb;
    db::Connection c(tdb.connectionString());
    c.execute("INSERT INTO [訂單作業] ([訂單單號]) VALUES ('098129999')");
    // Written as try and catch because the text of the error is checked as well: it must be the
    // caller's own message. Continuing to 10000 would break the nine-digit form.
    try {
      取得單號流水號(c, "訂單作業", "訂單單號", "09812", 4, "本月訂單單號已編到9999號!");
      QFAIL("a tenth digit was issued");
    } catch (const db::Error& e) {
      QCOMPARE(e.text(), QString("本月訂單單號已編到9999號!"));
    }
    // The limit applies to one prefix: with December full, the next month still starts at 0001.
    QCOMPARE(取得單號流水號(c, "訂單作業", "訂單單號", "09901", 4, "x"), QString("099010001"));
  }
};

// The guiless main creates a QCoreApplication, so these tests run without a display; a test that
// needs widgets cannot be added here.
QTEST_GUILESS_MAIN(TestGeneral)
#include "test_general.moc"
