#pragma once
// The salary lists, each selecting its rows as it is made from the report
// variables (payreportstore.h) and printing g公司名稱 in its heading with the
// page number and the print date:
//   rpt薪資狀況表       landscape, two lines per payslip of the pay-date and
//                       code ranges, by pay date and code, the sums below
//   rpt薪資狀況表_年報  the same payslips summed per employee, by code
//   rpt薪資轉帳明細     the payslips of one pay date with their accounts and
//                       net pay, the count ("件") and the total below
// The status lists print the pay-date bounds as "113 年 3 月 5 日" (a
// year-month as "113 年 3 月") and the custom items under the names
// g加項名稱1 … g減項名稱2; an unnamed item prints blank, its total too, and
// its caption's rule is left out.

#include <QString>

#include "platform/report/report.h"

namespace qn::payroll {

class 薪資狀況表版面 : public report::Report {
 protected:
  explicit 薪資狀況表版面(bool 年報);

 private:
  int 頁數_ = 0;
};

class rpt薪資狀況表 : public 薪資狀況表版面 {
 public:
  rpt薪資狀況表();
};

class rpt薪資狀況表_年報 : public 薪資狀況表版面 {
 public:
  rpt薪資狀況表_年報();
};

class rpt薪資轉帳明細 : public report::Report {
 public:
  rpt薪資轉帳明細();

 private:
  int 頁數_ = 0;
};

// The transfer list's print date: today's Minguo year without leading
// zeros, then the month and the day of two digits ("113/03/05").
QString 轉帳印表日期();

}  // namespace qn::payroll
