#pragma once
// What the delivery window reads of a stored note beyond its header and
// lines (common/documentwindow.h keeps those): the customer the note is for;
// the statements of its look-ups of the customers and orders still to
// deliver; and the rows its printouts read. Runs on the caller's connection
// and throws db::Error.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/printpanel.h"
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

}  // namespace qn::deliveries
