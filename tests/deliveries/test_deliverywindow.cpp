// The delivery-note window driven by keys and clicks: opening on a new note,
// the header's customer, destination and driver, the lines grid (orders
// typed or picked, quantities, machine, operator, read-only product
// columns, the previous-row rule), the moves, the query over notes and
// their lines, and the order window's link to it.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QtTest>

#include "common/querypanel.h"
#include "common/toolbar.h"
#include "core/general.h"
#include "core/registry.h"
#include "deliveries/deliveries.h"
#include "deliveries/lookups.h"
#include "orders/orderwindow.h"
#include "picklists/phrasewindow.h"
#include "picklists/picklists.h"
#include "platform/grid/listgrid.h"
#include "tests/common/modal.h"
#include "tests/common/paintedtext.h"
#include "tests/deliveries/deliveryfixture.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

using namespace qn;
using qn::common::模式;
using qn::deliveries::frm客戶輔助視窗_送貨;
using qn::deliveries::frm訂單輔助視窗_送貨;
using qn::deliveries::frm送貨作業系統;
using qn::test::DeliveryHands;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

class TestDeliveryWindow : public QObject {
  Q_OBJECT
  test::DeliveryData d;

  // A delivery note of 900 on order 098120001 with the machine given, saved
  // at this workstation.
  void postNote(const QString& machine) {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.line(1, "098120001", "900");
    h.type(1, 8, machine);
    h.save();
    QCOMPARE(d.ui->lastText(), QString("資料儲存完畢!"));
  }

  QStringList row(frm送貨作業系統& w, int r) {
    QStringList out;
    for (int c = 1; c <= 10; ++c) out << w.fml明細->cellText(r, c);
    return out;
  }

 private slots:
  void init() {
    d.setUp();
    d.order("098120001", "C001", "全開", "亮油", "單面", "1000", "下游廠", "A機");
    d.order("098120002", "C001", "25*35", "霧膜", "雙面", "");
    d.order("098120003", "C001", "全開", "亮油", "單面", "5", "", "", "Y");
    d.order("098120004", "C002", "全開", "亮油", "單面", "5");
  }
  void cleanup() { d.tearDown(); }

  // ---- Opening and modes -------------------------------------------------------------------------

  void opensOnANewEmptyNote() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(w.txt送貨單號->text(), QString());
    QCOMPARE(取得底色(w.txt送貨單號), 轉換色彩(k標示底色));
    QCOMPARE(w.txt送貨日期->text(), QString("0981221"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txt客戶代號));
    QVERIFY(w.按鈕("save")->isEnabled());
    for (const char* key : {"reload", "del", "first", "previous", "next", "last"}) QVERIFY(!w.按鈕(key)->isEnabled());
    // "edit" on an empty table says so and locks the boxes.
    test::clickTool(w, "edit");
    QCOMPARE(d.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    QVERIFY(是否鎖定(w.txt客戶代號));
    QVERIFY(!w.按鈕("first")->isEnabled());
  }

  void editOpensOnTheNewestNoteAndTheMovesFollowTheNumbers() {
    d.storedNote("098120002", "C001", {"098120001"});
    d.storedNote("098110009", "C001", {});
    d.storedNote("09812", "C002", {});  // a number typed short sorts by its characters
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    QCOMPARE(w.txt送貨單號->text(), QString("098120002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.fml明細->cellText(1, 1), QString("098120001"));
    press(w, Qt::Key_PageDown);
    QCOMPARE(d.ui->lastText(), QString("目前的資料錄位置在最後一筆!"));
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt送貨單號->text(), QString("09812"));
    QCOMPARE(w.fml明細->cellText(1, 1), QString());
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt送貨單號->text(), QString("098110009"));
    d.ui->clear();
    press(w, Qt::Key_PageUp);
    QCOMPARE(d.ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    // Home alone and Ctrl+Shift+End move nothing.
    press(w, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.txt送貨單號->text(), QString("098110009"));
    press(w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w.txt送貨單號->text(), QString("098120002"));
  }

  // A move that fails on the database says only that.
  void aFailedMoveShowsOnlyTheError() {
    d.storedNote("098120002", "C001", {});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    d.db->execute("ALTER TABLE [送貨資料] RENAME TO [送貨資料暫存]");
    d.ui->clear();
    press(w, Qt::Key_PageDown);
    d.db->execute("ALTER TABLE [送貨資料暫存] RENAME TO [送貨資料]");
    QCOMPARE(d.ui->messages().size(), 1);
    QCOMPARE(d.ui->lastTitle(), QString("移動資料錯誤"));
    QCOMPARE(w.txt送貨單號->text(), QString("098120002"));
  }

  // A note whose customer is gone cannot be shown.
  void aNoteOfAMissingCustomerCannotBeShown() {
    d.storedNote("098120002", "C009", {});
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    test::clickTool(w, "edit");
    QCOMPARE(d.ui->lastText(), QString("依送貨單號顯示資料發生錯誤!"));
    QCOMPARE(w.txt客戶代號->text(), QString());
  }

  // ---- The header --------------------------------------------------------------------------------

  void theCustomerByCodeOrLookUp() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    // An exact code is taken even without undelivered orders.
    d.db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [電話1]) VALUES ('C003', '丙印刷', '03-1')");
    h.customer("c003");
    QCOMPARE(w.lbl客戶簡稱->text(), QString("丙印刷"));
    QCOMPARE(w.txt聯絡電話->text(), QString("03-1"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt送貨日期));
    // An unknown text opens the look-up with it; nothing chosen empties the three.
    QString condition;
    int listed = 0;
    {
      ModalCatcher<frm客戶輔助視窗_送貨> lookup([&](frm客戶輔助視窗_送貨& l) {
        condition = g輔助視窗條件;
        listed = l.MSHFlexGrid1->dataRows();
        l.reject();
      });
      h.customer("丁");
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(condition, QString("丁"));
    QCOMPARE(listed, 2);  // none matches: every customer with undelivered orders, C001 and C002
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    QCOMPARE(w.txt聯絡電話->text(), QString());
    // The button lists every such customer; a choice fills the three and moves on to the date.
    {
      ModalCatcher<frm客戶輔助視窗_送貨> lookup([&](frm客戶輔助視窗_送貨& l) {
        condition = g輔助視窗條件;
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(condition, QString());
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
    QCOMPARE(w.txt聯絡電話->text(), QString("02-3333"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt送貨日期));
    // Changing the code empties only the name.
    typeKeys(w.txt客戶代號, "X");
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    QCOMPARE(w.txt聯絡電話->text(), QString("02-3333"));
  }

  void theDestinationAndTheDriver() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    // An upstream firm's exact short name is taken: the exact match ignores the kind.
    typeOver(w.txt廠商簡稱, "上紙廠");
    QTest::keyClick(w.txt廠商簡稱, Qt::Key_Return);
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    QCOMPARE(w.lbl廠商地址->text(), QString("新北市"));
    QCOMPARE(w.txt廠商電話->text(), QString("02-9999"));
    // A letter typed empties the code, address and phone at once.
    typeKeys(w.txt廠商簡稱, "A");
    QCOMPARE(w.txt廠商代號->text(), QString());
    QCOMPARE(w.lbl廠商地址->text(), QString());
    // No match: the vendor look-up for downstream firms; nothing chosen keeps the typed name.
    QString kind;
    {
      ModalCatcher<vendors::frm廠商輔助視窗> lookup([&](vendors::frm廠商輔助視窗& l) {
        kind = g廠商種類;
        l.reject();
      });
      QTest::keyClick(w.txt廠商簡稱, Qt::Key_Return);
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(kind, QString("下游"));
    QCOMPARE(w.txt廠商簡稱->text(), QString("上紙廠A"));
    QCOMPARE(w.txt廠商代號->text(), QString());
    // The driver by his name; Enter leads into the first cell of the lines.
    typeOver(w.txt送貨司機, "王司機");
    QTest::keyClick(w.txt送貨司機, Qt::Key_Return);
    QCOMPARE(w.txt送貨司機->text(), QString("王司機"));
    QCOMPARE(w.txt送貨司機代號->text(), QString("D01"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.fml明細));
    QCOMPARE(w.fml明細->row(), 1);
    QCOMPARE(w.fml明細->col(), 1);
    // A name not found and nothing chosen empties both.
    {
      ModalCatcher<vendors::frm司機輔助視窗> lookup([](vendors::frm司機輔助視窗& l) { l.reject(); });
      typeOver(w.txt送貨司機, "無名");
      QTest::keyClick(w.txt送貨司機, Qt::Key_Return);
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(w.txt送貨司機->text(), QString());
    QCOMPARE(w.txt送貨司機代號->text(), QString());
  }

  // A destination or driver that names nothing opens the look-up; Esc there
  // brings the clerk back to the box that opened it, its text selected (the
  // unknown name kept, the unknown driver emptied), so the name typed next
  // replaces it and the phone typed before stays as typed.
  void escInALookUpGoesBackToTheBoxThatOpenedIt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("kept");  // the box's text back from the look-up
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("taken");  // the code the name typed again takes
    QTest::newRow("送貨地址") << "txt廠商簡稱" << "1" << "下游廠" << "V02";
    QTest::newRow("送貨司機") << "txt送貨司機" << "" << "王司機" << "D01";
  }
  void escInALookUpGoesBackToTheBoxThatOpenedIt() {
    QFETCH(QString, box);
    QFETCH(QString, kept);
    QFETCH(QString, again);
    QFETCH(QString, taken);
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    typeOver(w.txt聯絡電話, "02-5555");
    auto* code = w.findChild<QLineEdit*>(box);
    QVERIFY(code);
    int shown = 0;
    const auto esc = [&](qn::common::LookupWindow& l) {
      ++shown;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
    };
    ModalCatcher<vendors::frm廠商輔助視窗> firms(esc);
    ModalCatcher<vendors::frm司機輔助視窗> drivers(esc);
    typeOver(code, "1");
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(shown, 1);
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(code));
    QCOMPARE(code->text(), kept);
    QCOMPARE(code->selectedText(), kept);
    typeKeys(code, again);
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(shown, 1);
    QCOMPARE(code->text(), again);
    QCOMPARE(box == "txt廠商簡稱" ? w.txt廠商代號->text() : w.txt送貨司機代號->text(), taken);
    QVERIFY(w.focusWidget() != code);
    QCOMPARE(w.txt聯絡電話->text(), QString("02-5555"));
  }

  // ---- The lines ---------------------------------------------------------------------------------

  // A typed number of the customer's undelivered order fills the row and
  // makes the order's firm the destination.
  void aTypedOrderFillsItsRow() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.type(1, 1, "098120001");
    QCOMPARE(row(w, 1), (QStringList{"098120001", "月曆1", "全開", "亮油", "單面", "1000", "", "A機", "", ""}));
    QCOMPARE(w.txt廠商簡稱->text(), QString("下游廠"));
    QCOMPARE(w.txt廠商代號->text(), QString("V02"));
    QCOMPARE(w.lbl廠商地址->text(), QString("台中市"));
    QCOMPARE(w.txt廠商電話->text(), QString("04-2222"));
    QVERIFY(w.cmd刪除->isEnabled());
    // Quantities are rounded to two decimals; an empty billed quantity takes the finished one.
    h.type(1, 7, "7.125");
    QCOMPARE(w.fml明細->cellText(1, 7), QString("7.13"));
    QCOMPARE(w.fml明細->cellText(1, 6), QString("1000"));
    h.type(2, 1, "098120002");
    QCOMPARE(w.fml明細->cellText(2, 6), QString("0"));
    h.type(2, 7, "7.50");
    QCOMPARE(w.fml明細->cellText(2, 7), QString("7.5"));
    QCOMPARE(w.fml明細->cellText(2, 6), QString("7.5"));
    d.ui->clear();
    h.type(2, 6, "12345678901");
    QCOMPARE(d.ui->texts(), QStringList{});  // no message box takes the keys typed on
    QCOMPARE(h.hint, QString("最多只可輸入10個字!"));
    QCOMPARE(w.fml明細->cellText(2, 6), QString("1234567890"));
    // Both quantities of ten digits show whole, the finished one with its
    // two decimals, never cut short with an ellipsis.
    h.type(2, 7, "1234567890");
    QCOMPARE(w.fml明細->cellText(2, 7), QString("1234567890"));
    QCOMPARE(test::shownWhole(*w.fml明細, w.fml明細->model()->index(1, 5)), QString("1234567890"));
    QCOMPARE(test::shownWhole(*w.fml明細, w.fml明細->model()->index(1, 6)), QString("1234567890.00"));
    // The product columns take no typing.
    h.click(1, 2);
    typeKeys(h.focused(), "X");
    QCOMPARE(w.fml明細->cellText(1, 2), QString("月曆1"));
    QVERIFY(!w.fml明細->isEditing());
    QTest::keyClick(h.focused(), Qt::Key_Delete);
    QCOMPARE(w.fml明細->cellText(1, 2), QString("月曆1"));
    // A row below an empty row takes no typing.
    d.ui->clear();
    h.click(4, 1);
    typeKeys(h.focused(), "0");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
  }

  // The order column holds an order number's full ten characters; a longer
  // text is cut at its end, with a hint by the cell and no message box.
  void theOrderColumnHoldsTenCharacters() {
    d.order("O000011975", "C001", "全開", "亮油", "單面", "3");
    d.order("1140607021", "C001", "全開", "亮油", "單面", "4");
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.type(1, 1, "o000011975");
    QCOMPARE(row(w, 1).mid(0, 6), (QStringList{"O000011975", "月曆5", "全開", "亮油", "單面", "3"}));
    h.type(2, 1, "1140607021");
    QCOMPARE(row(w, 2).mid(0, 2), (QStringList{"1140607021", "月曆1"}));
    QCOMPARE(d.ui->texts(), QStringList{});
    h.type(3, 1, "11406070219");
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(h.hint, QString("最多只可輸入5個中文字或10個英數字!"));
    QCOMPARE(w.fml明細->cellText(3, 1), QString("1140607021"));
  }

  // A number that matches no undelivered order of the customer opens the
  // picker filtered by it: delivered orders and other customers' are not offered.
  void anOrderNotFoundOpensThePicker() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.type(1, 1, "098120001");
    QStringList offered;
    {
      ModalCatcher<frm訂單輔助視窗_送貨> picker([&](frm訂單輔助視窗_送貨& l) {
        QCOMPARE(l.txt篩選->text(), QString("0981200"));
        for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) offered << l.MSHFlexGrid1->text(r, 0);
        l.reject();
      });
      h.type(2, 1, "0981200");
      QCOMPARE(picker.shown, 1);
    }
    QCOMPARE(offered, (QStringList{"098120002", "098120001"}));
    QCOMPARE(row(w, 2), QStringList(10, QString()));  // nothing chosen: the row stays as it was
    {
      ModalCatcher<frm訂單輔助視窗_送貨> picker([&](frm訂單輔助視窗_送貨& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return); });
      h.type(2, 1, "0981200");
      QCOMPARE(picker.shown, 1);
    }
    QCOMPARE(w.fml明細->cellText(2, 1), QString("098120002"));
    QCOMPARE(w.fml明細->cellText(2, 3), QString("25*35"));
    // F9 in the order column opens the picker with the cell's number.
    QString condition;
    {
      ModalCatcher<frm訂單輔助視窗_送貨> picker([&](frm訂單輔助視窗_送貨& l) {
        condition = g輔助視窗條件;
        l.reject();
      });
      h.click(2, 1);
      QTest::keyClick(h.focused(), Qt::Key_F9);
      QCOMPARE(picker.shown, 1);
    }
    QCOMPARE(condition, QString("098120002"));
    QCOMPARE(g指定客戶代號, QString("C001"));
    // The helper button beside the grid does the same.
    {
      ModalCatcher<frm訂單輔助視窗_送貨> picker([&](frm訂單輔助視窗_送貨& l) { l.reject(); });
      QVERIFY(w.scmd輔助->isEnabled());
      QTest::mouseClick(w.scmd輔助, Qt::LeftButton);
      QCOMPARE(picker.shown, 1);
    }
  }

  void theOperatorAndTheMachine() {
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    DeliveryHands h(w);
    h.customer("C001");
    h.type(1, 1, "098120001");
    h.type(1, 9, "李領機");
    QCOMPARE(w.fml明細->cellText(1, 9), QString("李領機"));
    QCOMPARE(w.fml明細->cellText(1, 10), QString("D02"));
    QVERIFY(w.scmd輔助->isEnabled());
    // Delete in the operator's cell empties his hidden code too.
    h.click(1, 9);
    QTest::keyClick(h.focused(), Qt::Key_Delete);
    QCOMPARE(w.fml明細->cellText(1, 9), QString());
    QCOMPARE(w.fml明細->cellText(1, 10), QString());
    // The machine's list: the cell's text first, then the pick list's other entries.
    h.click(1, 8);
    auto* list = w.fml明細->pickList(w.明細().清單代號);
    QVERIFY(list);
    QCOMPARE(list->items(), (QStringList{"A機", "B機"}));
    h.click(1, 4);
    QVERIFY(!w.scmd輔助->isEnabled());
  }

  // ---- Query -------------------------------------------------------------------------------------

  void theQueryListsNotesAndTheirLines() {
    d.storedNote("098120001", "C001", {"098120001", "098120002"}, "0981201");
    d.storedNote("098090001", "C002", {"098120004"}, "0980901");  // before the default date range
    frm送貨作業系統 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F2);
    QCOMPARE(w.目前模式(), 模式::查詢);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
    QCOMPARE(p->MSHFlexGrid1->text(1, 3), QString("098120001"));
    QCOMPARE(p->MSHFlexGrid1->text(2, 3), QString("098120002"));
    // The order number ignores the dates and lists only the matching lines.
    p->選擇條件(3);
    QVERIFY(!p->txt查詢內容[2]->isVisibleTo(p));
    typeOver(p->txt查詢內容[0], "0004");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("098090001"));
    QCOMPARE(p->MSHFlexGrid1->text(1, 2), QString("乙印刷"));
    // Enter on a row opens its note.
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt送貨單號->text(), QString("098090001"));
    // Back in the query, the last conditions run again.
    press(w, Qt::Key_F2);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("0004"));
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    // After 新增 the query starts afresh.
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
  }

  // ---- The order window's link ---------------------------------------------------------------------

  // The order window shows 098120001 (機別 A機) while a delivery note on it
  // is saved at the same workstation with 車別 B機: the marks the note's
  // posting keeps (delivered, its date, the finished quantity and date,
  // priced, the machine) stop no save of the order, which writes none of
  // them back; the order then shows them. A machine the clerk changes in
  // the order himself is written.
  void aNotePostedMeanwhileStopsNoSaveOfTheOrder() {
    d.price("C001", "亮油", "全開", "單面", 2.5);
    d.db->execute("UPDATE [訂單作業] SET [機別] = 'A機' WHERE [訂單單號] = '098120001'");
    orders::frm訂單作業系統 o;
    QVERIFY(test::showActive(o));
    o.顯示所選資料("098120001");
    QCOMPARE(o.cbo送貨狀態->currentText(), QString("N"));
    QCOMPARE(o.cbo機別->currentText(), QString("A機"));
    postNote("B機");
    if (QTest::currentTestFailed()) return;
    const QStringList marks = {"送貨狀態", "送貨日期", "完工數量", "完工日期", "送貨", "機別"};
    QStringList posted;
    for (const QString& m : marks) posted << d.orderValue("098120001", m);
    QCOMPARE(posted, (QStringList{"Y", "0981221", "900", "0981221", "V", "B機"}));
    QVERIFY(test::showActive(o));
    typeOver(o.txt品名, "掛曆");
    d.ui->clear();
    press(o, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.orderValue("098120001", "品名"), QString("掛曆"));
    QStringList kept;
    for (const QString& m : marks) kept << d.orderValue("098120001", m);
    QCOMPARE(kept, posted);
    QCOMPARE(o.cbo機別->currentText(), QString("B機"));
    // The clerk's own change of the machine is his to make.
    o.cbo機別->setFocus();
    o.cbo機別->lineEdit()->selectAll();
    test::typeKeys(o.cbo機別->lineEdit(), "C機");
    press(o, Qt::Key_F8);
    QCOMPARE(d.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(d.orderValue("098120001", "機別"), QString("C機"));
  }

  // The order's pick-list key never takes the machine a note posted: the
  // order shows A機 while a note posts B機, its pick lists are read again
  // (the pick-list window opened and closed) and the clerk changes only the
  // product and saves: B機 stays, and the order then shows it. Shown so,
  // the key again and a save keep it still.
  void aPostedMachineOutlivesTheOrdersPickListKey() {
    d.price("C001", "亮油", "全開", "單面", 2.5);
    d.db->execute("UPDATE [訂單作業] SET [機別] = 'A機' WHERE [訂單單號] = '098120001'");
    picklists::registerWindows();
    const auto unregister = qScopeGuard([] { core::unregisterAll(); });
    orders::frm訂單作業系統 o;
    QVERIFY(test::showActive(o));
    o.顯示所選資料("098120001");
    QCOMPARE(o.cbo機別->currentText(), QString("A機"));
    postNote("B機");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(d.orderValue("098120001", "機別"), QString("B機"));
    QVERIFY(test::showActive(o));
    for (const QString product : {"掛曆", "桌曆"}) {
      {
        ModalCatcher<picklists::frm片語基本資料> lists([](picklists::frm片語基本資料& l) { l.close(); });
        QAction* key = common::工具列按鍵(o.Toolbar2, "片語資料");
        QTest::mouseClick(o.Toolbar2->widgetForAction(key), Qt::LeftButton);
        QCOMPARE(lists.shown, 1);
      }
      typeOver(o.txt品名, product);
      d.ui->clear();
      press(o, Qt::Key_F8);
      QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
      QCOMPARE(d.orderValue("098120001", "品名"), product);
      QCOMPARE(d.orderValue("098120001", "機別"), QString("B機"));
      QCOMPARE(o.cbo機別->currentText(), QString("B機"));
    }
  }

  void theOrderWindowOpensTheDeliveryWindow() {
    core::unregisterAll();
    {
      orders::frm訂單作業系統 o;
      QVERIFY(!common::工具列按鍵(o.Toolbar2, "送貨")->isEnabled());
    }
    deliveries::registerWindows();
    orders::frm訂單作業系統 o;
    QVERIFY(test::showActive(o));
    QAction* link = common::工具列按鍵(o.Toolbar2, "送貨");
    QVERIFY(link->isEnabled());
    {
      ModalCatcher<frm送貨作業系統> delivery([](frm送貨作業系統& w) {
        QCOMPARE(w.目前模式(), 模式::新增);
        w.close();
      });
      link->trigger();
      QCOMPARE(delivery.shown, 1);
    }
    // Without the right the link says so.
    g訂單作業權限 = "11011111111111111111";
    d.ui->clear();
    link->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
    core::unregisterAll();
  }
};

QTEST_MAIN(TestDeliveryWindow)
#include "test_deliverywindow.moc"
