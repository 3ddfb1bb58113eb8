#pragma once
// The statements of the payroll: the pay records 發薪資料 (one per employee
// and pay date, keyed by 薪資單號 = the pay date followed by the employee
// code as it was when the record was first saved), the employee's count of
// annual-leave days taken that they keep in step (員工資料.已休天數, moved
// by deltas), the attendance sums of a pay date, and the query grid.
//
// 已休天數 counts the 特休 days of the employee's pay records: a save or a
// delete first gives back what the stored record counted (its 特休 on its
// 員工代號, both read on the save's own transaction, so a record changed at
// another workstation since it was shown is reversed by what it really
// counted), then counts the record as it is saved. An employee row that is
// gone is no error: its count is simply not moved.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "payroll/paycompute.h"
#include "platform/db/db.h"

namespace qn::payroll {

// ── Pay records ────────────────────────────────────────────────────────────

// The 43 columns of a pay record, in the order the save writes them.
const QStringList& 薪資欄位();

// A pay record as the save writes it: its columns by name with their values.
struct 薪資資料 {
  QStringList 欄;
  db::Params 值;
  void 加入(const QString& 欄名, const QVariant& v) {
    欄 << 欄名;
    值 << v;
  }
  QVariant 取值(const QString& 欄名) const {
    const int i = int(欄.indexOf(欄名));
    return i < 0 ? QVariant() : 值.value(i);
  }
};

// The stored pay record of `薪資單號` (every column); empty when there is none.
db::RecordArray 讀取薪資資料(db::Connection& c, const QString& 薪資單號);

// Saves a record on `c`, inside the caller's transaction. `原薪資單號` is the
// key of the record being changed ("" for a new one): its stored 特休 is given
// back to its stored employee and its row deleted; then the record is
// inserted and its 特休 counted on its employee. False when the record to
// change is no longer stored (nothing written). A second record of one
// employee and pay date, or of one key, fails with the duplicate-key error.
// Throws db::Error.
bool 儲存薪資資料(db::Connection& c, const 薪資資料& 資料, const QString& 原薪資單號);

// Deletes the record of `薪資單號` on `c`, inside the caller's transaction,
// and gives its stored 特休 back to its stored employee. Returns the rows
// deleted (0 when it was gone already). Throws db::Error.
int 刪除薪資資料(db::Connection& c, const QString& 薪資單號);

// ── Attendance of a pay date ─────────────────────────────────────────────────

struct 加班遲到合計 {
  double 加班分鐘 = 0;  // sum of 加班資料.加班時間 (minutes)
  double 遲到 = 0;      // sum of 遲到資料.遲到時間 (the employee's lateness unit)
};
// The overtime and lateness records of the employee whose 發薪月份 is the pay
// date character for character. Throws db::Error.
加班遲到合計 讀取加班遲到時間(db::Connection& c, const QString& 員工代號, const QString& 發薪日期);
// The leave records of the employee and pay date, per kind of 計算假別() in
// that order. Throws db::Error.
QList<請假合計> 讀取請假天數(db::Connection& c, const QString& 員工代號, const QString& 發薪日期);

// ── The query grid ───────────────────────────────────────────────────────────

// The columns of the grid: 薪資單號, 發薪日期, 員工 (code, two blanks, name),
// 轉帳帳號, 實發金額 and the key again as H薪資單號. Only records whose employee
// is still kept are listed.
//  - by pay date: 薪資月份 between `起` and `迄` (as text, both included),
//    newest pay date first, then by employee code;
//  - by employee: code or name beginning with `員工` as given (every record
//    when it is empty), highest key first.
qn::common::範圍語法 薪資日期查詢語法(const QString& 起, const QString& 迄);
qn::common::範圍語法 薪資員工查詢語法(const QString& 員工);
// Code and name of every employee, in code order: the query's employee list.
// Throws db::Error.
db::RecordArray 讀取員工代號名稱(db::Connection& c);

// The query panel of 薪資發放系統: a range of pay dates typed, or an employee
// of `員工`; the grid's columns (its statement is 薪資日期查詢語法 or
// 薪資員工查詢語法).
qn::common::QueryPanel::Spec 薪資查詢規格(QComboBox* 員工);

}  // namespace qn::payroll
