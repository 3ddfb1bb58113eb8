// frm報價作業系統 driven as a clerk drives it: the opening on a new quotation,
// the numbering, the line grid's rules and look-ups, the totals at the
// customer's rate, save, edit, renumber and delete, the copy, the query, the
// won fields and the second toolbar.
#include <signal.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "common/querypanel.h"
#include "core/startup.h"
#include "customers/customerlookup.h"
#include "customers/customers.h"
#include "customers/customerwindow.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "quotations/copydialog.h"
#include "quotations/itemlookup.h"
#include "quotations/itemwindow.h"
#include "quotations/quotations.h"
#include "quotations/quotationstore.h"
#include "quotations/quotationwindow.h"
#include "tests/quotations/quotationfixture.h"
#include "tests/support/rows.h"

using qn::common::模式;
using qn::quotations::frm報價作業系統;
using qn::quotations::frm複製報價單;
using qn::test::GridHands;
using qn::test::ModalCatcher;
using qn::test::QuotationData;
using qn::test::retype;
using qn::test::showActive;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// Drives the quotation window with key presses, mouse clicks and toolbar actions, then compares
// what the widgets show, which messages the fixture caught and what the database holds. The
// fixture object is set up before each test and torn down after it, so a test first stores what it
// needs and then opens the window, which proposes its number at that moment. The small helpers
// confirm a customer, trigger a save or answer the copy dialog; lines go in through the grid
// driver, whose rows and columns count from 1. Dialogs block their caller, so a catcher has to be
// in place before the action that opens one.
enum Col { 代號 = 1, 內容, 規格, 數量, 單位, 單價, 金額 };

// Enter is part of taking a customer: the typed code alone leaves the customer unconfirmed, and a
// save is then refused, as the first row of checksBeforeSaving shows.
void customer(frm報價作業系統& w, const QString& code) {
  typeOver(w.txt客戶代號, code);
  QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
}

void save(frm報價作業系統& w) { w.按鈕("save")->trigger(); }

// Sum, tax and total in this order, as the texts on the screen. Tests compare them with lists of
// strings, so rounding is checked as the clerk sees it.
QStringList totalsOf(const frm報價作業系統& w) { return {w.lbl合計->text(), w.lbl稅額->text(), w.lbl總計->text()}; }

// The copy dialog answered: the number (null: as proposed), the date, 複製 or 取消.
struct CopyAnswer {
  // Null and empty differ here: a null number or date leaves the dialog's own proposal, while ""
  // is typed over it and empties the box, which is how the test of a missing new number gets its
  // case.
  QString number;
  QString date;
  bool confirm = true;
  // Called after the number and date are typed and before the button is clicked, so a quotation
  // stored here comes after the dialog has made its proposal.
  std::function<void()> meanwhile;  // runs while the dialog is open
};
// Returns how many copy dialogs appeared. Callers compare it with 1, which also proves that a
// refused copy does not open the dialog a second time.
int copy(frm報價作業系統& w, const CopyAnswer& a) {
  ModalCatcher<frm複製報價單> dialog([a](frm複製報價單& d) {
    if (!a.number.isNull()) retype(d.txt報價單號, a.number);
    if (!a.date.isNull()) retype(d.txt報價日期, a.date);
    if (a.meanwhile) a.meanwhile();
    QTest::mouseClick(a.confirm ? d.scmd複製 : d.scmd取消, Qt::LeftButton);
  });
  // This call returns only after the dialog has closed; the lambda above runs inside it, which is
  // why the catcher is created first.
  w.工具列2("複製報價單")->trigger();
  return dialog.shown;
}
}  // namespace

// The private slots are the tests. A slot ending in _data fills the table for the slot of the same
// name without the ending, which then runs once for each row.
class TestQuotationWindow : public QObject {
  Q_OBJECT

  QuotationData d;

 private slots:
  // Qt calls this before each test and also before each row of a table, so quotations stored for
  // one row never influence the numbers of the next.
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- Opening and numbering.

  void opensOnANewQuotationWithTheNextNumberAndTheDefaultRemark() {
    // Stored before the window is built, since the remark is already expected when it opens. The
    // blanks at both ends are dropped and the line break inside is kept.
    qn::test::insertRow(*d.db, "備註預設值", {{"備註", "  交期七天\n價格未稅  "}});
    // The new number is the first five digits of the date plus a serial of four: 0981221 gives
    // 09812, the highest serial there is 0007, so 0008 follows. Serial 0042 belongs to 09811 and
    // does not count.
    d.store("098120007", "C001", "0981201");
    d.store("098110042", "C001", "0981101");
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt報價單號->text(), QString("098120008"));
    QCOMPARE(w.txt報價日期->text(), QString("0981221"));
    QCOMPARE(w.txt成交->text(), QString("N"));
    QCOMPARE(w.txt備註->toPlainText(), QString("交期七天\n價格未稅"));
    // The remark must be in the box only; the global of that name has to be empty once the window
    // is open.
    QVERIFY(g備註預設值.isEmpty());
    QCOMPARE(totalsOf(w), QStringList({"0", "0", "0"}));
    // A key for which the toolbar has no button passes as well; only a button that exists and is
    // enabled fails.
    for (const char* k : {"reload", "del", "first", "previous", "next", "last", "preview"})
      QVERIFY2(!w.按鈕(k) || !w.按鈕(k)->isEnabled(), k);
    QVERIFY(!w.預覽按鈕->isEnabled());
    QVERIFY(w.按鈕("save")->isEnabled());
    QCOMPARE(w.cbo尺寸->count(), 3);  // an empty item, 全開, 對開
    QCOMPARE(w.cbo種類->itemText(1), QString("亮油"));
    QVERIFY(d.ui->messages().isEmpty());
  }

  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("first of the month") << QStringList{} << "098120001";
    QTest::newRow("after the highest serial") << QStringList{"098120001", "098120009"} << "098120010";
    // 099010001 is greater than any number beginning with 09812, yet the answer is 098120001: the
    // highest number is sought within the month's prefix and not in the whole table.
    QTest::newRow("other months take no part") << QStringList{"098110500", "099010001"} << "098120001";
    // The first of these has letters in the serial, the second has ten characters and the third
    // eight. Only 098120002 has nine digits, so the next serial is 0003.
    QTest::newRow("other forms take no part")
        << QStringList{"09812ABCD", "0981200099", "09812001", "098120002"} << "098120003";
    QTest::newRow("serials compared as numbers") << QStringList{"098120998", "098121000"} << "098121001";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    for (const QString& n : stored) d.store(n, "C001", "0981201");
    // The numbering function is called directly on a connection of its own, without a window, so a
    // failure here points to the numbering and not to the display.
    qn::db::Connection c(g連線字串);
    QCOMPARE(qn::quotations::下一個報價單號(c), next);
  }

  // Serial 9999 is the last that fits in four digits. The window still opens, but with an empty
  // number box and a message instead of a number of ten digits.
  void serialsUsedUpAreSaidNotIssued() {
    d.store("098129999", "C001", "0981201");
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt報價單號->text(), QString());
    QCOMPARE(d.ui->texts(), QStringList{qn::quotations::k報價單號用完});
    QCOMPARE(d.ui->lastTitle(), QString("取得報價單號流水號錯誤"));
  }

  // ---- The line grid.

  // A text past its column's limit is cut without a message box (which
  // would take the keys typed on); a hint by the cell names the room.
  void gridRules_data() {
    // In each row, "cell" is the text the grid keeps and "shown" the text it displays; they differ
    // where the display rounds. "message" is a message box and "hint" the note by the cell, and an
    // empty string means that none may appear.
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");
    // Lengths count two bytes for a Chinese character and one for a letter or digit, so these
    // fifteen characters fill the 30 bytes of the content column exactly.
    const QString fifteen = "一二三四五六七八九十一二三四五";
    QTest::newRow("content of 32 bytes") << int(內容) << fifteen + "六" << fifteen << fifteen << ""
                                         << "最多只可輸入15個中文字或30個英數字!";
    // One letter makes 31 bytes. The letter goes and the fifteen characters before it stay whole.
    QTest::newRow("content of 31 bytes") << int(內容) << fifteen + "A" << fifteen << fifteen << ""
                                         << "最多只可輸入15個中文字或30個英數字!";
    QTest::newRow("content of 30 bytes") << int(內容) << fifteen << fifteen << fifteen << "" << "";
    QTest::newRow("code of 5 bytes") << int(代號) << "ABCDE" << "ABCD" << "ABCD" << ""
                                     << "最多只可輸入2個中文字或4個英數字!";
    QTest::newRow("size of 22 bytes") << int(規格) << "一二三四五六七八九十壹" << "一二三四五六七八九十"
                                      << "一二三四五六七八九十" << "" << "最多只可輸入10個中文字或20個英數字!";
    // The cell keeps 12.50 for the calculation while the display rounds it to 13, so the shown
    // quantity must not be used to work out an amount.
    QTest::newRow("quantity keeps two decimals, shows none") << int(數量) << "12.5" << "12.50" << "13" << "" << "";
    QTest::newRow("price of two decimals") << int(單價) << "3.456" << "3.46" << "3.46" << "" << "";
    // The letter is refused as it is typed and the digits around it stand, so 1a2 becomes 12 and
    // is then formatted to 12.00.
    QTest::newRow("letters refused in a price") << int(單價) << "1a2" << "12.00" << "12.00" << "" << "只可輸入數字及小數點!";
    // Each key is allowed by itself, so the mistake shows only when the whole text is read as a
    // number. That brings a message box, and the cell ends up empty.
    QTest::newRow("a price of two points refused") << int(單價) << "1.2.3" << "" << "" << "「單價」數字輸入錯誤!" << "";
    // The limit of eight applies to the typed characters. The .00 is added afterwards and makes
    // the kept text longer than eight.
    QTest::newRow("a price of nine digits") << int(單價) << "123456789" << "12345678.00" << "12345678.00" << ""
                                            << "最多只可輸入8個字!";
    // The point is refused as a key, so the digits close up to 1007; the entry is not rounded to
    // 101.
    QTest::newRow("amount takes digits only") << int(金額) << "100.7" << "1007" << "1007" << "" << "只可輸入數字!";
  }
  void gridRules() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    h.type(1, col, typed);
    QCOMPARE(h.g.cellText(1, col), cell);
    QCOMPARE(h.shown(1, col), shown);
    QCOMPARE(d.ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // QTEST fetches the expected value from the "hint" column itself, so this column needs no
    // QFETCH above.
    QTEST(h.hint, "hint");
  }

  void theAmountIsQuantityTimesPriceRounded() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    // The values follow the columns from 代號 to 單價, and the amount is left to the window. The price
    // is rounded before it is multiplied: 12 × 3.46 = 41.52 gives 42, whereas 12 × 3.456 = 41.472
    // would give 41.
    h.line(1, {{}, "上光", {}, "12", "張", "3.456"});
    QCOMPARE(h.row(1), QStringList({"", "上光", "", "12.00", "張", "3.46", "42"}));  // 41.52
    h.line(2, {{}, "裱褙", {}, "5", {}, "0.5"});
    QCOMPARE(h.g.cellText(2, 金額), QString("3"));  // 2.5, away from zero
    // A typed amount stands until the quantity or the price is typed again.
    h.line(3, {{}, "版費", {}, "2", {}, "10"});
    h.type(3, 金額, "100");
    QCOMPARE(h.g.cellText(3, 金額), QString("100"));
    // The quantity is the same 2 as before, yet the typed 100 gives way to 2 × 10 = 20. Typing the
    // cell again is what counts, not a change of its value.
    h.type(3, 數量, "2");
    QCOMPARE(h.g.cellText(3, 金額), QString("20"));
    // A price typed past its eight characters: the ninth key refused, the
    // line worked out from the price that stands.
    h.type(3, 單價, "123456789");
    QCOMPARE(h.hint, QString("最多只可輸入8個字!"));
    QCOMPARE(h.g.cellText(3, 單價), QString("12345678.00"));
    QCOMPARE(h.g.cellText(3, 金額), QString("24691356"));
    QCOMPARE(int(w.明細().資料列數), 3);
  }

  void aRowBelowABlankRowTakesNothing() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    h.type(1, 內容, "上光");
    // Row 1 is filled and row 2 is blank, so row 3 would leave a gap. The key is refused with one
    // message and the cell stays empty.
    h.click(3, 內容);
    h.keys("霧");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.g.cellText(3, 內容), QString());
    // F9 there opens nothing and says nothing.
    h.click(3, 代號);
    h.key(Qt::Key_F9);
    QCOMPARE(d.ui->messages().size(), 1);
  }

  void lookUpsFillTheLine() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    // A quantity is present before the item is chosen, so the amount of 0 checked after the
    // look-up shows that the choice itself does not calculate.
    h.type(1, 數量, "3");
    // An item: code, content, unit and price; the amount waits for the next edit.
    {
      // Each catcher lives in a block of its own, so it is gone before the next dialog is expected
      // and its count concerns one opening only.
      ModalCatcher<qn::quotations::frm報價輔助視窗> items([](qn::quotations::frm報價輔助視窗& l) {
        // A failed QCOMPARE in this lambda returns from the lambda only, not from the test, and
        // the keys below it are then not sent.
        QCOMPARE(l.MSHFlexGrid1->dataRows(), 2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      h.click(1, 代號);
      QVERIFY(w.cmd輔助->isEnabled());
      h.key(Qt::Key_F9);
      QCOMPARE(items.shown, 1);
    }
    // The second item was taken, as Down was pressed once. Its price stands as 10, without the
    // decimals that typing adds, and the quantity of 3 typed earlier is untouched.
    QCOMPARE(h.row(1), QStringList({"0002", "裱褙", "", "3.00", "份", "10", "0"}));
    QCOMPARE(h.g.col(), int(內容));
    // The cell has moved on to the content, a column for which the look-up button is disabled; on
    // the code column it was enabled.
    QVERIFY(!w.cmd輔助->isEnabled());
    // A size from the pick list through the button; the cell moves to the quantity.
    {
      ModalCatcher<qn::picklists::frm片語輔助視窗> sizes([](qn::picklists::frm片語輔助視窗& l) {
        QCOMPARE(l.MSHFlexGrid1->dataRows(), 2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      h.click(1, 規格);
      QTest::mouseClick(w.cmd輔助, Qt::LeftButton);
      QCOMPARE(sizes.shown, 1);
    }
    QCOMPARE(h.g.cellText(1, 規格), QString("對開"));
    QCOMPARE(h.g.col(), int(數量));
    // Esc leaves the unit and the cell as they were.
    {
      ModalCatcher<qn::picklists::frm片語輔助視窗> none(
          [](qn::picklists::frm片語輔助視窗& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape); });
      h.click(1, 單位);
      h.key(Qt::Key_F9);
      QCOMPARE(none.shown, 1);
    }
    QCOMPARE(h.g.cellText(1, 單位), QString("份"));
    QCOMPARE(h.g.col(), int(單位));
    // A unit moves to the first column of the next row.
    {
      ModalCatcher<qn::picklists::frm片語輔助視窗> units(
          [](qn::picklists::frm片語輔助視窗& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return); });
      // No click is needed first: Esc left the current cell on the unit. Enter without Down then
      // takes the first entry of the list.
      h.key(Qt::Key_F9);
      QCOMPARE(units.shown, 1);
    }
    QCOMPARE(h.g.cellText(1, 單位), QString("張"));
    QCOMPARE(h.g.row(), 2);
    QCOMPARE(h.g.col(), int(代號));
    // Typing the price now works out 3 × 10 = 30 and brings the sum up to date at once. Only the
    // sum is checked, because no customer has been chosen to give a tax rate.
    h.type(1, 單價, "10");
    QCOMPARE(h.g.cellText(1, 金額), QString("30"));
    QCOMPARE(totalsOf(w)[0], QString("30"));
  }

  // ---- Totals at the customer's rate.

  void totals_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("prices");  // one line of quantity 1 each
    QTest::addColumn<QStringList>("expected");
    // 1234 at 5 % is 61.7, so the tax is 62 and the total 1296.
    QTest::newRow("5 % rounded up") << "C001" << QStringList{"1234"} << QStringList({"1234", "62", "1296"});
    // 10 at 5 % is 0.5, which must become 1. Rounding halves to the even number would give 0.
    QTest::newRow("a half away from zero") << "C001" << QStringList{"10"} << QStringList({"10", "1", "11"});
    // The sum of 350 gives a tax of 17.5, rounded to 18, and so a total of 368.
    QTest::newRow("two lines") << "C003" << QStringList{"100", "250"} << QStringList({"350", "18", "368"});
    QTest::newRow("a customer without tax") << "C002" << QStringList{"1234"} << QStringList({"1234", "0", "1234"});
  }
  void totals() {
    // This local hides the helper of the same name, which is why the call below is written with a
    // leading ::.
    QFETCH(QString, customer);
    QFETCH(QStringList, prices);
    QFETCH(QStringList, expected);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    ::customer(w, customer);
    GridHands h(w, *w.fml明細);
    for (int i = 0; i < prices.size(); ++i) h.line(i + 1, {{}, "項目", {}, "1", {}, prices[i]});
    QCOMPARE(totalsOf(w), expected);
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    // The stored amounts must equal the displayed ones to the digit. The number is 098120001
    // because the fixture starts without quotations.
    QCOMPARE(d.header("098120001", "合計"), expected[0]);
    QCOMPARE(d.header("098120001", "稅額"), expected[1]);
    QCOMPARE(d.header("098120001", "總計"), expected[2]);
  }

  void theTaxRateIsTheWindowsOwn() {
    frm報價作業系統 first;
    QVERIFY(showActive(first));
    customer(first, "C001");
    GridHands h(first, *first.fml明細);
    h.line(1, {{}, "上光", {}, "1", {}, "1000"});
    QCOMPARE(totalsOf(first), QStringList({"1000", "50", "1050"}));
    // Another window takes a customer without tax meanwhile.
    {
      frm報價作業系統 second;
      QVERIFY(showActive(second));
      customer(second, "C002");
      QCOMPARE(second.稅率(), 0.0);
      // The global rate is also set to 0 by hand, so the test holds whether or not the second
      // window has written to it. The first window must go on with the 5 % it took with its own
      // customer.
      g發票稅率 = 0;
    }
    // The first window is made active again before its grid gets keys. The new price of 2000 then
    // gives a tax of 100; a rate taken over from the other window would give 0.
    QVERIFY(showActive(first));
    h.type(1, 單價, "2000");
    QCOMPARE(totalsOf(first), QStringList({"2000", "100", "2100"}));
    save(first);
    QCOMPARE(d.header("098120001", "稅額"), QString("100"));
  }

  // ---- Save, show, change, renumber, delete.

  void aNewQuotationIsSavedWithItsLinesAndTheNextOneStarts() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "甲印刷");  // the short name finds the customer too
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.txt聯絡電話->text(), QString("02-1111"));
    QCOMPARE(w.txt聯絡人->text(), QString("王先生"));
    typeOver(w.txt印件名稱, "月曆");
    w.cbo尺寸->setCurrentIndex(1);
    typeOver(w.txt數量, "3");
    retype(w.txt報價日期, "981222");  // six digits: the lost zero comes back
    w.txt備註->setPlainText("第一行\n第二行");
    GridHands h(w, *w.fml明細);
    h.line(1, {"A1", "上光", "全開", "2", "張", "100"});
    h.line(2, {{}, "版費", {}, "1", {}, "500"});
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
    const qn::db::RecordArray r = d.db->query("SELECT * FROM [報價作業]");
    QCOMPARE(r.rowCount(), 1);
    QCOMPARE(r.value("報價單號", 0), QString("098120001"));
    QCOMPARE(r.value("客戶代號", 0), QString("C001"));
    QCOMPARE(r.value("報價日期", 0), QString("0981222"));
    QCOMPARE(r.value("成交", 0), QString("N"));
    QCOMPARE(r.value("尺寸", 0), QString("全開"));
    QCOMPARE(r.value("數量", 0), QString("3"));
    QCOMPARE(r.value("備註", 0), QString("第一行\n第二行"));
    // The lines come to 2 × 100 + 500 = 700, the tax at 5 % is 35, and together they make 735.
    QCOMPARE(r.value("總計", 0), QString("735"));
    // A stored line reads code, content, size, quantity, unit, price, amount and its place in the
    // quotation, parted by bars. The places count from 1 in the order of the grid rows.
    QCOMPARE(d.lines("098120001"), QStringList({"A1|上光|全開|2|張|100|200|1", "|版費||1||500|500|2"}));
    // Ready for the next quotation.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt報價單號->text(), QString("098120002"));
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.fml明細->lastRow(), 0);
    QCOMPARE(totalsOf(w), QStringList({"0", "0", "0"}));
  }

  void aCodeThatNamesNoCustomerOpensTheLookUp() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    // The rate is checked before and after, since it has to go when the customer goes: a rate left
    // behind would tax the next quotation wrongly.
    QCOMPARE(w.稅率(), 5.0);
    // The button closed without a choice changes nothing.
    {
      ModalCatcher<qn::customers::frm客戶輔助視窗> none([](qn::customers::frm客戶輔助視窗& l) { l.reject(); });
      QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
      QCOMPARE(none.shown, 1);
    }
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    // Enter on a code of nobody opens the look-up with it; closed without a choice, the customer is gone.
    QString handed;
    {
      ModalCatcher<qn::customers::frm客戶輔助視窗> none([&handed](qn::customers::frm客戶輔助視窗& l) {
        // The typed code reaches the look-up through this global. It is copied while the dialog is
        // open and compared once the dialog has closed.
        handed = g輔助視窗條件;
        l.reject();
      });
      retype(w.txt客戶代號, "X9");
      QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
      QCOMPARE(none.shown, 1);
    }
    QCOMPARE(handed, QString("X9"));
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.txt聯絡電話->text(), QString());
    QCOMPARE(w.稅率(), 0.0);
    // A choice in the look-up takes that customer.
    {
      ModalCatcher<qn::customers::frm客戶輔助視窗> pick([](qn::customers::frm客戶輔助視窗& l) {
        l.MSHFlexGrid1->setCurrentRow(2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      // A part shared by several short names is not a customer by itself, so the look-up opens,
      // whereas the full name 甲印刷 is taken directly in an earlier test.
      retype(w.txt客戶代號, "印刷");
      QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
      QCOMPARE(pick.shown, 1);
    }
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
  }

  void aNumberTakenMeanwhileIsIssuedAnew() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    // The window has proposed 098120001 since it opened, so the clash appears only at the save.
    // The save then takes 098120002 without a question or an extra message, and the following
    // proposal is 098120003.
    d.store("098120001", "C002", "0981221");  // another workstation saved first
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("098120001", "客戶代號"), QString("C002"));
    QCOMPARE(d.header("098120002", "客戶代號"), QString("C001"));
    QCOMPARE(w.txt報價單號->text(), QString("098120003"));
  }

  void trailingRowsWithoutDataNeverFailASave() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    GridHands h(w, *w.fml明細);
    h.line(1, {{}, "上光", {}, "1", {}, "10"});
    h.line(2, {{}, "裱褙", {}, "1", {}, "20"});
    h.click(2, 內容);  // the second line emptied cell by cell
    for (int c = 內容; c <= 金額; ++c) {
      h.click(2, c);
      h.key(Qt::Key_Delete);
    }
    // An emptied row still counts as a data row of the grid, so it is the save that has to leave
    // it out. One line is stored and the sum is 10, not 30.
    QCOMPARE(int(w.明細().資料列數), 2);
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.lines("098120001"), QStringList{"|上光||1||10|10|1"});
    QCOMPARE(d.header("098120001", "合計"), QString("10"));
  }

  void checksBeforeSaving_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("message");
    // The code exists, but without Enter no customer has been taken, so the window treats the
    // field as blank.
    QTest::newRow("a code never confirmed") << "C001" << false << "0981221" << "" << "「報價單號」、「客戶」欄位不可為空白!";
    QTest::newRow("no customer") << "" << false << "0981221" << "" << "「報價單號」、「客戶」欄位不可為空白!";
    QTest::newRow("a date that is none") << "C001" << true << "0981332" << "" << "「報價日期」日期輸入錯誤!";
    // This price is the agreed unit price in the quotation's head, not a price in the line grid;
    // it is checked at the save.
    QTest::newRow("a price of two points") << "C001" << true << "0981221" << "1.2.3" << "「成交單價」數字輸入錯誤!";
  }
  void checksBeforeSaving() {
    QFETCH(QString, code);
    QFETCH(bool, enter);
    QFETCH(QString, date);
    QFETCH(QString, price);
    QFETCH(QString, message);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    if (enter) customer(w, code);
    else typeOver(w.txt客戶代號, code);
    retype(w.txt報價日期, date);
    typeOver(w.txt成交單價, price);
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{message});
    // A failed check must come before the first write, so no quotation may exist, and the window
    // stays in add mode for the clerk to correct the entry.
    QCOMPARE(d.count("報價作業"), 0);
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  void anEmptyDateIsStoredEmpty() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    retype(w.txt報價日期, "");
    save(w);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    // An empty date is allowed, unlike one that is no date. QString compares null and empty as
    // equal, so this check accepts either in the column.
    QCOMPARE(d.header("098120001", "報價日期"), QString());
  }

  void editRenumberAndDelete() {
    d.store("098120001", "C001", "0981201", {"|上光||1||10|10"});
    d.store("098120002", "C003", "0981202", {"|裱褙||2||30|60", "|版費||1||100|100"});
    // A print copy made at a workstation. The renumbering below does not carry it along: it is
    // still found under 098120002 at the end of the test.
    d.db->execute("INSERT INTO [報價單] ([報價單號], [序], [工作站]) VALUES ('098120002', 1, 'PC9\\amy')");
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("edit")->trigger();
    QCOMPARE(w.目前模式(), 模式::修改);
    // Edit mode opens on the last of the stored quotations, here the second of two.
    QCOMPARE(w.txt報價單號->text(), QString("098120002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("丙印刷"));
    QCOMPARE(w.fml明細->cellText(2, 內容), QString("版費"));
    // Shown totals are those of the lines at the customer's rate.
    QCOMPARE(totalsOf(w), QStringList({"160", "8", "168"}));
    QCOMPARE(int(w.明細().資料列數), 2);
    QVERIFY(w.預覽按鈕->isEnabled());
    // Renumbering: one question; a number in use is refused and nothing changes.
    QTest::mouseClick(w.txt報價單號, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改報價單號?"});
    QTest::mouseClick(w.txt報價單號, Qt::LeftButton);
    // The count is still 1, so the second click on the number box asked nothing: one consent is
    // enough to unlock it.
    QCOMPARE(d.ui->messages().size(), 1);
    retype(w.txt報價單號, "098120001");
    d.ui->clear();
    save(w);
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "報價單號重複!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    // Both quotations keep their own lines, two and one, so the refused number has neither moved
    // nor merged anything.
    QCOMPARE(d.lines("098120002").size(), 2);
    QCOMPARE(d.lines("098120001").size(), 1);
    // A free number: stored under it, and the window shows the first quotation.
    retype(w.txt報價單號, "098120009");
    d.ui->clear();
    save(w);
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.header("098120009", "客戶代號"), QString("C003"));
    QCOMPARE(d.lines("098120009"), QStringList({"|裱褙||2||30|60|1", "|版費||1||100|100|2"}));
    QCOMPARE(d.lines("098120002"), QStringList());
    QCOMPARE(w.txt報價單號->text(), QString("098120001"));
    // An edit answered No changes nothing.
    d.ui->clear();
    // The next question gets a No. The deletion further down is confirmed although no other answer
    // is set for it.
    d.ui->answer(qn::ui::Answer::No);
    typeOver(w.txt印件名稱, "改過");
    save(w);
    QCOMPARE(d.header("098120001", "印件名稱"), QString("印件098120001"));
    // Delete: the quotation, its lines and its print copies go.
    d.db->execute("INSERT INTO [報價單] ([報價單號], [序], [工作站]) VALUES ('098120001', 1, 'PC9\\amy')");
    d.ui->clear();
    w.按鈕("del")->trigger();
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!"}));
    // The two lines left are those of 098120009; only the deleted quotation's single line has
    // gone.
    QCOMPARE(d.count("報價明細"), 2);
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [報價單] WHERE [報價單號] = '098120001'"), QString("0"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [報價單] WHERE [報價單號] = '098120002'"), QString("1"));
    QCOMPARE(w.txt報價單號->text(), QString("098120009"));
  }

  // Two workstations show 098120001 and A saves first: B's save and delete
  // write nothing, say why and keep what B typed; once B reads the
  // quotation again, its save goes through over A's.
  void twoEditsOfOneQuotation() {
    d.store("098120001", "C001", "0981201", {"|上光||1||10|10"});
    frm報價作業系統 a, b;
    for (frm報價作業系統* w : {&a, &b}) {
      QVERIFY(showActive(*w));
      w->按鈕("edit")->trigger();
      QCOMPARE(w->txt報價單號->text(), QString("098120001"));
    }
    QVERIFY(showActive(a));
    GridHands ha(a, *a.fml明細);
    // Only a line changes here, while B later changes a field of the head. B is refused all the
    // same, so the two edits are not merged.
    ha.type(1, 數量, "3");
    save(a);
    QCOMPARE(d.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(d.lines("098120001"), QStringList{"|上光||3||10|30|1"});
    QVERIFY(showActive(b));
    typeOver(b.txt印件名稱, "B改");
    d.ui->clear();
    save(b);
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(b.txt印件名稱->text(), QString("B改"));
    d.ui->clear();
    b.按鈕("del")->trigger();
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(d.header("098120001", "印件名稱"), QString("印件098120001"));
    QCOMPARE(d.lines("098120001"), QStringList{"|上光||3||10|30|1"});
    // Reading again replaces what B had typed, so the name is entered a second time below. The
    // quantity of 3 shows that B now works on A's version.
    b.按鈕("reload")->trigger();
    QCOMPARE(b.fml明細->cellText(1, 數量), QString("3"));
    typeOver(b.txt印件名稱, "B改");
    d.ui->clear();
    save(b);
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.header("098120001", "印件名稱"), QString("B改"));
    QCOMPARE(d.lines("098120001"), QStringList{"|上光||3||10|30|1"});
  }

  void movesStopAtTheEndsAndAGoneCustomerCannotBeShown() {
    d.store("098120001", "C001", "0981201");
    d.store("098120002", "GONE", "0981202");
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    // Edit mode goes to the last quotation, whose customer code is not in the customer table. It
    // cannot be shown, but the moves still work afterwards.
    w.按鈕("edit")->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"依報價單號顯示資料發生錯誤!"});
    d.ui->clear();
    w.按鈕("first")->trigger();
    QCOMPARE(w.txt報價單號->text(), QString("098120001"));
    w.按鈕("previous")->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    QCOMPARE(w.txt報價單號->text(), QString("098120001"));
  }

  // ---- Keys.

  void aFullBoxRefusesKeysAndEnterMovesOn() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    QLineEdit* number = w.txt報價單號;
    number->setFocus();
    // The cursor goes to the end with nothing selected. A selection would be replaced by the typed
    // key, and the box would not be full.
    number->end(false);
    QTest::keyClick(number, '5');
    QCOMPARE(number->text(), QString("098120001"));
    QTest::keyClick(number, Qt::Key_Backspace);
    QCOMPARE(number->text(), QString("09812000"));
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt客戶代號);
    // The remark takes Enter as a new line.
    w.tab明細->setCurrentIndex(1);
    w.txt備註->setFocus();
    typeKeys(w.txt備註, "甲");
    QTest::keyClick(w.txt備註, Qt::Key_Return);
    typeKeys(w.txt備註, "乙");
    QCOMPARE(w.txt備註->toPlainText(), QString("甲\n乙"));
    QCOMPARE(QApplication::focusWidget(), w.txt備註);
    // The won flag: upper case, Y N . * only.
    w.txt成交->setFocus();
    w.txt成交->selectAll();
    // The flag is emptied first, so the refusal of q is seen as an empty box and not confused with
    // a box that is already full.
    QTest::keyClick(w.txt成交, Qt::Key_Backspace);
    QTest::keyClick(w.txt成交, 'q');
    QCOMPARE(w.txt成交->text(), QString());
    QTest::keyClick(w.txt成交, 'y');
    QCOMPARE(w.txt成交->text(), QString("Y"));
  }

  // ---- Won fields.

  void theAgreedUnitPrice() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    GridHands h(w, *w.fml明細);
    h.line(1, {{}, "上光", {}, "1", {}, "1000"});
    // Without a quantity nothing changes.
    w.工具列2("單價")->trigger();
    QCOMPARE(w.txt成交單價->text(), QString());
    // A quantity of zeros counts as no quantity, so nothing is divided by it and the unit price
    // stays empty.
    typeOver(w.txt數量, "00");
    w.工具列2("單價")->trigger();
    QCOMPARE(w.txt成交單價->text(), QString());
    typeOver(w.txt數量, "3");
    w.工具列2("單價")->trigger();
    // 1000 / 3 is rounded to 333.33, and the total is worked out from this rounded price: three
    // times 333.33 is 999.99, shown as 1000.
    QCOMPARE(w.txt成交單價->text(), QString("333.33"));
    QCOMPARE(w.txt成交總價->text(), QString("1000"));  // 999.99
    // A typed unit price gives the total at once.
    typeOver(w.txt成交單價, "2.5");
    QCOMPARE(w.txt成交總價->text(), QString("8"));  // 7.5
    // The total takes digits and a point only.
    typeOver(w.txt成交總價, "1,200元");
    QCOMPARE(w.txt成交總價->text(), QString("1200"));
  }

  // ---- Copy.

  void aCopyStoresTheScreenWithTheTypedCell() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    retype(w.txt成交, "Y");
    typeOver(w.txt成交總價, "777");
    GridHands h(w, *w.fml明細);
    h.line(1, {{}, "上光", {}, "2"});
    h.click(1, 單價);
    h.keys("100");  // the edit still open
    // Makes sure the price is still being typed. Had the edit already ended, the test would not
    // show that the copy takes in an open cell.
    QVERIFY(w.fml明細->isEditing());
    QCOMPARE(copy(w, {.number = {}, .date = "981225"}), 1);
    QCOMPARE(d.ui->texts(), QStringList{"報價單複製完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    // The screen was never saved before the copy, so the copy is the only quotation stored. Its
    // line has 2 × 100 = 200, which includes the price from the open cell.
    QCOMPARE(d.count("報價作業"), 1);
    QCOMPARE(d.header("098120001", "報價日期"), QString("0981225"));
    QCOMPARE(d.header("098120001", "成交"), QString("Y"));
    QCOMPARE(d.header("098120001", "成交總價"), QString("777"));
    QCOMPARE(d.header("098120001", "合計"), QString("200"));
    QCOMPARE(d.header("098120001", "稅額"), QString("10"));
    QCOMPARE(d.lines("098120001"), QStringList{"|上光||2||100|200|1"});
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt報價單號->text(), QString("098120001"));
  }

  void aCopyOfAStoredQuotationLeavesItAsItWas() {
    d.store("098120001", "C003", "0981201", {"|上光||1||10|10", "|裱褙||1||20|20"});
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("edit")->trigger();
    // A change not yet saved goes into the copy only; the stored original keeps its name.
    typeOver(w.txt印件名稱, "新印件");
    QCOMPARE(copy(w, {.number = "098120050", .date = "0981224"}), 1);
    QCOMPARE(d.header("098120050", "印件名稱"), QString("新印件"));
    QCOMPARE(d.header("098120001", "印件名稱"), QString("印件098120001"));
    QCOMPARE(d.lines("098120050"), QStringList({"|上光||1||10|10|1", "|裱褙||1||20|20|2"}));
    QCOMPARE(w.txt報價單號->text(), QString("098120050"));
    // A number in use is refused.
    d.ui->clear();
    // The window now shows the copy, and its source's number is in use. The refusal leaves the
    // count at two quotations.
    QCOMPARE(copy(w, {.number = "098120001", .date = "0981224"}), 1);
    QCOMPARE(d.ui->texts(), QStringList{"新報價單號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("複製報價單錯誤"));
    QCOMPARE(d.count("報價作業"), 2);
  }

  void theCopyChecksTheNewNumberAndDate_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("message");
    // The empty text is not null, so it is typed over the proposed number and the box is really
    // blank when the button is clicked.
    QTest::newRow("no new number") << "" << "0981224" << true << "「新報價單號」欄位不可為空白!";
    QTest::newRow("a new date that is none") << "098120050" << "0981399" << true << "「新報價日期」日期輸入錯誤!";
    QTest::newRow("cancelled") << "098120050" << "0981224" << false << "";
  }
  void theCopyChecksTheNewNumberAndDate() {
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(bool, confirm);
    QFETCH(QString, message);
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    QCOMPARE(copy(w, {.number = number, .date = date, .confirm = confirm}), 1);
    QCOMPARE(d.ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(d.count("報價作業"), 0);
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  void aCopyNumberTakenMeanwhileIsIssuedAnew() {
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    customer(w, "C001");
    const QuotationData& data = d;
    // The dialog proposes 098120001 and another quotation takes it before the click. The number
    // was left as proposed, so the copy gets 098120002; a typed number already in use is refused
    // in the test above.
    QCOMPARE(copy(w, {.number = {}, .date = {}, .meanwhile = [&data] { data.store("098120001", "C002", "0981221"); }}),
             1);
    QCOMPARE(d.ui->texts(), QStringList{"報價單複製完畢!"});
    QCOMPARE(d.header("098120002", "客戶代號"), QString("C001"));
    QCOMPARE(w.txt報價單號->text(), QString("098120002"));
  }

  // ---- Query.

  void theQueryListsByConditionWithinTheDates() {
    d.store("098120003", "C001", "0981215");
    // Dated on the first day of the range, so it shows that the lower limit is included; the next
    // one, a day earlier, is left out.
    d.store("098120002", "C002", "0981001");
    d.store("098090001", "C001", "0980930");  // before the range
    d.store("098120004", "GONE", "0981220");  // its customer is gone
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.按鈕("search")->trigger();
    qn::common::QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[1]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981231"));
    auto* grid = p->MSHFlexGrid1;
    // Of the four stored quotations one is too early and one has no customer, which leaves two,
    // with 098120003 listed first.
    QCOMPARE(grid->dataRows(), 2);
    QCOMPARE(grid->text(1, 0), QString("098120003"));
    QCOMPARE(grid->text(2, 2), QString("乙印刷"));
    // Column 7 carries the quotation number under this name; the test reads it from there after
    // the search by customer.
    QCOMPARE(grid->columnName(7), QString("H報價單號"));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
    // The customer's short name, anywhere in it.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[2], Qt::LeftButton);
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("客  戶  簡  稱:"));
    typeOver(p->txt查詢內容[0], "乙");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->text(1, 7), QString("098120002"));
    // Enter shows it in edit mode.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt報價單號->text(), QString("098120002"));
    // Back to the query: the last conditions; after add mode: afresh.
    w.按鈕("search")->trigger();
    QCOMPARE(p->txt查詢內容[0]->text(), QString("乙"));
    QCOMPARE(grid->dataRows(), 1);
    w.按鈕("add")->trigger();
    w.按鈕("search")->trigger();
    // Coming from add mode the panel starts again with the first condition and an empty text, so
    // both quotations are listed, not just the one found before.
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(grid->dataRows(), 2);
  }

  // ---- Second toolbar.

  // Both open through the window registry, which tests the launch table's rights.
  void theCustomerAndItemButtonsFollowTheRights() {
    // The registry has to know both windows before the buttons can open them.
    qn::customers::registerWindows();
    qn::quotations::registerWindows();
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    // The rights change while the window is open, so they are tested at the click and not when the
    // window is built. From 10000 to 11000 only the second character differs.
    g報價作業權限 = "10000";
    g基本資料權限 = "0";
    w.工具列2("報價資料")->trigger();
    w.工具列2("客戶資料")->trigger();
    QCOMPARE(d.ui->texts(), QStringList({"你的權限無法使用該項功能!", "你的權限無法使用該項功能!"}));
    g報價作業權限 = "11000";
    g基本資料權限 = "1";
    {
      // The opened window is closed at once; otherwise the trigger below would not return.
      ModalCatcher<qn::quotations::frm報價基本資料> items([](qn::quotations::frm報價基本資料& m) { m.close(); });
      w.工具列2("報價資料")->trigger();
      QCOMPARE(items.shown, 1);
    }
    {
      ModalCatcher<qn::customers::frm客戶管理系統> customers([](qn::customers::frm客戶管理系統& m) { m.close(); });
      w.工具列2("客戶資料")->trigger();
      QCOMPARE(customers.shown, 1);
    }
  }

  void theCalculatorIsStartedOnce() {
    // The program runs long enough to be alive at the second click. The setting belongs to the
    // class and not to one window, so it is put back at the end for the tests that follow.
    frm報價作業系統::設定小算盤程式({"sleep", "30"});
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.工具列2("算盤")->trigger();
    const qint64 first = w.小算盤();
    QVERIFY(first > 0);
    // While the first process runs, a click starts no second one, so the process number stays the
    // same.
    w.工具列2("算盤")->trigger();
    QCOMPARE(w.小算盤(), first);
    // Once the clerk has closed it, the next click starts another.
    ::kill(pid_t(first), SIGTERM);
    QTRY_VERIFY([&] {
      // The window may not notice the end of the process at once, and a click before that does
      // nothing. The click is therefore repeated until the process number changes.
      w.工具列2("算盤")->trigger();
      return w.小算盤() != first;
    }());
    QVERIFY(w.小算盤() > 0);
    ::kill(pid_t(w.小算盤()), SIGTERM);
    // No calculator to be had: said so.
    frm報價作業系統::設定小算盤程式({"/nonexistent/calculator"});
    QTRY_VERIFY([&] {
      // Repeated for the same reason: as long as the process just ended counts as running, no
      // start is tried and no message appears.
      w.工具列2("算盤")->trigger();
      return !d.ui->messages().isEmpty();
    }());
    QCOMPARE(d.ui->lastText(), QString("無法啟動小算盤!"));
    frm報價作業系統::設定小算盤程式({});
  }

  // The program's start takes the passwords given in the environment out of
  // it: the calculator started afterwards sees neither.
  void theCalculatorSeesNoPassword() {
    QTemporaryDir dir;
    const QString seen = dir.filePath("env.txt");
    qputenv("QUENLAC_DB_PASSWORD", "db-secret");
    qputenv("QUENLAC_ADMIN_PASSWORD", "admin-secret");
    // The connection string is kept and put back after the start routine, so the window goes on
    // using the fixture's database.
    const QString connection = g連線字串;
    qn::core::prepareSharedState(dir.path());
    QCOMPARE(g資料庫密碼, QString("db-secret"));
    g連線字串 = connection;
    // The shell receives the path as $0. It writes to a second name and then renames, so the file
    // appears under its final name only when it is complete.
    frm報價作業系統::設定小算盤程式({"/bin/sh", "-c", "env > \"$0.part\" && mv \"$0.part\" \"$0\"", seen});
    frm報價作業系統 w;
    QVERIFY(showActive(w));
    w.工具列2("算盤")->trigger();
    QVERIFY(w.小算盤() > 0);
    // The file's existence is signal enough to read it, because of the rename; the wait is for a
    // process that runs beside the test.
    QTRY_VERIFY(QFile::exists(seen));
    frm報價作業系統::設定小算盤程式({});
    QFile f(seen);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString env = QString::fromUtf8(f.readAll());
    QVERIFY2(env.contains("PATH="), qPrintable(env));  // the calculator gets the rest
    // Names and values are both searched for, so a password passed on under another name would
    // also be found.
    for (const char* secret : {"QUENLAC_DB_PASSWORD", "db-secret", "QUENLAC_ADMIN_PASSWORD", "admin-secret"})
      QVERIFY2(!env.contains(secret), secret);
  }
};

// Supplies main with a QApplication, which widgets need. The include after it brings in the
// meta-object code, necessary because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestQuotationWindow)
#include "test_quotationwindow.moc"
