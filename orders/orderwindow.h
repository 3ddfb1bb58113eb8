#pragma once
// frm訂單作業系統: the orders, one row of 訂單作業 each, kept in a document
// window (header only; its pricing line and extra charges belong to the
// pricing window). What is the order window's own:
//  - it opens in 新增 on an empty order; the number may stay empty, and the
//    save issues the month's next number inside its transaction;
//  - four partner groups (customer, pick-up place, paper driver, delivery
//    destination): a code or name and Enter, or the button beside the box,
//    and a label that confirms the choice; a code without its label is
//    dropped by the save;
//  - the marks pricing and delivery notes own (送貨, 送貨狀態, 送貨日期,
//    完工日期, 完工數量, and the machine a delivery posts) are written by a
//    change only when the clerk changed them on screen, so marks posted since
//    the order was shown are never overwritten and stop no save;
//  - a priced order keeps its customer; a click into an empty completion
//    date puts today into it;
//  - a renumbered order takes its delivery lines, pricing line, extra
//    charges, material issues and schedule row with it, and its delivery
//    lines take its product fields on every save (the reference map);
//  - a delete is refused while delivery lines carry the order, and gives the
//    material it took back to the stock, as stored;
//  - the copy stores the order on screen under a new number and date,
//    unfinished, unpriced and undelivered;
//  - a second toolbar opens the neighbouring windows, each within the
//    user's rights; the copy and pricing need an order on screen;
//  - the query: one of seven conditions matched from the start of its
//    column, always within a range of order dates, optionally only the
//    orders not yet priced; the conditions of the last run come back each
//    time the query is entered, until 新增 or 修改 sets them to their defaults;
//  - the print panel prints work tickets on either paper.

#include <QHash>
#include <QString>

#include "common/documentnumber.h"
#include "common/documentwindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::orders {

class frm訂單作業系統 : public qn::common::DocumentWindow {
 public:
  explicit frm訂單作業系統(QWidget* parent = nullptr);

  // ---- The record panel ----------------------------------------------------------------
  QLineEdit* txt訂單單號;
  QLineEdit* txt訂單日期;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;
  QLabel* lbl客戶簡稱;
  QLineEdit* txt品名;
  QLineEdit* txt載紙月;
  QLineEdit* txt載紙日;
  QLineEdit* txt客戶單號;
  QComboBox* cbo上光尺寸;
  QComboBox* cbo上光種類;
  QLineEdit* txt載紙地點;
  QPushButton* scmd載紙地點;
  QLabel* lbl載紙地點;
  QComboBox* cbo上光面數;
  QComboBox* cbo機別;
  QLineEdit* txt載紙司機;
  QPushButton* scmd載紙司機;
  QLabel* lbl載紙司機;
  QLineEdit* txt進紙數量;
  QLineEdit* txt完工數量;  // always read-only
  QLineEdit* txt完工日期;
  QComboBox* cbo送貨狀態;
  QLineEdit* txt送貨日期;
  QLineEdit* txt廠商簡稱;
  QPushButton* scmd送貨地址;
  QLabel* lbl廠商地址;
  QPlainTextEdit* txt備註;
  // Never shown: they carry values between the display and the save, and
  // the pricing window reads and writes them.
  QLineEdit* txt廠商代號;
  QLineEdit* txt請款單號;
  QLineEdit* txt物料代號;
  QLineEdit* txt原出庫數量;
  QLineEdit* txt送貨;  // the priced mark: "V"
  QLabel* lbl金額;
  QLabel* lbl另計;
  QLabel* lbl經辦;
  QFrame* line送貨;    // the red bar of a priced order
  QToolBar* Toolbar2;

  // ---- The query panel: its own condition lists and the not-priced filter ---------
  QComboBox* cbo上光尺寸查詢;
  QComboBox* cbo上光種類查詢;
  QComboBox* cbo上光面數查詢;
  QCheckBox* chk未批價;
  QPushButton* cmd確定;  // runs the query with chk未批價 applied, that once

  // ---- The print panel: the work tickets ------------------------------------------------
  qn::common::RecordPrintPanel* 列印面板_工作單;

  // ---- Procedures ----------------------------------------------------------------------
  int 取得所有訂單單號() { return 取得所有代號(); }
  int 顯示訂單資料(const QString& 單號) { return 顯示資料(單號); }
  void 顯示金額(const QString& 單號);
  void 儲存訂單資料() { 儲存資料(); }
  void 刪除訂單資料(const QString& 單號) { 刪除資料(單號); }
  // The month's next number, on a connection of its own; "" after a failure
  // (shown under "取得訂單單號流水號錯誤").
  QString 取得訂單單號流水號();
  void 複製訂單();
  void 取得所有片語資料();
  // The customer's price list: g輔助視窗結果 position 0 its 客戶代號, 1 its
  // 客戶簡稱; empty when the customer has none or the read failed (shown).
  bool 依客戶代號取得單價資料(const QString& 客戶代號);
  // The work tickets of the print panel's range on the chosen paper, previewed
  // or printed as the button pressed last asks.
  void 列印工作單();
  // An order is on screen: the last display succeeded and nothing cleared it since.
  bool 訂單顯示中() const { return 訂單顯示中_; }
  // What the schedule board of this workstation just stored into orders (by
  // order number, the columns it wrote): the order on screen takes its own
  // into its boxes and counts them as shown, so its next save neither
  // undoes them nor is refused for them.
  void 排程已存(const QHash<QString, db::RecordArray>& 訂單);

  void 新增資料() override;
  void 修改資料() override;
  // The query mode: the conditions of the last run again, or their defaults
  // after 新增 or 修改; then the run.
  void 查詢資料() override;
  // An option chosen: its input, and the order dates from the first of the
  // month sixty days ago to the end of this month.
  void 設定查詢條件(int index) override;

 protected:
  // The pick lists and the sides, then the newest number and a new order.
  void 首次啟動() override;
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  // A renumbered order stays on screen under its new number.
  void 存檔完成(bool 修改, bool 改號) override { DocumentWindow::存檔完成(修改, false); }
  void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 檢核載紙日期();
  void 顯示金額標籤(db::Connection& c, const QString& 單號);
  void 送貨標記變更();
  void 工具列2按下(const QString& key);
  void 設定工具列2(bool 顯示中);
  void 建立查詢面板();
  void 建立列印面板();

  qn::common::單號配發 單號_;  // the month's next number, issued by the save
  bool 訂單顯示中_ = false;
  bool 未批價篩選_ = false;   // set by cmd確定, read by the next statement built
};

}  // namespace qn::orders
