#pragma once
// rpt採購單_xp: the expense voucher "費用支出單", fed by the print array of
// 採購單查詢 (columns by position: 0 to 3 the company's name, address, phone
// and fax; 4 date, 5 voucher number, 6 vendor code, 7 vendor name, 8 its
// uniform number, 9 its address, 10 contact phone, 11 staff member, 12
// invoice number; 13 to 18 the line: item code, content, quantity, unit,
// unit price, amount; 19 to 21 the voucher's 合計, 稅額, 總計; 22 remark).
//
// One detail line per array row, a page every N rows (8 on the half-size
// form of 12240 × 7920 twips, 35 on the printer's A4). Every voucher comes
// padded to whole pages, so each page holds one voucher. The last row of a
// page is tall (1530 twips) and carries the totals box: on a voucher's last
// page its 項次 (lines counted), 數量合計 and the three totals, on the pages
// before it "續" "下" "頁". 頁次 counts the pages of each voucher. Without
// prices the unit prices, amounts and totals (and so the continuation mark)
// do not print.

#include <QString>

#include "common/arrayreport.h"
#include "expenses/voucherstore.h"

namespace qn::expenses {

class rpt採購單_xp : public qn::common::陣列報表 {
 public:
  explicit rpt採購單_xp(const 列印樣式& 樣式 = {});

  const 列印樣式& 樣式() const { return 樣式_; }

 protected:
  void 填入資料列(int 列) override;

 private:
  列印樣式 樣式_;
  qn::report::Control *fld公司名稱, *fld地址, *fld頁次, *fld送貨日期, *fld採購單號, *fld廠商代號, *fld廠商名稱,
      *fld統一編號, *fld送貨地址, *fld聯絡電話, *fld業務員, *fld發票號碼;
  qn::report::Control *fld材料名稱, *fld數量, *fld單位, *fld單價, *fld金額, *fld材料代號, *fld備註, *lbl產品項次,
      *lbl數量合計, *lbl合計, *lbl營業稅, *lbl總計;
  int 頁次 = 1;
  int 項次 = 0;
  double 數量合計 = 0;
};

}  // namespace qn::expenses
