#pragma once
#include <QString>

// Settings of the installation, kept per workstation outside the database in a
// file readable by the user only. QUENLAC_DB_PASSWORD and QUENLAC_ADMIN_PASSWORD
// override what the file holds; the first reading takes them out of the
// environment, so that no program started from here inherits them. Secrets
// read here are never logged or shown.
namespace qn::settings {
// The file that holds the settings ($XDG_CONFIG_HOME/quenlac/installation.conf).
QString filePath();
QString databasePassword();
QString adminPassword();
// Takes both passwords out of the environment now (the program's start), so
// that a process started later cannot inherit either, whether or not it has
// been read yet.
void takeFromEnvironment();
// Makes sure the passwords exist: a value missing from the environment and the
// file is generated at random and stored; the administrator's only when
// `withAdmin` (a database still to be created needs it). Returns the
// administrator password when it was generated now (so the installer can tell
// it once), else "".
QString ensurePasswords(bool withAdmin = true);
// Removes the first administrator's password from the file, and forgets one
// taken from the environment (once the database holding its hash exists,
// neither has any further use).
void forgetAdminPassword();
// Any other value of the installation ("company/address" …), "" when unset.
QString value(const QString& key);
// Keeps a value of this workstation's own (the printer queue last used for a
// printout …) in the same file.
void setValue(const QString& key, const QString& value);
// A random password of printable, unambiguous characters.
QString randomPassword(int length = 16);
}
