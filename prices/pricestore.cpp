/*
 * Describes the two kinds of price list as data and builds the SQL that works on them. One 價格表
 * names the tables, key columns, prices and messages of a kind, so the query and the header insert
 * serve both without branching. User text reaches the statements as parameters; just table and
 * column names and headings are joined into the SQL. 價格查詢規格 supplies the columns that a window
 * hands back to 價格查詢語法.
 */
#include "prices/pricestore.h"

#include "common/records.h"

namespace qn::prices {

const 價格表& 單價表() {
  // Built on the first call and kept until the program ends, so a window may hold its address in
  // 設定::表.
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

namespace {
QString 括號(const QString& s) { return QStringLiteral("[") + s + QStringLiteral("]"); }
}  // namespace

qn::common::QueryStatement 價格查詢語法(const 價格表& 表, const QList<qn::common::QueryPanel::Column>& 欄,
                                       const QString& 客戶, const QList<價格查詢條件>& 條件) {
  const QString 頭 = 括號(表.表頭), 明 = 括號(表.明細);
  qn::common::QueryStatement st;
  QStringList columns;
  for (const auto& c : 欄) {
    columns << QStringLiteral("%1 AS [%2]").arg(c.expression, c.header);
    st.widths << c.widthTwips;
  }
  const QString customer = QStringLiteral("%") + db::likeEscape(客戶.trimmed()) + QStringLiteral("%");
  QString where = QStringLiteral("(%1.[客戶代號] LIKE ? ESCAPE '\\' OR %1.[客戶簡稱] LIKE ? ESCAPE '\\')").arg(頭);
  // The one pattern is bound twice, for code and short name. Parameters must be added in the order
  // of their question marks, so the customer's two come before those of the conditions. An empty
  // customer gives "%%", which keeps every header with a code or name that is not NULL.
  st.params << customer << customer;
  for (const 價格查詢條件& c : 條件) {
    const QString text = c.文字.trimmed();
    // An empty text that is kept becomes the pattern "%". It matches any value but not NULL, so it
    // removes the headers that the LEFT JOIN returned without a line.
    if (text.isEmpty() && !c.永遠套用) continue;
    where += QStringLiteral(" AND %1.%2 LIKE ? ESCAPE '\\'").arg(明, 括號(c.欄));
    st.params << db::likeEscape(text) + QStringLiteral("%");
  }
  QStringList order{頭 + QStringLiteral(".[客戶代號]")};
  for (const QString& c : 表.文字欄) order << 明 + QStringLiteral(".") + 括號(c);
  // All five pieces go in through one arg call, which does not scan inserted text for further
  // place markers.
  st.sql = QStringLiteral("SELECT %1 FROM %2 LEFT JOIN %3 ON %3.[客戶代號] = %2.[客戶代號] WHERE %4 ORDER BY %5")
               .arg(columns.join(QStringLiteral(", ")), 頭, 明, where, order.join(QStringLiteral(", ")));
  return st;
}

void 新增價格表頭(db::Connection& c, const 價格表& 表, const QString& 代號, const QString& 簡稱) {
  qn::common::插入資料列(c, 表.表頭, {QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}, {代號, 簡稱});
}

// 列印起 selects the form of the range. "-8" prints the one customer in 列印迄, so ("-8", "A01") gives =
// 'A01'; "-9" adds no WHERE and prints all; any other value is the lower end of a BETWEEN that
// includes both ends. The column 明細 is '1' on a line and '' on a header without lines, which lets
// the report count lines rather than rows.
單價報表語法 產生單價報表語法(const QString& 列印起, const QString& 列印迄) {
  QString sql = QStringLiteral(
      "SELECT [單價資料].[客戶代號] AS [客戶代號], [單價資料].[客戶簡稱] AS [客戶簡稱], "
      "[單價明細].[種類] AS [種類], [單價明細].[尺寸] AS [尺寸], [單價明細].[面數] AS [面數], "
      "[單價明細].[單價] AS [單價], [單價明細].[單價底價] AS [單價底價], [單價明細].[基本價] AS [基本價], "
      "CASE WHEN [單價明細].[客戶代號] IS NULL THEN '' ELSE '1' END AS [明細] "
      "FROM [單價資料] LEFT JOIN [單價明細] ON [單價明細].[客戶代號] = [單價資料].[客戶代號]");
  qn::db::Params params;
  if (列印起 == QStringLiteral("-8")) {
    sql += QStringLiteral(" WHERE [單價資料].[客戶代號] = ?");
    params << 列印迄;
  } else if (列印起 != QStringLiteral("-9")) {
    sql += QStringLiteral(" WHERE [單價資料].[客戶代號] BETWEEN ? AND ?");
    params << 列印起 << 列印迄;
  }
  sql += QStringLiteral(
      " ORDER BY [單價資料].[客戶代號], [單價明細].[種類], [單價明細].[尺寸], [單價明細].[面數]");
  return {sql, params};
}

qn::common::QueryPanel::Spec 價格查詢規格(const 價格表& 表, const QList<價格查詢欄>& 欄, int 代號寬度, int 簡稱寬度) {
  qn::common::QueryPanel::Spec spec;
  const QString 頭 = 括號(表.表頭), 明 = 括號(表.明細);
  // Code and short name take columns 0 and 1, so the line columns start at 2; 對齊查詢欄 relies on that
  // offset.
  spec.columns << qn::common::QueryPanel::Column{QStringLiteral("客戶代號"), 頭 + QStringLiteral(".[客戶代號]"), 代號寬度}
               << qn::common::QueryPanel::Column{QStringLiteral("客戶簡稱"), 頭 + QStringLiteral(".[客戶簡稱]"), 簡稱寬度};
  for (const 價格查詢欄& c : 欄) spec.columns << qn::common::QueryPanel::Column{c.標題, 明 + QStringLiteral(".") + 括號(c.欄), c.寬度};
  spec.columns << qn::common::QueryPanel::Column{QStringLiteral("H客戶代號"), 頭 + QStringLiteral(".[客戶代號]"), 0};
  return spec;
}

}  // namespace qn::prices
