#pragma once
// Settings of a connection for work that rewrites most of a database in one
// transaction (the conversion of an old database).

#include <QString>

namespace qn::db {
class Connection;

// Lets the connection keep up to `megabytes` of the file's pages in memory
// while the object lives, so that a long transaction does not write and read
// its changed pages back in between; the connection's usual setting (and
// its memory) comes back afterwards.
class PagesInMemory {
 public:
  PagesInMemory(Connection& c, int megabytes);
  ~PagesInMemory();
  PagesInMemory(const PagesInMemory&) = delete;
  PagesInMemory& operator=(const PagesInMemory&) = delete;

 private:
  Connection& c_;
  QString usual_;
};
}  // namespace qn::db
