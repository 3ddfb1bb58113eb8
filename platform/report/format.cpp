#include "platform/report/format.h"


#include <QHash>
#include <QStringList>
#include <cmath>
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

QString group(const QString& digits) {
  QString out;
  int n = digits.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// One section of a format, read once: "%" stands as a literal and says the
// value is multiplied by 100.
struct Section {
  QString text;
  std::vector<Token> tokens;
  bool percent = false;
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
  return s;
}

// The sections of a format, read once for all the values it formats (a
// report formats a column's value with the same format on every row).
const std::vector<Section>& sectionsOf(const QString& format) {
  thread_local QHash<QString, std::vector<Section>> read;
  auto it = read.constFind(format);
  if (it != read.cend()) return *it;
  if (read.size() >= 256) read.clear();
  std::vector<Section> sections;
  for (const QString& s : splitSections(format)) sections.push_back(readSection(s));
  return *read.insert(format, std::move(sections));
}

QString applySection(double v, const std::vector<Token>& tokens, bool percent, bool minus) {
  size_t point = tokens.size();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == Token::Point) {
      point = i;
      break;
    }
  int decimals = 0, mandatoryDecimals = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (i > point && tokens[i].placeholder()) {
      ++decimals;
      if (tokens[i].kind == Token::Zero) mandatoryDecimals = decimals;
    }
  }
  if (percent) v *= 100;

  // Integer places, and whether a comma between them asks for grouping.
  std::vector<size_t> places;
  for (size_t i = 0; i < point; ++i)
    if (tokens[i].placeholder()) places.push_back(i);
  bool grouping = false;
  int minDigits = 0;
  for (size_t k = 0; k < places.size(); ++k)
    if (tokens[places[k]].kind == Token::Zero) {
      minDigits = static_cast<int>(places.size() - k);
      break;
    }
  if (places.size() >= 2)
    for (size_t i = places.front() + 1; i < places.back(); ++i)
      if (tokens[i].kind == Token::Comma) grouping = true;

  auto [intDigits, fracDigits] = roundDigits(v, decimals);
  auto nonZero = [](const QString& d) {
    for (QChar c : d)
      if (c != '0') return true;
    return false;
  };
  bool allZero = !nonZero(intDigits) && !nonZero(fracDigits);
  if (intDigits.size() < minDigits) intDigits = QString(minDigits - intDigits.size(), '0') + intDigits;
  while (fracDigits.size() > mandatoryDecimals && fracDigits.endsWith('0')) fracDigits.chop(1);

  QString out;
  if (minus && !allZero) out += '-';
  // Integer part.
  if (places.empty()) {
    for (size_t i = 0; i < point; ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
    if (!intDigits.isEmpty() && point < tokens.size()) out += intDigits;
  } else if (grouping) {
    for (size_t i = 0; i < places.front(); ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
    out += group(intDigits);
    for (size_t i = places.back() + 1; i < point; ++i)
      if (tokens[i].kind == Token::Literal) out += tokens[i].text;
  } else {
    QString built;
    int next = intDigits.size() - 1;
    for (size_t i = point; i-- > 0;) {
      const Token& t = tokens[i];
      if (t.placeholder()) {
        if (i == places.front()) {
          built.prepend(intDigits.left(next + 1));
          next = -1;
        } else if (next >= 0) built.prepend(intDigits[next--]);
      } else if (t.kind == Token::Literal) built.prepend(t.text);
      else if (t.kind == Token::Comma) built.prepend(',');
    }
    out += built;
  }
  // Decimal part.
  if (point < tokens.size()) {
    out += '.';
    int next = 0;
    for (size_t i = point + 1; i < tokens.size(); ++i) {
      const Token& t = tokens[i];
      if (t.placeholder()) {
        if (next < fracDigits.size()) out += fracDigits[next++];
      } else if (t.kind == Token::Literal) out += t.text;
    }
  }
  return out;
}

bool parseNumber(const QString& text, double* v) {
  QString t = text.trimmed();
  t.remove(',');
  if (t.isEmpty()) return false;
  bool ok = false;
  *v = t.toDouble(&ok);
  return ok && std::isfinite(*v);
}
}

QString formatValue(const QString& value, const QString& format) {
  if (format.isEmpty()) return value;
  if (value.trimmed().isEmpty()) return {};
  double v = 0;
  if (!parseNumber(value, &v)) return value;
  const std::vector<Section>& sections = sectionsOf(format);
  const Section* section = &sections[0];
  bool minus = v < 0;
  if (v < 0 && sections.size() >= 2 && !sections[1].text.isEmpty()) {
    section = &sections[1];
    minus = false;
  } else if (v == 0 && sections.size() >= 3 && !sections[2].text.isEmpty()) section = &sections[2];
  return applySection(std::fabs(v), section->tokens, section->percent, minus);
}
}
