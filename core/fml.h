#pragma once
// modFml: the procedures every window with an editable detail grid uses on its
// spreadsheet grid. They keep nothing: the grid, the window's count of rows in
// use, the pick list's identifier and the previous row belong to the window.
//
// Grid array (表格轉陣列): indexed (row, column) from 0, element (r, c) is grid
// cell (r + 1, c + 1); rows 1 to the last row holding data, every column; an
// empty grid gives one empty element.
// Record array (陣列轉表格, 建立下拉選單): as the access layer fetches it,
// indexed (field, record).

#include <QString>
#include <cstdint>

#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"

class QWidget;

// Every row from 1 to the row limit gets `高度` twips.
void 設定表格列高(short 高度, qn::grid::SheetGrid& fml);
// Drops an edit in progress, empties every cell, makes (1, 1) current and
// scrolls back to row 1, column 1.
void 清除表格(qn::grid::SheetGrid& fml);
// Record r into grid row r + 1, field f into column f + 1, as trimmed texts.
void 陣列轉表格(qn::grid::SheetGrid& fml, const qn::db::RecordArray& 資料);
// Rows 1 to the last row holding data, every column, into a new grid array.
void 表格轉陣列(qn::grid::SheetGrid& fml, qn::grid::CellArray& 陣列);
// Deletes row `列` (0 or less: the current row); the rows below move up.
void 刪除表格列(qn::grid::SheetGrid& fml, short 列);
// The same, keeping the window's count of rows in use: it drops by one only
// when the deleted row was one of the rows in use, never below 0 and never
// below the last row that still holds data.
void 刪除表格列(qn::grid::SheetGrid& fml, short 列, short& 資料列數);
// True on row 1 or when the row above the current row holds a non-blank cell.
bool 檢核上一列資料(qn::grid::SheetGrid& fml);
// Adds 1 to the count when it is below the current row (once per call); the
// count is also never left below the last row holding data.
void 遞增資料列數(short& 資料列數, qn::grid::SheetGrid& fml);
// Enables the button exactly when the current row is within the rows in use.
void 設定按鈕狀態(short 資料列數, qn::grid::SheetGrid& fml, QWidget& 按鈕);
// Creates the grid's drop-down list (identifier 0) or empties the existing one,
// fills it for the current cell from the pick-list array (field 1 類別, field 2
// 內容) or with the sides texts for "面數", leaves it hidden and returns its
// identifier. Shows no message; a failing step is skipped.
std::int32_t 建立下拉選單(const QString& 種類, qn::grid::SheetGrid& fml, std::int32_t 清單代號,
                        const qn::db::RecordArray& 片語資料);
// Places the list over the current cell, preselects the cell's value and shows it.
void 顯示下拉選單(std::int32_t 清單代號, qn::grid::SheetGrid& fml);
// A key past the current cell's byte limit went without a word: the hint by
// the cell's editor names its room in what the clerk counts (輸入上限文字):
// Chinese characters and letters where the cell's keys take a Chinese
// character (`含中文`), else characters. Nothing for a column without a limit.
void 提示儲存格上限(qn::grid::SheetGrid& fml, bool 含中文);
// A key the current cell's keys refuse (`按鍵模式`, the keys of 過濾按鍵:
// digits, a point …) went without a word: a hint by the cell says what it
// takes (拒收按鍵文字), as a box's does, taking no key or focus. Nothing for
// a mode with no words (0, keys as typed).
void 提示儲存格拒收(qn::grid::SheetGrid& fml, int 按鍵模式);
// Whether `字元`, refused, was a character the clerk typed (a letter, a
// digit, a sign), not a key the grid passes on (Enter, Backspace …).
bool 是輸入字元(int 字元);
// Gives the previous row (0: row 1) the plain look and marks the current row.
void 標示目前列(short 前一列, qn::grid::SheetGrid& fml);
