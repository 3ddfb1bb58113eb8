// The run of a layout: rows → sections → pages of positioned texts, lines and boxes.

#include "platform/report/engine.h"

#include <QFontMetricsF>
#include <limits>

#include "platform/base/units.h"
#include "platform/report/format.h"
#include "platform/report/painter.h"

namespace qn::report {

// Turns a report's rows into pages of placed items, one row per step, and lets the report stop
// between rows. Starting prepares columns and totals and opens the first page; each step then
// fetches a row, closes and opens the groups that changed and places the detail, until the closing
// step prints the last footers. A section goes through binding, its format event, measuring, its
// before-print event and laying down, in that order. Totals printed before they are known are
// noted by page and text index and filled in later, and a page counts as ready only when it and
// those before it wait for nothing. The Report methods at the end own the engine and guard against
// calls from inside a run.
Engine::Engine(Report& r) : r_(r), doc_(r.document_) {}
Engine::~Engine() = default;

// ── data ──

void Engine::loadData() {
  Report& r = r_;
  r.columns_.clear();
  r.current_.clear();
  rows_ = nullptr;
  switch (r.source_) {
    case Report::Source::Statement:
      // Read as the pages need them: the first page does not wait for the last row.
      statementRows_ = db::readInBatches(r.connectionString_, r.sql_, r.params_);
      r.columns_ = statementRows_->names();
      break;
    case Report::Source::Array:
      rows_ = &r.array_;
      r.columns_ = rows_->names();
      break;
    case Report::Source::Fetch: r.columns_ = r.fetchColumns_; break;
    case Report::Source::None: break;
  }
  // Names looked up by code on every row find their column at once; the
  // first of two equal names wins, as a search from the left would.
  r.columnIndex_.clear();
  for (int i = r.columns_.size(); i-- > 0;) r.columnIndex_.insert(r.columns_[i].toLower(), i);
  // A name asked as the column spells it (nearly always) is found as it
  // stands, without a lowered copy; it leads where its lowered form leads.
  for (const QString& name : std::as_const(r.columns_)) r.columnIndex_.insert(name, r.columnIndex_.value(name.toLower()));
}

void Engine::closeStatement() { statementRows_.reset(); }

// Row `row` of the statement once it is read; false past the last row. A
// reading that failed before the row fails here. A value met lately in its
// column is not made again.
bool Engine::statementRow(int row, QStringList& values) {
  if (!statementRows_) return false;
  if (statementRows_->waitFor(row) <= row) {
    // Too few rows means either the end or a broken reading, so the failure is looked at first;
    // otherwise an error would pass for a shorter list.
    if (auto e = statementRows_->failure()) throw *e;
    return false;
  }
  statementRows_->row(row, values, &recent_);
  return true;
}

// Without a source the report still has one row, its single detail. Fetched rows cannot be counted
// ahead, hence -1.
int Engine::rowCount() {
  switch (r_.source_) {
    case Report::Source::None: return 1;
    case Report::Source::Fetch: return -1;
    case Report::Source::Array: return r_.array_.rowCount();
    case Report::Source::Statement: break;
  }
  // Once nextRecord has met the end, the count is stored and the statement closed, so later calls
  // answer from the stored number.
  if (statementRowCount_ < 0 && statementRows_) {
    // The count is known once every row is read.
    statementRows_->waitForAll();
    if (auto e = statementRows_->failure()) throw *e;
    statementRowCount_ = statementRows_->rowCount();
  }
  return std::max(0, statementRowCount_);
}

// The result points at a buffer of the engine: the next look ahead or the next record changes its
// contents, so callers must not keep it.
const QStringList* Engine::nextRow() {
  switch (r_.source_) {
    case Report::Source::None:
    case Report::Source::Fetch: return nullptr;
    case Report::Source::Array:
      if (!rows_ || row_ + 1 >= rows_->rowCount()) return nullptr;
      nextArrayRow_ = rows_->row(row_ + 1);
      return &nextArrayRow_;
    case Report::Source::Statement: break;
  }
  // `taken_` is the number of the first row not yet taken. With two rows taken, row 2 is read here
  // once; a second call finds `lookedAhead_` equal to 2 and returns the same buffer.
  if (lookedAhead_ != taken_) {
    if (!statementRow(taken_, nextArrayRow_)) return nullptr;
    lookedAhead_ = taken_;
  }
  return &nextArrayRow_;
}

// Makes the next row current and keeps the one before in `previous_`, which step compares to find
// group changes. After the swap `current_` holds stale values, so each source must overwrite it or
// report that there is no row.
bool Engine::nextRecord() {
  Report& r = r_;
  ++row_;
  // The row laid out last becomes the previous one; the current list's
  // storage is used again for the next row's values.
  if (any_) previous_.swap(r.current_);
  bool more = true;
  switch (r.source_) {
    case Report::Source::None:
      more = row_ == 0;
      if (more) r.current_.clear();
      break;
    case Report::Source::Fetch: {
      QStringList values;
      // The callback gets one empty string per column, so it can assign by position; a list it
      // leaves shorter is filled up again before use.
      for (int i = 0; i < r.columns_.size(); ++i) values << QString();
      more = r.fetch_ && r.fetch_(values);
      if (!more) break;
      while (values.size() < r.columns_.size()) values << QString();
      r.current_ = values;
      break;
    }
    case Report::Source::Array: {
      more = rows_ && row_ < rows_->rowCount();
      if (more) r.current_ = rows_->row(row_);
      break;
    }
    case Report::Source::Statement:
      if (lookedAhead_ == taken_) {
        // The row looked at before its turn is taken as it was read.
        r.current_.swap(nextArrayRow_);
        lookedAhead_ = -1;
        ++taken_;
      } else if (statementRow(taken_, r.current_)) {
        ++taken_;
      } else {
        more = false;
        // At the end the rows taken are all the rows there are. The number is kept before the
        // statement closes, since rowCount can no longer ask it afterwards.
        if (statementRowCount_ < 0) statementRowCount_ = taken_;
        closeStatement();
      }
      break;
  }
  if (!more) {
    // No row: the last one stays current (the closing footers read it).
    if (any_) r.current_ = previous_;
    return false;
  }
  r.recordIndex_ = row_;
  return true;
}

namespace {
// Finds a column by name without regard to case, then by zero-based number: "2" means the third
// column unless a column is itself named "2". Returns -1 when neither fits.
int columnIndex(const QStringList& columns, const QString& name) {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  bool digits = false;
  int n = name.toInt(&digits);
  if (digits && n >= 0 && n < columns.size()) return n;
  return -1;
}
}

void Engine::prepareControls() {
  bool haveData = r_.source_ != Report::Source::None;
  for (Section* s : r_.allSections())
    for (auto& c : s->controls_) {
      // Found anew for each run, as the columns may differ. A field left at -1 keeps the text it
      // has, because bind passes over it.
      c->column_ = -1;
      if (c->kind != ControlKind::Field || c->dataField.isEmpty()) continue;
      c->column_ = columnIndex(r_.columns_, c->dataField);
      if (c->column_ < 0 && haveData)
        throw Error(QStringLiteral("報表欄位「%1」找不到資料欄「%2」").arg(c->name, c->dataField));
    }
}

void Engine::prepareAccumulators() {
  accs_.clear();
  accOf_.clear();
  for (Section* s : r_.allSections())
    for (auto& c : s->controls_) {
      if (c->kind != ControlKind::Summary || (c->summary != Summary::Count && c->summary != Summary::Sum)) continue;
      auto a = std::make_unique<Accumulator>();
      a->control = c.get();
      a->scope = c->scope;
      if (a->scope == Scope::Group) {
        // A named group is matched by its header's or footer's name; without a name, the group
        // whose header or footer holds the control is meant.
        int g = -1;
        for (size_t k = 0; k < groups_.size(); ++k) {
          const QString& target = c->summaryGroup;
          if (!target.isEmpty() ? (groups_[k]->header->name == target || groups_[k]->footer->name == target)
                                : (groups_[k]->header.get() == s || groups_[k]->footer.get() == s))
            g = static_cast<int>(k);
        }
        // An unnamed group total outside any group's own sections, in the detail for instance,
        // belongs to the innermost group.
        if (g < 0 && c->summaryGroup.isEmpty() && !groups_.empty()) g = static_cast<int>(groups_.size()) - 1;
        if (g < 0 && !c->summaryGroup.isEmpty())
          throw Error(QStringLiteral("報表欄位「%1」的群組「%2」不存在").arg(c->name, c->summaryGroup));
        // Reached with -1 only when no group was named and the report has none; the total then
        // runs over the whole report.
        if (g < 0) a->scope = Scope::Report;
        a->group = g;
      }
      if (!c->dataField.isEmpty()) {
        // A data column wins over a detail control of the same name.
        a->sourceColumn = columnIndex(r_.columns_, c->dataField);
        if (a->sourceColumn < 0) a->sourceControl = r_.detail_->find(c->dataField);
        if (a->sourceColumn < 0 && !a->sourceControl)
          throw Error(QStringLiteral("報表欄位「%1」找不到資料欄「%2」").arg(c->name, c->dataField));
      }
      // The plain pointer is taken before the move empties `a`; it stays good because the
      // accumulator itself does not move when `accs_` grows.
      accOf_[c.get()] = a.get();
      accs_.push_back(std::move(a));
    }
}

// Begins a new stretch of the scope. The raised instance number keeps stretches apart in `finals_`
// and `waiting_`, so a text waiting for one group's total is never given the next group's.
void Engine::resetScope(Scope scope, int group) {
  for (auto& a : accs_)
    if (a->scope == scope && (scope != Scope::Group || a->group == group)) {
      a->sum = 0;
      a->count = 0;
      ++a->instance;
      a->closed = false;
    }
}

// Fixes the totals of a scope. Callers do this before placing the scope's footer, so that the
// footer prints the final figure at once instead of waiting for it.
void Engine::closeScope(Scope scope, int group) {
  for (auto& a : accs_)
    if (a->scope == scope && (scope != Scope::Group || a->group == group) && !a->closed) {
      a->closed = true;
      const std::pair<const Accumulator*, long> key{a.get(), a->instance};
      const QString& text = finals_[key] = summaryText(*a);
      // Texts that showed this total before it was known take it now.
      if (auto w = waiting_.find(key); w != waiting_.end()) {
        for (const Pending& p : w->second) settle(p, &text);
        waiting_.erase(w);
        advanceReady();
      }
    }
}

QString Engine::summaryText(Accumulator& a) const {
  double v = a.control->summary == Summary::Count ? static_cast<double>(a.count) : a.sum;
  QString text = db::numberText(v);
  return a.control->format.isEmpty() ? text : formatValue(text, a.control->format);
}

namespace {
// Control texts may carry their print format, so separators go first: "$1,234.5" is read as
// "1234.5".
double numberOf(const QString& text) {
  QString t = text;
  t.remove(',');
  t.remove('$');
  return db::val(t.trimmed());
}
}

// Called once for each detail placed, after its before-print event, so a summed control gives the
// text that event left in it.
void Engine::accumulate() {
  for (auto& a : accs_) {
    QString v;
    bool hasSource = a->sourceColumn >= 0 || a->sourceControl;
    if (a->sourceColumn >= 0) v = r_.value(a->sourceColumn);
    else if (a->sourceControl) v = a->sourceControl->text;
    // Without a source each row counts; with one, only rows whose value is not blank.
    if (!hasSource || !v.trimmed().isEmpty()) ++a->count;
    if (a->control->summary == Summary::Sum) a->sum += numberOf(v);
  }
}

// ── binding and measuring ──

void Engine::bind(Section& s) {
  for (auto& c : s.controls_)
    if (c->kind == ControlKind::Field && c->column_ >= 0) c->text = formatValue(r_.value(c->column_), c->format);
  bindSummaries(s);
}

void Engine::bindSummaries(Section& s) {
  for (auto& c : s.controls_) {
    if (c->kind != ControlKind::Summary) continue;
    // The page count is not known yet, so the current page number stands in for it until the run
    // ends.
    if (c->summary == Summary::PageNumber || c->summary == Summary::PageCount)
      c->text = QString::number(r_.pageNumber_);
    else if (Accumulator* a = accOf_.count(c.get()) ? accOf_[c.get()] : nullptr) {
      // A running total shows the figure so far even after its scope has closed; the others take
      // the final text once there is one, and a provisional one before.
      auto f = finals_.find({a, a->instance});
      c->text = (!c->running && f != finals_.end()) ? f->second : summaryText(*a);
    }
  }
}

// Returns the height the section needs, never less than its designed height, and leaves each
// control's own height in `grownHeight_` for layDown.
int Engine::measure(Section& s) {
  int h = s.height;
  for (auto& c : s.controls_) {
    c->grownHeight_ = c->rect.height();
    if (!s.canGrow || !c->canGrow || !c->visible || c->text.isEmpty() || c->rect.top() >= s.height) continue;
    if (c->kind == ControlKind::Line || c->kind == ControlKind::Box || fonts::isVertical(c->fontName)) continue;
    // Metrics of a font one twip to the pixel measure in twips directly.
    QFont f(fonts::family(c->fontName));
    // A point is 20 twips, so a 12-point font is set to 240 pixels and its metrics come out in
    // twips.
    f.setPixelSize(std::max(1, qRound(c->fontSize * 20)));
    f.setBold(c->bold);
    f.setItalic(c->italic);
    QFontMetricsF m(f);
    int flags = Qt::AlignTop | (c->wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    // The box is as wide as the control and practically endless in height, so only the width
    // decides where lines wrap.
    QRectF need = m.boundingRect(QRectF(0, 0, c->rect.width(), 1e9), flags, c->text);
    int needed = static_cast<int>(std::ceil(need.height()));
    if (needed > c->grownHeight_) c->grownHeight_ = needed;
    // A control at 100 that grows to 500 makes the section at least 600 high. Controls below it
    // are not moved.
    h = std::max(h, c->rect.top() + c->grownHeight_);
  }
  return h;
}

void Engine::layDown(Section& s, int top, int height) {
  Page& page = doc_.pages.back();
  const int left = leftMargin_;
  for (auto& cp : s.controls_) {
    Control& c = *cp;
    if (!c.visible || c.rect.top() >= height) continue;
    switch (c.kind) {
      case ControlKind::Line:
        page.lines.push_back(LineItem{c.line.translated(left, top), c.name, s.name, c.lineStyle, c.lineWidth,
                                      c.foreColor});
        break;
      case ControlKind::Box:
        page.boxes.push_back(
            BoxItem{c.rect.translated(left, top), c.name, s.name, c.lineStyle, c.lineWidth, c.foreColor, c.fillColor});
        break;
      default: {
        Accumulator* a = c.kind == ControlKind::Summary && accOf_.count(&c) ? accOf_[&c] : nullptr;
        // A total that is not running waits as long as its stretch is open; once closed, its text
        // is already final.
        bool deferred = c.summary == Summary::PageCount || (a && !c.running && !a->closed);
        // An empty text is left out, unless it has a background to paint or waits for a figure,
        // which needs a placed text to go into.
        if (c.text.isEmpty() && !deferred && !c.backColor.isValid()) break;
        // Made in its place at once: a long list writes a million of them.
        page.texts.emplace_back(QRect(c.rect.left() + left, c.rect.top() + top, c.rect.width(),
                                      s.canGrow && c.canGrow ? c.grownHeight_ : c.rect.height()),
                                c.text, c.name, s.name, c.fontName, c.fontSize, c.bold, c.italic, c.underline, c.align,
                                c.wordWrap, fonts::isVertical(c.fontName), c.foreColor, c.backColor);
        fit(page.texts.back(), c);
        if (deferred) {
          // Indices rather than pointers, because the pages and texts move in memory as their
          // vectors grow.
          const Pending p{doc_.pages.size() - 1, page.texts.size() - 1, &c};
          if (a) waiting_[{a, a->instance}].push_back(p);
          else pageCountTexts_.push_back(p);
          ++unsettled_[p.page];
        }
      }
    }
  }
}

// ── pages ──

void Engine::startPage(bool first) {
  Report& r = r_;
  ++r.pageNumber_;
  // Page totals go back to zero before the page header is bound below.
  resetScope(Scope::Page, -1);
  // Runs before the page setup is read, so a change the code makes to the setup applies to this
  // very page.
  if (r.onPageStart) r.onPageStart();
  const PageSetup& ps = r.page;
  Page p;
  p.number = r.pageNumber_;
  p.orientation = ps.orientation;
  p.customPaper = ps.customPaper();
  int w = p.customPaper ? ps.paperWidth : kA4Width;
  int h = p.customPaper ? ps.paperHeight : kA4Height;
  if (ps.orientation == Orientation::Landscape) std::swap(w, h);
  p.width = w;
  p.height = h;
  p.leftMargin = ps.leftMargin;
  p.topMargin = ps.topMargin;
  p.rightMargin = ps.rightMargin;
  p.bottomMargin = ps.bottomMargin;
  // Pages of a list hold much the same as the page before.
  p.texts.reserve(textsPerPage_);
  p.lines.reserve(linesPerPage_);
  doc_.pages.push_back(std::move(p));
  // Kept in step with the document's pages: one counter of waiting texts for each.
  unsettled_.push_back(0);

  leftMargin_ = ps.leftMargin;
  y_ = ps.topMargin;
  // The body ends above the footer: a height of 1000 with a margin of 50 and a footer of 80 leaves
  // it down to 870.
  bodyBottom_ = h - ps.bottomMargin - (r.pageFooter_->visible ? r.pageFooter_->height : 0);
  bodyContent_ = false;
  pendingBreak_ = false;
  if (first) placeBody(*r.reportHeader_);  // above the page header of the first page
  placeFixed(*r.pageHeader_, false);
  // Only groups already open repeat their header, so a break caused by a group's own first header
  // does not print it twice.
  for (size_t k = 0; k < groups_.size(); ++k)
    if (open_[k] && groups_[k]->header->repeatOnEveryPage) placeFixed(*groups_[k]->header, false);
}

void Engine::finishPage() {
  // A page without any body section still has its headers waiting; they are laid down here at the
  // latest.
  flushPageStart();
  closeScope(Scope::Page, -1);
  placeFixed(*r_.pageFooter_, true);
  const Page& page = doc_.pages.back();
  textsPerPage_ = page.texts.size();
  linesPerPage_ = page.lines.size();
  ++finishedPages_;
  advanceReady();
}

void Engine::breakPage() {
  finishPage();
  startPage();
}

// Page header, repeated group headers and page footer: no breaks, no fitting.
void Engine::placeFixed(Section& s, bool atBottom) {
  s.cancelled_ = false;
  bind(s);
  if (s.onFormat) s.onFormat();
  if (!s.visible || s.cancelled_) return;
  int h = measure(s);
  if (h <= 0) return;
  if (!atBottom) {
    // Only the place is taken now. The before-print event and the laying down follow in
    // flushPageStart, with the height measured here.
    pageStart_.push_back(Reserved{&s, y_, h});
    y_ += h;
    return;
  }
  const Page& page = doc_.pages.back();
  if (s.onBeforePrint) s.onBeforePrint();
  // The footer is set up from the bottom margin by its measured height.
  layDown(s, page.height - page.bottomMargin - h, h);
}

void Engine::flushPageStart() {
  for (const Reserved& r : pageStart_) {
    if (r.section->onBeforePrint) r.section->onBeforePrint();
    layDown(*r.section, r.top, r.height);
  }
  pageStart_.clear();
}

// Places a section in the flow of the page, breaking first where needed. Returns false when the
// section is hidden or cancelled; such a detail is not added to the totals either.
bool Engine::placeBody(Section& s, bool isDetail) {
  s.cancelled_ = false;
  bind(s);
  if (s.onFormat) s.onFormat();
  if (!s.visible || s.cancelled_) return false;
  int h = measure(s);
  if (h > 0) {
    bool before = s.newPage == NewPage::Before || s.newPage == NewPage::BeforeAfter;
    // A break needs something on the page already, otherwise a section asking for one at the top
    // would leave an empty page. After this break `bodyContent_` is false, so the check for room
    // below cannot break again.
    if ((pendingBreak_ || before) && bodyContent_) breakPage();
    int need = h;
    // Room for the detail's designed height is asked as well, so that the header does not stand
    // alone at the foot of a page.
    if (s.keepTogether && s.kind == SectionKind::GroupHeader && r_.detail_->visible) need += r_.detail_->height;
    // With `y_` at 800, a need of 100 and the bottom at 870, the section moves to a new page. One
    // too tall for any page is laid down on a fresh page all the same.
    if (y_ + need > bodyBottom_ && bodyContent_) breakPage();
  }
  if (s.onBeforePrint) s.onBeforePrint();
  if (isDetail) {
    // After any break, so the row counts toward the page it prints on. The summaries are bound
    // again so that running totals include this row.
    accumulate();
    bindSummaries(s);
  }
  if (h > 0) {
    // The section's events have run by now, so whatever they set in the page header is printed
    // with it.
    flushPageStart();
    layDown(s, y_, h);
    y_ += h;
    bodyContent_ = true;
    pendingBreak_ = false;
  }
  // The break is only remembered: it happens when another section with height follows, so the last
  // one leaves no blank page behind it.
  if (s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter) pendingBreak_ = true;
  return true;
}

// ── groups ──

void Engine::openGroup(size_t k) {
  resetScope(Scope::Group, static_cast<int>(k));
  // Closed while its header is placed; see startPage, which repeats the headers of open groups.
  open_[k] = false;
  placeBody(*groups_[k]->header);
  open_[k] = true;
}

void Engine::closeGroup(size_t k) {
  closeScope(Scope::Group, static_cast<int>(k));
  placeBody(*groups_[k]->footer);
  // Still open while the footer is placed, so a footer that moves to a new page has the repeated
  // header above it.
  open_[k] = false;
}

// ── the run ──

void Engine::start() {
  Report& r = r_;
  doc_.title = r.title;
  doc_.fileName = r.fileName;
  for (auto& g : r.groups_) groups_.push_back(&g);
  open_.assign(groups_.size(), false);
  r.pageNumber_ = 0;
  r.recordIndex_ = -1;

  // Runs before the data is opened, so the code can still set the source and its parameters.
  if (r.onReportStart) r.onReportStart();
  loadData();
  prepareControls();
  prepareAccumulators();
  // Each group's column, found when first needed.
  groupColumns_.assign(groups_.size(), -1);

  startPage(true);
}

bool Engine::step() {
  if (over_) return false;
  Report& r = r_;
  if (!nextRecord()) {
    end();
    return false;
  }
  // The outermost group whose value changed; the group count means none did. With three groups and
  // a change in group 1, groups 2 and 1 close, then 1 and 2 open, and group 0 goes on. The first
  // row opens them all.
  size_t level = groups_.size();
  if (!any_) level = 0;
  else
    for (size_t k = 0; k < groups_.size(); ++k) {
      const QString& col = groups_[k]->header->groupColumn;
      if (col.isEmpty()) continue;
      int& i = groupColumns_[k];
      if (i < 0) i = columnIndex(r.columns_, col);
      if (i < 0) throw Error(QStringLiteral("群組欄位「%1」不存在").arg(col));
      if (r.current_.value(i) != previous_.value(i)) {
        level = k;
        break;
      }
    }
  if (any_ && level < groups_.size()) {
    // The footers belong to the rows before: they see the previous row's values.
    QStringList now = r.current_;
    r.current_ = previous_;
    --r.recordIndex_;
    for (size_t k = groups_.size(); k-- > level;) closeGroup(k);
    r.current_ = now;
    ++r.recordIndex_;
  }
  for (size_t k = level; k < groups_.size(); ++k) openGroup(k);
  placeBody(*r.detail_, true);
  any_ = true;
  return true;
}

void Engine::end() {
  Report& r = r_;
  // Before the group footers, so that a report total printed in any closing footer is already
  // final.
  closeScope(Scope::Report, -1);
  if (any_)
    for (size_t k = groups_.size(); k-- > 0;) closeGroup(k);
  placeBody(*r.reportFooter_);
  // The last page has to be finished before the pages are counted.
  finishPage();

  const QString pages = QString::number(doc_.pageCount());
  for (const Pending& p : pageCountTexts_) settle(p, &pages);
  // A total whose scope never closed keeps the text it was printed with.
  for (const auto& [key, texts] : waiting_)
    for (const Pending& p : texts) settle(p, nullptr);
  waiting_.clear();
  pageCountTexts_.clear();
  // Taken again, as code run during the layout may have changed them.
  doc_.title = r.title;
  doc_.fileName = r.fileName;
  over_ = true;
  ready_ = doc_.pageCount();
  // The count is handed to the report, which drops the engine after the run and still has to
  // answer recordCount.
  r.statementRowCount_ = r.source_ == Report::Source::Statement ? std::max(0, statementRowCount_) : -1;
  closeStatement();
  if (r.onReportEnd) r.onReportEnd();
}

void Engine::settle(const Pending& p, const QString* text) {
  if (text) {
    TextItem& t = doc_.pages[p.page].texts[p.text];
    t.text = *text;
    // The provisional text may have been shrunk to fit, so the new one starts again from the
    // control's own size.
    t.fontSize = p.control->fontSize;
    t.lines.clear();
    fit(t, *p.control);
  }
  // Counted down even when no text is given, since the page no longer waits for this one.
  --unsettled_[p.page];
}

void Engine::fit(TextItem& t, const Control& c) {
  t.middle = c.middle;
  t.number = readsAsNumber(t.text);
  t.drop = 0;
  if (!c.fit || t.text.isEmpty()) return;
  FittedText f = fitText(t, c.fitFloor);
  t.fontSize = f.fontSize;
  t.lines = std::move(f.lines);
  t.drop = f.drop;
}

// Stops at the first page that still waits: with pages 1 and 3 settled and 2 waiting, one page is
// ready.
void Engine::advanceReady() {
  while (ready_ < finishedPages_ && unsettled_[static_cast<size_t>(ready_)] == 0) ++ready_;
}

// ── the layout's side ──

Report::~Report() = default;

void Report::start() {
  if (laying_) throw Error(QStringLiteral("報表正在排版, 無法重新開始"));
  stop();
  // stop leaves the document alone when no run is in hand, so the pages of a finished run are
  // cleared here.
  document_ = Document{};
  engine_ = std::make_unique<Engine>(*this);
  try {
    engine_->start();
  } catch (...) {
    stop();
    throw;
  }
}

// Lays out rows until the asked number of pages is ready. True means the run can go on; false
// means it is over, was stopped or never started.
bool Report::layOut(int pages) {
  if (!engine_) return false;
  // Asked again from inside the run (a wait for the database repaints the
  // windows, and a timer may fire meanwhile): the row in hand comes first.
  if (laying_) return true;
  laying_ = true;
  try {
    while (!stopWanted_ && engine_->readyPages() < pages && engine_->step()) {
    }
  } catch (...) {
    // Cleared before stop, which would otherwise only note the wish to stop and keep the engine.
    laying_ = false;
    stop();
    throw;
  }
  laying_ = false;
  if (stopWanted_) {
    stop();
    return false;
  }
  if (!engine_->over()) return true;
  // The engine goes, but the finished pages stay in `document_`.
  engine_.reset();
  return false;
}

// No run reaches that many pages, so the layout goes on to the last row.
void Report::finish() { layOut(std::numeric_limits<int>::max()); }

void Report::stop() {
  if (!engine_) return;
  if (laying_) {
    // Stopped from inside the run: it ends once the row in hand is laid out.
    stopWanted_ = true;
    return;
  }
  stopWanted_ = false;
  engine_.reset();
  document_ = Document{};
}

int Report::readyPages() const { return engine_ ? engine_->readyPages() : document_.pageCount(); }

const Document& Report::run() {
  start();
  finish();
  return document_;
}

int Report::recordCount() const {
  switch (source_) {
    case Source::Fetch: return -1;
    case Source::None: return 1;
    case Source::Array: return array_.rowCount();
    case Source::Statement: break;
  }
  // For a statement still being laid out this waits until all its rows are read.
  if (engine_) return engine_->rowCount();
  return std::max(0, statementRowCount_);
}
}
