// frm材料入庫作業 driven as a clerk drives it: opening on a new voucher with
// the month's next number, the vendor and staff look-ups, lines typed into
// the grid with their amounts and the totals at the vendor's own rate, the
// save with the vendor's payable month, re-dating, re-vendoring and delete,
// two workstations at once (each shown and deleting its own voucher), the
// checks of a save, and the query.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolTip>
#include <QtTest>

#include "common/querypanel.h"
#include "core/registry.h"
#include "expenses/expenses.h"
#include "expenses/posting.h"
#include "expenses/voucherstore.h"
#include "expenses/voucherwindow.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/expenses/voucherfixture.h"
#include "vendors/vendorlookup.h"

using qn::common::模式;
using qn::expenses::frm材料入庫作業;
using qn::test::GridHands;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::showActive;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
enum Col { 材料代號 = 1, 內容, 數量, 單位, 單價, 小計 };

// Types over the box and presses Enter in it.
void enter(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  typeKeys(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// A line from the keyboard: a click on its content, then each cell typed and
// left with Enter (a null text passes the cell over).
void typeLine(GridHands& h, int row, const QStringList& cells) {
  h.click(row, 內容);
  for (const QString& c : cells) {
    if (!c.isNull()) h.keys(c);
    h.key(Qt::Key_Return);
  }
}

// A new voucher of V01 with its first line typed: 材料, 2 at 12.5 (amount 25).
void typeFirstLine(frm材料入庫作業& w, GridHands& h) {
  enter(w.txt廠商代號, "V01");
  typeLine(h, 1, {"材料", "2", {}, "12.5"});
}

void saveByToolbar(frm材料入庫作業& w) { QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("save")), Qt::LeftButton); }

QStringList totalsOf(const frm材料入庫作業& w) { return {w.lbl合計->text(), w.lbl稅額->text(), w.lbl總計->text()}; }

// A new voucher of `vendor` dated `date` with one line of `amount`, saved.
void newVoucher(frm材料入庫作業& w, const QString& vendor, const QString& date, const QString& amount) {
  if (w.目前模式() != 模式::新增) press(w, Qt::Key_F1);
  enter(w.txt廠商代號, vendor);
  typeOver(w.txt日期, date);
  GridHands h(w, *w.fml明細);
  typeLine(h, 1, {"材料", "1", {}, amount});
  press(w, Qt::Key_F8);
}
}  // namespace

class TestVoucherWindow : public QObject {
  Q_OBJECT

  qn::test::VoucherData d;

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  void theWindowIsKnownAndLaunched() {
    qn::core::unregisterAll();
    qn::expenses::registerWindows();
    QVERIFY(qn::core::isRegistered("frm材料入庫作業"));
    QVERIFY(qn::core::mayOpen("frm材料入庫作業"));
    // Opened modeless, once: a second opening brings the same window forward.
    QPointer<QWidget> opened = qn::core::openWindow("frm材料入庫作業");
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QString("費用支出管理"));
    QVERIFY(!opened->isModal());
    QCOMPARE(qn::core::openWindow("frm材料入庫作業"), opened.data());
    opened->close();
    QTRY_VERIFY(!opened);
    // The first character of the stock-section rights governs it.
    g庫存管理權限 = "0111";
    QVERIFY(!qn::core::mayOpen("frm材料入庫作業"));
    QVERIFY(!qn::core::openWindow("frm材料入庫作業"));
    QCOMPARE(d.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
    qn::core::unregisterAll();
  }

  // ---- Opening and numbering ---------------------------------------------------------------

  void opensOnANewVoucherOfThisMonth() {
    d.store("098110007", "V01", "0981130");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.windowTitle(), QString("費用支出管理"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(w.txt日期->text(), QString("0981221"));
    QCOMPARE(QApplication::focusWidget(), w.txt入庫單號);
    QVERIFY(w.按鈕("save")->isEnabled());
    QVERIFY(!w.按鈕("del")->isEnabled());
    QVERIFY(d.ui->messages().isEmpty());
    // A new voucher has no current number; 修改 shows the newest.
    QCOMPARE(w.目前入庫單號(), QString());
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("edit")), Qt::LeftButton);
    QCOMPARE(w.txt入庫單號->text(), QString("098110007"));
  }

  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("first of the month") << QStringList{} << "098120001";
    QTest::newRow("after the month's highest") << QStringList{"098120001", "098120007"} << "098120008";
    QTest::newRow("other months take no part") << QStringList{"098110500", "099010001"} << "098120001";
    QTest::newRow("other forms take no part")
        << QStringList{"09812ABCD", "0981200099", "09812001", "098120002", "A98120009"} << "098120003";
    QTest::newRow("serials compared as numbers") << QStringList{"098120998", "098121000"} << "098121001";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    for (const QString& n : stored) d.store(n, "V01", "0981201");
    qn::db::Connection c(g連線字串);
    QCOMPARE(qn::expenses::下一個入庫單號(c), next);
  }

  // A used-up month is said, and no ten-character number is proposed; a
  // voucher is never saved under an empty number.
  void aUsedUpMonthIsSaid() {
    d.store("098129999", "V01", "0981201");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt入庫單號->text(), QString());
    QCOMPARE(d.ui->texts(), QStringList{qn::expenses::k入庫單號用完});
    QCOMPARE(d.ui->lastTitle(), QString("取得入庫單號流水號錯誤"));
    d.ui->clear();
    enter(w.txt廠商代號, "V01");
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"「採購單號」、「廠商」欄位不可為空白!"});
    QCOMPARE(d.count("材料入庫資料"), 1);
  }

  // A first activation whose newest-number read fails: the window stays
  // usable with its boxes locked.
  void aFailedFirstReadLeavesTheWindowUsable() {
    d.db->execute("ALTER TABLE [材料入庫資料] RENAME TO [暫存]");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    QCOMPARE(d.ui->lastTitle(), QString("取得所有入庫單號錯誤"));
    QVERIFY(w.isEnabled());
    QVERIFY(w.txt廠商代號->isReadOnly());
    QCOMPARE(w.目前模式(), 模式::無);
    press(w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    d.db->execute("ALTER TABLE [暫存] RENAME TO [材料入庫資料]");
  }

  // The function keys keep no mode to return to: right after opening, the
  // print panel's 回前畫面 leaves it shown; after a toolbar click it returns.
  void functionKeysKeepNoReturnMode() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F4);
    QCOMPARE(w.面板區->currentWidget(), w.pic列印);
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.面板區->currentWidget(), w.pic列印);
    // The first click keeps the mode then in force (none); the second keeps 新增.
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("add")), Qt::LeftButton);
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("add")), Qt::LeftButton);
    press(w, Qt::Key_F4);
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.面板區->currentWidget(), w.pic基本資料);
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(w.按鈕("save")->isEnabled());
    // F3 and F8 do nothing in the print mode.
    press(w, Qt::Key_F4);
    press(w, Qt::Key_F8);
    QVERIFY(d.ui->messages().isEmpty());
    QCOMPARE(d.count("材料入庫資料"), 0);
  }

  // ---- A voucher from the keyboard ------------------------------------------------------------

  void enteringAVoucherOpensTheVendorsMonth() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt廠商代號);
    // The vendor by its exact short name: no look-up, code, phone and rate follow.
    typeKeys(w.txt廠商代號, "大華");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("大華"));
    QCOMPARE(w.txt聯絡電話->text(), QString("02-1111"));
    QCOMPARE(w.發票稅率(), 5.0);
    QCOMPARE(QApplication::focusWidget(), w.txt聯絡電話);
    press(w, Qt::Key_Return);
    typeOver(w.txt日期, "98/12/5");  // digits only
    QCOMPARE(w.txt日期->text(), QString("98125"));
    typeOver(w.txt日期, "981205");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt日期->text(), QString("0981205"));
    QCOMPARE(QApplication::focusWidget(), w.txt業務代號);
    typeKeys(w.txt業務代號, "s");  // letters keep their case here
    QCOMPARE(w.txt業務代號->text(), QString("s"));
    QTest::keyClick(w.txt業務代號, Qt::Key_Backspace);
    typeKeys(w.txt業務代號, "王小明");  // the staff member by name
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt業務代號->text(), QString("S01"));
    QCOMPARE(w.lbl業務名稱->text(), QString("王小明"));
    QCOMPARE(QApplication::focusWidget(), w.txt發票號碼);
    typeKeys(w.txt發票號碼, "ab123");
    QCOMPARE(w.txt發票號碼->text(), QString("AB123"));
    press(w, Qt::Key_Return);
    typeKeys(w.txt備註, "十二月");
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.fml明細);
    QCOMPARE(w.fml明細->row(), 1);
    QCOMPARE(w.fml明細->col(), int(內容));
    GridHands h(w, *w.fml明細);
    // Content, quantity, unit, price, each left with Enter.
    for (const char* cell : {"上光", "3", "張", "12.5"}) {
      h.keys(cell);
      h.key(Qt::Key_Return);
    }
    QCOMPARE(h.row(1), QStringList({"上光", "3.00", "張", "12.50", "38"}));
    QCOMPARE(h.shown(1, 數量), QString("3"));
    typeLine(h, 2, {"裱褙", "2", "公斤", "100"});
    typeLine(h, 3, {"運費", {}, {}, {}, "500"});
    QCOMPARE(totalsOf(w), QStringList({"738", "37", "775"}));
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(d.header("098120001", "廠商代號"), QString("V01"));
    QCOMPARE(d.header("098120001", "日期"), QString("0981205"));
    QCOMPARE(d.header("098120001", "業務員代號"), QString("S01"));
    QCOMPARE(d.header("098120001", "業務員名稱"), QString("王小明"));
    QCOMPARE(d.header("098120001", "發票號碼"), QString("AB123"));
    QCOMPARE(d.header("098120001", "聯絡電話"), QString("02-1111"));
    QCOMPARE(d.header("098120001", "合計"), QString("738"));
    QCOMPARE(d.header("098120001", "稅額"), QString("37"));
    QCOMPARE(d.header("098120001", "總計"), QString("775"));
    QCOMPARE(d.lines("098120001"),
             QStringList({"上光|3|張|12.5|38|1", "裱褙|2|公斤|100|200|2", "運費|0||0|500|3"}));
    QCOMPARE(d.months(), QStringList{"V01|09812|0"});
    // The window turns to 修改 on the voucher it saved.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前入庫單號(), QString("098120001"));
    QCOMPARE(w.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(totalsOf(w), QStringList({"738", "37", "775"}));
    QCOMPARE(int(w.資料列數()), 3);
  }

  // A text that names no vendor exactly opens the look-up with it; Esc there
  // leaves no vendor and the rate 0. The button's look-up closed with Esc
  // changes nothing; a pick brings the vendor and moves on to the date.
  void theVendorLookUps() {
    d.addVendor("V03", "大華二廠", 10, "03-3333");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, "V01");
    QCOMPARE(w.發票稅率(), 5.0);
    {
      QStringList listed;
      ModalCatcher<qn::vendors::frm廠商輔助視窗> lookup([&listed](qn::vendors::frm廠商輔助視窗& l) {
        for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) listed << l.MSHFlexGrid1->text(r, 0);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
      });
      enter(w.txt廠商代號, "大華二");
      QCOMPARE(lookup.shown, 1);
      QCOMPARE(listed, QStringList{"V03"});
    }
    QCOMPARE(w.txt廠商代號->text(), QString());
    QCOMPARE(w.lbl廠商簡稱->text(), QString());
    QCOMPARE(w.txt聯絡電話->text(), QString());
    QCOMPARE(w.發票稅率(), 0.0);
    enter(w.txt廠商代號, "V02");
    {
      ModalCatcher<qn::vendors::frm廠商輔助視窗> none(
          [](qn::vendors::frm廠商輔助視窗& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape); });
      QTest::mouseClick(w.scmd廠商代號, Qt::LeftButton);
      QCOMPARE(none.shown, 1);
    }
    QCOMPARE(w.txt廠商代號->text(), QString("V02"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("東華"));
    {
      ModalCatcher<qn::vendors::frm廠商輔助視窗> pick([](qn::vendors::frm廠商輔助視窗& l) {
        l.MSHFlexGrid1->setCurrentRow(3);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      QTest::mouseClick(w.scmd廠商代號, Qt::LeftButton);
      QCOMPARE(pick.shown, 1);
    }
    QCOMPARE(w.txt廠商代號->text(), QString("V03"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("大華二廠"));
    QCOMPARE(w.txt聯絡電話->text(), QString("03-3333"));
    QCOMPARE(w.發票稅率(), 10.0);
    QCOMPARE(w.focusWidget(), w.txt日期);
    // Typing over the code drops the short name until a look-up confirms it.
    typeKeys(w.txt廠商代號, "X");
    QCOMPARE(w.lbl廠商簡稱->text(), QString());
    QVERIFY(d.ui->messages().isEmpty());
  }

  // Re-dated into the next month, then re-vendored: the new months are
  // added, the old ones kept with what was paid against them; deleted: the
  // month stays and the voucher's print rows are gone.
  void theMonthRowFollowsTheVoucherAndStays() {
    d.store("098120001", "V01", "0981231", {"上光|1|張|100|100"});
    d.db->execute("INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) VALUES ('V01', '09812', 60)");
    d.db->execute("INSERT INTO [材料入庫明細報表] ([入庫單號], [序], [工作站]) VALUES ('098120001', 1, 'A'), "
                  "('098120001', 1, 'B'), ('098120002', 1, 'A')");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("edit")), Qt::LeftButton);
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    typeOver(w.txt日期, "0990101");
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.months(), QStringList({"V01|09812|60", "V01|09901|0"}));
    enter(w.txt廠商代號, "V02");
    press(w, Qt::Key_F8);
    QCOMPARE(d.months(), QStringList({"V01|09812|60", "V01|09901|0", "V02|09901|0"}));
    QCOMPARE(d.header("098120001", "廠商代號"), QString("V02"));
    QCOMPARE(d.lines("098120001"), QStringList{"上光|1|張|100|100|1"});
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(d.count("材料入庫資料"), 0);
    QCOMPARE(d.count("材料入庫明細"), 0);
    QCOMPARE(d.months(), QStringList({"V01|09812|60", "V01|09901|0", "V02|09901|0"}));
    QCOMPARE(d.db->scalar("SELECT group_concat([入庫單號]) FROM [材料入庫明細報表]"), QString("098120002"));
  }

  // Two workstations each save the first voucher of one vendor month: both
  // are stored with one month row between them, and the proposal the first
  // one took is issued anew to the second.
  void twoWorkstationsOpenOneMonth() {
    frm材料入庫作業 first, second;
    QVERIFY(showActive(first));
    QVERIFY(showActive(second));
    QCOMPARE(first.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(second.txt入庫單號->text(), QString("098120001"));
    newVoucher(first, "V01", "0981210", "100");
    QVERIFY(showActive(second));
    newVoucher(second, "V01", "0981211", "200");
    QCOMPARE(d.ui->texts(), QStringList({"資料儲存完畢!", "資料儲存完畢!"}));
    QCOMPARE(d.header("098120001", "合計"), QString("100"));
    QCOMPARE(d.header("098120002", "合計"), QString("200"));
    QCOMPARE(d.months(), QStringList{"V01|09812|0"});
    // The month row alone, as another connection adds it meanwhile, fails nothing.
    qn::db::Connection c(g連線字串);
    qn::db::Transaction t(c);
    qn::expenses::開立廠商帳款(c, "V01", "09812");
    qn::expenses::開立廠商帳款(c, "V01", "");
    t.commit();
    QCOMPARE(d.months(), QStringList{"V01|09812|0"});
  }

  // Another workstation saves a voucher under a higher number while this one
  // types its own: the save shows this window's voucher, not the newest, and
  // F3 then deletes this one alone.
  void theVoucherSavedIsTheOneShown() {
    frm材料入庫作業 mine, other;
    QVERIFY(showActive(mine));
    QCOMPARE(mine.txt入庫單號->text(), QString("098120001"));
    QVERIFY(showActive(other));
    typeOver(other.txt入庫單號, "098129000");
    newVoucher(other, "V02", "0981215", "900");
    QCOMPARE(d.header("098129000", "合計"), QString("900"));
    QVERIFY(showActive(mine));
    d.ui->clear();
    newVoucher(mine, "V01", "0981220", "100");
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(mine.目前模式(), 模式::修改);
    QCOMPARE(mine.目前入庫單號(), QString("098120001"));
    QCOMPARE(mine.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(mine.lbl廠商簡稱->text(), QString("大華"));
    QCOMPARE(totalsOf(mine), QStringList({"100", "5", "105"}));
    d.ui->clear();
    press(mine, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(d.count("材料入庫資料"), 1);
    QCOMPARE(d.lines("098120001"), QStringList{});
    QCOMPARE(d.lines("098129000"), QStringList{"材料|1||900|900|1"});
  }

  // Workstation B shows 098120002; A deletes it, and its next new voucher
  // is 098120002 again (the highest number issued anew), saved with V02 and
  // no lines. B's stale save and F3 then leave A's voucher whole and say why.
  void aStaleScreenLeavesTheVoucherIssuedAnewWhole() {
    d.store("098120001", "V01", "0981201", {"上光|1|張|100|100"});
    d.store("098120002", "V01", "0981202", {"上光|2|張|100|200"});
    frm材料入庫作業 a, b;
    QVERIFY(showActive(b));
    b.顯示所選資料("098120002");
    QCOMPARE(b.lbl廠商簡稱->text(), QString("大華"));
    QVERIFY(showActive(a));
    a.顯示所選資料("098120002");
    d.ui->clear();
    press(a, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    press(a, Qt::Key_F1);
    QCOMPARE(a.txt入庫單號->text(), QString("098120002"));
    enter(a.txt廠商代號, "V02");
    typeOver(a.txt備註, "ANEW");
    d.ui->clear();
    press(a, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("098120002", "廠商代號"), QString("V02"));

    QVERIFY(showActive(b));
    typeOver(b.txt備註, "B改");
    d.ui->clear();
    press(b, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(b.txt備註->text(), QString("B改"));
    d.ui->clear();
    press(b, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(d.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(d.header("098120002", "廠商代號"), QString("V02"));
    QCOMPARE(d.header("098120002", "備註"), QString("ANEW"));
    QCOMPARE(d.lines("098120002"), QStringList{});
    QCOMPARE(d.count("材料入庫資料"), 2);
  }

  // The rate is the window's own: another window taking a vendor without
  // tax never reaches this voucher's totals or its save.
  void theTaxRateIsTheWindowsOwn() {
    d.store("098120001", "V01", "0981201", {"上光|1|張|1000|1000"});
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    w.顯示所選資料("098120001");
    QCOMPARE(w.發票稅率(), 5.0);
    QCOMPARE(totalsOf(w), QStringList({"1000", "0", "1000"}));  // as stored
    {
      frm材料入庫作業 other;
      QVERIFY(showActive(other));
      enter(other.txt廠商代號, "V02");
      QCOMPARE(other.發票稅率(), 0.0);
      g發票稅率 = 0;
    }
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    h.click(1, 內容);
    for (int i = 0; i < 3; ++i) h.key(Qt::Key_Return);
    h.keys("2000");
    h.key(Qt::Key_Return);
    QCOMPARE(totalsOf(w), QStringList({"2000", "100", "2100"}));
    press(w, Qt::Key_F8);
    QCOMPARE(d.header("098120001", "稅額"), QString("100"));
    QCOMPARE(d.header("098120001", "總計"), QString("2100"));
  }

  // ---- The line grid -------------------------------------------------------------------------

  // A cell typed and left: what it keeps, what it shows, the line amount
  // and the message; past its limit, the hint by the cell that names the
  // room (never a message box, which would take the keys typed on).
  void cells_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");
    const QString t25 = QString(25, QChar(0x5149));
    // The line before: quantity 2 at 12.5, amount 25.
    QTest::newRow("quantity 3 at 12.5") << int(數量) << "3" << "3.00" << "3" << "38" << "" << "";
    QTest::newRow("quantity with decimals") << int(數量) << "2.345" << "2.35" << "2" << "29" << "" << "";
    QTest::newRow("quantity erased") << int(數量) << "" << "" << "" << "0" << "" << "";
    QTest::newRow("letters refused in a quantity") << int(數量) << "1a2" << "12.00" << "12" << "150" << "" << "只可輸入數字及小數點!";
    // The ninth key refused: the quantity that stands is taken as any, and the amount follows it.
    QTest::newRow("quantity of 9 bytes") << int(數量) << "123456789" << "12345678.00" << "12345678" << "154320975"
                                         << "" << "最多只可輸入8個字!";
    QTest::newRow("price of two decimals") << int(單價) << "3.456" << "3.46" << "3.46" << "7" << "" << "";
    QTest::newRow("content of 26 characters") << int(內容) << t25 + "光" << t25 << t25 << "25"
                                              << "" << "最多只可輸入25個中文字或50個英數字!";
    QTest::newRow("typed unit of 8 bytes") << int(單位) << "平方公尺" << "平方公" << "平方公" << "25"
                                           << "" << "最多只可輸入3個中文字或6個英數字!";
    QTest::newRow("typed unit of three characters") << int(單位) << "立方米" << "立方米" << "立方米" << "25" << "" << "";
    QTest::newRow("amount takes digits only") << int(小計) << "100.7" << "1007" << "1007" << "1007" << "" << "只可輸入數字!";
  }
  void cells() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    typeLine(h, 1, {"材料", "2", {}, "12.5"});
    QCOMPARE(h.g.cellText(1, 小計), QString("25"));
    // To the cell: a click lands on the cell clicked.
    h.click(1, col);
    QCOMPARE(h.g.col(), col);
    if (typed.isEmpty()) {
      h.key(Qt::Key_Backspace);
    } else {
      h.keys(typed);
    }
    const QString hint = QToolTip::isVisible() ? QToolTip::text() : QString();
    h.key(Qt::Key_Return);
    QCOMPARE(h.g.cellText(1, col), cell);
    QCOMPARE(h.shown(1, col), shown);
    QCOMPARE(h.g.cellText(1, 小計), amount);
    QCOMPARE(d.ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QTEST(hint, "hint");
  }

  // A click on a cell of a line, coming from a header box, goes to the cell
  // clicked, and the keys typed next go into it: the line is stored so.
  void aClickGoesToTheCellClicked_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("quantity") << int(數量) << "4" << "材料|4||12.5|50|1";
    QTest::newRow("unit") << int(單位) << "張" << "材料|2|張|12.5|25|1";
    QTest::newRow("price") << int(單價) << "3" << "材料|2||3|6|1";
    QTest::newRow("amount") << int(小計) << "30" << "材料|2||12.5|30|1";
  }
  void aClickGoesToTheCellClicked() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    typeFirstLine(w, h);
    QTest::mouseClick(w.txt備註, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.txt備註);
    h.click(1, col);
    QCOMPARE(QPoint(h.g.col(), h.g.row()), QPoint(col, 1));
    h.keys(typed);
    h.key(Qt::Key_Return);
    saveByToolbar(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.lines("098120001"), QStringList{line});
  }

  // Esc in a cell being typed ends that edit: the cell keeps what it held,
  // the window stays with its voucher, and the voucher is stored as the
  // screen shows it; Esc outside an edit closes the window.
  void escEndsTheEditBeforeItClosesTheWindow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::newRow("a quantity typed over") << 1 << int(數量) << "7" << "2.00";
    QTest::newRow("the content typed over") << 1 << int(內容) << "別的" << "材料";
    QTest::newRow("a new line begun") << 2 << int(內容) << "新" << "";
  }
  void escEndsTheEditBeforeItClosesTheWindow() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    typeFirstLine(w, h);
    h.click(row, col);
    h.keys(typed);
    QVERIFY(h.g.isEditing());
    h.key(Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(!h.g.isEditing());
    QCOMPARE(h.g.cellText(row, col), cell);
    QCOMPARE(QApplication::focusWidget(), &h.g);
    QCOMPARE(totalsOf(w), QStringList({"25", "1", "26"}));
    saveByToolbar(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.lines("098120001"), QStringList{"材料|2||12.5|25|1"});
    h.g.setFocus();
    h.key(Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // A unit from the pick list with F9 or the button: cut to four bytes,
  // and the cell moves on to the next line; Esc changes nothing.
  void aUnitFromThePickList() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    typeLine(h, 1, {"材料"});
    h.click(1, 內容);
    QVERIFY(!w.cmd輔助->isEnabled());
    h.key(Qt::Key_Return);
    h.key(Qt::Key_Return);
    QCOMPARE(h.g.col(), int(單位));
    QVERIFY(w.cmd輔助->isEnabled());
    {
      ModalCatcher<qn::picklists::frm片語輔助視窗> none(
          [](qn::picklists::frm片語輔助視窗& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape); });
      h.key(Qt::Key_F9);
      QCOMPARE(none.shown, 1);
    }
    QCOMPARE(h.g.cellText(1, 單位), QString());
    QCOMPARE(h.g.row(), 1);
    QCOMPARE(h.g.col(), int(單位));
    {
      ModalCatcher<qn::picklists::frm片語輔助視窗> units([](qn::picklists::frm片語輔助視窗& l) {
        QCOMPARE(l.MSHFlexGrid1->dataRows(), 3);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      QTest::mouseClick(w.cmd輔助, Qt::LeftButton);
      QCOMPARE(units.shown, 1);
    }
    QCOMPARE(h.g.cellText(1, 單位), QString("平方"));
    QCOMPARE(h.g.row(), 2);
    QCOMPARE(h.g.col(), int(內容));
    QVERIFY(d.ui->messages().isEmpty());
  }

  void aRowBelowABlankRowTakesNothing() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    typeLine(h, 1, {"上光"});
    h.click(3, 內容);
    h.keys("霧");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.g.cellText(3, 內容), QString());
    // F9 there opens nothing and says nothing.
    h.key(Qt::Key_Return);
    h.key(Qt::Key_Return);
    h.key(Qt::Key_F9);
    QCOMPARE(d.ui->messages().size(), 1);
  }

  void totals_data() {
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("5 %, a half away from zero") << "V01" << QStringList{"1250"} << QStringList({"1250", "63", "1313"});
    QTest::newRow("5 % of two lines") << "V01" << QStringList{"100", "250"} << QStringList({"350", "18", "368"});
    QTest::newRow("a vendor without tax") << "V02" << QStringList{"1250"} << QStringList({"1250", "0", "1250"});
    QTest::newRow("no lines") << "V01" << QStringList{} << QStringList({"0", "0", "0"});
  }
  void totals() {
    QFETCH(QString, vendor);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, expected);
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, vendor);
    GridHands h(w, *w.fml明細);
    for (int i = 0; i < amounts.size(); ++i) typeLine(h, i + 1, {"項目", {}, {}, {}, amounts[i]});
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("098120001", "合計"), expected[0]);
    QCOMPARE(d.header("098120001", "稅額"), expected[1]);
    QCOMPARE(d.header("098120001", "總計"), expected[2]);
    QCOMPARE(d.lines("098120001").size(), amounts.size());
  }

  // Deleting the only line: the row empties, the count drops to 0, the
  // button is disabled and the totals read 0.
  void deletingTheOnlyLine() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, "V01");
    GridHands h(w, *w.fml明細);
    typeLine(h, 1, {"上光", "1", {}, "100"});
    QCOMPARE(totalsOf(w), QStringList({"100", "5", "105"}));
    h.click(1, 內容);
    QVERIFY(w.cmd刪除->isEnabled());
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QCOMPARE(int(w.資料列數()), 0);
    QVERIFY(!w.cmd刪除->isEnabled());
    QCOMPARE(h.g.cellText(1, 內容), QString());
    QCOMPARE(totalsOf(w), QStringList({"0", "0", "0"}));
  }

  // A blank row between lines is a blank line with its own 序; rows emptied
  // at the end are no lines, and the count follows.
  void blankRowsBetweenAndAtTheEnd() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, "V02");
    GridHands h(w, *w.fml明細);
    typeLine(h, 1, {"上光", "1", {}, "10"});
    typeLine(h, 2, {"中間"});
    typeLine(h, 3, {"裱褙", "1", {}, "20"});
    typeLine(h, 4, {"末一", "1", {}, "30"});
    typeLine(h, 5, {"末二"});
    QCOMPARE(int(w.資料列數()), 5);
    // Row 2 emptied: it stays a blank line; rows 4 and 5 emptied cell by cell.
    h.click(2, 內容);
    h.key(Qt::Key_Delete);
    for (int r : {5, 4}) {  // a row below an empty row takes no key
      h.click(r, 內容);
      for (int c = 內容; c <= 小計; ++c) {
        h.key(Qt::Key_Delete);
        h.key(Qt::Key_Right);
      }
    }
    QCOMPARE(int(w.資料列數()), 5);
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.lines("098120001"), QStringList({"上光|1||10|10|1", "|0||0|0|2", "裱褙|1||20|20|3"}));
    QCOMPARE(d.header("098120001", "合計"), QString("30"));
    QCOMPARE(int(w.資料列數()), 3);
  }

  // ---- The checks of a save ------------------------------------------------------------------

  void checksBeforeSaving_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("typedVendor");  // typed without Enter: never confirmed
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("an empty number") << "" << "" << "0981221" << "「採購單號」、「廠商」欄位不可為空白!" << "錯誤";
    QTest::newRow("a vendor code never looked up")
        << "098120001" << "V01" << "0981221" << "「採購單號」、「廠商」欄位不可為空白!" << "錯誤";
    QTest::newRow("an invalid date") << "098120001" << "" << "0981232" << "「日期」日期輸入錯誤!" << "錯誤";
    QTest::newRow("a stored number") << "098110001" << "" << "0981221" << "採購單號重複!" << "儲存錯誤";
  }
  void checksBeforeSaving() {
    QFETCH(QString, number);
    QFETCH(QString, typedVendor);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, title);
    d.store("098110001", "V02", "0981101");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, "V01");
    if (!typedVendor.isEmpty()) typeOver(w.txt廠商代號, typedVendor);
    typeOver(w.txt日期, date);
    w.txt入庫單號->setFocus();
    w.txt入庫單號->selectAll();
    QTest::keyClick(w.txt入庫單號, Qt::Key_Backspace);
    typeKeys(w.txt入庫單號, number);
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{message});
    QCOMPARE(d.ui->lastTitle(), title);
    QCOMPARE(d.count("材料入庫資料"), 1);
    QCOMPARE(d.months(), QStringList());
    QCOMPARE(w.目前模式(), 模式::新增);
    if (!typedVendor.isEmpty()) QCOMPARE(w.txt廠商代號->text(), QString());
  }

  // An empty date opens no month; a staff code never looked up is not saved.
  void anEmptyDateAndAnUnconfirmedStaffCode() {
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    enter(w.txt廠商代號, "V01");
    typeOver(w.txt日期, "");
    w.txt日期->clear();
    typeOver(w.txt業務代號, "S01");
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("098120001", "日期"), QString());
    QCOMPARE(d.header("098120001", "業務員代號"), QString());
    QCOMPARE(d.months(), QStringList());
  }

  // An unlocked number changed to a stored one: refused, the old voucher as it was.
  void renumberingOntoAStoredNumberIsRefused() {
    d.store("098120001", "V01", "0981201", {"上光|1|張|100|100"});
    d.store("098120002", "V01", "0981202", {"裱褙|1|張|200|200"});
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    w.顯示所選資料("098120001");
    QTest::mouseClick(w.txt入庫單號, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改入庫單號?"});
    QVERIFY(w.變更入庫單號());
    typeOver(w.txt入庫單號, "098120002");
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->lastText(), QString("採購單號重複!"));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(d.lines("098120001"), QStringList{"上光|1|張|100|100|1"});
    QCOMPARE(d.lines("098120002"), QStringList{"裱褙|1|張|200|200|1"});
    // Saved again under its own number, the window then shows the first voucher.
    w.顯示所選資料("098120002");
    d.ui->clear();
    QTest::mouseClick(w.txt入庫單號, Qt::LeftButton);
    typeOver(w.txt備註, "改過");
    press(w, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList({"確定修改入庫單號?", "確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.header("098120002", "備註"), QString("改過"));
    QCOMPARE(w.txt入庫單號->text(), QString("098120001"));
    QVERIFY(!w.變更入庫單號());
  }

  // The moves stop at the ends; a voucher whose vendor is gone is not shown.
  void movesAndAVanishedVendor() {
    d.store("098120001", "V01", "0981201");
    d.store("098120002", "V09", "0981202");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("edit")), Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"依入庫單號顯示資料發生錯誤!"});
    QVERIFY(w.按鈕("first")->isEnabled());
    d.ui->clear();
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("大華"));
    press(w, Qt::Key_PageUp);
    QCOMPARE(d.ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    press(w, Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(d.ui->lastText(), QString("依入庫單號顯示資料發生錯誤!"));
    QVERIFY(w.txt備註->isReadOnly());
  }

  // ---- The query -----------------------------------------------------------------------------

  // Options 0, 1 and 5 list a voucher without lines; 2, 3 and 4 do not;
  // option 4 ignores the dates.
  void theQueryJoins_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");  // "number|content"
    QTest::newRow("number") << 0 << "0981" << QStringList({"098120002|", "098120001|上光", "098120001|裱褙"});
    QTest::newRow("vendor by name") << 1 << "大" << QStringList({"098120002|", "098120001|上光", "098120001|裱褙"});
    QTest::newRow("vendor by code") << 1 << "V01" << QStringList({"098120002|", "098120001|上光", "098120001|裱褙"});
    QTest::newRow("item code") << 2 << "M" << QStringList({"098120001|上光", "098120001|裱褙"});
    QTest::newRow("content") << 3 << "褙" << QStringList({"098120001|裱褙"});
    QTest::newRow("content dated outside the range") << 3 << "料" << QStringList();
    QTest::newRow("item code dated outside the range") << 2 << "M1" << QStringList({"098120001|上光"});
    QTest::newRow("invoice number in any year") << 4 << "B"
                                                << QStringList({"098120001|上光", "098120001|裱褙", "097010001|舊料"});
    QTest::newRow("staff") << 5 << "王" << QStringList({"098120002|", "098120001|上光", "098120001|裱褙"});
  }
  void theQueryJoins() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    d.store("098120001", "V01", "0981201", {"上光|1|張|100|100", "裱褙|2|張|50|100"}, "AB1");
    d.store("098120002", "V01", "0981202", {}, "CD2");
    d.store("097010001", "V01", "0970101", {"舊料|1|張|5|5"}, "XB3");
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F2);
    qn::common::QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[1]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981231"));
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton);
    QCOMPARE(p->txt查詢內容[1]->isVisible(), option != 4);
    typeKeys(p->txt查詢內容[0], text.toLower());
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QStringList listed;
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r)
      listed << p->MSHFlexGrid1->text(r, 8) + "|" + p->MSHFlexGrid1->text(r, 3);
    QCOMPARE(listed, rows);
    QCOMPARE(w.狀態列[1]->text(), QString::number(rows.size()));
    QVERIFY(d.ui->messages().isEmpty());
  }

  // An empty result: 看此資料 disabled, also after 查詢條件 and 取消; a row
  // found opens its voucher in 修改, and F2 brings the conditions back.
  void anEmptyResultOpensNothing() {
    d.store("098120001", "V01", "0981201", {"上光|1|張|100|100"});
    frm材料入庫作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F2);
    qn::common::QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    QCOMPARE(p->MSHFlexGrid1->text(0, 0), QString("單號"));
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    typeKeys(p->txt查詢內容[0], "zz");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 0);
    QVERIFY(!p->scmd看此資料->isEnabled());
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->scmd取消, Qt::LeftButton);
    QVERIFY(!p->scmd看此資料->isEnabled());
    QVERIFY(p->scmd查詢條件->isEnabled());
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "098");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QVERIFY(p->scmd看此資料->isEnabled());
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt入庫單號->text(), QString("098120001"));
    QCOMPARE(w.fml明細->cellText(1, 內容), QString("上光"));
    press(w, Qt::Key_F2);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("098"));
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
  }
};

QTEST_MAIN(TestVoucherWindow)
#include "test_voucherwindow.moc"
