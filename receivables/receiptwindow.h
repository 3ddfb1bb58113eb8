#pragma once
// frm收款銷帳作業: customer receipts (收款銷帳資料) with their write-off lines
// (收款銷帳明細), kept in the write-off document window (common/writeoff.h)
// in its key-set form (the receipt numbers read once; the status bar shows
// position and count).
//
// A receipt is cash and at most one cheque paid into one of the shop's bank
// accounts (入帳銀行, by the account's name), written off against the
// customer's open billing months in the nine-column grid:
//   1 請款年月  2 應收金額  3 已收金額  4 未收金額  5 本次沖帳  6 折讓金額
//   7 原資料    8 原本次沖帳 9 原折讓金額   (7 to 9 hidden: the line as stored)
// The clerk types only 本次沖帳 and 折讓金額 (whole numbers) in the months the
// 確定 button loaded; 整批銷帳 spreads the money over the months, oldest
// first. The save stores the receipt and its lines and, in the same
// transaction, moves the ledger 客戶帳款.已收金額 and the bank balance by the
// difference between the receipt as stored before and as stored now (read
// inside the transaction), and adds a new cheque bank to the pick list.

#include <QString>

#include "common/writeoff.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::receivables {

class 收款列印面板;

class frm收款銷帳作業 : public qn::common::沖帳單據視窗 {
 public:
  explicit frm收款銷帳作業(QWidget* parent = nullptr);

  // ---- The record panel, in tab order -----------------------------------------------
  QLineEdit* txt銷帳單號;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;
  QLabel* lbl客戶簡稱;
  QLineEdit* txt日期;
  QLineEdit* txt票面銀行;
  QPushButton* scmd票面銀行;
  QLineEdit* txt支票號碼;
  QLineEdit* txt支票金額;
  QLineEdit* txt現金;
  QLineEdit* txt備註;
  QLineEdit* txt到期日;
  QLineEdit* txt請款年月;
  QLineEdit* txt入帳銀行;
  QPushButton* scmd入帳銀行;
  QLabel* lbl合計;
  QLabel* lbl收款未銷;
  QLabel* lbl未收總計;
  // Beside the write-off grid: scmd確定請款年月 (確定), scmd整批銷帳, scmd輔助
  // (輔助(F9)) and cmd刪除 ("明細刪除", which removes nothing: a receipt's months stay).
  收款列印面板* 列印面板_收款;

  // ---- Procedures ----------------------------------------------------------------------
  int 取得所有銷帳單號() { return 取得所有代號(); }
  int 顯示收款銷帳資料(const QString& 單號) { return 顯示資料(單號); }
  void 儲存收款銷帳資料() { 儲存資料(); }
  void 刪除收款銷帳資料(const QString& 單號) { 刪除資料(單號); }
  // The day's next number on a connection of its own; "" after a failure
  // (shown under "取得銷帳單號流水號錯誤").
  QString 取得銷帳單號流水號() { return 取得單號流水號(); }
  // 確定: the customer's open months (the billing month's only, when one is typed).
  void 依客戶與請款年月取得未銷帳明細資料() { 取得未銷帳明細資料(); }

  void 新增資料() override;

 protected:
  bool 檢核資料() override;
  // 未收總計: what the months still owe after the write-off.
  void 明細合計() override;
  void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) override;

 private:
  void 檢核支票號碼();
};

}  // namespace qn::receivables
