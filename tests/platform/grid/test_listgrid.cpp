// The read-only list grid bound to fetched rows, driven by keys and the mouse.
#include <QHeaderView>
#include <QtTest>

#include "platform/grid/listgrid.h"

using qn::db::RecordArray;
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

struct List {
  ListGrid g;
  QList<int> shown, doubled, changed;
  List() {
    g.resize(500, 300);
    g.show();
    g.setFocus();
    g.onShowRow = [this](int r) { shown << r; };
    g.onDoubleClick = [this](int r) { doubled << r; };
    g.onRowChanged = [this](int r) { changed << r; };
  }
  QPoint centre(int row, int col = 0) const { return g.visualRect(g.model()->index(row - 1, col)).center(); }
};

// The seven colours as the start-up stores them.
const QStringList kColours = {"12632064", "15728381", "14221312", "16777215", "16747326", "16777215", "4868863"};
}

class TestListGrid : public QObject {
  Q_OBJECT
 private slots:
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
    l.g.setColors(kColours);
    l.g.setRecords(customers(3));
    l.g.setColumnWidthTwips(0, 1000);
    l.g.setColumnWidthTwips(1, 1000);
    l.g.setColumnWidthTwips(2, 0);
    l.g.setCurrentRow(2);
    QCOMPARE(l.g.colors().gridLines, QColor(255, 74, 74));
    const QImage img = l.g.grab().toImage();
    auto at = [&](QPoint viewportPoint) { return QColor(img.pixel(l.g.viewport()->mapTo(&l.g, viewportPoint))); };
    QCOMPARE(at(l.centre(1) + QPoint(30, 0)), QColor(253, 254, 239));  // a plain cell
    QCOMPARE(at(l.centre(2) + QPoint(30, 0)), QColor(62, 139, 255));   // the highlighted row
    QCOMPARE(at(QPoint(l.g.viewport()->width() - 3, l.g.viewport()->height() - 3)), QColor(0, 192, 192));  // outside
    const QRect head = l.g.horizontalHeader()->geometry();
    QCOMPARE(QColor(img.pixel(head.left() + 5, head.top() + 3)), QColor(0, 0, 217));
  }
};

QTEST_MAIN(TestListGrid)
#include "test_listgrid.moc"
