#pragma once
// frm付款銷帳作業: payments to vendors (付款銷帳資料) with their allocation
// lines (付款銷帳明細), kept in the write-off document window (common/writeoff.h).
//
// A payment is a cheque, cash or both, written off against the vendor's open
// billing months in the eleven-column allocation grid:
//   1 年月      2 應付金額  3 已付金額  4 未付金額  5 本次沖帳  6 折讓金額
//   7 原資料    8 原本次沖帳 9 原折讓金額 10 序     11 付款單號   (7 to 11 hidden)
// The clerk types only 本次沖帳 and 折讓金額 (whole numbers) in the months the
// 確定 button loaded; 整批銷帳 spreads the payment over the months, oldest
// first. The save stores the payment and its lines and, in the same
// transaction, moves the vendor ledger 廠商帳款.已付金額 by the difference
// between the payment as stored before and as stored now (read inside the
// transaction); the payment saved then stays on screen, in 修改. Its
// statements are in paymentstore.cpp and ledger.cpp.

#include <QString>

#include "common/writeoff.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::payables {

class 付款列印面板;

class frm付款銷帳作業 : public qn::common::沖帳單據視窗 {
 public:
  explicit frm付款銷帳作業(QWidget* parent = nullptr);
  ~frm付款銷帳作業() override;

  // ---- The record panel, in tab order -----------------------------------------------
  QLineEdit* txt付款單號;
  QLineEdit* txt廠商代號;
  QPushButton* scmd廠商代號;  // 廠商視窗
  QLabel* lbl廠商簡稱;
  QLineEdit* txt日期;
  QLineEdit* txt支票金額;
  QLineEdit* txt支票號碼;
  QLineEdit* txt到期日;
  QLineEdit* txt付款銀行;
  QPushButton* scmd付款銀行;  // 銀行視窗
  QLineEdit* txt現金;
  QLineEdit* txt請款年月;
  QLineEdit* txt備註;
  QLabel* lbl合計;
  QLabel* lbl付款未銷;
  // Beside the allocation grid: scmd確定請款年月 (確定) and scmd整批銷帳.
  付款列印面板* 列印面板_付款;

  // ---- Procedures ----------------------------------------------------------------------
  int 取得所有付款單號() { return 取得所有代號(); }
  int 顯示付款銷帳資料(const QString& 單號) { return 顯示資料(單號); }
  void 儲存付款銷帳資料() { 儲存資料(); }
  void 刪除付款銷帳資料(const QString& 單號) { 刪除資料(單號); }
  // Today's next number on a connection of its own; "" after a failure
  // (shown under "取得付款單號流水號錯誤").
  QString 取得付款單號流水號() { return 取得單號流水號(); }
  // 確定: the vendor's open months (the billing month's only, when one is typed).
  void 依廠商與請款年月取得未銷帳明細資料() { 取得未銷帳明細資料(); }
  // 付款未銷 = 合計 − Σ本次沖帳; after a change of the cheque amount or the
  // cash (`金額變更`) 合計 is first made their sum.
  void 計算付款未銷(bool 金額變更 = false) { 計算未銷(金額變更); }

 protected:
  // The hidden columns hold 序 and the number.
  void 顯示明細後() override;
  void 配發代號(db::Connection& c) override;
  void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) override;

 private:
  void 開啟銀行視窗();
};

}  // namespace qn::payables
