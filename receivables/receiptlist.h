#pragma once
// The receipts list (收款銷帳明細表): the print panel of the receipts window
// and its layout rpt收款銷帳明細表.
//
// The panel takes a span of receipt dates and a customer text; printing hands
// them over in the report variables, read when the layout is made:
//   g列印日期起 … g列印日期迄   receipt dates, both included ("9999999" for an empty end)
//   g列印起                     a customer code's beginning or part of a short name
// One line per receipt in customer, date and number order, the heading on
// every page, the sum of 合計 after the last receipt.

#include <QString>

#include "common/printpanel.h"
#include "common/rosterreport.h"
#include "platform/report/report.h"

class QLineEdit;
class QPushButton;

namespace qn::receivables {

// The list's statement over 收款銷帳明細表 from the report variables above.
// With `只取單號` the receipt numbers alone (whether the list has rows).
qn::common::範圍語法 收款銷帳明細語法(bool 只取單號 = false);

class rpt收款銷帳明細表 : public qn::report::Report {
 public:
  rpt收款銷帳明細表();

 private:
  qn::common::區間頁首 頁首;
};

class 收款列印面板 : public qn::common::PrintPanel {
 public:
  explicit 收款列印面板(QWidget* parent = nullptr);

  // ---- Controls ------------------------------------------------------------------
  QLineEdit* txt日期_起;
  QLineEdit* txt日期_末;
  QLineEdit* txt客戶;
  QPushButton* scmd客戶;
  QPushButton* ssc預覽列印;
  QPushButton* ssc列印;

  // Entering the mode 列印: this month's first and last day, no customer text.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // The dates checked, then 列印收款銷帳明細表.
  void 列印按下(bool 預覽);
  // The boxes handed over in the report variables, the check that the list
  // has rows, the company name, then the list previewed or printed.
  void 列印收款銷帳明細表(bool 預覽);
};

}  // namespace qn::receivables
