// The payroll windows the main window opens.
#include "payroll/payroll.h"
#include "core/registry.h"

namespace qn::payroll {

void registerWindows() {
}

}  // namespace qn::payroll
