#pragma once
// Fixture rows by column name: a row is inserted from column → value pairs
// through the access layer, every value a parameter, so a fixture keeps
// working when its table gains a column.
//
//   test::insertRow(*db, "客戶帳款", {{"客戶代號", "C001"}, {"請款年月", "09812"}, {"已收金額", 0}});

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "platform/db/db.h"

namespace qn::test {

using Row = QList<std::pair<QString, QVariant>>;

// INSERT INTO [table] ([a], [b]) VALUES (?, ?)
inline QString insertStatement(const QString& table, const QStringList& columns) {
  return QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
      .arg(table, columns.join(QStringLiteral("], [")),
           QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

// Inserts `row` into `table` on anything with execute(sql, params): a
// db::Connection or a TempDatabase. Returns the rows inserted (1).
template <class Database>
int insertRow(Database& db, const QString& table, const Row& row) {
  QStringList columns;
  db::Params values;
  for (const auto& [column, value] : row) {
    columns << column;
    values << value;
  }
  return db.execute(insertStatement(table, columns), values);
}

}  // namespace qn::test
