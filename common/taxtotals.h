#pragma once
// The three totals under a priced document's lines (a quotation, an expense
// voucher): 合計, the sum of the lines' amounts; 稅額, 合計 at the party's
// tax rate; 總計, both. They are labels of the header's field table (stored
// as amounts) that stand in the line grid's frame, each after its caption.
//
//   s.fields = 表頭欄位() + qn::common::稅額合計欄位({綁定成員(&frm報價作業系統::lbl合計), …});
//   …
//   qn::common::排列稅額合計(*row, *SSFrame1, {lbl合計, lbl稅額, lbl總計}, {"合　計:", "稅　額:", "總　計:"});
//   …
//   qn::common::顯示稅額合計({lbl合計, lbl稅額, lbl總計}, 合計, 稅率_);

#include <QList>
#include <array>
#include <optional>

#include "common/fields.h"

class QHBoxLayout;
class QLabel;
class QWidget;

namespace qn::common {

using 稅額合計標籤 = std::array<QLabel*, 3>;  // 合計, 稅額, 總計

// The three label fields lbl合計, lbl稅額 and lbl總計 over the columns 合計,
// 稅額 and 總計, right-aligned amounts, bound to the window's members in that
// order; 排列稅額合計 gives them their places.
QList<欄位> 稅額合計欄位(const std::array<成員綁定, 3>& 綁定 = {});

// Puts the labels into `row` of the grid's frame `框`, each after its caption
// (named after the label, "lbl合計_標題") and at least 1300 twips wide,
// painted on `底色` where one is given.
void 排列稅額合計(QHBoxLayout& row, QWidget& 框, const 稅額合計標籤& 標籤, const std::array<const char*, 3>& 標題,
                  std::optional<qint64> 底色 = std::nullopt);

// Shows 合計, 稅額 = the 稅額 of 合計 as the label shows it (core/price.h:
// 合計 × 稅率 / 100 as a whole amount, halves away from zero; 0 when it comes
// out as no finite number) and 總計 = 合計 + 稅額; 稅率 in percent.
void 顯示稅額合計(const 稅額合計標籤& 標籤, double 合計, double 稅率);

}  // namespace qn::common
