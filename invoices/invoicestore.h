#pragma once
// What the invoice windows read and write beyond an invoice's header and
// lines (common/documentwindow.h keeps those) and the numbering rules
// (rules.h): the invoices in the order they were entered, the customer of a
// stored invoice, and the booklets registered in 發票月份資料, read and
// replaced whole. Each runs on the caller's connection and throws db::Error.

#include <QList>
#include <QStringList>

#include "invoices/rules.h"
#include "platform/db/db.h"

namespace qn::invoices {

// The numbers of 發票列印作業 by 建檔日期, 建檔時間, then number.
QStringList 讀取建檔次序(db::Connection& c);
// 0 客戶代號, 1 客戶簡稱, 2 發票稅率 of the customer of the invoice `發票號碼`;
// no row when the invoice or its customer is gone.
db::RecordArray 讀取發票客戶(db::Connection& c, const QString& 發票號碼);

// 0 發票月份, 1 發票號碼 of every registered booklet, by period and number.
db::RecordArray 讀取發票本(db::Connection& c);
// Replaces 發票月份資料 with `清單`, in its order.
void 寫入發票本(db::Connection& c, const QList<發票本>& 清單);

}  // namespace qn::invoices
