#include "platform/base/tablefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/base/big5.h"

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
  if (!f.open(QIODevice::ReadOnly)) throw Error(Condition::Other, QStringLiteral("無法讀取檔案: ") + path + QStringLiteral(" (") + f.errorString() + QStringLiteral(")"));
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
      if (!text) throw Error(Condition::Format, QStringLiteral("檔案的內容不是 Big5 文字: %1 (%2 欄)").arg(path, f.name));
      values << text->trimmed();
    }
    t.rows.push_back(values);
  }
  std::stable_sort(t.rows.begin(), t.rows.end(), [key](const QStringList& a, const QStringList& b) {
    return a[key].compare(b[key], Qt::CaseInsensitive) < 0;
  });
  return t;
}

std::vector<QStringList> splitCommaSeparated(const QString& text) {
  std::vector<QStringList> rows;
  QStringList row;
  QString value;
  bool quoted = false;      // inside a quoted value
  bool lineHasText = false; // the line so far holds a character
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
  endLine();
  return rows;
}

TextTable readTextTable(const QString& folder, const QString& fileName) {
  const QString path = findFile(folder, fileName);
  const std::optional<QString> text = big5::decode(readWhole(path));
  if (!text) throw Error(Condition::Format, QStringLiteral("檔案的內容不是 Big5 文字: ") + path);
  TextTable t;
  t.rows = splitCommaSeparated(*text);
  return t;
}

}  // namespace qn::files
