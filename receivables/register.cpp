#include "core/registry.h"
#include "receivables/receiptwindow.h"
#include "receivables/receivables.h"

namespace qn::receivables {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm收款銷帳作業"), [] { return new frm收款銷帳作業; });
}

}  // namespace qn::receivables
