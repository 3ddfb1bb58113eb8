/*
 * Measures how well a text colour reads over a back colour and falls back to black or white below
 * the least contrast.
 */
#include "platform/grid/colours.h"

#include <algorithm>
#include <cmath>

namespace qn::grid {
namespace {
// The relative luminance of an sRGB colour.
double luminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
}  // namespace

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& back) {
  if (!text.isValid() || !back.isValid() || contrast(text, back) >= kLeastContrast) return text;
  const QColor black(Qt::black), white(Qt::white);
  // White over (255, 255, 0): luminances 1 and 0.93 give 1.07, under 3; black gives 19.6 and is
  // taken.
  return contrast(black, back) >= contrast(white, back) ? black : white;
}

}  // namespace qn::grid
