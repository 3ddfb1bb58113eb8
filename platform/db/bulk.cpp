// The engine's settings for a connection that rewrites most of a database.
#include "platform/db/bulk.h"

#include "platform/db/db.h"

namespace qn::db {

PagesInMemory::PagesInMemory(Connection& c, int megabytes) : c_(c), usual_(c.scalar(QStringLiteral("PRAGMA cache_size"))) {
  // A negative cache size counts kibibytes.
  c_.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(qint64(megabytes) * 1024));
}

PagesInMemory::~PagesInMemory() {
  try {
    c_.execute(QStringLiteral("PRAGMA cache_size = %1").arg(usual_.toLongLong()));
  } catch (...) {
  }
}

}  // namespace qn::db
