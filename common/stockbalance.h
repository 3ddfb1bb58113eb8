#pragma once
// The running stock balance 物料資料.庫存: a number held as text, moved only
// by a signed quantity inside the caller's transaction, never written from a
// figure a window showed. Every writer of the balance calls this one rule:
// the material receipts and issues, the material master's save, the order
// delete and the pricing save.

#include <QString>

#include "platform/db/db.h"

namespace qn::common {

// Adds `數量` (negative to take off) to 庫存 of the material whose code is
// `物料代號`, reading the stored text as its leading number (0 when empty or
// not a number) and storing the plain decimal text of the sum ("-6", "12.5").
// Nothing happens when no material has that code, or the code is empty.
// Returns the number of materials changed (0 or 1). Throws db::Error.
int 調整庫存(db::Connection& c, const QString& 物料代號, double 數量);

// A number typed or stored as text, as the stock tables store it: its
// leading number, written as plain decimal text ("" and "abc" give "0",
// "12.50" gives "12.5").
QString 庫存數字文字(const QString& 文字);

}  // namespace qn::common
