#include "platform/grid/wholenumbers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/base/decimal.h"

namespace qn::grid {

void fitNumber(QStyleOptionViewItem& o) {
  if (o.rect.width() <= 0 || !(o.features & QStyleOptionViewItem::HasDisplay) || !qn::decimal::readsAsNumber(o.text))
    return;
  const QWidget* w = o.widget;
  const QStyle* style = w ? w->style() : QApplication::style();
  // The room the style draws the text in: its part of the cell less the
  // margin it keeps on both sides.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
  const qreal room = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w).width() - 2 * margin;
  const QString text = o.text.trimmed();
  auto fits = [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) <= room; };
  QFont font = o.font;
  if (fits(font)) return;
  const bool points = font.pointSizeF() > 0;
  double size = points ? font.pointSizeF() : font.pixelSize();
  const double step = points ? 0.25 : 1, least = points ? 1 : 2;
  while (size > least) {
    size = std::max(least, size - step);
    if (points) font.setPointSizeF(size);
    else font.setPixelSize(int(size));
    if (fits(font)) break;
  }
  o.font = font;
  o.fontMetrics = QFontMetrics(font);
  // Too narrow even so, it is drawn as far as the cell shows it, never with
  // an ellipsis in its place.
  o.textElideMode = Qt::ElideNone;
}

void WholeNumberDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  fitNumber(*option);
}

}  // namespace qn::grid
