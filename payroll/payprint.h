#pragma once
// The print panel of the payroll window (pic列印): the pay date, the
// employee code or its beginning (empty for every employee) with its look-up
// and name, and the paper, 中一刀 (the half-size form) or A4. It offers no
// choice of this record, all records or a range: every payslip of the pay
// date whose code begins with the box prints, one sheet each. The pay date
// starts afresh at the 5th of this month each time the panel opens; the
// employee box and the paper keep their choice while the window is open.
//
// The payslips themselves print through 列印員工薪資表 below, which the
// panel's buttons and the window's "預覽" key call.

#include <QString>
#include <array>
#include <functional>

#include "common/printpanel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::payroll {

class 薪資列印面板 : public qn::common::PrintPanel {
 public:
  // `列印` runs the window's print once the pay date passed its check, with
  // the button pressed ("列印" or "預覽列印").
  explicit 薪資列印面板(std::function<void(const QString& 方式)> 列印, QWidget* parent = nullptr);

  // ---- Controls ------------------------------------------------------------------
  QLineEdit* txt薪資月份列印;
  QLineEdit* txt員工代號_列印;
  QPushButton* scmd員工_列印;
  QLabel* lbl員工姓名_列印;
  std::array<QRadioButton*, 2> sopt紙張大小{};  // 中一刀, A4
  QPushButton* ssc預覽列印;
  QPushButton* ssc列印;

  // ---- Procedures ----------------------------------------------------------------
  // The employees are read: none on file locks the window's boxes with
  // "請先新增「員工資料」!"; a failure is shown. Otherwise the pay date becomes
  // the 5th of this month and takes the focus.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // The pay date's check, then the print: false (and the focus back on the
  // box) when the date is refused.
  bool 列印按下(const QString& 方式);
  bool 半頁() const;

 private:
  void 員工Enter();
  void 員工視窗();

  std::function<void(const QString&)> 列印_;
};

// The payslips of the selection in g列印起 / g列印迄 / g薪資月份, under the
// custom item names g加項名稱1 … g減項名稱2 hold, on the half-size form or A4,
// previewed or printed; "查無任何資料!" when there is none, a failure under
// "印表錯誤".
void 列印員工薪資表(bool 半頁, bool 預覽);

}  // namespace qn::payroll
