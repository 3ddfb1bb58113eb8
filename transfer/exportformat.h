#pragma once
// The export file's format, the one the text import reads back: a line per
// row, the values in the table's column order separated by commas, every
// line ended by CR LF, no line of names, in Big5 without a byte-order mark.
// Each value is written trimmed of blanks (U+0020); a Null is an empty field.
// A value holding a comma, a double quote or a line break is put in double
// quotes with its inner quotes doubled, so that its columns stay in place
// when the file is read again; every other value is written as it stands.

#include <QByteArray>
#include <QStringList>

namespace qn::transfer {

// One row's values as one line of bytes. A character Big5 cannot hold is
// written as "?" and counted in `*無法轉換` (when given).
QByteArray 匯出行(const QStringList& 值, int* 無法轉換 = nullptr);

// The text of one value as the line holds it (before the Big5 bytes).
QString 匯出值(const QString& 值);

}  // namespace qn::transfer
