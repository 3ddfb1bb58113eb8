// The payable month a voucher save opens in 廠商帳款.
#include "expenses/posting.h"

namespace qn::expenses {

QString 請款年月(const QString& 日期) { return 日期.trimmed().left(5).trimmed(); }

void 開立廠商帳款(db::Connection& c, const QString& 廠商代號, const QString& 月份) {
  const QString 廠商 = 廠商代號.trimmed(), 年月 = 月份.trimmed();
  if (廠商.isEmpty() || 年月.isEmpty()) return;
  // Inside the save's (immediate) transaction no other workstation can add
  // the row between the test and the insert.
  c.execute(QStringLiteral("INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) SELECT ?, ?, 0 "
                           "WHERE NOT EXISTS (SELECT 1 FROM [廠商帳款] WHERE [廠商代號] = ? AND [請款年月] = ?)"),
            {廠商, 年月, 廠商, 年月});
}

}  // namespace qn::expenses
