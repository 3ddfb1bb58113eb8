#pragma once
// frm報價作業系統: the quotation window. A document window over 報價作業 (the
// header's field table) with the nine-column line grid fml明細 over 報價明細,
// the remark on a second tab, the totals at the customer's tax rate, the won
// fields and the agreed price, a second toolbar (copy, the customer and item
// windows, the agreed unit price, the calculator), the query by number,
// customer or job within a range of dates, and the printout on the print panel.
//
// It opens on a new quotation with the next number of the month and the
// default remark; it has no function keys: a box holding its full number of
// Big5 bytes refuses further keys, Enter moves on (a new line in the remark).
//
// The customer's tax rate is the window's own: the customer entry and the
// display set it, and the totals read it, so another window that takes a
// customer meanwhile never changes this quotation's tax.

#include <QString>
#include <QStringList>

#include "common/documentnumber.h"
#include "common/documentwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::quotations {

class frm報價作業系統 : public qn::common::DocumentWindow {
 public:
  explicit frm報價作業系統(QWidget* parent = nullptr);
  ~frm報價作業系統() override;

  // ---- Controls --------------------------------------------------------------------
  QLineEdit* txt報價單號;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;
  QLabel* lbl客戶簡稱;
  QLineEdit* txt報價日期;
  QLineEdit* txt成交;
  QLineEdit* txt印件名稱;
  QComboBox* cbo種類;
  QComboBox* cbo尺寸;
  QLineEdit* txt數量;
  QLineEdit* txt成交單價;
  QLineEdit* txt成交總價;
  QLineEdit* txt聯絡電話;
  QLineEdit* txt傳真電話;
  QLineEdit* txt聯絡人;
  QPlainTextEdit* txt備註;
  QTabWidget* tab明細;
  QPushButton* cmd輔助;
  QLabel* lbl合計;
  QLabel* lbl稅額;
  QLabel* lbl總計;
  QToolBar* Toolbar2;
  QAction* 預覽按鈕;  // Toolbar1's "preview"
  qn::common::RecordPrintPanel* 列印設定;

  // The Toolbar2 key's action ("複製報價單", "客戶資料", "報價資料", "單價", "算盤").
  QAction* 工具列2(const QString& key) const;

  // ---- State ---------------------------------------------------------------------
  // The tax rate in percent of the quotation's customer.
  double 稅率() const { return 稅率_; }
  // The process of the calculator this window started last (0: none).
  qint64 小算盤() const { return 小算盤_; }

  // ---- Procedures ------------------------------------------------------------------
  void 修改資料() override;
  void 查詢資料() override;
  void 設定查詢條件(int index) override;
  void 儲存資料() override;

  // The totals over the lines: 合計 the sum of the amounts, 稅額 合計 at the
  // customer's rate rounded to a whole number (halves away from zero), 總計.
  void 計算合計();
  // The agreed unit price from 合計 and the ordered quantity (two decimals),
  // then the agreed total from it; nothing without a quantity or a total.
  void 計算成交單價();
  // Enter in the customer box: the customer whose code or short name it
  // holds, else the look-up; the contact fields and the rate from it.
  void 選擇客戶();
  // The look-up of the current column (代號: items; 規格: sizes; 單位: units).
  void 開啟明細輔助視窗();
  // The copy button: the next number proposed, the copy dialog, the copy.
  void 複製();
  // Stores the quotation on screen as g複製報價單號 of g複製報價日期 and shows it.
  void 複製報價單();
  // Prints or previews: the quotation `number`, or the print panel's choice
  // when it is empty. 列印 goes straight to the default printer.
  void 列印報價單(bool 預覽, const QString& 單號);
  // Starts the calculator, or leaves the one this window started running.
  void 開啟小算盤();

  // The calculator program (and its arguments) the window starts; the first
  // calculator found on the system unless set (tests set their own).
  static void 設定小算盤程式(const QStringList& 命令);

 protected:
  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 填入預設值() override;
  void 配發代號(qn::db::Connection& c) override;
  int 刪除記錄(qn::db::Connection& c, const QString& key) override;
  void 首次啟動() override;
  // F9 in a line cell: the look-up of its column.
  void 明細查詢(int 列, int 欄) override;

 private:
  void 建立版面();
  void 建立明細規則();
  // The customer's fields from g輔助視窗結果 (all emptied when it is empty).
  void 填入客戶();
  void 計算金額(int 列, int 欄, const QString& 文字);
  void 設定輔助按鈕();
  void 計算成交總價();
  bool 檢核數字欄位();
  void 客戶資料();
  void 報價資料();
  void 取得所有片語資料();

  double 稅率_ = 0;
  qint64 小算盤_ = 0;
  // The month's numbers: proposed when a quotation starts (and in the copy
  // dialog), issued anew by the save when another workstation took them.
  qn::common::單號配發 單號_;
  qn::common::單號配發 複製單號_;
};

}  // namespace qn::quotations
