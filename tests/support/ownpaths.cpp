// Every test program keeps the files the program keeps in paths of its own,
// from before its first line runs: the settings (and the toolkit's own
// settings beside them), the one-copy lock and the message log never meet
// those of a copy of the program open for the same user on the machine, nor
// what the shell running the tests sets for a workstation (its passwords, a
// lock file, a message log). A test that needs one of them sets its own
// over these.

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
struct OwnPaths {
  QTemporaryDir dir;
  OwnPaths() {
    if (!dir.isValid()) std::abort();
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
    qputenv("QUENLAC_LOCK_FILE", (dir.path() + QStringLiteral("/quenlac.lock")).toUtf8());
    for (const char* workstation : {"QUENLAC_MESSAGE_LOG", "QUENLAC_DB_PASSWORD", "QUENLAC_ADMIN_PASSWORD"})
      qunsetenv(workstation);
  }
};
const OwnPaths g_ownPaths;
}  // namespace
