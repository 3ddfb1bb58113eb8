#pragma once
// The statements of the other income and expense entries (其他收支資料)
// outside the record window's own: the day's next number, the content pick
// list, the two printed lists' selections, and the query panel with its date
// condition.

#include <QString>
#include <QStringList>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::finance {

// The query panel of 其他收支作業: the number typed or the content from
// `內容`, newest number first. Its date condition is 收支日期條件.
qn::common::QueryPanel::Spec 收支查詢規格(QComboBox* 內容);
// The entries dated from `起` to `迄`, both included, compared as text.
qn::common::QueryPanel::Filter 收支日期條件(const QString& 起, const QString& 迄);

// The day's numbers: today's YYYMMDD and a 3-digit serial.
inline constexpr int k收支流水位數 = 3;
extern const QString k收支單號用完;

// The next number of today on `c`: one above the highest serial among the
// numbers of exactly the form YYYMMDD + 3 digits; throws db::Error with
// k收支單號用完 when 999 is taken.
QString 下一收支單號(db::Connection& c);

// The 內容 of the pick-list category "E-收支內容", in 代號 order.
QStringList 收支內容清單(db::Connection& c);

// The list by date: every column of the entries whose 日期 lies between the
// two (text comparison, both included), in date order.
qn::common::範圍語法 其他收支明細語法(const QString& 日期起, const QString& 日期迄);
// The totals per content: 內容 and 金額 (the sum of 收支金額) of the entries
// of the range, one row per 內容, in 內容 order.
qn::common::範圍語法 其他收支彙總語法(const QString& 日期起, const QString& 日期迄);

}  // namespace qn::finance
