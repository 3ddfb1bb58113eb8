#pragma once
// The price lists: unit prices per customer, full-sheet paper prices, the
// copy dialog and the unit-price list report.

namespace qn::prices {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
