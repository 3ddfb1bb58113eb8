// The personnel windows the main window opens.
#include "core/registry.h"
#include "personnel/customitems.h"
#include "personnel/employeewindow.h"
#include "personnel/leavelists.h"
#include "personnel/personnel.h"

namespace qn::personnel {

// Only factories are handed over: each lambda makes a new window, without a parent argument, when
// it is called, so nothing is built here. The strings are the names the windows are registered
// under.
void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm人事管理系統"), [] { return new frm人事管理系統; });
  qn::core::registerWindow(QStringLiteral("frm壽星明細表"), [] { return new frm壽星明細表; });
  qn::core::registerWindow(QStringLiteral("frm自訂加項"), [] { return new frm自訂加項; });
  qn::core::registerWindow(QStringLiteral("frm自訂減項"), [] { return new frm自訂減項; });
  qn::core::registerWindow(QStringLiteral("frm特休明細表"), [] { return new frm特休明細表; });
}

}  // namespace qn::personnel
