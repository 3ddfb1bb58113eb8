#pragma once
// Order pricing: the unit price and line amount, the pricing window and the
// extra charges of an order; the production reports (reports.h).

#include <QString>

namespace qn::pricing {
// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();

// The staff exact match of the pricing and capacity windows: the staff member
// whose code or name is the text (g輔助視窗結果 0 code, 1 name, 2 phone);
// failures under "依司機代號取得司機資料錯誤".
bool 依司機代號取得司機資料(const QString& text);
}
