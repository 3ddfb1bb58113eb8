#pragma once
// Output formats of report fields, with the meaning the shop's layouts give them:
//
//   formatValue("0981221", "###/##/##")  → "98/12/21"    (a Minguo date)
//   formatValue("1000105", "###/##/##")  → "100/01/05"
//   formatValue("12000", "#,##0")        → "12,000"
//   formatValue("2.675", "0.00")         → "2.68"       (halves round away from zero)
//   formatValue("15000", "$ #,##0")      → "$ 15,000"
//   formatValue("", "#,##0")             → ""           (nothing prints)
//   formatValue("abc", "#,##0")          → "abc"        (not a number: printed as it is)
//
// A format is a numeric mask: "0" a digit that always prints, "#" a digit that
// prints only when the number has it, "." the decimal point, "," between digit
// places the thousands separator, "%" multiplies by 100; any other character,
// a "quoted text" or a \-escaped character prints as it stands. Digits fill the
// integer places from the right; digits beyond the places print in front. Up
// to three sections split by ";" serve positive, negative and zero values.

#include <QString>

namespace qn::report {
QString formatValue(const QString& value, const QString& format);
}
