#include "platform/grid/listgrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

namespace qn::grid {

class ListModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rows_.rowCount(); }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rows_.fieldCount(); }
  QVariant data(const QModelIndex& i, int role) const override {
    switch (role) {
      case Qt::DisplayRole: return rows_(i.column(), i.row());
      case Qt::TextAlignmentRole: {
        const auto a = i.column() < int(aligns_.size()) ? aligns_[std::size_t(i.column())] : Qt::AlignLeft;
        return QVariant::fromValue(Qt::Alignment(a | Qt::AlignVCenter));
      }
      case Qt::BackgroundRole: return cellBack_.isValid() ? QVariant(QBrush(cellBack_)) : QVariant();
      default: return {};
    }
  }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return rows_.names().value(s);
    return QAbstractTableModel::headerData(s, o, role);
  }
  void bind(const db::RecordArray& rows) {
    beginResetModel();
    rows_ = rows;
    aligns_.assign(std::size_t(rows.fieldCount()), Qt::AlignLeft);
    endResetModel();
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
  db::RecordArray rows_;
  std::vector<Qt::Alignment> aligns_;
  QColor cellBack_;
};

QColor ListGrid::colorFromText(const QString& decimal) {
  bool ok = false;
  const qlonglong v = decimal.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return {};
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

ListGrid::ListGrid(QWidget* parent) : QTableView(parent), model_(new ListModel(this)) {
  setModel(model_);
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
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
    if (!programmatic_ && now.isValid() && onRowChanged) onRowChanged(now.row() + 1);
  });
}

ListGrid::~ListGrid() = default;

int ListGrid::twipsToPx(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }

void ListGrid::setRecords(const db::RecordArray& rows) {
  model_->bind(rows);
  if (rows.rowCount() > 0) setCurrentRow(1);
}

const db::RecordArray& ListGrid::records() const { return model_->rows_; }
int ListGrid::dataRows() const { return model_->rows_.rowCount(); }
int ListGrid::cols() const { return model_->rows_.fieldCount(); }
QString ListGrid::columnName(int col) const { return model_->rows_.names().value(col); }

QString ListGrid::text(int row, int col) const {
  if (col < 0 || col >= cols()) return {};
  if (row == 0) return columnName(col);
  if (row < 1 || row > dataRows()) return {};
  return model_->rows_(col, row - 1);
}

QStringList ListGrid::currentValues() const {
  QStringList v;
  for (int c = 0; c < cols(); ++c) v << text(currentRow(), c);
  return v;
}

int ListGrid::currentRow() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

void ListGrid::setCurrentRow(int row) {
  const int n = dataRows();
  if (n == 0) return;
  row = std::clamp(row, 1, n);
  int col = 0;
  while (col < cols() - 1 && isColumnHidden(col)) ++col;
  programmatic_ = true;
  setCurrentIndex(model_->index(row - 1, col));
  if (highlight_) selectRow(row - 1);
  programmatic_ = false;
}

void ListGrid::setColumnWidthTwips(int col, int twips) {
  if (col < 0 || col >= cols()) return;
  setColumnHidden(col, twips <= 0);
  if (twips > 0) setColumnWidth(col, twipsToPx(twips));
}

int ListGrid::columnWidthTwips(int col) const {
  if (col < 0 || col >= cols() || isColumnHidden(col)) return 0;
  return int(std::lround(columnWidth(col) * 1440.0 / logicalDpiY()));
}

void ListGrid::setColumnAlignment(int col, Qt::Alignment a) { model_->setAlignment(col, a); }
void ListGrid::setRowHeightTwips(int twips) { verticalHeader()->setDefaultSectionSize(twipsToPx(twips)); }

void ListGrid::setHighlight(bool on) {
  highlight_ = on;
  setSelectionMode(on ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
  if (!on) clearSelection();
  else if (dataRows() > 0) selectRow(currentRow() - 1);
}

void ListGrid::setColors(const Colors& c) {
  colors_ = c;
  applyLook();
}

void ListGrid::setColors(const QStringList& t) {
  Colors c;
  QColor* slot[] = {&c.background, &c.cellBack, &c.headerBack, &c.headerText, &c.selectionBack, &c.selectionText, &c.gridLines};
  for (int i = 0; i < 7; ++i) *slot[i] = colorFromText(t.value(i));
  setColors(c);
}

void ListGrid::applyLook() {
  QPalette p = palette();
  auto set = [&p](QPalette::ColorRole role, const QColor& c) {
    if (!c.isValid()) return;
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
  };
  set(QPalette::Base, colors_.background);
  set(QPalette::Highlight, colors_.selectionBack);
  set(QPalette::HighlightedText, colors_.selectionText);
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
    default: QTableView::keyPressEvent(e);
  }
}

void ListGrid::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    if (onShowRow) onShowRow(currentRow());
    return e->accept();
  }
  QTableView::mousePressEvent(e);
}

void ListGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QTableView::mouseDoubleClickEvent(e);
  QTableView::mouseDoubleClickEvent(e);
  if (onDoubleClick) onDoubleClick(currentRow());
}
}
