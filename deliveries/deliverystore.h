#pragma once
// What the delivery window reads of a stored note beyond its header and
// lines (common/documentwindow.h keeps those): the customer the note is for;
// the statements of its look-ups of the customers and orders still to
// deliver; and the rows its printouts read (on the caller's connection,
// throwing db::Error); and its query panel with its date condition.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::deliveries {

// 0 客戶代號, 1 客戶簡稱 of the customer of the note `送貨單號`; no row when
// the note or its customer is gone.
db::RecordArray 讀取送貨客戶(db::Connection& c, const QString& 送貨單號);

// The customer look-up's lists, tried in turn: the columns `欄位` of the
// customers with an order meeting `未送貨` (a condition on the order `o`)
// whose code starts with `文字` or whose short name holds it, then all those
// customers; in code order.
QList<qn::common::範圍語法> 未送貨客戶篩選語法(const QString& 欄位, const QString& 未送貨, const QString& 文字);
// The order look-up's lists, tried in turn: the columns `欄位` (of the
// customer `c` and the order `o`) of the orders of `客戶代號` meeting
// `未送貨` whose number or 品名 holds `文字`, then all those orders; the
// latest number first.
QList<qn::common::範圍語法> 未送貨訂單篩選語法(const QString& 欄位, const QString& 未送貨, const QString& 客戶代號,
                                             const QString& 文字);
// The exact match of an order number: the columns `欄位` of the order (its two
// parameters: the customer's code and the number) when it meets `未送貨`.
QString 未送貨訂單相符語法(const QString& 欄位, const QString& 未送貨);

// The printouts' rows: the columns `欄位` of the saved query 送貨單 for the
// notes of the order `訂單單號` (trimmed, as the parameter)…
qn::common::範圍語法 訂單送貨單語法(const QString& 欄位, const QString& 訂單單號);
// …and the columns `欄` of a note's lines (its one parameter, the note's
// number), in their order.
QString 送貨明細語法(const QStringList& 欄);

// The order look-up's twelve columns over 訂單作業 o joined to 客戶資料 c
// (frm訂單輔助視窗_送貨::k欄位), and the condition of an undelivered order
// of 訂單作業 o (frm訂單輔助視窗_送貨::k未送貨).
QString 未送貨訂單欄位();
QString 未送貨條件();

// The query panel of 送貨作業系統: one row per line of the notes (a note
// without lines once), by the note's number, its customer's code or short
// name, or a line's order number (at most `訂單單號長度` bytes) or 品名;
// newest note first, its lines in order. Every option but the order number
// keeps to a range of delivery dates: 送貨日期條件, with `適用` false for the
// order number (no condition then).
qn::common::QueryPanel::Spec 送貨查詢規格(int 訂單單號長度);
qn::common::QueryPanel::Filter 送貨日期條件(bool 適用, const QString& 起, const QString& 迄);

}  // namespace qn::deliveries
