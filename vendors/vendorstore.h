#pragma once
// What the vendor look-up reads: the statements it tries in turn; and the
// delivery address a work ticket prints.

#include <QList>
#include <QString>

#include "common/printpanel.h"

namespace qn::vendors {

// The vendor look-up's lists, tried in turn until one finds rows: the
// columns `欄位` of the vendors whose code or short name is like `樣式`
// (with `登錄` only the ordinary vendors with a number of months, else only
// those of the kind `種類`; a null kind or months counts as empty), then
// the same without the kind, then every vendor; each in code order.
QList<qn::common::範圍語法> 廠商篩選語法(const QString& 欄位, const QString& 樣式, bool 登錄, const QString& 種類);

// The trimmed 送貨地址1 of a vendor whose short name is `廠商簡稱`, "" when
// none is; on a connection of its own, throwing db::Error.
QString 讀取送貨地址(const QString& 廠商簡稱);

}  // namespace qn::vendors
