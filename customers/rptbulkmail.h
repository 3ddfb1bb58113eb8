#pragma once
// rpt大宗郵件明細: the bulk-mail register (大宗郵件明細表). The sender block of
// the shop and one numbered line per recipient of the list this workstation
// stored in the work table 大宗郵件, in the order of the list on screen (序),
// with the post office's columns left blank for writing in by hand.
//
// Reads when created: g連線字串 and this workstation's key (取得登入識別碼());
// when run: g公司名稱, g公司地址, g公司電話, which the bulk-mail window reads
// from 公司基本資料 before it makes the layout.

#include <QString>

#include "platform/db/db.h"
#include "platform/report/report.h"

namespace qn::customers {

class rpt大宗郵件明細 : public qn::report::Report {
 public:
  rpt大宗郵件明細();

 private:
  qn::report::Control* txt頁次;
  qn::report::Control* txt公司名稱;
  qn::report::Control* txt印表日期;
  qn::report::Control* txt公司地址;
  qn::report::Control* txt電話;
  qn::report::Control* txt序號;
  qn::report::Control* txt筆數;
  short 頁數 = 0;
  short 序號 = 0;
  short 筆數 = 0;
};

}  // namespace qn::customers
