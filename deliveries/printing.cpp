/*
 * Supplies the shared print routines with what is particular to delivery notes: the work table
 * settings, the selection statement, a heading loader and a factory for the layout.
 */
#include "deliveries/printing.h"

#include "deliveries/deliverystore.h"
#include "deliveries/layouts.h"

namespace qn::deliveries {

const qn::common::陣列列印設定& 送貨單列印設定() {
  // Built on the first call and shared afterwards, since callers get a reference.
  static const qn::common::陣列列印設定 s = [] {
    qn::common::陣列列印設定 p;
    p.工作表 = QStringLiteral("送貨明細報表");
    p.單號欄 = QStringLiteral("送貨單號");
    p.明細欄 = {"訂單單號", "品名", "上光尺寸", "上光種類", "面數", "進紙數量", "數量", "車別", "領機人員", "領機人員代號"};
    // Derived from 明細欄, which must therefore be filled first.
    p.明細語法 = 送貨明細語法(p.明細欄);
    p.查詢 = QStringLiteral("送貨單查詢");
    p.每頁行數 = 5;
    return p;
  }();
  return s;
}

void 列印送貨單(const QString& 列印起, const QString& 列印迄, bool 套表, bool 預覽) {
  qn::common::列印陣列資料(
      送貨單列印設定(),
      qn::common::列印範圍語法(QStringLiteral("送貨資料"), QStringLiteral("送貨單號"), 列印起, 列印迄,
                               QStringLiteral("[送貨單號]")),
      [](db::Connection& c) { qn::common::取得公司抬頭(c, true); },
      [套表]() -> std::unique_ptr<qn::common::陣列報表> {
        if (套表) return std::make_unique<rpt送貨單_套表_xp>();
        return std::make_unique<rpt送貨單_xp>();
      },
      預覽);
}

void 列印訂單送貨單(const QString& 訂單單號) {
  // Trimmed once, so the statement and the layout factory use the same number.
  const QString 單號 = 訂單單號.trimmed();
  qn::common::列印選取資料(訂單送貨單語法(QStringLiteral("1"), 單號),
                           [單號] { return std::make_unique<rpt送貨單1_xp>(單號); }, true,
                           [](db::Connection& c) { qn::common::取得公司抬頭(c, false); });
}

}  // namespace qn::deliveries
