#pragma once
// The price-list rows a delivery line is priced by (pricing.h): read on the
// caller's connection (the posting's transaction); each throws db::Error.

#include <QList>
#include <QString>

#include "core/price.h"
#include "platform/db/db.h"

namespace qn::deliveries {

// The customer's own price-list rows of `種類`, in the order they were
// entered: among a kind and size's alternatives (面數 takes no part) the
// first entered is the one taken.
QList<單價明細列> 讀取客戶單價明細(db::Connection& c, const QString& 客戶, const QString& 種類);

// The customer's plate-fee and partial-coating prices (the 單價 of its rows
// of kind 版費 and 局部 with an empty 尺寸) and its full-sheet price of `種類`;
// each 0 when the row is missing.
struct 客戶價格 {
  double 版費單價 = 0;
  double 局部單價 = 0;
  double 全紙價格 = 0;
};
客戶價格 依客戶代號取得價格(db::Connection& c, const QString& 客戶, const QString& 種類);

}  // namespace qn::deliveries
