/*
 * Builds dBase III files in memory, and puts bytes on the disk or reads them back, so a test can
 * make an import file of known content. A test picks its columns (custFields() gives a
 * customer's), hands them with the records to makeDbf() and the result to writeFile(). Values meet
 * their fields by position alone.
 */
#pragma once
// Small dBase III files written by the tests themselves: the header, the
// field descriptors and the records, texts in Big5.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/base/big5.h"

namespace qn::test {

struct DbfField {
  QByteArray name;
  char type;  // C, N, D, L
  int length;
};

struct DbfRecord {
  QStringList values;
  bool deleted = false;
};

inline QByteArray makeDbf(const QList<DbfField>& fields, const QList<DbfRecord>& records) {
  int recordLength = 1;
  for (const DbfField& f : fields) recordLength += f.length;
  const int headerLength = 32 + 32 * int(fields.size()) + 1;
  QByteArray b(32, '\0');
  b[0] = 0x03;
  b[1] = 98;
  b[2] = 12;
  b[3] = 21;
  const quint32 n = quint32(records.size());
  for (int i = 0; i < 4; ++i) b[4 + i] = char((n >> (8 * i)) & 0xff);
  // Both lengths are stored low byte first: the 18 fields of custFields() make a header of 32 + 32
  // * 18 + 1 = 609 bytes (0x61, 0x02) and a record of 300 (0x2C, 0x01).
  b[8] = char(headerLength & 0xff);
  b[9] = char(headerLength >> 8);
  b[10] = char(recordLength & 0xff);
  b[11] = char(recordLength >> 8);
  for (const DbfField& f : fields) {
    QByteArray d(32, '\0');
    for (int i = 0; i < f.name.size() && i < 10; ++i) d[i] = f.name[i];
    d[11] = f.type;
    d[16] = char(f.length);
    b += d;
  }
  b += '\r';
  for (const DbfRecord& r : records) {
    b += r.deleted ? '*' : ' ';
    for (int i = 0; i < fields.size(); ++i) {
      // A record with fewer values than fields gets blanks for the rest. Lengths count Big5 bytes:
      // ten Chinese characters fill a field of 20.
      QByteArray v = big5::encode(r.values.value(i));
      const int len = fields[i].length;
      v.truncate(len);
      const QByteArray pad(len - v.size(), ' ');
      b += fields[i].type == 'N' ? pad + v : v + pad;
    }
  }
  b += char(0x1A);
  return b;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  // The marker tells a file that cannot be opened from an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The fields of a customer file, in the order the tests give values.
inline QList<DbfField> custFields(bool withDday = true) {
  QList<DbfField> f = {{"CUST", 'C', 12},    {"NAME", 'C', 20}, {"COMPANY", 'C', 40}, {"DATE", 'D', 8},
                       {"PAY", 'C', 10},     {"NAM1", 'C', 10}, {"NAM2", 'C', 10},    {"RATE", 'N', 6},
                       {"TEL1", 'C', 15},    {"TEL2", 'C', 15}, {"TEL3", 'C', 15},    {"FAX", 'C', 15},
                       {"TNO", 'C', 10},     {"ADD1", 'C', 30}, {"ADD2", 'C', 30},    {"ADD3", 'C', 30},
                       {"REM", 'C', 20}};
  if (withDday) f.append({"DDAY", 'C', 3});
  return f;
}

}  // namespace qn::test
