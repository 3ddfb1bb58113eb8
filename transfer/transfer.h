#pragma once
// Data transfer: the export of customers, vendors and staff to comma-separated
// Big5 text files, and the import of customers and vendors from dBase III and
// text files, opened from the system maintenance window.

namespace qn::transfer {
// Makes the export window and the import chooser known to the window registry.
void registerWindows();
}  // namespace qn::transfer
