/*
 * Registers pricing's windows by name with factories; the one for frm訂單另計 reads g訂單單號 when it
 * runs, not at registration, so set that first.
 */
#include "core/registry.h"
#include "core/globals.h"
#include "pricing/extracharges.h"
#include "pricing/pricing.h"
#include "pricing/pricingwindow.h"
#include "pricing/reports.h"

namespace qn::pricing {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm訂單批價"), [] { return new frm訂單批價; });
  qn::core::registerWindow(QStringLiteral("frm訂單另計"), [] { return new frm訂單另計(g訂單單號); });
  registerReportWindows();
}

}  // namespace qn::pricing
