/*
 * Builds a layout's tree of sections and controls, records where its rows come from, and answers
 * lookups by name or column. Sections own the controls added through them and hand back references
 * for layout code to set up. The data setters only store their input; no row is read here. During
 * a run, value reads the current row from shared members, while nextValue asks the engine.
 */
#include "platform/report/report.h"

#include "platform/report/engine.h"

namespace qn::report {

namespace {
// The position of a column by its name in any case, -1 when there is none.
// The index holds each name in lower case and as its column spells it.
int columnOf(const QHash<QString, int>& index, const QString& column) {
  // The spelling given is tried first, so a name in its column's own case needs no lowered copy;
  // "ABC" for a column "Abc" misses here and is found under "abc".
  if (const auto it = index.constFind(column); it != index.constEnd()) return *it;
  const auto it = index.constFind(column.toLower());
  return it == index.constEnd() ? -1 : *it;
}
}  // namespace

// ── Section ──

Control& Section::add(std::unique_ptr<Control> c) {
  controls_.push_back(std::move(c));
  // The control sits on the heap, so this reference stays good when later additions make the
  // vector grow.
  return *controls_.back();
}

Control& Section::addLabel(const QString& name, const QString& caption, const QRect& rect) {
  auto c = std::make_unique<Control>(ControlKind::Label, name);
  c->rect = rect;
  c->text = caption;
  return add(std::move(c));
}

Control& Section::addField(const QString& name, const QRect& rect, const QString& dataField) {
  auto c = std::make_unique<Control>(ControlKind::Field, name);
  c->rect = rect;
  c->dataField = dataField;
  return add(std::move(c));
}

Control& Section::addSummary(const QString& name, const QRect& rect, Summary summary, const QString& dataField) {
  auto c = std::make_unique<Control>(ControlKind::Summary, name);
  c->rect = rect;
  c->summary = summary;
  c->dataField = dataField;
  return add(std::move(c));
}

Control& Section::addLine(const QString& name, const QLine& line) {
  auto c = std::make_unique<Control>(ControlKind::Line, name);
  c->line = line;
  // The corners are sorted because a line may run right to left or upwards. QRect counts both
  // corner points in, so a line from (90, 1710) to (10800, 1710) gets width 10711 and height 1.
  c->rect = QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                  QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
  return add(std::move(c));
}

Control& Section::addBox(const QString& name, const QRect& rect) {
  auto c = std::make_unique<Control>(ControlKind::Box, name);
  c->rect = rect;
  return add(std::move(c));
}

Control* Section::find(const QString& name) {
  for (auto& c : controls_)
    if (c->name == name) return c.get();
  return nullptr;
}

Control& Section::control(const QString& name) {
  if (Control* c = find(name)) return *c;
  throw Error(QStringLiteral("報表沒有「%1」控制項").arg(name));
}

// ── Report ──

Report::Report()
    : reportHeader_(std::make_unique<Section>(SectionKind::ReportHeader, QStringLiteral("ReportHeader"))),
      pageHeader_(std::make_unique<Section>(SectionKind::PageHeader, QStringLiteral("PageHeader"))),
      detail_(std::make_unique<Section>(SectionKind::Detail, QStringLiteral("Detail"))),
      pageFooter_(std::make_unique<Section>(SectionKind::PageFooter, QStringLiteral("PageFooter"))),
      reportFooter_(std::make_unique<Section>(SectionKind::ReportFooter, QStringLiteral("ReportFooter"))) {}

// Numbers start at 1, so the first call makes GroupHeader1 and GroupFooter1. The sections are held
// by pointer, so a Group returned earlier stays valid as more are added.
Group Report::addGroup(const QString& column) {
  int n = static_cast<int>(groups_.size()) + 1;
  GroupDef g;
  g.header = std::make_unique<Section>(SectionKind::GroupHeader, QStringLiteral("GroupHeader%1").arg(n));
  g.footer = std::make_unique<Section>(SectionKind::GroupFooter, QStringLiteral("GroupFooter%1").arg(n));
  g.header->groupColumn = column;
  groups_.push_back(std::move(g));
  return group(n);
}

Group Report::group(int n) {
  if (n < 1 || n > groupCount()) throw Error(QStringLiteral("報表沒有第 %1 個群組").arg(n));
  GroupDef& g = groups_[static_cast<size_t>(n - 1)];
  return Group{*g.header, *g.footer};
}

std::vector<Section*> Report::allSections() {
  std::vector<Section*> out{reportHeader_.get(), pageHeader_.get()};
  for (auto& g : groups_) out.push_back(g.header.get());
  out.push_back(detail_.get());
  // Footers go from the innermost group outwards: with two groups, Detail is followed by
  // GroupFooter2, GroupFooter1, ReportFooter and PageFooter.
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) out.push_back(it->footer.get());
  out.push_back(reportFooter_.get());
  out.push_back(pageFooter_.get());
  return out;
}

Section& Report::section(const QString& name) {
  for (Section* s : allSections())
    if (s->name == name) return *s;
  throw Error(QStringLiteral("報表沒有「%1」區段").arg(name));
}

Control& Report::control(const QString& name) {
  // Nothing stops two sections from using the same control name; the first match in the order of
  // allSections is returned, so a header's control hides a footer's.
  for (Section* s : allSections())
    if (Control* c = s->find(name)) return *c;
  throw Error(QStringLiteral("報表沒有「%1」控制項").arg(name));
}

void Report::setDataSource(const QString& connectionString, const QString& sql, const db::Params& params) {
  source_ = Source::Statement;
  connectionString_ = connectionString;
  sql_ = sql;
  params_ = params;
}

void Report::取得欲列印陣列資料(const db::RecordArray& rows) {
  source_ = Source::Array;
  array_ = rows;
  hasArray_ = true;
}

void Report::setFetchData(const QStringList& columns, std::function<bool(QStringList&)> fetch) {
  source_ = Source::Fetch;
  fetchColumns_ = columns;
  fetch_ = std::move(fetch);
}

QString Report::value(int column) const {
  return column >= 0 && column < current_.size() ? current_[column] : QString();
}

std::optional<QString> Report::nextValue(int column) {
  const QStringList* next = engine_ ? engine_->nextRow() : nullptr;
  if (!next) return std::nullopt;
  // A next row that lacks this column gives an empty text, which leaves nullopt to mean that there
  // is no next row or no run going on.
  return column >= 0 && column < next->size() ? next->at(column) : QString();
}

std::optional<QString> Report::nextValue(const QString& column) { return nextValue(columnOf(columnIndex_, column)); }

QString Report::value(const QString& column) const {
  const int i = columnOf(columnIndex_, column);
  return i < 0 ? QString() : value(i);
}

}
