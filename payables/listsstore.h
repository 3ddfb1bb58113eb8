#pragma once
// The selections of the payables lists, from the report variables
// (g列印日期起, g列印日期迄, g列印起, g列印迄, g報表選項); every value a parameter.

#include "common/printpanel.h"

namespace qn::payables {

// The cheques paid (支票金額 > 0) dated by 付款日期 (g報表選項 "付款日期") or
// by 到期日, with the paying account's number: one account per bank name.
common::範圍語法 應付票據語法();
// The expense-voucher lines of the dates and vendors, by vendor, date,
// voucher and line.
common::範圍語法 廠商應付語法();
// Each vendor's billing month of the months and vendors, by month and vendor.
common::範圍語法 每月付款語法();
// The vendors' billing months of the months and vendors in the state
// g報表選項 ("已付款", "未付款", any other: all), by vendor and month.
common::範圍語法 應付帳齡語法();

}  // namespace qn::payables
