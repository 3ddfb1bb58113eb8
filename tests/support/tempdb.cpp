#include "tests/support/tempdb.h"

#include <QDir>

#include "platform/base/password.h"
#include "schema/builder.h"

namespace qn::test {

TempDatabase::TempDatabase() {
  password::useMinimumCost(true);
  schema::DefaultRows rows;
  rows.adminPassword = kAdminPassword;
  schema::createIfMissing(dir_.path(), kPassword, rows);
}

QString TempDatabase::path() const { return QDir(dir_.path()).filePath(db::databaseFileName()); }
QString TempDatabase::connectionString() const { return db::connectionString(dir_.path(), kPassword); }

db::RecordArray TempDatabase::query(const QString& sql, const db::Params& p) const {
  db::Connection c(connectionString());
  return c.query(sql, p);
}
int TempDatabase::execute(const QString& sql, const db::Params& p) const {
  db::Connection c(connectionString());
  return c.execute(sql, p);
}
QString TempDatabase::scalar(const QString& sql, const db::Params& p) const {
  db::Connection c(connectionString());
  return c.scalar(sql, p);
}
}
