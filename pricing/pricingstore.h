#pragma once
// What the order pricing and extra-charge windows read and write: the customer's special and full-sheet prices, the price-list rows of a
// kind, the order's pricing line as stored, and the save of a pricing line
// with what it moves on the order, its delivery-note line, the stock and
// the customer's receivable month, and the order's extra-charge lines with
// their flag and total on the pricing line. Every function runs on the caller's
// connection (the save inside the caller's transaction).

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db/db.h"
#include "pricing/pricecore.h"

namespace qn::pricing {

// The customer's plate-fee and partial-coating prices (its rows of that kind
// without a size; there is no default for them) and its full-sheet price of
// the kind; each 0 when missing. `全紙價格未填` when the full-sheet row is
// there with an empty price.
struct 客戶特別價格 {
  double 版費 = 0;
  double 局部 = 0;
  double 全紙價格 = 0;
  bool 全紙價格未填 = false;
};
客戶特別價格 讀取客戶特別價格(db::Connection& c, const QString& 客戶, const QString& 種類);

// The price-list rows of the customer and of the default list "0000" of one
// kind; among a kind and size's alternatives (one side, two sides) the key
// order decides.
QList<單價明細列> 讀取單價明細(db::Connection& c, const QString& 客戶, const QString& 種類);

// The order's material link (物料代號, 出庫數量, 原出庫數量) and its pricing
// line 訂單送貨 (every column); each empty when missing.
struct 批價資料 {
  db::RecordArray 訂單;
  db::RecordArray 送貨;
};
批價資料 讀取批價資料(db::Connection& c, const QString& 訂單單號);

// A pricing line as the window saves it.
struct 批價內容 {
  QString 訂單單號;
  QString 客戶;            // the order's customer, for the receivable month
  QStringList 欄;          // the 訂單送貨 columns written, with their values
  db::Params 值;
  QString 送貨;            // the order's priced mark: "V" or ""
  double 完工數量 = 0;
  double 請款數量 = 0;
  double 小計 = 0;
  QString 請款年月;
  QString 今日;
  // The pricing line as it was read when the window was filled (no row for
  // an order not priced then): the save goes on only while the line stored
  // now is still that one in the columns `欄` it writes.
  db::RecordArray 顯示時送貨;
};

// What the save did to the order, for the windows to show.
struct 批價儲存結果 {
  QString 物料代號;
  double 出庫數量 = 0;
  bool 設定完工日期 = false;
  // The order's columns the pricing wrote, as stored once it wrote them.
  db::RecordArray 訂單;
  // The pricing line as the save left it, which the next save compares.
  db::RecordArray 送貨;
};

// Saves a pricing line on `c` inside the caller's transaction:
//  - the stock of the order's material takes the difference between what
//    the order booked (原出庫數量) and what it takes now (出庫數量), which
//    becomes the booked quantity;
//  - the order takes the priced mark and finished quantity, and today as its
//    finish date when the amount is above 0 and it had none;
//  - the pricing line is updated, or inserted without extra charges;
//  - the order's first delivery-note line takes the billed and finished
//    quantities;
//  - the customer's receivable month is opened.
// False, with nothing written, when the order is no longer stored. Throws
// db::Error, with the clerk's words, when another workstation has priced the
// order, or posted a delivery note on it, since the line was read.
bool 儲存批價(db::Connection& c, const 批價內容& 內容, 批價儲存結果& 結果);

// The order's extra-charge lines (訂單另計: 內容, 數量, 單位, 單價, 小計) in 序 order.
db::RecordArray 讀取另計明細(db::Connection& c, const QString& 訂單單號);

// One extra-charge line as the window saves it.
struct 另計列 {
  QString 內容;
  double 數量 = 0;
  QString 單位;
  double 單價 = 0;
  double 小計 = 0;
};

// Replaces the order's extra-charge lines (序 1, 2, 3 … in the given order)
// and sets the pricing line's flag 另計 and total 另計金額, on `c` inside the
// caller's transaction. False, with nothing written, when the order has no
// pricing line. Throws db::Error, with the clerk's words, when the lines
// stored now are no longer `顯示時` (as 讀取另計明細 read them for the screen).
bool 儲存另計(db::Connection& c, const QString& 訂單單號, const QString& 另計, double 合計, const QList<另計列>& 明細,
              const db::RecordArray& 顯示時);

}  // namespace qn::pricing
