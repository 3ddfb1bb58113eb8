#pragma once
// The access layer: every statement of the program runs through here, with its
// values bound as parameters. A connection is opened from the connection string
// (key=value pairs: "Data Source=…;Jet OLEDB:Database Password=…"), used for one
// operation and closed. Rows come back as a record array indexed (field, row),
// every value as its trimmed text, a null as "".

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/failure.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qn::db {

// The code every window tests for a duplicate key (the value the shop's old
// database engine reported).
constexpr int kDuplicateKey = -105121349;
// The file is not a database of ours, or the password is wrong.
constexpr int kNotADatabase = -1;
// The file could not be opened at all.
constexpr int kCannotOpen = -2;

// An error of the engine carries, as its text, what happened and what to do in
// the clerk's words, then on a line of its own the engine's own message for the
// administrator (its detail). Its code stays the engine's result code, apart
// from the three codes above.
class Error : public std::runtime_error, public TwoPartError {
 public:
  Error(int code, const QString& text, const QString& detail = {});
  int code() const { return code_; }
  // The clerk's words, then the detail on a line of its own: for an
  // administrator's command line and for tests, never for a box (a box
  // tells ui::failureOf(error): the words shown, the detail logged).
  QString text() const { return detail_.isEmpty() ? words_ : words_ + QLatin1Char('\n') + detail_; }
  // The clerk's words alone: what happened and what to do.
  QString words() const override { return words_; }
  // The engine's own message (in English) and the file it concerns, for the
  // administrator; "" for an error of the program's own.
  QString detail() const override { return detail_; }
  bool isDuplicateKey() const { return code_ == kDuplicateKey; }
  // The table refused the row: a key it holds already, an empty key, a value
  // of the wrong kind or size, or another of its rules.
  bool refusesRow() const;
  // The engine found the file damaged (a page it cannot make sense of).
  bool isDamaged() const;
  // The file can only be read here: a read-only file, share or disk.
  bool isReadOnly() const;

 private:
  int code_;
  QString words_;
  QString detail_;
};

using Params = QVariantList;

// Rows of a result, indexed (field, row) from 0.
class RecordArray {
 public:
  RecordArray() = default;
  RecordArray(QStringList names, std::vector<QStringList> columns);
  int fieldCount() const { return names_.size(); }
  int rowCount() const { return columns_.empty() ? 0 : columns_[0].size(); }
  bool isEmpty() const { return rowCount() == 0; }
  const QStringList& names() const { return names_; }
  int fieldIndex(const QString& name) const;  // -1 when absent; names compare without regard to case
  QString operator()(int field, int row) const { return columns_.at(field).at(row); }
  QString value(int field, int row) const { return (*this)(field, row); }
  QString value(const QString& name, int row) const;
  // The values of one row, in field order.
  QStringList row(int row) const;

 private:
  QStringList names_;
  std::vector<QStringList> columns_;
};

// The rows of a statement read one at a time, for work that uses each row
// once (a report laid out page by page): the first rows are there at once and
// the whole result is never held. Values read as query() reads them. The
// statement keeps its read of the file until its last row has been read or
// the reader is gone, so other workstations' saves wait meanwhile: read on
// without pausing for the user. A reader must not outlive its connection.
//
//   db::Connection c(g連線字串);
//   db::RowReader rows = c.reader("SELECT ... ORDER BY ...", {from, to});
//   QStringList values;
//   while (rows.next(values)) use(values);
class RowReader {
 public:
  RowReader(RowReader&&) noexcept;
  RowReader& operator=(RowReader&&) noexcept;
  ~RowReader();
  const QStringList& names() const;
  // The next row's values in field order into `values`; false after the last
  // row. Throws Error when the engine fails midway.
  bool next(QStringList& values);

 private:
  friend class Connection;
  struct Impl;
  explicit RowReader(std::unique_ptr<Impl> d);
  std::unique_ptr<Impl> d_;
};

// The rows of one statement as they are read (see readInBatches). The values
// are kept as the engine's bytes, a buffer per batch of rows, and become
// text (trimmed, a null "") only when asked for: a long result holds about
// its size on disk, not a text object per value. Every member may be called
// from any thread.
class Rows {
 public:
  static constexpr int kBatchRows = 1024;
  struct State;

  // A whole result already in hand.
  explicit Rows(RecordArray whole);
  explicit Rows(std::shared_ptr<State> state);
  // Nobody asks for the rest any more: the reading stops.
  ~Rows();
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  int fieldCount() const;
  const QStringList& names() const;
  // The rows read so far; grows until finished().
  int rowCount() const;
  bool finished() const;
  // What stopped the reading before the last row (the rows read before it stay).
  std::optional<Error> failure() const;
  // The value of a row already read (row < rowCount()).
  QString value(int field, int row) const;
  // The texts a reader of the rows made for the last few distinct values of
  // each column. Long lists repeat a value row after row (a customer's code
  // and name over all its lines, a handful of kinds and sizes): a value met
  // again shares the text made before instead of being made anew.
  class Recent {
   public:
    Recent();
    ~Recent();
    Recent(const Recent&) = delete;
    Recent& operator=(const Recent&) = delete;

   private:
    friend class Rows;
    struct Column;
    std::vector<Column> columns_;
  };
  // Every value of a row already read, as value() gives them; with `recent`,
  // a value met lately in its column is the text made for it then.
  void row(int row, QStringList& values, Recent* recent = nullptr) const;
  // Waits until more than `row` rows are read or the reading is over; the rows read then.
  int waitFor(int row) const;
  int waitForAll() const;
  // Every row, once the reading is over; a failure of the reading is thrown.
  RecordArray toRecordArray() const;
  // Runs on the reading thread after each batch is added and once when the
  // reading is over; keep it short. Returns once a call already running has
  // ended, so what the previous notice touches may then go away.
  void setNotice(std::function<void()> notice);

 private:
  std::shared_ptr<State> s_;
};

// Runs `sql` on a connection of its own and reads its first batch of rows at
// once: what fails then (a statement that cannot be prepared, a wrong
// parameter, a file that stays locked) is thrown here, as query() throws it.
// A longer result goes on being read on a thread of its own, which keeps the
// connection, and with it the file's read lock, only until its last row is
// read, as a whole read would; it never waits for the caller, so a save of
// the same workstation waits at most for the rest of the read.
std::shared_ptr<Rows> readInBatches(const QString& connectionString, const QString& sql, const Params& params = {});
// Waits until every result still being read is read (or stopped).
void waitForReaders();

struct ConnectionInfo {
  QString dataSource;
  QString password;
  static ConnectionInfo parse(const QString& connectionString);
};

// The connection string of the database `Quenlac.mdb` in `folder`.
QString connectionString(const QString& folder, const QString& password);
// The connection string of a database file anywhere (backups, conversions).
QString connectionStringForFile(const QString& path, const QString& password);
QString databaseFileName();  // "Quenlac.mdb"

// A LIKE pattern piece with the user's % _ and \ taken literally; statements
// that use it write `LIKE ? ESCAPE '\'`.
QString likeEscape(const QString& text);

class Connection {
 public:
  // ReadOnly opens an existing file without ever writing to it (the source
  // of a conversion or an import): a statement that would write fails.
  enum class Mode { OpenExisting, Create, ReadOnly };
  explicit Connection(const QString& connectionString, Mode mode = Mode::OpenExisting);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  RecordArray query(const QString& sql, const Params& params = {});
  // The rows of a statement, read as they are asked for (see RowReader).
  RowReader reader(const QString& sql, const Params& params = {});
  // Runs a statement; returns the number of rows it changed.
  int execute(const QString& sql, const Params& params = {});
  // The same for a statement the caller runs many times over with other
  // values (a bulk copy): it is prepared once and kept with the connection
  // until the connection closes.
  int executeRepeated(const QString& sql, const Params& params = {});
  // The first value of the first row, "" when there is none.
  QString scalar(const QString& sql, const Params& params = {});
  // Runs a script of several statements without parameters (schema files).
  void executeScript(const QString& sql);

  // Writes begin at once, so two workstations saving together queue up
  // (see setWaitLimit) instead of failing midway.
  void begin();
  // A read of several statements that must see the file as one moment (a
  // row and its lines, shown and remembered together): the read lock is
  // taken at the first statement and held until commit(); writers of other
  // workstations wait meanwhile, so keep it short.
  void beginRead();
  void commit();
  void rollback();
  bool inTransaction() const { return inTransaction_; }

  QStringList tables();
  QStringList views();
  QStringList columns(const QString& tableOrView);
  // The columns of a table in their order, each with whether it holds
  // numbers (a REAL or INTEGER column) and the value a row that does not
  // name it is given (a null when the table gives none).
  struct Column {
    QString name;
    bool numeric = false;
    bool integer = false;
    QVariant defaultValue;
  };
  QList<Column> columnInfo(const QString& table);
  bool exists(const QString& sql, const Params& params = {});

  // Changes the key of an open database (password change of the file).
  void rekey(const QString& newPassword);

 private:
  friend std::shared_ptr<Rows> readInBatches(const QString&, const QString&, const Params&);
  [[noreturn]] void fail(int rc);
  sqlite3* db_ = nullptr;
  QString poolKey_;
  bool inTransaction_ = false;
  std::vector<std::pair<QString, sqlite3_stmt*>> repeated_;
};

// Closes the handles kept for reuse, once every result still being read is
// read. Call before a database file is replaced, moved or deleted
// (compaction, restore, conversion).
void releasePool();

// Begins on construction; rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
  ~Transaction() {
    if (!done_) try { c_.rollback(); } catch (...) {}
  }
  void commit() { c_.commit(); done_ = true; }
  void rollback() { c_.rollback(); done_ = true; }

 private:
  Connection& c_;
  bool done_ = false;
};

// How a number read from a double column reads as text: "12" for 12.0,
// "12.5" for 12.5.
QString numberText(double v);
// VB's Val: the number that the text begins with ("12abc" → 12, "" → 0).
double val(const QString& text);

void registerFunctions(sqlite3* db);

// Waiting for another workstation. A statement that finds the file locked by
// another workstation's save waits in short steps, for at most the wait limit
// (20 s unless set), then fails with the busy message. After every step the
// wait hook runs with the time waited so far in milliseconds, and once more
// with -1 when the wait is over, whether the statement then ran or gave up.
// The user interface installs the hook at start-up to keep its windows painted
// and to say what the program is waiting for; the hook runs on the waiting
// thread, never on a thread that reads the rest of a result (readInBatches).
using WaitHook = std::function<void(int waitedMs)>;
void setWaitHook(WaitHook hook);
void setWaitLimit(int milliseconds);
int waitLimit();

// The cipher settings every file of the program is written with, set
// explicitly when a file is created and whenever one is opened, so that a
// later release of the encryption library, whose defaults differ, still
// opens the shop's file with its password.
constexpr int kCipherPageSize = 1024;
constexpr int kCipherKdfIterations = 64000;
constexpr const char* kCipherHmacAlgorithm = "HMAC_SHA1";
constexpr const char* kCipherKdfAlgorithm = "PBKDF2_HMAC_SHA1";
}
