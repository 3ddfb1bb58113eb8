#pragma once
// frm客戶輔助視窗_帳款: the customer look-up of receipts. Lists only the
// customers that still owe something in some billing month, whose code or
// short name begins with the handed text (every owing customer when none
// does), each once, in code order; a pick gives the general customer
// look-up's nine values (0 客戶代號, 1 客戶簡稱, 2 聯絡電話, …, 8 結帳日).

#include "common/lookupwindow.h"

namespace qn::receivables {

class frm客戶輔助視窗_帳款 : public qn::common::LookupWindow {
 public:
  explicit frm客戶輔助視窗_帳款(QWidget* parent = nullptr);
  void 篩選帳款客戶資料(const QString& text);

 protected:
  void 篩選資料(const QString& text) override { 篩選帳款客戶資料(text); }
};

}  // namespace qn::receivables
