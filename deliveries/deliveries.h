#pragma once
// Deliveries: the delivery-note window, its posting and pricing, its look-up
// windows and the delivery-note printouts.

namespace qn::deliveries {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
