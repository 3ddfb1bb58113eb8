#pragma once
// frm材料入庫作業 "費用支出管理": expense vouchers, a document window over
// 材料入庫資料 (the header's field table) with the six-column line grid over
// 材料入庫明細:
//   1 材料代號 (hidden)  2 內容  3 數量  4 單位  5 單價  6 小計
// A voucher is a vendor's bill: the vendor (Enter takes the exact code or
// short name, else the look-up) brings its phone and its tax rate, the staff
// member who bought, the vendor's invoice number and a remark; each edited
// quantity or unit price works out the line's amount, and the totals follow
// at the vendor's rate. The rate is this window's own, set by its vendor
// look-up and by showing a voucher, so another window taking another
// partner never changes this voucher's tax.
//
// It opens on a new voucher with this month's next number (YYYMM and four
// digits) and today's date. A save stores header and lines in one
// transaction and, in it, opens the vendor's payable month (廠商帳款) of the
// voucher's date; a proposed number another workstation took meanwhile is
// issued anew. The voucher saved then stays on screen, in 修改. The query
// lists voucher lines by six conditions; the print panel prints the voucher
// on the half-size form or A4, with or without prices.

#include <QString>
#include <array>

#include "common/documentnumber.h"
#include "common/documentwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::expenses {

class frm材料入庫作業 : public qn::common::DocumentWindow {
 public:
  explicit frm材料入庫作業(QWidget* parent = nullptr);
  ~frm材料入庫作業() override;

  // ---- Controls, the header in tab order ---------------------------------------------------
  QLineEdit* txt入庫單號;
  QLineEdit* txt廠商代號;
  QPushButton* scmd廠商代號;
  QLabel* lbl廠商簡稱;
  QLineEdit* txt聯絡電話;
  QLineEdit* txt日期;
  QLineEdit* txt業務代號;
  QPushButton* scmd業務代號;
  QLabel* lbl業務名稱;
  QLineEdit* txt發票號碼;
  QLineEdit* txt備註;
  QPushButton* cmd輔助;  // 輔助(F9)
  QLabel* lbl合計;
  QLabel* lbl稅額;
  QLabel* lbl總計;
  qn::common::RecordPrintPanel* 列印設定;
  QLabel* lbl紙張大小;
  std::array<QRadioButton*, 2> sopt紙張大小{};  // 中一刀, A4

  // ---- State ----------------------------------------------------------------------------
  // The tax rate in percent of the voucher's vendor.
  double 發票稅率() const { return 稅率_; }
  QString 目前入庫單號() const { return 目前代號(); }
  bool 變更入庫單號() const { return 允許修改代號(); }
  short 資料列數() { return 明細().資料列數; }

  // ---- Procedures -------------------------------------------------------------------------
  int 取得所有入庫單號() { return 取得所有代號(); }
  // This month's next number, remembered as the proposal the save issues
  // anew when another workstation took it; "" after a failure (shown under
  // "取得入庫單號流水號錯誤").
  QString 取得入庫單號流水號();
  int 顯示費用支出單(const QString& 單號) { return 顯示資料(單號); }
  void 儲存費用支出單() { 儲存資料(); }
  void 刪除費用支出單(const QString& 單號) { 刪除資料(單號); }
  // The totals over lines 1 … n: 合計, 稅額 at the vendor's rate (whole
  // units, halves away from zero), 總計.
  void 計算合計();
  // The exact matches of the vendor and staff boxes: the vendor (staff
  // member) whose code or name is the text into g輔助視窗結果, which is
  // left empty when there is none; a failure is shown under
  // "依廠商代號取得廠商資料錯誤" ("依業務代號取得業務資料錯誤").
  void 依廠商代號取得廠商資料(const QString& text);
  void 依業務代號取得業務資料(const QString& text);
  // The print panel's print: the chosen vouchers, style and paper.
  void 列印費用支出單();

  void 新增資料() override;
  void 修改資料() override;
  void 儲存資料() override;
  void 設定查詢條件(int index) override;
  QueryStatement 產生查詢語法() override;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 填入預設值() override;
  void 整理存檔明細(QList<明細資料>& 明細) override;
  void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) override;
  int 刪除記錄(db::Connection& c, const QString& key) override;
  void 明細查詢(int 列, int 欄) override;

 private:
  void 建立版面();
  void 建立明細規則();
  void 建立查詢();
  void 建立列印面板();
  void 選擇廠商();
  void 選擇業務();
  void 填入廠商();
  void 計算小計(int 列, int 欄, const QString& 文字);

  double 稅率_ = 0;
  bool 顯示中_ = false;  // a stored voucher is being put on screen
  qn::common::單號配發 單號_;
};

}  // namespace qn::expenses
