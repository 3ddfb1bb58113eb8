#pragma once
// The invoice registers: invoices the shop issued to its customers outside
// the invoice printing, and invoices its vendors sent it, one row each, with
// their lists for the bookkeeper.

namespace qn::registers {
void registerWindows();
}
