#pragma once
// frm比重統計表: how the priced work of a period spreads over the coating
// sizes ("尺寸比重統計表") or kinds ("種類比重統計表", as g報表名稱 says): per
// size or kind the summed finished quantity and amount of the pricing lines,
// the largest amount first, with the totals. The period is a range of
// billing months (訂單送貨.請款年月) or of order dates (訂單作業.訂單日期),
// chosen by the options sopt日期(0) and sopt日期(1).

#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <memory>

#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::pricing {

// The statement of the report `報表名稱` over g列印日期起 … g列印日期迄 of
// billing months (請款年月 true) or order dates; throws report::Error for a
// name of neither report.
common::範圍語法 比重統計語法(const QString& 報表名稱, bool 請款年月);
std::unique_ptr<report::Report> 建立比重統計報表(const QString& 報表名稱, bool 請款年月);

class frm比重統計表 : public common::ReportCriteriaWindow {
 public:
  explicit frm比重統計表(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> sopt日期{};
  QLineEdit* txt年月_起;
  QLineEdit* txt年月_末;
  QLineEdit* txt日期_起;
  QLineEdit* txt日期_末;

  void 列印比重統計表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印比重統計表(預覽); }
};

}  // namespace qn::pricing
