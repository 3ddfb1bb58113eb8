// The vendor and staff look-ups: the vendor look-up's three steps (the kind
// or the "登錄" context, then any kind, then every vendor), the staff
// look-up's start-of-code-or-name match, picking, Esc, what the caller finds
// in the shared variables afterwards, and where the staff look-up stands.
#include <QApplication>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/grid/listgrid.h"
#include "tests/vendors/vendorfixture.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

using qn::test::addStaff;
using qn::test::addVendor;
using qn::vendors::frm司機輔助視窗;
using qn::vendors::frm廠商輔助視窗;
using qn::vendors::選取司機;
using qn::vendors::選取廠商;

namespace {
// Runs `act` on the look-up once it is shown (modal) and filled, from the
// event loop: the look-up fills its list while it is being shown, and lets
// events through as it does, so the check waits until it is the modal window.
template <class Lookup>
void whenShown(std::function<void(Lookup&)> act, int tries = 200) {
  QTimer::singleShot(tries == 200 ? 0 : 5, [act, tries] {
    auto* lookup = dynamic_cast<Lookup*>(QApplication::activeModalWidget());
    if (!lookup || !lookup->isEnabled()) {
      if (tries > 0) whenShown<Lookup>(act, tries - 1);
      else QFAIL("no look-up window shown");
      return;
    }
    act(*lookup);
  });
}

QStringList codesListed(qn::grid::ListGrid* grid) {
  QStringList out;
  for (int r = 1; r <= grid->dataRows(); ++r) out << grid->text(r, 0);
  return out;
}
}  // namespace

class TestLookups : public QObject {
  Q_OBJECT

  qn::test::VendorTables t;

  // The vendors the look-up lists for a kind, a context and a text; Esc then closes it.
  QStringList vendorsListed(const QString& kind, const QString& context, const QString& text) {
    QStringList listed;
    whenShown<frm廠商輔助視窗>([&](frm廠商輔助視窗& lookup) {
      listed = codesListed(lookup.MSHFlexGrid1);
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Escape);
    });
    g廠商種類 = kind;
    g報表選項 = context;
    frm廠商輔助視窗 lookup;
    [&] { QVERIFY(!qn::common::開啟輔助視窗(lookup, text)); }();
    return listed;
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    addVendor(*t.db, "U01", "上華紙行", "上游");
    addVendor(*t.db, "U02", "上豐", "上游");
    addVendor(*t.db, "D01", "下華加工", "下游");
    addVendor(*t.db, "G01", "一般有票", "一般", "2");
    addVendor(*t.db, "G02", "一般無票", "一般", "");
    addVendor(*t.db, "G03", "一般空票", "一般");  // 月數 null
    addVendor(*t.db, "N01", "無種華", "");
    addVendor(*t.db, "N02", "無種二");          // 種類 null
    addVendor(*t.db, "X01", "O'Neil", "下游");
  }
  void cleanup() { t.ui.reset(); }

  void theVendorLookUpsSteps_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    const QStringList all = {"D01", "G01", "G02", "G03", "N01", "N02", "U01", "U02", "X01"};
    QTest::newRow("kind and text") << "上游" << "" << "華" << QStringList{"U01"};
    QTest::newRow("kind with an empty text") << "下游" << "" << "" << QStringList{"D01", "X01"};
    QTest::newRow("kind missing: any kind") << "上游" << "" << "下華" << QStringList{"D01"};
    QTest::newRow("no kind: the vendors without one") << "" << "" << "" << QStringList{"N01", "N02"};
    QTest::newRow("no kind, text") << "" << "" << "華" << QStringList{"N01"};
    QTest::newRow("no kind, none without one: any kind") << "" << "" << "上" << QStringList{"U01", "U02"};
    QTest::newRow("text in the middle of a name") << "下游" << "" << "加" << QStringList{"D01"};
    QTest::newRow("lower case finds a code") << "上游" << "" << "u0" << QStringList{"U01", "U02"};
    QTest::newRow("an apostrophe") << "下游" << "" << "'" << QStringList{"X01"};
    QTest::newRow("contained nowhere: every vendor") << "上游" << "" << "zz" << all;
    QTest::newRow("登錄: general suppliers with a note term") << "" << "登錄" << "" << QStringList{"G01"};
    QTest::newRow("登錄 overrides a kind") << "上游" << "登錄" << "一般" << QStringList{"G01"};
    QTest::newRow("登錄 without a match: any kind") << "" << "登錄" << "無票" << QStringList{"G02"};
    QTest::newRow("another context word is ignored") << "上游" << "明細" << "" << QStringList{"U01", "U02"};
  }
  void theVendorLookUpsSteps() {
    QFETCH(QString, kind);
    QFETCH(QString, context);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    QCOMPARE(vendorsListed(kind, context, text), codes);
    // Closing empties the hand-over.
    QCOMPARE(g輔助視窗條件, QString());
    QCOMPARE(g廠商種類, QString());
    QCOMPARE(g報表選項, QString());
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  void anEmptyVendorTableListsNothing() {
    t.db->execute("DELETE FROM [廠商資料]");
    QCOMPARE(vendorsListed("上游", "", "華"), QStringList{});
  }

  // The hidden columns come back too: code, short name, telephone, tax rate,
  // first delivery address, note term.
  void aVendorPickHandsBackSixColumns() {
    int width = 0;
    whenShown<frm廠商輔助視窗>([&](frm廠商輔助視窗& lookup) {
      QCOMPARE(lookup.windowTitle(), QString("廠商輔助視窗"));
      QCOMPARE(lookup.StatusBar1->currentMessage(), QString("選取時請按[ENTER]或滑鼠右鍵一下!!"));
      QCOMPARE(lookup.MSHFlexGrid1->columnName(2), QString("聯絡電話"));
      width = lookup.MSHFlexGrid1->columnWidthTwips(1);
      for (int c = 2; c < 6; ++c) QCOMPARE(lookup.MSHFlexGrid1->columnWidthTwips(c), 0);
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Return);
    });
    g報表選項 = "登錄";
    QWidget caller;
    QVERIFY(選取廠商(&caller, "一般"));
    QCOMPARE(width, 2100);
    const QStringList expected = {"G01", "一般有票", "", "5", "台北市倉庫", "2"};
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(g輔助視窗結果[i], expected[i]);
    for (int i = 6; i < 51; ++i) QVERIFY(g輔助視窗結果[i].isEmpty());
    QCOMPARE(g報表選項, QString());
  }

  // The caller's exact match takes a code or short name typed in full and
  // shows no look-up; the kind it had set is cleared all the same.
  void anExactVendorMatchSkipsTheLookUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("code") << " D01 " << "D01";
    QTest::newRow("short name") << "上豐" << "U02";
    QTest::newRow("short name with an apostrophe") << "O'Neil" << "X01";
  }
  void anExactVendorMatchSkipsTheLookUp() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    g廠商種類 = "上游";
    QWidget caller;
    QVERIFY(選取廠商(&caller, typed));
    QCOMPARE(g輔助視窗結果[0], code);
    QCOMPARE(g廠商種類, QString());
  }

  // An empty text (the button beside a box) opens the look-up at once, even
  // where a vendor has an empty short name.
  void anEmptyTextOpensTheLookUp() {
    addVendor(*t.db, "Z01", "");
    bool shown = false;
    whenShown<frm廠商輔助視窗>([&](frm廠商輔助視窗& lookup) {
      shown = true;
      QTest::keyClick(&lookup, Qt::Key_Escape);
    });
    QWidget caller;
    QVERIFY(!選取廠商(&caller, "  "));
    QVERIFY(shown);
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  void escLeavesTheVendorResultEmpty() {
    g輔助視窗結果[0] = "OLD";
    whenShown<frm廠商輔助視窗>([](frm廠商輔助視窗& lookup) { QTest::keyClick(&lookup, Qt::Key_Escape); });
    g廠商種類 = "下游";
    QWidget caller;
    QVERIFY(!選取廠商(&caller, "華"));
    QVERIFY(g輔助視窗結果[0].isEmpty());
    QCOMPARE(g輔助視窗條件, QString());
    QCOMPARE(g廠商種類, QString());
  }

  // ---- Staff ---------------------------------------------------------------------------------

  void theStaffLookUpsRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    const QStringList all = {"A01", "D01", "D02", "W01"};
    QTest::newRow("start of codes") << "D0" << QStringList{"D01", "D02"};
    QTest::newRow("start of codes and of names, each once") << "A" << QStringList{"A01", "D02"};
    QTest::newRow("lower case") << "d" << QStringList{"D01", "D02"};
    QTest::newRow("inside a name only: every staff member") << "明" << all;
    QTest::newRow("empty text: every staff member") << "" << all;
  }
  void theStaffLookUpsRows() {
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    addStaff(*t.db, "D01", "王大明", {"", "", "", "02-1111"});
    addStaff(*t.db, "D02", "Amy");
    addStaff(*t.db, "A01", "李四");
    addStaff(*t.db, "W01", "王五");
    QStringList listed;
    whenShown<frm司機輔助視窗>([&](frm司機輔助視窗& lookup) {
      listed = codesListed(lookup.MSHFlexGrid1);
      QCOMPARE(lookup.MSHFlexGrid1->columnWidthTwips(2), 0);
      QTest::keyClick(lookup.MSHFlexGrid1, Qt::Key_Escape);
    });
    frm司機輔助視窗 lookup;
    QVERIFY(!qn::common::開啟輔助視窗(lookup, text));
    QCOMPARE(listed, codes);
    QCOMPARE(g輔助視窗條件, text);  // the staff look-up leaves the text as it was
  }

  void aStaffPickHandsBackCodeNameAndTelephone() {
    addStaff(*t.db, "D01", "王大明", {"", "", "", "02-1111"});
    addStaff(*t.db, "D02", "王小明");
    whenShown<frm司機輔助視窗>([](frm司機輔助視窗& lookup) {
      const QPoint row = lookup.MSHFlexGrid1->visualRect(lookup.MSHFlexGrid1->model()->index(0, 0)).center();
      QTest::mouseDClick(lookup.MSHFlexGrid1->viewport(), Qt::LeftButton, {}, row);
    });
    QWidget caller;
    QVERIFY(選取司機(&caller, "王"));
    QCOMPARE(g輔助視窗結果[0], QString("D01"));
    QCOMPARE(g輔助視窗結果[1], QString("王大明"));
    QCOMPARE(g輔助視窗結果[2], QString("02-1111"));
    QVERIFY(g輔助視窗結果[3].isEmpty());
    // A name typed in full needs no look-up.
    QVERIFY(選取司機(&caller, "王小明"));
    QCOMPARE(g輔助視窗結果[0], QString("D02"));
  }

  // Opened from the order-pricing window, the staff look-up lines up with the
  // order window beneath it; the vendor look-up lines up with its caller.
  void theStaffLookUpPassesOverThePricingWindow() {
    QWidget main, order, pricing;
    main.setObjectName("frm主畫面");
    order.setObjectName("frm訂單作業系統");
    pricing.setObjectName("frm訂單批價");
    main.show();
    order.move(60, 40);
    order.show();
    pricing.move(200, 150);
    pricing.show();
    {
      frm司機輔助視窗 lookup;
      QCOMPARE(lookup.pos(), QPoint(order.pos().x() + qn::core::twips(11850) - lookup.width(),
                                    order.pos().y() + qn::core::twips(1150)));
    }
    frm廠商輔助視窗 lookup;
    QCOMPARE(lookup.pos(), QPoint(pricing.pos().x() + qn::core::twips(11850) - lookup.width(),
                                  pricing.pos().y() + qn::core::twips(1150)));
  }
};

QTEST_MAIN(TestLookups)
#include "test_lookups.moc"
