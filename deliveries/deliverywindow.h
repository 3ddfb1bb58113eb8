#pragma once
// frm送貨作業系統: delivery notes, one row of 送貨資料 with its lines in
// 送貨明細, kept in a document window. What is the delivery window's own:
//  - it opens in 新增 on an empty note; the number may stay empty (marked
//    light orange), and the save issues the month's next number inside its
//    transaction; "edit" always opens on the newest note;
//  - the header's customer (only customers with undelivered orders are
//    offered), destination (a vendor, downstream firms offered) and driver,
//    each by exact code or name and Enter, or through the button beside it;
//  - the line grid: an undelivered order of the note's customer typed or
//    picked into a row fills its product columns and makes the order's
//    vendor the destination; quantities rounded to two decimals, the billed
//    quantity defaulting to the finished one; 車別 from the pick list; the
//    operator (領機) by exact code or name or the staff look-up;
//  - lines without a finished quantity are not stored: the save names the
//    rows that name an order and asks first, and a note saved without any
//    delivered order says so; a line with a quantity must name an order;
//  - the save posts the note as stored (deliveries/posting.h): inside its
//    transaction the stored lines of an edited note are reversed first, then
//    the new lines mark their orders delivered, price them and open the
//    customer's receivable month; an order twice on the note, of another
//    customer or delivered on another note is refused, naming it;
//  - the query over notes and their lines by one of five conditions, and the
//    print panel of the delivery-note printouts (deliveries/printing.h).

#include <QString>

#include "common/documentnumber.h"
#include "common/documentwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::deliveries {

class frm送貨作業系統 : public qn::common::DocumentWindow {
 public:
  explicit frm送貨作業系統(QWidget* parent = nullptr);

  // ---- The record panel ------------------------------------------------------------------
  QLineEdit* txt送貨單號;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;
  QLabel* lbl客戶簡稱;
  QLineEdit* txt送貨日期;
  QLineEdit* txt廠商簡稱;
  QPushButton* scmd送貨地址;
  QLabel* lbl廠商地址;
  QLineEdit* txt聯絡電話;
  QLineEdit* txt備註1;
  QLineEdit* txt備註2;
  QLineEdit* txt送貨司機;
  QPushButton* scmd送貨司機;
  // Never shown: the chosen destination's code and phone, the driver's code.
  QLineEdit* txt廠商代號;
  QLineEdit* txt廠商電話;
  QLineEdit* txt送貨司機代號;
  QPushButton* scmd輔助;  // 輔助(F9), beside the line grid
  qn::common::RecordPrintPanel* 列印面板_送貨 = nullptr;

  // ---- Procedures --------------------------------------------------------------------------
  int 取得所有送貨單號() { return 取得所有代號(); }
  int 顯示送貨資料(const QString& 單號) { return 顯示資料(單號); }
  void 儲存送貨資料() { 儲存資料(); }
  void 刪除送貨資料(const QString& 單號) { 刪除資料(單號); }
  // The month's next number, on a connection of its own; "" after a failure
  // (shown under "取得送貨單號流水號錯誤").
  QString 取得送貨單號流水號();
  // The undelivered order of that number of the note's customer
  // (g輔助視窗結果, the order picker's twelve values); true when found.
  bool 依訂單單號取得訂單資料(const QString& 單號);
  // The print panel's choice printed or previewed.
  void 列印送貨單(bool 預覽);

  void 新增資料() override;
  void 修改資料() override;
  void 查詢資料() override;
  void 設定查詢條件(int index) override;

 protected:
  // The pick lists, then the newest number and a new note.
  void 首次啟動() override;
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  bool 存檔前檢核(const QString& 標題) override;
  bool 計入明細(const 明細資料& 明細) const override;
  void 沖銷單據(db::Connection& c, const 單據& 原單) override;
  void 過帳單據(db::Connection& c, const 單據& 新單) override;
  // The saved text, saying so when the note holds no delivered order.
  QString 存檔完畢訊息(bool 修改) const override;
  // F9 in the order or operator column: its look-up.
  void 明細查詢(int 列, int 欄) override;

 private:
  void 連結表頭();
  void 連結明細();
  void 建立查詢();
  // The firm now in g輔助視窗結果 as the destination.
  void 填入送貨地址();
  // The order in g輔助視窗結果 into row `列`: its product columns, and its
  // vendor as the note's destination.
  void 填入訂單(int 列);
  // A finished edit of the order or the operator column: look-ups.
  void 檢核明細輸入(qn::grid::SheetGrid::EditEnd& e);
  void 明細列規則();

  qn::common::單號配發 單號_;
  int 送貨列數_ = 0;  // the lines the save in progress stores  // the month's next number, issued by the save
};

}  // namespace qn::deliveries
