/*
 * Registers two windows by name, each with a function that makes a new window whenever it is
 * called.
 */
#include "core/registry.h"
#include "vendors/staffwindow.h"
#include "vendors/vendors.h"
#include "vendors/vendorwindow.h"

namespace qn::vendors {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm廠商管理系統"), [] { return new frm廠商管理系統; });
  qn::core::registerWindow(QStringLiteral("frm司機管理系統"), [] { return new frm司機管理系統; });
}

}  // namespace qn::vendors
