#pragma once
// Memory that runs out: while the object lives, this process may take no
// more than `bytes` of address space beyond what it holds now, so that a
// larger allocation fails as on a workstation whose memory is used up.
// The address space counted is what /proc/self/status calls VmSize.

#include <sys/resource.h>

#include <QFile>
#include <QRegularExpression>

namespace qn::test {

class MemoryLimit {
 public:
  explicit MemoryLimit(rlim_t bytes) {
    getrlimit(RLIMIT_AS, &old_);
    const rlim_t held = heldNow();
    if (held == 0) return;
    rlimit lower = old_;
    lower.rlim_cur = held + bytes;
    set_ = setrlimit(RLIMIT_AS, &lower) == 0;
  }
  ~MemoryLimit() {
    if (set_) setrlimit(RLIMIT_AS, &old_);
  }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;
  // False when the limit could not be set (no /proc, or refused).
  bool isSet() const { return set_; }

 private:
  // The address space this process holds, in bytes; 0 when unknown.
  static rlim_t heldNow() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const auto m = QRegularExpression(QStringLiteral(R"(VmSize:\s*(\d+)\s*kB)")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? rlim_t(m.captured(1).toULongLong()) * 1024 : 0;
  }
  rlimit old_{};
  bool set_ = false;
};

}  // namespace qn::test
