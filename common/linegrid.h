#pragma once
// The line grid of a document window (fml明細 with its row-delete button
// cmd刪除 "明細刪除"): its columns, the count of rows in use, the line array,
// the pick-list cache and the drop-down list, and the rules of its cells:
//  - a row can be typed into only when the row above holds something
//    ("前一列資料尚未輸入!", for a piece too); other keys there are dropped
//    without a word;
//  - a number column takes digits (and "." where it has decimals); a piece
//    pasted or dropped into a cell, or committed by an input method, is taken
//    whole or refused whole, with the cell's hint when refused;
//  - a click makes the cell clicked the current cell, and the keys typed
//    next go into it (a window adds to what a click does, as the 面數 and
//    序 columns do below, and never sends it to another cell);
//  - a cell is held to the column's Big5 byte limit: a key past it goes
//    without a word, with a hint by the cell that names the room
//    ("最多只可輸入10個中文字或20個英數字!", 提示儲存格上限); prices are rounded
//    to three decimals and written in their shortest form, whole numbers to
//    whole numbers;
//  - a column with a pick-list category offers its entries in a drop-down list;
//  - a click on a 面數 cell of a row in use switches 單面 / 雙面;
//  - a click on an empty sequence cell (序) of a row in use numbers it with
//    the grid's next sequence number, so rows are put in order by clicks;
//  - a read-only column takes no typing; where it has a look-up (F9 or the
//    helper button 輔助) the look-up's choice is put in with its code in a
//    hidden column, and Delete clears both;
//  - 明細刪除 deletes the current row.

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"

class QPushButton;

namespace qn::common {

enum class 輸入方式 {
  文字,      // any text
  面數,      // any text; a click switches 單面 / 雙面
  三位小數,  // digits and "."; rounded to three decimals, shown as 0.000
  整數,      // digits; rounded to a whole number, shown as 0
  二位小數,  // digits and "."; rounded to two decimals, shown with 顯示小數 decimals (0.00)
  序號,      // digits and "."; one decimal at most ("3.27" → "3.3", "" → "0");
             // a click on an empty cell of a row in use gives the next number
  唯讀,      // nothing typed (Enter moves on); Delete clears the cell only in a
             // column with a look-up (and its code column with it)
};

struct 明細欄位 {
  QString 標題;
  double 寬度;  // characters of the grid's standard font
  int 位元組;   // Big5 bytes a cell takes
  輸入方式 方式 = 輸入方式::文字;
  QString 片語類別{};  // the category its drop-down list offers; "" for none
  QString 欄名{};      // the column of the lines' table; the heading when empty
  bool 鍵 = false;   // part of a line's key: two lines may not share all of them
  int 按鍵模式 = 0;  // the 過濾按鍵 mode typed keys pass through; 0: the input kind's own
  int 顯示小數 = -1;  // 二位小數: decimals the cell shows (2 when -1)
  // 二位小數: the cell keeps the number written with its two decimals
  // ("12.00") instead of its shortest form ("12").
  bool 固定位數 = false;
  bool 隱藏 = false;  // kept in the grid but not shown
  bool 查詢 = false;  // F9 and the helper button open this column's look-up
  int 代號欄 = 0;     // the hidden column holding the code of what a look-up put here; 0 for none
  bool 大寫 = false;  // typed letters become capitals
  // The column as the lines' table names it.
  QString 資料欄() const { return 欄名.isEmpty() ? 標題 : 欄名; }
  // The column stores a number (prices, quantities, whole numbers, sequences).
  bool 數值() const {
    return 方式 == 輸入方式::三位小數 || 方式 == 輸入方式::整數 || 方式 == 輸入方式::二位小數 || 方式 == 輸入方式::序號;
  }
};

class 明細表格 {
 public:
  // Sets the grid up with `欄位` as its first columns; the columns after them
  // up to `總欄數` have no heading and are hidden (the display writes the
  // line's customer code there; nothing reads it back).
  明細表格(qn::grid::SheetGrid& fml, QPushButton& cmd刪除, QList<明細欄位> 欄位, int 總欄數);

  qn::grid::SheetGrid& fml;
  QPushButton& cmd刪除;
  short 資料列數 = 0;                 // rows 1 … n are the list's lines
  qn::grid::CellArray 明細陣列;        // the grid as last read for a save or copy
  // Every 片語資料 row, by 代號: what the drop-down lists of the columns with a
  // 片語類別 offer. The window fills it (picklists' 取得所有片語資料).
  qn::db::RecordArray 片語快取;
  std::int32_t 清單代號 = 0;           // the drop-down list; 0 while there is none
  // The last number a click in a 序號 column gave; 0 for a new grid. It runs
  // over the whole grid (not per group of rows) and emptying the grid keeps it.
  int 序號 = 0;

  const QList<明細欄位>& 欄位() const { return 欄位_; }

  // An empty grid: cells cleared, no rows in use, the line array emptied.
  void 清除();
  // The lines fetched from the database into rows 1 … (every column as
  // trimmed text, from column 1 on); the count becomes their number.
  void 顯示明細(const qn::db::RecordArray& 明細);
  // Ends the edit in progress and reads the grid into the line array.
  void 讀入陣列();
  void 設定按鈕();

  // F9 in a cell: the look-up of its column (row and column from 1). The
  // window sets it; a cell whose row may not be typed into yet opens nothing.
  std::function<void(int 列, int 欄)> 開啟查詢;
  // After an edit that was not cancelled (the keys past the column's byte
  // limit were refused as they were typed, so it ends within it): the cell (row and column from 1) and the text it takes, which
  // is not in the cell yet. The window may work on the row's other cells
  // (a line amount from its quantity and price).
  std::function<void(int 列, int 欄, const QString& 文字)> 編輯完成;
  // The helper button beside the grid (輔助): enabled only in a column with a
  // look-up; a click gives the grid the focus and acts as F9 there.
  void 設定輔助按鈕(QPushButton& 按鈕);
  // What a look-up chose goes into the cell (and its code into the column's
  // code column); the row counts as in use and the active cell moves one
  // column right, where the grid's rules for a moved-to cell apply.
  void 填入查詢結果(int 列, int 欄, const QString& 文字, const QString& 代號 = {});

  // The window's own rules, each run only where the grid's rules let the
  // action through (a row that may be typed into):
  //  - 檢核輸入: an edit that ended, after the column's own rule and before 編輯完成; it may look the text up, fill
  //    other cells of the row, replace the text or cancel the edit (the cell
  //    keeps its text);
  //  - 列規則: after every edit that was not cancelled, once the cell holds its text and the count of rows in use is up
  //    to date: rules between the row's cells; what they leave in the edited
  //    cell is what it keeps;
  //  - 按鍵處理: a key down the grid's own rules let through; 0 takes it.
  std::function<void(qn::grid::SheetGrid::EditEnd& e)> 檢核輸入;
  std::function<void()> 列規則;
  std::function<void(int& 按鍵)> 按鍵處理;

  // The grid's rules, as its events call them (tests call them too).
  void 儲存格選取();
  void 清單選取(std::uint32_t 代號);
  void 按下儲存格(int 列, int 欄);
  void 結束編輯(qn::grid::SheetGrid::EditEnd& e);
  void 按下按鍵(int& 字元);
  void 按鍵按下(int& 按鍵);
  void 刪除明細();
  // Whether the current row may be typed into; a row below an empty one says
  // why not ("前一列資料尚未輸入!").
  bool 可輸入此列();

 private:
  const 明細欄位* 目前欄位() const;
  // A typed character as the column takes it (its key mode, capitals); 0 refuses it.
  static int 按鍵規則(const 明細欄位* f, int 字元);
  // The keys the column takes (過濾按鍵's mode; 0 for keys as typed).
  static int 按鍵模式(const 明細欄位* f);
  const 明細欄位* 欄位於(int 欄) const;
  QList<明細欄位> 欄位_;
  QPushButton* 輔助_ = nullptr;
};

// A price as the grid keeps it: rounded to three decimals, halves away from
// zero, then written in its shortest form ("12.3456" → "12.346", "12.50" →
// "12.5", "1.2.3" → "1.2", "" → "0").
QString 整理單價(const QString& 文字);
// A minimum charge: rounded to a whole number ("" stays "").
QString 整理整數(const QString& 文字);
// A quantity: rounded to two decimals, halves away from zero, in its
// shortest form ("2.345" → "2.35", "3.10" → "3.1", "" → "0").
QString 整理數量(const QString& 文字);
// The same written with its two decimals: "12" → "12.00", "3.456" → "3.46" ("" stays "").
QString 整理兩位小數(const QString& 文字);
// A sequence number: its numeric value to one decimal, halves away from zero,
// in its shortest form ("3.27" → "3.3", "2.50" → "2.5", "abc" and "" → "0").
QString 整理序號(const QString& 文字);

}  // namespace qn::common
