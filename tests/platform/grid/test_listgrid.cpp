// The read-only list grid bound to fetched rows, driven by keys and the mouse.
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/grid/listgrid.h"
#include "tests/common/paintedtext.h"
#include "tests/support/ink.h"

using qn::db::RecordArray;
using qn::db::Rows;
using qn::grid::ListGrid;

namespace {
// Customers C0001 … Cn with a name column and the hidden key column.
RecordArray customers(int n) {
  QStringList code, name, key;
  for (int i = 1; i <= n; ++i) {
    code << QString("C%1").arg(i, 4, 10, QChar('0'));
    name << QString("客戶%1").arg(i);
    key << code.last();
  }
  return RecordArray({"客戶代號", "客戶簡稱", "H客戶代號"}, {code, name, key});
}

// A statement of n rows: codes P00001 … (P the prefix), a name column and the
// hidden key column. Given failAt, the statement fails when it reaches that row.
QString numbered(const QString& prefix, qint64 n, qint64 failAt = 0) {
  QString sql = QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                        "SELECT printf('%1%05d', i) AS [代號], '名稱' || i AS [名稱], printf('%1%05d', i) AS [H代號] FROM n")
                    .arg(prefix)
                    .arg(n);
  if (failAt > 0) sql += QString(" WHERE abs(CASE WHEN i = %1 THEN -9223372036854775807 - 1 ELSE i END) > 0").arg(failAt);
  return sql;
}
QString code(const QString& prefix, int i) { return prefix + QString("%1").arg(i, 5, 10, QChar('0')); }

struct List {
  ListGrid g;
  QList<int> shown, doubled, changed;
  int arrivals = 0;
  QStringList failures;
  List() {
    g.resize(500, 300);
    g.show();
    g.setFocus();
    g.onShowRow = [this](int r) { shown << r; };
    g.onDoubleClick = [this](int r) { doubled << r; };
    g.onRowChanged = [this](int r) { changed << r; };
    g.onRowsArrived = [this] { ++arrivals; };
    g.onReadFailed = [this](const qn::db::Error& e) { failures << e.text(); };
  }
  QPoint centre(int row, int col = 0) const { return g.visualRect(g.model()->index(row - 1, col)).center(); }
  // Three customers in `colours`, code and name shown, row 2 highlighted.
  void showThree(const QStringList& colours) {
    g.setColors(colours);
    g.setRecords(customers(3));
    g.setColumnWidthTwips(0, 1000);
    g.setColumnWidthTwips(1, 1000);
    g.setColumnWidthTwips(2, 0);
    g.setCurrentRow(2);
  }
};

// The seven colours as the start-up stores them.
const QStringList kColours = {"12632064", "15728381", "14221312", "16777215", "16747326", "16777215", "4868863"};
}

class TestListGrid : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString conn_;
  std::shared_ptr<Rows> read(const QString& sql) { return qn::db::readInBatches(conn_, sql); }

 private slots:
  void initTestCase() {
    conn_ = qn::db::connectionStringForFile(dir_.filePath("grid.mdb"), "grid-key");
    qn::db::Connection(conn_, qn::db::Connection::Mode::Create);
  }
  void boundWholeWithHeaderAndHiddenKeyStillRead() {
    List l;
    l.g.setRecords(customers(3));
    l.g.setColumnWidthTwips(0, 1300);
    l.g.setColumnWidthTwips(1, 1300);
    l.g.setColumnWidthTwips(2, 0);
    QVERIFY(!l.g.verticalHeader()->isVisible());  // no row-header column
    QCOMPARE(l.g.cols(), 3);
    QCOMPARE(l.g.dataRows(), 3);
    QCOMPARE(l.g.text(0, 1), QString("客戶簡稱"));
    QCOMPARE(l.g.model()->headerData(2, Qt::Horizontal).toString(), QString("H客戶代號"));
    QVERIFY(l.g.isColumnHidden(2));
    QCOMPARE(l.g.columnWidthTwips(2), 0);
    QVERIFY(qAbs(l.g.columnWidthTwips(0) - 1300) <= 15);
    QCOMPARE(l.g.text(2, 2), QString("C0002"));
    QCOMPARE(l.g.currentRow(), 1);
    QCOMPARE(l.g.currentValues(), QStringList({"C0001", "客戶1", "C0001"}));
    QCOMPARE(l.g.selectionModel()->selectedRows().size(), 1);  // the whole row
    QCOMPARE(l.g.selectionModel()->selectedIndexes().size(), 3);
  }

  // A number of a column too narrow for it shows whole, smaller, never cut
  // short with an ellipsis; a name in the same width is drawn as it fits.
  void aNumberShowsWhole() {
    List l;
    l.g.setRecords(RecordArray({"數量", "名稱"}, {{"1,234,567,890.00"}, {"客戶甲乙丙丁戊己庚辛壬癸"}}));
    for (int c : {0, 1}) l.g.setColumnWidthTwips(c, 800);
    l.g.setColumnAlignment(0, Qt::AlignRight);
    const QModelIndex number = l.g.model()->index(0, 0);
    QCOMPARE(qn::test::shownWhole(l.g, number), QString("1,234,567,890.00"));
    QVERIFY(qn::test::paintedInCell(l.g, number)[0].font.pointSizeF() < l.g.font().pointSizeF());
    const QList<qn::test::PaintedText> named = qn::test::paintedInCell(l.g, l.g.model()->index(0, 1));
    QVERIFY(!named.isEmpty());
    for (const qn::test::PaintedText& t : named) QCOMPARE(t.font.pointSizeF(), l.g.font().pointSizeF());
  }

  void tenThousandRowsBindWhole() {
    List l;
    const RecordArray rows = customers(10000);
    l.g.setRecords(rows);
    l.g.setColumnWidthTwips(2, 0);
    l.g.setCurrentRow(9999);
    QCoreApplication::processEvents();
    l.g.repaint();
    QCOMPARE(l.g.dataRows(), 10000);
    QCOMPARE(l.g.currentRow(), 9999);
    QCOMPARE(l.g.text(10000, 2), QString("C10000"));
  }

  void enterAndRightButtonShowTheHighlightedRow() {
    List l;
    l.g.setRecords(customers(5));
    QTest::keyClick(&l.g, Qt::Key_Down);
    QTest::keyClick(&l.g, Qt::Key_Down);
    QCOMPARE(l.changed, QList<int>({2, 3}));
    QTest::keyClick(&l.g, Qt::Key_Return);
    QCOMPARE(l.shown, QList<int>({3}));
    // The right button acts on the highlighted row, wherever the pointer is.
    QTest::mouseClick(l.g.viewport(), Qt::RightButton, {}, l.centre(5));
    QCOMPARE(l.shown, QList<int>({3, 3}));
    QCOMPARE(l.g.currentRow(), 3);
    QVERIFY(l.doubled.isEmpty());
  }

  void doubleClickIsItsOwnEvent() {
    List l;
    l.g.setRecords(customers(5));
    QTest::mouseClick(l.g.viewport(), Qt::LeftButton, {}, l.centre(4));
    QCOMPARE(l.g.currentRow(), 4);
    QTest::mouseDClick(l.g.viewport(), Qt::LeftButton, {}, l.centre(4));
    QCOMPARE(l.doubled, QList<int>({4}));
    QVERIFY(l.shown.isEmpty());
  }

  void headerRowIsNeverCurrent() {
    List l;
    l.g.setRecords(customers(5));
    QTest::keyClick(&l.g, Qt::Key_Up);
    QCOMPARE(l.g.currentRow(), 1);
    l.g.setCurrentRow(0);
    QCOMPARE(l.g.currentRow(), 1);
    l.g.setCurrentRow(8);  // beyond the rows: the last one
    QCOMPARE(l.g.currentRow(), 5);
    QVERIFY(l.changed.isEmpty());  // setting it raises nothing
  }

  void emptyResultShowsTheHeaderOnlyAndPicksNothing() {
    List l;
    l.g.setRecords(customers(4));
    l.g.setRecords(RecordArray({"客戶代號", "客戶簡稱", "H客戶代號"}, {{}, {}, {}}));
    l.g.setHighlight(false);
    QCOMPARE(l.g.dataRows(), 0);
    QCOMPARE(l.g.model()->rowCount(), 0);
    QCOMPARE(l.g.columnName(0), QString("客戶代號"));
    QCOMPARE(l.g.currentRow(), 1);
    QCOMPARE(l.g.text(l.g.currentRow(), 2), QString());  // the key of the empty row
    QTest::keyClick(&l.g, Qt::Key_Return);
    QCOMPARE(l.shown, QList<int>({1}));
    QCOMPARE(l.g.currentValues(), QStringList({"", "", ""}));
  }

  // ---- Rows still arriving ----

  // The first rows show at once and the others join them as they are read,
  // each arrival told; in the end every row shows.
  void arrivingRowsEndUpWhole() {
    List l;
    const int n = 4 * Rows::kBatchRows + 10;
    l.g.setRows(read(numbered("P", n)));
    l.g.setColumnWidthTwips(2, 0);
    QVERIFY(l.g.rowsShown() >= Rows::kBatchRows);
    QCOMPARE(l.g.model()->rowCount(), l.g.rowsShown());
    QCOMPARE(l.g.currentRow(), 1);
    QCOMPARE(l.g.text(1, 0), QString("P00001"));
    QTRY_VERIFY(l.g.allRowsShown());
    QCOMPARE(l.g.model()->rowCount(), n);
    QCOMPARE(l.g.rowsShown(), n);
    QCOMPARE(l.g.dataRows(), n);
    QCOMPARE(l.g.text(n, 2), code("P", n));
    QVERIFY(l.arrivals >= 1);
    QVERIFY(l.failures.isEmpty());
    QCOMPARE(l.g.currentRow(), 1);
  }

  // What asks about the whole result at once waits for the rows it needs.
  void askingAtOnceWaitsForTheRows() {
    const int n = 3 * Rows::kBatchRows + 1;
    {
      List l;
      l.g.setRows(read(numbered("Q", n)));
      QCOMPARE(l.g.text(n, 2), code("Q", n));
      QCOMPARE(l.g.text(n + 1, 2), QString());
      QCOMPARE(l.g.model()->rowCount(), n);
    }
    {
      List l;
      l.g.setRows(read(numbered("Q", n)));
      QCOMPARE(l.g.dataRows(), n);
      const RecordArray whole = l.g.records();
      QCOMPARE(whole.rowCount(), n);
      QCOMPARE(whole.row(n - 1), QStringList({code("Q", n), QString("名稱%1").arg(n), code("Q", n)}));
    }
    {
      List l;
      l.g.setRows(read(numbered("Q", n)));
      l.g.setCurrentRow(n - 1);  // a row not yet shown
      QCOMPARE(l.g.currentRow(), n - 1);
      QCOMPARE(l.g.currentValues().value(2), code("Q", n - 1));
      l.g.setCurrentRow(n + 50);  // beyond the last: the last
      QCOMPARE(l.g.currentRow(), n);
      QVERIFY(l.changed.isEmpty());
    }
  }

  // Ctrl+End goes to the last row of the whole result, also while rows arrive.
  void controlEndGoesToTheLastRowOfTheResult() {
    List l;
    const int n = 6 * Rows::kBatchRows + 7;
    l.g.setRows(read(numbered("E", n)));
    QTest::keyClick(&l.g, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(l.g.currentRow(), n);
    QCOMPARE(l.g.currentValues().value(2), code("E", n));
    QCOMPARE(l.changed.value(l.changed.size() - 1), n);
    QTest::keyClick(&l.g, Qt::Key_Return);
    QCOMPARE(l.shown, QList<int>({n}));
    QTest::keyClick(&l.g, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(l.g.currentRow(), 1);
  }

  // The highlight, Enter and the right button keep to their row while rows arrive.
  void theRowStaysWhileRowsArrive() {
    List l;
    l.g.setRows(read(numbered("R", 6 * Rows::kBatchRows)));
    QTest::keyClick(&l.g, Qt::Key_Down);
    QTest::keyClick(&l.g, Qt::Key_Down);
    QCOMPARE(l.changed, QList<int>({2, 3}));
    QTest::keyClick(&l.g, Qt::Key_Return);
    QCOMPARE(l.shown, QList<int>({3}));
    QCOMPARE(l.g.currentValues().value(2), code("R", 3));
    QTRY_VERIFY(l.g.allRowsShown());
    QCOMPARE(l.g.currentRow(), 3);
    QCOMPARE(l.g.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(l.g.selectionModel()->selectedRows().value(0).row(), 2);
    QTest::mouseClick(l.g.viewport(), Qt::RightButton, {}, l.centre(5));
    QCOMPARE(l.shown, QList<int>({3, 3}));
    QCOMPARE(l.g.currentValues().value(2), code("R", 3));
    QCOMPARE(l.changed, QList<int>({2, 3}));
  }

  // A statement that fails after its first rows: no rows show and the
  // failure is told, once, from the event loop.
  void aFailureWhileRowsArriveEmptiesTheGridAndIsTold() {
    List l;
    const std::shared_ptr<Rows> rows = read(numbered("F", 5 * Rows::kBatchRows, 2 * Rows::kBatchRows + 3));
    QVERIFY(rows->rowCount() >= Rows::kBatchRows);
    l.g.setRows(rows);
    l.g.setColumnWidthTwips(2, 0);
    QCOMPARE(l.g.dataRows(), 0);  // waits for the end of the reading
    QCOMPARE(l.g.model()->rowCount(), 0);
    QCOMPARE(l.g.columnName(2), QString("H代號"));
    QVERIFY(l.g.isColumnHidden(2));
    QCOMPARE(l.g.text(1, 0), QString());
    QVERIFY(l.failures.isEmpty());  // not from within the call
    QTRY_COMPARE(l.failures.size(), 1);
    QVERIFY2(l.failures[0].contains("integer overflow"), qPrintable(l.failures[0]));
    QCoreApplication::processEvents();
    QCOMPARE(l.failures.size(), 1);
    QCOMPARE(l.g.dataRows(), 0);
  }

  // A new binding while the rows of the last one still arrive shows its own
  // rows only, whether it is whole at once or arrives too.
  void aNewBindingShowsOnlyItsOwnRows() {
    List l;
    l.g.setRows(read(numbered("A", 20 * Rows::kBatchRows)));
    l.g.setRows(read(numbered("B", 5)));
    qn::db::waitForReaders();
    QCoreApplication::processEvents();
    QCOMPARE(l.g.rowsShown(), 5);
    QCOMPARE(l.g.dataRows(), 5);
    QCOMPARE(l.g.text(5, 0), QString("B00005"));

    const int n = 3 * Rows::kBatchRows + 2;
    l.g.setRows(read(numbered("A", 20 * Rows::kBatchRows)));
    l.g.setRows(read(numbered("C", n)));
    qn::db::waitForReaders();
    QTRY_VERIFY(l.g.allRowsShown());
    QCoreApplication::processEvents();
    QCOMPARE(l.g.dataRows(), n);
    for (int r = 1; r <= n; ++r)
      if (l.g.text(r, 2) != code("C", r)) QFAIL(qPrintable(QString("row %1: %2").arg(r).arg(l.g.text(r, 2))));
    QVERIFY(l.failures.isEmpty());
  }

  // A grid that goes while its rows arrive stops their reading; nothing of
  // the reading reaches the grid that is gone.
  void aGridGoneWhileRowsArrive() {
    auto* l = new List;
    l->g.setRows(read(numbered("G", 1000000000)));
    QTRY_VERIFY(l->g.rowsShown() > 2 * Rows::kBatchRows);
    delete l;
    qn::db::waitForReaders();  // would never return if the reading went on
    QCoreApplication::processEvents();
  }

  void escapeGoesOnToTheWindow() {
    List l;
    l.g.setRecords(customers(2));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&l.g, &esc);
    QVERIFY(!esc.isAccepted());
  }

  void coloursFromTheirDecimalTexts() {
    QCOMPARE(ListGrid::colorFromText("12632064"), QColor(0, 192, 192));
    QCOMPARE(ListGrid::colorFromText("16747326"), QColor(62, 139, 255));
    QVERIFY(!ListGrid::colorFromText("abc").isValid());

    List l;
    l.showThree(kColours);
    QCOMPARE(l.g.colors().gridLines, QColor(255, 74, 74));
    const QImage img = l.g.grab().toImage();
    auto at = [&](QPoint viewportPoint) { return QColor(img.pixel(l.g.viewport()->mapTo(&l.g, viewportPoint))); };
    QCOMPARE(at(l.centre(1) + QPoint(30, 0)), QColor(253, 254, 239));  // a plain cell
    QCOMPARE(at(l.centre(2) + QPoint(30, 0)), QColor(62, 139, 255));   // the highlighted row
    QCOMPARE(at(QPoint(l.g.viewport()->width() - 3, l.g.viewport()->height() - 3)), QColor(0, 192, 192));  // outside
    const QRect head = l.g.horizontalHeader()->geometry();
    QCOMPARE(QColor(img.pixel(head.left() + 5, head.top() + 3)), QColor(0, 0, 217));
  }

  // The highlighted row's text reads over the highlight: the shop's white
  // on blue is drawn as it is set; a text colour that would vanish into a
  // light highlight (white on light yellow, white on white) is drawn in one
  // that reads there.
  void theHighlightedRowsTextReads_data() {
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asSet");  // the text is drawn in the colour set
    QTest::newRow("white on the shop's blue") << "16747326" << "16777215" << true;
    QTest::newRow("white on light yellow") << "12648447" << "16777215" << false;
    QTest::newRow("white on white") << "16777215" << "16777215" << false;
    QTest::newRow("black on light yellow") << "12648447" << "0" << true;
  }
  void theHighlightedRowsTextReads() {
    QFETCH(QString, back);
    QFETCH(QString, text);
    QFETCH(bool, asSet);
    QStringList colours = kColours;
    colours[4] = back;
    colours[5] = text;
    List l;
    l.showThree(colours);
    const QImage img = l.g.viewport()->grab().toImage();
    for (int col : {0, 1}) {
      const QRect cell = l.g.visualRect(l.g.model()->index(1, col)).adjusted(2, 2, -2, -2);
      const qn::test::Ink ink = qn::test::inkIn(img, cell);
      QCOMPARE(ink.back, ListGrid::colorFromText(back));
      QVERIFY2(ink.contrast >= 3, qPrintable(QString("%1 on %2: %3").arg(ink.text.name(), ink.back.name()).arg(ink.contrast)));
      // Drawn as set: its ink goes all the way to the colour set.
      QCOMPARE(ink.text == ListGrid::colorFromText(text), asSet);
    }
    QCOMPARE(l.g.colors().selectionText, ListGrid::colorFromText(text));  // the setting itself stays
  }
};

QTEST_MAIN(TestListGrid)
#include "test_listgrid.moc"
