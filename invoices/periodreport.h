#pragma once
// rpt統一發票明細: the period detail list for the tax return,
// "營業人使用收銀機專用統一發票明細表", on A4: every number of every booklet of
// the period, 25 lines a page, ten pages a booklet. Fed an array (by field,
// then row) of the period's lines in booklet order, 250 a booklet:
//   0 發票號碼, 1 發票月份, 2 統一編號, 3 作廢, 4 課稅別, 5 稅額, 6 合計,
//   7 總計, 8 建檔日期 ("9999999": a number never issued), 9 the period of
//   the invoice itself (another period's invoice is remarked so).
// It reads the company heading g發票明細陣列 (fields 0 公司名稱, 2 統一編號,
// 4 稅藉編號 of row 0) and the booklet counters g發票統計陣列1 … 10. The 25th
// line of a page carries the page's counts and sums (本表合計: amounts added
// as stored, rounded when printed) beside those of its booklet (本月總計).

#include "platform/report/report.h"

namespace qn::invoices {

class rpt統一發票明細 : public qn::report::Report {
 public:
  rpt統一發票明細();

  static constexpr int k每頁列數 = 25;

 private:
  void 填入明細();
  // The page's counts: 應稅, 零稅率, 免稅, 作廢, 空白; sums: 總金額, 銷售額,
  // 稅額 (taxable), 零稅率銷售額, 免稅銷售額.
  double 本表[10] = {};
};

}  // namespace qn::invoices
