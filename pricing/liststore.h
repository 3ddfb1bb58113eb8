#pragma once
// The statements of the production reports of order pricing: the capacity
// and output report, the order list, the share statistics and the
// order-status lists. Each is run by the printing of its report window.

#include <QString>

#include "common/printpanel.h"
#include "platform/db/db.h"

namespace qn::pricing {

// The jobs of 產能產量明細表 completed from 日期起 to 日期迄 whose operator
// code and machine class are like the patterns, `條件` holding those four in
// that order: every job (`明細`; by machine class, operator code, order
// number) or one line per machine class, operator code and name with the
// quantity and amount summed by their numeric values.
common::範圍語法 產能產量統計語法(bool 明細, const db::Params& 條件);
// The orders of 訂單明細表 from 日期起 to 日期迄 whose customer code, coating
// size, coating kind and 品名 are like the patterns, `條件` holding those six
// in that order; by order number.
common::範圍語法 訂單明細表語法(const db::Params& 條件);
// The quantity and amount of the pricing lines from `起` to `迄` (their
// billing month with `請款年月`, else their order's date) summed by the column
// `欄` of the pricing line, the groups with neither sum 0, the largest amount first.
common::範圍語法 比重統計表語法(const QString& 欄, bool 請款年月, const QString& 起, const QString& 迄);
// The orders of 訂單明細表 dated from 日期起 to 日期迄 of the customers from
// 客戶起 to 客戶迄 (`範圍` holding those four in that order) meeting the
// condition of the order-status list `清單` (已完工未批價明細: finished and
// not priced, 已完工未送貨明細: finished and not delivered, 未完工明細表,
// 完工明細表); by customer, then order number.
common::範圍語法 訂單狀況表語法(const QString& 清單, const db::Params& 範圍);

}  // namespace qn::pricing
