// The page model drawn: on an image, into PDF, to a printer, in the preview window.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPageRanges>
#include <QPaintEngine>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "platform/base/units.h"
#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/report/print.h"
#include "platform/report/report.h"
#include "tests/support/disklimit.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/scripted.h"

using namespace qn;
using namespace qn::report;

namespace {

db::RecordArray numbers(int n) {
  QStringList column;
  for (int i = 1; i <= n; ++i) column << QString::number(i);
  return db::RecordArray({"序"}, {column});
}

// Half sheets of 12240 × 7920 twips, one row per sheet.
class HalfSheets : public Report {
 public:
  explicit HalfSheets(int rows) {
    title = "送貨單";
    page.setCustomPaper(12240, 7920);
    page.setMargins(400, 500, 200, 0);
    pageHeader().height = 600;
    pageHeader().addLabel("Label4", "送貨明細表", {4410, 0, 2070, 540}).setFont("標楷體", 18).center();
    detail().height = 450;
    detail().newPage = NewPage::After;
    detail().addField("fld序", {90, 90, 1170, 360}, "序");
    取得欲列印陣列資料(numbers(rows));
  }
};

// A number alone on each A4 sheet: a file of a few kilobytes.
class Slips : public Report {
 public:
  explicit Slips(int rows) {
    detail().height = 450;
    detail().newPage = NewPage::After;
    detail().addField("fld序", {90, 90, 1170, 360}, "序");
    取得欲列印陣列資料(numbers(rows));
  }
};

struct PdfInfo {
  int pages = 0;
  QList<QSizeF> mediaBoxes;  // points
  bool embeddedFont = false;
  bool images = false;
};

// Reads what the test needs straight from the file: page objects and their boxes.
PdfInfo readPdf(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(f.readAll());
  PdfInfo info;
  info.pages = static_cast<int>(text.count(QRegularExpression(R"(/Type\s*/Page(?![A-Za-z]))")));
  QRegularExpression box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  for (auto it = box.globalMatch(text); it.hasNext();) {
    auto m = it.next();
    info.mediaBoxes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                              m.captured(4).toDouble() - m.captured(2).toDouble());
  }
  info.embeddedFont = text.contains("/FontFile2") || text.contains("/FontFile3");
  info.images = text.contains("/Subtype /Image");
  return info;
}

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

TextItem textIn(QRect box, const QString& s, const QString& font = QStringLiteral("新細明體"), double size = 12) {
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
  TextItem title = textIn(at(400, 0, 4800, 440), QStringLiteral("晨光印刷加工股份有限公司"), QStringLiteral("標楷體"), 18);
  title.align = Align::Center;
  p.texts.push_back(title);
  TextItem right = textIn(at(5400, 0, 1800, 300), QStringLiteral("114/3/7 第1頁"));
  right.align = Align::Right;
  p.texts.push_back(right);
  TextItem small = textIn(at(400, 500, 1200, 255), QStringLiteral("G0001 客戶"), QStringLiteral("新細明體"), 10.75);
  p.texts.push_back(small);
  TextItem bold = textIn(at(1800, 500, 1600, 300), QStringLiteral("粗體Bold"));
  bold.bold = true;
  p.texts.push_back(bold);
  TextItem italic = textIn(at(3600, 500, 1600, 300), QStringLiteral("斜體Italic"), QStringLiteral("標楷體"));
  italic.italic = true;
  italic.foreColor = QColor(200, 0, 0);
  p.texts.push_back(italic);
  TextItem both = textIn(at(5400, 500, 1600, 300), QStringLiteral("粗斜體"));
  both.bold = both.italic = true;
  p.texts.push_back(both);
  TextItem under = textIn(at(400, 900, 1600, 300), QStringLiteral("底線Under"));
  under.underline = true;
  under.foreColor = QColor(0, 0, 200);
  p.texts.push_back(under);
  p.texts.push_back(textIn(at(2200, 900, 2600, 300), QStringLiteral("直書ABC文字"), QStringLiteral("@新細明體")));
  TextItem lines = textIn(at(5000, 900, 2200, 800), QStringLiteral("第一行\n第二行\t定位"));
  p.texts.push_back(lines);
  // Three lines' worth in a box of one: cut off at its edge.
  TextItem wrapped = textIn(at(400, 1400, 1500, 300), QStringLiteral("新北市中和區中正路7巷7弄21號之2五樓後棟倉庫旁"));
  wrapped.backColor = QColor(255, 255, 160);
  p.texts.push_back(wrapped);
  TextItem single = textIn(at(2200, 1400, 900, 300), QStringLiteral("超出方框的單行文字"));
  single.wordWrap = false;
  p.texts.push_back(single);
  TextItem centred = textIn(at(4800, 1400, 2400, 300), QStringLiteral("置中 1,234.50"));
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
  p.texts.push_back(textIn(at(400, 2250, 3000, 300), QStringLiteral("方框裡的字")));
  // Characters the font lacks come from a fallback font, embedded as well.
  p.texts.push_back(textIn(at(3600, 2250, 3400, 300), QStringLiteral("單價€12 ✓ 合格")));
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

// The bounding box of the non-white pixels inside `area`.
QRect ink(const QImage& img, const QRect& area) {
  QRect out;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(img.pixel(x, y)) < 160) out |= QRect(x, y, 1, 1);
  return out;
}

// Sends whatever the engine prints into a PDF file.
void printInto(const QString& path, std::function<void(QPrinter&)> more = {}) {
  setPrinterSetup([path, more](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
    if (more) more(p);
  });
}

// Polls for the modal preview and hands it to `act`.
void whenPreviewOpens(std::function<void(PreviewWindow&)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* w = dynamic_cast<PreviewWindow*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*w);
    }
  });
  timer->start(5);
}

// The same once the preview has laid out every page.
void whenPreviewIsLaidOut(std::function<void(PreviewWindow&)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* w = dynamic_cast<PreviewWindow*>(QApplication::activeModalWidget());
    if (w && !w->running()) {
      timer->stop();
      timer->deleteLater();
      act(*w);
    }
  });
  timer->start(5);
}

// A device that notes what a painter draws on it, in order: every run of
// text with its place, width and font, every change of pen and clip, every
// rectangle and line.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(AllFeatures) {}
  QStringList calls;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & DirtyPen) calls << QStringLiteral("pen %1 %2").arg(s.pen().color().name()).arg(s.pen().widthF());
    if (s.state() & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled))
      calls << QStringLiteral("clip %1 %2 %3").arg(int(s.clipOperation())).arg(s.isClipEnabled()).arg(rect(
                   s.clipOperation() == Qt::NoClip ? QRectF() : s.clipPath().boundingRect() | QRectF(s.clipRegion().boundingRect())));
  }
  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    calls << QStringLiteral("text %1,%2 w%3 %4 %5 b%6 i%7 |%8|")
                 .arg(p.x(), 0, 'g', 17)
                 .arg(p.y(), 0, 'g', 17)
                 .arg(ti.width(), 0, 'g', 17)
                 .arg(ti.font().family())
                 .arg(ti.font().pointSizeF(), 0, 'g', 17)
                 .arg(ti.font().bold())
                 .arg(ti.font().italic())
                 .arg(ti.text());
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) calls << QStringLiteral("rect ") + rect(r[i]);
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) calls << QStringLiteral("line %1 %2").arg(rect(QRectF(l[i].p1(), l[i].p2())));
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { calls << QStringLiteral("pixmap ") + rect(r); }
  void drawPath(const QPainterPath& path) override { calls << QStringLiteral("path ") + rect(path.boundingRect()); }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
    calls << QStringLiteral("polygon %1 ").arg(n) + rect(QPolygonF(QList<QPointF>(points, points + n)).boundingRect());
  }

 private:
  static QString rect(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'g', 17).arg(r.y(), 0, 'g', 17).arg(r.width(), 0, 'g', 17).arg(r.height(), 0, 'g', 17);
  }
};

class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(int dpi) : dpi_(dpi) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  QStringList calls() const { return engine_.calls; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 20000;
      case PdmHeight: return 20000;
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
      case PdmDepth: return 32;
      case PdmNumColors: return INT_MAX;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int dpi_;
  mutable RecordingEngine engine_;
};

PreviewWindow* modalPreview() { return dynamic_cast<PreviewWindow*>(QApplication::activeModalWidget()); }

// A layout of HalfSheets begun and laid out as far as the preview opens on.
void begin(Report& r) {
  r.start();
  QVERIFY(r.layOut(PreviewWindow::kFirstPages));
}
}

class TestReportOutput : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  // Prints `r` into the file printInto named as the clerk does, through the
  // printer dialog or from the preview; what the clerk is told of a failure
  // (the preview shows it, the print helper throws it to its window), "" for
  // none.
  static QString printAsTheClerk(test::ScriptedResponder& responder, Report& r, bool fromPreview) {
    responder.answerPrinter(true);
    responder.clear();
    if (fromPreview) {
      PreviewWindow w(r.run());
      w.show();
      QTest::mouseClick(w.printButton(), Qt::LeftButton);
      if (responder.messages().isEmpty()) return QString();
      if (responder.lastTitle() != "印表錯誤" || responder.messages().last().icon != ui::Icon::Critical)
        return "not an error box: " + responder.lastTitle();
      return responder.lastText();
    }
    try {
      if (!列印報表(r, 列印方式::列印)) return QString("cancelled");
    } catch (const Error& e) {
      return e.text();
    }
    return QString();
  }

 private slots:
  void cleanup() { setPrinterSetup({}); }

  void pdfHasEveryPageOnItsCustomPaperWithEmbeddedFonts() {
    HalfSheets r(3);
    r.run();
    const QString path = dir_.filePath("notes.pdf");
    writePdf(r.document(), path);
    PdfInfo pdf = readPdf(path);
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(pdf.mediaBoxes.size(), 3);
    for (const QSizeF& s : pdf.mediaBoxes) QCOMPARE(s, QSizeF(612, 396));  // 12240 × 7920 twips
    QVERIFY(pdf.embeddedFont);
    QVERIFY(!pdf.images);  // text stays text
  }

  // Each font goes into the file once, however many pages use it.
  void pdfEmbedsEachFontOnce() {
    HalfSheets r(40);  // 標楷體 heading and 新細明體 figures on every page
    r.run();
    const QString path = dir_.filePath("fonts.pdf");
    writePdf(r.document(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(readPdf(path).pages, 40);
    QCOMPARE(bytes.count("/FontFile2") + bytes.count("/FontFile3"), 2);
  }

  void pdfPagesKeepTheirOwnPaper() {
    Report r;
    r.page.setCustomPaper(12240, 7920);
    r.onPageStart = [&] {
      r.page.orientation = r.pageNumber() == 2 ? Orientation::Landscape : Orientation::Portrait;
    };
    r.detail().height = 300;
    r.detail().newPage = NewPage::After;
    r.取得欲列印陣列資料(numbers(3));
    r.run();
    const QString path = dir_.filePath("mixed.pdf");
    writePdf(r.document(), path);
    PdfInfo pdf = readPdf(path);
    QCOMPARE(pdf.pages, 3);
    QCOMPARE(pdf.mediaBoxes, QList<QSizeF>({{612, 396}, {396, 612}, {612, 396}}));
  }

  void writingToAnUnwritablePlaceFails() {
    HalfSheets r(1);
    r.run();
    QVERIFY_THROWS_EXCEPTION(Error, writePdf(r.document(), dir_.filePath("no/such/folder/x.pdf")));
  }

  // Each font once (the fallback font of the characters they lack too),
  // embedded with a map back to Unicode, and only the glyphs drawn (the file
  // stays small): every text, in every font and style, reads back as it was
  // written.
  void pdfFontsAreEmbeddedSubsetsThatStaySearchable() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty(), "poppler-utils missing");
    const QString path = dir_.filePath("searchable.pdf");
    writePdf(features(), path);
    int code = 0;
    const QStringList rows = run(QStringLiteral("pdffonts"), {path}, &code).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QCOMPARE(code, 0);
    QVERIFY(rows.size() >= 3);
    QStringList names;
    // name, type, encoding, then embedded, subset (by a tag on the name), Unicode map
    static const QRegularExpression font(R"(^(?:[A-Z]{6}\+)?(\S+)\s+CID TrueType\s+Identity-H\s+yes\s+(?:yes|no)\s+yes\s)");
    for (const QString& row : rows) {
      const auto m = font.match(row);
      QVERIFY2(m.hasMatch(), qPrintable(row));
      names << m.captured(1);
    }
    QVERIFY(names.contains(QStringLiteral("UKaiTW")));
    QVERIFY(names.contains(QStringLiteral("UMingTW")));
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    const QString plain = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char* w : {"晨光印刷加工股份有限公司", "粗體Bold", "斜體Italic", "粗斜體", "底線Under", "第二行", "方框裡的字",
                          "置中 1,234.50", "單價€12 ✓ 合格"})
      QVERIFY2(plain.contains(QString::fromUtf8(w)), w);
    // The fonts are some twenty megabytes; the file carries only the glyphs drawn.
    QVERIFY2(QFileInfo(path).size() < 400 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
  }

  // No pages: still a file every reader opens, one blank A4 sheet.
  void aPdfWithoutPagesIsOneBlankSheet() {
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
  void aFullDiskFailsThePdf() {
    const Document doc = features();
    const QString path = dir_.filePath("full.pdf");
    {
      test::DiskLimit limit(20000);
      QVERIFY_THROWS_EXCEPTION(Error, writePdf(doc, path));
    }
    QVERIFY(!QFile::exists(path));
    writePdf(doc, path);
    QVERIFY(QFileInfo(path).size() > 20000);
  }

  // A painting that cannot be written whole leaves an older file of that
  // name as it was, and nothing beside it.
  void aFailedPdfLeavesTheOlderFileAsItWas() {
    QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    Document older;
    older.title = QStringLiteral("上一次的列印");
    writePdf(older, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QVERIFY(before.startsWith("%PDF"));
    {
      test::DiskLimit limit(20000);
      QVERIFY_THROWS_EXCEPTION(Error, writePdf(features(), path));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"list.pdf"}));
  }

  void linesAndBoxesLandOnTheirTwips() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 4000;
    r.reportHeader().addBox("Box1", {1440, 1440, 1440, 1440}).setLineWidth(20);
    r.reportHeader().addLine("Line1", {0, 3600, 2880, 3600}).setLineWidth(20);
    r.run();
    QImage img = renderPage(r.document().page(0), 0.1);  // 144 px to the inch
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 200; };
    QVERIFY(dark(144, 200));
    QVERIFY(dark(288, 200));
    QVERIFY(dark(200, 144));
    QVERIFY(!dark(139, 200));
    QVERIFY(!dark(200, 200));  // not filled
    QVERIFY(!dark(293, 200));
    QVERIFY(dark(100, 360));
    QVERIFY(!dark(100, 355));
    QVERIFY(!dark(300, 360));
  }

  void textStandsAtTheTopLeftOfItsBox() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 4000;
    r.reportHeader().addLabel("Left", "上光", {1440, 1440, 2880, 600}).setFont("新細明體", 20);
    r.reportHeader().addLabel("Right", "上光", {1440, 2880, 2880, 600}).setFont("新細明體", 20).right();
    r.run();
    QImage img = renderPage(r.document().page(0), 0.1);
    QRect left = ink(img, QRect(100, 100, 400, 180));
    QVERIFY(!left.isEmpty());
    QVERIFY2(left.left() >= 144 && left.left() < 150, qPrintable(QString::number(left.left())));
    QVERIFY2(left.top() >= 144 && left.top() < 152, qPrintable(QString::number(left.top())));
    QVERIFY(left.bottom() < 144 + 45);  // 20 pt = 400 twips = 40 px
    QRect right = ink(img, QRect(100, 280, 400, 100));
    QVERIFY2(right.right() <= 432 && right.right() > 424, qPrintable(QString::number(right.right())));
  }

  // A text the run fitted into lines is drawn as those lines, one under the
  // other inside its box, nothing past it; a text in the middle of its
  // box's height stands there. A number too long for its box even at its
  // floor is drawn whole past the box, never cut.
  void fittedTextsStandInsideTheirBoxes() {
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 4500;
    r.reportHeader().addLabel("Two", QString(16, QChar(0x570B)), {1440, 1440, 2000, 450});
    r.reportHeader().addLabel("Cut", QString(40, QChar(0x570B)), {1440, 2160, 2000, 270});
    r.reportHeader().addLabel("Middle", "上光", {1440, 2880, 2000, 900}).setMiddle();
    r.reportHeader().addLabel("Number", "12345678901234567890", {1440, 4000, 800, 270});
    r.run();
    QImage img = renderPage(r.document().page(0), 0.2);  // five twips a dot
    const QRect two = ink(img, QRect(200, 200, 800, 220));
    QVERIFY2(QRect(288, 288, 400, 90).contains(two), qPrintable(QString("%1,%2 %3×%4").arg(two.x()).arg(two.y()).arg(two.width()).arg(two.height())));
    QVERIFY(two.height() > 60);  // two lines of 10 points (40 dots each)
    const QRect cut = ink(img, QRect(200, 422, 800, 140));
    QVERIFY2(QRect(288, 432, 400, 54).contains(cut), qPrintable(QString("%1,%2 %3×%4").arg(cut.x()).arg(cut.y()).arg(cut.width()).arg(cut.height())));
    // The fourteen characters the box holds at 7 points, on one line: no part of a second.
    QVERIFY2(cut.width() > 380 && cut.height() < 32, qPrintable(QString("%1×%2").arg(cut.width()).arg(cut.height())));
    const QRect middle = ink(img, QRect(200, 566, 800, 220));
    QVERIFY2(middle.top() > 576 + 50 && middle.bottom() < 756 - 50,
             qPrintable(QString("%1…%2").arg(middle.top()).arg(middle.bottom())));
    // Twenty digits at 5 points take about 1000 twips (200 dots): past the box (160 dots) on its right.
    const QRect number = ink(img, QRect(200, 790, 800, 70));
    QVERIFY2(number.left() <= 292 && number.right() > 288 + 180,
             qPrintable(QString("%1…%2").arg(number.left()).arg(number.right())));
  }

  // A number and a text made smaller stand on the line of their neighbours
  // in the layout's size: the feet of their digits and characters where
  // the neighbours' are, not higher up in their boxes; drawn so on the
  // screen's image and in the PDF (read back through poppler's rendering).
  void textsMadeSmallerStandOnTheirNeighboursLine() {
    QVERIFY2(!QStandardPaths::findExecutable("pdftoppm").isEmpty(), "pdftoppm (poppler-utils) missing");
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    r.reportHeader().height = 3000;
    // One row of boxes 360 twips high: a caption and an amount in their own
    // size, an amount and a caption made smaller to fit theirs.
    r.reportHeader().addLabel("Own", "12", {1440, 1440, 900, 360}).setFont("新細明體", 12);
    r.reportHeader().addLabel("Number", "1234567890123", {2500, 1440, 900, 360}).setFont("新細明體", 12);
    r.reportHeader().addLabel("Caption", "國國國", {3600, 1440, 900, 360}).setFont("新細明體", 12);
    r.reportHeader().addLabel("Text", QString(8, QChar(0x570B)), {4700, 1440, 1500, 360}).setFont("新細明體", 12);
    const Document& doc = r.run();
    QVERIFY(doc.find("1234567890123")->fontSize < 9);
    const TextItem* text = doc.find(QString(8, QChar(0x570B)));
    QVERIFY(text->fontSize < 10 && text->lines.size() == 1);
    // Five twips a dot: 288 dots to the inch.
    auto feet = [](const QImage& img) {
      QList<int> out;
      for (int left : {1440, 2500, 3600, 4700}) out << ink(img, QRect(left / 5, 1400 / 5, 200, 100)).bottom();
      return out;
    };
    auto onOneLine = [](const QList<int>& f) {
      return qAbs(f[0] - f[1]) <= 1 && qAbs(f[2] - f[3]) <= 1;
    };
    const QList<int> drawn = feet(renderPage(doc.page(0), 0.2));
    QTemporaryDir dir;
    writePdf(doc, dir.filePath("row.pdf"));
    int code = -1;
    run("pdftoppm", {"-r", "288", "-png", "-singlefile", dir.filePath("row.pdf"), dir.filePath("row")}, &code);
    QCOMPARE(code, 0);
    const QImage pdf(dir.filePath("row.png"));
    QVERIFY(!pdf.isNull());
    const QList<int> written = feet(pdf);
    auto said = [](const QList<int>& f) { return QString("%1 %2, %3 %4").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]); };
    QVERIFY2(onOneLine(drawn) && onOneLine(written),
             qPrintable("the feet of the own and smaller number, caption and text: drawn " + said(drawn) + "; in the PDF " +
                        said(written)));
  }

  void verticalFontsTurnFullWidthCharactersOnly() {
    auto inkOf = [](const QString& font, const QString& text) {
      Report r;
      r.page.setMargins(0, 0, 0, 0);
      r.reportHeader().height = 3000;
      r.reportHeader().addLabel("L", text, {720, 720, 1440, 1440}).setFont(font, 40);
      r.run();
      QImage img = renderPage(r.document().page(0), 0.1);
      return ink(img, QRect(60, 60, 200, 200));
    };
    QRect flat = inkOf("新細明體", "一");
    QRect turned = inkOf("@新細明體", "一");
    QVERIFY2(flat.width() > 3 * flat.height(), qPrintable(QString("%1×%2").arg(flat.width()).arg(flat.height())));
    QVERIFY2(turned.height() > 3 * turned.width(), qPrintable(QString("%1×%2").arg(turned.width()).arg(turned.height())));
    // The turned character keeps its place at the start of the line.
    QVERIFY(turned.left() >= 72 && turned.right() <= 72 + 80);
    // ASCII stays as it is.
    QRect dash = inkOf("@新細明體", "-");
    QVERIFY(dash.width() > dash.height());
  }

  // The painter shapes each text once per painting and draws it as the
  // toolkit's drawText(rect, flags, text) does: on a device that notes every
  // run of glyphs, a page drawn by the painter and the same texts drawn one
  // by one through drawText give the same runs at the same places, the same
  // pens and the same clips. Texts that wrap past their box, single lines
  // wider than theirs, every alignment, trailing blanks, texts met again,
  // other fonts and line breaks; on paper as on a screen.
  void theShapedTextsLandWhereDrawTextPutsThem_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("scale");
    QTest::newRow("pdf, one dot to the twip") << 1440 << 1.0;
    QTest::newRow("screen, a tenth of a dot") << 96 << 0.1;
    QTest::newRow("printer at 600 dpi") << 600 << 600.0 / 1440;
  }
  void theShapedTextsLandWhereDrawTextPutsThem() {
    QFETCH(int, dpi);
    QFETCH(double, scale);
    Page page;
    page.width = kA4Width;
    page.height = kA4Height;
    auto add = [&](const QRect& r, const QString& text, Align align, bool wrap, const QString& font = "新細明體",
                   double size = 12, bool bold = false, bool italic = false) {
      TextItem t;
      t.rect = r;
      t.text = text;
      t.align = align;
      t.wordWrap = wrap;
      t.fontName = font;
      t.fontSize = size;
      t.bold = bold;
      t.italic = italic;
      page.texts.push_back(t);
    };
    const QString lengthy = "新北市中和區中正路一百巷二十弄三號之五五樓後棟倉庫旁 Building 7, Room 12";
    int y = 400;
    for (Align a : {Align::Left, Align::Center, Align::Right}) {
      add({500, y, 1400, 300}, lengthy, a, true);          // wraps, cut off at the box: clipped
      add({2000, y, 1400, 2400}, lengthy, a, true);        // wraps, room for every line
      add({3500, y, 900, 270}, "C000000001XYZ", a, false);  // one line wider than its box
      add({4500, y, 1200, 360}, "1,234.5", a, true);
      add({5800, y, 1200, 360}, "單價  ", a, false);        // trailing blanks
      add({7100, y, 1200, 360}, "  單價", a, true);         // leading blanks
      add({8400, y, 1500, 600}, "第一行\n第二行", a, true);  // a line break: drawText's own way
      add({10000, y, 1500, 600}, "甲\t乙", a, false);
      add({10000, y + 700, 1300, 1800}, "Room 12  Building 7 Zhongzheng Road", a, true);  // breaks at blanks
      y += 2600;
    }
    for (int i = 0; i < 3; ++i) add({500, y + i * 400, 2000, 360}, "雙面", Align::Center, true);  // met again
    add({3000, y, 4000, 600}, "單價名冊資料表", Align::Center, true, "標楷體", 18, true);
    add({3000, y + 700, 4000, 600}, "單價名冊資料表", Align::Center, true, "標楷體", 18, false, true);
    add({7500, y, 1080, 360}, "G0001", Align::Left, true, "新細明體", 10.75);

    RecordingDevice drawn(dpi), reference(dpi);
    {
      QPainter p(&drawn);
      paintPage(p, page, scale);
    }
    {
      QPainter p(&reference);
      p.save();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setRenderHint(QPainter::TextAntialiasing, true);
      for (const TextItem& t : page.texts) {
        QFont f(fonts::family(t.fontName));
        f.setPointSizeF(std::max(0.1, t.fontSize * 20 * scale * 72.0 / dpi));
        f.setBold(t.bold);
        f.setItalic(t.italic);
        f.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(f);
        p.setPen(t.foreColor);
        const QRectF r(t.rect.left() * scale, t.rect.top() * scale, t.rect.width() * scale, t.rect.height() * scale);
        const int align = t.align == Align::Right ? Qt::AlignRight : t.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(r, Qt::AlignTop | align | (t.wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::TextDontClip), t.text);
      }
      p.restore();
    }
    // What follows the last text (the painter's state given back) may differ.
    QStringList got = drawn.calls(), want = reference.calls();
    while (!got.isEmpty() && !got.last().startsWith("text ")) got.removeLast();
    while (!want.isEmpty() && !want.last().startsWith("text ")) want.removeLast();
    QVERIFY(got.filter(QRegularExpression("^clip 1 ")).size() >= 3);  // the clipped wrapping texts
    QVERIFY(got.size() > 60);
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i) QCOMPARE(got[i], want[i]);
    QCOMPARE(got.size(), want.size());
  }

  void previewShowsPagesOnDemandAndNavigates() {
    HalfSheets r(30);
    const Document& doc = r.run();
    PreviewWindow w(doc);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.drawnPages(), QSet<int>({0}));
    QCOMPARE(w.pageCount(), 30);
    QCOMPARE(w.windowTitle(), QString("送貨單"));
    QVERIFY(!w.previousButton()->isEnabled());
    QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    QCOMPARE(w.currentPage(), 1);
    QCOMPARE(w.pageBox()->value(), 2);
    QTRY_VERIFY(w.drawnPages().contains(1));
    QTest::mouseClick(w.lastButton(), Qt::LeftButton);
    QCOMPARE(w.currentPage(), 29);
    QVERIFY(!w.nextButton()->isEnabled());
    QTest::keyClick(&w, Qt::Key_PageUp);
    QCOMPARE(w.currentPage(), 28);
    w.pageBox()->setValue(5);
    QCOMPARE(w.currentPage(), 4);
    QTest::mouseClick(w.firstButton(), Qt::LeftButton);
    QCOMPARE(w.currentPage(), 0);
    w.setZoom(2.0);
    QCOMPARE(w.zoomBox()->currentText(), QString("200%"));
    QTRY_VERIFY(w.drawnPages().size() <= 4);  // never the whole document
    QVERIFY(!w.drawnPages().contains(10));
  }

  void thePreviewPrintsThroughThePrinterDialog() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("from-preview.pdf");
    printInto(path);
    HalfSheets r(4);
    PreviewWindow w(r.run());
    w.show();
    QTest::mouseClick(w.printButton(), Qt::LeftButton);  // dialog cancelled
    QCOMPARE(responder.printerRequests(), 1);
    QVERIFY(!QFile::exists(path));
    responder.answerPrinter(true);
    QTest::mouseClick(w.printButton(), Qt::LeftButton);
    QCOMPARE(readPdf(path).pages, 4);
    // A printer that cannot start: the preview says so and stays open.
    printInto(dir_.filePath("no/such/folder/x.pdf"));
    responder.answerPrinter(true);
    QTest::mouseClick(w.printButton(), Qt::LeftButton);
    QCOMPARE(responder.lastTitle(), QString("印表錯誤"));
    QCOMPARE(responder.messages().last().icon, ui::Icon::Critical);
    QVERIFY(w.isVisible());
    QVERIFY(!QApplication::overrideCursor());
  }

  // A print to a file that cannot be written whole (the disk takes no more)
  // leaves an older file of that name as it was, byte for byte, with nothing
  // beside it, and says so, whether printed through the printer dialog or
  // from the preview; a print that can be written replaces it. The file is
  // smaller than a file's write buffer (16 KB), the size whose loss a
  // buffered write would not see.
  void aFailedPrintToAFileLeavesTheOlderFileAsItWas_data() {
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("the printer dialog") << false;
    QTest::newRow("the preview's print") << true;
  }
  void aFailedPrintToAFileLeavesTheOlderFileAsItWas() {
    QFETCH(bool, fromPreview);
    test::ScriptedResponder responder;
    QTemporaryDir folder;
    const QString path = folder.filePath("list.pdf");
    printInto(path);
    auto print = [&](Report& r) { return printAsTheClerk(responder, r, fromPreview); };
    Slips older(1);
    QCOMPARE(print(older), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QCOMPARE(readPdf(path).pages, 1);

    Slips longer(2);
    {
      test::DiskLimit full(before.size() / 2);
      QCOMPARE(print(longer), "寫入檔案 " + path + " 失敗: 檔案超過這個帳號可寫入的檔案大小上限");
    }
    QCOMPARE(responder.printerRequests(), 2);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"list.pdf"}));

    QCOMPARE(print(longer), QString());
    QCOMPARE(readPdf(path).pages, 2);
    QVERIFY(QFileInfo(path).size() < 16 * 1024);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"list.pdf"}));
    QVERIFY(!QApplication::overrideCursor());
  }

  void thePrintHelperPreviewsModallyWithoutTheHourglass() {
    test::ScriptedResponder responder;
    HalfSheets r(3);
    int pagesSeen = 0;
    bool waiting = true;
    whenPreviewOpens([&](PreviewWindow& w) {
      pagesSeen = w.pageCount();
      waiting = QApplication::overrideCursor() != nullptr;
      w.nextButton()->click();
      QCOMPARE(w.currentPage(), 1);
      w.closeButton()->click();
    });
    QVERIFY(列印報表(r, 列印方式::預覽));
    QCOMPARE(pagesSeen, 3);
    QVERIFY(!waiting);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(responder.printerRequests(), 0);
  }

  // The preview opens on its first pages and lays out the rest while it is
  // open: seen from the layout's own rows, the window is up with its first
  // page painted and a page count that grows; once the run is over it holds
  // every page.
  void thePreviewOpensWhileLaterPagesAreLaidOut() {
    test::ScriptedResponder responder;
    HalfSheets r(60);
    struct Seen {
      int row, pages;
      bool visible, running, firstPainted;
    };
    QList<Seen> seen;
    r.detail().onFormat = [&] {
      const int row = r.recordIndex();
      if (row != 20 && row != 40 && row != 59) return;
      PreviewWindow* w = modalPreview();
      seen << Seen{row, w ? w->pageCount() : -1, w && w->isVisible(), w && w->running(), w && w->drawnPages().contains(0)};
    };
    int pagesAtTheEnd = 0;
    whenPreviewIsLaidOut([&](PreviewWindow& w) {
      pagesAtTheEnd = w.pageCount();
      w.closeButton()->click();
    });
    QVERIFY(列印報表(r, 列印方式::預覽));
    QCOMPARE(seen.size(), 3);
    for (const Seen& s : seen) {
      QVERIFY(s.visible);
      QVERIFY(s.running);
      QVERIFY(s.firstPainted);
      QVERIFY2(s.pages >= PreviewWindow::kFirstPages && s.pages <= s.row, qPrintable(QString::number(s.pages)));
    }
    QVERIFY(seen[0].pages <= seen[1].pages && seen[1].pages <= seen[2].pages);
    QCOMPARE(pagesAtTheEnd, 60);
    QCOMPARE(r.document().pageCount(), 60);
    QCOMPARE(responder.printerRequests(), 0);
  }

  // Driven by hand while its run goes on (no event loop: the run moves only
  // when asked): the next key lays out the next page, the last-page keys
  // finish the run first.
  void theLastPageKeysFinishTheRun_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("last-page button") << false;
    QTest::newRow("Ctrl+End") << true;
  }
  void theLastPageKeysFinishTheRun() {
    QFETCH(bool, byKey);
    HalfSheets r(60);
    begin(r);
    PreviewWindow w(r);
    QVERIFY(w.running());
    QCOMPARE(w.pageCount(), PreviewWindow::kFirstPages);
    w.showPage(PreviewWindow::kFirstPages - 1);
    QVERIFY(w.nextButton()->isEnabled());
    QVERIFY(w.lastButton()->isEnabled());
    w.nextButton()->click();
    QCOMPARE(w.currentPage(), PreviewWindow::kFirstPages);
    QVERIFY(w.pageCount() > PreviewWindow::kFirstPages);
    QVERIFY(w.running());
    if (byKey) QTest::keyClick(&w, Qt::Key_End, Qt::ControlModifier);
    else w.lastButton()->click();
    QVERIFY(!w.running());
    QCOMPARE(w.pageCount(), 60);
    QCOMPARE(w.currentPage(), 59);
    QCOMPARE(w.pageBox()->maximum(), 60);
    QCOMPARE(w.document().textsOf("fld序").last(), QString("60"));
    QVERIFY(!w.nextButton()->isEnabled());
  }

  // Printing from a preview whose run goes on prints every page.
  void printingFromAHalfDonePreviewPrintsEveryPage() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("half-done.pdf");
    printInto(path);
    responder.answerPrinter(true);
    HalfSheets r(40);
    begin(r);
    PreviewWindow w(r);
    QVERIFY(w.running());
    w.printButton()->click();
    QCOMPARE(responder.printerRequests(), 1);
    QVERIFY(!w.running());
    QCOMPARE(readPdf(path).pages, 40);
    QCOMPARE(w.pageCount(), 40);
  }

  // A layout that fails after the preview opened: the failure reaches the
  // print procedure as one before the preview would have (it says 印表錯誤),
  // the preview is gone, no page is left and nothing is printed.
  void aRunFailingAfterThePreviewOpenedFailsThePrint() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("failed.pdf");
    printInto(path);
    responder.answerPrinter(true);
    HalfSheets r(60);
    r.detail().onFormat = [&r] {
      if (r.recordIndex() == 30) throw Error("第 31 張無法列印");
    };
    try {
      列印報表(r, 列印方式::預覽);
      QFAIL("the print went through");
    } catch (const Error& e) {
      QCOMPARE(e.text(), QString("第 31 張無法列印"));
    }
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!r.running());
    QCOMPARE(r.document().pageCount(), 0);
    QVERIFY(!QApplication::overrideCursor());

    // Printing from the preview before the failing row is reached: the run
    // fails first, the window closes with the failure, no printer is asked.
    begin(r);
    PreviewWindow w(r);
    w.show();
    w.printButton()->click();
    QVERIFY(w.error());
    QVERIFY(!w.isVisible());
    QCOMPARE(responder.printerRequests(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY_THROWS_EXCEPTION(Error, std::rethrow_exception(w.error()));
    QCOMPARE(r.document().pageCount(), 0);
  }

  // Closing the preview mid-run stops the run: from its close button, and
  // from inside a row being laid out (as a timer firing while the layout
  // waits for the database would); no row after it is laid out.
  void closingThePreviewMidRunStopsTheRun() {
    test::ScriptedResponder responder;
    HalfSheets byHand(60);
    begin(byHand);
    {
      PreviewWindow w(byHand);
      w.show();
      w.closeButton()->click();
      QVERIFY(!w.running());
    }
    QVERIFY(!byHand.running());
    QCOMPARE(byHand.document().pageCount(), 0);

    HalfSheets r(60);
    int formatted = 0;
    r.detail().onFormat = [&] {
      ++formatted;
      if (r.recordIndex() == 30) modalPreview()->reject();
    };
    QVERIFY(列印報表(r, 列印方式::預覽));
    QCOMPARE(formatted, 31);
    QVERIFY(!r.running());
    QCOMPARE(r.document().pageCount(), 0);
    QVERIFY(!QApplication::activeModalWidget());
  }

  // Asked from inside a row being laid out (the window repainted during a
  // wait for the database): going to a later page, finishing the run and
  // printing wait for the run in hand, which then goes on to its end.
  void thePreviewAskedFromInsideItsRunWaitsForIt() {
    test::ScriptedResponder responder;
    responder.answerPrinter(true);
    HalfSheets r(60);
    bool finished = true, printed = true;
    int pageThen = -1;
    r.detail().onFormat = [&] {
      if (r.recordIndex() != 25) return;
      QCoreApplication::processEvents();
      PreviewWindow* w = modalPreview();
      w->showPage(50);
      pageThen = w->currentPage();
      finished = w->finishRun();
      printed = w->print();
    };
    int pages = 0;
    whenPreviewIsLaidOut([&](PreviewWindow& w) {
      pages = w.pageCount();
      w.closeButton()->click();
    });
    QVERIFY(列印報表(r, 列印方式::預覽));
    QVERIFY(pageThen < 25);
    QVERIFY(!finished);
    QVERIFY(!printed);
    QCOMPARE(responder.printerRequests(), 0);
    QCOMPARE(pages, 60);
  }

  void printingGoesThroughThePrinterDialogUnlessTold() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("printed.pdf");
    printInto(path);
    HalfSheets r(2);
    responder.answerPrinter(false);
    QVERIFY(!列印報表(r, 列印方式::列印));
    QCOMPARE(responder.printerRequests(), 1);
    QVERIFY(!QFile::exists(path));

    responder.answerPrinter(true);
    QVERIFY(列印報表(r, 列印方式::列印));
    QCOMPARE(responder.printerRequests(), 2);
    PdfInfo pdf = readPdf(path);
    QCOMPARE(pdf.pages, 2);
    QCOMPARE(pdf.mediaBoxes, QList<QSizeF>({{612, 396}, {612, 396}}));
    QFile::remove(path);

    QVERIFY(列印報表(r, 列印方式::列印, false));
    QCOMPARE(responder.printerRequests(), 2);  // no dialog
    QCOMPARE(readPdf(path).pages, 2);
    QVERIFY(!QApplication::overrideCursor());
  }

  void printingHonoursTheChosenPages() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("range.pdf");
    printInto(path, [](QPrinter& p) {
      p.setPrintRange(QPrinter::PageRange);
      p.setFromTo(2, 3);
    });
    HalfSheets r(5);
    QVERIFY(列印報表(r, 列印方式::列印, false));
    QCOMPARE(readPdf(path).pages, 2);
  }

  // A print to a file takes the printer's page order too: last page first,
  // of the pages chosen.
  void aPrintToAFileTakesThePageOrder() {
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("reversed.pdf");
    printInto(path, [](QPrinter& p) {
      p.setPageOrder(QPrinter::LastPageFirst);
      p.setPrintRange(QPrinter::PageRange);
      p.setPageRanges(QPageRanges::fromString("1,3-4"));
    });
    Slips r(5);
    QVERIFY(列印報表(r, 列印方式::列印, false));
    QStringList order;  // the number on each page, in the file's order
    for (const QString& w : words(path))
      if (w.startsWith("page ")) order << QString();
      else if (!order.isEmpty()) order.last() += w.section(' ', 4);
    QCOMPARE(order, QStringList({"4", "3", "1"}));
  }

  // A print to a file of copies, as the printer dialog asks for them: with
  // 校對 the pages once a copy, without it each page's copies together, as a
  // queue gives them; of the pages chosen, in the order chosen.
  void aPrintToAFileTakesTheCopies_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<QString>("pages");  // the dialog's page list; "" for every page
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("2 copies, 校對 off") << 2 << false << "" << false << QStringList{"1", "1", "2", "2", "3", "3"};
    QTest::newRow("2 copies, 校對 on") << 2 << true << "" << false << QStringList{"1", "2", "3", "1", "2", "3"};
    QTest::newRow("3 copies of pages 2-3, 校對 off") << 3 << false << "2-3" << false
                                                   << QStringList{"2", "2", "2", "3", "3", "3"};
    QTest::newRow("2 copies, 校對 off, last page first") << 2 << false << "" << true
                                                        << QStringList{"3", "3", "2", "2", "1", "1"};
    QTest::newRow("2 copies, 校對 on, last page first") << 2 << true << "" << true
                                                       << QStringList{"3", "2", "1", "3", "2", "1"};
    QTest::newRow("one copy, 校對 off") << 1 << false << "" << false << QStringList{"1", "2", "3"};
  }
  void aPrintToAFileTakesTheCopies() {
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(QString, pages);
    QFETCH(bool, reverse);
    QFETCH(QStringList, order);
    test::ScriptedResponder responder;
    const QString path = dir_.filePath("copies.pdf");
    QFile::remove(path);
    printInto(path);
    // What the clerk set in the printer dialog.
    responder.onPrinter = [&](QPrinter& p) {
      p.setCopyCount(copies);
      p.setCollateCopies(collate);
      if (reverse) p.setPageOrder(QPrinter::LastPageFirst);
      if (!pages.isEmpty()) {
        p.setPrintRange(QPrinter::PageRange);
        p.setPageRanges(QPageRanges::fromString(pages));
      }
    };
    responder.answerPrinter(true);
    Slips r(3);
    QVERIFY(列印報表(r, 列印方式::列印));
    QCOMPARE(responder.printerRequests(), 1);
    QVERIFY2(responder.messages().isEmpty(), qPrintable(responder.lastText()));
    QStringList printed;  // the number on each page, in the file's order
    for (const QString& w : words(path))
      if (w.startsWith("page ")) printed << QString();
      else if (!printed.isEmpty()) printed.last() += w.section(' ', 4);
    QCOMPARE(printed, order);
  }

  // A print to a file that cannot be made says why, from the system's own
  // reason, in the words the export uses, through the printer dialog and
  // from the preview alike, and leaves nothing in the folder.
  void aFailedPrintToAFileSaysWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<QString>("words");  // %1 the file
    for (bool preview : {false, true}) {
      const char* way = preview ? "the preview's print" : "the printer dialog";
      QTest::addRow("the folder is gone, %s", way) << "gone" << preview << "無法建立檔案 %1: 資料夾不存在";
      QTest::addRow("a folder the clerk may not write, %s", way)
          << "denied" << preview << "無法建立檔案 %1: 沒有寫入這個檔案或資料夾的權限";
      QTest::addRow("the name of a folder, %s", way) << "folder" << preview << "無法建立檔案 %1: 這個名稱是資料夾, 不是檔案";
    }
  }
  void aFailedPrintToAFileSaysWhy() {
    QFETCH(QString, kind);
    QFETCH(bool, fromPreview);
    QFETCH(QString, words);
    test::ScriptedResponder responder;
    QTemporaryDir root;
    const QString folder = root.filePath("列印");
    QVERIFY(QDir().mkpath(folder));
    const QString path = kind == "folder" ? folder : QDir(folder).filePath("list.pdf");
    if (kind == "gone") QVERIFY(QDir(folder).removeRecursively());
    printInto(path);
    Slips r(2);
    QString told;
    if (kind == "denied") {
      // The clerk may enter the folder and not write in it.
      QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ExeOther));
      QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
      {
        test::OrdinaryUser clerk;
        told = printAsTheClerk(responder, r, fromPreview);
      }
      QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner));
    } else {
      told = printAsTheClerk(responder, r, fromPreview);
    }
    QCOMPARE(told, words.arg(path));
    if (kind != "gone") QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QApplication::overrideCursor());
  }

  void aPrinterThatCannotStartIsAnError() {
    test::ScriptedResponder responder;
    printInto(dir_.filePath("no/such/folder/x.pdf"));
    HalfSheets r(1);
    QVERIFY_THROWS_EXCEPTION(Error, 列印報表(r, 列印方式::列印, false));
    QVERIFY(!QApplication::overrideCursor());
  }

  void aFailingRunRestoresThePointer() {
    Report r;
    r.setDataSource(db::connectionStringForFile(dir_.filePath("missing.mdb"), "x"), "SELECT 1");
    QVERIFY_THROWS_EXCEPTION(std::exception, 列印報表(r, 列印方式::預覽));
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(TestReportOutput)
#include "test_report_output.moc"
