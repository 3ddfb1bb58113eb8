#pragma once
// How a text drawn in a region of an image reads: the region's commonest
// colour is its back, the pixel that stands furthest from it the text's ink,
// and the contrast between the two the ratio of their relative luminances
// (each plus 0.05): 1 where the text cannot be told from its back, 21 for
// black on white. Anti-aliasing only lowers it, so a text drawn in a colour
// of enough contrast shows at least nearly that.
//
//   const Ink ink = inkIn(grid->viewport()->grab().toImage(), cell);
//   QVERIFY(ink.contrast >= 3);

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace qn::test {

inline double relativeLuminance(const QColor& c) {
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

inline double contrastOf(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Ink {
  QColor back;  // the commonest colour of the region
  QColor text;  // the pixel furthest from it
  double contrast = 1;
};

inline Ink inkIn(const QImage& image, const QRect& region) {
  QHash<QRgb, int> counts;
  const QRect r = region & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  Ink ink;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), ink.back = QColor(it.key());
  ink.text = ink.back;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double c = contrastOf(QColor(it.key()), ink.back);
    if (c > ink.contrast) ink.contrast = c, ink.text = QColor(it.key());
  }
  return ink;
}

}  // namespace qn::test
