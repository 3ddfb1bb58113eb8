// Registers the materials stock windows with the core's window registry.
#include "core/registry.h"
#include "stock/materiallookup.h"
#include "stock/materialwindow.h"
#include "stock/movementwindow.h"
#include "stock/stock.h"

namespace qn::stock {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm物料管理系統"), [] { return new frm物料管理系統; });
  qn::core::registerWindow(QStringLiteral("frm物料入庫作業"), [] { return new frm物料入庫作業; });
  qn::core::registerWindow(QStringLiteral("frm物料出庫作業"), [] { return new frm物料出庫作業; });
}

}  // namespace qn::stock
