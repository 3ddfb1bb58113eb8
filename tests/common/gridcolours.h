#pragma once
// The seven list-grid colours: module variables set to seven different
// colours, and a grid's colours read back in the same order.

#include <QColor>
#include <QList>

#include "core/globals.h"
#include "platform/grid/listgrid.h"

namespace qn::test {

// Colour i (from 0) is red i + 1: the stored text is red + 256 × green + 65536 × blue.
inline QColor listColour(int i) { return QColor(i + 1, 0, 0); }

inline void setListColours() {
  QString* vars[] = {&g表格背景色, &g表格底色, &g帶區底色, &g帶區字色, &g選取底色, &g選取字色, &g格線色};
  for (int i = 0; i < 7; ++i) *vars[i] = QString::number(i + 1);
}

// background, cells, band 0 back and text, selection back and text, grid lines.
inline QList<QColor> listColours(const qn::grid::ListGrid* grid) {
  const auto c = grid->colors();
  return {c.background, c.cellBack, c.headerBack, c.headerText, c.selectionBack, c.selectionText, c.gridLines};
}

}  // namespace qn::test
