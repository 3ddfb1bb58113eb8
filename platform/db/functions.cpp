// Functions that the shop's statements use and the engine lacks, with the
// meaning they had in the old database engine.
#include <QString>
#include <cmath>
#include <sqlcipher/sqlite3.h>

#include "platform/db/db.h"

namespace qn::db {

// Reads numbers out of text and supplies scalar functions that SQL statements can call by name.
// registerFunctions binds the names to one connection handle, so every handle that runs such
// statements needs its own call first. The engine then enters a callback here, which reads its
// arguments, mostly through argText, and leaves its result on the context. Number parsing for the
// callbacks rests on val, which C++ code can call directly too. Nothing is remembered between
// calls.
double val(const QString& text) {
  // A whole number as stored (an amount, a quantity, a code of digits) of at
  // most 15 digits, which a double holds exactly, is read straight away.
  {
    const qsizetype n = text.size();
    const bool sign = n > 0 && (text[0] == u'-' || text[0] == u'+');
    const qsizetype from = sign ? 1 : 0;
    if (n - from >= 1 && n - from <= 15) {
      qint64 whole = 0;
      qsizetype i = from;
      for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') break;
        whole = whole * 10 + (c - u'0');
      }
      // Reached with i < n when a non-digit stopped the loop: "12.5" or "12abc" drops the partial
      // result and is read again from the start below.
      if (i == n) return sign && text[0] == u'-' ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
  }
  // Leading blanks are skipped, blanks inside the number are ignored, and
  // reading stops at the first character that cannot continue it.
  QString digits;
  bool seenDigit = false, seenPoint = false, seenExp = false;
  int i = 0;
  const int n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  // A sign counts only here, ahead of the digits; a later one ends the number, so "1-2" gives 1.
  if (i < n && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  for (; i < n; ++i) {
    QChar c = text[i];
    if (c == ' ' || c == '\t') continue;
    // isDigit() also accepts digits of other scripts, such as full-width ones; the ASCII test
    // makes those end the number.
    if (c.isDigit() && c.unicode() < 128) {
      digits += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint && !seenExp) {
      digits += c;
      seenPoint = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit && !seenExp) {
      // Only an exponent when digits follow.
      int j = i + 1;
      if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
      if (j < n && text[j].isDigit()) {
        digits += 'e';
        if (text[i + 1] == '+' || text[i + 1] == '-') digits += text[++i];
        seenExp = true;
      } else {
        break;
      }
    } else {
      break;
    }
  }
  bool ok = false;
  double v = digits.toDouble(&ok);
  // Text without a digit ("", "-", ".") and a number too large for a double ("1e999") both fail to
  // convert and give 0.
  return ok ? v : 0.0;
}

namespace {
QString argText(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_NULL) return {};
  // Formatted by numberText so that 12.0 reads "12", not the engine's own "12.0".
  if (sqlite3_value_type(v) == SQLITE_FLOAT) return numberText(sqlite3_value_double(v));
  // The text must be fetched before its byte count: fetching may convert the value, and the count
  // is that of the converted form.
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return QString::fromUtf8(t, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
  QByteArray b = s.toUtf8();
  // SQLITE_TRANSIENT makes the engine copy the bytes, since b is gone when this returns.
  sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER || sqlite3_value_type(argv[0]) == SQLITE_FLOAT) {
    sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    return;
  }
  sqlite3_result_double(ctx, val(argText(argv[0])));
}

void fnIIf(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // A null condition counts as false and picks the third argument.
  bool cond = sqlite3_value_type(argv[0]) != SQLITE_NULL && sqlite3_value_double(argv[0]) != 0.0;
  sqlite3_result_value(ctx, cond ? argv[1] : argv[2]);
}

// Mid(text, start[, length]) counts characters from 1.
void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QString s = argText(argv[0]);
  int start = sqlite3_value_int(argv[1]);
  if (start < 1) start = 1;
  int len = argc > 2 ? sqlite3_value_int(argv[2]) : -1;
  // Mid('ABCDE', 2, 3) becomes mid(1, 3), "BCD"; without a length, or with a negative one, the
  // rest of the text is returned.
  resultText(ctx, s.mid(start - 1, len < 0 ? -1 : len));
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  // Counts UTF-16 units, so a character outside the basic plane counts as two.
  sqlite3_result_int(ctx, argText(argv[0]).size());
}

// InStr(text, sought): position from 1, 0 when absent.
void fnInStr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  QString s = argText(argv[0]);
  QString f = argText(argv[1]);
  // indexOf gives -1 when absent, hence 0. The search respects case, and nulls are searched as
  // empty text.
  sqlite3_result_int(ctx, s.indexOf(f) + 1);
}

void fnNz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  // Yields an empty text, not a null.
  resultText(ctx, QString());
}

void fnCDbl(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Unlike fnVal, numbers also pass through text here; a null gives 0.
  sqlite3_result_double(ctx, val(argText(argv[0])));
}

void fnCStr(sqlite3_context* ctx, int, sqlite3_value** argv) { resultText(ctx, argText(argv[0])); }

void fnUCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, argText(argv[0]).toUpper());
}

void fnLCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, argText(argv[0]).toLower());
}

void add(sqlite3* db, const char* name, int argc, void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
  // SQLITE_DETERMINISTIC promises equal results for equal arguments, letting the engine reuse a
  // result; a function depending on the clock or other state must not be added this way.
  sqlite3_create_function_v2(db, name, argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr, nullptr,
                             nullptr);
}
}

void registerFunctions(sqlite3* db) {
  add(db, "Val", 1, fnVal);
  add(db, "IIf", 3, fnIIf);
  // Each argument count is a registration of its own; a call with any other count is refused when
  // the statement is prepared.
  add(db, "Mid", 2, fnMid);
  add(db, "Mid", 3, fnMid);
  add(db, "Len", 1, fnLen);
  add(db, "InStr", 2, fnInStr);
  add(db, "Nz", 1, fnNz);
  add(db, "Nz", 2, fnNz);
  add(db, "CDbl", 1, fnCDbl);
  add(db, "CStr", 1, fnCStr);
  add(db, "UCase", 1, fnUCase);
  add(db, "LCase", 1, fnLCase);
}
}
