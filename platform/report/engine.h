#pragma once
// The run of a layout (inside the report library only): rows → sections →
// pages of positioned texts, lines and boxes, written straight into the
// layout's document. A run goes in steps, one row at a time, so it can stop
// once enough pages are ready and go on later (Report::layOut).

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/db.h"
#include "platform/report/report.h"

namespace qn::report {

class Engine {
 public:
  explicit Engine(Report& r);
  ~Engine();

  // Fires ReportStart, opens the rows and begins the first page.
  void start();
  // Lays out one row (or, after the last, ends the run); false once the run is over.
  bool step();
  bool over() const { return over_; }
  // Pages complete whose texts are all final, from the first.
  int readyPages() const { return ready_; }
  // Rows of the run; a statement's are all read for it.
  int rowCount();
  // The row after the current one (see Report::nextValue); nullptr after the last.
  const QStringList* nextRow();

 private:
  // A summary field's running figures over its scope.
  struct Accumulator {
    Control* control = nullptr;
    int group = -1;        // Scope::Group: index of its group
    Scope scope = Scope::Report;
    int sourceColumn = -1; // summed column
    Control* sourceControl = nullptr;  // or summed Detail control
    double sum = 0;
    long count = 0;
    long instance = 0;     // which stretch of its scope the figures belong to
    bool closed = false;   // the stretch is complete
  };
  // A text printed before its figure is known: filled in when its scope
  // closes (a total), or when the run ends (the page count).
  struct Pending {
    size_t page;
    size_t text;
    const Control* control;
  };

  void loadData();
  bool nextRecord();
  void closeStatement();
  void prepareControls();
  void prepareAccumulators();
  void end();

  void startPage(bool first = false);
  void finishPage();
  void breakPage();
  void placeFixed(Section& s, bool atBottom);
  void flushPageStart();
  bool placeBody(Section& s, bool isDetail = false);
  void openGroup(size_t k);
  void closeGroup(size_t k);

  void bind(Section& s);
  void bindSummaries(Section& s);
  QString summaryText(Accumulator& a) const;
  void accumulate();
  int measure(Section& s);
  void layDown(Section& s, int top, int height);

  void resetScope(Scope scope, int group);
  void closeScope(Scope scope, int group);
  void settle(const Pending& p, const QString* text);
  // Fits a text of `c` laid down as `t` into its box (Control::fit).
  void fit(TextItem& t, const Control& c);
  void advanceReady();

  Report& r_;
  Document& doc_;
  std::vector<Report::GroupDef*> groups_;
  std::vector<bool> open_;
  std::vector<std::unique_ptr<Accumulator>> accs_;
  std::map<const Control*, Accumulator*> accOf_;
  std::map<std::pair<const Accumulator*, long>, QString> finals_;
  // Texts waiting for a total, by its accumulator and stretch; texts waiting
  // for the page count; how many texts of each page still wait.
  std::map<std::pair<const Accumulator*, long>, std::vector<Pending>> waiting_;
  std::vector<Pending> pageCountTexts_;
  std::vector<int> unsettled_;
  int finishedPages_ = 0;
  int ready_ = 0;
  bool over_ = false;

  // rows
  // A statement's rows are read on a thread of their own, a batch ahead of
  // the pages, while the pages are laid out here; a row is taken from them
  // by its number when its turn comes.
  std::shared_ptr<db::Rows> statementRows_;
  bool statementRow(int row, QStringList& values);
  db::Rows::Recent recent_;
  int taken_ = 0;                       // rows taken from the statement as they came
  int lookedAhead_ = -1;                // the row nextArrayRow_ holds, looked at before its turn
  int statementRowCount_ = -1;
  const db::RecordArray* rows_ = nullptr;
  QStringList nextArrayRow_;
  int row_ = -1;
  QStringList previous_;
  std::vector<int> groupColumns_;
  bool any_ = false;

  // the page being laid out
  int y_ = 0;
  int bodyBottom_ = 0;
  bool bodyContent_ = false;
  bool pendingBreak_ = false;
  int leftMargin_ = 0;
  size_t textsPerPage_ = 0, linesPerPage_ = 0;  // of the page before: room kept for the next
  // Page header and repeating group headers of the page: their place is kept
  // at once, their texts are taken when the page's first body section has
  // been formatted, so code of that section can fill them.
  struct Reserved {
    Section* section;
    int top;
    int height;
  };
  std::vector<Reserved> pageStart_;
};
}  // namespace qn::report
