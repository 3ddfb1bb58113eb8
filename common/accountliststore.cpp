/*
 * Builds each statement together with its parameter values, read from the printing ranges as they
 * stand at the call, so the criteria must be stored in the globals first.
 */
#include "common/accountliststore.h"

#include "core/globals.h"

namespace qn::common {

範圍語法 月份對象語法(const QString& 來源, const QString& 對象欄, const QString& 排序, const QString& 附加) {
  // The values follow the four marks in order, months before parties; 附加 comes after them and must
  // bring no mark of its own, since no value would be left for it.
  return {QStringLiteral("SELECT * FROM [%1] WHERE [請款年月] BETWEEN ? AND ? AND [%2] BETWEEN ? AND ?%3 ORDER BY %4")
              .arg(來源, 對象欄, 附加, 排序),
          {g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()}};
}

範圍語法 票據語法(const QString& 付款表, const QString& 銀行欄, const QString& 對象表, const QString& 對象欄,
                  const QString& 簡稱欄, const QString& 日期欄) {
  return {QStringLiteral("SELECT r.[%2] AS [%2], "
                         "(SELECT b.[帳號] FROM [銀行資料] b WHERE b.[銀行名稱] = r.[%2] ORDER BY b.[銀行代號] "
                         "LIMIT 1) AS [帳號], r.[到期日] AS [到期日], r.[支票金額] AS [支票金額], "
                         "r.[支票號碼] AS [支票號碼], c.[%5] AS [%5] "
                         "FROM [%1] r JOIN [%3] c ON c.[%4] = r.[%4] "
                         "WHERE r.[%6] BETWEEN ? AND ? AND r.[支票金額] > 0 ORDER BY r.[到期日], r.[%2]")
              .arg(付款表, 銀行欄, 對象表, 對象欄, 簡稱欄, 日期欄),
          {g列印日期起.trimmed(), g列印日期迄.trimmed()}};
}

}  // namespace qn::common
