#pragma once
// Materials stock: the material master with its running balance, the
// receipts and issues that move it, the material look-up and the lists.

namespace qn::stock {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
