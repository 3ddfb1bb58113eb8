#pragma once
// frm統一發票明細: the period detail list for the tax return. Every booklet
// registered for the period (發票月份資料) is expanded number by number into
// this workstation's rows of 發票列印作業報表, each under the period of the
// run, with the invoice issued under the number or the blank marker, while
// the counters of every booklet (g發票統計陣列1 … 10) are counted; the rows
// then print through rpt統一發票明細, ten pages a booklet.

#include "common/criteriawindow.h"

class QLineEdit;

namespace qn::invoices {

// A report-criteria window (common/criteriawindow.h) of one box, the period.
class frm統一發票明細 : public qn::common::ReportCriteriaWindow {
 public:
  explicit frm統一發票明細(QWidget* parent = nullptr);

  QLineEdit* txt發票月份;

  // 0 the lines are there, 1 the period has no booklet, 9 failed (shown).
  int 產生統一發票明細資料();
  void 列印統一發票明細(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override;
};

}  // namespace qn::invoices
