#pragma once
// The payslip: one stored pay record of 員工薪資表 on a sheet of its own,
// the employee and pay date in the heading, the additions on the left and
// the deductions on the right, each with its quantity where it has one, the
// two totals, the net pay and the remark. Two layouts, the same fields:
//   rpt員工薪資表      the full page on the printer's paper (A4)
//   rpt員工薪資表1_xp  the half-size continuous form, 8.5 × 5.5 inches,
//                      its paper set again for every page
// Each selects its rows as it is made, from g列印起 / g列印迄 / g薪資月份
// (payreportstore.h), and prints g公司名稱 as its title. A custom item prints
// under the name g加項名稱1 … g減項名稱2 holds at printing time; an unnamed
// one leaves its row blank. No print date, no page number; the pay date
// prints as its seven stored digits.

#include "platform/report/report.h"

namespace qn::payroll {

class 員工薪資表版面 : public report::Report {
 protected:
  explicit 員工薪資表版面(bool 半頁);
};

class rpt員工薪資表 : public 員工薪資表版面 {
 public:
  rpt員工薪資表();
};

class rpt員工薪資表1_xp : public 員工薪資表版面 {
 public:
  rpt員工薪資表1_xp();
};

}  // namespace qn::payroll
