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

// Whether a text reads as one number: its digits (thousands separators
// between them), a decimal point with digits after it, a sign, a currency
// mark ("$", "NT$") before them and blanks around it, nothing else:
// "$ 1,234,567,890", "-12.50", "9,999,999,999", "12345678". A text mixing a
// number with words ("共 12 筆", "12.5 時") is a text. Such a text is never
// broken or cut, on paper or on the screen: a number shown in part reads as
// another number.
bool readsAsNumber(QStringView text);

}  // namespace qn::decimal
