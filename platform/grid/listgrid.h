#pragma once
// The read-only list grid of the query panels and look-up windows, bound to
// the rows of one statement. Row 0 is the header row with the statement's
// column names; data rows count from 1; grid column i (from 0) is column i of
// the statement. The highlight covers the whole current row, which is never
// the header row. A column of width 0 is hidden but still read.
//
// A long result shows while it is still being read (db::readInBatches): the
// grid shows the rows read so far and takes the others as they arrive, its
// scroll range growing; a cell's text is made only when it is painted. What
// asks about the whole result (dataRows, records, text of a row not yet
// arrived, a current row beyond those arrived, Ctrl+End) waits for the rows it
// needs.

#include <QColor>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/db.h"

namespace qn::grid {

class ListGrid : public QTableView {
  Q_OBJECT
 public:
  // The seven list-grid colours.
  struct Colors {
    QColor background;     // outside the cells
    QColor cellBack;       // the cells
    QColor headerBack;     // band 0, back
    QColor headerText;     // band 0, text
    QColor selectionBack;  // the highlighted row
    QColor selectionText;
    QColor gridLines;
  };
  // A colour stored as the decimal text of red + 256 × green + 65536 × blue.
  static QColor colorFromText(const QString& decimal);

  explicit ListGrid(QWidget* parent = nullptr);
  ~ListGrid() override;

  // Binds the rows; the current row is 1 (highlight as set by setHighlight).
  // With no rows only the header shows.
  void setRecords(const db::RecordArray& rows);
  // The same for rows that may still be arriving; the rows of an earlier
  // binding that are still arriving are no longer read.
  void setRows(std::shared_ptr<db::Rows> rows);
  // The whole result (waits for the rows still arriving).
  const db::RecordArray& records() const;
  int dataRows() const;
  // The data rows shown so far, without waiting; dataRows() once allRowsShown().
  int rowsShown() const;
  bool allRowsShown() const;
  int cols() const;
  QString columnName(int col) const;
  // Row 0 gives the column name; a row without data gives "".
  QString text(int row, int col) const;
  // The values of the current row in column order; "" each when there is no data row.
  QStringList currentValues() const;

  // 1 … dataRows(); 1 also when the result is empty (an empty row whose cells read "").
  int currentRow() const;
  // Moves the highlight; a row beyond the last data row takes the last one,
  // below 1 takes row 1. Raises no event.
  void setCurrentRow(int row);

  void setColumnWidthTwips(int col, int twips);  // 0 hides the column
  int columnWidthTwips(int col) const;
  void setColumnAlignment(int col, Qt::Alignment a);
  void setRowHeightTwips(int twips);
  // Whether the current row shows highlighted (an empty result never does).
  void setHighlight(bool on);
  bool highlight() const { return highlight_; }
  void setColors(const Colors& c);
  // The seven colour texts in the order of Colors.
  void setColors(const QStringList& decimalTexts);
  Colors colors() const { return colors_; }

  // Enter (key 13) or the right mouse button: the current row, as highlighted
  // (the right button does not move the highlight).
  std::function<void(int row)> onShowRow;
  // A double-click of the left button on a data row, after it became current.
  std::function<void(int row)> onDoubleClick;
  // The current row changed by a key or a click.
  std::function<void(int row)> onRowChanged;
  // Rows that were still being read were added (rowsShown() tells how many
  // show now; allRowsShown() whether that is all of them).
  std::function<void()> onRowsArrived;
  // Reading the rest of the result failed: the grid shows no rows any more.
  // Called from the event loop, never from within a call of the grid.
  std::function<void(const db::Error& error)> onReadFailed;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int twipsToPx(int twips) const;
  void applyLook();
  // Waits until `row` has arrived or the reading is over, and shows what arrived.
  void waitForRow(int row) const;
  void takeArrivals() const;
  // From the event loop, told by the reading.
  void rowsArrived();
  class ListModel* model_;
  // Each binding has its number: a notice of the rows of an earlier one is ignored.
  int binding_ = 0;
  int reportedRows_ = 0;
  bool reportedAll_ = true;
  mutable std::optional<db::RecordArray> whole_;
  Colors colors_;
  bool highlight_ = true;
  bool programmatic_ = false;
};
}
