/*
 * Enters the order window and the schedule window in the registry by name, each with a factory for
 * new instances.
 */
#include "core/registry.h"
#include "orders/orders.h"
#include "orders/orderwindow.h"
#include "orders/schedulewindow.h"

namespace qn::orders {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm訂單作業系統"), [] { return new frm訂單作業系統; });
  qn::core::registerWindow(QStringLiteral("frm排程作業系統"), [] { return new frm排程作業系統; });
}

}  // namespace qn::orders
