// Statements of the payment window and its printouts (the ledger's are in
// ledger.cpp): the vendor list, the query panel and the
// rows of the payment list and the cheques.
#include "payables/paymentstore.h"

#include <QLineEdit>

#include "core/globals.h"

namespace qn::payables {

// Builds the SQL behind the payment window's vendor list, query panel, payment list and cheques.
// The vendor list is read at once on the given connection; the others are only described here, as
// text with parameters, and run by their callers. The two printout statements take their limits
// from the global report variables, which must be filled beforehand.
db::RecordArray 讀取所有廠商(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [廠商代號], [廠商簡稱] FROM [廠商資料] ORDER BY [廠商代號]"));
}

qn::common::QueryPanel::Spec 付款查詢規格(qn::common::QueryPanel* p) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"銷帳單號", "付款單號:", I::Text, 10, "p.[付款單號]", M::StartsWith},
      {"廠商代號", "廠商代號:", I::Text, 10, "p.[廠商代號]", M::StartsWith},
      {"廠商簡稱", "廠商簡稱:", I::Text, 20, "v.[廠商簡稱]", M::StartsWith},
      {"請款年月", "請款年月:", I::Text, 5, "p.[請款年月]", M::StartsWith},
      {"支票號碼", "支票號碼:", I::Text, 10, "p.[支票號碼]", M::StartsWith},
  };
  q.from = QStringLiteral("[付款銷帳資料] p JOIN [廠商資料] v ON v.[廠商代號] = p.[廠商代號]");
  q.orderBy = QStringLiteral("p.[付款單號] DESC");
  q.columns = {{"付款單號", "p.[付款單號]", 1500},
               {"廠商", "v.[廠商簡稱]", 1500},
               {"請款年月", "p.[請款年月]", 1200},
               {"日期", "p.[日期]", 0},
               {"支票號碼", "p.[支票號碼]", 1500},
               {"支票金額", "p.[支票金額]", 1400, Qt::AlignRight},
               {"現金", "p.[現金]", 1400, Qt::AlignRight},
               {"合計", "p.[合計]", 1400, Qt::AlignRight}};
  // The number, vendor code and name options keep to the range of dates.
  q.dates = qn::common::QueryPanel::DateRange{.appliesTo = [](int option) { return option <= 2; }};
  // Runs later and holds the bare panel pointer, so the panel must outlive the specification.
  // Where the dates do not apply, "1 = 1" keeps the condition valid without parameters.
  q.filter = [p] {
    if (!p->日期範圍適用()) return qn::common::QueryPanel::Filter{QStringLiteral("1 = 1"), {}};
    return qn::common::QueryPanel::Filter{QStringLiteral("p.[日期] BETWEEN ? AND ?"), {p->起始日期(), p->結束日期()}};
  };
  return q;
}

qn::common::範圍語法 付款明細語法(bool 只取單號) {
  const QString order = QStringLiteral(" ORDER BY [廠商代號], [日期], [付款單號]");
  const QString from =
      QStringLiteral("SELECT %1 FROM [付款銷帳明細表]").arg(只取單號 ? QStringLiteral("[付款單號]") : QStringLiteral("*"));
  if (g報表選項 == QStringLiteral("1") || g報表選項 == QStringLiteral("2")) {
    // Options "1" and "2" differ just in the column compared. Option "2" with "-8" and "1130215"
    // gives WHERE [日期] = ? with that date as its one parameter.
    const QString key = g報表選項 == QStringLiteral("1") ? QStringLiteral("[付款單號]") : QStringLiteral("[日期]");
    if (g列印起 == QStringLiteral("-8")) return {from + " WHERE " + key + " = ?" + order, {g列印迄}};
    if (g列印起 == QStringLiteral("-9")) return {from + order, {}};
    return {from + " WHERE " + key + " BETWEEN ? AND ?" + order, {g列印起, g列印迄}};
  }
  // Reached for any other option; here g列印起 and g列印迄 hold vendor codes, and the parameters must
  // keep the order of the question marks.
  return {from + " WHERE [日期] BETWEEN ? AND ? AND [廠商代號] BETWEEN ? AND ?" + order,
          {g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()}};
}

qn::common::範圍語法 支票語法() {
  // The text already ends in a WHERE condition, so the limits below are joined with AND, and "-9"
  // adds nothing but the order.
  const QString from = QStringLiteral(
      "SELECT p.[廠商代號] AS [廠商代號], v.[廠商全銜] AS [廠商全銜], p.[支票金額] AS [支票金額],"
      " p.[到期日] AS [到期日], p.[付款單號] AS [付款單號] "
      "FROM [付款銷帳資料] p JOIN [廠商資料] v ON v.[廠商代號] = p.[廠商代號] WHERE p.[支票金額] > 0");
  const QString order = QStringLiteral(" ORDER BY p.[付款單號]");
  if (g列印起 == QStringLiteral("-8")) return {from + " AND p.[付款單號] = ?", {g列印迄}};
  if (g列印起 == QStringLiteral("-9")) return {from + order, {}};
  return {from + " AND p.[付款單號] BETWEEN ? AND ?" + order, {g列印起.trimmed(), g列印迄.trimmed()}};
}

}  // namespace qn::payables
