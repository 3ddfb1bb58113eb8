#pragma once
// What a delivery note moves elsewhere, worked on the note as it is stored,
// inside the transaction that writes or deletes it.
//
// Reversal (an edit, before the new lines are applied, and a delete): every
// order of the stored lines becomes undelivered again (送貨狀態 "N", no
// 送貨日期). Its pricing line, finish marks and the customer's receivable
// month stay as they are.
//
// Posting (a new or edited note, once its header and lines are stored):
//  - refused, naming its row, when a line names no order; refused, naming
//    the order, when a line's order stands twice on the
//    note, is missing or belongs to another customer, or is delivered on
//    another note; refused when the note's customer is missing;
//  - each order marked delivered with the note's date and its finished quantity;
//  - each order's pricing line 訂單送貨 created or refreshed: billing month
//    from the note's date and the customer's closing day, driver, product,
//    quantities, machine and operator; a stored unit price other than 0 is
//    kept, else the line is priced (pricing.h); the amount is the line
//    amount of core/price.h (行金額) with the minimum charge of the line's
//    own price-list row; the plate fee for kinds 版費 and 局部;
//  - the customer's 客戶帳款 row of the billing month added when missing;
//  - the order's finished quantity, and for an amount above 0 its finish
//    date (today) and priced mark, and its machine when the line names one.

#include "platform/db/db.h"

namespace qn::deliveries {

// The stored lines of a note (送貨明細 rows, every column by name).
void 沖銷送貨單(db::Connection& c, const db::RecordArray& 明細);

// The stored note: its 送貨資料 row and its 送貨明細 rows, every column by
// name. `設定值` is the price factor. Throws db::Error with the reason when
// the note cannot be posted.
void 過帳送貨單(db::Connection& c, const db::RecordArray& 表頭, const db::RecordArray& 明細, double 設定值);

// The customer's receivable month (客戶帳款, nothing received yet) added
// when it is missing; nothing for an empty customer or month.
void 開立客戶帳款(db::Connection& c, const QString& 客戶, const QString& 月份);

// Takes the order off the machine schedule (排程作業) when it is finished
// now (完工日期 not empty): the board lists unfinished orders only, so an
// order leaves it in the transaction that finishes it. An unfinished order
// keeps its row.
void 完工移出排程(db::Connection& c, const QString& 訂單單號);

// The message of the three refusals, for the window's own check of the grid.
QString 重複訂單訊息(const QString& 訂單單號);

}  // namespace qn::deliveries
