#pragma once
// The printed lists of vendors and staff, each bound to the print panel's
// range (g列印起 / g列印迄, read when the layout is made; g公司名稱 as it prints):
//   rpt廠商名冊資料表2  the vendor list, portrait, one line per vendor
//   rpt廠商名冊資料表   the vendor card, one block per vendor
//   rpt司機名冊資料表   the staff list, landscape, one line per staff member

#include "common/rosterreport.h"

namespace qn::vendors {

class rpt廠商名冊資料表2 : public qn::common::名冊報表 {
 public:
  rpt廠商名冊資料表2();
};

class rpt廠商名冊資料表 : public qn::common::卡片報表 {
 public:
  rpt廠商名冊資料表();
};

class rpt司機名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt司機名冊資料表();
};

}  // namespace qn::vendors
