#pragma once
// Tables kept in files of their own, read as the data transfer reads them:
// dBase III files (.dbf) and comma-separated text files, both in Big5. A
// folder of such files is opened and one file of it read whole, its rows as
// texts, so that the number of rows is known before the first one is used.
//
// A failure says which of these it is, as the data transfer tells them apart:
//   Folder     the folder cannot be opened (no such folder)
//   NoTable    no file of that name in the folder (an empty name included)
//   Format     the file is not what it should be: no field to sort by, not a
//              dBase III file
//   BadText    a value that is not whole Big5 text; the text names the record
//              or line and the field
//   Other      anything else (a file that cannot be read), with its own text
//
// A file that ends before its last row is whole (cut short in copying) is
// read as far as its rows are whole; TextTable::cut says so.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qn::files {

enum class Condition { Folder, NoTable, Format, BadText, Other };

class Error : public std::runtime_error {
 public:
  Error(Condition condition, const QString& text);
  Condition condition() const { return condition_; }
  QString text() const { return text_; }

 private:
  Condition condition_;
  QString text_;
};

// Where a file ended before its last row was whole.
struct CutShort {
  qint64 announced = -1;  // the rows the file says it holds (a dBase header); -1 when it says nothing
  qint64 whole = 0;       // the whole rows it holds (records or lines), deleted records included
  // A piece of the next row is there: the row is not among the rows.
  bool partial = false;
  qint64 partialNumber = 0;   // its place in the file: 1 for the first record or line
  QStringList partialValues;  // its values as far as they are there (a dBase record: by field, "" for a missing one)
};

// Rows of text values; `names` are the fields' names where the file has them.
struct TextTable {
  QStringList names;
  std::vector<QStringList> rows;
  std::optional<CutShort> cut;  // set when the file ended early
  // -1 when absent; names compare without regard to case.
  int fieldIndex(const QString& name) const;
};

// The full path of the file `fileName` in `folder`, its name matched without
// regard to case (CUST.DBF for cust.dbf). Throws Folder when the folder
// cannot be read, NoTable when the name is empty or no file has it.
QString findFile(const QString& folder, const QString& fileName);

// Every record of a dBase III file that is not marked deleted, each value as
// its Big5 text with the blanks around it removed (a date field as YYYYMMDD,
// a logical field as its letter), sorted by the field `orderBy` in ascending
// text order without regard to case, empty values first, records of equal
// values in file order. Fields of the types C, N, D and L are read; any other
// field gives its raw characters. Throws Format when the file holds no field
// `orderBy` or is not a dBase III file, BadText (the record and the field
// named) when a value is not whole Big5. A file holding fewer whole records
// than its header announces is read as far as they go, and `cut` says so
// (the piece of a record after the last whole one is not read as a record).
TextTable readDbase(const QString& folder, const QString& fileName, const QString& orderBy);

// Every line of a comma-separated Big5 text file as a row of values, in the
// order of the lines; no line is taken as names. Lines end in CR LF or LF; an
// empty line is no row. A value in double quotes may hold commas, line breaks
// and doubled quotes (""); the quotes are not part of it. Values are kept as
// they stand, blanks included. A DOS end-of-file mark (0x1A) closing the file
// is no part of it. Throws BadText (the line and the column named) when a
// value is not whole Big5. A last line with no line end after it is cut
// short when it ends inside a quoted value or halfway through a character,
// or has fewer values than the first line: it is then left out of the rows,
// and `cut` says so.
TextTable readTextTable(const QString& folder, const QString& fileName);

// Splits the text of a comma-separated file into rows of values, as
// readTextTable does after decoding.
std::vector<QStringList> splitCommaSeparated(const QString& text);

}  // namespace qn::files
