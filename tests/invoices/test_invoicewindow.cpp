// The invoice window driven as a clerk drives it: a new invoice typed from
// the keyboard and saved, the checks of a save with their messages, the
// cell rules of the lines, the totals and the tax, printed invoices kept
// read-only but voidable, renumbering, numbers proposed and re-issued, the
// order of the moves, deleting, the customer master under its right and the
// query panel.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolTip>

#include "common/querypanel.h"
#include "common/toolbar.h"
#include "customers/customerlookup.h"
#include "customers/customers.h"
#include "invoices/invoices.h"
#include "invoices/itemlookup.h"
#include "platform/grid/listgrid.h"
#include "core/general.h"
#include "tests/invoices/invoicefixture.h"

using namespace qn;
using qn::invoices::frm發票列印作業;
using qn::test::InvoiceHands;
using qn::test::ModalCatcher;
using qn::ui::Answer;
using qn::test::typeOver;

class TestInvoiceWindow : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  // A new invoice of C001 with one line of A001, ready to save.
  void fillOne(InvoiceHands& h) {
    // Enter is what confirms the code and fills the tax id; a code only typed counts as blank at
    // the save, as the unconfirmed row of saveChecks shows.
    h.enter(h.w.txt客戶代號, "C001");
    // With A001 at 12.5 this gives an amount of 25.
    h.line(1, "A001", "2");
  }

 private slots:
  // Qt Test calls this before each test function and each data row, so no row sees the invoices of
  // the one before.
  void init() { d.setUp(); }
  // Runs even when a check has failed and left the test early.
  void cleanup() { d.tearDown(); }

  void opensOnANewInvoiceOfThePeriod() {
    // The booklet must exist before the window is shown, because the number is proposed while the
    // window opens.
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.目前模式(), common::模式::新增);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345000"));
    // The expected date and time are literals, so the test needs the clock the window reads to
    // stand at 14:05 on 098-12-21.
    QCOMPARE(w.txt建檔日期->text(), QString("098-12-21"));
    QCOMPARE(w.lbl建檔時間->text(), QString("14:05"));
    // A period is the year followed by its two months: 098, 11 and 12, which holds the 21st of
    // December.
    QCOMPARE(w.txt發票月份->text(), QString("0981112"));
    QCOMPARE(w.cbo課稅別->currentText(), QString("應稅"));
    QCOMPARE(w.cbo作廢->currentText(), QString("N"));
    QVERIFY(!w.chk內稅->isChecked());
    QCOMPARE(InvoiceHands(w).totals(), (QStringList{"0", "0", "0"}));
    QVERIFY(w.可編輯());
    QCOMPARE(QApplication::focusWidget(), w.txt發票號碼);
    QVERIFY(d.ui->texts().isEmpty());
  }

  void aPeriodWithoutBookletsProposesNoNumber() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt發票號碼->text(), QString());
    QVERIFY(d.ui->texts().isEmpty());
  }

  void aClerkEntersAndSavesAnInvoice() {
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.enter(w.txt客戶代號, "C001");
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.txt統一編號->text(), QString("12345678"));
    // 2.5 x 12.5 is 31.25, and the amount is kept in whole units, so 31.
    h.line(1, "A001", "2.5");
    QCOMPARE(h.row(1), (QStringList{"A001", "上光", "2.5", "12.5", "31"}));
    // An item's name typed where its code goes finds it too.
    h.line(2, "裱褙", "100");
    QCOMPARE(h.row(2), (QStringList{"A002", "裱褙", "100", "3", "300"}));
    // 31 + 300 = 331; 5 percent of it is 16.55, rounded to 17, and 331 + 17 = 348.
    QCOMPARE(h.totals(), (QStringList{"331", "17", "348"}));
    typeOver(w.txt備註1, "十二月份");
    // Enter in the last remark goes into the first cell of the lines.
    w.txt備註3->setFocus();
    QTest::keyClick(w.txt備註3, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.fml明細));
    QCOMPARE(QPoint(w.fml明細->row(), w.fml明細->col()), QPoint(1, 1));
    // Answers are taken in the order the boxes appear: first the notice that the invoice is
    // stored, then the question about printing.
    d.ui->answer(Answer::Ok);
    d.ui->answer(Answer::No);  // not printed now
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"資料儲存完畢!", "確定要列印嗎?"}));
    QCOMPARE(d.ui->messages().first().title, QString("資料儲存"));
    // Each row comes back as one string with its fields joined by a bar. The last two fields are
    // 內稅, stored as 0, and 列印, which stays N because printing was declined.
    QCOMPARE(d.column("SELECT [發票號碼],[建檔日期],[建檔時間],[發票月份],[客戶代號],[統一編號],[課稅別],[作廢],[合計],"
                      "[稅額],[總計],[備註1],[內稅],[列印] FROM [發票列印作業]"),
             QStringList{"QZ12345000|098-12-21|14:05|0981112|C001|12345678|應稅|N|331|17|348|十二月份|0|N"});
    // 序 numbers the lines from 1, and the item found by its name is stored under its code A002.
    QCOMPARE(d.column("SELECT [品名代號],[發票品名],[數量],[單價],[金額],[序] FROM [發票明細] ORDER BY [序]"),
             (QStringList{"A001|上光|2.5|12.5|31|1", "A002|裱褙|100|3|300|2"}));
    // The next invoice, numbered after the one saved.
    QCOMPARE(w.目前模式(), common::模式::新增);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    QCOMPARE(h.row(1), (QStringList{"", "", "", "", ""}));
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
  }

  // The checks of a save in their order, each with its message; nothing is
  // stored unless the last column says so.
  void saveChecks_data() {
    // The change column is a small command that saveChecks takes apart: the first words choose
    // what to alter, and an ending of " no" or " yes" is the answer to the question the save asks.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("stored");
    const QString blank = "(1)「發票號碼」、「建檔日期」、「發票月份」、「客戶」、「統編」欄位不可為空白!\n"
                          "(2)「發票明細」需至少有一筆資料!";
    // This row and the next three expect the same text, since one check covers the blank fields
    // and the missing lines together.
    QTest::newRow("no line") << "no line" << QStringList{blank} << 0;
    QTest::newRow("no tax id") << "no tax id" << QStringList{blank} << 0;
    // C002 is typed over the confirmed C001 without Enter, so the box holds text and the save
    // still treats the customer as blank.
    QTest::newRow("a code never confirmed") << "unconfirmed customer" << QStringList{blank} << 0;
    QTest::newRow("no number") << "no number" << QStringList{blank} << 0;
    // Texts are compared exactly: this one ends in a space after the bracket, while the message of
    // the date box itself, in theDateBoxChecksOnEnter_data, does not.
    QTest::newRow("a date of 8 characters") << "date 098-12-2"
                                            << QStringList{"建檔日期不是9碼,請修改! 格式參考( 999-99-99 ) "} << 0;
    QTest::newRow("a date of 10 characters") << "date 098-12-211"
                                             << QStringList{"建檔日期不是9碼,請修改! 格式參考( 999-99-99 ) "} << 0;
    // Nine characters pass the length check, so this row reaches the check of the date itself.
    QTest::newRow("the 13th month") << "date 098-13-01" << QStringList{"「建檔日期」輸入錯誤!"} << 0;
    // 098-10-05 belongs to period 0980910. The date is typed without Enter, so the period box
    // still holds 0981112 and the two disagree.
    QTest::newRow("another period, no") << "date 098-10-05 no"
                                        << QStringList{"建檔日期與發票月份不符,是否繼續?"} << 0;
    QTest::newRow("another period, yes") << "date 098-10-05 yes"
                                         << QStringList{"建檔日期與發票月份不符,是否繼續?", "資料儲存完畢!", "確定要列印嗎?"}
                                         << 1;
    // A tax id of the wrong length is only questioned, not refused; answering yes stores it as it
    // is.
    QTest::newRow("tax id of 7, no") << "tax id 1234567 no" << QStringList{"統一編號不是8碼,是否繼續?"} << 0;
    QTest::newRow("tax id of 7, yes") << "tax id 1234567 yes"
                                      << QStringList{"統一編號不是8碼,是否繼續?", "資料儲存完畢!", "確定要列印嗎?"} << 1;
    QTest::newRow("a line without quantity") << "line without quantity"
                                             << QStringList{"發票明細中不可有空白欄位, 請補輸入空白欄位或刪除有空白欄位的明細資料!"}
                                             << 0;
    // A handwritten name with quantity and price is a complete line; only the code may stay empty.
    QTest::newRow("a line without code is fine") << "line without code"
                                                 << QStringList{"資料儲存完畢!", "確定要列印嗎?"} << 1;
    QTest::newRow("zero-rated, no") << "零稅率 no" << QStringList{"課稅別不是「應稅」確定儲存資料?"} << 0;
    QTest::newRow("exempt, yes") << "免稅 yes"
                                 << QStringList{"課稅別不是「應稅」確定儲存資料?", "資料儲存完畢!", "確定要列印嗎?"} << 1;
  }
  void saveChecks() {
    QFETCH(QString, change);
    // With a booklet the number box is already filled, so a row fails on a blank number only when
    // it clears the box itself.
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    if (change != "no line") fillOne(h);
    else h.enter(w.txt客戶代號, "C001");
    if (change == "no tax id") w.txt統一編號->clear();
    if (change == "unconfirmed customer") typeOver(w.txt客戶代號, "C002");
    if (change == "no number") w.txt發票號碼->clear();
    // Cut at spaces, "date 098-10-05 no" has the date as part 1; in the tax id rows below, "tax id
    // 1234567 no" has the digits as part 2.
    if (change.startsWith("date ")) typeOver(w.txt建檔日期, change.section(' ', 1, 1));
    if (change.startsWith("tax id ")) typeOver(w.txt統一編號, change.section(' ', 2, 2));
    if (change == "line without quantity") {
      // Columns are 1 code, 2 name, 3 quantity, 4 price and 5 amount; this second line has a name
      // and a price but no quantity.
      h.type(2, 2, "手寫品名");
      h.type(2, 4, "5");
    }
    if (change == "line without code") {
      h.type(2, 2, "手寫品名");
      h.type(2, 3, "1");
      h.type(2, 4, "5");
    }
    if (change.startsWith("零稅率") || change.startsWith("免稅")) w.cbo課稅別->setCurrentText(change.section(' ', 0, 0));
    // The question comes before the notice and the print question, so its answer has to be queued
    // ahead of the two below.
    if (change.endsWith(" no")) d.ui->answer(Answer::No);
    if (change.endsWith(" yes")) d.ui->answer(Answer::Yes);
    QFETCH(int, stored);
    if (stored) {
      d.ui->answer(Answer::Ok);   // 資料儲存完畢!
      d.ui->answer(Answer::No);   // not printed now
    }
    // Drops the messages recorded while filling in, so that only those of the save are compared.
    // The answers queued above must survive this call, because the save takes them.
    d.ui->clear();
    h.save();
    QTEST(d.ui->texts(), "messages");
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM [發票列印作業]").toInt(), stored);
  }

  // The buyer's tax id stops at fourteen characters, which the forms show
  // whole as digits, and a remark line where the forms' box shows it whole:
  // nineteen Chinese characters, or twice as many half-width ones. A key
  // past the limit is refused without a message box, which would take the
  // keys the clerk types on; a hint by the box names the room, and Enter
  // takes him to the next box (from the tax id and the last remark: the
  // lines) with what he types there.
  void aBoxStopsWhereTheFormsShowItWhole_data() {
    // box and next are object names looked up with findChild, so renaming a widget of the window
    // breaks these rows at run time, not at compile time.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("hint");
    const QString room = "最多只可輸入19個中文字或38個英數字!";
    // Both strings are two past their limits of 19 and 38: the first extra key has to raise the
    // hint, the second goes on typing into the full box.
    const QString chinese(21, QChar(0x570B)), halfWidth(40, QChar('8'));
    QTest::newRow("tax id") << "txt統一編號" << "fml明細" << "12345678123456789" << "12345678123456" << "最多只可輸入14個字!";
    QTest::newRow("remark 1, Chinese") << "txt備註1" << "txt備註2" << chinese << chinese.left(19) << room;
    QTest::newRow("remark 1, half-width") << "txt備註1" << "txt備註2" << halfWidth << halfWidth.left(38) << room;
    QTest::newRow("remark 2, Chinese") << "txt備註2" << "txt備註3" << chinese << chinese.left(19) << room;
    QTest::newRow("remark 2, half-width") << "txt備註2" << "txt備註3" << halfWidth << halfWidth.left(38) << room;
    QTest::newRow("remark 3, Chinese") << "txt備註3" << "fml明細" << chinese << chinese.left(19) << room;
    QTest::newRow("remark 3, half-width") << "txt備註3" << "fml明細" << halfWidth << halfWidth.left(38) << room;
  }
  void aBoxStopsWhereTheFormsShowItWhole() {
    QFETCH(QString, box);
    QFETCH(QString, next);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, hint);
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    auto* held = w.findChild<QLineEdit*>(box);
    QVERIFY(held);
    d.ui->clear();
    typeOver(held, kept);
    // Text that exactly fills the box is still within the limit and must raise no hint.
    QVERIFY(!QToolTip::isVisible());
    // At clerk speed: on past the full box, Enter, and the next box's text.
    qn::test::typeKeys(held, typed.mid(kept.size(), 1));
    QCOMPARE(held->text(), kept);
    // A hidden tooltip is compared as an empty string, so a hint that never appeared fails here
    // and not just one with the wrong wording.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
    qn::test::typeKeys(held, typed.mid(kept.size() + 1));
    QTest::keyClick(held, Qt::Key_Return);
    QWidget* after = w.findChild<QWidget*>(next);
    // When the lines are entered the focus may sit in the cell editor inside the grid, which is
    // counted as the grid itself.
    QCOMPARE(QApplication::focusWidget() == w.fml明細->editor() ? w.fml明細 : QApplication::focusWidget(), after);
    qn::test::typeKeys(QApplication::focusWidget(), "12");
    // Lets events still waiting in the queue be handled, so that a late one which altered the
    // boxes would show in the checks below.
    QApplication::processEvents();
    QCOMPARE(held->text(), kept);
    if (after == w.fml明細) {
      // The text is still in the open editor and not yet in the cell, hence editText and not
      // cellText.
      QCOMPARE(w.fml明細->editText(), QString("12"));
    } else {
      auto* afterBox = qobject_cast<QLineEdit*>(after);
      QVERIFY(afterBox);
      QCOMPARE(afterBox->text(), QString("12"));
    }
    QVERIFY2(d.ui->messages().isEmpty(), qPrintable(d.ui->lastText()));
  }

  // Enter in the date box sets the period from the date, but a period typed afterwards wins and is
  // stored once the clerk accepts the mismatch.
  void aChosenPeriodIsStoredAsTyped() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    // No booklet is stored in this test, so the box starts empty and the number has to be typed.
    typeOver(w.txt發票號碼, "QZ12345000");
    h.enter(w.txt建檔日期, "098-10-05");
    QCOMPARE(w.txt發票月份->text(), QString("0980910"));
    fillOne(h);
    // This has to come after the date was confirmed, since that Enter would overwrite it with
    // 0980910.
    typeOver(w.txt發票月份, "0981112");
    // Accepts that the date 098-10-05 lies outside 0981112; the two answers after it serve the
    // stored notice and the print question.
    d.ui->answer(Answer::Yes);
    d.ui->answer(Answer::Ok);
    d.ui->answer(Answer::No);
    h.save();
    QCOMPARE(d.scalar("SELECT [發票月份] || ' ' || [建檔日期] FROM [發票列印作業]"), QString("0981112 098-10-05"));
  }

  void theDateBoxChecksOnEnter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("period");
    // A refused date leaves the period as it was, at that of the opening date.
    QTest::newRow("8 characters") << "098-12-2" << "建檔日期不是9碼,請修改! 格式參考( 999-99-99 )" << "0981112";
    // The length is right, but the day does not exist in that month.
    QTest::newRow("30 February") << "098-02-30" << "「建檔日期」輸入錯誤!" << "0981112";
    // Slashes are taken as well as dashes, and March falls in the period of months 03 and 04.
    QTest::newRow("any separator") << "098/03/15" << "" << "0980304";
  }
  void theDateBoxChecksOnEnter() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands(w).enter(w.txt建檔日期, typed);
    QCOMPARE(d.ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) QCOMPARE(d.ui->lastTitle(), QString("錯誤"));
    QTEST(w.txt發票月份->text(), "period");
    // A refused date keeps the focus; a sound one moves on.
    QCOMPARE(QApplication::focusWidget() == w.txt建檔日期, !message.isEmpty());
  }

  void aCustomerNotFoundOpensTheLookUpAndEscEmptiesTheBoxes() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.enter(w.txt客戶代號, "C001");
    // The catcher must exist before the Enter that opens the look-up, because a modal window holds
    // up that key press until something closes it.
    ModalCatcher<customers::frm客戶輔助視窗> lookup([](customers::frm客戶輔助視窗& l) { l.reject(); });
    // Only part of the short name 乙印刷, so it is no exact match and the look-up opens; leaving it
    // with reject also drops C001, confirmed before.
    h.enter(w.txt客戶代號, "乙");
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    QCOMPARE(w.txt統一編號->text(), QString());
    // The short name, typed exactly, takes the customer without a look-up.
    h.enter(w.txt客戶代號, "乙印刷");
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.txt統一編號->text(), QString("1234567"));
    // The rate is held as a percentage, 5.0 and not 0.05.
    QCOMPARE(g發票稅率, 5.0);
  }

  // What a clerk types into a cell, and what the row then holds; a text past
  // its column's limit is cut with a hint by the cell, no message box.
  void cellRules_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hint");
    // Quantity without price gives an amount of 0 rather than an empty cell.
    QTest::newRow("quantity to two places") << 3 << "1.234" << QStringList{"", "", "1.23", "", "0"} << "" << "";
    QTest::newRow("price to three places") << 4 << "1.2344" << QStringList{"", "", "", "1.234", "0"} << "" << "";
    // The point is refused as a key and the other digits stay, so 12.5 becomes 125 and is not
    // rounded.
    QTest::newRow("digits alone in the amount") << 5 << "12.5" << QStringList{"", "", "", "", "125"} << "" << "只可輸入數字!";
    // The upper-case code finds the item, which brings its name and price; the amount stays empty
    // because picking an item does not compute it.
    QTest::newRow("code in upper case") << 1 << "a001" << QStringList{"A001", "上光", "", "12.5", ""} << "" << "";
    // Eleven digits are typed and the first ten are kept.
    QTest::newRow("a quantity too long") << 3 << "12345678901" << QStringList{"", "", "1234567890", "", "0"} << ""
                                         << "最多只可輸入10個字!";
    // The limit counts width, so 25 Chinese characters take the same room as 50 half-width ones.
    QTest::newRow("a name too long") << 2 << QString(26, QChar(0x570B)) << QStringList{"", QString(25, QChar(0x570B)), "", "", ""}
                                     << "" << "最多只可輸入25個中文字或50個英數字!";
    QTest::newRow("letters refused in a price") << 4 << "1a2" << QStringList{"", "", "", "12", "0"} << "" << "只可輸入數字及小數點!";
  }
  void cellRules() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.type(1, col, typed);
    QTEST(h.row(1), "row");
    // The message column is empty in the rows above, so this asserts that no cell rule raises a
    // message box.
    QCOMPARE(d.ui->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QTEST(h.hint, "hint");
  }

  void theAmountFollowsQuantityAndPrice() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.type(1, 2, "手寫");
    h.type(1, 3, "2.5");
    h.type(1, 4, "3");
    QCOMPARE(h.row(1), (QStringList{"", "手寫", "2.5", "3", "8"}));  // 7.5 away from zero
    // An item picked for a row keeps its amount until quantity or price changes.
    h.type(1, 1, "A001");
    // 2.5 x 12.5 would give 31, so the 8 shows that the new price was filled in without computing
    // the amount again.
    QCOMPARE(h.row(1), (QStringList{"A001", "上光", "2.5", "12.5", "8"}));
    h.type(1, 3, "2");
    // Typing the quantity does compute it: 2 x 12.5 = 25.
    QCOMPARE(h.g.cellText(1, 5), QString("25"));
    QCOMPARE(h.totals(), (QStringList{"25", "1", "26"}));  // 1.25 of tax
    // The amount can be typed over.
    h.type(1, 5, "30");
    QCOMPARE(h.totals(), (QStringList{"30", "2", "32"}));  // 1.5 rounds up
  }

  // Lines are filled without gaps: with row 1 entered and row 2 empty, a key in row 3 is refused
  // with a warning and leaves the cell empty.
  void aRowBelowAnEmptyRowTakesNoKey() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.line(1, "A001", "1");
    h.click(3, 2);
    h.keys("x");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.g.cellText(3, 2), QString());
    // The grid holds four lines, no more.
    QCOMPARE(h.g.maxRow(), 4);
  }

  void codeAndNameGoTogetherAndLinesDelete() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.line(1, "A001", "1");
    h.line(2, "A002", "2");
    h.line(3, "A001", "3");
    // QCOMPARE needs both sides of one type, hence the cast.
    QCOMPARE(int(w.資料列數()), 3);
    h.click(1, 1);
    h.key(Qt::Key_Delete);
    // Deleting the code takes the name with it but leaves the figures; 1 x 12.5 was rounded up to
    // 13.
    QCOMPARE(h.row(1), (QStringList{"", "", "1", "12.5", "13"}));
    h.type(1, 2, "新品名");
    h.click(1, 2);
    h.key(Qt::Key_Delete);
    QCOMPARE(h.row(1).mid(0, 2), (QStringList{"", ""}));
    // 明細刪除 on line 2: line 3 moves up.
    h.click(2, 3);
    QVERIFY(w.cmd刪除->isEnabled());
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    // Row 1 still counts as a line although its code and name are now empty, because its figures
    // remain.
    QCOMPARE(int(w.資料列數()), 2);
    // 3 x 12.5 = 37.5, rounded to 38.
    QCOMPARE(h.row(2), (QStringList{"A001", "上光", "3", "12.5", "38"}));
    // 13 + 38 = 51; 5 percent is 2.55, rounded to 3, which makes 54.
    QCOMPARE(h.totals(), (QStringList{"51", "3", "54"}));
    h.click(3, 1);
    // Row 3 became empty when its line moved up, and an empty row offers nothing to delete.
    QVERIFY(!w.cmd刪除->isEnabled());
  }

  void f9PicksAnItemAndMovesToTheQuantity() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.click(1, 1);
    QVERIFY(w.scmd輔助->isEnabled());
    ModalCatcher<invoices::frm品名輔助視窗> lookup([](invoices::frm品名輔助視窗& l) {
      // Every item, in code order; the second picked by Enter.
      QCOMPARE(l.MSHFlexGrid1->dataRows(), 2);
      // Rows count from 1, so this is A002. A QCOMPARE that fails above returns from the lambda
      // only, before anything is picked.
      l.MSHFlexGrid1->setCurrentRow(2);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    h.key(Qt::Key_F9);
    QCOMPARE(lookup.shown, 1);
    // The name and price arrive with the code, while quantity and amount wait for the clerk.
    QCOMPARE(h.row(1), (QStringList{"A002", "裱褙", "", "3", ""}));
    QCOMPARE(h.g.col(), 3);
    QCOMPARE(int(w.資料列數()), 1);
    // A code matching no item opens the look-up; nothing chosen keeps the cell.
    ModalCatcher<invoices::frm品名輔助視窗> none([](invoices::frm品名輔助視窗& l) { l.reject(); });
    // The typed ZZ is dropped when the look-up closes without a choice, and the cell goes back to
    // the A002 it held.
    h.type(1, 1, "ZZ");
    QCOMPARE(none.shown, 1);
    QCOMPARE(h.g.cellText(1, 1), QString("A002"));
  }

  void theTaxKindAndTaxIncluded() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.type(1, 2, "甲");
    h.type(1, 3, "1");
    h.type(1, 4, "2100");
    QCOMPARE(h.totals(), (QStringList{"2100", "105", "2205"}));
    QTest::mouseClick(w.chk內稅, Qt::LeftButton);
    // With tax included the line amount is the total: 2100 / 1.05 = 2000, leaving 100 of tax.
    QCOMPARE(h.totals(), (QStringList{"2000", "100", "2100"}));
    // Read before the tax kind changes, so that the return to 應稅 can be compared with it.
    const QColor normal = 取得底色(w.cbo課稅別);
    w.cbo課稅別->setCurrentText("零稅率");
    // Choosing a kind without tax also clears the tax-included box, so the subtotal goes back from
    // 2000 to 2100.
    QVERIFY(!w.chk內稅->isChecked());
    QCOMPARE(h.totals(), (QStringList{"2100", "0", "2100"}));
    QCOMPARE(取得底色(w.cbo課稅別), 轉換色彩(0xC0C0FF));
    w.cbo課稅別->setCurrentText("應稅");
    QCOMPARE(取得底色(w.cbo課稅別), normal);
    // Back on 應稅 the box stays cleared, so the 105 of tax is again added on top of the 2100.
    QCOMPARE(h.totals(), (QStringList{"2100", "105", "2205"}));
  }

  void aPrintedInvoiceCanOnlyBeVoided() {
    // The first flag after the three totals marks the invoice as printed, the second as voided.
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 100, 5, 105, "Y", "N", {{"上光", 8, 12.5, 100}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    QCOMPARE(w.目前模式(), common::模式::修改);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345000"));
    QVERIFY(!w.可編輯());
    for (QWidget* box : std::initializer_list<QWidget*>{w.txt建檔日期, w.txt發票月份, w.txt客戶代號, w.txt統一編號,
                                                       w.cbo課稅別, w.txt備註1})
      QVERIFY2(是否鎖定(box), qPrintable(box->objectName()));
    QVERIFY(!是否鎖定(w.cbo作廢));
    QVERIFY(!w.scmd客戶代號->isEnabled());
    QVERIFY(!w.chk內稅->isEnabled());
    // The void box takes the focus, being open while the boxes tested above are locked.
    QCOMPARE(QApplication::focusWidget(), w.cbo作廢);
    h.click(1, 3);
    h.keys("9");
    QCOMPARE(h.g.cellText(1, 3), QString("8"));
    // Nor does what an input method commits.
    h.click(1, 2);
    // Composed text reaches a widget as an input method event and not as key presses, so blocking
    // keys alone would not keep it out.
    qn::test::compose("ㄧ", "印刷");
    // The editor may close only after further events have run, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!h.g.isEditing());
    QCOMPARE(h.g.cellText(1, 2), QString("上光"));
    QVERIFY(!w.cmd刪除->isEnabled());
    QVERIFY(!w.scmd輔助->isEnabled());
    // The number asks nothing.
    QTest::mouseClick(w.txt發票號碼, Qt::LeftButton);
    // On an invoice not yet printed the same click asks whether to change the number, as
    // renumberingMovesHeaderAndLines expects.
    QVERIFY(d.ui->texts().isEmpty());
    w.cbo作廢->setCurrentText("Y");
    d.ui->answer(Answer::Yes);
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    // Voiding changes only the flag; the totals stay on the stored invoice.
    QCOMPARE(d.column("SELECT [作廢],[列印],[合計],[總計] FROM [發票列印作業]"), QStringList{"Y|Y|100|105"});
    QCOMPARE(d.column("SELECT [發票品名],[數量] FROM [發票明細]"), QStringList{"上光|8"});
  }

  // Another workstation changed the invoice shown here since it was shown,
  // printed it, or deleted it and stored a new one under its number: the
  // save writes nothing, says why and keeps the typed remark; the delete
  // deletes nothing (an invoice printed meanwhile may still be deleted, as
  // a printed one shown may). Read again, the save goes through.
  void aStaleScreenActsOnNothing_data() {
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<bool>("deleteRefused");
    QTest::newRow("a line changed") << QStringList{"UPDATE [發票明細] SET [數量] = 9"} << true;
    QTest::newRow("voided") << QStringList{"UPDATE [發票列印作業] SET [作廢] = 'Y'"} << true;
    // Printing alone does not block a delete, so for this row the refusal below is not tried; the
    // delete would go through and leave nothing to read again.
    QTest::newRow("printed") << QStringList{"UPDATE [發票列印作業] SET [列印] = 'Y'"} << false;
    // Only the deletion is done by these statements; the test then stores a different invoice
    // under the same number.
    QTest::newRow("issued anew") << QStringList{"DELETE FROM [發票明細]", "DELETE FROM [發票列印作業]"} << true;
  }
  void aStaleScreenActsOnNothing() {
    QFETCH(QStringList, elsewhere);
    QFETCH(bool, deleteRefused);
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 100, 5, 105, "N", "N", {{"上光", 8, 12.5, 100}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    QVERIFY(w.可編輯());
    // Run straight on the database, so the window is not told and goes on showing the old state.
    for (const QString& sql : elsewhere) d.db->execute(sql);
    if (QString(QTest::currentDataTag()) == "issued anew")
      d.invoice("QZ12345000", "098-12-21", "09:00", "C002", "應稅", 3, 0, 3, "N", "N", {{"裱褙", 1, 3, 3}});
    // Taken after the foreign change, so equal rows later prove that neither the refused save nor
    // the refused delete wrote anything.
    const QStringList header = d.column("SELECT * FROM [發票列印作業]");
    const QStringList lines = d.column("SELECT * FROM [發票明細]");
    typeOver(w.txt備註1, "改過");
    d.ui->clear();
    d.ui->answer(Answer::Yes);
    h.save();
    // The comparison with the stored invoice comes after the clerk has confirmed, so the question
    // appears even when the save is then refused.
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(w.txt備註1->text(), QString("改過"));
    QCOMPARE(d.column("SELECT * FROM [發票列印作業]"), header);
    QCOMPARE(d.column("SELECT * FROM [發票明細]"), lines);
    if (deleteRefused) {
      d.ui->clear();
      h.key(Qt::Key_F3);
      QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
      QCOMPARE(d.ui->lastTitle(), QString("刪除錯誤"));
      QCOMPARE(d.column("SELECT * FROM [發票列印作業]"), header);
      QCOMPARE(d.column("SELECT * FROM [發票明細]"), lines);
    }
    // Reading again takes up the stored state as the new basis, which is what lets the same save
    // succeed below.
    h.toolbar("reload");
    // True only for the row that marked the invoice as printed: after the reload its remark is
    // locked, so no remark is typed and the stored one stays empty.
    const bool printed = !w.可編輯();
    w.cbo作廢->setCurrentText("Y");
    if (!printed) typeOver(w.txt備註1, "改過");
    d.ui->clear();
    d.ui->answer(Answer::Yes);
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.scalar("SELECT [作廢] FROM [發票列印作業]"), QString("Y"));
    QCOMPARE(d.scalar("SELECT [備註1] FROM [發票列印作業]"), printed ? QString("") : QString("改過"));
  }

  void aShownInvoiceShowsWhatIsStored() {
    // The figures disagree on purpose: the lines add up to 103, the stored subtotal is 100 and the
    // stored total 101, so a window that recomputed on showing would be caught.
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "零稅率", 100, 0, 101, "N", "N",
              {{"上光", 8, 12.5, 100}, {"裱褙", 1, 3, 3}});
    d.db->execute("UPDATE [發票列印作業] SET [內稅] = ''");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    QVERIFY(w.可編輯());
    QVERIFY(!是否鎖定(w.txt建檔日期));
    // The number is locked until it is clicked and the question about changing it is accepted.
    QVERIFY(是否鎖定(w.txt發票號碼));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    // The totals as stored, even where they do not match the lines.
    QCOMPARE(h.totals(), (QStringList{"100", "0", "101"}));
    QVERIFY(!w.chk內稅->isChecked());
    QCOMPARE(取得底色(w.cbo課稅別), 轉換色彩(0xC0C0FF));
    QCOMPARE(h.row(2), (QStringList{"", "裱褙", "1", "3", "3"}));
    QCOMPARE(int(w.資料列數()), 2);
  }

  void renumberingMovesHeaderAndLines() {
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 100, 5, 105, "N", "N", {{"上光", 8, 12.5, 100}});
    d.invoice("QZ12345001", "098-12-20", "11:00", "C001", "應稅", 200, 10, 210, "N", "N", {{"裱褙", 1, 200, 200}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    // Edit opens on the newest invoice, here 001, so the test has to move back to reach 000.
    h.toolbar("first");
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345000"));
    QTest::mouseClick(w.txt發票號碼, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改發票號碼?"});
    // This number belongs to the other invoice, so the save must fail without moving the lines of
    // either.
    typeOver(w.txt發票號碼, "QZ12345001");
    d.ui->answer(Answer::Yes);
    h.save();
    QCOMPARE(d.ui->lastText(), QString("發票號碼重複!"));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(d.column("SELECT [發票號碼] FROM [發票明細] ORDER BY 1"), (QStringList{"QZ12345000", "QZ12345001"}));
    typeOver(w.txt發票號碼, "QZ12345100");
    d.ui->clear();
    // No answer is queued for this save; the question is then answered so that the work goes on,
    // as also in the F3 deletes of deletingTakesTheLinesAndShowsTheNewest.
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    // The line of the old 000 has moved to 100, and that of 001 is untouched.
    QCOMPARE(d.column("SELECT [發票號碼] || ':' || [發票品名] FROM [發票明細] ORDER BY 1"),
             (QStringList{"QZ12345001:裱褙", "QZ12345100:上光"}));
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM [發票列印作業] WHERE [發票號碼] = 'QZ12345000'"), QString("0"));
    // The window then shows the first invoice in the order of entry.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345100"));
  }

  void aNumberTakenMeanwhileIsIssuedAnew() {
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    // Makes sure the proposal was on the screen before the other workstation takes it.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345000"));
    fillOne(h);
    // Another workstation saves the same proposal first.
    d.invoice("QZ12345000", "098-12-21", "14:04", "C002", "應稅", 1, 0, 1);
    d.ui->answer(Answer::Ok);
    d.ui->answer(Answer::No);
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"資料儲存完畢!", "確定要列印嗎?"}));
    // The invoice stored first keeps 000; this one is moved to 001 without a message to the clerk.
    QCOMPARE(d.column("SELECT [發票號碼] || ':' || [客戶代號] FROM [發票列印作業] ORDER BY 1"),
             (QStringList{"QZ12345000:C002", "QZ12345001:C001"}));
    // The foreign invoice was stored without lines, so the single row here belongs to the clerk's
    // invoice and carries its final number.
    QCOMPARE(d.scalar("SELECT [發票號碼] FROM [發票明細]"), QString("QZ12345001"));
    // The next proposal counts on from the number really used, not from the one first shown.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345002"));
  }

  void aNumberTypedByHandIsNotChanged() {
    d.booklet("0981112", "QZ12345000");
    d.invoice("AB00000001", "098-12-21", "14:04", "C002", "應稅", 1, 0, 1);
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    typeOver(w.txt發票號碼, "AB00000001");
    fillOne(h);
    h.save();
    // A taken number is replaced only if it was proposed; one typed over the proposal is reported
    // as a duplicate and left in the box for the clerk to correct.
    QCOMPARE(d.ui->lastText(), QString("發票號碼重複!"));
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(w.txt發票號碼->text(), QString("AB00000001"));
  }

  void editShowsTheNewestAndMovesFollowTheOrderOfEntry() {
    // Entered in this order: 003 on the 19th, 001 and 002 at the same minute of the 20th.
    d.invoice("QZ12345003", "098-12-19", "09:00", "C001", "應稅", 1, 0, 1);
    // Stored before 001 although both have the same minute, so the order tested below has to come
    // from the number and not from the order of storing.
    d.invoice("QZ12345002", "098-12-20", "10:00", "C001", "應稅", 1, 0, 1);
    d.invoice("QZ12345001", "098-12-20", "10:00", "C001", "應稅", 1, 0, 1);
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    // The latest date and time win, and 002 beats 001 on the number; 003 is the highest number but
    // the oldest entry.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345002"));
    h.key(Qt::Key_PageUp);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    h.key(Qt::Key_PageUp);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345003"));
    h.key(Qt::Key_PageUp);
    QCOMPARE(d.ui->lastText(), QString("目前的資料錄位置在第一筆!"));
    // A move past the end reports it and leaves the shown invoice where it was.
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345003"));
    h.toolbar("last");
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345002"));
    h.key(Qt::Key_PageDown);
    QCOMPARE(d.ui->lastText(), QString("目前的資料錄位置在最後一筆!"));
  }

  void aFailedMoveKeepsAPrintedInvoiceReadOnly() {
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 1, 0, 1, "Y");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    // There is only one invoice, so the move must fail; the locks checked below have to be in
    // place afterwards.
    h.toolbar("next");
    QCOMPARE(d.ui->lastText(), QString("目前的資料錄位置在最後一筆!"));
    QVERIFY(是否鎖定(w.txt備註1));
    QVERIFY(是否鎖定(w.txt客戶代號));
  }

  void deletingTakesTheLinesAndShowsTheNewest() {
    d.invoice("QZ12345000", "098-12-20", "10:00", "C001", "應稅", 100, 5, 105, "Y", "N", {{"上光", 8, 12.5, 100}});
    d.invoice("QZ12345001", "098-12-21", "10:00", "C001", "應稅", 1, 0, 1, "N", "N", {{"裱褙", 1, 1, 1}});
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.toolbar("edit");
    h.toolbar("first");
    // This invoice is printed, which forbids changing it but not deleting it.
    h.key(Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(d.column("SELECT [發票號碼] FROM [發票明細]"), QStringList{"QZ12345001"});
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    h.key(Qt::Key_F3);
    // Once the last invoice is gone there is none left to show, and the window says so.
    QCOMPARE(d.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    QCOMPARE(d.scalar("SELECT COUNT(*) FROM [發票明細]"), QString("0"));
  }

  void theCustomerKeyChecksTheCustomerRight() {
    // Makes the customer window known so that the toolbar key can open it.
    customers::registerWindows();
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.enter(w.txt客戶代號, "C002");
    QAction* key = common::工具列按鍵(w.Toolbar2, "客戶");
    // The rights are a string of 20 characters, one per right; the first governs this key and is
    // the only one withheld here.
    g基本資料權限 = "0" + QString(19, '1');
    key->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
    QVERIFY(!core::openedWindow("frm客戶管理系統"));
    // The global that hands the code to the customer window must not keep a value after a refusal.
    QCOMPARE(g開啟客戶代號, QString());
    g基本資料權限 = QString(20, '1');
    key->trigger();
    QWidget* master = core::openedWindow("frm客戶管理系統");
    QVERIFY(master);
    QCOMPARE(master->findChild<QLineEdit*>("txt客戶代號")->text(), QString("C002"));
    // The customer window has taken C002 over, and the global is empty again so that a later
    // opening does not inherit it.
    QCOMPARE(g開啟客戶代號, QString());
    master->close();
  }

  void theQueryPanel() {
    d.customer("C003", "丙公司", "丙公司", "87654321");
    d.invoice("QZ12345000", "098-12-01", "09:00", "C001", "應稅", 300, 15, 315);
    d.invoice("QZ12345001", "098-12-02", "09:00", "C003", "零稅率", 100, 0, 100, "N", "Y");
    d.invoice("QZ12345002", "098-12-03", "09:00", "C003", "應稅", 200, 10, 210);
    // The last argument sets the period; this invoice lies in another one and is dated one day
    // before the range the panel starts with.
    d.invoice("QZ12344999", "098-09-30", "09:00", "C003", "應稅", 50, 3, 53, "N", "N", {}, "0980910");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    common::QueryPanel* p = w.pic查詢明細表;
    // Reads the first column of the rows shown, from row 1 to the last data row, so that order and
    // content are compared together.
    const auto keys = [p] {
      QStringList out;
      for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) out << p->MSHFlexGrid1->text(r, 0);
      return out;
    };
    h.key(Qt::Key_F2);
    // From the first day of the month 60 days back to the end of this month, newest entry first.
    QCOMPARE(p->txt查詢內容[2]->text(), QString("098-10-01"));
    // Counted from 098-12-21, 60 days back is the 22nd of October, so the range starts on
    // 098-10-01 and leaves out the invoice of 098-09-30.
    QCOMPARE(p->txt查詢內容[3]->text(), QString("098-12-31"));
    QCOMPARE(keys(), (QStringList{"QZ12345002", "QZ12345001", "QZ12345000"}));
    // Row 2 is QZ12345001, the voided one, and column 5 shows that flag.
    QCOMPARE(p->MSHFlexGrid1->text(2, 5), QString("Y"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    // By customer: code or short name containing the text.
    p->選擇條件(1);
    // Setting the text does not run the query; the click on the button does.
    p->txt查詢內容[0]->setText("丙");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    // QZ12344999 is also of C003 but stays out, so the dates still apply to this option.
    QCOMPARE(keys(), (QStringList{"QZ12345002", "QZ12345001"}));
    // Ticking this runs the query again at once and keeps only voided invoices.
    w.chk作廢->click();
    QCOMPARE(keys(), QStringList{"QZ12345001"});
    w.chk作廢->click();
    // The total, smallest first.
    w.opt排序[3]->click();
    // 100 comes before 210, the reverse of the order by entry.
    QCOMPARE(keys(), (QStringList{"QZ12345001", "QZ12345002"}));
    // The period, whatever the dates.
    p->選擇條件(3);
    // The option starts with the current period already filled in.
    QCOMPARE(p->txt查詢內容[0]->text(), QString("0981112"));
    p->txt查詢內容[0]->setText("0980910");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    // Found although its date lies outside the range, so this option does not apply the dates.
    QCOMPARE(keys(), QStringList{"QZ12344999"});
    // The tax kind from its list.
    p->選擇條件(4);
    w.cbo查詢_課稅別->setCurrentText("零稅率");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(keys(), QStringList{"QZ12345001"});
    // Enter on a row shows it.
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    // Showing an invoice from the panel is the same as editing it, so it opens in 修改.
    QCOMPARE(w.目前模式(), common::模式::修改);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    // Back in 查詢 after 看此資料 the last option runs again (the tax kind
    // list starting again on 應稅); after 新增 the first option.
    h.key(Qt::Key_F2);
    QCOMPARE(p->選取條件(), 4);
    // The two taxed invoices within the dates; the one of 098-09-30 is taxed too but lies before
    // the range.
    QCOMPARE(keys(), (QStringList{"QZ12345002", "QZ12345000"}));
    h.key(Qt::Key_F1);
    h.key(Qt::Key_F2);
    QCOMPARE(p->選取條件(), 0);
    // The first option goes by the dates alone, so the three invoices of the opening list are
    // back.
    QCOMPARE(keys().size(), 3);
  }
};

// Supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT class
// is defined in this source and not in a header.
QTEST_MAIN(TestInvoiceWindow)
#include "test_invoicewindow.moc"
