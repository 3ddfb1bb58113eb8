#pragma once
// A clerk's hands on an editable grid: a click on a cell, keys to whatever
// has the focus in the window (the grid, or its editor once typing began),
// and a cell typed into and left with Enter.

#include <QApplication>
#include <QtTest>

#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"

namespace qn::test {

struct GridHands {
  QWidget& w;
  grid::SheetGrid& g;

  QPoint centre(int row, int col) const { return g.visualRect(g.model()->index(row - 1, col - 1)).center(); }
  void click(int row, int col) {
    g.scrollTo(g.model()->index(row - 1, col - 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centre(row, col));
  }
  QWidget* focused() const {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == &w) return f;
    return g.isEditing() ? static_cast<QWidget*>(g.editor()) : &g;
  }
  void keys(const QString& text) {
    for (QChar c : text) typeKeys(focused(), QString(c));
  }
  void key(Qt::Key k) { QTest::keyClick(focused(), k); }
  void type(int row, int col, const QString& text) {
    click(row, col);
    keys(text);
    key(Qt::Key_Return);
  }
};

}  // namespace qn::test
