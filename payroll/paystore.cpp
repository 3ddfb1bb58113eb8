// The statements of the pay records, the annual-leave count they keep, the
// attendance sums of a pay date and the query grid of the payroll window.
#include "payroll/paystore.h"

#include "common/records.h"
#include "personnel/employeestore.h"

namespace qn::payroll {

// The list is built on the first call and shared afterwards, so the returned reference stays valid
// for the life of the program.
const QStringList& 薪資欄位() {
  static const QStringList columns = {
      "薪資單號", "薪資月份", "員工代號", "日月薪",   "應到天數", "實到天數", "本薪",     "加項1",    "加項1元",
      "加項2",    "加項2元",  "全勤獎金", "加班費1時", "加班費1單", "加班費1元", "加班費2時", "加班費2單", "加班費2元",
      "職務加給", "其他加項", "勞保費",   "健保費",   "所得稅",   "事假1",    "事假2",    "病假1",    "病假2",
      "特休",     "減項1",    "減項1元",  "減項2",    "減項2元",  "遲到扣款1", "遲到扣款2", "遲到扣款3", "曠職1",
      "曠職2",    "借支",     "其他減項", "加項合計", "減項合計", "實發金額", "備註"};
  return columns;
}

namespace {

// Moves the employee's 已休天數 by `days`; an employee who is gone is passed over.
void 調整特休(db::Connection& c, const QString& 員工代號, double days) {
  // With no days to move or no employee code, the count is left alone without touching the
  // database.
  if (days == 0 || 員工代號.isEmpty()) return;
  if (!c.exists(QStringLiteral("SELECT 1 FROM [員工資料] WHERE [員工代號] = ?"), {員工代號})) return;
  qn::personnel::調整已休天數(c, 員工代號, days);
}

// Gives back what the stored record of `key` counted; false when there is none.
bool 退回特休(db::Connection& c, const QString& key) {
  // This reads the row itself, so it has to run before the row is deleted. Results are addressed
  // as (column, row): r(1, 0) is 特休 of the first row, negated to take its days off the count.
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [員工代號], [特休] FROM [發薪資料] WHERE [薪資單號] = ?"), {key});
  if (r.isEmpty()) return false;
  調整特休(c, r(0, 0).trimmed(), -db::val(r(1, 0)));
  return true;
}

}  // namespace

db::RecordArray 讀取薪資資料(db::Connection& c, const QString& 薪資單號) {
  return c.query(QStringLiteral("SELECT * FROM [發薪資料] WHERE [薪資單號] = ?"), {薪資單號});
}

bool 儲存薪資資料(db::Connection& c, const 薪資資料& 資料, const QString& 原薪資單號) {
  if (!原薪資單號.isEmpty()) {
    // Changing a record is a reversal followed by a fresh count: stored with 2 days and saved with
    // 3, the employee moves by -2 and then +3. If the employee was changed too, the old one gets
    // -2 and the new one +3.
    if (!退回特休(c, 原薪資單號)) return false;
    // The old row must go before the insert, because an unchanged pay date and employee give the
    // same key again.
    c.execute(QStringLiteral("DELETE FROM [發薪資料] WHERE [薪資單號] = ?"), {原薪資單號});
  }
  qn::common::插入資料列(c, QStringLiteral("發薪資料"), 資料.欄, 資料.值);
  調整特休(c, 資料.取值(QStringLiteral("員工代號")).toString().trimmed(),
           db::val(資料.取值(QStringLiteral("特休")).toString()));
  return true;
}

int 刪除薪資資料(db::Connection& c, const QString& 薪資單號) {
  if (!退回特休(c, 薪資單號)) return 0;
  return c.execute(QStringLiteral("DELETE FROM [發薪資料] WHERE [薪資單號] = ?"), {薪資單號});
}

加班遲到合計 讀取加班遲到時間(db::Connection& c, const QString& 員工代號, const QString& 發薪日期) {
  const db::Params p{員工代號, 發薪日期};
  加班遲到合計 out;
  out.加班分鐘 = db::val(c.scalar(
      QStringLiteral("SELECT SUM(Val([加班時間])) AS [加班時間] FROM [加班資料] WHERE [員工代號] = ? AND [發薪月份] = ?"), p));
  out.遲到 = db::val(c.scalar(
      QStringLiteral("SELECT SUM(Val([遲到時間])) AS [遲到時間] FROM [遲到資料] WHERE [員工代號] = ? AND [發薪月份] = ?"), p));
  return out;
}

QList<請假合計> 讀取請假天數(db::Connection& c, const QString& 員工代號, const QString& 發薪日期) {
  QList<請假合計> out;
  // Every kind adds one entry, zeros included, because 依員工代號取得請假天數 matches the sums to its boxes
  // by position.
  for (const QString& kind : 計算假別()) {
    const db::RecordArray r = c.query(
        QStringLiteral("SELECT SUM(Val([請假工時1])) AS [天數], SUM(Val([請假工時2])) AS [時數] FROM [請假資料] "
                       "WHERE [員工代號] = ? AND [發薪月份] = ? AND [請假類別] = ?"),
        {員工代號, 發薪日期, kind});
    out << 請假合計{r.isEmpty() ? 0 : db::val(r(0, 0)), r.isEmpty() ? 0 : db::val(r(1, 0))};
  }
  return out;
}

namespace {
// IFNULL keeps the code visible when the name is NULL, since || with a NULL operand gives NULL.
// The trailing blank matters: both queries append their WHERE directly.
const QString k查詢欄 = QStringLiteral(
    "SELECT p.[薪資單號] AS [薪資單號], p.[薪資月份] AS [發薪日期], "
    "IFNULL(e.[員工代號], '') || '  ' || IFNULL(e.[員工姓名], '') AS [員工], e.[轉帳帳號] AS [轉帳帳號], "
    "p.[實發金額] AS [實發金額], p.[薪資單號] AS [H薪資單號] "
    "FROM [員工資料] AS e INNER JOIN [發薪資料] AS p ON e.[員工代號] = p.[員工代號] ");
}  // namespace

qn::common::範圍語法 薪資日期查詢語法(const QString& 起, const QString& 迄) {
  // Text order equals date order only at equal length: "0991231" sorts before "1130305", but
  // "991231" would sort after it.
  return {k查詢欄 + QStringLiteral("WHERE p.[薪資月份] BETWEEN ? AND ? ORDER BY p.[薪資月份] DESC, p.[員工代號]"),
          {起, 迄}};
}

qn::common::範圍語法 薪資員工查詢語法(const QString& 員工) {
  // Escaping makes a typed % or _ match literally; only the appended % is a wildcard, so "A1"
  // becomes "A1%".
  const QString pattern = db::likeEscape(員工) + QStringLiteral("%");
  return {k查詢欄 + QStringLiteral("WHERE e.[員工代號] LIKE ? ESCAPE '\\' OR e.[員工姓名] LIKE ? ESCAPE '\\' "
                                   "ORDER BY p.[薪資單號] DESC"),
          {pattern, pattern}};
}

db::RecordArray 讀取員工代號名稱(db::Connection& c) { return c.query(qn::personnel::員工代號名稱語法()); }

qn::common::QueryPanel::Spec 薪資查詢規格(QComboBox* 員工) {
  qn::common::QueryPanel::Spec q;
  using I = qn::common::QueryPanel::Input;
  // The order of the options is relied on: the window treats index 0 as the date range and
  // otherwise queries by employee.
  q.options = {{.caption = "發薪日期", .inputCaption = "起始發薪日期:", .input = I::Text, .limit = 7, .field = "[薪資月份]"},
               {.caption = "員工名稱", .inputCaption = "員  工  代  號:", .input = I::List, .list = 員工}};
  q.columns = {{"薪資單號", "[薪資單號]", 0},
               {"發薪日期", "[發薪日期]", 1500},
               {"員工", "[員工]", 3000},
               {"轉帳帳號", "[轉帳帳號]", 2900},
               {"實發金額", "[實發金額]", 2500, Qt::AlignRight}};
  // The range is remembered when the panel starts afresh, not at every run.
  q.rememberEveryQuery = false;
  return q;
}

}  // namespace qn::payroll
