// Owns the posting of material receipts and issues onto 物料資料.庫存.
#include "stock/movementstore.h"

#include "common/stockbalance.h"

namespace qn::stock {

const 異動種類& 入庫種類() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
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
  // An empty row gives no material and a quantity of 0, the same as a row that is not there.
  if (列.isEmpty()) return {};
  // The code is trimmed so that stray spaces do not make one material look like two when 過帳物料異動
  // compares them.
  return {列.value(QStringLiteral("物料代號"), 0).trimmed(), 種類.方向 * db::val(列.value(種類.數量欄, 0))};
}

void 過帳物料異動(db::Connection& c, const 異動種類& 種類, const db::RecordArray* 原, const db::RecordArray* 新) {
  const 庫存異動 before = 原 ? 異動效果(種類, *原) : 庫存異動{};
  const 庫存異動 after = 新 ? 異動效果(種類, *新) : 庫存異動{};
  // On one material a receipt changed from 30 to 25 posts −5 in one step; an unchanged quantity
  // posts nothing.
  if (before.物料代號 == after.物料代號) {
    if (after.數量 != before.數量) qn::common::調整庫存(c, after.物料代號, after.數量 - before.數量);
    return;
  }
  // Reached when the material changed, or when one side is missing and so has an empty code. A
  // receipt of 30 moved from A to B posts −30 on A and +30 on B; deleting an issue of 5 posts +5,
  // because its effect was −5.
  qn::common::調整庫存(c, before.物料代號, -before.數量);
  qn::common::調整庫存(c, after.物料代號, after.數量);
}

qn::common::QueryPanel::Spec 物料異動查詢規格(const 異動種類& 種類) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {{種類.代號欄, 種類.代號欄 + ":", I::Text, 10, "[" + 種類.代號欄 + "]", M::StartsWith, nullptr, true},
               {"物料代號", "物料代號:", I::Text, 15, "[物料代號]", M::Contains, nullptr, true},
               {"物料名稱", "物料名稱:", I::Text, 50, "[物料名稱]", M::Contains, nullptr, true}};
  // Must stay the last option: it gets index 3, which the date test below leaves out by accepting
  // indexes up to 2.
  if (種類.有訂單)
    q.options << qn::common::QueryPanel::Option{"訂單單號", "訂單單號:", I::Text, 10, "[訂單單號]", M::Contains, nullptr, true};
  q.orderBy = "[" + 種類.代號欄 + "] DESC";
  // Every option but the order number keeps to the range of dates.
  q.dates = qn::common::QueryPanel::DateRange{.appliesTo = [](int option) { return option <= 2; }};
  return q;
}

qn::common::QueryPanel::Filter 物料異動日期條件(bool 適用, const QString& 起, const QString& 迄) {
  // A condition true for every row keeps the WHERE text valid and needs no bound values.
  if (!適用) return {QStringLiteral("1 = 1"), {}};
  return {QStringLiteral("[日期] BETWEEN ? AND ?"), {起, 迄}};
}

}  // namespace qn::stock
