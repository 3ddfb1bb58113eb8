// The statements of the payables lists (see listsstore.h).
#include "payables/listsstore.h"

#include "common/accountlists.h"
#include "core/globals.h"
#include "payables/ledger.h"

namespace qn::payables {

common::範圍語法 應付票據語法() {
  const QString date = g報表選項 == QStringLiteral("付款日期") ? QStringLiteral("日期") : QStringLiteral("到期日");
  return common::票據語法(QStringLiteral("付款銷帳資料"), QStringLiteral("付款銀行"), QStringLiteral("廠商資料"),
                          QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), date);
}

common::範圍語法 廠商應付語法() {
  return {QStringLiteral("SELECT * FROM [廠商應付明細] WHERE [日期] BETWEEN ? AND ? AND [廠商代號] BETWEEN ? AND ? "
                         "ORDER BY [廠商代號], [日期], [入庫單號], [序]"),
          {g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()}};
}

common::範圍語法 每月付款語法() {
  return common::月份對象語法(QStringLiteral("每月付款"), QStringLiteral("廠商代號"),
                              QStringLiteral("[請款年月], [廠商代號]"));
}

common::範圍語法 應付帳齡語法() {
  const QString state =
      common::帳齡狀態條件(g報表選項, QStringLiteral("已付款"), QStringLiteral("未付款"), QStringLiteral("未付金額"));
  // The months and vendors chosen before anything is summed: the rows of the
  // saved query 應付帳齡分析 without reading the whole history.
  const 語法 q = 應付帳齡選取(g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed(), state);
  return {q.sql, q.params};
}

}  // namespace qn::payables
