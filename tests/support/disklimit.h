#pragma once
// A disk that takes no more: while the object lives, no file of this process
// may grow beyond `bytes` (writes past it fail as on a full or read-only
// disk), whatever the user's rights, root included.

#include <sys/resource.h>

#include <csignal>

namespace qn::test {

class DiskLimit {
 public:
  explicit DiskLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  DiskLimit(const DiskLimit&) = delete;
  DiskLimit& operator=(const DiskLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

}  // namespace qn::test
