#pragma once
// frm訂單一覽表: the orders of an order-date range, narrowed by customer,
// coating size, coating kind and product name (each "contains"), ordered by
// order number, with finished and billed quantity, unit price and amount,
// printed by rpt訂單一覽表 from the saved query 訂單明細表.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::pricing {

// The statement from g列印日期起, g列印日期迄, g列印起 (customer),
// g列印上光尺寸, g列印上光種類 and g列印品名.
common::範圍語法 訂單一覽表語法();
std::unique_ptr<report::Report> 建立訂單一覽表();

class frm訂單一覽表 : public common::ReportCriteriaWindow {
 public:
  explicit frm訂單一覽表(QWidget* parent = nullptr);

  QLineEdit* txt客戶代號;  // txt客戶代號(0)
  QLabel* lbl客戶簡稱;     // lbl客戶簡稱(0)
  QPushButton* scmd客戶代號;
  QComboBox* cbo上光尺寸;
  QComboBox* cbo上光種類;
  QLineEdit* txt品名;
  QLineEdit* txt訂單日期_起;
  QLineEdit* txt訂單日期_末;

  void 列印訂單一覽表();

 protected:
  void 列印資料(bool) override { 列印訂單一覽表(); }
};

}  // namespace qn::pricing
