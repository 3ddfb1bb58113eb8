#pragma once
// The rules of uniform invoices that hold whatever window applies them:
// the tax of an invoice, invoice numbers and the booklets they come in.
// What is read of the stored invoices by these rules (the number proposed for
// a new invoice, the newest number) is invoicestore.h's.
//
// Invoice numbers are two letters and eight digits ("QZ12345678"); a booklet
// is the 250 consecutive numbers that begin with a first number registered
// for a two-month period in 發票月份資料.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "core/price.h"  // 四捨五入文字, the rounding of a typed number; the line amount and the tax

namespace qn::invoices {

// The numbers of a booklet.
constexpr int k每本張數 = 250;

// A number rounded to whole units, halves away from zero (2.5 → 3, -2.5 → -3),
// as core's 四捨五入; a value that is not finite counts 0.
double 整數化(double 值);

// The amounts of an invoice from the sum of its line amounts, at the fixed
// rate k統一發票稅率 (5 %, core/price.h), the customer's rate notwithstanding:
//   應稅 (tax added)      合計 = sum, 稅額 = 稅額(合計) (5 % in whole units), 總計 = 合計 + 稅額
//   應稅 with 內稅        總計 = sum, 合計 = 除稅合計(sum) (sum / 1.05 in whole units), 稅額 = 總計 − 合計
//   零稅率, 免稅, other   合計 = 總計 = sum, 稅額 = 0
// An amount that comes out as no finite number counts 0.
struct 發票金額 {
  double 合計 = 0;
  double 稅額 = 0;
  double 總計 = 0;
};
發票金額 計算發票金額(double 金額合計, const QString& 課稅別, bool 內稅);

// Two letters and eight digits, the form of every number of a booklet.
bool 是發票號碼(const QString& 號碼);
// The number after `號碼`: its first two characters and one more than the
// number its characters from the third on begin with, at least eight digits
// ("QZ12345999" → "QZ12346000", "XY1234Z678" → "XY00001235").
QString 下一個發票號碼(const QString& 號碼);
// A registered booklet: its period and first number, and where it stands
// (the row of the grid or of the table, from 1).
struct 發票本 {
  QString 發票月份;
  QString 發票號碼;
  int 列 = 0;
};
// What is wrong with registered booklets, "" when nothing is: a period that
// is not seven digits, a first number not of two letters and eight digits, or
// two booklets of one period that share a number (the same first number, or
// first numbers of the same letters less than 250 apart).
QString 檢核發票本(const QList<發票本>& 發票本清單);
// The last check alone: two booklets of one period that share a number.
QString 檢查重疊發票本(const QList<發票本>& 發票本清單);

}  // namespace qn::invoices
