// The unit price of a delivery line as a table of cases: the customer's own
// list only, sizes typed as width × height from the full-sheet price with
// the floor of the kind's 2K row, two sides doubled before the floor, the
// price factor; the plate-fee and partial prices; and a posted line's
// minimum charge from its own row, a price that cannot be computed refused.
#include <QtTest>
#include <cmath>

#include "core/price.h"
#include "deliveries/posting.h"
#include "deliveries/pricing.h"
#include "tests/deliveries/deliveryfixture.h"
#include "tests/support/rows.h"

using namespace qn;

class TestDeliveryPricing : public QObject {
  Q_OBJECT
  test::DeliveryData d;

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  void unitPrice_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("price");
    QTest::newRow("own row") << "亮油" << "全開" << "單面" << 1.0 << 2.5;
    QTest::newRow("own row below its floor") << "霧膜" << "全開" << "單面" << 1.0 << 5.0;
    QTest::newRow("only the default list has it") << "亮油" << "4K" << "單面" << 1.0 << 0.0;
    QTest::newRow("two sides doubled") << "亮油" << "全開" << "雙面" << 1.0 << 5.0;
    QTest::newRow("two sides doubled before the floor") << "霧膜" << "全開" << "雙面" << 1.0 << 5.6;
    QTest::newRow("typed size: full-sheet formula") << "亮油" << "25*35" << "單面" << 1.0 << 224.359;
    QTest::newRow("× separator") << "亮油" << "25×35" << "單面" << 1.0 << 224.359;
    QTest::newRow("full-width ＊") << "亮油" << "25＊35" << "單面" << 1.0 << 224.359;
    QTest::newRow("typed size, two sides") << "亮油" << "25*35" << "雙面" << 1.0 << 448.718;
    QTest::newRow("typed size under the 2K floor") << "亮油" << "10*10" << "單面" << 1.0 << 30.0;
    QTest::newRow("typed size without a full-sheet price") << "霧膜" << "25*35" << "單面" << 1.0 << 6.0;
    QTest::newRow("price factor 2") << "亮油" << "25*35" << "單面" << 2.0 << 112.179;
    QTest::newRow("price factor 0 counts as 1") << "亮油" << "25*35" << "單面" << 0.0 << 224.359;
    QTest::newRow("negative price factor counts as 1") << "亮油" << "25*35" << "單面" << -3.0 << 224.359;
  }
  void unitPrice() {
    QFETCH(QString, kind);
    QFETCH(QString, size);
    QFETCH(QString, sides);
    QFETCH(double, factor);
    QFETCH(double, price);
    d.price("C001", "亮油", "全開", "單面", 2.5);
    d.price("C001", "亮油", "2K", "單面", 3, 30, 800);
    d.price("C001", "亮油", "25*35", "單面", 99);  // a typed size's own row never gives the price
    d.price("C001", "霧膜", "全開", "單面", 2.8, 5);
    d.price("C001", "霧膜", "2K", "單面", 1, 6);
    d.price("0000", "亮油", "4K", "單面", 9.9);
    d.fullSheet("C001", "亮油", 1200);
    d.fullSheet("0000", "霧膜", 5000);
    db::Connection c(g連線字串);
    const auto prices = deliveries::依客戶代號取得價格(c, "C001", kind);
    QCOMPARE(deliveries::計算送貨明細單價(c, "C001", kind, size, sides, prices.全紙價格, factor), price);
  }

  // Only the customer's own rows of 版費 and 局部 without a size count.
  void plateAndPartialPrices() {
    d.price("C001", "版費", "", "單面", 1500);
    d.price("C001", "局部", "2K", "單面", 900);
    d.price("0000", "局部", "", "單面", 700);
    d.fullSheet("C001", "亮油", 1200);
    db::Connection c(g連線字串);
    const auto p = deliveries::依客戶代號取得價格(c, "C001", "亮油");
    QCOMPARE(p.版費單價, 1500.0);
    QCOMPARE(p.局部單價, 0.0);
    QCOMPARE(p.全紙價格, 1200.0);
    QCOMPARE(deliveries::依客戶代號取得價格(c, "C002", "亮油").全紙價格, 0.0);
  }

  // A posted line of a typed size: the 2K floor raises its price, but its
  // minimum charge is its own row's (the 2K row's 800 does not apply).
  void aTypedSizeTakesTheMinimumOfItsOwnRow_data() {
    QTest::addColumn<double>("ownMinimum");
    QTest::addColumn<QString>("amount");
    QTest::newRow("no row of its own: no minimum") << -1.0 << "300";
    QTest::newRow("its own row's minimum") << 450.0 << "450";
  }
  void aTypedSizeTakesTheMinimumOfItsOwnRow() {
    QFETCH(double, ownMinimum);
    QFETCH(QString, amount);
    d.price("C001", "亮油", "2K", "單面", 3, 30, 800);
    if (ownMinimum >= 0) d.price("C001", "亮油", "10*10", "單面", 99, 0, ownMinimum);
    d.fullSheet("C001", "亮油", 1200);
    d.order("098120001", "C001", "10*10", "亮油", "單面", "10");
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [送貨日期], [客戶代號]) VALUES ('098120001', '0981201', 'C001')");
    test::insertRow(*d.db, "送貨明細",
                    {{"訂單單號", "098120001"},
                     {"品名", "月曆"},
                     {"上光尺寸", "10*10"},
                     {"上光種類", "亮油"},
                     {"面數", "單面"},
                     {"進紙數量", 10},
                     {"數量", 10},
                     {"車別", ""},
                     {"領機人員", ""},
                     {"領機人員代號", ""},
                     {"序", 1},
                     {"送貨單號", "098120001"}});
    db::Connection c(g連線字串);
    deliveries::過帳送貨單(c, c.query("SELECT * FROM [送貨資料]"), c.query("SELECT * FROM [送貨明細]"), 1);
    QCOMPARE(d.pricing("098120001", "單價"), QString("30"));
    QCOMPARE(d.pricing("098120001", "小計"), QString(amount));
    QCOMPARE(d.pricing("098120001", "請款年月"), QString("09812"));
  }

  // A price that overflows is never stored: the posting is refused.
  void aPriceThatCannotBeComputedIsRefused() {
    d.fullSheet("C001", "亮油", 1e300);
    d.order("098120001", "C001", "99999*99999", "亮油", "單面", "10");
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [送貨日期], [客戶代號]) VALUES ('098120001', '0981201', 'C001')");
    test::insertRow(*d.db, "送貨明細",
                    {{"訂單單號", "098120001"},
                     {"品名", "月曆"},
                     {"上光尺寸", "99999*99999"},
                     {"上光種類", "亮油"},
                     {"面數", "單面"},
                     {"進紙數量", 10},
                     {"數量", 10},
                     {"車別", ""},
                     {"領機人員", ""},
                     {"領機人員代號", ""},
                     {"序", 1},
                     {"送貨單號", "098120001"}});
    db::Connection c(g連線字串);
    try {
      deliveries::過帳送貨單(c, c.query("SELECT * FROM [送貨資料]"), c.query("SELECT * FROM [送貨明細]"), 1e-300);
      QFAIL("posted");
    } catch (const db::Error& e) {
      QCOMPARE(e.text(), QString("訂單單號「098120001」的單價或金額無法計算, 請檢查單價資料與設定值!"));
    }
  }
};

QTEST_MAIN(TestDeliveryPricing)
#include "test_deliverypricing.moc"
