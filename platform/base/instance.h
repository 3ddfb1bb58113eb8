#pragma once
#include <QString>
#include <memory>

class QLockFile;

// One copy of the program per workstation: the first holds a lock for as long
// as it runs; a second start finds it taken.
namespace qn {
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath = defaultLockPath());
  ~SingleInstance();
  bool isFirst() const { return first_; }
  static QString defaultLockPath();

 private:
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};
QString computerName();
}
