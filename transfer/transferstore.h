#pragma once
// Every statement of the data transfer: the export's read of a whole table,
// the import's target table (one transaction per added row) and the reads
// of the import numbering. A failure that ends a run is thrown as 轉檔失敗,
// of the class its message is chosen by.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

namespace qn::transfer {

class 暫存列;
struct 匯入表格;

enum class 失敗類別 {
  DatabasePath,  // a database file or folder that cannot be opened: "資料庫路徑錯誤!"
  FilePath,      // no such file or table: the file's path message
  FileFormat,    // a file or table without the fields it must have, or not readable as such
  Other,         // shown with its own text
};

// A failure of a run: its class, the clerk's words and, for the
// administrator, the detail (the engine's own message) that the box leaves
// to the message log.
class 轉檔失敗 : public std::runtime_error {
 public:
  轉檔失敗(失敗類別 類別, const QString& 文字, const QString& 細節 = {});
  失敗類別 類別() const { return 類別_; }
  QString 文字() const { return 文字_; }
  QString 細節() const { return 細節_; }

 private:
  失敗類別 類別_;
  QString 文字_;
  QString 細節_;
};

// How a box tells `e`: a database path that is wrong as "資料庫路徑錯誤!", a
// file's path or format in the caller's words (`路徑錯誤`, `格式錯誤`), any
// other failure in its own words; the detail goes with each.
ui::Failure 失敗說明(const 轉檔失敗& e, const QString& 路徑錯誤, const QString& 格式錯誤);

// The class of a failure of the access layer: a file that cannot be opened
// as a database is DatabasePath, anything else Other; its words and detail
// stay apart.
轉檔失敗 歸類(const db::Error& e);

// The export's source: the program's database, opened when it is made.
class 匯出來源 {
 public:
  explicit 匯出來源(const QString& 連線字串);  // throws 轉檔失敗
  // Every row of `表格`, its `欄位` in that order, in the order the database
  // keeps them. Throws 轉檔失敗: FilePath when there is no such table, FileFormat
  // when it lacks one of the columns.
  db::RecordArray 讀取(const QString& 表格, const QStringList& 欄位);

 private:
  std::unique_ptr<db::Connection> c_;
};

// The import's target: the table of a database file protected by the
// installation's password.
class 匯入目標 {
 public:
  // Throws 轉檔失敗: DatabasePath when the file cannot be opened as a database,
  // Other (saying so) when it has no such table.
  匯入目標(const QString& 路徑, const QString& 密碼, const 匯入表格& 表);
  // Adds the staged row in a transaction of its own. False when the table
  // refuses it (a code it holds already, an empty code, another of its
  // rules); any other failure is thrown as 轉檔失敗 and adds nothing.
  bool 新增(const 暫存列& 列);

  // The same for a row without a code, numbered by `編號` on this connection
  // inside the row's transaction, so that no other workstation takes the
  // code between the proposal and the write (the target is the database
  // the numbering reads). The code goes into the row. An empty code refuses
  // the row; a failure of `編號` refuses it too and comes back in `*編號錯誤`.
  bool 編號後新增(暫存列& 列, const std::function<QString(db::Connection&)>& 編號,
                  std::optional<db::Error>* 編號錯誤);

 private:
  // Runs `寫入` in a transaction of its own: committed when it gives true,
  // rolled back when it gives false or the table refuses the row.
  bool 一筆交易(const std::function<bool()>& 寫入);
  std::unique_ptr<db::Connection> c_;
  QString 語法_;
};

// The numbering's reads of the stored rows of `表` on `c`.
// The last code in ascending text order; nothing when the table is empty.
std::optional<QString> 最後代號(db::Connection& c, const 匯入表格& 表);
// Whether a stored row holds `值` in column `欄` (電話1 or 傳真號碼).
bool 已有此值(db::Connection& c, const 匯入表格& 表, const QString& 欄, const QString& 值);
// The code for a staged row (numbering.h, 匯入代號) on a connection of its
// own to `連線字串`; a failure is thrown as db::Error.
QString 匯入代號(const QString& 連線字串, const 暫存列& 列);

}  // namespace qn::transfer
