/*
 * Ties the voucher window's name to a factory that creates it on request.
 */
#include "core/registry.h"
#include "expenses/expenses.h"
#include "expenses/voucherwindow.h"

namespace qn::expenses {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm材料入庫作業"), [] { return new frm材料入庫作業; });
}

}  // namespace qn::expenses
