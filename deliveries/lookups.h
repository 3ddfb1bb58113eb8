#pragma once
// The two look-up windows of the delivery-note window.
//
// frm客戶輔助視窗_送貨: the customers that have an undelivered order (送貨狀態
// "N", empty or none) whose code begins with the handed text or whose short
// name contains it; every such customer when none does; each once, by code.
// The chosen row comes back as the customer look-up's nine values
// (0 客戶代號, 1 客戶簡稱, 2 聯絡電話, … 8 結帳日).
//
// frm訂單輔助視窗_送貨: the undelivered orders of the customer in
// g指定客戶代號 whose number or product name contains the text of its filter
// box (the handed text at first); every undelivered order of the customer
// when none does; newest number first. Enter in the filter box or 確定 lists
// again. A double-click chooses nothing; Enter or the right button does. The
// chosen order comes back in twelve values (k欄位).

#include <QString>

#include "common/lookupwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::deliveries {

class frm客戶輔助視窗_送貨 : public qn::common::LookupWindow {
 public:
  explicit frm客戶輔助視窗_送貨(QWidget* parent = nullptr);
  void 篩選送貨客戶資料(const QString& text);

 protected:
  void 篩選資料(const QString& text) override { 篩選送貨客戶資料(text); }
};

class frm訂單輔助視窗_送貨 : public qn::common::LookupWindow {
 public:
  explicit frm訂單輔助視窗_送貨(QWidget* parent = nullptr);
  void 篩選送貨訂單資料(const QString& text);

  QLabel* Label1;
  QLineEdit* txt篩選;
  QPushButton* scmd確定;

  // An order as the delivery window takes it: 0 訂單單號, 1 訂單日期,
  // 2 客戶代號, 3 客戶 (the customer's 客戶簡稱), 4 品名, 5 上光尺寸, 6 上光種類,
  // 7 上光面數, 8 進紙數量, 9 數量 (the order's 完工數量), 10 廠商簡稱, 11 機別;
  // over 訂單作業 o joined to 客戶資料 c.
  static const QString k欄位;
  // The condition of an undelivered order of 訂單作業 o.
  static const QString k未送貨;

 protected:
  // The first listing: the handed text goes into the filter box.
  void 篩選資料(const QString& text) override;
};

// The exact match of an order number typed on a note: g輔助視窗結果 := the
// order `單號` of the customer `客戶代號` in the twelve values of
// frm訂單輔助視窗_送貨::k欄位, when it is undelivered. True when found; a
// failure is shown under "依訂單單號取得訂單資料錯誤".
bool 依訂單單號取得未送貨訂單(const QString& 客戶代號, const QString& 單號);

}  // namespace qn::deliveries
