// The PDF writePdf writes, read back by poppler and held against what Qt's
// own PDF engine makes of the same pages drawn by paintPage: every word in
// the same box, every page on its own paper and looking the same, the fonts
// embedded once as searchable subsets.

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/report/painter.h"
#include "platform/report/report.h"
#include "tests/support/disklimit.h"

using namespace qn;
using namespace qn::report;

namespace {

QString run(const QString& tool, const QStringList& args, int* exitCode = nullptr) {
  QProcess p;
  p.start(tool, args);
  const bool finished = p.waitForFinished(60000);
  if (exitCode) *exitCode = finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Each page's size and every word with its box, as pdftotext -bbox reads them.
QStringList words(const QString& pdf) {
  static const QRegularExpression item(
      QStringLiteral(R"re(<page width="([^"]+)" height="([^"]+)">|<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" )re"
                     R"re(yMax="([^"]+)">([^<]*)</word>)re"));
  QStringList out;
  const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty()) out << QStringLiteral("page %1x%2").arg(m.captured(1), m.captured(2));
    else out << QStringLiteral("%1 %2 %3 %4 %5").arg(m.captured(3), m.captured(4), m.captured(5), m.captured(6), m.captured(7));
  }
  return out;
}

// A page of the file as poppler paints it, 72 dots to the inch (a point a dot).
QImage rendered(const QString& pdf, int page, const QString& prefix) {
  int code = 0;
  run(QStringLiteral("pdftoppm"), {"-r", "72", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                                   "-png", pdf, prefix},
      &code);
  return code == 0 ? QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The same pages through QPdfWriter: Qt's engine drawing what paintPage draws.
void writeWithQt(const Document& doc, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(1440);
  writer.setPageLayout(pageLayout(doc.page(0)));
  QPainter p(&writer);
  for (int i = 0; i < doc.pageCount(); ++i) {
    if (i > 0) {
      writer.setPageLayout(pageLayout(doc.page(i)));
      writer.newPage();
    }
    paintPage(p, doc.page(i), 1.0);
  }
}

TextItem text(QRect box, const QString& s, const QString& font = QStringLiteral("新細明體"), double size = 12) {
  TextItem t;
  t.rect = box;
  t.text = s;
  t.control = QStringLiteral("txt");
  t.fontName = font;
  t.fontSize = size;
  t.vertical = font.startsWith(QLatin1Char('@'));
  return t;
}

Page sheet(int width, int height, Orientation o, bool custom) {
  Page p;
  p.width = width;
  p.height = height;
  p.orientation = o;
  p.customPaper = custom;
  return p;
}

// Everything a page can hold, from `top` down, `shift` twips to the right.
void fill(Page& p, int shift, int top) {
  auto at = [&](int x, int y, int w, int h) { return QRect(x + shift, y + top, w, h); };
  TextItem title = text(at(400, 0, 4800, 440), QStringLiteral("晨光印刷加工股份有限公司"), QStringLiteral("標楷體"), 18);
  title.align = Align::Center;
  p.texts.push_back(title);
  TextItem right = text(at(5400, 0, 1800, 300), QStringLiteral("114/3/7 第1頁"));
  right.align = Align::Right;
  p.texts.push_back(right);
  TextItem small = text(at(400, 500, 1200, 255), QStringLiteral("G0001 客戶"), QStringLiteral("新細明體"), 10.75);
  p.texts.push_back(small);
  TextItem bold = text(at(1800, 500, 1600, 300), QStringLiteral("粗體Bold"));
  bold.bold = true;
  p.texts.push_back(bold);
  TextItem italic = text(at(3600, 500, 1600, 300), QStringLiteral("斜體Italic"), QStringLiteral("標楷體"));
  italic.italic = true;
  italic.foreColor = QColor(200, 0, 0);
  p.texts.push_back(italic);
  TextItem both = text(at(5400, 500, 1600, 300), QStringLiteral("粗斜體"));
  both.bold = both.italic = true;
  p.texts.push_back(both);
  TextItem under = text(at(400, 900, 1600, 300), QStringLiteral("底線Under"));
  under.underline = true;
  under.foreColor = QColor(0, 0, 200);
  p.texts.push_back(under);
  p.texts.push_back(text(at(2200, 900, 2600, 300), QStringLiteral("直書ABC文字"), QStringLiteral("@新細明體")));
  TextItem lines = text(at(5000, 900, 2200, 800), QStringLiteral("第一行\n第二行\t定位"));
  p.texts.push_back(lines);
  // Three lines' worth in a box of one: cut off at its edge.
  TextItem wrapped = text(at(400, 1400, 1500, 300), QStringLiteral("新北市中和區中正路7巷7弄21號之2五樓後棟倉庫旁"));
  wrapped.backColor = QColor(255, 255, 160);
  p.texts.push_back(wrapped);
  TextItem single = text(at(2200, 1400, 900, 300), QStringLiteral("超出方框的單行文字"));
  single.wordWrap = false;
  p.texts.push_back(single);
  TextItem centred = text(at(4800, 1400, 2400, 300), QStringLiteral("置中 1,234.50"));
  centred.align = Align::Center;
  p.texts.push_back(centred);
  LineItem solid;
  solid.line = QLine(at(400, 1850, 0, 0).topLeft(), at(7200, 1850, 0, 0).topLeft());
  solid.color = QColor(0, 120, 0);
  solid.width = 30;
  p.lines.push_back(solid);
  LineItem dot = solid;
  dot.line.translate(0, 150);
  dot.style = LineStyle::Dot;
  dot.color = Qt::black;
  dot.width = 15;
  p.lines.push_back(dot);
  BoxItem box;
  box.rect = at(300, 2150, 7000, 500);
  box.style = LineStyle::Dash;
  box.fillColor = QColor(220, 220, 255);
  p.boxes.push_back(box);
  p.texts.push_back(text(at(400, 2250, 3000, 300), QStringLiteral("方框裡的字")));
  // Characters the font lacks come from a fallback font, embedded as well.
  p.texts.push_back(text(at(3600, 2250, 3400, 300), QStringLiteral("單價€12 ✓ 合格")));
}

// A half sheet of its own paper, an A4 turned a quarter turn, and a tall custom sheet.
Document features() {
  Document doc;
  doc.title = QStringLiteral("樣張(一)");
  Page half = sheet(12240, 7920, Orientation::Portrait, true);
  fill(half, 0, 300);
  fill(half, 4000, 3600);
  Page turned = sheet(16838, 11906, Orientation::Landscape, false);
  fill(turned, 600, 500);
  fill(turned, 8500, 6000);
  Page tall = sheet(8000, 15000, Orientation::Portrait, true);
  fill(tall, 0, 8000);
  for (Page* p : {&half, &turned, &tall}) {
    p->number = static_cast<int>(doc.pages.size()) + 1;
    doc.pages.push_back(*p);
  }
  return doc;
}

// How many pixels differ clearly between two renderings of a page.
int differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 80) ++n;
    }
  return n;
}

}  // namespace

class TestPdfWriter : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    for (const char* tool : {"pdftotext", "pdftoppm", "pdffonts", "pdfinfo"})
      QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), "poppler-utils missing");
  }

  // Plain, bold, italic, underlined, vertical, multi-line, wrapped and
  // clipped, coloured: each word in the box Qt's engine gives it, on each
  // page's own paper (pdftotext reports the size as the sheet lies).
  void everyWordLandsWhereQtsEngineDrawsIt() {
    const Document doc = features();
    const QString ours = dir_.filePath("words.pdf"), qt = dir_.filePath("words-qt.pdf");
    writePdf(doc, ours);
    writeWithQt(doc, qt);
    const QStringList got = words(ours), want = words(qt);
    QVERIFY(want.size() > 60);
    QCOMPARE(want.filter(QStringLiteral("page ")),
             QStringList({"page 612.000000x396.000000", "page 842.000000x595.000000", "page 400.000000x750.000000"}));
    for (const char* w : {"晨光印刷加工股份有限公司", "斜體Italic", "底線Under", "第二行", "定位", "1,234.50"})
      QVERIFY2(got.filter(w).size() >= 2, qPrintable(w));
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) QCOMPARE(got[i], want[i]);
    QCOMPARE(got.size(), want.size());
  }

  // What the eye sees: the clipped address, the underline, the colours, the
  // dashed and dotted strokes, the turned characters, as Qt's engine paints them.
  void everyPageLooksAsQtsEngineDrawsIt() {
    const Document doc = features();
    const QString ours = dir_.filePath("look.pdf"), qt = dir_.filePath("look-qt.pdf");
    writePdf(doc, ours);
    writeWithQt(doc, qt);
    for (int page = 1; page <= doc.pageCount(); ++page) {
      const QImage a = rendered(ours, page, dir_.filePath(QStringLiteral("ours%1").arg(page)));
      const QImage b = rendered(qt, page, dir_.filePath(QStringLiteral("qt%1").arg(page)));
      QVERIFY(!a.isNull() && !b.isNull());
      QCOMPARE(a.size(), b.size());
      QVERIFY2(differing(a, b) <= 12, qPrintable(QStringLiteral("page %1: %2 pixels differ").arg(page).arg(differing(a, b))));
    }
    // And the page itself: the red italic is red, the wrapped address stops
    // at its box (white right under it), the filled box is filled.
    const QImage first = rendered(ours, 1, dir_.filePath("first"));
    const Page& p = doc.page(0);
    auto points = [](const QRect& r) { return QRect(r.x() / 20, r.y() / 20, r.width() / 20, r.height() / 20); };
    int red = 0;
    const QRect italic = points(p.texts[4].rect);
    for (int y = italic.top(); y <= italic.bottom(); ++y)
      for (int x = italic.left(); x <= italic.right(); ++x)
        if (qRed(first.pixel(x, y)) > 150 && qGreen(first.pixel(x, y)) < 100) ++red;
    QVERIFY(red > 10);
    const QRect wrapped = points(p.texts[9].rect);
    for (int y = wrapped.bottom() + 3; y <= wrapped.bottom() + 6; ++y)
      for (int x = wrapped.left() + 1; x < wrapped.right(); ++x) QCOMPARE(qGray(first.pixel(x, y)), 255);
    QCOMPARE(first.pixel(points(p.boxes[0].rect).center() + QPoint(0, 8)), qRgb(220, 220, 255));
  }

  // Each font once (the fallback font of the characters they lack too),
  // embedded as a subset, with a map back to Unicode.
  void fontsAreEmbeddedSubsetsThatStaySearchable() {
    const QString path = dir_.filePath("fonts.pdf");
    writePdf(features(), path);
    int code = 0;
    const QStringList rows = run(QStringLiteral("pdffonts"), {path}, &code).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QCOMPARE(code, 0);
    QVERIFY(rows.size() >= 3);
    QStringList names;
    for (const QString& row : rows) {
      QVERIFY2(row.contains(QRegularExpression(R"(^[A-Z]{6}\+\S+\s+CID TrueType\s+Identity-H\s+yes yes yes )")), qPrintable(row));
      names << row.section(QLatin1Char('+'), 1).section(QLatin1Char(' '), 0, 0);
    }
    QVERIFY(names.contains(QStringLiteral("UKaiTW")));
    QVERIFY(names.contains(QStringLiteral("UMingTW")));
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    const QString plain = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(plain.contains(QStringLiteral("晨光印刷加工股份有限公司")));
    QVERIFY(plain.contains(QStringLiteral("方框裡的字")));
    QVERIFY(plain.contains(QStringLiteral("單價€12 ✓ 合格")));
    // The fonts are some twenty megabytes; the file carries only the glyphs drawn.
    QVERIFY2(QFileInfo(path).size() < 400 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
  }

  // A font with PostScript outlines (Type 1 or CFF: no TrueType glyphs to embed) is drawn
  // as the shapes of its glyphs, where Qt's engine draws them.
  void glyphsOfAFontWithoutTrueTypeOutlinesAreDrawnAsShapes() {
    const QString family = QStringLiteral("Nimbus Sans");
    QFont font(family);
    font.setPixelSize(240);
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.familyName() != family || !raw.fontTable("loca").isEmpty()) QSKIP("no font with PostScript outlines here");
    Document doc;
    Page p = sheet(12240, 7920, Orientation::Portrait, true);
    p.texts.push_back(text({600, 600, 6000, 600}, QStringLiteral("Outlines 123 and 單價"), family, 24));
    p.texts.push_back(text({600, 1600, 6000, 400}, QStringLiteral("單價名冊")));
    doc.pages.push_back(p);
    const QString ours = dir_.filePath("shapes.pdf"), qt = dir_.filePath("shapes-qt.pdf");
    writePdf(doc, ours);
    writeWithQt(doc, qt);
    const QImage a = rendered(ours, 1, dir_.filePath("shapes")), b = rendered(qt, 1, dir_.filePath("shapes-qt"));
    QVERIFY(!a.isNull() && !b.isNull());
    // Shapes and glyphs differ only in how their edges are smoothed: the same
    // ink in the same place.
    auto ink = [](const QImage& img, QRect* box) {
      int n = 0;
      for (int y = 20; y < 70; ++y)
        for (int x = 20; x < 400; ++x)
          if (qGray(img.pixel(x, y)) < 128) {
            ++n;
            *box |= QRect(x, y, 1, 1);
          }
      return n;
    };
    QRect boxA, boxB;
    const int inkA = ink(a, &boxA), inkB = ink(b, &boxB);
    QVERIFY(inkB > 300);
    QVERIFY2(std::abs(inkA - inkB) <= inkB / 20, qPrintable(QStringLiteral("%1 %2").arg(inkA).arg(inkB)));
    for (int d : {boxA.left() - boxB.left(), boxA.top() - boxB.top(), boxA.right() - boxB.right(), boxA.bottom() - boxB.bottom()})
      QVERIFY(std::abs(d) <= 1);
    // The texts in the other fonts stay text, where Qt's engine puts them.
    const QStringList mine = words(ours).filter(QStringLiteral("單價名冊"));
    QCOMPARE(mine.size(), 1);
    QCOMPARE(mine, words(qt).filter(QStringLiteral("單價名冊")));
  }

  // No pages: still a file every reader opens, one blank A4 sheet, as before.
  void aDocumentWithoutPagesIsOneBlankSheet() {
    Document doc;
    doc.title = QStringLiteral("空白");
    const QString path = dir_.filePath("empty.pdf");
    writePdf(doc, path);
    int code = 0;
    const QString info = run(QStringLiteral("pdfinfo"), {path}, &code);
    QCOMPARE(code, 0);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts"))));
    QVERIFY(info.contains(QStringLiteral("空白")));
    QCOMPARE(words(path), QStringList({"page 595.000000x842.000000"}));
  }

  // A disk that fills up mid-file is a failure, not a truncated file.
  void aFullDiskFailsTheWriting() {
    const Document doc = features();
    const QString path = dir_.filePath("full.pdf");
    {
      test::DiskLimit limit(20000);
      QVERIFY_THROWS_EXCEPTION(Error, writePdf(doc, path));
    }
    QVERIFY(!QFile::exists(path));
    writePdf(doc, path);
    QVERIFY(QFile::exists(path));
  }
};

QTEST_MAIN(TestPdfWriter)
#include "test_pdfwriter.moc"
