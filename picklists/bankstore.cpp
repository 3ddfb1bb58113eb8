/*
 * Supplies the bank table's duplicate-name query, the settings of its query panel and the columns
 * its look-up selects; nothing is kept between calls.
 */
#include "picklists/bankstore.h"

namespace qn::picklists {

QString 同名銀行代號(db::Connection& c, const QString& 名稱, const QString& 本身代號) {
  // Only the stored name is trimmed, so 名稱 has to arrive trimmed: " Abc " in the table then
  // matches "abc".
  return c.scalar(
      QStringLiteral("SELECT [銀行代號] FROM [銀行資料] WHERE trim([銀行名稱]) = ? COLLATE NOCASE AND [銀行代號] <> ? "
                     "ORDER BY [銀行代號] LIMIT 1"),
      {名稱, 本身代號});
}

qn::common::QueryPanel::Spec 銀行查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {QStringLiteral("銀行代號"), QStringLiteral("銀行代號:"), I::Text, 4, "[銀行代號]", M::StartsWith},
      {QStringLiteral("銀行名稱"), QStringLiteral("銀行名稱:"), I::Text, 50, "[銀行名稱]", M::Contains},
  };
  q.rememberEveryQuery = false;
  return q;
}

QString 銀行輔助欄位() {
  return QStringLiteral("[銀行代號] AS [代號], [銀行名稱] AS [銀行名稱], [帳號] AS [帳號], [金額] AS [金額]");
}

}  // namespace qn::picklists
