/*
 * Reduces text to what a one-line box keeps: oneLine walks the code points and asks printable
 * about the remaining ones, which looks them up in a font loaded once, on first use.
 */
#include "platform/base/typedtext.h"

#include <QFont>
#include <QGuiApplication>
#include <QRawFont>

#include "platform/base/units.h"

namespace qn::typed {
namespace {
// The font's own character map, without the fallback fonts the screen would
// borrow glyphs from. Kept for the life of the process.
const QRawFont* formFont() {
  static const QRawFont* font = [] {
    const QString family = fonts::family(QStringLiteral("新細明體"));
    auto* f = new QRawFont(QRawFont::fromFont(QFont(family)));
    // Qt may answer a missing family with another font, whose glyphs would then decide, so the
    // name is compared too.
    if (!f->isValid() || f->familyName() != family) {
      delete f;
      return static_cast<QRawFont*>(nullptr);
    }
    return f;
  }();
  return font;
}

bool isLineBreak(char32_t ch) { return ch == '\n' || ch == '\r' || ch == 0x85 || ch == 0x2028 || ch == 0x2029; }
}

bool printable(char32_t ch) {
  // Leaving before formFont also keeps its static from being set while no GUI application exists.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return true;
  const QRawFont* font = formFont();
  return !font || font->supportsCharacter(uint(ch));
}

QString oneLine(const QString& text) {
  QString out;
  out.reserve(text.size());
  const QList<uint> chars = text.toUcs4();
  for (qsizetype i = 0; i < chars.size(); ++i) {
    const char32_t ch = chars[i];
    if (ch == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') continue;  // CR LF: one break
    // Comes before the control test, which would drop tab, CR and LF.
    if (isLineBreak(ch) || ch == '\t') {
      out += QLatin1Char(' ');
    } else if (QChar::category(ch) == QChar::Other_Control) {
      continue;
    } else if (printable(ch)) {
      out += QString::fromUcs4(&ch, 1);
    }
  }
  return out;
}
}
