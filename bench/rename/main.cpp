// Times the statements of a customer rename (every table that stores the code,
// in one transaction, rolled back so that each round finds the same rows) on a
// database holding ten years of history: first with the indexes, then with
// them dropped, each beside the same statements through the sqlcipher command
// line (its own timer, so the key derivation of opening is left out).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/password.h"
#include "platform/db/db.h"
#include "schema/builder.h"

using namespace qn;

namespace {
const char* kPassword = "bench-key";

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

QString customer(int i) { return QString("C%1").arg(i, 5, 10, QChar('0')); }

void fill(db::Connection& c, int scale) {
  const int customers = 3000 * scale;
  db::Transaction t(c);
  for (int i = 0; i < customers; ++i) {
    c.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱]) VALUES (?, ?)", {customer(i), "客戶" + QString::number(i)});
    c.execute("INSERT INTO [單價資料] VALUES (?, ?)", {customer(i), "客戶"});
    for (int m = 0; m < 20 * scale; ++m)
      c.execute("INSERT INTO [單價明細] ([種類],[尺寸],[面數],[單價],[客戶代號]) VALUES (?, ?, '單面', 1, ?)",
                {"UV", QString("S%1").arg(m), customer(i)});
  }
  auto some = [&](int n) { return customer((n * 7919) % customers); };
  for (int n = 0; n < 120000 * scale; ++n) {
    const QString no = QString("O%1").arg(n, 9, 10, QChar('0'));
    c.execute("INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名]) VALUES (?, '1050101', ?, '型錄')", {no, some(n)});
    if (n % 4 == 0) c.execute("INSERT INTO [排程作業] ([訂單單號],[客戶代號]) VALUES (?, ?)", {no, some(n)});
  }
  for (int n = 0; n < 80000 * scale; ++n)
    c.execute("INSERT INTO [送貨資料] ([送貨單號],[客戶代號]) VALUES (?, ?)", {QString("D%1").arg(n), some(n)});
  for (int n = 0; n < 30000 * scale; ++n)
    c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號]) VALUES (?, ?)", {QString("R%1").arg(n), some(n)});
  for (int n = 0; n < 40000 * scale; ++n) {
    c.execute("INSERT INTO [發票列印作業] ([發票號碼],[客戶代號]) VALUES (?, ?)", {QString("AB%1").arg(n), some(n)});
    if (n % 2 == 0)
      c.execute("INSERT INTO [客戶發票登錄] ([發票號碼],[客戶代號],[客戶簡稱]) VALUES (?, ?, '客戶')", {QString("CD%1").arg(n), some(n)});
  }
  for (int n = 0; n < 5000 * scale; ++n)
    c.execute("INSERT INTO [報價作業] ([報價單號],[客戶代號]) VALUES (?, ?)", {QString("Q%1").arg(n), some(n)});
  for (int i = 0; i < customers; ++i)
    for (int m = 0; m < 12; ++m)
      c.execute("INSERT INTO [客戶帳款] VALUES (?, ?, 0)", {customer(i), QString("1%1").arg(m + 501)});
  t.commit();
}

// Milliseconds of the rename through the access layer, median of five rounds.
double renameThroughProgram(const QString& cs) {
  std::vector<double> rounds;
  for (int r = 0; r < 5; ++r) {
    db::Connection c(cs);
    QElapsedTimer timer;
    timer.start();
    {
      db::Transaction t(c);
      for (const QString& sql : kRename) c.execute(sql, {"X00001", customer(1500)});
      t.rollback();
    }
    rounds.push_back(timer.nsecsElapsed() / 1e6);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

// The same statements through the command line, by its own timer: milliseconds, median of five.
double renameRaw(const QString& path) {
  const QString cli = QStandardPaths::findExecutable("sqlcipher");
  if (cli.isEmpty()) return -1;
  QString script = QString("PRAGMA key = '%1';\nPRAGMA cipher_page_size = %2;\nPRAGMA kdf_iter = %3;\n"
                           "SELECT count(*) FROM sqlite_master;\n.timer on\n")
                       .arg(kPassword)
                       .arg(db::kCipherPageSize)
                       .arg(db::kCipherKdfIterations);
  for (int r = 0; r < 5; ++r) {
    script += "BEGIN IMMEDIATE;\n";
    for (QString sql : kRename) script += sql.replace("?1", "'X00001'").replace("?2", "'" + customer(1500) + "'") + ";\n";
    script += "ROLLBACK;\n";
  }
  QProcess p;
  p.start(cli, {path});
  p.write(script.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(-1);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression real(QStringLiteral("Run Time: real ([0-9.]+)"));
  std::vector<double> rounds;
  double round = 0;
  int statements = 0;
  const int perRound = int(kRename.size()) + 2;
  for (auto it = real.globalMatch(out); it.hasNext();) {
    round += it.next().captured(1).toDouble() * 1000;
    if (++statements % perRound == 0) {
      rounds.push_back(round);
      round = 0;
    }
  }
  if (rounds.empty()) return -1;
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

void report(const char* what, double program, double raw) {
  std::printf("%-34s %10.2f ms   raw %10.2f ms   ratio %5.2f\n", what, program, raw, raw > 0 ? program / raw : 0.0);
}
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int scale = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
  password::useMinimumCost(true);
  QTemporaryDir dir;
  schema::createIfMissing(dir.path(), kPassword, {});
  const QString cs = db::connectionString(dir.path(), kPassword);
  const QString path = dir.filePath(db::databaseFileName());
  {
    QElapsedTimer timer;
    timer.start();
    db::Connection c(cs);
    fill(c, scale);
    std::printf("history of %d x ten years filled in %.1f s\n", scale, timer.elapsed() / 1000.0);
  }
  report("rename with the indexes", renameThroughProgram(cs), renameRaw(path));
  {
    db::Connection c(cs);
    const db::RecordArray made = c.query("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    for (int r = 0; r < made.rowCount(); ++r) c.execute("DROP INDEX [" + made(0, r) + "]");
  }
  db::releasePool();
  report("rename without them", renameThroughProgram(cs), renameRaw(path));
  return 0;
}
