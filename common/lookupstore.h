#pragma once
// What the look-ups and the report-criteria windows read of the master
// tables: the rows of an exact code-or-name match, the lists a look-up
// shows and the rows a criteria window keeps of a master for its code boxes,
// each over the table and columns the master's settings name. All throw
// db::Error.

#include <QString>
#include <QStringList>

#include "platform/db/db.h"

namespace qn::common {

// The rows a statement over a master yields with `params`, on a connection of
// its own: an exact match (the first row is the match) or a criteria
// window's cache (主檔設定::快取語法).
db::RecordArray 讀取主檔列(const QString& sql, const db::Params& params = {});
// The exact match over a master's code and name: the columns `欄位` of the
// first row of `表格`, in code order, whose `代號欄` or `名稱欄` is the text
// to the letter; its two parameters are the text twice.
QString 代號名稱相符語法(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄);
// A look-up's list over a master's code and name: the columns `欄位` of the
// rows of `表格` whose `代號欄` or `名稱欄` is like the pattern (its two
// parameters, the pattern twice), in code order.
QString 代號名稱篩選語法(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄);
// Every row of `表格`, the columns `欄位`, in `代號欄` order.
QString 代號排序語法(const QString& 欄位, const QString& 表格, const QString& 代號欄);

}  // namespace qn::common
