#pragma once
// Writing money off against billing months: what the receipts of customers
// and the payments to vendors share.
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
//  - 重設帳款 zeroes the ledger while no document is stored at all.
//  - 沖帳明細 holds the rules of the write-off grid: the month and the three
//    fetched amounts take nothing, 本次沖帳 and 折讓金額 digits only, a finished
//    amount a whole number cut to ten characters, the batch write-off and
//    the sum of 本次沖帳. Columns are found by their headings.

#include <QString>
#include <functional>

#include "common/documentwindow.h"
#include "platform/db/db.h"

namespace qn::grid {
class SheetGrid;
}

namespace qn::common {

struct 帳款帳簿 {
  QString 表格;    // "廠商帳款"
  QString 對象欄;  // "廠商代號": in the ledger and in the document's header
  QString 金額欄;  // "已付金額"
};

// Moves the ledger from `原單` (nullptr for a new document) to `新單`
// (nullptr after a delete), on `c` inside the caller's transaction: each
// month's amount changes by Σ(本次沖帳 + 折讓金額) of the new document's
// lines of that party and month less the same of the old one's; a month
// without a ledger row gets one holding the change.
void 帳款過帳(db::Connection& c, const 帳款帳簿& 帳簿, const DocumentWindow::單據* 原單,
              const DocumentWindow::單據* 新單);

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
  void 按鍵按下(int& 按鍵);
  void 結束編輯(qn::grid::SheetGrid::EditEnd& e);

 private:
  DocumentWindow& w_;
  qn::grid::SheetGrid& g_;
  QString 未欄_;
};

}  // namespace qn::common
