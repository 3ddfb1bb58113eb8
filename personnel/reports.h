#pragma once
// The printed lists of the employee master, each reading the module
// variables when it is made and g公司名稱 as it prints:
//   rpt員工名冊資料表  the roster, by the print panel's range (g列印起 / g列印迄)
//   rpt特休明細表      annual leave granted, taken and left, by code range
//                      (g列印起 / g列印迄) and g報表選項 ("1" taken, "2" left, else all);
//                      the three day columns print blank at 0
//   rpt壽星明細表      the employees in service born between two month-days
//                      (g列印日期起 / g列印日期迄, MMDD)

#include "common/rosterreport.h"
#include "platform/report/report.h"

namespace qn::personnel {

class rpt員工名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt員工名冊資料表();
};

class rpt特休明細表 : public report::Report {
 public:
  rpt特休明細表();
};

class rpt壽星明細表 : public report::Report {
 public:
  rpt壽星明細表();
};

}  // namespace qn::personnel
