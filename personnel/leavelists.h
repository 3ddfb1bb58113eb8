#pragma once
// The two lists of the personnel menu, as report-criteria windows
// (common/criteriawindow.h):
//   frm特休明細表  annual leave granted, taken and left of the employees in
//                  service between two codes, "已休", "未休" (chosen when it
//                  opens) or "全部";
//   frm壽星明細表  the employees in service born between two month-days,
//                  the current month when it opens.
// The employee as a criteria box knows it: 員工主檔().

#include <array>

#include "common/criteriawindow.h"

class QLineEdit;
class QRadioButton;

namespace qn::personnel {

// The code and name of every employee, read once into a window's cache
// ("取得所有員工資料錯誤"), "請先新增「員工資料」!" when there is none, and the
// look-up frm人事輔助視窗.
const qn::common::主檔設定& 員工主檔();

class frm特休明細表 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm特休明細表(QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> sopt特休狀況{};  // 已休, 未休 (chosen when it opens), 全部
  void 列印特休明細表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印特休明細表(預覽); }
};

class frm壽星明細表 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm壽星明細表(QWidget* parent = nullptr);
  QLineEdit* txt出生月日_起;
  QLineEdit* txt出生月日_末;
  void 列印壽星明細表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印壽星明細表(預覽); }
};

}  // namespace qn::personnel
