/*
 * Answers with g_fixed while that holds a valid moment, otherwise with the system clock; today()
 * and time() follow now().
 */
#include "platform/base/clock.h"

namespace qn::clock {
namespace {
QDateTime g_fixed;
}
QDateTime now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
QDate today() { return now().date(); }
QTime time() { return now().time(); }
void set(const QDateTime& moment) { g_fixed = moment; }
void clear() { g_fixed = QDateTime(); }
}
