#pragma once
// Order pricing: the unit price and line amount, the pricing window and the
// extra charges of an order.

namespace qn::pricing {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
