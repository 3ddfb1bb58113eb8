// Saving, editing and deleting delivery notes in the window, as a clerk
// does it from the keyboard, and what the notes leave in the orders, their
// pricing lines and the customers' receivable months: the posting works on
// the note as stored, read inside the save's transaction, whatever another
// workstation did since the window showed it.
#include <QtTest>

#include "deliveries/lookups.h"
#include "deliveries/posting.h"
#include "platform/grid/listgrid.h"
#include "tests/common/modal.h"
#include "tests/deliveries/deliveryfixture.h"
#include "tests/support/rows.h"

using namespace qn;
using qn::common::模式;
using qn::deliveries::frm送貨作業系統;
using qn::deliveries::frm訂單輔助視窗_送貨;
using qn::test::DeliveryHands;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
const QString kSaved = "資料儲存完畢!";
const QString kUpdated = "資料更新完畢!";
const QString kNoOrder = "\n此送貨單沒有任何送貨的訂單(沒有完工數量的明細), 訂單仍為未送貨!";
}  // namespace

class TestDeliveryPosting : public QObject {
  Q_OBJECT
  test::DeliveryData d;

  // C001's price list: 亮油 全開 2.5 (minimum 100), the 2K row of 亮油 with
  // its floor 500 and minimum 800, a 25*35 row whose price never counts but
  // whose minimum does, plate fee 1500, partial 600, full-sheet 亮油 1200.
  // The default list 0000 has 全開 at 9.9, which no delivery reads.
  void priceList() {
    d.price("C001", "亮油", "全開", "單面", 2.5, 0, 100);
    d.price("C001", "亮油", "2K", "單面", 3, 500, 800);
    d.price("C001", "亮油", "25*35", "單面", 99, 0, 300000);
    d.price("C001", "版費", "", "單面", 1500);
    d.price("C001", "局部", "", "單面", 600);
    d.price("0000", "亮油", "全開", "單面", 9.9, 0, 0);
    d.price("0000", "亮油", "4K", "單面", 9.9, 0, 0);
    d.fullSheet("C001", "亮油", 1200);
  }
  void threeOrders() {
    d.order("098120001", "C001", "全開", "亮油", "單面", "1000", "下游廠", "A機");
    d.order("098120002", "C001", "25*35", "亮油", "雙面", "500");
    d.order("098120003", "C001", "4K", "亮油", "單面", "");
  }
  QString count(const QString& sql, const db::Params& p = {}) { return d.db->scalar(sql, p); }

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- A new note -------------------------------------------------------------------------------

  void aNoteOfThreeOrdersPostsThem() {
    priceList();
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.目前模式(), 模式::新增);
    DeliveryHands h(w);
    h.customer("C001");
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    typeOver(w.txt備註1, "小心輕放");
    h.line(1, "098120001", "1000");
    h.type(1, 8, "B機");
    h.line(2, "098120002", "500");
    h.line(3, "098120003", "30");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(count("SELECT [客戶代號] || '|' || [送貨日期] || '|' || [備註1] FROM [送貨資料] WHERE [送貨單號] = '098120001'"),
             QString("C001|0981221|小心輕放"));
    QCOMPARE(d.lines("098120001"),
             (QStringList{"1|098120001|1000|1000|B機||", "2|098120002|500|500|||", "3|098120003|30|30|||"}));
    // Every order delivered on the note's date with its finished quantity.
    for (const char* o : {"098120001", "098120002", "098120003"}) {
      QCOMPARE(d.orderValue(o, "送貨狀態"), QString("Y"));
      QCOMPARE(d.orderValue(o, "送貨日期"), QString("0981221"));
      QCOMPARE(d.pricing(o, "請款年月"), QString("09901"));  // the 21st is after the closing day 20
      QCOMPARE(d.pricing(o, "另計"), QString("N"));
      QCOMPARE(d.pricing(o, "另計金額"), QString("0"));
    }
    // A named size from the customer's own row; its minimum is below the amount.
    QCOMPARE(d.pricing("098120001", "單價"), QString("2.5"));
    QCOMPARE(d.pricing("098120001", "小計"), QString("2500"));
    QCOMPARE(d.pricing("098120001", "車別"), QString("B機"));
    QCOMPARE(d.orderValue("098120001", "機別"), QString("B機"));
    // 25*35 by the full-sheet formula (224.359), doubled (448.718), raised to
    // the 2K floor; its minimum from its own row.
    QCOMPARE(d.pricing("098120002", "單價"), QString("500"));
    QCOMPARE(d.pricing("098120002", "小計"), QString("300000"));
    QCOMPARE(d.pricing("098120002", "上光面數"), QString("雙面"));
    // A size the customer's list does not hold prices at 0 (the default list is not read).
    QCOMPARE(d.pricing("098120003", "單價"), QString("0"));
    QCOMPARE(d.pricing("098120003", "小計"), QString("0"));
    // An amount above 0 finishes and prices the order; 0 leaves both as they were.
    QCOMPARE(d.orderValue("098120001", "完工日期"), QString("0981221"));
    QCOMPARE(d.orderValue("098120001", "送貨"), QString("V"));
    QCOMPARE(d.orderValue("098120003", "完工日期"), QString("<null>"));
    QCOMPARE(d.orderValue("098120003", "送貨"), QString());
    QCOMPARE(d.orderValue("098120003", "完工數量"), QString("30"));
    QCOMPARE(d.orderValue("098120003", "機別"), QString());
    QCOMPARE(count("SELECT [客戶代號] || '|' || [請款年月] FROM [客戶帳款]"), QString("C001|09901"));
    QCOMPARE(count("SELECT [已收金額] FROM [客戶帳款]"), QString("0"));
    // The window shows the note it saved.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt送貨單號->text(), QString("098120001"));
    QCOMPARE(w.fml明細->cellText(3, 1), QString("098120003"));
  }

  // A price the order already has stays; its amount, month and plate fee are
  // worked out again and its extra charges stay.
  void anOrderAlreadyPricedKeepsItsPrice() {
    priceList();
    d.order("098120001", "C001", "", "局部", "單面", "3");
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [單價], [小計], [另計], [另計金額], [備註]) "
                  "VALUES ('098120001', '09811', 2.5, 1, 'Y', 77, '舊備註')");
    test::insertRow(*d.db, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09901"}, {"已收金額", 55}});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120001", "3");
    h.save();
    QCOMPARE(d.pricing("098120001", "單價"), QString("2.5"));
    QCOMPARE(d.pricing("098120001", "小計"), QString("8"));  // 7.5, halves away from zero
    QCOMPARE(d.pricing("098120001", "請款年月"), QString("09901"));
    QCOMPARE(d.pricing("098120001", "另計金額"), QString("77"));
    QCOMPARE(d.pricing("098120001", "另計"), QString("Y"));
    QCOMPARE(d.pricing("098120001", "備註"), QString());
    QCOMPARE(d.pricing("098120001", "版費"), QString("600"));
    QCOMPARE(count("SELECT [已收金額] FROM [客戶帳款] WHERE [請款年月] = '09901'"), QString("55"));
    QCOMPARE(count("SELECT COUNT(*) FROM [客戶帳款]"), QString("1"));
  }

  // A line without a finished quantity is not stored and moves nothing; a
  // note without any is stored as a header alone once the clerk says so, and
  // the saved message says it delivers no order.
  void linesWithoutQuantityAreNotStored() {
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C002");
    h.customer("C001");
    w.txt送貨日期->clear();
    h.type(1, 1, "098120001");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"第1列「完工數量」為0, 此列不會存檔, 確定存檔?", kSaved + kNoOrder}));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("1"));
    QCOMPARE(count("SELECT IFNULL([送貨日期], '<null>') FROM [送貨資料]"), QString());
    QCOMPARE(d.lines("098120001"), QStringList{});
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("N"));
    QCOMPARE(count("SELECT COUNT(*) FROM [訂單送貨]"), QString("0"));
  }

  // The clerk's road: the order picked with F9 and Enter in its look-up, the
  // finished quantity typed, and F8 pressed while the quantity is still in
  // the cell's editor. The typed quantity is the one stored.
  void aQuantityStillBeingTypedIsSaved() {
    priceList();
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.click(1, 1);
    {
      ModalCatcher<frm訂單輔助視窗_送貨> picker([&](frm訂單輔助視窗_送貨& l) {
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      QTest::keyClick(h.focused(), Qt::Key_F9);
      QCOMPARE(picker.shown, 1);
    }
    QCOMPARE(w.fml明細->cellText(1, 1), QString("098120002"));
    QCOMPARE(w.fml明細->cellText(1, 7), QString());
    h.click(1, 7);
    typeKeys(h.focused(), "12.5");
    QVERIFY(w.fml明細->isEditing());
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.lines("098120001"), QStringList{"1|098120002|500|12.5|||"});
    QCOMPARE(d.orderValue("098120002", "送貨狀態"), QString("Y"));
    QCOMPARE(d.orderValue("098120002", "完工數量"), QString("12.5"));
  }

  // Lines that name an order but have no finished quantity: the save names
  // their rows before writing; No stores nothing and keeps the note on
  // screen, Yes stores the other lines.
  void linesWithoutQuantityAreNamedBeforeTheSave_data() {
    QTest::addColumn<QStringList>("finished");  // lines 1 to 3: orders 098120001 to 098120003
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("stored");  // the note's lines; empty when no note is stored
    QTest::addColumn<QString>("saved");       // the last message
    const QString one = "第1列「完工數量」為0, 此列不會存檔, 確定存檔?";
    const QString two = "第2、3列「完工數量」為0, 這些列不會存檔, 確定存檔?";
    QTest::newRow("one empty, no") << QStringList{""} << false << one << QStringList{} << one;
    QTest::newRow("one typed 0, no") << QStringList{"0"} << false << one << QStringList{} << one;
    QTest::newRow("two of three empty, no") << QStringList{"5", "", "0"} << false << two << QStringList{} << two;
    QTest::newRow("two of three empty, yes")
        << QStringList{"5", "", "0"} << true << two << QStringList{"1|098120001|1000|5|A機||"} << kSaved;
  }
  void linesWithoutQuantityAreNamedBeforeTheSave() {
    QFETCH(QStringList, finished);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, stored);
    QFETCH(QString, saved);
    priceList();
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    for (int i = 0; i < finished.size(); ++i) {
      h.type(i + 1, 1, QString("09812000%1").arg(i + 1));
      if (!finished[i].isEmpty()) h.type(i + 1, 7, finished[i]);
    }
    d.ui->clear();
    d.ui->answer(yes ? ui::Answer::Yes : ui::Answer::No);
    h.save();
    QCOMPARE(d.ui->texts().value(0), question);
    QCOMPARE(d.ui->lastText(), saved);
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString(yes ? "1" : "0"));
    QCOMPARE(d.lines("098120001"), stored);
    QCOMPARE(count("SELECT COUNT(*) FROM [訂單作業] WHERE [送貨狀態] = 'Y'"), QString::number(stored.size()));
    if (!yes) {
      // The note stays on screen as typed, the first unstored row's quantity current.
      QCOMPARE(w.目前模式(), 模式::新增);
      QCOMPARE(w.fml明細->cellText(1, 1), QString("098120001"));
      QCOMPARE(w.fml明細->row(), finished.size() == 1 ? 1 : 2);
      QCOMPARE(w.fml明細->col(), 7);
    }
  }

  // A quantity typed on a row without an order is refused, naming the row.
  void aQuantityWithoutAnOrderIsRefused() {
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120001", "5");
    h.click(1, 1);
    QTest::keyClick(h.focused(), Qt::Key_Delete);
    QCOMPARE(w.fml明細->cellText(1, 1), QString());
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"第1列「訂單單號」不可為空白!"});
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("0"));
    // The posting refuses such a line as stored too, naming its row.
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [送貨日期], [客戶代號]) VALUES ('098120009', '0981221', 'C001')");
    d.db->execute("INSERT INTO [送貨明細] ([訂單單號], [數量], [序], [送貨單號]) VALUES ('', 5, 2, '098120009')");
    db::Connection c(g連線字串);
    try {
      deliveries::過帳送貨單(c, c.query("SELECT * FROM [送貨資料] WHERE [送貨單號] = '098120009'"),
                             c.query("SELECT * FROM [送貨明細] WHERE [送貨單號] = '098120009'"), 1);
      QFAIL("posted a line without an order");
    } catch (const db::Error& e) {
      QCOMPARE(e.text(), QString("第2列沒有訂單單號, 無法送貨!"));
    }
  }

  // ---- Edits and deletes reverse what is stored ----------------------------------------------------

  // Meanwhile another workstation put a fourth order on the note: the save
  // of the stale screen writes nothing. Shown again, the note has the
  // fourth order; the clerk drops the second and the fourth and adds a third.
  void anEditReversesTheStoredLines() {
    priceList();
    threeOrders();
    d.order("098120004", "C001", "全開", "亮油", "單面", "8");
    d.storedNote("098120001", "C001", {"098120001", "098120002"});
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [單價], [小計]) VALUES ('098120002', '09812', 3, 30)");
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    QCOMPARE(w.txt送貨單號->text(), QString("098120001"));
    QCOMPARE(w.fml明細->cellText(2, 1), QString("098120002"));
    // Another workstation adds order 4 to the note after the window showed it.
    d.db->execute("INSERT INTO [送貨明細] ([訂單單號], [數量], [序], [送貨單號]) VALUES ('098120004', 8, 3, '098120001')");
    d.db->execute("UPDATE [訂單作業] SET [送貨狀態] = 'Y', [送貨日期] = '0981215' WHERE [訂單單號] = '098120004'");
    DeliveryHands h(w);
    h.click(2, 1);
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QCOMPARE(w.fml明細->cellText(2, 1), QString());
    h.line(2, "098120003", "5");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(d.lines("098120001").size(), 3);
    QCOMPARE(d.orderValue("098120003", "送貨狀態"), QString("N"));
    QCOMPARE(d.orderValue("098120004", "送貨狀態"), QString("Y"));
    QCOMPARE(w.fml明細->cellText(2, 1), QString("098120003"));

    test::clickTool(w, "reload");
    QCOMPARE(w.fml明細->cellText(3, 1), QString("098120004"));
    for (int drop = 0; drop < 2; ++drop) {
      h.click(2, 1);
      QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    }
    QCOMPARE(w.fml明細->cellText(2, 1), QString());
    h.line(2, "098120003", "5");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", kUpdated}));
    QCOMPARE(d.lines("098120001"), (QStringList{"1|098120001|10|10|||", "2|098120003|5|5|||"}));
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("Y"));
    QCOMPARE(d.orderValue("098120003", "送貨狀態"), QString("Y"));
    QCOMPARE(d.orderValue("098120003", "送貨日期"), QString("0981215"));
    for (const char* gone : {"098120002", "098120004"}) {
      QCOMPARE(d.orderValue(gone, "送貨狀態"), QString("N"));
      QCOMPARE(d.orderValue(gone, "送貨日期"), QString("<null>"));
    }
    // A removed order keeps its pricing line.
    QCOMPARE(d.pricing("098120002", "小計"), QString("30"));
  }

  void aDeleteMakesTheStoredOrdersUndelivered() {
    threeOrders();
    d.storedNote("098120001", "C001", {"098120001"});
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [單價], [小計]) VALUES ('098120001', '09812', 3, 30)");
    test::insertRow(*d.db, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09812"}, {"已收金額", 0}});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    d.db->execute("INSERT INTO [送貨明細] ([訂單單號], [數量], [序], [送貨單號]) VALUES ('098120002', 8, 2, '098120001')");
    d.db->execute("UPDATE [訂單作業] SET [送貨狀態] = 'Y' WHERE [訂單單號] = '098120002'");
    // The stale screen deletes nothing; shown again, the note goes with
    // both its orders.
    d.ui->clear();
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨明細]"), QString("2"));
    QCOMPARE(d.orderValue("098120002", "送貨狀態"), QString("Y"));
    test::clickTool(w, "reload");
    d.ui->clear();
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(),
             (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("0"));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨明細]"), QString("0"));
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("N"));
    QCOMPARE(d.orderValue("098120002", "送貨狀態"), QString("N"));
    QCOMPARE(d.pricing("098120001", "小計"), QString("30"));
    QCOMPARE(count("SELECT COUNT(*) FROM [客戶帳款]"), QString("1"));
  }

  // An order the note finishes leaves the machine schedule in the save; one
  // it leaves unfinished (no amount) keeps its place. Deleting the note
  // leaves the order finished, so it stays off the schedule.
  void theOrdersANoteFinishesLeaveTheSchedule() {
    priceList();
    threeOrders();
    for (const char* o : {"098120001", "098120003"})
      test::insertRow(*d.db, "排程作業", {{"訂單單號", o}, {"機別", "A"}, {"序", 1}, {"排序", 1}});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120001", "1000");
    h.line(2, "098120003", "30");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.orderValue("098120001", "完工日期"), QString("0981221"));
    QCOMPARE(count("SELECT group_concat([訂單單號]) FROM [排程作業]"), QString("098120003"));
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("N"));
    QCOMPARE(d.orderValue("098120001", "完工日期"), QString("0981221"));
    QCOMPARE(count("SELECT group_concat([訂單單號]) FROM [排程作業]"), QString("098120003"));
  }

  void noToTheDeleteQuestionChangesNothing() {
    threeOrders();
    d.storedNote("098120001", "C001", {"098120001"});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    d.ui->answer(ui::Answer::No);
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨明細]"), QString("1"));
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("Y"));
  }

  // A renumbered note moves to its new number; a number another note has is refused.
  void aRenumberedNoteMovesWithItsLines() {
    threeOrders();
    d.storedNote("098120001", "C001", {"098120001"});
    d.storedNote("098120005", "C001", {"098120002"});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    QCOMPARE(w.txt送貨單號->text(), QString("098120005"));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt送貨單號->text(), QString("098120001"));
    QTest::mouseClick(w.txt送貨單號, Qt::LeftButton);
    QCOMPARE(d.ui->lastText(), QString("確定修改送貨單號?"));
    typeOver(w.txt送貨單號, "098120005");
    d.ui->clear();
    DeliveryHands(w).save();
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(d.ui->lastText(), QString("送貨單號重複!"));
    QCOMPARE(d.lines("098120001").size(), 1);
    typeOver(w.txt送貨單號, "098120009");
    d.ui->clear();
    DeliveryHands(w).save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", kUpdated}));
    QCOMPARE(d.lines("098120001"), QStringList{});
    QCOMPARE(d.lines("098120009"), QStringList{"1|098120001|10|10|||"});
    QCOMPARE(d.orderValue("098120001", "送貨狀態"), QString("Y"));
    QCOMPARE(w.txt送貨單號->text(), QString("098120005"));  // the first note after a renumbering
  }

  // ---- Refusals ------------------------------------------------------------------------------------

  // What another workstation does between typing and saving, and what the save then says.
  void refusals_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("message");
    QTest::newRow("delivered on another note")
        << "INSERT INTO [送貨資料] ([送貨單號], [客戶代號]) VALUES ('098110007', 'C001');"
           "INSERT INTO [送貨明細] ([訂單單號], [數量], [序], [送貨單號]) VALUES ('098120001', 1, 1, '098110007');"
           "UPDATE [訂單作業] SET [送貨狀態] = 'Y' WHERE [訂單單號] = '098120001'"
        << "訂單單號「098120001」已在送貨單號「098110007」送貨, 無法重複送貨!";
    QTest::newRow("another customer's order") << "UPDATE [訂單作業] SET [客戶代號] = 'C002' WHERE [訂單單號] = '098120001'"
                                              << "訂單單號「098120001」不是客戶「C001」的訂單, 無法送貨!";
    QTest::newRow("order gone") << "DELETE FROM [訂單作業] WHERE [訂單單號] = '098120001'"
                                << "訂單單號「098120001」不存在, 無法送貨!";
    QTest::newRow("customer gone") << "DELETE FROM [客戶資料] WHERE [客戶代號] = 'C001'"
                                   << "客戶代號「C001」已不存在, 無法過帳!";
  }
  void refusals() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, message);
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120002", "5");
    h.line(2, "098120001", "5");
    for (const QString& s : meanwhile.split(';')) d.db->execute(s);
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.ui->lastText(), message);
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料] WHERE [送貨單號] LIKE '09812%'"), QString("0"));
    QCOMPARE(d.orderValue("098120002", "送貨狀態"), QString("N"));
    QCOMPARE(count("SELECT COUNT(*) FROM [訂單送貨]"), QString("0"));
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  // The same order twice among the lines: refused naming it, before anything is written.
  void anOrderTwiceOnTheNoteIsRefused() {
    threeOrders();
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120001", "5");
    h.line(2, "098120002", "5");
    h.line(3, "098120001", "2");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"訂單單號「098120001」在此送貨單重複, 同一訂單只能送貨一次!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("0"));
  }

  // The posting itself refuses it too: another workstation's save may have
  // put the order on this very note meanwhile.
  void theTransactionRefusesAnOrderTwice() {
    threeOrders();
    d.storedNote("098120001", "C001", {"098120001", "098120001"});
    db::Connection c(g連線字串);
    const db::RecordArray head = c.query("SELECT * FROM [送貨資料]");
    const db::RecordArray lines = c.query("SELECT * FROM [送貨明細] ORDER BY [序]");
    try {
      deliveries::過帳送貨單(c, head, lines, 1);
      QFAIL("posted");
    } catch (const db::Error& e) {
      QCOMPARE(e.text(), QString("訂單單號「098120001」在此送貨單重複, 同一訂單只能送貨一次!"));
    }
  }

  // ---- Numbers -----------------------------------------------------------------------------------

  void aNewNoteTakesTheMonthsNextNumber_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("number");
    QTest::newRow("first of the month") << QStringList{"098119998"} << "098120001";
    QTest::newRow("after the highest") << QStringList{"098120041", "098120007"} << "098120042";
    QTest::newRow("numbers of other forms") << QStringList{"0981200077", "09812ABCD", "098120003"} << "098120004";
  }
  void aNewNoteTakesTheMonthsNextNumber() {
    QFETCH(QStringList, existing);
    QFETCH(QString, number);
    for (const QString& n : existing)
      d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [客戶代號]) VALUES (?, 'C002')", {n});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.txt送貨單號->text(), QString());  // nothing proposed
    DeliveryHands h(w);
    h.customer("C001");
    h.save();
    QCOMPARE(d.ui->lastText(), kSaved + kNoOrder);  // a note without lines
    QCOMPARE(count("SELECT [客戶代號] FROM [送貨資料] WHERE [送貨單號] = ?", {number}), QString("C001"));
  }

  void aUsedUpMonthSaysSoAndStoresNothing() {
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [客戶代號]) VALUES ('098129999', 'C002')");
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.ui->lastText(), QString("本月送貨單號已編到9999號, 無法再自動編號!"));
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("1"));
    QCOMPARE(w.txt送貨單號->text(), QString());
  }

  // The number a failed save filled in is taken by another workstation
  // meanwhile: the next attempt issues a new one.
  void aNumberLostToAnotherWorkstationIsIssuedAnew() {
    d.db->execute("CREATE TRIGGER [拒絕] BEFORE INSERT ON [送貨資料] BEGIN SELECT RAISE(ABORT, '暫時拒絕'); END");
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(w.txt送貨單號->text(), QString("098120001"));
    d.db->execute("DROP TRIGGER [拒絕]");
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [客戶代號]) VALUES ('098120001', 'C002')");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved + kNoOrder});
    QCOMPARE(count("SELECT [客戶代號] FROM [送貨資料] WHERE [送貨單號] = '098120002'"), QString("C001"));
  }

  void aTypedNumberThatExistsIsRefused() {
    d.db->execute("INSERT INTO [送貨資料] ([送貨單號], [客戶代號]) VALUES ('098120001', 'C002')");
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    typeOver(w.txt送貨單號, "098120001");
    DeliveryHands h(w);
    h.customer("C001");
    h.save();
    QCOMPARE(d.ui->lastText(), QString("送貨單號重複!"));
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(count("SELECT [客戶代號] FROM [送貨資料]"), QString("C002"));
  }

  // ---- Checks ----------------------------------------------------------------------------------------

  void checks_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::newRow("no customer") << "" << "0981221" << "「客戶」欄位不可為空白!";
    QTest::newRow("customer not confirmed") << "C00" << "0981221" << "「客戶」欄位不可為空白!";
    QTest::newRow("bad date") << "C001" << "0981232" << "「送貨日期」送貨日期輸入錯誤!";
  }
  void checks() {
    QFETCH(QString, customer);
    QFETCH(QString, date);
    QFETCH(QString, message);
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    if (customer == "C001") h.customer(customer);
    else typeOver(w.txt客戶代號, customer);
    typeOver(w.txt送貨日期, date);
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{message});
    QCOMPARE(count("SELECT COUNT(*) FROM [送貨資料]"), QString("0"));
  }

  // A six-digit date gets its leading zero back before the save.
  void aShortDateIsPadded() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    typeOver(w.txt送貨日期, "981220");
    h.save();
    QCOMPARE(count("SELECT [送貨日期] FROM [送貨資料]"), QString("0981220"));
  }
};

QTEST_MAIN(TestDeliveryPosting)
#include "test_deliveryposting.moc"
