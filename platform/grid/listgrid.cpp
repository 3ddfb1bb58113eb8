/*
 * Shows a result in a table while its reading may still be going on. setRows binds the rows to the
 * model and asks them for notices; a notice becomes a queued call in the event loop, where
 * takeArrivals lets the model grow and rowsArrived reports the change. The accessors that need a
 * row, or the whole result, wait for it and take it in themselves. The grid counts data rows from
 * 1, with 0 for the column names, while the model counts from 0.
 */
#include "platform/grid/listgrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <atomic>
#include <cmath>
#include <limits>

#include "platform/grid/colours.h"
#include "platform/grid/wholenumbers.h"

namespace qn::grid {

// The rows of the binding that have arrived; a cell's text is made when the
// view asks for it.
class ListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // The count the view has been told of, not the count read so far: rows that arrived since stay
  // out of sight until grow() announces them.
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : shown_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() || !rows_ ? 0 : rows_->fieldCount(); }
  QVariant data(const QModelIndex& i, int role) const override {
    switch (role) {
      case Qt::DisplayRole: return rows_->value(i.column(), i.row());
      case Qt::TextAlignmentRole: {
        const auto a = i.column() < int(aligns_.size()) ? aligns_[std::size_t(i.column())] : Qt::AlignLeft;
        return QVariant::fromValue(Qt::Alignment(a | Qt::AlignVCenter));
      }
      case Qt::BackgroundRole: return cellBack_.isValid() ? QVariant(QBrush(cellBack_)) : QVariant();
      default: return {};
    }
  }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return rows_ ? rows_->names().value(s) : QVariant();
    return QAbstractTableModel::headerData(s, o, role);
  }
  void bind(std::shared_ptr<db::Rows> rows) {
    beginResetModel();
    // The old rows may have other owners and live on, so they must stop calling a grid that no
    // longer shows them.
    if (rows_) rows_->setNotice({});
    rows_ = std::move(rows);
    // Whether the reading is over is asked first: the rows counted then are all of them.
    complete_ = rows_->finished();
    shown_ = rows_->rowCount();
    aligns_.assign(std::size_t(rows_->fieldCount()), Qt::AlignLeft);
    endResetModel();
  }
  // Shows the rows that arrived since; true when the reading is over.
  bool grow() {
    if (complete_) return true;
    // Asked before the count, as in bind(). The other way round, a count of 40 followed by a last
    // batch of 10 would be marked complete at 40, and the early return above would keep those 10
    // out for good.
    const bool over = rows_->finished();
    const int n = rows_->rowCount();
    if (n > shown_) {
      // The last index is inclusive: growing from 40 to 50 rows announces 40 to 49.
      beginInsertRows({}, shown_, n - 1);
      shown_ = n;
      endInsertRows();
    }
    complete_ = over;
    return over;
  }
  void setAlignment(int col, Qt::Alignment a) {
    if (col < 0 || col >= int(aligns_.size())) return;
    aligns_[std::size_t(col)] = a & Qt::AlignHorizontal_Mask;
    if (rowCount() > 0) emit dataChanged(index(0, col), index(rowCount() - 1, col));
  }
  void setCellBack(const QColor& c) {
    cellBack_ = c;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
  std::shared_ptr<db::Rows> rows_;
  int shown_ = 0;
  bool complete_ = true;
  std::vector<Qt::Alignment> aligns_;
  QColor cellBack_;
};

QColor ListGrid::colorFromText(const QString& decimal) {
  bool ok = false;
  const qlonglong v = decimal.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return {};
  // Red is in the lowest byte: 255 is red, 65535 yellow, 16711680 blue. Text that is no number, or
  // a negative one, gave an invalid colour above, which applyLook takes as "not set".
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

ListGrid::ListGrid(QWidget* parent) : QTableView(parent), model_(new ListModel(this)) {
  setModel(model_);
  // A number shows whole.
  setItemDelegate(new WholeNumberDelegate(this));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  setWordWrap(false);
  // Connected after setModel, which gives the view a new selection model. Moves made by
  // setCurrentRow are not reported.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
    if (!programmatic_ && now.isValid() && onRowChanged) onRowChanged(now.row() + 1);
  });
}

ListGrid::~ListGrid() {
  // No notice of the reading may come for a grid that is gone.
  if (model_->rows_) model_->rows_->setNotice({});
}

// 1440 twips make an inch: at 96 dpi, 300 twips are 20 pixels.
int ListGrid::twipsToPx(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

void ListGrid::setRecords(const db::RecordArray& rows) { setRows(std::make_shared<db::Rows>(rows)); }

void ListGrid::setRows(std::shared_ptr<db::Rows> rows) {
  // Calls still queued for earlier rows carry an older number and are dropped when they run.
  const int binding = ++binding_;
  whole_.reset();
  if (!rows->finished()) {
    // The reading tells of each batch from its own thread; the grid takes
    // the rows in the event loop, one call for however many notices came.
    auto pending = std::make_shared<std::atomic<bool>>(false);
    rows->setNotice([this, pending, binding] {
      if (pending->exchange(true)) return;
      QMetaObject::invokeMethod(
          this,
          [this, pending, binding] {
            // Cleared before the rows are taken, so a batch that arrives meanwhile queues another
            // call. Cleared afterwards, its notice could be swallowed.
            pending->store(false);
            if (binding == binding_) rowsArrived();
          },
          Qt::QueuedConnection);
    });
  }
  model_->bind(std::move(rows));
  // Catches what arrived before the binding, and also a reading that had already failed: grow()
  // returns true at once for complete rows, so the failure is looked at here.
  takeArrivals();
  // What is shown now counts as reported, so onRowsArrived tells only of later changes.
  reportedRows_ = rowsShown();
  reportedAll_ = allRowsShown();
  if (rowsShown() > 0) setCurrentRow(1);
}

void ListGrid::takeArrivals() const {
  if (!model_->rows_ || !model_->grow()) return;
  const std::optional<db::Error> failure = model_->rows_->failure();
  if (!failure) return;
  // The rows read before the failure are not the result: none show.
  model_->bind(std::make_shared<db::Rows>(
      db::RecordArray(model_->rows_->names(), std::vector<QStringList>(std::size_t(model_->rows_->fieldCount())))));
  whole_.reset();
  auto* self = const_cast<ListGrid*>(this);
  // Queued because this may run inside an accessor such as text(), whose caller should not be
  // re-entered. A failure of rows replaced in the meantime is not reported.
  QMetaObject::invokeMethod(
      self,
      [self, binding = binding_, e = *failure] {
        if (binding == self->binding_ && self->onReadFailed) self->onReadFailed(e);
      },
      Qt::QueuedConnection);
}

void ListGrid::rowsArrived() {
  takeArrivals();
  // Compared with what was last reported, not with what was shown a moment ago: an accessor that
  // waited may already have taken the rows in, and they still have to be reported. The end of the
  // reading counts as a change even without new rows.
  if (rowsShown() == reportedRows_ && allRowsShown() == reportedAll_) return;
  reportedRows_ = rowsShown();
  reportedAll_ = allRowsShown();
  if (onRowsArrived) onRowsArrived();
}

void ListGrid::waitForRow(int row) const {
  // Rows already shown, and 0 or less, need no wait. The largest int stands for "until the reading
  // is over".
  if (!model_->rows_ || model_->complete_ || row <= model_->shown_) return;
  model_->rows_->waitFor(row - 1);
  takeArrivals();
}

const db::RecordArray& ListGrid::records() const {
  waitForRow(std::numeric_limits<int>::max());
  // Built once and kept; the reference holds until other rows are set or a failed reading empties
  // the grid.
  if (!whole_) whole_ = model_->rows_ ? model_->rows_->toRecordArray() : db::RecordArray();
  return *whole_;
}

int ListGrid::dataRows() const {
  waitForRow(std::numeric_limits<int>::max());
  return rowsShown();
}

int ListGrid::rowsShown() const { return model_->shown_; }
bool ListGrid::allRowsShown() const { return model_->complete_; }
int ListGrid::cols() const { return model_->columnCount(); }
QString ListGrid::columnName(int col) const { return model_->rows_ ? model_->rows_->names().value(col) : QString(); }

QString ListGrid::text(int row, int col) const {
  if (col < 0 || col >= cols()) return {};
  if (row == 0) return columnName(col);
  // The range is checked after the wait, since the wait can add the row or, on a failure, remove
  // them all.
  waitForRow(row);
  if (row < 1 || row > rowsShown()) return {};
  return model_->rows_->value(col, row - 1);
}

QStringList ListGrid::currentValues() const {
  QStringList v;
  for (int c = 0; c < cols(); ++c) v << text(currentRow(), c);
  return v;
}

int ListGrid::currentRow() const {
  const QModelIndex i = currentIndex();
  // 1 also when there is no current row, even in an empty grid; text() then gives empty strings.
  return i.isValid() ? i.row() + 1 : 1;
}

void ListGrid::setCurrentRow(int row) {
  waitForRow(row);
  const int n = rowsShown();
  if (n == 0) return;
  // Clamped only after the wait: row 50 of a result of 30 becomes 30, and 0 becomes 1.
  row = std::clamp(row, 1, n);
  int col = 0;
  while (col < cols() - 1 && isColumnHidden(col)) ++col;
  // Covers both calls below, since either can change the current row.
  programmatic_ = true;
  setCurrentIndex(model_->index(row - 1, col));
  if (highlight_) selectRow(row - 1);
  programmatic_ = false;
}

void ListGrid::setColumnWidthTwips(int col, int twips) {
  if (col < 0 || col >= cols()) return;
  // A width of 0 or less hides the column, and columnWidthTwips gives 0 for it.
  setColumnHidden(col, twips <= 0);
  if (twips > 0) setColumnWidth(col, twipsToPx(twips));
}

int ListGrid::columnWidthTwips(int col) const {
  if (col < 0 || col >= cols() || isColumnHidden(col)) return 0;
  // Whole pixels make this inexact: at 96 dpi, 100 twips are set as 7 pixels and come back as 105.
  return int(std::lround(columnWidth(col) * 1440.0 / logicalDpiY()));
}

void ListGrid::setColumnAlignment(int col, Qt::Alignment a) { model_->setAlignment(col, a); }
void ListGrid::setRowHeightTwips(int twips) { verticalHeader()->setDefaultSectionSize(twipsToPx(twips)); }

void ListGrid::setHighlight(bool on) {
  highlight_ = on;
  setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  // The current row stays, so switching the highlight on again marks the same one.
  if (!on) clearSelection();
  else if (rowsShown() > 0) selectRow(currentRow() - 1);
}

void ListGrid::setColors(const Colors& c) {
  colors_ = c;
  applyLook();
}

void ListGrid::setColors(const QStringList& t) {
  Colors c;
  QColor* slot[] = {&c.background, &c.cellBack, &c.headerBack, &c.headerText, &c.selectionBack, &c.selectionText, &c.gridLines};
  // The order of the slots is the order of the texts; a missing text gives an invalid colour.
  for (int i = 0; i < 7; ++i) *slot[i] = colorFromText(t.value(i));
  setColors(c);
}

void ListGrid::applyLook() {
  QPalette p = palette();
  auto set = [&p](QPalette::ColorRole role, const QColor& c) {
    // A colour not set leaves the palette's present one, which may come from an earlier call.
    // Active and Inactive get the same, so the highlight keeps its look when the window loses
    // focus.
    if (!c.isValid()) return;
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
  };
  set(QPalette::Base, colors_.background);
  set(QPalette::Highlight, colors_.selectionBack);
  // The highlighted row's text where it reads over the highlight.
  set(QPalette::HighlightedText, readableOn(colors_.selectionText.isValid() ? colors_.selectionText
                                                                              : p.color(QPalette::Active, QPalette::HighlightedText),
                                            p.color(QPalette::Active, QPalette::Highlight)));
  set(QPalette::Mid, colors_.gridLines);  // the table's grid-line colour
  setPalette(p);
  model_->setCellBack(colors_.cellBack);
  QString header = QStringLiteral("QHeaderView::section {");
  if (colors_.headerBack.isValid()) header += " background-color: " + colors_.headerBack.name() + ";";
  if (colors_.headerText.isValid()) header += " color: " + colors_.headerText.name() + ";";
  if (colors_.gridLines.isValid())
    header += " border: none; border-right: 1px solid " + colors_.gridLines.name() + "; border-bottom: 1px solid " +
              colors_.gridLines.name() + ";";
  header += " }";
  horizontalHeader()->setStyleSheet(header);
  viewport()->update();
}

void ListGrid::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (onShowRow) onShowRow(currentRow());
      return e->accept();
    case Qt::Key_Escape: return e->ignore();  // the window closes or goes back
    case Qt::Key_End:
      // Ctrl+End goes to the last row of the result, not of the rows read so far.
      if (e->modifiers() & Qt::ControlModifier) waitForRow(std::numeric_limits<int>::max());
      QTableView::keyPressEvent(e);
      return;
    default: QTableView::keyPressEvent(e);
  }
}

void ListGrid::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // The base class does not see this press, so the current row is shown, not the one under the
    // pointer.
    if (onShowRow) onShowRow(currentRow());
    return e->accept();
  }
  QTableView::mousePressEvent(e);
}

void ListGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QTableView::mouseDoubleClickEvent(e);
  QTableView::mouseDoubleClickEvent(e);
  // Reports the current row even when the click fell on the empty area below the rows.
  if (onDoubleClick) onDoubleClick(currentRow());
}
}
