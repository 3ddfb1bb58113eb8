// The order window driven as a clerk drives it: opening on a new order,
// numbering, the save's checks, insert, update and renumbering across every
// table that stores the number, delete refused and allowed with the material
// given back as stored, copy, the partner look-ups, and the marks that
// pricing and delivery notes own kept when another workstation set them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "common/toolbar.h"
#include "platform/grid/listgrid.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "orders/copydialog.h"
#include "orders/orderwindow.h"
#include "picklists/phrasewindow.h"
#include "picklists/picklists.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

using namespace qn;
using qn::common::模式;
using qn::orders::frm訂單作業系統;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::typeOver;

namespace {
// Texts the window reports after an insert and after an update. kNew also serves as the marker for
// "accepted" in checks(), where a row that expects it must leave one stored order and a row that
// expects anything else must leave none.
const QString kNew = "資料儲存完畢!";
const QString kUpdated = "資料更新完畢!";
}  // namespace

// Qt Test runs init() before and cleanup() after each test and each data row, so a case starts
// with its own database, message recorder and globals. The windows are locals of the test
// functions and are therefore gone before cleanup() takes the database away.
class TestOrderWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  // Records the message boxes and gives the answers queued with answer(). The tests read texts(),
  // lastText() and lastTitle() from it, and call clear() first where earlier messages would get in
  // the way.
  std::unique_ptr<test::ScriptedResponder> ui;

  // A failed QVERIFY in here returns from this helper alone: the test is marked as failed, but its
  // remaining lines still run.
  void open(frm訂單作業系統& w) { QVERIFY(test::showActive(w)); }
  // The column goes in through arg() because an SQL placeholder can stand for a value but not for
  // a name; the order number is bound as a value.
  QString stored(const QString& number, const QString& column) {
    return db->scalar(QString("SELECT [%1] FROM [訂單作業] WHERE [訂單單號] = ?").arg(column), {number});
  }
  // SQLite's typeof() gives the storage class, such as "null" or "real". It settles what the text
  // from stored() leaves open: a zero stored as a real still reads back there as "0".
  QString typeOf(const QString& number, const QString& column) {
    return db->scalar(QString("SELECT typeof([%1]) FROM [訂單作業] WHERE [訂單單號] = ?").arg(column), {number});
  }
  // Writes straight to the table, past the window's checks and numbering, the way another
  // workstation's order would turn up. Tests rely on the fixed values: product 月曆, one side,
  // status N, quantities 0, and a size, coating and machine that init() puts in the pick lists.
  // Columns not named here, such as the material code, are left to the table's defaults.
  void storeOrder(const QString& number, const QString& customer = "C001") {
    db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
                "[機別], [送貨], [送貨狀態], [完工數量], [出庫數量], [原出庫數量]) "
                "VALUES (?, '0981215', ?, '月曆', '全開', '亮油', '單面', 'A', '', 'N', 0, 0, 0)",
                {number, customer});
  }
  // A customer picked by code and Enter, as a clerk confirms one.
  void pickCustomer(frm訂單作業系統& w, const QString& code) {
    // Enter is what confirms the code and fills the short name beside it. Text set without Enter
    // counts as no customer when saving, as the "unconfirmed customer" row of checks() shows.
    typeOver(w.txt客戶代號, code);
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
  }
  void save(frm訂單作業系統& w) { press(w, Qt::Key_F8); }

 private slots:
  void init() {
    // The reset comes first so that the connection string and the rights set next stand. Globals
    // outlive a test, and windows write to some of them, such as the closing day and the tax rate.
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    g連線字串 = db->connectionString();
    // Every position is '1', so no test is held back by a missing right;
    // aLinkWithoutTheRightSaysSo() swaps in a string with a '0'.
    g基本資料權限 = g訂單作業權限 = QString(20, QChar('1'));
    // Fixes today for the whole case. 2009 is year 98 of the calendar used in the boxes (2009 -
    // 1911), so today reads 0981221 and new numbers start with 09812, followed by four digits.
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    // The two customers differ in closing day and in tax rate, so a test can tell from the globals
    // which of them was taken.
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [結帳日], [發票稅率]) VALUES "
                "('C001', '甲印刷', '甲印刷有限公司', '25', 5), ('C002', '乙印刷', '乙印刷有限公司', '31', 0)");
    // One vendor of each kind, so a look-up that left a kind out would show. The V99 used in a
    // later test is missing here on purpose: it stands for a vendor that no longer exists.
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類], [送貨地址1]) VALUES "
                "('V01', '上紙廠', '上游', '新北市'), ('V02', '下游廠', '下游', '台中市'), ('V03', '一般廠', '一般', '高雄市')");
    db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('D01', '王司機')");
    // Source of the three pick lists: one size, one coating and two machines. opensOnANewOrder()
    // counts on the single size.
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-001', 'A-上光尺寸', '全開'), "
                "('B-001', 'B-上光種類', '亮油'), ('C-001', 'C-機別', 'A'), ('C-002', 'C-機別', 'B')");
    ui = std::make_unique<test::ScriptedResponder>();
  }
  // Takes things down in the reverse order of init(): the responder first, then the database.
  void cleanup() {
    ui.reset();
    db.reset();
  }

  // ---- Opening --------------------------------------------------------------------------------

  void opensOnANewOrder() {
    // With an order in the table the test can tell the position from the display: the current code
    // is 098120003, yet the boxes are those of a new order and the number box is empty.
    storeOrder("098120003");
    frm訂單作業系統 w;
    open(w);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(ui->texts(), QStringList{});
    QCOMPARE(w.目前代號(), QString("098120003"));
    QCOMPARE(w.txt訂單單號->text(), QString());
    QCOMPARE(w.txt訂單日期->text(), QString("0981221"));
    QCOMPARE(w.cbo機別->currentText(), QString("A"));
    QCOMPARE(w.cbo送貨狀態->currentText(), QString("N"));
    QCOMPARE(w.cbo上光尺寸->count(), 2);  // 全開 and the empty item after it
    // The machine list has its empty item in front, whereas the size list has it at the end.
    QCOMPARE(w.cbo機別->itemText(0), QString());
    // The cursor starts in the customer box, since the date is already filled in and the number
    // may be left to the save.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txt客戶代號));
    // Copying and deleting need a stored order on display, so both are off while a new one is
    // being typed.
    QVERIFY(!qn::common::工具列按鍵(w.Toolbar2, "複製訂單")->isEnabled());
    QVERIFY(w.按鈕("save")->isEnabled());
    QVERIFY(!w.按鈕("del")->isEnabled());
  }

  // ---- Save ------------------------------------------------------------------------------------

  void aNewOrderTakesTheMonthsNextNumber_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("number");
    // An order of November does not share the prefix 09812, so December starts at 0001.
    QTest::newRow("first of the month") << QStringList{"098110012"} << "098120001";
    // The higher number is stored first, so taking the last row stored would give 0003. The
    // highest counts: 0057 + 1 = 0058.
    QTest::newRow("after the highest") << QStringList{"098120057", "098120002"} << "098120058";
    // One has ten characters and the other a letter after the prefix. Neither is 09812 plus
    // exactly four digits, so neither moves the count and the first number is 0001.
    QTest::newRow("typed numbers of other forms") << QStringList{"0981200077", "09812A"} << "098120001";
  }
  void aNewOrderTakesTheMonthsNextNumber() {
    QFETCH(QStringList, existing);
    QFETCH(QString, number);
    for (const QString& n : existing) storeOrder(n);
    frm訂單作業系統 w;
    open(w);
    pickCustomer(w, "C001");
    // The short name appearing is the sign that the customer was confirmed.
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    typeOver(w.txt品名, "月曆");
    save(w);
    QCOMPARE(ui->texts(), QStringList{kNew});
    QCOMPARE(stored(number, "客戶代號"), QString("C001"));
    // The window shows the new order as stored.
    QCOMPARE(w.目前模式(), 模式::修改);
    // The box was left empty, so this number was issued by the save itself.
    QCOMPARE(w.txt訂單單號->text(), number);
    QCOMPARE(stored(number, "送貨"), QString());
    QCOMPARE(stored(number, "送貨狀態"), QString("N"));
    QCOMPARE(stored(number, "完工數量"), QString("0"));
    QCOMPARE(stored(number, "出庫數量"), QString("0"));
    QCOMPARE(stored(number, "原出庫數量"), QString("0"));
    // A material code nobody entered must be stored as NULL, and the quantities as numbers;
    // stored() alone would not show either.
    QCOMPARE(typeOf(number, "物料代號"), QString("null"));
    QCOMPARE(typeOf(number, "完工數量"), QString("real"));
    QCOMPARE(stored(number, "機別"), QString("A"));
  }

  // Four digits leave no room after 9999. The save must stop with a message, store nothing and
  // stay on the new order, so that the clerk's input is not lost.
  void aMonthsNumbersRunOutWithAMessage() {
    storeOrder("098129999");
    frm訂單作業系統 w;
    open(w);
    pickCustomer(w, "C001");
    save(w);
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(ui->lastText(), QString("本月訂單單號已編到9999號, 無法再自動編號!"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單作業]"), QString("1"));
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  // The number a failed save filled in is taken by another workstation
  // meanwhile: the next attempt issues a new one instead of failing again.
  void aNumberLostToAnotherWorkstationIsIssuedAnew() {
    // Makes the insert itself fail, after the save's checks have passed and the number has been
    // issued, which is the state this test needs.
    db->execute("CREATE TRIGGER [拒絕] BEFORE INSERT ON [訂單作業] BEGIN SELECT RAISE(ABORT, '暫時拒絕'); END");
    frm訂單作業系統 w;
    open(w);
    pickCustomer(w, "C001");
    save(w);
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    // The issued number stays in the box after the failure. From here on the window has to tell it
    // from a number the clerk typed, which would be refused as a duplicate.
    QCOMPARE(w.txt訂單單號->text(), QString("098120001"));
    db->execute("DROP TRIGGER [拒絕]");
    storeOrder("098120001", "C002");  // another workstation
    ui->clear();
    save(w);
    QCOMPARE(ui->texts(), QStringList{kNew});
    // 0001 is now the highest, so the second attempt gets 0002, and the other workstation's order
    // keeps its customer.
    QCOMPARE(stored("098120002", "客戶代號"), QString("C001"));
    QCOMPARE(stored("098120001", "客戶代號"), QString("C002"));
  }

  // Counterpart of the test before: a number the clerk typed is refused when taken, not quietly
  // replaced by the next free one.
  void aTypedNumberThatExistsIsRefused() {
    storeOrder("098120001");
    frm訂單作業系統 w;
    open(w);
    typeOver(w.txt訂單單號, "098120001");
    pickCustomer(w, "C002");
    save(w);
    QCOMPARE(ui->lastText(), QString("訂單單號重複!"));
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    // The screen held C002, so C001 here shows that the stored order was not overwritten.
    QCOMPARE(stored("098120001", "客戶代號"), QString("C001"));
  }

  // Each refused row has one wrong entry and is otherwise acceptable, so the message can come from
  // that entry alone. Month and day belong to the paper pick-up date, which is entered without a
  // year.
  void checks_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("message");
    // A missing customer, an unconfirmed one and a missing order date share this one message.
    const QString blank = "「客戶」、「訂單日期」欄位不可為空白!";
    QTest::newRow("no customer") << "" << "0981221" << "" << "" << "" << "" << blank;
    QTest::newRow("unconfirmed customer") << "C009" << "0981221" << "" << "" << "" << "" << blank;
    QTest::newRow("no date") << "C001" << "" << "" << "" << "" << "" << blank;
    QTest::newRow("bad order date") << "C001" << "0981232" << "" << "" << "" << "" << "「訂單日期」日期輸入錯誤!";
    // Month 13. The delivery date goes through the same kind of check as the order date but is
    // named in its own message.
    QTest::newRow("bad delivery date") << "C001" << "0981221" << "" << "0981301" << "" << ""
                                       << "「送貨日期」日期輸入錯誤!";
    // February 30 fits the seven digits but is no calendar day, so a check of the length or of day
    // 1 to 31 would let it through.
    QTest::newRow("bad completion date") << "C001" << "0981221" << "0980230" << "" << "" << ""
                                         << "「完工日期」日期輸入錯誤!";
    // The month is checked even when no day is given.
    QTest::newRow("month 13") << "C001" << "0981221" << "" << "" << "13" << "" << "「載紙日期」月份輸入錯誤!";
    QTest::newRow("month 0") << "C001" << "0981221" << "" << "" << "0" << "" << "「載紙日期」月份輸入錯誤!";
    QTest::newRow("February 30") << "C001" << "0981221" << "" << "" << "2" << "30" << "「載紙日期」日期輸入錯誤!";
    QTest::newRow("April 31") << "C001" << "0981221" << "" << "" << "4" << "31" << "「載紙日期」日期輸入錯誤!";
    QTest::newRow("January 32") << "C001" << "0981221" << "" << "" << "1" << "32" << "「載紙日期」日期輸入錯誤!";
    QTest::newRow("day 0") << "C001" << "0981221" << "" << "" << "1" << "0" << "「載紙日期」日期輸入錯誤!";
    // With the leading zero the month must still be taken as 2; otherwise day 30 would slip
    // through.
    QTest::newRow("month 02 read as February") << "C001" << "0981221" << "" << "" << "02" << "30"
                                               << "「載紙日期」日期輸入錯誤!";
    // Without a year there is no telling whether February has a 29th, so it is accepted, although
    // 2009 was not a leap year.
    QTest::newRow("February 29") << "C001" << "0981221" << "" << "" << "2" << "29" << kNew;
    QTest::newRow("month 01 day 31") << "C001" << "0981221" << "" << "" << "01" << "31" << kNew;
    // Six digits mean a year below 100 typed without its zero: 981221 is stored as 0981221. All
    // three date boxes are covered.
    QTest::newRow("six-digit dates padded") << "C001" << "981221" << "981222" << "981223" << "" << "" << kNew;
  }
  void checks() {
    QFETCH(QString, customer);
    QFETCH(QString, date);
    QFETCH(QString, finished);
    QFETCH(QString, delivered);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, message);
    frm訂單作業系統 w;
    open(w);
    if (customer == "C009") {
      w.txt客戶代號->setText(customer);  // typed, never confirmed
    } else if (!customer.isEmpty()) {
      pickCustomer(w, customer);
    }
    w.txt訂單日期->setText(date);
    w.txt完工日期->setText(finished);
    w.txt送貨日期->setText(delivered);
    w.txt載紙月->setText(month);
    w.txt載紙日->setText(day);
    // Drops whatever was reported while the boxes were being filled, so the first text below comes
    // from the save.
    ui->clear();
    save(w);
    // value(0) gives an empty string if nothing was reported, so a silent save fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(ui->texts().value(0), message);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單作業]"), message == kNew ? QString("1") : QString("0"));
    // Among the accepted rows only the six-digit one fills in the completion date, so these
    // comparisons apply to that row alone.
    if (message == kNew && !finished.isEmpty()) {
      QCOMPARE(stored("098120001", "訂單日期"), "0" + date);
      QCOMPARE(stored("098120001", "完工日期"), "0" + finished);
      QCOMPARE(stored("098120001", "送貨日期"), "0" + delivered);
    }
  }

  // The input is two blanks and "first", Enter, then "second" and two blanks. The line break and
  // the blanks in front are stored; the two at the end are cut off.
  void aRemarkKeepsItsLeadingBlanks() {
    frm訂單作業系統 w;
    open(w);
    pickCustomer(w, "C001");
    w.txt備註->setFocus();
    QTest::keyClicks(w.txt備註, "  first");
    QTest::keyClick(w.txt備註, Qt::Key_Return);  // a new line, not the next box
    QTest::keyClicks(w.txt備註, "second  ");
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txt備註));
    save(w);
    // (Read back through brackets: the access layer trims what it reads.)
    QCOMPARE(db->scalar("SELECT '[' || [備註] || ']' FROM [訂單作業]"), QString("[  first\nsecond]"));
  }

  // ---- Update and renumbering -----------------------------------------------------------------

  void aChangeCarriesTheProductIntoItsDeliveryLines() {
    storeOrder("098120001");
    // The delivery line starts with another product name and no side count, so both values
    // compared at the end must have come from the save.
    db->execute("INSERT INTO [送貨明細] ([訂單單號], [送貨單號], [序], [品名]) VALUES ('098120001', 'S1', 1, '舊品名')");
    frm訂單作業系統 w;
    open(w);
    w.按鈕("edit")->trigger();
    QCOMPARE(w.txt品名->text(), QString("月曆"));
    typeOver(w.txt品名, "桌曆");
    w.cbo上光面數->setCurrentText("雙面");
    ui->clear();
    save(w);
    // An update asks before it writes, where an insert does not. No answer is queued here, and the
    // save is expected to go ahead.
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", kUpdated}));
    QCOMPARE(stored("098120001", "品名"), QString("桌曆"));
    // The order's 上光面數 is called 面數 in the delivery lines. In SQLite joining with a NULL gives
    // NULL, so the comparison fails if either column was left unset.
    QCOMPARE(db->scalar("SELECT [品名] || '|' || [面數] FROM [送貨明細]"), QString("桌曆|雙面"));
  }

  void aRenumberingMovesEveryTableThatStoresTheNumber() {
    storeOrder("098120001");
    // Together with the inserts below, each of the five dependent tables gets one row under the
    // old number, so the counts at the end must be exactly 1 and 0.
    for (const char* table : {"訂單送貨", "排程作業"})
      db->execute(QString("INSERT INTO [%1] ([訂單單號]) VALUES ('098120001')").arg(table));
    db->execute("INSERT INTO [物料出庫] ([出庫代號], [訂單單號]) VALUES ('X1', '098120001')");
    db->execute("INSERT INTO [訂單另計] ([訂單單號], [序], [內容]) VALUES ('098120001', 1, '打孔')");
    db->execute("INSERT INTO [送貨明細] ([訂單單號], [送貨單號], [序]) VALUES ('098120001', 'S1', 1)");
    frm訂單作業系統 w;
    open(w);
    w.按鈕("edit")->trigger();
    // Queued before the click because the question is asked while the click is being handled. The
    // number box of a shown order is locked, and Yes is what opens it for typing.
    ui->answer(ui::Answer::Yes);
    QTest::mouseClick(w.txt訂單單號, Qt::LeftButton);
    QCOMPARE(ui->lastText(), QString("確定修改訂單單號?"));
    typeOver(w.txt訂單單號, "098120077");
    ui->clear();
    save(w);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", kUpdated}));
    // One row under the new number and none under the old: the rows were moved, neither copied nor
    // left behind.
    for (const char* table : {"訂單作業", "訂單送貨", "訂單另計", "物料出庫", "排程作業", "送貨明細"}) {
      QCOMPARE(db->scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [訂單單號] = '098120077'").arg(table)), QString("1"));
      QCOMPARE(db->scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [訂單單號] = '098120001'").arg(table)), QString("0"));
    }
    QCOMPARE(w.txt訂單單號->text(), QString("098120077"));
    // The permission to renumber holds for one save; afterwards the box is locked again.
    QVERIFY(是否鎖定(w.txt訂單單號));
  }

  void aRenumberingOntoATakenNumberLeavesEverythingAsItWas() {
    storeOrder("098120001");
    storeOrder("098120002");
    db->execute("INSERT INTO [訂單送貨] ([訂單單號]) VALUES ('098120001')");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    ui->answer(ui::Answer::Yes);
    QTest::mouseClick(w.txt訂單單號, Qt::LeftButton);
    typeOver(w.txt訂單單號, "098120002");
    save(w);
    QCOMPARE(ui->lastText(), QString("訂單單號重複!"));
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    // The delivery row must still carry the old number. If the dependent tables were changed and
    // the order itself then refused, that row would belong to the wrong order.
    QCOMPARE(db->scalar("SELECT [訂單單號] FROM [訂單送貨]"), QString("098120001"));
    QCOMPARE(stored("098120002", "客戶代號"), QString("C001"));
  }

  // Pricing and a delivery note at another workstation after the order was
  // shown: the clerk's save of the product keeps their marks.
  void marksSetElsewhereSinceDisplayAreKept() {
    storeOrder("098120001");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    // Runs after the display, so the boxes still hold the old marks: status N, quantity 0 and no
    // dates. A save that wrote every box back would wipe these values out. Unlike the replaced
    // order in aStaleScreenLeavesTheOrderStoredSinceWhole(), such a change does not make the
    // screen stale.
    db->execute("UPDATE [訂單作業] SET [送貨] = 'V', [完工數量] = 500, [完工日期] = '0981222', [送貨狀態] = 'Y', "
                "[送貨日期] = '0981223'");
    typeOver(w.txt品名, "掛曆");
    save(w);
    QCOMPARE(stored("098120001", "品名"), QString("掛曆"));
    QCOMPARE(stored("098120001", "送貨"), QString("V"));
    QCOMPARE(stored("098120001", "完工數量"), QString("500"));
    QCOMPARE(stored("098120001", "完工日期"), QString("0981222"));
    QCOMPARE(stored("098120001", "送貨狀態"), QString("Y"));
    QCOMPARE(stored("098120001", "送貨日期"), QString("0981223"));
  }

  // The other side of the rule: a mark whose box the clerk changed since the display is written.
  // Keeping the stored marks in every case would pass the test before and fail here.
  void aMarkTheClerkChangedIsWritten() {
    storeOrder("098120001");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    w.cbo送貨狀態->setCurrentText("Y");
    typeOver(w.txt送貨日期, "0981224");
    save(w);
    QCOMPARE(stored("098120001", "送貨狀態"), QString("Y"));
    QCOMPARE(stored("098120001", "送貨日期"), QString("0981224"));
  }

  // Workstation B shows 098120001; A deletes it and stores a new 098120001
  // (the number issued anew). B's save and F3 leave A's order whole, say
  // why and keep what B typed; once B reads the order again its save goes
  // through, and a second workstation that saved nothing since is the
  // stale one then.
  void aStaleScreenLeavesTheOrderStoredSinceWhole() {
    storeOrder("098120001");
    // Two windows on one database stand in for two workstations.
    frm訂單作業系統 b, other;
    open(other);
    other.顯示所選資料("098120001");
    open(b);
    b.顯示所選資料("098120001");
    db->execute("DELETE FROM [訂單作業]");
    // The new order has the same number but another customer. Looking the order up by number would
    // find a row and overwrite it, so the number alone cannot tell the window that its order is
    // gone.
    storeOrder("098120001", "C002");
    typeOver(b.txt品名, "掛曆");
    ui->clear();
    save(b);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(ui->messages().last().icon, ui::Icon::Critical);
    // The refused save does not reload the order, so the clerk can still see what was typed.
    QCOMPARE(b.txt品名->text(), QString("掛曆"));
    ui->clear();
    press(b, Qt::Key_F3);
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(stored("098120001", "客戶代號"), QString("C002"));
    QCOMPARE(stored("098120001", "品名"), QString("月曆"));

    // Reading the order again makes the screen current and brings up the other customer. It also
    // replaces the typed product, which is why it is typed once more.
    test::clickTool(b, "reload");
    QCOMPARE(b.lbl客戶簡稱->text(), QString("乙印刷"));
    typeOver(b.txt品名, "掛曆");
    ui->clear();
    save(b);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", kUpdated}));
    QCOMPARE(stored("098120001", "品名"), QString("掛曆"));
    // Makes the second window active again so that it receives the keys. It still shows the order
    // as it was before the delete.
    open(other);
    typeOver(other.txt品名, "海報");
    ui->clear();
    save(other);
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(stored("098120001", "品名"), QString("掛曆"));
  }

  // ---- Display ------------------------------------------------------------------------------------

  void aPricedOrderKeepsItsCustomer() {
    storeOrder("098120001");
    // 'V' marks the order as priced. V99 names no vendor and D01 is a driver on file, which gives
    // one look-up that fails and one that succeeds.
    db->execute("UPDATE [訂單作業] SET [送貨] = 'V', [經辦] = '林', [載紙地點] = 'V99', [載紙司機] = 'D01'");
    // The amount ends in .5 to show the rounding to whole units: 1234567.5 is displayed as
    // 1,234,568. The extra charge of 0 must keep its label hidden.
    db->execute("INSERT INTO [訂單送貨] ([訂單單號], [小計], [另計金額]) VALUES ('098120001', 1234567.5, 0)");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    QVERIFY(w.line送貨->isVisible());
    // Once an order is priced its customer can no longer be changed, neither in the box nor
    // through the look-up button.
    QVERIFY(是否鎖定(w.txt客戶代號));
    QVERIFY(!w.scmd客戶代號->isEnabled());
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    // Closing day and tax rate are set by displaying an order too, not just by picking a customer.
    QCOMPARE(g結帳日, QString("25"));
    QCOMPARE(g發票稅率, 5.0);
    QCOMPARE(w.lbl金額->text(), QString("金額：1,234,568 元"));
    QVERIFY(w.lbl金額->isVisible());
    QVERIFY(!w.lbl另計->isVisible());
    QCOMPARE(w.lbl經辦->text(), QString("經辦：林"));
    // A pick-up place no vendor has any more shows empty; the driver shows.
    QCOMPARE(w.txt載紙地點->text(), QString());
    QCOMPARE(w.lbl載紙司機->text(), QString("王司機"));
    QVERIFY(qn::common::工具列按鍵(w.Toolbar2, "複製訂單")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txt訂單日期));
  }

  void pageUpOnTheFirstOrderKeepsTheBoxesReadOnly() {
    storeOrder("098120001");
    frm訂單作業系統 w;
    open(w);
    w.按鈕("edit")->trigger();
    ui->clear();
    // With a single order there is nowhere to move to. The message must come alone, and the failed
    // move must not unlock the boxes or empty them.
    press(w, Qt::Key_PageUp);
    QCOMPARE(ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    QVERIFY(是否鎖定(w.txt訂單單號));
    QVERIFY(是否鎖定(w.txt完工數量));
    QCOMPARE(w.txt訂單單號->text(), QString("098120001"));
  }

  // The date comes from the fixed clock. The second click shows that a date already in the box is
  // left as it is.
  void aClickIntoAnEmptyCompletionDateGivesToday() {
    frm訂單作業系統 w;
    open(w);
    QTest::mouseClick(w.txt完工日期, Qt::LeftButton);
    QCOMPARE(w.txt完工日期->text(), QString("0981221"));
    w.txt完工日期->setText("0981201");
    QTest::mouseClick(w.txt完工日期, Qt::LeftButton);
    QCOMPARE(w.txt完工日期->text(), QString("0981201"));
  }

  // ---- Partner look-ups ----------------------------------------------------------------------------

  // The exact code or short name of a vendor of any kind is taken without the look-up.
  void anExactPartnerSkipsTheLookUp() {
    frm訂單作業系統 w;
    open(w);
    // Expected not to be used. If a vendor look-up did open, this closes it and counts it, so the
    // test fails on the count instead of hanging in a modal window.
    ModalCatcher<vendors::frm廠商輔助視窗> lookup([](vendors::frm廠商輔助視窗& l) { l.reject(); });
    typeOver(w.txt載紙地點, "V03");
    QTest::keyClick(w.txt載紙地點, Qt::Key_Return);
    QCOMPARE(w.lbl載紙地點->text(), QString("一般廠"));
    // Found by short name, the vendor also fills in its code and address. For the driver below,
    // the name typed into the box is replaced by the code.
    typeOver(w.txt廠商簡稱, "下游廠");
    QTest::keyClick(w.txt廠商簡稱, Qt::Key_Return);
    QCOMPARE(w.txt廠商代號->text(), QString("V02"));
    QCOMPARE(w.lbl廠商地址->text(), QString("台中市"));
    typeOver(w.txt載紙司機, "王司機");
    QTest::keyClick(w.txt載紙司機, Qt::Key_Return);
    QCOMPARE(w.txt載紙司機->text(), QString("D01"));
    QCOMPARE(lookup.shown, 0);
    // An empty box does nothing.
    w.txt載紙地點->clear();
    QTest::keyClick(w.txt載紙地點, Qt::Key_Return);
    QCOMPARE(lookup.shown, 0);
  }

  void anUnknownPartnerOpensTheLookUpAndStaysUnconfirmed() {
    frm訂單作業系統 w;
    open(w);
    QString condition;
    ModalCatcher<vendors::frm廠商輔助視窗> lookup([&](vendors::frm廠商輔助視窗& l) {
      // The global is read while the look-up is open: it carries the typed text over as the search
      // condition.
      condition = g輔助視窗條件;
      l.reject();
    });
    typeOver(w.txt載紙地點, "ZZ");
    QTest::keyClick(w.txt載紙地點, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(condition, QString("ZZ"));
    // The text stays in the box while the label next to it is empty. The empty label is the sign
    // of an unconfirmed entry.
    QCOMPARE(w.txt載紙地點->text(), QString("ZZ"));
    QCOMPARE(w.lbl載紙地點->text(), QString());
    // The save drops it.
    pickCustomer(w, "C001");
    save(w);
    QCOMPARE(stored("098120001", "載紙地點"), QString());
  }

  // A code that names no driver opens the look-up; Esc there brings the
  // clerk back to the box with his code selected, so the code typed next
  // replaces it, and not the text of the box after it.
  void escInTheDriverLookUpGoesBackToTheBox() {
    frm訂單作業系統 w;
    open(w);
    // This is the box that follows the driver box. Its value reveals whether the focus wrongly
    // moved on and the next keys landed there.
    typeOver(w.txt進紙數量, "3000");
    int shown = 0;
    ModalCatcher<vendors::frm司機輔助視窗> lookup([&](vendors::frm司機輔助視窗& l) {
      ++shown;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
    });
    typeOver(w.txt載紙司機, "1");
    QTest::keyClick(w.txt載紙司機, Qt::Key_Return);
    QCOMPARE(shown, 1);
    // Asks the window, not the application, for its focus widget, so the result does not depend on
    // the window being active again after the look-up has closed.
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt載紙司機));
    QCOMPARE(w.txt載紙司機->selectedText(), QString("1"));
    // The keys replace the selected "1". Without the selection the box would end up holding both
    // texts, and no driver would match.
    test::typeKeys(w.txt載紙司機, "D01");
    QTest::keyClick(w.txt載紙司機, Qt::Key_Return);
    QCOMPARE(w.txt載紙司機->text(), QString("D01"));
    QCOMPARE(w.lbl載紙司機->text(), QString("王司機"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt進紙數量));
    QCOMPARE(w.txt進紙數量->text(), QString("3000"));
  }

  void theCustomerLookUpSetsTheBillingValues() {
    frm訂單作業系統 w;
    open(w);
    ModalCatcher<customers::frm客戶輔助視窗> lookup([](customers::frm客戶輔助視窗& l) {
      // 0000 標準, 甲印刷, 乙印刷: the third row.
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    // In the customer box Enter on an empty box opens the look-up, while in the pick-up place box
    // it does nothing.
    w.txt客戶代號->clear();
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
    // These are the values of C002 from init(); the first customer would have given 25 and 5.
    QCOMPARE(g結帳日, QString("31"));
    QCOMPARE(g發票稅率, 0.0);
    // Editing the box again drops the confirmation.
    typeOver(w.txt客戶代號, "C00");
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
  }

  // ---- Delete ----------------------------------------------------------------------------------------

  void aDeleteIsRefusedWhileADeliveryNoteCarriesTheOrder() {
    storeOrder("098120001");
    db->execute("INSERT INTO [訂單送貨] ([訂單單號]) VALUES ('098120001')");
    // This line on a delivery note is what blocks the delete. The 訂單送貨 row alone does not: the
    // next test deletes an order that has one.
    db->execute("INSERT INTO [送貨明細] ([訂單單號], [送貨單號], [序]) VALUES ('098120001', 'S1', 1)");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    ui->clear();
    press(w, Qt::Key_F3);
    // The question comes first and the refusal after it. Neither the order nor its 訂單送貨 row may be
    // gone afterwards.
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "因為此筆訂單資料包含相關送貨資料紀錄, 故無法刪除紀錄!"}));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單作業]"), QString("1"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單送貨]"), QString("1"));
  }

  // Priced with 30 of a material whose stock is 100: the delete gives the 30
  // back as stored, whatever the hidden box holds by then.
  void aDeleteGivesTheStoredMaterialBack() {
    storeOrder("098120001");
    // Gives the window an order to move to after the delete.
    storeOrder("098120002");
    db->execute("UPDATE [訂單作業] SET [物料代號] = 'M1', [原出庫數量] = 30 WHERE [訂單單號] = '098120001'");
    db->execute("INSERT INTO [物料資料] ([物料代號], [庫存]) VALUES ('M1', '100')");
    db->execute("INSERT INTO [訂單送貨] ([訂單單號]) VALUES ('098120001')");
    db->execute("INSERT INTO [物料出庫] ([出庫代號], [訂單單號]) VALUES ('X1', '098120001')");
    db->execute("INSERT INTO [訂單另計] ([訂單單號], [序]) VALUES ('098120001', 1)");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    QCOMPARE(w.txt原出庫數量->text(), QString("30"));
    // Puts a wrong amount in the hidden box. The stock must become 100 + 30 = 130; a delete that
    // trusted the box would give 1099.
    w.txt原出庫數量->setText("999");
    ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(ui->texts().value(1), QString("資料刪除完畢!"));
    QCOMPARE(db->scalar("SELECT [庫存] FROM [物料資料]"), QString("130"));
    for (const char* table : {"訂單作業", "訂單送貨", "訂單另計", "物料出庫"})
      QCOMPARE(db->scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [訂單單號] = '098120001'").arg(table)), QString("0"));
    QCOMPARE(w.目前代號(), QString("098120002"));
  }

  // A change of the order moves no material: its columns stay as stored.
  void aChangeLeavesTheStockAlone() {
    storeOrder("098120001");
    // Amounts chosen to expose needless arithmetic: in binary floating point 0.2 + 0.1 - 0.1 comes
    // to 0.20000000000000004, so giving the material back and taking it out again would leave a
    // changed stock.
    db->execute("UPDATE [訂單作業] SET [物料代號] = 'M1', [原出庫數量] = 0.1");
    db->execute("INSERT INTO [物料資料] ([物料代號], [庫存]) VALUES ('M1', '0.2')");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    typeOver(w.txt品名, "海報");
    save(w);
    QCOMPARE(db->scalar("SELECT [庫存] FROM [物料資料]"), QString("0.2"));
    QCOMPARE(stored("098120001", "原出庫數量"), QString("0.1"));
  }

  // ---- Copy ------------------------------------------------------------------------------------------

  void copy_data() {
    // A null string leaves the dialog's proposal as it is, while "" is empty but not null and so
    // clears the box. copy() tells the two apart with isNull().
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::newRow("the proposal") << QString() << QString() << "訂單複製完畢!";
    QTest::newRow("a number that exists") << "098120001" << QString() << "新訂單單號重複!";
    QTest::newRow("an empty number") << "" << QString() << "「新訂單單號」欄位不可為空白!";
    QTest::newRow("a bad date") << QString() << "0981399" << "「新訂單日期」日期輸入錯誤!";
  }
  void copy() {
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, message);
    storeOrder("098120001");
    // Fills the source with things a copy must not take over (marks, completion, the customer's
    // own order number) and things it must (the vendor, the remark, the product).
    db->execute("UPDATE [訂單作業] SET [送貨] = 'V', [送貨狀態] = 'Y', [完工日期] = '0981218', [完工數量] = 9, "
                "[客戶單號] = 'PO-7', [廠商代號] = 'V02', [廠商簡稱] = '下游廠', [備註] = '  亮一點'");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    ModalCatcher<orders::frm複製訂單> dialog([&](orders::frm複製訂單& d) {
      // The proposal is the next free number of the month and today's date, not the date of the
      // source order.
      QCOMPARE(d.txt訂單單號->text(), QString("098120002"));
      QCOMPARE(d.txt訂單日期->text(), QString("0981221"));
      if (!number.isNull()) d.txt訂單單號->setText(number);
      if (!date.isNull()) d.txt訂單日期->setText(date);
      QTest::mouseClick(d.scmd複製, Qt::LeftButton);
    });
    ui->clear();
    qn::common::工具列按鍵(w.Toolbar2, "複製訂單")->trigger();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(ui->texts().value(0), message);
    // A refused copy leaves the source as the only order; the checks below apply to the accepted
    // copy alone.
    if (message != "訂單複製完畢!") {
      QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單作業]"), QString("1"));
      return;
    }
    QCOMPARE(ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(w.txt訂單單號->text(), QString("098120002"));
    // The copy starts as an order not yet worked on: status N, quantity 0, and NULL for the mark,
    // the completion date and the customer's order number.
    QCOMPARE(stored("098120002", "送貨狀態"), QString("N"));
    QCOMPARE(typeOf("098120002", "送貨"), QString("null"));
    QCOMPARE(typeOf("098120002", "完工日期"), QString("null"));
    QCOMPARE(typeOf("098120002", "客戶單號"), QString("null"));
    QCOMPARE(stored("098120002", "完工數量"), QString("0"));
    QCOMPARE(stored("098120002", "廠商簡稱"), QString("下游廠"));
    // The source remark begins with two blanks and the copy's does not, unlike a remark typed into
    // the window and saved.
    QCOMPARE(db->scalar("SELECT '[' || [備註] || ']' FROM [訂單作業] WHERE [訂單單號] = '098120002'"), QString("[亮一點]"));
    QCOMPARE(stored("098120002", "品名"), QString("月曆"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單送貨]"), QString("0"));
  }

  // The dialog was really shown, as the count proves, and leaving it by its cancel button adds no
  // order.
  void aCancelledCopyStoresNothing() {
    storeOrder("098120001");
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    ModalCatcher<orders::frm複製訂單> dialog([](orders::frm複製訂單& d) { QTest::mouseClick(d.scmd取消, Qt::LeftButton); });
    qn::common::工具列按鍵(w.Toolbar2, "複製訂單")->trigger();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單作業]"), QString("1"));
  }

  // ---- The second toolbar ------------------------------------------------------------------------------

  // The pick-list key, the pick-list window closed after an entry was added
  // there: the lists offer it, and every box keeps what it showed, of the
  // lists or not (a delivery's machine), on an order shown or a new one
  // typed. The save then stores the one change the clerk made with all
  // three, and nothing more is said.
  void thePickListKeyKeepsWhatTheBoxesShow_data() {
    QTest::addColumn<bool>("newOrder");
    QTest::newRow("an order shown") << false;
    QTest::newRow("a new order typed") << true;
  }
  void thePickListKeyKeepsWhatTheBoxesShow() {
    QFETCH(bool, newOrder);
    // Adds 對開 and 霧油 to the lists. The machine B機 used below stays out of them, so the test covers
    // values with and without a list entry.
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-002', 'A-上光尺寸', '對開'), "
                "('B-002', 'B-上光種類', '霧油')");
    // Makes the pick-list window known before the toolbar key is used to open it.
    qn::picklists::registerWindows();
    const QString number = "098120001";
    if (!newOrder) {
      storeOrder(number);
      // Stores the same three values that the other data row types in, so both rows can share the
      // comparisons below.
      db->execute("UPDATE [訂單作業] SET [上光尺寸] = '對開', [上光種類] = '霧油', [機別] = 'B機', [客戶單號] = 'PO-1'");
    }
    frm訂單作業系統 w;
    open(w);
    if (newOrder) {
      pickCustomer(w, "C001");
      typeOver(w.txt品名, "月曆");
      for (auto [box, text] : {std::pair{w.cbo上光尺寸, "對開"}, {w.cbo上光種類, "霧油"}, {w.cbo機別, "B機"}}) {
        box->setFocus();
        typeOver(box->lineEdit(), QString::fromUtf8(text));
      }
    } else {
      test::clickTool(w, "edit");
      QCOMPARE(w.txt訂單單號->text(), number);
    }
    // Called before the key is used, after the pick-list window has closed and after the save; the
    // three results must be the same.
    const auto boxes = [&] {
      return QStringList{w.cbo上光尺寸->currentText(), w.cbo上光種類->currentText(), w.cbo機別->currentText()};
    };
    QCOMPARE(boxes(), (QStringList{"對開", "霧油", "B機"}));
    {
      ModalCatcher<picklists::frm片語基本資料> lists([this](picklists::frm片語基本資料& l) {
        // Stored while the pick-list window is open, so the order window can offer 菊對 only if it
        // reads its lists again afterwards. That refilling is the moment when the boxes could lose
        // their text.
        db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-003', 'A-上光尺寸', '菊對')");
        l.close();
      });
      QAction* key = qn::common::工具列按鍵(w.Toolbar2, "片語資料");
      // Clicks the button itself, as a clerk does, instead of triggering its action. The block
      // around it ends the catcher before the save.
      QTest::mouseClick(w.Toolbar2->widgetForAction(key), Qt::LeftButton);
      QCOMPARE(lists.shown, 1);
    }
    QVERIFY(w.cbo上光尺寸->findText("菊對") >= 0);
    QCOMPARE(boxes(), (QStringList{"對開", "霧油", "B機"}));
    typeOver(w.txt客戶單號, "PO-77");
    ui->clear();
    save(w);
    // Compares the last text because an update asks its question first, whereas an insert reports
    // straight away.
    QCOMPARE(ui->lastText(), newOrder ? kNew : kUpdated);
    QStringList kept;
    for (const char* column : {"上光尺寸", "上光種類", "機別", "客戶單號", "品名"}) kept << stored(number, column);
    QCOMPARE(kept, (QStringList{"對開", "霧油", "B機", "PO-77", "月曆"}));
    QCOMPARE(boxes(), (QStringList{"對開", "霧油", "B機"}));
  }

  void aLinkWithoutTheRightSaysSo() {
    qn::picklists::registerWindows();
    // The fourth position is '0' and the rest are '1'. The test before opens the same window with
    // all positions set, so the refusal comes from this one character.
    g基本資料權限 = "1110111111";
    frm訂單作業系統 w;
    open(w);
    qn::common::工具列按鍵(w.Toolbar2, "片語資料")->trigger();
    QCOMPARE(ui->lastText(), QString("你的權限無法使用該項功能!"));
    QCOMPARE(ui->lastTitle(), QString("訊息"));
  }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a .cpp file, so its generated code has to be included at the end.
QTEST_MAIN(TestOrderWindow)
#include "test_orderwindow.moc"
