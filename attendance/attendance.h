#pragma once
// Attendance: the overtime, leave and lateness records that payroll counts
// by pay date, with their queries, lists, daily confirmation sheets and the
// leave request form.

namespace qn::attendance {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
