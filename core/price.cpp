#include "core/price.h"

#include <cmath>

#include "platform/db/db.h"
#include "platform/report/format.h"

namespace {
// The mask of the shop's formats that keeps `小數` decimals: "0", "0.0", "0.00" …
QString 遮罩(int 小數) {
  return 小數 > 0 ? QStringLiteral("0.") + QString(小數, QLatin1Char('0')) : QStringLiteral("0");
}
}  // namespace

double 四捨五入(double 值, int 小數) {
  if (!std::isfinite(值)) return 值;
  // The format works on the number's 15-digit text, so a decimal that binary
  // cannot hold exactly (2.675 = 2.67499999…) rounds as it is written, and a
  // product read to more digits than it was typed with rounds as it shows.
  return qn::db::val(qn::report::formatValue(qn::db::numberText(值), 遮罩(小數)));
}

QString 整數文字(double 值) { return qn::report::formatValue(qn::db::numberText(值), 遮罩(0)); }

QString 四捨五入文字(const QString& 文字, int 位數) {
  return qn::db::numberText(四捨五入(qn::db::val(文字.trimmed()), 位數));
}

double 有效設定值(double 設定值) { return std::isfinite(設定值) && 設定值 > 0 ? 設定值 : 1.0; }

double 全紙計算單價(double 全紙價格, double 設定值, double 寬, double 高) {
  return 四捨五入(全紙價格 / 9.36 / 500 / 有效設定值(設定值) * 寬 * 高, 3);
}

double 面數單價(double 單價, const QString& 面數) {
  return 面數.trimmed() == QStringLiteral("雙面") ? 四捨五入(單價 * 2, 3) : 單價;
}

double 面數底價單價(double 單價, const QString& 面數, double 底價) {
  const double p = 面數單價(單價, 面數);
  return p < 底價 ? 底價 : p;
}

double 行金額(double 單價, double 數量, double 基本價) {
  double 金額 = 四捨五入(單價 * 數量, 0);
  if (!std::isfinite(金額)) return 金額;
  if (金額 < 0) 金額 = 0;
  return 金額 < 基本價 ? 基本價 : 金額;
}

double 請款合計::稅額(double 稅率) const { return 四捨五入(合計() * 稅率 / 100, 0); }

QString 請款合計語法(const QString& 送貨) {
  return QStringLiteral(
             "(IFNULL(CAST(%1.[小計] AS REAL), 0) + IFNULL(CAST(%1.[版費] AS REAL), 0)"
             " + IFNULL((SELECT SUM(IFNULL(CAST(x.[小計] AS REAL), 0)) FROM [訂單另計] x"
             " WHERE x.[訂單單號] = %1.[訂單單號]), 0))")
      .arg(送貨);
}
