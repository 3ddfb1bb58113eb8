#include "platform/report/painter.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "platform/base/units.h"
#include "platform/report/report.h"

namespace qn::report {
namespace {

// Characters that vertical writing stands upright in the column.
bool fullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

Qt::PenStyle penStyle(LineStyle s) {
  switch (s) {
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::Solid: break;
  }
  return Qt::SolidLine;
}

QPen pen(const QColor& color, int widthTwips, LineStyle style, double scale) {
  QPen p(color, std::max(1.0, widthTwips * scale), penStyle(style));
  p.setCapStyle(Qt::FlatCap);
  return p;
}

// A font of `points` that comes out at its true size on this device at this scale.
QFont fontFor(const TextItem& t, double scale, double dpi) {
  QFont f(fonts::family(t.fontName));
  f.setPointSizeF(std::max(0.1, t.fontSize * 20 * scale * 72.0 / dpi));
  f.setBold(t.bold);
  f.setItalic(t.italic);
  f.setUnderline(t.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

int alignFlag(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

void drawVertical(QPainter& p, const QRectF& r, const TextItem& t) {
  QFontMetricsF fm(p.font(), p.device());
  struct Piece {
    QString text;
    bool turned;
    double advance;
  };
  std::vector<Piece> pieces;
  for (char32_t c : t.text.toUcs4()) {
    QString s = QString::fromUcs4(&c, 1);
    bool turned = fullWidth(c);
    if (!turned && !pieces.empty() && !pieces.back().turned) pieces.back().text += s;
    else pieces.push_back({s, turned, 0});
  }
  double total = 0;
  for (Piece& piece : pieces) {
    piece.advance = fm.horizontalAdvance(piece.text);
    total += piece.advance;
  }
  double x = r.left();
  if (t.align == Align::Center) x += (r.width() - total) / 2;
  else if (t.align == Align::Right) x = r.right() - total;
  const double ascent = fm.ascent(), descent = fm.descent();
  const double baseline = r.top() + ascent;
  const double middle = r.top() + (ascent + descent) / 2;
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  for (const Piece& piece : pieces) {
    if (piece.turned) {
      // Turned a quarter turn counter-clockwise about the middle of its em square.
      p.save();
      p.translate(x + piece.advance / 2, middle);
      p.rotate(-90);
      p.drawText(QPointF(-piece.advance / 2, (ascent - descent) / 2), piece.text);
      p.restore();
    } else {
      p.drawText(QPointF(x, baseline), piece.text);
    }
    x += piece.advance;
  }
  p.restore();
}

// Every page carries its own paper (the forms' custom sizes, A4 for lists),
// so a queue's default paper never takes its place.
void applyPaper(QPrinter& printer, const Page& page) { printer.setPageLayout(pageLayout(page)); }
}

void paintPage(QPainter& p, const Page& page, double scale, QPointF origin) {
  const double dpi = p.device() ? p.device()->logicalDpiY() : 96;
  auto at = [&](double x, double y) { return QPointF(origin.x() + x * scale, origin.y() + y * scale); };
  auto box = [&](const QRect& r) { return QRectF(at(r.left(), r.top()), QSizeF(r.width() * scale, r.height() * scale)); };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const BoxItem& b : page.boxes) {
    QRectF r = box(b.rect);
    if (b.fillColor.isValid()) p.fillRect(r, b.fillColor);
    if (b.width > 0) {
      p.setPen(pen(b.lineColor, b.width, b.style, scale));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
  }
  for (const TextItem& t : page.texts) {
    QRectF r = box(t.rect);
    if (t.backColor.isValid()) p.fillRect(r, t.backColor);
    if (t.text.isEmpty()) continue;
    p.setFont(fontFor(t, scale, dpi));
    p.setPen(t.foreColor);
    if (t.vertical) drawVertical(p, r, t);
    else
      // A single line a little wider than its box (the stand-in fonts run
      // wider than the forms' own) prints whole rather than losing characters.
      p.drawText(r, Qt::AlignTop | alignFlag(t.align) | (t.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::TextDontClip),
                 t.text);
  }
  for (const LineItem& l : page.lines) {
    p.setPen(pen(l.color, l.width, l.style, scale));
    p.drawLine(at(l.line.x1(), l.line.y1()), at(l.line.x2(), l.line.y2()));
  }
  p.restore();
}

QSizeF textExtent(const TextItem& t) {
  // A device of 1440 dots to the inch measures in twips; the font is made as
  // paintPage makes it for a page drawn one dot to the twip.
  QImage device(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(units::kTwipsPerInch / 0.0254);
  device.setDotsPerMeterX(dotsPerMeter);
  device.setDotsPerMeterY(dotsPerMeter);
  const QFontMetricsF fm(fontFor(t, 1.0, device.logicalDpiY()), &device);
  if (t.text.isEmpty()) return {};
  if (!t.wordWrap) return {fm.horizontalAdvance(t.text), fm.height()};
  return fm.boundingRect(QRectF(0, 0, t.rect.width(), 1e7), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, t.text).size();
}

QImage renderPage(const Page& page, double scale) {
  QImage img(std::max(1, static_cast<int>(std::ceil(page.width * scale))),
             std::max(1, static_cast<int>(std::ceil(page.height * scale))), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  paintPage(p, page, scale);
  return img;
}

QPageLayout pageLayout(const Page& page) {
  QSize paper = page.paperSize();
  // A list's paper is named (A4) for the printer's sake; a form's is its exact size.
  QPageSize size(QSizeF(paper.width() / 20.0, paper.height() / 20.0), QPageSize::Point, QString(),
                 page.customPaper ? QPageSize::ExactMatch : QPageSize::FuzzyMatch);
  return QPageLayout(size, page.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

void printPages(const Document& doc, QPrinter& printer) {
  if (doc.pageCount() == 0) return;
  int first = 0, last = doc.pageCount() - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::min(printer.fromPage() - 1, last);
    last = std::min(std::max(printer.toPage() - 1, first), last);
  }
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  printer.setFullPage(true);
  applyPaper(printer, doc.page(first));
  QPainter p;
  if (!p.begin(&printer)) throw Error(QStringLiteral("無法開始列印，請檢查印表機!"));
  const double scale = printer.resolution() / double(units::kTwipsPerInch);
  bool firstSheet = true;
  for (int c = 0; c < copies; ++c)
    for (int i = first; i <= last; ++i) {
      if (!firstSheet) {
        applyPaper(printer, doc.page(i));
        printer.newPage();
      }
      firstSheet = false;
      paintPage(p, doc.page(i), scale);
    }
  p.end();
}

void writePdf(const Document& doc, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(units::kTwipsPerInch);
  writer.setTitle(doc.title);
  writer.setCreator(QStringLiteral("Quenlac"));
  if (doc.pageCount() > 0) writer.setPageLayout(pageLayout(doc.page(0)));
  QPainter p;
  if (!p.begin(&writer)) throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
  for (int i = 0; i < doc.pageCount(); ++i) {
    if (i > 0) {
      writer.setPageLayout(pageLayout(doc.page(i)));
      writer.newPage();
    }
    paintPage(p, doc.page(i), 1.0);
  }
  p.end();
}
}
