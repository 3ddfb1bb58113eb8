#pragma once
// Payables: the payment window with its write-off grid and the vendor
// ledger posting, the vendor look-up of payments, the payment list and the
// cheques; the payables lists (notes payable, vendor payables by voucher
// line, monthly payments, billing months by state).

namespace qn::payables {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
