#include "platform/base/instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <sys/stat.h>

#include "platform/base/settings.h"

namespace qn {
SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath)) {
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultLockPath() {
  QString over = qEnvironmentVariable("QUENLAC_LOCK_FILE");
  if (!over.isEmpty()) return over;
  // The user's own runtime folder ($XDG_RUNTIME_DIR; without one, a folder of
  // this user alone in the temporary folder): nobody else can make, take or
  // remove the lock there. When no such folder can be had (another account
  // holds the one of this user's name), the folder of the settings, which is
  // this user's too.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QFileInfo(settings::filePath()).absolutePath();
    const mode_t before = ::umask(077);
    QDir().mkpath(folder);
    ::umask(before);
  }
  return folder + QStringLiteral("/quenlac.lock");
}

QString computerName() { return QSysInfo::machineHostName(); }
}
