#pragma once
// The arithmetic of money and unit prices that every subsystem shares, each
// rule once: rounding as the shop's number formats round, the unit price
// chosen from a price list (a named size, or width × height from a full-sheet
// paper price, with the sides and floor rules), the amount of a line, the tax
// of a total (in C++ and, for the statements and saved queries, in SQL) and
// what an order bills in its month.
//
// Rounding works on the decimal value a number reads as (its 15 significant
// digits, the way the program writes and the clerk types numbers), halves
// away from zero: 2.675 to two decimals gives 2.68 although binary holds
// 2.67499999…, 7.5 gives 8 and -7.5 gives -8.

#include <QList>
#include <QString>

#include "schema/moneysql.h"  // 稅額語法, 含稅語法: the tax in SQL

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

// A price or amount as it may be kept: 0 for a negative value or one that is
// not a finite number.
double 有效金額(double 值);

// A value that is not a finite number as 0; any other as it is.
double 有限或零(double 值);

// ---- Unit prices ------------------------------------------------------------------------------

// One row of a customer's price list 單價明細 as its reader took it (an
// empty price read as 0); "0000" is the default list.
struct 單價明細列 {
  QString 客戶代號;
  QString 種類;
  QString 尺寸;
  double 單價 = 0;
  double 單價底價 = 0;
  double 基本價 = 0;
};

// List price, floor price and minimum line amount of one kind and size.
struct 價目 {
  double 單價 = 0;
  double 單價底價 = 0;
  double 基本價 = 0;
  bool operator==(const 價目&) const = default;
};

// Where the two ways of pricing a line part:
//  - 參照預設價目: a kind and size the customer's list lacks is looked up in
//    the default list "0000" (the pricing window), or not (the delivery
//    posting, which reads the customer's own list only);
//  - 無效價格為零: a negative price, or one that is not a finite number,
//    counts 0 at each step (list prices, the full-sheet price, the price
//    before and after the sides rule: the pricing window, which must show a
//    price), or stays as it is (the delivery posting, which refuses a price
//    that gives no number).
struct 單價規則 {
  bool 參照預設價目 = true;
  bool 無效價格為零 = true;
};

// The first row, in the order given, of `客戶` whose kind and size equal
// `種類` and `尺寸` (texts as given, compared as the database compares them:
// to the letter, ASCII letters without regard to case), else with
// 參照預設價目 the first such row of the default list "0000", else zeros. A
// customer's row wins even when its prices are 0. With 無效價格為零 each of
// the three prices goes through 有效金額.
價目 查價目(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類, const QString& 尺寸,
            單價規則 規則);

// What a line's unit price is chosen from: the customer, coating kind, size
// and sides (each trimmed here), the customer's full-sheet price of the kind
// and the price factor.
struct 單價條件 {
  QString 客戶;
  QString 種類;
  QString 尺寸;
  QString 面數;
  double 全紙價格 = 0;
  double 設定值 = 1;
};

// The unit price, and the list row's prices that went into it.
struct 單價選擇 {
  double 單價 = 0;
  ::價目 價目;  // of the size, or of the kind's "2K" row for a size typed as width × height
};

// The unit price of a line from the price-list rows `明細`:
//   named size   the list price of the kind and size (查價目), unrounded;
//   W×H size     全紙計算單價 over the full-sheet price and the factor (a
//                list row under the typed size plays no part), with the
//                kind's "2K" row for floor and minimum;
//   sides        面數單價 (two sides doubled, rounded to three decimals);
//   floor        a price below the row's floor becomes the floor.
單價選擇 選擇單價(const QList<單價明細列>& 明細, const 單價條件& 條件, 單價規則 規則);

// ---- Line amounts -----------------------------------------------------------------------------
// A line's amount is 單價 × 數量 rounded to a whole amount (四捨五入: halves
// away from zero on the number as it reads). The lines of the subsystems part
// in what bounds the amount below and in what a product that is not a finite
// number gives:
//
//                     below 0       minimum charge   not a finite number
//   行金額            counts 0      raises to it     as it is (the caller refuses or counts it)
//   無下限行金額      stands        -                as it is
//   零下限行金額      counts 0      -                counts 0
//   無值為零行金額    stands        -                counts 0

// The amount of a priced order line (pricing, the delivery posting): an
// amount below the minimum charge `基本價` becomes the minimum.
double 行金額(double 單價, double 數量, double 基本價 = 0);

// The amount of a quotation line, of a quotation's agreed total and of an
// order's extra-charge line.
double 無下限行金額(double 單價, double 數量);

// The amount of an expense voucher's line.
double 零下限行金額(double 單價, double 數量);

// The amount of an invoice line.
double 無值為零行金額(double 單價, double 數量);

// ---- Tax ----------------------------------------------------------------------------------------

// The rate of the tax on a uniform invoice, in percent: an invoice is taxed
// at it whatever the customer's own rate.
constexpr double k統一發票稅率 = 5;

// The tax of the total `合計` at `稅率` percent: 合計 × 稅率 / 100 rounded to a
// whole amount, halves away from zero; a value that is not a finite number
// comes back as it is. The statements and saved queries compute the same in
// SQL with 稅額語法 (and the total with its tax with 含稅語法).
double 稅額(double 合計, double 稅率);
using qn::schema::含稅語法;
using qn::schema::稅額語法;

// The total without its tax that the tax-included amount `總計` holds at
// `稅率` percent: 總計 ÷ (1 + 稅率 / 100) rounded to a whole amount, halves
// away from zero; not a finite number as it is.
double 除稅合計(double 總計, double 稅率);

// What an order bills in its month: the line amount 小計, the plate fee 版費
// and the amounts 小計 of its extra-charge lines 另計, added up; the tax of a
// customer's month is the 稅額 of its total, and the month owes the total
// with its tax. A statement adds its rows up here; the billing views, which
// add them up in SQL, spell the same sum out (schema/sql/views-receivables.sql)
// and the tax with 稅額語法 and 含稅語法.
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
