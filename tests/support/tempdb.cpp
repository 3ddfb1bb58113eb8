#include "tests/support/tempdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/base/password.h"
#include "platform/db/maintenance.h"
#include "schema/builder.h"

namespace qn::test {

namespace {
bool g_buildEach = false;

void build(const QString& folder) {
  schema::DefaultRows rows;
  rows.adminPassword = TempDatabase::kAdminPassword;
  schema::createIfMissing(folder, TempDatabase::kPassword, rows);
}

// Building a database runs every schema file, as long again as the key
// derivation that opening one costs: the builder makes one for each day the
// test's clock shows (its default rows carry the date), and each
// TempDatabase starts as a copy of that day's.
struct Original {
  QTemporaryDir dir;
  QString path() const { return QDir(dir.path()).filePath(db::databaseFileName()); }
};
std::mutex g_originalsMutex;
std::map<QDate, std::unique_ptr<Original>> g_originals;

// The original of today's databases, made when there is none for the day.
QString originalPath() {
  std::lock_guard<std::mutex> lock(g_originalsMutex);
  std::unique_ptr<Original>& original = g_originals[clock::today()];
  if (!original) {
    auto made = std::make_unique<Original>();
    if (!made->dir.isValid()) throw std::runtime_error("no folder for the tests' database");
    build(made->dir.path());
    original = std::move(made);
  }
  return original->path();
}
}  // namespace

void TempDatabase::buildEach(bool on) { g_buildEach = on; }

TempDatabase::TempDatabase() {
  password::useMinimumCost(true);
  if (g_buildEach) {
    build(dir_.path());
    return;
  }
  if (!QFile::copy(originalPath(), path())) throw std::runtime_error("the tests' database could not be copied");
  db::Connection c(connectionString());
  db::renewIdentity(c);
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
