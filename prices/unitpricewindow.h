#pragma once
// frm單價基本資料: the unit-price lists, one per customer (the list of
// customer "0000" is the default list), each line a coating kind, size and
// sides with its unit price, floor unit price and minimum charge. Opens on
// the customer in g開啟客戶代號 (set by the order window) or on a new list.
// Prints the lists (rpt單價名冊資料表).

#include "prices/pricewindow.h"

class QComboBox;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::prices {

class frm單價基本資料 : public 價格表視窗 {
 public:
  explicit frm單價基本資料(QWidget* parent = nullptr);

  QComboBox* cbo種類查詢;
  QComboBox* cbo尺寸查詢;
  QComboBox* cbo面數查詢;
  qn::common::RecordPrintPanel* 列印面板;

  int 顯示單價資料(const QString& 代號) { return 顯示資料(代號); }
  void 儲存單價資料() { 儲存資料(); }
  void 刪除單價資料(const QString& 代號) { 刪除資料(代號); }
  void 複製單價() { 複製資料(); }
  void 列印單價報表();

 protected:
  void 填入查詢條件() override;
};

}  // namespace qn::prices
