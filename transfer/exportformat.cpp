// The export line writer.
#include "transfer/exportformat.h"

#include "platform/base/big5.h"

namespace qn::transfer {

QString 匯出值(const QString& 值) {
  // Blanks only: a tab or a full-width space at either end stays.
  qsizetype from = 0, to = 值.size();
  while (from < to && 值[from] == QLatin1Char(' ')) ++from;
  while (to > from && 值[to - 1] == QLatin1Char(' ')) --to;
  QString v = 值.mid(from, to - from);
  if (v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\r')) ||
      v.contains(QLatin1Char('\n'))) {
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    v = QLatin1Char('"') + v + QLatin1Char('"');
  }
  return v;
}

QByteArray 匯出行(const QStringList& 值, int* 無法轉換) {
  QString line;
  for (qsizetype i = 0; i < 值.size(); ++i) {
    if (i > 0) line += QLatin1Char(',');
    line += 匯出值(值[i]);
  }
  line += QStringLiteral("\r\n");
  return big5::encode(line, 無法轉換);
}

}  // namespace qn::transfer
