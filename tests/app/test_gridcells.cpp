// Every grid of cells of every registered window, as it opens:
//  - Esc in a cell being typed ends that edit first: the cell keeps what it
//    held, the window stays open and the grid keeps the keyboard.
#include <QApplication>
#include <QFontInfo>
#include <QtTest>
#include <memory>

#include "core/registry.h"
#include "platform/grid/sheetgrid.h"
#include "tests/app/allwindows.h"
#include "tests/common/keys.h"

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

};

QTEST_MAIN(TestGridCells)
#include "test_gridcells.moc"
