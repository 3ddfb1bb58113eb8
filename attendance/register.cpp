// The attendance windows the main window opens.
#include "attendance/attendance.h"
#include "attendance/attendancewindow.h"
#include "core/registry.h"

namespace qn::attendance {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm加班作業系統"), [] { return new frm加班作業系統; });
  qn::core::registerWindow(QStringLiteral("frm請假作業系統"), [] { return new frm請假作業系統; });
  qn::core::registerWindow(QStringLiteral("frm遲到扣款作業"), [] { return new frm遲到扣款作業; });
}

}  // namespace qn::attendance
