#pragma once
// frm人事輔助視窗: the employee look-up through which the personnel,
// attendance and payroll windows pick an employee. It lists the employees
// whose code or name begins with the handed text as given (not trimmed), all
// employees when none does, code and name visible; a pick returns the 23 pay
// settings in g輔助視窗結果, in the order of personnel/employeestore.h. It
// stands at one place of the screen, whichever window opened it.

#include "common/lookupwindow.h"

namespace qn::personnel {

class frm人事輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm人事輔助視窗(QWidget* parent = nullptr);
  void 篩選員工資料(const QString& text);

 protected:
  void 篩選資料(const QString& text) override { 篩選員工資料(text); }
  void showEvent(QShowEvent* e) override;
};

// The caller's side of an employee box: the exact code-or-name match (all 23
// pay settings when `薪資設定` is set, else code and name), and when it finds
// nobody the look-up with the trimmed text (common::比對後開啟輔助視窗: the
// caller is a box's Enter). True when an employee was found
// or chosen; g輔助視窗結果 then holds it (a pick in the look-up fills all 23).
bool 選取員工(QWidget* 呼叫者, const QString& 文字, bool 薪資設定 = true);

}  // namespace qn::personnel
