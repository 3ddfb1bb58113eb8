#pragma once
// What the order window reads and writes besides the order row its document
// window saves: the order's partners as their masters have them now, its
// priced amount and extra charges, the match of a customer's price list,
// the stock an order's material moves when it is changed or deleted, and
// the copy of an order under a new number, each on the caller's connection
// (the writes inside the caller's transaction); and the order window's query
// panel with its condition.

#include <QString>
#include <QStringList>

#include "common/documentwindow.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::orders {

// The order's clerk (經辦) and its partners as their masters have them now:
// 客戶代號, 客戶簡稱, 結帳日, 發票稅率, 廠商代號, 廠商簡稱, 司機代號, 司機名稱;
// a code no master row has any more reads empty. No row for a missing order.
db::RecordArray 讀取訂單夥伴(db::Connection& c, const QString& 訂單單號);

// The order's priced amount (訂單送貨.小計) and extra charges (另計金額);
// `已批價` false when the order has no pricing line.
struct 訂單金額 {
  bool 已批價 = false;
  double 小計 = 0;
  double 另計 = 0;
};
訂單金額 讀取訂單金額(db::Connection& c, const QString& 訂單單號);

// Whether the customer has a price list (單價資料), by its exact code, with
// the look-up result set as the matches set it; a failure is shown.
bool 比對單價客戶(const QString& 客戶代號);

// The material an order took from the stock (原出庫數量 of 物料代號, written
// by pricing) as the stored order changes from `原單` to `新單` (nullptr for
// none): only the difference between the two is applied.
void 訂單物料過帳(db::Connection& c, const qn::common::DocumentWindow::單據* 原單,
                  const qn::common::DocumentWindow::單據* 新單);

// Stores a copy of an order: 訂單作業 columns with their values.
void 新增複製訂單(db::Connection& c, const QStringList& 欄位, const db::Params& 值);

// The query panel of 訂單作業系統: the orders of an existing customer by
// number, customer code or short name, 品名, or coating size, kind or sides
// from the lists `尺寸`, `種類`, `面數`; newest first. Its condition,
// 訂單日期條件: the order date from `起` to `迄` (both included), and with
// `未批價` only the orders not priced (送貨 "N", empty or none).
qn::common::QueryPanel::Spec 訂單查詢規格(QComboBox* 尺寸, QComboBox* 種類, QComboBox* 面數);
qn::common::QueryPanel::Filter 訂單日期條件(const QString& 起, const QString& 迄, bool 未批價);

}  // namespace qn::orders
