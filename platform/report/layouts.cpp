// The registry of layouts by name (layouts.h).
#include "platform/report/layouts.h"

#include <map>

namespace qn::report {
namespace {
// Built on first use: registrations run while the program's statics are made.
std::map<QString, LayoutFactory>& layouts() {
  static std::map<QString, LayoutFactory> all;
  return all;
}
}  // namespace

void registerLayout(const QString& name, LayoutFactory make) { layouts()[name] = std::move(make); }

QStringList registeredLayouts() {
  QStringList names;
  for (const auto& [name, make] : layouts()) names << name;
  return names;
}

std::unique_ptr<Report> makeLayout(const QString& name) {
  const auto it = layouts().find(name);
  return it == layouts().end() ? nullptr : it->second();
}

LayoutRegistration::LayoutRegistration(std::initializer_list<std::pair<const char*, LayoutFactory>> list) {
  for (const auto& [name, make] : list) registerLayout(QString::fromUtf8(name), make);
}
}  // namespace qn::report
