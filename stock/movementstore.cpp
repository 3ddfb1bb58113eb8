// Owns the posting of material receipts and issues onto 物料資料.庫存.
#include "stock/movementstore.h"

#include "common/stockbalance.h"

namespace qn::stock {

const 異動種類& 入庫種類() {
  static const 異動種類 k{QStringLiteral("物料入庫"), QStringLiteral("入庫代號"), QStringLiteral("入庫數量"),
                          QStringLiteral("入庫"), 1, false};
  return k;
}

const 異動種類& 出庫種類() {
  static const 異動種類 k{QStringLiteral("物料出庫"), QStringLiteral("出庫代號"), QStringLiteral("出庫數量"),
                          QStringLiteral("出庫"), -1, true};
  return k;
}

庫存異動 異動效果(const 異動種類& 種類, const db::RecordArray& 列) {
  if (列.isEmpty()) return {};
  return {列.value(QStringLiteral("物料代號"), 0).trimmed(), 種類.方向 * db::val(列.value(種類.數量欄, 0))};
}

void 過帳物料異動(db::Connection& c, const 異動種類& 種類, const db::RecordArray* 原, const db::RecordArray* 新) {
  const 庫存異動 before = 原 ? 異動效果(種類, *原) : 庫存異動{};
  const 庫存異動 after = 新 ? 異動效果(種類, *新) : 庫存異動{};
  if (before.物料代號 == after.物料代號) {
    if (after.數量 != before.數量) qn::common::調整庫存(c, after.物料代號, after.數量 - before.數量);
    return;
  }
  qn::common::調整庫存(c, before.物料代號, -before.數量);
  qn::common::調整庫存(c, after.物料代號, after.數量);
}

}  // namespace qn::stock
