#pragma once
// A fresh database in a temporary folder, built by the schema builder.

#include <QString>
#include <QTemporaryDir>

#include "platform/db/db.h"

namespace qn::test {

class TempDatabase {
 public:
  static constexpr const char* kPassword = "test-db-key";
  static constexpr const char* kAdminPassword = "admin-pass";
  TempDatabase();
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
