// The run of a layout: rows → sections → pages of positioned texts, lines and boxes.

#include <QFontMetricsF>
#include <map>

#include "platform/base/units.h"
#include "platform/report/format.h"
#include "platform/report/report.h"

namespace qn::report {

class Engine {
 public:
  explicit Engine(Report& r) : r_(r) {}
  void run();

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
  struct Pending {
    size_t page;
    size_t text;
    Accumulator* acc;  // nullptr: the page count
    long instance;
  };

  void loadData();
  bool nextRecord();
  void prepareControls();
  void prepareAccumulators();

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

  Report& r_;
  Document doc_;
  std::vector<Report::GroupDef*> groups_;
  std::vector<bool> open_;
  std::vector<std::unique_ptr<Accumulator>> accs_;
  std::map<const Control*, Accumulator*> accOf_;
  std::map<std::pair<const Accumulator*, long>, QString> finals_;
  std::vector<Pending> pending_;

  // rows
  db::RecordArray statementRows_;
  const db::RecordArray* rows_ = nullptr;
  int row_ = -1;
  QStringList previous_;

  // the page being laid out
  int y_ = 0;
  int bodyBottom_ = 0;
  bool bodyContent_ = false;
  bool pendingBreak_ = false;
  int leftMargin_ = 0;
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

// ── data ──

void Engine::loadData() {
  Report& r = r_;
  r.columns_.clear();
  r.current_.clear();
  r.rows_ = nullptr;
  rows_ = nullptr;
  switch (r.source_) {
    case Report::Source::Statement: {
      db::Connection c(r.connectionString_);
      statementRows_ = c.query(r.sql_, r.params_);
      rows_ = &statementRows_;
      break;
    }
    case Report::Source::Array: rows_ = &r.array_; break;
    case Report::Source::Fetch: r.columns_ = r.fetchColumns_; break;
    case Report::Source::None: break;
  }
  if (rows_) r.columns_ = rows_->names();
  r.rows_ = rows_;
  // Names looked up by code on every row find their column at once; the
  // first of two equal names wins, as a search from the left would.
  r.columnIndex_.clear();
  for (int i = r.columns_.size(); i-- > 0;) r.columnIndex_.insert(r.columns_[i].toLower(), i);
}

bool Engine::nextRecord() {
  Report& r = r_;
  ++row_;
  switch (r.source_) {
    case Report::Source::None:
      if (row_ > 0) return false;
      r.current_.clear();
      break;
    case Report::Source::Fetch: {
      QStringList values;
      for (int i = 0; i < r.columns_.size(); ++i) values << QString();
      if (!r.fetch_ || !r.fetch_(values)) return false;
      while (values.size() < r.columns_.size()) values << QString();
      r.current_ = values;
      break;
    }
    default:
      if (!rows_ || row_ >= rows_->rowCount()) return false;
      r.current_ = rows_->row(row_);
  }
  r.recordIndex_ = row_;
  return true;
}

namespace {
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
        int g = -1;
        for (size_t k = 0; k < groups_.size(); ++k) {
          const QString& target = c->summaryGroup;
          if (!target.isEmpty() ? (groups_[k]->header->name == target || groups_[k]->footer->name == target)
                                : (groups_[k]->header.get() == s || groups_[k]->footer.get() == s))
            g = static_cast<int>(k);
        }
        if (g < 0 && c->summaryGroup.isEmpty() && !groups_.empty()) g = static_cast<int>(groups_.size()) - 1;
        if (g < 0 && !c->summaryGroup.isEmpty())
          throw Error(QStringLiteral("報表欄位「%1」的群組「%2」不存在").arg(c->name, c->summaryGroup));
        if (g < 0) a->scope = Scope::Report;
        a->group = g;
      }
      if (!c->dataField.isEmpty()) {
        a->sourceColumn = columnIndex(r_.columns_, c->dataField);
        if (a->sourceColumn < 0) a->sourceControl = r_.detail_->find(c->dataField);
        if (a->sourceColumn < 0 && !a->sourceControl)
          throw Error(QStringLiteral("報表欄位「%1」找不到資料欄「%2」").arg(c->name, c->dataField));
      }
      accOf_[c.get()] = a.get();
      accs_.push_back(std::move(a));
    }
}

void Engine::resetScope(Scope scope, int group) {
  for (auto& a : accs_)
    if (a->scope == scope && (scope != Scope::Group || a->group == group)) {
      a->sum = 0;
      a->count = 0;
      ++a->instance;
      a->closed = false;
    }
}

void Engine::closeScope(Scope scope, int group) {
  for (auto& a : accs_)
    if (a->scope == scope && (scope != Scope::Group || a->group == group) && !a->closed) {
      a->closed = true;
      finals_[{a.get(), a->instance}] = summaryText(*a);
    }
}

QString Engine::summaryText(Accumulator& a) const {
  double v = a.control->summary == Summary::Count ? static_cast<double>(a.count) : a.sum;
  QString text = db::numberText(v);
  return a.control->format.isEmpty() ? text : formatValue(text, a.control->format);
}

namespace {
double numberOf(const QString& text) {
  QString t = text;
  t.remove(',');
  t.remove('$');
  return db::val(t.trimmed());
}
}

void Engine::accumulate() {
  for (auto& a : accs_) {
    QString v;
    bool hasSource = a->sourceColumn >= 0 || a->sourceControl;
    if (a->sourceColumn >= 0) v = r_.value(a->sourceColumn);
    else if (a->sourceControl) v = a->sourceControl->text;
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
    if (c->summary == Summary::PageNumber || c->summary == Summary::PageCount)
      c->text = QString::number(r_.pageNumber_);
    else if (Accumulator* a = accOf_.count(c.get()) ? accOf_[c.get()] : nullptr) {
      auto f = finals_.find({a, a->instance});
      c->text = (!c->running && f != finals_.end()) ? f->second : summaryText(*a);
    }
  }
}

int Engine::measure(Section& s) {
  int h = s.height;
  for (auto& c : s.controls_) {
    c->grownHeight_ = c->rect.height();
    if (!s.canGrow || !c->canGrow || !c->visible || c->text.isEmpty() || c->rect.top() >= s.height) continue;
    if (c->kind == ControlKind::Line || c->kind == ControlKind::Box || fonts::isVertical(c->fontName)) continue;
    // Metrics of a font one twip to the pixel measure in twips directly.
    QFont f(fonts::family(c->fontName));
    f.setPixelSize(std::max(1, qRound(c->fontSize * 20)));
    f.setBold(c->bold);
    f.setItalic(c->italic);
    QFontMetricsF m(f);
    int flags = Qt::AlignTop | (c->wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    QRectF need = m.boundingRect(QRectF(0, 0, c->rect.width(), 1e9), flags, c->text);
    int needed = static_cast<int>(std::ceil(need.height()));
    if (needed > c->grownHeight_) c->grownHeight_ = needed;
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
        bool deferred = c.summary == Summary::PageCount || (a && !c.running && !a->closed);
        if (c.text.isEmpty() && !deferred && !c.backColor.isValid()) break;
        TextItem t;
        t.rect = QRect(c.rect.left() + left, c.rect.top() + top, c.rect.width(),
                       s.canGrow && c.canGrow ? c.grownHeight_ : c.rect.height());
        t.text = c.text;
        t.control = c.name;
        t.section = s.name;
        t.fontName = c.fontName;
        t.fontSize = c.fontSize;
        t.bold = c.bold;
        t.italic = c.italic;
        t.underline = c.underline;
        t.align = c.align;
        t.wordWrap = c.wordWrap;
        t.vertical = fonts::isVertical(c.fontName);
        t.foreColor = c.foreColor;
        t.backColor = c.backColor;
        page.texts.push_back(std::move(t));
        if (deferred)
          pending_.push_back(Pending{doc_.pages.size() - 1, page.texts.size() - 1, a, a ? a->instance : 0});
      }
    }
  }
}

// ── pages ──

void Engine::startPage(bool first) {
  Report& r = r_;
  ++r.pageNumber_;
  resetScope(Scope::Page, -1);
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
  doc_.pages.push_back(std::move(p));

  leftMargin_ = ps.leftMargin;
  y_ = ps.topMargin;
  bodyBottom_ = h - ps.bottomMargin - (r.pageFooter_->visible ? r.pageFooter_->height : 0);
  bodyContent_ = false;
  pendingBreak_ = false;
  if (first) placeBody(*r.reportHeader_);  // above the page header of the first page
  placeFixed(*r.pageHeader_, false);
  for (size_t k = 0; k < groups_.size(); ++k)
    if (open_[k] && groups_[k]->header->repeatOnEveryPage) placeFixed(*groups_[k]->header, false);
}

void Engine::finishPage() {
  flushPageStart();
  closeScope(Scope::Page, -1);
  placeFixed(*r_.pageFooter_, true);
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
    pageStart_.push_back(Reserved{&s, y_, h});
    y_ += h;
    return;
  }
  const Page& page = doc_.pages.back();
  if (s.onBeforePrint) s.onBeforePrint();
  layDown(s, page.height - page.bottomMargin - h, h);
}

void Engine::flushPageStart() {
  for (const Reserved& r : pageStart_) {
    if (r.section->onBeforePrint) r.section->onBeforePrint();
    layDown(*r.section, r.top, r.height);
  }
  pageStart_.clear();
}

bool Engine::placeBody(Section& s, bool isDetail) {
  s.cancelled_ = false;
  bind(s);
  if (s.onFormat) s.onFormat();
  if (!s.visible || s.cancelled_) return false;
  int h = measure(s);
  if (h > 0) {
    bool before = s.newPage == NewPage::Before || s.newPage == NewPage::BeforeAfter;
    if ((pendingBreak_ || before) && bodyContent_) breakPage();
    int need = h;
    if (s.keepTogether && s.kind == SectionKind::GroupHeader && r_.detail_->visible) need += r_.detail_->height;
    if (y_ + need > bodyBottom_ && bodyContent_) breakPage();
  }
  if (s.onBeforePrint) s.onBeforePrint();
  if (isDetail) {
    accumulate();
    bindSummaries(s);
  }
  if (h > 0) {
    flushPageStart();
    layDown(s, y_, h);
    y_ += h;
    bodyContent_ = true;
    pendingBreak_ = false;
  }
  if (s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter) pendingBreak_ = true;
  return true;
}

// ── groups ──

void Engine::openGroup(size_t k) {
  resetScope(Scope::Group, static_cast<int>(k));
  open_[k] = false;
  placeBody(*groups_[k]->header);
  open_[k] = true;
}

void Engine::closeGroup(size_t k) {
  closeScope(Scope::Group, static_cast<int>(k));
  placeBody(*groups_[k]->footer);
  open_[k] = false;
}

// ── the run ──

void Engine::run() {
  Report& r = r_;
  doc_.title = r.title;
  doc_.fileName = r.fileName;
  for (auto& g : r.groups_) groups_.push_back(&g);
  open_.assign(groups_.size(), false);
  r.pageNumber_ = 0;
  r.recordIndex_ = -1;

  if (r.onReportStart) r.onReportStart();
  loadData();
  prepareControls();
  prepareAccumulators();

  startPage(true);
  // Each group's column, found once.
  std::vector<int> groupColumns(groups_.size(), -1);
  bool any = false;
  while (nextRecord()) {
    size_t level = groups_.size();
    if (!any) level = 0;
    else
      for (size_t k = 0; k < groups_.size(); ++k) {
        const QString& col = groups_[k]->header->groupColumn;
        if (col.isEmpty()) continue;
        int& i = groupColumns[k];
        if (i < 0) i = columnIndex(r.columns_, col);
        if (i < 0) throw Error(QStringLiteral("群組欄位「%1」不存在").arg(col));
        if (r.current_.value(i) != previous_.value(i)) {
          level = k;
          break;
        }
      }
    if (any && level < groups_.size()) {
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
    previous_ = r.current_;
    any = true;
  }
  closeScope(Scope::Report, -1);
  if (any)
    for (size_t k = groups_.size(); k-- > 0;) closeGroup(k);
  placeBody(*r.reportFooter_);
  finishPage();

  for (const Pending& p : pending_) {
    QString text = QString::number(doc_.pageCount());
    if (p.acc) {
      auto f = finals_.find({p.acc, p.instance});
      if (f == finals_.end()) continue;
      text = f->second;
    }
    doc_.pages[p.page].texts[p.text].text = text;
  }
  doc_.title = r.title;
  doc_.fileName = r.fileName;
  r.document_ = std::move(doc_);
  if (r.onReportEnd) r.onReportEnd();
}

const Document& Report::run() {
  document_ = Document{};
  Engine e(*this);
  e.run();
  return document_;
}
}
