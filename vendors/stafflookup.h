#pragma once
// frm司機輔助視窗: the staff look-up. Lists the staff whose code or name
// starts with the handed text (every staff member when none does); the
// picked row comes back in g輔助視窗結果: 0 司機代號, 1 司機名稱, 2 聯絡電話.
// Opened from the order-pricing window it lines up with the order window
// beneath it.

#include "common/lookupwindow.h"
#include "common/master.h"

namespace qn::vendors {

class frm司機輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm司機輔助視窗(QWidget* parent = nullptr);
  void 篩選司機資料(const QString& text);

  // The look-up's columns, in result order.
  static const QString k欄位;

 protected:
  void 篩選資料(const QString& text) override { 篩選司機資料(text); }
};

// The caller's side: the staff member whose code or name is exactly `text`
// (trimmed, not empty), else the look-up with that text
// (common::比對後開啟輔助視窗: the caller is a typed code). True when a staff
// member was taken; g輔助視窗結果 then holds the columns.
bool 選取司機(QWidget* caller, const QString& text);

// The staff as a code box knows them (common/master.h): the exact code or
// name on the database (failures under "依司機代號取得司機資料錯誤"), else
// frm司機輔助視窗; a look-up closed with nothing keeps the typed text.
const qn::common::主檔設定& 司機主檔();

}  // namespace qn::vendors
