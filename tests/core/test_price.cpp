// The shared money arithmetic as tables of edges (the one table of the
// money rounding every subsystem relies on): halves away from zero on
// the number as it reads (not as binary holds it), negative values, no
// negative zero, products read to more digits than they were typed with,
// text that is not a number, the price factor, full-sheet and sides rules, the
// unit price chosen by the pricing window's and the delivery posting's rules
// side by side, the amount of a priced line, the line amounts of every
// subsystem side by side, the tax in C++ and in SQL, and what a month bills.
#include <QtTest>
#include <cmath>
#include <limits>

#include "core/price.h"
#include "platform/db/db.h"
#include "tests/support/tempdb.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");
}  // namespace

using 價目表 = QList<單價明細列>;
Q_DECLARE_METATYPE(價目表)

class TestPrice : public QObject {
  Q_OBJECT
  std::unique_ptr<qn::test::TempDatabase> tmp_;
  std::unique_ptr<qn::db::Connection> db_;

 private slots:
  void initTestCase() {
    tmp_ = std::make_unique<qn::test::TempDatabase>();
    db_ = std::make_unique<qn::db::Connection>(tmp_->connectionString());
  }
  void cleanupTestCase() {
    db_.reset();
    tmp_.reset();
  }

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

  // The unit price of one line by the two rules side by side: the pricing
  // window's (the default list behind the customer's; a negative or endless
  // price counts 0) and the delivery posting's (the customer's own list; prices
  // as they are, for the posting to refuse one that gives no number).
  void unitPriceRules_data() {
    QTest::addColumn<價目表>("list");
    QTest::addColumn<double>("fullSheet");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<double>("pricing");
    QTest::addColumn<double>("delivery");
    const 價目表 own{{"C001", "亮油", "全開", 0.8, 0.7, 500},
                     {"C001", "亮油", "2K", 0, 1.5, 300},
                     {"0000", "亮油", "對開", 0.4, 0.3, 200}};
    QTest::newRow("named size") << own << 0.0 << 1.0 << "全開" << "單面" << 0.8 << 0.8;
    QTest::newRow("two sides doubled before the floor") << own << 0.0 << 1.0 << "全開" << "雙面" << 1.6 << 1.6;
    QTest::newRow("blanks around the texts") << own << 0.0 << 1.0 << " 全開 " << " 雙面 " << 1.6 << 1.6;
    QTest::newRow("only the default list has the size") << own << 0.0 << 1.0 << "對開" << "單面" << 0.4 << 0.0;
    QTest::newRow("the first of a size's alternatives")
        << 價目表{{"C001", "亮油", "全開", 1, 0, 0}, {"C001", "亮油", "全開", 2, 0, 0}} << 0.0 << 1.0 << "全開" << "單面"
        << 1.0 << 1.0;
    QTest::newRow("W*H from the full-sheet price") << own << 1200.0 << 1.0 << "25*35" << "單面" << 224.359 << 224.359;
    QTest::newRow("W*H with the price factor") << own << 1200.0 << 100.0 << "25*35" << "雙面" << 4.488 << 4.488;
    QTest::newRow("W*H below the 2K floor") << own << 1200.0 << 100.0 << "10*10" << "單面" << 1.5 << 1.5;
    QTest::newRow("W*H: a row of the typed size plays no part")
        << 價目表{{"C001", "亮油", "25*35", 9, 9, 9}} << 1200.0 << 1.0 << "25*35" << "單面" << 224.359 << 224.359;
    QTest::newRow("W*H: the default list's 2K floor")
        << 價目表{{"0000", "亮油", "2K", 0, 300, 0}} << 1200.0 << 1.0 << "25*35" << "單面" << 300.0 << 224.359;
    QTest::newRow("a negative price under a negative floor")
        << 價目表{{"C001", "亮油", "全開", -0.8, -1, 0}} << 0.0 << 1.0 << "全開" << "單面" << 0.0 << -0.8;
    QTest::newRow("a negative full-sheet price under a negative floor")
        << 價目表{{"C001", "亮油", "2K", 0, -500, 0}} << -1200.0 << 1.0 << "25*35" << "單面" << 0.0 << -224.359;
    QTest::newRow("a full-sheet price that is no number") << 價目表{} << kNaN << 1.0 << "25*35" << "單面" << 0.0 << kNaN;
    QTest::newRow("an endless price, two sides") << 價目表{} << kInf << 1.0 << "25*35" << "雙面" << 0.0 << kInf;
  }
  void unitPriceRules() {
    QFETCH(價目表, list);
    QFETCH(double, fullSheet);
    QFETCH(double, factor);
    QFETCH(QString, size);
    QFETCH(QString, sides);
    QFETCH(double, pricing);
    QFETCH(double, delivery);
    const 單價條件 line{" C001 ", "亮油", size, sides, fullSheet, factor};
    QCOMPARE(選擇單價(list, line, {.參照預設價目 = true, .無效價格為零 = true}).單價, pricing);
    QCOMPARE(選擇單價(list, line, {.參照預設價目 = false, .無效價格為零 = false}).單價, delivery);
  }

  // The prices a choice used: the size's row, or the kind's 2K row for a
  // size typed as width × height; the customer's row before the default
  // list's, even of zeros; kinds and sizes to the letter, ASCII letters
  // without regard to case.
  void listPrices() {
    const 價目表 list{{"0000", "亮油", "全開", 5, 5, 5},
                      {"C001", "亮油", "全開", 0, 0, 0},
                      {"c001", "亮油", "2k", 0, 1.5, 300},
                      {"0000", "亮油", "對開", 0.4, 0.3, 200},
                      {"C001", "亮油", "菊八", -1, -2, -3}};
    const 單價規則 withDefault{.參照預設價目 = true, .無效價格為零 = true};
    const 單價規則 ownAsStored{.參照預設價目 = false, .無效價格為零 = false};
    QCOMPARE(查價目(list, "C001", "亮油", "全開", withDefault), 價目{});
    QCOMPARE(查價目(list, "C002", "亮油", "全開", withDefault), (價目{5, 5, 5}));
    QCOMPARE(查價目(list, "C002", "亮油", "全開", ownAsStored), 價目{});
    QCOMPARE(查價目(list, "C001", "亮油", "對開", withDefault), (價目{0.4, 0.3, 200}));
    QCOMPARE(查價目(list, "C001", "亮油", "對開", ownAsStored), 價目{});
    QCOMPARE(查價目(list, "C001", "亮油", "菊八", withDefault), 價目{});
    QCOMPARE(查價目(list, "C001", "亮油", "菊八", ownAsStored), (價目{-1, -2, -3}));
    QCOMPARE(查價目(list, "C001", "亮油 ", "全開", ownAsStored), 價目{});
    QCOMPARE(選擇單價(list, {"C001", "亮油", "25*35", "單面", 1200, 100}, ownAsStored).價目, (價目{0, 1.5, 300}));
    QCOMPARE(選擇單價(list, {"C001", "亮油", "全開", "單面", 1200, 100}, withDefault).價目, 價目{});
  }

  // The line amounts of the subsystems side by side: price × quantity to a
  // whole amount, halves away from zero; the rules part in the bound below
  // (the priced order line at 0 and its minimum charge, the expense voucher at
  // 0, the quotation, extra charge and invoice lines none) and in what a
  // product that is no finite number gives (left for the pricing and the
  // posting to count or refuse; 0 on a voucher or an invoice).
  void lineAmountRules_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("priced");     // 行金額
    QTest::addColumn<double>("unbounded");  // 無下限行金額: quotations, extra charges
    QTest::addColumn<double>("voucher");    // 零下限行金額
    QTest::addColumn<double>("invoice");    // 無值為零行金額
    QTest::newRow("plain") << 1.2 << 1000.0 << 0.0 << 1200.0 << 1200.0 << 1200.0 << 1200.0;
    QTest::newRow("a half goes up") << 0.25 << 10.0 << 0.0 << 3.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("2.5 × 3 = 7.5 goes up") << 2.5 << 3.0 << 0.0 << 8.0 << 8.0 << 8.0 << 8.0;
    QTest::newRow("below a half goes down") << 0.333 << 10.0 << 0.0 << 3.0 << 3.0 << 3.0 << 3.0;
    QTest::newRow("a product rounds as it reads (14.4999… reads 14.5)") << 0.145 << 100.0 << 0.0 << 15.0 << 15.0
                                                                       << 15.0 << 15.0;
    QTest::newRow("a negative quantity") << 2.0 << -10.0 << 0.0 << 0.0 << -20.0 << 0.0 << -20.0;
    QTest::newRow("a negative price, a negative half away from zero") << -0.25 << 10.0 << 0.0 << 0.0 << -3.0 << 0.0
                                                                      << -3.0;
    QTest::newRow("both negative") << -2.0 << -10.0 << 0.0 << 20.0 << 20.0 << 20.0 << 20.0;
    QTest::newRow("a negative that rounds to nothing") << -0.04 << 10.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("below the minimum charge") << 1.0 << 50.0 << 300.0 << 300.0 << 50.0 << 50.0 << 50.0;
    QTest::newRow("a negative amount and a minimum charge") << 2.0 << -10.0 << 50.0 << 50.0 << -20.0 << 0.0 << -20.0;
    QTest::newRow("no quantity, a minimum charge") << 2.0 << 0.0 << 150.0 << 150.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no number (∞ × 0)") << kInf << 0.0 << 100.0 << kNaN << kNaN << 0.0 << 0.0;
    QTest::newRow("endless") << 1.0 << kInf << 100.0 << kInf << kInf << 0.0 << 0.0;
    QTest::newRow("endless below zero") << -1.0 << kInf << 0.0 << -kInf << -kInf << 0.0 << 0.0;
  }
  void lineAmountRules() {
    QFETCH(double, price);
    QFETCH(double, quantity);
    QFETCH(double, minimum);
    QFETCH(double, priced);
    QFETCH(double, unbounded);
    QFETCH(double, voucher);
    QFETCH(double, invoice);
    QCOMPARE(行金額(price, quantity, minimum), priced);
    QCOMPARE(無下限行金額(price, quantity), unbounded);
    QCOMPARE(零下限行金額(price, quantity), voucher);
    QCOMPARE(無值為零行金額(price, quantity), invoice);
    // Never a negative zero.
    for (double amount : {無下限行金額(price, quantity), 零下限行金額(price, quantity), 無值為零行金額(price, quantity)})
      QVERIFY(!(amount == 0 && std::signbit(amount)));
  }

  // The tax of a total in C++ and in the SQL the statements and the billing
  // views run, over a table of totals and rates: the same whole amounts, and
  // the same total with tax.
  void tax_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("tax");
    QTest::newRow("5 %") << 1000.0 << 5.0 << 50.0;
    QTest::newRow("a half goes up (2.5)") << 50.0 << 5.0 << 3.0;
    QTest::newRow("0.5 goes up") << 10.0 << 5.0 << 1.0;
    QTest::newRow("1.5 goes up") << 30.0 << 5.0 << 2.0;
    QTest::newRow("below a half goes down (102.9)") << 2058.0 << 5.0 << 103.0;
    QTest::newRow("below a half goes down (617283.9)") << 12345678.0 << 5.0 << 617284.0;
    QTest::newRow("a negative half away from zero") << -10.0 << 5.0 << -1.0;
    QTest::newRow("a negative total") << -2058.0 << 5.0 << -103.0;
    QTest::newRow("no rate") << 1234.0 << 0.0 << 0.0;
    QTest::newRow("no total") << 0.0 << 5.0 << 0.0;
    QTest::newRow("a rate with a decimal") << 1000.0 << 5.5 << 55.0;
    QTest::newRow("a rate binary cannot hold (32.967)") << 999.0 << 3.3 << 33.0;
    QTest::newRow("a rate binary cannot hold, a half (16.5)") << 500.0 << 3.3 << 17.0;
    QTest::newRow("a large month") << 98765432.0 << 5.0 << 4938272.0;
  }
  void tax() {
    QFETCH(double, total);
    QFETCH(double, rate);
    QFETCH(double, tax);
    QCOMPARE(稅額(total, rate), tax);
    請款合計 month;
    month.加訂單(total, 0);
    QCOMPARE(month.稅額(rate), tax);
    QCOMPARE(month.總計(rate), total + tax);
    const QString t = QStringLiteral("x.t"), r = QStringLiteral("x.r");
    const qn::db::RecordArray sql = db_->query(
        QStringLiteral("SELECT %1, %2 FROM (SELECT ? AS t, ? AS r) x").arg(稅額語法(t, r), 含稅語法(t, r)), {total, rate});
    QCOMPARE(qn::db::val(sql(0, 0)), tax);
    QCOMPARE(qn::db::val(sql(1, 0)), total + tax);
  }

  // The uniform invoice's 5 %: the tax added to a total, and the total a
  // tax-included amount holds, worked as the invoice always worked them
  // (× 0.05 and ÷ 1.05).
  void invoiceRate() {
    QVERIFY(k統一發票稅率 / 100 == 0.05);
    QVERIFY(1 + k統一發票稅率 / 100 == 1.05);
    QCOMPARE(稅額(3345, k統一發票稅率), 167.0);
    QCOMPARE(稅額(50, k統一發票稅率), 3.0);
    QCOMPARE(除稅合計(3345, k統一發票稅率), 3186.0);
    QCOMPARE(除稅合計(2100, k統一發票稅率), 2000.0);
    QCOMPARE(除稅合計(21, k統一發票稅率), 20.0);
    QCOMPARE(除稅合計(-2100, k統一發票稅率), -2000.0);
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
