#pragma once
// Another workstation running the program on the same database, as far as
// the database's lock file can tell: it holds the shared lock a running
// program holds, on a file description of its own (so it counts as another
// program even inside the test's process).

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/db/db.h"
#include "platform/db/maintenance.h"

namespace qn::test {

class OtherWorkstation {
 public:
  explicit OtherWorkstation(const QString& connectionString) {
    const QString database = QFileInfo(db::ConnectionInfo::parse(connectionString).dataSource).canonicalFilePath();
    const QString path = db::lockFilePath(database);
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    struct flock fl {};
    fl.l_type = F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_len = 1;
    running_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
  }
  ~OtherWorkstation() {
    if (fd_ >= 0) ::close(fd_);
  }
  OtherWorkstation(const OtherWorkstation&) = delete;
  OtherWorkstation& operator=(const OtherWorkstation&) = delete;
  // False when it could not start (a maintenance held the database).
  bool running() const { return running_; }

 private:
  int fd_ = -1;
  bool running_ = false;
};

}  // namespace qn::test
