#pragma once
// The two movement tables, 物料入庫 (receipts, which add to the stock) and
// 物料出庫 (issues, which take from it): what tells them apart, the posting
// of a movement onto the material's running balance, and the movement
// windows' query panel with its date condition.

#include <QString>

#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::stock {

struct 異動種類 {
  QString 表格;      // "物料入庫"
  QString 代號欄;    // "入庫代號"
  QString 數量欄;    // "入庫數量"
  QString 名稱;      // "入庫": the window's and the list's word
  double 方向 = 1;   // +1 a receipt adds its quantity, −1 an issue takes it
  bool 有訂單 = false;  // the 訂單單號
};

const 異動種類& 入庫種類();
const 異動種類& 出庫種類();

// A movement's effect on the balance, read from its row as stored: its
// material and its quantity signed by the kind (a receipt of 30 gives +30,
// an issue of 5 gives −5).
struct 庫存異動 {
  QString 物料代號;
  double 數量 = 0;
};
庫存異動 異動效果(const 異動種類& 種類, const db::RecordArray& 列);

// Inside the save or delete transaction: takes back what the movement as it
// was stored moved (`原` nullptr for a new one) and applies what it moves as
// stored now (`新` nullptr after a delete), on the materials they name; a
// movement that stays on one material moves it by the difference only.
void 過帳物料異動(db::Connection& c, const 異動種類& 種類, const db::RecordArray* 原, const db::RecordArray* 新);

// The query panel of a movement window: its number, the material's code or
// name, and for an issue the order number; newest number first. Every option
// but the order number keeps to a range of dates: 物料異動日期條件, with
// `適用` false for the order number (no condition then).
qn::common::QueryPanel::Spec 物料異動查詢規格(const 異動種類& 種類);
qn::common::QueryPanel::Filter 物料異動日期條件(bool 適用, const QString& 起, const QString& 迄);

}  // namespace qn::stock
