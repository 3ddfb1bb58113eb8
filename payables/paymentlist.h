#pragma once
// The payment printouts: the print panel of the payment window, the payment
// list rpt付款銷帳明細表 and the cheques rpt列印支票.
//
// The panel offers four reports, 單號, 日期, 廠商 and 列印支票, and hands its
// choice over in the report variables, read when a layout is made:
//   g報表選項      "1" by number, "2" by date, "3" by dates and vendors (cheques leave it)
//   g列印起/迄      "-8" and the one value, "-9" and "", or a range (of numbers,
//                  dates, or vendor codes for "3")
//   g列印日期起/迄  the payment dates of "3"
// The payment list prints one line per payment by vendor, date and number,
// the vendor's short name on the first line of its run, a rule after each
// vendor and "合　　計：" of 合計 at the end. A cheque prints one sheet per
// payment with a cheque part, at the pre-printed form's places: the due
// date split into year, month and day, the payee's full name, the amount in
// figures and in capital numerals.

#include <QString>
#include <array>
#include <functional>

#include "common/printpanel.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::payables {

class rpt付款銷帳明細表 : public qn::report::Report {
 public:
  rpt付款銷帳明細表();

 private:
  QString 起_, 迄_;      // the bounds the heading prints
  QString 目前廠商_;
  int 行數_ = 0;
  int 頁數_ = 0;
};

// The due date as the cheque prints it: year, month and day as numbers
// (leading zeros dropped) from a 6- (YYMMDD) or 7-character (YYYMMDD) date;
// three empty texts for any other length.
std::array<QString, 3> 拆解到期日(const QString& 到期日);
// The cheque amount in capital numerals: its whole units (halves away from zero).
QString 支票國字金額(double 金額);

class rpt列印支票 : public qn::report::Report {
 public:
  rpt列印支票();
};

class 付款列印面板 : public qn::common::PrintPanel {
 public:
  explicit 付款列印面板(QWidget* parent = nullptr);

  // ---- Controls (the report choices by their number: 0 單號, 1 日期, 2 列印支票, 3 廠商)
  std::array<QRadioButton*, 4> sopt選擇報表{};
  QWidget* span單號;
  std::array<QRadioButton*, 3> sopt條件設定{};  // 列印單筆, 列印全部, 列印範圍
  QLabel* lbl列印單筆;
  std::array<QLineEdit*, 2> txt列印範圍{};
  QWidget* span廠商;
  QLineEdit* txt付款日期_起;
  QLineEdit* txt付款日期_末;
  std::array<QLineEdit*, 2> txt列印廠商代號{};
  std::array<QLabel*, 2> lbl列印廠商簡稱{};
  QPushButton* ssc預覽列印;
  QPushButton* ssc列印;

  // The payment on screen, as the record panel shows it.
  std::function<QString()> 畫面單號;
  std::function<QString()> 畫面日期;

  void 進入列印(const QString& 目前代號, int 代號長度) override;
  void 選擇報表(int 報表);
  void 選擇條件(int 條件);
  int 報表() const;
  int 條件() const;
  // The vendor list: 0 read, 1 no vendor at all, 9 failed (shown).
  int 取得所有廠商資料();
  void 列印付款銷帳報表(bool 預覽);

 private:
  void 廠商代號按下Enter(int i);
  db::RecordArray 廠商清單_;
};

}  // namespace qn::payables
