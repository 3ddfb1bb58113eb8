#pragma once
// Employees and the pay and attendance rows that store their codes.

#include <QHash>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// One row of 員工資料: code, name and any further columns by name.
inline void addEmployee(const TempDatabase& db, const QString& code, const QString& name,
                        const QHash<QString, QString>& more = {}) {
  QStringList columns{"員工代號", "員工姓名"};
  QVariantList values{code, name};
  for (auto it = more.begin(); it != more.end(); ++it) {
    columns << it.key();
    values << it.value();
  }
  QStringList marks;
  for (int i = 0; i < columns.size(); ++i) marks << "?";
  db.execute(QString("INSERT INTO [員工資料] ([%1]) VALUES (%2)").arg(columns.join("],["), marks.join(",")), values);
}

// The tables that store an employee code, in the order the delete checks them.
inline const QStringList& holderTables() {
  static const QStringList t = {"發薪資料", "加班資料", "遲到資料", "請假資料"};
  return t;
}

// One row of a holder table for `code` (and `name` where the table keeps it), told apart by `n`.
inline void addHolderRow(const TempDatabase& db, const QString& table, const QString& code, const QString& name, int n) {
  if (table == "發薪資料") {
    db.execute("INSERT INTO [發薪資料] ([薪資單號],[員工代號]) VALUES (?,?)", {QString("09812%1").arg(n, 2, 10, QChar('0')) + code, code});
    return;
  }
  const QString key = table == "加班資料" ? "加班單號" : table == "遲到資料" ? "遲到單號" : "請假單號";
  db.execute(QString("INSERT INTO [%1] ([%2],[員工代號],[員工姓名]) VALUES (?,?,?)").arg(table, key),
             {QString("0981201%1").arg(n, 3, 10, QChar('0')), code, name});
}

inline void clearPersonnel(const TempDatabase& db) {
  db.execute("DELETE FROM [員工資料]");
  db.execute("DELETE FROM [自訂加項]");
  db.execute("DELETE FROM [自訂減項]");
  for (const QString& t : holderTables()) db.execute(QString("DELETE FROM [%1]").arg(t));
}

struct PersonnelTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() { db = std::make_unique<TempDatabase>(); }
  void begin(const QDate& today = QDate(2009, 12, 21)) {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    qn::clock::set(QDateTime(today, QTime(9, 0)));
    clearPersonnel(*db);
    ui = std::make_unique<ScriptedResponder>();
  }
  QString stored(const QString& code, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [員工資料] WHERE [員工代號] = ?").arg(column), {code});
  }
};

// Types `text` over what `box` holds, as a clerk does: the old text deleted first.
inline void retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  typeKeys(box, text);
}

}  // namespace qn::test
