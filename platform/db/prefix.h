#pragma once
// "Begins with" on a text column, answered from the column's index (the
// engine answers `LIKE ? ESCAPE` by reading every row): the column from the
// text up to the text followed by the highest character, compared in the
// column's own collation, so letter case counts as the column counts it (as
// LIKE does, for a column that ignores case). The text is taken literally,
// its % and _ too; an empty text takes every value but NULL. The condition
// holds two parameters, given by prefixBounds(text).

#include <QString>

#include "platform/db/db.h"

namespace qn::db {

inline QString prefixCondition(const QString& column) { return QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column); }

inline Params prefixBounds(const QString& text) {
  // U+10FFFF sorts after every character a text can hold after the prefix.
  return {text, text + QString::fromUcs4(U"\U0010FFFF", 1)};
}

}  // namespace qn::db
