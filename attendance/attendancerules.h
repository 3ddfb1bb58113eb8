#pragma once
// The attendance records' own rules, free of windows and database: the
// overtime length from its start and end, the leave days and hours from a
// start and end, the pay date a new record proposes and the check of a typed
// pay date, and the texts the printed forms make of stored numbers and dates.

#include <QString>
#include <optional>

namespace qn::attendance {

struct 加班時數 {
  QString 分鐘;  // whole minutes, "-" before a negative length ("150", "-1260")
  QString 工時;  // hours rounded to two decimals, no trailing zeros ("2.5", "1.33", "2")
};
// The overtime between start and end (hour and minute texts, each read as
// its number): nothing while any of the four is empty. The end may lie
// before the start: the length is then negative, as stored.
std::optional<加班時數> 計算加班時間(const QString& 開始時, const QString& 開始分, const QString& 結束時,
                                    const QString& 結束分);

struct 請假時數 {
  QString 天數;  // whole 8-hour days, digits only
  QString 時數;  // the hours beyond them, "0.00"
};
// The leave between start and end: above 8 hours, the whole 8-hour days and
// the hours beyond them; 8 hours or less (a negative length too), 0 days and
// the hours. Nothing while any of the four is empty.
std::optional<請假時數> 計算請假工時(const QString& 開始時, const QString& 開始分, const QString& 結束時,
                                    const QString& 結束分);

// The pay date a new record proposes: the 5th of the month that holds the
// day 30 days after today (YYYMM05).
QString 預設發薪日期();
// A pay date as typed: seven characters must be a valid date; any other text
// must make one with "01" appended (YYYMM passes, the empty text does not).
bool 檢核發薪日期(const QString& 文字);

// A stored number as the forms print it: its numeric value in its shortest
// form ("3.50" → "3.5", "" → "0").
QString 數字文字(const QString& 文字);
// A leave date spelled out for the request form: "98　年　12　月　21　日",
// each part's numeric value ("0　年　0　月　0　日" for an empty date).
QString 請假單日期(const QString& 日期);

}  // namespace qn::attendance
