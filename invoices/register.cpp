/*
 * Files a factory for each of the invoice windows with the core registry, under the window's own
 * name.
 */
#include "core/registry.h"
#include "invoices/invoicelists.h"
#include "invoices/invoices.h"
#include "invoices/invoicewindow.h"
#include "invoices/itemwindow.h"
#include "invoices/periodlist.h"
#include "invoices/rangewindow.h"

namespace qn::invoices {

// The texts are lookup keys, so a caller must use exactly these. Each factory makes a new window
// without a parent, which leaves its lifetime to whoever calls it.
void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm發票列印作業"), [] { return new frm發票列印作業; });
  qn::core::registerWindow(QStringLiteral("frm發票月份資料"), [] { return new frm發票月份資料; });
  qn::core::registerWindow(QStringLiteral("frm統一發票明細"), [] { return new frm統一發票明細; });
  qn::core::registerWindow(QStringLiteral("frm依客戶排發票明細"), [] { return new frm依客戶排發票明細; });
  qn::core::registerWindow(QStringLiteral("frm依單號排發票明細"), [] { return new frm依單號排發票明細; });
  qn::core::registerWindow(QStringLiteral("frm品名基本資料"), [] { return new frm品名基本資料; });
}

}  // namespace qn::invoices
