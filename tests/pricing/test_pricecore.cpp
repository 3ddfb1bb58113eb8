// The unit price and line amount as a table of cases: list prices with the
// default list behind each kind and size, sizes typed as width and height
// through the full-sheet price and the price factor with the "2K" row's
// floor and minimum, rounding, two sides, floor, minimum, prices found
// nowhere, and factors and prices that must not reach a stored line.
#include <QtTest>
#include <limits>

#include "pricing/pricecore.h"

using namespace qn::pricing;

namespace {
// "customer|kind|size|price|floor|minimum"
QList<單價明細列> rows(const QStringList& lines) {
  // The rows keep the order of the lines, which matters because the first matching row of a
  // customer is the one taken.
  QList<單價明細列> out;
  for (const QString& l : lines) {
    // A line needs all six parts, since indexes 0 to 5 are read below without a length check. An
    // empty part still counts: split keeps empty parts by default.
    const QStringList f = l.split('|');
    out << 單價明細列{f[0], f[1], f[2], f[3].toDouble(), f[4].toDouble(), f[5].toDouble()};
  }
  return out;
}
}  // namespace

// Qt Test runs unitPriceAndAmount once for each row that its _data twin adds, and a failed row
// does not stop the others. A new case is therefore one more row; the last test calls the list
// search directly.
class TestPriceCore : public QObject {
  Q_OBJECT

 private slots:
  // The first seven columns are input, the last four the expected result; the customer is C001
  // throughout. Values must be streamed in column order and with the exact column type, so whole
  // numbers are written 1000.0 and not 1000.
  void unitPriceAndAmount_data() {
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<double>("fullSheet");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("minimum");

    const QStringList listed{"C001|亮油|全開|0.8|0.7|500"};
    // 1000 × 0.8 = 800, above the minimum of 500. Full-sheet price and factor play no part for a
    // size found by name.
    QTest::newRow("listed price, one side") << listed << 0.0 << 100.0 << "亮油" << "全開" << "單面" << 1000.0 << 0.8
                                            << 800.0 << 0.7 << 500.0;
    QTest::newRow("listed price, two sides") << listed << 0.0 << 100.0 << "亮油" << "全開" << "雙面" << 1000.0 << 1.6
                                             << 1600.0 << 0.7 << 500.0;
    // 300 × 0.8 = 240 is raised to 500, while the unit price stays 0.8.
    QTest::newRow("amount raised to the minimum") << listed << 0.0 << 100.0 << "亮油" << "全開" << "單面" << 300.0
                                                  << 0.8 << 500.0 << 0.7 << 500.0;
    QTest::newRow("no quantity gives the minimum") << listed << 0.0 << 100.0 << "亮油" << "全開" << "單面" << 0.0
                                                   << 0.8 << 500.0 << 0.7 << 500.0;
    QTest::newRow("amount equal to the minimum stays") << listed << 0.0 << 100.0 << "亮油" << "全開" << "單面" << 625.0
                                                       << 0.8 << 500.0 << 0.7 << 500.0;
    // The floor is applied before the amount is worked out: 1000 × 0.7 = 700, not 1000 × 0.5 =
    // 500.
    QTest::newRow("price raised to the floor") << QStringList{"C001|亮油|全開|0.5|0.7|0"} << 0.0 << 100.0 << "亮油"
                                               << "全開" << "單面" << 1000.0 << 0.7 << 700.0 << 0.7 << 0.0;
    QTest::newRow("price equal to the floor stays") << QStringList{"C001|亮油|全開|0.7|0.7|0"} << 0.0 << 100.0
                                                    << "亮油" << "全開" << "單面" << 1000.0 << 0.7 << 700.0 << 0.7
                                                    << 0.0;
    QTest::newRow("listed price used unrounded") << QStringList{"C001|亮油|全開|0.12345|0|0"} << 0.0 << 100.0
                                                 << "亮油" << "全開" << "單面" << 1000.0 << 0.12345 << 123.0 << 0.0
                                                 << 0.0;
    // 0.12345 × 2 = 0.2469 becomes 0.247, whereas the one-side price in the row above keeps its
    // five decimals.
    QTest::newRow("two sides rounded to three decimals") << QStringList{"C001|亮油|全開|0.12345|0|0"} << 0.0 << 100.0
                                                         << "亮油" << "全開" << "雙面" << 1000.0 << 0.247 << 247.0
                                                         << 0.0 << 0.0;
    // 5 × 0.5 = 2.5 must give 3; rounding halves to the even number would give 2.
    QTest::newRow("amount rounded half away from zero") << QStringList{"C001|亮油|全開|0.5|0|0"} << 0.0 << 100.0
                                                        << "亮油" << "全開" << "單面" << 5.0 << 0.5 << 3.0 << 0.0
                                                        << 0.0;

    // The default list, line by line.
    const QStringList both{"C001|亮油|全開|0.8|0.7|500", "0000|亮油|對開|0.4|0.3|200", "0000|亮油|全開|9|9|9"};
    QTest::newRow("size only in the default list") << both << 0.0 << 100.0 << "亮油" << "對開" << "單面" << 1000.0
                                                   << 0.4 << 400.0 << 0.3 << 200.0;
    QTest::newRow("the customer's row before the default") << both << 0.0 << 100.0 << "亮油" << "全開" << "單面"
                                                           << 1000.0 << 0.8 << 800.0 << 0.7 << 500.0;
    // The 0000 row stands first and has a price, yet the customer's row counts as found even with
    // price 0. Falling back whenever a price is 0 would break this.
    QTest::newRow("a customer row of zeros beats the default")
        << QStringList{"0000|亮油|全開|0.8|0.7|500", "C001|亮油|全開|0|0|0"} << 0.0 << 100.0 << "亮油" << "全開"
        << "單面" << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no price anywhere") << both << 0.0 << 100.0 << "亮油" << "菊全" << "單面" << 1000.0 << 0.0 << 0.0
                                       << 0.0 << 0.0;
    QTest::newRow("another kind is no match") << both << 0.0 << 100.0 << "霧膜" << "全開" << "單面" << 1000.0 << 0.0
                                              << 0.0 << 0.0 << 0.0;
    QTest::newRow("another customer's row is no match") << QStringList{"C002|亮油|全開|0.8|0.7|500"} << 0.0 << 100.0
                                                        << "亮油" << "全開" << "單面" << 1000.0 << 0.0 << 0.0 << 0.0
                                                        << 0.0;
    QTest::newRow("letter case of a size ignored") << QStringList{"C001|亮油|2k|0.8|0|0"} << 0.0 << 100.0 << "亮油"
                                                   << "2K" << "單面" << 100.0 << 0.8 << 80.0 << 0.0 << 0.0;
    // The letter x does not split a size as * does; otherwise the full-sheet price of 1200 would
    // be used instead of the listed 0.9.
    QTest::newRow("a size with a letter x is a named size") << QStringList{"C001|亮油|25x35|0.9|0|0"} << 1200.0
                                                            << 100.0 << "亮油" << "25x35" << "單面" << 100.0 << 0.9
                                                            << 90.0 << 0.0 << 0.0;

    // Width and height through the full-sheet price and the factor.
    const QStringList twoK{"C001|亮油|2K|0|1.5|300"};
    // The expected prices of this group fit width × height × full-sheet price / 4680 / factor: 875
    // × 1200 / 4680 / 100 = 2.2436, so 2.244, and 1234 × 2.244 = 2769.1, so 2769.
    QTest::newRow("W*H, one side") << twoK << 1200.0 << 100.0 << "亮油" << "25*35" << "單面" << 1234.0 << 2.244
                                   << 2769.0 << 1.5 << 300.0;
    // The rounded price is doubled: 2.244 × 2 = 4.488. Rounding after the doubling would give
    // 4.487 and an amount of 5537.
    QTest::newRow("W*H, two sides") << twoK << 1200.0 << 100.0 << "亮油" << "25*35" << "雙面" << 1234.0 << 4.488
                                    << 5538.0 << 1.5 << 300.0;
    QTest::newRow("W×H without a 2K row") << QStringList{} << 1000.0 << 100.0 << "亮油" << "31×43" << "單面" << 500.0
                                          << 2.848 << 1424.0 << 0.0 << 0.0;
    QTest::newRow("W＊H with factor 1") << QStringList{} << 1200.0 << 1.0 << "亮油" << "25＊35" << "單面" << 10.0
                                        << 224.359 << 2244.0 << 0.0 << 0.0;
    QTest::newRow("spaces in a size ignored") << twoK << 1200.0 << 100.0 << "亮油" << "25 * 35" << "單面" << 1234.0
                                              << 2.244 << 2769.0 << 1.5 << 300.0;
    QTest::newRow("a decimal width") << QStringList{} << 1000.0 << 100.0 << "亮油" << "25.5*35" << "單面" << 1000.0
                                     << 1.907 << 1907.0 << 0.0 << 0.0;
    // The height is read as 352: 25 × 352 × 1000 / 4680 / 100 = 18.803.
    QTest::newRow("digits after a second separator join the height")
        << QStringList{} << 1000.0 << 100.0 << "亮油" << "25*35*2" << "單面" << 100.0 << 18.803 << 1880.0 << 0.0
        << 0.0;
    // 100 × 1.5 = 150 is then raised to the minimum of 300.
    QTest::newRow("no width: 0 raised to the 2K floor") << twoK << 1200.0 << 100.0 << "亮油" << "*35" << "單面"
                                                        << 100.0 << 1.5 << 300.0 << 1.5 << 300.0;
    QTest::newRow("no full-sheet price: the 2K floor") << twoK << 0.0 << 100.0 << "亮油" << "25*35" << "單面" << 1000.0
                                                       << 1.5 << 1500.0 << 1.5 << 300.0;
    QTest::newRow("the 2K row of the default list")
        << QStringList{"0000|亮油|2K|0|3|4000"} << 1200.0 << 100.0 << "亮油" << "25*35" << "單面" << 1000.0 << 3.0
        << 4000.0 << 3.0 << 4000.0;
    // A size of width and height takes its floor and minimum from the 2K row. There is none here,
    // so both are 0 and the 9000 stays out.
    QTest::newRow("a list row of the typed size plays no part")
        << QStringList{"C001|亮油|25*35|9|9|9000"} << 1200.0 << 100.0 << "亮油" << "25*35" << "單面" << 1234.0
        << 2.244 << 2769.0 << 0.0 << 0.0;

    // Factors and prices that must never give a stored price.
    QTest::newRow("factor 0 counts 1") << QStringList{} << 1200.0 << 0.0 << "亮油" << "25*35" << "單面" << 10.0
                                       << 224.359 << 2244.0 << 0.0 << 0.0;
    QTest::newRow("negative factor counts 1") << QStringList{} << 1200.0 << -5.0 << "亮油" << "25*35" << "單面" << 10.0
                                              << 224.359 << 2244.0 << 0.0 << 0.0;
    // Ordered comparisons with NaN are false, so a check such as factor <= 0 alone would let it
    // through.
    QTest::newRow("non-finite factor counts 1") << QStringList{} << 1200.0 << std::numeric_limits<double>::quiet_NaN()
                                                << "亮油" << "25*35" << "單面" << 10.0 << 224.359 << 2244.0 << 0.0
                                                << 0.0;
    QTest::newRow("negative list price counts 0") << QStringList{"C001|亮油|全開|-0.8|0|0"} << 0.0 << 100.0 << "亮油"
                                                  << "全開" << "單面" << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // The negative price becomes 0 before the floor applies, hence 1.5 and 1000 × 1.5 = 1500.
    QTest::newRow("negative full-sheet price counts 0") << twoK << -1200.0 << 100.0 << "亮油" << "25*35" << "單面"
                                                        << 1000.0 << 1.5 << 1500.0 << 1.5 << 300.0;
    QTest::newRow("an endless price counts 0") << QStringList{} << std::numeric_limits<double>::infinity() << 100.0
                                               << "亮油" << "25*35" << "單面" << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0;
  }

  void unitPriceAndAmount() {
    QFETCH(QStringList, list);
    QFETCH(double, fullSheet);
    QFETCH(double, factor);
    QFETCH(QString, kind);
    QFETCH(QString, size);
    QFETCH(QString, sides);
    QFETCH(double, quantity);
    QFETCH(double, price);
    QFETCH(double, amount);
    QFETCH(double, floor);
    QFETCH(double, minimum);
    計價輸入 in;
    in.客戶 = "C001";
    in.種類 = kind;
    in.尺寸 = size;
    in.面數 = sides;
    in.請款數量 = quantity;
    in.設定值 = factor;
    in.全紙價格 = fullSheet;
    in.明細 = rows(list);
    const 計價結果 r = 計算單價與小計(in);
    // QCOMPARE on doubles allows a tiny relative difference, but an expected 0 is met by nothing
    // other than 0.
    QCOMPARE(r.單價, price);
    QCOMPARE(r.小計, amount);
    // Floor and minimum come back with the result and show which list row was used, even where the
    // price alone would not.
    QCOMPARE(r.價目.單價底價, floor);
    QCOMPARE(r.價目.基本價, minimum);
  }

  // The first row of the customer among alternatives (one side, two sides).
  void theFirstRowOfAKindAndSizeIsTaken() {
    const QList<單價明細列> list = rows({"0000|亮油|全開|5|5|5", "C001|亮油|全開|1|0.5|100", "C001|亮油|全開|2|1|200"});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(依種類尺寸面數取得單價(list, "C001", "亮油", "全開"), (價目{1, 0.5, 100}));
    QCOMPARE(依種類尺寸面數取得單價(list, "C002", "亮油", "全開"), (價目{5, 5, 5}));
    // The trailing space makes this another kind: the text is not trimmed, and the 0000 row of 亮油
    // does not step in either.
    QCOMPARE(依種類尺寸面數取得單價(list, "C001", "亮油 ", "全開"), 價目{});
  }
};

QTEST_MAIN(TestPriceCore)
#include "test_pricecore.moc"
