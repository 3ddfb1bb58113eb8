#pragma once
// The customer as a report-criteria window knows it (common/criteriawindow.h):
// the code and short name of every customer, read once into the window's
// cache (取得所有客戶資料, failures under "取得所有客戶資料錯誤"),
// "請先新增「客戶資料」!" when there is no customer, and frm客戶輔助視窗 as the
// look-up (positions 0 and 1 of its result are read). A field table's code
// box matches on the database (依客戶代號取得客戶資料, the look-up's nine values).
//
//   {.種類 = 條件種類::代號範圍, .名稱 = {"txt客戶代號(0)", "txt客戶代號(1)"},
//    .標籤 = {"lbl客戶簡稱(0)", "lbl客戶簡稱(1)"}, .標題 = "客　　戶:", .上限 = 10,
//    .主檔 = &qn::customers::客戶主檔(), .變數起 = &g列印起, .變數迄 = &g列印迄}

#include "common/criteriawindow.h"

namespace qn::customers {

const qn::common::主檔設定& 客戶主檔();

// The customer range of a report-criteria window: "客　　戶:" with the boxes
// txt客戶代號(0) … txt客戶代號(1) and their names lbl客戶簡稱(0), (1), sent
// in g列印起 and g列印迄.
qn::common::條件 客戶範圍條件();

}  // namespace qn::customers
