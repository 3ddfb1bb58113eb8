#pragma once
// 系統資料: the one row recording the last backup and the last compaction of
// the database file, and the company name the backup file is named after.
// Each runs on the caller's connection and throws db::Error.

#include <QString>

#include "platform/db/db.h"

namespace qn::admin {

struct 時間紀錄 {
  QString 備份時間;
  QString 重整時間;
};

// The records of the first row of 系統資料; both empty when there is none.
時間紀錄 讀取時間紀錄(db::Connection& c);
// Writes the non-empty records into the first row of 系統資料, which is
// created (both records empty) when missing; an empty record is left as it stands.
void 寫入時間紀錄(db::Connection& c, const QString& 備份時間, const QString& 重整時間);
// The name of the first row of 公司基本資料; "" when there is no row.
QString 讀取公司名稱(db::Connection& c, bool* 有資料 = nullptr);

}  // namespace qn::admin
