// The shared money arithmetic as tables of edges (the one table of the
// money rounding every subsystem relies on): halves away from zero on
// the number as it reads (not as binary holds it), negative values, no
// negative zero, products read to more digits than they were typed with,
// text that is not a number, the price factor, full-sheet and sides rules, the
// amount of a priced line and what a month bills.
#include <QtTest>
#include <cmath>
#include <limits>

#include "core/price.h"

class TestPrice : public QObject {
  Q_OBJECT
 private slots:
  void rounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 7.5 << 0 << 8.0;
    QTest::newRow("0.5 up, not to even") << 0.5 << 0 << 1.0;
    QTest::newRow("2.5 up, not to even") << 2.5 << 0 << 3.0;
    QTest::newRow("negative half away from zero") << -7.5 << 0 << -8.0;
    QTest::newRow("-0.5") << -0.5 << 0 << -1.0;
    QTest::newRow("decimal half as written (2.67499… in binary)") << 2.675 << 2 << 2.68;
    QTest::newRow("negative decimal half") << -2.675 << 2 << -2.68;
    QTest::newRow("1.005 (1.00499… in binary)") << 1.005 << 2 << 1.01;
    QTest::newRow("0.285 (0.28499… in binary)") << 0.285 << 2 << 0.29;
    QTest::newRow("just below a half") << 2.6749 << 2 << 2.67;
    QTest::newRow("three decimals") << 224.358974358974 << 3 << 224.359;
    QTest::newRow("a binary sum reads as typed") << 0.1 + 0.2 << 2 << 0.3;
    QTest::newRow("a whole number stays") << 12000.0 << 0 << 12000.0;
    // A product with more digits than 15: rounded as it shows, not after
    // scaling it (which made 1596453254540.01 of it).
    QTest::newRow("a long product rounds as it shows") << 1596453254540.0049 << 2 << 1596453254540.0;
    QTest::newRow("beyond exact whole numbers") << 1e20 << 3 << 1e20;
    QTest::newRow("three-decimal half up") << 2.2435 << 3 << 2.244;
    QTest::newRow("whole half of an amount") << 2243.5 << 0 << 2244.0;
    QTest::newRow("amount below half") << 2769.096 << 0 << 2769.0;
    QTest::newRow("a small negative rounds to a plain zero") << -0.0004 << 3 << 0.0;
  }
  void rounding() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    const double r = 四捨五入(value, decimals);
    QCOMPARE(r, rounded);
    QCOMPARE(std::signbit(r), std::signbit(rounded));
  }

  void noNegativeZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("-0.0004 to three decimals") << -0.0004 << 3;
    QTest::newRow("-0.4 to whole units") << -0.4 << 0;
    QTest::newRow("negative zero itself") << -0.0 << 2;
  }
  void noNegativeZero() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    const double r = 四捨五入(value, decimals);
    QCOMPARE(r, 0.0);
    QVERIFY(!std::signbit(r));
    QCOMPARE(整數文字(value), QString("0"));
  }

  void notFiniteStaysAsItIs() {
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(四捨五入(inf, 2), inf);
    QCOMPARE(四捨五入(-inf, 0), -inf);
    QVERIFY(std::isnan(四捨五入(std::nan(""), 3)));
  }

  void wholeText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << 2.5 << "3";
    QTest::newRow("negative half") << -2.5 << "-3";
    QTest::newRow("reads as 2.5 (2.4999999999999996 in binary)") << 2.4999999999999996 << "3";
    QTest::newRow("below half") << 1234567.49 << "1234567";
    QTest::newRow("no separators") << 1234567.5 << "1234568";
    QTest::newRow("zero") << 0.0 << "0";
  }
  void wholeText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(整數文字(value), text);
  }

  void typedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("two places") << "1.234" << 2 << "1.23";
    QTest::newRow("three places") << "1.2344" << 3 << "1.234";
    QTest::newRow("decimal half") << "2.675" << 2 << "2.68";
    QTest::newRow("negative half") << "-2.5" << 0 << "-3";
    QTest::newRow("blanks around") << " 2.5 " << 0 << "3";
    QTest::newRow("shortest form") << "12.50" << 2 << "12.5";
    QTest::newRow("empty reads 0") << "" << 2 << "0";
    QTest::newRow("not a number reads 0") << "abc" << 2 << "0";
    QTest::newRow("a number then letters reads the number") << "12.345abc" << 2 << "12.35";
    QTest::newRow("a negative that rounds to nothing") << "-0.004" << 2 << "0";
  }
  void typedText() {
    QFETCH(QString, typed);
    QFETCH(int, places);
    QFETCH(QString, rounded);
    QCOMPARE(四捨五入文字(typed, places), rounded);
  }

  void priceFactor_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("effective");
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("0 counts as 1") << 0.0 << 1.0;
    QTest::newRow("negative counts as 1") << -3.0 << 1.0;
    QTest::newRow("not a number counts as 1") << std::nan("") << 1.0;
    QTest::newRow("infinite counts as 1") << std::numeric_limits<double>::infinity() << 1.0;
  }
  void priceFactor() {
    QFETCH(double, factor);
    QFETCH(double, effective);
    QCOMPARE(有效設定值(factor), effective);
    QCOMPARE(全紙計算單價(1200, factor, 25, 35), 四捨五入(1200 / 9.36 / 500 / effective * 25 * 35, 3));
  }

  void fullSheet() {
    QCOMPARE(全紙計算單價(1200, 1, 25, 35), 224.359);
    QCOMPARE(全紙計算單價(1200, 2, 25, 35), 112.179);
    QCOMPARE(全紙計算單價(0, 1, 25, 35), 0.0);
  }

  void sidesAndFloor_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("result");
    QTest::newRow("one side") << 2.5 << "單面" << 0.0 << 2.5;
    QTest::newRow("two sides doubled") << 2.5 << "雙面" << 0.0 << 5.0;
    QTest::newRow("blanks around the sides") << 1.2345 << " 雙面 " << 0.0 << 2.469;
    QTest::newRow("doubled then rounded") << 0.0005 << "雙面" << 0.0 << 0.001;
    QTest::newRow("below the floor") << 2.8 << "單面" << 5.0 << 5.0;
    QTest::newRow("doubled before the floor") << 2.8 << "雙面" << 5.0 << 5.6;
  }
  void sidesAndFloor() {
    QFETCH(double, price);
    QFETCH(QString, sides);
    QFETCH(double, floor);
    QFETCH(double, result);
    QCOMPARE(面數底價單價(price, sides, floor), result);
  }

  // A priced line from its unit price to its amount, as pricing, the
  // delivery posting and the pricing window work it: sides, then the floor,
  // then price × quantity rounded, at least the minimum.
  void lineAmount_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("unitPrice");
    QTest::addColumn<double>("amount");
    QTest::newRow("plain") << 1.2 << "單面" << 0.0 << 1000.0 << 0.0 << 1.2 << 1200.0;
    QTest::newRow("amount rounds half up") << 0.25 << "單面" << 0.0 << 10.0 << 0.0 << 0.25 << 3.0;
    QTest::newRow("amount rounds down below a half") << 0.333 << "單面" << 0.0 << 10.0 << 0.0 << 0.333 << 3.0;
    QTest::newRow("two sides doubled before the amount") << 0.35 << "雙面" << 0.0 << 100.0 << 0.0 << 0.7 << 70.0;
    QTest::newRow("below the floor takes the floor") << 0.5 << "單面" << 0.8 << 100.0 << 0.0 << 0.8 << 80.0;
    QTest::newRow("doubled above the floor keeps its price") << 0.5 << "雙面" << 0.8 << 100.0 << 0.0 << 1.0 << 100.0;
    QTest::newRow("below the minimum takes the minimum") << 1.0 << "單面" << 0.0 << 50.0 << 300.0 << 1.0 << 300.0;
    QTest::newRow("the minimum equalled stays") << 1.0 << "單面" << 0.0 << 300.0 << 300.0 << 1.0 << 300.0;
    QTest::newRow("above the minimum keeps its amount") << 1.0 << "單面" << 0.0 << 301.0 << 300.0 << 1.0 << 301.0;
    QTest::newRow("floor and minimum both") << 0.1 << "單面" << 0.5 << 100.0 << 200.0 << 0.5 << 200.0;
    QTest::newRow("no quantity bills the minimum") << 2.0 << "單面" << 0.0 << 0.0 << 150.0 << 2.0 << 150.0;
    QTest::newRow("a negative amount counts 0") << 2.0 << "單面" << 0.0 << -10.0 << 0.0 << 2.0 << 0.0;
    QTest::newRow("a negative amount still takes the minimum") << 2.0 << "單面" << 0.0 << -10.0 << 50.0 << 2.0 << 50.0;
    QTest::newRow("a product read to more digits rounds as it shows") << 0.145 << "單面" << 0.0 << 100.0 << 0.0 << 0.145
                                                                       << 15.0;
  }
  void lineAmount() {
    QFETCH(double, price);
    QFETCH(QString, sides);
    QFETCH(double, floor);
    QFETCH(double, quantity);
    QFETCH(double, minimum);
    QFETCH(double, unitPrice);
    QFETCH(double, amount);
    const double p = 面數底價單價(price, sides, floor);
    QCOMPARE(p, unitPrice);
    QCOMPARE(行金額(p, quantity, minimum), amount);
  }
  // A product that gives no number is handed back for the caller to refuse.
  void lineAmountNotFinite() {
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(std::isnan(行金額(inf, 0, 100)));
    QCOMPARE(行金額(1, inf, 100), inf);
  }

  // A month's statement: order amounts, plate fees and extra charges added
  // up, tax on the whole month rounded half up.
  void monthTotal() {
    請款合計 t;
    t.加訂單(1200, 0);
    t.加訂單(333, 500);
    t.加另計(45);
    t.加另計(-20);
    QCOMPARE(t.合計(), 2058.0);
    QCOMPARE(t.稅額(5), 103.0);   // 102.9
    QCOMPARE(t.總計(5), 2161.0);
    請款合計 half;
    half.加訂單(10, 0);
    QCOMPARE(half.稅額(5), 1.0);  // 0.5 goes up
    QCOMPARE(half.總計(0), 10.0);
    QCOMPARE(請款合計{}.總計(5), 0.0);
  }
};

QTEST_MAIN(TestPrice)
#include "test_price.moc"
