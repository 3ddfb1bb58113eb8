/*
 * Sets up an installation in a fixed order: folder, program file, passwords, database, and last
 * the removal of the administrator's password from the settings. The removal has to follow the
 * creation, which still reads that password for the first rows. Failures of the folder or the copy
 * are thrown as db::Error, which ends the set-up before the later steps.
 */
#include "app/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/base/settings.h"
#include "platform/db/db.h"
#include "schema/builder.h"

namespace qn::install {

Result setUp(const QString& folder, const QString& programPath) {
  Result result;
  if (!QDir().mkpath(folder)) throw db::Error(db::kCannotOpen, "無法建立資料夾: " + folder);
  if (!programPath.isEmpty()) {
    QString target = QDir(folder).filePath("quenlac");
    // Canonical paths see through links, so a program started from its own folder is not removed
    // as its own target.
    if (QFileInfo(programPath).canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
      // QFile::copy refuses to overwrite, so an older copy has to go first.
      QFile::remove(target);
      if (!QFile::copy(programPath, target)) throw db::Error(db::kCannotOpen, "無法複製程式到: " + target);
      QFile::setPermissions(target, QFile::permissions(programPath));
    }
  }
  const bool databaseExists = QFile::exists(QDir(folder).filePath(db::databaseFileName()));
  result.generatedAdminPassword = settings::ensurePasswords(!databaseExists);
  schema::DefaultRows rows;
  rows.adminPassword = settings::adminPassword();
  rows.companyName = settings::value("company/name");
  rows.companyAddress = settings::value("company/address");
  rows.companyPhone = settings::value("company/phone");
  rows.companyFax = settings::value("company/fax");
  rows.companyTaxId = settings::value("company/tax_id");
  result.databaseCreated = schema::createIfMissing(folder, settings::databasePassword(), rows);
  // A password made up just now would not open a database that was already there, so it is not
  // reported.
  if (!result.databaseCreated) result.generatedAdminPassword.clear();
  // The database holds the administrator's password as a hash now: the
  // settings file keeps no copy of it.
  settings::forgetAdminPassword();
  return result;
}
}
