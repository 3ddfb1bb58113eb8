/*
 * Hashes and checks passwords with libsodium's Argon2 strings, which carry their own salt and cost
 * parameters. matches() lets isHashed() choose between verifying such a string and comparing plain
 * text, so a table may hold both kinds. The minimum-cost flag is shared by the whole process and
 * affects only later hash() calls, since verification reads the cost from the stored string.
 */
#include "platform/base/password.h"

#include <sodium.h>
#include <algorithm>
#include <stdexcept>

namespace qn::password {
namespace {
bool g_minimum = false;

void init() {
  // Calling sodium_init again is harmless: it returns 1 once the library is ready, and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("sodium_init failed");
}
}

void useMinimumCost(bool on) { g_minimum = on; }

bool isHashed(const QString& stored) { return stored.startsWith("$argon2"); }

QString hash(const QString& typed) {
  init();
  QByteArray pw = typed.trimmed().toUtf8();
  char out[crypto_pwhash_STRBYTES];
  unsigned long long ops = g_minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  size_t mem = g_minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str(out, pw.constData(), pw.size(), ops, mem) != 0)
    throw std::runtime_error("password hashing ran out of memory");
  sodium_memzero(pw.data(), pw.size());
  return QString::fromLatin1(out);
}

bool matches(const QString& stored, const QString& typed) {
  if (!isHashed(stored)) return stored.trimmed() == typed.trimmed();
  init();
  QByteArray s = stored.toLatin1();
  // Must prepare the text exactly as hash() does, trimmed and in UTF-8, or stored hashes stop
  // matching.
  QByteArray pw = typed.trimmed().toUtf8();
  bool ok = crypto_pwhash_str_verify(s.constData(), pw.constData(), pw.size()) == 0;
  sodium_memzero(pw.data(), pw.size());
  return ok;
}

bool sameSecret(const QString& typed, const QString& secret) {
  const QByteArray a = typed.toUtf8();
  const QByteArray b = secret.toUtf8();
  // Every byte of the longer text is looked at; a difference of length
  // counts as a difference without ending the loop early.
  const qsizetype n = std::max(a.size(), b.size());
  volatile unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    // Differing bits accumulate and are never cleared: "abc" against "abd" leaves 0x63 ^ 0x64 =
    // 0x07.
    diff = diff | (x ^ y);
  }
  return diff == 0;
}
}
