// frm訂單批價 driven as a clerk drives it over the order window: the
// defaults of an unpriced order, the recomputations, the floor and minimum
// questions, the staff boxes, and the save with everything it writes: the
// pricing line, the order's marks, the stock by differences as stored, the
// first delivery-note line and the customer's billing month; an order
// deleted elsewhere; the 批價 key of the order window.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include "common/toolbar.h"
#include "core/general.h"
#include "platform/grid/listgrid.h"
#include "pricing/extracharges.h"
#include "tests/common/previewwatch.h"
#include "tests/common/reload.h"
#include "tests/pricing/pricingfixture.h"
#include "vendors/stafflookup.h"

using namespace qn;
using qn::pricing::frm訂單批價;
using qn::test::enter;
using qn::test::erase;
using qn::test::ModalCatcher;
using qn::test::typeInto;
using qn::test::typeOver;

namespace {
// Messages are compared in full and in the order they came, so a wording changed in the window
// must be changed here as well.
const QString kSaved = "資料儲存完畢!";
// Both questions come strictly below the bound: a price of 0.7 against a floor of 0.7, or an
// amount of 500 against a minimum of 500, asks nothing.
const QString kFloor = "單價＜單價底價，是否更新為底價?";
const QString kMinimum = "金額＜基本價，是否更新為基本價?";
const QString kBadMonth = "「請款年月」日期輸入錯誤!";

// The click travels as mouse events, as a clerk's would, so a disabled button does not react to
// it.
void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
}  // namespace

// A test first changes the data by SQL, then opens the order window and the pricing window on top
// of it, drives the boxes through events, and checks boxes, recorded messages and tables. SQL run
// after the opening stands for another workstation, because the windows have read their data by
// then. The pricing window is declared after the order window and so is destroyed before it.
class TestPricingWindow : public QObject {
  Q_OBJECT
  test::PricingData d;

 private slots:
  // Qt Test calls init and cleanup around each test function and around each data row, so the
  // UPDATEs of one row are not meant to reach the next.
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- Opening ----------------------------------------------------------------------------------

  void anUnpricedOrderTakesTheOrderWindowsValues() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    QVERIFY(o && p);
    QCOMPARE(p->cbo上光尺寸->currentText(), QString("全開"));
    QCOMPARE(p->cbo上光種類->currentText(), QString("亮油"));
    QCOMPARE(p->cbo上光面數->currentText(), QString("單面"));
    // "A" is none of the three items counted below, so the box has to show a text from outside its
    // list.
    QCOMPARE(p->cbo車別->currentText(), QString("A"));
    QCOMPARE(p->txt備註->toPlainText(), QString("急件"));
    QCOMPARE(p->txt請款年月->text(), QString("09812"));
    // Computed at once: no quantity yet, so the amount is the minimum.
    QCOMPARE(p->txt單價->text(), QString("0.8"));
    QCOMPARE(p->txt小計->text(), QString("500"));
    QCOMPARE(p->txt完工數量->text(), QString());
    QCOMPARE(p->txt請款數量->text(), QString());
    // The hidden fee box still holds 0, and that 0 is what a save stores in 版費.
    QVERIFY(!p->txt版費->isVisible());
    QCOMPARE(p->txt版費->text(), QString("0"));
    QVERIFY(!p->line另計->isVisible());
    QCOMPARE(p->txt物料代號->text(), QString("M1"));
    QCOMPARE(p->txt出庫數量->text(), QString("30"));
    // Nothing is booked yet. The save takes the difference from the stock, here 30 - 0 = 30.
    QCOMPARE(p->txt原出庫數量->text(), QString("0"));
    QCOMPARE(p->cbo車別->count(), 3);  // the empty item, 甲車, 乙車
    QVERIFY(p->cbo車別->hasFocus());
    // The amount was raised from 0 to 500 while opening, and that must happen without a question.
    QCOMPARE(d.ui->texts(), QStringList{});
    // Esc closes nothing.
    QTest::keyClick(p->cbo車別, Qt::Key_Escape);
    // A QDialog left to its defaults closes on Esc, which would throw away what was typed.
    QVERIFY(p->isVisible());
  }

  void theBillingMonthFollowsTheClosingDay_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("month");
    // The date reads as year 098, month 12, day 21. Day 21 lies before closing day 25, so the
    // order is billed in its own month.
    QTest::newRow("before the closing day") << "0981221" << "25" << "09812";
    // Day 28 is past 25, so the month moves on by one, and month 12 has to carry into the year:
    // 09812 becomes 09901, not 09813.
    QTest::newRow("after it, across the year") << "0981228" << "25" << "09901";
    // Without a closing day even day 28 stays in its own month; an empty text read as closing day
    // 0 would push it into the next.
    QTest::newRow("no closing day") << "0981228" << "" << "09812";
  }
  void theBillingMonthFollowsTheClosingDay() {
    QFETCH(QString, date);
    QFETCH(QString, closing);
    QFETCH(QString, month);
    // Both updates must come before the windows open, since the month is worked out on opening.
    d.db->execute("UPDATE [訂單作業] SET [訂單日期] = ?", {date});
    d.db->execute("UPDATE [客戶資料] SET [結帳日] = ? WHERE [客戶代號] = 'C001'", {closing});
    auto o = d.showOrder();
    auto p = d.openPricing();
    QCOMPARE(p->txt請款年月->text(), month);
  }

  // ---- Recomputation ------------------------------------------------------------------------------

  void aQuantityRecomputesAndATypedPriceOnlyTheAmount() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    // 1000 × 0.8 = 800 is above the minimum of 500, so the amount shows the plain product.
    typeOver(p->txt請款數量, "1000");
    QCOMPARE(p->txt單價->text(), QString("0.8"));
    QCOMPARE(p->txt小計->text(), QString("800"));
    // Typing a price recomputes the amount from that price, 0.95 × 1000 = 950, and must not look
    // the list price up again, or the typed value would be lost.
    typeOver(p->txt單價, "0.95");
    QCOMPARE(p->txt小計->text(), QString("950"));
    // A later quantity takes the list price again.
    typeOver(p->txt請款數量, "2000");
    QCOMPARE(p->txt單價->text(), QString("0.8"));
    // 2000 × 0.8 = 1600; had the typed 0.95 survived, this would be 1900.
    QCOMPARE(p->txt小計->text(), QString("1600"));
  }

  void aSizeOfWidthAndHeightAndTwoSides() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeInto(p->cbo上光尺寸, "25*35");
    typeOver(p->txt請款數量, "1234");
    // Same figures as in the pricing core's table: 1234 × 2.244 = 2769.1, rounded to 2769.
    QCOMPARE(p->txt單價->text(), QString("2.244"));
    QCOMPARE(p->txt小計->text(), QString("2769"));
    typeInto(p->cbo上光面數, "雙面");
    // The already rounded 2.244 is doubled; doubling first and rounding afterwards would show
    // 4.487.
    QCOMPARE(p->txt單價->text(), QString("4.488"));
    QCOMPARE(p->txt小計->text(), QString("5538"));
    // A size only in the default list.
    typeInto(p->cbo上光尺寸, "對開");
    typeInto(p->cbo上光面數, "單面");
    QCOMPARE(p->txt單價->text(), QString("0.4"));
    // 1234 × 0.4 = 493.6, rounded to 494. The quantity typed for the earlier size still counts.
    QCOMPARE(p->txt小計->text(), QString("494"));
  }

  void theKindShowsThePlateFee_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("fee");
    QTest::newRow("plate fee") << "版費" << true << "1200";
    QTest::newRow("partial coating") << "局部" << true << "800";
    // Kinds other than these two hide the box and put the fee back to 0, so that no fee of an
    // earlier kind stays behind unseen.
    QTest::newRow("any other kind") << "霧膜" << false << "0";
  }
  void theKindShowsThePlateFee() {
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    QFETCH(QString, fee);
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeInto(p->cbo上光種類, kind);
    QCOMPARE(p->txt版費->isVisible(), shown);
    QCOMPARE(p->lbl版費->isVisible(), shown);
    QCOMPARE(p->txt版費->text(), fee);
    // Nothing listed for the kind and size: no price.
    QCOMPARE(p->txt單價->text(), QString("0"));
    // The fee is not part of 小計: with a fee of 1200 the amount is still 0.
    QCOMPARE(p->txt小計->text(), QString("0"));
  }

  // ---- Questions on leaving -----------------------------------------------------------------------

  void aPriceBelowTheFloorAsksOnce_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("price");
    QTest::newRow("yes: the floor") << true << "0.7";
    QTest::newRow("no: as typed") << false << "0.5";
  }
  void aPriceBelowTheFloorAsksOnce() {
    QFETCH(bool, yes);
    QFETCH(QString, price);
    auto o = d.showOrder();
    auto p = d.openPricing();
    // The quantity goes in before the price, because a quantity typed later would bring back the
    // list price of 0.8.
    typeOver(p->txt請款數量, "300");
    typeOver(p->txt單價, "0.5");
    // 300 × 0.5 = 150 stands although it is below the minimum of 500: while a price is being typed
    // the amount is not raised, which happens on leaving the box.
    QCOMPARE(p->txt小計->text(), QString("150"));
    // The answer has to be set before Enter, as the question comes up and is answered inside that
    // key press.
    d.ui->answer(yes ? ui::Answer::Yes : ui::Answer::No);
    enter(p->txt單價);
    QCOMPARE(d.ui->texts(), QStringList{kFloor});
    QCOMPARE(d.ui->lastTitle(), QString("刪除詢問"));
    QCOMPARE(p->txt單價->text(), price);
    // Below the minimum either way: raised without a question.
    QCOMPARE(p->txt小計->text(), QString("500"));
    // Enter moves on to the amount whichever answer was given.
    QVERIFY(p->txt小計->hasFocus());
    // A price equal to the floor asks nothing.
    d.ui->clear();
    // 300 × 0.7 = 210 is below the minimum as well, so the empty message list also shows that
    // raising the amount asks nothing here.
    typeOver(p->txt單價, "0.7");
    enter(p->txt單價);
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  void anAmountBelowTheMinimumAsks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("amount");
    // The Yes is set but not needed in this row: 500 is not below 500.
    QTest::newRow("equal: no question") << "500" << int(ui::Answer::Yes) << QStringList{} << "500";
    QTest::newRow("one below, yes") << "499" << int(ui::Answer::Yes) << QStringList{kMinimum} << "500";
    // The clerk may keep an amount below the minimum; No leaves the 499 as typed.
    QTest::newRow("one below, no") << "499" << int(ui::Answer::No) << QStringList{kMinimum} << "499";
  }
  void anAmountBelowTheMinimumAsks() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, amount);
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt小計, typed);
    // The table carries the answer as an int, and it is turned back into the enum here.
    d.ui->answer(ui::Answer(answer));
    enter(p->txt小計);
    QCOMPARE(d.ui->texts(), asked);
    QCOMPARE(p->txt小計->text(), amount);
  }

  void theFinishedQuantityFillsAnEmptyBilledQuantity() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt完工數量, "1200");
    enter(p->txt完工數量);
    QCOMPARE(p->txt請款數量->text(), QString("1200"));
    // Filling the box recomputes as well: 1200 × 0.8 = 960.
    QCOMPARE(p->txt小計->text(), QString("960"));
    typeOver(p->txt完工數量, "1500");
    enter(p->txt完工數量);
    // The billed quantity is no longer empty, so the second finished quantity of 1500 leaves it
    // alone. Copying again would overwrite a quantity the clerk may have set on purpose.
    QCOMPARE(p->txt請款數量->text(), QString("1200"));
  }

  // ---- Staff ---------------------------------------------------------------------------------------

  void staffByExactCodeOrNameElseTheLookUp() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    QString condition;
    // The catcher must exist before the Enter that may open the look-up: a modal window holds up
    // the test until something closes it. The condition is read while the look-up is open.
    ModalCatcher<vendors::frm司機輔助視窗> lookup([&](vendors::frm司機輔助視窗& l) {
      condition = g輔助視窗條件;
      l.reject();
    });
    typeOver(p->txt領機人員, "d01");
    enter(p->txt領機人員);
    // Codes match without regard to case, and the box then shows the code as it is stored.
    QCOMPARE(p->txt領機人員->text(), QString("D01"));
    QCOMPARE(p->lbl領機人員->text(), QString("王司機"));
    QVERIFY(p->txt完工數量->hasFocus());
    typeOver(p->txt送貨司機, "李師傅");
    enter(p->txt送貨司機);
    // A full name finds the person too and is replaced by the code, so the box ends up holding a
    // code either way.
    QCOMPARE(p->txt送貨司機->text(), QString("D02"));
    QCOMPARE(p->lbl送貨司機->text(), QString("李師傅"));
    QCOMPARE(lookup.shown, 0);
    typeOver(p->txt送貨司機, "ZZ");
    // The name goes as soon as the text changes, before Enter, so the old name does not stand
    // beside a code it does not belong to.
    QCOMPARE(p->lbl送貨司機->text(), QString());
    enter(p->txt送貨司機);
    QCOMPARE(lookup.shown, 1);
    // What was typed is handed to the look-up as its condition, unlike the button, which hands
    // over an empty one.
    QCOMPARE(condition, QString("ZZ"));
    QCOMPARE(p->txt送貨司機->text(), QString("ZZ"));
    QCOMPARE(p->lbl送貨司機->text(), QString());
  }

  void theStaffButtonListsEveryone() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt送貨司機, "李");
    // The "?" differs from the expected empty text, so the check below also proves that the
    // callback ran.
    QString condition = "?";
    ModalCatcher<vendors::frm司機輔助視窗> lookup([&](vendors::frm司機輔助視窗& l) {
      condition = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // the first row: D01
    });
    click(p->scmd送貨司機);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(condition, QString());
    // The typed 李 would have led to D02; D01 comes from the first row of the full list.
    QCOMPARE(p->txt送貨司機->text(), QString("D01"));
    QCOMPARE(p->lbl送貨司機->text(), QString("王司機"));
    QCOMPARE(p->focusWidget(), static_cast<QWidget*>(p->cbo上光尺寸));
  }

  // ---- Save ----------------------------------------------------------------------------------------

  void aSaveStoresTheLineAndMarksTheOrder() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeInto(p->cbo車別, "甲車");
    typeOver(p->txt領機人員, "D01");
    enter(p->txt領機人員);
    typeOver(p->txt完工數量, "1000");
    // Enter copies 1000 into the empty 請款數量, which makes the amount 1000 × 0.8 = 800.
    enter(p->txt完工數量);
    typeOver(p->txt送貨司機, "D02");
    enter(p->txt送貨司機);
    click(p->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    // This global tells the order window that a pricing was stored. It stays false after a refused
    // save or a plain close.
    QVERIFY(g確認結果);
    QVERIFY(p->isVisible());

    const QString columns = "[請款年月], [送貨司機代號], [送貨司機], [上光尺寸], [上光種類], [上光面數], [完工數量], "
                            "[請款數量], [單價], [小計], [備註], [版費], [另計], [另計金額], [車別], [領機人員代號], [領機人員]";
    const db::RecordArray line = d.db->query(QString("SELECT %1 FROM [訂單送貨]").arg(columns));
    QCOMPARE(line.rowCount(), 1);
    // The values follow the order of the column list above, so the two must be changed together.
    // 'N' and 0 mean that there are no extra charges.
    QCOMPARE(line.row(0), (QStringList{"09812", "D02", "李師傅", "全開", "亮油", "單面", "1000", "1000", "0.8", "800",
                                       "急件", "0", "N", "0", "甲車", "D01", "王司機"}));
    // typeof shows how SQLite holds the values. A price stored as text would read back as the same
    // "0.8" above and pass unnoticed.
    QCOMPARE(d.db->scalar("SELECT typeof([單價]) || typeof([小計]) FROM [訂單送貨]"), QString("realreal"));
    QCOMPARE(d.order("送貨"), QString("V"));
    QCOMPARE(d.order("完工數量"), QString("1000"));
    QCOMPARE(d.order("完工日期"), QString("0981221"));
    QCOMPARE(d.order("出庫數量"), QString("30"));
    // The booked quantity catches up with the issue in the same save that takes 30 from the stock
    // of 100; without it the next save would take the 30 again.
    QCOMPARE(d.order("原出庫數量"), QString("30"));
    QCOMPARE(d.stock(), QString("70"));
    // The first pricing in a month creates the customer's row for it, with nothing received yet.
    QCOMPARE(d.db->query("SELECT [客戶代號], [請款年月], [已收金額] FROM [客戶帳款]").row(0),
             (QStringList{"C001", "09812", "0"}));

    // The order window shows what was stored, and keeps its customer now.
    QCOMPARE(o->txt送貨->text(), QString("V"));
    QVERIFY(o->line送貨->isVisible());
    // A priced order belongs to a customer's billing month, so its customer can no longer be
    // changed in the order window.
    QVERIFY(是否鎖定(o->txt客戶代號));
    QCOMPARE(o->txt完工數量->text(), QString("1000"));
    QCOMPARE(o->txt完工日期->text(), QString("0981221"));
    QCOMPARE(o->txt原出庫數量->text(), QString("30"));
    QCOMPARE(p->txt原出庫數量->text(), QString("30"));

    // Saving the order afterwards writes the same marks and moves no stock.
    p->close();
    o->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.get()));
    d.ui->clear();
    o->按鈕("save")->trigger();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.order("送貨"), QString("V"));
    QCOMPARE(d.order("完工日期"), QString("0981221"));
    // Issue 30 less booked 30 is 0, so the stock stays at 70.
    QCOMPARE(d.stock(), QString("70"));
  }

  void theSaveDecidesTheMarks_data() {
    // The marks hang on different conditions: 'V' needs both an amount and a month, the completion
    // date an amount, the customer's billing row a month. The order leaves the schedule in the
    // rows where it has a completion date.
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("priced");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("months");
    // Whether the order keeps its row of the machine schedule: a finished order leaves it in the save.
    QTest::addColumn<QString>("scheduled");
    QTest::newRow("amount and month") << "09812" << "亮油" << "" << "V" << "0981221" << "1" << "0";
    // An empty month is accepted without a message, unlike a malformed one, but the order does not
    // count as priced.
    QTest::newRow("no month") << "" << "亮油" << "" << "" << "0981221" << "0" << "0";
    // No list price exists for 霧膜, so the amount is 0: no mark and no date, and the order stays in
    // the schedule.
    QTest::newRow("amount 0") << "09812" << "霧膜" << "" << "" << "" << "1" << "1";
    QTest::newRow("a completion date already there") << "09812" << "亮油" << "0981130" << "V" << "0981130" << "1"
                                                     << "0";
  }
  void theSaveDecidesTheMarks() {
    QFETCH(QString, month);
    QFETCH(QString, kind);
    QFETCH(QString, storedDate);
    QFETCH(QString, priced);
    QFETCH(QString, date);
    QFETCH(QString, months);
    QFETCH(QString, scheduled);
    // The order starts out marked 'V', so an empty result proves that the save takes the mark away
    // and does not merely leave it unset.
    d.db->execute("UPDATE [訂單作業] SET [送貨] = 'V', [完工日期] = ?", {storedDate});
    d.db->execute("INSERT INTO [排程作業] ([訂單單號], [機別], [序], [排序]) VALUES (?, 'A', 3, 3)", {d.kOrder});
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeInto(p->cbo上光種類, kind);
    if (month.isEmpty()) erase(p->txt請款年月);
    else typeOver(p->txt請款年月, month);
    click(p->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.order("送貨"), priced);
    QCOMPARE(d.order("完工日期"), date);
    QCOMPARE(o->txt送貨->text(), priced);
    QCOMPARE(o->txt完工日期->text(), date);
    QCOMPARE(d.count("客戶帳款"), months);
    QCOMPARE(d.line("請款年月"), month);
    QCOMPARE(d.count("排程作業"), scheduled);
  }

  void billingMonths_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Four digits are filled up to five. In the other rows an empty expected value means that the
    // save is refused.
    QTest::newRow("a lost leading zero") << "9812" << "09812";
    QTest::newRow("month 13") << "09813" << "";
    QTest::newRow("too short") << "098" << "";
    QTest::newRow("month 00") << "09800" << "";
  }
  void billingMonths() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款年月, typed);
    click(p->scmd確定);
    // A refused month must leave every table checked here untouched, so the check has to come
    // before the first write.
    if (stored.isEmpty()) {
      QCOMPARE(d.ui->texts(), QStringList{kBadMonth});
      QCOMPARE(d.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(d.count("訂單送貨"), QString("0"));
      QCOMPARE(d.count("客戶帳款"), QString("0"));
      QCOMPARE(d.order("送貨"), QString());
      QCOMPARE(d.stock(), QString("100"));
      QVERIFY(!g確認結果);
      // The focus goes back to the faulty box, so the clerk can correct it at once.
      QVERIFY(p->txt請款年月->hasFocus());
    } else {
      QCOMPARE(d.ui->texts(), QStringList{kSaved});
      QCOMPARE(d.line("請款年月"), stored);
      QCOMPARE(p->txt請款年月->text(), stored);
    }
  }

  // The stock moves by the difference between what the order has booked and
  // what it issues, both as stored when the save runs: saving again takes
  // nothing twice, a window that read the order before another save is
  // refused; an issue changed elsewhere is taken by its difference.
  void theStockMovesByDifferencesAsStored() {
    auto o = d.showOrder();
    auto first = d.openPricing();
    // Both windows are opened before the first save, so the second holds a booked quantity of 0
    // that is soon out of date.
    auto second = d.openPricing();
    click(first->scmd確定);
    QCOMPARE(d.stock(), QString("70"));
    // Issue 30 less booked 30 takes nothing. That this window may save again also shows that it
    // takes over the state left by its own save.
    click(first->scmd確定);
    QCOMPARE(d.stock(), QString("70"));
    QCOMPARE(second->txt原出庫數量->text(), QString("0"));  // as it was shown
    // The other window read the order before the first save: its save is
    // refused, and takes nothing.
    click(second->scmd確定);
    QCOMPARE(d.ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(d.stock(), QString("70"));
    d.db->execute("UPDATE [訂單作業] SET [出庫數量] = 50");  // another workstation
    // A new window is needed here, as the second one still holds the old state and would be
    // refused again.
    auto third = d.openPricing();
    click(third->scmd確定);
    // The issue is now 50 with 30 booked, so 20 more leave the stock: 70 - 20 = 50.
    QCOMPARE(d.stock(), QString("50"));
    QCOMPARE(d.order("原出庫數量"), QString("50"));
    QCOMPARE(third->txt原出庫數量->text(), QString("50"));
    QCOMPARE(o->txt原出庫數量->text(), QString("50"));
    // The messages were not cleared in between: three saves went through and one was refused.
    QCOMPARE(d.ui->texts(),
             (QStringList{kSaved, kSaved, "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!", kSaved}));
  }

  void anOrderWithoutMaterialMovesNoStock() {
    d.db->execute("UPDATE [訂單作業] SET [物料代號] = ''");
    auto o = d.showOrder();
    auto p = d.openPricing();
    click(p->scmd確定);
    // The missing material is no error; the pricing itself is stored as usual.
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.stock(), QString("100"));
  }

  void anOrderDeletedElsewhereIsRefused() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款數量, "1000");
    // The order goes after both windows have read it, so the save has to find out from the
    // database and not from what is on the screen.
    d.db->execute("DELETE FROM [訂單作業]");
    click(p->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{"此筆訂單資料已不存在, 無法儲存批價資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.count("訂單送貨"), QString("0"));
    QCOMPARE(d.count("客戶帳款"), QString("0"));
    QCOMPARE(d.stock(), QString("100"));
    // With the result left false and the order window's mark empty, nothing suggests that a
    // pricing was stored.
    QVERIFY(!g確認結果);
    QCOMPARE(o->txt送貨->text(), QString());
    // Nor do the extra charges open.
    ModalCatcher<pricing::frm訂單另計> extra([](pricing::frm訂單另計& w) { w.reject(); });
    d.ui->clear();
    // This key saves the pricing before it opens the charges, so the same refusal stops it.
    click(p->scmd另計);
    QCOMPARE(d.ui->texts(), QStringList{"此筆訂單資料已不存在, 無法儲存批價資料!"});
    QCOMPARE(extra.shown, 0);
  }

  // Another workstation priced the order, or posted a delivery note on its
  // pricing line, after this window read it: the save writes nothing, says
  // why and keeps what was typed. 還   原 reads the pricing again without
  // closing the window (answered No, nothing changes) and shows what a
  // window opened now shows; the window then saves over what is stored now,
  // and saves again after that.
  void aLineChangedElsewhereSinceOpeningIsNotWrittenOver_data() {
    QTest::addColumn<bool>("pricedBefore");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("billedNow");  // 請款數量 as 還   原 shows it
    // The inserted line leaves 請款數量 out and it shows as 0, whereas the last row, with no line
    // left, shows the blank of an unpriced order.
    QTest::newRow("priced elsewhere") << false
                                      << "INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [單價], [小計], [另計], [另計金額]) "
                                         "VALUES ('098120001', '09812', 1, 700, 'N', 0)"
                                      << "0";
    QTest::newRow("a delivery note posted") << true
                                            << "UPDATE [訂單送貨] SET [完工數量] = 650, [請款數量] = 650, [小計] = 520"
                                            << "650";
    QTest::newRow("the line gone") << true << "DELETE FROM [訂單送貨]" << "";
  }
  void aLineChangedElsewhereSinceOpeningIsNotWrittenOver() {
    QFETCH(bool, pricedBefore);
    QFETCH(QString, elsewhere);
    QFETCH(QString, billedNow);
    // The line must be there before the window opens, so that the outside change hits something
    // the window has read.
    if (pricedBefore)
      d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [上光尺寸], [上光種類], [上光面數], [請款數量], "
                    "[單價], [小計], [另計], [另計金額]) VALUES (?, '09812', '全開', '亮油', '單面', 500, 0.8, 500, 'N', 0)",
                    {test::PricingData::kOrder});
    // A deleted line gives an empty list, so the comparison before and after the refused save
    // works for all three rows.
    auto lineNow = [&] {
      const db::RecordArray r = d.db->query("SELECT * FROM [訂單送貨]");
      return r.isEmpty() ? QStringList{} : r.row(0);
    };
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款數量, "2000");
    d.db->execute(elsewhere);
    // Taken after the outside change: the refused save must leave that change as it is, not bring
    // back the state at opening.
    const QStringList line = lineNow();
    d.ui->clear();
    click(p->scmd確定);
    // The order still exists here, so the message differs from that for a deleted order, even in
    // the row where the pricing line is gone.
    QCOMPARE(d.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.ui->messages().last().icon, ui::Icon::Critical);
    QVERIFY(!g確認結果);
    QVERIFY(p->isVisible());
    // What was typed stays on the screen, so the clerk can note it before reading the data again.
    QCOMPARE(p->txt請款數量->text(), QString("2000"));
    QCOMPARE(lineNow(), line);
    QCOMPARE(d.order("送貨"), QString(""));
    QCOMPARE(d.order("原出庫數量"), QString("0"));
    QCOMPARE(d.stock(), QString("100"));
    QCOMPARE(d.count("客戶帳款"), QString("0"));
    QCOMPARE(o->txt送貨->text(), QString());

    // Every box and name of the window, the plate fee's showing and the red mark of extra charges.
    const auto screen = [](frm訂單批價& w) {
      QStringList out;
      for (const QWidget* box : std::initializer_list<const QWidget*>{
               w.cbo車別, w.txt領機人員, w.txt完工數量, w.txt送貨司機, w.cbo上光尺寸, w.cbo上光種類, w.cbo上光面數,
               w.txt請款數量, w.txt單價, w.txt小計, w.txt備註, w.txt版費, w.txt請款年月, w.txt另計, w.txt物料代號,
               w.txt出庫數量, w.txt原出庫數量})
        out << 欄位文字(box);
      return out << w.lbl領機人員->text() << w.lbl送貨司機->text() << (w.txt版費->isVisible() ? "版費" : "")
                 << (w.line另計->isVisible() ? "另計" : "");
    };
    const QStringList typed = screen(*p);
    QStringList opened;
    {
      // This extra window serves to record what a fresh opening shows. The block closes it before
      // the reload is tried on the first window.
      auto q = d.openPricing();
      opened = screen(*q);
    }
    // The extra window may have taken the activation, so the first one is brought to the front
    // again before it gets clicks.
    QVERIFY(qn::test::showActive(*p));
    qn::test::reloadAsked(*d.ui, [&] { click(p->scmd還原); }, [&] { return screen(*p); }, typed, opened);
    // A failed check inside the helper leaves the helper and not this function, so the test has to
    // stop here by itself.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(p->txt請款數量->text(), billedNow);
    QVERIFY(p->isVisible());
    typeOver(p->txt請款數量, "2000");
    d.ui->clear();
    // The reload made the stored state the new basis for comparison, so the same window that was
    // refused may now save.
    click(p->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.line("請款數量"), QString("2000"));
    typeOver(p->txt請款數量, "1500");
    d.ui->clear();
    // A further save shows that a successful one renews that basis too; otherwise the window would
    // be refused over its own change.
    click(p->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.line("請款數量"), QString("1500"));
  }

  void aPricedOrderShowsItsLineAsStored() {
    // The values do not fit the list or each other: 950 × 9.99 is 9490.5, not 12345, and the fee
    // is 777 where the kind would give 1200. Any recomputation on opening would show at once.
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [送貨司機代號], [送貨司機], [上光尺寸], [上光種類], "
                  "[上光面數], [完工數量], [請款數量], [單價], [小計], [備註], [版費], [另計], [另計金額], [車別], "
                  "[領機人員代號], [領機人員]) VALUES (?, '09811', 'D01', '王司機', '全開', '版費', '雙面', 900, 950, "
                  "9.99, 12345, '舊備註', 777, 'Y', 300, '乙車', 'D02', '李師傅')",
                  {test::PricingData::kOrder});
    auto o = d.showOrder();
    auto p = d.openPricing();
    QCOMPARE(p->txt請款年月->text(), QString("09811"));
    QCOMPARE(p->txt送貨司機->text(), QString("D01"));
    QCOMPARE(p->lbl送貨司機->text(), QString("王司機"));
    QCOMPARE(p->txt領機人員->text(), QString("D02"));
    QCOMPARE(p->lbl領機人員->text(), QString("李師傅"));
    QCOMPARE(p->cbo上光種類->currentText(), QString("版費"));
    QCOMPARE(p->cbo上光面數->currentText(), QString("雙面"));
    QCOMPARE(p->txt完工數量->text(), QString("900"));
    QCOMPARE(p->txt請款數量->text(), QString("950"));
    QCOMPARE(p->txt單價->text(), QString("9.99"));
    QCOMPARE(p->txt小計->text(), QString("12345"));
    QCOMPARE(p->txt備註->toPlainText(), QString("舊備註"));
    QCOMPARE(p->cbo車別->currentText(), QString("乙車"));
    QVERIFY(p->txt版費->isVisible());
    QCOMPARE(p->txt版費->text(), QString("777"));
    QVERIFY(p->line另計->isVisible());
    // The stored price and amount are shown as they are, without questions on floor or minimum.
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  // A saved order priced again keeps its extra charges; the billing month
  // that already exists keeps what receipts wrote off against it.
  void aSecondSaveKeepsExtraChargesAndTheReceivedAmount() {
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [上光尺寸], [上光種類], [上光面數], [小計], [另計], "
                  "[另計金額]) VALUES (?, '09812', '全開', '亮油', '單面', 800, 'Y', 300)",
                  {test::PricingData::kOrder});
    d.db->execute("INSERT INTO [客戶帳款] ([客戶代號], [請款年月], [已收金額]) VALUES ('C001', '09812', 5000)");
    auto o = d.showOrder();
    auto p = d.openPricing();
    // 2000 × 0.8 = 1600 replaces the stored 800, while the 300 of extra charges stays in its own
    // column.
    typeOver(p->txt請款數量, "2000");
    click(p->scmd確定);
    QCOMPARE(d.line("小計"), QString("1600"));
    QCOMPARE(d.line("另計"), QString("Y"));
    QCOMPARE(d.line("另計金額"), QString("300"));
    QCOMPARE(d.count("訂單送貨"), QString("1"));
    // The month's row is neither doubled nor set back to 0; writing it anew would lose the 5000
    // already received.
    QCOMPARE(d.db->query("SELECT [已收金額], COUNT(*) FROM [客戶帳款]").row(0), (QStringList{"5000", "1"}));
  }

  void theOrdersFirstDeliveryLineTakesTheQuantities() {
    // S2 is inserted first and has the lower 序, yet S1 is the first line: the delivery note's
    // number decides. The line of 098120002 on the same note checks that another order is left
    // alone.
    d.db->execute("INSERT INTO [送貨明細] ([訂單單號], [序], [送貨單號], [進紙數量], [數量]) VALUES "
                  "('098120001', 1, 'S2', 1, 1), ('098120001', 2, 'S1', 1, 1), ('098120002', 1, 'S1', 1, 1)");
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款數量, "1200");
    typeOver(p->txt完工數量, "1000");
    click(p->scmd確定);
    QCOMPARE(d.db->query("SELECT [送貨單號], [序], [進紙數量], [數量] FROM [送貨明細] ORDER BY [訂單單號], [送貨單號]")
                 .row(0),
             (QStringList{"S1", "2", "1200", "1000"}));
    // The other two lines still hold their 1 and 1.
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [送貨明細] WHERE [進紙數量] = 1 AND [數量] = 1"), QString("2"));
  }

  void theExtraChargesNeedAValidMonth() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款年月, "09813");
    ModalCatcher<pricing::frm訂單另計> extra([](pricing::frm訂單另計& w) { w.reject(); });
    // The month is checked before anything is stored, so the charges stay closed and no pricing
    // line is left behind.
    click(p->scmd另計);
    QCOMPARE(d.ui->texts(), QStringList{kBadMonth});
    QCOMPARE(extra.shown, 0);
    QCOMPARE(d.count("訂單送貨"), QString("0"));
  }

  // The print key saves the pricing first, then previews the order's
  // delivery note; a refused save previews nothing.
  void thePrintKeySavesAndPreviewsTheOrdersNote() {
    auto o = d.showOrder();
    auto p = d.openPricing();
    typeOver(p->txt請款數量, "2000");
    QStringList orders;
    {
      // The order numbers are copied inside the callback, while the preview and its document still
      // exist.
      test::PreviewWatch preview([&](report::PreviewWindow& v) { orders = v.document().textsOf("txt訂單單號"); });
      click(p->scmd印表);
      QCOMPARE(preview.opened, 1);
    }
    // Saving through the print key gives no message of success, unlike 確定.
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(orders, QStringList{test::PricingData::kOrder});
    QCOMPARE(d.count("訂單送貨"), QString("1"));
    QCOMPARE(d.db->scalar("SELECT [請款數量] FROM [訂單送貨] WHERE [訂單單號] = ?", {test::PricingData::kOrder}),
             QString("2000"));

    typeOver(p->txt請款年月, "09813");
    {
      // A new watch counts from 0, so the preview opened before does not matter.
      test::PreviewWatch preview;
      click(p->scmd印表);
      QCOMPARE(preview.opened, 0);
    }
    // The list was not cleared since the first print, so it also shows that the refused save added
    // one message and no more.
    QCOMPARE(d.ui->texts(), (QStringList{kBadMonth}));
  }

  // ---- From the order window -------------------------------------------------------------------------

  void theOrderWindowsPricingKey() {
    auto o = d.showOrder();
    QAction* key = common::工具列按鍵(o->Toolbar2, "批價");
    QVERIFY(key->isEnabled());
    // Closed without a save: nothing changes.
    ModalCatcher<frm訂單批價> closed([](frm訂單批價& p) { click(p.ssc回前畫面); });
    // The pricing window is modal, so trigger returns once the catcher has closed it; the checks
    // below see the state after the return.
    key->trigger();
    QCOMPARE(closed.shown, 1);
    // The order's number is passed on through this global, and is set even when nothing gets
    // saved.
    QCOMPARE(g訂單單號, QString(test::PricingData::kOrder));
    QVERIFY(!g確認結果);
    QVERIFY(!o->lbl金額->isVisible());
    // Priced: the amount shows, the order is marked.
    ModalCatcher<frm訂單批價> priced([](frm訂單批價& p) {
      typeOver(p.txt請款數量, "2000");
      click(p.scmd確定);
      // The window stays open after a save, so it has to be closed here for trigger to return.
      click(p.ssc回前畫面);
    });
    key->trigger();
    QCOMPARE(priced.shown, 1);
    QVERIFY(g確認結果);
    // 2000 × 0.8 = 1600, shown with a thousands separator, which the pricing window's own box does
    // not use.
    QCOMPARE(o->lbl金額->text(), QString("金額：1,600 元"));
    QVERIFY(o->lbl金額->isVisible());
    QVERIFY(o->line送貨->isVisible());
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
  }
};

QTEST_MAIN(TestPricingWindow)
#include "test_pricingwindow.moc"
