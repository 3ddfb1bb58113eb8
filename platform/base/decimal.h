#pragma once
// Numbers as the program writes them: at most 15 significant digits, the way
// the shop's amounts and prices have always been shown. These give exactly
// what QString::number(v, 'g', 15) and QString::number(v, 'e', 14) give, but
// take the short way whenever the number's shortest exact text has no more
// than 15 digits (every price and amount the program stores), which spares
// the slow exact conversion on every value of a long report.

#include <QString>

namespace qn::decimal {

// QString::number(v, 'g', 15).
QString 十五位文字(double v);

// The 15 significant digits of |v| and the power of ten of the first one, as
// QString::number(|v|, 'e', 14) spells them: 2.675 gives "267500000000000", 0.
void 十五位數字(double v, QString& digits, int& exponent);

}  // namespace qn::decimal
