#pragma once
// The two salary lists of the menu 薪資, as report-criteria windows
// (common/criteriawindow.h), each with "離　　開":
//   frm薪資狀況表    a pay-date range (the 5th of this month at both ends)
//                    and an employee range (the first and the last code),
//                    月報 (chosen when it opens) or 年報;
//   frm薪資轉帳明細  one pay date (the 5th of this month) and the payslips
//                    with an account (chosen when it opens), without one,
//                    or all.
// A pay date of seven characters must be a date; any other text is checked
// as a year-month. The custom item names are read afresh for each print.

#include <array>

#include "common/criteriawindow.h"

class QLineEdit;
class QRadioButton;

namespace qn::payroll {

class frm薪資狀況表 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm薪資狀況表(QWidget* parent = nullptr);
  QLineEdit* txt薪資月份_起;
  QLineEdit* txt薪資月份_末;
  QLineEdit* txt員工代號起;
  QLineEdit* txt員工代號迄;
  std::array<QRadioButton*, 2> sopt報表種類{};  // 年報, 月報
  void 列印薪資狀況表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印薪資狀況表(預覽); }
};

class frm薪資轉帳明細 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm薪資轉帳明細(QWidget* parent = nullptr);
  QLineEdit* txt薪資月份;
  std::array<QRadioButton*, 3> sopt轉帳帳號{};  // 有帳號, 無帳號, 全部
  void 列印薪資轉帳明細(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印薪資轉帳明細(預覽); }
};

}  // namespace qn::payroll
