#pragma once
// The payables lists, each printed from a report-criteria window
// (common/criteriawindow.h), the twins of the receivables lists:
//  - frm應付票據明細: the cheques paid, by payment date or due date;
//  - frm廠商應付明細: each vendor's expense-voucher lines of a span of dates;
//  - frm每月付款總表: what each vendor is owed month by month;
//  - frm應付帳齡分析: the billing months paid, unpaid or all. Its layout
//    prints the very rows its look-ahead reads: the print procedure reads the
//    selection once and hands the rows over.
// Their statements are in listsstore.h, their layouts in listreports.h.

#include <array>

#include "common/criteriawindow.h"

namespace qn::payables {

// Makes the lists' windows known to the core's window registry.
void registerListWindows();

class frm應付票據明細 : public common::ReportCriteriaWindow {
 public:
  explicit frm應付票據明細(QWidget* parent = nullptr);
  std::array<QRadioButton*, 2> sopt選擇報表{};  // 付款日期, 到期日
  QLabel* lbl銷帳日 = nullptr;                   // the dates' caption, lbl銷帳日(0)
  void 列印應付票據明細(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印應付票據明細(預覽); }
};

class frm廠商應付明細 : public common::ReportCriteriaWindow {
 public:
  explicit frm廠商應付明細(QWidget* parent = nullptr);
  void 列印廠商應付明細(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印廠商應付明細(預覽); }
};

class frm每月付款總表 : public common::ReportCriteriaWindow {
 public:
  explicit frm每月付款總表(QWidget* parent = nullptr);
  void 列印每月付款總表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印每月付款總表(預覽); }
};

class frm應付帳齡分析 : public common::ReportCriteriaWindow {
 public:
  explicit frm應付帳齡分析(QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> sopt條件設定{};  // 已付款, 未付款, 全部
  void 列印應付帳齡分析(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印應付帳齡分析(預覽); }
};

}  // namespace qn::payables
