#pragma once
// A PDF file written straight from the painting of the page model, without
// QPdfWriter: a list of thousands of pages comes out in a fraction of the
// time, and poppler (or any reader) finds every glyph where QPdfWriter would
// have put it, because the text operators are the ones QPdfWriter writes,
// number for number: one text object per run of glyphs, the run's pixel size,
// every glyph placed by its own move from the last, synthesized bold drawn a
// second time half a line thickness to the left and synthesized italic
// slanted by .3, in the same fonts described with the same metrics.
//
//   PdfFile pdf(path);                        // opens the file (false from ok() when it cannot)
//   pdf.beginPage(QSize(595, 842));           // paper in points; content in twips from the top left
//   pdf.content() += "...";                   // path operators in twips
//   pdf.drawRuns(runs, QPointF(1000, 2000));  // glyphs of a shaped line at its origin
//   pdf.endPage();
//   pdf.finish("單價名冊資料表");              // fonts, page tree, cross-references
//
// Fonts are embedded once each as CIDFontType2 with Identity-H encoding: the
// font's own glyph numbers, the glyphs not drawn left empty, with their
// widths and a ToUnicode map so the text stays searchable and copyable.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPainterPath;
class QTextLine;

namespace qn::report {

// Appends a number the way QPdfWriter writes it (nine digits at most, a space after).
void pdfNumber(QByteArray& out, double value);

// Appends the elements of a path ("m", "l", "c"), its coordinates as they are.
void pdfPath(QByteArray& out, const QPainterPath& path);

// One run of glyphs of one font, as a line of a QTextLayout holds it.
struct PdfRun {
  int font = 0;             // index of the font in the file
  double pixelSize = 0;     // the font's size in twips
  bool bold = false;        // synthesized: drawn twice
  bool italic = false;      // synthesized: slanted
  double boldOffset = 0;    // half the font's line thickness
  std::vector<quint16> glyphs;
  std::vector<QPointF> positions;  // from the line's origin, baseline included
  QByteArray rest;          // the moves and glyphs after the first (upright runs)
  QRawFont outlines;        // set for a font with no TrueType outlines: its glyphs are drawn as shapes
};

class PdfFile {
 public:
  explicit PdfFile(const QString& path);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  bool ok() const { return ok_; }

  // A new page of `points` (the sheet as it lies); drawing is in twips from the top left.
  void beginPage(QSize points);
  void endPage();
  QByteArray& content() { return content_; }

  // The runs of a line laid out in `text`, each glyph noted for the font's subset.
  std::vector<PdfRun> runsOf(const QTextLine& line, const QString& text);
  // Draws runs whose line starts at `origin` (twips), as QTextLine::draw would place them.
  void drawRuns(const std::vector<PdfRun>& runs, QPointF origin);
  // Draws the glyphs of a run one by one from `base` (their positions are added to it).
  void drawRun(const PdfRun& run, QPointF base);

  // Fill and stroke colours, written only when they change.
  void setFill(const QColor& c);
  void setStroke(const QColor& c);
  // Forgets the colours (after a restore of the graphics state).
  void forgetState();

  // Writes what is left and closes the file; false when anything failed to be written.
  bool finish(const QString& title);

 private:
  struct Font;
  int fontOf(const QRawFont& raw);
  int newObject();
  void startObject(int number);
  void write(const QByteArray& bytes);
  void write(const char* text);
  void writeStream(int number, const QByteArray& dict, const QByteArray& data);  // compressed
  void flush();
  void writeFont(Font& font);

  QFile file_;
  bool ok_ = false;
  QByteArray buffer_;
  qint64 written_ = 0;
  std::vector<qint64> offsets_;  // by object number; 0: not yet written
  std::vector<int> pages_;
  QSize pageSize_;
  QByteArray content_;
  QByteArray packed_;
  QColor fill_, stroke_;
  std::vector<std::unique_ptr<Font>> fonts_;
  QHash<QString, int> fontIndex_;
  static constexpr int kCatalog = 1, kPages = 2, kInfo = 3, kResources = 4;
};
}
