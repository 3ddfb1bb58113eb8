#include "orders/orderstore.h"

#include "common/lookupwindow.h"
#include "common/records.h"
#include "common/stockbalance.h"

namespace qn::orders {

db::RecordArray 讀取訂單夥伴(db::Connection& c, const QString& 訂單單號) {
  return c.query(
      QStringLiteral("SELECT o.[經辦], cu.[客戶代號], cu.[客戶簡稱], cu.[結帳日], cu.[發票稅率], "
                     "v.[廠商代號], v.[廠商簡稱], d.[司機代號], d.[司機名稱] FROM [訂單作業] o "
                     "LEFT JOIN [客戶資料] cu ON cu.[客戶代號] = o.[客戶代號] "
                     "LEFT JOIN [廠商資料] v ON v.[廠商代號] = o.[載紙地點] "
                     "LEFT JOIN [司機資料] d ON d.[司機代號] = o.[載紙司機] WHERE o.[訂單單號] = ?"),
      {訂單單號.trimmed()});
}

訂單金額 讀取訂單金額(db::Connection& c, const QString& 訂單單號) {
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [小計], [另計金額] FROM [訂單送貨] WHERE [訂單單號] = ?"), {訂單單號.trimmed()});
  if (r.isEmpty()) return {};
  return {true, db::val(r(0, 0)), db::val(r(1, 0))};
}

bool 比對單價客戶(const QString& 客戶代號) {
  return qn::common::精確比對(QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM [單價資料] WHERE [客戶代號] = ?"),
                              {客戶代號}, QStringLiteral("依客戶代號取得單價資料錯誤"));
}

// A change of the order leaves both columns as stored, so it moves nothing;
// never a give-back and take-again that could leave the stock a rounding off.
void 訂單物料過帳(db::Connection& c, const qn::common::DocumentWindow::單據* 原單,
                  const qn::common::DocumentWindow::單據* 新單) {
  auto material = [](const qn::common::DocumentWindow::單據* d) -> std::pair<QString, double> {
    if (!d || !d->存在()) return {QString(), 0};
    return {d->表頭.value(QStringLiteral("物料代號"), 0).trimmed(), db::val(d->表頭.value(QStringLiteral("原出庫數量"), 0))};
  };
  const auto [oldCode, oldQty] = material(原單);
  const auto [newCode, newQty] = material(新單);
  auto move = [&c](const QString& code, double delta) {
    if (code.isEmpty() || delta == 0) return;
    qn::common::調整庫存(c, code, delta);
  };
  if (oldCode == newCode) {
    move(oldCode, oldQty - newQty);
  } else {
    move(oldCode, oldQty);
    move(newCode, -newQty);
  }
}

void 新增複製訂單(db::Connection& c, const QStringList& 欄位, const db::Params& 值) {
  qn::common::插入資料列(c, QStringLiteral("訂單作業"), 欄位, 值);
}

}  // namespace qn::orders
