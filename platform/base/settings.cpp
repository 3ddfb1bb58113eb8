#include "platform/base/settings.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <functional>
#include <sodium.h>
#include <sys/stat.h>

namespace qn::settings {
namespace {
const char* kDbKey = "database/password";
const char* kAdminKey = "database/admin_password";
const char* kDbEnv = "QUENLAC_DB_PASSWORD";
const char* kAdminEnv = "QUENLAC_ADMIN_PASSWORD";

// A password given in the environment is taken into the program the first
// time it is read, and the variable leaves the environment: no program
// started from here (the quotation window's calculator …) inherits it. What
// was taken answers for the variable from then on.
QString& taken(const char* name) {
  static QHash<QByteArray, QString> kept;
  return kept[QByteArray(name)];
}

QString fromEnv(const char* name) {
  QString& kept = taken(name);
  if (qEnvironmentVariableIsSet(name)) {
    kept = qEnvironmentVariable(name);
    qunsetenv(name);
  }
  return kept;
}

QString stored(const char* key) {
  QSettings s(filePath(), QSettings::IniFormat);
  return s.value(key).toString();
}

// Changes the file; nothing written here may ever be readable by others, not
// even for a moment.
void rewrite(const std::function<void(QSettings&)>& change) {
  QString path = filePath();
  const mode_t before = ::umask(077);
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    QSettings s(path, QSettings::IniFormat);
    change(s);
    s.sync();
  }
  ::umask(before);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void store(const char* key, const QString& value) {
  rewrite([&](QSettings& s) { s.setValue(key, value); });
}
}

QString filePath() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return base + "/quenlac/installation.conf";
}

QString databasePassword() {
  QString v = fromEnv(kDbEnv);
  return v.isEmpty() ? stored(kDbKey) : v;
}

QString adminPassword() {
  QString v = fromEnv(kAdminEnv);
  return v.isEmpty() ? stored(kAdminKey) : v;
}

void takeFromEnvironment() {
  fromEnv(kDbEnv);
  fromEnv(kAdminEnv);
}

QString value(const QString& key) {
  QSettings s(filePath(), QSettings::IniFormat);
  return s.value(key).toString();
}

void setValue(const QString& key, const QString& value) {
  rewrite([&](QSettings& s) { s.setValue(key, value); });
}

QString randomPassword(int length) {
  static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
  if (sodium_init() < 0) return {};
  QString out;
  for (int i = 0; i < length; ++i)
    out += QChar(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
  return out;
}

QString ensurePasswords(bool withAdmin) {
  if (databasePassword().isEmpty()) store(kDbKey, randomPassword());
  QString generated;
  if (withAdmin && adminPassword().isEmpty()) {
    generated = randomPassword(10);
    store(kAdminKey, generated);
  }
  return generated;
}

void forgetAdminPassword() {
  taken(kAdminEnv).clear();
  const QString path = filePath();
  if (!QFile::exists(path)) return;
  if (!QSettings(path, QSettings::IniFormat).contains(kAdminKey)) return;
  rewrite([](QSettings& s) { s.remove(kAdminKey); });
}
}
