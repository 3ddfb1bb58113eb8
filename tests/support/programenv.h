#pragma once
// The environment of a program a test starts (quenlac, quenlac-setup): the
// test's own without any QUENLAC_* variable, so that what the shell running
// the tests sets for a workstation (its database and administrator
// passwords, a lock file, a message log) never reaches the program; the test
// inserts what it gives the program itself.

#include <QProcessEnvironment>

namespace qn::test {

QProcessEnvironment programEnvironment();

// Takes every QUENLAC_* variable out of this test's own environment, for a
// test that sets an installation up in its own process (the settings take
// the passwords from the environment) before it starts the program on it.
void leaveWorkstationVariables();

}  // namespace qn::test
