#pragma once
// Employees, the company row and attendance rows of the three tables, each
// row inserted by column name.

#include <QHash>
#include <QString>
#include <QStringList>

#include "tests/personnel/personnelfixture.h"

namespace qn::test {

// One row of an attendance table: the number, then any columns by name.
inline void addAttendance(const TempDatabase& db, const QString& table, const QString& number,
                          const QHash<QString, QString>& columns) {
  const QString key = table == "加班資料" ? "加班單號" : table == "請假資料" ? "請假單號" : "遲到單號";
  QStringList names{key};
  QVariantList values{number};
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    names << it.key();
    values << it.value();
  }
  QStringList marks;
  for (int i = 0; i < names.size(); ++i) marks << "?";
  db.execute(QString("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(table, names.join("],["), marks.join(",")), values);
}

struct AttendanceTables : PersonnelTables {
  void begin(const QDate& today = QDate(2009, 12, 21)) {
    ui.reset();  // the last test's responder steps down before the next one stands in
    PersonnelTables::begin(today);
    db->execute("DELETE FROM [公司基本資料]");
    db->execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES (?)", {QString("華光上光股份有限公司")});
    addEmployee(*db, "E01", "王小明");
    addEmployee(*db, "E02", "李大同");
    addEmployee(*db, "E03", "陳美麗");
  }
  int rows(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
  QString stored(const QString& table, const QString& number, const QString& column) const {
    const QString key = table == "加班資料" ? "加班單號" : table == "請假資料" ? "請假單號" : "遲到單號";
    return db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(column, table, key), {number});
  }
};

}  // namespace qn::test
