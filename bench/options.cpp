/*
 * Reads the command line of the benchmark programs and prepares the databases they time.
 * readOptions runs first and returns its errors as text; everything after it throws
 * std::runtime_error. HistoryFolder then settles the folder, the day and the scale, and sets the
 * program's clock, so it must exist before caseDatabase generates anything. caseDatabase reuses a
 * finished file or has generate make one, and copyDatabase gives a case a copy it may alter.
 */
#include "bench/options.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <stdexcept>

#include "bench/history.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"

namespace qn::bench {

// The names --only accepts: one absent here is refused by readOptions before a program can compare
// it with its own.
const QStringList kCases = {"forecast", "customers",  "unitprice",  "preview", "grids",   "vouchers",
                            "receipts", "orders",     "payments",   "payables", "billing", "openorders",
                            "attendance", "stock",    "payroll",    "conversion", "rename"};

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}

namespace {
QString key() { return QString::fromLatin1(kPassword); }

[[noreturn]] void fail(const QString& why) { throw std::runtime_error(why.toStdString()); }
}  // namespace

// On failure returns nullopt and writes *error unchecked, so `error` must not be null.
std::optional<Options> readOptions(const QStringList& args, const QString& program, QString* error) {
  const QStringList valued = {"--runs", "--scale", "--only", "--database"};
  const QString usage = QStringLiteral("usage: %1 [--runs N] [--scale N] [--only CASE] [--database DIR]\ncases: %2\n")
                            .arg(program, kCases.join(QLatin1Char(' ')));
  Options o;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (!valued.contains(a) || i + 1 == args.size()) {
      *error = QStringLiteral("%1: %2 %3\n%4")
                   .arg(program, valued.contains(a) ? QStringLiteral("no value after") : QStringLiteral("unknown argument"), a,
                        usage);
      return std::nullopt;
    }
    // Takes the next argument whatever it is: "--only --runs" makes "--runs" the case name,
    // refused below.
    const QString value = args[++i];
    // toInt gives 0 for text that is no number, so "--runs abc" and "--runs 0" both mean 1.
    if (a == "--runs") o.runs = std::max(1, value.toInt());
    else if (a == "--scale") o.scale = std::max(1, value.toInt()), o.scaleGiven = true;
    else if (a == "--only") o.only = value;
    else o.keep = value;
  }
  if (!o.only.isEmpty() && !kCases.contains(o.only)) {
    *error = QStringLiteral("%1: no case %2\n%3").arg(program, o.only, usage);
    return std::nullopt;
  }
  return o;
}

// dir_ may take its path from temporary_, so temporary_ has to be declared before it in the class.
HistoryFolder::HistoryFolder(Options& options) : dir_(options.keep.isEmpty() ? temporary_.path() : options.keep) {
  if (!options.keep.isEmpty() && !QDir().mkpath(options.keep))
    fail(QStringLiteral("cannot make the folder %1").arg(options.keep));
  // The generated history ends with the day it was generated (this month's
  // numbers, the last months' queries) and holds `scale` times its rows; a
  // kept one has both written beside it, and a later run stands the clock
  // on that day and takes its scale.
  QSettings stamp(dir_.filePath(QStringLiteral("bench-history.ini")), QSettings::IniFormat);
  day_ = qn::clock::today();
  if (stamp.contains("day")) {
    day_ = QDate::fromString(stamp.value("day").toString(), Qt::ISODate);
    const int keptScale = stamp.value("scale").toInt();
    if (!day_.isValid() || keptScale < 1) fail(QStringLiteral("%1 cannot be read").arg(stamp.fileName()));
    if (options.scaleGiven && options.scale != keptScale)
      fail(QStringLiteral("%1 keeps a history of --scale %2; give that scale or another folder").arg(options.keep).arg(keptScale));
    // Written back to the caller's options: a folder kept at scale 3 makes a run without --scale
    // use 3, so read the scale only after this constructor.
    options.scale = keptScale;
  } else if (!dir_.entryList({QStringLiteral("*.mdb")}, QDir::Files).isEmpty()) {
    fail(QStringLiteral("%1 holds databases without the day and scale they were generated for; "
                        "empty it or give another folder")
             .arg(options.keep));
  } else if (!options.keep.isEmpty()) {
    // Stamped before any database is made, so a run broken off midway still leaves its day and
    // scale for the next.
    stamp.setValue("day", day_.toString(Qt::ISODate));
    stamp.setValue("scale", options.scale);
    stamp.sync();
    if (stamp.status() != QSettings::NoError) fail(QStringLiteral("cannot write %1").arg(stamp.fileName()));
  }
  qn::clock::set(QDateTime(day_, QTime::currentTime()));
}

// Builds under a .part name and renames last: caseDatabase takes a file under the final name as
// complete.
void generate(const QString& file, const qn::schema::DefaultRows& defaults,
              const std::function<void(qn::db::Connection&)>& fill) {
  const QString part = file + QStringLiteral(".part");
  QFile::remove(part);
  // SQLite could roll a leftover journal back into the new file of the same name.
  QFile::remove(part + QStringLiteral("-journal"));
  qn::schema::build(part, key(), defaults);
  {
    qn::db::Connection c(qn::db::connectionStringForFile(part, key()));
    fill(c);
  }
  qn::db::releasePool();  // no handle left on the file that is moved
  if (!QFile::rename(part, file)) fail(QStringLiteral("cannot move %1 to %2").arg(part, file));
}

QString caseDatabase(const QString& file, const QString& what, const std::function<void(qn::db::Connection&)>& fill) {
  const QString cs = qn::db::connectionStringForFile(file, key());
  if (QFile::exists(file)) {
    qn::schema::upgrade(cs);
    out() << what << ", kept from an earlier run\n";
  } else {
    QElapsedTimer t;
    t.start();
    qn::schema::DefaultRows defaults;
    defaults.adminPassword = QString::fromLatin1(kAdminPassword);
    generate(file, defaults, fill);
    out() << what << ", generated in " << t.elapsed() / 1000.0 << " s\n";
  }
  // This stream buffers apart from printf, so unflushed lines could appear after later results.
  out().flush();
  return cs;
}

void copyDatabase(const QString& from, const QString& to) {
  qn::db::releasePool();
  // QFile::copy does not overwrite an existing target.
  QFile::remove(to);
  QFile::remove(to + QStringLiteral("-journal"));
  if (!QFile::copy(from, to)) fail(QStringLiteral("cannot copy %1 to %2").arg(from, to));
}

}  // namespace qn::bench
