#pragma once
#include <QString>
#include <QStringList>

// The empty database: every table and saved query of the system, and the
// rows without which the program cannot be used.
namespace qn::schema {

// Stamped into the file (PRAGMA user_version) so later releases can
// recognise and upgrade it.
constexpr int kVersion = 1;

struct DefaultRows {
  QString adminPassword;   // the installation's initial administrator password
  QString companyName;     // the company row's name (also its billing name); a placeholder when empty
  QString companyAddress;  // the company row's address, telephone, fax and tax id
  QString companyPhone;
  QString companyFax;
  QString companyTaxId;
};

// The schema files in the order they are run.
QStringList files();

// Builds the database at `path`, encrypted with `dbPassword`. Fails when the
// file exists. Everything is written in one transaction: a failure leaves no
// half-built file behind.
void build(const QString& path, const QString& dbPassword, const DefaultRows& rows);

// Creates `folder`/Quenlac.mdb when it is missing; returns true when it did.
bool createIfMissing(const QString& folder, const QString& dbPassword, const DefaultRows& rows);

int versionOf(const QString& connectionString);
}
