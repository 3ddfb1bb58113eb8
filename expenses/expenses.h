#pragma once
// The expense vouchers: goods and services bought from vendors, each a
// header with lines, the vendor's payable month it opens, its query and its
// printout on half-size forms or A4.

namespace qn::expenses {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
