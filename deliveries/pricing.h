#pragma once
// The unit price of a delivery line, from the note's customer's own price
// list only (the default list of customer "0000" is not read):
//  - a named size takes the 單價 of the customer's row of its kind and size,
//    and that row's floor;
//  - a size typed as width × height takes the full-sheet formula over the
//    customer's 全紙價格 of the kind, and the floor of the kind's "2K" row;
//  - "雙面" doubles the price before the floor applies.
// The choice is core/price.h's (選擇單價) by the delivery posting's rule;
// the rows are read by linepricestore.h, on the caller's connection (the
// posting's transaction).

#include <QList>
#include <QString>

#include "core/price.h"
#include "deliveries/linepricestore.h"
#include "platform/db/db.h"

namespace qn::deliveries {

// How a delivery line's unit price is chosen: from the customer's own list
// only, prices as they are (the posting refuses one that gives no number).
constexpr 單價規則 k送貨單價規則{.參照預設價目 = false, .無效價格為零 = false};

// The prices of the first of the customer's rows `明細` of that kind and size
// (面數 takes no part); zeros when the customer's list has none.
價目 依種類尺寸面數取得客戶單價(const QList<單價明細列>& 明細, const QString& 種類, const QString& 尺寸,
                                const QString& 客戶);

// The computed unit price of a line of `種類`, `尺寸` and `面數` for the
// customer, from its rows `明細` of the kind, the full-sheet price of the
// kind already read; the price factor goes through 有效設定值.
double 計算送貨明細單價(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類, const QString& 尺寸,
                        const QString& 面數, double 全紙價格, double 設定值);
// The same, reading the customer's rows of the kind first.
double 計算送貨明細單價(db::Connection& c, const QString& 客戶, const QString& 種類, const QString& 尺寸,
                        const QString& 面數, double 全紙價格, double 設定值);

}  // namespace qn::deliveries
