#include "platform/report/format.h"


#include <QHash>
#include <QVarLengthArray>
#include <QStringList>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/base/decimal.h"

namespace qn::report {
namespace {

struct Token {
  enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
  QString text;  // literals
  bool placeholder() const { return kind == Zero || kind == Hash; }
};

std::vector<Token> tokenize(const QString& f) {
  std::vector<Token> out;
  for (int i = 0; i < f.size(); ++i) {
    QChar c = f[i];
    if (c == '0') out.push_back({Token::Zero, {}});
    else if (c == '#') out.push_back({Token::Hash, {}});
    else if (c == '.') out.push_back({Token::Point, {}});
    else if (c == ',') out.push_back({Token::Comma, {}});
    else if (c == '%') out.push_back({Token::Percent, {}});
    else if (c == '\\' && i + 1 < f.size()) out.push_back({Token::Literal, QString(f[++i])});
    else if (c == '"') {
      int end = f.indexOf('"', i + 1);
      if (end < 0) end = f.size();
      out.push_back({Token::Literal, f.mid(i + 1, end - i - 1)});
      i = end;
    } else out.push_back({Token::Literal, QString(c)});
  }
  return out;
}

QStringList splitSections(const QString& f) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (int i = 0; i < f.size(); ++i) {
    QChar c = f[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < f.size()) {
      cur += c;
      cur += f[++i];
      continue;
    }
    if (c == ';' && !quoted) {
      out << cur;
      cur.clear();
    } else cur += c;
  }
  out << cur;
  return out;
}

// The decimal digits of |v| rounded half away from zero to `decimals` places,
// taken from its 15 significant digits (so 2.675 rounds to 2.68, as written).
std::pair<QString, QString> roundDigits(double v, int decimals) {
  QString mantissa;
  int exponent = 0;
  decimal::十五位數字(v, mantissa, exponent);
  // digits = mantissa, with the point after position exponent + 1
  int pointAt = exponent + 1;
  QString digits = mantissa;
  if (pointAt <= 0) {
    digits = QString(-pointAt, '0') + digits;
    pointAt = 0;
  }
  if (digits.size() < pointAt + decimals + 1) digits += QString(pointAt + decimals + 1 - digits.size(), '0');
  QString kept = digits.left(pointAt + decimals);
  bool roundUp = digits[pointAt + decimals] >= '5';
  if (roundUp) {
    int i = kept.size() - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '9') kept[i] = '0';
      else {
        kept[i] = QChar(kept[i].unicode() + 1);
        break;
      }
    }
    if (i < 0) {
      kept.prepend('1');
      ++pointAt;
    }
  }
  QString intPart = kept.left(pointAt);
  while (intPart.startsWith('0')) intPart.remove(0, 1);
  return {intPart, kept.mid(pointAt)};
}

// One section of a format, read once: "%" stands as a literal and says the
// value is multiplied by 100. The places of the digits are found when it is
// read, not for each value.
struct Section {
  QString text;
  std::vector<Token> tokens;
  bool percent = false;
  size_t point = 0;           // the decimal point's token; tokens.size() when there is none
  int decimals = 0;           // digit places after the point
  int mandatoryDecimals = 0;  // of which the last "0"
  std::vector<size_t> places; // integer digit places
  bool grouping = false;      // a comma between them
  int minDigits = 0;          // integer digits that always print
};

Section readSection(const QString& text) {
  Section s;
  s.text = text;
  s.tokens = tokenize(text);
  for (Token& t : s.tokens)
    if (t.kind == Token::Percent) {
      s.percent = true;
      t = Token{Token::Literal, QStringLiteral("%")};
    }
  const std::vector<Token>& tokens = s.tokens;
  s.point = tokens.size();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == Token::Point) {
      s.point = i;
      break;
    }
  for (size_t i = s.point + 1; i < tokens.size(); ++i)
    if (tokens[i].placeholder()) {
      ++s.decimals;
      if (tokens[i].kind == Token::Zero) s.mandatoryDecimals = s.decimals;
    }
  for (size_t i = 0; i < s.point; ++i)
    if (tokens[i].placeholder()) s.places.push_back(i);
  for (size_t k = 0; k < s.places.size(); ++k)
    if (tokens[s.places[k]].kind == Token::Zero) {
      s.minDigits = static_cast<int>(s.places.size() - k);
      break;
    }
  if (s.places.size() >= 2)
    for (size_t i = s.places.front() + 1; i < s.places.back(); ++i)
      if (tokens[i].kind == Token::Comma) s.grouping = true;
  return s;
}

// A format read once for all the values it formats (a report formats a
// column's value with the same format on every row), and the value it
// formatted last: a list repeats a value row after row (a date, a count).
struct Format {
  std::vector<Section> sections;
  bool remembered = false;
  QString lastValue, lastText;
};

Format& formatOf(const QString& format) {
  thread_local QHash<QString, std::shared_ptr<Format>> read;
  auto it = read.constFind(format);
  if (it != read.cend()) return **it;
  if (read.size() >= 256) read.clear();
  auto f = std::make_shared<Format>();
  for (const QString& s : splitSections(format)) f->sections.push_back(readSection(s));
  read.insert(format, f);
  return *f;
}

// The section a value prints through; `minus` says whether it needs a sign.
const Section& sectionFor(const std::vector<Section>& sections, double v, bool* minus) {
  *minus = v < 0;
  if (v < 0 && sections.size() >= 2 && !sections[1].text.isEmpty()) {
    *minus = false;
    return sections[1];
  }
  if (v == 0 && sections.size() >= 3 && !sections[2].text.isEmpty()) return sections[2];
  return sections[0];
}

bool nonZero(QStringView digits) {
  for (QChar c : digits)
    if (c != u'0') return true;
  return false;
}

// The value's rounded digits, integer part without leading zeros and
// `decimals` places after the point, laid into a section.
QString render(const Section& s, QStringView intDigits, QStringView fracDigits, bool minus) {
  const std::vector<Token>& tokens = s.tokens;
  const size_t point = s.point;
  const bool allZero = !nonZero(intDigits) && !nonZero(fracDigits);
  QVarLengthArray<QChar, 32> padded;
  if (intDigits.size() < s.minDigits) {
    padded.resize(s.minDigits - intDigits.size(), u'0');
    padded.append(intDigits.data(), intDigits.size());
    intDigits = QStringView(padded.data(), padded.size());
  }
  while (fracDigits.size() > s.mandatoryDecimals && fracDigits.endsWith(u'0')) fracDigits.chop(1);

  QString out;
  if (minus && !allZero) out += u'-';
  // Integer part.
  if (s.places.empty()) {
    for (size_t i = 0; i < point; ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
    if (!intDigits.isEmpty() && point < tokens.size()) out += intDigits;
  } else if (s.grouping) {
    for (size_t i = 0; i < s.places.front(); ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
    const qsizetype n = intDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) out += u',';
      out += intDigits[i];
    }
    for (size_t i = s.places.back() + 1; i < point; ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
  } else {
    // Digits fill the places from the right; what is left over prints in
    // front of the first place. The pieces are found right to left.
    QVarLengthArray<QStringView, 32> pieces;
    qsizetype next = intDigits.size() - 1;
    for (size_t i = point; i-- > 0;) {
      const Token& t = tokens[i];
      if (t.placeholder()) {
        if (i == s.places.front()) {
          pieces.append(intDigits.first(next + 1));
          next = -1;
        } else if (next >= 0) pieces.append(intDigits.sliced(next--, 1));
      } else if (t.kind == Token::Literal) pieces.append(t.text);
      else if (t.kind == Token::Comma) pieces.append(u",");
    }
    for (qsizetype k = pieces.size(); k-- > 0;) out += pieces[k];
  }
  // Decimal part.
  if (point < tokens.size()) {
    out += u'.';
    qsizetype next = 0;
    for (size_t i = point + 1; i < tokens.size(); ++i) {
      const Token& t = tokens[i];
      if (t.placeholder()) {
        if (next < fracDigits.size()) out += fracDigits[next++];
      } else if (t.kind == Token::Literal) out += t.text;
    }
  }
  return out;
}

// A whole number as stored ("0981221", "-120"): at most 15 digits, which a
// double holds exactly. `digits` are its digits without the sign.
bool readWhole(const QString& text, double* v, QStringView* digits) {
  const qsizetype n = text.size();
  const bool negative = n > 0 && text[0] == u'-';
  const qsizetype from = negative ? 1 : 0;
  if (n - from < 1 || n - from > 15) return false;
  qint64 whole = 0;
  for (qsizetype i = from; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return false;
    whole = whole * 10 + (c - u'0');
  }
  *v = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  *digits = QStringView(text).sliced(from);
  return true;
}

bool parseNumber(const QString& text, double* v) {
  QString t = text.trimmed();
  t.remove(',');
  if (t.isEmpty()) return false;
  bool ok = false;
  *v = t.toDouble(&ok);
  return ok && std::isfinite(*v);
}

QString formatWith(const std::vector<Section>& sections, const QString& value) {
  static const QString zeros(64, u'0');
  double v = 0;
  bool minus = false;
  QStringView digits;
  if (readWhole(value, &v, &digits)) {
    const Section& section = sectionFor(sections, v, &minus);
    // Its digits as they stand: nothing to round.
    if (!section.percent && section.decimals <= zeros.size()) {
      while (!digits.isEmpty() && digits.front() == u'0') digits = digits.sliced(1);
      return render(section, digits, QStringView(zeros).first(section.decimals), minus);
    }
  }
  if (value.trimmed().isEmpty()) return {};
  if (!parseNumber(value, &v)) return value;
  const Section& section = sectionFor(sections, v, &minus);
  double a = std::fabs(v);
  if (section.percent) a *= 100;
  const auto [intDigits, fracDigits] = roundDigits(a, section.decimals);
  return render(section, intDigits, fracDigits, minus);
}
}  // namespace

QString formatValue(const QString& value, const QString& format) {
  if (format.isEmpty()) return value;
  Format& f = formatOf(format);
  if (f.remembered && value == f.lastValue) return f.lastText;
  QString text = formatWith(f.sections, value);
  f.lastValue = value;
  f.lastText = text;
  f.remembered = true;
  return text;
}
}  // namespace qn::report
