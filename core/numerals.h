#pragma once
// Amounts in Chinese capital numerals, as documents that state an amount in
// words print it (the cheque: 壹仟零佰伍拾零元整). Every digit is written with
// its unit, zeros included: in each group of four digits from the right the
// first digit carries the group's unit (the closing text, 萬, 億, 兆; none from
// the fifth group on), the second 拾, the third 佰, the fourth 仟.

#include <QString>
#include <stdexcept>

#include "platform/base/failure.h"

// The capital numeral of one digit ("零" … "玖"); "" for any other value.
QString 轉換國字數字(int 數字);

// A whole amount given as its decimal digits (no sign, separators or point;
// the caller prepares it) in capital numerals, closed by `結尾` after the
// units digit. An empty text gives "零" + `結尾`. A text holding anything but
// the digits 0 to 9 throws 非整數金額, and nothing is returned.
QString 轉換國字金額(const QString& 金額, const QString& 結尾 = QStringLiteral("元整"));

// A text that is no whole amount, refused in the clerk's words
// ("「1050.5」不是整數金額, 無法轉換為國字!"), which a box shows.
class 非整數金額 : public std::invalid_argument, public qn::TwoPartError {
 public:
  explicit 非整數金額(const QString& 金額);
  QString words() const override { return words_; }
  QString detail() const override { return {}; }

 private:
  QString words_;
};
