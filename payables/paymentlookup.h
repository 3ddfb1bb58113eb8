#pragma once
// frm廠商輔助視窗_帳款: the vendor look-up of payments. Lists only the vendors
// the shop still owes something in some billing month, whose code or short
// name begins with the handed text (every such vendor when none does), each
// once, in code order; a pick gives 0 廠商代號, 1 廠商簡稱, 2 聯絡電話,
// 3 發票稅率 (the last two hidden in the list).

#include "common/lookupwindow.h"

namespace qn::payables {

class frm廠商輔助視窗_帳款 : public qn::common::LookupWindow {
 public:
  explicit frm廠商輔助視窗_帳款(QWidget* parent = nullptr);
  void 篩選帳款廠商資料(const QString& text);

 protected:
  void 篩選資料(const QString& text) override { 篩選帳款廠商資料(text); }
};

}  // namespace qn::payables
