#pragma once
// The layouts of the payables lists:
//  - rpt應付票據明細: the cheques paid, by due date and bank, with their sum;
//  - rpt廠商應付明細: the expense-voucher lines, one vendor a page group, the
//    tax on the vendor's total at its rate and the total;
//  - rpt每月付款總表: each vendor's month, a page group a month numbered from 1;
//  - rpt應付帳齡分析: the billing months by state, printed from the rows handed
//    over (its look-ahead reads those same rows).

#include "platform/report/report.h"

namespace qn::payables {

class rpt應付票據明細 : public report::Report {
 public:
  rpt應付票據明細();
};

class rpt廠商應付明細 : public report::Report {
 public:
  rpt廠商應付明細();
};

class rpt每月付款總表 : public report::Report {
 public:
  rpt每月付款總表();
};

class rpt應付帳齡分析 : public report::Report {
 public:
  rpt應付帳齡分析();
};

}  // namespace qn::payables
