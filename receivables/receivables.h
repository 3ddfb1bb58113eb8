#pragma once
// Receivables: the receipts window with its write-off grid and posting, the
// customer look-up of receipts, the receipts list.

namespace qn::receivables {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
