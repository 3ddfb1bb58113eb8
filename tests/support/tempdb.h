#pragma once
// A fresh database in a temporary folder, as the schema builder makes it.

#include <QString>
#include <QTemporaryDir>

#include "platform/db/db.h"

namespace qn::test {

class TempDatabase {
 public:
  static constexpr const char* kPassword = "test-db-key";
  static constexpr const char* kAdminPassword = "admin-pass";
  // A copy of the database the builder made for the program's first one (and
  // made again for another day: its default rows carry the date), given an
  // identity of its own as the builder gives each database; its tables, views
  // and rows are the builder's. buildEach(true) has the builder make every one
  // itself, for the tests of what the builder makes.
  TempDatabase();
  static void buildEach(bool on);
  QString folder() const { return dir_.path(); }
  QString path() const;
  QString connectionString() const;
  // A connection of its own, for checking what the program stored.
  db::RecordArray query(const QString& sql, const db::Params& p = {}) const;
  int execute(const QString& sql, const db::Params& p = {}) const;
  QString scalar(const QString& sql, const db::Params& p = {}) const;

 private:
  QTemporaryDir dir_;
};
}
