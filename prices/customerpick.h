#pragma once
// Choosing the customer of a price list (the code box and its short-name
// label, in the price windows and the copy dialog).

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace qn::prices {

// The exact customer match: empties g輔助視窗結果 and, when a customer's code
// or short name equals `text` (trimmed), puts its nine look-up columns into
// values 0 to 8, each trimmed. True when one was found. A failure is shown
// under "依客戶代號取得客戶資料錯誤" and leaves the result empty.
bool 依客戶代號取得客戶資料(const QString& text);

// Enter in a code box: the exact match on its text, else the customer look-up
// with that text (common::比對後開啟輔助視窗); then the box takes the chosen
// code and the label its short name, both empty when the look-up was closed
// without a choice.
void 選擇客戶(QWidget* caller, QLineEdit* 代號, QLabel* 簡稱);

// The customer look-up over `caller` with `條件`; true when a customer was
// chosen (g輔助視窗結果 holds its columns).
bool 開啟客戶輔助視窗(QWidget* caller, const QString& 條件);

// The button "客戶視窗": the look-up with `條件`; a choice fills the box and
// the label, closing it without one changes nothing.
void 開啟客戶視窗(QWidget* caller, const QString& 條件, QLineEdit* 代號, QLabel* 簡稱);

// The confirmed customer: true when both the box and the label hold text;
// otherwise "「客戶」欄位不可為空白!" is shown and the box gets the focus.
bool 檢核客戶(QLineEdit* 代號, QLabel* 簡稱);

// Any change of the box's text empties the label, so a short name stands
// only beside a code that was confirmed by Enter or the look-up.
void 連結客戶欄位(QLineEdit* 代號, QLabel* 簡稱);

}  // namespace qn::prices
