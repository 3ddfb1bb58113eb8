#include "platform/db/maintenance.h"

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>

#include "platform/base/wholefile.h"

namespace qn::db {

namespace {

// Whether a database carries its identity (below): a row when it does.
const QString kHasIdentity =
    QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '資料庫識別'");
// Whether it keeps the paths it was in use at (below, takeIntoUse).
const QString kHasPaths =
    QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '資料庫路徑'");

const QString kDamagedText = QStringLiteral(
    "資料庫檔案已損壞 (完整性檢查發現錯誤), 本次作業已停止, 沒有寫入或覆蓋任何檔案。"
    "請保留原有的備份檔, 並請系統管理人員處理。");

// What an engine failure means to the person at the screen; `systemError`
// is the system's error number behind a failed read or write. The engine's
// own message is the detail, for the administrator.
Error engineError(int rc, const QString& engineText, int systemError = 0) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Error(kDamaged, kDamagedText, engineText);
    case SQLITE_FULL:
      return Error(rc, QStringLiteral("磁碟空間不足, 無法寫入。"), engineText);
    case SQLITE_IOERR:
      if (systemError == EFBIG)
        return Error(rc, QStringLiteral("磁碟寫入失敗: %1。").arg(files::failureWords(EFBIG)), engineText);
      return Error(rc, QStringLiteral("磁碟寫入失敗 (磁碟可能已滿或無法寫入)。"), engineText);
    case SQLITE_READONLY:
      return Error(rc, QStringLiteral("檔案或磁碟是唯讀的, 無法寫入。"), engineText);
    case SQLITE_CANTOPEN:
      return Error(rc, QStringLiteral("無法開啟或建立檔案, 請確認資料夾存在而且可以寫入。"), engineText);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Error(rc, QStringLiteral("資料庫正由其他程式使用中, 請稍後再試。"), engineText);
    default:
      return Error(rc, QStringLiteral("資料庫發生錯誤, 本次作業已停止。請洽系統管理人員。"), engineText);
  }
}

// A handle of its own, outside the pool of the access layer: attaching,
// compacting and exporting change its state in ways no pooled handle may keep.
class Handle {
 public:
  // `attachNew`: the handle may attach files that do not exist yet (the engine
  // gives attached files the flags of the main one); the main file must exist.
  Handle(const QString& path, const QString& password, bool attachNew = false) {
    if (attachNew && !QFileInfo(path).isFile()) throw Error(kCannotOpen, QStringLiteral("無法開啟資料庫檔案: ") + path);
    const int flags = SQLITE_OPEN_READWRITE | (attachNew ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_close(db_);
      db_ = nullptr;
      throw Error(kCannotOpen, QStringLiteral("無法開啟資料庫檔案: ") + path);
    }
    try {
      const QByteArray key = password.toUtf8();
      if (!key.isEmpty()) sqlite3_key(db_, key.constData(), key.size());
      sqlite3_busy_timeout(db_, 30000);
      rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
      if (rc == SQLITE_NOTADB)
        throw Error(kNotADatabase, QStringLiteral("無法開啟資料庫: 資料庫密碼錯誤, 或檔案不是資料庫。"));
      if (rc != SQLITE_OK) fail(rc);
      exec("PRAGMA journal_mode=DELETE");
    } catch (...) {
      close();
      throw;
    }
  }
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  void exec(const QString& sql, const QStringList& params = {}) { rows(sql, params); }

  // The first column of every row.
  QStringList rows(const QString& sql, const QStringList& params = {}) {
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &st, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    for (int i = 0; i < params.size(); ++i) {
      const QByteArray v = params[i].toUtf8();
      sqlite3_bind_text(st, i + 1, v.constData(), v.size(), SQLITE_TRANSIENT);
    }
    QStringList out;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      out << (t ? QString::fromUtf8(t) : QString());
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(rc);
    return out;
  }

  // Runs a statement whose failure no longer matters (cleaning up after one).
  void quietly(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

 private:
  [[noreturn]] void fail(int rc) {
    const QString text = QString::fromUtf8(sqlite3_errmsg(db_));
    throw engineError(rc, text, sqlite3_system_errno(db_));
  }
  void close() {
    if (!db_) return;
    if (!sqlite3_get_autocommit(db_)) quietly("ROLLBACK");
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  sqlite3* db_ = nullptr;
};

// ---- Paths --------------------------------------------------------------------------------

// The path with its folder's symbolic links resolved; the file itself too when it exists.
QString resolved(const QString& path) {
  const QFileInfo fi(path);
  if (fi.exists()) {
    const QString c = fi.canonicalFilePath();
    if (!c.isEmpty()) return c;
  }
  const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
  return (folder.isEmpty() ? fi.absolutePath() : folder) + QLatin1Char('/') + fi.fileName();
}

bool sameFile(const QString& a, const QString& b) {
  struct stat sa {
  }, sb{};
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void refuseTarget(const QString& databasePath, const QString& target) {
  if (target.trimmed().isEmpty()) throw Error(kBadTarget, QStringLiteral("請輸入備份檔的路徑及檔名!"));
  if (QFileInfo(target).isDir())
    throw Error(kBadTarget, QStringLiteral("「%1」是資料夾, 請輸入備份檔的檔名!").arg(target));
  const QString db = resolved(databasePath);
  const QString t = resolved(target);
  const QStringList suffixes = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-lock")};
  for (const QString& s : suffixes) {
    // Shared folders may ignore the case of names: refuse either way.
    if (t.compare(db + s, Qt::CaseInsensitive) == 0 || sameFile(target, databasePath + s))
      throw Error(kBadTarget, QStringLiteral("備份檔不可以是資料庫檔案本身或它的工作檔, 請選擇其他的檔名!"));
  }
}

// Gives `work` the name `target` only when no file has it: the kernel's
// rename that refuses an existing name, or, where the file system has none,
// the name taken first by creating it exclusively and then replaced. False
// with errno EEXIST when the name is taken.
bool renameNoReplace(const QString& work, const QString& target) {
  const QByteArray from = QFile::encodeName(work), to = QFile::encodeName(target);
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  if (::rename(from.constData(), to.constData()) == 0) return true;
  const int err = errno;
  ::unlink(to.constData());
  errno = err;
  return false;
}

bool syncFile(const QString& path, bool folder) {
  const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  errno = err;  // what the sync said, for the caller's words
  return ok;
}

// ---- The lock file ------------------------------------------------------------------------

struct LockState {
  int fd = -1;
  bool shared = false;  // this program's mark of use (enterDatabase)
  int exclusive = 0;    // nesting depth of ExclusiveUse
};

std::mutex g_lockMutex;
std::map<QString, LockState> g_locks;  // by lock file path

QString lockPathOf(const QString& connectionString) {
  const QString db = ConnectionInfo::parse(connectionString).dataSource;
  if (db.isEmpty()) throw Error(kCannotOpen, QStringLiteral("連線字串沒有資料來源。"));
  return lockFilePath(resolved(db));
}

// Opens the lock file for reading and writing, creating it when missing with
// the database file's own permissions (whoever may open the database may
// lock it); with `readOnlyWillDo`, a file only readable here is opened for
// reading, enough for a shared lock.
int openLockFile(const QString& path, bool readOnlyWillDo) {
  const QByteArray p = QFile::encodeName(path);
  int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    struct stat db {};
    const QString database = path.chopped(QStringLiteral("-lock").size());
    if (::stat(QFile::encodeName(database).constData(), &db) == 0) ::fchmod(fd, db.st_mode & 0666);
    return fd;
  }
  fd = ::open(p.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && readOnlyWillDo) fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
  return fd;
}

// Open-file-description locks: two descriptions conflict even inside one
// process, and closing one never drops the locks of another.
int setLock(int fd, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  fl.l_pid = 0;
  return ::fcntl(fd, F_OFD_SETLK, &fl);
}

bool heldByOthers(int err) { return err == EAGAIN || err == EACCES; }
}  // namespace

QString lockFilePath(const QString& databasePath) { return databasePath + QStringLiteral("-lock"); }

Presence enterDatabase(const QString& connectionString) {
  const QString path = lockPathOf(connectionString);
  std::lock_guard<std::mutex> guard(g_lockMutex);
  LockState& s = g_locks[path];
  if (s.shared) return Presence::Held;
  if (s.exclusive > 0) {
    // This program holds it exclusively already; the end of that hands it back as shared.
    s.shared = true;
    return Presence::Held;
  }
  const int fd = openLockFile(path, true);
  if (fd < 0) return Presence::Unavailable;
  if (setLock(fd, F_RDLCK) != 0) {
    const int err = errno;
    ::close(fd);
    return heldByOthers(err) ? Presence::Maintenance : Presence::Unavailable;
  }
  s.fd = fd;
  s.shared = true;
  return Presence::Held;
}

void leaveDatabase(const QString& connectionString) {
  const QString path = lockPathOf(connectionString);
  std::lock_guard<std::mutex> guard(g_lockMutex);
  auto it = g_locks.find(path);
  if (it == g_locks.end() || !it->second.shared) return;
  it->second.shared = false;
  if (it->second.exclusive == 0) {
    ::close(it->second.fd);
    g_locks.erase(it);
  }
}

ExclusiveUse::ExclusiveUse(const QString& connectionString) : path_(lockPathOf(connectionString)) {
  std::lock_guard<std::mutex> guard(g_lockMutex);
  LockState& s = g_locks[path_];
  if (s.exclusive > 0) {
    ++s.exclusive;
    return;
  }
  // This program's own shared lock is turned into the exclusive one on the
  // same description; otherwise a description of its own is opened.
  const bool own = s.shared;
  const int fd = own ? s.fd : openLockFile(path_, false);
  if (fd < 0) {
    const QString reason = files::failureWords(errno);
    if (!own) g_locks.erase(path_);
    throw Error(kCannotOpen,
                QStringLiteral("無法確認其他電腦是否正在使用資料庫 (無法開啟鎖定檔 %1: %2), 本次作業已停止。")
                    .arg(path_, reason));
  }
  if (setLock(fd, F_WRLCK) != 0) {
    const int err = errno;
    if (!own) {
      ::close(fd);
      g_locks.erase(path_);
    }
    if (heldByOthers(err))
      throw Error(kInUseElsewhere,
                  QStringLiteral("其他電腦正在使用本系統, 無法執行。請先確認其他人都離開本系統, 再執行一次。"));
    throw Error(kCannotOpen,
                QStringLiteral("無法確認其他電腦是否正在使用資料庫 (%1), 本次作業已停止。").arg(files::failureWords(err)));
  }
  s.fd = fd;
  s.exclusive = 1;
}

ExclusiveUse::~ExclusiveUse() {
  std::lock_guard<std::mutex> guard(g_lockMutex);
  auto it = g_locks.find(path_);
  if (it == g_locks.end()) return;
  LockState& s = it->second;
  if (--s.exclusive > 0) return;
  if (s.shared) {
    setLock(s.fd, F_RDLCK);  // handing back never conflicts
    return;
  }
  ::close(s.fd);
  g_locks.erase(it);
}

// ---- Integrity, compaction, copies -------------------------------------------------------

namespace {
bool sound(Handle& h) { return h.rows(QStringLiteral("PRAGMA integrity_check")) == QStringList{QStringLiteral("ok")}; }
}  // namespace

void checkIntegrity(const QString& connectionString) {
  const ConnectionInfo info = ConnectionInfo::parse(connectionString);
  Handle h(info.dataSource, info.password);
  if (!sound(h)) throw Error(kDamaged, kDamagedText);
}

void compactInPlace(const QString& connectionString) {
  ExclusiveUse alone(connectionString);
  releasePool();
  const ConnectionInfo info = ConnectionInfo::parse(connectionString);
  Handle h(info.dataSource, info.password);
  if (!sound(h)) throw Error(kDamaged, kDamagedText);
  // The engine rewrites the file through its rollback journal: until the
  // last page is in place the journal can put the old file back.
  h.exec(QStringLiteral("VACUUM"));
}

void checkCopyTarget(const QString& connectionString, const QString& targetPath) {
  refuseTarget(ConnectionInfo::parse(connectionString).dataSource, targetPath);
}

void copyDatabase(const QString& connectionString, const QString& targetPath, bool replaceExisting) {
  const ConnectionInfo info = ConnectionInfo::parse(connectionString);
  refuseTarget(info.dataSource, targetPath);
  ExclusiveUse alone(connectionString);

  const QFileInfo target(targetPath);
  const QString work = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.') +
                       QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".tmp");
  auto removeWork = [&work] {
    QFile::remove(work);
    QFile::remove(work + QStringLiteral("-journal"));
  };
  try {
    {
      Handle source(info.dataSource, info.password, true);
      if (!sound(source)) throw Error(kDamaged, kDamagedText);
      const QString version = source.rows(QStringLiteral("PRAGMA user_version")).value(0);
      const bool hasIdentity = !source.rows(kHasIdentity).isEmpty();
      try {
        // Made empty first, readable by the user alone: the engine writes the
        // copy, and its journal, with the permissions of the file it finds.
        QFile made(work);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
          throw engineError(SQLITE_CANTOPEN, made.errorString());
        made.close();
        source.exec(QStringLiteral("ATTACH DATABASE ? AS quenlac_copy KEY ?"), {work, info.password});
      } catch (const Error& e) {
        throw Error(e.code(), QStringLiteral("無法寫入備份檔 %1: %2").arg(targetPath, e.words()), e.detail());
      }
      try {
        // One read transaction: the copy shows the database at one moment.
        source.exec(QStringLiteral("BEGIN"));
        source.exec(QStringLiteral("SELECT sqlcipher_export('quenlac_copy')"));
        source.exec(QStringLiteral("PRAGMA quenlac_copy.user_version = %1").arg(version.toInt()));
        // The mark of a backup: the identity of the database it was taken from.
        if (hasIdentity) source.exec(QStringLiteral("UPDATE quenlac_copy.[資料庫識別] SET [備份來源] = [識別碼]"));
        source.exec(QStringLiteral("COMMIT"));
      } catch (...) {
        source.quietly("ROLLBACK");
        source.quietly("DETACH DATABASE quenlac_copy");
        throw;
      }
      source.exec(QStringLiteral("DETACH DATABASE quenlac_copy"));
    }
    {
      Handle copy(work, info.password);
      if (!sound(copy)) throw Error(kDamaged, QStringLiteral("寫好的備份檔檢查未通過, 原有的檔案沒有被覆蓋。"));
    }
    if (!syncFile(work, false))
      throw Error(SQLITE_IOERR, QStringLiteral("無法把備份檔寫入磁碟: %1").arg(files::failureWords(errno)));
    const bool moved =
        replaceExisting
            ? ::rename(QFile::encodeName(work).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0
            : renameNoReplace(work, target.absoluteFilePath());
    if (!moved && errno == EEXIST && !replaceExisting)
      throw Error(kTargetExists, QStringLiteral("已有檔案 %1, 沒有覆蓋它。").arg(targetPath));
    if (!moved)
      throw Error(SQLITE_IOERR, QStringLiteral("無法把備份檔改名為 %1: %2").arg(targetPath, files::failureWords(errno)));
    syncFile(target.absolutePath(), true);
  } catch (...) {
    removeWork();
    throw;
  }
}

namespace {
// The identity row of the database file at `path`, opened read-only with
// `password`: its 識別碼 and 備份來源; nothing when the file is missing, no
// database of that password, or without the row.
std::optional<QStringList> identityOf(const QString& path, const QString& password) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  sqlite3* db = nullptr;
  // Read-only: looking at a file that may be someone else's changes nothing in it.
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return std::nullopt;
  }
  const QByteArray key = password.toUtf8();
  if (!key.isEmpty()) sqlite3_key(db, key.constData(), key.size());
  std::optional<QStringList> found;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT [識別碼], [備份來源] FROM [資料庫識別] LIMIT 1", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    QStringList row;
    for (int i = 0; i < 2; ++i) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      row << (t ? QString::fromUtf8(t) : QString());
    }
    found = row;
  }
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return found;
}
}  // namespace

bool isBackupOf(const QString& connectionString, const QString& path) {
  const ConnectionInfo info = ConnectionInfo::parse(connectionString);
  const std::optional<QStringList> database = identityOf(info.dataSource, info.password);
  const std::optional<QStringList> file = identityOf(path, info.password);
  return database && file && !database->value(0).isEmpty() && file->value(1) == database->value(0);
}

void renewIdentity(Connection& c) {
  if (!c.exists(kHasIdentity)) return;
  c.execute(QStringLiteral("DELETE FROM [資料庫識別]"));
  c.execute(QStringLiteral("INSERT INTO [資料庫識別] ([識別碼], [備份來源]) VALUES (lower(hex(randomblob(16))), NULL)"));
}

bool takeIntoUse(const QString& connectionString) {
  // The path as this workstation sees the file. The program finds its
  // database in its own folder, and every workstation starts the program
  // from the shared folder under the path it mounts it at: the paths of one
  // file differ between workstations, so a path only ever joins the list.
  const QString path = resolved(ConnectionInfo::parse(connectionString).dataSource);
  Connection c(connectionString);
  if (!c.exists(kHasIdentity)) return false;
  const bool hasPaths = c.exists(kHasPaths);
  // In use as before: an identity, no mark of a backup, and at a path it was in use at.
  auto asBefore = [&] {
    return c.exists(QStringLiteral("SELECT 1 FROM [資料庫識別]")) &&
           !c.exists(QStringLiteral("SELECT 1 FROM [資料庫識別] WHERE [備份來源] IS NOT NULL")) &&
           (!hasPaths || c.exists(QStringLiteral("SELECT 1 FROM [資料庫路徑] WHERE [路徑] = ?"), {path}));
  };
  if (asBefore()) return false;
  try {
    Transaction t(c);
    // Read again under the write lock: another workstation may have done it meanwhile.
    if (asBefore()) return false;
    renewIdentity(c);
    if (hasPaths) c.execute(QStringLiteral("INSERT OR IGNORE INTO [資料庫路徑] ([路徑]) VALUES (?)"), {path});
    t.commit();
  } catch (const Error& e) {
    // A file this workstation may only read (a read-only share, a user
    // allowed to read it) starts as it is: nothing of it can change here,
    // and the first start that can write takes it into use.
    if (e.isReadOnly()) return false;
    throw;
  }
  return true;
}

}  // namespace qn::db
