#pragma once
// Personnel: the employee master 員工資料 with every pay setting attendance
// and payroll work from, its look-up, the names of the custom pay items, the
// roster, the annual-leave list and the birthday list.

namespace qn::personnel {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
