// The payables windows the main window opens by name.
#include "core/registry.h"
#include "payables/lists.h"
#include "payables/payables.h"
#include "payables/paymentwindow.h"

namespace qn::payables {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm付款銷帳作業"), [] { return new frm付款銷帳作業; });
  registerListWindows();
}

}  // namespace qn::payables
