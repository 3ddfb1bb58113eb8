#pragma once
// frm未完工明細表: the four order-status lists, one criteria window that
// prints the list named by g報表名稱 (its caption follows it):
//   "已完工未批價明細"  finished orders not yet priced     rpt已完工未批價明細表
//   "已完工未送貨明細"  finished orders not yet delivered  rpt已完工未送貨明細表
//   "未完工明細表"      unfinished orders                  rpt未完工明細表
//   "完工明細表"        finished orders                    rpt完工明細表
// The criteria: the order-date range (this month by default) and the
// customer range (the first and the last customer). All four read the saved
// query 訂單明細表, ordered by customer and order number.

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::pricing {

// The statement of the list named `報表名稱` from g列印日期起, g列印日期迄,
// g列印起 and g列印迄; throws report::Error for a name of no list.
common::範圍語法 訂單狀況語法(const QString& 報表名稱);
// The layout of that list (it reads the module variables as it is made).
std::unique_ptr<report::Report> 建立訂單狀況報表(const QString& 報表名稱);

class frm未完工明細表 : public common::ReportCriteriaWindow {
 public:
  explicit frm未完工明細表(QWidget* parent = nullptr);

  QLineEdit* txt訂單日期_起;
  QLineEdit* txt訂單日期_末;
  std::array<QLineEdit*, 2> txt客戶代號{};
  std::array<QLabel*, 2> lbl客戶簡稱{};

  // Prints (預覽 false) or previews the list g報表名稱 names.
  void 列印訂單狀況明細表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印訂單狀況明細表(預覽); }
};

}  // namespace qn::pricing
