#pragma once
// frm物料入庫作業 and frm物料出庫作業: the material receipts and issues, twins
// on the document window without lines. One movement is one row of
// 物料入庫 or 物料出庫; its save or delete moves the material's balance in
// the same transaction, reversing the movement as it was stored (read inside
// the transaction, and only while it is still stored), never what the window
// loaded. The number is this month's next (YYYMM + 4 digits), proposed when
// a new movement starts and issued anew inside the save when another
// workstation took it meanwhile; the movement saved then stays on screen, in
// 修改. An issue that belongs to an order (訂單單號) can be neither changed
// nor deleted here.
//
// The second toolbar opens the order window (first right of 訂單作業) and the
// material master (under the right the main window opens it with) modally.

#include <QString>

#include "common/documentnumber.h"
#include "common/documentwindow.h"
#include "stock/movementstore.h"

class QLineEdit;
class QPushButton;
class QToolBar;

namespace qn::stock {

class 物料異動視窗 : public qn::common::DocumentWindow {
 public:
  物料異動視窗(const 異動種類& 種類, QWidget* parent = nullptr);

  const 異動種類& 種類() const { return 種類_; }

  // ---- The record panel, in tab order ---------------------------------------------------
  QLineEdit* txt代號;       // txt入庫代號 / txt出庫代號
  QLineEdit* txt日期;
  QLineEdit* txt物料代號;
  QPushButton* scmd物料代號;
  QLineEdit* txt物料名稱;
  QLineEdit* txt上光種類;
  QLineEdit* txt寬度;
  QLineEdit* txt數量;       // txt入庫數量 / txt出庫數量
  QLineEdit* txt訂單單號 = nullptr;  // issues only
  QLineEdit* txt備註;
  QToolBar* Toolbar2;

  // The month's next number on a connection of its own; "" after a failure (shown).
  QString 取得代號流水號();
  // Enter in the material box: the material whose code or name is the text,
  // else the look-up with the text; the four boxes take the choice (all
  // empty when none was made) and the focus goes to the quantity.
  void 物料代號按下Enter();
  // The button beside the box: the look-up of every material; a choice fills the four boxes.
  void 開啟物料輔助視窗();
  void 工具列2按下(const QString& 鍵);

  void 新增資料() override;
  void 刪除資料(const QString& key) override;
  void 移動(const QString& 方向) override;
  void 設定查詢條件(int index) override;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) override;

 private:
  // 物料名稱, 上光種類, 寬度 (and 訂單單號) are filled from elsewhere only.
  void 設定唯讀欄位組();
  bool 有訂單() const;
  void 填入物料();

  const 異動種類& 種類_;
  qn::common::單號配發 單號_;
};

class frm物料入庫作業 : public 物料異動視窗 {
 public:
  explicit frm物料入庫作業(QWidget* parent = nullptr) : 物料異動視窗(入庫種類(), parent) {}
};

class frm物料出庫作業 : public 物料異動視窗 {
 public:
  explicit frm物料出庫作業(QWidget* parent = nullptr) : 物料異動視窗(出庫種類(), parent) {}
};

}  // namespace qn::stock
