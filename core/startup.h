#pragma once
// The program's start: the database password and connection string, the grid
// colours, one copy per workstation, sign-in, then the main window.

class QApplication;
class QString;

// Runs the program; returns its exit code. A second copy on the same
// workstation returns 0 at once without showing anything.
int Main(QApplication& app);

namespace qn::core {
// Steps 1 to 4 of the start: g登入成功 false, g資料庫密碼 from the installation
// (the passwords given in the environment taken out of it), g連線字串 for
// Quenlac.mdb in `folder`, the seven grid colours.
void prepareSharedState(const QString& folder);
// While the database waits for another workstation's save, the windows stay
// painted and a notice says what the program waits for (ui::databaseWait), for
// at most the installation's setting "database/wait_seconds" (20 when unset).
void watchDatabaseWaits();
// Brings the database of g連線字串 up to this release (schema::upgrade) before
// anyone signs in, and takes it into use (db::takeIntoUse: a backup put in its
// place is a backup no more, and a database copied or moved to this path takes
// an identity of its own; a file that can only be read here is left for the
// first start that can write it). When that fails, says why under
// "開啟資料庫錯誤" (the engine's own message to the message log) and returns
// false.
bool upgradeDatabase();
}
