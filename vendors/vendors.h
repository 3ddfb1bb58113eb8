#pragma once
// Vendors and staff: the vendor master 廠商資料 and the staff list 司機資料,
// their record windows, look-ups and printed lists.

namespace qn::vendors {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
