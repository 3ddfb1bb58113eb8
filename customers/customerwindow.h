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

  // ---- The record panel, in tab order ------------------------------------------------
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

  // Tables whose 客戶代號 a change of code rewrites, in this order; then, on
  // every save, code and short name in 客戶發票登錄, 單價資料 and 全紙價格資料.
  static const QStringList k改代號表格;
  static const QStringList k簡稱表格;
  // Tables that keep a customer from being deleted while they use its code.
  static const QStringList k相依表格;

 protected:
  bool 讀取資料(db::Connection& c, const QString& code) override;
  bool 檢核資料() override;
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) override;
  QList<qn::common::相依表格> 相依表格清單() const override;
  QString 刪除拒絕訊息() const override;
  int 刪除記錄(db::Connection& c, const QString& code) override;
  void 填入預設值() override;

 private:
  void 建立畫面();
  db::Params 欄位值() const;
};

}  // namespace qn::customers
