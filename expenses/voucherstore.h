#pragma once
// The expense vouchers as stored (材料入庫資料 with its lines 材料入庫明細):
// the voucher numbers, the vendor a voucher is shown with, the query of the
// voucher window, and the voucher print (the work table 材料入庫明細報表 read
// back through 採購單查詢).

#include <QString>
#include <optional>

#include "common/arrayreport.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::expenses {

// ---- Numbers ----------------------------------------------------------------------------

// What the clerk is told when this month's serials are used up.
extern const QString k入庫單號用完;

// The next voucher number of this month: the Minguo year and month (today's,
// whatever the voucher's date) and one more than the highest four-digit
// serial among the stored numbers of exactly that form ("0001" for the
// first). Runs on `c`, so the save can issue it inside its transaction.
// Throws db::Error with k入庫單號用完 past serial 9999.
QString 下一個入庫單號(db::Connection& c);

// ---- Showing a voucher ---------------------------------------------------------------------

struct 單據廠商 {
  QString 廠商代號;
  QString 廠商簡稱;
  double 發票稅率 = 0;  // percent; 0 when the vendor keeps none
};
// The vendor of the stored voucher `入庫單號` as the vendor table holds it
// now; nothing when there is no such voucher or its vendor is gone.
std::optional<單據廠商> 讀取單據廠商(db::Connection& c, const QString& 入庫單號);

// Removes every workstation's print rows of the voucher (its delete).
void 刪除列印資料(db::Connection& c, const QString& 入庫單號);

// ---- The query -----------------------------------------------------------------------------

// The six conditions of the voucher query, by option:
//   0 單號 (the number begins with), 1 廠商名稱 (the vendor's code or short
//   name begins with), 2 材料代號 (a line's item code begins with), 3 內容
//   (a line's content contains), 4 發票號碼 (the vendor's invoice number
//   contains; no dates), 5 人員 (the staff code or name begins with).
// Options 0, 1 and 5 list a voucher without lines too (one row with empty
// line columns); 2, 3 and 4 list voucher lines only. Vouchers whose vendor
// is no longer kept are never listed. Dates compare as text, both ends
// included; the texts reach the statement as parameters.
struct 查詢條件 {
  int 選項 = 0;
  QString 文字;
  QString 起始日期;
  QString 結束日期;
};
// One row per line, newest number first and the lines in order; the hidden
// last column H入庫單號 is the voucher's key.
qn::common::QueryStatement 費用支出查詢語法(const 查詢條件& q);

// ---- Printing ------------------------------------------------------------------------------

// Which vouchers print.
struct 列印選取 {
  enum 方式 { 單筆, 全部, 範圍 } 方式 = 單筆;
  QString 單號;     // 單筆: the voucher's number
  QString 起, 迄;   // 範圍: from and to, both included, compared as text
};
// How they print: the half-size form (8 lines a page) or A4 (35), with or
// without unit prices and amounts.
struct 列印樣式 {
  bool 半頁 = true;
  bool 不列印單價 = false;
  int 每頁行數() const { return 半頁 ? 8 : 35; }
};

// The vouchers a choice selects, by number (the first column).
qn::common::範圍語法 列印單據語法(const 列印選取& 選取);
// The array-fed print of the vouchers for that many lines a page.
qn::common::陣列列印設定 費用支出單列印設定(int 每頁行數);
// Replaces this workstation's rows of the work table with the chosen
// vouchers' lines, each voucher padded with blank lines to whole pages,
// and reads them back through 採購單查詢: the print array. Throws db::Error.
db::RecordArray 建立費用支出單陣列(db::Connection& c, const 列印選取& 選取, const 列印樣式& 樣式);

// The print: previewed modally, or printed after the printer dialog. No
// voucher chosen: "資料庫中沒有符合條件的資料!" (訊息); a failure under 印表錯誤.
bool 列印費用支出單(const 列印選取& 選取, const 列印樣式& 樣式, bool 預覽);

}  // namespace qn::expenses
