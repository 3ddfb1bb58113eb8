#pragma once
// frm產能產量總表: what each machine class and operator completed in a range
// of completion dates, from the saved query 產能產量明細表. g報表名稱 picks
// the report (and the caption): "產能產量明細表" lists every job (by machine
// class, operator code, order number); any other name prints the summary,
// one line per machine class, operator code and name with the summed
// quantity and amount. The machine box (pick list "I-車別") and the operator
// box narrow the rows by "contains".

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::pricing {

// The statement of the report `報表名稱` from g列印日期起, g列印日期迄,
// g列印起 (operator) and g列印迄 (machine class).
common::範圍語法 產能產量語法(const QString& 報表名稱);
std::unique_ptr<report::Report> 建立產能產量報表(const QString& 報表名稱);

class frm產能產量總表 : public common::ReportCriteriaWindow {
 public:
  explicit frm產能產量總表(QWidget* parent = nullptr);

  QComboBox* cbo車別;
  QLineEdit* txt領機人員;
  QPushButton* scmd領機人員;
  QLabel* lbl領機人員;
  QLineEdit* txt完工日期_起;
  QLineEdit* txt完工日期_末;

  void 列印產能產量表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印產能產量表(預覽); }
};

}  // namespace qn::pricing
