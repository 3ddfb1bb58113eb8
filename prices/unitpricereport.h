#pragma once
// rpt單價名冊資料表: the unit-price lists, each customer's list on pages of its
// own under the company heading, one line per 單價明細 line, and the number
// of lines at the end. Bound, when it is made, to the statement the price
// store builds from g列印起 / g列印迄 (pricestore.h, 產生單價報表語法):
//   "-8"  the list of the customer in g列印迄
//   "-9"  every list
//   else  the lists whose 客戶代號 lies between g列印起 and g列印迄
// It reads g公司名稱 while it lays its pages out.

#include <QString>

#include "platform/report/report.h"

namespace qn::prices {

class rpt單價名冊資料表 : public qn::report::Report {
 public:
  rpt單價名冊資料表();

 private:
  qn::report::Control* txt公司名稱;
  qn::report::Control* txt印表日期;
  QString 印表日期;
};

}  // namespace qn::prices
