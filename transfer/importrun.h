#pragma once
// One import run, whatever the source: the row protocol every importer of the
// import windows follows.
//  1. the list of refused rows is emptied and the source opened; its number
//     of rows is shown;
//  2. the target table is opened;
//  3. each source row is staged; a source that asks for it gives a row
//     without a code the next code (the numbering); the row is added in a
//     transaction of its own;
//  4. a row the table refuses (a code it holds, an empty code, another of its
//     rules) is counted and its trimmed full name listed, and the run goes on;
//  5. at the end "轉檔完畢!" (訊息) is shown; when the source ended before
//     its last row was whole (a file cut short), the whole rows are imported,
//     the cut row is refused (counted and listed with the refused rows), and
//     the end says so instead, with the rows announced and the rows read.
// Any other failure ends the run at once: the rows committed before it stay,
// and a stop box titled "轉檔錯誤" shows the message of its class:
// "資料庫路徑錯誤!", the table's path or format message, or its own text. The
// end time is shown whichever way the run ends.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qn::transfer {

class 暫存列;
struct 匯入表格;

// What a run shows as it goes; the import window provides it.
class 匯入畫面 {
 public:
  virtual ~匯入畫面() = default;
  virtual void 清除重複清單() = 0;
  virtual void 顯示總筆數(int 筆數) = 0;
  virtual void 已匯入加一() = 0;
  virtual void 重複加一(const QString& 全銜) = 0;
  virtual void 顯示結束時間() = 0;
  // Lets the window repaint.
  virtual void 重繪() = 0;
};

// The rows of one source, read whole when it is opened.
class 匯入來源 {
 public:
  virtual ~匯入來源() = default;
  virtual int 筆數() const = 0;
  // Puts the next row into `列`; false after the last. Throws 轉檔失敗.
  virtual bool 下一列(暫存列& 列) = 0;
  // Whether a row without a code is given one by the numbering.
  virtual bool 缺代號時編號() const { return false; }
  // After the last row: when the source ended before its last row was
  // whole, what the run says at its end; empty otherwise.
  virtual QString 提前結束() const { return {}; }
  // The row cut short, which is refused: the text the list shows for it;
  // nothing when there is none. 筆數() counts it.
  virtual std::optional<QString> 不完整列() const { return std::nullopt; }
};

// Opens the source; throws 轉檔失敗 (a path, a file or a format that is wrong).
using 來源開啟 = std::function<std::unique_ptr<匯入來源>()>;

struct 匯入設定 {
  QString 目標路徑;    // the database file the rows are added to
  QString 密碼;        // its password: the installation's
  QString 編號連線字串;  // the database the numbering asks: the program's own
};

void 執行匯入(暫存列& 列, 匯入畫面& 畫面, const 來源開啟& 開啟, const 匯入設定& 設定);

// A dBase III file, its records in the order of the table's key field.
std::unique_ptr<匯入來源> 開啟DBF來源(const 匯入表格& 表, const QString& 來源路徑);
// A comma-separated Big5 text file of the export's layout. A file without a
// line in it (an empty file) fails, saying it holds no rows.
std::unique_ptr<匯入來源> 開啟TXT來源(const 匯入表格& 表, const QString& 來源路徑);
// The same table of another database file (a file of this program opened
// with `密碼`, or the old program's Jet file), its rows in ascending order of
// the code, read whole when it is opened. A path that names no file is a
// DatabasePath failure; a file there that is no database of this system or
// of another password, or damaged, fails with the source reader's words
// (sourcedb.h) under the file's name. A table without the code column is a
// FileFormat failure; a missing field the table must have ends the run at
// the first row.
std::unique_ptr<匯入來源> 開啟MDB來源(const 匯入表格& 表, const QString& 來源路徑, const QString& 密碼);

// The Minguo date YYYMMDD a dBase DATE value names: YYYYMMDD, YYYY/M/D or
// YYYY-M-D; today's for an empty value; empty when it names no date.
QString DBF日期(const QString& 值);

}  // namespace qn::transfer
