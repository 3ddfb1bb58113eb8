#pragma once
// A clerk's hands on a line grid (SheetGrid) of a window: clicks on cells,
// keys to whatever has the focus (the grid, or its editor once typing
// began), whole lines typed cell by cell, and the cells as they stand.

#include <QApplication>
#include <QToolTip>
#include <QtTest>

#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"

namespace qn::test {

struct GridHands {
  QWidget& window;
  qn::grid::SheetGrid& g;
  GridHands(QWidget& w, qn::grid::SheetGrid& grid) : window(w), g(grid) {}

  QPoint centre(int row, int col) const { return g.visualRect(g.model()->index(row - 1, col - 1)).center(); }
  void click(int row, int col) {
    g.scrollTo(g.model()->index(row - 1, col - 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centre(row, col));
  }
  // What has the focus in the window: the grid, or its editor once typing began.
  QWidget* focused() const {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == &window) return f;
    return g.isEditing() ? static_cast<QWidget*>(g.editor()) : &g;
  }
  void keys(const QString& text) {
    for (QChar c : text) typeKeys(focused(), QString(c));
  }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focused(), k, m); }
  // The hint (a tooltip) that stood by the cell when the last `type` pressed
  // Enter; "" when none did.
  QString hint;
  // Clicks the cell, types and presses Enter.
  void type(int row, int col, const QString& text) {
    click(row, col);
    keys(text);
    hint = QToolTip::isVisible() ? QToolTip::text() : QString();
    key(Qt::Key_Return);
  }
  // Clicks the cell and ends an edit begun with Backspace (on an empty or
  // plain cell, an empty edit).
  void empty(int row, int col) {
    click(row, col);
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
  }
  // Types a line from column 1 on; a null text leaves its cell alone.
  void line(int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
      if (!cells[c].isNull()) type(row, c + 1, cells[c]);
  }
  // The visible cells of a row.
  QStringList row(int r) const {
    QStringList out;
    for (int c = 1; c <= g.maxCol(); ++c)
      if (!g.isColumnHidden(c)) out << g.cellText(r, c);
    return out;
  }
  QString shown(int r, int c) const { return g.model()->index(r - 1, c - 1).data(Qt::DisplayRole).toString(); }
};

}  // namespace qn::test
