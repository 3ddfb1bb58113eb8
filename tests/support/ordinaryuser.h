#pragma once
// The file-system identity of this thread, for the length of a scope: a test
// run as root meets file permissions as an ordinary user would (a file only
// readable, a folder nobody may write), as it does run as anyone else. The
// user and the group are nobody's: a folder of root's group that keeps its
// group out keeps this thread out too.

#include <sys/fsuid.h>
#include <unistd.h>

namespace qn::test {

struct OrdinaryUser {
  bool changed = false;
  OrdinaryUser() {
    if (geteuid() == 0) {
      setfsgid(65534);
      setfsuid(65534);
      changed = true;
    }
  }
  ~OrdinaryUser() {
    if (!changed) return;
    setfsuid(0);
    setfsgid(0);
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;
};

}  // namespace qn::test
