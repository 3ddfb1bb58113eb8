/*
 * Describes the vendor to report-criteria windows: one shared master with the list statement and
 * look-up, and a from-to condition that points to it.
 */
#include "vendors/vendorcriteria.h"

#include "common/lookupstore.h"
#include "core/globals.h"
#include "vendors/vendorlookup.h"

namespace qn::vendors {

const qn::common::主檔設定& 廠商主檔() {
  static const qn::common::主檔設定 kVendors{
      .快取語法 = qn::common::代號排序語法(QStringLiteral("[廠商代號], [廠商簡稱]"), QStringLiteral("廠商資料"), QStringLiteral("廠商代號")),
      .快取錯誤標題 = QStringLiteral("取得所有廠商資料錯誤"),
      .無資料訊息 = QStringLiteral("請先新增「廠商資料」!"),
      .比對 = {},
      .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<qn::common::LookupWindow> {
        return std::make_unique<frm廠商輔助視窗>(caller);
      },
  };
  return kVendors;
}

// Holds the addresses of the static master and of the two globals, so a copy of the condition
// still reads and writes the same g列印起 and g列印迄.
qn::common::條件 廠商範圍條件() {
  return {.種類 = qn::common::條件種類::代號範圍,
          .名稱 = {"txt廠商代號(0)", "txt廠商代號(1)"},
          .標籤 = {"lbl廠商簡稱(0)", "lbl廠商簡稱(1)"},
          .標題 = "廠　　商:",
          .上限 = 10,
          .主檔 = &廠商主檔(),
          .變數起 = &g列印起,
          .變數迄 = &g列印迄};
}

}  // namespace qn::vendors
