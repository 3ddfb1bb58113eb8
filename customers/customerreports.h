#pragma once
// The customer printouts: the list (rpt客戶名冊資料表2), the card
// (rpt客戶名冊資料表), the name strips of 客戶資料 and the address labels of
// the bulk-mail list, vertical and horizontal.
//
// Each layout reads the module variables it depends on when it is created:
//   list, card, strips:  g連線字串, g列印起, g列印迄 (the print panel's range encoding)
//   labels:              g連線字串, g標籤來源 ("大宗郵件": this workstation's rows of
//                        the work table 大宗郵件, those whose [工作站] is 取得登入識別碼())
//   list, card:          g公司名稱 and today's date as they print.
// So the printing procedure sets the variables, creates the layout, previews
// or prints it and lets it go; every print makes a new one.

#include <QString>

#include "common/printpanel.h"
#include "common/rosterreport.h"
#include "platform/report/report.h"

namespace qn::customers {

// The print panel of the customer window: 客戶資料 by 客戶代號, offering the
// list, the card and the vertical and horizontal name strips.
qn::common::RecordPrintPanel::Settings 客戶列印設定();

class rpt客戶名冊資料表2 : public qn::common::名冊報表 {
 public:
  rpt客戶名冊資料表2();
};

class rpt客戶名冊資料表 : public qn::common::卡片報表 {
 public:
  rpt客戶名冊資料表();
};

// One customer's address and name on a small sheet of its own (7704 × 2150 twips).
class 客戶名條 : public qn::report::Report {
 public:
  enum class 方向 { 直式, 橫式 };
  enum class 來源 { 客戶資料, 大宗郵件 };
  客戶名條(方向 d, 來源 src);

 private:
  qn::report::Control* fld客戶全銜;
  qn::report::Control* txt客戶全銜;
};

// Name strips of 客戶資料 by the print range.
class rpt客戶名條列印_直式 : public 客戶名條 {
 public:
  rpt客戶名條列印_直式() : 客戶名條(方向::直式, 來源::客戶資料) {}
};
class rpt客戶名條列印_橫印 : public 客戶名條 {
 public:
  rpt客戶名條列印_橫印() : 客戶名條(方向::橫式, 來源::客戶資料) {}
};
// Address labels of the bulk-mail list this workstation stored.
class rpt客戶標籤_直印 : public 客戶名條 {
 public:
  rpt客戶標籤_直印() : 客戶名條(方向::直式, 來源::大宗郵件) {}
};
class rpt客戶標籤_橫印 : public 客戶名條 {
 public:
  rpt客戶標籤_橫印() : 客戶名條(方向::橫式, 來源::大宗郵件) {}
};

}  // namespace qn::customers
