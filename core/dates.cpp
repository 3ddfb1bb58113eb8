// Minguo dates and periods of mod一般. Today is always asked of qn::clock.

#include "core/general.h"

#include <QWidget>

#include "platform/base/clock.h"
#include "platform/db/db.h"

namespace {

constexpr int kMinguoOffset = 1911;

bool allDigits(QStringView s) {
  // An empty part does not count as digits; only ASCII 0 to 9 pass, not full-width digits.
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

QString padded(int n, int width) { return QString::number(n).rightJustified(width, QLatin1Char('0')); }

// The two months of the invoice period that holds `month` (1 to 12).
QString invoicePair(int month) {
  // Periods start on odd months: 7 and 8 both give "0708".
  const int first = (month % 2 == 1) ? month : month - 1;
  return padded(first, 2) + padded(first + 1, 2);
}

}  // namespace

QString 轉民國日期(const QDate& 日期) {
  if (!日期.isValid()) return {};
  // Padding to seven keeps two-digit years aligned: 2010-05-03 becomes "0990503".
  return (QString::number(日期.year() - kMinguoOffset) + padded(日期.month(), 2) + padded(日期.day(), 2))
      .rightJustified(7, QLatin1Char('0'));
}

QDate 轉西元日期(const QString& 民國日期) {
  // 檢核日期 passes an empty text with 0, so emptiness is tested apart.
  if (民國日期.isEmpty() || 檢核日期(民國日期) != 0) return {};
  // Month and day take the last four digits, so "990503" and "0990503" give the same date.
  const int yearDigits = int(民國日期.size()) - 4;
  return QDate(民國日期.left(yearDigits).toInt() + kMinguoOffset, 民國日期.mid(yearDigits, 2).toInt(),
               民國日期.mid(yearDigits + 2, 2).toInt());
}

QString 取得今日日期() { return 轉民國日期(qn::clock::today()); }

QString 取得今日日期斜線() {
  const QString d = 取得今日日期();
  // toInt drops the leading zeros: "0990503" shows as 99/5/3.
  return QString::number(d.left(3).toInt()) + QLatin1Char('/') + QString::number(d.mid(3, 2).toInt()) +
         QLatin1Char('/') + QString::number(d.mid(5, 2).toInt());
}

// Cuts at fixed positions, so the date must have its seven digits: "0990503" gives "099-05-03".
QString 橫線日期(const QString& 日期) {
  return 日期.left(3) + QLatin1Char('-') + 日期.mid(3, 2) + QLatin1Char('-') + 日期.mid(5, 2);
}

QString 取得本月月底日期() {
  const QDate today = qn::clock::today();
  return 轉民國日期(QDate(today.year(), today.month(), today.daysInMonth()));
}

QString 取得加減天數日期(int 天數) { return 轉民國日期(qn::clock::today().addDays(天數)); }
QString 取得前六十天日期() { return 取得加減天數日期(-60); }
QString 取得後三十天日期() { return 取得加減天數日期(30); }

QString 日期補零(const QString& 文字, int n) {
  if (n <= 0) n = 7;
  // Only a text exactly one digit short gets its zero: with n = 7, "990503" becomes "0990503" and
  // "90503" stays.
  if (文字.size() != n - 1 || !allDigits(文字)) return 文字;
  return QLatin1Char('0') + 文字;
}

void 日期補零(QWidget* 欄位, int n) {
  const QString before = 欄位文字(欄位);
  const QString after = 日期補零(before, n);
  if (after != before) 設定欄位文字(欄位, after);
}

int 檢核日期(const QString& 文字) {
  if (文字.isEmpty()) return 0;
  int yearDigits = 0;
  if (文字.size() == 6)
    yearDigits = 2;
  else if (文字.size() == 7)
    yearDigits = 3;
  else
    return 9;
  const QStringView year = QStringView(文字).left(yearDigits);
  const QStringView month = QStringView(文字).mid(yearDigits, 2);
  const QStringView day = QStringView(文字).mid(yearDigits + 2, 2);
  if (!allDigits(year) || !allDigits(month) || !allDigits(day)) return 9;
  // The calendar decides: "1130229" gives 0 because 2024 is a leap year, "1120229" gives 9.
  return QDate::isValid(year.toInt() + kMinguoOffset, month.toInt(), day.toInt()) ? 0 : 9;
}

QString 取得本期發票月份() {
  const QDate today = qn::clock::today();
  return padded(today.year() - kMinguoOffset, 3) + invoicePair(today.month());
}

QString 取得日期發票月份(const QString& 日期) {
  // The month is read after one separator, as 橫線日期 writes it: "113-08-15" gives "1130708".
  const QStringView month = QStringView(日期).mid(4, 2);
  if (month.size() != 2 || !allDigits(month)) return {};
  const int m = month.toInt();
  if (m < 1 || m > 12) return {};
  return 日期.left(3) + invoicePair(m);
}

QString 取得請款年月(const QString& 結帳日, const QString& 日期) {
  QString year, month;
  int day = 0;
  if (日期.trimmed().isEmpty()) {
    const QDate today = qn::clock::today();
    year = padded(today.year() - kMinguoOffset, 3);
    month = padded(today.month(), 2);
    day = today.day();
  } else {
    year = 日期.left(3);
    month = 日期.mid(3, 2);
    day = int(qn::db::val(日期.mid(5, 2)));
  }
  const double closingDay = qn::db::val(結帳日);
  // A day past the closing day bills to the next month: with closing day 25, "1131225" gives
  // "11312" and "1131226" wraps to "11401". A closing day of 0 or less leaves the month as it is.
  if (closingDay > 0 && day > closingDay) {
    int m = int(qn::db::val(month)) + 1;
    if (m == 13) {
      m = 1;
      year = padded(int(qn::db::val(year)) + 1, 3);
    }
    month = padded(m, 2);
  }
  return year + month;
}

QString 取得本月單號前置() { return 取得今日日期().left(5); }
