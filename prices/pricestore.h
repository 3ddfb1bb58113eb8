#pragma once
// The two kinds of price list, each a header per customer and its lines:
//   單價資料 / 單價明細        lines by 種類, 尺寸, 面數 with 單價, 單價底價, 基本價
//   全紙價格資料 / 全紙價格明細  lines by 種類 with 全紙價格 (one ream of full sheets)
// and what the price windows do with them in the database: read a list, write
// a list (header and lines), delete a list. The windows run these inside one
// transaction of their own and report what goes wrong.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"

namespace qn::prices {

struct 價格表 {
  QString 表頭;        // "單價資料"
  QString 明細;        // "單價明細"
  QStringList 文字欄;  // the line's own key, the grid's first columns: 種類, 尺寸, 面數
  QStringList 數字欄;  // the prices that follow them in the grid: 單價, 單價底價, 基本價
  QString 重複訊息;    // a save refused by a duplicate key: "客戶代號、種類、尺寸、面數重複!"
  QString 複製錯誤標題;  // title of a failed copy: "複製單價錯誤"
  int 欄數() const { return int(文字欄.size() + 數字欄.size()); }
};
const 價格表& 單價表();
const 價格表& 全紙價格表();

// One line as it is stored: the texts trimmed, the prices the numbers their
// texts begin with (0 for none).
struct 明細資料 {
  QStringList 文字;
  QList<double> 數字;
};

// The lines of a grid array (表格轉陣列): rows 0 up to the last row that holds
// data in the list's columns; a row left blank in between is a line with
// empty texts and zero prices. Columns beyond the list's are not read.
QList<明細資料> 整理明細(const qn::grid::CellArray& 陣列, const 價格表& 表);

// The first two lines that would clash on the lines' key (the customer and
// the text columns, compared as the database compares them: trimmed, letters
// without regard to case), as 0-based line numbers; {-1, -1} when none clash.
std::pair<int, int> 尋找重複明細(const QList<明細資料>& 明細);
// "客戶代號、種類、尺寸、面數重複!" followed by the clashing grid rows and their key.
QString 重複明細訊息(const 價格表& 表, const QList<明細資料>& 明細, std::pair<int, int> 重複);

// Inserts the header (`代號`, `簡稱`, both trimmed) and the lines, in order.
void 寫入價格表(qn::db::Connection& c, const 價格表& 表, const QString& 代號, const QString& 簡稱,
              const QList<明細資料>& 明細);
// Deletes the header and every line of `代號`; returns the number of headers deleted.
int 刪除價格表(qn::db::Connection& c, const 價格表& 表, const QString& 代號);

// The header of `代號` (trimmed): 客戶代號, 客戶簡稱; no row when there is none.
qn::db::RecordArray 讀取表頭(qn::db::Connection& c, const 價格表& 表, const QString& 代號);
// The lines of `代號`, every column in table order, ordered by the text columns.
qn::db::RecordArray 讀取明細(qn::db::Connection& c, const 價格表& 表, const QString& 代號);

}  // namespace qn::prices
