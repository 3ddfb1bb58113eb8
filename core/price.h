#pragma once
// The arithmetic of money and unit prices that every subsystem shares:
// rounding as the shop's number formats round, the price derived from a
// full-sheet paper price, the sides and floor rules, the amount of a priced
// line and what an order bills in its month.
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

// The amount of a priced line: 單價 × 數量 rounded to a whole amount, a
// negative amount counting 0; an amount below the minimum charge `基本價`
// becomes the minimum. A product that is not a finite number comes back as
// it is, for the caller to refuse or to count as it must.
double 行金額(double 單價, double 數量, double 基本價 = 0);

// What an order bills in its month: the line amount 小計, the plate fee 版費
// and the amounts 小計 of its extra-charge lines 另計, added up; the tax of a
// customer's month is its total × 稅率 / 100 rounded to a whole amount, and
// the month owes the total with its tax. A statement adds its rows up here;
// the receivable statements and the billing views, which add them up in SQL,
// write the same sum with 請款合計語法 (the views spell it out the same way).
struct 請款合計 {
  double 小計 = 0;
  double 版費 = 0;
  double 另計 = 0;
  void 加訂單(double 訂單小計, double 訂單版費) {
    小計 += 訂單小計;
    版費 += 訂單版費;
  }
  void 加另計(double 另計小計) { 另計 += 另計小計; }
  double 合計() const { return 小計 + 版費 + 另計; }
  double 稅額(double 稅率) const;
  double 總計(double 稅率) const { return 合計() + 稅額(稅率); }
};

// The same sum as an SQL expression over one pricing line (訂單送貨 under
// the alias `送貨`, its amounts read by their numeric value, a missing value
// counting 0) and its 訂單另計 rows.
QString 請款合計語法(const QString& 送貨);
