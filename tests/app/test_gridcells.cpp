// Every grid of cells of every registered window, as it opens, in the
// program's fonts:
//  - Esc in a cell being typed ends that edit first: the cell keeps what it
//    held, the window stays open and the grid keeps the keyboard;
//  - the current cell takes the input method as a box does, its first key
//    composing in the cell's editor;
//  - each column shows the longest number its cell takes (as many digits as
//    its limit, with the decimals the column shows) whole: the one text drawn
//    in the cell is the cell's whole text and stands inside the cell, never
//    cut short with an ellipsis.
#include <QApplication>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QtTest>
#include <memory>

#include "core/registry.h"
#include "platform/grid/sheetgrid.h"
#include "tests/app/allwindows.h"
#include "tests/common/keys.h"
#include "tests/common/paintedtext.h"

using namespace qn;
using qn::grid::SheetGrid;

namespace {
std::unique_ptr<QWidget> opened(const QString& name) {
  std::unique_ptr<QWidget> w(core::makeWindow(name));
  if (!w) return w;
  w->show();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
  QCoreApplication::processEvents();
  return w;
}

// The grids of cells the window shows as it opens.
QList<SheetGrid*> gridsOf(QWidget* w) {
  QList<SheetGrid*> out;
  for (SheetGrid* g : w->findChildren<SheetGrid*>())
    if (g->isVisibleTo(w)) out << g;
  return out;
}

// An input method's event on whatever has the keyboard: `composing` shown,
// or `committed`.
void inputMethod(const QString& composing, const QString& committed = {}) {
  QInputMethodEvent e(composing, {});
  e.setCommitString(committed);
  QApplication::sendEvent(QApplication::focusWidget(), &e);
}
bool takesInputMethod() {
  QInputMethodQueryEvent q(Qt::ImEnabled);
  QApplication::sendEvent(QApplication::focusWidget(), &q);
  return q.value(Qt::ImEnabled).toBool();
}

// The longest number a cell of the column takes: its limit's digits, twelve
// ("9,999,999.99") where it has no limit.
QString longestNumber(const SheetGrid& g, int col) {
  const int limit = g.columnByteLimit(col);
  return QString(limit > 0 ? limit : 12, QLatin1Char('9'));
}
}  // namespace

class TestGridCells : public QObject {
  Q_OBJECT
  std::unique_ptr<test::AllWindows> all_;

 private slots:
  void initTestCase() {
    test::startAsProgram();
    all_ = std::make_unique<test::AllWindows>();
    QVERIFY(core::registeredWindows().size() >= 10);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QString("AR PL UMing TW"));
  }
  void init() { all_->ui.clear(); }

  void escEndsAnEditFirst_data() {
    QTest::addColumn<QString>("name");
    for (const QString& n : core::registeredWindows()) QTest::newRow(qPrintable(n)) << n;
  }
  void escEndsAnEditFirst() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    int tried = 0;
    for (SheetGrid* g : gridsOf(w.get())) {
      if (!g->isEnabled() || !g->isEditable()) continue;
      // The first cell of the first row that takes a typed key.
      for (int c = 1; c <= g->maxCol() && !g->isEditing(); ++c) {
        if (g->isColumnHidden(c)) continue;
        g->setFocus();
        g->setActiveCell(1, c);
        const QString before = g->cellText(1, c);
        test::typeKeys(QApplication::focusWidget(), QStringLiteral("1"));
        if (!g->isEditing()) continue;
        ++tried;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY2(w->isVisible(), qPrintable(g->objectName() + ": Esc closed the window"));
        QVERIFY(!g->isEditing());
        QCOMPARE(g->cellText(1, c), before);
        QCOMPARE(QApplication::focusWidget(), g);
        break;
      }
    }
    if (tried == 0) QSKIP("no cell takes a key as the window opens");
  }

  // The current cell of every editable grid takes the input method as a
  // box does: the input method is told the grid takes it; a composition on
  // a cell not being edited opens the cell's editor while the grid keeps
  // the keyboard (the input method would end it as the focus moved); what
  // it commits lands whole where the column takes Chinese, and leaves the
  // cell as it was where it does not.
  void compositionsGoIntoTheCurrentCell_data() { escEndsAnEditFirst_data(); }
  void compositionsGoIntoTheCurrentCell() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    int landed = 0;
    for (SheetGrid* g : gridsOf(w.get())) {
      if (!g->isEnabled() || !g->isEditable()) continue;
      for (int c = 1; c <= g->maxCol(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const QString where = QStringLiteral("%1 %2").arg(g->objectName(), g->columnHeading(c));
        g->setFocus();
        g->setActiveCell(1, c);
        QCOMPARE(QApplication::focusWidget(), g);
        QVERIFY2(takesInputMethod(), qPrintable(where + ": the input method is told the cell takes none"));
        const QString before = g->cellText(1, c);
        inputMethod(QStringLiteral("ㄕ"));
        if (!g->isEditing()) continue;  // a column no edit starts in
        QVERIFY2(QApplication::focusWidget() == g, qPrintable(where + ": the composition lost the keyboard"));
        inputMethod({}, QStringLiteral("上光"));
        QTRY_VERIFY(!g->isEditing() || QApplication::focusWidget() == g->editor());
        if (g->isEditing()) {
          QVERIFY2(g->editText().endsWith(QStringLiteral("上光")), qPrintable(where + ": " + g->editText()));
          ++landed;
          g->cancelEdit();
        }
        QCOMPARE(g->cellText(1, c), before);
      }
    }
    if (landed == 0) QSKIP("no cell takes Chinese as the window opens");
  }

  void numbersShowWhole_data() { escEndsAnEditFirst_data(); }
  void numbersShowWhole() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w = opened(name);
    QVERIFY(w);
    const QList<SheetGrid*> grids = gridsOf(w.get());
    if (grids.isEmpty()) QSKIP("no grid of cells");
    QStringList faults;
    for (SheetGrid* g : grids) {
      g->scrollToTop();
      for (int c = 1; c <= g->maxCol(); ++c) {
        if (g->isColumnHidden(c) || g->columnWidth(c - 1) == 0) continue;
        g->setCellText(1, c, longestNumber(*g, c));
        g->scrollTo(g->model()->index(0, c - 1));
        QCoreApplication::processEvents();
        const QModelIndex cell = g->model()->index(0, c - 1);
        const QString text = cell.data(Qt::DisplayRole).toString();
        if (test::shownWhole(*g, cell) != text) {
          QStringList drawn;
          for (const test::PaintedText& t : test::paintedInCell(*g, cell)) drawn << t.text;
          faults << QStringLiteral("%1 %2: %3 drawn as \"%4\"").arg(g->objectName(), g->columnHeading(c), text, drawn.join('|'));
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(TestGridCells)
#include "test_gridcells.moc"
