#pragma once
#include <QString>

// What a one-line box keeps of the text a user puts into it, however it comes
// (typed, pasted, committed by the input method, dropped): stored texts hold
// no control characters and nothing the printed forms cannot show.
namespace qn::typed {
// Whether the program's fonts can print the character: the stand-in of
// 新細明體, the font of the forms and windows, holds a glyph for it. Every
// character counts as printable when that font is not installed.
bool printable(char32_t ch);
// The text as a one-line box keeps it: a line break (CR LF counting as one)
// and a tab become a blank, as the words they separated stay apart; any other
// control character is dropped, and so is a character the fonts cannot print.
QString oneLine(const QString& text);
}
