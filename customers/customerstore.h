#pragma once
// What the customer master's windows hand the patterns that read 客戶資料:
// the columns the customer look-up returns and the options of the customer
// window's query panel, each with the column it compares.

#include <QString>

#include "common/querypanel.h"

namespace qn::customers {

// The customer look-up's nine columns, in result order (frm客戶輔助視窗::k欄位).
QString 客戶輔助欄位();

// The query panel of 客戶管理系統: code and short name from the code list,
// phone, tax id, address and closing day typed.
qn::common::QueryPanel::Spec 客戶查詢規格();

}  // namespace qn::customers
