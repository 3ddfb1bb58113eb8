#pragma once
// The lists of registered invoices: one line per invoice in date and number
// order under a heading that repeats on every page (company name, title,
// page counter, the invoice-date range, the print date, the column
// headings), and after the last invoice the count and the sums of amount,
// tax and total. The two lists differ only in the partner (customer or
// vendor) and the title's place.
//
// The selection comes from the range values a print panel hands over, read
// when the layout is made:
//   g列印日期起 … g列印日期迄   invoice dates, both included
//   g列印起 … g列印迄           invoice numbers, both included
//   g列印起2                    part of the partner's code or stored short name

#include <QRect>
#include <QString>

#include "common/printpanel.h"
#include "common/rosterreport.h"
#include "platform/report/report.h"

namespace qn::registers {

// Where the list's rows come from: the register of one partner.
struct 登錄表格 {
  QString 對象;  // "客戶" or "廠商"
  QString 表格() const { return 對象 + QStringLiteral("發票登錄"); }
  QString 代號欄() const { return 對象 + QStringLiteral("代號"); }
  QString 簡稱欄() const { return 對象 + QStringLiteral("簡稱"); }
};


class rpt發票明細表 : public qn::report::Report {
 public:
  rpt發票明細表(const 登錄表格& t, const QRect& 標題位置);

 private:
  qn::common::區間頁首 頁首;
};

class rpt客戶發票明細表 : public rpt發票明細表 {
 public:
  rpt客戶發票明細表();
};

class rpt廠商發票明細表 : public rpt發票明細表 {
 public:
  rpt廠商發票明細表();
};

}  // namespace qn::registers
