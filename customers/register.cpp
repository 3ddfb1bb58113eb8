#include "customers/customers.h"

#include "core/registry.h"
#include "customers/customerwindow.h"

namespace qn::customers {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm客戶管理系統"), [] { return new frm客戶管理系統; });
}

}  // namespace qn::customers
