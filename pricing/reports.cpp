/*
 * Registers the report windows by name and builds the order-date style criterion that several of
 * them use.
 */
#include "pricing/reports.h"

#include "core/globals.h"
#include "core/registry.h"
#include "pricing/capacity.h"
#include "pricing/orderlist.h"
#include "pricing/shares.h"
#include "pricing/statusreports.h"

namespace qn::pricing {

void registerReportWindows() {
  core::registerWindow(QStringLiteral("frm未完工明細表"), [] { return new frm未完工明細表; });
  core::registerWindow(QStringLiteral("frm訂單一覽表"), [] { return new frm訂單一覽表; });
  core::registerWindow(QStringLiteral("frm產能產量總表"), [] { return new frm產能產量總表; });
  core::registerWindow(QStringLiteral("frm比重統計表"), [] { return new frm比重統計表; });
}

// 方塊 only forms the box names, 項目 the wording: ("日期", "訂單日期") gives txt日期_起 and txt日期_末 under
// "訂單日期:". The variables are bound by address, so all criteria made here share one pair.
common::條件 本月日期條件(const QString& 方塊, const QString& 項目) {
  return {.種類 = common::條件種類::日期範圍,
          .名稱 = {"txt" + 方塊 + "_起", "txt" + 方塊 + "_末"},
          .標題 = 項目 + ":",
          .項目 = 項目,
          .預設起 = common::預設值::本月首日,
          .預設迄 = common::預設值::本月月底,
          .變數起 = &g列印日期起,
          .變數迄 = &g列印日期迄};
}

}  // namespace qn::pricing
