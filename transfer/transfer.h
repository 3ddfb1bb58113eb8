#pragma once
// Data transfer: the export of customers, vendors and staff to comma-separated
// Big5 text files, the import of customers and vendors from dBase III files,
// text files and other database files, and the conversion of an old
// database, opened from the system maintenance window.

namespace qn::transfer {
// Makes the export window, the import chooser and the conversion window known
// to the window registry.
void registerWindows();
}  // namespace qn::transfer
