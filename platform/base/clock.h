#pragma once
#include <QDateTime>

// The one clock of the program: every procedure that needs today's date or the
// time of day asks it, so tests can stand the program on any day they like.
namespace qn::clock {
QDateTime now();
QDate today();
QTime time();
// Fix the clock at a moment (tests); clear() goes back to the system clock.
void set(const QDateTime& moment);
void clear();
}
