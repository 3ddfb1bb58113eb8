#pragma once
// The print panel of an invoice register (pic列印): the options 列印單筆,
// 列印全部 and 列印範圍 with the current invoice number beside them, the five
// range boxes (invoice dates, invoice numbers, a partner text with its
// look-up button) and the buttons that preview or print the list.
//
// The options change only their colours (and 列印範圍 puts the focus on the
// first date): the list always takes the five boxes, whichever is chosen.

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "common/printpanel.h"
#include "registers/registerreport.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::registers {

class 發票列印面板 : public qn::common::PrintPanel {
 public:
  struct 設定 {
    登錄表格 表格;
    std::function<std::unique_ptr<qn::report::Report>()> 報表;
    // The partner look-up over `caller` with a search text; true when a
    // partner was chosen (g輔助視窗結果 holds it).
    std::function<bool(QWidget* caller, const QString& text)> 輔助視窗;
  };

  explicit 發票列印面板(設定 s, QWidget* parent = nullptr);

  // ---- Controls ------------------------------------------------------------------
  QLabel* Label21;                              // "條件設定"
  std::array<QRadioButton*, 3> sopt條件設定{};  // 列印單筆, 列印全部, 列印範圍
  QLabel* lbl列印單筆;                          // the current invoice number
  // 0, 1 the invoice dates; 2, 3 the invoice numbers; 4 the partner text.
  std::array<QLineEdit*, 5> txt列印範圍{};
  std::array<QLabel*, 5> lbl列印範圍{};         // their captions
  QPushButton* scmd對象;                        // scmd客戶 / scmd廠商: the partner look-up
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;

  // ---- Procedures ----------------------------------------------------------------
  // Entering the mode 列印: the boxes open and at their defaults (the first
  // of the month 60 days ago to the end of this month, every number, any
  // partner), the current number beside 列印單筆.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // 列印客戶發票明細表 / 列印廠商發票明細表: the boxes handed over in the
  // report variables, the check that the list has rows, the company name,
  // then the list previewed (true) or printed after the printer dialog.
  void 列印發票明細表(bool 預覽);
  int 條件設定() const;  // 0 列印單筆, 1 列印全部, 2 列印範圍

 private:
  void 條件設定按下(int i);
  void 開啟輔助視窗();

  設定 s_;
  int 代號長度_ = 10;
};

}  // namespace qn::registers
