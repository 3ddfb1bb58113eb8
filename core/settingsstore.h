#pragma once
// The single rows of settings every workstation shares: the company (公司基本資料,
// whose first row the report headings print), the price factor (設定) and the
// invoice print settings (發票設定). Sign-in, the maintenance dialogs and the
// printing of every floor read them, so they are kept here, below all of them.
// Each runs on the caller's connection (the writes inside the caller's
// transaction) and throws db::Error.

#include <QString>
#include <optional>

#include "platform/db/db.h"

namespace qn::core {

struct 公司資料 {
  QString 公司名稱;
  QString 請款名稱;
  QString 公司地址;
  QString 電話;
  QString 傳真;
  QString 統一編號;
  QString 稅藉編號;
  QString 啟用日期;
};

// The first row of 公司基本資料; none when the table is empty.
std::optional<公司資料> 讀取公司資料(db::Connection& c);
// The same row as stored, in the columns 寫入公司資料 writes (選項, the
// data fixes' mark, left out); no row when the table is empty. What the
// company window keeps of what it showed, and compares before a save.
db::RecordArray 讀取公司資料列(db::Connection& c);
// The values of row 0 of `列` (read by 讀取公司資料列); none without a row.
std::optional<公司資料> 取出公司資料(const db::RecordArray& 列);
// Writes `資料` into the first row of 公司基本資料, adding it when there is
// none; 選項 and any further rows stay as they are. A first row another
// workstation deleted meanwhile is a failure ("此筆資料已不存在, 無法更新!").
void 寫入公司資料(db::Connection& c, const 公司資料& 資料);

// The price factor as stored (the text of 設定值 of the first row of 設定);
// none when the table is empty.
std::optional<QString> 讀取設定值(db::Connection& c);
// Every row of 設定 (設定值), first row first: the table a save replaces.
db::RecordArray 讀取設定列(db::Connection& c);
// Makes `設定值` the one row of 設定.
void 寫入設定值(db::Connection& c, double 設定值);

// The invoice print settings as stored: the margins in twips, the layouts'
// format ("1" Win 2000, "2" Win XP) and "1" when the time is left off.
struct 發票設定 {
  QString 上邊界;
  QString 左邊界;
  QString 作業系統;
  QString 不印時間;
};
// The first row of 發票設定; none when the table is empty.
std::optional<發票設定> 讀取發票設定(db::Connection& c);
// Every row of 發票設定 (上邊界, 左邊界, 作業系統, 不印時間), first row
// first: the table a save replaces.
db::RecordArray 讀取發票設定列(db::Connection& c);
// The values of row 0 of `列` (read by 讀取發票設定列); none without a row.
std::optional<發票設定> 取出發票設定(const db::RecordArray& 列);
// Makes `設定` the one row of 發票設定.
void 寫入發票設定(db::Connection& c, const 發票設定& 設定);

}  // namespace qn::core
