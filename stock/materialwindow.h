#pragma once
// frm物料管理系統: the material master 物料資料 in a record window in its
// key-set form (the codes read once; the status bar shows "目前筆數" and
// "總筆數", "新增中..." while adding). A change of code is carried into the
// receipts, issues and orders that name it, and every edit save writes the
// name, coating kind and width again into the receipts and issues; a
// material that a receipt or issue names cannot be deleted. The balance is
// a running figure of the field table (欄位::累計): left as shown it is left
// to the movements; a count typed over it is stored as typed while the
// balance stands as shown, and refused like a stale screen once a movement
// elsewhere moved it.

#include <QString>
#include <array>

#include "common/printpanel.h"
#include "common/recordwindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qn::stock {

// The print panel: the code range, the name text and "庫存 < ０不印".
class 物料列印面板 : public qn::common::PrintPanel {
 public:
  explicit 物料列印面板(QWidget* parent = nullptr);
  std::array<QLineEdit*, 3> txt列印範圍{};  // from-code, to-code, name
  QCheckBox* schk條件設定;
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  void 列印物料庫存表(bool 預覽);
};

class frm物料管理系統 : public qn::common::RecordWindow {
 public:
  explicit frm物料管理系統(QWidget* parent = nullptr);

  QLineEdit* txt物料代號;
  QLineEdit* txt物料名稱;
  QComboBox* cbo上光種類;
  QLineEdit* txt寬度;
  QLineEdit* txt庫存;
  QLineEdit* txt說明;
  物料列印面板* 列印面板_物料;

  int 取得所有物料代號() { return 取得所有代號(); }
  int 顯示物料資料(const QString& code) { return 顯示資料(code); }
  void 儲存物料資料() { 儲存資料(); }
  void 刪除物料資料(const QString& code) { 刪除資料(code); }
  QString 取得物料代號流水號() { return 取得代號流水號(); }
  void 依類別取得片語資料(const QString& 類別, QComboBox* 方塊);

  void 新增資料() override;
  QueryStatement 產生查詢語法() override;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 顯示刪除拒絕() override;
};

}  // namespace qn::stock
