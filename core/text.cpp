// Texts, numbers, sizes, the look-up match and the next master code of mod一般.

#include "core/general.h"


#include <QLocale>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/globals.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"
#include "platform/base/decimal.h"

namespace {

// Characters of a text, a surrogate pair counting as one: each step gives
// the index of the character and its length in UTF-16 units.
template <typename F>
void forEachCharacter(const QString& s, F&& f) {
  for (qsizetype i = 0; i < s.size();) {
    const qsizetype len = (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    if (!f(i, len)) return;
    i += len;
  }
}

int bytesOf(const QString& s, qsizetype i) { return s[i].unicode() < 0x80 ? 1 : 2; }

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isSizeSeparator(QChar c) {
  return c == QLatin1Char('*') || c == QChar(0x00D7) /* × */ || c == QChar(0xFF0A) /* ＊ */;
}

// "1234567" → "1,234,567".
QString grouped(const QString& digits) {
  QString out;
  const qsizetype n = digits.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.append(QLatin1Char(','));
    out.append(digits[i]);
  }
  return out;
}

// Decimal digit strings without leading zeros compare by length, then text.
QString withoutLeadingZeros(const QString& digits) {
  qsizetype i = 0;
  while (i + 1 < digits.size() && digits[i] == QLatin1Char('0')) ++i;
  return digits.mid(i);
}
bool numericallyGreater(const QString& a, const QString& b) {
  return a.size() != b.size() ? a.size() > b.size() : a > b;
}
QString incremented(QString digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return digits;
    }
    digits[i] = QLatin1Char('0');
  }
  return QLatin1Char('1') + digits;
}

QString quotedIdentifier(const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char(']')) || name.contains(QLatin1Char('[')))
    throw std::invalid_argument("not an identifier of the program");
  return QLatin1Char('[') + name + QLatin1Char(']');
}

}  // namespace

int 位元組長度(const QString& 文字) {
  int bytes = 0;
  forEachCharacter(文字, [&](qsizetype i, qsizetype) {
    bytes += bytesOf(文字, i);
    return true;
  });
  return bytes;
}

QString 截取字串長度(const QString& 文字, int 上限) {
  if (上限 <= 0) return {};
  int bytes = 0;
  qsizetype end = 0;
  forEachCharacter(文字, [&](qsizetype i, qsizetype len) {
    bytes += bytesOf(文字, i);
    if (bytes > 上限) return false;
    end = i + len;
    return true;
  });
  return 文字.left(end);
}

namespace {

// A plain decimal of at most 15 significant digits ("-1234.50", "0.125"),
// formatted from its digits: 15 digits survive the trip through a double
// unchanged, so this is exactly what the general way below gives, without
// converting to and from binary. False when the text is anything else.
bool formatPlainDecimal(QStringView t, QString& out) {
  qsizetype i = 0;
  const bool negative = !t.isEmpty() && t[0] == QLatin1Char('-');
  if (negative) ++i;
  const qsizetype intStart = i;
  while (i < t.size() && isAsciiDigit(t[i])) ++i;
  const qsizetype intEnd = i;
  if (intEnd == intStart) return false;
  qsizetype fracStart = i, fracEnd = i;
  if (i < t.size()) {
    if (t[i] != QLatin1Char('.')) return false;
    fracStart = ++i;
    while (i < t.size() && isAsciiDigit(t[i])) ++i;
    fracEnd = i;
    if (i < t.size() || fracEnd == fracStart) return false;
  }
  qsizetype lead = intStart;
  while (lead + 1 < intEnd && t[lead] == QLatin1Char('0')) ++lead;
  while (fracEnd > fracStart && t[fracEnd - 1] == QLatin1Char('0')) --fracEnd;
  const bool intZero = intEnd - lead == 1 && t[lead] == QLatin1Char('0');
  const qsizetype intDigits = intEnd - lead, decimals = fracEnd - fracStart;
  if ((intZero ? 0 : intDigits) + decimals > 15) return false;
  out.clear();
  if (decimals > 4) return true;
  out.reserve(1 + intDigits + intDigits / 3 + 1 + decimals);
  if (negative && !(intZero && decimals == 0)) out.append(QLatin1Char('-'));
  for (qsizetype k = lead; k < intEnd; ++k) {
    if (k > lead && (intEnd - k) % 3 == 0) out.append(QLatin1Char(','));
    out.append(t[k]);
  }
  if (decimals > 0) {
    out.append(QLatin1Char('.'));
    out.append(t.sliced(fracStart, decimals));
  }
  return true;
}

}  // namespace

QString 格式化數字(const QString& 文字) {
  if (文字.isEmpty()) return {};
  QString t = 文字.trimmed();
  t.remove(QLatin1Char(','));
  if (QString plain; formatPlainDecimal(t, plain)) return plain;
  bool ok = false;
  double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v)) return {};
  if (v == 0) v = 0;  // no "-0"
  // The number's decimals at 15 significant digits, counted from its digits
  // and their power of ten: a tiny value such as 0.00001 has five, though its
  // shortest text ("1e-05") shows no point.
  int decimals = 0;
  if (v != 0) {
    QString digits;
    int exponent = 0;
    qn::decimal::十五位數字(v, digits, exponent);
    qsizetype significant = digits.size();
    while (significant > 1 && digits[significant - 1] == QLatin1Char('0')) --significant;
    decimals = std::max(0, int(significant) - 1 - exponent);
  }
  if (decimals > 4) return {};
  const QString fixed = QString::number(std::fabs(v), 'f', int(decimals));
  const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
  QString out = grouped(dot < 0 ? fixed : fixed.left(dot));
  if (dot >= 0) out += fixed.mid(dot);
  return v < 0 ? QLatin1Char('-') + out : out;
}

void 分解尺寸(const QString& 尺寸, double& 寬, double& 高) {
  QString width, height;
  bool separatorSeen = false;
  for (QChar c : 尺寸) {
    if (isSizeSeparator(c))
      separatorSeen = true;
    else if (isAsciiDigit(c) || c == QLatin1Char('.'))
      (separatorSeen ? height : width).append(c);
  }
  寬 = qn::db::val(width);
  高 = qn::db::val(height);
}

bool 檢核尺寸符號(const QString& 文字) { return std::any_of(文字.begin(), 文字.end(), isSizeSeparator); }

void 依條件搜尋陣列(const qn::db::RecordArray& 陣列, const QString& 條件) {
  qn::core::clearLookupResult();
  // A single field stands for the empty cache; an empty key matches no value.
  if (陣列.fieldCount() <= 1 || 條件.isEmpty()) return;
  for (int row = 0; row < 陣列.rowCount(); ++row) {
    if (陣列(1, row).trimmed() != 條件 && 陣列(0, row).trimmed() != 條件) continue;
    const int fields = 陣列.fieldCount();
    const int kept = std::min<int>(fields, int(g輔助視窗結果.size()));
    for (int f = 0; f < kept; ++f) g輔助視窗結果[f] = 陣列(f, row).trimmed();
    if (fields > kept) qn::ui::error(QStringLiteral("陣列索引超出範圍"), QStringLiteral("依條件搜尋陣列錯誤"));
    return;
  }
}

QString 下一個代號(const QStringList& 由高至低代號) {
  // The prefix is that of the highest code holding a digit.
  QString prefix;
  bool found = false;
  for (const QString& raw : 由高至低代號) {
    const QString code = raw.trimmed();
    const qsizetype digit = std::find_if(code.begin(), code.end(), isAsciiDigit) - code.begin();
    if (digit < code.size()) {
      prefix = code.left(digit);
      found = true;
      break;
    }
  }
  if (!found) return {};

  // The highest number among the codes of that prefix, whatever their text
  // order (keys compare without regard to case, so the prefix does too).
  QString best;
  qsizetype width = 0;
  for (const QString& raw : 由高至低代號) {
    const QString code = raw.trimmed();
    if (code.size() <= prefix.size() || !code.startsWith(prefix, Qt::CaseInsensitive) || !isAsciiDigit(code[prefix.size()])) continue;
    const QString tail = code.mid(prefix.size());
    const qsizetype digits = std::find_if_not(tail.begin(), tail.end(), isAsciiDigit) - tail.begin();
    const QString number = withoutLeadingZeros(tail.left(digits));
    if (best.isEmpty() || numericallyGreater(number, best) || (number == best && tail.size() > width)) {
      best = number;
      width = tail.size();
    }
  }
  return prefix + incremented(best).rightJustified(width, QLatin1Char('0'));
}

QString 取得代號流水號(qn::db::Connection& 連線, const QString& 表格, const QString& 欄位, const QString& 空表預設) {
  const QString column = quotedIdentifier(欄位);
  const qn::db::RecordArray rows = 連線.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY %1 DESC")
                                                   .arg(column, quotedIdentifier(表格)));
  QStringList codes;
  for (int r = 0; r < rows.rowCount(); ++r)
    if (!rows(0, r).trimmed().isEmpty()) codes.append(rows(0, r));
  if (codes.isEmpty()) return 空表預設;
  return 下一個代號(codes);
}

QString 取得單號流水號(qn::db::Connection& 連線, const QString& 表格, const QString& 欄位, const QString& 前置,
                      int 流水位數, const QString& 用完訊息) {
  const QString column = quotedIdentifier(欄位);
  // Only numbers of the exact form: the prefix and as many digits as the serial has;
  // they all lie between the prefix and the prefix followed by ":" (the
  // character after "9"), a range the key's index reads alone.
  const qn::db::RecordArray rows =
      連線.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? AND %1 < ? AND length(%1) = ? AND substr(%1, 1, ?) = ?")
                   .arg(column, quotedIdentifier(表格)),
               {前置, 前置 + QLatin1Char(':'), int(前置.size()) + 流水位數, int(前置.size()), 前置});
  qulonglong highest = 0;
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QString serial = rows(0, r).mid(前置.size());
    bool digits = serial.size() == 流水位數;
    for (QChar c : serial) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (digits) highest = std::max(highest, serial.toULongLong());
  }
  QString next = QString::number(highest + 1).rightJustified(流水位數, QLatin1Char('0'));
  if (next.size() > 流水位數) throw qn::db::Error(0, 用完訊息);
  return 前置 + next;
}
