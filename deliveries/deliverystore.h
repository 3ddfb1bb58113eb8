#pragma once
// What the delivery window reads of a stored note beyond its header and
// lines (common/documentwindow.h keeps those): the customer the note is for.
// Runs on the caller's connection and throws db::Error.

#include <QString>

#include "platform/db/db.h"

namespace qn::deliveries {

// 0 客戶代號, 1 客戶簡稱 of the customer of the note `送貨單號`; no row when
// the note or its customer is gone.
db::RecordArray 讀取送貨客戶(db::Connection& c, const QString& 送貨單號);

}  // namespace qn::deliveries
