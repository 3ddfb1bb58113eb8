#pragma once
// frm報價輔助視窗: the quotation item look-up of the quotation lines. It lists
// every item of the catalogue 報價資料 in code order, whatever text it is
// handed; a pick gives 0 代號, 1 報價內容, 2 單價, 3 單位, 4 備註.

#include "common/lookupwindow.h"

namespace qn::quotations {

class frm報價輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm報價輔助視窗(QWidget* parent = nullptr);
  void 篩選報價資料();

 protected:
  void 篩選資料(const QString&) override { 篩選報價資料(); }
};

// The caller's side: the look-up over `caller`; true when an item was chosen
// (g輔助視窗結果 holds its columns).
bool 選取報價項目(QWidget* caller);

}  // namespace qn::quotations
