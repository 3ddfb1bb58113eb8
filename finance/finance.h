#pragma once
// Other income, cash forecast and memos: the other income and expense
// entries with their two lists, the memos printed as a memo page or posted
// as a notice, and the cash forecast at a cut-off date.

namespace qn::finance {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
