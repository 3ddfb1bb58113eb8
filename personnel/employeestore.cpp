// The statements of the employee master and its custom item names: the pay
// settings read by code or name, the annual-leave days taken moved by
// deltas, the name tables and the selections of the two lists.
#include "personnel/employeestore.h"

#include "common/lookupwindow.h"
#include "common/records.h"
#include "core/globals.h"

namespace qn::personnel {

// The positions here are the contract with the 薪資設定 enum: g輔助視窗結果 and the list from 讀取員工薪資設定 are
// indexed by it, so a column added, dropped or moved must change in both places together. For
// example, 薪資設定::職務加給 is 10 and must stay the eleventh name.
const QStringList& 薪資設定欄位() {
  static const QStringList columns = {
      "員工代號", "員工姓名", "日月薪",   "月薪",     "日薪",     "全勤獎金", "加班費1",  "加班費1_1",
      "加班費2",  "加班費2_1", "職務加給", "其他加項1", "其他加項2", "扣勞保費", "扣健保費", "所得稅",
      "事假",     "病假",     "遲到扣款", "遲到扣款2", "曠職",     "其他減項1", "其他減項2"};
  return columns;
}

QString 薪資設定選取欄() {
  QStringList out;
  for (const QString& c : 薪資設定欄位()) out << QStringLiteral("[%1] AS [%1]").arg(c);
  return out.join(QStringLiteral(", "));
}

namespace {
const QString k比對錯誤 = QStringLiteral("依員工代號取得員工資料錯誤");
}

bool 依員工代號取得員工薪資設定(const QString& 文字) {
  return qn::common::代號名稱比對(薪資設定選取欄(), QStringLiteral("員工資料"), QStringLiteral("員工代號"),
                                 QStringLiteral("員工姓名"), 文字, k比對錯誤);
}

bool 依員工代號取得員工資料(const QString& 文字) {
  return qn::common::代號名稱比對(QStringLiteral("[員工代號] AS [員工代號], [員工姓名] AS [員工姓名]"),
                                 QStringLiteral("員工資料"), QStringLiteral("員工代號"), QStringLiteral("員工姓名"),
                                 文字, k比對錯誤);
}

// The % is added after the escaping, so it is the one wildcard: "A_1" finds codes that begin with
// those three characters and not "AB1". The same pattern is bound twice, once for the code and
// once for the name.
qn::common::範圍語法 員工篩選語法(const QString& 文字) {
  const QString pattern = db::likeEscape(文字) + "%";
  return {QStringLiteral("SELECT %1 FROM [員工資料] WHERE [員工代號] LIKE ? ESCAPE '\\' OR [員工姓名] LIKE ? ESCAPE '\\' "
                         "ORDER BY [員工代號]")
              .arg(薪資設定選取欄()),
          {pattern, pattern}};
}

QString 全部員工語法() { return QStringLiteral("SELECT %1 FROM [員工資料] ORDER BY [員工代號]").arg(薪資設定選取欄()); }

QString 員工代號名稱語法() { return QStringLiteral("SELECT [員工代號], [員工姓名] FROM [員工資料] ORDER BY [員工代號]"); }

std::optional<QStringList> 讀取員工薪資設定(db::Connection& c, const QString& 員工代號) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT %1 FROM [員工資料] WHERE [員工代號] = ?").arg(薪資設定選取欄()), {員工代號});
  if (r.isEmpty()) return std::nullopt;
  return r.row(0);
}

// The new figure is computed here from the value just read, so both statements must run in one
// transaction or a change made between them would be lost. A stored "3.5" moved by -1 becomes
// "2.5". With 0 the function returns before touching the table, so a missing employee goes
// unnoticed in that case.
void 調整已休天數(db::Connection& c, const QString& 員工代號, double 天數) {
  if (天數 == 0) return;
  const QString stored = c.scalar(QStringLiteral("SELECT [已休天數] FROM [員工資料] WHERE [員工代號] = ?"), {員工代號});
  const int n = c.execute(QStringLiteral("UPDATE [員工資料] SET [已休天數] = ? WHERE [員工代號] = ?"),
                          {db::numberText(db::val(stored) + 天數), 員工代號});
  // The count of updated rows is what tells whether the employee exists; the read above does not
  // check it.
  if (n == 0) throw db::Error(0, qn::common::已不存在訊息(false));
}

namespace {
QString 名稱表(bool 減項) { return 減項 ? QStringLiteral("自訂減項") : QStringLiteral("自訂加項"); }
// `i` counts from 1, as the columns do. Table and column names cannot be bound as parameters, so
// they are put into the statement text from these fixed literals.
QString 名稱欄(bool 減項, int i) { return (減項 ? QStringLiteral("減項%1") : QStringLiteral("加項%1")).arg(i); }
}  // namespace

std::optional<std::pair<QString, QString>> 讀取自訂項目名稱(db::Connection& c, bool 減項) {
  return 取出自訂項目名稱(讀取自訂項目列(c, 減項));
}

// The order by rowid settles which row counts as the first and keeps repeated reads of an
// unchanged table comparable.
db::RecordArray 讀取自訂項目列(db::Connection& c, bool 減項) {
  return c.query(
      QStringLiteral("SELECT [%1], [%2] FROM [%3] ORDER BY rowid").arg(名稱欄(減項, 1), 名稱欄(減項, 2), 名稱表(減項)));
}

std::optional<std::pair<QString, QString>> 取出自訂項目名稱(const db::RecordArray& r) {
  if (r.isEmpty()) return std::nullopt;
  // The record array is addressed by column, then row, so these are the two columns of row 0.
  return std::make_pair(r(0, 0).trimmed(), r(1, 0).trimmed());
}

// The delete comes first so that one row remains however many were there. Without the surrounding
// transaction a failed insert would leave the table with no names.
void 儲存自訂項目名稱(db::Connection& c, bool 減項, const QString& 名稱1, const QString& 名稱2) {
  c.execute(QStringLiteral("DELETE FROM [%1]").arg(名稱表(減項)));
  c.execute(QStringLiteral("INSERT INTO [%1] ([%2], [%3]) VALUES (?, ?)").arg(名稱表(減項), 名稱欄(減項, 1), 名稱欄(減項, 2)),
            {名稱1.trimmed(), 名稱2.trimmed()});
}

namespace {
// Employees in service: no date of leaving.
const QString k在職 = QStringLiteral("trim(IFNULL([離職日期], '')) = ''");
// The day counts are converted to numbers before they are subtracted or compared, and a NULL is
// passed on as an empty text.
const QString k特休 = QStringLiteral("Val(IFNULL([特休天數], ''))");
const QString k已休 = QStringLiteral("Val(IFNULL([已休天數], ''))");
}  // namespace

qn::common::範圍語法 特休明細語法(const QString& 起, const QString& 迄, const QString& 選項) {
  QString sql = QStringLiteral("SELECT *, %1 - %2 AS [未休天數] FROM [員工資料] "
                               "WHERE [員工代號] BETWEEN ? AND ? AND %3 AND %1 <> 0")
                    .arg(k特休, k已休, k在職);
  const int option = int(db::val(選項));
  // With 特休天數 7, an employee who took 3 days is listed under both options, one who took 7 only
  // under "1", and one who took none only under "2".
  if (option == 1) sql += QStringLiteral(" AND %1 > 0").arg(k已休);
  else if (option == 2) sql += QStringLiteral(" AND %1 - %2 > 0").arg(k特休, k已休);
  sql += QStringLiteral(" ORDER BY [員工代號]");
  return {sql, {起, 迄}};
}

// Month and day are compared as four-character text, so "0790315" counts as "0315" and the bounds
// need their leading zeros. A range across the new year, such as "1201" to "0131", selects nobody.
// Empty birth dates are excluded separately because they would otherwise pass an empty lower
// bound.
qn::common::範圍語法 壽星明細語法(const QString& 起, const QString& 迄) {
  return {QStringLiteral("SELECT *, substr(IFNULL([出生日期], ''), -4) AS [出生月日] FROM [員工資料] "
                         "WHERE trim(IFNULL([出生日期], '')) <> '' AND substr(IFNULL([出生日期], ''), -4) BETWEEN ? AND ? "
                         "AND %1 "
                         "ORDER BY [出生月日], [出生日期], [員工代號]")
              .arg(k在職),
          {起, 迄}};
}

qn::common::QueryPanel::Spec 員工查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {"員工代號", "員工代號:", I::Text, 10, "[員工代號]", M::StartsWith, nullptr, true},
      {"員工姓名", "員工姓名:", I::Text, 10, "[員工姓名]", M::StartsWith, nullptr, true},
      {"身份證號", "身份證號:", I::Text, 15, "[身份證號]", M::StartsWith, nullptr, true},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[聯絡電話]", M::StartsWith, nullptr, true},
      {"行動電話", "行動電話:", I::Text, 19, "[行動電話]", M::StartsWith, nullptr, true},
      {"通訊地址", "通訊地址:", I::Text, 100, "[通訊地址]", M::Contains, nullptr, true},
  };
  // This is a position in the list above, counted from 0, so reordering the options changes which
  // one is chosen first.
  q.firstOption = 1;
  return q;
}

}  // namespace qn::personnel
