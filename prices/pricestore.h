#pragma once
// The two kinds of price list, each a header per customer and its lines:
//   單價資料 / 單價明細        lines by 種類, 尺寸, 面數 with 單價, 單價底價, 基本價
//   全紙價格資料 / 全紙價格明細  lines by 種類 with 全紙價格 (one ream of full sheets)
// The price windows keep them as documents (common/documentwindow.h): header
// and lines saved, changed and deleted in one transaction. Beside them here:
// the windows' query panel and its statement, a copied list's new header and
// the unit-price report's statement.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/querypanel.h"
#include "platform/db/db.h"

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

// A column of the price windows' query after 客戶代號 and 客戶簡稱: the
// heading, the line's column shown, the width in twips, right-aligned or not.
struct 價格查詢欄 {
  QString 標題;
  QString 欄;
  int 寬度;
  bool 靠右 = false;
};
// The query panel of a price window: the header's 客戶代號 and 客戶簡稱
// (`代號寬度`, `簡稱寬度` twips wide), the line columns `欄`, and the hidden
// key column H客戶代號.
qn::common::QueryPanel::Spec 價格查詢規格(const 價格表& 表, const QList<價格查詢欄>& 欄, int 代號寬度, int 簡稱寬度);

// One condition of the query on a line column: lines whose `欄` begins with
// `文字`; an empty text is passed over unless `永遠套用`.
struct 價格查詢條件 {
  QString 欄;
  QString 文字;
  bool 永遠套用 = false;
};
// The query of a price list: the columns `欄` (each expression under its
// heading, with its width) of every header whose customer code or short name
// contains `客戶`, joined to its lines, the lines narrowed by `條件`; by
// customer code, then the line's own key.
qn::common::QueryStatement 價格查詢語法(const 價格表& 表, const QList<qn::common::QueryPanel::Column>& 欄,
                                       const QString& 客戶, const QList<價格查詢條件>& 條件);

// The header of a copied list: the customer `代號` with its short name.
void 新增價格表頭(db::Connection& c, const 價格表& 表, const QString& 代號, const QString& 簡稱);

// The unit-price report's rows (rpt單價名冊資料表) for a range in its encoding
// (unitpricereport.h): every 單價資料 header with its lines (a header without
// lines gives one row with empty line columns), by customer, kind, size and
// sides.
struct 單價報表語法 {
  QString sql;
  qn::db::Params params;
};
單價報表語法 產生單價報表語法(const QString& 列印起, const QString& 列印迄);

}  // namespace qn::prices
