#include "platform/report/painter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/base/units.h"
#include "platform/report/pdfwriter.h"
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

// "x y w h " of a rectangle, for "re".
void rectangle(QByteArray& out, const QRectF& r) {
  pdfNumber(out, r.x());
  pdfNumber(out, r.y());
  pdfNumber(out, r.width());
  pdfNumber(out, r.height());
}

// The dashes of a line style in a PDF, as QPen draws them: lengths in pen widths.
void dashes(QByteArray& out, Qt::PenStyle style, const QList<qreal>& pattern, double width) {
  out += '[';
  if (style != Qt::SolidLine && style != Qt::NoPen)
    for (qreal d : pattern) pdfNumber(out, std::max(0.0001, d * width));
  out += "] 0 d\n";
}

// Sets the stroke of the lines and borders of the model on a PDF page.
void strokeFor(PdfFile& pdf, const QColor& color, int widthTwips, LineStyle style) {
  const QPen p = pen(color, widthTwips, style, 1.0);
  QByteArray& out = pdf.content();
  pdfNumber(out, p.widthF());
  out += "w ";
  dashes(out, p.style(), p.dashPattern(), p.widthF());
  pdf.setStroke(color);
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
  // Into a PDF file, with a painter on the file's own device (1 dot to the twip).
  TextPainter(QPainter& p, PdfFile& pdf) : TextPainter(p, 1.0) { pdf_ = &pdf; }

  // Line breaks, tabs, carriage returns and length variants: drawText's own business.
  static bool plain(const QString& text) {
    for (QChar c : text)
      if (c.unicode() < 0x20 || c.unicode() == 0x9c) return false;
    return true;
  }

  void draw(const TextItem& t, const QRectF& r) {
    if (t.vertical || t.underline || !plain(t.text)) {
      p_.setPen(t.foreColor);
      useFont(t);
      if (t.vertical) drawVertical(p_, r, t);
      else p_.drawText(r, textFlags(t), t.text);
      return;
    }
    Shape& s = shape(t, r.width());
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
    if (pdf_) {
      drawPdf(s, t, r, count, clip);
      return;
    }
    p_.setPen(t.foreColor);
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
    std::vector<std::vector<PdfRun>> pdfLines;  // the lines' glyphs in a PDF, as they are first drawn
  };

  // The lines of a plain text written straight into the PDF, where
  // QTextLine::draw would put them.
  void drawPdf(Shape& s, const TextItem& t, const QRectF& r, int count, bool clip) {
    QByteArray& out = pdf_->content();
    if (clip) {
      out += "q ";
      rectangle(out, r);
      out += "re W n\n";
    }
    pdf_->setFill(t.foreColor);
    for (int i = 0; i < count; ++i) {
      const QTextLine line = s.layout.lineAt(i);
      if (s.pdfLines.size() <= size_t(i)) s.pdfLines.push_back(pdf_->runsOf(line, t.text));
      const qreal advance = line.horizontalAdvance();
      qreal x = 0;
      if (t.align == Align::Right) x = r.width() - advance;
      else if (t.align == Align::Center) x = (r.width() - advance) / 2;
      pdf_->drawRuns(s.pdfLines[size_t(i)], QPointF(r.x() + x, r.y()));
    }
    if (clip) {
      out += "Q\n";
      pdf_->forgetState();
    }
  }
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

  Shape& shape(const TextItem& t, qreal width) {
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
  PdfFile* pdf_ = nullptr;
  QHash<Key, std::shared_ptr<Shape>> shapes_;
  QHash<FontKey, QFont> fonts_;
};

// The paint engine of a PDF file, for what the painter draws itself there:
// the texts drawText and drawVertical lay out (vertical writing, underlines,
// line breaks and tabs) with the lines of their decorations. Each thing
// drawn keeps its own clip and transformation between "q" and "Q"; a text
// is shaped again from its run's characters and font, which gives the glyphs
// and places the painter's engine was handed.
class PdfEngine final : public QPaintEngine {
 public:
  explicit PdfEngine(PdfFile& pdf) : QPaintEngine(AllFeatures), pdf_(pdf) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyTransform) matrix_ = s.transform();
    if (f & DirtyPen) pen_ = s.pen();
    if (f & DirtyBrush) brush_ = s.brush();
    if (f & DirtyClipEnabled) clipEnabled_ = s.isClipEnabled();
    if (f & DirtyClipPath) clip(s.clipPath(), s.clipOperation());
    if (f & DirtyClipRegion) {
      QPainterPath path;
      path.addRegion(s.clipRegion());
      clip(path, s.clipOperation());
    }
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    if (pen_.style() == Qt::NoPen || item.text().isEmpty()) return;
    const QFont font(item.font(), paintDevice());
    const QString key = font.key() + QLatin1Char('\n') + item.text();
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      if (texts_.size() > 2000) texts_.clear();
      QTextLayout layout(item.text(), font);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(0x01000000);
      layout.endLayout();
      it = texts_.insert(key, {pdf_.runsOf(line, item.text()), line.ascent()});
    }
    open();
    pdf_.setFill(pen_.color());
    // The point is the baseline's, already at 1/64 of a dot.
    for (const PdfRun& run : it->runs) pdf_.drawRun(run, QPointF(p.x(), p.y() - it->ascent));
    close();
  }

  void drawLines(const QLineF* lines, int count) override {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
      path.moveTo(lines[i].p1());
      path.lineTo(lines[i].p2());
    }
    paint(path, false);
  }
  void drawRects(const QRectF* rects, int count) override {
    QPainterPath path;
    for (int i = 0; i < count; ++i) path.addRect(rects[i]);
    paint(path, true);
  }
  void drawPath(const QPainterPath& path) override { paint(path, true); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count < 2) return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    if (mode != PolylineMode) path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    paint(path, mode != PolylineMode);
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}  // the model has no pictures

 private:
  struct Shaped {
    std::vector<PdfRun> runs;
    qreal ascent;
  };

  void clip(const QPainterPath& path, Qt::ClipOperation op) {
    switch (op) {
      case Qt::NoClip: clips_.clear(); break;
      case Qt::ReplaceClip: clips_ = {matrix_.map(path)}; break;
      case Qt::IntersectClip: clips_.push_back(matrix_.map(path)); break;
    }
  }

  // The state of one thing drawn: its clip (device twips), then its transformation.
  void open() {
    QByteArray& out = pdf_.content();
    out += "q\n";
    if (clipEnabled_)
      for (const QPainterPath& c : clips_) {
        pdfPath(out, c);
        out += c.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
      }
    pdf_.forgetState();
    if (!matrix_.isIdentity()) {
      for (qreal v : {matrix_.m11(), matrix_.m12(), matrix_.m21(), matrix_.m22(), matrix_.dx(), matrix_.dy()})
        pdfNumber(out, v);
      out += "cm\n";
    }
  }
  void close() {
    pdf_.content() += "Q\n";
    pdf_.forgetState();
  }

  void paint(const QPainterPath& path, bool fill) {
    const bool filled = fill && brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0;
    const bool stroked = pen_.style() != Qt::NoPen && pen_.color().alpha() > 0;
    if (path.isEmpty() || (!filled && !stroked)) return;
    open();
    QByteArray& out = pdf_.content();
    if (filled) pdf_.setFill(brush_.color());
    if (stroked) {
      const double width = pen_.widthF() > 0 ? pen_.widthF() : 1;
      pdfNumber(out, width);
      out += "w ";
      out += pen_.capStyle() == Qt::RoundCap ? "1 J " : pen_.capStyle() == Qt::SquareCap ? "2 J " : "0 J ";
      out += pen_.joinStyle() == Qt::RoundJoin ? "1 j " : pen_.joinStyle() == Qt::BevelJoin ? "2 j " : "0 j ";
      dashes(out, pen_.style(), pen_.dashPattern(), width);
      pdf_.setStroke(pen_.color());
    }
    pdfPath(out, path);
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    out += filled && stroked ? (evenOdd ? "B*\n" : "B\n") : filled ? (evenOdd ? "f*\n" : "f\n") : "S\n";
    close();
  }

  PdfFile& pdf_;
  QTransform matrix_;
  QPen pen_;
  QBrush brush_;
  bool clipEnabled_ = false;
  QList<QPainterPath> clips_;
  QHash<QString, Shaped> texts_;
};

// The device a painter draws a PDF file's pages on: 1440 dots to the inch,
// as QPdfWriter set to twips, so fonts come out at the same pixel sizes.
class PdfDevice final : public QPaintDevice {
 public:
  explicit PdfDevice(PdfFile& pdf) : engine_(pdf) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: case PdmHeight: return 100000;
      case PdmWidthMM: case PdmHeightMM: return qRound(100000 * 25.4 / units::kTwipsPerInch);
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return units::kTwipsPerInch;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable PdfEngine engine_;
};

// A page of the model into the PDF: boxes, then texts, then lines, as paintWith draws them.
void paintPdf(PdfFile& pdf, TextPainter& texts, const Page& page) {
  QByteArray& out = pdf.content();
  auto fill = [&](const QRect& r, const QColor& c) {
    if (!c.isValid() || c.alpha() == 0) return;
    pdf.setFill(c);
    rectangle(out, r);
    out += "re f\n";
  };
  for (const BoxItem& b : page.boxes) {
    fill(b.rect, b.fillColor);
    if (b.width > 0 && b.lineColor.alpha() > 0) {
      strokeFor(pdf, b.lineColor, b.width, b.style);
      rectangle(out, b.rect);
      out += "re S\n";
    }
  }
  for (const TextItem& t : page.texts) {
    fill(t.rect, t.backColor);
    if (!t.text.isEmpty()) texts.draw(t, t.rect);
  }
  for (const LineItem& l : page.lines) {
    if (l.color.alpha() == 0) continue;
    strokeFor(pdf, l.color, l.width, l.style);
    pdfNumber(out, l.line.x1());
    pdfNumber(out, l.line.y1());
    out += "m ";
    pdfNumber(out, l.line.x2());
    pdfNumber(out, l.line.y2());
    out += "l S\n";
  }
}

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
  PdfFile pdf(path);
  if (!pdf.ok()) throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
  PdfDevice device(pdf);
  QPainter p;
  if (!p.begin(&device)) throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
  TextPainter texts(p, pdf);
  for (const Page& page : doc.pages) {
    pdf.beginPage(pageLayout(page).fullRectPoints().size());
    paintPdf(pdf, texts, page);
    pdf.endPage();
  }
  // A document without pages still makes a file a reader opens: one blank sheet.
  if (doc.pageCount() == 0) {
    pdf.beginPage(QPageSize(QPageSize::A4).sizePoints());
    pdf.endPage();
  }
  p.end();
  // A file cut short (a full disk) is no PDF: it goes, and the writing fails.
  if (!pdf.finish(doc.title)) {
    QFile::remove(path);
    throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
  }
}
}
