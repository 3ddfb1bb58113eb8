#include "platform/base/decimal.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace qn::decimal {

namespace {
// The shortest digits that read back as v, without a point, and the power of
// ten of the first: false when they are more than 15 (or v is not a finite
// number). Written into a buffer of the caller's: nothing is allocated.
struct Digits {
  char text[32];
  int count = 0;
  int exponent = 0;
};

bool shortest(double v, Digits& d) {
  // Subnormal numbers carry fewer than 15 digits of precision: the long way.
  if (std::fpclassify(v) != FP_NORMAL) return false;
  // "d.ddde+XX" / "de-XX"
  char e[40];
  const auto [end, error] = std::to_chars(e, e + sizeof e, std::fabs(v), std::chars_format::scientific);
  if (error != std::errc()) return false;
  const char* p = e;
  d.count = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') {
      if (d.count == 15) return false;
      d.text[d.count++] = *p;
    }
  if (p + 2 > end) return false;
  const bool negative = p[1] == '-';
  d.exponent = 0;
  for (const char* q = p + 2; q < end; ++q) d.exponent = d.exponent * 10 + (*q - '0');
  if (negative) d.exponent = -d.exponent;
  return true;
}
}  // namespace

QString 十五位文字(double v) {
  Digits d;
  // 'g' writes the fixed form for powers -4 to 14; the others take the long way.
  if (!shortest(v, d) || d.exponent < -4 || d.exponent >= 15) return QString::number(v, 'g', 15);
  char out[40];
  int n = 0;
  if (std::signbit(v) && v != 0) out[n++] = '-';
  if (d.exponent < 0) {
    out[n++] = '0';
    out[n++] = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) out[n++] = '0';
    for (int i = 0; i < d.count; ++i) out[n++] = d.text[i];
  } else if (d.count <= d.exponent + 1) {
    for (int i = 0; i < d.count; ++i) out[n++] = d.text[i];
    for (int i = d.count; i < d.exponent + 1; ++i) out[n++] = '0';
  } else {
    for (int i = 0; i <= d.exponent; ++i) out[n++] = d.text[i];
    out[n++] = '.';
    for (int i = d.exponent + 1; i < d.count; ++i) out[n++] = d.text[i];
  }
  return QString::fromLatin1(out, n);
}

void 十五位數字(double v, QString& digits, int& exponent) {
  if (Digits d; shortest(v, d)) {
    digits = QString::fromLatin1(d.text, d.count);
    digits += QString(15 - d.count, QLatin1Char('0'));
    exponent = d.exponent;
    return;
  }
  const QString e = QString::number(std::fabs(v), 'e', 14);
  const qsizetype at = e.indexOf(QLatin1Char('e'));
  digits = e.left(at);
  digits.remove(QLatin1Char('.'));
  exponent = e.mid(at + 1).toInt();
}

bool readsAsNumber(QStringView text) {
  text = text.trimmed();
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto sign = [&] {
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
  };
  sign();
  if (text.mid(i).startsWith(QLatin1String("NT$"))) i += 3;
  else if (i < n && text[i] == QLatin1Char('$')) ++i;
  while (i < n && text[i].isSpace()) ++i;
  sign();
  auto digit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
  // Digits, a separator only between two digits.
  const qsizetype first = i;
  while (digit(i) || (i < n && text[i] == QLatin1Char(',') && i > first && digit(i + 1))) ++i;
  if (i == first) return false;
  if (i < n && text[i] == QLatin1Char('.')) {
    const qsizetype point = ++i;
    while (digit(i)) ++i;
    if (i == point) return false;
  }
  return i == n;
}

}  // namespace qn::decimal
