#pragma once
#include <QString>
#include <QStringList>

namespace qn::db {
class Connection;
}

// The empty database: every table and saved query of the system, and the
// rows without which the program cannot be used.
namespace qn::schema {

// Stamped into the file (PRAGMA user_version) so later releases can
// recognise and upgrade it: 1 the tables and saved queries, 2 their indexes,
// 3 the payables by billing month counting allowances of ledger months only,
// 4 one pay record per employee and pay date, 5 the schedule cleared of
// finished orders and the index of the job names, 6 the billed totals per
// customer and month kept by triggers, 7 the allowances per customer and
// month kept likewise, 8 the unfinished orders found through the ordinary
// index on 完工日期 (the partial index version 5 made dropped), 9 the
// database's identity, by which a backup of it is known, 10 the paths at
// which the database has been in use, by which a copy of it is known.
constexpr int kVersion = 10;

struct DefaultRows {
  QString adminPassword;   // the installation's initial administrator password
  QString companyName;     // the company row's name (also its billing name); a placeholder when empty
  QString companyAddress;  // the company row's address, telephone, fax and tax id
  QString companyPhone;
  QString companyFax;
  QString companyTaxId;
};

// The schema files of the tables and saved queries, in the order they are run.
QStringList files();
// What each version adds to the one before it, as a schema file run on a
// database of the version before (indexes.sql for version 2).
struct Step {
  int version;
  QString file;
  // Runs first, on the upgrade's transaction: throws db::Error with a message
  // for the user when the database holds what the file cannot take.
  void (*check)(db::Connection&) = nullptr;
};
const QList<Step>& steps();

// Builds the database at `path`, encrypted with `dbPassword`. Fails when the
// file exists. Everything is written in one transaction: a failure leaves no
// half-built file behind.
void build(const QString& path, const QString& dbPassword, const DefaultRows& rows);

// Creates `folder`/Quenlac.mdb when it is missing; returns true when it did.
bool createIfMissing(const QString& folder, const QString& dbPassword, const DefaultRows& rows);

int versionOf(const QString& connectionString);

// Brings a database made by an earlier release up to kVersion by the steps it
// lacks (its version stamp says which), in one transaction, and stamps it.
// Run once at program start, before sign-in; a database of this version or a
// later one is left as it is. Returns true when it changed the file.
bool upgrade(const QString& connectionString);
}
