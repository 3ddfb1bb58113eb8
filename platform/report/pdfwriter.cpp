/*
 * Writes a PDF 1.4 file directly: drawing operators gather in content_ page by page, while
 * finished objects pass through buffer_ to the file, their byte offsets kept in offsets_ for the
 * closing cross-reference table. The constructor comes first, then beginPage, drawing and endPage
 * for each page, and finish last. runsOf turns a laid-out line into PdfRuns and marks in the
 * shared Font records which glyphs they use; drawRuns then sets those runs on the current page, at
 * as many origins as needed. Fonts are written in finish, because the set of used glyphs is
 * complete only then, and each embedded font carries just those outlines.
 */
#include "platform/report/pdfwriter.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLine>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <zlib.h>

namespace qn::report {
namespace {

// A read past the end gives 0, so a missing or short table reads as zeros. Callers clamp the
// values that must not be zero, such as the units per em and the glyph count.
quint16 u16(const QByteArray& t, qsizetype at) {
  return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}
qint16 s16(const QByteArray& t, qsizetype at) { return static_cast<qint16>(u16(t, at)); }
quint32 u32(const QByteArray& t, qsizetype at) {
  return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}
// Unlike the readers, these check no range: the caller must know that the bytes exist.
void put16(QByteArray& t, qsizetype at, quint16 v) { qToBigEndian(v, t.data() + at); }
void put32(QByteArray& t, qsizetype at, quint32 v) { qToBigEndian(v, t.data() + at); }
void append16(QByteArray& t, quint16 v) {
  char b[2];
  qToBigEndian(v, b);
  t.append(b, 2);
}
void append32(QByteArray& t, quint32 v) {
  char b[4];
  qToBigEndian(v, b);
  t.append(b, 4);
}

// Four hexadecimal digits of the low 16 bits; higher bits are dropped, so a character above U+FFFF
// has to come as its two surrogates.
void hex4(QByteArray& out, quint32 v) {
  static const char digits[] = "0123456789ABCDEF";
  char b[4] = {digits[(v >> 12) & 15], digits[(v >> 8) & 15], digits[(v >> 4) & 15], digits[v & 15]};
  out.append(b, 4);
}

// A glyph placed `dx`, `dy` from the last: "dx dy Td <gggg> Tj".
void placeGlyph(QByteArray& out, double dx, double dy, quint16 glyph) {
  pdfNumber(out, dx);
  pdfNumber(out, dy);
  out += "Td <";
  hex4(out, glyph);
  out += "> Tj\n";
}

// A text string of the document information: UTF-16 with its byte order mark.
QByteArray textString(const QString& s) {
  QByteArray out("(\xfe\xff");
  for (QChar c : s)
    for (char b : {char(c.unicode() >> 8), char(c.unicode() & 0xff)}) {
      // The escape works on bytes, not characters, since either half of a UTF-16 unit can look
      // like a delimiter: 小 is U+5C0F, and its first byte is a backslash.
      if (b == '(' || b == ')' || b == '\\') out += '\\';
      out += b;
    }
  out += ')';
  return out;
}

// `op` chooses the use: "rg" sets the fill colour, "RG" the stroke colour. Alpha is not written.
void colour(QByteArray& out, const QColor& c, const char* op) {
  pdfNumber(out, c.redF());
  pdfNumber(out, c.greenF());
  pdfNumber(out, c.blueF());
  out += op;
}

// The PostScript name of the font (name 6 of its naming table), spaces out.
QByteArray postscriptName(const QByteArray& name, const QString& fallback) {
  // The table has a 6-byte header (record count at 2, start of the strings at 4), then 12-byte
  // records whose string offsets count from that start.
  const int count = u16(name, 2), strings = u16(name, 4);
  for (int i = 0; i < count; ++i) {
    const qsizetype rec = 6 + 12 * i;
    const int platform = u16(name, rec), id = u16(name, rec + 6);
    const int length = u16(name, rec + 8), offset = u16(name, rec + 10);
    if (id != 6 || strings + offset + length > name.size()) continue;
    const QByteArray raw = name.mid(strings + offset, length);
    QByteArray out;
    // Platform 1 stores one byte a character. The others are read as big-endian pairs of which the
    // low byte is kept: 00 41 00 72 gives "Ar".
    if (platform == 1) out = raw;
    else
      for (qsizetype k = 0; k + 1 < raw.size(); k += 2) out += char(raw[k + 1]);
    out.replace(' ', '_');
    if (!out.isEmpty()) return out;
  }
  QByteArray out = fallback.toLatin1();
  out.replace(' ', '_');
  return out.isEmpty() ? QByteArray("Font") : out;
}

// The sum of the big-endian 32-bit words, wrapping on overflow, with a short last word filled up
// with zeros: 00 00 00 01 02 gives 1 + 0x02000000 = 0x02000001.
quint32 tableChecksum(const QByteArray& t) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < t.size(); i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < t.size() ? quint8(t[i + k]) : 0);
    sum += word;
  }
  return sum;
}

// A TrueType file of the given tables, in tag order.
QByteArray sfnt(std::map<QByteArray, QByteArray> tables) {
  const int n = static_cast<int>(tables.size());
  // The largest power of two not above n, and its logarithm, for the directory's search fields: 9
  // tables give power 8 and log 3, so the fields are 128, 3 and 16.
  int power = 1, log = 0;
  while (power * 2 <= n) power *= 2, ++log;
  QByteArray out;
  append32(out, 0x00010000);
  append16(out, quint16(n));
  append16(out, quint16(power * 16));
  append16(out, quint16(log));
  append16(out, quint16(n * 16 - power * 16));
  // Data begins after the 12-byte header and 16 bytes a table. The offsets are worked out before
  // any data is written, so the rounding to 4 here must match the padding in the second loop: a
  // table of 54 bytes takes 56.
  qint64 offset = 12 + 16 * n;
  qsizetype headAt = -1;
  for (const auto& [tag, data] : tables) {
    out += tag;
    append32(out, tableChecksum(data));
    if (tag == "head") headAt = offset;
    append32(out, quint32(offset));
    append32(out, quint32(data.size()));
    offset += (data.size() + 3) & ~3;
  }
  for (const auto& [tag, data] : tables) {
    out += data;
    out.append((4 - data.size() % 4) % 4, '\0');
  }
  // The whole-file checksum goes into head last, because it covers everything before it. It comes
  // out right only if that field is still zero, which writeFont sees to.
  if (headAt >= 0) put32(out, headAt + 8, 0xB1B0AFBA - tableChecksum(out));
  return out;
}
}  // namespace

// Writes a number and a space after it, without an exponent, which PDF does not allow. A value
// that is not finite, or too large for the 32-bit whole part, becomes 0.
void pdfNumber(QByteArray& out, double value) {
  char buf[32];
  char* b = buf;
  if (!std::isfinite(value) || std::abs(value) > 4294967295.0) {
    out += "0 ";
    return;
  }
  if (value < 0) {
    *b++ = '-';
    value = -value;
  }
  double whole;
  const double frac = std::modf(value, &whole);
  quint32 integer = static_cast<quint32>(whole);
  int fraction = static_cast<int>(frac * 1000000000);
  // A fraction just under 1 can round up to a full 1000000000 in the multiplication, so it is
  // carried into the whole part.
  if (fraction == 1000000000) {
    ++integer;
    fraction = 0;
  }
  // Nine digits in all: those of the whole part, then as many decimals as are left.
  char digits[12];
  int n = 0;
  for (quint32 v = integer; v; v /= 10) digits[n++] = char('0' + v % 10);
  // Each whole digit takes one decimal away: 12.5 starts with fraction 500000000, two digits bring
  // it to 5000000 and place to 1000000, and the result is "12.5000000". Decimals beyond that are
  // cut, not rounded.
  int place = 100000000;
  if (n == 0) *b++ = '0';
  for (int i = n; i > 0; --i) {
    *b++ = digits[i - 1];
    place /= 10;
    fraction /= 10;
  }
  if (fraction) {
    *b++ = '.';
    for (; place; place /= 10) *b++ = char('0' + (fraction / place) % 10);
  }
  *b++ = ' ';
  out.append(buf, b - buf);
}

// Operands come before their operator in PDF, so the point is written before its kind is looked
// at. The path is only built here; the caller adds the operator that paints it.
void pdfPath(QByteArray& out, const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    pdfNumber(out, e.x);
    pdfNumber(out, e.y);
    if (e.isMoveTo()) {
      out += "m\n";
    } else if (e.isLineTo()) {
      out += "l\n";
    } else {
      // A curve: its two control points are followed by its end.
      for (int k = 0; k < 2 && i + 1 < path.elementCount(); ++k) {
        const QPainterPath::Element& c = path.elementAt(++i);
        pdfNumber(out, c.x);
        pdfNumber(out, c.y);
      }
      out += "c\n";
    }
  }
}

// One face of the document, shared by its runs at whatever size; `raw` is the font at the size
// first met. `object` stays 0 for a face that is not embedded.
struct PdfFile::Font {
  QRawFont raw;
  int object = 0;          // the Type0 font
  int unitsPerEm = 1000;
  quint16 macStyle = 0;
  int weightClass = 400;
  bool italicFace = false;
  bool outlines = false;   // no TrueType outlines (a CFF font): drawn as shapes, not embedded
  QByteArray used;         // one byte a glyph: drawn
  QHash<quint16, char32_t> unicode;
};

PdfFile::PdfFile(const QString& path) : file_(path) {
  ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
  // Slot 0 is the free entry of the cross-reference table; the slots up to kResources are fixed
  // numbers, so pages can refer to the page tree and resources before finish writes them.
  offsets_.assign(kResources + 1, 0);
  // The four bytes above 127 in the second line mark the file as binary for programs that move it.
  if (ok_) write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
}

PdfFile::~PdfFile() = default;

// Hands out a number before its object is written, so that other objects can refer to it. Its
// offset stays 0 until startObject is called with it, which has to happen before finish writes the
// table.
int PdfFile::newObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size()) - 1;
}

// The offset is what was flushed plus what still waits in the buffer, so it holds only while
// output goes through write.
void PdfFile::startObject(int number) {
  offsets_[static_cast<size_t>(number)] = written_ + buffer_.size();
  write(QByteArray::number(number) + " 0 obj\n");
}

void PdfFile::write(const QByteArray& bytes) {
  buffer_ += bytes;
  if (buffer_.size() > (1 << 20)) flush();
}

void PdfFile::write(const char* text) { write(QByteArray(text)); }

// After a failure ok_ stays false and nothing more is sent to the file, but written_ still
// advances and the buffer is emptied, so callers can go on and learn of the failure from finish.
void PdfFile::flush() {
  if (buffer_.isEmpty()) return;
  if (ok_ && file_.write(buffer_) != buffer_.size()) ok_ = false;
  written_ += buffer_.size();
  buffer_.clear();
}

// Packs the data before starting the object, since /Length stands ahead of the stream. `size` goes
// in as the room available and comes out as the packed length; packed_ is kept between calls and
// only grows.
void PdfFile::writeStream(int number, const QByteArray& dict, const QByteArray& data) {
  // The fastest level: a page's operators repeat, so it packs nearly as
  // well as the default and several times faster.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  if (packed_.size() < qsizetype(size)) packed_.resize(qsizetype(size));
  if (compress2(reinterpret_cast<Bytef*>(packed_.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK) {
    ok_ = false;
    return;
  }
  startObject(number);
  write("<<" + dict + "/Filter /FlateDecode /Length " + QByteArray::number(qulonglong(size)) + " >>\nstream\n");
  // Wraps packed_ without a copy; write adds the bytes to buffer_ before the next stream
  // overwrites packed_.
  write(QByteArray::fromRawData(packed_.constData(), qsizetype(size)));
  write("\nendstream\nendobj\n");
}

void PdfFile::beginPage(QSize points) {
  pageSize_ = points;
  content_.clear();
  forgetState();
  // Twips from the top left, as QPdfWriter's page matrix at 1440 dots to the inch.
  pdfNumber(content_, 72.0 / 1440);
  // The matrix scales by 0.05 and turns y over, so on a page 842 points high the twip position
  // (1440, 1440) lands at (72, 770).
  content_ += "0 0 ";
  pdfNumber(content_, -72.0 / 1440);
  content_ += "0 ";
  pdfNumber(content_, points.height());
  content_ += "cm\n0 J 2 j\n";
}

// The page refers to objects 2 and 4, the page tree and the shared resources, which finish writes
// later. The content is held whole until now because it is packed in one piece.
void PdfFile::endPage() {
  const int page = newObject(), contents = newObject();
  writeStream(contents, " ", content_);
  startObject(page);
  write("<< /Type /Page /Parent 2 0 R /Resources 4 0 R /MediaBox [0 0 " + QByteArray::number(pageSize_.width()) + ' ' +
        QByteArray::number(pageSize_.height()) + "] /Contents " + QByteArray::number(contents) + " 0 R >>\nendobj\n");
  pages_.push_back(page);
  content_.clear();
}

// Repeated colours are left out, so fill_ must match what the content stream last set; wherever
// that stops being true, forgetState has to be called.
void PdfFile::setFill(const QColor& c) {
  if (c == fill_) return;
  fill_ = c;
  colour(content_, c, "rg\n");
}

void PdfFile::setStroke(const QColor& c) {
  if (c == stroke_) return;
  stroke_ = c;
  colour(content_, c, "RG\n");
}

// An invalid QColor differs from any valid one, so the next setFill or setStroke writes its
// operator. A new page needs this, since its colours start again at black.
void PdfFile::forgetState() {
  fill_ = QColor();
  stroke_ = QColor();
}

int PdfFile::fontOf(const QRawFont& raw) {
  // The size is not part of the key: one embedded font serves all sizes, and each run brings its
  // own pixelSize.
  const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
  if (auto it = fontIndex_.constFind(key); it != fontIndex_.cend()) return *it;
  auto f = std::make_unique<Font>();
  f->raw = raw;
  const QByteArray head = raw.fontTable("head"), maxp = raw.fontTable("maxp"), os2 = raw.fontTable("OS/2");
  // The lower limit keeps the later division by unitsPerEm from meeting a zero when head is
  // missing.
  f->unitsPerEm = std::max<int>(16, u16(head, 18));
  f->macStyle = u16(head, 44);
  // Without a usable OS/2 table the weight comes from the bold bit of macStyle. Together with
  // italicFace this tells runsOf whether the face is bold or slanted by itself.
  f->weightClass = os2.size() >= 6 ? u16(os2, 4) : ((f->macStyle & 1) ? 700 : 400);
  f->italicFace = (f->macStyle & 2) || (os2.size() >= 64 && (u16(os2, 62) & 1));
  f->used = QByteArray(std::max<int>(1, u16(maxp, 4)), '\0');
  // Glyph 0, shown for a missing character, is kept in every font; the array has at least one
  // byte, so this holds even without maxp.
  f->used[0] = 1;
  f->outlines = raw.fontTable("loca").isEmpty();
  if (!f->outlines) f->object = newObject();
  fonts_.push_back(std::move(f));
  const int index = static_cast<int>(fonts_.size()) - 1;
  fontIndex_.insert(key, index);
  return index;
}

// The runs hold positions relative to the line, so they can be drawn at any origin. Their `font`
// is an index into this PdfFile's fonts_ and means nothing to another.
std::vector<PdfRun> PdfFile::runsOf(const QTextLine& line, const QString& text) {
  std::vector<PdfRun> runs;
  for (const QGlyphRun& g : line.glyphRuns()) {
    const QRawFont raw = g.rawFont();
    PdfRun r;
    r.font = fontOf(raw);
    Font& f = *fonts_[static_cast<size_t>(r.font)];
    r.pixelSize = raw.pixelSize();
    // Qt makes up what the face lacks: bold by drawing again, italic by slanting.
    r.bold = raw.weight() >= QFont::Bold && f.weightClass < 600;
    r.italic = raw.style() != QFont::StyleNormal && !f.italicFace;
    r.boldOffset = 0.5 * raw.lineThickness();
    const QList<quint32> glyphs = g.glyphIndexes();
    const QList<QPointF> positions = g.positions();
    r.glyphs.reserve(size_t(glyphs.size()));
    for (quint32 id : glyphs) {
      r.glyphs.push_back(quint16(id));
      if (id < quint32(f.used.size())) f.used[qsizetype(id)] = 1;
    }
    r.positions.assign(positions.cbegin(), positions.cend());
    if (f.outlines) {
      // The run keeps its own raw font, because the shapes come out at that font's size, while
      // f.raw may have been made at another.
      r.outlines = raw;
      runs.push_back(std::move(r));
      continue;
    }
    // What the glyphs stand for, from the font's own character map.
    for (char32_t c : text.toUcs4()) {
      // The whole text is looked up for each run, so glyphs the run does not use are entered too;
      // writeFont drops those never drawn. Glyph 0 means the font lacks the character, and the
      // first character found for a glyph stays.
      const QList<quint32> mapped = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
      const quint32 id = mapped.value(0);
      if (id != 0 && !f.unicode.contains(quint16(id))) f.unicode.insert(quint16(id), c);
    }
    // The steps between glyphs do not depend on the origin, so they are written once here and
    // appended at each draw: glyphs at x 0, 200 and 400 give two steps of "200 0 Td". Italic runs
    // are placed glyph by glyph in drawRun.
    if (!r.italic)
      for (size_t i = 1; i < r.glyphs.size(); ++i)
        placeGlyph(r.rest, r.positions[i].x() - r.positions[i - 1].x(), r.positions[i - 1].y() - r.positions[i].y(),
                   r.glyphs[i]);
    runs.push_back(std::move(r));
  }
  return runs;
}

void PdfFile::drawRuns(const std::vector<PdfRun>& runs, QPointF origin) {
  // As QTextLine::draw: the origin goes to 1/64 of a twip, and the glyphs
  // stand at their own (exact) offsets from it.
  const QPointF base(static_cast<int>(origin.x() * 64) / 64.0, static_cast<int>(origin.y() * 64) / 64.0);
  for (const PdfRun& r : runs) drawRun(r, base);
}

void PdfFile::drawRun(const PdfRun& r, QPointF base) {
  if (r.glyphs.empty()) return;
  QByteArray& out = content_;
  if (r.outlines.isValid()) {
    for (size_t i = 0; i < r.glyphs.size(); ++i) {
      const QPainterPath path = r.outlines.pathForGlyph(r.glyphs[i]).translated(base + r.positions[i]);
      pdfPath(out, path);
      // A blank glyph, such as a space, has an empty path and gets no fill operator.
      if (!path.isEmpty()) out += "f\n";
    }
    return;
  }
  // The page matrix has y running down, so the -1 turns the glyphs upright again; the .3 slants
  // them for italic.
  const char* matrix = r.italic ? "1 0 .3 -1 0 0 Tm\n" : "1 0 0 -1 0 0 Tm\n";
  out += "BT\n/F";
  out += QByteArray::number(r.font);
  out += ' ';
  pdfNumber(out, r.pixelSize);
  out += "Tf ";
  out += matrix;
  // Td moves from the previous glyph's start, and Tm puts that start at zero. Only the first step
  // uses the `lastX` passed in, so a value of 5 moves the whole pass 5 units left.
  auto pass = [&](double lastX) {
    double lastY = 0;
    if (r.italic) {
      for (size_t i = 0; i < r.glyphs.size(); ++i) {
        const double y = base.y() + r.positions[i].y();
        // The slant moves a glyph sideways by its height on the page, and .3 * y cancels that: for
        // x 200 and y 1000 the step goes to 500, and the matrix takes 300 off again.
        const double x = base.x() + r.positions[i].x() + .3 * y;
        placeGlyph(out, x - lastX, lastY - y, r.glyphs[i]);
        lastX = x;
        lastY = y;
      }
      return;
    }
    const double x = base.x() + r.positions[0].x(), y = base.y() + r.positions[0].y();
    placeGlyph(out, x - lastX, lastY - y, r.glyphs[0]);
    out += r.rest;
  };
  pass(0);
  // Made-up bold is the same text drawn a second time, slightly shifted. The matrix is set again
  // to return to zero, and the empty ActualText keeps the copy out of text that is searched or
  // copied.
  if (r.bold) {
    out += matrix;
    out += "/Span << /ActualText <> >> BDC\n";
    pass(r.boldOffset);
    out += "EMC\n";
  }
  out += "ET\n";
}

// Called from finish, once drawing is over. Writes the reduced font file with its descriptor,
// widths and character map, then the Type0 font that ties them together.
void PdfFile::writeFont(Font& f) {
  const QRawFont& raw = f.raw;
  QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea"), maxp = raw.fontTable("maxp"), loca = raw.fontTable("loca");
  const QByteArray glyf = raw.fontTable("glyf"), post = raw.fontTable("post"), os2 = raw.fontTable("OS/2");
  QByteArray hmtx = raw.fontTable("hmtx");
  const int count = static_cast<int>(f.used.size());
  // Glyph offsets are either 4 bytes each or 2 bytes holding half the offset.
  const bool longLoca = s16(head, 50) == 1;
  auto glyphAt = [&](int g) -> std::pair<qint64, qint64> {
    // A glyph's extent needs entries g and g + 1, so a table of 100 entries covers 99 glyphs. A
    // glyph outside the table, or with an impossible range, counts as empty.
    if (g + 1 > (longLoca ? loca.size() / 4 - 1 : loca.size() / 2 - 1)) return {0, 0};
    const qint64 from = longLoca ? u32(loca, 4 * g) : 2 * qint64(u16(loca, 2 * g));
    const qint64 to = longLoca ? u32(loca, 4 * g + 4) : 2 * qint64(u16(loca, 2 * g + 2));
    if (from > to || to > glyf.size()) return {0, 0};
    return {from, to};
  };
  // Composite glyphs bring the glyphs they are made of.
  std::vector<int> pending;
  for (int g = 0; g < count; ++g)
    if (f.used[g]) pending.push_back(g);
  while (!pending.empty()) {
    const int g = pending.back();
    pending.pop_back();
    const auto [from, to] = glyphAt(g);
    // A negative contour count marks a composite glyph; its parts follow the 10-byte header.
    if (to - from < 10 || s16(glyf, from) >= 0) continue;
    qint64 at = from + 10;
    for (;;) {
      if (at + 4 > to) break;
      const quint16 flags = u16(glyf, at), part = u16(glyf, at + 2);
      // A part is queued only when first marked, so shared parts are handled once and glyphs that
      // refer to each other cannot loop for ever.
      if (part < count && !f.used[part]) {
        f.used[part] = 1;
        pending.push_back(part);
      }
      // The flags give the length of the record: bit 1 means two 16-bit arguments instead of two
      // bytes, and a scale adds 2, 4 or 8 bytes. Flags 0x21 make a record of 8 bytes, with another
      // part after it.
      at += 4 + ((flags & 1) ? 4 : 2);
      if (flags & 8) at += 2;
      else if (flags & 0x40) at += 4;
      else if (flags & 0x80) at += 8;
      if (!(flags & 0x20)) break;
    }
  }
  // The glyph numbers stay the font's own; the glyphs not drawn are empty.
  QByteArray newGlyf, newLoca;
  newLoca.reserve(4 * (count + 1));
  // The first `metrics` glyphs have 4 bytes each, advance and bearing; later ones have a 2-byte
  // bearing and share the last advance. With 100 metrics, the bearing of glyph 102 is at 400 + 4.
  const int metrics = std::max<int>(1, u16(hhea, 34));
  for (int g = 0; g < count; ++g) {
    // An unused glyph adds no data, so its offset equals the next one, which is how the format
    // says empty.
    append32(newLoca, quint32(newGlyf.size()));
    if (f.used[g]) {
      const auto [from, to] = glyphAt(g);
      newGlyf.append(glyf.constData() + from, to - from);
      newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
    } else {
      // Its side bearing goes too: nothing is left of the glyph to bear.
      const qsizetype at = g < metrics ? 4 * g + 2 : 4 * metrics + 2 * (g - metrics);
      if (at + 2 <= hmtx.size()) put16(hmtx, at, 0);
    }
  }
  append32(newLoca, quint32(newGlyf.size()));
  // The checksum field is cleared as sfnt needs it, and the offset format is set to 4 bytes to
  // match newLoca, whatever the font had.
  if (head.size() >= 54) {
    put32(head, 8, 0);
    put16(head, 50, 1);
  }
  std::map<QByteArray, QByteArray> tables{{"head", head}, {"hhea", hhea}, {"maxp", maxp}, {"hmtx", hmtx},
                                          {"loca", newLoca}, {"glyf", newGlyf}};
  for (const char* tag : {"cvt ", "fpgm", "prep"})
    if (QByteArray t = raw.fontTable(tag); !t.isEmpty()) tables.emplace(tag, t);
  const QByteArray fontData = sfnt(std::move(tables));

  // The metrics as QPdfWriter describes them (FreeType's view of the face).
  int ascent = s16(hhea, 4), descent = s16(hhea, 6);
  if (ascent == 0 && descent == 0 && os2.size() >= 72) {
    ascent = s16(os2, 68);
    descent = s16(os2, 70);
  }
  // PDF measures fonts in thousandths of an em: with 2048 units to the em, 1024 becomes 500.
  const double scale = 1000.0 / f.unitsPerEm;
  const QByteArray name = postscriptName(raw.fontTable("name"), raw.familyName());
  QByteArray tag;
  // A reduced font's name starts with six letters and a plus. They are the object number in base
  // 26, lowest digit first, so they differ from font to font: object 30 gives EBAAAA.
  for (int i = 0, n = f.object; i < 6; ++i, n /= 26) tag += char('A' + n % 26);
  const QByteArray base = tag + '+' + name;
  const int cid = newObject(), descriptor = newObject(), file = newObject(), toUnicode = newObject();

  QByteArray d = "<< /Type /FontDescriptor /FontName /" + base + " /Flags 4 /FontBBox [";
  pdfNumber(d, s16(head, 36) * scale);
  pdfNumber(d, descent * scale);
  pdfNumber(d, s16(head, 40) * scale);
  pdfNumber(d, ascent * scale);
  d += "] /ItalicAngle 0 /Ascent ";
  pdfNumber(d, ascent * scale);
  d += "/Descent ";
  pdfNumber(d, descent * scale);
  d += "/CapHeight ";
  pdfNumber(d, ascent * scale);
  d += "/StemV ";
  pdfNumber(d, s16(post, 10) * scale);
  d += "/FontFile2 " + QByteArray::number(file) + " 0 R >>\nendobj\n";
  startObject(descriptor);
  write(d);

  // /Length1 is the size of the font before packing; writeStream adds the packed /Length.
  writeStream(file, " /Length1 " + QByteArray::number(fontData.size()) + ' ', fontData);

  QByteArray w = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + base +
                 " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                 QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /DW 1000\n/W [";
  // Neighbouring used glyphs share one entry: glyphs 5, 6 and 9 give "5 [..]" and "9 [..]".
  for (int g = 0; g < count;) {
    if (!f.used[g]) {
      ++g;
      continue;
    }
    w += QByteArray::number(g) + " [";
    for (; g < count && f.used[g]; ++g) {
      // Glyphs beyond the last full metric take its advance. The bearings cleared above leave the
      // advances untouched.
      const qsizetype at = 4 * std::min(g, metrics - 1);
      pdfNumber(w, std::round(u16(hmtx, at) * scale));
    }
    w += "]\n";
  }
  w += "] >>\nendobj\n";
  startObject(cid);
  write(w);

  QByteArray map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<quint16, char32_t>> pairs;
  for (auto it = f.unicode.cbegin(); it != f.unicode.cend(); ++it)
    if (it.key() < count && f.used[it.key()]) pairs.emplace_back(it.key(), it.value());
  // The hash has no fixed order, so the pairs are sorted by glyph number.
  std::sort(pairs.begin(), pairs.end());
  // A bfchar block may hold at most 100 entries: 250 pairs make blocks of 100, 100 and 50.
  for (size_t i = 0; i < pairs.size(); i += 100) {
    const size_t n = std::min<size_t>(100, pairs.size() - i);
    map += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
    for (size_t k = i; k < i + n; ++k) {
      map += '<';
      hex4(map, pairs[k].first);
      map += "> <";
      const char32_t c = pairs[k].second;
      // The map's values are UTF-16, so U+20000 is written as D840DC00.
      if (c > 0xFFFF) {
        hex4(map, QChar::highSurrogate(c));
        hex4(map, QChar::lowSurrogate(c));
      } else {
        hex4(map, c);
      }
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  writeStream(toUnicode, " ", map);

  startObject(f.object);
  write("<< /Type /Font /Subtype /Type0 /BaseFont /" + base + " /Encoding /Identity-H /DescendantFonts [" +
        QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>\nendobj\n");
}

bool PdfFile::finish(const QString& title) {
  if (!file_.isOpen()) return false;
  // Fonts come first because writeFont creates objects, and all must be in offsets_ before the
  // cross-reference table is written.
  for (auto& f : fonts_)
    if (!f->outlines) writeFont(*f);
  QByteArray resources = "<< /Font <<";
  // The name is the index that drawRun writes after /F, so fonts drawn as shapes leave gaps in the
  // numbers rather than moving the others.
  for (size_t i = 0; i < fonts_.size(); ++i)
    if (!fonts_[i]->outlines)
      resources += " /F" + QByteArray::number(qulonglong(i)) + ' ' + QByteArray::number(fonts_[i]->object) + " 0 R";
  resources += " >> /ProcSet [/PDF /Text] >>\nendobj\n";
  startObject(kResources);
  write(resources);
  QByteArray kids = "<< /Type /Pages /Kids [";
  for (int p : pages_) kids += QByteArray::number(p) + " 0 R ";
  kids += "] /Count " + QByteArray::number(qulonglong(pages_.size())) + " >>\nendobj\n";
  startObject(kPages);
  write(kids);
  startObject(kCatalog);
  write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
  startObject(kInfo);
  write("<< /Title " + textString(title) + " /Creator " + textString(QStringLiteral("Quenlac")) + " /Producer " +
        textString(QStringLiteral("Quenlac")) + " >>\nendobj\n");
  // Taken before the table is added, since startxref must give the byte where "xref" begins.
  const qint64 xref = written_ + buffer_.size();
  QByteArray table = "xref\n0 " + QByteArray::number(qulonglong(offsets_.size())) + "\n0000000000 65535 f \n";
  // Each entry must be exactly 20 bytes, line end included, because readers find an object by
  // multiplying its number.
  for (size_t i = 1; i < offsets_.size(); ++i)
    table += QByteArray::number(offsets_[i]).rightJustified(10, '0') + " 00000 n \n";
  table += "trailer\n<< /Size " + QByteArray::number(qulonglong(offsets_.size())) +
           " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  write(table);
  flush();
  // QFile has a buffer of its own, so a failure such as a full disk may show only here. The result
  // also covers any failure recorded earlier in ok_.
  if (!file_.flush()) ok_ = false;
  file_.close();
  return ok_;
}
}
