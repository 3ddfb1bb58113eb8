#pragma once
// frm資金預估表: the cash forecast at a cut-off date, a report-criteria
// window with the one date box txt傳票日期 (today when the window opens).
// 列印 and 預覽列印 check the date ("「傳票日期」日期輸入錯誤!"), then compute
// the forecast once, before any layout is made: a computation that fails is
// shown and nothing is printed; all three figures exactly 0 say
// "查無任何資料!"; otherwise the layout prints the figures of that very
// computation.

#include "common/criteriawindow.h"
#include "finance/forecaststore.h"

class QLineEdit;

namespace qn::finance {

class frm資金預估表 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm資金預估表(QWidget* parent = nullptr);
  QLineEdit* txt傳票日期;

  // The forecast at g列印日期起, computed and printed (preview: true).
  void 列印資金預估表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override;
};

}  // namespace qn::finance
