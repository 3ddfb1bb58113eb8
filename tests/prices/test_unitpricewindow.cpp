// frm單價基本資料 driven as a clerk drives it: the grid's rules, the saves,
// edits, copies and deletes of unit-price lists, the opening on an order's
// customer and the query.
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "common/querypanel.h"
#include "platform/grid/listgrid.h"
#include "prices/copydialog.h"
#include "prices/unitpricewindow.h"
#include "tests/prices/pricefixture.h"

using qn::common::模式;
using qn::prices::frm單價基本資料;
using qn::prices::frm複製單價;
using qn::test::ModalCatcher;
using qn::test::PriceData;
using qn::test::PriceHands;

namespace {
// The detail table holds the lines and the header table one row per customer. Tests look at both,
// since a save, copy or delete has to keep them in step.
const QString kLines = "單價明細";
const QString kHeaders = "單價資料";
const QString kSaved = "資料儲存完畢!";
const QString kUpdated = "資料更新完畢!";

// Copies with the copy dialog answered: a customer code confirmed by Enter,
// then 確 定 (or 取 消).
void copyTo(frm單價基本資料& w, const QString& code, bool confirm = true) {
  // Must exist before the trigger below, because the lambda is what answers the dialog. Enter
  // comes before the button, since it is the key that confirms the typed code.
  ModalCatcher<frm複製單價> dialog([code, confirm](frm複製單價& d) {
    qn::test::typeOver(d.txt客戶代號, code);
    QTest::keyClick(d.txt客戶代號, Qt::Key_Return);
    QTest::mouseClick(confirm ? d.scmd複製 : d.scmd取消, Qt::LeftButton);
  });
  w.複製按鈕()->trigger();
  // A failed check in a helper returns from the helper alone: the failure is recorded, but the
  // calling test runs on.
  QCOMPARE(dialog.shown, 1);
}
}  // namespace

class TestUnitPriceWindow : public QObject {
  Q_OBJECT

  PriceData d;

  // The window must be active before a test sends keys, as focus and keyboard input depend on it.
  void open(frm單價基本資料& w) { QVERIFY(qn::test::showActive(w)); }
  // Writes straight to the database, past the window's own rules. A line is kind, size, sides, 單價,
  // 單價底價, 基本價, the same order as grid columns 1 to 6.
  void store(const QString& code, const QString& name, const QList<QVariantList>& lines) {
    d.store("單價資料", "單價明細", code, name, lines);
  }

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- The grid's rules: what a clerk types, what the cell holds and shows, what is stored.

  void gridRules_data() {
    // Each row gives the grid column, the keys typed, the cell's content, its displayed text, the
    // stored value and the expected message, empty for none.
    qn::test::cellRuleColumns();
    // The text limits count bytes, with a Chinese character as two: 20 for a kind and 10 for the
    // sides.
    const QString cut20 = "最多只可輸入10個中文字或20個英數字!", sides10 = "最多只可輸入5個中文字或10個英數字!",
                  cut10 = "最多只可輸入10個字!";
    QTest::newRow("kind as typed") << 1 << "亮油" << "亮油" << "亮油" << "亮油" << "";
    // Eleven characters make 22 bytes; the last one is cut, which leaves ten characters or 20
    // bytes.
    QTest::newRow("kind of 22 bytes") << 1 << "一二三四五六七八九十壹" << "一二三四五六七八九十" << "一二三四五六七八九十"
                                      << "一二三四五六七八九十" << cut20;
    // Ten characters already fill the 20 bytes, so even a single-byte letter after them is
    // dropped.
    QTest::newRow("kind of 21 bytes") << 1 << "一二三四五六七八九十A" << "一二三四五六七八九十" << "一二三四五六七八九十"
                                      << "一二三四五六七八九十" << cut20;
    QTest::newRow("kind of 20 bytes") << 1 << "一二三四五六七八九A" << "一二三四五六七八九A" << "一二三四五六七八九A"
                                      << "一二三四五六七八九A" << "";
    QTest::newRow("size with a separator") << 2 << "31*43" << "31*43" << "31*43" << "31*43" << "";
    // Six characters are 12 bytes; five of them fit into 10.
    QTest::newRow("sides of 12 bytes") << 3 << "單面單面單面" << "單面單面單" << "單面單面單" << "單面單面單" << sides10;
    // Prices keep three decimals, so the fourth decides the rounding: 12.3456 becomes 12.346.
    QTest::newRow("price rounded") << 4 << "12.3456" << "12.346" << "12.346" << "12.346" << "";
    // Content and display differ: the cell holds 12.5 while the grid shows it padded to 12.500.
    // The database gets the short form.
    QTest::newRow("price in its shortest form") << 4 << "12.50" << "12.5" << "12.500" << "12.5" << "";
    // The number ends at the second point, giving 1.2 and not 1.23, and no message appears.
    QTest::newRow("price with two points") << 4 << "1.2.3" << "1.2" << "1.200" << "1.2" << "";
    // The refused keys are left out and the rest stands: 1a2-b leaves 12.
    QTest::newRow("letters refused in a price") << 4 << "1a2-b" << "12" << "12.000" << "12" << "只可輸入數字及小數點!";
    // The eleventh digit is dropped, so the value is the first ten digits and not a rounded
    // number.
    QTest::newRow("price of 11 digits") << 4 << "12345678901" << "1234567890" << "1234567890.000" << "1234567890"
                                        << cut10;
    // An exact half in the third decimal goes up. Rounding half to even would give 0 here.
    QTest::newRow("floor half away from zero") << 5 << "0.0005" << "0.001" << "0.001" << "0.001" << "";
    // This column takes whole numbers. The point is refused as a key, so the digits around it
    // close up: 2.5 becomes 25, not 2 or 3.
    QTest::newRow("minimum without its point") << 6 << "2.5" << "25" << "25" << "25" << "只可輸入數字!";
    QTest::newRow("minimum rounded") << 6 << "0049" << "49" << "49" << "49" << "";
  }
  void gridRules() {
    frm單價基本資料 w;
    qn::test::checkCellRule(d, w);
  }

  // An emptied price turns into 0, while an emptied minimum stays blank in the grid. Both are
  // stored as 0, so the difference is visible on screen only.
  void emptiedCellsKeepTheirRule() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "全開", {}, "5", "4", "100"});
    h.empty(1, 4);
    h.empty(1, 6);
    QCOMPARE(h.row(1), QStringList({"亮油", "全開", "", "0", "4", ""}));
    h.save();
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開||0|4|0"});
  }

  // Rows must be filled without gaps. With row 1 in use and row 2 empty, row 3 refuses its keys,
  // while row 2 accepts them and brings the count to 2.
  void aRowBelowAnEmptyRowTakesNothing() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.type(1, 1, "亮油");
    h.click(3, 1);
    h.keys("霧");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.g.cellText(3, 1), QString());
    h.key(Qt::Key_Up);  // dropped without a word
    QCOMPARE(h.g.row(), 3);
    // Still the one message from the typed character: the arrow key added none.
    QCOMPARE(d.ui->messages().size(), 1);
    h.type(2, 1, "霧膜");  // the mouse still moves
    QCOMPARE(int(w.明細().資料列數), 2);
    QVERIFY(!h.g.isEditing());
  }

  void aClickSwitchesTheSidesOfARowInUse() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.type(1, 1, "亮油");
    h.click(2, 3);  // below the rows in use: nothing
    QCOMPARE(h.g.cellText(2, 3), QString());
    // The first click on the empty cell gives 單面, and further clicks alternate between the two
    // values.
    h.click(1, 3);
    QCOMPARE(h.g.cellText(1, 3), QString("單面"));
    h.click(1, 3);
    QCOMPARE(h.g.cellText(1, 3), QString("雙面"));
    h.click(1, 3);
    QCOMPARE(h.g.cellText(1, 3), QString("單面"));
  }

  void kindsAndSizesComeFromThePickLists() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.click(1, 2);
    // The list is looked up through the grid by the name fml明細. The same lookup serves for sizes
    // here and for kinds further down; its items depend on the cell clicked.
    auto* list = h.g.pickList(h.g.pickListId("fml明細"));
    QVERIFY(list && list->isVisible());
    // The empty cell is matched by an empty first entry, which puts 2K at index 3 for the click
    // below.
    QCOMPARE(list->items(), QStringList({"", "全開", "對開", "2K"}));
    QComboBox* box = list->widget();
    box->showPopup();
    // The popup may appear after showPopup has returned, so the test waits before it works out
    // where to click.
    QTRY_VERIFY(box->view()->isVisible());
    QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                      box->view()->visualRect(box->view()->model()->index(3, 0)).center());
    QCOMPARE(h.g.cellText(1, 2), QString("2K"));
    // The popup took the input, so the window is made active again before more keys are sent.
    QVERIFY(qn::test::showActive(w));
    // Picking counts as entering data: row 1 is now in use and can be deleted, though nothing was
    // typed.
    QCOMPARE(int(w.明細().資料列數), 1);
    QVERIFY(w.cmd刪除->isEnabled());
    h.type(1, 1, "霧膜");
    h.click(1, 1);  // the kind in the cell first, the others after it
    list = h.g.pickList(h.g.pickListId("fml明細"));
    QCOMPARE(list->items(), QStringList({"霧膜", "亮油", "版費"}));
    QCOMPARE(list->selected(), 0);
    h.click(1, 4);  // a price: no list
    QVERIFY(!list->isVisible());
  }

  void theRowDeleteButtonTakesTheCurrentLine() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "全開", {}, "1"});
    h.line(2, {"霧膜", "全開", {}, "2"});
    h.line(3, {"版費", "", {}, "3"});
    // Row 2 goes and row 3 moves up into its place, so 版費 is then found in row 2. The current row
    // is what the button acts on, hence the click first.
    h.click(2, 1);
    QVERIFY(w.cmd刪除->isEnabled());
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QCOMPARE(int(w.明細().資料列數), 2);
    QCOMPARE(h.g.cellText(2, 1), QString("版費"));
    // Row 3 is now past the rows in use, where there is no line to delete.
    h.click(3, 1);
    QVERIFY(!w.cmd刪除->isEnabled());
    h.save();
    QCOMPARE(d.lines(kLines, "C001"), QStringList({"亮油|全開||1|0|0", "版費|||3|0|0"}));
  }

  // ---- Save, edit, delete.

  void aNewListIsSavedAndTheWindowStartsAgain() {
    // Sides are left out of the typed lines and set by clicks: one for 單面, two for 雙面. Rows 1 and
    // 2 share kind and size and differ in sides, which is enough to keep them from being
    // duplicates.
    frm單價基本資料 w;
    open(w);
    QCOMPARE(w.目前模式(), 模式::新增);
    PriceHands h(w);
    h.customer("甲印刷");  // the short name finds the customer too
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    h.line(1, {"亮油", "全開", {}, "1.5", "1.2", "300"});
    h.click(1, 3);
    h.line(2, {"亮油", "全開", {}, "2"});
    h.click(2, 3);
    h.click(2, 3);  // 雙面
    h.line(3, {"版費", "", {}, "500"});
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.header(kHeaders, "C001"), QString("甲印刷"));
    // Prices not entered are stored as 0, and an empty size or side as empty text.
    QCOMPARE(d.lines(kLines, "C001"),
             QStringList({"亮油|全開|單面|1.5|1.2|300", "亮油|全開|雙面|2|0|0", "版費|||500|0|0"}));
    // Ready for the next list.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(h.g.lastRow(), 0);
    QCOMPARE(int(w.明細().資料列數), 0);
    // The window still remembers the code just saved, although the customer field has been cleared
    // for the next list.
    QCOMPARE(w.目前代號(), QString("C001"));
  }

  // Two ways to end up without a valid customer: the code was typed but Enter did not look it up,
  // or it was looked up and the customer has no short name. Both give the same refusal.
  void aCustomerMustBeConfirmed_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("enter");
    QTest::newRow("typed without Enter") << "C001" << false;
    QTest::newRow("without a short name") << "C004" << true;
  }
  void aCustomerMustBeConfirmed() {
    QFETCH(QString, code);
    QFETCH(bool, enter);
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    qn::test::typeOver(w.txt客戶代號, code);
    if (enter) QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
    h.type(1, 1, "亮油");
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"「客戶」欄位不可為空白!"});
    QCOMPARE(d.ui->lastTitle(), QString("錯誤"));
    // The unusable code is removed and the cursor put back in its field, so the clerk can enter it
    // again at once.
    QCOMPARE(w.txt客戶代號->text(), QString());
    QVERIFY(w.txt客戶代號->hasFocus());
    QCOMPARE(d.headers(kHeaders), 0);
  }

  void openingOnAnOrdersCustomer() {
    // Stored with 霧膜 first; the grid is expected to show 亮油 first, so loading sorts the lines.
    store("C002", "乙印刷", {{"霧膜", "對開", "單面", 3, 0, 0}, {"亮油", "全開", "單面", 1.25, 1, 200}});
    g開啟客戶代號 = "C002";
    frm單價基本資料 w;
    open(w);
    // Opening uses up the hand-over. Were the code left in the global, the second window below
    // would open on C002 too instead of starting a new list.
    QCOMPARE(g開啟客戶代號, QString());
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    // The customer identifies a stored list, so both ways of changing it are closed while editing.
    QVERIFY(w.txt客戶代號->isReadOnly());
    QVERIFY(!w.scmd客戶代號->isEnabled());
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
    PriceHands h(w);
    QCOMPARE(h.row(1), QStringList({"亮油", "全開", "單面", "1.25", "1", "200"}));
    QCOMPARE(h.row(2), QStringList({"霧膜", "對開", "單面", "3", "0", "0"}));
    // The cell holds 1.25, as the row check above shows, but displays it with three decimals.
    QCOMPARE(h.shown(1, 4), QString("1.250"));
    QCOMPARE(int(w.明細().資料列數), 2);
    QVERIFY(w.按鈕("del")->isEnabled());
    QVERIFY(h.g.hasFocus());
    QVERIFY(d.ui->messages().isEmpty());
    // Without a hand-over the window starts a new list.
    frm單價基本資料 w2;
    open(w2);
    QCOMPARE(w2.目前模式(), 模式::新增);
    QCOMPARE(w2.txt客戶代號->text(), QString());
    QVERIFY(!w2.txt客戶代號->isReadOnly());
  }

  void anEditedListReplacesTheStoredOne_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void anEditedListReplacesTheStoredOne() {
    QFETCH(bool, confirm);
    store("C002", "乙印刷", {{"亮油", "全開", "單面", 1, 0, 0}, {"霧膜", "對開", "單面", 3, 0, 0}});
    g開啟客戶代號 = "C002";
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    // One change of each sort before a single save: a price altered, a line deleted and a line
    // added.
    h.type(1, 4, "1.75");
    h.click(2, 1);
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    h.line(2, {"版費", {}, {}, "800"});
    // The answer has to be set before the save, which asks its question while it runs.
    d.ui->answer(confirm ? qn::ui::Answer::Yes : qn::ui::Answer::No);
    h.save();
    QCOMPARE(d.ui->messages().first().text, QString("確定更新此筆資料?"));
    QCOMPARE(d.ui->messages().first().title, QString("詢問"));
    if (confirm) {
      QCOMPARE(d.ui->lastText(), kUpdated);
      QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
      QCOMPARE(d.lines(kLines, "C002"), QStringList({"亮油|全開|單面|1.75|0|0", "版費|||800|0|0"}));
    } else {
      // After No, the question stays the only message and the stored lines keep their old values.
      QCOMPARE(d.ui->messages().size(), 1);
      QCOMPARE(d.lines(kLines, "C002"), QStringList({"亮油|全開|單面|1|0|0", "霧膜|對開|單面|3|0|0"}));
    }
    // Either way the list stays on screen as typed.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(h.row(2).first(), QString("版費"));
  }

  void aRowEmptiedAtTheEndIsLeftOut() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "全開", {}, "1"});
    h.line(2, {"霧膜", {}, {}, "2"});
    h.empty(2, 1);
    h.empty(2, 4);  // a price emptied is 0: still a line
    h.click(2, 4);
    h.key(Qt::Key_Delete);  // now row 2 holds nothing, yet it was counted
    // The two counts part here: 資料列數 still says 2, while lastRow finds content in row 1 only. The
    // save must go by content, or an empty line would be stored.
    QCOMPARE(int(w.明細().資料列數), 2);
    QCOMPARE(h.g.lastRow(), 1);
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{kSaved});
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開||1|0|0"});
  }

  // The same rule for a line read from the database. The Delete key leaves even the price cells
  // blank, where the emptying used in the earlier test would have left a 0 in column 4 and kept
  // the line.
  void aShownLineEmptiedAtTheEndIsLeftOut() {
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}, {"霧膜", "全開", "雙面", 2, 3, 4}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    for (int c = 1; c <= 6; ++c) {
      h.click(2, c);
      h.key(Qt::Key_Delete);
    }
    QCOMPARE(h.row(2), QStringList(6, QString()));
    h.save();
    QCOMPARE(d.ui->lastText(), kUpdated);
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開|單面|1|0|0"});
  }


  void duplicateLinesAreNamed_data() {
    QTest::addColumn<bool>("editing");
    QTest::newRow("new list") << false;
    QTest::newRow("edited list") << true;
  }
  void duplicateLinesAreNamed() {
    QFETCH(bool, editing);
    if (editing) {
      store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
      g開啟客戶代號 = "C001";
    }
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    if (!editing) {
      h.customer("C001");
      h.line(1, {"亮油", "2K", "單面", "1"});
    }
    // This line stands between the two equal ones, so the message has to name rows 1 and 3 and not
    // simply neighbours.
    h.line(2, {"霧膜", "2K", "單面", "2"});
    // In the edited list the clash is with the line already stored, 亮油 in 全開; in the new list it
    // is 2k against 2K.
    h.line(3, {"亮油", editing ? "全開" : "2k", "單面", "3"});  // letters compare without case, as the key does
    h.save();
    const QString title = editing ? "更新錯誤" : "儲存錯誤";
    QCOMPARE(d.ui->lastTitle(), title);
    const QString text = d.ui->lastText();
    QVERIFY2(text.startsWith("客戶代號、種類、尺寸、面數重複!"), qPrintable(text));
    QVERIFY2(text.contains("第1列與第3列"), qPrintable(text));
    // The size is not checked by value, because it differs between the two cases.
    QVERIFY2(text.contains("種類「亮油」、尺寸「") && text.contains("面數「單面」"), qPrintable(text));
    // A refused save writes nothing: the edited list keeps its one stored line, and the new list
    // leaves neither lines nor header.
    QCOMPARE(d.lines(kLines, "C001"), editing ? QStringList{"亮油|全開|單面|1|0|0"} : QStringList());
    QCOMPARE(d.headers(kHeaders), editing ? 1 : 0);
    QCOMPARE(w.目前模式(), editing ? 模式::修改 : 模式::新增);
  }

  void aSecondNewListForACustomerIsRefused() {
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    // This line differs from the stored one, so the refusal comes from the customer already having
    // a list. The message accordingly names no rows.
    h.line(1, {"霧膜", "全開", "單面", "9"});
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"客戶代號、種類、尺寸、面數重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開|單面|1|0|0"});
  }

  void deleteTakesHeaderAndLines_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void deleteTakesHeaderAndLines() {
    QFETCH(bool, confirm);
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    store("C002", "乙印刷", {{"霧膜", "全開", "單面", 2, 0, 0}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    d.ui->answer(confirm ? qn::ui::Answer::Yes : qn::ui::Answer::No);
    PriceHands h(w);
    h.key(Qt::Key_F3);
    QCOMPARE(d.ui->messages().first().text, QString("確定要刪除此筆資料?"));
    QCOMPARE(d.ui->messages().first().title, QString("刪除詢問"));
    // After No, both headers must still be there and the list stays on screen. The checks further
    // down apply to a completed delete.
    if (!confirm) {
      QCOMPARE(d.headers(kHeaders), 2);
      QCOMPARE(w.txt客戶代號->text(), QString("C001"));
      return;
    }
    QCOMPARE(d.ui->lastText(), QString("資料刪除完畢!"));
    // A missing header reads back as an empty string. The lines are checked separately, since they
    // live in a table of their own.
    QCOMPARE(d.header(kHeaders, "C001"), QString());
    QCOMPARE(d.lines(kLines, "C001"), QStringList());
    // The delete is limited to the customer shown: the line of C002 stays.
    QCOMPARE(d.lines(kLines, "C002").size(), 1);
    // The window goes on with the highest remaining list.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(h.row(1).first(), QString("霧膜"));
  }

  void aListDeletedElsewhereIsNotWrittenAgain_data() {
    QTest::addColumn<bool>("saving");
    QTest::newRow("save") << true;
    QTest::newRow("delete") << false;
  }
  void aListDeletedElsewhereIsNotWrittenAgain() {
    QFETCH(bool, saving);
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.type(1, 4, "2");
    // Both tables are emptied directly, so the window still shows a list that no longer exists and
    // knows nothing of it.
    d.db->execute("DELETE FROM [單價資料]");  // another workstation
    d.db->execute("DELETE FROM [單價明細]");
    if (saving) {
      h.save();
      QCOMPARE(d.ui->lastText(), QString("此筆資料已不存在, 無法更新!"));
      QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
      QCOMPARE(h.g.cellText(1, 4), QString("2"));  // the screen is kept
    } else {
      h.toolbar("del");
      // Message 0 is the question whether to delete; the refusal follows as message 1.
      QCOMPARE(d.ui->texts().at(1), QString("此筆資料已不存在, 無法刪除!"));
    }
    // A save that wrote the lines again without checking would bring the deleted list back.
    QCOMPARE(d.headers(kHeaders), 0);
    QCOMPARE(d.lines(kLines, "C001"), QStringList());
  }

  // Another workstation changed the list shown, or deleted it and stored a
  // new one for the customer, since it was shown: the save and the delete
  // write nothing, say why and keep the grid as typed; read again, the
  // save goes through.
  void aListChangedElsewhereIsNotWrittenOver_data() {
    QTest::addColumn<bool>("anew");
    QTest::newRow("changed") << false;
    QTest::newRow("stored anew") << true;
  }
  void aListChangedElsewhereIsNotWrittenOver() {
    QFETCH(bool, anew);
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    if (anew) {
      d.db->execute("DELETE FROM [單價資料]");  // another workstation
      d.db->execute("DELETE FROM [單價明細]");
      // The customer has a header again, so checking that a list exists would not be enough: the
      // save must notice that it is another list.
      store("C001", "甲印刷", {{"霧膜", "對開", "單面", 5, 0, 0}});
    } else {
      // Changes a column the test does not type in, so an overwrite would silently put back the
      // old 0.
      d.db->execute("UPDATE [單價明細] SET [單價底價] = 0.5");
    }
    // Taken after the outside change: this is the state that the refused save and delete must
    // leave alone.
    const QStringList stored = d.lines(kLines, "C001");
    h.type(1, 4, "2");
    // Cleared so that the next comparison covers the messages of this one action, in full and in
    // order.
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(h.g.cellText(1, 4), QString("2"));
    d.ui->clear();
    h.toolbar("del");
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(d.lines(kLines, "C001"), stored);
    QCOMPARE(d.headers(kHeaders), 1);
    // Reading again replaces the typed 2 with what is stored now, which is why the price is typed
    // a second time.
    h.toolbar("reload");
    QCOMPARE(h.row(1).first(), anew ? QString("霧膜") : QString("亮油"));
    h.type(1, 4, "2");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", kUpdated}));
    // The new save keeps the other workstation's work: in the changed case the 0.5 stands beside
    // the price of 2 typed here.
    QCOMPARE(d.lines(kLines, "C001"),
             QStringList{anew ? QString("霧膜|對開|單面|2|0|0") : QString("亮油|全開|單面|2|0.5|0")});
  }

  // ---- Copy.

  void copyToACustomerWithoutAList() {
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0.8, 150}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.type(1, 4, "1.1");  // not saved: the copy takes the screen
    copyTo(w, "C003");
    QCOMPARE(d.ui->texts(), QStringList{"單價複製完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(d.header(kHeaders, "C003"), QString("丙印刷"));
    QCOMPARE(d.lines(kLines, "C003"), QStringList{"亮油|全開|單面|1.1|0.8|150"});
    // The unsaved 1.1 went into the copy only; the source list still holds 1.
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開|單面|1|0.8|150"});
    // The copy is on screen.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶代號->text(), QString("C003"));
    QCOMPARE(w.目前代號(), QString("C003"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("丙印刷"));
  }

  // The source need not be stored: the lines on screen go to C002, and C001 gets no header from
  // it.
  void copyFromANewList() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "全開", {}, "4"});
    copyTo(w, "C002");
    QCOMPARE(d.lines(kLines, "C002"), QStringList{"亮油|全開||4|0|0"});
    QCOMPARE(d.header(kHeaders, "C001"), QString());
  }

  // Both targets already have a list, one of them being the source itself. Each is refused with
  // the same message before either list is touched.
  void copyRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("customer with a list") << "C002";
    QTest::newRow("the customer on screen") << "C001";
  }
  void copyRefused() {
    QFETCH(QString, target);
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    store("C002", "乙印刷", {{"霧膜", "全開", "單面", 2, 0, 0}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    copyTo(w, target);
    QCOMPARE(d.ui->texts(), QStringList{"客戶代號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("複製單價錯誤"));
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|全開|單面|1|0|0"});
    QCOMPARE(d.lines(kLines, "C002"), QStringList{"霧膜|全開|單面|2|0|0"});
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
  }

  void copyCancelledChangesNothing() {
    store("C001", "甲印刷", {{"亮油", "全開", "單面", 1, 0, 0}});
    g開啟客戶代號 = "C001";
    frm單價基本資料 w;
    open(w);
    // The code is typed and confirmed with Enter before 取 消, so a cancelled dialog must leave no
    // effect even with a valid customer in it.
    copyTo(w, "C003", false);
    QVERIFY(!g複製單價確認);
    QVERIFY(d.ui->messages().isEmpty());
    QCOMPARE(d.headers(kHeaders), 1);
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
  }

  void copyWithDuplicateLinesIsRefused() {
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "全開", "單面", "1"});
    h.line(2, {"亮油", "全開", "單面", "2"});
    copyTo(w, "C003");
    // Copying checks for duplicate rows as saving does, under its own title, and no header is left
    // behind for C003.
    QCOMPARE(d.ui->lastTitle(), QString("複製單價錯誤"));
    QVERIFY(d.ui->lastText().contains("第1列與第2列"));
    QCOMPARE(d.headers(kHeaders), 0);
  }

  // ---- Query.

  void queryListsTheLinesOfEveryList() {
    store("C001", "甲印刷", {{"霧膜", "全開", "單面", 2, 0, 0}, {"亮油", "2K", "雙面", 1.5, 0, 0}});
    store("C002", "乙印刷", {{"亮油", "", "單面", 800, 0, 0}});
    store("C003", "丙印刷", {});  // without lines: never listed
    frm單價基本資料 w;
    open(w);
    PriceHands h(w);
    h.key(Qt::Key_F2);
    QCOMPARE(w.目前模式(), 模式::查詢);
    auto* grid = w.pic查詢明細表->MSHFlexGrid1;
    // Two lines of C001 and one of C002. The rows come by customer and then by kind, so 亮油 leads
    // although 霧膜 was stored first.
    QCOMPARE(grid->dataRows(), 3);
    QCOMPARE(grid->columnName(8), QString("H客戶代號"));
    QCOMPARE(grid->text(1, 2), QString("亮油"));
    QCOMPARE(grid->text(3, 0), QString("C002"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    // The role returns horizontal and vertical flags in one number; the mask keeps the horizontal
    // part for comparison.
    auto aligned = [grid](int col) {
      return Qt::Alignment(grid->model()->index(0, col).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(aligned(5), Qt::Alignment(Qt::AlignRight));  // the prices
    QCOMPARE(aligned(7), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(aligned(4), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(w.cbo尺寸查詢->count(), 3);
    QCOMPARE(w.cbo面數查詢->count(), 2);
    // A kind: only lines whose kind begins with it; sides likewise.
    QTest::mouseClick(w.pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    w.cbo種類查詢->setEditText("亮");
    QTest::mouseClick(w.pic查詢明細表->scmd確定, Qt::LeftButton);
    // The typed 亮 matches the 亮油 lines of C001 and C002 and drops 霧膜.
    QCOMPARE(grid->dataRows(), 2);
    QTest::mouseClick(w.pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    w.cbo面數查詢->setEditText("雙");
    w.txt客戶->setText("甲");
    QTest::mouseClick(w.pic查詢明細表->scmd確定, Qt::LeftButton);
    // Sides beginning with 雙 and a customer beginning with 甲 leave the 2K line of C001.
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->text(1, 3), QString("2K"));
    // Checked again because the grid has been filled anew since the first look at its alignment.
    QCOMPARE(aligned(6), Qt::Alignment(Qt::AlignRight));
    // A row picked: its list in 修改.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
    // The whole list is loaded, not just the rows found: 霧膜 did not meet the conditions and still
    // appears in row 2.
    QCOMPARE(h.g.cellText(2, 1), QString("霧膜"));
  }
};

QTEST_MAIN(TestUnitPriceWindow)
#include "test_unitpricewindow.moc"
