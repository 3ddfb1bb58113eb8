#pragma once
// The uniform invoices: the invoice window with its number ranges and print
// settings, the item names, the period detail list and the invoice lists.

namespace qn::invoices {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
