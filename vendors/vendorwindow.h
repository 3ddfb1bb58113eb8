#pragma once
// frm廠商管理系統: the vendor master 廠商資料 in a record window without
// function keys. A change of code is carried into every table that stores
// it, and every update writes the short name again beside the code in the
// orders, delivery notes and registered purchase invoices; a vendor that a
// document still names cannot be deleted, and its payable months go with it.

#include <QStringList>

#include "common/recordwindow.h"

class QComboBox;
class QLineEdit;

namespace qn::vendors {

class frm廠商管理系統 : public qn::common::RecordWindow {
 public:
  explicit frm廠商管理系統(QWidget* parent = nullptr);

  // ---- The record panel, in tab order ------------------------------------------------
  QLineEdit* txt廠商代號;
  QLineEdit* txt廠商簡稱;
  QLineEdit* txt建檔日期;
  QLineEdit* txt廠商全銜;
  QLineEdit* txt付款方式;
  QLineEdit* txt負責人;
  QLineEdit* txt聯絡人;
  QLineEdit* txt發票稅率;
  QLineEdit* txt電話1;
  QLineEdit* txt電話2;
  QComboBox* cbo種類;  // Tag "-1": clearing and unlocking the window pass it over
  QLineEdit* txt行動電話;
  QLineEdit* txt傳真號碼;
  QLineEdit* txt統一編號;
  QLineEdit* txt性質;
  QLineEdit* txt月數;
  QLineEdit* txt通訊地址;
  QLineEdit* txt送貨地址1;
  QLineEdit* txt送貨地址2;
  QLineEdit* txt送貨地址3;
  QLineEdit* txtEMAIL;
  QLineEdit* txt備註;
  // The query panel's code list and kind list.
  QComboBox* cbo廠商代號;
  QComboBox* cbo種類查詢;

  // ---- Procedures ---------------------------------------------------------------------
  int 取得所有廠商代號() { return 取得所有代號(); }
  int 顯示廠商資料(const QString& code) { return 顯示資料(code); }
  void 儲存廠商資料() { 儲存資料(); }
  void 刪除廠商資料(const QString& code) { 刪除資料(code); }
  QString 取得廠商代號流水號() { return 取得代號流水號(); }
  QueryStatement 產生廠商查詢語法() { return 產生查詢語法(); }
  void 列印廠商報表();

  void 查詢資料() override;

 protected:
  bool 檢核資料() override;
  void 填入預設值() override;
};

}  // namespace qn::vendors
