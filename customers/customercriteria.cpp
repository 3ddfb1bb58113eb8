/*
 * Describes customers to the report-criteria windows: how the list is read, how a typed text is
 * matched and which look-up opens, plus a code range built on that description.
 */
#include "customers/customercriteria.h"

#include "common/lookupstore.h"
#include "core/globals.h"
#include "customers/customerlookup.h"

namespace qn::customers {

const qn::common::主檔設定& 客戶主檔() {
  // Built on the first call and shared afterwards. The range below keeps its address, which stays
  // valid because the object is static.
  static const qn::common::主檔設定 kCustomers{
      .快取語法 = qn::common::代號排序語法(QStringLiteral("[客戶代號], [客戶簡稱]"), QStringLiteral("客戶資料"), QStringLiteral("客戶代號")),
      .快取錯誤標題 = QStringLiteral("取得所有客戶資料錯誤"),
      .無資料訊息 = QStringLiteral("請先新增「客戶資料」!"),
      .比對 = [](const QString& text) { return 依客戶代號取得客戶資料(text); },
      .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<qn::common::LookupWindow> {
        // Each call makes a new window, owned by whoever receives the pointer.
        return std::make_unique<frm客戶輔助視窗>(caller);
      },
  };
  return kCustomers;
}

qn::common::條件 客戶範圍條件() {
  return {.種類 = qn::common::條件種類::代號範圍,
          .名稱 = {"txt客戶代號(0)", "txt客戶代號(1)"},
          .標籤 = {"lbl客戶簡稱(0)", "lbl客戶簡稱(1)"},
          .標題 = "客　　戶:",
          .上限 = 10,
          .主檔 = &客戶主檔(),
          .變數起 = &g列印起,
          .變數迄 = &g列印迄};
}

}  // namespace qn::customers
