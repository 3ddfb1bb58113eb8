#pragma once
// The arithmetic of unit prices that pricing an order and pricing a delivery
// line share: rounding as the shop's number formats round, the price derived
// from a full-sheet paper price, and the sides and floor rules.

#include <QString>

// `值` rounded to `小數` decimals, halves away from zero, as the formats "0"
// and "0.000" round: the number as its 15 significant digits read (so 2.675
// gives 2.68), 7.5 gives 8. A value that is not finite is returned as it is.
double 四捨五入(double 值, int 小數);

// The price factor as the full-sheet formula divides by it: 0 or below, or
// not a number, counts as 1.
double 有效設定值(double 設定值);

// The unit price of a size typed as width × height, from the price of a ream
// of 500 full sheets: 全紙價格 ÷ 9.36 ÷ 500 ÷ 設定值 × 寬 × 高, worked left to
// right in double precision, rounded to three decimals. The factor goes
// through 有效設定值.
double 全紙計算單價(double 全紙價格, double 設定值, double 寬, double 高);

// Two-sided coating ("雙面") doubles the price, rounded to three decimals,
// before the floor applies; a price below the floor is raised to it.
double 面數底價單價(double 單價, const QString& 面數, double 底價);
