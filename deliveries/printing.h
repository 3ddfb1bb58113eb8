#pragma once
// Printing delivery notes.
//
// 列印送貨單: the notes chosen by a key range (列印範圍語法's encoding: "-8"
// and a number for one note, "-9" for all, else from and to, compared as
// text) are copied into this workstation's rows of 送貨明細報表, five lines
// a page, read back through 送貨單查詢 and printed on the plain layout or the
// pre-printed form, previewed or after the printer dialog. The heading
// carries the company's 請款名稱. No note chosen: "資料庫中沒有符合條件的資料!".
//
// 列印訂單送貨單: the delivery note of one order (the saved query 送貨單),
// always previewed, with the heading of the company's 公司名稱; the pricing
// window calls it once its pricing is saved. No row for the order:
// "查無任何資料!". Failures of both show under "印表錯誤".

#include <QString>

#include "common/arrayreport.h"

namespace qn::deliveries {

// The array-fed print of the delivery notes (the work table, its columns and the saved query).
const qn::common::陣列列印設定& 送貨單列印設定();

void 列印送貨單(const QString& 列印起, const QString& 列印迄, bool 套表, bool 預覽);

void 列印訂單送貨單(const QString& 訂單單號);

}  // namespace qn::deliveries
