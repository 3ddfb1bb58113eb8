/*
 * Holds the SQL behind the order window, with no state of its own: the functions that take a
 * connection work on the caller's, so the stock posting and the copy succeed or roll back with the
 * caller's transaction. The partner and amount reads feed the display of an order. The stock
 * posting compares the order before and after a save or deletion. The last two functions describe
 * the query panel, and the condition names the same table as the panel's join, so the two must
 * change together.
 */
#include "orders/orderstore.h"

#include "common/lookupwindow.h"
#include "common/records.h"
#include "common/stockbalance.h"

namespace qn::orders {

db::RecordArray 讀取訂單夥伴(db::Connection& c, const QString& 訂單單號) {
  // The LEFT JOINs keep the order's row when a partner is blank or gone from its master; an inner
  // join would make the whole order look missing.
  return c.query(
      QStringLiteral("SELECT o.[經辦], cu.[客戶代號], cu.[客戶簡稱], cu.[結帳日], cu.[發票稅率], "
                     "v.[廠商代號], v.[廠商簡稱], d.[司機代號], d.[司機名稱] FROM [訂單作業] o "
                     "LEFT JOIN [客戶資料] cu ON cu.[客戶代號] = o.[客戶代號] "
                     "LEFT JOIN [廠商資料] v ON v.[廠商代號] = o.[載紙地點] "
                     "LEFT JOIN [司機資料] d ON d.[司機代號] = o.[載紙司機] WHERE o.[訂單單號] = ?"),
      {訂單單號.trimmed()});
}

訂單金額 讀取訂單金額(db::Connection& c, const QString& 訂單單號) {
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [小計], [另計金額] FROM [訂單送貨] WHERE [訂單單號] = ?"), {訂單單號.trimmed()});
  if (r.isEmpty()) return {};
  // The column index comes first, then the row: r(1, 0) is 另計金額 of the first row.
  return {true, db::val(r(0, 0)), db::val(r(1, 0))};
}

bool 比對單價客戶(const QString& 客戶代號) {
  return qn::common::精確比對(QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM [單價資料] WHERE [客戶代號] = ?"),
                              {客戶代號}, QStringLiteral("依客戶代號取得單價資料錯誤"));
}

// A change of the order leaves both columns as stored, so it moves nothing;
// never a give-back and take-again that could leave the stock a rounding off.
void 訂單物料過帳(db::Connection& c, const qn::common::DocumentWindow::單據* 原單,
                  const qn::common::DocumentWindow::單據* 新單) {
  auto material = [](const qn::common::DocumentWindow::單據* d) -> std::pair<QString, double> {
    // A missing side counts as no material, so a new order only takes and a deleted one only gives
    // back.
    if (!d || !d->存在()) return {QString(), 0};
    return {d->表頭.value(QStringLiteral("物料代號"), 0).trimmed(), db::val(d->表頭.value(QStringLiteral("原出庫數量"), 0))};
  };
  const auto [oldCode, oldQty] = material(原單);
  const auto [newCode, newQty] = material(新單);
  auto move = [&c](const QString& code, double delta) {
    if (code.isEmpty() || delta == 0) return;
    qn::common::調整庫存(c, code, delta);
  };
  if (oldCode == newCode) {
    // With the same material, 30 before and 50 after gives -20: twenty more leave the stock.
    move(oldCode, oldQty - newQty);
  } else {
    // With different materials, the old one gets its full quantity back and the new one gives its
    // own.
    move(oldCode, oldQty);
    move(newCode, -newQty);
  }
}

// Columns and values pair by position. No stock moves here; the window's copy passes both issue
// quantities as 0.
void 新增複製訂單(db::Connection& c, const QStringList& 欄位, const db::Params& 值) {
  qn::common::插入資料列(c, QStringLiteral("訂單作業"), 欄位, 值);
}

qn::common::QueryPanel::Spec 訂單查詢規格(QComboBox* 尺寸, QComboBox* 種類, QComboBox* 面數) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  // The prefix is needed because 客戶代號 exists in both joined tables.
  const QString o = QStringLiteral("[訂單作業].");
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"訂單單號", "訂  單  單  號:", I::Text, 10, o + "[訂單單號]"},
      {"客戶代號", "客  戶  代  號:", I::Text, 10, o + "[客戶代號]"},
      {"客戶簡稱", "客  戶  簡  稱:", I::Text, 20, "[客戶資料].[客戶簡稱]"},
      {"品　　名", "品　　　　名:", I::Text, 50, o + "[品名]"},
      {"上光尺寸", "上  光  尺  寸:", I::List, 0, o + "[上光尺寸]", M::StartsWith, 尺寸},
      {"上光種類", "上  光  種  類:", I::List, 0, o + "[上光種類]", M::StartsWith, 種類},
      {"上光面數", "上  光  面  數:", I::List, 0, o + "[上光面數]", M::StartsWith, 面數},
  };
  q.columns = {
      {"訂單單號", o + "[訂單單號]", 1000},
      {"客戶", "[客戶資料].[客戶簡稱]", 1000},
      {"品名", o + "[品名]", 3000},
      {"上光尺寸", o + "[上光尺寸]", 1000},
      {"上光種類", o + "[上光種類]", 1000},
      {"面數", o + "[上光面數]", 540},
      {"載紙日", o + "[載紙月] || ' / ' || " + o + "[載紙日]", 700},
      {"機別", o + "[機別]", 500},
      {"完工數量", o + "[完工數量]", 900},
      {"批", o + "[送貨]", 300},
  };
  q.from = QStringLiteral("[客戶資料] INNER JOIN [訂單作業] ON [客戶資料].[客戶代號] = [訂單作業].[客戶代號]");
  q.orderBy = o + QStringLiteral("[訂單單號] DESC");
  q.dates = qn::common::QueryPanel::DateRange{.fromCaption = QStringLiteral("起始訂單日期:"),
                                              .toCaption = QStringLiteral("結束訂單日期:")};
  return q;
}

qn::common::QueryPanel::Filter 訂單日期條件(const QString& 起, const QString& 迄, bool 未批價) {
  qn::common::QueryPanel::Filter f{QStringLiteral("[訂單作業].[訂單日期] BETWEEN ? AND ?"), {起, 迄}};
  // IFNULL is needed because a null mark would match nothing in the IN list.
  if (未批價) f.sql += QStringLiteral(" AND IFNULL([訂單作業].[送貨], '') IN ('N', '')");
  return f;
}

}  // namespace qn::orders
