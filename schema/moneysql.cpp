/*
 * Writes the tax rule as SQL text and puts it in place of the placeholders in schema files.
 */
#include "schema/moneysql.h"

#include <QRegularExpression>

namespace qn::schema {

QString 稅額語法(const QString& 合計, const QString& 稅率) {
  // The expressions are inserted without brackets, so a sum must bring its own.
  return QStringLiteral("round(%1 * %2 / 100)").arg(合計, 稅率);
}

QString 含稅語法(const QString& 合計, const QString& 稅率) {
  return QStringLiteral("round(%1 + %2)").arg(合計, 稅額語法(合計, 稅率));
}

QString 展開金額語法(const QString& sql) {
  // Neither expression may contain braces, nor the first a semicolon; text that does not match
  // stays unchanged.
  static const QRegularExpression placeholder(QStringLiteral("\\{\\{(稅額|含稅) ([^;{}]+); ([^{}]+)\\}\\}"));
  QString out;
  qsizetype from = 0;
  for (auto it = placeholder.globalMatch(sql); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += sql.mid(from, m.capturedStart() - from);
    const QString 合計 = m.captured(2).trimmed(), 稅率 = m.captured(3).trimmed();
    out += m.captured(1) == QStringLiteral("稅額") ? 稅額語法(合計, 稅率) : 含稅語法(合計, 稅率);
    from = m.capturedEnd();
  }
  // A match always ends past 0, so 0 means none was found.
  return from == 0 ? sql : out + sql.mid(from);
}

}  // namespace qn::schema
