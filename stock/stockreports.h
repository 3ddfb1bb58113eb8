#pragma once
// The printed lists of the materials stock, each a roster of its table:
//  - rpt物料名冊資料表 "物料庫存表": the materials of a code range whose name
//    contains a text (and, with g庫存過濾, whose balance is above 0), the
//    balance with digit grouping; the range (its end as typed, without the
//    "z" that fill it) and the print date as the other lists print it
//    ("115/12/17") in the heading;
//  - rpt物料入庫報表 / rpt物料出庫報表: one layout, the receipts' or the
//    issues' column set, over the print panel's range (g列印起 / g列印迄).
// Each run counts its pages and rows from 0, so a print from the preview
// counts every row once.

#include "common/rosterreport.h"
#include "stock/movementstore.h"

namespace qn::stock {

class rpt物料名冊資料表 : public qn::common::名冊報表 {
 public:
  // Reads g列印起, g列印迄, g報表選項 and g庫存過濾 as it is made.
  rpt物料名冊資料表();
  static qn::common::名冊版面 版面();
};

class 物料異動報表 : public qn::common::名冊報表 {
 public:
  explicit 物料異動報表(const 異動種類& 種類);
  static qn::common::名冊版面 版面(const 異動種類& 種類);
};

class rpt物料入庫報表 : public 物料異動報表 {
 public:
  rpt物料入庫報表() : 物料異動報表(入庫種類()) {}
};

class rpt物料出庫報表 : public 物料異動報表 {
 public:
  rpt物料出庫報表() : 物料異動報表(出庫種類()) {}
};

}  // namespace qn::stock
