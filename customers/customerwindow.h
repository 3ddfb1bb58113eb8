#pragma once
// frm客戶管理系統: the customer master 客戶資料, kept in a record window.

#include <QStringList>

#include "common/recordwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::customers {

class frm客戶管理系統 : public qn::common::RecordWindow {
 public:
  explicit frm客戶管理系統(QWidget* parent = nullptr);

  // ---- The record panel, in tab order (its field table is in the .cpp) ------------------
  QLineEdit* txt客戶代號;
  QLineEdit* txt客戶簡稱;
  QLineEdit* txt建檔日期;
  QLineEdit* txt客戶全銜;
  QLineEdit* txt收款方式;
  QLineEdit* txt負責人;
  QLineEdit* txt聯絡人;
  QLineEdit* txt發票稅率;
  QLineEdit* txt電話1;
  QLineEdit* txt電話2;
  QLineEdit* txt結帳日;
  QLineEdit* txt行動電話;
  QLineEdit* txt傳真號碼;
  QLineEdit* txt統一編號;
  QLineEdit* txt通訊地址;
  QLineEdit* txt送貨地址1;
  QLineEdit* txt送貨地址2;
  QLineEdit* txt送貨地址3;
  QLineEdit* txt發票抬頭;
  QLineEdit* txt備註;
  QLineEdit* txt版費;
  QLineEdit* txt全紙價格;  // never shown: a stored price is carried through every save
  // The query panel's code list.
  QComboBox* cbo客戶代號;
  // The print panel: the list, the card and the two name strips.
  qn::common::RecordPrintPanel* 列印面板_客戶;

  // ---- Procedures ---------------------------------------------------------------------
  int 取得所有客戶代號() { return 取得所有代號(); }
  int 顯示客戶資料(const QString& code) { return 顯示資料(code); }
  void 儲存客戶資料() { 儲存資料(); }
  void 刪除客戶資料(const QString& code) { 刪除資料(code); }
  QString 取得客戶代號流水號() { return 取得代號流水號(); }
  int 取得所有客戶代號資料(QComboBox* list);
  QueryStatement 產生客戶查詢語法() { return 產生查詢語法(); }
  void 列印客戶報表();

};

}  // namespace qn::customers
