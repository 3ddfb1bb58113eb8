#pragma once
// System administration: users and rights, company data, database
// maintenance, the order-data check, history deletion and the price factor.

namespace qn::admin {
// Makes the windows of the menu 維護, and the price factor the full-sheet
// price window opens, known to the window registry.
void registerWindows();
}  // namespace qn::admin
