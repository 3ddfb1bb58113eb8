// Where a look-up window places itself among the loaded windows, and how it
// lists a long result.
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "common/lookupwindow.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/grid/listgrid.h"
#include "tests/common/testwindow.h"
#include "tests/support/scripted.h"

using qn::common::LookupWindow;

namespace {
class TestLookup : public LookupWindow {
 public:
  explicit TestLookup(int top = 1150) : LookupWindow(settingsFor(top)) {}
  static Settings settingsFor(int top) {
    Settings s;
    s.name = "frm測試輔助視窗";
    s.caption = "測試輔助視窗";
    s.topOffsetTwips = top;
    s.failureTitle = "取得所有測試資料錯誤";
    return s;
  }

 protected:
  void 篩選資料(const QString&) override {}
};

// A look-up over statements of the test's own.
class StatementLookup : public LookupWindow {
 public:
  StatementLookup() : LookupWindow(TestLookup::settingsFor(1150)) {}
  QList<查詢步驟> steps;

 protected:
  void 篩選資料(const QString&) override { 篩選(steps, {1000, 1000, 0}); }
};

// n rows L00001 …; failing at row failAt when given.
QString numbered(int n, int failAt = 0) {
  QString sql = QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "SELECT printf('L%05d', i) AS [代號], '名稱' || i AS [名稱], i AS [號] FROM n")
                    .arg(n);
  if (failAt > 0) sql += QString(" WHERE abs(CASE WHEN i = %1 THEN -9223372036854775807 - 1 ELSE i END) > 0").arg(failAt);
  return sql;
}

QWidget* windowAt(const QString& name, int x, int y) {
  auto* w = new QWidget;
  w->setObjectName(name);
  w->move(x, y);
  return w;
}
}  // namespace

class TestLookupPlacement : public QObject {
  Q_OBJECT

 private slots:
  void placement_data() {
    QTest::addColumn<QStringList>("names");  // loaded before the look-up, in load order
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("expected");    // (-1, -1): stays centred
    // Windows are placed at (100·i, 50·i) pixels, i from 0; the look-up is 400 wide.
    // 11850 twips = 790 pixels, 1150 twips ≈ 77, 950 twips ≈ 63 at 96 dpi.
    QTest::newRow("main window only: centred") << QStringList{"frm主畫面"} << 1150 << QPoint(-1, -1);
    QTest::newRow("against the caller") << QStringList{"frm主畫面", "frm客戶管理系統"} << 1150
                                        << QPoint(100 + 790 - 400, 50 + 77);
    QTest::newRow("against the window loaded last") << QStringList{"frm主畫面", "frm訂單作業系統", "frm客戶管理系統"}
                                                    << 1150 << QPoint(200 + 790 - 400, 100 + 77);
    QTest::newRow("bank look-up") << QStringList{"frm主畫面", "frm銀行基本資料"} << 950
                                  << QPoint(100 + 790 - 400, 50 + 63);
    QTest::newRow("price-list copy dialog passed over")
        << QStringList{"frm主畫面", "frm單價基本資料", "frm複製單價"} << 1150 << QPoint(100 + 790 - 400, 50 + 77);
    QTest::newRow("bulk-mail window passed over")
        << QStringList{"frm主畫面", "frm客戶管理系統", "frm大宗郵件明細"} << 1150 << QPoint(100 + 790 - 400, 50 + 77);
  }
  void placement() {
    QFETCH(QStringList, names);
    QFETCH(int, top);
    QFETCH(QPoint, expected);
    QList<QWidget*> loaded;
    for (int i = 0; i < names.size(); ++i) loaded << windowAt(names[i], 100 * i, 50 * i);
    QWidget lookup;
    loaded << &lookup;
    const auto at = LookupWindow::計算位置(loaded, 400, top);
    if (expected == QPoint(-1, -1)) QVERIFY(!at.has_value());
    else QCOMPARE(at.value_or(QPoint()), expected);
    loaded.removeLast();
    qDeleteAll(loaded);
  }

  // The example of the rule in twips: anchor at 1000, 500; a look-up 6000 wide.
  void placementInTwips() {
    QWidget main, anchor, lookup;
    anchor.move(qn::core::twips(1000), qn::core::twips(500));
    const auto at = LookupWindow::計算位置({&main, &anchor, &lookup}, qn::core::twips(6000), 1150);
    QVERIFY(at.has_value());
    QVERIFY(qAbs(at->x() - qn::core::twips(6850)) <= 1);
    QVERIFY(qAbs(at->y() - qn::core::twips(1650)) <= 1);
  }

  // A real look-up among shown windows: placed against the window shown last.
  void aLookUpPlacesItselfAgainstTheWindowLoadedBeforeIt() {
    qn::test::ScriptedResponder ui;
    QWidget main, caller;
    main.setObjectName("frm主畫面");
    caller.setObjectName("frm測試資料");
    main.show();
    caller.move(60, 40);
    caller.show();
    TestLookup lookup;
    QCOMPARE(qn::core::loadedWindows().last(), static_cast<QWidget*>(&lookup));
    const int expectedX = caller.pos().x() + qn::core::twips(11850) - lookup.width();
    QCOMPARE(lookup.pos(), QPoint(expectedX, caller.pos().y() + qn::core::twips(1150)));
    QCOMPARE(lookup.windowTitle(), QString("測試輔助視窗"));
  }

  void withTwoWindowsLoadedItStaysCentred() {
    qn::test::ScriptedResponder ui;
    const QList<QWidget*> before = qn::core::loadedWindows();
    QVERIFY(before.isEmpty());
    QWidget main;
    main.show();
    TestLookup lookup;
    QCOMPARE(qn::core::loadedWindows().size(), 2);
    const QRect screen = lookup.screen()->geometry();
    QCOMPARE(lookup.pos().x(), screen.x() + (screen.width() - lookup.frameGeometry().width()) / 2);
  }

  // A long list shows while its rows are read: Enter picks the highlighted
  // row all the same, and the list ends up whole. A statement that finds
  // nothing hands over to the next.
  void aLongListPicksTheHighlightedRowWhileRowsArrive() {
    qn::test::TestTables t;
    t.create();
    t.begin();
    const int n = 3 * qn::db::Rows::kBatchRows;
    {
      StatementLookup lookup;
      lookup.steps = {{numbered(5) + " WHERE i > 5", {}}, {numbered(n), {}}};
      lookup.show();
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Return);
      QCOMPARE(lookup.result(), int(QDialog::Accepted));
      QCOMPARE(g輔助視窗結果[0], QString("L00002"));
      QCOMPARE(g輔助視窗結果[2], QString("2"));
      QCOMPARE(lookup.MSHFlexGrid1->dataRows(), n);
      QCOMPARE(lookup.MSHFlexGrid1->text(n, 0), QString("L%1").arg(n, 5, 10, QChar('0')));
    }
    QVERIFY(t.ui->messages().isEmpty());
  }

  // A list that fails after its first rows shows none, and the failure
  // shows under the look-up's title.
  void aListFailingWhileRowsArrive() {
    qn::test::TestTables t;
    t.create();
    t.begin();
    StatementLookup lookup;
    lookup.steps = {{numbered(5000, 3000), {}}};
    lookup.show();
    QTRY_COMPARE(t.ui->lastTitle(), QString("取得所有測試資料錯誤"));
    QCOMPARE(t.ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    QCOMPARE(t.ui->messages().last().detail, QString("integer overflow"));
    QCOMPARE(lookup.MSHFlexGrid1->dataRows(), 0);
    QVERIFY(!lookup.MSHFlexGrid1->highlight());
    QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(g輔助視窗結果[0], QString());
  }
};

QTEST_MAIN(TestLookupPlacement)
#include "test_lookupwindow.moc"
