// The line grid's cells driven by mouse and keys on a small grid of the
// tests' own: sequence cells numbered by clicks and normalised when typed,
// read-only columns, a column whose value comes from its look-up (with its
// code in a hidden column), the helper button, and a column headed 面數
// that takes text (only the sides kind switches on a click); the quantity
// column (two decimals), a column whose keys pass a mode of their own, and
// the step a window takes after a finished edit.
#include <QApplication>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include "common/linegrid.h"
#include "core/globals.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"

using namespace qn;
using qn::common::明細欄位;
using qn::common::明細表格;
using qn::common::輸入方式;

namespace {

enum { 單號 = 1, 廠商, 數量, 序, 面數, 代號 };

class 測試視窗 : public QWidget {
 public:
  測試視窗() {
    auto* layout = new QVBoxLayout(this);
    fml = new grid::SheetGrid(this);
    cmd刪除 = new QPushButton("明細刪除", this);
    cmd輔助 = new QPushButton("輔助(F9)", this);
    for (QPushButton* b : {cmd刪除, cmd輔助}) b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(fml, 1);
    layout->addWidget(cmd刪除);
    layout->addWidget(cmd輔助);
    using F = 明細欄位;
    明細 = std::make_unique<明細表格>(
        *fml, *cmd刪除,
        QList<明細欄位>{F{.標題 = "單號", .寬度 = 10, .位元組 = 0, .方式 = 輸入方式::唯讀},
                        F{.標題 = "廠商", .寬度 = 10, .位元組 = 0, .方式 = 輸入方式::唯讀, .查詢 = true, .代號欄 = 代號},
                        F{.標題 = "數量", .寬度 = 8, .位元組 = 10},
                        F{.標題 = "序", .寬度 = 5, .位元組 = 4, .方式 = 輸入方式::序號},
                        F{.標題 = "面數", .寬度 = 6, .位元組 = 10, .片語類別 = "面數"}},
        6);
    明細->設定輔助按鈕(*cmd輔助);
    明細->開啟查詢 = [this](int 列, int 欄) {
      查詢 << QPoint(欄, 列);
      if (欄 == 廠商) 明細->填入查詢結果(列, 欄, "下游廠", "V02");
    };
    resize(900, 500);
  }
  // Rows 1 … n in use, each with its number and a vendor.
  void 載入(int n) {
    std::vector<QStringList> cols(6);
    for (int r = 1; r <= n; ++r) {
      cols[0] << QString("O%1").arg(r);
      cols[1] << "上游廠";
      cols[2] << "10";
      cols[3] << "";
      cols[4] << "單面";
      cols[5] << "V01";
    }
    明細->顯示明細(qn::db::RecordArray({"單號", "廠商", "數量", "序", "面數", "代號"}, cols));
  }

  grid::SheetGrid* fml;
  QPushButton* cmd刪除;
  QPushButton* cmd輔助;
  std::unique_ptr<明細表格> 明細;
  QList<QPoint> 查詢;
};

struct Hands : test::GridHands {
  Hands(測試視窗& w, grid::SheetGrid& g) : GridHands{w, g} {}
  QStringList column(int col, int rows) const {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << g.cellText(r, col);
    return out;
  }
};

struct Window : QWidget {
  grid::SheetGrid* g;
  QPushButton* del;
  std::unique_ptr<明細表格> lines;
  QStringList finished;  // "row,col:text" of each finished edit
  Window() {
    auto* l = new QVBoxLayout(this);
    g = new grid::SheetGrid(this);
    del = new QPushButton("明細刪除", this);
    l->addWidget(g);
    l->addWidget(del);
    lines = std::make_unique<明細表格>(
        *g, *del,
        QList<明細欄位>{{.標題 = "數量", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::二位小數},
                        {.標題 = "件數", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::二位小數, .按鍵模式 = 1},
                        {.標題 = "小計", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::整數}},
        3);
    lines->編輯完成 = [this](int r, int c, const QString& t) { finished << QString("%1,%2:%3").arg(r).arg(c).arg(t); };
    resize(600, 300);
  }
  void type(int row, int col, const QString& text) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
    for (QChar c : text) test::typeKeys(g->isEditing() ? static_cast<QWidget*>(g->editor()) : g, QString(c));
    QTest::keyClick(g->isEditing() ? static_cast<QWidget*>(g->editor()) : g, Qt::Key_Return);
  }
};

}  // namespace

class TestLineGrid : public QObject {
  Q_OBJECT
  std::unique_ptr<test::ScriptedResponder> ui;

 private slots:
  void init() {
    core::resetGlobals();
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() { ui.reset(); }

  // Clicks on sequence cells, in order; what the four rows' 序 then hold.
  // Three rows are in use; row 4 is not.
  void clicksNumberEmptySequenceCells_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("click order, not row order") << QStringList{"", "", "", ""} << QList<int>{2, 3, 1}
                                                << QStringList{"3", "1", "2", ""};
    QTest::newRow("a second click changes nothing") << QStringList{"", "", "", ""} << QList<int>{1, 1, 2}
                                                    << QStringList{"1", "2", "", ""};
    QTest::newRow("a cell with a number keeps it") << QStringList{"", "5", "", ""} << QList<int>{2, 1, 3}
                                                   << QStringList{"1", "5", "2", ""};
    QTest::newRow("a row left out is a gap") << QStringList{"", "", "", ""} << QList<int>{1, 3}
                                             << QStringList{"1", "", "2", ""};
    QTest::newRow("a row not in use is not numbered") << QStringList{"", "", "", ""} << QList<int>{4, 2}
                                                      << QStringList{"", "1", "", ""};
  }
  void clicksNumberEmptySequenceCells() {
    QFETCH(QStringList, before);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, after);
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(3);
    for (int r = 1; r <= 4; ++r) w.fml->setCellText(r, 序, before[r - 1]);
    Hands h{w, *w.fml};
    for (int r : clicks) h.click(r, 序);
    QCOMPARE(h.column(序, 4), after);
    // Clicks elsewhere number nothing.
    h.click(1, 數量);
    h.click(3, 單號);
    QCOMPARE(h.column(序, 4), after);
    QCOMPARE(ui->texts(), QStringList{});
  }

  // The counter belongs to the grid: emptying it for a new list keeps it.
  void theCounterOutlivesANewList() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(2);
    Hands h{w, *w.fml};
    h.click(1, 序);
    h.click(2, 序);
    w.明細->清除();
    w.載入(2);
    h.click(2, 序);
    QCOMPARE(h.column(序, 2), (QStringList{"", "3"}));
  }

  void typedSequencesKeepOneDecimal_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("hint");
    QTest::newRow("whole") << "3" << "3" << "";
    QTest::newRow("one decimal") << "2.5" << "2.5" << "";
    QTest::newRow("rounded") << "3.27" << "3.3" << "";
    QTest::newRow("half away from zero") << "1.25" << "1.3" << "";
    QTest::newRow("trailing zero dropped") << "2.50" << "2.5" << "";
    QTest::newRow("a point alone") << "." << "0" << "";
    QTest::newRow("letters refused") << "a7b" << "7" << "只可輸入數字及小數點!";
    // Told by the cell before any edit began (the cell shows its serial).
    QTest::newRow("a letter alone") << "a" << "1" << "只可輸入數字及小數點!";
    QTest::newRow("two points") << "1.2." << "1.2" << "";
    QTest::newRow("over four bytes") << "12345" << "1234" << "最多只可輸入4個字!";
  }
  void typedSequencesKeepOneDecimal() {
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(1);
    Hands h{w, *w.fml};
    h.type(1, 序, typed);
    QCOMPARE(w.fml->cellText(1, 序), cell);
    QCOMPARE(ui->texts(), QStringList{});
    QTEST(h.hint, "hint");
    QCOMPARE(qn::common::整理序號(cell), cell);  // a normalised text stays as it is
  }

  // A key past a cell's limit is refused without a message box (one would
  // take the keys the clerk types on): a hint by the cell, which takes no
  // key, names the room in what he counts; Enter moves on to the next cell
  // and what he types there lands in it.
  void aFullCellRefusesWithAHintAndTheClerkTypesOn_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("past");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("after");
    QTest::newRow("Chinese held to bytes") << int(數量) << "國國國國國" << "國a" << "最多只可輸入5個中文字或10個英數字!"
                                           << int(序) << "7";
    QTest::newRow("half-width held to bytes") << int(數量) << "1234567890" << "1國" << "最多只可輸入5個中文字或10個英數字!"
                                              << int(序) << "7";
    QTest::newRow("digits") << int(序) << "1234" << "56" << "最多只可輸入4個字!" << int(面數) << "雙面";
  }
  void aFullCellRefusesWithAHintAndTheClerkTypesOn() {
    QFETCH(int, col);
    QFETCH(QString, filled);
    QFETCH(QString, past);
    QFETCH(int, next);
    QFETCH(QString, after);
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(1);
    // The edit is taken as any edit is: the window works out its line from it.
    QStringList ended;
    w.明細->編輯完成 = [&](int 列, int 欄, const QString& 文字) { ended << QString("%1,%2:%3").arg(列).arg(欄).arg(文字); };
    Hands h{w, *w.fml};
    h.click(1, col);
    h.keys(filled);
    QCOMPARE(w.fml->editText(), filled);
    QVERIFY(!QToolTip::isVisible());  // room left: no hint yet
    h.keys(past.left(1));
    QCOMPARE(w.fml->editText(), filled);
    QTEST(QToolTip::isVisible() ? QToolTip::text() : QString(), "hint");
    // The clerk types on at the full cell, presses Enter and types the next.
    h.keys(past.mid(1));
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml->cellText(1, col), filled);
    QCOMPARE(ended.value(0), QString("1,%1:%2").arg(col).arg(filled));
    QCOMPARE(w.fml->col(), next);
    h.keys(after);
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml->cellText(1, next), after);
    QCOMPARE(w.fml->cellText(1, col), filled);
    QCOMPARE(ui->texts(), QStringList{});
  }

  // A piece dropped or pasted (middle button) into a cell's editor passes the
  // column's key rule whole or not at all: a number cell keeps what it held
  // rather than take another number; blanks around the piece go.
  void piecesAreTakenWholeOrRefused_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("cell");
    QTest::newRow("separator") << int(序) << "1,0" << "7";
    QTest::newRow("sign") << int(序) << "-2" << "7";
    QTest::newRow("exponent") << int(序) << "1e3" << "7";
    QTest::newRow("full-width digits") << int(序) << "１２" << "7";
    QTest::newRow("decimals") << int(序) << ".5" << "7.5";
    QTest::newRow("a copied cell's line end") << int(序) << "2\r\n" << "72";
    QTest::newRow("text column takes it as it is") << int(面數) << "a,-1" << "7a,-1";
  }
  void piecesAreTakenWholeOrRefused() {
    QFETCH(int, col);
    QFETCH(QString, piece);
    QFETCH(QString, cell);
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(1);
    Hands h{w, *w.fml};
    h.click(1, col);
    h.keys("7");
    QVERIFY(w.fml->isEditing());
    w.fml->editor()->insert(piece);
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml->cellText(1, col), cell);
    QCOMPARE(ui->texts(), QStringList{});
  }

  // What an input method commits into a cell not being edited passes the
  // row's and the column's rules as keys typed there do: refused whole in a
  // number cell, with the cell's hint, and in a row below an empty one, with
  // its message; taken whole in a text cell.
  void compositionsPassTheRowAndColumnRules_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("message");
    QTest::newRow("a text cell takes it") << 1 << int(面數) << "上光" << "上光" << "" << "";
    QTest::newRow("a number cell refuses it") << 1 << int(序) << "上光" << "7" << "只可輸入數字及小數點!" << "";
    QTest::newRow("one character too") << 1 << int(序) << "上" << "7" << "只可輸入數字及小數點!" << "";
    QTest::newRow("below an empty row") << 3 << int(面數) << "上光" << "" << "" << "前一列資料尚未輸入!";
  }
  void compositionsPassTheRowAndColumnRules() {
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, committed);
    QFETCH(QString, message);
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(1);
    w.fml->setCellText(1, 序, "7");
    Hands h{w, *w.fml};
    h.click(row, col);
    QToolTip::hideText();
    test::compose("ㄕ", committed);
    QTEST(QToolTip::isVisible() ? QToolTip::text() : QString(), "hint");
    QTRY_VERIFY(!w.fml->isEditing() || QApplication::focusWidget() == w.fml->editor());
    w.fml->endEdit();
    QTEST(w.fml->cellText(row, col), "cell");
    QCOMPARE(ui->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void anEmptiedSequenceIsZero() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(1);
    w.fml->setCellText(1, 序, "4");
    Hands h{w, *w.fml};
    h.click(1, 序);
    h.key(Qt::Key_Backspace);
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml->cellText(1, 序), QString("0"));
  }

  // Read-only cells take no character and no Delete; F2 and Enter leave them as they were.
  void readOnlyCellsTakeNothing() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(2);
    Hands h{w, *w.fml};
    h.type(1, 單號, "X9");
    h.click(2, 單號);
    h.key(Qt::Key_Delete);
    h.key(Qt::Key_F2);
    h.key(Qt::Key_Backspace);
    h.keys("Z");
    h.key(Qt::Key_Return);
    QCOMPARE(h.column(單號, 2), (QStringList{"O1", "O2"}));
    h.click(1, 廠商);
    h.keys("abc");
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml->cellText(1, 廠商), QString("上游廠"));
    QCOMPARE(ui->texts(), QStringList{});
    // Delete in a typed column still empties it.
    h.click(1, 數量);
    h.key(Qt::Key_Delete);
    QCOMPARE(w.fml->cellText(1, 數量), QString());
  }

  // Delete clears a look-up's choice together with its hidden code.
  void deleteClearsALookUpChoiceAndItsCode() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(2);
    QVERIFY(w.fml->isColumnHidden(代號));
    Hands h{w, *w.fml};
    h.click(2, 廠商);
    h.key(Qt::Key_Delete);
    QCOMPARE(w.fml->cellText(2, 廠商), QString());
    QCOMPARE(w.fml->cellText(2, 代號), QString());
    QCOMPARE(w.fml->cellText(1, 代號), QString("V01"));
  }

  // F9 or the helper button puts the choice and its code in, and the
  // active cell moves on to the next column.
  void aLookUpPutsItsChoiceAndCodeIn() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(2);
    Hands h{w, *w.fml};
    h.click(1, 數量);
    QVERIFY(!w.cmd輔助->isEnabled());
    h.click(2, 廠商);
    QVERIFY(w.cmd輔助->isEnabled());
    h.key(Qt::Key_F9);
    QCOMPARE(w.查詢, QList<QPoint>{QPoint(廠商, 2)});
    QCOMPARE(w.fml->cellText(2, 廠商), QString("下游廠"));
    QCOMPARE(w.fml->cellText(2, 代號), QString("V02"));
    QCOMPARE(w.fml->col(), int(數量));
    QCOMPARE(w.fml->row(), 2);
    QVERIFY(!w.cmd輔助->isEnabled());
    h.click(1, 廠商);
    QTest::mouseClick(w.cmd輔助, Qt::LeftButton);
    QCOMPARE(w.fml->cellText(1, 代號), QString("V02"));
    QCOMPARE(w.查詢.size(), 2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.fml));
  }

  // A 面數 column of text kind offers the sides in its drop-down and takes
  // typed text; a click does not switch it.
  void aSidesColumnOfTextIsTypedOrPicked() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.明細->片語快取 = qn::db::RecordArray({"代號", "類別", "內容"}, {{"C-001"}, {"C-機別"}, {"A"}});
    w.載入(1);
    Hands h{w, *w.fml};
    h.click(1, 面數);
    QCOMPARE(w.fml->cellText(1, 面數), QString("單面"));
    auto* list = w.fml->pickList(w.fml->pickListId("fml明細"));
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->items(), (QStringList{"單面", "雙面"}));
    h.type(1, 面數, "三面");
    QCOMPARE(w.fml->cellText(1, 面數), QString("三面"));
  }

  // The row-delete button ends an edit in progress before the row goes.
  void deletingARowEndsTheEdit() {
    測試視窗 w;
    QVERIFY(test::showActive(w));
    w.載入(3);
    Hands h{w, *w.fml};
    h.click(2, 數量);
    h.keys("77");
    QVERIFY(w.fml->isEditing());
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QVERIFY(!w.fml->isEditing());
    QCOMPARE(h.column(單號, 3), (QStringList{"O1", "O3", ""}));
    QCOMPARE(h.column(數量, 3), (QStringList{"10", "10", ""}));
    QCOMPARE(int(w.明細->資料列數), 2);
  }

  void quantities_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("finished");
    QTest::newRow("two decimals, half away from zero") << 1 << "2.345" << "2.35" << "2.35" << QStringList{"1,1:2.35"};
    QTest::newRow("shortest form") << 1 << "3.10" << "3.1" << "3.10" << QStringList{"1,1:3.1"};
    QTest::newRow("letters refused") << 1 << "1x2" << "12" << "12.00" << QStringList{"1,1:12"};
    QTest::newRow("keys of the column's own mode: digits only") << 2 << "1.5" << "15" << "15.00"
                                                                 << QStringList{"1,2:15"};
    // The keys past the limit refused as typed: the edit of what stands is taken as any edit.
    QTest::newRow("keys past the limit: the finished step on what stands")
        << 1 << "12345678901" << "1234567890" << "1234567890.00" << QStringList{"1,1:1234567890"};
    QTest::newRow("whole numbers") << 3 << "37" << "37" << "37" << QStringList{"1,3:37"};
  }
  void quantities() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QStringList, finished);
    Window w;
    QVERIFY(test::showActive(w));
    w.type(1, col, typed);
    QCOMPARE(w.g->cellText(1, col), cell);
    QCOMPARE(w.g->model()->index(0, col - 1).data(Qt::DisplayRole).toString(), shown);
    QCOMPARE(w.finished, finished);
    QCOMPARE(int(w.lines->資料列數), 1);
    QVERIFY(w.lines->欄位()[col - 1].數值());
  }

  // A cancelled edit (Esc) takes no finished step.
  void aCancelledEditTakesNoStep() {
    Window w;
    QVERIFY(test::showActive(w));
    QTest::mouseClick(w.g->viewport(), Qt::LeftButton, {}, w.g->visualRect(w.g->model()->index(0, 0)).center());
    test::typeKeys(w.g, "5");
    QTest::keyClick(w.g->editor(), Qt::Key_Escape);
    QCOMPARE(w.g->cellText(1, 1), QString());
    QCOMPARE(w.finished, QStringList{});
  }
};

QTEST_MAIN(TestLineGrid)
#include "test_linegrid.moc"
