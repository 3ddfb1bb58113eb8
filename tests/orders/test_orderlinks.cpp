// The order window's second toolbar: each key within its right, what it
// hands over, what it refreshes afterwards, the keys of windows this build
// does not hold, and the keys that need an order on screen.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

#include "common/toolbar.h"
#include "core/globals.h"
#include "core/registry.h"
#include "orders/copydialog.h"
#include "orders/orderwindow.h"
#include "tests/common/modal.h"
#include "tests/orders/orderfixture.h"

using qn::orders::frm訂單作業系統;
using qn::test::addOrder;
using qn::test::ModalCatcher;
using qn::test::typeOver;

namespace {

// A window the toolbar opens, standing in for the real one: it notes what
// was handed over when it was made.
class 替身視窗 : public QWidget {};

struct Opened {
  QString window;
  QString customer;  // g開啟客戶代號 when it was made
};
QList<Opened> opened;

void registerStandIn(const QString& name, std::function<void()> whileOpen = {}) {
  qn::core::registerWindow(name, [name, whileOpen] {
    opened << Opened{name, g開啟客戶代號};
    if (whileOpen) whileOpen();
    return new 替身視窗;
  });
}

const QStringList kLinked = {"frm客戶管理系統", "frm廠商管理系統", "frm司機管理系統", "frm片語基本資料",
                             "frm單價基本資料", "frm排程作業系統", "frm送貨作業系統"};

QAction* key(frm訂單作業系統& w, const QString& k) { return qn::common::工具列按鍵(w.Toolbar2, k); }

}  // namespace

class TestOrderLinks : public QObject {
  Q_OBJECT
  qn::test::OrderTables t;

  void open(frm訂單作業系統& w) { QVERIFY(qn::test::showActive(w)); }
  // Clicks the key and closes whatever stand-in it opened; returns how many opened.
  int click(frm訂單作業系統& w, const QString& k) {
    ModalCatcher<替身視窗> standIn([](替身視窗& s) { s.close(); });
    key(w, k)->trigger();
    return standIn.shown;
  }

 private slots:
  void init() {
    t.begin();
    opened.clear();
    for (const QString& n : kLinked) registerStandIn(n);
  }
  void cleanup() { t.end(); }

  // Each key opens its window modally with its right and says so without it.
  void eachKeyWithAndWithoutItsRight_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("rights");  // which rights string governs it
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("granted");
    const struct {
      const char* key;
      const char* rights;
      int position;
      const char* window;
    } links[] = {{"客戶資料", "基本資料", 1, "frm客戶管理系統"}, {"廠商資料", "基本資料", 2, "frm廠商管理系統"},
                 {"司機資料", "基本資料", 3, "frm司機管理系統"}, {"片語資料", "基本資料", 4, "frm片語基本資料"},
                 {"單價資料", "基本資料", 5, "frm單價基本資料"}, {"排程資料", "訂單作業", 2, "frm排程作業系統"},
                 {"送貨", "訂單作業", 3, "frm送貨作業系統"}};
    for (const auto& l : links)
      for (bool granted : {true, false})
        QTest::newRow(qPrintable(QString("%1 %2").arg(QString::fromUtf8(l.key), granted ? "granted" : "refused")))
            << QString::fromUtf8(l.key) << QString::fromUtf8(l.rights) << l.position << QString::fromUtf8(l.window)
            << granted;
  }
  void eachKeyWithAndWithoutItsRight() {
    QFETCH(QString, key);
    QFETCH(QString, rights);
    QFETCH(int, position);
    QFETCH(QString, window);
    QFETCH(bool, granted);
    // Every other position of both strings granted: only the key's own right counts.
    QString& string = rights == "基本資料" ? g基本資料權限 : g訂單作業權限;
    if (!granted) string[position - 1] = QChar('0');
    frm訂單作業系統 w;
    open(w);
    QVERIFY(::key(w, key)->isEnabled());
    t.ui->clear();
    const int shown = click(w, key);
    if (granted) {
      QCOMPARE(shown, 1);
      QCOMPARE(opened.size(), 1);
      QCOMPARE(opened[0].window, window);
      QCOMPARE(t.ui->texts(), QStringList{});
    } else {
      QCOMPARE(shown, 0);
      QCOMPARE(opened.size(), 0);
      QCOMPARE(t.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
      QCOMPARE(t.ui->lastTitle(), QString("訊息"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    }
    QVERIFY(w.Toolbar2->isEnabled());
  }

  // A right refused at one position leaves the others: 片語 refused, 客戶 opens.
  void oneRefusedRightLeavesTheOthers() {
    g基本資料權限 = "1110111111";
    frm訂單作業系統 w;
    open(w);
    QCOMPARE(click(w, "片語資料"), 0);
    QCOMPARE(t.ui->lastText(), QString("你的權限無法使用該項功能!"));
    QCOMPARE(click(w, "客戶資料"), 1);
  }

  // 客戶 opens the customer window on the customer whose code or short name
  // the box holds; 單價 the price list of that customer when it has one.
  void theCustomerHandedOver_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("handed");
    QTest::newRow("客戶 by code") << "客戶資料" << "C002" << "C002";
    QTest::newRow("客戶 by short name") << "客戶資料" << "乙印刷" << "C002";
    QTest::newRow("客戶 unknown") << "客戶資料" << "C999" << "";
    QTest::newRow("客戶 none") << "客戶資料" << "" << "";
    QTest::newRow("單價 with a price list") << "單價資料" << "C001" << "C001";
    QTest::newRow("單價 without a price list") << "單價資料" << "C002" << "";
    QTest::newRow("單價 none") << "單價資料" << "" << "";
  }
  void theCustomerHandedOver() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, handed);
    t.db->execute("INSERT INTO [單價資料] ([客戶代號], [客戶簡稱]) VALUES ('C001', '甲印刷')");
    frm訂單作業系統 w;
    open(w);
    typeOver(w.txt客戶代號, typed);
    QCOMPARE(click(w, key), 1);
    QCOMPARE(opened.value(0).customer, handed);
  }

  void aFailedPriceListReadOpensWithoutACustomer() {
    frm訂單作業系統 w;
    open(w);
    t.db->execute("DROP TABLE [單價資料]");
    typeOver(w.txt客戶代號, "C001");
    t.ui->clear();
    QCOMPARE(click(w, "單價資料"), 1);
    QCOMPARE(opened.value(0).customer, QString());
    QCOMPARE(t.ui->lastTitle(), QString("依客戶代號取得單價資料錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
  }

  // The pick lists are read again when the pick-list window closes, the
  // query panel's included.
  void thePickListsAreReadAgainAfterThePickListWindow() {
    registerStandIn("frm片語基本資料", [this] {
      t.db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-003', 'A-上光尺寸', '對開'), "
                    "('C-002', 'C-機別', 'B')");
    });
    frm訂單作業系統 w;
    open(w);
    QCOMPARE(w.cbo上光尺寸->count(), 3);
    QCOMPARE(click(w, "片語資料"), 1);
    for (QComboBox* c : {w.cbo上光尺寸, w.cbo上光尺寸查詢}) {
      QCOMPARE(c->count(), 4);
      QCOMPARE(c->itemText(2), QString("對開"));
    }
    QCOMPARE(w.cbo機別->count(), 3);
  }

  // Keys of windows this build does not hold are greyed.
  void keysOfWindowsNotBuiltAreGreyed() {
    qn::core::unregisterAll();
    for (const char* n : {"frm客戶管理系統", "frm片語基本資料"}) registerStandIn(n);
    addOrder(*t.db, {{"訂單單號", "098120001"}, {"訂單日期", "0981215"}, {"客戶代號", "C001"}});
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    QStringList enabled;
    for (QAction* a : w.Toolbar2->actions())
      if (a->isEnabled()) enabled << a->objectName();
    QCOMPARE(enabled, (QStringList{"複製訂單", "客戶資料", "片語資料"}));
  }

  // The copy and the pricing need an order on screen: without one they say so.
  void keysThatNeedAShownOrder_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("how");
    for (const char* k : {"複製訂單", "批價"}) {
      QTest::newRow(qPrintable(QString("%1, a display that failed").arg(QString::fromUtf8(k))))
          << QString::fromUtf8(k) << "failed";
      QTest::newRow(qPrintable(QString("%1, the last order deleted").arg(QString::fromUtf8(k))))
          << QString::fromUtf8(k) << "deleted";
    }
  }
  void keysThatNeedAShownOrder() {
    QFETCH(QString, key);
    QFETCH(QString, how);
    registerStandIn("frm訂單批價");
    addOrder(*t.db, {{"訂單單號", "098120001"}, {"訂單日期", "0981215"}, {"客戶代號", "C001"}});
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    QVERIFY(w.訂單顯示中());
    if (how == "failed") {
      w.顯示所選資料("098129999");
    } else {
      w.刪除訂單資料("098120001");
      QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [訂單作業]"), QString("0"));
    }
    QVERIFY(!w.訂單顯示中());
    QVERIFY(::key(w, key)->isEnabled());
    t.ui->clear();
    ModalCatcher<qn::orders::frm複製訂單> dialog([](qn::orders::frm複製訂單& d) { d.close(); });
    QCOMPARE(click(w, key), 0);
    QCOMPARE(dialog.shown, 0);
    QCOMPARE(t.ui->texts(), QStringList{"請先顯示一筆訂單資料!"});
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QVERIFY(g訂單單號.isEmpty());
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [訂單作業]"), how == "failed" ? QString("1") : QString("0"));
  }

  // 批價 hands the order on screen over and, when pricing saved, shows its new amounts.
  void pricingTheOrderOnScreen_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved") << true;
    QTest::newRow("closed without saving") << false;
  }
  void pricingTheOrderOnScreen() {
    QFETCH(bool, saved);
    QString handed;
    registerStandIn("frm訂單批價", [&] {
      handed = g訂單單號;
      t.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [小計], [另計金額]) VALUES ('098120001', 1234567.5, 300)");
      g確認結果 = saved;
    });
    addOrder(*t.db, {{"訂單單號", "098120001"}, {"訂單日期", "0981215"}, {"客戶代號", "C001"}});
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    QVERIFY(w.lbl金額->isHidden());
    QCOMPARE(click(w, "批價"), 1);
    QCOMPARE(handed, QString("098120001"));
    QCOMPARE(w.lbl金額->isVisible(), saved);
    QCOMPARE(w.lbl另計->isVisible(), saved);
    if (saved) QCOMPARE(w.lbl金額->text(), QString("金額：1,234,568 元"));
  }

  // In 新增 both are greyed; an order shown enables them.
  void copyAndPricingFollowTheShownOrder() {
    registerStandIn("frm訂單批價");
    addOrder(*t.db, {{"訂單單號", "098120001"}, {"訂單日期", "0981215"}, {"客戶代號", "C001"}});
    frm訂單作業系統 w;
    open(w);
    QVERIFY(!key(w, "複製訂單")->isEnabled());
    QVERIFY(!key(w, "批價")->isEnabled());
    w.顯示所選資料("098120001");
    QVERIFY(key(w, "複製訂單")->isEnabled());
    QVERIFY(key(w, "批價")->isEnabled());
    qn::test::press(w, Qt::Key_F1);
    QVERIFY(!key(w, "複製訂單")->isEnabled());
    QVERIFY(!key(w, "批價")->isEnabled());
  }
};

QTEST_MAIN(TestOrderLinks)
#include "test_orderlinks.moc"
