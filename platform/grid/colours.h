#pragma once
// Colours as the grids draw them: a text colour a cell or a highlighted row
// is given is drawn as it is where it reads over the back colour under it,
// and in black or white, whichever reads better, where it does not (white
// over light yellow).

#include <QColor>

namespace qn::grid {

// How far apart two colours stand for a reader: the ratio of their relative
// luminances (each plus 0.05), from 1 (no difference) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// The least contrast a text is drawn with. The list grids' own selection,
// white on blue (62, 139, 255), has 3.3.
constexpr double kLeastContrast = 3;
// `text` where it has kLeastContrast over `back` (or either is not a
// colour), else black or white, whichever stands further from `back`.
QColor readableOn(const QColor& text, const QColor& back);

}  // namespace qn::grid
