#include "platform/base/tablefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/big5.h"
#include "platform/base/wholefile.h"

namespace qn::files {

Error::Error(Condition condition, const QString& text)
    : std::runtime_error(text.toStdString()), condition_(condition), text_(text) {}

int TextTable::fieldIndex(const QString& name) const {
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString findFile(const QString& folder, const QString& fileName) {
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists() || !dir.isReadable())
    throw Error(Condition::Folder, QStringLiteral("無法開啟資料夾: ") + folder);
  if (fileName.isEmpty()) throw Error(Condition::NoTable, QStringLiteral("沒有指定檔案名稱。"));
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  // The exact name first, then any name that differs only in case.
  if (entries.contains(fileName)) return dir.filePath(fileName);
  for (const QString& e : entries)
    if (e.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  throw Error(Condition::NoTable, QStringLiteral("找不到檔案: ") + dir.filePath(fileName));
}

namespace {

QByteArray readWhole(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    // Why, from the system's reason, in the clerk's words (the toolkit's own
    // reason is English).
    int error = EISDIR;
    if (!QFileInfo(path).isDir()) {
      const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
      error = fd < 0 ? errno : EIO;
      if (fd >= 0) ::close(fd);
    }
    throw Error(Condition::Other, QStringLiteral("無法讀取檔案: %1 (%2)").arg(path, files::readFailureWords(error)));
  }
  return f.readAll();
}

int le16(const QByteArray& b, int at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
qint64 le32(const QByteArray& b, int at) {
  return static_cast<qint64>(static_cast<unsigned char>(b[at])) | (static_cast<qint64>(static_cast<unsigned char>(b[at + 1])) << 8) |
         (static_cast<qint64>(static_cast<unsigned char>(b[at + 2])) << 16) |
         (static_cast<qint64>(static_cast<unsigned char>(b[at + 3])) << 24);
}

struct Field {
  QString name;
  char type;
  int offset;  // within the record, after the deletion mark
  int length;
};

Error notDbase(const QString& path) {
  return Error(Condition::Format, QStringLiteral("不是 dBase III 檔案: ") + path);
}
}  // namespace

namespace {
// What is wrong with the bytes of a value that are not Big5 from `at` on: a
// character cut in two where the value ends (its lead byte the last one
// before the blanks or the separator), or bytes Big5 does not know.
QString whatIsWrong(const QByteArray& value, qsizetype at) {
  qsizetype end = value.size();
  while (end > 0 && value[end - 1] == ' ') --end;
  return at == end - 1 ? QStringLiteral("結尾只有半個中文字")
                       : QStringLiteral("有不是 Big5 的字元");
}

Error badField(const QString& path, qint64 record, const QString& key, const QString& field, const QString& wrong) {
  const QString which = key.isEmpty() ? QString() : QStringLiteral(" (%1) ").arg(key);
  return Error(Condition::BadText, QStringLiteral("檔案 %1 第 %2 筆資料%3的 %4 欄位%5, 無法讀取。")
                                       .arg(QFileInfo(path).fileName())
                                       .arg(record)
                                       .arg(which, field, wrong));
}
}  // namespace

TextTable readDbase(const QString& folder, const QString& fileName, const QString& orderBy) {
  const QString path = findFile(folder, fileName);
  const QByteArray b = readWhole(path);
  if (b.size() < 33) throw notDbase(path);
  const qint64 declared = le32(b, 4);
  const int headerLength = le16(b, 8);
  const int recordLength = le16(b, 10);
  if (headerLength < 33 || headerLength > b.size() || recordLength < 1) throw notDbase(path);

  std::vector<Field> fields;
  int offset = 1;
  for (int at = 32; at + 32 <= headerLength && b[at] != '\r'; at += 32) {
    QByteArray name = b.mid(at, 11);
    const int end = name.indexOf('\0');
    if (end >= 0) name.truncate(end);
    const int length = static_cast<unsigned char>(b[at + 16]);
    fields.push_back({QString::fromLatin1(name).trimmed(), b[at + 11], offset, length});
    offset += length;
  }
  if (fields.empty() || offset > recordLength) throw notDbase(path);

  TextTable t;
  for (const Field& f : fields) t.names << f.name;
  const int key = t.fieldIndex(orderBy);
  if (key < 0) throw Error(Condition::Format, QStringLiteral("檔案沒有欄位 %1: %2").arg(orderBy, path));

  // The count the header gives, as far as the file holds whole records.
  const qint64 present = (b.size() - headerLength) / recordLength;
  const qint64 count = std::min(declared, present);
  for (qint64 r = 0; r < count; ++r) {
    const int at = headerLength + static_cast<int>(r * recordLength);
    if (b[at] == '*') continue;  // marked deleted
    QStringList values;
    for (const Field& f : fields) {
      const QByteArray raw = b.mid(at + f.offset, f.length);
      const std::optional<QString> text = big5::decode(raw);
      if (!text) {
        // The record by its number in the file and, when it can be read, its key.
        const std::optional<QString> code = big5::decode(b.mid(at + fields[key].offset, fields[key].length));
        const QString keyText = code && !code->trimmed().isEmpty() ? fields[key].name + QStringLiteral(" 為 ") + code->trimmed() : QString();
        throw badField(path, r + 1, keyText, f.name, whatIsWrong(raw, big5::invalidAt(raw)));
      }
      values << text->trimmed();
    }
    t.rows.push_back(values);
  }
  if (declared > present) {
    // Cut short: what follows the last whole record, bar the end-of-file
    // mark, is a piece of the next one.
    CutShort cut;
    cut.announced = declared;
    cut.whole = present;
    const qint64 at = headerLength + present * recordLength;
    const QByteArray rest = b.mid(at);
    if (!rest.isEmpty() && rest != QByteArray(1, char(0x1A)) && rest[0] != '*') {
      cut.partial = true;
      cut.partialNumber = present + 1;
      for (const Field& f : fields) {
        const std::optional<QString> text =
            f.offset + f.length <= rest.size() ? big5::decode(rest.mid(f.offset, f.length)) : std::nullopt;
        cut.partialValues << (text ? text->trimmed() : QString());
      }
    }
    t.cut = cut;
  }
  std::stable_sort(t.rows.begin(), t.rows.end(), [key](const QStringList& a, const QStringList& b) {
    return a[key].compare(b[key], Qt::CaseInsensitive) < 0;
  });
  return t;
}

namespace {
// How a text ended, as the splitter met its end.
struct TextEnd {
  bool inRow = false;   // inside a row that no line end closed
  bool quoted = false;  // inside a quoted value
  qint64 rowLine = 1;   // the line the last row (or the unclosed one) began on
};

std::vector<QStringList> split(const QString& text, TextEnd* ended) {
  std::vector<QStringList> rows;
  QStringList row;
  QString value;
  bool quoted = false;      // inside a quoted value
  bool lineHasText = false; // the line so far holds a character
  qint64 line = 1, rowLine = 1;
  auto endLine = [&] {
    if (lineHasText) {
      row << value;
      rows.push_back(row);
    }
    row.clear();
    value.clear();
    lineHasText = false;
  };
  const int n = text.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == u'\r' || (c == u'\n' && !(i > 0 && text[i - 1] == u'\r'))) ++line;
    if (!lineHasText) rowLine = line;
    if (quoted) {
      if (c == u'"') {
        if (i + 1 < n && text[i + 1] == u'"') {
          value += u'"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        value += c;
      }
      continue;
    }
    if (c == u'"' && value.isEmpty()) {
      quoted = true;
      lineHasText = true;
    } else if (c == u',') {
      row << value;
      value.clear();
      lineHasText = true;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      endLine();
    } else {
      value += c;
      lineHasText = true;
    }
  }
  if (ended) {
    ended->inRow = lineHasText;
    ended->quoted = quoted;
    ended->rowLine = lineHasText ? rowLine : line;
  }
  endLine();
  return rows;
}

// The line and the column of the byte at `at` of a comma-separated file, as
// the splitter counts them. Commas, quotes and line ends are never the
// second byte of a Big5 character, so the bytes can be walked as they are.
std::pair<qint64, int> placeOf(const QByteArray& bytes, qsizetype at) {
  qint64 line = 1;
  int column = 1;
  bool quoted = false, valueStart = true;
  for (qsizetype i = 0; i < at; ++i) {
    const char c = bytes[i];
    const bool lineEnd = c == '\r' || (c == '\n' && !(i > 0 && bytes[i - 1] == '\r'));
    if (lineEnd) ++line;
    if (quoted) {
      if (c == '"') {
        if (i + 1 < at && bytes[i + 1] == '"') ++i;
        else quoted = false;
      }
    } else if (c == '"' && valueStart) {
      quoted = true;
      valueStart = false;
    } else if (c == ',') {
      ++column;
      valueStart = true;
    } else if (c == '\r' || c == '\n') {
      column = 1;
      valueStart = true;
    } else {
      valueStart = false;
    }
  }
  return {line, column};
}
}  // namespace

std::vector<QStringList> splitCommaSeparated(const QString& text) { return split(text, nullptr); }

TextTable readTextTable(const QString& folder, const QString& fileName) {
  const QString path = findFile(folder, fileName);
  QByteArray bytes = readWhole(path);
  if (bytes.endsWith(char(0x1A))) bytes.chop(1);  // the DOS end-of-file mark
  // The last line has no line end after it: it may have been cut short.
  const bool open = !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
  bool halfCharacter = false;
  if (const qsizetype bad = big5::invalidAt(bytes); bad >= 0) {
    if (open && bad == bytes.size() - 1) {
      // The file ends halfway through a character.
      halfCharacter = true;
      bytes.chop(1);
    } else {
      const auto [line, column] = placeOf(bytes, bad);
      qsizetype end = bad + 1;
      while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != '"')
        ++end;
      qsizetype start = bad;
      while (start > 0 && bytes[start - 1] != ',' && bytes[start - 1] != '\r' && bytes[start - 1] != '\n') --start;
      throw Error(Condition::BadText, QStringLiteral("檔案 %1 第 %2 行第 %3 欄%4, 無法讀取。")
                                          .arg(QFileInfo(path).fileName())
                                          .arg(line)
                                          .arg(column)
                                          .arg(whatIsWrong(bytes.mid(start, end - start), bad - start)));
    }
  }
  const std::optional<QString> text = big5::decode(bytes);
  if (!text) throw Error(Condition::BadText, QStringLiteral("檔案的內容不是 Big5 文字: ") + path);
  TextTable t;
  TextEnd ended;
  t.rows = split(*text, &ended);
  if (open) {
    const bool fewer = ended.inRow && t.rows.size() > 1 && t.rows.back().size() < t.rows.front().size();
    if (halfCharacter || ended.quoted || fewer) {
      CutShort cut;
      cut.partial = true;
      cut.partialNumber = ended.rowLine;
      if (ended.inRow) {
        cut.partialValues = t.rows.back();
        t.rows.pop_back();
      }
      cut.whole = qint64(t.rows.size());
      t.cut = cut;
    }
  }
  return t;
}

}  // namespace qn::files
