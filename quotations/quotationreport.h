#pragma once
// rpt報價單: the printed quotation for the customer. The company heading, the
// quotation's header data, its lines in a ruled table of 15 rows a page, and
// under the 15th row of every page the remark, the amount, the tax, the total
// "NT$ 1,050 元整" and the three signature boxes (主管, 審核, 業務). A quotation
// that goes on to another page shows "***********" for its amount and tax and
// "接  下  頁" for its total on every page but its last. No print date, no
// page number.
//
// The rows come as an array (`取得欲列印陣列資料`) read from the saved query
// 報價單查詢, by position 0 to 22, every quotation padded with blank rows to a
// multiple of 15, so that each begins on a page of its own.

#include "platform/db/db.h"
#include "platform/report/report.h"

namespace qn::quotations {

// Positions of the array's columns.
namespace 查詢欄 {
enum : int {
  公司名稱 = 0, 公司地址, 公司電話, 公司傳真, 客戶名稱, 報價單號, 報價日期, 印件名稱, 訂購數量, 成品規格, 成交單價,
  聯絡電話, 傳真電話, 內容, 規格, 數量, 單位, 單價, 金額, 備註, 合計, 稅額, 總計, 欄數
};
}

constexpr int k每頁列數 = 15;

class rpt報價單 : public qn::report::Report {
 public:
  rpt報價單();
  void 取得欲列印陣列資料(const qn::db::RecordArray& rows) override;

 private:
  void 填入明細();
  QString 欄(int column, int row) const;

  int F = 0;  // the last column index of the array
  int L = 0;  // the last row index
  qn::report::Control* fld公司名稱;
  qn::report::Control* fld公司地址;
  qn::report::Control* fld公司電話;
  qn::report::Control* fld客戶名稱;
  qn::report::Control* fld報價日期;
  qn::report::Control* fld印件名稱;
  qn::report::Control* fld訂購數量;
  qn::report::Control* fld成品規格;
  qn::report::Control* fld報價單號;
  qn::report::Control* fld聯絡電話;
  qn::report::Control* fld傳真電話;
  qn::report::Control* fld內容;
  qn::report::Control* fld規格;
  qn::report::Control* fld數量;
  qn::report::Control* fld單位;
  qn::report::Control* fld單價;
  qn::report::Control* fld金額;
  qn::report::Control* fld備註;
  qn::report::Control* fld合計;
  qn::report::Control* fld稅額;
  qn::report::Control* fld總計;
  qn::report::Control* line;
  qn::report::Control* 左框;
  qn::report::Control* 右框;
};

// The quotation date as printed: the year without its leading zeros, then
// month and day ("0981221" → "98/12/21", "1000105" → "100/01/05"; "" → "").
QString 報價日期文字(const QString& 日期);

}  // namespace qn::quotations
