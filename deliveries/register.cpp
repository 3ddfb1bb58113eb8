/*
 * Registers a factory under the window's name; each call makes a new window.
 */
#include "core/registry.h"
#include "deliveries/deliveries.h"
#include "deliveries/deliverywindow.h"

namespace qn::deliveries {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm送貨作業系統"), [] { return new frm送貨作業系統; });
}

}  // namespace qn::deliveries
