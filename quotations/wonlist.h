#pragma once
// The lists of won and not-won quotations: the criteria window frm報價明細表
// and the layout rpt報價明細表. g報表名稱 decides which list: exactly
// "已成交明細表" lists the won quotations (成交 "Y"), anything else (the menu
// sets "未成交明細表") those not won (成交 "N", empty or missing). Each lists
// the quotations of a range of dates and customers in number order, with the
// number listed and the sum of their agreed totals at the end.

#include <QWidget>
#include <array>

#include "common/rosterreport.h"
#include "platform/db/db.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace qn::quotations {

// The list's statement and its parameters, from g報表名稱, g列印日期起,
// g列印日期迄, g列印起 and g列印迄.
struct 明細表語法 {
  QString sql;
  db::Params params;
};
明細表語法 報價明細表語法();

class rpt報價明細表 : public qn::common::名冊報表 {
 public:
  rpt報價明細表();

 private:
  qn::report::Control* txt報價日期;
  qn::report::Control* txt成交單價;
};

class frm報價明細表 : public QWidget {
 public:
  explicit frm報價明細表(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QLineEdit* txt報價日期_起;
  QLineEdit* txt報價日期_末;
  std::array<QLineEdit*, 2> txt客戶代號{};
  std::array<QLabel*, 2> lbl客戶簡稱{};
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;
  QPushButton* ssc回前畫面_列印;

  // 0 loaded, 1 no customer, 9 failed (shown under "取得所有客戶資料錯誤").
  int 取得所有客戶資料();
  void 列印報價明細表(bool 預覽);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void 選擇客戶(int i);
  void 按下列印(bool 預覽);
  bool 首次啟動_ = true;
  db::RecordArray 客戶_;  // 客戶代號, 客戶簡稱 of every customer, by code
};

}  // namespace qn::quotations
