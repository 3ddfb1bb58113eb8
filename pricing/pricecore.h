#pragma once
// The unit price and line amount of a priced order, worked out from the
// price-list rows handed in. Nothing here reads the database or a shared
// variable: the caller fetches the rows, the full-sheet price and the price
// factor and passes them, so the whole rule can be checked as a table.
//
// The unit price is core/price.h's choice (選擇單價) by the pricing window's
// rule, k批價單價規則:
//   named size    the list price of the kind and size: the customer's row,
//                 else the default list's ("0000"), else 0; used unrounded
//   W×H size      full-sheet price ÷ 9.36 ÷ 500 ÷ factor × W × H, rounded to
//                 three decimals; floor and minimum from the kind's "2K" row
//   two sides     the price doubled, rounded to three decimals
//   floor         a price below the floor becomes the floor
// and the amount is price × billed quantity as 行金額 (core/price.h) works
// it: rounded to a whole amount, at least the minimum.
//
// A price factor of 0, below 0 or not a number counts as 1; a price or amount
// that would come out negative or not a number counts 0.

#include <QList>
#include <QString>

#include "core/price.h"  // the unit-price choice, 行金額 and 有效金額

namespace qn::pricing {

// How the pricing window chooses a unit price: the default list behind the
// customer's, and a price that would come out negative or not a number as 0.
constexpr 單價規則 k批價單價規則{.參照預設價目 = true, .無效價格為零 = true};

// What the computation takes.
struct 計價輸入 {
  QString 客戶;     // the order's customer
  QString 種類;     // coating kind, size and sides as the pricing window shows them
  QString 尺寸;
  QString 面數;
  double 請款數量 = 0;
  double 設定值 = 1;  // the price factor
  double 全紙價格 = 0;  // the customer's full-sheet price of the kind
  // The list rows of the customer and of the default list, in the order the
  // look-up takes them (any other rows are passed over).
  QList<單價明細列> 明細;
};

struct 計價結果 {
  double 單價 = 0;
  double 小計 = 0;
  // The list price, floor and minimum the computation used: of the size, or
  // of the kind's "2K" row for a size typed as width and height.
  ::價目 價目;
};

// The first row (in the given order) of `客戶` whose kind and size equal the
// given ones, else the first such row of the default list "0000", else
// zeros; a negative or endless price counts 0 (查價目 by k批價單價規則).
// Texts compare as the database compares them: to the letter, ASCII letters
// without regard to case. A customer's row wins even when its prices are 0.
價目 依種類尺寸面數取得單價(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類,
                            const QString& 尺寸);

計價結果 計算單價與小計(const 計價輸入& 輸入);

}  // namespace qn::pricing
