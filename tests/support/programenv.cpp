/*
 * Removes variables starting with QUENLAC_, either from a copy meant for a child process or from
 * this process itself.
 */
#include "tests/support/programenv.h"

#include <QStringList>

namespace qn::test {
namespace {
bool isWorkstationVariable(const QString& name) { return name.startsWith(QLatin1String("QUENLAC_")); }
}  // namespace

QProcessEnvironment programEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // keys() returns a separate list, so removing entries inside the loop is fine.
  for (const QString& name : env.keys())
    if (isWorkstationVariable(name)) env.remove(name);
  return env;
}

void leaveWorkstationVariables() {
  for (const QString& name : QProcessEnvironment::systemEnvironment().keys())
    if (isWorkstationVariable(name)) qunsetenv(name.toLocal8Bit().constData());
}

}  // namespace qn::test
