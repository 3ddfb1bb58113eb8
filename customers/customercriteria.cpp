#include "customers/customercriteria.h"

#include "customers/customerlookup.h"

namespace qn::customers {

const qn::common::主檔設定& 客戶主檔() {
  static const qn::common::主檔設定 kCustomers{
      .快取語法 = QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM [客戶資料] ORDER BY [客戶代號]"),
      .快取錯誤標題 = QStringLiteral("取得所有客戶資料錯誤"),
      .無資料訊息 = QStringLiteral("請先新增「客戶資料」!"),
      .比對 = {},
      .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<qn::common::LookupWindow> {
        return std::make_unique<frm客戶輔助視窗>(caller);
      },
  };
  return kCustomers;
}

}  // namespace qn::customers
