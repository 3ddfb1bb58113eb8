#pragma once
// The statements of the memos (備忘錄) outside the record window's own: the
// day's next code, one memo read and written with its summary's line breaks
// as the table keeps them (CR LF), the print selection, and the query panel
// with its date condition.

#include <QString>

#include "common/querypanel.h"
#include "platform/db/db.h"

namespace qn::finance {

// The query panel of 備忘錄: code, party or summary typed, within a range of
// dates; newest code first. Its date condition is 備忘錄日期條件.
qn::common::QueryPanel::Spec 備忘錄查詢規格();
// The memos dated from `起` to `迄`, both included, compared as text.
qn::common::QueryPanel::Filter 備忘錄日期條件(const QString& 起, const QString& 迄);

inline constexpr int k備忘錄流水位數 = 2;
extern const QString k備忘錄代號用完;

// The next code of today on `c`: one above the highest serial among the
// codes of exactly the form YYYMMDD + 2 digits; throws db::Error with
// k備忘錄代號用完 when 99 is taken.
QString 下一備忘錄代號(db::Connection& c);

struct 備忘錄列 {
  QString 代號, 日期, 對象;
  QString 摘要;  // its lines parted by "\n", as a box holds them
};

// The memo of `代號`; false when there is none.
bool 讀取備忘錄(db::Connection& c, const QString& 代號, 備忘錄列& 列);
// Stores a memo: a new one when `原代號` is empty; otherwise the row of
// `原代號` is replaced (its code may change). Returns the rows stored, 0
// when the row to replace is gone.
int 寫入備忘錄(db::Connection& c, const QString& 原代號, const 備忘錄列& 列);

// Line breaks as the table keeps them (CR LF) and as a box or a printout
// shows them ("\n").
QString 儲存換行(const QString& 文字);
QString 顯示換行(const QString& 文字);

}  // namespace qn::finance
