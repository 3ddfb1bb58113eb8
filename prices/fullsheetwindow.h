#pragma once
// frm全紙價格設定: the full-sheet price lists, one per customer, each line a
// coating kind with its price for one ream (500 full sheets). Always starts
// with a new list. Its toolbar button "設定" opens the price factor (frm設定)
// by which pricing divides these prices. It prints nothing: "列印" and F4 do
// nothing.

#include "prices/pricewindow.h"

class QAction;
class QComboBox;

namespace qn::prices {

class frm全紙價格設定 : public 價格表視窗 {
 public:
  explicit frm全紙價格設定(QWidget* parent = nullptr);

  QComboBox* cbo種類查詢;

  int 顯示全紙價格資料(const QString& 代號) { return 顯示資料(代號); }
  void 儲存全紙價格資料() { 儲存資料(); }
  void 刪除全紙價格資料(const QString& 代號) { 刪除資料(代號); }
  void 複製全紙價格() { 複製資料(); }
  // The toolbar button "設定": the price factor, shown modally.
  void 設定價格係數();
  void 設定列印畫面() override;

 protected:
  void 填入查詢條件() override;
};

}  // namespace qn::prices
