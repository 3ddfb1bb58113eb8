/*
 * Paints pictures with QPainter at whatever size the caller asks for. Each public function makes a
 * new pixmap, clears it to transparent, draws on it and returns it; nothing is cached, so a caller
 * that repaints often should keep the result. The pictograms share one drawing routine that works
 * in a square of side s, while the launch and title pictures lay themselves out from their own
 * width and height. QPixmap needs a QGuiApplication, so these functions can be called only once
 * one exists.
 */
#include "core/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "platform/base/units.h"

namespace qn::core {
namespace {

// The line l runs backwards, from the tip to the tail, so its copies a and b start at the tip.
// Shortened to 35% of the shaft and swung 35 degrees to either side, they form the head at `to`.
// The caller's pen gives colour and width.
void arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  QLineF l(to, from);
  QLineF a = l, b = l;
  a.setLength(l.length() * 0.35);
  b.setLength(l.length() * 0.35);
  a.setAngle(l.angle() + 35);
  b.setAngle(l.angle() - 35);
  p.drawLine(a);
  p.drawLine(b);
}

// The outline and the "$" use the pen and font already set on the painter, so both must be set
// before the call. The brush stays changed afterwards.
void coin(QPainter& p, QPointF c, qreal r) {
  p.setBrush(QColor(255, 200, 40));
  p.drawEllipse(c, r, r);
  p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, "$");
}

// Coordinates, pen width and font size are fractions of s, so a picture keeps its proportions: s =
// 32 gives a pen 2 wide and 8-pixel text. The painter's origin must already be at the square's
// corner.
void draw(QPainter& p, Pictogram kind, qreal s) {
  QPen pen(QColor(30, 40, 90), s / 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  QFont f = p.font();
  f.setPixelSize(int(s / 4));
  f.setBold(true);
  p.setFont(f);
  switch (kind) {
    case Pictogram::SignIn:  // a key
      p.setBrush(QColor(250, 210, 60));
      p.drawEllipse(QPointF(s * 0.3, s * 0.5), s * 0.18, s * 0.18);
      p.drawLine(QPointF(s * 0.48, s * 0.5), QPointF(s * 0.9, s * 0.5));
      p.drawLine(QPointF(s * 0.78, s * 0.5), QPointF(s * 0.78, s * 0.66));
      p.drawLine(QPointF(s * 0.88, s * 0.5), QPointF(s * 0.88, s * 0.62));
      break;
    case Pictogram::Cancel:  // a red cross in a ring
      // No brush has been set at this point, so the ring stays hollow.
      p.setPen(QPen(QColor(200, 30, 30), s / 10, Qt::SolidLine, Qt::RoundCap));
      p.drawEllipse(QPointF(s / 2, s / 2), s * 0.38, s * 0.38);
      p.drawLine(QPointF(s * 0.35, s * 0.35), QPointF(s * 0.65, s * 0.65));
      p.drawLine(QPointF(s * 0.65, s * 0.35), QPointF(s * 0.35, s * 0.65));
      break;
    case Pictogram::Orders: {  // a clipboard with lines
      p.setBrush(QColor(245, 245, 235));
      p.drawRoundedRect(QRectF(s * 0.2, s * 0.15, s * 0.6, s * 0.75), s * 0.05, s * 0.05);
      p.setBrush(QColor(120, 120, 140));
      p.drawRect(QRectF(s * 0.38, s * 0.1, s * 0.24, s * 0.1));
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(s * 0.3, s * (0.35 + i * 0.13)), QPointF(s * 0.7, s * (0.35 + i * 0.13)));
      break;
    }
    case Pictogram::Production: {  // a gear
      p.setBrush(QColor(160, 170, 190));
      QPainterPath gear;
      const int teeth = 8;
      // Sixteen corners, 180 / 8 = 22.5 degrees apart, alternate between radius 0.40 s (even i)
      // and 0.30 s (odd i). setAngle turns the line about its first point, the centre, so p2 is
      // the corner.
      for (int i = 0; i < teeth * 2; ++i) {
        qreal r = (i % 2 ? 0.30 : 0.40) * s;
        QLineF l(QPointF(s / 2, s / 2), QPointF(s / 2 + r, s / 2));
        l.setAngle(i * 180.0 / teeth);
        if (i == 0) gear.moveTo(l.p2());
        else gear.lineTo(l.p2());
      }
      gear.closeSubpath();
      p.drawPath(gear);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(s / 2, s / 2), s * 0.12, s * 0.12);
      break;
    }
    case Pictogram::Masters: {  // a card file
      p.setBrush(QColor(250, 230, 160));
      p.drawRoundedRect(QRectF(s * 0.12, s * 0.28, s * 0.76, s * 0.5), s * 0.05, s * 0.05);
      p.setBrush(QColor(180, 200, 230));
      p.drawEllipse(QPointF(s * 0.32, s * 0.47), s * 0.09, s * 0.09);
      p.drawLine(QPointF(s * 0.5, s * 0.42), QPointF(s * 0.78, s * 0.42));
      p.drawLine(QPointF(s * 0.5, s * 0.56), QPointF(s * 0.78, s * 0.56));
      p.drawLine(QPointF(s * 0.22, s * 0.68), QPointF(s * 0.78, s * 0.68));
      break;
    }
    case Pictogram::Receivables:  // money coming in
      coin(p, QPointF(s * 0.35, s * 0.6), s * 0.22);
      // The pen changes only after the coin is drawn, so the coin keeps the dark outline and the
      // arrow alone is coloured.
      p.setPen(QPen(QColor(20, 130, 40), s / 12, Qt::SolidLine, Qt::RoundCap));
      arrow(p, QPointF(s * 0.85, s * 0.15), QPointF(s * 0.6, s * 0.45));
      break;
    case Pictogram::Payables:  // money going out
      coin(p, QPointF(s * 0.35, s * 0.6), s * 0.22);
      p.setPen(QPen(QColor(200, 60, 30), s / 12, Qt::SolidLine, Qt::RoundCap));
      // The same two points as for Receivables, swapped, so the head is at the outer end.
      arrow(p, QPointF(s * 0.6, s * 0.45), QPointF(s * 0.85, s * 0.15));
      break;
    case Pictogram::Others:  // four tiles
      p.setBrush(QColor(150, 200, 160));
      // Tiles 0.28 s wide start at 0.18 s and 0.52 s, which leaves a gap of 0.06 s.
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
          p.drawRoundedRect(QRectF(s * (0.18 + c * 0.34), s * (0.18 + r * 0.34), s * 0.28, s * 0.28), s * 0.04, s * 0.04);
      break;
  }
}
}

QPixmap pictogramPixmap(Pictogram kind, const QSize& size) {
  QPixmap pm(size);
  // A new pixmap's contents are undefined until filled.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  qreal s = qMin(size.width(), size.height());
  // Centres the square in an oblong picture: 48 × 32 gives s = 32 and a shift of 8 across, 0 down.
  p.translate((size.width() - s) / 2, (size.height() - s) / 2);
  draw(p, kind, s);
  return pm;
}

QIcon pictogram(Pictogram kind, const QSize& size) { return QIcon(pictogramPixmap(kind, size)); }

QPixmap launchPicture(const QString& caption, const QSize& size, bool enabled) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = size.height(), w = size.width();
  QRectF band(1, h * 0.12, w - 2, h * 0.76);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, enabled ? QColor(255, 255, 240) : QColor(246, 246, 246));
  g.setColorAt(1, enabled ? QColor(225, 240, 205) : QColor(226, 226, 226));
  p.setPen(QPen(enabled ? QColor(110, 150, 100) : QColor(170, 170, 170), 1));
  p.setBrush(g);
  // A corner radius of half the height makes both ends semicircles; the marks below sit at the
  // centres of those semicircles.
  p.drawRoundedRect(band, band.height() / 2, band.height() / 2);
  const qreal r = band.height() * 0.22;
  p.setBrush(enabled ? QColor(60, 140, 200) : QColor(190, 190, 190));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(band.left() + band.height() / 2, h / 2), r, r);
  p.drawEllipse(QPointF(band.right() - band.height() / 2, h / 2), r, r);
  QFont f = fonts::font("標楷體", 14, true);
  // The pixel size replaces the 14 given above, so the caption follows the picture's height: h =
  // 50 gives 21 pixels.
  f.setPixelSize(int(h * 0.42));
  p.setFont(f);
  p.setPen(enabled ? QColor(20, 40, 90) : QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
  p.drawText(band, Qt::AlignCenter, caption);
  return pm;
}

QPixmap titlePicture(const QSize& size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = fonts::font("標楷體", 36, true);
  f.setPixelSize(size.height() / 9);
  p.setFont(f);
  p.setPen(QColor(20, 80, 60));
  p.drawText(QRect(0, size.height() / 4, size.width(), size.height() / 4), Qt::AlignCenter, "Quenlac");
  p.setPen(QPen(QColor(20, 80, 60), 3));
  // The text box ends at half the height, so the rule at 0.52 runs just beneath it.
  p.drawLine(QPointF(size.width() * 0.3, size.height() * 0.52), QPointF(size.width() * 0.7, size.height() * 0.52));
  return pm;
}
}
