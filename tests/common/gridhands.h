#pragma once
// A clerk's hands on a window's spreadsheet grid: a click on a cell, keys to
// whatever has the focus (the grid, or its editor once typing began), and a
// cell typed and confirmed with Enter. A test's own hands derive from it and
// add what their window has besides.

#include <QApplication>
#include <QtTest>

#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"

namespace qn::test {

struct GridHands {
  QWidget& window;
  grid::SheetGrid& g;
  GridHands(QWidget& w, grid::SheetGrid& grid) : window(w), g(grid) {}

  QPoint centre(int row, int col) const { return g.visualRect(g.model()->index(row - 1, col - 1)).center(); }
  void click(int row, int col) { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centre(row, col)); }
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
  // Clicks the cell, types and presses Enter.
  void type(int row, int col, const QString& text) {
    click(row, col);
    keys(text);
    key(Qt::Key_Return);
  }
};

}  // namespace qn::test
