#include "prices/pricestore.h"

namespace qn::prices {

const 價格表& 單價表() {
  static const 價格表 t{QStringLiteral("單價資料"),
                       QStringLiteral("單價明細"),
                       {QStringLiteral("種類"), QStringLiteral("尺寸"), QStringLiteral("面數")},
                       {QStringLiteral("單價"), QStringLiteral("單價底價"), QStringLiteral("基本價")},
                       QStringLiteral("客戶代號、種類、尺寸、面數重複!"),
                       QStringLiteral("複製單價錯誤")};
  return t;
}

const 價格表& 全紙價格表() {
  static const 價格表 t{QStringLiteral("全紙價格資料"),
                       QStringLiteral("全紙價格明細"),
                       {QStringLiteral("種類")},
                       {QStringLiteral("全紙價格")},
                       QStringLiteral("客戶代號、種類重複!"),
                       QStringLiteral("複製價格錯誤")};
  return t;
}

}  // namespace qn::prices
