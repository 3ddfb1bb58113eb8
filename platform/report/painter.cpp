#include "platform/report/painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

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

int textFlags(const TextItem& t) {
  // A single line a little wider than its box (the stand-in fonts run
  // wider than the forms' own) prints whole rather than losing characters.
  return Qt::AlignTop | alignFlag(t.align) | (t.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::TextDontClip);
}

struct LineMetrics {
  qreal naturalWidth;
  qreal bottom;  // of the line, from the top of the first
};

// Lays a plain text out in lines as QPainter::drawText does in a box `width`
// wide (device units) in `font` (a font of the device): broken at the box's
// width with word wrap, else one line however long.
std::vector<LineMetrics> breakLines(QTextLayout& layout, const QFont& font, qreal width, bool wrap,
                                    Qt::LayoutDirection direction) {
  QTextOption option;
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  const qreal lineWidth = wrap ? std::max<qreal>(0, width) : 0x01000000;
  const qreal leading = QFontMetricsF(font).leading();
  qreal height = -leading;
  std::vector<LineMetrics> lines;
  layout.beginLayout();
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
    l.setLineWidth(lineWidth);
    height += leading;
    l.setPosition(QPointF(0., height));
    height += l.height();
    lines.push_back({l.naturalTextWidth(), height});
  }
  layout.endLayout();
  return lines;
}

// The texts of one painting (a document printed or written, a page drawn),
// each shaped and broken into lines once: a list's texts repeat page after
// page (the headings, the same kinds, sizes and prices row after row), and
// shaping is most of what drawing a text costs. A text is laid out and drawn
// the way QPainter::drawText(rect, flags, text) lays out and draws it, so
// every glyph lands where drawText puts it; texts drawText would treat
// specially (line breaks, tabs, underlines) and vertical writing go through
// drawText and drawVertical themselves.
class TextPainter {
 public:
  TextPainter(QPainter& p, double scale) : p_(p), scale_(scale), dpi_(p.device() ? p.device()->logicalDpiY() : 96) {}

  // Line breaks, tabs, carriage returns and length variants: drawText's own business.
  static bool plain(const QString& text) {
    for (QChar c : text)
      if (c.unicode() < 0x20 || c.unicode() == 0x9c) return false;
    return true;
  }

  void draw(const TextItem& t, const QRectF& r) {
    p_.setPen(t.foreColor);
    if (t.vertical || t.underline || !plain(t.text)) {
      useFont(t);
      if (t.vertical) drawVertical(p_, r, t);
      else p_.drawText(r, textFlags(t), t.text);
      return;
    }
    const Shape& s = shape(t, r.width());
    // As drawText: a wrapping text stops at the line that fills its box;
    // the lines drawn decide whether the box clips them.
    const bool wrap = t.wordWrap;
    int count = 0;
    qreal width = 0, height = 0;
    for (const LineMetrics& m : s.lines) {
      ++count;
      width = std::max(width, m.naturalWidth);
      height = m.bottom;
      if (wrap && height >= r.height()) break;
    }
    qreal xoff = 0;
    if (t.align == Align::Right) xoff = r.width() - width;
    else if (t.align == Align::Center) xoff = (r.width() - width) / 2;
    const bool clip = wrap && !r.contains(QRectF(r.x() + xoff, r.y(), width, height));
    if (clip) {
      p_.save();
      p_.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < count; ++i) {
      const QTextLine line = s.layout.lineAt(i);
      const qreal advance = line.horizontalAdvance();
      qreal x = 0;
      if (t.align == Align::Right) x = r.width() - advance;
      else if (t.align == Align::Center) x = (r.width() - advance) / 2;
      line.draw(&p_, QPointF(r.x() + x, r.y()));
    }
    if (clip) p_.restore();
  }

 private:
  struct Shape {
    Shape(const QString& text, const QFont& font) : layout(text, font) {}
    QTextLayout layout;
    std::vector<LineMetrics> lines;
  };
  struct Key {
    QString fontName;
    double fontSize;
    bool bold, italic;
    QString text;
    qreal width;
    bool wrap;
    bool operator==(const Key& o) const {
      return fontSize == o.fontSize && width == o.width && bold == o.bold && italic == o.italic && wrap == o.wrap &&
             text == o.text && fontName == o.fontName;
    }
    friend size_t qHash(const Key& k, size_t seed = 0) {
      return qHashMulti(seed, k.text, k.fontName, k.fontSize, k.width, k.bold, k.italic, k.wrap);
    }
  };

  // The item's font on the painter (made once per painting).
  void useFont(const TextItem& t) {
    const FontKey key{t.fontName, t.fontSize, t.bold, t.italic, t.underline};
    auto it = fonts_.constFind(key);
    if (it == fonts_.cend()) it = fonts_.insert(key, fontFor(t, scale_, dpi_));
    p_.setFont(*it);
  }

  const Shape& shape(const TextItem& t, qreal width) {
    Key key{t.fontName, t.fontSize, t.bold, t.italic, t.text, width, t.wordWrap};
    if (auto it = shapes_.constFind(key); it != shapes_.cend()) return **it;
    // A text that never comes again (a document number on every row) must
    // not make the cache grow without end.
    if (shapes_.size() >= kMostShapes) shapes_.clear();
    // The painter's own font for the device, as drawText would take it.
    useFont(t);
    const QFont font = p_.font();
    auto s = std::make_unique<Shape>(t.text, font);
    s->layout.setCacheEnabled(true);
    s->lines = breakLines(s->layout, font, width, t.wordWrap, p_.layoutDirection());
    return **shapes_.insert(std::move(key), std::shared_ptr<Shape>(std::move(s)));
  }

  struct FontKey {
    QString name;
    double size;
    bool bold, italic, underline;
    bool operator==(const FontKey&) const = default;
    friend size_t qHash(const FontKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.name, k.size, k.bold, k.italic, k.underline);
    }
  };
  static constexpr qsizetype kMostShapes = 20000;
  QPainter& p_;
  const double scale_, dpi_;
  QHash<Key, std::shared_ptr<Shape>> shapes_;
  QHash<FontKey, QFont> fonts_;
};

void paintWith(QPainter& p, TextPainter& texts, const Page& page, double scale, QPointF origin) {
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
    if (!t.text.isEmpty()) texts.draw(t, r);
  }
  for (const LineItem& l : page.lines) {
    p.setPen(pen(l.color, l.width, l.style, scale));
    p.drawLine(at(l.line.x1(), l.line.y1()), at(l.line.x2(), l.line.y2()));
  }
  p.restore();
}
}  // namespace

void paintPage(QPainter& p, const Page& page, double scale, QPointF origin) {
  TextPainter texts(p, scale);
  paintWith(p, texts, page, scale, origin);
}

QSizeF textExtent(const TextItem& t, int dpi) {
  if (t.text.isEmpty()) return {};
  // A device of `dpi` dots to the inch with the font made for it as the
  // painter makes it there: glyph advances are whole device pixels, rounded
  // at that size, so a text needs a little more or less room on one device
  // than on another.
  QImage device(1, 1, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  device.setDotsPerMeterX(dotsPerMeter);
  device.setDotsPerMeterY(dotsPerMeter);
  const double scale = device.logicalDpiY() / double(units::kTwipsPerInch);
  const QFont font(fontFor(t, scale, device.logicalDpiY()), &device);
  const qreal width = t.rect.width() * scale;
  if (t.vertical || t.underline || !TextPainter::plain(t.text)) {
    // What drawText lays out itself.
    const QFontMetricsF fm(font, &device);
    if (!t.wordWrap) return QSizeF(fm.horizontalAdvance(t.text), fm.height()) / scale;
    return fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, t.text).size() /
           scale;
  }
  // The lines the painter breaks the text into in its box on that device.
  QTextLayout layout(t.text, font);
  qreal need = 0, height = 0;
  for (const LineMetrics& m : breakLines(layout, font, width, t.wordWrap, Qt::LeftToRight)) {
    need = std::max(need, m.naturalWidth);
    height = m.bottom;
  }
  return QSizeF(need, height) / scale;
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
  TextPainter texts(p, scale);
  bool firstSheet = true;
  for (int c = 0; c < copies; ++c)
    for (int i = first; i <= last; ++i) {
      if (!firstSheet) {
        applyPaper(printer, doc.page(i));
        printer.newPage();
      }
      firstSheet = false;
      paintWith(p, texts, doc.page(i), scale, {});
    }
  p.end();
}

void writePdf(const Document& doc, const QString& path) {
  // The file is made in memory and written in one piece, so that a write
  // that fails anywhere (a full disk) is seen: the device's own error state
  // is cleared again by the writes that follow a failed one.
  QByteArray bytes;
  bool painted = false;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The device's dots are twips, as the page model measures.
    QPdfWriter writer(&buffer);
    writer.setResolution(units::kTwipsPerInch);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Quenlac"));
    // A document without pages still makes a file a reader opens: one blank A4 sheet.
    writer.setPageLayout(doc.pageCount() > 0 ? pageLayout(doc.page(0))
                                             : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    QPainter p;
    if (p.begin(&writer)) {
      TextPainter texts(p, 1.0);
      for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0) {
          writer.setPageLayout(pageLayout(doc.page(i)));
          writer.newPage();
        }
        paintWith(p, texts, doc.page(i), 1.0, {});
      }
      painted = p.end();
    }
  }
  // Written beside the file and put in its place only once whole, as the
  // export writes its files: a painting or a write that fails (a full disk)
  // leaves a file of that name as it was, and no file cut short.
  QSaveFile file(path);
  const bool whole = painted && !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                     file.write(bytes) == bytes.size() && file.commit();
  if (!whole) throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
}
}
