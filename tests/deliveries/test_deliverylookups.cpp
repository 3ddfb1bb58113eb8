// The delivery window's two look-ups and their filters: customers that have
// an undelivered order, and one customer's undelivered orders, newest first,
// filtered by number or product name, each with its fallback list.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "deliveries/lookups.h"
#include "platform/grid/listgrid.h"
#include "tests/deliveries/deliveryfixture.h"

using namespace qn;
using qn::deliveries::frm客戶輔助視窗_送貨;
using qn::deliveries::frm訂單輔助視窗_送貨;

namespace {
// Grid rows count from 1 and columns from 0, so column 0 is the code or number. An empty grid
// gives an empty list, which is what the cases that expect nothing compare with.
QStringList column(grid::ListGrid* g, int col) {
  QStringList out;
  for (int r = 1; r <= g->dataRows(); ++r) out << g->text(r, col);
  return out;
}
}  // namespace

class TestDeliveryLookups : public QObject {
  Q_OBJECT
  test::DeliveryData d;

 private slots:
  // Qt Test runs this before each data row, so every case starts from a fresh database and an edit
  // made by one test can't reach another.
  void init() {
    d.setUp();
    // The names are bait for the filter: C003 has 甲 in its short name, C004 has 01 in its short
    // name, and XC01 has 01 only in its code.
    d.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('C003', '丙甲行'), ('XC01', '戊印刷'), ('C004', '己01印刷')");
    d.order("098120001", "C001", "全開", "亮油", "單面", "100");
    d.order("098120002", "C001", "全開", "亮油", "單面", "100");  // two orders, one line in the list
    d.order("098120003", "C002", "全開", "亮油", "單面", "100", "", "", "Y");
    d.order("098120004", "C003", "全開", "亮油", "單面", "100", "", "", "");
    // The mark X is neither N nor missing, so XC01 must stay out of both look-ups.
    d.order("098120005", "XC01", "全開", "亮油", "單面", "100", "", "", "X");
    // Replaces the empty mark just stored, so C003's order reaches the tests with NULL.
    d.db->execute("UPDATE [訂單作業] SET [送貨狀態] = NULL WHERE [客戶代號] = 'C003'");
    d.order("098120006", "C004", "全開", "亮油", "單面", "100");
  }
  // Also runs when a failed check has left the test early.
  void cleanup() { d.tearDown(); }

  void customers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    const QStringList all{"C001", "C003", "C004"};
    QTest::newRow("empty text: every customer with an undelivered order, once") << "" << all;
    QTest::newRow("code begins with it") << "C00" << all;
    // C001 holds 01 too, but not at the start of its code, so only C004 is left, through its name
    // 己01印刷.
    QTest::newRow("inside a code it does not count, inside a name it does") << "01" << QStringList{"C004"};
    QTest::newRow("short name contains it") << "甲" << QStringList{"C001", "C003"};
    QTest::newRow("no match: the fallback") << "庚" << all;
  }
  void customers() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    frm客戶輔助視窗_送貨 l;
    // Set after the window is built and before it is shown, so this passes only if the look-up
    // reads the condition on showing.
    g輔助視窗條件 = text;
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QCOMPARE(column(l.MSHFlexGrid1, 0), listed);
    QCOMPARE(l.MSHFlexGrid1->cols(), 9);
  }

  void aChosenCustomerComesBackWhole() {
    frm客戶輔助視窗_送貨 l;
    g輔助視窗條件.clear();
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    // No row is selected first: Enter takes the row current on opening, which is C001, the lowest
    // code.
    QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(g輔助視窗結果[0], QString("C001"));
    QCOMPARE(g輔助視窗結果[1], QString("甲印刷"));
    QCOMPARE(g輔助視窗結果[2], QString("02-1111"));
    QCOMPARE(g輔助視窗結果[8], QString("20"));
  }

  // The fixture names a product 月曆 plus the last digit of its order number, so 曆2 finds 098120002
  // alone.
  void orders_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("the customer's undelivered orders, newest first") << "C001" << "" << QStringList{"098120002", "098120001"};
    QTest::newRow("number contains it") << "C001" << "0001" << QStringList{"098120001"};
    QTest::newRow("product name contains it") << "C001" << "曆2" << QStringList{"098120002"};
    // The fallback drops the text but keeps the customer: 098120004 and 098120006 are undelivered
    // too, yet belong to others and must not appear.
    QTest::newRow("no match: every undelivered order") << "C001" << "zz" << QStringList{"098120002", "098120001"};
    QTest::newRow("delivered orders are not offered") << "C002" << "" << QStringList{};
    QTest::newRow("an empty or missing mark is undelivered") << "C003" << "" << QStringList{"098120004"};
    QTest::newRow("another mark is not") << "XC01" << "" << QStringList{};
    QTest::newRow("no customer") << "" << "" << QStringList{};
  }
  void orders() {
    QFETCH(QString, customer);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    frm訂單輔助視窗_送貨 l;
    g指定客戶代號 = customer;
    g輔助視窗條件 = text;
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    QCOMPARE(l.txt篩選->text(), text);
    QCOMPARE(column(l.MSHFlexGrid1, 0), listed);
    // With nothing listed, Enter closes with nothing chosen.
    if (listed.isEmpty()) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      QCOMPARE(g輔助視窗結果[0], QString());
    }
  }

  // The filter box lists again; a double-click chooses nothing; Enter
  // chooses the row and gives back all twelve values.
  void theFilterBoxAndTheChoice() {
    // Fills the columns that init left blank or 0, so the twelve values compared at the end show a
    // wrong or shifted column. Finished 90 differs from the 100 sheets for the same reason.
    d.db->execute("UPDATE [訂單作業] SET [廠商簡稱] = '下游廠', [機別] = 'A機', [完工數量] = 90 WHERE [訂單單號] = '098120001'");
    frm訂單輔助視窗_送貨 l;
    g指定客戶代號 = "C001";
    g輔助視窗條件.clear();
    l.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l));
    // Row 2 has to be current before filtering, as the shorter list then has no such row.
    QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
    QCOMPARE(l.MSHFlexGrid1->currentRow(), 2);
    test::typeOver(l.txt篩選, "0001");
    QTest::keyClick(l.txt篩選, Qt::Key_Return);
    QCOMPARE(column(l.MSHFlexGrid1, 0), QStringList{"098120001"});
    QCOMPARE(l.MSHFlexGrid1->currentRow(), 1);  // the remembered row is beyond the list: the last row
    // The model counts from 0, so index (0, 0) is the grid's row 1.
    QTest::mouseDClick(l.MSHFlexGrid1->viewport(), Qt::LeftButton, {},
                       l.MSHFlexGrid1->visualRect(l.MSHFlexGrid1->model()->index(0, 0)).center());
    QVERIFY(l.isVisible());
    QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    QVERIFY(!l.isVisible());
    const QStringList expected{"098120001", "0981201", "C001", "甲印刷", "月曆1", "全開",
                               "亮油",      "單面",    "100",  "90",     "下游廠", "A機"};
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(g輔助視窗結果[i], expected[i]);
  }
};

// Supplies main() with the QApplication that the windows need. The class is declared in a .cpp, so
// its moc output has to be included after it.
QTEST_MAIN(TestDeliveryLookups)
#include "test_deliverylookups.moc"
