#pragma once
// Payroll: the monthly payslips (their computation from the employee's
// master and the attendance records of the pay date), the payslip printouts,
// the salary status reports and the bank-transfer list.

namespace qn::payroll {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();
}
