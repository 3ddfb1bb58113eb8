#include "picklists/bankstore.h"

namespace qn::picklists {

QString 同名銀行代號(db::Connection& c, const QString& 名稱, const QString& 本身代號) {
  return c.scalar(
      QStringLiteral("SELECT [銀行代號] FROM [銀行資料] WHERE trim([銀行名稱]) = ? COLLATE NOCASE AND [銀行代號] <> ? "
                     "ORDER BY [銀行代號] LIMIT 1"),
      {名稱, 本身代號});
}

}  // namespace qn::picklists
