#pragma once
// The four layouts of the pre-printed invoice form: a narrow form on a sheet
// of 8.5 × 5.5 inches (12240 × 7920 twips) placed at the top and left margins
// of the print settings, four item rows a form. Each is fed an array (by
// position, then row) of the print rows of 發票列印作業查詢, every invoice
// padded with blank rows to a multiple of four:
//   0 發票號碼, 1 建檔日期, 2 建檔時間, 4 客戶全銜, 5 the buyer's 統一編號,
//   6 課稅別, 7-10 發票品名, 數量, 單價, 金額, 11-13 備註1-3, 14-16 合計, 稅額, 總計.
// The heading repeats the seller (g公司名稱, g公司地址, g公司電話,
// g公司統一編號) and the invoice; each row prints its item, a blank row no
// captions; the fourth row of a form carries the remarks and the totals,
// and a new form begins after it unless it is the last row (the array
// report's pages of common/arrayreport.h).
//
//   rpt發票列印作業       first format, the company name on one line
//   rpt發票列印作業1      first format, the name on two lines (20 characters or more)
//   rpt發票列印作業_xp    second format ("Win XP"), one line
//   rpt發票列印作業1_xp   second format, two lines

#include <memory>

#include "common/arrayreport.h"

namespace qn::invoices {

// Four rows a form (the array report's pages), the fourth row of a form taller.
class 發票格式 : public qn::common::陣列報表 {
 public:
  發票格式(bool 第二格式, bool 兩行名稱);

  // A margin of the settings as twips: the text's number, `預設` when it is
  // empty or no number.
  static int 邊界(const QString& 文字, int 預設);

 protected:
  void 填入資料列(int 列) override;

 private:
  bool 第二格式_;
  qn::report::Control* fld公司名稱;
  qn::report::Control* fld公司地址;
  qn::report::Control* fld統一編號;
  qn::report::Control* fld電話;
  qn::report::Control* fld建檔日期;
  qn::report::Control* fld建檔時間;
  qn::report::Control* fld客戶統一編號;
  qn::report::Control* fld課稅別;
  qn::report::Control* fld客戶全銜;
};

class rpt發票列印作業 : public 發票格式 {
 public:
  rpt發票列印作業() : 發票格式(false, false) {}
};
class rpt發票列印作業1 : public 發票格式 {
 public:
  rpt發票列印作業1() : 發票格式(false, true) {}
};
class rpt發票列印作業_xp : public 發票格式 {
 public:
  rpt發票列印作業_xp() : 發票格式(true, false) {}
};
class rpt發票列印作業1_xp : public 發票格式 {
 public:
  rpt發票列印作業1_xp() : 發票格式(true, true) {}
};

// The layout of a run: the second format when 作業系統 is "2", the two-line
// name when the company name has 20 characters or more. Before a two-line
// layout the name becomes its first 19 characters, a blank and the rest.
std::unique_ptr<發票格式> 選擇發票格式(const QString& 作業系統, QString& 公司名稱);

}  // namespace qn::invoices
