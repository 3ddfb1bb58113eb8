#pragma once
// frm物料輔助視窗: the material look-up. Lists the materials whose code
// begins with g輔助視窗條件 or whose name contains it (every material when
// none does), highest code first; Enter or the right button hands back the
// row's 物料代號, 物料名稱, 上光種類, 寬度 and 庫存 in g輔助視窗結果 (a
// double-click picks nothing); Esc closes with the result empty.

#include "common/lookupwindow.h"

namespace qn::stock {

class frm物料輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm物料輔助視窗(QWidget* parent = nullptr);
  void 篩選物料資料(const QString& 文字) { 篩選資料(文字); }

 protected:
  void 篩選資料(const QString& 文字) override;
};

}  // namespace qn::stock
