// modFml, the detail-grid procedures, on a grid driven by keys and clicks.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include "core/fml.h"
#include "tests/support/scripted.h"

using qn::db::RecordArray;
using qn::grid::CellArray;
using qn::grid::SheetGrid;
using qn::test::ScriptedResponder;

namespace {
// Turns records, written row by row, into the column lists that RecordArray takes: two records of
// three fields become three lists of two. Fields are named f0, f1 and so on. QStringList::value
// gives an empty text past the end, so a record shorter than fieldCount is padded instead of
// failing.
RecordArray fields(int fieldCount, const std::vector<QStringList>& records) {
  QStringList names;
  std::vector<QStringList> columns(static_cast<std::size_t>(fieldCount));
  for (int f = 0; f < fieldCount; ++f) names << QString("f%1").arg(f);
  for (const QStringList& r : records)
    for (int f = 0; f < fieldCount; ++f) columns[std::size_t(f)] << r.value(f);
  return RecordArray(names, columns);
}

// The pick-list table as a window fetches it: 代號, 類別, 內容, ordered by 代號.
RecordArray pickLists() {
  // The two categories are interleaved, so a list for one of them has to skip records of the
  // other. The blanks around 對開 are deliberate: the list tests expect the trimmed text.
  return fields(3, {{"A-001", "A-上光尺寸", "全開"},
                    {"B-001", "B-上光種類", "亮油"},
                    {"A-002", "A-上光尺寸", " 對開 "},
                    {"B-002", "B-上光種類", "霧膜"},
                    {"A-003", "A-上光尺寸", "四開"}});
}

// A detail grid wired the way the entry windows wire theirs: columns 種類,
// 尺寸, 面數, 單價; the count of rows in use and the row-delete button beside it.
struct DetailWindow {
  // w has to stay the first member: the grid and the button take it as parent while they are
  // constructed. Members are destroyed in reverse order, so both leave the parent before w goes
  // and Qt does not try to delete them itself.
  QWidget w;
  SheetGrid fml{&w};
  QPushButton cmd刪除{"明細刪除", &w};
  short 列數 = 0;
  // Id of the pick list last filled. Passing 0 to 建立下拉選單 asks for a new list, a known id refills
  // that one.
  std::int32_t 清單 = 0;
  RecordArray 片語 = pickLists();

  DetailWindow() {
    fml.setObjectName("fml明細");
    fml.setMaxRow(50);
    fml.setMaxCol(4);
    const QStringList heads{"種類", "尺寸", "面數", "單價"};
    // Grid columns count from 1 and the heading list from 0, so column 1 takes heads[0].
    for (int c = 1; c <= 4; ++c) {
      fml.setColumnHeading(c, heads[c - 1]);
      fml.setColumnByteLimit(c, 20);
    }
    fml.setGeometry(0, 0, 600, 500);
    cmd刪除.move(0, 510);
    設定表格列高(400, fml);
    // Clearing happens before the handlers below are attached, so the move to the home cell runs
    // none of them during construction.
    清除表格(fml);
    // Hides the old list first, so that the early return under an empty row leaves no list
    // standing over a cell the user has left. That return also skips the button update.
    fml.onSelectionChanged = [this] {
      if (auto* l = fml.pickList(fml.pickListId(fml.objectName()))) l->setVisible(false);
      清單 = std::int32_t(fml.pickListId(fml.objectName()));
      if (!檢核上一列資料(fml)) return;
      const QString head = fml.columnHeading(fml.col());
      // The heading selects the list category, not the column number. 單價 maps to an empty kind and
      // so gets no list.
      const QString kind = head == "種類" ? "B-上光種類" : head == "尺寸" ? "A-上光尺寸" : head == "面數" ? "面數" : "";
      if (!kind.isEmpty()) {
        // Filling comes before showing: the showing step preselects by comparing the cell with the
        // items and sizes the list by their number.
        清單 = 建立下拉選單(kind, fml, 清單, 片語);
        顯示下拉選單(清單, fml);
      }
      設定按鈕狀態(列數, fml, cmd刪除);
    };
    fml.onListPicked = [this](std::uint32_t id) {
      auto* l = fml.pickList(id);
      // A selection of -1 means no item is chosen, and the cell then keeps its text. The text is
      // stored before the count is raised, because the count also follows the last row holding
      // data.
      if (l->selected() != -1) fml.setText(l->item(l->selected()));
      遞增資料列數(列數, fml);
      設定按鈕狀態(列數, fml, cmd刪除);
    };
    fml.onEditEnded = [this](SheetGrid::EditEnd& e) {
      // A cancelled edit stores nothing, so neither the count nor the button may change.
      if (!e.cancel) {
        遞增資料列數(列數, fml);
        設定按鈕狀態(列數, fml, cmd刪除);
      }
    };
    fml.onKeyPress = [this](int& ch) {
      if (!檢核上一列資料(fml)) {
        // Setting the character to 0 drops it, so no edit starts in the refused row. The message
        // is shown here and not in onKeyDown, which would repeat it for arrow keys.
        ch = 0;
        qn::ui::show("前一列資料尚未輸入!", "警告", qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
      }
    };
    fml.onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
      if (!檢核上一列資料(fml)) key = 0;
    };
    QObject::connect(&cmd刪除, &QPushButton::clicked, [this] {
      // 0 stands for the current row. 列數 is handed over to be lowered, and the button must be set
      // afterwards from the new count. Focus goes back to the grid because the click may have
      // moved it to the button.
      刪除表格列(fml, 0, 列數);
      設定按鈕狀態(列數, fml, cmd刪除);
      fml.setFocus();
    });
    w.resize(620, 560);
    // The window has to be visible before the grid can take the focus and before cell rectangles
    // can serve as click targets.
    w.show();
    fml.setFocus();
  }
  // Rows and columns count from 1 here but from 0 in the model, hence the two subtractions.
  QPoint centre(int row, int col) const { return fml.visualRect(fml.model()->index(row - 1, col - 1)).center(); }
  void click(int row, int col) { QTest::mouseClick(fml.viewport(), Qt::LeftButton, {}, centre(row, col)); }
  // Enters a text the way a user does: the click runs onSelectionChanged, the keys pass onKeyDown
  // and onKeyPress, and Return ends the edit, which raises the count. Return also moves the
  // current cell down one row, so a test that needs the same row must click it again.
  void type(int row, int col, const QString& text) {
    click(row, col);
    QTest::keyClicks(&fml, text);
    QTest::keyClick(&fml, Qt::Key_Return);
  }
  qn::grid::PickList* list() const { return fml.pickList(std::uint32_t(清單)); }
};
}

// Tests the grid procedures at two levels. Most slots call one procedure on a bare SheetGrid and
// compare the result; the last group drives a DetailWindow with real mouse and key events, so that
// the handlers and the procedures work together. A slot ending in _data supplies the rows for the
// slot of the same name. Tests with a DetailWindow create a ScriptedResponder first, which records
// messages so that they can be checked.
class TestFml : public QObject {
  Q_OBJECT
 private slots:
  // ---- arrays

  void emptyGridGivesOneEmptyElement() {
    SheetGrid g;
    g.setMaxCol(5);
    // Starts at 7 by 7 so that the 1 by 1 result proves the array was resized and not merely left
    // alone.
    CellArray a(7, 7);
    表格轉陣列(g, a);
    QCOMPARE(a.rows(), 1);
    QCOMPARE(a.cols(), 1);
    QCOMPARE(a(0, 0), QString());
  }

  void recordArrayRoundTrip() {
    SheetGrid g;
    g.setMaxRow(10);
    g.setMaxCol(5);
    g.setCellText(1, 5, "kept");
    // 3 fields, 2 records; a null arrives as "" and blanks are trimmed.
    陣列轉表格(g, fields(3, {{" 亮油 ", "全開", ""}, {"霧膜", "12.5 ", "C001"}}));
    QCOMPARE(g.cellText(1, 1), QString("亮油"));
    QCOMPARE(g.cellText(2, 2), QString("12.5"));
    QCOMPARE(g.cellText(1, 3), QString());
    QCOMPARE(g.cellText(1, 5), QString("kept"));  // outside the block: untouched
    QCOMPARE(g.cellText(3, 1), QString());
    CellArray a;
    表格轉陣列(g, a);
    QCOMPARE(a.rows(), 2);
    // The width is the grid's column count, not the three fields written, while the height ends at
    // the last row holding data.
    QCOMPARE(a.cols(), 5);
    QCOMPARE(a(1, 0), QString("霧膜"));
    QCOMPARE(a(1, 2), QString("C001"));
    QCOMPARE(a(0, 4), QString("kept"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, a(2, 0));  // a save reading past the data fails
  }

  void gridArrayReadsToTheLastRowHoldingData() {
    SheetGrid g;
    g.setMaxCol(3);
    g.setCellText(1, 1, "a");
    g.setCellText(4, 3, "d");  // rows 2 and 3 empty in between
    CellArray a;
    表格轉陣列(g, a);
    QCOMPARE(a.rows(), 4);
    // The array counts from 0, so grid cell (4, 3) is a(3, 2).
    QCOMPARE(a(3, 2), QString("d"));
    QCOMPARE(a(1, 0), QString());
  }

  void clearingEmptiesEverythingAndGoesHome() {
    SheetGrid g;
    g.setMaxRow(300);
    g.setMaxCol(3);
    // A height of 200 cannot show 300 rows, so the grid can really scroll to row 240 before the
    // clearing brings it back.
    g.resize(300, 200);
    g.setCellText(1, 1, "a");
    g.setCellText(300, 3, "z");
    g.setActiveCell(250, 2);
    g.setTopRow(240);
    清除表格(g);
    QCOMPARE(g.lastRow(), 0);
    QCOMPARE(QPoint(g.col(), g.row()), QPoint(1, 1));
    QCOMPARE(g.topRow(), 1);
    QCOMPARE(g.leftCol(), 1);
    QVERIFY(g.redraw());
  }

  // Text still being typed is dropped with the rows it was typed on.
  void clearingDropsTheEditInProgress() {
    ScriptedResponder answers;
    DetailWindow d;
    d.type(1, 4, "1");
    d.type(2, 4, "2");
    d.click(2, 4);
    QTest::keyClicks(&d.fml, "99");
    QVERIFY(d.fml.isEditing());
    清除表格(d.fml);
    QVERIFY(!d.fml.isEditing());
    // Moving to another cell would normally store an open edit. That the grid is still empty
    // afterwards shows 99 was discarded and not just postponed.
    d.click(3, 1);
    QCOMPARE(d.fml.lastRow(), 0);
    QCOMPARE(d.fml.cellText(2, 4), QString());
  }

  void rowHeightForEveryRow() {
    SheetGrid g;
    g.setMaxRow(30);
    // One row gets a height of its own first, to show that the general setting overrides it.
    g.setRowHeightTwips(7, 900);
    設定表格列高(500, g);
    // Heights are kept on screen as whole pixels, so an exact match cannot be expected; 15 twips
    // equal one pixel at 96 dots per inch (1440 / 96).
    for (int r : {1, 7, 30}) QVERIFY(qAbs(g.rowHeightTwips(r) - 500) <= 15);
  }

  // ---- rows

  void deletingARowMovesTheRowsBelowUp_data() {
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("row2After");
    QTest::newRow("0: the current row") << 0 << "r3";
    QTest::newRow("negative: the current row") << -4 << "r3";
    QTest::newRow("a row number") << 3 << "r2";
  }
  void deletingARowMovesTheRowsBelowUp() {
    QFETCH(int, argument);
    QFETCH(QString, row2After);
    SheetGrid g;
    g.setMaxCol(2);
    // Each row carries its own number as text, which shows which row went: deleting row 2 brings
    // r3 into row 2, deleting row 3 leaves r2 there. Two rows remain either way.
    for (int r = 1; r <= 3; ++r) g.setCellText(r, 2, QString("r%1").arg(r));
    g.setActiveCell(2, 1);
    刪除表格列(g, short(argument));
    QCOMPARE(g.cellText(2, 2), row2After);
    QCOMPARE(g.lastRow(), 2);
  }

  void previousRowRule_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("above");
    QTest::addColumn<bool>("ok");
    QTest::newRow("row 1, whatever the grid holds") << 1 << "" << true;
    QTest::newRow("row 5 under blanks") << 5 << "   " << false;
    QTest::newRow("row 5 under an empty row") << 5 << "" << false;
    QTest::newRow("row 5 under a value") << 5 << " x" << true;
  }
  void previousRowRule() {
    QFETCH(int, row);
    QFETCH(QString, above);
    QFETCH(bool, ok);
    SheetGrid g;
    g.setMaxCol(4);
    // The value goes into column 4 while the current cell is in column 1, so the rule must look at
    // the whole row above. Row 1 has no row above and nothing is written.
    if (row > 1) g.setCellText(row - 1, 4, above);
    g.setActiveCell(row, 1);
    QCOMPARE(檢核上一列資料(g), ok);
  }

  void countOfRowsInUse_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("after");
    // The count rises by one at most for the current row: 3 on row 5 gives 4, not 5. Rows already
    // holding data may lift it further, as in the last case, where four data rows take 1 to 4.
    QTest::newRow("3 on row 5: one more only") << 3 << 5 << 3 << 4;
    QTest::newRow("3 on row 3: unchanged") << 3 << 3 << 3 << 3;
    QTest::newRow("never lowered") << 6 << 2 << 3 << 6;
    QTest::newRow("empty grid, row 1") << 0 << 1 << 0 << 1;
    QTest::newRow("raised to the last data row") << 1 << 1 << 4 << 4;
  }
  void countOfRowsInUse() {
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(int, dataRows);
    QFETCH(int, after);
    SheetGrid g;
    g.setMaxCol(2);
    for (int r = 1; r <= dataRows; ++r) g.setCellText(r, 1, "x");
    g.setActiveCell(row, 1);
    short n = short(count);
    遞增資料列數(n, g);
    QCOMPARE(int(n), after);
  }

  void buttonFollowsTheRowsInUse_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty grid, row 1") << 0 << 1 << false;
    QTest::newRow("row 3 of 3") << 3 << 3 << true;
    QTest::newRow("row 4 below 3") << 3 << 4 << false;
  }
  void buttonFollowsTheRowsInUse() {
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(bool, enabled);
    SheetGrid g;
    QPushButton b;
    // The button starts in the opposite state, so a call that did nothing would fail.
    b.setEnabled(!enabled);
    g.setActiveCell(row, 1);
    設定按鈕狀態(short(count), g, b);
    QCOMPARE(b.isEnabled(), enabled);
  }

  void deleteKeepsTheCountAtTheRowsHoldingData_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("deleteRow");
    QTest::addColumn<int>("after");
    QTest::newRow("a row in use") << 3 << 3 << 2 << 2;
    QTest::newRow("the only row") << 1 << 1 << 1 << 0;
    QTest::newRow("a row below the rows in use") << 3 << 3 << 6 << 3;
    QTest::newRow("never below 0") << 0 << 0 << 1 << 0;
    // Lowering 2 by one would give 1, but four rows still hold data after the deletion, so the
    // count ends at 4.
    QTest::newRow("never below the data left") << 2 << 5 << 1 << 4;
  }
  void deleteKeepsTheCountAtTheRowsHoldingData() {
    QFETCH(int, count);
    QFETCH(int, dataRows);
    QFETCH(int, deleteRow);
    QFETCH(int, after);
    SheetGrid g;
    g.setMaxCol(2);
    for (int r = 1; r <= dataRows; ++r) g.setCellText(r, 2, "x");
    g.setActiveCell(deleteRow, 1);
    short n = short(count);
    刪除表格列(g, 0, n);
    QCOMPARE(int(n), after);
    // The rule behind the cases above: after a deletion the count covers the last row holding
    // data.
    QVERIFY(n >= g.lastRow());
  }

  // ---- the drop-down list

  void sidesList_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("items");
    // The cell's own text comes first, then the fixed choices without the one already listed. An
    // empty cell contributes an empty first item, which lets the user clear the cell again.
    QTest::newRow("單面") << "單面" << QStringList({"單面", "雙面"});
    QTest::newRow("雙面") << "雙面" << QStringList({"雙面", "單面"});
    QTest::newRow("empty") << "" << QStringList({"", "單面", "雙面"});
    QTest::newRow("other text, trimmed") << " 三面 " << QStringList({"三面", "單面", "雙面"});
  }
  void sidesList() {
    QFETCH(QString, cell);
    QFETCH(QStringList, items);
    SheetGrid g;
    g.setObjectName("fml明細");
    g.setCellText(1, 1, cell);
    const auto id = 建立下拉選單("面數", g, 0, pickLists());
    QVERIFY(id != 0);
    QCOMPARE(g.pickListId("fml明細"), std::uint32_t(id));
    QCOMPARE(g.pickList(std::uint32_t(id))->items(), items);
    // Building only fills the list; it stays hidden until 顯示下拉選單 is called.
    QVERIFY(!g.pickList(std::uint32_t(id))->isVisible());
  }

  void categoryListStartsWithTheCellAndHasNoSecondCopy() {
    SheetGrid g;
    g.setObjectName("fml明細");
    g.setCellText(1, 1, "對開");
    const auto id = 建立下拉選單("A-上光尺寸", g, 0, pickLists());
    // The stored " 對開 " is trimmed before the comparison, so it counts as the cell's value and is
    // left out of the rest.
    QCOMPARE(g.pickList(std::uint32_t(id))->items(), QStringList({"對開", "全開", "四開"}));
    // Refilled for another cell: the same list, emptied first.
    g.setActiveCell(2, 1);
    QCOMPARE(建立下拉選單("B-上光種類", g, id, pickLists()), id);
    QCOMPARE(g.pickList(std::uint32_t(id))->items(), QStringList({"", "亮油", "霧膜"}));
  }

  void listFromAnArrayOfOneFieldHoldsOnlyTheCell() {
    SheetGrid g;
    g.setCellText(1, 1, "單面");
    // The array has no field 2, where the pick-list texts stand. Even the fixed 單面 and 雙面 choices
    // are then missing, and the cell's text is the single item.
    const auto id = 建立下拉選單("面數", g, 0, fields(1, {{"x"}, {"y"}}));
    QCOMPARE(g.pickList(std::uint32_t(id))->items(), QStringList({"單面"}));
    const auto id2 = 建立下拉選單("A-上光尺寸", g, id, fields(2, {{"A-001", "A-上光尺寸"}}));  // no field 2
    QCOMPARE(g.pickList(std::uint32_t(id2))->items(), QStringList({"單面"}));
  }

  void showingPlacesOverTheCellAndHiddenColumns() {
    SheetGrid g;
    g.setMaxCol(5);
    g.setColumnHidden(3, true);
    g.setColumnHidden(4, true);
    g.setCellText(4, 2, "全開");
    g.setActiveCell(4, 2);
    const auto id = 建立下拉選單("A-上光尺寸", g, 0, pickLists());
    顯示下拉選單(id, g);
    auto* l = g.pickList(std::uint32_t(id));
    // Corners are counted from 0. Left 1 and top 3 are column 2 and row 4; right is column 2 plus
    // the two hidden columns next to it; bottom is row 4 plus three items plus one.
    QCOMPARE(l->placement(), QRectF(QPointF(1, 3), QPointF(2 + 2, 4 + 3 + 1)));
    QCOMPARE(l->selected(), 0);
    QVERIFY(l->isVisible());
  }

  void preselection_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("selected");
    QTest::newRow("the cell's value") << "四開" << 0;
    QTest::newRow("empty cell: none") << "" << -1;
    // The cell is compared as it stands, while item 0 was trimmed, so "四開 " finds no equal item.
    QTest::newRow("trailing blank: none, the items are trimmed") << "四開 " << -1;
  }
  void preselection() {
    QFETCH(QString, cell);
    QFETCH(int, selected);
    SheetGrid g;
    g.setCellText(1, 1, cell);
    const auto id = 建立下拉選單("A-上光尺寸", g, 0, pickLists());
    顯示下拉選單(id, g);
    QCOMPARE(g.pickList(std::uint32_t(id))->selected(), selected);
  }

  void noListBelowRow16350() {
    SheetGrid g;
    // 16351 is the first row past the limit. The list is still built and has an id, but it gets
    // neither a place nor visibility.
    g.setActiveCell(16351, 1);
    const auto id = 建立下拉選單("面數", g, 0, pickLists());
    顯示下拉選單(id, g);
    QVERIFY(!g.pickList(std::uint32_t(id))->isVisible());
    QVERIFY(g.pickList(std::uint32_t(id))->placement().isNull());
    顯示下拉選單(id + 7, g);  // an unknown list: nothing, no failure
  }

  // ---- marking the current row

  void markingTheCurrentRow() {
    SheetGrid g;
    g.setMaxCol(4);
    const qn::grid::Border green{qn::grid::LineStyle::Thin, Qt::green};
    // Row 3 gets green borders on all sides beforehand, to tell the borders that marking replaces
    // from the ones it must keep.
    g.setBorders({3, 1, 3, 4}, green, green, green, green);
    g.setActiveCell(3, 4);
    標示目前列(0, g);  // 0: row 1 is restored
    const auto plain = g.cellFormat(1, 3);
    QCOMPARE(plain.pattern, 0);
    QVERIFY(plain.font && !plain.font->bold && plain.font->color == QColor(Qt::black));
    QCOMPARE(plain.font->name, QString("新細明體"));
    QCOMPARE(plain.left.style, qn::grid::LineStyle::Hair);
    const auto marked = g.cellFormat(3, 2);
    QCOMPARE(marked.pattern, 1);
    QCOMPARE(marked.fill, QColor(255, 255, 192));
    QCOMPARE(marked.font->color, qn::grid::storedColor(0x80000005));
    QCOMPARE(marked.top.color, QColor(255, 0, 255));
    QCOMPARE(marked.left, green);  // left and right borders stay
    // Marking started in column 4 and leaves the current cell in column 2 of the same row.
    QCOMPARE(QPoint(g.col(), g.row()), QPoint(2, 3));
    QVERIFY(g.redraw());
  }

  // ---- a detail grid driven by the user

  void typingBelowAnEmptyRowIsRefused() {
    ScriptedResponder answers;
    DetailWindow d;
    d.type(1, 4, "12");
    QCOMPARE(d.fml.cellText(1, 4), QString("12"));
    QCOMPARE(int(d.列數), 1);
    QVERIFY(!d.cmd刪除.isEnabled());  // Enter moved on to row 2, not a row in use
    d.click(3, 4);
    QTest::keyClicks(&d.fml, "9");
    QVERIFY(!d.fml.isEditing());
    QCOMPARE(answers.lastText(), QString("前一列資料尚未輸入!"));
    QCOMPARE(answers.lastTitle(), QString("警告"));
    QCOMPARE(answers.messages().last().icon, qn::ui::Icon::Warning);
    QTest::keyClick(&d.fml, Qt::Key_Up);  // keys are dropped there too, without a message
    QCOMPARE(d.fml.row(), 3);
    QCOMPARE(answers.messages().size(), 1);
    // A mouse click still leaves the refused row, and row 2 lies under a filled row, so typing is
    // accepted and the count goes from 1 to 2.
    d.type(2, 4, "7");
    QCOMPARE(int(d.列數), 2);
  }

  void pickingFromTheListFillsTheRowAndCountsIt() {
    ScriptedResponder answers;
    DetailWindow d;
    d.click(1, 2);  // 尺寸
    auto* l = d.list();
    QVERIFY(l && l->isVisible());
    QCOMPARE(l->items(), QStringList({"", "全開", "對開", "四開"}));
    QVERIFY(l->widget()->geometry().intersects(d.fml.visualRect(d.fml.model()->index(0, 1))));
    QComboBox* box = l->widget();
    box->showPopup();
    // The popup may open with a delay, so the test waits for it; a click sent earlier would hit
    // nothing. Item 3 is 四開, since the empty cell's own item takes index 0.
    QTRY_VERIFY(box->view()->isVisible());
    QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                      box->view()->visualRect(box->view()->model()->index(3, 0)).center());
    QCOMPARE(d.fml.cellText(1, 2), QString("四開"));
    QCOMPARE(int(d.列數), 1);
    QVERIFY(d.cmd刪除.isEnabled());
    d.click(1, 1);  // another column hides the list and shows its own
    QCOMPARE(d.list()->items(), QStringList({"", "亮油", "霧膜"}));
    d.click(1, 4);  // a column without a list
    QVERIFY(!d.list()->isVisible());
    QVERIFY(answers.messages().isEmpty());
  }

  void rowDeleteButtonKeepsTheCount() {
    ScriptedResponder answers;
    DetailWindow d;
    d.type(1, 4, "1");
    d.type(2, 4, "2");
    d.type(3, 4, "3");
    QCOMPARE(int(d.列數), 3);
    // Return after the third entry moved on to row 4, which is not in use. The click goes back to
    // a row in use, where the button is enabled.
    d.click(2, 4);
    QVERIFY(d.cmd刪除.isEnabled());
    QTest::mouseClick(&d.cmd刪除, Qt::LeftButton);
    QCOMPARE(d.fml.cellText(2, 4), QString("3"));
    QCOMPARE(int(d.列數), 2);
    CellArray a;
    表格轉陣列(d.fml, a);
    QCOMPARE(a.rows(), int(d.列數));
  }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFml)
#include "test_fml.moc"
