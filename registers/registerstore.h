#pragma once
// The two invoice registers (客戶發票登錄, 廠商發票登錄) beyond the record
// window's own statements: a registered invoice read with its partner's code,
// name and rate, an invoice stored again under a new number, and the
// statement of the invoice list, each on the caller's connection, throwing
// db::Error; and the query panel with its date condition.

#include <QString>
#include <QStringList>

#include "common/querypanel.h"
#include "platform/db/db.h"
#include "registers/registerreport.h"

namespace qn::registers {

// The invoice `發票號碼` of the register `t`: 發票號碼, 發票日期, the partner's
// code and short name, 發票稅率, 有對象 ("1" while the partner is stored),
// 金額, 發票稅額, 發票總額, 說明; no row when the invoice is gone.
db::RecordArray 讀取發票登錄(db::Connection& c, const 登錄表格& t, const QString& 發票號碼);
// Deletes the invoice `舊號碼` and, when it was there, inserts `值` into the
// columns `欄位` in its place. Returns the number of rows deleted (0: nothing written).
int 重寫發票登錄(db::Connection& c, const 登錄表格& t, const QString& 舊號碼, const QStringList& 欄位,
                const db::Params& 值);

// The invoice list's statement (rpt發票明細表), from the range values of
// registerreport.h; the values are parameters, the partner text a LIKE
// pattern with "%" on both sides. With `只取號碼` the invoice numbers alone
// (whether the list has rows).
qn::common::範圍語法 發票明細語法(const 登錄表格& t, bool 只取號碼 = false);

// The query panel of the register `t`: one condition on the number (at most
// `號碼長度` bytes), the partner code or the partner's stored short name
// (contained anywhere), newest date first; within a range of invoice dates,
// 發票登錄日期條件 (both included).
qn::common::QueryPanel::Spec 發票登錄查詢規格(const 登錄表格& t, int 號碼長度);
qn::common::QueryPanel::Filter 發票登錄日期條件(const QString& 起, const QString& 迄);

}  // namespace qn::registers
