// The statements of the expense vouchers: numbering, the vendor a voucher is
// shown with, the print rows a delete removes, the query and the print.
#include "expenses/voucherstore.h"

#include "core/general.h"
#include "expenses/voucherreport.h"

namespace qn::expenses {

const QString k入庫單號用完 = QStringLiteral("本月採購單號已編到9999號, 無法再新增採購單!");

QString 下一個入庫單號(db::Connection& c) {
  // The prefix limits the count to the current month, and the width of 4 digits is what sets the
  // limit of 9999.
  return 取得單號流水號(c, QStringLiteral("材料入庫資料"), QStringLiteral("入庫單號"), 取得本月單號前置(), 4, k入庫單號用完);
}

std::optional<單據廠商> 讀取單據廠商(db::Connection& c, const QString& 入庫單號) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT v.[廠商代號], v.[廠商簡稱], v.[發票稅率] FROM [材料入庫資料] h "
                     "INNER JOIN [廠商資料] v ON v.[廠商代號] = h.[廠商代號] WHERE h.[入庫單號] = ?"),
      {入庫單號.trimmed()});
  // The inner join yields no row either for an unknown voucher or for a vendor that is gone, so
  // one test covers both.
  if (r.isEmpty()) return std::nullopt;
  return 單據廠商{r(0, 0).trimmed(), r(1, 0).trimmed(), db::val(r(2, 0).trimmed())};
}

void 刪除列印資料(db::Connection& c, const QString& 入庫單號) {
  c.execute(QStringLiteral("DELETE FROM [材料入庫明細報表] WHERE [入庫單號] = ?"), {入庫單號.trimmed()});
}

// ---- The query -------------------------------------------------------------------------------

qn::common::QueryStatement 費用支出查詢語法(const 查詢條件& q) {
  const bool 單號 = q.選項 == 0;
  // For options 2 and 3 the condition on d would drop a voucher without lines anyway, as LIKE is
  // not true for NULL. Option 4 tests the header, so there it is the INNER join that keeps such
  // vouchers out.
  const bool 內連 = q.選項 >= 2 && q.選項 <= 4;
  qn::common::QueryStatement st;
  st.sql = QStringLiteral(
               "SELECT h.[入庫單號] AS [%1], v.[廠商簡稱] AS [廠商], d.[材料代號] AS [材料代號], "
               "d.[材料名稱] AS [%2], d.[數量] AS [數量], d.[單價] AS [單價], d.[小計] AS [小計], "
               "h.[發票號碼] AS [發票號碼], h.[入庫單號] AS [H入庫單號] "
               "FROM [材料入庫資料] h INNER JOIN [廠商資料] v ON v.[廠商代號] = h.[廠商代號] "
               "%3 JOIN [材料入庫明細] d ON d.[入庫單號] = h.[入庫單號] WHERE ")
               .arg(單號 ? QStringLiteral("單號") : QStringLiteral("採購單號"),
                    單號 ? QStringLiteral("內容") : QStringLiteral("材料名稱"),
                    內連 ? QStringLiteral("INNER") : QStringLiteral("LEFT"));
  // The clerk's % and _ keep their meaning as wildcards, as in every query.
  const QString 開頭 = q.文字.trimmed() + QStringLiteral("%");
  // For the text "12" the two patterns are "12%" and "%12%". An empty text leaves "%" and "%%",
  // which match every value but NULL.
  const QString 包含 = QStringLiteral("%") + q.文字.trimmed() + QStringLiteral("%");
  // Parameters bind by position: each case appends one for every placeholder it writes, and the
  // two dates follow because their condition is added last.
  switch (q.選項) {
    case 1:
      st.sql += QStringLiteral("(v.[廠商代號] LIKE ? OR v.[廠商簡稱] LIKE ?)");
      st.params << 開頭 << 開頭;
      break;
    case 2:
      st.sql += QStringLiteral("d.[材料代號] LIKE ?");
      st.params << 開頭;
      break;
    case 3:
      st.sql += QStringLiteral("d.[材料名稱] LIKE ?");
      st.params << 包含;
      break;
    case 4:
      st.sql += QStringLiteral("h.[發票號碼] LIKE ?");
      st.params << 包含;
      break;
    case 5:
      st.sql += QStringLiteral("(h.[業務員代號] LIKE ? OR h.[業務員名稱] LIKE ?)");
      st.params << 開頭 << 開頭;
      break;
    default:
      st.sql += QStringLiteral("h.[入庫單號] LIKE ?");
      st.params << 開頭;
      break;
  }
  if (q.選項 == 2 || q.選項 == 3) {
    // A condition on the lines: the vouchers are walked newest number first
    // (the date written as an expression keeps its index out), so a search
    // over many years shows its first rows at once instead of after a sort.
    st.sql += QStringLiteral(" AND h.[日期] || '' BETWEEN ? AND ?");
    st.params << q.起始日期.trimmed() << q.結束日期.trimmed();
  } else if (q.選項 != 4) {
    // The bare column, unlike the expression above, leaves an index on the date usable.
    st.sql += QStringLiteral(" AND h.[日期] BETWEEN ? AND ?");
    st.params << q.起始日期.trimmed() << q.結束日期.trimmed();
  }
  st.sql += QStringLiteral(" ORDER BY h.[入庫單號] DESC, d.[序]");
  // One width for each selected column, in SELECT order; the zeros fall on 材料代號 and the key H入庫單號.
  // A column added to the statement needs its width at the same place.
  st.widths = {1000, 1000, 0, 4300, 800, 800, 800, 1200, 0};
  return st;
}

// ---- Printing --------------------------------------------------------------------------------

qn::common::範圍語法 列印單據語法(const 列印選取& 選取) {
  const QString from = QStringLiteral("SELECT [入庫單號] FROM [材料入庫資料]");
  switch (選取.方式) {
    case 列印選取::單筆: return {from + QStringLiteral(" WHERE [入庫單號] = ?"), {選取.單號.trimmed()}};
    case 列印選取::範圍:
      // BETWEEN matches nothing when 起 sorts after 迄, so a reversed range selects no voucher.
      return {from + QStringLiteral(" WHERE [入庫單號] BETWEEN ? AND ? ORDER BY [入庫單號]"),
              {選取.起.trimmed(), 選取.迄.trimmed()}};
    // Leaves the switch for the unfiltered statement below.
    case 列印選取::全部: break;
  }
  return {from + QStringLiteral(" ORDER BY [入庫單號]"), {}};
}

qn::common::陣列列印設定 費用支出單列印設定(int 每頁行數) {
  qn::common::陣列列印設定 s;
  s.工作表 = QStringLiteral("材料入庫明細報表");
  s.單號欄 = QStringLiteral("入庫單號");
  s.明細欄 = {QStringLiteral("材料代號"), QStringLiteral("材料名稱"), QStringLiteral("數量"),
              QStringLiteral("單位"),     QStringLiteral("單價"),     QStringLiteral("小計")};
  // The same six columns as 明細欄 in the same order; change both together.
  s.明細語法 = QStringLiteral(
      "SELECT [材料代號], [材料名稱], [數量], [單位], [單價], [小計] FROM [材料入庫明細] WHERE [入庫單號] = ? "
      "ORDER BY [序]");
  // rpt採購單_xp reads the result by column position, so reordering the columns of this query would
  // put values in the wrong boxes.
  s.查詢 = QStringLiteral("採購單查詢");
  s.每頁行數 = 每頁行數;
  return s;
}

db::RecordArray 建立費用支出單陣列(db::Connection& c, const 列印選取& 選取, const 列印樣式& 樣式) {
  return qn::common::建立列印陣列(c, 費用支出單列印設定(樣式.每頁行數()), 列印單據語法(選取));
}

bool 列印費用支出單(const 列印選取& 選取, const 列印樣式& 樣式, bool 預覽) {
  // The padding and the layout both take their lines a page from 樣式, and must agree for the totals
  // to land on a page's tall last row. Ten lines on the half-size form are padded to 16 rows: row
  // 8 carries the continuation mark, row 16 the totals. No heading loader is passed, as the
  // company's details come in the array's first four columns.
  return qn::common::列印陣列資料(
      費用支出單列印設定(樣式.每頁行數()), 列印單據語法(選取), {},
      [樣式]() -> std::unique_ptr<qn::common::陣列報表> { return std::make_unique<rpt採購單_xp>(樣式); }, 預覽);
}

}  // namespace qn::expenses
