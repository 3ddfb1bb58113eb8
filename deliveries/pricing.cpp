/*
 * Thin adapters that hand the delivery rule k送貨單價規則 to the shared price functions, so the row
 * lookup and the price calculation follow one policy.
 */
#include "deliveries/pricing.h"

namespace qn::deliveries {

價目 依種類尺寸面數取得客戶單價(const QList<單價明細列>& 明細, const QString& 種類, const QString& 尺寸,
                                const QString& 客戶) {
  return 查價目(明細, 客戶.trimmed(), 種類, 尺寸, k送貨單價規則);
}

double 計算送貨明細單價(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類, const QString& 尺寸,
                        const QString& 面數, double 全紙價格, double 設定值) {
  return 選擇單價(明細, {客戶, 種類, 尺寸, 面數, 全紙價格, 設定值}, k送貨單價規則).單價;
}

double 計算送貨明細單價(db::Connection& c, const QString& 客戶, const QString& 種類, const QString& 尺寸,
                        const QString& 面數, double 全紙價格, double 設定值) {
  // Only the kind is trimmed here; the other texts go on as given.
  return 計算送貨明細單價(讀取客戶單價明細(c, 客戶, 種類.trimmed()), 客戶, 種類, 尺寸, 面數, 全紙價格, 設定值);
}

}  // namespace qn::deliveries
