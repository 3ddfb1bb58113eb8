#pragma once
// What the invoice windows read and write beyond an invoice's header and
// lines (common/documentwindow.h keeps those): the number proposed for a new
// invoice by the numbering rules (rules.h) and the newest number, the
// invoices in the order they were entered, the customer of a stored invoice,
// the booklets registered in 發票月份資料, read and replaced whole, the
// period list's work rows of a workstation, and the statements the query
// panel, the invoice printing and the invoice lists run; each runs on the
// caller's connection and throws db::Error. And the query panels of the
// invoice and item windows, the item look-up's columns.

#include <QList>
#include <QStringList>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "invoices/rules.h"
#include "platform/db/db.h"

namespace qn::invoices {

// The number proposed for a new invoice of the period: after the highest
// number of the right form among the period's invoices (numbers typed in
// another form take no part), or, while the period has none, the first
// booklet registered for it. "" when there is neither, and "" with *用完 set
// when the highest number is the last of its letters (XY99999999).
// Runs on the caller's connection, so a save can number inside its transaction.
QString 取得發票號碼流水號(db::Connection& c, const QString& 發票月份, bool* 用完 = nullptr);

// The number of the invoice entered last (date, time, then number), "" when
// there is none; throws db::Error.
QString 讀取最新發票號碼(db::Connection& c);

// The numbers of 發票列印作業 by 建檔日期, 建檔時間, then number.
QStringList 讀取建檔次序(db::Connection& c);
// 0 客戶代號, 1 客戶簡稱, 2 發票稅率 of the customer of the invoice `發票號碼`;
// no row when the invoice or its customer is gone.
db::RecordArray 讀取發票客戶(db::Connection& c, const QString& 發票號碼);

// 0 發票月份, 1 發票號碼 of every registered booklet, by period and number.
db::RecordArray 讀取發票本(db::Connection& c);
// Replaces 發票月份資料 with `清單`, in its order.
void 寫入發票本(db::Connection& c, const QList<發票本>& 清單);

// The period list's work rows of the workstation `工作站`: its heading row
// of 發票明細表 (年 and 月份 as the layout prints them) replaces the one
// before, and its lines of 發票列印作業報表 are emptied.
void 重設發票明細表(db::Connection& c, const QString& 工作站, const QString& 年, const QString& 月份);
// 0 發票月份, 1 發票號碼 of the booklets registered for the period `期別`, by number.
db::RecordArray 讀取期別發票本(db::Connection& c, const QString& 期別);
// 0 建檔日期, 1 建檔時間, 2 客戶代號, 3 統一編號, 4 作廢, 5 課稅別, 6 合計,
// 7 稅額, 8 總計 of the invoice `發票號碼`; no row when there is none.
db::RecordArray 讀取發票摘要(db::Connection& c, const QString& 發票號碼);
// Adds a line of 發票列印作業報表: 發票號碼, 建檔日期, 建檔時間, 發票月份,
// 客戶代號, 統一編號, 作廢, 課稅別, 合計, 稅額, 總計, 工作站, in that order.
void 新增發票明細列(db::Connection& c, const db::Params& 值);
// The workstation's lines for the period, in the order they were written,
// with the period each invoice was entered in (原發票月份).
db::RecordArray 讀取發票明細列(db::Connection& c, const QString& 期別, const QString& 工作站);

// The query panel of 發票列印作業: five options (the tax class from the list
// `課稅別`), the grid's columns, and the entry dates (stored as yyy-mm-dd)
// for every option but the invoice month.
qn::common::QueryPanel::Spec 發票查詢規格(QComboBox* 課稅別);
// What the clerk chose for the invoice query.
struct 發票查詢條件 {
  int 條件 = 0;        // the option of 發票查詢規格
  QString 文字;        // its text (the tax class's, for option 4)
  bool 日期適用 = false;  // the entry dates apply to the option
  QString 起始日期, 結束日期;
  bool 作廢 = false;   // the voided invoices alone
  int 排序 = 1;        // 0 number, 1 entry date, 2 customer, 3 total
};
// The query panel's statement: the columns of `規格` (named as the grid's
// headings) of the invoices joined to their customers whose option column
// contains the text (option 1: the customer's code or short name), within
// the entry dates when they apply, void alone when asked, in the order chosen.
qn::common::QueryStatement 發票查詢語法(const qn::common::QueryPanel::Spec& 規格, const 發票查詢條件& q);

// The printing of invoices: the numbers of the invoices that are not void,
// in order, of the print panel's `範圍` (1 every invoice, 2 those from `起`
// to `迄`, any other the invoice `起`); the lines of one invoice (its number
// the parameter) in their order; and the mark of a printed invoice that is
// not void (its number the parameter).
qn::common::範圍語法 待列印發票語法(int 範圍, const QString& 起, const QString& 迄);
QString 發票明細列印語法();
QString 發票已列印語法();

// The invoice lists: the invoices entered from `日期起` to `日期迄` of the
// customers from `客戶起` to `客戶迄` (and, `依單號`, numbered from `單號起` to
// `單號迄`), without the void ones unless `含作廢`, with their customer's short
// name; by period, entry date and number (`依單號`), else by customer first.
qn::common::範圍語法 發票清單查詢語法(bool 依單號, bool 含作廢, const QString& 日期起, const QString& 日期迄,
                                     const QString& 單號起, const QString& 單號迄, const QString& 客戶起,
                                     const QString& 客戶迄);

// The item look-up's three columns, in result order.
QString 品名輔助欄位();
// The query panel of 品名基本資料: code (at most `代號長度` bytes) or
// invoice name typed.
qn::common::QueryPanel::Spec 品名查詢規格(int 代號長度);

}  // namespace qn::invoices
