// Statements of the receipt window (the ledger's are in ledger.cpp): the
// query panel.
#include "receivables/receiptstore.h"

#include <QLineEdit>

namespace qn::receivables {

qn::common::QueryPanel::Spec 收款查詢規格(qn::common::QueryPanel* p) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  // The order counts: the range of dates below is tied to options by their position, 0 to 2, so an
  // option inserted or moved among the first three changes which queries keep to the dates.
  q.options = {
      {"銷帳單號", "銷帳單號:", I::Text, 10, "r.[銷帳單號]", M::StartsWith},
      {"客戶代號", "客戶代號:", I::Text, 10, "r.[客戶代號]", M::StartsWith},
      {"客戶簡稱", "客戶簡稱:", I::Text, 20, "c.[客戶簡稱]", M::StartsWith},
      {"支票號碼", "支票號碼:", I::Text, 20, "r.[支票號碼]", M::StartsWith},
      {"到期日", "到  期  日:", I::Text, 7, "r.[到期日]", M::StartsWith},
      {"請款年月", "請款年月:", I::Text, 5, "r.[請款年月]", M::StartsWith},
  };
  q.from = QStringLiteral("[收款銷帳資料] r JOIN [客戶資料] c ON c.[客戶代號] = r.[客戶代號]");
  q.orderBy = QStringLiteral("r.[銷帳單號] DESC");
  q.columns = {{"銷帳單號", "r.[銷帳單號]", 1000}, {"日期", "r.[日期]", 800},
               {"客戶", "c.[客戶簡稱]", 1000},     {"請款年月", "r.[請款年月]", 900},
               {"入帳銀行", "r.[入帳銀行]", 2000}, {"支票號碼", "r.[支票號碼]", 1200},
               {"支票金額", "r.[支票金額]", 1000, Qt::AlignRight}, {"現金", "r.[現金]", 1000, Qt::AlignRight},
               {"合計", "r.[合計]", 1000, Qt::AlignRight}};
  // The number, customer code and name options keep to the range of dates.
  q.dates = qn::common::QueryPanel::DateRange{.appliesTo = [](int option) { return option <= 2; }};
  // The boxes are read through the panel when the filter is called, not here, so the panel must
  // outlive this specification. Without a date range the condition is "1 = 1", which holds for
  // every row and takes no parameters.
  q.filter = [p] {
    if (!p->日期範圍適用()) return qn::common::QueryPanel::Filter{QStringLiteral("1 = 1"), {}};
    return qn::common::QueryPanel::Filter{QStringLiteral("r.[日期] BETWEEN ? AND ?"), {p->起始日期(), p->結束日期()}};
  };
  return q;
}

qn::common::範圍語法 收款銷帳明細查詢語法(bool 只取單號, const QString& 日期起, const QString& 日期迄,
                                         const QString& 客戶) {
  const QString 欄位 = 只取單號 ? QStringLiteral("[銷帳單號]") : QStringLiteral("*");
  // Escaped so that a typed % or _ counts as itself; the ESCAPE clauses below belong to this.
  const QString text = db::likeEscape(客戶);
  // Only the column list is put into the text; the values follow the four question marks in order.
  // "A1" gives "A1%" for the code and "%A1%" for the short name.
  return {QStringLiteral("SELECT %1 FROM [收款銷帳明細表] WHERE [日期] BETWEEN ? AND ? "
                         "AND ([客戶代號] LIKE ? ESCAPE '\\' OR [客戶簡稱] LIKE ? ESCAPE '\\') "
                         "ORDER BY [客戶代號], [日期], [銷帳單號]")
              .arg(欄位),
          {日期起, 日期迄, text + QStringLiteral("%"), QStringLiteral("%") + text + QStringLiteral("%")}};
}

}  // namespace qn::receivables
