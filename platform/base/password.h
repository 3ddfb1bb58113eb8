#pragma once
#include <QString>

// Stored passwords: a salted, slow one-way hash of the password with blanks at
// either end removed. The same routine serves sign-in, the user editor and the
// password change.
namespace qn::password {
QString hash(const QString& typed);
// True when `typed` matches `stored`. A stored value not in hashed form (an
// older database) is compared as text, both sides trimmed.
bool matches(const QString& stored, const QString& typed);
bool isHashed(const QString& stored);
// True when the two texts are the same, character for character, taking as
// long whatever the first difference (an access code against the database
// password).
bool sameSecret(const QString& typed, const QString& secret);
// Tests hash with the cheapest parameters so that many sign-ins stay fast.
void useMinimumCost(bool on);
}
