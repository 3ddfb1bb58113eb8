#pragma once
// frm司機管理系統: the staff list 司機資料 (drivers, machine operators,
// salesmen) in a record window without function keys. Every update writes
// the staff member's code and name again into the documents that name him;
// a staff member that a document still names cannot be deleted.

#include <QList>
#include <QString>

#include "common/recordwindow.h"

class QComboBox;
class QLineEdit;

namespace qn::vendors {

class frm司機管理系統 : public qn::common::RecordWindow {
 public:
  explicit frm司機管理系統(QWidget* parent = nullptr);

  // ---- The record panel, in tab order ------------------------------------------------
  QLineEdit* txt司機代號;
  QLineEdit* txt司機名稱;
  QLineEdit* txt建檔日期;
  QLineEdit* txt身份證字號;
  QLineEdit* txt車號;
  QLineEdit* txt噸位;
  QLineEdit* txt聯絡電話;
  QLineEdit* txt行動電話;
  QLineEdit* txt通訊地址;
  QLineEdit* txt備註;
  // The query panel's code list.
  QComboBox* cbo司機代號;

  // ---- Procedures ---------------------------------------------------------------------
  int 取得所有司機代號() { return 取得所有代號(); }
  int 顯示司機資料(const QString& code) { return 顯示資料(code); }
  void 儲存司機資料() { 儲存資料(); }
  void 刪除司機資料(const QString& code) { 刪除資料(code); }
  QString 取得司機代號流水號() { return 取得代號流水號(); }
  QueryStatement 產生司機查詢語法() { return 產生查詢語法(); }
  void 列印司機報表();

  // A column of another table that stores a staff code, with the column
  // beside it that stores the name (empty when there is none).
  struct 參照欄位 {
    QString table;
    QString codeColumn;
    QString nameColumn;
  };
  // Rewritten by every update and searched by the delete, in this order.
  static const QList<參照欄位> k參照欄位;

 protected:
  bool 讀取資料(db::Connection& c, const QString& code) override;
  bool 檢核資料() override;
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) override;
  QList<qn::common::相依表格> 相依表格清單() const override;
  QString 刪除拒絕訊息() const override;
  void 填入預設值() override;

 private:
  void 建立畫面();
  QList<QLineEdit*> 欄位() const;
  db::Params 欄位值() const;
};

}  // namespace qn::vendors
