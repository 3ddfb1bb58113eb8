#pragma once
// The program's windows over a fresh database, as the tests across every
// window open them: the administrator signed in, the clock on the 21st of
// December of year 98, the rows a case needs stored by column name.

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "core/globals.h"
#include "core/registry.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct StoredRow {
  QString table;
  Row row;
};

inline void store(const TempDatabase& db, const QList<StoredRow>& rows) {
  for (const StoredRow& r : rows) insertRow(db, r.table, r.row);
}

// The shared variables reset and a fresh database in use (windows registered
// once, by registerAllWindows).
inline std::unique_ptr<TempDatabase> programDatabase() {
  core::resetGlobals();
  auto db = std::make_unique<TempDatabase>();
  g連線字串 = db->connectionString();
  g使用者 = g管理者 = QStringLiteral("admin");
  clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
  return db;
}

// The window of that registered name, shown and active; nullptr when it is not.
inline std::unique_ptr<QWidget> openWindow(const QString& name) {
  std::unique_ptr<QWidget> w(core::makeWindow(name));
  if (!w || !showActive(*w)) return nullptr;
  return w;
}

}  // namespace qn::test
