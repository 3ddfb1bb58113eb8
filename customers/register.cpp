/*
 * Hands the core registry the subsystem's two windows, each as a name and a function creating a
 * new instance.
 */
#include "customers/customers.h"

#include "core/registry.h"
#include "customers/bulkmail.h"
#include "customers/customerwindow.h"

namespace qn::customers {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm客戶管理系統"), [] { return new frm客戶管理系統; });
  qn::core::registerWindow(QStringLiteral("frm大宗郵件明細"), [] { return new frm大宗郵件明細; });
}

}  // namespace qn::customers
