// The payroll windows the main window opens.
#include "core/registry.h"
#include "payroll/payroll.h"
#include "payroll/paywindow.h"

namespace qn::payroll {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm薪資發放系統"), [] { return new frm薪資發放系統; });
}

}  // namespace qn::payroll
