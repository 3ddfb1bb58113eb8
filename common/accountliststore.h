#pragma once
// The statements of the receivables lists and their payables twins
// (accountlists.h): each over the tables and columns its folder names, with
// the printing ranges of the criteria window as its parameters.

#include <QString>

#include "common/printpanel.h"

namespace qn::common {

// The rows of `來源` whose [請款年月] lies in g列印日期起 … g列印日期迄 and whose
// `對象欄` lies in g列印起 … g列印迄 (trimmed, as parameters), with `附加`
// (" AND …") and the order `排序`.
範圍語法 月份對象語法(const QString& 來源, const QString& 對象欄, const QString& 排序, const QString& 附加 = {});

// One line per cheque of `付款表` (its `對象欄` joined to `對象表` for the short
// name): the bank by name, the account number of the account of that name
// with the lowest code (a name no account has leaves it empty), so no
// cheque repeats; dated by `日期欄` in g列印日期起 … g列印日期迄; by due date and bank.
範圍語法 票據語法(const QString& 付款表, const QString& 銀行欄, const QString& 對象表, const QString& 對象欄,
                  const QString& 簡稱欄, const QString& 日期欄);

}  // namespace qn::common
