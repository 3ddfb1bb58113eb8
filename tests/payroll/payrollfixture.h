#pragma once
// Employees with their pay settings, their attendance of a pay date and
// stored payslips, each row inserted by column name.

#include <QHash>
#include <QString>
#include <QStringList>

#include "tests/attendance/attendancefixture.h"

namespace qn::test {

// One row of 發薪資料: the key, then any columns by name (numbers as numbers).
inline void addPayslip(const TempDatabase& db, const QString& key, const QHash<QString, QVariant>& columns) {
  QStringList names{"薪資單號"};
  QVariantList values{key};
  for (auto it = columns.begin(); it != columns.end(); ++it) {
    names << it.key();
    values << it.value();
  }
  QStringList marks;
  for (int i = 0; i < names.size(); ++i) marks << "?";
  db.execute(QString("INSERT INTO [發薪資料] ([%1]) VALUES (%2)").arg(names.join("],["), marks.join(",")), values);
}

// E01 王小明: daily pay 1000, full bonus 2000, overtime 200 an hour, lateness
// 10 a minute, leave 1000 a day, fixed deductions; E02 李大同: monthly pay
// 30000, overtime 5 a minute; E03 陳美麗: no settings at all.
struct PayrollTables : AttendanceTables {
  void begin(const QDate& today = QDate(2024, 2, 10)) {
    AttendanceTables::begin(today);
    db->execute("DELETE FROM [員工資料]");
    addEmployee(*db, "E01", "王小明",
                {{"日月薪", "日薪"}, {"月薪", "0"}, {"日薪", "1000"}, {"全勤獎金", "2000"}, {"職務加給", "1500"},
                 {"加班費1", "200"}, {"加班費1_1", "時"}, {"加班費2", "300"}, {"加班費2_1", "時"},
                 {"其他加項1", "500"}, {"其他加項2", "700"}, {"扣勞保費", "600"}, {"扣健保費", "400"},
                 {"所得稅", "300"}, {"事假", "1000"}, {"病假", "500"}, {"遲到扣款", "10"}, {"遲到扣款2", "分"},
                 {"曠職", "1200"}, {"其他減項1", "100"}, {"其他減項2", "50"}, {"轉帳帳號", "001-123"}});
    addEmployee(*db, "E02", "李大同",
                {{"日月薪", "月薪"}, {"月薪", "30000"}, {"日薪", "1000"}, {"加班費1", "5"}, {"加班費1_1", "分"},
                 {"已休天數", "1"}});
    addEmployee(*db, "E03", "陳美麗");
  }
  // A record of an attendance table for an employee and pay date.
  void attend(const QString& table, const QString& number, const QString& code, const QString& payDate,
              const QHash<QString, QString>& more) {
    QHash<QString, QString> c = more;
    c.insert("員工代號", code);
    c.insert("發薪月份", payDate);
    addAttendance(*db, table, number, c);
  }
  QString payslip(const QString& key, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [發薪資料] WHERE [薪資單號] = ?").arg(column), {key});
  }
  QString taken(const QString& code) const { return PersonnelTables::stored(code, "已休天數"); }
  void nameItems(const QString& add1, const QString& add2, const QString& sub1, const QString& sub2) {
    db->execute("INSERT INTO [自訂加項] ([加項1],[加項2]) VALUES (?,?)", {add1, add2});
    db->execute("INSERT INTO [自訂減項] ([減項1],[減項2]) VALUES (?,?)", {sub1, sub2});
  }
};

}  // namespace qn::test
