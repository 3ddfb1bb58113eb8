#pragma once
// The reader of the old program's Jet 3/4 database files (.mdb), over libmdb.
// It only reads: the file is opened read-only and never written. Text of a
// Jet 4 file arrives as Unicode, of a Jet 3 file decoded from CP950. Values
// come as text: dates as "YYYY-MM-DD" (with " hh:mm:ss" when the time is not
// midnight), truth values as "1" / "0", currency and other numbers as plain
// decimals without trailing zeros; a Null as a null QString. A Jet file's own
// database password is not needed to read it.

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qn::jet {

// Whether the file begins with the header of a Jet or ACE database
// ("Standard Jet DB" or "Standard ACE DB" at byte 4).
bool isJetFile(const QString& path);

class Error : public std::runtime_error {
 public:
  // CannotOpen: missing, no Jet file, or its catalogue cannot be read;
  // NoTable: no table of that name; Damaged: the table is listed but its
  // definition or some of its rows cannot be read (a cut-short file).
  enum class Condition { CannotOpen, NoTable, Damaged };
  Error(Condition condition, const QString& text);
  Condition condition() const { return condition_; }
  QString text() const { return text_; }

 private:
  Condition condition_;
  QString text_;
};

// The rows of a table: its column names and, per row, one value per column.
struct Table {
  QStringList names;
  std::vector<QStringList> rows;
};

class File {
 public:
  // Throws Error(CannotOpen) when the file is missing or no Jet database.
  explicit File(const QString& path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // The user tables, in the file's catalogue order.
  QStringList tables() const;
  // Names compare without regard to case; Error(NoTable) when there is none,
  // Error(Damaged) when the table cannot be read whole.
  QStringList columns(const QString& table);
  Table read(const QString& table);

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace qn::jet
