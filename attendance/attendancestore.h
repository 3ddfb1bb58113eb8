#pragma once
// The statements of the three attendance tables: 加班資料 (overtime),
// 請假資料 (leave) and 遲到資料 (lateness). One record is one row: its number
// (today's YYYMMDD and a three-digit serial of the day), the employee's code
// and name, the day, the pay date 發薪月份 of the payroll run that counts it,
// and its quantity (overtime minutes 加班時間, leave days 請假工時1 and hours
// 請假工時2, lateness 遲到時間), each stored as the text the clerk typed.
//
// Payroll counts a record on the payslip whose pay date equals 發薪月份
// character for character; nothing here changes a stored quantity.

#include <QList>
#include <QString>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::attendance {

enum class 出勤種類 { 加班, 請假, 遲到 };

struct 出勤表格 {
  出勤種類 種類;
  QString 詞;      // "加班", "請假", "遲到"
  QString 表格;    // "加班資料"
  QString 單號欄;  // "加班單號"
  QString 日期欄;  // "加班日期"
};
const 出勤表格& 取得出勤表格(出勤種類 種類);

// ── Numbers ────────────────────────────────────────────────────────────────
// The day's next number on `c` (inside the save's transaction): today's
// YYYMMDD followed by one more than the highest serial among the stored
// numbers of exactly that form, "001" when there is none. Throws db::Error
// ("本日加班單號已編到999號, 無法再自動編號!") when the day's 999 are used up.
QString 取得出勤單號流水號(db::Connection& c, 出勤種類 種類);
// The message of a day whose numbers are used up.
QString 單號用完訊息(出勤種類 種類);

// ── The query panel ──────────────────────────────────────────────────────────
// The query options (number, code, name, pay date; the first three within
// the record-date range of boxes 2 and 3, which the panel proposes) and the
// grid's columns, the hidden key column last; newest number first.
qn::common::QueryPanel::Spec 出勤查詢設定(出勤種類 種類);
// The option that matches a prefix of the pay date and takes no date range.
constexpr int k發薪日期條件 = 3;
// The date range of the query: the record date between the two boxes
// (an empty to-date matches nothing), or none for the pay-date option.
qn::common::QueryPanel::Filter 出勤日期範圍(出勤種類 種類, int 條件, const QString& 起, const QString& 迄);

// ── Printing ───────────────────────────────────────────────────────────────
enum class 列印排序 {
  員工,    // the lists: by code, date, number
  發薪日,  // the daily confirmation sheets: by pay date, code, date, number
  單號,    // the leave request form: by number, code
};
// Every column of the kind's rows whose date lies between `起` and `迄`
// (text comparison, both included) and whose code or name begins with
// `員工` as typed (every employee when it is empty), in the order asked.
qn::common::範圍語法 出勤列印語法(出勤種類 種類, const QString& 起, const QString& 迄, const QString& 員工,
                               列印排序 排序);

}  // namespace qn::attendance
