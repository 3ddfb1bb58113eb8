#include "platform/base/instance.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

namespace qn {
SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath)) {
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath() {
  QString over = qEnvironmentVariable("QUENLAC_LOCK_FILE");
  if (!over.isEmpty()) return over;
  QString user = qEnvironmentVariable("USER", QStringLiteral("user"));
  return QDir::tempPath() + "/quenlac-" + user + ".lock";
}

QString computerName() { return QSysInfo::machineHostName(); }
}
