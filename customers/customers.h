#pragma once
// The customer subsystem: the customer master window and the customer look-up.

namespace qn::customers {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
