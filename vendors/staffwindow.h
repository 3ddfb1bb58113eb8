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
};

}  // namespace qn::vendors
