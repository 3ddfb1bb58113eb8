#include "platform/base/decimal.h"

#include <QLocale>
#include <cmath>

namespace qn::decimal {

namespace {
// The shortest digits that read back as v, and the power of ten of the first:
// false when they are more than 15 (or v is not a finite number).
bool shortest(double v, QString& digits, int& exponent) {
  // Subnormal numbers carry fewer than 15 digits of precision: the long way.
  if (std::fpclassify(v) != FP_NORMAL) return false;
  // "d.ddde+XX" / "de-XX"
  const QString e = QString::number(std::fabs(v), 'e', QLocale::FloatingPointShortest);
  const qsizetype at = e.indexOf(QLatin1Char('e'));
  if (at < 0) return false;
  digits = e.left(at);
  digits.remove(QLatin1Char('.'));
  if (digits.size() > 15) return false;
  exponent = e.mid(at + 1).toInt();
  return true;
}
}  // namespace

QString 十五位文字(double v) {
  QString digits;
  int exponent = 0;
  // 'g' writes the fixed form for powers -4 to 14; the others take the long way.
  if (!shortest(v, digits, exponent) || exponent < -4 || exponent >= 15) return QString::number(v, 'g', 15);
  QString out;
  if (std::signbit(v) && v != 0) out += QLatin1Char('-');
  if (exponent < 0) {
    out += QStringLiteral("0.");
    out += QString(-exponent - 1, QLatin1Char('0'));
    out += digits;
  } else if (digits.size() <= exponent + 1) {
    out += digits;
    out += QString(exponent + 1 - digits.size(), QLatin1Char('0'));
  } else {
    out += digits.left(exponent + 1);
    out += QLatin1Char('.');
    out += digits.mid(exponent + 1);
  }
  return out;
}

void 十五位數字(double v, QString& digits, int& exponent) {
  if (shortest(v, digits, exponent)) {
    digits += QString(15 - digits.size(), QLatin1Char('0'));
    return;
  }
  const QString e = QString::number(std::fabs(v), 'e', 14);
  const qsizetype at = e.indexOf(QLatin1Char('e'));
  digits = e.left(at);
  digits.remove(QLatin1Char('.'));
  exponent = e.mid(at + 1).toInt();
}

}  // namespace qn::decimal
