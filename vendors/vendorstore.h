#pragma once
// What the vendor look-up reads: the statements it tries in turn; the
// delivery address a work ticket prints; and what the vendor and staff
// windows hand the patterns that read their tables: the look-ups' columns
// and the query panels' options, each with the column it compares.

#include <QList>
#include <QString>

#include "common/printpanel.h"
#include "common/querypanel.h"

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

// The query panel of 廠商管理系統: code and short name from the code list,
// phone, tax id and address typed, the kind from `kindList`.
qn::common::QueryPanel::Spec 廠商查詢規格(QComboBox* kindList);

// The query panel of 司機管理系統: code and name from the code list, the
// rest typed.
qn::common::QueryPanel::Spec 司機查詢規格();

// The vendor look-up's six columns, in result order (frm廠商輔助視窗::k欄位).
QString 廠商輔助欄位();

// The staff look-up's three columns, in result order (frm司機輔助視窗::k欄位).
QString 司機輔助欄位();

}  // namespace qn::vendors
