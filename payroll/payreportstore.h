#pragma once
// The statements of the payroll's printouts, all over the saved query
// 員工薪資表 (every pay record with its employee's 員工姓名 and 轉帳帳號, a
// missing name or account read as the empty text), and what their print
// procedures share.
//
//   payslips        the pay date and one employee ("-8") or a code prefix ("-9")
//   status reports  a pay-date range and a code range: one row per payslip,
//                   or per employee with the sums of the payslips (yearly)
//   transfer list   one pay date, with or without an account, or all
//
// Every value goes in as a parameter; the bounds are compared as text.

#include <QString>

#include "common/printpanel.h"

namespace qn::payroll {

// The payslips the module variables select: g列印起 "-8", the one of the pay
// date `薪資月份` and the employee `g列印迄`; otherwise every payslip of the
// pay date whose code begins with `g列印迄` (all of it when empty), by pay
// date and code. Only the first 8 characters of `g列印迄` count.
qn::common::範圍語法 員工薪資表語法(const QString& 列印起, const QString& 列印迄, const QString& 薪資月份);

// The monthly statement: every payslip whose pay date lies between
// g列印日期起 and g列印日期迄 and whose code between g列印起 and g列印迄
// (both ends included), by pay date and code.
qn::common::範圍語法 薪資狀況表語法();
// The yearly statement: the same payslips summed per employee, by code,
// each sum under its column's name.
qn::common::範圍語法 薪資狀況表年報語法();

// The transfer list of the pay date g薪資月份: g報表選項 "1" the payslips
// whose employee has an account, "2" those without one, anything else all,
// by code. The account is read through the saved query, so an account never
// typed and one gone with its employee both count as none.
qn::common::範圍語法 薪資轉帳明細語法();

// The names of the custom pay items afresh into g加項名稱1, g加項名稱2,
// g減項名稱1 and g減項名稱2 (each trimmed; emptied first). A failure is shown
// under "取得加減項名稱錯誤" and the names read before it stay.
void 讀取加減項名稱();

// g公司名稱 afresh from 公司基本資料, trimmed: the heading of every payroll
// printout (passed to the print procedure as what it reads for the heading).
void 讀取公司名稱(db::Connection& c);

// A pay date as the reports' headings print it: "113 年 3 月 5 日", or
// "113 年 3 月" when its day is 0 (a year-month); "" for the empty text.
QString 發薪日期文字(const QString& 日期);

}  // namespace qn::payroll
