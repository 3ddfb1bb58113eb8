#include "platform/base/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>

namespace qn::files {

namespace {
// The file a name stands for: a symbolic link is followed to the file it
// names, which is the one replaced (the link stays a link).
QString finalPath(const QString& path) {
  QFileInfo fi(path);
  for (int depth = 0; depth < 40 && fi.isSymLink(); ++depth) fi.setFile(fi.symLinkTarget());
  return fi.absoluteFilePath();
}

WriteFailure failure(bool opening, int error) { return WriteFailure{opening, error, failureWords(error)}; }

// Makes a new file beside `target`, under a name of its own nobody else has
// (`made`): readable and writable as the user's setting for new files has it.
int makeBeside(const QString& target, QByteArray& made) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = QFile::encodeName(target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                 QLatin1Char('0')));
    const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}
}  // namespace

std::optional<WriteFailure> writeWhole(const QString& path, const QByteArray& bytes) {
  const QString target = finalPath(path);
  const QByteArray name = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(name.constData(), &existing) == 0;
  if (exists) {
    if (S_ISDIR(existing.st_mode)) return failure(true, EISDIR);
    // A file the user may not write is not replaced behind its back.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) return failure(true, errno);
  }
  QByteArray made;
  const int fd = makeBeside(target, made);
  if (fd < 0) return failure(true, errno);
  auto giveUp = [&](int error, bool open) {
    if (open) ::close(fd);
    ::unlink(made.constData());
    return failure(false, error);
  };
  // The new file keeps the permissions of the one it replaces.
  if (exists) ::fchmod(fd, existing.st_mode & 07777);
  // Every byte on the disk before the name moves: a rename the disk kept
  // over a file it had not must never leave the name on a file cut short.
  // (A file system that has no sync at all says so, EINVAL, and is taken
  // at its word that the bytes it took are written.)
  if (!writeAll(fd, bytes) || (::fsync(fd) != 0 && errno != EINVAL)) return giveUp(errno, true);
  if (::close(fd) != 0) return giveUp(errno, false);
  if (::rename(made.constData(), name.constData()) != 0) return giveUp(errno, false);
  // The rename lives in the folder: synced too, or a power cut may lose it.
  // The file stands whole under its name by now; a folder the file system
  // cannot sync does not make the write a failure.
  const int folder =
      ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

QString failureWords(int error) {
  switch (error) {
    case ENOSPC: return QStringLiteral("磁碟空間已滿");
    case EDQUOT: return QStringLiteral("這個帳號可用的磁碟空間已用完");
    case EFBIG: return QStringLiteral("檔案超過這個帳號可寫入的檔案大小上限");
    case EACCES:
    case EPERM: return QStringLiteral("沒有寫入這個檔案或資料夾的權限");
    case ENOENT: return QStringLiteral("資料夾不存在");
    case ENOTDIR: return QStringLiteral("路徑中有一段不是資料夾");
    case EISDIR: return QStringLiteral("這個名稱是資料夾, 不是檔案");
    case EROFS: return QStringLiteral("磁碟只能讀取, 無法寫入");
    case ENAMETOOLONG: return QStringLiteral("檔名或路徑太長");
    case EIO: return QStringLiteral("磁碟或網路讀寫錯誤");
    case ESTALE:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH: return QStringLiteral("網路磁碟的連線中斷");
    case ENOMEM: return QStringLiteral("記憶體不足");
    default: return QStringLiteral("系統錯誤 (代碼 %1)").arg(error);
  }
}

QString readFailureWords(int error) {
  switch (error) {
    case ENOENT: return QStringLiteral("檔案不存在");
    case EACCES:
    case EPERM: return QStringLiteral("沒有讀取這個檔案的權限");
    // The rest read as for a write.
    default: return failureWords(error);
  }
}

QString failureText(const QString& path, const WriteFailure& failure) {
  return (failure.opening ? QStringLiteral("無法建立檔案 %1: %2") : QStringLiteral("寫入檔案 %1 失敗: %2"))
      .arg(path, failure.reason);
}

void failWritesPastSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qn::files
