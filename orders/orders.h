#pragma once
// Orders and the machine schedule: the order window, its copy dialog and
// the order procedures.

namespace qn::orders {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
