// The payroll windows the main window opens.
#include "core/registry.h"
#include "payroll/listwindow.h"
#include "payroll/payroll.h"
#include "payroll/paywindow.h"

namespace qn::payroll {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm薪資發放系統"), [] { return new frm薪資發放系統; });
  qn::core::registerWindow(QStringLiteral("frm薪資轉帳明細"), [] { return new frm薪資轉帳明細; });
  qn::core::registerWindow(QStringLiteral("frm薪資狀況表"), [] { return new frm薪資狀況表; });
}

}  // namespace qn::payroll
