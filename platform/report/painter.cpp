#include "platform/report/painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/units.h"
#include "platform/base/wholefile.h"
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
    if (!t.lines.isEmpty()) {
      drawLines(t, r);
      return;
    }
    if (t.middle) {
      // The one line of a text that shows as it stands, in the middle of the box's height.
      useFont(t);
      const qreal height = QFontMetricsF(p_.font(), p_.device()).height();
      TextItem line = t;
      line.middle = false;
      draw(line, QRectF(r.left(), r.top() + (r.height() - height) / 2, r.width(), height));
      return;
    }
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

  // The lines of a fitted text one under the other, each one line aligned
  // in the box, the block its drop below the box's top or in its middle;
  // nothing past the box, but a number, which is never cut.
  void drawLines(const TextItem& t, const QRectF& r) {
    useFont(t);
    const QFontMetricsF fm(p_.font(), p_.device());
    const qreal height = fm.height(), leading = fm.leading();
    const qsizetype n = t.lines.size();
    qreal y = r.top();
    if (t.middle) y += (r.height() - (n * height + (n - 1) * leading)) / 2;
    // Its first baseline where the page model puts it (this device rounds
    // the fonts' ascents its own way).
    else if (t.drop > 0) y += (baselineOf(t) - t.rect.top()) * scale_ - fm.ascent();
    TextItem line = t;
    line.lines.clear();
    line.wordWrap = false;
    p_.save();
    if (!t.number) p_.setClipRect(r, Qt::IntersectClip);
    for (const QString& text : t.lines) {
      line.text = text;
      if (!text.isEmpty()) draw(line, QRectF(r.left(), y, r.width(), height));
      y += height + leading;
    }
    p_.restore();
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
  const QFontMetricsF fm(font, &device);
  if (!t.lines.isEmpty()) {
    // The fitted lines, each one line, one under the other.
    TextItem line = t;
    line.lines.clear();
    line.wordWrap = false;
    qreal need = 0;
    for (const QString& text : t.lines) {
      line.text = text;
      need = std::max(need, textExtent(line, dpi).width());
    }
    const qsizetype n = t.lines.size();
    return QSizeF(need, (n * fm.height() + (n - 1) * fm.leading()) / scale);
  }
  // Vertical writing runs along its box in one line, as drawVertical draws it.
  if (t.vertical) return QSizeF(fm.horizontalAdvance(t.text), fm.height()) / scale;
  if (t.underline || !TextPainter::plain(t.text)) {
    // What drawText lays out itself.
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

namespace {

// The page model's measure of a text in a font of some size: the font made
// for a device of 1440 dots to the inch as the painter makes it, each
// character's advance taken once (the stand-in fonts do not kern) and kept
// for the run of the program, with a dot of 600 to the inch for each
// character (a printer's whole-dot advances) and one of 1200 for each line
// (the painter clips a line's foot, below the glyphs, at the box).
class ModelMeasure {
 public:
  ModelMeasure(const TextItem& t, double size) {
    // Texts of a run mostly come in the font of the text before.
    thread_local Key lastKey;
    thread_local Font* last = nullptr;
    if (last && size == lastKey.size && t.bold == lastKey.bold && t.italic == lastKey.italic && t.fontName == lastKey.name) {
      font_ = last;
      return;
    }
    const Key key{t.fontName, size, t.bold, t.italic};
    auto& all = cache();
    auto it = all.find(key);
    if (it == all.end()) {
      TextItem sized = t;
      sized.fontSize = size;
      auto f = std::make_shared<Font>();
      f->font = QFont(fontFor(sized, 1.0, device().logicalDpiY()), &device());
      const QFontMetricsF fm(f->font, &device());
      f->height = fm.height();
      f->leading = fm.leading();
      f->ascent = fm.ascent();
      it = all.insert(key, f);
    }
    font_ = it->get();
    lastKey = key;
    last = font_;
  }
  // The width from the start of `text` to each of its characters' ends:
  // widths[i] is the width of its first i units (a surrogate pair counts at its end).
  std::vector<qreal> widths(const QString& text) {
    std::vector<qreal> out(size_t(text.size()) + 1, 0);
    size_t done = 0;
    walk(text, [&](size_t end, qreal w) {
      while (++done < end) out[done] = out[done - 1];
      out[end] = w;
    });
    return out;
  }
  // The width of a line.
  qreal width(QStringView text) {
    return walk(text, [](size_t, qreal) {});
  }
  // The height of `n` lines.
  qreal height(qsizetype n) const {
    return n * (font_->height + kFineDot) + std::max<qsizetype>(0, n - 1) * font_->leading;
  }
  // One line's height, its leading and ascent, as the font has them (no dots added).
  qreal lineHeight() const { return font_->height; }
  qreal leading() const { return font_->leading; }
  qreal ascent() const { return font_->ascent; }
  static constexpr qreal kDot = 2.4;       // twips: one dot of 600 to the inch

 private:
  static constexpr qreal kFineDot = 1.2;   // one of 1200
  struct Key {
    QString name;
    double size = 0;
    bool bold = false, italic = false;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.name, k.size, k.bold, k.italic); }
  };
  struct Font {
    QFont font;
    qreal height = 0, leading = 0, ascent = 0;
    QHash<char32_t, qreal> advances;
  };
  static QImage& device() {
    thread_local QImage d = [] {
      QImage i(1, 1, QImage::Format_RGB32);
      i.setDotsPerMeterX(qRound(units::kTwipsPerInch / 0.0254));
      i.setDotsPerMeterY(qRound(units::kTwipsPerInch / 0.0254));
      return i;
    }();
    return d;
  }
  static QHash<Key, std::shared_ptr<Font>>& cache() {
    thread_local QHash<Key, std::shared_ptr<Font>> all;
    return all;
  }
  // Adds up the characters' widths, calling `step` with the end of each
  // character (a surrogate pair is one) and the width up to it; the whole width.
  template <class Step>
  qreal walk(QStringView text, Step step) {
    qreal w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      w += advance(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode())) + kDot;
      if (pair) ++i;
      step(size_t(i) + 1, w);
    }
    return w;
  }
  qreal advance(char32_t c) {
    auto it = font_->advances.constFind(c);
    if (it == font_->advances.cend())
      it = font_->advances.insert(c, QFontMetricsF(font_->font, &device()).horizontalAdvance(QString::fromUcs4(&c, 1)));
    return *it;
  }
  Font* font_ = nullptr;
};

// A paragraph of a text to fit (the text between its line breaks), with
// the places line breaking lets a line end in it, found when first needed.
struct Paragraph {
  QString text;
  std::vector<qsizetype> places;
  bool placesFound = false;
  const std::vector<qsizetype>& breakPlaces() {
    if (!placesFound) {
      QTextBoundaryFinder f(QTextBoundaryFinder::Line, text);
      for (qsizetype place = f.toNextBoundary(); place > 0; place = f.toNextBoundary()) places.push_back(place);
      if (places.empty() || places.back() != text.size()) places.push_back(text.size());
      placesFound = true;
    }
    return places;
  }
};

// `paragraphs` broken into lines `width` wide: at the places line breaking
// allows, or anywhere between characters where `anywhere`; nullopt when a
// word is wider than a line and `anywhere` is off, or when the lines come
// to more than `most`.
std::optional<QStringList> breakInto(std::vector<Paragraph>& paragraphs, ModelMeasure& m, qreal width, bool anywhere,
                                     qsizetype most) {
  QStringList lines;
  for (Paragraph& para : paragraphs) {
    const QString& p = para.text;
    if (p.isEmpty()) {
      lines << QString();
      continue;
    }
    const std::vector<qreal> w = m.widths(p);
    // A line from `start` to `end` without its trailing blanks.
    auto trimmed = [&](qsizetype start, qsizetype end) {
      while (end > start && p[end - 1].isSpace()) --end;
      return end;
    };
    auto fits = [&](qsizetype start, qsizetype end) { return w[size_t(trimmed(start, end))] - w[size_t(start)] <= width; };
    // A paragraph of one line needs no line breaking.
    if (fits(0, p.size())) {
      lines << p.left(trimmed(0, p.size()));
      if (lines.size() > most) return std::nullopt;
      continue;
    }
    const std::vector<qsizetype>& places = para.breakPlaces();
    qsizetype start = 0;
    size_t next = 0;
    while (start < p.size()) {
      qsizetype end = -1;
      while (next < places.size() && places[next] <= start) ++next;
      for (size_t k = next; k < places.size() && fits(start, places[k]); ++k) end = places[k];
      if (end < 0) {
        if (!anywhere) return std::nullopt;
        // As many whole characters as the line holds, one at least.
        end = start + 1;
        if (end < p.size() && p[end].isLowSurrogate()) ++end;
        while (end < p.size()) {
          const qsizetype more = end + (p[end].isHighSurrogate() && end + 1 < p.size() ? 2 : 1);
          if (!fits(start, more)) break;
          end = more;
        }
      }
      lines << p.mid(start, trimmed(start, end) - start);
      if (lines.size() > most) return std::nullopt;
      start = end;
    }
  }
  return lines;
}
}  // namespace

namespace {
// fitText's size and lines.
FittedText fitInto(const TextItem& t, double floor) {
  FittedText out{t.fontSize, {}};
  if (t.text.isEmpty()) return out;
  const bool wrap = t.wordWrap;
  const qreal width = t.rect.width(), height = t.rect.height();
  const bool breaksInText = t.text.contains(QLatin1Char('\n')) || t.text.contains(QLatin1Char('\r'));
  // Most texts show as they stand: one line in their own size.
  if (!breaksInText) {
    ModelMeasure m(t, t.fontSize);
    QStringView line(t.text);
    if (wrap)
      while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    if (m.width(line) <= width && m.height(1) <= height) return out;
  }
  // A number stays one line, whole: only smaller, in the largest size that
  // holds it, else in the floor's.
  if (readsAsNumber(t.text)) {
    QString line = t.text;
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    const double low = std::min(kNumberFloor, t.fontSize);
    double size = t.fontSize;
    for (;; size = std::max(low, size - 0.25)) {
      ModelMeasure m(t, size);
      if ((m.width(line) <= width && m.height(1) <= height) || size <= low) break;
    }
    out.fontSize = size;
    out.lines = QStringList{line};
    return out;
  }
  // A line break starts a line; one line treats it as a blank, as drawText does.
  static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\n|\\r"));
  std::vector<Paragraph> paragraphs;
  if (!breaksInText) paragraphs.push_back({t.text});
  else if (wrap)
    for (const QString& p : t.text.split(breaks)) paragraphs.push_back({p});
  else paragraphs.push_back({QString(t.text).replace(breaks, QStringLiteral(" "))});
  const double low = std::min(floor, t.fontSize);
  // The fewest lines the text can take in a size: its characters' widths
  // but the blanks' (which a line may drop at its end) in its own size,
  // scaled (advances grow with the size, the dot for each character does
  // not), a paragraph at least a line.
  std::vector<std::pair<qreal, qsizetype>> inked;  // each paragraph's width without its blanks, its characters
  {
    ModelMeasure m(t, t.fontSize);
    for (const Paragraph& p : paragraphs) {
      qreal w = 0;
      qsizetype n = 0;
      for (QChar c : p.text)
        if (!c.isSpace() && !c.isLowSurrogate()) w += m.width(QStringView(&c, 1)), ++n;
      inked.push_back({w, n});
    }
  }
  auto fewestLines = [&](double size) {
    qsizetype lines = 0;
    for (const auto& [w, n] : inked) {
      const qreal scaled = ((w - n * ModelMeasure::kDot) * size / t.fontSize + n * ModelMeasure::kDot) * 0.99;
      lines += std::max<qsizetype>(1, qsizetype(std::ceil(scaled / width)));
    }
    return lines;
  };
  // Broken where line breaking allows, in the largest size that fits; then,
  // for a word wider than any line (a long number), anywhere between its
  // characters.
  for (bool anywhere : {false, true}) {
    if (anywhere && !wrap) break;
    for (double size = t.fontSize;; size = std::max(low, size - 0.25)) {
      ModelMeasure m(t, size);
      qsizetype most = 1;  // the lines the box's height has room for
      while (wrap && m.height(most + 1) <= height) ++most;
      std::optional<QStringList> lines;
      if (m.height(1) > height || fewestLines(size) > most) lines = std::nullopt;
      else if (wrap) lines = breakInto(paragraphs, m, width, anywhere, most);
      else if (m.width(paragraphs[0].text) <= width) lines = QStringList{paragraphs[0].text};
      if (lines) {
        out.fontSize = size;
        // A text that shows as it stands needs no lines of its own.
        if (size != t.fontSize || lines->size() != 1 || lines->front() != t.text) out.lines = *lines;
        return out;
      }
      if (size <= low) break;
    }
  }
  // Not even at the floor: the whole lines and characters the box holds.
  ModelMeasure m(t, low);
  QStringList lines = *breakInto(paragraphs, m, width, true, std::numeric_limits<qsizetype>::max());
  qsizetype n = 1;
  while (wrap && n < lines.size() && m.height(n + 1) <= height) ++n;
  out.fontSize = low;
  out.lines = lines.mid(0, n);
  return out;
}
}  // namespace

FittedText fitText(const TextItem& t, double floor) {
  FittedText out = fitInto(t, floor);
  // Made smaller, it stays on the line it stands on in its own size.
  if (out.fontSize < t.fontSize && !out.lines.isEmpty() && !t.middle) {
    ModelMeasure own(t, t.fontSize);
    const qreal ownAscent = own.ascent(), ownHeight = own.lineHeight();
    ModelMeasure small(t, out.fontSize);
    const qreal want = t.vertical ? (ownHeight - small.lineHeight()) / 2 : ownAscent - small.ascent();
    const qreal room = t.rect.height() - small.height(out.lines.size());
    out.drop = std::max<qreal>(0, std::min(want, room));
  }
  return out;
}

double baselineOf(const TextItem& t) {
  ModelMeasure m(t, t.fontSize);
  double below = t.drop;
  if (t.middle) {
    const qsizetype n = std::max<qsizetype>(1, t.lines.size());
    below = (t.rect.height() - (n * m.lineHeight() + (n - 1) * m.leading())) / 2;
  }
  return t.rect.top() + below + m.ascent();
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

namespace {
// The paper a printer queue offers, read once for a printing: the sizes its
// printer lists, whether it takes custom sizes, and its own paper (its
// default size). Nothing is known of a printer that prints into a file.
struct QueuePaper {
  explicit QueuePaper(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) return;
    const QPrinterInfo queue(printer);
    if (queue.isNull()) return;
    own = queue.defaultPageSize();
    known = own.isValid();
    custom = queue.supportsCustomPageSizes();
    sizes = queue.supportedPageSizes();
  }
  // Whether a job can ask the queue for `size` as it lies: a paper of that
  // size it lists (the toolkit's own match: the same size in points, not
  // turned), or any size.
  bool takes(const QPageSize& size) const {
    if (!known || custom) return true;
    return std::any_of(sizes.cbegin(), sizes.cend(), [&](const QPageSize& s) { return s.sizePoints() == size.sizePoints(); });
  }
  bool known = false, custom = false;
  QList<QPageSize> sizes;
  QPageSize own;
};

void setPaper(QPrinter& printer, const Page& page, const QueuePaper& queue) {
  // A size and an orientation, never the whole layout: a printer whose driver
  // keeps margins the paper cannot be printed in (most do), or that lists no
  // such size and takes no custom size, refuses a layout without margins, and
  // the pages would go out on the paper the printer had (after the dialog, the
  // queue's default). The margins do not matter: the pages print full page.
  const QPageLayout layout = pageLayout(page);
  // A form whose size the queue neither lists nor can be asked for as a
  // custom size goes on the queue's own paper, upright, from its top-left
  // corner, where the form puts it on the sheet: asked for its own size, the
  // queue's filters would turn it, scale it and centre it on their paper,
  // off every pre-printed box.
  if (page.customPaper && !queue.takes(layout.pageSize())) {
    printer.setPageSize(queue.own);
    printer.setPageOrientation(QPageLayout::Portrait);
    return;
  }
  printer.setPageSize(layout.pageSize());
  printer.setPageOrientation(layout.orientation());
}
}  // namespace

void setPaper(QPrinter& printer, const Page& page) { setPaper(printer, page, QueuePaper(printer)); }

namespace {
// Writes the pages `sheets` of `doc` (indexes, in order, a page as often as
// it is listed) as PDF at `path`. The file is made in memory and written in
// one piece, so that a write that fails anywhere (a full disk) is seen: the
// device's own error state is cleared again by the writes that follow a
// failed one. It is written beside the file and put in its place only once
// whole: a painting or a write that fails leaves a file of that name as it
// was, and no file cut short.
void writeSheets(const Document& doc, const std::vector<int>& sheets, const QString& title, const QString& path) {
  QByteArray bytes;
  bool painted = false;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The device's dots are twips, as the page model measures.
    QPdfWriter writer(&buffer);
    writer.setResolution(units::kTwipsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quenlac"));
    // A document without pages still makes a file a reader opens: one blank A4 sheet.
    writer.setPageLayout(!sheets.empty() ? pageLayout(doc.page(sheets.front()))
                                         : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    QPainter p;
    if (p.begin(&writer)) {
      TextPainter texts(p, 1.0);
      bool firstSheet = true;
      for (int i : sheets) {
        if (!firstSheet) {
          writer.setPageLayout(pageLayout(doc.page(i)));
          writer.newPage();
        }
        firstSheet = false;
        paintWith(p, texts, doc.page(i), 1.0, {});
      }
      painted = p.end();
    }
  }
  if (!painted || bytes.isEmpty()) throw Error(QStringLiteral("無法寫入檔案 %1").arg(path));
  // Why the file could not be written, in the words the export uses.
  if (const auto failed = files::writeWhole(path, bytes)) throw Error(files::failureText(path, *failed));
}
}  // namespace

namespace {
// The job's options for the print server, as the toolkit keeps them on its
// CUPS printer: names and values, one after the other (its private key
// PPK_CupsOptions).
const auto kServerOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The printer dialog hands the pages typed into its 頁面 box to the print
// server too ("page-ranges"), which would pick them again out of the pages
// sent (the third page of a job of one page: nothing). printPages sends only
// the pages chosen, so the server is left none to pick.
void sendOnlyThePagesPrinted(QPrinter& printer) {
  QPrintEngine* engine = printer.printEngine();
  QStringList options = engine->property(kServerOptions).toStringList();
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == QLatin1String("page-ranges")) options.remove(i, 2);
    else i += 2;
  }
  engine->setProperty(kServerOptions, options);
}

// The pages of `ranges` past the document's last page.
QPageRanges pastTheLast(const QPageRanges& ranges, int pageCount) {
  QPageRanges past;
  for (const QPageRanges::Range& r : ranges.toRangeList())
    if (r.to > pageCount) past.addRange(std::max(r.from, pageCount + 1), r.to);
  return past;
}
}  // namespace

QString printPages(const Document& doc, QPrinter& printer) {
  if (doc.pageCount() == 0) return {};
  // The pages the dialog chose (its from … to, or the pages typed into its
  // 頁面 box), those the document has.
  const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  std::vector<int> chosen;
  for (int i = 0; i < doc.pageCount(); ++i)
    if (ranges.isEmpty() || ranges.contains(i + 1)) chosen.push_back(i);
  if (chosen.empty())
    throw Error(QStringLiteral("這份報表只有 %1 頁, 沒有所選的頁面 %2, 沒有列印!").arg(doc.pageCount()).arg(ranges.toString()));
  // Some of them past the last: those the document has are printed, and the
  // clerk is told which did not print.
  const QPageRanges missing = pastTheLast(ranges, doc.pageCount());
  const QString notPrinted =
      missing.isEmpty() ? QString()
                        : QStringLiteral("這份報表只有 %1 頁, 所選的頁面 %2 沒有列印!").arg(doc.pageCount()).arg(missing.toString());
  // The dialog's 反向: the last page first.
  if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(chosen.begin(), chosen.end());
  // The copies a printer does not make itself (a file): with the dialog's
  // 校對 the pages run through once a copy (1,2,3,1,2,3); without it each
  // page's copies come together (1,1,2,2,3,3), as a queue gives them.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  std::vector<int> sheets;
  if (printer.collateCopies())
    for (int c = 0; c < copies; ++c) sheets.insert(sheets.end(), chosen.begin(), chosen.end());
  else
    for (int i : chosen) sheets.insert(sheets.end(), size_t(copies), i);
  // A print to a file (the dialog's "print to file") is written as writePdf
  // writes: the printer's own engine would write straight into the file and
  // leave it cut short, an older file of that name lost, on a full disk.
  if (!printer.outputFileName().isEmpty()) {
    writeSheets(doc, sheets, printer.docName(), printer.outputFileName());
    return notPrinted;
  }
  if (printer.outputFormat() == QPrinter::NativeFormat) sendOnlyThePagesPrinted(printer);
  printer.setFullPage(true);
  const QueuePaper queue(printer);
  setPaper(printer, doc.page(sheets.front()), queue);
  QPainter p;
  if (!p.begin(&printer)) throw Error(QStringLiteral("無法開始列印，請檢查印表機!"));
  const double scale = printer.resolution() / double(units::kTwipsPerInch);
  TextPainter texts(p, scale);
  bool firstSheet = true;
  for (int i : sheets) {
    if (!firstSheet) {
      setPaper(printer, doc.page(i), queue);
      printer.newPage();
    }
    firstSheet = false;
    paintWith(p, texts, doc.page(i), scale, {});
  }
  p.end();
  return notPrinted;
}

void writePdf(const Document& doc, const QString& path) {
  std::vector<int> sheets(doc.pageCount());
  for (int i = 0; i < doc.pageCount(); ++i) sheets[i] = i;
  writeSheets(doc, sheets, doc.title, path);
}
}
