#pragma once
// Writing money off against billing months: what the receipts of customers
// and the payments to vendors share, down to the window both configure.
//
// A write-off document (a receipt, a payment) holds a header with the party
// (客戶代號, 廠商代號) and lines per billing month with 本次沖帳 (the money
// set against the month) and 折讓金額 (an allowance granted on it). A ledger
// (客戶帳款, 廠商帳款) keeps per party and month the amount written off so far
// (已收金額, 已付金額): the sum of 本次沖帳 + 折讓金額 over the documents' lines.
//
//  - 帳款過帳 keeps that sum inside a save's or a delete's transaction, by the
//    difference between the document as it was stored and as it is stored
//    now, both read inside the transaction (never the copies the window
//    loaded); a month without a ledger row gets one.
//  - 未銷月份篩選 picks one party's open months out of the ledger's months,
//    as the write-off grid takes them.
//  - 重設帳款 zeroes the ledger while no document is stored at all.
//  - 沖帳明細 holds the rules of the write-off grid: the month and the three
//    fetched amounts take nothing, 本次沖帳 and 折讓金額 digits only, a finished
//    amount a whole number cut to ten characters, the batch write-off and
//    the sum of 本次沖帳. Columns are found by their headings.
//  - 沖帳單據視窗 is the write-off document window: the header's party code
//    box (a code box of the field table) with its name beside it, the date,
//    cheque and cash, the billing month and the totals; the write-off grid
//    with 確定 (the party's open months) and 整批銷帳 beside it; the day's
//    numbers; 合計 (cheque + cash) and 未銷 (合計 − Σ本次沖帳); the checks of a
//    save and the lines it stores; the ledger reset while no document is
//    stored; the query's span of dates. A window configures it (沖帳設定)
//    and adds what is its own.
// The ledger's statements (帳款過帳, 未銷月份篩選, the reset's and the read of
// the party's name) are in writeoffstore.h.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/documentnumber.h"
#include "common/documentwindow.h"
#include "common/writeoffstore.h"
#include "platform/db/db.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::grid {
class SheetGrid;
}

namespace qn::common {

// Sets every amount of the ledger to 0 while `單據表` holds no row, in one
// transaction on a connection of its own, so a document another workstation
// committed after the caller's read is never wiped. A failure is shown under "錯誤".
void 重設帳款(const 帳款帳簿& 帳簿, const QString& 單據表);

// The write-off grid's nine stored columns, widths in characters of the
// grid's font: 請款年月 (headed `月標題`), the three fetched amounts (their headings given:
// 應付金額, 已付金額, 未付金額 …), 本次沖帳, 折讓金額 and the hidden 原資料,
// 原本次沖帳, 原折讓金額; `總欄數` hidden columns in all.
DocumentWindow::明細設定 沖帳明細規格(const QString& 表格, const QString& 月標題, const QString& 應欄, const QString& 已欄,
                                     const QString& 未欄, int 總欄數);

class 沖帳明細 {
 public:
  // Installs the rules on the document window's grid; `未欄` is the heading
  // of the open amount the batch write-off spreads over.
  沖帳明細(DocumentWindow& 視窗, const QString& 未欄);

  static constexpr int k金額位數 = 10;

  // After every change of the cells' values while not suspended.
  std::function<void()> 變更;
  // Set while a stored document is put on screen: no recount meanwhile.
  bool 暫停 = false;

  int 欄(const QString& 標題) const;
  // A cell's numeric value (an empty or non-numeric text counts 0).
  double 數值(int 列, int 欄) const;
  // The sum of a column over rows 1 … n.
  double 合計(const QString& 標題) const;
  // Spreads `總額` over rows 1 … n from the top: each line's 本次沖帳 becomes
  // its open amount, at most what is left; 折讓金額 becomes 0; a negative open
  // amount adds to what is left. Nothing changes when `總額` is 0.
  void 整批銷帳(double 總額);

  // The grid's events, as the window's keys reach them.
  void 按鍵(int& 字元);
  // A piece: taken whole where the keys are (an amount of a row in use,
  // digits only), else refused.
  bool 插入(QString& 文字);
  void 按鍵按下(int& 按鍵);
  void 結束編輯(qn::grid::SheetGrid::EditEnd& e);

 private:
  // The current cell is an amount the clerk types (本次沖帳, 折讓金額) of a row in use.
  bool 金額格() const;
  DocumentWindow& w_;
  qn::grid::SheetGrid& g_;
  QString 未欄_;
};

// ---- The write-off document window -------------------------------------------------------

// What a write-off document window is made of. Its field table holds the
// boxes it hands over (沖帳方塊); the party box is a code box (控制項::代號)
// whose label is the party's name label, and the party box and 請款年月 are
// read-only while a stored document is shown (唯讀::顯示時).
struct 沖帳設定 {
  帳款帳簿 帳簿;          // the ledger; 帳簿.對象欄 is the party's column in the header too
  QString 對象表;         // "廠商資料": the party's master
  QString 簡稱欄;         // "廠商簡稱": its short name, shown beside the party box
  QString 對象名稱;       // "廠商": as the checks name it
  // A document whose party is gone from the master is not shown (true), or
  // shown with no name beside its party (false).
  bool 須有對象 = false;
  // The grid: its table, the month's heading and the three fetched amounts'.
  QString 明細表格, 月標題, 應欄, 已欄, 未欄;
  int 總欄數 = 0;
  // The day's next number on the caller's connection (YYYMMDD + 3 digits),
  // proposed as a document starts; its failure is shown under 單號錯誤標題.
  std::function<QString(db::Connection&)> 下一號;
  QString 單號錯誤標題;
  // 確定: the party's open months (請款年月, the three amounts), the billing
  // month's only when one is typed; a failure is shown under 讀取錯誤標題.
  std::function<db::RecordArray(db::Connection&, const QString& 對象, const QString& 請款年月)> 未銷月份;
  QString 讀取錯誤標題;
  // The query option whose condition starts at this month.
  int 本月選項 = 0;
  // 輔助(F9) and 明細刪除 (which removes nothing) beside 確定 and 整批銷帳.
  bool 輔助按鈕 = false;
};

// The controls of its field table a write-off document window works with,
// handed over once the window's members hold them.
struct 沖帳方塊 {
  QLineEdit& 對象框;    // the party's code box
  QLabel& 對象標籤;     // the party's name beside it
  QLineEdit& 日期框;
  QLineEdit& 請款年月框;
  QLineEdit& 支票金額框;
  QLineEdit& 現金框;
  QLabel& 合計標籤;     // cheque + cash
  QLabel& 未銷標籤;     // 合計 − Σ本次沖帳
};

class 沖帳單據視窗 : public DocumentWindow {
 public:
  // The window's constructor hands its boxes over (連結沖帳方塊) once its
  // members hold them, before anything else uses them.
  沖帳單據視窗(Settings s, 沖帳設定 設定, QWidget* parent = nullptr);
  ~沖帳單據視窗() override;

  // Beside the write-off grid.
  QPushButton* scmd確定請款年月 = nullptr;  // 確定
  QPushButton* scmd整批銷帳 = nullptr;
  QPushButton* scmd輔助 = nullptr;          // 輔助(F9), where configured

  // 確定: the party's open months (the billing month's only, when one is typed).
  void 取得未銷帳明細資料();
  // 整批銷帳: 合計 spread over the months, oldest first.
  void 整批銷帳();
  // 未銷 = 合計 − Σ本次沖帳 (an allowance is written off without money);
  // after a change of the cheque amount or the cash (`金額變更`) 合計 is
  // first made their sum, else the grid's own totals follow (明細合計).
  // Nothing while a stored document is put on screen.
  void 計算未銷(bool 金額變更 = false);
  // Rows 1 … n of the grid are the document's lines.
  short 資料列數() { return 明細().資料列數; }
  沖帳明細& 沖帳() { return *沖帳_; }
  // Today's next number on a connection of its own; "" after a failure.
  QString 取得單號流水號() { return 單號_.流水號(); }

  void 新增資料() override;
  // With no document stored nothing has been written off: entering 修改
  // then zeroes the ledger.
  int 取得所有代號() override;
  // An option: its caption and limit, the dates from the first of the month
  // sixty days back to the end of this month (shown for the first three
  // options only); the billing month's option starts at this month.
  void 設定查詢條件(int index) override;

 protected:
  // A stored document keeps its number, party and billing month; its totals
  // show as stored.
  bool 讀取資料(db::Connection& c, const QString& key) override;
  // The number, the party and the date are required, the date a valid one;
  // a party never confirmed is dropped first.
  bool 檢核資料() override;
  // Every line stored is marked "Y" and carries the amounts it posts.
  void 整理存檔明細(QList<明細資料>& 明細) override;
  // After the grid changed (not after a change of the money): totals of the
  // window's own over the lines. Nothing by default.
  virtual void 明細合計() {}
  // A stored document's lines are on the grid (no recount meanwhile).
  virtual void 顯示明細後() {}

  const 沖帳設定& 沖帳規格() const { return 設定_; }
  qn::common::單號配發& 單號() { return 單號_; }
  // Takes the window's boxes: the date box is the first box of a new
  // document; a change of the party empties the lines, a change of the
  // cheque amount or the cash recounts 合計 and 未銷.
  void 連結沖帳方塊(const 沖帳方塊& boxes);

  QLineEdit* 對象框_ = nullptr;
  QLabel* 對象標籤_ = nullptr;
  QLineEdit* 日期框_ = nullptr;
  QLineEdit* 請款年月框_ = nullptr;
  QLabel* 合計標籤_ = nullptr;
  QLabel* 未銷標籤_ = nullptr;
  QLineEdit* 支票金額框_ = nullptr;
  QLineEdit* 現金框_ = nullptr;

 private:
  void 對象變更();

  沖帳設定 設定_;
  單號配發 單號_;
  std::unique_ptr<沖帳明細> 沖帳_;
};

}  // namespace qn::common
