/*
 * Calls the window registration of the subsystems compiled into the program. The first half
 * declares their registerWindows functions through a macro and the second half calls them, both
 * under the same QUENLAC_HAS_ switches. A subsystem left out of the build is thus neither declared
 * nor called, and the linker asks for nothing from it. A new subsystem needs an entry in both
 * halves.
 */
#include "app/windows.h"

// Each subsystem registers its windows with the core's window registry, so
// the main window can open them by name.
#define QUENLAC_SUBSYSTEM(name) \
  namespace qn::name { void registerWindows(); }
#ifdef QUENLAC_HAS_CUSTOMERS
// Expands to namespace qn::customers { void registerWindows(); }. The semicolon is inside the
// macro, so none follows its use. The subsystem must define the function with this name, in this
// namespace and without parameters, or linking fails.
QUENLAC_SUBSYSTEM(customers)
#endif
#ifdef QUENLAC_HAS_PICKLISTS
QUENLAC_SUBSYSTEM(picklists)
#endif
#ifdef QUENLAC_HAS_VENDORS
QUENLAC_SUBSYSTEM(vendors)
#endif
#ifdef QUENLAC_HAS_PRICES
QUENLAC_SUBSYSTEM(prices)
#endif
#ifdef QUENLAC_HAS_ORDERS
QUENLAC_SUBSYSTEM(orders)
#endif
#ifdef QUENLAC_HAS_RECEIVABLES
QUENLAC_SUBSYSTEM(receivables)
#endif
#ifdef QUENLAC_HAS_DELIVERIES
QUENLAC_SUBSYSTEM(deliveries)
#endif
#ifdef QUENLAC_HAS_INVOICES
QUENLAC_SUBSYSTEM(invoices)
#endif
#ifdef QUENLAC_HAS_PRICING
QUENLAC_SUBSYSTEM(pricing)
#endif
#ifdef QUENLAC_HAS_QUOTATIONS
QUENLAC_SUBSYSTEM(quotations)
#endif
#ifdef QUENLAC_HAS_REGISTERS
QUENLAC_SUBSYSTEM(registers)
#endif
#ifdef QUENLAC_HAS_PAYABLES
QUENLAC_SUBSYSTEM(payables)
#endif
#ifdef QUENLAC_HAS_STOCK
QUENLAC_SUBSYSTEM(stock)
#endif
#ifdef QUENLAC_HAS_EXPENSES
QUENLAC_SUBSYSTEM(expenses)
#endif
#ifdef QUENLAC_HAS_PAYABLES
QUENLAC_SUBSYSTEM(payables)
#endif
#ifdef QUENLAC_HAS_PERSONNEL
QUENLAC_SUBSYSTEM(personnel)
#endif
#ifdef QUENLAC_HAS_FINANCE
QUENLAC_SUBSYSTEM(finance)
#endif
#ifdef QUENLAC_HAS_ATTENDANCE
QUENLAC_SUBSYSTEM(attendance)
#endif
#ifdef QUENLAC_HAS_PAYROLL
QUENLAC_SUBSYSTEM(payroll)
#endif
#ifdef QUENLAC_HAS_ADMIN
QUENLAC_SUBSYSTEM(admin)
#endif
#ifdef QUENLAC_HAS_TRANSFER
QUENLAC_SUBSYSTEM(transfer)
#endif

void registerAllWindows() {
#ifdef QUENLAC_HAS_CUSTOMERS
  // The switch must be spelt as at the declaration. The preprocessor treats an unknown name as
  // undefined, so a misspelt one here drops the subsystem's windows without any error from the
  // compiler.
  qn::customers::registerWindows();
#endif
#ifdef QUENLAC_HAS_PICKLISTS
  qn::picklists::registerWindows();
#endif
#ifdef QUENLAC_HAS_VENDORS
  qn::vendors::registerWindows();
#endif
#ifdef QUENLAC_HAS_PRICES
  qn::prices::registerWindows();
#endif
#ifdef QUENLAC_HAS_ORDERS
  qn::orders::registerWindows();
#endif
#ifdef QUENLAC_HAS_RECEIVABLES
  qn::receivables::registerWindows();
#endif
#ifdef QUENLAC_HAS_DELIVERIES
  qn::deliveries::registerWindows();
#endif
#ifdef QUENLAC_HAS_INVOICES
  qn::invoices::registerWindows();
#endif
#ifdef QUENLAC_HAS_PRICING
  qn::pricing::registerWindows();
#endif
#ifdef QUENLAC_HAS_QUOTATIONS
  qn::quotations::registerWindows();
#endif
#ifdef QUENLAC_HAS_REGISTERS
  qn::registers::registerWindows();
#endif
#ifdef QUENLAC_HAS_PAYABLES
  qn::payables::registerWindows();
#endif
#ifdef QUENLAC_HAS_STOCK
  qn::stock::registerWindows();
#endif
#ifdef QUENLAC_HAS_EXPENSES
  qn::expenses::registerWindows();
#endif
#ifdef QUENLAC_HAS_PAYABLES
  qn::payables::registerWindows();
#endif
#ifdef QUENLAC_HAS_PERSONNEL
  qn::personnel::registerWindows();
#endif
#ifdef QUENLAC_HAS_FINANCE
  qn::finance::registerWindows();
#endif
#ifdef QUENLAC_HAS_ATTENDANCE
  qn::attendance::registerWindows();
#endif
#ifdef QUENLAC_HAS_PAYROLL
  qn::payroll::registerWindows();
#endif
#ifdef QUENLAC_HAS_ADMIN
  // A direct call also makes the linker take in the subsystem's code if that sits in a static
  // library; code that nothing refers to could be left out.
  qn::admin::registerWindows();
#endif
#ifdef QUENLAC_HAS_TRANSFER
  qn::transfer::registerWindows();
#endif
}
