#pragma once
// The printouts of other income, the memos and the cash forecast:
//  - rpt其他收支明細表: the entries of a date range (g列印日期起 … g列印日期迄)
//    in date order, with the row count and the sum of the amounts;
//  - rpt其他收支明細表2: the sum per 內容 over the same range, the range
//    written "98 年 12 月 1 日" in the heading (an open end not shown);
//  - rpt備忘錄資料表 and rpt公告: the memos of the print panel's range
//    (g列印起 / g列印迄), one memo or one notice a page, the summary with
//    its line breaks wrapped inside its box;
//  - rpt資金預估表: the six figures of a forecast computed before the
//    layout is made, for the cut-off date g列印日期起.

#include "common/rosterreport.h"
#include "finance/forecaststore.h"
#include "platform/report/report.h"

namespace qn::finance {

class rpt其他收支明細表 : public qn::common::名冊報表 {
 public:
  rpt其他收支明細表();
  static qn::common::名冊版面 版面();
};

class rpt其他收支明細表2 : public qn::common::名冊報表 {
 public:
  rpt其他收支明細表2();
  static qn::common::名冊版面 版面();
};

// A range end as the list of totals writes it: "0981201" → "98 年 12 月 1 日".
QString 區間日期文字(const QString& 日期);

class rpt備忘錄資料表 : public qn::report::Report {
 public:
  rpt備忘錄資料表();
};

class rpt公告 : public qn::report::Report {
 public:
  rpt公告();
};

class rpt資金預估表 : public qn::report::Report {
 public:
  // The figures come from the one computation made before printing.
  explicit rpt資金預估表(const 資金預估& 數字);
};

}  // namespace qn::finance
