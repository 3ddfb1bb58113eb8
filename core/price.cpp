#include "core/price.h"

#include <cmath>

double 四捨五入(double 值, int 小數) {
  if (!std::isfinite(值)) return 值;
  const double scale = std::pow(10.0, 小數);
  // The scaled number as 15 significant digits give it, so a decimal that
  // binary cannot hold exactly (2.675 × 100 = 267.4999…) rounds as written.
  const double scaled = QString::number(值 * scale, 'g', 15).toDouble();
  const double r = std::round(scaled) / scale;
  return r == 0 ? 0.0 : r;
}

double 有效設定值(double 設定值) { return std::isfinite(設定值) && 設定值 > 0 ? 設定值 : 1.0; }

double 全紙計算單價(double 全紙價格, double 設定值, double 寬, double 高) {
  return 四捨五入(全紙價格 / 9.36 / 500 / 有效設定值(設定值) * 寬 * 高, 3);
}

double 面數底價單價(double 單價, const QString& 面數, double 底價) {
  double p = 單價;
  if (面數.trimmed() == QStringLiteral("雙面")) p = 四捨五入(p * 2, 3);
  return p < 底價 ? 底價 : p;
}
