// The one balance rule of the materials stock: a signed quantity added to
// the stored text of 物料資料.庫存 inside the caller's transaction, and the
// posting of a receipt or an issue from the movement as stored before and
// as stored now.
#include <QtTest>

#include "common/stockbalance.h"
#include "stock/movementstore.h"
#include "tests/stock/stockfixture.h"

using qn::stock::入庫種類;
using qn::stock::出庫種類;

// Every expected balance is a text, because the stock column holds text: a result can have the
// right value and still fail on its spelling. Qt Test pairs each _data slot with the slot of the
// same name and runs init and cleanup around every data row, so each row inserts its own M1 and
// M2.
class TestStockBalance : public QObject {
  Q_OBJECT
  qn::test::StockData t;

  // A movement row as the document window reads it back.
  qn::db::RecordArray row(const qn::stock::異動種類& k, const QString& code, const QString& quantity) {
    // The quantity column's name comes from the movement kind, so one helper builds receipt rows
    // and issue rows alike.
    return qn::db::RecordArray({"物料代號", k.數量欄}, {{code}, {quantity}});
  }

 private slots:
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  void addsToTheStoredText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty counts 0") << "" << 5.0 << "5";
    QTest::newRow("not a number counts 0") << "abc" << 5.0 << "5";
    // Only the leading digits count: 12 + 1 gives 13, and the letters are gone from the new text.
    QTest::newRow("leading number") << "12abc" << 1.0 << "13";
    QTest::newRow("decimals kept") << "2.5" << 1.0 << "3.5";
    QTest::newRow("below zero") << "3" << -5.0 << "-2";
    QTest::newRow("decimal issue") << "2.5" << -5.0 << "-2.5";
    // In binary doubles 0.1 + 0.2 is 0.30000000000000004, so this row fails if the sum is written
    // at full precision.
    QTest::newRow("no trailing zeros") << "0.1" << 0.2 << "0.3";
  }
  void addsToTheStoredText() {
    QFETCH(QString, stored);
    QFETCH(double, quantity);
    QFETCH(QString, after);
    t.material("M1", "亮膜", stored);
    t.material("M2", "霧膜", "7");
    qn::db::Connection c(g連線字串);
    qn::db::Transaction tx(c);
    // The return value is the number of materials changed: 1 here, 0 for a code that matches none.
    QCOMPARE(qn::common::調整庫存(c, "M1", quantity), 1);
    tx.commit();
    QCOMPARE(t.stock("M1"), after);
    // M2 is there to catch an update that reaches more than the named material.
    QCOMPARE(t.stock("M2"), QString("7"));
  }

  void anUnknownOrEmptyCodeChangesNothing() {
    t.material("M1", "亮膜", "10");
    qn::db::Connection c(g連線字串);
    QCOMPARE(qn::common::調整庫存(c, "X9", 5), 0);
    QCOMPARE(qn::common::調整庫存(c, "", 5), 0);
    QCOMPARE(qn::common::調整庫存(c, "  ", 5), 0);
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  // The change rolls back with the caller's transaction.
  void movesInsideTheCallersTransaction() {
    t.material("M1", "亮膜", "10");
    {
      qn::db::Connection c(g連線字串);
      qn::db::Transaction tx(c);
      qn::common::調整庫存(c, "M1", 4);
      // Read through the same connection, which sees its own uncommitted change: 10 + 4.
      QCOMPARE(c.scalar("SELECT [庫存] FROM [物料資料] WHERE [物料代號] = 'M1'"), QString("14"));
    }
    // Read only after the block, where tx has ended without a commit and before its connection,
    // being declared after it.
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  void numbersAsStored_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("trailing zero") << "12.50" << "12.5";
    QTest::newRow("leading zero") << "030" << "30";
    QTest::newRow("negative") << "-6" << "-6";
  }
  void numbersAsStored() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(qn::common::庫存數字文字(typed), stored);
  }

  // Receipt and issue postings between the movement as stored before and now.
  void postsTheDifferenceOfTheStoredMovements_data() {
    QTest::addColumn<bool>("issue");
    QTest::addColumn<QString>("oldCode");
    QTest::addColumn<QString>("oldQty");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("newQty");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::newRow("new receipt") << false << "" << "" << "M1" << "30" << "40" << "0";
    QTest::newRow("new issue") << true << "" << "" << "M1" << "5" << "5" << "0";
    QTest::newRow("receipt raised") << false << "M1" << "30" << "M1" << "50" << "30" << "0";
    QTest::newRow("issue unchanged") << true << "M1" << "5" << "M1" << "5" << "10" << "0";
    // The old issue is given back to M1 (10 + 4 = 14) and the new one taken from M2 (0 - 6 = -6).
    QTest::newRow("issue moved") << true << "M1" << "4" << "M2" << "6" << "14" << "-6";
    // The reverse signs for a receipt: M1 loses the old 30 (10 - 30 = -20) and M2 gains 50.
    QTest::newRow("receipt moved") << false << "M1" << "30" << "M2" << "50" << "-20" << "50";
    QTest::newRow("receipt deleted") << false << "M1" << "30" << "" << "" << "-20" << "0";
    QTest::newRow("issue deleted") << true << "M2" << "6" << "" << "" << "10" << "6";
    // A code without a material is no error: the posting passes and both balances stay.
    QTest::newRow("unknown material") << false << "X9" << "8" << "X9" << "9" << "10" << "0";
  }
  void postsTheDifferenceOfTheStoredMovements() {
    QFETCH(bool, issue);
    QFETCH(QString, oldCode);
    QFETCH(QString, oldQty);
    QFETCH(QString, newCode);
    QFETCH(QString, newQty);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    t.material("M1", "亮膜", "10");
    t.material("M2", "霧膜", "0");
    const qn::stock::異動種類& k = issue ? 出庫種類() : 入庫種類();
    const qn::db::RecordArray before = row(k, oldCode, oldQty), after = row(k, newCode, newQty);
    qn::db::Connection c(g連線字串);
    qn::db::Transaction tx(c);
    // An empty code in the table stands for a missing side and is passed as null: no before is a
    // new movement, no after a deleted one.
    qn::stock::過帳物料異動(c, k, oldCode.isEmpty() ? nullptr : &before, newCode.isEmpty() ? nullptr : &after);
    tx.commit();
    QCOMPARE(t.stock("M1"), m1);
    QCOMPARE(t.stock("M2"), m2);
  }
};

// Supplies main and runs the private slots; the moc output is included below because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(TestStockBalance)
#include "test_stockbalance.moc"
