#pragma once
// The statements of the employee master 員工資料 and its two name tables
// 自訂加項 / 自訂減項: the employee's pay settings as attendance and payroll
// read them, the annual-leave days taken kept by deltas, the custom item
// names, the selections of the annual-leave and birthday lists, and the
// employee window's query panel.
//
// ── The pay settings other subsystems read ─────────────────────────────────
// An employee's 23 pay settings, always in this order (the look-up window
// frm人事輔助視窗 returns the same columns in the same order):
//
//    0 員工代號   6 加班費1     12 其他加項2  18 遲到扣款
//    1 員工姓名   7 加班費1_1   13 扣勞保費   19 遲到扣款2
//    2 日月薪     8 加班費2     14 扣健保費   20 曠職
//    3 月薪       9 加班費2_1   15 所得稅     21 其他減項1
//    4 日薪      10 職務加給    16 事假       22 其他減項2
//    5 全勤獎金  11 其他加項1   17 病假
//
// A window that picks an employee by a typed code or name (選取員工 in
// personnel/employeelookup.h: the exact match, else the look-up):
//
//   if (!qn::personnel::選取員工(this, txt員工代號->text())) return;   // exact match, else the look-up
//   txt員工代號->setText(g輔助視窗結果[薪資設定::員工代號].trimmed());
//   lbl員工姓名->setText(g輔助視窗結果[薪資設定::員工姓名].trimmed());
//   txt月薪->setText(g輔助視窗結果[薪資設定::月薪].trimmed());      // payroll: any of the 23
//
// Code that needs the values without the module variable (a computation, a
// posting inside a transaction) reads them on its own connection with
// 讀取員工薪資設定.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::personnel {

// Positions of the 23 pay settings in g輔助視窗結果 and in 讀取員工薪資設定's list.
namespace 薪資設定 {
enum : int {
  員工代號, 員工姓名, 日月薪, 月薪, 日薪, 全勤獎金, 加班費1, 加班費1_1, 加班費2, 加班費2_1, 職務加給, 其他加項1,
  其他加項2, 扣勞保費, 扣健保費, 所得稅, 事假, 病假, 遲到扣款, 遲到扣款2, 曠職, 其他減項1, 其他減項2,
  欄數  // 23
};
}

// The 23 column names, in that order.
const QStringList& 薪資設定欄位();
// The same as a select list: "[員工代號] AS [員工代號], [員工姓名] AS [員工姓名], …".
QString 薪資設定選取欄();

// The exact match of a typed code or name, as every attendance and payroll
// window runs it before it opens the look-up. g輔助視窗結果 is emptied; the
// first employee in code order whose 員工代號 or 員工姓名 is `文字` (trimmed)
// letter for letter fills elements 0 to 22 with its 23 pay settings, each
// trimmed (a missing value as ""). An empty text matches nobody. True when
// an employee was found. A database failure is shown under
// "依員工代號取得員工資料錯誤" and leaves the result empty.
bool 依員工代號取得員工薪資設定(const QString& 文字);
// The same match for the windows that take only code and name: elements 0
// and 1 are filled, 2 to 50 stay empty.
bool 依員工代號取得員工資料(const QString& 文字);

// The 23 pay settings of the employee whose code is `員工代號` exactly, read
// on `c` (inside a caller's transaction if it has one); nullopt when there is
// none. Throws db::Error when the database cannot be read.
std::optional<QStringList> 讀取員工薪資設定(db::Connection& c, const QString& 員工代號);

// The look-up's statements, the 23 pay settings in code order: the employees
// whose code or name begins with `文字` as given (a LIKE parameter, the user's
// % and _ taken literally), and every employee (when none does).
qn::common::範圍語法 員工篩選語法(const QString& 文字);
QString 全部員工語法();
// Code and name of every employee in code order (a criteria window's cache).
QString 員工代號名稱語法();

// ── The master's own statements ────────────────────────────────────────────

// 已休天數 is a running figure the payslips and the master's save move: adds
// `天數` (negative to take off) to the stored value, read on `c` inside the
// caller's transaction as db::val reads it, and stores the sum's plain
// decimal text; 0 writes nothing. Throws 已不存在訊息 when the employee is gone.
void 調整已休天數(db::Connection& c, const QString& 員工代號, double 天數);

// The names of the custom pay items, trimmed, from the first row of
// 自訂加項 (`減項` false) or 自訂減項 (true); nullopt when the table has no row.
// Throws db::Error.
std::optional<std::pair<QString, QString>> 讀取自訂項目名稱(db::Connection& c, bool 減項);
// Every row of the table as stored (its two names), first row first.
db::RecordArray 讀取自訂項目列(db::Connection& c, bool 減項);
// The names of row 0 of `列` (read by 讀取自訂項目列), trimmed; nullopt without a row.
std::optional<std::pair<QString, QString>> 取出自訂項目名稱(const db::RecordArray& 列);
// Replaces every row of the table with one row of the two names, trimmed, on
// the caller's transaction. Throws db::Error.
void 儲存自訂項目名稱(db::Connection& c, bool 減項, const QString& 名稱1, const QString& 名稱2);

// ── The lists ──────────────────────────────────────────────────────────────

// The annual-leave list: every column of 員工資料 and 未休天數 (特休天數 −
// 已休天數 as numbers, empty counting 0) of the employees in service whose
// code lies between `起` and `迄` (as text, both included) and whose 特休天數 is
// not 0; option "1" only those who took leave (已休天數 above 0), "2" only
// those with days left (未休天數 above 0), any other value all of them; by code.
qn::common::範圍語法 特休明細語法(const QString& 起, const QString& 迄, const QString& 選項);
// The birthday list: every column of 員工資料 and 出生月日 (the last four
// characters of 出生日期) of the employees in service whose 出生月日 lies
// between `起` and `迄` (as text, both included); by 出生月日, 出生日期, 員工代號.
qn::common::範圍語法 壽星明細語法(const QString& 起, const QString& 迄);

// The query panel of 人事管理系統: code, name, id number, phones and address
// typed, the name chosen first.
qn::common::QueryPanel::Spec 員工查詢規格();

}  // namespace qn::personnel
