#pragma once
// The source database of a conversion or of the "MDB 資料" import: another
// database file, read only. Two readers stand behind one interface:
//  - a database file of this program, through the access layer, read-only,
//    with the installation's password;
//  - the old program's Jet 3/4 file (.mdb), through the Jet reader.
// The file's header chooses the reader. Every failure is a 轉檔失敗 of one
// of the four classes: a file that cannot be opened as a database
// (DatabasePath), no such table (FilePath), a table that cannot be read
// (FilePath; Other for a damaged Jet table), a column the caller needs that
// the table lacks (FileFormat). Its text says in the user's words what is
// wrong with the file (not a database of this system or of another password,
// damaged, not found), never the engine's own message.
// Values are text with blanks at either end kept; a Null is a null QString
// where the reader can tell it, and the empty text where it cannot (a file of
// this program reads its Nulls as "").

#include <QString>
#include <QStringList>
#include <memory>

#include "transfer/transferstore.h"

namespace qn::transfer {

// The rows of one table, read as they are asked for.
class 來源列 {
 public:
  virtual ~來源列() = default;
  virtual const QStringList& 欄名() const = 0;
  virtual int 筆數() const = 0;
  // The next row's values in the order of 欄名(); false after the last.
  virtual bool 下一列(QStringList& 值) = 0;
  // The position of a column (names compare without regard to case); -1 when absent.
  int 欄(const QString& 名稱) const;
};

class 來源資料庫 {
 public:
  virtual ~來源資料庫() = default;
  // The file's own tables (no system tables, no saved queries).
  virtual QStringList 資料表() = 0;
  // The columns of a table, in its order. Throws 轉檔失敗 FilePath.
  virtual QStringList 欄位(const QString& 表) = 0;
  // Every row of a table. Throws 轉檔失敗 FilePath. The reader may keep the
  // file open for reading until the rows are gone.
  virtual std::unique_ptr<來源列> 讀取(const QString& 表) = 0;
  // Whether the file has the table (names compare without regard to case).
  bool 有資料表(const QString& 表);
  // Reads through the whole file (a file of this program: the engine's quick
  // check of every page; a Jet file: every table's definition). Throws
  // 轉檔失敗 Other when the file is damaged.
  virtual void 檢查完整() = 0;
};

// Opens `路徑` with the reader its header asks for; a file of this program
// is opened with `密碼`. Throws 轉檔失敗 DatabasePath.
std::unique_ptr<來源資料庫> 開啟來源資料庫(const QString& 路徑, const QString& 密碼);

// Rows already in hand (a Jet table, a fake source in a test).
class 記憶體來源列 : public 來源列 {
 public:
  記憶體來源列(QStringList 欄名, std::vector<QStringList> 列) : 欄名_(std::move(欄名)), 列_(std::move(列)) {}
  const QStringList& 欄名() const override { return 欄名_; }
  int 筆數() const override { return int(列_.size()); }
  bool 下一列(QStringList& 值) override;

 private:
  QStringList 欄名_;
  std::vector<QStringList> 列_;
  size_t 下一_ = 0;
};

}  // namespace qn::transfer
