// Owns the eight sums of the cash forecast over the receipts and payments.
#include "finance/forecaststore.h"

#include "core/general.h"
#include "core/globals.h"

namespace qn::finance {

namespace {

struct 合計定義 {
  const char* 表格;
  const char* 欄位;
  const char* 條件;  // over the trimmed date column named in it; ? are D, today, tomorrow
};

// The date column of a condition, trimmed; a missing one is the empty text.
const 合計定義 k合計[8] = {
    {"收款銷帳資料", "現金", "trim(IFNULL([日期], '')) <= ?"},
    {"收款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) <= ?"},
    {"付款銷帳資料", "現金", "trim(IFNULL([日期], '')) <= ?"},
    {"付款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) <= ?"},
    {"收款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) > ?"},
    {"付款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) > ?"},
    {"收款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) >= ? AND trim(IFNULL([到期日], '')) <= ?"},
    {"付款銷帳資料", "支票金額", "trim(IFNULL([到期日], '')) >= ? AND trim(IFNULL([到期日], '')) <= ?"},
};

}  // namespace

std::vector<std::pair<QString, db::Params>> 資金預估語法(const QString& D, const QString& 今日, const QString& 明日) {
  std::vector<std::pair<QString, db::Params>> out;
  for (int i = 0; i < 8; ++i) {
    const 合計定義& d = k合計[i];
    const QString 欄位 = QString::fromUtf8(d.欄位);
    out.emplace_back(QStringLiteral("SELECT SUM(Val([%1])) AS [%1] FROM [%2] WHERE %3")
                         .arg(欄位, QString::fromUtf8(d.表格), QString::fromUtf8(d.條件)),
                     i < 6 ? db::Params{D} : db::Params{今日, 明日});
  }
  return out;
}

資金預估 計算資金預估(db::Connection& c, const QString& D, const QString& 今日, const QString& 明日) {
  資金預估 out;
  const auto statements = 資金預估語法(D, 今日, 明日);
  // The sum over no rows comes back empty and counts 0.
  for (int i = 0; i < 8; ++i) out.合計[i] = db::val(c.scalar(statements[i].first, statements[i].second));
  return out;
}

資金預估 計算資金預估(const QString& D, const QString& 今日, const QString& 明日) {
  db::Connection c(g連線字串);
  return 計算資金預估(c, D, 今日, 明日);
}

QString 預估金額文字(double 金額) { return 格式化數字(db::numberText(金額)); }

}  // namespace qn::finance
