// The customer look-up and its caller's side: the exact match that skips it,
// the rows it lists, its fallback, picking and Esc.
#include <QApplication>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "customers/customerlookup.h"
#include "platform/grid/listgrid.h"
#include "tests/common/gridcolours.h"
#include "tests/common/keys.h"
#include "tests/customers/customerfixture.h"

using qn::customers::frm客戶輔助視窗;
using qn::customers::選取客戶;
using qn::test::addCustomer;

namespace {
// Runs `act` on the look-up once it is shown modally and has its rows, from the event loop.
void whenShown(std::function<void(frm客戶輔助視窗&)> act, int tries = 50) {
  // The zero-delay timer puts the check in the event loop, so it can run while the modal look-up
  // is blocking its caller. A test therefore calls whenShown before the call that opens the
  // window. The lambda copies `act`, since the caller's own object may be gone when the timer
  // fires.
  QTimer::singleShot(0, [act, tries] {
    auto* lookup = dynamic_cast<frm客戶輔助視窗*>(QApplication::activeModalWidget());
    // Without a modal window, or with one of another type, the cast gives null and the check is
    // posted again; a disabled look-up counts as not ready too. With the default of 50 tries the
    // window is looked for up to 51 times.
    if (lookup && lookup->isEnabled()) {
      act(*lookup);
    } else if (tries > 0) {
      whenShown(act, tries - 1);
    } else {
      // QFAIL records the failure and returns from this lambda, not from the test function that
      // posted it.
      QFAIL("no look-up window shown");
    }
  });
}

QStringList codesListed(frm客戶輔助視窗& lookup) {
  QStringList out;
  // Data rows are numbered from 1, so the last one is dataRows() itself; an empty grid gives an
  // empty list. Column 0 holds the customer code.
  for (int r = 1; r <= lookup.MSHFlexGrid1->dataRows(); ++r) out << lookup.MSHFlexGrid1->text(r, 0);
  return out;
}
}  // namespace

// Each test starts from the same five customers. A test that expects the window first posts an
// action with whenShown, then makes the call that opens it; that call blocks until the action has
// picked a row or pressed Esc. Afterwards the test reads the outcome from the call's return value
// and from the global result array, where slot 0 is the customer code and stays empty when nothing
// was chosen.
class TestCustomerLookup : public QObject {
  Q_OBJECT

  qn::test::CustomerTables t;

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    // The rows are picked to overlap: A01 and B02 share 華, D04's name begins with the code A01,
    // C03 has an apostrophe and E%5 a percent sign. The row counts and code lists below depend on
    // exactly these five, so a new row here changes them.
    addCustomer(*t.db, "A01", "大華", {"02-1111"});
    addCustomer(*t.db, "B02", "東華", {"02-2222"});
    addCustomer(*t.db, "C03", "O'Neil", {"03-3333"});
    addCustomer(*t.db, "D04", "A01商行", {"04-4444"});
    addCustomer(*t.db, "E%5", "百分", {"05-5555"});
    // A marker for telling the two paths apart: an exact match leaves it as it is, while a look-up
    // that was shown leaves the variable empty.
    g呼叫來源 = "明細";
  }
  void cleanup() { t.ui.reset(); }

  // A code or short name typed in full is taken without a look-up.
  void anExactMatchSkipsTheLookUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("code") << "B02" << "B02";
    QTest::newRow("code with blanks") << "  B02 " << "B02";
    QTest::newRow("short name") << "東華" << "B02";
    QTest::newRow("short name with an apostrophe") << "O'Neil" << "C03";
    // A01 is a code and the start of D04's name: the code's row comes first.
    QTest::newRow("code before a longer name") << "A01" << "A01";
  }
  void anExactMatchSkipsTheLookUp() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QWidget caller;
    // No action is posted beforehand, so nothing in this test would close a look-up if one opened.
    QVERIFY(選取客戶(&caller, typed));
    QCOMPARE(g輔助視窗結果[0], code);
    QVERIFY(!g輔助視窗結果[1].isEmpty());
    QCOMPARE(g輔助視窗結果[5], QString("5"));
    QCOMPARE(g輔助視窗結果[9], QString());
    QCOMPARE(g呼叫來源, QString("明細"));  // no look-up was shown
  }

  // Nothing typed names no customer, even one stored without a short name:
  // the look-up opens with every customer.
  void nothingTypedOpensTheLookUp() {
    addCustomer(*t.db, "F06", "");
    // The lambda writes to this local by reference, which works because 選取客戶 does not return until
    // the action has closed the window.
    int rows = 0;
    whenShown([&](frm客戶輔助視窗& lookup) {
      rows = lookup.MSHFlexGrid1->dataRows();
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Escape);
    });
    QWidget caller;
    QVERIFY(!選取客戶(&caller, "  "));
    // The five rows from init and F06.
    QCOMPARE(rows, 6);
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  void theLookUpListsTheRowsThatContainTheText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("in names") << "華" << QStringList{"A01", "B02"};
    // A01 matches by its code and D04 by its name, A01商行.
    QTest::newRow("in codes and names") << "A0" << QStringList{"A01", "D04"};
    // The look-up ignores letter case but the exact match does not: b02 opens the window instead
    // of taking B02 at once.
    QTest::newRow("letter case of a code") << "b02" << QStringList{"B02"};
    // Read as a wildcard, the sign would match all five rows instead of one.
    QTest::newRow("a percent sign as itself") << "%" << QStringList{"E%5"};
    QTest::newRow("an apostrophe") << "'" << QStringList{"C03"};
    QTest::newRow("nothing contains it: every customer") << "zz" << QStringList{"A01", "B02", "C03", "D04", "E%5"};
    QTest::newRow("empty text: every customer") << "" << QStringList{"A01", "B02", "C03", "D04", "E%5"};
  }
  void theLookUpListsTheRowsThatContainTheText() {
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    QStringList listed;
    // The -1 cannot be mistaken for the expected width of 0, so a passing check shows that the
    // width was really read.
    int current = 0, nameWidth = 0, hiddenWidth = -1;
    QString title, status;
    whenShown([&](frm客戶輔助視窗& lookup) {
      listed = codesListed(lookup);
      current = lookup.MSHFlexGrid1->currentRow();
      title = lookup.windowTitle();
      status = lookup.StatusBar1->currentMessage();
      nameWidth = lookup.MSHFlexGrid1->columnWidthTwips(1);
      hiddenWidth = lookup.MSHFlexGrid1->columnWidthTwips(3);
      // Esc comes last because the values must be read while the window is still open.
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Escape);
    });
    QWidget caller;
    QVERIFY(!選取客戶(&caller, typed));
    QCOMPARE(listed, codes);
    QCOMPARE(current, 1);
    QCOMPARE(title, QString("客戶輔助視窗"));
    QCOMPARE(status, QString("選取時請按[ENTER]或滑鼠右鍵一下!!"));
    // At 96 dpi a pixel is 15 twips, so 2000 twips is 133.3 pixels and may come back as 1995.
    QVERIFY(qAbs(nameWidth - 2000) <= 15);  // as whole pixels
    QCOMPARE(hiddenWidth, 0);
    QVERIFY(g輔助視窗結果[0].isEmpty());
    QCOMPARE(g呼叫來源, QString());
  }

  // The grid takes the seven list-grid colours of the module variables, each in its place.
  void theGridTakesTheSevenListColours() {
    // The colours are set before the look-up is built, and the window is never shown here, so the
    // grid must take them during construction.
    qn::test::setListColours();
    frm客戶輔助視窗 lookup;
    const QList<QColor> got = qn::test::listColours(lookup.MSHFlexGrid1);
    for (int i = 0; i < 7; ++i) QCOMPARE(got[i], qn::test::listColour(i));
  }

  void enterPicksTheHighlightedRow() {
    whenShown([](frm客戶輔助視窗& lookup) {
      // 華 lists A01 and B02 with row 1 current, so one step down highlights B02.
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Return);
    });
    QWidget caller;
    QVERIFY(選取客戶(&caller, "華"));
    const QStringList expected = {"B02", "東華", "02-2222", "02-2222", "王先生", "5", "", "台北市", ""};
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(g輔助視窗結果[i].trimmed(), expected[i]);
    for (int i = 9; i < 51; ++i) QVERIFY(g輔助視窗結果[i].isEmpty());
  }

  void theRightButtonPicksTheHighlightedRowWhereverThePointerIs() {
    whenShown([](frm客戶輔助視窗& lookup) {
      // The text zz matches nothing, so all five customers are listed and row 3 is C03. The press
      // lands on the first row, A01, and must not move the pick there. setCurrentRow counts from
      // 1, the model's index from 0.
      lookup.MSHFlexGrid1->setCurrentRow(3);
      const QPoint firstRow = lookup.MSHFlexGrid1->visualRect(lookup.MSHFlexGrid1->model()->index(0, 0)).center();
      QTest::mousePress(lookup.MSHFlexGrid1->viewport(), Qt::RightButton, {}, firstRow);
    });
    QWidget caller;
    QVERIFY(選取客戶(&caller, "zz"));
    QCOMPARE(g輔助視窗結果[0], QString("C03"));
  }

  void aDoubleClickPicks() {
    whenShown([](frm客戶輔助視窗& lookup) {
      // Model row 1 is the second data row, B02. visualRect gives viewport coordinates, so the
      // click goes to the viewport and not to the grid itself.
      const QPoint secondRow = lookup.MSHFlexGrid1->visualRect(lookup.MSHFlexGrid1->model()->index(1, 0)).center();
      QTest::mouseDClick(lookup.MSHFlexGrid1->viewport(), Qt::LeftButton, {}, secondRow);
    });
    QWidget caller;
    QVERIFY(選取客戶(&caller, "華"));
    QCOMPARE(g輔助視窗結果[0], QString("B02"));
  }

  void anEmptyTableChoosesNothing() {
    qn::test::clearCustomers(*t.db);
    int rows = -1;
    whenShown([&](frm客戶輔助視窗& lookup) {
      rows = lookup.MSHFlexGrid1->dataRows();
      // Return has no row to pick here but must still close the window, since nothing else in this
      // test does.
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Return);
    });
    QWidget caller;
    QVERIFY(!選取客戶(&caller, "A"));
    QCOMPARE(rows, 0);
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  // The look-up empties the result when it opens, so a stale pick never comes back.
  void escLeavesTheResultEmpty() {
    g輔助視窗結果[0] = "OLD";
    whenShown([](frm客戶輔助視窗& lookup) { QTest::keyClick(&lookup, Qt::Key_Escape); });
    frm客戶輔助視窗 lookup;
    // Opening the window directly passes by the exact-match step of 選取客戶. Esc goes to the window
    // here, not to its grid, and the text searched for is still in g輔助視窗條件 after closing.
    QVERIFY(!qn::common::開啟輔助視窗(lookup, "華"));
    QCOMPARE(g輔助視窗結果[0], QString());
    QCOMPARE(g輔助視窗條件, QString("華"));
  }
};

QTEST_MAIN(TestCustomerLookup)
#include "test_customerlookup.moc"
