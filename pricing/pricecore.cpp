/*
 * Prices one order line from the values handed in, working out the amount from the chosen unit
 * price.
 */
#include "pricing/pricecore.h"

#include <cmath>

namespace qn::pricing {

價目 依種類尺寸面數取得單價(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類,
                            const QString& 尺寸) {
  return 查價目(明細, 客戶, 種類, 尺寸, k批價單價規則);
}

計價結果 計算單價與小計(const 計價輸入& in) {
  計價結果 out;
  const 單價選擇 choice = 選擇單價(in.明細, {in.客戶, in.種類, in.尺寸, in.面數, in.全紙價格, in.設定值}, k批價單價規則);
  out.價目 = choice.價目;
  double 小計 = 行金額(choice.單價, in.請款數量, out.價目.基本價);
  // A quantity that gives no number bills the minimum.
  if (!std::isfinite(小計)) 小計 = out.價目.基本價;
  // Passed through 有效金額 last; the amount above uses the price as chosen.
  out.單價 = 有效金額(choice.單價);
  out.小計 = 有效金額(小計);
  return out;
}

}  // namespace qn::pricing
