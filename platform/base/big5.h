#pragma once
// Big5 (code page 950), the character set of the shop's text and dBase files:
// the one place where texts become Big5 bytes and Big5 bytes become texts.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qn::big5 {

// The text as Big5 bytes. A character that Big5 cannot hold is written as "?"
// and counted in `*unmapped` (when given).
QByteArray encode(const QString& text, int* unmapped = nullptr);

// The Big5 bytes as text; nothing when the bytes are not valid Big5 (a lone
// lead byte, a pair Big5 does not define).
std::optional<QString> decode(const QByteArray& bytes);

// Where the bytes stop being Big5: the offset of the first byte that begins
// no whole character (a lone lead byte, a pair Big5 does not define); -1
// when every character is whole.
qsizetype invalidAt(const QByteArray& bytes);

}  // namespace qn::big5
