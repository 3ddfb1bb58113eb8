#pragma once
// The banded report engine. A layout is data: page set-up, sections and the
// controls in them, all in twips; code hooks are callbacks. A run reads the
// rows (a statement on the layout's own connection, an array handed in, or
// rows supplied by a callback), fires the events and produces the page model
// (pages.h). The page model is then previewed, printed or written to PDF
// (print.h, painter.h, preview.h).
//
// ── A layout ───────────────────────────────────────────────────────────────
// A layout is a class derived from Report; its constructor builds the sections
// and controls (this is its Initialize event) and sets the callbacks:
//
//   class rpt客戶名冊資料表2 : public qn::report::Report {
//    public:
//     rpt客戶名冊資料表2() {
//       page.printWidth = 10860;
//       page.setMargins(400, 400, 400, 1000);                 // left, top, right, bottom
//       setDataSource(g連線字串 + ";", 客戶名冊語法());        // its folder's store builds it
//
//       auto g = addGroup();                                   // no group column: one group
//       g.header.height = 2085;
//       g.header.repeatOnEveryPage = true;                     // the page heading
//       txt頁次 = &g.header.addField("txt頁次", {10080, 1440, 720, 270});
//       g.header.addLabel("Label1", "客戶名冊資料表", {3960, 540, 2970, 540})
//           .setFont("標楷體", 18).center();
//       g.header.addLine("Line1", {90, 1710, 10800, 1710}).setStyle(LineStyle::Dot);
//
//       detail().height = 375;
//       detail().addField("txt客戶代號", {90, 60, 990, 270}, "客戶代號");   // bound
//       detail().addField("txt建檔日期", {90, 330, 990, 270}, "建檔日期").setFormat("###/##/##");
//       detail().addField("txt全紙價格", {90, 600, 990, 270}, "全紙價格").hide();  // never prints
//
//       g.footer.height = 435;
//       g.footer.addSummary("txt筆數", {1170, 60, 540, 270}, Summary::Count);   // rows of the report
//
//       onReportStart = [this] { 頁數 = 0; };
//       g.header.onFormat = [this] { txt頁次->text = QString::number(++頁數); };
//       detail().onFormat = [this] {
//         if (value("客戶代號").isEmpty()) detail().cancel();  // this row does not print
//       };
//     }
//    private:
//     qn::report::Control* txt頁次;
//     int 頁數 = 0;
//   };
//
//   rpt客戶名冊資料表2 r;
//   const Document& doc = r.run();           // or: 列印報表(r, 列印方式::預覽)
//
// ── Sections ───────────────────────────────────────────────────────────────
// Every layout has ReportHeader, PageHeader, Detail, PageFooter and
// ReportFooter (height 0 until set: a section of height 0 prints nothing) and
// the groups it adds. They print in the order
//   ReportHeader (top of the first page), PageHeader (every page), GroupHeader1 … N,
//   Detail (once per row), GroupFooterN … 1, ReportFooter (after the last
//   row), PageFooter (bottom of every page).
// The first group added is the outermost. A group with a column starts again
// whenever that column's value changes from one row to the next (an outer
// group starting restarts the inner ones); a group without a column is one
// group over all rows. With no rows, group sections and Detail do not print.
// A section never splits: one that does not fit on the rest of the page
// begins a new page (PageFooter and the new page's PageHeader and repeating
// group headers print around the break). Controls whose top lies at or below
// the section's height do not print, so a Format event can shorten a section
// to leave out its lower part.
//
// ── Texts ──────────────────────────────────────────────────────────────────
// Every text shows whole inside its box (Control::fit, on unless a layout
// turns it off): broken into the lines the box has room for, else in a
// smaller size down to 7 points, a text too long even then cut cleanly at
// the box. A number ("$ 1,234,567", "-12.50") is never broken or cut: it
// stays on one line and only gets smaller, down to 5 points; the windows
// refuse a value too long for the boxes that print it. A text made smaller
// keeps the baseline of its own size, the line its neighbours stand on (in
// the middle of its box it stays in the middle). The page model carries the
// size, the lines drawn, how far below the box's top they stand and whether
// a text is a number (pages.h).
//
// ── Events, in the order they fire ────────────────────────────────────────
//   onReportStart     the run begins (set page set-up, reset counters)
//   onPageStart       before each page is begun; page set-up changed here
//                     (custom paper, margins) applies to that page
//   section.onFormat  before each print of the section, after its bound fields
//                     took the current row's values: read and set control texts
//                     (control.text), hide controls (control.visible), change
//                     the section's height, cancel() this print, set newPage
//   section.onBeforePrint  after the section has its place on the page
//   onReportEnd       after the last page
// Callbacks may throw; the run then ends and the exception reaches the caller.
// A run may also go page by page (start / layOut / finish below), as the
// preview runs it: the events fire in the same order either way.
//
// ── Data ───────────────────────────────────────────────────────────────────
//   setDataSource(connectionString, sql, params)   rows of a statement, read at
//       run time on a connection of the layout's own, row by row as the pages
//       need them; user values as params. The statement holds its read of the
//       file until its last row is read (the run's end at the latest), so
//       code of such a layout reads the database but never writes to it.
//   取得欲列印陣列資料(array)   rows of an array handed in (a qn::db::RecordArray,
//       indexed (field, row)); value(14) reads position 14 of the current row.
//   setFetchData(columns, fetch)   rows supplied one by one by code.
//   none of them: the Detail prints once, with no values.
// Bound fields take the column of their dataField (a name, or a position in
// digits for arrays); an unknown column ends the run with an Error.
//
// ── Summary fields ─────────────────────────────────────────────────────────
//   Summary::PageNumber  the current page number (頁次)
//   Summary::PageCount   the number of pages of the document
//   Summary::Count       rows (with dataField: rows where it is not empty)
//   Summary::Sum         sum of dataField: a data column, or else the text of
//                        the Detail control of that name (set by Format code)
// over a scope: Scope::Report, Scope::Group (the group of the section the
// control is in, or summaryGroup, e.g. "GroupHeader1"), Scope::Page. A summary
// shows the total of its scope wherever it stands (a group total in the group
// header too: it is filled in once the group is complete); setRunning() shows
// the total so far instead (running sums in Detail). Only rows whose Detail
// printed count.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/db/db.h"
#include "platform/report/pages.h"

namespace qn::report {

class Engine;

// A failure of a run (unknown column, unusable printer, file not writable);
// text() is the message for the user, detail() what the print server itself
// answered, for the administrator ("" when nothing).
class Error : public std::runtime_error, public TwoPartError {
 public:
  explicit Error(const QString& text, const QString& detail = {})
      : std::runtime_error(text.toStdString()), text_(text), detail_(detail) {}
  QString text() const { return text_; }
  QString words() const override { return text_; }
  QString detail() const override { return detail_; }

 private:
  QString text_;
  QString detail_;
};

// The smallest size a text is made to show whole in its box (Control::fit), points.
constexpr double kFitFloor = 7;
// The smallest size a number is made (digits stay legible far below a
// text's floor): a number is never broken or cut, only made smaller.
constexpr double kNumberFloor = 5;

// A list's value in its column `left` … `left + width`: 0.75 points (15
// twips) inside it on either side, so that the values of neighbouring columns
// stay 1.5 points apart.
inline QRect insideColumn(int left, int width, int top, int height) { return {left + 15, top, width - 30, height}; }

// Paper of the layouts that set none.
constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;

struct PageSetup {
  int printWidth = 0;  // width of every section; informative
  Orientation orientation = Orientation::Portrait;
  // Custom paper, portrait width × height in twips; 0 × 0 = the default paper (A4).
  int paperWidth = 0;
  int paperHeight = 0;
  int leftMargin = 1440, topMargin = 1440, rightMargin = 1440, bottomMargin = 1440;

  void setCustomPaper(int width, int height) { paperWidth = width, paperHeight = height; }
  void setMargins(int left, int top, int right, int bottom) {
    leftMargin = left, topMargin = top, rightMargin = right, bottomMargin = bottom;
  }
  bool customPaper() const { return paperWidth > 0 && paperHeight > 0; }
};

enum class ControlKind { Label, Field, Summary, Line, Box };
enum class Summary { None, PageNumber, PageCount, Count, Sum };
enum class Scope { Report, Group, Page };
enum class NewPage { None, Before, After, BeforeAfter };
enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

class Control {
 public:
  Control(ControlKind kind, QString name) : kind(kind), name(std::move(name)) {}

  ControlKind kind;
  QString name;
  QRect rect;        // left, top, width, height inside the section (lines: their bounding box)
  QLine line;        // lines: from and to inside the section
  QString text;      // a label's caption; a field's current text
  QString dataField; // bound fields: the column; summaries: what they sum or count
  QString format;    // output format (format.h), e.g. "###/##/##", "#,##0", "0.00"
  bool visible = true;  // false: never prints (code can still read and set its text)
  QString fontName = QStringLiteral("新細明體");  // "@新細明體": vertical writing
  double fontSize = 10;
  bool bold = false, italic = false, underline = false;
  Align align = Align::Left;
  bool wordWrap = true;   // long text breaks into lines inside the box
  bool canGrow = false;   // the box (and a canGrow section) grows to show all lines
  // The text shows whole inside its box, as painter.h's fitText has it:
  // broken into the lines the box has room for (wordWrap), else in a smaller
  // size down to fitFloor points; a text that does not fit even there is
  // cut cleanly at the box. A number only gets smaller, down to
  // kNumberFloor, on one line. The page model carries the size and lines used.
  // On for every text; off where a text is meant to run past its box.
  bool fit = true;
  double fitFloor = kFitFloor;
  bool middle = false;    // the text (its lines, or its one line) in the middle of the box's height
  QColor foreColor = Qt::black;
  QColor backColor;       // invalid = transparent
  Summary summary = Summary::None;
  Scope scope = Scope::Report;
  bool running = false;
  QString summaryGroup;
  LineStyle lineStyle = LineStyle::Solid;  // lines and box borders
  int lineWidth = 15;                      // twips (15 = one screen pixel)
  QColor fillColor;                        // boxes

  // Set-up helpers; each returns the control for chaining.
  Control& setFont(const QString& name, double size) { fontName = name, fontSize = size; return *this; }
  Control& setBold(bool on = true) { bold = on; return *this; }
  Control& setItalic(bool on = true) { italic = on; return *this; }
  Control& setUnderline(bool on = true) { underline = on; return *this; }
  Control& setAlign(Align a) { align = a; return *this; }
  Control& center() { return setAlign(Align::Center); }
  Control& right() { return setAlign(Align::Right); }
  Control& setFormat(const QString& f) { format = f; return *this; }
  Control& hide() { visible = false; return *this; }
  Control& setWordWrap(bool on) { wordWrap = on; return *this; }
  Control& grow(bool on = true) { canGrow = on; return *this; }
  Control& setFit(bool on, double floor = kFitFloor) { fit = on, fitFloor = floor; return *this; }
  Control& setMiddle(bool on = true) { middle = on; return *this; }
  Control& setColor(const QColor& c) { foreColor = c; return *this; }
  Control& setBackColor(const QColor& c) { backColor = c; return *this; }
  Control& setStyle(LineStyle s) { lineStyle = s; return *this; }
  Control& setLineWidth(int twips) { lineWidth = twips; return *this; }
  Control& setFill(const QColor& c) { fillColor = c; return *this; }
  Control& setScope(Scope s, const QString& group = {}) { scope = s, summaryGroup = group; return *this; }
  Control& setRunning(bool on = true) { running = on; return *this; }

 private:
  friend class Engine;
  int column_ = -1;      // bound column of the run
  int grownHeight_ = 0;  // height after growing, this print
};

class Section {
 public:
  Section(SectionKind kind, QString name) : kind(kind), name(std::move(name)) {}
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

  SectionKind kind;
  QString name;
  int height = 0;
  bool visible = true;       // false: does not print (its Format still fires)
  bool canGrow = false;      // grows with its growing controls
  bool keepTogether = false; // group headers: start a new page rather than stand alone at a page's foot
  bool repeatOnEveryPage = false;  // group headers: print again at the top of every page of the group
  NewPage newPage = NewPage::None;  // a page break before and/or after each print
  QString groupColumn;       // group headers: the column that starts a new group; "" = one group

  std::function<void()> onFormat;
  std::function<void()> onBeforePrint;

  // Inside onFormat: this one print of the section is left out.
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  Control& addLabel(const QString& name, const QString& caption, const QRect& rect);
  // A field bound to `dataField`, or unbound (its text set by code) when that is empty.
  Control& addField(const QString& name, const QRect& rect, const QString& dataField = {});
  Control& addSummary(const QString& name, const QRect& rect, Summary summary, const QString& dataField = {});
  Control& addLine(const QString& name, const QLine& line);
  Control& addBox(const QString& name, const QRect& rect);

  // The control of that name; throws Error when there is none.
  Control& control(const QString& name);
  Control* find(const QString& name);
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

 private:
  friend class Engine;
  Control& add(std::unique_ptr<Control> c);
  std::vector<std::unique_ptr<Control>> controls_;
  bool cancelled_ = false;
};

struct Group {
  Section& header;
  Section& footer;
};

class Report {
 public:
  Report();
  virtual ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  QString title;   // caption of the preview window; title of a PDF
  // The file a print to a file proposes, without ".pdf"; empty: the title.
  // Layouts that share a title (a list and a card) each name their own.
  QString fileName;
  PageSetup page;

  Section& reportHeader() { return *reportHeader_; }
  Section& pageHeader() { return *pageHeader_; }
  Section& detail() { return *detail_; }
  Section& pageFooter() { return *pageFooter_; }
  Section& reportFooter() { return *reportFooter_; }
  // GroupHeaderN / GroupFooterN, N = 1 for the first (outermost) group.
  Group addGroup(const QString& column = {});
  Group group(int n);
  int groupCount() const { return static_cast<int>(groups_.size()); }

  // The section or control of that name; throw Error when there is none.
  Section& section(const QString& name);
  Control& control(const QString& name);

  // ── data ──
  void setDataSource(const QString& connectionString, const QString& sql, const db::Params& params = {});
  // Hands the rows to print to the layout (a copy is kept); the array becomes
  // the layout's data, one Detail per row.
  virtual void 取得欲列印陣列資料(const db::RecordArray& rows);
  bool hasArray() const { return hasArray_; }
  const db::RecordArray& array() const { return array_; }
  // fetch(values) fills one row (values comes sized to columns, empty) and
  // returns true, or returns false when there are no more rows.
  void setFetchData(const QStringList& columns, std::function<bool(QStringList& values)> fetch);

  // ── events ──
  std::function<void()> onReportStart;
  std::function<void()> onPageStart;
  std::function<void()> onReportEnd;

  // ── during a run ──
  // The current row's value of a column ("" when absent), by name or position.
  QString value(const QString& column) const;
  QString value(int column) const;
  int recordIndex() const { return recordIndex_; }  // 0 for the first row
  // Inside Detail's events: the value of a column in the row after the
  // current one, nothing after the last row. A layout that looks ahead so
  // reads the very rows it prints, in the same read: a statement's next row
  // is read from it then (and laid out from what was read), not selected
  // again. Rows supplied by a callback have no look-ahead.
  std::optional<QString> nextValue(int column);
  std::optional<QString> nextValue(const QString& column);
  // -1 for fetched rows; asked during a run of a statement, it reads every
  // row there is at once (the count is known only then).
  int recordCount() const;
  int pageNumber() const { return pageNumber_; }    // the page being laid out

  // Lays the report out afresh and returns its page model (kept until the next run).
  const Document& run();

  // ── a run page by page (the preview) ──
  // start() begins a run: ReportStart fires, the rows are opened, nothing is
  // laid out yet. layOut(n) goes on until n pages are ready (or the run is
  // over) and returns true while the run goes on; finish() lays out the rest.
  // A ready page is complete and final: a page that shows a total still to
  // come (a group total in its header, the page count) is ready once that
  // total is known, so a layout that prints the page count on every page has
  // no page ready before the run ends. document() holds the pages laid out so
  // far; take only the ready ones. A callback that throws ends the run: the
  // exception reaches the caller of layOut and the document is left empty.
  // stop() abandons a run (the document is left empty). Asked from inside
  // the run (a callback, or a timer firing while a wait for the database
  // repaints the windows), layOut does nothing and stop takes effect once the
  // row in hand is laid out.
  //
  //   layout.start();
  //   layout.layOut(1);                 // the first page is ready
  //   while (layout.layOut(layout.readyPages() + 10)) { /* show what is ready */ }
  void start();
  bool layOut(int pages);
  void finish();
  void stop();
  bool running() const { return engine_ != nullptr; }
  int readyPages() const;
  // The statement a layout bound to one runs, and its parameters.
  QString statement() const { return sql_; }
  db::Params statementParams() const { return params_; }
  const Document& document() const { return document_; }

 private:
  friend class Engine;
  Section* makeSection(SectionKind kind, const QString& name);
  std::vector<Section*> allSections();

  std::unique_ptr<Section> reportHeader_, pageHeader_, detail_, pageFooter_, reportFooter_;
  struct GroupDef {
    std::unique_ptr<Section> header, footer;
  };
  std::vector<GroupDef> groups_;

  enum class Source { None, Statement, Array, Fetch } source_ = Source::None;
  QString connectionString_, sql_;
  db::Params params_;
  db::RecordArray array_;
  bool hasArray_ = false;
  QStringList fetchColumns_;
  std::function<bool(QStringList&)> fetch_;

  QStringList columns_;   // of the running data
  QHash<QString, int> columnIndex_;  // by the name in lower case, for value(name)
  QStringList current_;   // values of the current row
  int statementRowCount_ = -1;  // rows of the last run of a statement
  int recordIndex_ = -1;
  int pageNumber_ = 0;
  Document document_;
  std::unique_ptr<Engine> engine_;  // the run going on, if any
  bool laying_ = false;             // inside layOut
  bool stopWanted_ = false;         // stop() asked from inside layOut
};
}
