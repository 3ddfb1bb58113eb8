/*
 * Enters the four quotation windows in the core registry, each under its class name with a lambda
 * that makes a new window without a parent, so one can be opened by name alone.
 */
#include "core/registry.h"
#include "quotations/itemwindow.h"
#include "quotations/quotations.h"
#include "quotations/quotationwindow.h"
#include "quotations/remarkwindow.h"
#include "quotations/wonlist.h"

namespace qn::quotations {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm報價作業系統"), [] { return new frm報價作業系統; });
  qn::core::registerWindow(QStringLiteral("frm報價基本資料"), [] { return new frm報價基本資料; });
  qn::core::registerWindow(QStringLiteral("frm報價明細表"), [] { return new frm報價明細表; });
  qn::core::registerWindow(QStringLiteral("frm備註預設值"), [] { return new frm備註預設值; });
}

}  // namespace qn::quotations
