#pragma once
// frm自訂加項 / frm自訂減項: the names of the two custom pay additions
// (自訂加項.加項1, 加項2) or deductions (自訂減項.減項1, 減項2), one twin
// window for both. The names load at the first activation; a save (the
// toolbar's "儲存" or F8) replaces the table's row by one row of the two
// trimmed names, in one transaction, unless another workstation saved the
// names since they were shown (then nothing is written and the boxes keep
// what was typed). "還原" asks, then shows the names as stored now, what was
// typed given up. Esc and "離開" close the window.

#include <QWidget>
#include <array>

#include "common/transaction.h"
#include "personnel/employeestore.h"
#include "platform/db/db.h"

class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace qn::personnel {

class frm自訂項目 : public QWidget {
 public:
  // `減項`: the deductions' window, else the additions'.
  explicit frm自訂項目(bool 減項, QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QWidget* Picture1;
  std::array<QLabel*, 2> Label1{};
  std::array<QLineEdit*, 2> txt項目{};  // txt加項(0), (1) or txt減項(0), (1)
  QStatusBar* StatusBar1;

  // 取得加項名稱 / 取得減項名稱 and 儲存加項名稱 / 儲存減項名稱.
  void 取得名稱();
  void 儲存名稱();
  // 還原: "確定要還原此筆資料?" answered Yes reads the names again as
  // 取得名稱 does; the next save compares with them.
  void 還原名稱();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool 減項_;
  bool 首次_ = true;
  // The table as read when the names were shown, then as last saved.
  qn::common::整表資料 名稱列_{[this](db::Connection& c) { return 讀取自訂項目列(c, 減項_); }};
};

class frm自訂加項 : public frm自訂項目 {
 public:
  explicit frm自訂加項(QWidget* parent = nullptr) : frm自訂項目(false, parent) {}
};

class frm自訂減項 : public frm自訂項目 {
 public:
  explicit frm自訂減項(QWidget* parent = nullptr) : frm自訂項目(true, parent) {}
};

}  // namespace qn::personnel
