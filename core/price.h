#pragma once
// The arithmetic of money and unit prices that every subsystem shares:
// rounding as the shop's number formats round, the price derived from a
// full-sheet paper price, and the sides and floor rules.
//
// Rounding works on the decimal value a number reads as (its 15 significant
// digits, the way the program writes and the clerk types numbers), halves
// away from zero: 2.675 to two decimals gives 2.68 although binary holds
// 2.67499999…, 7.5 gives 8 and -7.5 gives -8.

#include <QString>

// `值` rounded to `小數` decimals (0 or more), halves away from zero, as the
// formats "0" and "0.000" round: the number as its 15 significant digits read
// (so 2.675 gives 2.68), 7.5 gives 8. Never a negative zero. A value that is
// not finite is returned as it is.
double 四捨五入(double 值, int 小數);

// The whole number `值` rounds to, written as the format "0" writes it
// ("-3" for -2.5, "0" for -0.4); a value that is not finite as it reads.
QString 整數文字(double 值);

// The number a typed text reads as (db::val: "" or no number reads 0, "12abc"
// reads 12) rounded to `位數` decimals, written in its shortest form
// ("12.50" with 2 gives "12.5").
QString 四捨五入文字(const QString& 文字, int 位數);

// The price factor as the full-sheet formula divides by it: 0 or below, or
// not a number, counts as 1.
double 有效設定值(double 設定值);

// The unit price of a size typed as width × height, from the price of a ream
// of 500 full sheets: 全紙價格 ÷ 9.36 ÷ 500 ÷ 設定值 × 寬 × 高, worked left to
// right in double precision, rounded to three decimals. The factor goes
// through 有效設定值.
double 全紙計算單價(double 全紙價格, double 設定值, double 寬, double 高);

// Two-sided coating ("雙面", blanks around it ignored) doubles the price,
// rounded to three decimals; any other sides leave it as it is.
double 面數單價(double 單價, const QString& 面數);

// 面數單價, then the floor: a price below the floor is raised to it.
double 面數底價單價(double 單價, const QString& 面數, double 底價);
