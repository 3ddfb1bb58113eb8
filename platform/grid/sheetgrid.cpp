/*
 * Runs an editable cell sheet on top of QTableView. Texts and formats sit in a store that grows as
 * cells are written; the model reads it for the view and the delegate paints borders and the
 * current cell's frame over the result. Callers count rows and columns from 1, while Qt's indexes
 * count from 0. Input reaches a cell through one line editor: keys and composed text pass the
 * handlers first, what the editor takes in is cut to the column's byte limit, and ending the edit
 * writes the text back. Editor and pick list float over the viewport, so scrolling and resizing
 * place them again.
 */
#include "platform/grid/sheetgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "platform/base/typedtext.h"
#include "platform/grid/colours.h"
#include "platform/grid/wholenumbers.h"
#include "platform/ui/typeahead.h"

namespace qn::grid {

// ---------------------------------------------------------------- texts

namespace {
// Code points below 0x80 count one byte and the rest two, even a character that UTF-16 stores as a
// surrogate pair.
int charBytes(char32_t u) { return u < 0x80 ? 1 : 2; }
}

// Counts code points, not QChars, so a surrogate pair adds 2 and not 4. Two ASCII letters followed
// by one Chinese character give 1 + 1 + 2 = 4.
int big5Length(const QString& text) {
  int n = 0;
  for (char32_t u : text.toUcs4()) n += charBytes(u);
  return n;
}

// Gives the longest beginning of the text that fits, without splitting a character. For two
// Chinese characters and a limit of 3 the first makes 2, the second would make 4, so one character
// comes back. A limit of zero or below gives an empty text.
QString big5Left(const QString& text, int bytes) {
  int n = 0, i = 0;
  while (i < text.size()) {
    // Both halves of a pair are measured and stepped over together; a lone surrogate counts as a
    // character of its own.
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const char32_t u = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
    if (n + charBytes(u) > bytes) break;
    n += charBytes(u);
    i += pair ? 2 : 1;
  }
  return text.left(i);
}

// With the top bit set, the low byte selects a palette role, so the colour follows the current
// application palette. Otherwise the value holds red in the lowest byte, then green, then blue:
// 255 is pure red and 65280 (255 × 256) pure green.
QColor storedColor(std::uint32_t value) {
  if (value & 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (value & 0xFFu) {
      case 5: return p.color(QPalette::Base);           // window background
      case 8: return p.color(QPalette::Text);           // window text
      case 15: return p.color(QPalette::Button);        // button face
      case 18: return p.color(QPalette::ButtonText);    // button text
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Cells lie row after row, counted from 0: with 3 columns, (2, 1) is at 2 × 3 + 1 = 7. The check
// comes first because a column past the end would otherwise land in the next row unnoticed.
std::size_t CellArray::index(int r, int c) const {
  if (r < 0 || c < 0 || r >= rows_ || c >= cols_)
    throw std::out_of_range("cell array index (" + std::to_string(r) + ", " + std::to_string(c) + ") out of range");
  return std::size_t(r) * std::size_t(cols_) + std::size_t(c);
}

// ---------------------------------------------------------------- model and drawing

class SheetModel : public QAbstractTableModel {
 public:
  explicit SheetModel(SheetGrid* g) : QAbstractTableModel(g), g_(g) {}
  // The counts are read straight from the grid, so whoever changes maxRow_ or maxCol_ must call
  // reset() afterwards for the view to learn of it. A valid parent has no children, as the table
  // is flat.
  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : g_->maxRow_; }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : g_->maxCol_; }
  // The view takes the input method on its current cell only when the cell
  // says it can be edited.
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    const Qt::ItemFlags f = QAbstractTableModel::flags(i);
    return g_->editable_ ? f | Qt::ItemIsEditable : f;
  }
  QVariant data(const QModelIndex& i, int role) const override {
    const auto* cell = g_->cellAt(i.row() + 1, i.column() + 1);
    switch (role) {
      case Qt::DisplayRole: {
        if (!cell) return QString();
        // A column with decimals of 0 or more shows cells that parse as a number in fixed form:
        // with 2, "3.14159" shows as "3.14". Other text shows as stored. The stored text itself is
        // untouched, and EditRole hands it out in full.
        const int d = g_->decimals_[std::size_t(i.column())];
        bool number = false;
        const double v = d >= 0 ? cell->text.trimmed().toDouble(&number) : 0;
        return number ? QString::number(v, 'f', d) : cell->text;
      }
      case Qt::EditRole: return cell ? cell->text : QString();
      case Qt::TextAlignmentRole: {
        const Qt::Alignment a = g_->aligns_[std::size_t(i.column())];
        return QVariant::fromValue(Qt::Alignment(a | Qt::AlignVCenter));
      }
      default: break;
    }
    // An invalid QVariant leaves font and colours to the view's own defaults; a format of -1 means
    // the cell has none.
    if (!cell || cell->format < 0) return {};
    const CellFormat& f = g_->formats_[std::size_t(cell->format)];
    if (role == Qt::BackgroundRole && f.pattern == 1) return QBrush(f.fill);
    if (role == Qt::FontRole && f.font) {
      QFont font(f.font->name);
      font.setPointSizeF(f.font->size);
      font.setBold(f.font->bold);
      font.setItalic(f.font->italic);
      font.setUnderline(f.font->underline);
      font.setStrikeOut(f.font->strikeOut);
      return font;
    }
    if (role == Qt::ForegroundRole && (f.font || f.pattern == 1)) {
      // The cell's text colour where it reads over the fill drawn under it.
      const QColor text = f.font ? f.font->color : g_->palette().color(QPalette::Text);
      const QColor back = f.pattern == 1 ? f.fill : g_->palette().color(QPalette::Base);
      return QBrush(readableOn(text, back));
    }
    return {};
  }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, role);
    if (o == Qt::Vertical) return s + 1;
    return g_->headings_[std::size_t(s)];
  }
  // Nothing happens between begin and end: the callers have already changed the store. The view
  // loses its current index in a reset, so they set the current cell again afterwards.
  void reset() {
    beginResetModel();
    endResetModel();
  }
  void cellsChanged(int r1, int c1, int r2, int c2) { emit dataChanged(index(r1, c1), index(r2, c2)); }
  void headingChanged(int c) { emit headerDataChanged(Qt::Horizontal, c, c); }

 private:
  SheetGrid* g_;
};

// A number shows whole (WholeNumberDelegate); the cell's own borders and the
// current cell's frame are drawn over the cell.
class SheetDelegate : public WholeNumberDelegate {
 public:
  explicit SheetDelegate(SheetGrid* g) : WholeNumberDelegate(g), g_(g) {}
  // The style's focus mark is switched off, since the frame below marks the current cell whether
  // or not the grid has the focus. Borders come after the base painting, or the cell's fill would
  // cover them.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& i) const override {
    QStyleOptionViewItem o(option);
    o.state &= ~QStyle::State_HasFocus;
    WholeNumberDelegate::paint(p, o, i);
    const auto* cell = g_->cellAt(i.row() + 1, i.column() + 1);
    const QRect r = option.rect;
    if (cell && cell->format >= 0) {
      const CellFormat& f = g_->formats_[std::size_t(cell->format)];
      line(p, f.left, r.topLeft(), r.bottomLeft());
      line(p, f.right, r.topRight(), r.bottomRight());
      line(p, f.top, r.topLeft(), r.topRight());
      line(p, f.bottom, r.bottomLeft(), r.bottomRight());
    }
    // Compares with the grid's own position rather than the selection state, because the view's
    // selection is switched off.
    if (i.row() + 1 == g_->row_ && i.column() + 1 == g_->col_) {
      p->save();
      p->setPen(QPen(option.palette.color(QPalette::Text), 2));
      p->setBrush(Qt::NoBrush);
      // The pen is 2 wide and centred on the outline, so drawing one pixel further in keeps the
      // frame within the cell. Anything outside could remain behind when only this cell is
      // repainted.
      p->drawRect(r.adjusted(1, 1, -1, -1));
      p->restore();
    }
  }

 private:
  // Styles without a case of their own are drawn as a solid line one pixel wide. Double is drawn
  // as one line of 3 pixels, just like Thick.
  static void line(QPainter* p, const Border& b, QPoint a, QPoint z) {
    if (b.style == LineStyle::None) return;
    QPen pen(b.color);
    switch (b.style) {
      case LineStyle::Medium: pen.setWidth(2); break;
      case LineStyle::Thick:
      case LineStyle::Double: pen.setWidth(3); break;
      case LineStyle::Dashed: pen.setStyle(Qt::DashLine); break;
      case LineStyle::Dotted: pen.setStyle(Qt::DotLine); break;
      default: break;
    }
    p->save();
    p->setPen(pen);
    p->drawLine(a, z);
    p->restore();
  }
  SheetGrid* g_;
};

// ---------------------------------------------------------------- pick list

namespace {
// The drop-down button at the right end of the list's area; the cell's text
// stays in view beside it, and the list opens under the whole area.
class PickBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QRect area;  // in the parent's coordinates

  // The box itself is as narrow as its button, so the list is widened to the whole area first and
  // then moved to the area's left edge, one box height below its top.
  void showPopup() override {
    view()->setMinimumWidth(area.width());
    QComboBox::showPopup();
    // The move applies when the list has a top-level window of its own; without the comparison it
    // could move the window that holds the grid.
    if (QWidget* popup = view()->window(); popup && popup != window())
      popup->move(parentWidget()->mapToGlobal(QPoint(area.left(), area.top() + height())));
  }
};
}

// The viewport is the box's parent, so the box shares its coordinates with the cells. It takes no
// focus, which leaves the keyboard with the grid while the mouse picks. The activated signal comes
// from a choice by the user, so setSelected() does not call onListPicked.
PickList::PickList(SheetGrid* grid, std::uint32_t id, const QString& name)
    : grid_(grid), id_(id), name_(name), box_(new PickBox(grid->viewport())) {
  box_->setObjectName(name);
  box_->setFocusPolicy(Qt::NoFocus);
  box_->hide();
  QObject::connect(box_, &QComboBox::activated, grid, [grid, id](int) {
    if (grid->onListPicked) grid->onListPicked(id);
  });
}

int PickList::count() const { return box_->count(); }
QString PickList::item(int i) const {
  if (i < 0 || i >= box_->count()) throw std::out_of_range("pick list item out of range");
  return box_->itemText(i);
}
QStringList PickList::items() const {
  QStringList l;
  for (int i = 0; i < box_->count(); ++i) l << box_->itemText(i);
  return l;
}
void PickList::addItem(const QString& text) { box_->addItem(text); }
void PickList::removeItem(int i) {
  if (i < 0 || i >= box_->count()) throw std::out_of_range("pick list item out of range");
  box_->removeItem(i);
}
int PickList::selected() const { return box_->currentIndex(); }
// -1 is allowed and leaves no entry selected.
void PickList::setSelected(int i) {
  if (i < -1 || i >= box_->count()) throw std::out_of_range("pick list item out of range");
  box_->setCurrentIndex(i);
}
// The edges are positions in columns and rows, not pixels. They are kept so that placeList() can
// work out the pixels again after each scroll or change of size.
void PickList::place(double left, double top, double right, double bottom) {
  placement_ = QRectF(QPointF(left, top), QPointF(right, bottom));
  grid_->placeList();
}
bool PickList::isVisible() const { return !box_->isHidden(); }
void PickList::setVisible(bool on) { box_->setVisible(on); }
// Editor and box are siblings in the viewport, so the box raised here would cover an open editor
// unless that is raised after it.
void PickList::bringToFront() {
  box_->raise();
  if (grid_->editor_ && grid_->editing_) grid_->editor_->raise();
}

// ---------------------------------------------------------------- the grid

namespace {
// The cell's editor; the grid hands it a composition's events while the
// grid itself still holds the keyboard.
class CellEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // Opens the protected handler to the grid. A direct call also passes by the event filter on the
  // editor, so text the grid has already filtered is not filtered a second time.
  void compose(QInputMethodEvent* e) { inputMethodEvent(e); }
};
}  // namespace

// The lists with one entry per column must have their full length before the model is set, because
// the model indexes them by column without a check. Qt's selection and edit triggers are switched
// off: sel_ holds the selection and startEditInternal() opens the editor.
SheetGrid::SheetGrid(QWidget* parent) : QTableView(parent), model_(new SheetModel(this)) {
  headings_.resize(std::size_t(maxCol_));
  byteLimits_.resize(std::size_t(maxCol_));
  aligns_.resize(std::size_t(maxCol_), Qt::AlignLeft);
  decimals_.resize(std::size_t(maxCol_), -1);
  setModel(model_);
  setItemDelegate(new SheetDelegate(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  // What the input method composes shows in the current cell's editor
  // while the grid keeps the keyboard: a click anywhere on the grid ends it.
  ui::markComposingInPart(this);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    placeEditor();
    placeList();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
    placeEditor();
    placeList();
  });
  QTableView::setCurrentIndex(model_->index(0, 0));
  fitRowHeadings();
}

SheetGrid::~SheetGrid() {
  // No event of the grid's destruction may reach the grid through the filter.
  delete escapeFirst_;
  delete list_;
}

// Governs what the user can do: open an edit, compose text or clear with Delete. Writing from the
// program through setCellText() or setBlock() works on a read-only grid too.
void SheetGrid::setEditable(bool on) {
  editable_ = on;
  setAttribute(Qt::WA_InputMethodEnabled, on);
}

// An inch has 1440 twips: at 96 dots per inch, 300 twips are 20 pixels. Both directions round, so
// a size may come back changed: 100 twips become 7 pixels, and these read back as 105 twips.
int SheetGrid::twipsToPx(int twips) const { return int(std::lround(twips * logicalDpiY() / 1440.0)); }
int SheetGrid::pxToTwips(int px) const { return int(std::lround(px * 1440.0 / logicalDpiY())); }

// The store reaches only as far as something was written, so nullptr stands for an empty cell
// without a format. Positions outside the grid also give nullptr here, while the overload with
// create throws.
const SheetGrid::Cell* SheetGrid::cellAt(int row, int col) const {
  if (row < 1 || col < 1 || row > int(cells_.size())) return nullptr;
  const auto& r = cells_[std::size_t(row - 1)];
  return col <= int(r.size()) ? &r[std::size_t(col - 1)] : nullptr;
}

// With create, the store grows down to the row, and that row to the full column count. Growing may
// move the cells, so a pointer or reference obtained earlier must not be used after a creating
// call. Without create, a cell not yet stored gives nullptr.
SheetGrid::Cell* SheetGrid::cellAt(int row, int col, bool create) {
  if (row < 1 || col < 1 || row > maxRow_ || col > maxCol_)
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside the grid");
  if (row > int(cells_.size())) {
    if (!create) return nullptr;
    cells_.resize(std::size_t(row));
  }
  auto& r = cells_[std::size_t(row - 1)];
  if (col > int(r.size())) {
    if (!create) return nullptr;
    r.resize(std::size_t(maxCol_));
  }
  return &r[std::size_t(col - 1)];
}

// Takes positions from 1 and passes the model positions from 0.
void SheetGrid::touch(int row1, int col1, int row2, int col2) {
  model_->cellsChanged(row1 - 1, col1 - 1, row2 - 1, col2 - 1);
}

// A handler that writes cells itself comes back here, and the flag stops it from calling itself
// without end. The flag is also cleared when the handler throws; otherwise no later change would
// be reported.
void SheetGrid::changed() {
  if (inChanged_ || !onChanged) return;
  inChanged_ = true;
  try {
    onChanged();
  } catch (...) {
    inChanged_ = false;
    throw;
  }
  inChanged_ = false;
}

// Corners may come in any order and are cut to the grid: with 10 rows and 5 columns, (8, 3) to
// (20, 2) becomes rows 8 to 10, columns 2 to 3. A block wholly outside, such as rows 12 to 20,
// ends with row1 above row2 and throws.
Block SheetGrid::clampBlock(const Block& b) const {
  Block c{std::max(1, std::min(b.row1, b.row2)), std::max(1, std::min(b.col1, b.col2)),
          std::min(maxRow_, std::max(b.row1, b.row2)), std::min(maxCol_, std::max(b.col1, b.col2))};
  if (c.row1 > c.row2 || c.col1 > c.col2) throw std::out_of_range("block outside the grid");
  return c;
}

// Counts below 1 become 1. An open edit is dropped first, since its row may be about to go.
// Comparing lastRow() before and after tells whether text was cut off; losing merely empty or
// formatted rows is not reported.
void SheetGrid::setMaxRow(int rows) {
  rows = std::max(1, rows);
  if (rows == maxRow_) return;
  cancelEdit();
  const int before = lastRow();
  maxRow_ = rows;
  fitRowHeadings();
  if (int(cells_.size()) > rows) cells_.resize(std::size_t(rows));
  model_->reset();
  // Needed even when the position stays the same, as the reset took the view's current index away.
  // Passing false keeps onSelectionChanged quiet.
  setCurrentInternal(std::min(row_, maxRow_), col_, false);
  if (lastRow() != before) changed();
}

void SheetGrid::setMaxCol(int cols) {
  cols = std::max(1, cols);
  if (cols == maxCol_) return;
  cancelEdit();
  bool lost = false;
  maxCol_ = cols;
  // Cuts rows that are now too long and notes whether any text went with them. Shorter rows stay
  // short; cellAt() widens them when a cell past their end is written.
  for (auto& r : cells_)
    for (int c = int(r.size()); c > cols; --c) {
      lost = lost || !r.back().text.isEmpty();
      r.pop_back();
    }
  headings_.resize(std::size_t(cols));
  byteLimits_.resize(std::size_t(cols));
  aligns_.resize(std::size_t(cols), Qt::AlignLeft);
  decimals_.resize(std::size_t(cols), -1);
  model_->reset();
  setCurrentInternal(row_, std::min(col_, maxCol_), false);
  if (lost) changed();
}

// Looks for text from the bottom up, so cells that merely have a format do not count. Returns 0
// when the sheet holds no text.
int SheetGrid::lastRow() const {
  for (int r = int(cells_.size()); r >= 1; --r)
    for (const Cell& c : cells_[std::size_t(r - 1)])
      if (!c.text.isEmpty()) return r;
  return 0;
}

QString SheetGrid::cellText(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c ? c->text : QString();
}

// An empty text creates no cell: where nothing is stored there is nothing to clear. Writing the
// text already there raises no onChanged. The column's byte limit is not applied, as it belongs to
// input through the editor.
void SheetGrid::setCellText(int row, int col, const QString& text) {
  Cell* c = cellAt(row, col, !text.isEmpty());
  if (!c || c->text == text) return;
  c->text = text;
  touch(row, col, row, col);
  changed();
}

// The array has the size of the block after clipping, which may be smaller than asked for. The row
// loop ends with the stored rows, because those below hold no text.
CellArray SheetGrid::block(const Block& b0) const {
  const Block b = clampBlock(b0);
  CellArray a(b.row2 - b.row1 + 1, b.col2 - b.col1 + 1);
  for (int r = b.row1; r <= b.row2 && r <= int(cells_.size()); ++r)
    for (int c = b.col1; c <= b.col2; ++c)
      if (const Cell* cell = cellAt(r, c)) a(r - b.row1, c - b.col1) = cell->text;
  return a;
}

// All or nothing: the clipped block is compared with the wanted one before a cell is written. In a
// grid of 10 rows, 3 rows from row 9 would need 9 to 11, clipping leaves 2, and the call throws.
// The whole block raises onChanged once.
void SheetGrid::setBlock(int row, int col, const CellArray& values) {
  if (values.rows() == 0 || values.cols() == 0) return;
  const Block b = clampBlock({row, col, row + values.rows() - 1, col + values.cols() - 1});
  if (b.row2 - b.row1 + 1 != values.rows() || b.col2 - b.col1 + 1 != values.cols() || b.row1 != row || b.col1 != col)
    throw std::out_of_range("block does not fit the grid");
  for (int r = 0; r < values.rows(); ++r)
    for (int c = 0; c < values.cols(); ++c) {
      const QString& v = values(r, c);
      if (Cell* cell = cellAt(row + r, col + c, !v.isEmpty())) cell->text = v;
    }
  touch(b.row1, b.col1, b.row2, b.col2);
  changed();
}

// Values leaves the formats, Formats leaves the texts, and the remaining kind removes both. Cells
// not yet stored are passed over rather than created, and onChanged comes only when some text
// really went.
void SheetGrid::clear(const Block& b0, ClearKind kind) {
  const Block b = clampBlock(b0);
  bool values = false;
  for (int r = b.row1; r <= b.row2 && r <= int(cells_.size()); ++r)
    for (int c = b.col1; c <= b.col2; ++c)
      if (Cell* cell = cellAt(r, c, false)) {
        if (kind != ClearKind::Formats && !cell->text.isEmpty()) {
          cell->text.clear();
          values = true;
        }
        if (kind != ClearKind::Values) cell->format = -1;
      }
  touch(b.row1, b.col1, b.row2, b.col2);
  if (values) changed();
}

// The rows below move up with their texts and formats, while maxRow_ stays, so empty rows follow
// at the bottom. The end is cut to the stored rows: with 12 stored, deleting 10 to 20 erases 10 to
// 12.
void SheetGrid::deleteRows(int row1, int row2) {
  const Block b = clampBlock({row1, 1, row2, maxCol_});
  if (b.row1 <= int(cells_.size()))
    cells_.erase(cells_.begin() + (b.row1 - 1), cells_.begin() + std::min<int>(b.row2, int(cells_.size())));
  touch(b.row1, 1, maxRow_, maxCol_);
  changed();
}

// ---------------------------------------------------------------- current cell

void SheetGrid::setCurrentInternal(int row, int col, bool user) {
  // Moves row_, col_ and the view's current index together and shrinks the selection to that one
  // cell. A caller that wants a larger selection must set sel_ after this call.
  row = std::clamp(row, 1, maxRow_);
  col = std::clamp(col, 1, maxCol_);
  const bool moved = row != row_ || col != col_;
  // Taken before row_ and col_ change, so that the cell left behind can be repainted without its
  // frame.
  const QModelIndex old = model_->index(row_ - 1, col_ - 1);
  row_ = row;
  col_ = col;
  sel_ = {row, col, row, col};
  QTableView::setCurrentIndex(model_->index(row - 1, col - 1));
  if (moved) {
    update(old);
    update(currentIndex());
  }
  // Comes last, when position and selection agree, and only for real moves by the user; a move by
  // the program raises nothing.
  if (moved && user && onSelectionChanged) onSelectionChanged();
}

// Within the selection the active cell moves and the selection stays; outside, the selection
// becomes the cell alone. With rows 2 to 5 and columns 1 to 3 selected, (3, 2) keeps them and (6,
// 2) does not. The copy is needed because setCurrentInternal() overwrites sel_.
void SheetGrid::setActiveCell(int row, int col) {
  if (row < 1 || col < 1 || row > maxRow_ || col > maxCol_) throw std::out_of_range("active cell outside the grid");
  const Block keep = sel_;
  const bool inside = row >= keep.row1 && row <= keep.row2 && col >= keep.col1 && col <= keep.col2;
  setCurrentInternal(row, col, false);
  if (inside) sel_ = keep;
}

// The top left cell of the clipped block becomes current. sel_ is set afterwards, since the move
// shrinks it to one cell.
void SheetGrid::select(const Block& b0) {
  const Block b = clampBlock(b0);
  setCurrentInternal(b.row1, b.col1, false);
  sel_ = b;
}

int SheetGrid::topRow() const { return std::max(0, rowAt(0)) + 1; }
void SheetGrid::setTopRow(int row) { verticalScrollBar()->setValue(std::clamp(row, 1, maxRow_) - 1); }
int SheetGrid::leftCol() const { return std::max(0, columnAt(0)) + 1; }
// Scrolling goes by whole columns, and hidden ones have no step on the scroll bar, so the value is
// the number of shown columns before the wanted one. For column 5 with column 2 hidden that is 3.
void SheetGrid::setLeftCol(int col) {
  int shown = 0;
  for (int c = 1; c < std::clamp(col, 1, maxCol_); ++c) shown += isColumnHidden(c) ? 0 : 1;
  horizontalScrollBar()->setValue(shown);
}

// The starting column is not looked at itself. So 0 with step 1 finds the first shown column, and
// maxCol_ + 1 with step -1 the last. 0 means there is none in that direction.
int SheetGrid::nextVisibleCol(int col, int step) const {
  for (int c = col + step; c >= 1 && c <= maxCol_; c += step)
    if (!isColumnHidden(c)) return c;
  return 0;
}

// With wrap, leaving a row at its end goes on at the first shown column of the next row, and
// leaving at its beginning at the last shown column of the row before. In the last row the step
// forward stays put. The row step is dcol itself, so a wrapping caller must pass 1 or -1.
void SheetGrid::moveBy(int drow, int dcol, bool wrap) {
  int r = row_, c = col_;
  if (dcol != 0) {
    int n = nextVisibleCol(c, dcol);
    if (n == 0 && wrap) {
      const int r2 = r + dcol;
      const int first = dcol > 0 ? nextVisibleCol(0, 1) : nextVisibleCol(maxCol_ + 1, -1);
      if (r2 >= 1 && r2 <= maxRow_ && first) {
        r = r2;
        n = first;
      }
    }
    if (n) c = n;
  }
  r = std::clamp(r + drow, 1, maxRow_);
  setCurrentInternal(r, c, true);
}

// ---------------------------------------------------------------- columns and rows

QString SheetGrid::columnHeading(int col) const {
  return col >= 1 && col <= maxCol_ ? headings_[std::size_t(col - 1)] : QString();
}
void SheetGrid::setColumnHeading(int col, const QString& text) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  headings_[std::size_t(col - 1)] = text;
  model_->headingChanged(col - 1);
}
// The comparison is exact and the first match from the left wins; 0 means no column has this
// heading.
int SheetGrid::columnOfHeading(const QString& text) const {
  for (int c = 1; c <= maxCol_; ++c)
    if (headings_[std::size_t(c - 1)] == text) return c;
  return 0;
}
bool SheetGrid::isColumnHidden(int col) const { return QTableView::isColumnHidden(col - 1); }
void SheetGrid::setColumnHidden(int col, bool hidden) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  QTableView::setColumnHidden(col - 1, hidden);
}
void SheetGrid::setColumnWidthTwips(int col, int twips) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  setColumnWidth(col - 1, twipsToPx(twips));
}
// One unit is the width of the digit 0 in the grid's font: 8.5 units at 7 pixels are 59.5, rounded
// to 60. A later change of font does not adjust the width.
void SheetGrid::setColumnWidthChars(int col, double chars) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  setColumnWidth(col - 1, int(std::lround(chars * fontMetrics().horizontalAdvance(QLatin1Char('0')))));
}
int SheetGrid::columnWidthTwips(int col) const {
  return isColumnHidden(col) ? 0 : pxToTwips(columnWidth(col - 1));
}
void SheetGrid::setColumnAlignment(int col, Qt::Alignment a) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  // Just the horizontal part is kept, because the model adds vertical centring to each cell
  // itself.
  aligns_[std::size_t(col - 1)] = a & Qt::AlignHorizontal_Mask;
  touch(1, col, maxRow_, col);
}
// -1 shows the texts as stored, and any lower number is taken as -1. Only the display changes.
void SheetGrid::setColumnDecimals(int col, int decimals) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  decimals_[std::size_t(col - 1)] = std::max(-1, decimals);
  touch(1, col, maxRow_, col);
}
int SheetGrid::columnDecimals(int col) const {
  return col >= 1 && col <= maxCol_ ? decimals_[std::size_t(col - 1)] : -1;
}
// 0 means no limit, and negative numbers become 0. Texts already in the column are not shortened;
// the limit is looked up when input arrives in the editor.
void SheetGrid::setColumnByteLimit(int col, int bytes) {
  if (col < 1 || col > maxCol_) throw std::out_of_range("column outside the grid");
  byteLimits_[std::size_t(col - 1)] = std::max(0, bytes);
}
int SheetGrid::columnByteLimit(int col) const {
  return col >= 1 && col <= maxCol_ ? byteLimits_[std::size_t(col - 1)] : 0;
}

void SheetGrid::setDefaultRowHeightTwips(int twips) { verticalHeader()->setDefaultSectionSize(twipsToPx(twips)); }
void SheetGrid::setRowHeightTwips(int row, int twips) {
  if (row < 1 || row > maxRow_) throw std::out_of_range("row outside the grid");
  setRowHeight(row - 1, twipsToPx(twips));
}
int SheetGrid::rowHeightTwips(int row) const { return pxToTwips(rowHeight(row - 1)); }
void SheetGrid::setRowHeadingsVisible(bool on) { verticalHeader()->setVisible(on); }

// ---------------------------------------------------------------- formats

int SheetGrid::formatIndex(const CellFormat& f) {
  // Cells hold positions in formats_, so entries are appended and not removed or moved; otherwise
  // existing cells would point at another format.
  if (f == CellFormat{}) return -1;
  for (std::size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i] == f) return int(i);
  formats_.push_back(f);
  return int(formats_.size() - 1);
}

// Each cell's format is copied, changed and looked up again. Changing the shared entry in place
// would alter other cells that use it. Empty cells are created throughout the block, since a
// format needs a cell to hold it. As no text changes, onChanged is not raised.
template <class F>
void SheetGrid::changeFormats(const Block& b0, F&& change) {
  const Block b = clampBlock(b0);
  for (int r = b.row1; r <= b.row2; ++r)
    for (int c = b.col1; c <= b.col2; ++c) {
      Cell* cell = cellAt(r, c, true);
      CellFormat f = cell->format >= 0 ? formats_[std::size_t(cell->format)] : CellFormat{};
      change(f);
      cell->format = formatIndex(f);
    }
  touch(b.row1, b.col1, b.row2, b.col2);
}

// The pattern is stored as given, but the model paints the fill colour for pattern 1 alone.
void SheetGrid::setFill(const Block& b, int pattern, const QColor& color) {
  changeFormats(b, [&](CellFormat& f) {
    f.pattern = pattern;
    f.fill = color;
  });
}
void SheetGrid::setFont(const Block& b, const CellFont& font) {
  changeFormats(b, [&](CellFormat& f) { f.font = font; });
}
// A side without a value keeps the border it has; to remove one, pass a Border of style None. Each
// cell of the block gets the sides, not just the block's outline.
void SheetGrid::setBorders(const Block& b, std::optional<Border> left, std::optional<Border> right,
                           std::optional<Border> top, std::optional<Border> bottom) {
  changeFormats(b, [&](CellFormat& f) {
    if (left) f.left = *left;
    if (right) f.right = *right;
    if (top) f.top = *top;
    if (bottom) f.bottom = *bottom;
  });
}
CellFormat SheetGrid::cellFormat(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c && c->format >= 0 ? formats_[std::size_t(c->format)] : CellFormat{};
}

// The calls do not nest: however often it was switched off, a single call with true brings the
// painting back and repaints the viewport.
void SheetGrid::setRedraw(bool on) {
  if (on == redraw_) return;
  redraw_ = on;
  setUpdatesEnabled(on);
  if (on) viewport()->update();
}

// ---------------------------------------------------------------- editing

// Windows close on Esc from filters of the whole program (the record window
// sees every key before its controls), from their shortcuts or from their own
// key handling, and the first two see a key before the editor does. While a
// cell is being edited this filter stands before every other one of the
// program (the filter installed last is asked first) and gives Esc to the edit.
class EscapeFirst : public QObject {
 public:
  explicit EscapeFirst(SheetGrid* g) : QObject(g), g_(g) {}
  bool eventFilter(QObject* o, QEvent* e) override { return g_->escapeFirst(o, e); }

 private:
  SheetGrid* g_;
};

bool SheetGrid::escapeFirst(QObject* o, QEvent* e) {
  // The grid counts as well as the editor, because it still holds the keyboard while text is being
  // composed in the cell.
  if ((o != editor_ && o != this) || !editing_) return false;
  if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  // Esc on the keypad counts as plain Esc; with Shift, Ctrl or Alt it goes its usual way.
  if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (e->type() == QEvent::ShortcutOverride) {
    // No shortcut of the window takes it: it comes to the editor as a key.
    k->accept();
    return false;
  }
  // The editor's own handling: the key events, then the edit ends.
  return eventFilter(editor_, e);
}

QString SheetGrid::editText() const { return isEditing() ? editor_->text() : QString(); }

bool SheetGrid::startEdit() { return startEditInternal(text(), false); }

// Returns true when the cell is being edited afterwards, also when an edit was already open, which
// is then left as it is. typed says that input follows at once, so the text is not selected. focus
// is false for a composition, which must keep the keyboard on the grid.
bool SheetGrid::startEditInternal(const QString& initial, bool typed, bool focus) {
  if (!editable_) return false;
  if (editing_) return true;
  EditStart es{row_, col_, initial};
  // The handler runs before anything is set up: it may refuse the edit or replace the text the
  // editor opens with.
  if (onEditStarted) onEditStarted(es);
  if (es.cancel) return false;
  if (!editor_) {
    editor_ = new CellEditor(viewport());
    editor_->setFrame(false);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, &SheetGrid::editorTextChanged);
  }
  editRow_ = row_;
  editCol_ = col_;
  // The flag keeps editorTextChanged() from treating the opening text as input, so that text is
  // neither filtered nor cut. editGood_ then takes it as the text that later input is compared
  // with.
  fixingEditor_ = true;
  editor_->setText(es.text);
  fixingEditor_ = false;
  editGood_ = es.text;
  editTruncated_ = false;
  const QVariant font = model_->data(model_->index(row_ - 1, col_ - 1), Qt::FontRole);
  editor_->setFont(font.isValid() ? font.value<QFont>() : this->font());
  editor_->setAlignment(aligns_[std::size_t(col_ - 1)] | Qt::AlignVCenter);
  editing_ = true;
  if (!escapeFirst_) escapeFirst_ = new EscapeFirst(this);
  // Installed afresh for each edit, so that it also stands before filters the program has added
  // since the last one.
  qApp->removeEventFilter(escapeFirst_);
  qApp->installEventFilter(escapeFirst_);
  placeEditor();
  editor_->show();
  editor_->raise();
  if (focus) editor_->setFocus();
  if (!typed) editor_->selectAll();
  return true;
}

// Follows the cell being edited, not the current one. The editor is one pixel smaller on each
// side, which leaves an edge of the cell's frame in view. Without an open edit nothing happens, so
// any change of layout may call this.
void SheetGrid::placeEditor() {
  if (!editor_ || !editing_) return;
  editor_->setGeometry(visualRect(model_->index(editRow_ - 1, editCol_ - 1)).adjusted(1, 1, -1, -1));
}

void SheetGrid::editorTextChanged(const QString& t) {
  if (fixingEditor_ || !editing_) return;
  // What came in (typed, committed by the input method, pasted or dropped)
  // between what stood before it and after it.
  const QString& old = editGood_;
  // Compares the last accepted text with the new one from both ends. From "abcd" to "abXYcd" the
  // beginning is 2 long, the end 2, and "XY" came in.
  int pre = 0;
  while (pre < old.size() && pre < t.size() && old[pre] == t[pre]) ++pre;
  // Two different characters can share their first surrogate. Stepping back puts the whole pair
  // into the part that came in; the end of the text gets the same care below.
  if (pre > 0 && t[pre - 1].isHighSurrogate()) --pre;
  int suf = 0;
  while (suf < old.size() - pre && suf < t.size() - pre && old[old.size() - 1 - suf] == t[t.size() - 1 - suf]) ++suf;
  if (suf > 0 && t[t.size() - suf].isLowSurrogate()) --suf;
  const QString head = t.left(pre), tail = t.right(suf);
  const QString in = t.mid(pre, t.size() - pre - suf);
  // A cell holds one line of printable text.
  QString clean = typed::oneLine(in);
  // Single characters have been through onKeyPress already; here come pieces, which the handler
  // may alter or refuse. On refusal the text from before returns, with the cursor where the piece
  // would have gone.
  if (clean.size() > 1 && onPieceInserted && !onPieceInserted(clean)) {
    fixingEditor_ = true;
    editor_->setText(old);
    editor_->setCursorPosition(pre);
    fixingEditor_ = false;
    return;
  }
  const int limit = columnByteLimit(editCol_);
  const bool over = limit > 0 && big5Length(head + clean + tail) > limit;
  if (clean == in && !over) {
    editGood_ = t;
    return;
  }
  // Keep what stood before and cut what came in at the last whole character
  // that still fits.
  const QString kept = over ? big5Left(clean, limit - big5Length(head) - big5Length(tail)) : clean;
  QString result = head + kept + tail;
  int cursor = head.size() + kept.size();
  // Reached when the text kept around the input is over the limit by itself, for instance because
  // the edit opened with a text that was too long. Then the end is cut as well, and the cursor
  // must not stand behind it.
  if (limit > 0 && big5Length(result) > limit) {
    result = big5Left(result, limit);
    cursor = std::min<int>(cursor, result.size());
  }
  if (over) editTruncated_ = true;
  editGood_ = result;
  fixingEditor_ = true;
  editor_->setText(result);
  editor_->setCursorPosition(cursor);
  fixingEditor_ = false;
  // Called last, when the editor, its cursor and editGood_ agree again, so the handler meets a
  // settled edit.
  if (over && onInputCut) onInputCut();
}

void SheetGrid::finishEdit(bool accept) {
  if (!editing_) return;
  // onEditEnded may itself end or cancel the edit. Such an inner call does not run the ending
  // twice; a cancel is remembered, and the outer call then drops the text.
  if (ending_) {
    if (!accept) endCancelled_ = true;
    return;
  }
  EditEnd ee{editRow_, editCol_, editor_->text(), false, editTruncated_};
  if (accept && onEditEnded) {
    ending_ = true;
    endCancelled_ = false;
    try {
      onEditEnded(ee);
    } catch (...) {
      ending_ = false;
      throw;
    }
    ending_ = false;
  }
  // A refusal by the handler drops the text, yet the edit still ends and the editor closes.
  const bool keep = accept && !ee.cancel && !endCancelled_;
  // Asked before the editor is hidden, as hiding takes the focus away from it.
  const bool hadFocus = editor_->hasFocus();
  if (preedit_) {
    // The composing text shown goes with the edit: an editor left composing
    // would end the input method's next composition as it opens again.
    QInputMethodEvent none;
    static_cast<CellEditor*>(editor_)->compose(&none);
  }
  // The flags are cleared before the focus moves and the cell is written, so the events and
  // handlers this sets off find no open edit. The text is taken from ee, which the handler may
  // have changed.
  editing_ = false;
  composing_ = false;
  preedit_ = false;
  qApp->removeEventFilter(escapeFirst_);
  if (hadFocus) setFocus();
  editor_->hide();
  if (keep) setCellText(ee.row, ee.col, ee.text);
}

void SheetGrid::endEdit() { finishEdit(true); }
void SheetGrid::cancelEdit() { finishEdit(false); }

// Passes incoming text through the handlers and returns whether it changed. A longer text goes to
// onPieceInserted as a whole, and a refusal empties it. Otherwise each character goes to
// onKeyPress, which may replace it or drop it with 0: turning 97 into 65 makes "a" into "A".
bool SheetGrid::filterChars(QString& text) {
  if (text.size() > 1 && onPieceInserted) {
    QString piece = text;
    if (!onPieceInserted(piece)) piece.clear();
    const bool changed = piece != text;
    text = piece;
    return changed;
  }
  if (!onKeyPress) return false;
  QString out;
  for (char32_t u : text.toUcs4()) {
    int ch = int(u);
    onKeyPress(ch);
    if (ch > 0) out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
  }
  const bool changed = out != text;
  text = out;
  return changed;
}

namespace {
// The character code a key gives, as the old key-press event carried it.
int charCode(const QKeyEvent* e) {
  // These keys have fixed codes whatever text the event carries. Others give their first
  // character, and keys without text, such as the arrows, give 0.
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QList<uint> u = e->text().toUcs4();
  return u.isEmpty() ? 0 : int(u.first());
}
bool isPrintable(int ch) { return ch >= 32 && ch != 127; }
}

// Handles the keys of the open editor in a fixed order: onKeyDown may change the key or take it
// away with 0, onKeyPress may change the character, and then the key acts. Whatever the outcome, a
// key press seen here does not travel on to the window.
bool SheetGrid::eventFilter(QObject* o, QEvent* e) {
  if (o != editor_ || !editing_) return QTableView::eventFilter(o, e);
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    int key = k->key();
    if (onKeyDown) onKeyDown(key, k->modifiers());
    const int original = charCode(k);
    int ch = original;
    if (ch && onKeyPress) onKeyPress(ch);
    if (!editing_) return true;  // a handler ended the edit
    // The handler has set the character to 0, so the key is swallowed, including keys such as
    // Enter (13).
    if (original != 0 && ch == 0) return true;
    if (key == 0) {  // the key's own action is gone; the character it types is not
      if (isPrintable(ch)) editor_->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1));
      return true;
    }
    switch (key) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab:
        // The edit must be over before the current cell moves. It is still open when this key
        // arrives while onEditEnded is running, and then the cell stays.
        finishEdit(true);
        if (!editing_) moveBy(0, 1, true);
        return true;
      case Qt::Key_Backtab:
        finishEdit(true);
        if (!editing_) moveBy(0, -1, true);
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        finishEdit(true);
        if (!editing_) moveBy(key == Qt::Key_Up ? -1 : 1, 0, false);
        return true;
      case Qt::Key_Escape:
        cancelEdit();
        return true;
      default: break;
    }
    // The handler has replaced the character: the new one is inserted, and the original key must
    // not reach the editor as well.
    if (ch != original && isPrintable(ch)) {
      editor_->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1));
      return true;
    }
    // The editor takes the key here and it goes no further, so a key the
    // editor ignores never comes back to the grid.
    static_cast<QObject*>(editor_)->event(e);
    e->accept();
    return true;
  }
  if (e->type() == QEvent::InputMethod) {
    auto* im = static_cast<QInputMethodEvent*>(e);
    QString commit = im->commitString();
    if (!commit.isEmpty() && filterChars(commit)) {
      QInputMethodEvent again(im->preeditString(), im->attributes());
      again.setCommitString(commit, im->replacementStart(), im->replacementLength());
      // The text has been filtered, and with the filter in place the event sent here would come
      // through it a second time. When filtering changed nothing, the original event simply goes
      // on.
      editor_->removeEventFilter(this);
      QApplication::sendEvent(editor_, &again);
      editor_->installEventFilter(this);
      return true;
    }
  }
  return QTableView::eventFilter(o, e);
}

void SheetGrid::keyPressEvent(QKeyEvent* e) {
  // The grid may hold the keyboard during an edit while text is being composed. Sending the key to
  // the editor takes it through eventFilter(), so it is handled like a key typed there.
  if (editing_) {
    QApplication::sendEvent(editor_, e);
    return;
  }
  int key = e->key();
  if (onKeyDown) onKeyDown(key, e->modifiers());
  int ch = charCode(e);
  if (ch && onKeyPress) {
    onKeyPress(ch);
    if (ch == 0) return e->accept();
  }
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (key) {
    // onKeyDown has taken the key's action away. A printable character is still typed below;
    // anything else ends here.
    case 0:
      if (!isPrintable(ch)) return e->accept();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: moveBy(0, 1, true); return e->accept();
    case Qt::Key_Backtab: moveBy(0, -1, true); return e->accept();
    case Qt::Key_Left: moveBy(0, -1, false); return e->accept();
    case Qt::Key_Right: moveBy(0, 1, false); return e->accept();
    case Qt::Key_Up: moveBy(-1, 0, false); return e->accept();
    case Qt::Key_Down: moveBy(1, 0, false); return e->accept();
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // A page is the number of rows of the current row's height that fit: 400 pixels at 20 each
      // make 20 rows. The inner max avoids dividing by a height of 0, the outer one guarantees a
      // step.
      const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(row_ - 1)));
      moveBy(key == Qt::Key_PageUp ? -page : page, 0, false);
      return e->accept();
    }
    case Qt::Key_Home:
      if (ctrl) setCurrentInternal(1, std::max(1, nextVisibleCol(0, 1)), true);
      else setCurrentInternal(row_, std::max(1, nextVisibleCol(0, 1)), true);
      return e->accept();
    case Qt::Key_End: setCurrentInternal(row_, std::max(1, nextVisibleCol(maxCol_ + 1, -1)), true); return e->accept();
    case Qt::Key_F2: startEdit(); return e->accept();
    // Delete empties the cell at once without opening the editor, whereas Backspace opens it with
    // an empty text.
    case Qt::Key_Delete:
      if (editable_) setCellText(row_, col_, QString());
      return e->accept();
    case Qt::Key_Backspace:
      startEditInternal(QString(), true);
      return e->accept();
    default: break;
  }
  // Characters with Ctrl or Alt are left to the window's shortcuts.
  if (isPrintable(ch) && !ctrl && !(e->modifiers() & Qt::AltModifier)) {
    // The cell's old text is replaced, as the editor opens empty. Inserting the character directly
    // avoids asking onKeyPress again, while editorTextChanged() still applies the byte limit.
    if (startEditInternal(QString(), true)) editor_->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1));
    return e->accept();
  }
  e->ignore();  // the window's keys (Esc, function keys) go on to the window
}

void SheetGrid::inputMethodEvent(QInputMethodEvent* e) {
  e->accept();
  // Three cases: a composition begun on the cell goes on through compose(), an editor opened in
  // the ordinary way gets the event itself, and without an edit a new one may begin.
  if (editing_ && composing_) return compose(e);
  if (editing_) {
    QApplication::sendEvent(editor_, e);
    return;
  }
  takeOnCell(e);
}

void SheetGrid::takeOnCell(QInputMethodEvent* e) {
  // What it commits passes the key filter first, as keys typed on the cell
  // would: nothing of it taken, nothing opens (the cell's hint says why).
  QString commit = typed::oneLine(e->commitString());
  if (!commit.isEmpty()) filterChars(commit);
  const QString preedit = e->preeditString();
  // The edit is checked once more because a handler called by the filter may have opened one.
  if ((commit.isEmpty() && preedit.isEmpty()) || editing_) return;
  // The editor opens with it; the grid keeps the keyboard until the
  // composition ends, for the input method ends a composition when its
  // focus moves.
  if (!startEditInternal(QString(), true, false)) {
    // No edit here (a read-only cell): the composition goes, as a key would.
    if (!preedit.isEmpty()) QGuiApplication::inputMethod()->reset();
    return;
  }
  composing_ = true;
  // Remembers whether any text of the composition was accepted; compositionEnded() decides by it
  // whether the edit stays or is cancelled.
  landed_ = !commit.isEmpty();
  QInputMethodEvent again(preedit, e->attributes());
  again.setCommitString(commit);
  showComposition(again);
}

void SheetGrid::compose(QInputMethodEvent* e) {
  QString commit = e->commitString();
  if (!commit.isEmpty()) {
    // The composition's first text passes the key filter as keys typed on
    // the cell do, the editor out of sight meanwhile: nothing of it taken,
    // the cell shows as it was (and a hint the filter shows stays by it).
    const bool first = !landed_;
    if (first) editor_->hide();
    filterChars(commit);
    if (!editing_ || !composing_) return;  // a handler ended the edit
    landed_ = landed_ || !commit.isEmpty();
    // The editor comes back when text was accepted or composing text follows. Otherwise it stays
    // hidden until compositionEnded() cancels the edit.
    if (first && (landed_ || !e->preeditString().isEmpty())) {
      editor_->show();
      editor_->raise();
    }
  }
  QInputMethodEvent again(e->preeditString(), e->attributes());
  again.setCommitString(commit, e->replacementStart(), e->replacementLength());
  showComposition(again);
}

void SheetGrid::showComposition(QInputMethodEvent& e) {
  static_cast<CellEditor*>(editor_)->compose(&e);
  // Must be set before the timer below runs, since compositionEnded() reads it to see whether new
  // composing text has followed.
  preedit_ = !e.preeditString().isEmpty();
  // The input method's window follows the editor's cursor.
  updateMicroFocus();
  // The input method sends what it commits and what it composes next as
  // two events: the composition has ended only when no composing text
  // follows the one that emptied it.
  if (!preedit_) QTimer::singleShot(0, this, [this] { compositionEnded(); });
}

void SheetGrid::compositionEnded() {
  // By the time the timer fires, the edit may be over or a further composition may have begun; in
  // both cases there is nothing to end.
  if (!editing_ || !composing_ || preedit_) return;
  composing_ = false;
  // Nothing of it was taken (the input method dropped it): no edit, the
  // cell keeps its text.
  if (!landed_) return cancelEdit();
  // Only now does the keyboard move to the editor, and just when the grid still has it, so that
  // focus the user has taken elsewhere is not pulled back.
  if (hasFocus()) editor_->setFocus();
}

QVariant SheetGrid::inputMethodQuery(Qt::InputMethodQuery q) const {
  if (!editing_ || !composing_) return QTableView::inputMethodQuery(q);
  // The composition stands in the editor: the editor answers, in the grid's coordinates.
  const QVariant v = editor_->inputMethodQuery(q);
  // The editor reports rectangles from its own corner. Adding its position in the grid lets the
  // input method place its window beside the right cell.
  const QPoint at = editor_->mapTo(this, QPoint(0, 0));
  if (v.typeId() == QMetaType::QRect) return v.toRect().translated(at);
  if (v.typeId() == QMetaType::QRectF) return v.toRectF().translated(at);
  return v;
}

void SheetGrid::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  const Qt::FocusReason r = e->reason();
  // Reports entering by Tab or mouse. Focus set by the program or returning with the window's
  // activation has another reason and is not reported.
  if (onEntered && !isEditing() && (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason))
    onEntered();
}

void SheetGrid::mousePressEvent(QMouseEvent* e) {
  // Looked up before the edit ends, because the handlers called by that may scroll or resize the
  // grid and another cell would then lie under the mouse.
  const QModelIndex i = indexAt(e->position().toPoint());
  // A composition still open in the cell has landed there: the input
  // service ends it on a click on the grid, as on a click into another box
  // (markComposingInPart).
  setFocus();
  if (editing_) finishEdit(true);
  if (!i.isValid()) return;
  setCurrentInternal(i.row() + 1, i.column() + 1, true);
}

void SheetGrid::mouseReleaseEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  // A click counts when the button is released over the current cell, the one the press chose;
  // dragging to another cell before releasing raises nothing.
  if (e->button() == Qt::LeftButton && i.isValid() && i.row() + 1 == row_ && i.column() + 1 == col_ && onClick)
    onClick(row_, col_);
}

void SheetGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() != Qt::LeftButton || !i.isValid() || editing_) return;
  setCurrentInternal(i.row() + 1, i.column() + 1, true);
  startEdit();
}

void SheetGrid::scrollContentsBy(int dx, int dy) {
  // The view scrolls first, as both placements read the positions of the cells after the move.
  QTableView::scrollContentsBy(dx, dy);
  placeEditor();
  placeList();
}

void SheetGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  placeEditor();
  placeList();
}

void SheetGrid::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fitRowHeadings();
}

// Reserves room for the largest row number, but at least three digits, so small grids share one
// width. For 1500 rows it measures "8888"; with a style margin of 4, another 2 × (4 + 4) = 16
// pixels are added.
void SheetGrid::fitRowHeadings() {
  QHeaderView* numbers = verticalHeader();
  const int digits = std::max(3, int(QString::number(maxRow_).size()));
  const QFontMetricsF fm(numbers->font(), numbers);
  const int margin = numbers->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, numbers);
  constexpr int kRoom = 4;  // beyond the style's margin, on each side
  numbers->setMinimumWidth(int(std::ceil(fm.horizontalAdvance(QString(digits, QLatin1Char('8'))))) + 2 * (margin + kRoom));
}

// ---------------------------------------------------------------- pick list on the grid

std::uint32_t SheetGrid::createPickList(const QString& name) {
  // A grid has one pick list. A further call gives the existing one the new name and keeps its
  // entries and its id, so the old name is no longer found.
  if (!list_) list_ = new PickList(this, 1, name);
  list_->name_ = name;
  list_->box_->setObjectName(name);
  return list_->id_;
}

std::uint32_t SheetGrid::pickListId(const QString& name) const {
  return list_ && list_->name_ == name ? list_->id_ : 0;
}

PickList* SheetGrid::pickList(std::uint32_t id) const { return list_ && list_->id_ == id ? list_ : nullptr; }

QRect SheetGrid::cellRect(double left, double top, double right, double bottom) const {
  // Position p is the left edge of column p + 1 (the top edge of row p + 1);
  // fractions fall inside that column or row.
  auto x = [this](double p) {
    // A hidden column gives way to the next shown one, at its left edge and without the fraction.
    // With columns 100 pixels wide and none hidden, 2.25 lies 25 pixels into the third.
    const int c = std::clamp(int(std::floor(p)), 0, maxCol_);
    const double frac = p - std::floor(p);
    for (int k = c; k < maxCol_; ++k)
      if (!QTableView::isColumnHidden(k))
        return columnViewportPosition(k) + int(std::lround((k == c ? frac : 0) * columnWidth(k)));
    // No shown column follows, so the position is the right edge of the last one shown; with every
    // column hidden it is 0.
    for (int k = maxCol_ - 1; k >= 0; --k)
      if (!QTableView::isColumnHidden(k)) return columnViewportPosition(k) + columnWidth(k);
    return 0;
  };
  auto y = [this](double p) {
    const int r = std::clamp(int(std::floor(p)), 0, maxRow_);
    if (r >= maxRow_) return rowViewportPosition(maxRow_ - 1) + rowHeight(maxRow_ - 1);
    return rowViewportPosition(r) + int(std::lround((p - std::floor(p)) * rowHeight(r)));
  };
  // A QRect made from two points includes both, hence the 1 taken off: edges at 0 and 100 give 0
  // to 99, a width of 100.
  return QRect(QPoint(x(left), y(top)), QPoint(x(right) - 1, y(bottom) - 1));
}

void SheetGrid::placeList() {
  // A placement without width and height means that place() has not yet given the list an area.
  if (!list_ || list_->placement_.isNull()) return;
  const QRectF& p = list_->placement_;
  const QRect r = cellRect(p.left(), p.top(), p.right(), p.bottom());
  const int topRow = std::clamp(int(std::floor(p.top())), 0, maxRow_ - 1);
  const int h = std::max(1, rowHeight(topRow));
  // The button is at least as wide as the row is high and wide enough for the style's arrow, but
  // not wider than the area. With a row of 20 and a scroll bar of 17 it is 21.
  const int w = std::min(r.width(), std::max(h, style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4));
  static_cast<PickBox*>(list_->box_)->area = r;
  // Aligned to the right edge of the area and as high as its first row.
  list_->box_->setGeometry(r.right() + 1 - w, r.top(), w, h);
  // The area's first row holds the button, so the list shows one entry fewer than the rows
  // covered: an area 6 rows high shows 5 at a time.
  list_->box_->setMaxVisibleItems(std::max(1, int(std::lround(p.height())) - 1));
}
}
