#pragma once
// Payables: the payables lists (notes payable, vendor payables by voucher
// line, monthly payments, billing months by state).

namespace qn::payables {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
