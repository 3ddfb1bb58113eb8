#pragma once
// Work on a database file as a whole: its integrity check, compaction in
// place, a compacted copy written to another file, and the lock file that
// tells whether other programs are using the database.
//
// Use of a database. Beside the database file lies its lock file
// ("Quenlac.mdb-lock"). Every running program holds a shared lock on it
// (enterDatabase) for as long as it runs; the kernel drops the lock when the
// program ends, however it ends. Compaction and copies take the lock
// exclusively (ExclusiveUse), which succeeds only when no other program holds
// it, and keep it while they work, so that no program can start meanwhile.
// The locks are open-file-description locks, which the shared folder must
// honour as it honours the database engine's own locks.

#include <QString>
#include <QStringList>

#include "platform/db/db.h"

namespace qn::db {

// The integrity check found damage, or the file cannot be read as a database.
constexpr int kDamaged = -3;
// Another program uses the database.
constexpr int kInUseElsewhere = -4;
// A copy was asked for onto the database itself, its journal or its lock file.
constexpr int kBadTarget = -5;
// A copy that may replace nothing found a file under its name.
constexpr int kTargetExists = -6;

// The lock file of the database at `databasePath`.
QString lockFilePath(const QString& databasePath);

enum class Presence {
  Held,         // this program is now known to use the database
  Maintenance,  // another program is compacting or copying it right now
  Unavailable,  // the lock file cannot be opened or locked here
};

// Marks this program as using the database of `connectionString` until
// leaveDatabase() or the end of the process. Never waits.
Presence enterDatabase(const QString& connectionString);
void leaveDatabase(const QString& connectionString);

// The database of `connectionString` for this program alone, for as long as
// the object lives. Throws Error(kInUseElsewhere) when another program uses
// the database, Error(kCannotOpen) when that cannot be told. Nests: a second
// ExclusiveUse of the same database inside the first succeeds at once.
class ExclusiveUse {
 public:
  explicit ExclusiveUse(const QString& connectionString);
  ~ExclusiveUse();
  ExclusiveUse(const ExclusiveUse&) = delete;
  ExclusiveUse& operator=(const ExclusiveUse&) = delete;

 private:
  QString path_;
};

// Runs the engine's integrity check over the whole database; throws
// Error(kDamaged) with a plain description when it finds anything wrong.
void checkIntegrity(const QString& connectionString);

// Compacts the database in place, protected by its journal: a failure at any
// point leaves the database as it was. Checks its integrity first and needs
// the database for this program alone (ExclusiveUse). Closes the handles kept
// for reuse before it starts.
void compactInPlace(const QString& connectionString);

// Throws Error(kBadTarget), saying why, when `targetPath` can take no copy of
// the database of `connectionString`: an empty path, a folder, the database
// itself, its journal or its lock file. copyDatabase refuses them likewise.
void checkCopyTarget(const QString& connectionString, const QString& targetPath);

// Writes a compacted copy of the whole database, with the same password and
// schema version, to `targetPath`. The copy is made beside the target under
// another name, readable by the user alone, checked, and only then renamed
// over the target, so an existing file there stays until the new copy is
// complete. Refuses a target that is the database itself, its journal or its
// lock file (Error(kBadTarget)), checks the database's integrity first and
// needs the database for this program alone. With `replaceExisting` false the
// finished copy takes the name only while no file has it; otherwise it is
// removed and Error(kTargetExists) thrown. A database that carries its
// identity (below) gives the copy the mark of a backup of it.
void copyDatabase(const QString& connectionString, const QString& targetPath, bool replaceExisting = true);

// The identity of a database. A database of this system holds one row in
// [資料庫識別] (made by the schema): [識別碼], given at random, and
// [備份來源], empty in a database in use and, in a copy copyDatabase wrote,
// the 識別碼 of the database it was taken from: the mark of a backup. Its
// [資料庫路徑] lists the paths (the file's, symbolic links resolved) at which
// it has been in use.

// Whether the file at `path` is a backup that copyDatabase wrote of the
// database of `connectionString`: it opens with that database's password and
// carries the mark of a backup of it. Anything else is not: a missing,
// damaged or foreign file, one of another password, a database in use
// (another installation's, even one copied from this one) or a backup of
// another database. The file is only read, never written. Never throws.
bool isBackupOf(const QString& connectionString, const QString& path);

// On `c`, inside the caller's transaction: the database takes a new identity
// of its own, without the mark of a backup (a database missing its row gets
// one). Its paths stay. Nothing for a database without the identity table.
void renewIdentity(Connection& c);

// The database of `connectionString` is put to use (the program's start): a
// backup restored over it, or copied to start another installation with, is
// a backup no more, and a file opened at a path it was never in use at (a
// database copied or moved by hand to another folder or computer) may be a
// copy of a database in use elsewhere. Either takes an identity of its own,
// and loses the mark, so that no backup written from it or from the database
// it was taken from replaces the other's files without a question; the path
// joins the list and is never taken out of it, so the workstations that open
// one shared file under different paths give it a new identity once each,
// at their first start, and never again. All of it in one transaction.
// Returns true when it changed the file; a database without the identity
// table is left as it is, one without its row gets one (without the list of
// paths, only a backup's mark counts). A file that can only be read here
// (Error::isReadOnly) is left as it is too, and the first start that can
// write it takes it into use.
bool takeIntoUse(const QString& connectionString);

}  // namespace qn::db
