/*
 * Spells an amount digit by digit from the right, each numeral with its own unit, so zeros are
 * neither dropped nor merged.
 */
#include "core/numerals.h"

非整數金額::非整數金額(const QString& 金額)
    : std::invalid_argument(QStringLiteral("「%1」不是整數金額, 無法轉換為國字!").arg(金額).toStdString()),
      words_(QString::fromUtf8(what())) {}

QString 轉換國字數字(int 數字) {
  static const char* const k數字[] = {"零", "壹", "貳", "參", "肆", "伍", "陸", "柒", "捌", "玖"};
  if (數字 < 0 || 數字 > 9) return {};
  return QString::fromUtf8(k數字[數字]);
}

namespace {
// The unit written after the digit at position p from the right (from 1).
QString 單位(int p, const QString& 結尾) {
  switch (p % 4) {
    case 2: return QStringLiteral("拾");
    case 3: return QStringLiteral("佰");
    case 0: return QStringLiteral("仟");
    default: break;
  }
  // Reached only when p % 4 is 1: p = 5 gives (5 - 1) / 4 = 1, so 萬.
  switch ((p - 1) / 4) {
    case 0: return 結尾;
    case 1: return QStringLiteral("萬");
    case 2: return QStringLiteral("億");
    case 3: return QStringLiteral("兆");
    default: return {};
  }
}
}  // namespace

QString 轉換國字金額(const QString& 金額, const QString& 結尾) {
  if (金額.isEmpty()) return 轉換國字數字(0) + 結尾;
  QString 結果;
  for (int p = 1; p <= 金額.size(); ++p) {
    const QChar c = 金額.at(金額.size() - p);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      throw 非整數金額(金額);
    // Both calls insert at the front, so the unit goes in first and the digit then lands to its
    // left.
    結果.prepend(單位(p, 結尾));
    結果.prepend(轉換國字數字(c.unicode() - '0'));
  }
  return 結果;
}
