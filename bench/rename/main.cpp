// Times the statements of a customer rename (every table that stores the code,
// in one transaction, rolled back so that each round finds the same rows) on a
// database holding ten years of history: first with the indexes, then with
// them dropped, each beside the same statements through the sqlcipher command
// line (its own timer, so the key derivation of opening is left out). Then
// the employee rename the same way over ten years of payslips and attendance
// records, against its budget: the write lock held at most 50 ms.
//
//   bench_rename [--runs N] [--scale N] [--only rename] [--database DIR]
//
// as quenlac-bench takes them (bench/options.h): --database keeps the
// generated history (rename.mdb) in DIR and uses it again on later runs; the
// indexes are dropped on a copy of it. A rename that changes no row, or any
// other failure, is said and ends the program with a non-zero status.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/password.h"
#include "platform/db/db.h"
#include "schema/builder.h"
#include "schema/references.h"
#include "bench/history.h"
#include "bench/options.h"

using namespace qn;

namespace {
const char* const kPassword = bench::kPassword;

// The rename's statements, in the order the customer store runs them.
const QStringList kRename = {
    "UPDATE [訂單作業] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [單價明細] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [全紙價格明細] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [客戶帳款] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [收款銷帳資料] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [送貨資料] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [發票列印作業] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [報價作業] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [排程作業] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [大宗郵件] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [發票列印作業報表] SET [客戶代號] = ?1 WHERE [客戶代號] = ?2",
    "UPDATE [客戶發票登錄] SET [客戶代號] = ?1, [客戶簡稱] = '改名' WHERE [客戶代號] = ?2",
    "UPDATE [單價資料] SET [客戶代號] = ?1, [客戶簡稱] = '改名' WHERE [客戶代號] = ?2",
    "UPDATE [全紙價格資料] SET [客戶代號] = ?1, [客戶簡稱] = '改名' WHERE [客戶代號] = ?2",
};

QString customer(int i) { return bench::客戶代號(i); }

// The employee rename as the employee master's save runs it: every table of
// the reference map's employee entry (the code, and the name beside it where
// one is kept), then the employee's own row.
QStringList employeeRename() {
  QStringList out;
  for (const schema::參照欄位& r : schema::主檔(QStringLiteral("員工資料")).參照) {
    QStringList sets{QStringLiteral("[%1] = ?1").arg(r.欄位)};
    for (const auto& copy : r.複本) sets << QStringLiteral("[%1] = '改名'").arg(copy.first);
    out << QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?2").arg(r.表格, sets.join(", "), r.欄位);
  }
  out << QStringLiteral("UPDATE [員工資料] SET [員工代號] = ?1, [員工姓名] = '改名' WHERE [員工代號] = ?2");
  return out;
}

// Milliseconds the employee rename holds the write lock (its transaction, begun
// to rolled back), median of `runs` rounds; `rows` the rows it changed.
double employeeRenameThroughProgram(const QString& cs, int runs, int& rows) {
  std::vector<double> rounds;
  for (int r = 0; r < runs; ++r) {
    db::Connection c(cs);
    QElapsedTimer timer;
    timer.start();
    {
      db::Transaction t(c);
      rows = 0;
      for (const QString& sql : employeeRename()) rows += c.execute(sql, {"X001", bench::員工代號(7)});
      t.rollback();
    }
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  if (rows == 0) throw std::runtime_error("the employee rename changed no row");
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

double employeeRenameRaw(const QString& path, int runs) {
  QStringList statements{"BEGIN IMMEDIATE"};
  for (QString sql : employeeRename())
    statements << sql.replace("?1", "'X001'").replace("?2", "'" + bench::員工代號(7) + "'");
  statements << "ROLLBACK";
  return bench::原始耗時(path, statements, runs);
}

// Milliseconds of the rename through the access layer, median of `runs` rounds.
double renameThroughProgram(const QString& cs, int runs) {
  std::vector<double> rounds;
  int rows = 0;
  for (int r = 0; r < runs; ++r) {
    db::Connection c(cs);
    QElapsedTimer timer;
    timer.start();
    {
      db::Transaction t(c);
      rows = 0;
      for (const QString& sql : kRename) rows += c.execute(sql, {"X00001", customer(1500)});
      t.rollback();
    }
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  if (rows == 0) throw std::runtime_error("the customer rename changed no row");
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

// The same statements through the command line, by its own timer: milliseconds, median of `runs`.
double renameRaw(const QString& path, int runs) {
  QStringList statements{"BEGIN IMMEDIATE"};
  for (QString sql : kRename) statements << sql.replace("?1", "'X00001'").replace("?2", "'" + customer(1500) + "'");
  statements << "ROLLBACK";
  return bench::原始耗時(path, statements, runs);
}

void report(const char* what, double program, double raw) {
  std::printf("%-34s %10.2f ms   raw %10.2f ms   ratio %5.2f\n", what, program, raw, raw > 0 ? program / raw : 0.0);
}
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString wrong;
  std::optional<bench::Options> options = bench::readOptions(app.arguments().mid(1), QStringLiteral("bench_rename"), &wrong);
  if (!options) {
    std::fputs(qPrintable(wrong), stderr);
    return 2;
  }
  if (!options->wanted(QStringLiteral("rename"))) return 0;  // another case of quenlac-bench alone
  const int runs = options->runs;
  try {
    password::useMinimumCost(true);
    bench::HistoryFolder folder(*options);
    const int scale = options->scale;
    const QString kept = folder.filePath(QStringLiteral("rename.mdb"));
    bench::caseDatabase(
        kept, QStringLiteral("rename: %1 x ten years of history and of 40 employees").arg(scale), [&](db::Connection& c) {
          bench::產生十年資料(c, scale);
          bench::產生員工十年資料(c, scale);
        });
    // The rounds run on a working copy: the second half drops its indexes.
    QTemporaryDir work;
    const QString path = QDir(work.path()).filePath(db::databaseFileName());
    bench::copyDatabase(kept, path);
    const QString cs = db::connectionStringForFile(path, QString::fromLatin1(kPassword));
    report("rename with the indexes", renameThroughProgram(cs, runs), renameRaw(path, runs));
    {
      int rows = 0;
      const double held = employeeRenameThroughProgram(cs, runs, rows);
      report("employee rename with the indexes", held, employeeRenameRaw(path, runs));
      std::printf("%-34s %d rows, write lock %.2f ms of 50 ms: %s\n", "employee rename", rows, held,
                  held <= 50 ? "within" : "OVER");
    }
    {
      db::Connection c(cs);
      const db::RecordArray made = c.query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
      for (int r = 0; r < made.rowCount(); ++r) c.execute("DROP INDEX [" + made(0, r) + "]");
    }
    db::releasePool();
    report("rename without them", renameThroughProgram(cs, runs), renameRaw(path, runs));
    {
      int rows = 0;
      report("employee rename without them", employeeRenameThroughProgram(cs, runs, rows), employeeRenameRaw(path, runs));
    }
    return 0;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_rename FAILED: %s\n", e.what());
    return 1;
  }
}
