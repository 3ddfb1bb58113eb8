#pragma once
#include <QString>

// Settings of the installation, kept per workstation outside the database in a
// file readable by the user only. QUENLAC_DB_PASSWORD and QUENLAC_ADMIN_PASSWORD
// override what the file holds. Secrets read here are never logged or shown.
namespace qn::settings {
// The file that holds the settings ($XDG_CONFIG_HOME/quenlac/installation.conf).
QString filePath();
QString databasePassword();
QString adminPassword();
// Makes sure the passwords exist: a value missing from the environment and the
// file is generated at random and stored; the administrator's only when
// `withAdmin` (a database still to be created needs it). Returns the
// administrator password when it was generated now (so the installer can tell
// it once), else "".
QString ensurePasswords(bool withAdmin = true);
// Removes the first administrator's password from the file (once the database
// holding its hash exists, the file has no further use for it).
void forgetAdminPassword();
// Any other value of the installation ("company/address" …), "" when unset.
QString value(const QString& key);
// Keeps a value of this workstation's own (the printer queue last used for a
// printout …) in the same file.
void setValue(const QString& key, const QString& value);
// A random password of printable, unambiguous characters.
QString randomPassword(int length = 16);
}
