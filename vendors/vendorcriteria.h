#pragma once
// The vendor as a report-criteria window knows it (common/criteriawindow.h):
// the code and short name of every vendor, read once into the window's
// cache (取得所有廠商資料, failures under "取得所有廠商資料錯誤"),
// "請先新增「廠商資料」!" when there is no vendor, and frm廠商輔助視窗 as the
// look-up (positions 0 and 1 of its result are read).

#include "common/criteriawindow.h"

namespace qn::vendors {

const qn::common::主檔設定& 廠商主檔();

// The vendor range of a report-criteria window: "廠　　商:" with the boxes
// txt廠商代號(0) … txt廠商代號(1) and their names lbl廠商簡稱(0), (1), sent
// in g列印起 and g列印迄.
qn::common::條件 廠商範圍條件();

}  // namespace qn::vendors
