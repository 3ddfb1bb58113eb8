#pragma once
// Payables: the payment window with its write-off grid and the vendor
// ledger posting, the vendor look-up of payments, the payment list and the
// cheques.

namespace qn::payables {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
