// quenlac-bench: times the program's heavy everyday work on a database of its
// own and prints each figure beside the same work done raw, as a ratio.
//
//   quenlac-bench [--rows N] [--runs N] [--sqlcipher PATH]
//
// "raw" is the same statement run through the sqlcipher command line on the
// same encrypted file (process start included), the floor the program's own
// work is measured against. Figures are medians over the runs, in ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/db/db.h"
#include "platform/grid/listgrid.h"
#include "platform/report/report.h"
#include "receivables/ledger.h"
#include "schema/builder.h"

namespace {

const char* kKey = "bench-key";

QString code(int i) { return QStringLiteral("C%1").arg(i, 5, 10, QChar('0')); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double timeIt(int runs, const std::function<void()>& work) {
  std::vector<double> ms;
  work();  // warm-up
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    work();
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  return median(ms);
}

// The statement through the sqlcipher command line, its rows thrown away.
double rawQuery(const QString& sqlcipher, const QString& file, const QString& sql, int runs) {
  const QString script = QStringLiteral("PRAGMA key = '%1';\n.output /dev/null\n%2;\n").arg(kKey, sql);
  return timeIt(runs, [&] {
    QProcess p;
    p.start(sqlcipher, {file});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
  });
}

// A statement with its parameters written in, for the command line.
QString inlined(QString sql, const qn::db::Params& params) {
  for (const QVariant& p : params) {
    const int at = int(sql.indexOf(QLatin1Char('?')));
    if (at < 0) break;
    sql.replace(at, 1, QStringLiteral("'%1'").arg(p.toString().replace(QLatin1Char('\''), QStringLiteral("''"))));
  }
  return sql;
}

void line(QTextStream& out, const QString& what, double ours, double raw) {
  out << what.leftJustified(44) << QString::number(ours, 'f', 1).rightJustified(9) << " ms   raw "
      << QString::number(raw, 'f', 1).rightJustified(8) << " ms   ratio " << QString::number(ours / raw, 'f', 2)
      << "\n";
  out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  int rows = 10000, runs = 5;
  QString sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
  const QStringList args = app.arguments();
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--rows") rows = args[++i].toInt();
    else if (args[i] == "--runs") runs = args[++i].toInt();
    else if (args[i] == "--sqlcipher") sqlcipher = args[++i];
  }
  QTextStream out(stdout);
  if (sqlcipher.isEmpty()) {
    out << "the sqlcipher command line is missing (Debian package sqlcipher)\n";
    return 2;
  }

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.mdb"));
  const QString cs = qn::db::connectionStringForFile(file, QString::fromLatin1(kKey));
  {
    qn::db::Connection c(cs, qn::db::Connection::Mode::Create);
    c.executeScript(
        "CREATE TABLE [大表] ([序] INTEGER PRIMARY KEY, [代號] TEXT, [名稱] TEXT, [地址] TEXT, [電話] TEXT,"
        " [日期] TEXT, [數量] REAL, [單價] REAL, [金額] REAL);");
    qn::db::Transaction t(c);
    for (int i = 0; i < rows; ++i)
      c.execute("INSERT INTO [大表] VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {i, code(i), QStringLiteral("上光股份有限公司%1").arg(i), "台北市中正區重慶南路一段100號",
                 "02-23456789", "0981221", i % 50, 12.5, (i % 50) * 12.5});
    t.commit();
  }
  const QString sql = QStringLiteral("SELECT * FROM [大表] ORDER BY [序]");
  out << rows << " rows, median of " << runs << " runs\n";
  const double raw = rawQuery(sqlcipher, file, sql, runs);

  // A list report over every row, laid out into its page model.
  const double report = timeIt(runs, [&] {
    qn::report::Report r;
    r.page.setMargins(400, 400, 400, 1000);
    r.setDataSource(cs + ";", sql);
    r.pageHeader().height = 600;
    r.pageHeader().addSummary("txt頁次", {10080, 300, 720, 270}, qn::report::Summary::PageNumber);
    r.pageHeader().addLabel("Label1", "明細表", {3960, 0, 2970, 540}).setFont("標楷體", 18);
    r.detail().height = 300;
    int x = 90;
    for (const char* c : {"代號", "名稱", "地址", "電話"}) {
      r.detail().addField(QStringLiteral("txt%1").arg(QString::fromUtf8(c)), {x, 15, 1500, 270}, QString::fromUtf8(c));
      x += 1600;
    }
    r.detail().addField("txt日期", {x, 15, 900, 270}, "日期").setFormat("###/##/##");
    r.detail().addField("txt金額", {x + 1000, 15, 1000, 270}, "金額").setFormat("#,##0.00").right();
    r.detail().addLine("Line1", {90, 295, 10800, 295});
    r.reportFooter().height = 300;
    r.reportFooter().addSummary("txt合計", {9000, 0, 1500, 270}, qn::report::Summary::Sum, "金額").setFormat("#,##0.00");
    r.run();
  });
  line(out, QStringLiteral("report laid out (query + page model)"), report, raw);

  // The query grid of a record window: fetch, bind, go to the last row, paint.
  qn::grid::ListGrid grid;
  grid.resize(900, 500);
  grid.show();
  const double list = timeIt(runs, [&] {
    qn::db::Connection c(cs);
    grid.setRecords(c.query(sql));
    grid.setCurrentRow(rows - 1);
    QCoreApplication::processEvents();
    grid.repaint();
  });
  line(out, QStringLiteral("query grid filled and painted"), list, raw);

  // Receipts over ten years of billing: 120,000 priced orders of 200
  // customers, a ledger row per customer and month. One customer's open
  // months (the write-off grid's loader) and the owing customers' look-up,
  // beside the same figures through the saved query 送貨未銷明細.
  const QString history = dir.filePath(QStringLiteral("history.mdb"));
  qn::schema::DefaultRows defaults;
  defaults.adminPassword = QStringLiteral("bench-admin");
  qn::schema::build(history, QString::fromLatin1(kKey), defaults);
  const QString hcs = qn::db::connectionStringForFile(history, QString::fromLatin1(kKey));
  {
    qn::db::Connection c(hcs);
    qn::db::Transaction t(c);
    for (int k = 0; k < 200; ++k)
      c.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [發票稅率]) VALUES (?, ?, 5)",
                {code(k), QStringLiteral("客戶%1").arg(k)});
    for (int i = 0; i < 120000; ++i) {
      const int month = i / 1000;  // ten years, 1000 orders a month
      const QString ym = QStringLiteral("%1%2").arg(89 + month / 12, 3, 10, QChar('0')).arg(month % 12 + 1, 2, 10, QChar('0'));
      const QString number = QStringLiteral("%1%2").arg(ym).arg(i % 1000, 4, 10, QChar('0'));
      c.execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名]) VALUES (?, ?, ?, '月曆')",
                {number, ym + "15", code(i % 200)});
      c.execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費]) VALUES (?, ?, ?, ?)",
                {number, ym, 1000 + i % 37, i % 5 == 0 ? 300 : 0});
      if (i % 10 == 0)
        c.execute("INSERT INTO [訂單另計] ([內容], [小計], [序], [訂單單號]) VALUES ('燙金', 120, 1, ?)", {number});
    }
    c.execute("INSERT INTO [客戶帳款] ([客戶代號], [請款年月], [已收金額]) "
              "SELECT DISTINCT o.[客戶代號], p.[請款年月], 0 FROM [訂單作業] o JOIN [訂單送貨] p ON p.[訂單單號] = o.[訂單單號]");
    // Everything paid but the last year.
    const qn::receivables::語法 all = qn::receivables::應收月份語法(QString(), {});
    c.execute("CREATE TEMP TABLE [應收] AS " + all.sql, all.params);
    c.execute("CREATE INDEX temp.[ix_應收] ON [應收] ([客戶代號], [請款年月])");
    c.execute("UPDATE [客戶帳款] SET [已收金額] = (SELECT [應收金額] FROM temp.[應收] u "
              "WHERE u.[客戶代號] = [客戶帳款].[客戶代號] AND u.[請款年月] = [客戶帳款].[請款年月]) WHERE [請款年月] < '09801'");
    t.commit();
  }
  out << "receipts: 120000 priced orders over ten years, 200 customers\n";
  const QString one = code(42);
  auto timed = [&](const QString& what, const qn::receivables::語法& q) {
    const double ours = timeIt(runs, [&] {
      qn::db::Connection c(hcs);
      c.query(q.sql, q.params);
    });
    line(out, what, ours, rawQuery(sqlcipher, history, inlined(q.sql, q.params), runs));
  };
  timed(QStringLiteral("a customer's open months"), qn::receivables::未銷月份語法(one));
  timed(QStringLiteral("  the same through 送貨未銷明細"),
        {QStringLiteral("SELECT [請款年月], [應收金額], [已收金額], [未收金額] FROM [送貨未銷明細] "
                        "WHERE [客戶代號] = ? AND [未收金額] <> 0 ORDER BY [請款年月]"),
         {one}});
  timed(QStringLiteral("owing customers beginning with a text"), qn::receivables::帳款客戶語法(QStringLiteral("C0004")));
  timed(QStringLiteral("every owing customer"), qn::receivables::帳款客戶語法(QString()));
  timed(QStringLiteral("  the same through 送貨未銷明細"),
        {QStringLiteral("SELECT DISTINCT [客戶代號] FROM [送貨未銷明細] WHERE [未收金額] <> 0 ORDER BY [客戶代號]"), {}});
  return 0;
}
