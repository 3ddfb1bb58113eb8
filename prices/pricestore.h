#pragma once
// The two kinds of price list, each a header per customer and its lines:
//   單價資料 / 單價明細        lines by 種類, 尺寸, 面數 with 單價, 單價底價, 基本價
//   全紙價格資料 / 全紙價格明細  lines by 種類 with 全紙價格 (one ream of full sheets)
// The price windows keep them as documents (common/documentwindow.h): header
// and lines saved, changed and deleted in one transaction.

#include <QString>
#include <QStringList>

namespace qn::prices {

struct 價格表 {
  QString 表頭;        // "單價資料"
  QString 明細;        // "單價明細"
  QStringList 文字欄;  // the line's own key, the grid's first columns: 種類, 尺寸, 面數
  QStringList 數字欄;  // the prices that follow them in the grid: 單價, 單價底價, 基本價
  QString 重複訊息;    // a save refused by a duplicate key: "客戶代號、種類、尺寸、面數重複!"
  QString 複製錯誤標題;  // title of a failed copy: "複製單價錯誤"
  int 欄數() const { return int(文字欄.size() + 數字欄.size()); }
};
const 價格表& 單價表();
const 價格表& 全紙價格表();

}  // namespace qn::prices
