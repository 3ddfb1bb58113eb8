#pragma once
// The tax as the database's saved queries and the program's statements
// compute it, in SQL: the one spelling of it. The schema files take it
// through placeholders (展開金額語法); the statements through core/price.h,
// whose 稅額 is the same rule in C++.

#include <QString>

namespace qn::schema {

// The tax of the total `合計` at `稅率` percent (both SQL expressions):
// 合計 × 稅率 / 100 rounded to whole units, halves away from zero.
QString 稅額語法(const QString& 合計, const QString& 稅率);

// The total `合計` with its tax (稅額語法), rounded to whole units.
QString 含稅語法(const QString& 合計, const QString& 稅率);

// The text of a schema file with each placeholder "{{稅額 合計; 稅率}}" or
// "{{含稅 合計; 稅率}}" written out by 稅額語法 or 含稅語法 over the two
// expressions it names; a text without placeholders comes back as it is.
QString 展開金額語法(const QString& sql);

}  // namespace qn::schema
