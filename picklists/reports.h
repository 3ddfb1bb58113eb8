#pragma once
// The lists of the pick-list and bank windows, bound to 片語資料 and 銀行資料.
// Each reads g連線字串, g列印起 and g列印迄 when it is created, g公司名稱
// while it lays out its heading: g列印起 "-8" prints the one entry whose code
// is g列印迄, "-9" every entry, anything else the codes from g列印起 to
// g列印迄, both included; always in code order. Both are the shared roster
// list (common/rosterreport.h) in 新細明體 12 with taller rows.

#include "common/rosterreport.h"

namespace qn::picklists {

// 片語名冊資料表: category, code, text and remark of each entry, pages numbered.
class rpt片語名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt片語名冊資料表();
};

// 銀行名冊資料表: code, name, account number, balance and kind of each
// account; no page number.
class rpt銀行名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt銀行名冊資料表();
};

}  // namespace qn::picklists
