// The statements of the payslips, the salary status reports and the
// transfer list, and the custom item names they print.
#include "payroll/payreportstore.h"

#include <QStringList>

#include "common/transaction.h"
#include "core/globals.h"
#include "personnel/employeestore.h"

namespace qn::payroll {

namespace {

// The code of a payslip selection: employee codes hold at most 8 characters.
constexpr int k代號長度 = 8;

// The amounts the yearly report sums, in its order.
const QStringList& 年報加總欄() {
  static const QStringList columns = {"本薪",     "職務加給", "全勤獎金", "加班費1元", "加班費2元", "其他加項", "加項1元",
                                      "加項2元",  "加項合計", "遲到扣款1", "遲到扣款2", "所得稅",   "勞保費",   "健保費",
                                      "借支",     "事假1",    "事假2",    "病假1",    "病假2",    "曠職1",    "曠職2",
                                      "其他減項", "減項1元",  "減項2元",  "減項合計", "實發金額"};
  return columns;
}

// The range part shared by both status statements.
QString 狀況表條件() {
  return QStringLiteral(" FROM [員工薪資表] WHERE [薪資月份] BETWEEN ? AND ? AND [員工代號] BETWEEN ? AND ?");
}
db::Params 狀況表參數() { return {g列印日期起, g列印日期迄, g列印起, g列印迄}; }

}  // namespace

qn::common::範圍語法 員工薪資表語法(const QString& 列印起, const QString& 列印迄, const QString& 薪資月份) {
  const QString code = 列印迄.left(k代號長度);
  if (列印起 == QStringLiteral("-8"))
    return {QStringLiteral("SELECT * FROM [員工薪資表] WHERE [薪資月份] = ? AND [員工代號] = ?"), {薪資月份, code}};
  QString sql = QStringLiteral("SELECT * FROM [員工薪資表] WHERE [薪資月份] = ?");
  db::Params params{薪資月份};
  if (!code.isEmpty()) {
    // "Begins with" as a range on the index: from the prefix up to the
    // prefix followed by the highest character (codes compare regardless of case).
    sql += QStringLiteral(" AND [員工代號] >= ? AND [員工代號] < ?");
    params << code << code + QString::fromUcs4(U"\U0010FFFF");
  }
  sql += QStringLiteral(" ORDER BY [員工薪資表].[薪資月份], [員工薪資表].[員工代號]");
  return {sql, params};
}

qn::common::範圍語法 薪資狀況表語法() {
  return {QStringLiteral("SELECT *") + 狀況表條件() +
              QStringLiteral(" ORDER BY [員工薪資表].[薪資月份], [員工薪資表].[員工代號]"),
          狀況表參數()};
}

qn::common::範圍語法 薪資狀況表年報語法() {
  QStringList sums;
  for (const QString& c : 年報加總欄()) sums << QStringLiteral("coalesce(SUM([%1]), 0) AS [%1]").arg(c);
  return {QStringLiteral("SELECT [員工代號], [員工姓名], ") + sums.join(QStringLiteral(", ")) + 狀況表條件() +
              QStringLiteral(" GROUP BY [員工代號], [員工姓名] ORDER BY [員工代號]"),
          狀況表參數()};
}

qn::common::範圍語法 薪資轉帳明細語法() {
  QString sql = QStringLiteral("SELECT * FROM [員工薪資表] WHERE [薪資月份] = ?");
  switch (g報表選項.trimmed().toInt()) {
    case 1: sql += QStringLiteral(" AND [轉帳帳號] <> ''"); break;
    case 2: sql += QStringLiteral(" AND [轉帳帳號] = ''"); break;
    default: break;
  }
  sql += QStringLiteral(" ORDER BY [員工薪資表].[員工代號]");
  return {sql, {g薪資月份}};
}

void 讀取加減項名稱() {
  for (QString* n : {&g加項名稱1, &g加項名稱2, &g減項名稱1, &g減項名稱2}) n->clear();
  qn::common::執行讀取(QStringLiteral("取得加減項名稱錯誤"), [](db::Connection& c) {
    if (const auto add = qn::personnel::讀取自訂項目名稱(c, false)) {
      g加項名稱1 = add->first;
      g加項名稱2 = add->second;
    }
    if (const auto sub = qn::personnel::讀取自訂項目名稱(c, true)) {
      g減項名稱1 = sub->first;
      g減項名稱2 = sub->second;
    }
  });
}

void 讀取公司名稱(db::Connection& c) {
  qn::common::取得公司名稱(c);
  g公司名稱 = g公司名稱.trimmed();
}

QString 發薪日期文字(const QString& 日期) {
  if (日期.isEmpty()) return {};
  const auto part = [&](int from, int n) { return QString::number(日期.mid(from, n).toInt()); };
  QString text = part(0, 3) + QStringLiteral(" 年 ") + part(3, 2) + QStringLiteral(" 月");
  if (日期.mid(5, 2).toInt() != 0) text += QStringLiteral(" ") + part(5, 2) + QStringLiteral(" 日");
  return text;
}

}  // namespace qn::payroll
