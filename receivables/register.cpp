/*
 * Enters five receivables windows in the core's registry by name. Each name goes with a function
 * that makes a new window, without naming a parent, whenever it is called.
 */
#include "core/registry.h"
#include "receivables/billing.h"
#include "receivables/receiptwindow.h"
#include "receivables/receivables.h"

namespace qn::receivables {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm收款銷帳作業"), [] { return new frm收款銷帳作業; });
  qn::core::registerWindow(QStringLiteral("frm請款明細表"), [] { return new frm請款明細表; });
  qn::core::registerWindow(QStringLiteral("frm每月請款總表"), [] { return new frm每月請款總表; });
  qn::core::registerWindow(QStringLiteral("frm應收票據明細"), [] { return new frm應收票據明細; });
  qn::core::registerWindow(QStringLiteral("frm應收帳齡分析"), [] { return new frm應收帳齡分析; });
}

}  // namespace qn::receivables
