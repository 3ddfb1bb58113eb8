// The pick-list and bank look-ups: the rows they list, picking, Esc, and
// where they place themselves.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "core/registry.h"
#include "core/windowutil.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "tests/picklists/picklistfixture.h"

using qn::picklists::frm片語輔助視窗;
using qn::picklists::frm銀行輔助視窗;
using qn::test::addAccount;
using qn::test::addEntry;

namespace {
// Runs `act` on the look-up once it is shown (modal) and has its rows, from
// the event loop; gives up, closing whatever modal window stands, after a while.
void whenShown(std::function<void(qn::common::LookupWindow&)> act, int tries = 200) {
  // Arm this before the call that opens the look-up: that call returns only once the window is
  // closed, so the timer has to fire while it waits. Each miss uses up one try, so 200 tries mean
  // 201 checks 10 ms apart, about two seconds.
  QTimer::singleShot(10, [act, tries] {
    auto* lookup = dynamic_cast<qn::common::LookupWindow*>(QApplication::activeModalWidget());
    if (lookup && lookup->isEnabled()) return act(*lookup);
    if (tries > 0) return whenShown(act, tries - 1);
    // Closing the modal window lets the blocked call return, so the test does not hang. QFAIL then
    // records the failure but leaves only this callback; the test function itself goes on.
    if (auto* modal = QApplication::activeModalWidget()) modal->close();
    QFAIL("no look-up window shown");
  });
}

QStringList column(const qn::common::LookupWindow& w, int col) {
  QStringList out;
  for (int r = 1; r <= w.MSHFlexGrid1->dataRows(); ++r) out << w.MSHFlexGrid1->text(r, col);
  return out;
}

// The widget has no parent, so the caller must delete it; it gets a name and a position but is not
// shown.
QWidget* windowAt(const QString& name, int x, int y) {
  auto* w = new QWidget;
  w->setObjectName(name);
  w->move(x, y);
  return w;
}
}  // namespace

class TestPicklistLookups : public QObject {
  Q_OBJECT

  qn::test::PicklistTables t;

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    // D-002 goes in before D-001, so a listing of 令 and then 張 proves sorting by code and not by
    // the order of adding.
    addEntry(*t.db, "D-002", "D-單位", "張", "");
    addEntry(*t.db, "D-001", "D-單位", "令", "500張");
    addEntry(*t.db, "A-001", "A-上光尺寸", "菊全", "");
    addEntry(*t.db, "DX-1", "E-收支內容", "雜支", "");  // its code starts with D, its category does not
  }
  void cleanup() { t.ui.reset(); }

  void pickListListsTheCategoryAndPicks() {
    QStringList listed, notes, headers;
    QString title;
    QList<int> widths;
    whenShown([&](qn::common::LookupWindow& w) {
      listed = column(w, 0);
      notes = column(w, 1);
      headers = QStringList{w.MSHFlexGrid1->columnName(0), w.MSHFlexGrid1->columnName(1)};
      widths = {w.MSHFlexGrid1->columnWidthTwips(0), w.MSHFlexGrid1->columnWidthTwips(1)};
      title = w.windowTitle();
      // One Down goes from 令 in the first row to 張 in the second, so Return picks an entry that a
      // default choice would not give.
      QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
    });
    QVERIFY(qn::picklists::選取片語(nullptr, " D-單位 "));
    QCOMPARE(title, QString("片語輔助視窗"));
    QCOMPARE(headers, QStringList({"內容", "備註"}));
    // At 96 dpi a pixel is 15 twips, so a width kept in whole pixels may come back slightly off:
    // 2500 twips is 166.67 pixels, and 167 pixels are 2505. value() gives 0 if the callback never
    // ran, which fails here.
    QVERIFY2(qAbs(widths.value(0) - 2500) < 20 && qAbs(widths.value(1) - 1800) < 20, "column widths 2500, 1800");
    QCOMPARE(listed, QStringList({"令", "張"}));
    QCOMPARE(notes, QStringList({"500張", ""}));
    QCOMPARE(g輔助視窗結果[0], QString("張"));
    QCOMPARE(g輔助視窗結果[2], QString());
  }

  // A category without entries lists nothing, with no fallback; Esc chooses nothing.
  void emptyCategoryListsNothingAndEscChoosesNothing() {
    // -1 tells a callback that never ran from a look-up with no rows.
    int rows = -1;
    whenShown([&](qn::common::LookupWindow& w) {
      rows = w.MSHFlexGrid1->dataRows();
      QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    // A leftover from an earlier choice is planted, so the empty slot at the end shows that the
    // call cleared it.
    g輔助視窗結果[0] = "舊值";
    QVERIFY(!qn::picklists::選取片語(nullptr, "H-另計內容"));
    QCOMPARE(rows, 0);
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  void emptyTextListsEveryCategory() {
    QStringList listed;
    whenShown([&](qn::common::LookupWindow& w) {
      listed = column(w, 0);
      QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape);
    });
    qn::picklists::選取片語(nullptr, "");
    QCOMPARE(listed, QStringList({"菊全", "令", "張", "雜支"}));
  }

  void bankListsEveryAccountWhateverTheText() {
    addAccount(*t.db, "0002", "土地銀行", 2000, "0", "222");
    addAccount(*t.db, "0001", "台灣銀行", 1500.5, "1", "111");
    QStringList codes, headers;
    QString title;
    whenShown([&](qn::common::LookupWindow& w) {
      codes = column(w, 0);
      for (int c = 0; c < w.MSHFlexGrid1->cols(); ++c) headers << w.MSHFlexGrid1->columnName(c);
      title = w.windowTitle();
      QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Return);
    });
    QVERIFY(qn::picklists::選取銀行(nullptr, "郵局"));
    QCOMPARE(title, QString("銀行輔助視窗"));
    QCOMPARE(headers, QStringList({"代號", "銀行名稱", "帳號", "金額"}));
    QCOMPARE(codes, QStringList({"0001", "0002"}));
    // The slots follow the grid's columns, not the argument order of addAccount: account number
    // 111 comes before the amount. The kind is not handed over.
    QCOMPARE(QStringList(g輔助視窗結果.begin(), g輔助視窗結果.begin() + 4),
             QStringList({"0001", "台灣銀行", "111", "1500.5"}));
    for (int i = 4; i < 51; ++i) QVERIFY(g輔助視窗結果[i].isEmpty());
  }

  void bankEscChoosesNothing() {
    addAccount(*t.db, "0001", "台灣銀行", 0);
    whenShown([](qn::common::LookupWindow& w) { QTest::keyClick(w.MSHFlexGrid1, Qt::Key_Escape); });
    QVERIFY(!qn::picklists::選取銀行(nullptr, ""));
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  // A bank name typed in full is taken without the look-up.
  void bankExactNameNeedsNoLookUp() {
    addAccount(*t.db, "0001", "台灣銀行", 0);
    addAccount(*t.db, "0002", "土地銀行", 0);
    // No whenShown is armed here, so a look-up opened by mistake would have nothing to close it
    // and the call would block. The leading blank does not spoil the match.
    QVERIFY(qn::picklists::選取銀行(nullptr, " 土地銀行"));
    QCOMPARE(g輔助視窗結果[0], QString("0002"));
    QVERIFY(!QApplication::activeModalWidget());
  }

  // ---- Placement -----------------------------------------------------------------------------

  void pickListPlacement_data() {
    QTest::addColumn<QStringList>("names");  // loaded before the look-up, in load order
    QTest::addColumn<QPoint>("expected");    // (-1, -1): centred
    // Windows stand at (100·i, 50·i) pixels; the look-up is 400 wide;
    // 11850 twips = 790 pixels and 1150 twips ≈ 77 at 96 dpi.
    QTest::newRow("main window only") << QStringList{"frm主畫面"} << QPoint(-1, -1);
    // The caller is at index 1, so at (100, 50). The look-up's right edge goes 790 pixels from the
    // caller's left, which puts its left side at 100 + 790 - 400 = 490 and its top at 127.
    QTest::newRow("against the caller") << QStringList{"frm主畫面", "frm報價作業系統"} << QPoint(100 + 390, 50 + 77);
    QTest::newRow("extra charges: two places before them")
        << QStringList{"frm主畫面", "frm訂單作業系統", "frm訂單批價", "frm訂單另計"} << QPoint(100 + 390, 50 + 77);
    QTest::newRow("the price-list copy dialog is not passed over")
        << QStringList{"frm主畫面", "frm單價基本資料", "frm複製單價"} << QPoint(200 + 390, 100 + 77);
  }
  void pickListPlacement() {
    QFETCH(QStringList, names);
    QFETCH(QPoint, expected);
    QList<QWidget*> loaded;
    for (int i = 0; i < names.size(); ++i) loaded << windowAt(names[i], 100 * i, 50 * i);
    QWidget lookup;
    // The look-up itself stands last in the list, so its position is reckoned from the entries
    // before it.
    loaded << &lookup;
    const auto at = frm片語輔助視窗::計算位置(loaded, 400);
    // value_or turns a missing position into (0, 0), which no row expects, so the comparison fails
    // instead of reading an empty optional.
    if (expected == QPoint(-1, -1)) QVERIFY(!at.has_value());
    else QCOMPARE(at.value_or(QPoint()), expected);
    // lookup lives on the stack and must leave the list before qDeleteAll frees the rest.
    loaded.removeLast();
    qDeleteAll(loaded);
  }

  // The windows themselves, placed against the window loaded before them:
  // the bank look-up 950 twips below its top, the pick-list look-up 1150.
  void lookUpsPlaceThemselves() {
    QWidget main, caller;
    main.setObjectName("frm主畫面");
    caller.setObjectName("frm收款銷帳作業");
    main.move(0, 0);
    caller.move(qn::core::twips(1000), qn::core::twips(500));
    qn::core::noteLoaded(&main);
    qn::core::noteLoaded(&caller);
    {
      // Each look-up has its own block, so the bank one is destroyed before the pick-list one is
      // built and cannot become its reference window.
      frm銀行輔助視窗 bank;
      QCOMPARE(bank.pos(), QPoint(qn::core::twips(1000) + qn::core::twips(11850) - bank.width(),
                                  qn::core::twips(500) + qn::core::twips(950)));
      QCOMPARE(bank.width(), qn::core::twips(5910));
    }
    {
      frm片語輔助視窗 picks;
      QCOMPARE(picks.pos(), QPoint(qn::core::twips(1000) + qn::core::twips(11850) - picks.width(),
                                   qn::core::twips(500) + qn::core::twips(1150)));
      QCOMPARE(picks.width(), qn::core::twips(4890));
    }
  }
};

QTEST_MAIN(TestPicklistLookups)
#include "test_picklistlookups.moc"
