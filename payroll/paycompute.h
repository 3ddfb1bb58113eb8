#pragma once
// The pay computation of one payslip, free of windows and database: the
// employee's thirteen rates, the rules that turn a quantity into an amount
// (overtime, leave, lateness and absence at the employee's own rate), the
// base pay of a daily or monthly paid employee, the attendance sums of the
// pay date made into the boxes' quantities, and the totals with the net pay.
// The payroll window holds one 薪資計算 and writes what it gives into its
// boxes; the statements that read the attendance sums are in paystore.h.
//
// Numbers as the payslip shows them: a box's text reads as the number it
// begins with (db::val: "" gives 0, "1.2.3" gives 1.2); a computed value is
// written as its plain decimal text of up to 15 significant digits
// (db::numberText: 22500, 1.5, 7166.595, -300); roundings go through core's
// 四捨五入 (halves away from zero on the 15-digit value: 0.375 to one
// decimal gives 0.4, 7166.595 to a whole amount gives 7167).

#include <QString>
#include <QStringList>

namespace qn::payroll {

// The employee's rates, read from the pay settings (personnel/employeestore.h).
struct 薪資費率 {
  double 月薪 = 0;      // monthly pay
  double 日薪 = 0;      // pay per day present
  double 全勤獎金 = 0;  // full-attendance bonus
  double 加班費1 = 0;   // per unit of overtime 1
  double 加班費2 = 0;   // per unit of overtime 2
  double 職務加給 = 0;  // post allowance
  double 扣勞保費 = 0;
  double 扣健保費 = 0;
  double 所得稅 = 0;
  double 事假 = 0;      // per day of personal leave
  double 病假 = 0;      // per day of sick leave
  double 遲到扣款 = 0;  // per lateness unit
  double 曠職 = 0;      // per day of absence
};

// The leave kinds the payslip counts, in the order their boxes are filled.
// Every other kind (婚假, 產假, 喪假, 公假) counts as days present.
inline const QStringList& 計算假別() {
  static const QStringList kinds = {QStringLiteral("事假"), QStringLiteral("病假"), QStringLiteral("特休假")};
  return kinds;
}

// The sums of one kind of leave over the records of the pay date.
struct 請假合計 {
  double 天數 = 0;  // sum of 請假工時1: whole days of 8 hours
  double 時數 = 0;  // sum of 請假工時2: the hours beyond them
};

class 薪資計算 {
 public:
  薪資費率 費率;
  // What 計算薪資合計 last gave: the rounded sums of the additions and deductions.
  double 加項合計 = 0;
  double 減項合計 = 0;

  // A new payslip: every rate and both totals 0.
  void 歸零() { *this = 薪資計算{}; }
  // The rates from the 23 pay settings in their order (code and name first);
  // each the number its trimmed text begins with, 0 when empty.
  void 載入費率(const QStringList& 薪資設定);

  // Base pay (not rounded): days present × pay per day on the daily basis
  // ("日薪", blanks around it ignored), else the monthly pay.
  QString 本薪(const QString& 日月薪, const QString& 實到天數) const;
  QString 全勤獎金() const;
  QString 職務加給() const;
  QString 勞保費() const;
  QString 健保費() const;
  QString 所得稅() const;
  // Quantity × the rate, rounded to a whole amount.
  QString 加班費1(const QString& 數量) const;
  QString 加班費2(const QString& 數量) const;
  QString 事假扣款(const QString& 天數) const;
  QString 病假扣款(const QString& 天數) const;
  QString 遲到扣款(const QString& 數量) const;
  QString 曠職扣款(const QString& 天數) const;

  // The totals of the payslip's boxes: the additions and the deductions
  // (texts as the boxes hold them), each sum rounded to a whole amount and
  // kept in 加項合計 / 減項合計; the net pay is their difference, not bounded.
  struct 合計 {
    QString 加項;
    QString 減項;
    QString 實發;
  };
  合計 計算薪資合計(const QStringList& 加項, const QStringList& 減項);
};

// The pay basis of a picked employee: "日薪" when the setting is empty or
// "日薪", "月薪" for anything else.
QString 選取日月薪(const QString& 設定);
// The pay basis a stored payslip shows: its own "日薪" or "月薪", "月薪" for
// anything else (an empty value too).
QString 顯示日月薪(const QString& 儲存值);

// Overtime minutes of the pay date as the quantity box shows them: whole
// minutes when the unit is "分", else hours (the unit "時" or none) rounded
// to two decimals.
QString 加班數量(double 分鐘, const QString& 單位);
// Lateness of the pay date in the employee's own unit, rounded to a whole number.
QString 遲到數量(double 合計);
// Days of one leave kind: the days rounded to one decimal plus the hours ÷ 8
// rounded to one decimal (each rounded before they are added).
QString 請假天數(const 請假合計& 合計);
// Days present: days due less personal leave, sick leave and annual leave
// (box texts), not bounded below.
QString 實到天數(const QString& 應到天數, const QString& 事假, const QString& 病假, const QString& 特休);

}  // namespace qn::payroll
