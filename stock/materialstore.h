#pragma once
// The statements of the material master 物料資料 outside the record window's
// own: the exact code-or-name match, the look-up's search, the master's query
// and its panel, and the stock list's selection.

#include <QString>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::stock {

// The five columns every material look-up hands back, in g輔助視窗結果 order.
inline constexpr const char* k物料欄位 = "[物料代號], [物料名稱], [上光種類], [寬度], [庫存]";

// 依物料代號取得物料資料: g輔助視窗結果 := the material whose code is the text,
// else the first (in code order) whose name is the text; empty when none.
// True when one was found. A failure is shown under "依物料代號取得物料資料錯誤".
bool 依物料代號取得物料資料(const QString& 文字);

// The look-up's search: codes beginning with the text or names containing it,
// highest code first; and every material when that finds none.
qn::common::QueryStatement 物料篩選語法(const QString& 文字);
QString 所有物料語法();

// The master's query: option 0 the code contains the text, option 1 the
// name; the first two columns headed 物料代號 and 物料名稱, or 代號 and 名稱
// by the name; the hidden key column last.
qn::common::QueryStatement 物料查詢語法(int 選項, const QString& 文字);
// The master's query panel: its two options, the grid's columns, in code order.
qn::common::QueryPanel::Spec 物料主檔查詢規格();

// The stock list's selection: codes from `起` to `迄` (text order, both
// included), names containing `名稱`, and with `庫存過濾` only a balance
// above 0; in code order.
qn::common::範圍語法 物料庫存表語法(const QString& 起, const QString& 迄, const QString& 名稱, bool 庫存過濾);

// The to-code of the stock list: the box's text filled with "z" to 15 characters.
QString 補足代號迄(const QString& 文字, int 長度 = 15);
// The to-code as the stock list's heading prints it: without the "z" that
// fill it (codes are typed in capitals), so an open range prints no end.
QString 印表代號迄(const QString& 代號迄);

}  // namespace qn::stock
