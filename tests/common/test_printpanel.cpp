// The print panel of the record window on a window of the tests' own: what it
// shows on entry, its options, the range it hands to the report, the company
// name it reads, its messages, the preview and the printer.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "platform/report/print.h"
#include "platform/report/report.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/common/testwindow.h"
#include "tests/support/disklimit.h"

using qn::common::RecordPrintPanel;
using qn::common::模式;
using qn::test::addRow;
using qn::test::press;
using qn::test::PreviewWatch;
using qn::test::TestWindow;
using qn::test::typeOver;

namespace {
// One sheet per row of 測試資料 in the print range, the company name on it.
class rpt測試 : public qn::report::Report {
 public:
  // The count runs on through the whole program, so a test that reads it sets it to 0 just before
  // the prints it counts.
  static inline int created = 0;
  rpt測試() {
    ++created;
    // The range is read from the globals while the layout is built, so g列印起 and g列印迄 must be set
    // before a report is made.
    const auto q = qn::common::列印範圍語法("測試資料", "代號", g列印起, g列印迄);
    setDataSource(g連線字串 + ";", q.sql, q.params);
    detail().height = 500;
    // A new page after each row makes the page count equal the row count, which is how the range
    // tests tell how many rows were printed.
    detail().newPage = qn::report::NewPage::After;
    detail().addField("txt代號", {0, 0, 1000, 300}, "代號");
    // Unlike 代號, the name is not bound to a column: it is g公司名稱 as it stands when the layout is
    // built. A later change of name needs a new report object.
    detail().addLabel("lbl公司", g公司名稱, {0, 300, 3000, 300});
  }
};

// Gives the window a panel with `reports` choices and returns a pointer the tests use but never
// delete. Each test calls it before the window is shown.
RecordPrintPanel* addPanel(TestWindow& w, int reports = 2) {
  RecordPrintPanel::Settings s;
  s.table = "測試資料";
  s.keyColumn = "代號";
  // Each entry holds a function that makes a report, not a report itself, so adding the panel
  // builds no layout and reads no range.
  for (int i = 0; i < reports; ++i)
    s.reports << RecordPrintPanel::報表{QString("報表%1").arg(i), [] { return std::make_unique<rpt測試>(); }};
  auto* panel = new RecordPrintPanel(s);
  w.設定列印面板(panel);
  return panel;
}

// Sends what the printer dialog prints into a PDF file at `path`.
void printInto(const QString& path) {
  // The path is captured by value because the setup runs later, when a print is made and this
  // function has long returned. It stays in force until cleanup() replaces it.
  qn::report::setPrinterSetup([path](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  });
}

// A file that cannot be opened gives the same empty result as an empty one, so a caller comparing
// contents must first check that there are some.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The panel marks its state by text colour, which the tests read here: red for the single key in
// use, blue for the chosen option, grey for the rest.
QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Types over a box as the clerk does; an empty text clears it.
void retype(QLineEdit* box, const QString& text) {
  // An empty text has no key to type over the old one, so that case selects everything and presses
  // Delete instead.
  if (!text.isEmpty()) return typeOver(box, text);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
}
}  // namespace

// Before each test, and each data row of one, init() sets up the same stock: keys A1, B2 and C3
// and one company row. Tests may therefore delete or change rows freely.
class TestPrintPanel : public QObject {
  Q_OBJECT

  qn::test::TestTables t;
  // Lives as long as the test object and is removed with it. The tests share the folder, so each
  // needs a file name of its own.
  QTemporaryDir dir_;

  // The window has to be active, not merely shown, because hasFocus() is true only inside the
  // active window.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // There is no WHERE clause, so this relies on init() having left a single company row.
  void setCompany(const QString& name) { t.db->execute("UPDATE [公司基本資料] SET [公司名稱] = ?", {name}); }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    // Has to come first: cleanup() drops t.ui after each test, and the tests use it without asking
    // whether it is there.
    t.begin();
    // Clearing before inserting leaves exactly one company row, whatever the test before did to
    // the table.
    t.db->execute("DELETE FROM [公司基本資料]");
    t.db->execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('Kestrova有限公司')");
    for (const char* c : {"A1", "B2", "C3"}) addRow(*t.db, c, QString("名") + c);
  }
  void cleanup() {
    t.ui.reset();
    // The setup is kept outside this object, so without this a later test would still print into
    // the last test's file.
    qn::report::setPrinterSetup({});
  }

  void enteringFillsTheRangeFromTheRecordOnScreen() {
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    // The window opens on the last key, so C3 is what entering 列印 must put in the label and the
    // from-box.
    QCOMPARE(w.目前代號(), QString("C3"));
    // A new panel: the first report, 列印全部, the single key in red.
    QVERIFY(p->sopt選擇報表[0]->isChecked());
    // The index is the condition used throughout: 0 prints the single record, 1 prints all, 2
    // prints the typed range.
    QVERIFY(p->sopt條件設定[1]->isChecked());
    QCOMPARE(textColour(p->lbl列印單筆), QColor(255, 0, 0));
    QCOMPARE(textColour(p->sopt條件設定[1]), QColor(0, 0, 255));
    QCOMPARE(textColour(p->sopt條件設定[0]), QColor(128, 128, 128));

    press(w, Qt::Key_F4);
    QCOMPARE(w.目前模式(), 模式::列印);
    QVERIFY(p->isVisible());
    QCOMPARE(p->lbl列印單筆->text(), QString("C3"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("C3"));
    // The to-box gets z repeated to the key length, ten here, so the range as filled runs from the
    // record on screen past the last of these keys.
    QCOMPARE(p->txt列印範圍[1]->text(), QString(10, 'z'));
    // Entering leaves the boxes open even though 列印全部 is chosen. They lock when option 0 or 1 is
    // clicked, or on entry when the panel sets 範圍鎖定.
    QVERIFY(!是否鎖定(p->txt列印範圍[0]));
    QVERIFY(!是否鎖定(p->txt列印範圍[1]));

    // The options keep the user's choice; the boxes are filled anew on every entry.
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    typeOver(p->txt列印範圍[1], "B");
    // The second entry starts from another record: the from-box must go from C3 to A1 and the
    // typed B must give way to the ten z again, while both choices stay.
    w.顯示所選資料("A1");
    press(w, Qt::Key_F4);
    QVERIFY(p->sopt條件設定[2]->isChecked());
    QVERIFY(p->sopt選擇報表[1]->isChecked());
    QCOMPARE(p->lbl列印單筆->text(), QString("A1"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("A1"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString(10, 'z'));
  }

  // The whole heading, with the billing name where a document carries it.
  void theCompanyHeading() {
    // The blanks stored around the values check the trimming: ' 甲請款 ' must come back as 甲請款, and
    // '台北市 ' without its last blank.
    t.db->execute("UPDATE [公司基本資料] SET [請款名稱] = ' 甲請款 ', [公司地址] = '台北市 ', [電話] = '02-1', [傳真] = '02-2'");
    qn::db::Connection c(g連線字串);
    qn::common::取得公司抬頭(c, true);
    QCOMPARE((QStringList{g公司名稱, g公司地址, g公司電話, g公司傳真}), (QStringList{"甲請款", "台北市", "02-1", "02-2"}));
    qn::common::取得公司抬頭(c, false);
    QCOMPARE(g公司名稱, QString("Kestrova有限公司"));
    t.db->execute("DELETE FROM [公司基本資料]");
    // A missing company row is an error, not an empty heading. The panel relies on this to stop a
    // print, as withoutCompanyDataNothingPrints shows.
    QVERIFY_THROWS_EXCEPTION(qn::db::Error, qn::common::取得公司抬頭(c, false));
  }

  // A window that prints by itself: its print runs instead of a report, the
  // panel opens on 列印單筆 and entering 列印 locks the range boxes.
  void aWindowThatPrintsByItself() {
    TestWindow w;
    QStringList prints;
    // Declared before the panel is made because the print function captures it by reference. That
    // function runs on a click, when p already points to the panel.
    RecordPrintPanel* p = nullptr;
    p = new RecordPrintPanel({.table = "測試資料",
                              .keyColumn = "代號",
                              .列印 = [&] { prints << p->列印動作() + ":" + QString::number(p->條件設定()); },
                              .預設條件 = 0,
                              .範圍鎖定 = true});
    w.設定列印面板(p);
    open(w);
    QVERIFY(p->sopt條件設定[0]->isChecked());
    press(w, Qt::Key_F4);
    QCOMPARE(p->txt列印範圍[0]->text(), QString("C3"));
    QVERIFY(是否鎖定(p->txt列印範圍[0]) && 是否鎖定(p->txt列印範圍[1]));
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QVERIFY(!是否鎖定(p->txt列印範圍[0]) && !是否鎖定(p->txt列印範圍[1]));
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    // Each entry joins the action and the condition, so 預覽列印:2 shows that the panel had set both
    // before it called the window's print.
    QCOMPARE(prints, (QStringList{"預覽列印:2", "列印:2"}));
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(t.ui->printerRequests(), 0);
  }

  // A panel may name its report choice and turn the range boxes' letters to upper case.
  void itsOwnCaptionAndUpperCase() {
    TestWindow w;
    RecordPrintPanel::Settings s;
    s.table = "測試資料";
    s.keyColumn = "代號";
    s.reports = {{"甲", [] { return std::make_unique<rpt測試>(); }}, {"乙", [] { return std::make_unique<rpt測試>(); }}};
    s.reportCaption = "選擇印表機";
    s.預設條件 = 0;
    s.upperCaseRange = true;
    auto* p = new RecordPrintPanel(s);
    w.設定列印面板(p);
    open(w);
    press(w, Qt::Key_F4);
    QCOMPARE(p->Label22->text(), QString("選擇印表機"));
    QVERIFY(p->sopt條件設定[0]->isChecked());
    QCOMPARE(textColour(p->sopt條件設定[0]), QColor(0, 0, 255));
    QCOMPARE(textColour(p->lbl列印單筆), QColor(255, 0, 0));
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    // With upperCaseRange the typed a1 becomes A1. Without it the box keeps a1, as
    // rangeOptionsLockAndOpenTheBoxes checks.
    typeOver(p->txt列印範圍[0], "a1");
    QCOMPARE(p->txt列印範圍[0]->text(), QString("A1"));
  }

  // The upper bound follows the window's key length and is no fixed text: a length of 4 gives four
  // z, the usual test settings give ten.
  void theToBoxTakesTheKeyBoxLength() {
    auto s = qn::test::testSettings();
    s.keyLength = 4;
    TestWindow w(s);
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzz"));
  }

  // Clicks through the conditions in the order 2, 0, 1, 2, so that the boxes are seen to lock
  // under both other options and to open again with their text kept.
  void rangeOptionsLockAndOpenTheBoxes() {
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QVERIFY(p->txt列印範圍[0]->hasFocus());
    typeOver(p->txt列印範圍[0], "a1");  // not turned to upper case
    QCOMPARE(p->txt列印範圍[0]->text(), QString("a1"));
    QCOMPARE(textColour(p->lbl列印單筆), QColor(128, 128, 128));
    QCOMPARE(p->lbl列印單筆->palette().color(QPalette::Window), QColor(192, 192, 192));

    QTest::mouseClick(p->sopt條件設定[0], Qt::LeftButton);
    QVERIFY(是否鎖定(p->txt列印範圍[0]) && 是否鎖定(p->txt列印範圍[1]));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("a1"));  // locking keeps the text
    QCOMPARE(textColour(p->lbl列印單筆), QColor(255, 0, 0));
    QCOMPARE(textColour(p->sopt條件設定[0]), QColor(0, 0, 255));
    QCOMPARE(textColour(p->sopt條件設定[2]), QColor(128, 128, 128));

    QTest::mouseClick(p->sopt條件設定[1], Qt::LeftButton);
    QVERIFY(是否鎖定(p->txt列印範圍[0]) && 是否鎖定(p->txt列印範圍[1]));
    QCOMPARE(textColour(p->lbl列印單筆), QColor(128, 128, 128));

    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QVERIFY(!是否鎖定(p->txt列印範圍[0]) && !是否鎖定(p->txt列印範圍[1]));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("a1"));

    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    QCOMPARE(textColour(p->sopt選擇報表[1]), QColor(0, 0, 255));
    QCOMPARE(textColour(p->sopt選擇報表[0]), QColor(128, 128, 128));
  }

  // The range handed to the report and the rows it then prints.
  void previewPrintsTheChosenRange_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("from");  // typed over the panel's own text unless "="
    QTest::addColumn<QString>("to");
    // start and end are what g列印起 and g列印迄 must hold after the click. A page count of 0 means that
    // the message appears and no preview opens.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("pages");
    // For a single record the start holds the marker -8 and the end holds the key. For all records
    // it holds -9 and the end is empty. The x and y in the boxes must not get through.
    QTest::newRow("the record on screen") << 0 << "x" << "y" << "-8" << "C3" << 1;
    QTest::newRow("all") << 1 << "x" << "y" << "-9" << "" << 3;
    QTest::newRow("range as filled") << 2 << "=" << "=" << "C3" << "zzzzzzzzzz" << 1;
    // Two pages show that case is ignored in the comparison: A1 and B2 lie within A1 to b2, C3
    // does not. By character code C3 would come before b2 and make three.
    QTest::newRow("typed range, blanks trimmed") << 2 << " A1 " << "b2" << "A1" << "b2" << 2;
    QTest::newRow("empty from-key") << 2 << "" << "=" << "" << "zzzzzzzzzz" << 3;
    // An empty to-key is not an open end: nothing lies between A1 and an empty text. An empty
    // from-key, in the row above, does let every row in.
    QTest::newRow("emptied to-key") << 2 << "A1" << "" << "A1" << "" << 0;
    QTest::newRow("from after to") << 2 << "C3" << "A1" << "C3" << "A1" << 0;
    // The quote must reach the statement as plain text. It sorts before the digits, so A1 lies
    // after A' while B2 already lies after B', which leaves one row.
    QTest::newRow("a quote in the key") << 2 << "A'" << "B'" << "A'" << "B'" << 1;
  }
  void previewPrintsTheChosenRange() {
    QFETCH(int, option);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, pages);
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    QTest::mouseClick(p->sopt條件設定[option], Qt::LeftButton);
    // Typing works only under option 2, where the boxes are open. The other options lock them, so
    // there the text is set directly.
    if (option == 2) {
      if (from != "=") retype(p->txt列印範圍[0], from);
      if (to != "=") retype(p->txt列印範圍[1], to);
    } else {
      p->txt列印範圍[0]->setText(from);  // ignored by the other options
      p->txt列印範圍[1]->setText(to);
    }
    rpt測試::created = 0;
    // Made before the click so that it is already watching when the preview opens.
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(p->列印動作(), QString("預覽列印"));
    QCOMPARE(g列印起, start);
    QCOMPARE(g列印迄, end);
    if (pages == 0) {
      QCOMPARE(preview.opened, 0);
      // No layout is built for an empty range, so the panel must look for rows before it calls the
      // report's function.
      QCOMPARE(rpt測試::created, 0);
      QCOMPARE(t.ui->texts(), QStringList({"查無任何資料!"}));
      QCOMPARE(t.ui->lastTitle(), QString("訊息"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    } else {
      QCOMPARE(preview.opened, 1);
      QCOMPARE(preview.pages, pages);
      QVERIFY(t.ui->texts().isEmpty());
    }
    // Checked after both outcomes: a wait cursor left behind by either path would stay over the
    // whole application.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.目前模式(), 模式::列印);
  }

  void singleRecordOnAnEmptyTableFindsNothing() {
    t.db->execute("DELETE FROM [測試資料]");
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    // Drops anything said while the window opened on an empty table, so that the list compared
    // below holds the print's message alone.
    t.ui->clear();
    press(w, Qt::Key_F4);
    QCOMPARE(p->lbl列印單筆->text(), QString());
    QTest::mouseClick(p->sopt條件設定[0], Qt::LeftButton);
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 0);
    QCOMPARE(t.ui->texts(), QStringList({"查無任何資料!"}));
  }

  void theCompanyNameIsReadBeforeEveryPrintAndTheLayoutMadeAnew() {
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    QString heading;
    // The name is noted at the moment the preview shows, which proves it was read before the print
    // and not after.
    PreviewWatch preview([&](qn::report::PreviewWindow&) { heading = g公司名稱; });
    rpt測試::created = 0;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(heading, QString("Kestrova有限公司"));
    QCOMPARE(preview.pages, 3);

    // The name changes while the panel stays in 列印, so the second preview can show it only if the
    // panel reads it again for each print. The blanks must be trimmed.
    setCompany("  新名稱公司  ");
    QTest::mouseClick(p->sopt條件設定[0], Qt::LeftButton);
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(heading, QString("新名稱公司"));
    QCOMPARE(preview.opened, 2);
    QCOMPARE(preview.pages, 1);
    QCOMPARE(rpt測試::created, 2);
  }

  void withoutCompanyDataNothingPrints() {
    t.db->execute("DELETE FROM [公司基本資料]");
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    // A name left over from an earlier print is planted here. The panel must stop with an error
    // and not print under the old name.
    g公司名稱 = "舊的";
    rpt測試::created = 0;
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 0);
    // The company name is read before the report is made, so a failure there leaves no layout
    // built.
    QCOMPARE(rpt測試::created, 0);
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QVERIFY(!t.ui->lastText().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.目前模式(), 模式::列印);
  }

  void aFailingReportIsReportedUnderItsTitle() {
    TestWindow w;
    RecordPrintPanel::Settings s;
    s.table = "測試資料";
    s.keyColumn = "代號";
    s.reports << RecordPrintPanel::報表{"壞報表", [] {
      auto r = std::make_unique<qn::report::Report>();
      // The panel's own look for rows succeeds, since 測試資料 has three. The failure comes from the
      // report's statement, after the report has been made.
      r->setDataSource(g連線字串, "SELECT * FROM [沒有這個表]");
      return r;
    }};
    auto* p = new RecordPrintPanel(s);
    w.設定列印面板(p);
    open(w);
    press(w, Qt::Key_F4);
    QVERIFY(!p->sopt選擇報表[0]->isVisible());  // one report: no choice
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 0);
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(t.ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    // The clerk sees the general sentence, while the database engine's own words are kept apart in
    // the detail.
    QCOMPARE(t.ui->messages().last().detail, QString("no such table: 沒有這個表"));
    QVERIFY(!QApplication::overrideCursor());
  }

  void printGoesThroughThePrinterDialog() {
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    const QString path = dir_.filePath("panel.pdf");
    printInto(path);
    PreviewWatch preview;
    // First the dialog is cancelled: it was asked for once, yet no file may appear and no message
    // is shown. Then it is accepted and the file is written.
    t.ui->answerPrinter(false);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(p->列印動作(), QString("列印"));
    QVERIFY2(t.ui->printerRequests() == 1, qPrintable(t.ui->texts().join("|")));
    QVERIFY(!QFile::exists(path));

    t.ui->answerPrinter(true);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(t.ui->printerRequests(), 2);
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(preview.opened, 0);
    QVERIFY(t.ui->texts().isEmpty());
  }

  // A print to a file that the disk cannot take whole: the clerk is told
  // under the panel's error title, and the file printed there before stays
  // as it was.
  void aPrintToAFileTheDiskCannotTakeIsReported() {
    TestWindow w;
    RecordPrintPanel* p = addPanel(w);
    open(w);
    press(w, Qt::Key_F4);
    const QString path = dir_.filePath("kept.pdf");
    printInto(path);
    t.ui->answerPrinter(true);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QVERIFY2(t.ui->texts().isEmpty(), qPrintable(t.ui->texts().join("|")));
    const QByteArray before = bytesOf(path);
    // Makes sure the first print really gave a PDF. Two empty results would otherwise count as
    // unchanged at the end.
    QVERIFY(before.startsWith("%PDF"));

    t.ui->answerPrinter(true);
    {
      // Half the size of the first print cannot hold the same report again: if that took 20000
      // bytes, the limit is 10000. The block ends the limit before the results are checked.
      qn::test::DiskLimit full(before.size() / 2);
      QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    }
    QCOMPARE(t.ui->printerRequests(), 2);
    QCOMPARE(t.ui->texts(), QStringList({"寫入檔案 " + path + " 失敗: 檔案超過這個帳號可寫入的檔案大小上限"}));
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    // Compared byte for byte, so neither a shortened file nor an emptied one would pass.
    QCOMPARE(bytesOf(path), before);
    QVERIFY(!QApplication::overrideCursor());
  }
};

// Supplies a main() with a QApplication, which widgets need. The .moc file is included after it
// because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestPrintPanel)
#include "test_printpanel.moc"
