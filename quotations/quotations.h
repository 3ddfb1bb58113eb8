#pragma once
// The quotation subsystem: quotations with their lines, copies and printout,
// the quotation item catalogue, the default remark and the won / not-won lists.

namespace qn::quotations {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
