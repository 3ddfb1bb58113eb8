#include "tests/support/tempdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <deque>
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
// derivation that opening one costs: the builder makes one for the day, and
// each TempDatabase starts as a copy of it. A test may make its databases
// under two days (a fixture's, and one under the test's own clock), so the
// last few days' are kept.
struct Original {
  QTemporaryDir dir;
  QDate day;
  QString path() const { return QDir(dir.path()).filePath(db::databaseFileName()); }
};
constexpr size_t kOriginalsKept = 4;
std::mutex g_originalsMutex;
std::deque<std::unique_ptr<Original>> g_originals;  // the last one used first

// The original of today's databases, made when there is none for the day.
QString originalPath() {
  std::lock_guard<std::mutex> lock(g_originalsMutex);
  const QDate today = clock::today();
  auto it = std::find_if(g_originals.begin(), g_originals.end(), [&](const auto& o) { return o->day == today; });
  if (it == g_originals.end()) {
    auto made = std::make_unique<Original>();
    if (!made->dir.isValid()) throw std::runtime_error("no folder for the tests' database");
    made->day = today;
    build(made->dir.path());
    g_originals.push_front(std::move(made));
    if (g_originals.size() > kOriginalsKept) g_originals.pop_back();
  } else if (it != g_originals.begin()) {
    std::rotate(g_originals.begin(), it, it + 1);
  }
  return g_originals.front()->path();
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
