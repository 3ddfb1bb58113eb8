#pragma once
// The statements of the quotation windows: the next quotation number, the
// default remark of new quotations (read and replaced), a quotation's
// customer, the item master's codes, and this workstation's print copy of
// the quotations chosen for the printout (報價單), the query panel's rows, and
// the item window's query panel and the item look-up's columns.

#include <QString>
#include <optional>

#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::quotations {

// The message when this month's serials are used up.
extern const QString k報價單號用完;

// The next quotation number of this month (the Minguo year and month, then a
// serial of four digits): one more than the highest serial among the stored
// numbers of exactly that form. Runs on `c`, so a save can number inside its
// transaction. Throws db::Error with k報價單號用完 past serial 9999.
QString 下一個報價單號(db::Connection& c);

// Reads the stored default remark (the first row of 備註預設值, blanks at
// both ends dropped, line breaks kept) into g備註預設值; with no row it stays
// as it was. A failure is shown under "取得預設值資料錯誤".
void 取得預設值資料();

// The stored remark, or nothing when 備註預設值 has no row; throws db::Error.
std::optional<QString> 讀取備註預設值(db::Connection& c);
// Every row of 備註預設值 as stored, first row first; throws db::Error.
db::RecordArray 讀取備註預設值列(db::Connection& c);
// The remark of row 0 of `列` (read by 讀取備註預設值列); nothing without a row.
std::optional<QString> 取出備註預設值(const db::RecordArray& 列);

// Replaces the stored remark by `備註` (a null text stored as ""), on `c`
// inside the caller's transaction; throws db::Error.
void 寫入備註預設值(db::Connection& c, const QString& 備註);

// The remark as it is read back: blanks at both ends dropped, line breaks kept.
QString 去除前後空白(const QString& 文字);

// True for an empty text or a plain decimal number: digits with at most one
// point and at least one digit ("12", "12.5", ".5"); false for "1,200",
// "12.5元", "1.2.3".
bool 是數字文字(const QString& 文字);

// Every code of the item master 報價資料, lowest first, trimmed; throws db::Error.
QStringList 讀取報價資料代號(db::Connection& c);

// The customer of quotation `報價單號` as the quotation window shows it:
// its code, short name and tax rate in percent; nothing when the quotation
// or its customer is not stored. Throws db::Error.
struct 報價客戶 {
  QString 客戶代號;
  QString 客戶簡稱;
  double 發票稅率 = 0;
};
std::optional<報價客戶> 讀取報價客戶(db::Connection& c, const QString& 報價單號);

// The quotations a printout takes: one number, every quotation, or the
// numbers from 起 to 迄 (both included).
struct 報價單選取 {
  enum class 方式 { 單筆, 全部, 範圍 };
  方式 範圍 = 方式::全部;
  QString 起;  // 單筆: the number
  QString 迄;
};

// Builds this workstation's print copy of the chosen quotations (報價單: the
// lines of each, padded with blank rows to whole pages of
// the printout's k每頁列數) and reads it back through 報價單查詢 with the heading
// (公司名稱 … 總計, in the printout's order), by number and line. One
// transaction on a connection of its own; throws db::Error.
db::RecordArray 準備報價單(const 報價單選取& 選取, const QString& 工作站);

// Deletes the print copy of quotation `報價單號` (every workstation's), on
// `c` inside the caller's transaction.
void 刪除報價單列印(db::Connection& c, const QString& 報價單號);

// The query panel's four options, its columns (newest number first) and the
// range of quotation dates in boxes 1 and 2; only quotations whose customer
// is kept are listed.
qn::common::QueryPanel::Spec 報價查詢規格(qn::common::QueryPanel* 面板);

// The quotation list's statement: the quotations dated from 日期起 to 日期迄
// of the customers from 客戶起 to 客戶迄 (its four parameters, in that order),
// won ones (成交 exactly "Y") or, without `已成交`, the others ("N", empty or
// missing; letter case counts), with their customer's short name; by number.
QString 報價明細查詢語法(bool 已成交);
// 0 客戶代號, 1 客戶簡稱 of every customer, by code.
db::RecordArray 讀取客戶代號簡稱(db::Connection& c);

// The item look-up's five columns, in result order.
QString 報價輔助欄位();
// The query panel of 報價基本資料: code (at most `代號長度` bytes) or content typed.
qn::common::QueryPanel::Spec 報價資料查詢規格(int 代號長度);

}  // namespace qn::quotations
