// frm全紙價格設定 driven as a clerk drives it: the price cells, saving,
// editing, copying and deleting full-sheet price lists, the price factor and
// the query.
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "admin/admin.h"
#include "admin/pricefactor.h"
#include "common/querypanel.h"
#include "platform/grid/listgrid.h"
#include "prices/copydialog.h"
#include "prices/fullsheetwindow.h"
#include "tests/prices/pricefixture.h"

using qn::common::模式;
using qn::prices::frm全紙價格設定;
using qn::prices::frm複製單價;
using qn::test::ModalCatcher;
using qn::test::PriceData;
using qn::test::PriceHands;

namespace {
// Works the full-sheet price window through its toolbar, keys and grid, and checks the result both
// on screen and in the database. A list is one header row per customer in 全紙價格資料 and its lines, a
// kind and a price each, in 全紙價格明細. Every test gets its own database and a scripted responder that
// records the message boxes. That record grows until it is cleared, so a test clears it before a
// later step whose exact messages it compares.
const QString kLines = "全紙價格明細";
const QString kHeaders = "全紙價格資料";
}  // namespace

class TestFullSheetWindow : public QObject {
  Q_OBJECT

  PriceData d;

  void open(frm全紙價格設定& w) { QVERIFY(qn::test::showActive(w)); }
  // Writes a list past the window, each line as kind then price, so a test can start from stored
  // data or add some while the window is open.
  void store(const QString& code, const QString& name, const QList<QVariantList>& lines) {
    d.store("全紙價格資料", "全紙價格明細", code, name, lines);
  }
  // Enter must come before the click, since the dialog refuses a code that was not confirmed. The
  // dialog is expected once even where the copy itself is then refused, so callers check the
  // outcome from the messages and tables.
  void copyTo(frm全紙價格設定& w, const QString& code) {
    ModalCatcher<frm複製單價> dialog([code](frm複製單價& c) {
      qn::test::typeOver(c.txt客戶代號, code);
      QTest::keyClick(c.txt客戶代號, Qt::Key_Return);
      QTest::mouseClick(c.scmd複製, Qt::LeftButton);
    });
    w.複製按鈕()->trigger();
    QCOMPARE(dialog.shown, 1);
  }

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  void cellRules_data() {
    qn::test::cellRuleColumns();
    // Ten Chinese characters at two bytes each just fill the limit; the next row's eleventh, 壹, is
    // dropped with a hint.
    QTest::newRow("kind of 20 bytes kept") << 1 << "一二三四五六七八九十" << "一二三四五六七八九十" << "一二三四五六七八九十"
                                           << "一二三四五六七八九十" << "";
    QTest::newRow("kind of 22 bytes cut") << 1 << "一二三四五六七八九十壹" << "一二三四五六七八九十"
                                          << "一二三四五六七八九十" << "一二三四五六七八九十" << "最多只可輸入10個中文字或20個英數字!";
    // The cell and the table keep the price as 1200; only the display pads it to three decimals.
    QTest::newRow("whole price") << 2 << "1200" << "1200" << "1200.000" << "1200" << "";
    QTest::newRow("price rounded") << 2 << "0.12345" << "0.123" << "0.123" << "0.123" << "";
    QTest::newRow("a lone point") << 2 << "." << "0" << "0.000" << "0" << "";
    // The minus and the a are refused one by one while the digits around them are kept, leaving
    // 123.
    QTest::newRow("letters and minus refused") << 2 << "-12a3" << "123" << "123.000" << "123" << "只可輸入數字及小數點!";
    // The text has 11 characters, so the last 1 is refused; 1234567.89 remains and is shown padded
    // as 1234567.890.
    QTest::newRow("price of 11 bytes") << 2 << "1234567.891" << "1234567.89" << "1234567.890" << "1234567.89"
                                       << "最多只可輸入10個字!";
  }
  // The price rows type no kind at all, so they also show that a line with an empty kind can be
  // saved.
  void cellRules() {
    frm全紙價格設定 w;
    qn::test::checkCellRule(d, w);
  }

  void saveEditAndDelete() {
    frm全紙價格設定 w;
    open(w);
    QCOMPARE(w.目前模式(), 模式::新增);
    PriceHands h(w);
    h.customer("C002");
    // Entered with 霧膜 first, so that the order by kind seen later cannot be the order of typing.
    h.line(1, {"霧膜", "1500"});
    h.line(2, {"亮油", "1200.5"});
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(d.header(kHeaders, "C002"), QString("乙印刷"));
    QCOMPARE(d.lines(kLines, "C002"), QStringList({"亮油|1200.5", "霧膜|1500"}));
    QCOMPARE(w.目前模式(), 模式::新增);
    // 修改 shows the highest list, its lines by kind.
    store("C001", "甲印刷", {{"亮油", 900}});
    // C001 was stored after C002, so opening on C002 shows that the code decides and not the time
    // of storing.
    h.toolbar("edit");
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(h.row(1), QStringList({"亮油", "1200.5"}));
    // Row 2 is now 霧膜, which was typed on row 1, because the lines are shown by kind.
    h.type(2, 2, "1600");
    d.ui->clear();
    h.save();
    // The question has no scripted answer, so the responder says Yes and the update goes through.
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.lines(kLines, "C002"), QStringList({"亮油|1200.5", "霧膜|1600"}));
    // The first list, then delete: the highest remaining is shown.
    h.key(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
    d.ui->clear();
    h.toolbar("del");
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!"}));
    // Only C002's header is left; the lines of C001 went together with its header.
    QCOMPARE(d.headers(kHeaders), 1);
    QCOMPARE(d.lines(kLines, "C001"), QStringList());
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
  }

  void anEmptyGridStoresTheHeaderAlone() {
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.customer("C003");
    h.save();
    QCOMPARE(d.header(kHeaders, "C003"), QString("丙印刷"));
    QCOMPARE(d.lines(kLines, "C003"), QStringList());
    h.toolbar("edit");
    QCOMPARE(w.txt客戶代號->text(), QString("C003"));
    // No line was stored, so the grid has no data row and 刪除 has nothing to work on.
    QCOMPARE(h.g.lastRow(), 0);
    QVERIFY(!w.cmd刪除->isEnabled());
  }

  void duplicateKinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("the same kind") << "亮油";
    QTest::newRow("two empty kinds") << "";
  }
  // The equal kinds stand on rows 1 and 3 with another between them and have different prices, so
  // the check must compare more than neighbours and look at the kind alone. Two empty kinds count
  // as equal too.
  void duplicateKinds() {
    QFETCH(QString, kind);
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {kind, "1"});
    h.line(2, {"霧膜", "2"});
    h.line(3, {kind, "3"});
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY2(d.ui->lastText().startsWith("客戶代號、種類重複!"), qPrintable(d.ui->lastText()));
    QVERIFY(d.ui->lastText().contains(QString("第1列與第3列: 種類「%1」").arg(kind)));
    // The refusal comes before anything is stored: not even the header is written.
    QCOMPARE(d.headers(kHeaders), 0);
    // The copy is refused alike, under its own title.
    d.ui->clear();
    copyTo(w, "C002");
    QCOMPARE(d.ui->lastTitle(), QString("複製價格錯誤"));
    QVERIFY(d.ui->lastText().contains("第1列與第3列"));
    QCOMPARE(d.headers(kHeaders), 0);
  }

  void aRowEmptiedAtTheEndIsLeftOut() {
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");
    h.line(1, {"亮油", "1"});
    h.type(2, 1, "霧膜");
    h.empty(2, 1);
    // The emptied row still counts as a row of the grid, so it is the save that must leave it out.
    QCOMPARE(int(w.明細().資料列數), 2);
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|1"});
    // The copy alike.
    h.customer("C001");
    // C001 already has a stored list with the price 1; the 5 is never saved there, so finding it
    // under C003 shows that the copy reads the grid.
    h.line(1, {"亮油", "5"});
    h.type(2, 1, "霧膜");
    h.empty(2, 1);
    d.ui->clear();
    copyTo(w, "C003");
    QCOMPARE(d.ui->texts(), QStringList{"單價複製完畢!"});
    QCOMPARE(d.lines(kLines, "C003"), QStringList{"亮油|5"});
  }

  void copyToACustomerWithAndWithoutAList() {
    store("C001", "甲印刷", {{"亮油", 900}});
    store("C002", "乙印刷", {{"霧膜", 700}});
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.toolbar("edit");  // C002, the highest
    // C001 has a list of its own, which the copy must not replace: its 900 stays.
    copyTo(w, "C001");
    QCOMPARE(d.ui->texts(), QStringList{"客戶代號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("複製價格錯誤"));
    QCOMPARE(d.lines(kLines, "C001"), QStringList{"亮油|900"});
    d.ui->clear();
    // The copy takes the 750 from the grid, while the stored list of C002 keeps its 700.
    h.type(1, 2, "750");  // unsaved
    copyTo(w, "C003");
    QCOMPARE(d.ui->texts(), QStringList{"單價複製完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(d.lines(kLines, "C003"), QStringList{"霧膜|750"});
    QCOMPARE(d.lines(kLines, "C002"), QStringList{"霧膜|700"});
    // After a copy the window goes on with the new list, open for editing, and no longer with its
    // source.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶代號->text(), QString("C003"));
  }

  // The kind column's drop-down shows as soon as the grid is entered on a
  // new list, on row 1, without leaving the cell and coming back.
  void theFirstCellOffersItsListOnEntry() {
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.customer("C001");  // Enter confirms the customer and moves on into the grid
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.fml明細));
    QCOMPARE(w.fml明細->row(), 1);
    QCOMPARE(w.fml明細->col(), 1);
    // The list is looked up by the id the grid's lines hold for it, and must exist before its
    // visibility can be asked.
    auto* list = w.fml明細->pickList(std::uint32_t(w.明細().清單代號));
    QVERIFY(list);
    QVERIFY(list->isVisible());
  }

  // The factor's window opens through the registry, where the administration registers it.
  void thePriceFactorButton() {
    qn::admin::registerWindows();
    frm全紙價格設定 w;
    open(w);
    QAction* button = w.按鈕("設定");
    QVERIFY(button);
    ModalCatcher<qn::admin::frm設定> factor([](qn::admin::frm設定& f) {
      qn::test::typeOver(f.txt設定值, "0");
      QTest::mouseClick(f.scmd確定, Qt::LeftButton);
      // A refused 0 leaves the window open, so the clerk can correct it at once; the 3 is then
      // accepted without a message.
      QVERIFY(f.isVisible());
      qn::test::typeOver(f.txt設定值, "3");
      QTest::mouseClick(f.scmd確定, Qt::LeftButton);
    });
    button->trigger();
    QCOMPARE(factor.shown, 1);
    QCOMPARE(d.ui->texts(), QStringList{"「設定值」欄位不可為 0 !"});
    // The new factor must reach both the global, which setUp made 1, and the table.
    QCOMPARE(g設定值, 3.0);
    QCOMPARE(d.db->scalar("SELECT [設定值] FROM [設定]"), QString("3"));
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  void printDoesNothing() {
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.toolbar("print");
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(w.按鈕("add")->isChecked());
    QCOMPARE(w.面板區->currentWidget(), w.pic基本資料);
    // The key is tried as well as the button: neither may change the mode, the panel or show a
    // message.
    h.key(Qt::Key_F4);
    QCOMPARE(w.目前模式(), 模式::新增);
    QVERIFY(d.ui->messages().isEmpty());
  }

  void queryListsEveryListOnceAtLeast() {
    store("C001", "甲印刷", {{"亮油", 900}, {"霧膜", 800}});
    store("C002", "乙印刷", {});
    frm全紙價格設定 w;
    open(w);
    PriceHands h(w);
    h.toolbar("search");
    auto* grid = w.pic查詢明細表->MSHFlexGrid1;
    // Two lines of C001 and one row for C002, whose header has no lines; a query over the lines
    // alone would give 2.
    QCOMPARE(grid->dataRows(), 3);
    QCOMPARE(grid->text(3, 0), QString("C002"));
    QCOMPARE(grid->text(3, 2), QString());
    QCOMPARE(grid->columnName(3), QString("價格"));
    QCOMPARE(w.cbo種類查詢->count(), 3);
    QTest::mouseClick(w.pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    // Part of a kind is enough: 霧 finds 霧膜 with its 800, and C002, having no kind, drops out.
    w.cbo種類查詢->setEditText("霧");
    QTest::mouseClick(w.pic查詢明細表->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->text(1, 3), QString("800"));
    // 回前畫面 returns to 新增, where the search began.
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.面板區->currentWidget(), w.pic基本資料);
  }
};

QTEST_MAIN(TestFullSheetWindow)
#include "test_fullsheetwindow.moc"
