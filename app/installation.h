#pragma once
#include <QString>

// Placing the program in its folder and creating the empty database there.
namespace qn::install {
struct Result {
  bool databaseCreated = false;
  QString generatedAdminPassword;  // set only when it was made up just now
};
// Copies `programPath` into `folder` (unless it is already there), makes sure
// the installation's passwords exist, and creates `folder`/Quenlac.mdb when it
// is missing (with the company name of the setting "company/name" when there
// is one). An existing database is never touched. Once the database exists,
// the first administrator's password is no longer kept in the settings file.
Result setUp(const QString& folder, const QString& programPath);
}
