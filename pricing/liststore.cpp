#include "pricing/liststore.h"

namespace qn::pricing {

common::範圍語法 產能產量統計語法(bool 明細, const db::Params& 條件) {
  const QString where = QStringLiteral(
      "FROM [產能產量明細表] WHERE [完工日期] BETWEEN ? AND ? "
      "AND [領機人員代號] LIKE ? ESCAPE '\\' AND [車別] LIKE ? ESCAPE '\\' ");
  if (明細)
    return {QStringLiteral("SELECT * ") + where + QStringLiteral("ORDER BY [車別], [領機人員代號], [訂單單號]"), 條件};
  // Quantities and amounts are summed by their numeric values.
  return {QStringLiteral("SELECT [車別], [領機人員代號], [領機人員], sum(Val([完工數量])) AS [完工數量], "
                         "sum(Val([小計])) AS [小計] ") +
              where + QStringLiteral("GROUP BY [車別], [領機人員代號], [領機人員] ORDER BY [車別], [領機人員代號], [領機人員]"),
          條件};
}

common::範圍語法 訂單明細表語法(const db::Params& 條件) {
  return {QStringLiteral("SELECT * FROM [訂單明細表] WHERE [訂單日期] BETWEEN ? AND ? "
                         "AND [客戶代號] LIKE ? ESCAPE '\\' AND [上光尺寸] LIKE ? ESCAPE '\\' "
                         "AND [上光種類] LIKE ? ESCAPE '\\' AND [品名] LIKE ? ESCAPE '\\' ORDER BY [訂單單號]"),
          條件};
}

common::範圍語法 比重統計表語法(const QString& 欄, bool 請款年月, const QString& 起, const QString& 迄) {
  // Quantities and amounts are summed by their numeric values; a size (or
  // kind) is its stored text.
  return {QStringLiteral("SELECT p.[%1] AS [%1], sum(Val(p.[完工數量])) AS [數量], sum(Val(p.[小計])) AS [金額] "
                         "FROM [訂單作業] AS o INNER JOIN [訂單送貨] AS p ON p.[訂單單號] = o.[訂單單號] "
                         "WHERE %2 BETWEEN ? AND ? GROUP BY p.[%1] "
                         "HAVING sum(Val(p.[完工數量])) <> 0 AND sum(Val(p.[小計])) <> 0 "
                         "ORDER BY sum(Val(p.[小計])) DESC, p.[%1]")
              .arg(欄, 請款年月 ? QStringLiteral("p.[請款年月]") : QStringLiteral("o.[訂單日期]")),
          {起, 迄}};
}

namespace {
// A finishing date counts when it holds more than blanks.
#define QN_FINISHED "trim(coalesce([完工日期], '')) <> ''"
// Each order-status list's own condition on 訂單明細表.
const struct {
  const char* 清單;
  const char* 條件;
} k狀況條件[] = {
    {"已完工未批價明細", QN_FINISHED " AND (Val([完工數量]) = 0 OR Val([單價]) = 0 OR Val([小計]) = 0)"},
    {"已完工未送貨明細",
     QN_FINISHED " AND (trim(coalesce([送貨狀態], '')) <> 'Y' COLLATE NOCASE OR trim(coalesce([送貨日期], '')) = '')"},
    {"未完工明細表", "trim(coalesce([完工日期], '')) = ''"},
    {"完工明細表", QN_FINISHED},
};
#undef QN_FINISHED
}  // namespace

common::範圍語法 訂單狀況表語法(const QString& 清單, const db::Params& 範圍) {
  QString 條件 = QStringLiteral("0 = 1");  // a list of no other name lists nothing
  for (const auto& k : k狀況條件)
    if (清單 == QString::fromUtf8(k.清單)) 條件 = QString::fromUtf8(k.條件);
  return {QStringLiteral("SELECT * FROM [訂單明細表] WHERE [訂單日期] BETWEEN ? AND ? AND [客戶代號] BETWEEN ? AND ? "
                         "AND (%1) ORDER BY [客戶代號], [訂單單號]")
              .arg(條件),
          範圍};
}

}  // namespace qn::pricing
