#pragma once
// rpt單價名冊資料表: the unit-price lists, each customer's list on pages of its
// own under the company heading, one line per 單價明細 line, and the number
// of lines at the end. Bound to a statement it builds from g列印起 / g列印迄
// when it is made:
//   "-8"  the list of the customer in g列印迄
//   "-9"  every list
//   else  the lists whose 客戶代號 lies between g列印起 and g列印迄
// It reads g公司名稱 while it lays its pages out.

#include <QString>

#include "platform/db/db.h"
#include "platform/report/report.h"

namespace qn::prices {

// The report's rows for a range in the encoding above: every 單價資料 header
// with its lines (a header without lines gives one row with empty line
// columns), by customer, kind, size and sides.
struct 單價報表語法 {
  QString sql;
  qn::db::Params params;
};
單價報表語法 產生單價報表語法(const QString& 列印起, const QString& 列印迄);

class rpt單價名冊資料表 : public qn::report::Report {
 public:
  rpt單價名冊資料表();

 private:
  qn::report::Control* txt公司名稱;
  qn::report::Control* txt印表日期;
  QString 印表日期;
};

}  // namespace qn::prices
