/*
 * Works out invoice amounts and checks invoice numbers and booklets, without touching the database
 * or a window.
 */
#include "invoices/rules.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/db/db.h"

namespace qn::invoices {

double 整數化(double 值) { return std::isfinite(值) ? 四捨五入(值, 0) : 0.0; }

發票金額 計算發票金額(double 金額合計, const QString& 課稅別, bool 內稅) {
  發票金額 m;
  if (課稅別.trimmed() != QStringLiteral("應稅")) {
    m.合計 = m.總計 = 金額合計;
    return m;
  }
  // The tax is the difference, so the parts add up to the sum paid: 100 with tax included gives 95
  // and 5.
  if (內稅) {
    m.總計 = 金額合計;
    m.合計 = 有限或零(除稅合計(金額合計, k統一發票稅率));
    m.稅額 = m.總計 - m.合計;
  } else {
    m.合計 = 金額合計;
    m.稅額 = 有限或零(稅額(m.合計, k統一發票稅率));
    m.總計 = m.合計 + m.稅額;
  }
  return m;
}

bool 是發票號碼(const QString& 號碼) {
  static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2}[0-9]{8}$"));
  return form.match(號碼).hasMatch();
}

// Zeros are padded to eight digits, so a low serial keeps the number's form.
QString 下一個發票號碼(const QString& 號碼) {
  const qint64 serial = static_cast<qint64>(db::val(號碼.mid(2))) + 1;
  return 號碼.left(2) + QStringLiteral("%1").arg(serial, 8, 10, QLatin1Char('0'));
}

// Reports the first fault only. The forms are checked before the overlap, which compares the
// digits as numbers.
QString 檢核發票本(const QList<發票本>& 清單) {
  static const QRegularExpression period(QStringLiteral("^[0-9]{7}$"));
  for (const 發票本& b : 清單) {
    if (!period.match(b.發票月份.trimmed()).hasMatch())
      return QStringLiteral("第%1列的「發票月份」「%2」必須是7位數字(民國年3位加兩個月份, 如0981112)!")
          .arg(b.列)
          .arg(b.發票月份.trimmed());
    if (!是發票號碼(b.發票號碼.trimmed()))
      return QStringLiteral("第%1列的「發票號碼」「%2」必須是2個英文字母加8位數字(如QZ12345000)!")
          .arg(b.列)
          .arg(b.發票號碼.trimmed());
  }
  return 檢查重疊發票本(清單);
}

QString 檢查重疊發票本(const QList<發票本>& 清單) {
  for (int i = 0; i < 清單.size(); ++i)
    for (int j = i + 1; j < 清單.size(); ++j) {
      const 發票本& a = 清單[i];
      const 發票本& b = 清單[j];
      if (a.發票月份.trimmed() != b.發票月份.trimmed()) continue;
      const QString na = a.發票號碼.trimmed().toUpper(), nb = b.發票號碼.trimmed().toUpper();
      if (na.left(2) != nb.left(2)) continue;
      // Numbers 12345000 and 12345249 are 249 apart and clash; 12345250 begins the next booklet.
      if (std::fabs(db::val(na.mid(2)) - db::val(nb.mid(2))) >= k每本張數) continue;
      return QStringLiteral("第%1列與第%2列: 發票月份「%3」的發票本「%4」與「%5」號碼重複(每本%6張)!")
          .arg(a.列)
          .arg(b.列)
          .arg(a.發票月份.trimmed(), na, nb)
          .arg(k每本張數);
    }
  return {};
}

}  // namespace qn::invoices
