#pragma once
// The editable spreadsheet grid of the detail windows. Rows and columns count
// from 1; the grid has a row limit (maxRow) and a column count (maxCol). Every
// cell holds a text. Events reach the owning window through the std::function
// members below; only user actions raise them (keys, mouse, in-cell editing),
// never the grid's own setters, so a handler may change the grid freely.

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace qn::grid {

// Lengths of texts as the shop's forms count them: the Big5 form, one byte for
// an ASCII character and two for any other.
int big5Length(const QString& text);
// The longest leading part of `text` that fits `bytes` Big5 bytes; a character
// that would cross the limit is dropped whole.
QString big5Left(const QString& text, int bytes);

// A colour as the system stores it, &HBBGGRR (blue in the high byte); values
// from &H80000000 up are system colours (&H80000005 the window background,
// &H80000008 the window text).
QColor storedColor(std::uint32_t value);

// A block of cell values indexed (row, column) from 0. Reading outside the
// block throws std::out_of_range, so a save that reads rows that do not exist
// fails instead of storing something made up.
class CellArray {
 public:
  CellArray() = default;
  CellArray(int rows, int cols) : rows_(rows), cols_(cols), v_(std::size_t(rows) * std::size_t(cols)) {}
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  QString& operator()(int r, int c) { return v_.at(index(r, c)); }
  const QString& operator()(int r, int c) const { return v_.at(index(r, c)); }

 private:
  std::size_t index(int r, int c) const;
  int rows_ = 0, cols_ = 0;
  std::vector<QString> v_;
};

// A rectangle of cells, inclusive.
struct Block {
  int row1 = 1, col1 = 1, row2 = 1, col2 = 1;
  bool operator==(const Block&) const = default;
};

enum class LineStyle { None = 0, Thin, Medium, Dashed, Dotted, Thick, Double, Hair };

struct Border {
  LineStyle style = LineStyle::None;
  QColor color = Qt::black;
  bool operator==(const Border&) const = default;
};

struct CellFont {
  QString name = QStringLiteral("新細明體");
  double size = 12;
  bool bold = false, italic = false, underline = false, strikeOut = false, outline = false, shadow = false;
  QColor color = Qt::black;
  bool operator==(const CellFont&) const = default;
};

// The look of one cell; a cell without a format of its own draws plain.
struct CellFormat {
  int pattern = 0;  // 0 no fill, 1 solid fill
  QColor fill;
  std::optional<CellFont> font;
  Border left, right, top, bottom;
  bool operator==(const CellFormat&) const = default;
};

enum class ClearKind { Values, Formats, All };

// The grid's floating pick list: one drop-down over the cells, placed in cell
// coordinates (position c − 1 is the left edge of column c, r − 1 the top edge
// of row r). It shows as a drop-down button at the right end of the area's
// first row, so the cell's text stays in view; its list opens under the area,
// as wide as the area. Items count from 0; the selected item is −1 for none.
class PickList {
 public:
  std::uint32_t id() const { return id_; }
  QString name() const { return name_; }
  int count() const;
  QString item(int i) const;
  QStringList items() const;
  void addItem(const QString& text);
  void removeItem(int i);  // throws std::out_of_range for a number out of range
  int selected() const;
  void setSelected(int i);  // −1 for none; throws std::out_of_range beyond the items
  void place(double left, double top, double right, double bottom);
  QRectF placement() const { return placement_; }
  bool isVisible() const;
  void setVisible(bool on);
  void bringToFront();
  QComboBox* widget() const { return box_; }

 private:
  friend class SheetGrid;
  PickList(class SheetGrid* grid, std::uint32_t id, const QString& name);
  SheetGrid* grid_;
  std::uint32_t id_;
  QString name_;
  QComboBox* box_;
  QRectF placement_;
};

class SheetGrid : public QTableView {
  Q_OBJECT
 public:
  explicit SheetGrid(QWidget* parent = nullptr);
  ~SheetGrid() override;

  // Extent.
  int maxRow() const { return maxRow_; }
  void setMaxRow(int rows);
  int maxCol() const { return maxCol_; }
  void setMaxCol(int cols);
  // The last row holding a non-empty text, 0 when the grid is empty.
  int lastRow() const;

  // Cells.
  QString cellText(int row, int col) const;
  void setCellText(int row, int col, const QString& text);
  QString text() const { return cellText(row_, col_); }  // the current cell
  void setText(const QString& t) { setCellText(row_, col_, t); }
  // Reads rows row1…row2, columns col1…col2 in one operation.
  CellArray block(const Block& b) const;
  // Writes `values` with its element (0, 0) at (row, col) in one operation.
  void setBlock(int row, int col, const CellArray& values);
  void clear(const Block& b, ClearKind kind);
  // Deletes the cells of rows row1…row2 over every column; the rows below move up.
  void deleteRows(int row1, int row2);

  // Current cell and selection. The setters raise no event.
  int row() const { return row_; }
  int col() const { return col_; }
  void setActiveCell(int row, int col);  // inside the selection; a new single-cell selection otherwise
  Block selection() const { return sel_; }
  void select(const Block& b);  // the active cell becomes its top-left cell
  int topRow() const;
  void setTopRow(int row);
  int leftCol() const;
  void setLeftCol(int col);

  // Columns.
  QString columnHeading(int col) const;
  void setColumnHeading(int col, const QString& text);
  int columnOfHeading(const QString& text) const;  // 0 when no column has it
  bool isColumnHidden(int col) const;
  void setColumnHidden(int col, bool hidden);
  void setColumnWidthTwips(int col, int twips);
  // Width in characters of the grid's standard font ('0').
  void setColumnWidthChars(int col, double chars);
  int columnWidthTwips(int col) const;
  void setColumnAlignment(int col, Qt::Alignment a);
  // A cell of the column whose text is a number shows it with `decimals`
  // decimals ("12.5" shows as 12.500 with 3); the cell's text stays as it is.
  // −1, the default, shows the text.
  void setColumnDecimals(int col, int decimals);
  int columnDecimals(int col) const;
  // The most Big5 bytes a typed cell of the column takes; 0 for no limit.
  void setColumnByteLimit(int col, int bytes);
  int columnByteLimit(int col) const;

  // Rows.
  void setDefaultRowHeightTwips(int twips);  // every row, rows added later too
  void setRowHeightTwips(int row, int twips);
  int rowHeightTwips(int row) const;
  // The row numbers' column: as wide as the grid's highest row number, of
  // three digits at least, with room on both sides, so that it keeps its
  // width when a short list is loaded into the grid.
  void setRowHeadingsVisible(bool on);

  // Look of a block of cells.
  void setFill(const Block& b, int pattern, const QColor& color);
  void setFont(const Block& b, const CellFont& font);
  // A border given as nullopt is left as it is.
  void setBorders(const Block& b, std::optional<Border> left, std::optional<Border> right,
                  std::optional<Border> top, std::optional<Border> bottom);
  CellFormat cellFormat(int row, int col) const;

  // Drawing off while several changes are made; on repaints once.
  void setRedraw(bool on);
  bool redraw() const { return redraw_; }

  // In-cell editing. An editable grid takes the input method on its current
  // cell as a box does, editor open or not: the first key typed into a cell
  // not being edited goes to the input method, and what it composes opens the
  // cell's editor, where its composing text shows; the grid keeps the
  // keyboard until the composition ends, and the editor takes it then.
  void setEditable(bool on);
  bool isEditable() const { return editable_; }
  bool isEditing() const { return editor_ != nullptr && editing_; }
  QString editText() const;
  QLineEdit* editor() const { return editor_; }
  // Starts editing the current cell with its text (as F2 does). False when
  // the grid is not editable or the edit-started handler cancelled.
  bool startEdit();
  // Ends the edit in progress as Enter does (edit-ended event, then the
  // accepted text goes into the cell). Nothing when no edit is in progress.
  void endEdit();
  // Drops the edit in progress; the cell keeps its text.
  void cancelEdit();
  // Esc while a cell is being edited belongs to the edit before anything
  // else of the program: it ends the edit, and the cell keeps the text it
  // held before it (the window's filters, shortcuts and keys that close it
  // on Esc never see that key). Esc with no edit in progress goes on to the
  // window as any key the grid does not use.

  // The floating pick list.
  std::uint32_t createPickList(const QString& name);  // the grid's only list; made once
  std::uint32_t pickListId(const QString& name) const;  // 0 when there is none of that name
  PickList* pickList(std::uint32_t id) const;            // nullptr for an unknown identifier
  // The pixel rectangle of a position block in cell coordinates (see PickList).
  QRect cellRect(double left, double top, double right, double bottom) const;

  // Events.
  struct EditStart {
    int row, col;
    QString text;  // the text the edit starts from; the handler may replace it
    bool cancel = false;
  };
  struct EditEnd {
    int row, col;
    QString text;      // the typed text; the handler may change it
    bool cancel = false;  // set: the cell keeps its earlier text
    bool truncated = false;  // input was cut to the column's byte limit during this edit
  };
  std::function<void(EditStart&)> onEditStarted;
  std::function<void(EditEnd&)> onEditEnded;
  // Key down, then key press for a key that types a character. Key down gets
  // the Qt key code; 0 discards what the key does (moving, F2, Delete, Enter),
  // but the character the key types still goes to key press.
  std::function<void(int& key, Qt::KeyboardModifiers mods)> onKeyDown;
  // Character code (13 Enter, 8 Backspace, 27 Esc, 9 Tab, or the typed
  // character, also each character an input method commits); 0 discards it,
  // another code types that character instead.
  std::function<void(int& ch)> onKeyPress;
  // A piece of more than one character that comes into the editor at once
  // (pasted, dropped, an input method's commit), one line already: the hook
  // may change it; false refuses it whole and the editor keeps its text.
  std::function<bool(QString& piece)> onPieceInserted;
  // What came into the editor was cut to the column's byte limit (the
  // editor already holds what fits); the edit goes on.
  std::function<void()> onInputCut;
  std::function<void()> onSelectionChanged;
  std::function<void(int row, int col)> onClick;
  std::function<void(std::uint32_t listId)> onListPicked;
  // After any change of the cells' contents, by the user or by the program.
  std::function<void()> onChanged;
  // The grid took the focus from another control (Tab, Backtab or a click):
  // its current cell became the one the user works in.
  std::function<void()> onEntered;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery q) const override;
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void fitRowHeadings();
  friend class SheetModel;
  friend class SheetDelegate;
  friend class PickList;
  struct Cell {
    QString text;
    int format = -1;
  };
  Cell* cellAt(int row, int col, bool create);
  const Cell* cellAt(int row, int col) const;
  void touch(int row1, int col1, int row2, int col2);
  void changed();
  int formatIndex(const CellFormat& f);
  template <class F> void changeFormats(const Block& b, F&& f);
  void setCurrentInternal(int row, int col, bool user);
  void moveBy(int drow, int dcol, bool wrap);
  int nextVisibleCol(int col, int step) const;
  // `focus`: the editor takes the keyboard (a composition that opens it
  // leaves it with the grid until it ends).
  bool startEditInternal(const QString& initial, bool typed, bool focus = true);
  // An input method's event on the current cell, not being edited.
  void takeOnCell(QInputMethodEvent* e);
  // An input method's event on the cell whose edit it opened: what it
  // commits passes the key filter, and the editor shows it.
  void compose(QInputMethodEvent* e);
  void showComposition(QInputMethodEvent& e);
  // The composition has ended (nothing composes any more): the editor takes
  // the keyboard, or the edit goes when nothing of it was taken.
  void compositionEnded();
  void finishEdit(bool accept);
  bool filterChars(QString& text);
  void placeEditor();
  void placeList();
  void editorTextChanged(const QString& t);
  // The program-wide filter that is first to see the editor's keys while an
  // edit lasts: it takes Esc for the edit.
  bool escapeFirst(QObject* o, QEvent* e);
  friend class EscapeFirst;
  int twipsToPx(int twips) const;
  int pxToTwips(int px) const;
  Block clampBlock(const Block& b) const;

  class SheetModel* model_;
  int maxRow_ = 16384, maxCol_ = 10;
  std::vector<std::vector<Cell>> cells_;  // rows as far as ever written
  std::vector<CellFormat> formats_;
  std::vector<QString> headings_;
  std::vector<int> byteLimits_;
  std::vector<Qt::Alignment> aligns_;
  std::vector<int> decimals_;
  int row_ = 1, col_ = 1;
  Block sel_;
  bool redraw_ = true;
  bool editable_ = true;
  bool inChanged_ = false;
  QLineEdit* editor_ = nullptr;
  bool editing_ = false;
  bool ending_ = false;
  bool endCancelled_ = false;
  int editRow_ = 0, editCol_ = 0;
  QString editGood_;
  bool editTruncated_ = false;
  bool fixingEditor_ = false;
  // The edit was opened by an input method that has not yet handed the
  // keyboard to the editor; whether what it committed was taken; whether
  // composing text stands in the editor.
  bool composing_ = false;
  bool landed_ = false;
  bool preedit_ = false;
  QObject* escapeFirst_ = nullptr;
  PickList* list_ = nullptr;
};
}
