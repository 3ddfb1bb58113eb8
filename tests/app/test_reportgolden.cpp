// The customer list and the unit-price list over one fixed database, compared
// with what the engine produced for them when these files were written: the
// page model (every page, every text with its box, font and fitted lines, every line and
// box) and the PDF (every word with its box, as poppler reads it back). Any
// change of the engine's speed-work must leave both exactly as they were.
//
// QUENLAC_WRITE_GOLDEN=1 writes the files anew into tests/app/golden instead of
// comparing; do that only for a change that is meant to alter the printouts.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/globals.h"
#include "customers/customerreports.h"
#include "platform/base/clock.h"
#include "platform/report/painter.h"
#include "prices/unitpricereport.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using report::Document;

namespace {

QString colour(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-"); }

QString styleName(report::LineStyle s) {
  switch (s) {
    case report::LineStyle::Dash: return QStringLiteral("dash");
    case report::LineStyle::Dot: return QStringLiteral("dot");
    case report::LineStyle::Solid: break;
  }
  return QStringLiteral("solid");
}

QString alignName(report::Align a) {
  switch (a) {
    case report::Align::Center: return QStringLiteral("center");
    case report::Align::Right: return QStringLiteral("right");
    case report::Align::Left: break;
  }
  return QStringLiteral("left");
}

QString rect(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// Everything the page model holds, one item to a line, in the model's order.
QString dumpModel(const Document& doc) {
  QString out;
  QTextStream s(&out);
  s << "title " << doc.title << " file " << doc.fileName << " pages " << doc.pageCount() << "\n";
  for (const report::Page& p : doc.pages) {
    s << "page " << p.number << " " << p.width << "x" << p.height
      << (p.orientation == report::Orientation::Landscape ? " landscape" : " portrait")
      << (p.customPaper ? " custom" : " default") << " margins " << p.leftMargin << "," << p.topMargin << ","
      << p.rightMargin << "," << p.bottomMargin << "\n";
    for (const report::TextItem& t : p.texts)
      s << "  text " << rect(t.rect) << " " << t.section << "/" << t.control << " " << t.fontName << " "
        << QString::number(t.fontSize) << (t.bold ? " bold" : "") << (t.italic ? " italic" : "")
        << (t.underline ? " underline" : "") << " " << alignName(t.align) << (t.wordWrap ? " wrap" : " single")
        << (t.vertical ? " vertical" : "") << (t.middle ? " middle" : "") << " " << colour(t.foreColor) << " "
        << colour(t.backColor) << " |" << t.text << "|" << (t.lines.isEmpty() ? QString() : " lines |" + t.lines.join('|') + "|")
        << "\n";
    for (const report::LineItem& l : p.lines)
      s << "  line " << l.line.x1() << "," << l.line.y1() << " " << l.line.x2() << "," << l.line.y2() << " "
        << l.section << "/" << l.control << " " << styleName(l.style) << " " << l.width << " " << colour(l.color) << "\n";
    for (const report::BoxItem& b : p.boxes)
      s << "  box " << rect(b.rect) << " " << b.section << "/" << b.control << " " << styleName(b.style) << " "
        << b.width << " " << colour(b.lineColor) << " " << colour(b.fillColor) << "\n";
  }
  return out;
}

// The PDF as poppler reads it: each page's size and every word with its box.
QString dumpPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("pdftotext failed");
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  QString out;
  static const QRegularExpression item(
      QStringLiteral(R"re(<page width="([^"]+)" height="([^"]+)">|<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" )re"
                     R"re(yMax="([^"]+)">([^<]*)</word>)re"));
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty())
      out += QStringLiteral("page %1x%2\n").arg(m.captured(1), m.captured(2));
    else
      out += QStringLiteral("  %1 %2 %3 %4 %5\n").arg(m.captured(3), m.captured(4), m.captured(5), m.captured(6), m.captured(7));
  }
  return out;
}

const QString kGoldenDir = QStringLiteral(QUENLAC_GOLDEN_DIR);

// Compares `actual` with the golden file `name`, or writes it when asked to.
void compareWithGolden(const QString& name, const QString& actual) {
  const QString path = kGoldenDir + QLatin1Char('/') + name;
  if (qEnvironmentVariableIntValue("QUENLAC_WRITE_GOLDEN") == 1) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(actual.toUtf8());
    return;
  }
  QFile f(path);
  QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
  const QStringList want = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  const QStringList got = actual.split(QLatin1Char('\n'));
  for (int i = 0; i < std::min(want.size(), got.size()); ++i)
    if (want[i] != got[i]) {
      QFile keep(QDir::temp().filePath(name));
      if (keep.open(QIODevice::WriteOnly | QIODevice::Truncate)) keep.write(actual.toUtf8());
      QFAIL(qPrintable(QStringLiteral("%1 line %2:\n  golden: %3\n  now:    %4\n(whole output in %5)")
                           .arg(name)
                           .arg(i + 1)
                           .arg(want[i], got[i], keep.fileName())));
    }
  QCOMPARE(got.size(), want.size());
}

}  // namespace

class TestReportGolden : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) missing");
  }

  // Eighty customers (three pages of the customer list, some addresses long
  // enough to wrap) and six unit-price lists: one over three pages, one
  // without lines, one of a single line, one filling a page exactly, one a
  // line over it, and one with empty and fractional prices.
  void init() {
    core::resetGlobals();
    db_ = std::make_unique<test::TempDatabase>();
    ui_ = std::make_unique<test::ScriptedResponder>();
    g連線字串 = db_->connectionString();
    g公司名稱 = QStringLiteral("晨光印刷加工股份有限公司");
    g列印起 = QStringLiteral("-9");
    g列印迄.clear();
    clock::set(QDateTime(QDate(2025, 3, 7), QTime(9, 30)));
    for (int i = 1; i <= 80; ++i) {
      const QString address = i % 7 == 0 ? QStringLiteral("新北市中和區中正路%1巷%2弄%3號之%4五樓後棟倉庫旁")
                                               .arg(i).arg(i % 13).arg(i * 3).arg(i % 5)
                                         : QStringLiteral("台北市大同區承德路%1號").arg(i);
      db_->execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[聯絡人],[電話1],[傳真號碼],[統一編號],[通訊地址]) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {QStringLiteral("G%1").arg(i, 4, 10, QChar('0')), QStringLiteral("客戶%1印刷").arg(i),
                    i % 3 ? QStringLiteral("王%1").arg(i) : QString(), QStringLiteral("02-2222%1").arg(i, 4, 10, QChar('0')),
                    i % 4 ? QStringLiteral("02-3333%1").arg(i, 4, 10, QChar('0')) : QString(),
                    QStringLiteral("%1").arg(12345600 + i), address});
    }
    const QStringList kinds = {"亮油", "霧膜", "亮膜", "UV", "局部UV"};
    auto list = [&](const QString& code, const QString& name, int lines) {
      test::insertRow(*db_, "單價資料", {{"客戶代號", code}, {"客戶簡稱", name}});
      for (int m = 0; m < lines; ++m)
        db_->execute("INSERT INTO [單價明細] ([種類],[尺寸],[面數],[單價],[單價底價],[基本價],[客戶代號]) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {kinds[m % kinds.size()], QStringLiteral("%1x%2").arg(20 + m).arg(30 + m / 2),
                      m % 2 ? "雙面" : "單面", 1.25 + m * 10.5, m % 3 ? QVariant(0.875 + m) : QVariant(), 300 + 1000 * m,
                      code});
    };
    list("G0001", "客戶1印刷", 45);
    list("G0002", "客戶2印刷", 0);
    list("G0003", "客戶3印刷", 1);
    list("G0004", "客戶4印刷", 20);
    list("G0005", "客戶5印刷", 21);
    test::insertRow(*db_, "單價資料", {{"客戶代號", "G0006"}, {"客戶簡稱", ""}});
    for (const auto& [kind, price] : {std::pair{"版費", QVariant(1234567.5)}, {"亮油", QVariant(0)}, {"霧膜", QVariant()},
                                      {"UV", QVariant(0.0025)}, {"局部UV", QVariant(-12.5)}})
      db_->execute("INSERT INTO [單價明細] ([種類],[尺寸],[面數],[單價],[單價底價],[基本價],[客戶代號]) "
                   "VALUES (?, '全開', '單面', ?, ?, NULL, 'G0006')",
                   {kind, price, price});
  }
  void cleanup() {
    clock::clear();
    ui_.reset();
    db_.reset();
  }

  void bothListsLayOutAndWriteAsBefore_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("customer list") << QStringLiteral("customerlist");
    QTest::newRow("unit-price list") << QStringLiteral("unitpricelist");
  }
  void bothListsLayOutAndWriteAsBefore() {
    QFETCH(QString, name);
    std::unique_ptr<report::Report> layout;
    if (name == QStringLiteral("customerlist")) layout = std::make_unique<customers::rpt客戶名冊資料表2>();
    else layout = std::make_unique<prices::rpt單價名冊資料表>();
    const Document& doc = layout->run();
    QVERIFY(doc.pageCount() >= 3);
    compareWithGolden(name + QStringLiteral(".model.txt"), dumpModel(doc));
    const QString pdf = dir_.filePath(name + QStringLiteral(".pdf"));
    report::writePdf(doc, pdf);
    compareWithGolden(name + QStringLiteral(".pdf.txt"), dumpPdf(pdf));
  }
};

QTEST_MAIN(TestReportGolden)
#include "test_reportgolden.moc"
