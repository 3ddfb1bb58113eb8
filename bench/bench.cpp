// quenlac-bench: times the program's heavy everyday work on a generated
// database of ten years of a shop's history (bench/history.h) and prints each
// figure beside the same statement run raw through the sqlcipher command line
// (the engine's own timer, opening left out), as a ratio. What a clerk waits
// for (the look-ups, the windows' first opening, the order query, the first
// and the last page of the receivables lists) is printed with its aim beside
// it, "(over)" when it misses. A window's first opening is timed in a fresh
// process of its own (this program started again with --first-opening).
//
//   quenlac-bench [--runs N] [--scale N] [--only CASE] [--database DIR]
//
// (bench/options.h). --database keeps the generated history and the cases'
// own databases in DIR and uses them again on later runs (a profiler then
// sees the work alone, not the generation).
// Figures are medians over the runs, in milliseconds. A case that fails says
// so, the others run on, and the program ends with a non-zero status.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "attendance/attendancereports.h"
#include "attendance/attendancestore.h"
#include "attendance/attendancewindow.h"
#include "bench/history.h"
#include "bench/options.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/signin.h"
#include "expenses/voucherstore.h"
#include "finance/forecaststore.h"
#include "payables/listsstore.h"
#include "payroll/paycompute.h"
#include "payroll/payreportstore.h"
#include "payroll/paywindow.h"
#include "payroll/salaryreports.h"
#include "personnel/employeestore.h"
#include "common/querypanel.h"
#include "platform/base/clock.h"
#include "customers/customerreports.h"
#include "platform/base/password.h"
#include "platform/base/units.h"
#include "platform/db/db.h"
#include "platform/grid/listgrid.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "prices/unitpricereport.h"
#include "orders/orderwindow.h"
#include "orders/schedulestore.h"
#include "orders/schedulewindow.h"
#include "receivables/receiptwindow.h"
#include "pricing/statusreports.h"
#include "receivables/billing.h"
#include "common/accountlists.h"
#include "payables/ledger.h"
#include "receivables/ledger.h"
#include "platform/db/jet.h"
#include "platform/ui/dialogs.h"
#include "schema/builder.h"
#include "stock/materiallookup.h"
#include "stock/materialstore.h"
#include "stock/movementwindow.h"
#include "stock/stockreports.h"
#include "transfer/conversion.h"

namespace {

using qn::bench::caseDatabase;
using qn::bench::out;

// A figure whose work was not done measures nothing: its case fails with `why`.
void measured(bool done, const char* why) {
  if (!done) throw std::runtime_error(why);
}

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

void line(const QString& what, double ours, double raw = -1) {
  out() << what.leftJustified(52) << QString::number(ours, 'f', 1).rightJustified(9) << " ms";
  if (raw > 0)
    out() << "   raw " << QString::number(raw, 'f', 1).rightJustified(8) << " ms   ratio "
          << QString::number(ours / raw, 'f', 2);
  out() << "\n";
  out().flush();
}

// A figure a clerk waits for: beside its raw statement (none when raw < 0;
// 0 is a statement quicker than the command line's timer shows)
// and its aim, all in milliseconds.
void aimed(const QString& what, double ours, double raw, double aim) {
  out() << what.leftJustified(52) << QString::number(ours, 'f', 1).rightJustified(9) << " ms";
  out() << (raw >= 0 ? QStringLiteral("   raw %1 ms").arg(QString::number(raw, 'f', 1).rightJustified(8))
                    : QStringLiteral("   raw %1   ").arg(QStringLiteral("—").rightJustified(8)));
  out() << "   aim <= " << QString::number(aim, 'f', 0) << " ms" << (ours <= aim ? "" : "   (over)") << "\n";
  out().flush();
}

QString key() { return QString::fromLatin1(qn::bench::kPassword); }

// A statement with its parameters written in, for the command line: a
// number as a number (a quoted one would compare as a text), anything else
// as a quoted text.
QString literal(QString sql, const qn::db::Params& params) {
  int from = 0;
  for (const QVariant& p : params) {
    const int at = sql.indexOf(QLatin1Char('?'), from);
    if (at < 0) break;
    const bool number = p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong ||
                        p.typeId() == QMetaType::UInt || p.typeId() == QMetaType::ULongLong ||
                        p.typeId() == QMetaType::Double;
    const QString value = number ? p.toString() : QStringLiteral("'") + p.toString().replace("'", "''") + QStringLiteral("'");
    sql.replace(at, 1, value);
    from = at + int(value.size());  // a "?" in a value is no parameter
  }
  return sql;
}

// A query grid filled from `sql`: from the call until the grid is painted
// with its first rows, and until it holds every row of the result, each
// beside `raw`, the statement run raw; the rows found. With an `aim`, the
// first screen (what the clerk waits for) is printed beside it.
int gridTimes(const QString& what, const QString& sql, const qn::db::Params& params, int runs, double raw,
              double aim = 0) {
  qn::grid::ListGrid grid;
  grid.resize(900, 500);
  grid.show();
  QCoreApplication::processEvents();
  int rows = 0;
  std::vector<double> first, whole;
  for (int i = 0; i <= runs; ++i) {
    QElapsedTimer t;
    t.start();
    grid.setRows(qn::db::readInBatches(g連線字串, sql, params));
    QCoreApplication::processEvents();
    grid.repaint();
    const double shown = t.nsecsElapsed() / 1e6;
    measured(grid.indexAt(QPoint(2, 2)).isValid(), "the first screen was painted without rows");
    rows = grid.dataRows();
    const double all = t.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    if (i == 0) continue;  // warm-up
    first.push_back(shown);
    whole.push_back(all);
  }
  if (aim > 0) aimed(QStringLiteral("%1, first screen shown").arg(what), median(first), raw, aim);
  else line(QStringLiteral("%1, first screen shown").arg(what), median(first), raw);
  line(QStringLiteral("%1, all %2 rows in the grid").arg(what).arg(rows), median(whole), raw);
  return rows;
}
// A list as 列印 previews it (common::列印選取逐列), from the clerk's click:
// the layout bound to the selection, its first pages laid out (where the
// preview opens), then every page; each beside `raw`, the statement run raw,
// and beside its aims when it has them.
// A list's aims, in milliseconds: its first preview pages and its whole run
// (none when 0).
struct 目標 {
  double first = 0;
  double whole = 0;
};

void listTimes(const QString& what, const std::function<std::unique_ptr<qn::report::Report>()>& make,
               const qn::common::範圍語法& q, int runs, double raw, 目標 aim = {}) {
  std::vector<double> first, whole;
  int pages = 0;
  for (int i = 0; i <= runs; ++i) {
    QElapsedTimer t;
    t.start();
    const std::unique_ptr<qn::report::Report> r = make();
    r->setDataSource(g連線字串 + ";", q.sql, q.params);
    r->start();
    r->layOut(qn::report::PreviewWindow::kFirstPages);
    const double shown = t.nsecsElapsed() / 1e6;
    r->finish();
    const double all = t.nsecsElapsed() / 1e6;
    pages = r->document().pageCount();
    if (i == 0) continue;  // warm-up
    first.push_back(shown);
    whole.push_back(all);
  }
  const QString firstPages = QStringLiteral("%1, first preview pages").arg(what);
  const QString allPages = QStringLiteral("%1, all %2 pages").arg(what).arg(pages);
  if (aim.first > 0)
    aimed(firstPages, median(first), raw, aim.first);
  else
    line(firstPages, median(first), raw);
  if (aim.whole > 0)
    aimed(allPages, median(whole), raw, aim.whole);
  else
    line(allPages, median(whole), raw);
}

// The same list as it was printed before its selection chose months and
// customers first: the saved query's rows read whole, then laid out.
void savedQueryTimes(const QString& what, const std::function<std::unique_ptr<qn::report::Report>()>& make,
                     const qn::common::範圍語法& q, int runs, double raw) {
  line(QStringLiteral("%1, through the saved query, read whole and laid out").arg(what), timeIt(runs, [&] {
         qn::db::RecordArray rows;
         {
           qn::db::Connection c(g連線字串);
           rows = c.query(q.sql, q.params);
         }
         const std::unique_ptr<qn::report::Report> r = make();
         r->取得欲列印陣列資料(rows);
         r->run();
       }),
       raw);
}

// Answers every message, question and dialog in the user's place while it
// lives (no case may wait on a modal window), keeping the last message's text
// (the conversion's closing message); the answerer before it comes back after.
class Answering : public qn::ui::Responder {
 public:
  Answering() : previous_(qn::ui::responder()) { qn::ui::setResponder(this); }
  ~Answering() override { qn::ui::setResponder(previous_); }
  Answering(const Answering&) = delete;
  Answering& operator=(const Answering&) = delete;
  QString last;
  qn::ui::Answer message(const qn::ui::Message& m) override {
    last = m.title + ": " + m.text;
    return qn::ui::Answer::Ok;
  }
  QString file(const qn::ui::FileRequest&) override { return {}; }
  bool printer(QPrinter&) override { return false; }
  QString input(const qn::ui::InputRequest&, bool* ok) override {
    *ok = false;
    return {};
  }

 private:
  qn::ui::Responder* previous_;
};

// The conversion window's progress display, drawn as it goes.
class Progress : public qn::transfer::轉檔畫面 {
 public:
  void 設定範圍(int n) override { bar.setRange(1, std::max(1, n)); }
  void 顯示總進度(int i, const QString& p) override {
    bar.setValue(i);
    label.setText(p);
  }
  void 顯示資料表(const QString& n) override { table.setText(n); }
  void 顯示筆數進度(const QString& p) override { rows.setText(p); }
  void 重繪() override { qn::ui::repaint(); }
  QProgressBar bar;
  QLabel label, table, rows;
};

// The signed-in user's name, marker and rights, as the sign-in sets them.
QString* const kIdentity[] = {&g使用者, &g管理者, &g訂單作業權限, &g生產管理權限, &g基本資料權限, &g帳務管理權限,
                              &g其它作業權限, &g庫存管理權限, &g系統維護權限, &g人事薪資權限, &g電子發票權限, &g報價作業權限};

// The shared settings a case may change, put back after each case, whether
// it ended or failed, so that every case starts from the same ones (no case
// finds the user another signed in).
struct SharedSettings {
  QString 連線字串 = g連線字串, 資料庫密碼 = g資料庫密碼, 列印起 = g列印起, 列印迄 = g列印迄, 列印日期起 = g列印日期起,
          列印日期迄 = g列印日期迄, 報表選項 = g報表選項, 輔助視窗條件 = g輔助視窗條件;
  std::vector<QString> identity = [] {
    std::vector<QString> v;
    for (const QString* p : kIdentity) v.push_back(*p);
    return v;
  }();
  bool 是管理者 = g是管理者;
  QByteArray home = qgetenv("HOME");
  void restore() const {
    for (size_t i = 0; i < identity.size(); ++i) *kIdentity[i] = identity[i];
    g是管理者 = 是管理者;
    g連線字串 = 連線字串;
    g資料庫密碼 = 資料庫密碼;
    g列印起 = 列印起;
    g列印迄 = 列印迄;
    g列印日期起 = 列印日期起;
    g列印日期迄 = 列印日期迄;
    g報表選項 = 報表選項;
    g輔助視窗條件 = 輔助視窗條件;
    qputenv("HOME", home);
  }
};

// What every case starts from: the company's name and the print range.
void setDefaults() {
  g公司名稱 = QStringLiteral("晨光印刷加工股份有限公司");
  g列印起 = QStringLiteral("-9");
  g列印迄.clear();
}

// The windows whose first opening is timed, each in a process of its own.
const QStringList kFirstOpenings = {QStringLiteral("order"), QStringLiteral("receipt")};
std::unique_ptr<QWidget> makeWindow(const QString& name) {
  if (name == QLatin1String("order")) return std::make_unique<qn::orders::frm訂單作業系統>();
  return std::make_unique<qn::receivables::frm收款銷帳作業>();
}

// This program started again as `quenlac-bench --first-opening WINDOW FILE
// DAY` to time one first opening. Before the timer, what the program has
// done by the time the clerk opens a window from its menu: the clock on the
// history's day, the database upgraded and opened (the start and the
// sign-in; its key derived) and a window in the program's font on the
// screen (the menu: the platform's first window made and the font read).
// Then the window is made, shown and its first events handled, as the other
// openings are timed; the milliseconds are printed.
int firstOpeningChild(const QStringList& args) {
  try {
    const QDate day = QDate::fromString(args.value(2), Qt::ISODate);
    if (args.size() != 3 || !kFirstOpenings.contains(args[0]) || !day.isValid())
      throw std::runtime_error("usage: --first-opening order|receipt FILE DAY");
    qn::clock::set(QDateTime(day, QTime::currentTime()));
    setDefaults();
    g連線字串 = qn::db::connectionStringForFile(args[1], key());
    Answering answers;
    qn::schema::upgrade(g連線字串);
    QLabel menu(QStringLiteral("訂單作業系統  收款銷帳作業"));
    menu.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    const std::unique_ptr<QWidget> w = makeWindow(args[0]);
    w->show();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    out() << QString::number(ms, 'f', 3) << "\n";
    out().flush();
    return 0;
  } catch (const std::exception& e) {
    QTextStream(stderr) << "quenlac-bench --first-opening: " << QString::fromUtf8(e.what()) << "\n";
    return 1;
  }
}

// A window's first opening, each in a fresh process of its own on the
// database `file`: the median over `runs` processes, in milliseconds.
double firstOpening(const QString& window, const QString& file, int runs) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first-opening"), window, file, qn::clock::today().toString(Qt::ISODate)});
    const bool ended = p.waitForFinished(300000);
    bool number = false;
    const double opening = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&number);
    if (!ended || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !number)
      throw std::runtime_error(QStringLiteral("the %1 window's first opening in a process of its own failed: %2")
                                   .arg(window, QString::fromUtf8(p.readAllStandardError()).trimmed())
                                   .toStdString());
    ms.push_back(opening);
  }
  return median(ms);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  qn::fonts::install();  // the program's fonts, as its windows and printouts are drawn
  qn::password::useMinimumCost(true);
  const QStringList args = app.arguments();
  if (args.value(1) == QLatin1String("--first-opening")) return firstOpeningChild(args.mid(2));
  QTextStream err(stderr);
  QString wrong;
  std::optional<qn::bench::Options> options = qn::bench::readOptions(args.mid(1), QStringLiteral("quenlac-bench"), &wrong);
  if (!options) {
    err << wrong;
    return 2;
  }
  // The rename is bench_rename's: alone, it leaves nothing to time here.
  if (options->only == QLatin1String("rename")) return 0;
  const int runs = options->runs;
  const QString& only = options->only;
  auto wanted = [&](const char* name) { return options->wanted(QLatin1String(name)); };

  // A case that fails says so and the run goes on with the next; the program
  // then ends with a non-zero status.
  int failed = 0;
  auto attempt = [&](const QString& name, const std::function<void()>& work) {
    const SharedSettings settings;
    QString failure;
    try {
      work();
    } catch (const std::exception& e) {
      failure = QString::fromUtf8(e.what());
    } catch (...) {
      failure = QStringLiteral("an exception of an unknown kind");
    }
    settings.restore();
    if (failure.isNull()) return;
    ++failed;
    out() << "case " << name << " FAILED: " << failure << "\n";
    out().flush();
  };

  std::unique_ptr<qn::bench::HistoryFolder> folder;
  QString path;
  Answering answers;  // no message box ever waits for a user
  try {
    folder = std::make_unique<qn::bench::HistoryFolder>(*options);
    path = folder->filePath(qn::db::databaseFileName());
    g連線字串 = caseDatabase(path,
                             QStringLiteral("ten years of history to %1 (x%2)")
                                 .arg(folder->day().toString(Qt::ISODate))
                                 .arg(options->scale),
                             [&](qn::db::Connection& c) { qn::bench::產生十年資料(c, options->scale); });
    out() << "median of " << runs << " runs\n";
    out().flush();
  } catch (const std::exception& e) {
    err << "quenlac-bench: " << QString::fromUtf8(e.what()) << "\n";
    return 1;
  }
  const QDir dir(folder->path());
  const int scale = options->scale;
  setDefaults();

  // The cash forecast's eight sums at the end of this month over every
  // receipt and payment; raw, the same statements with the columns summed
  // as stored (the command line has no Val, which reads a stored number as it is).
  if (wanted("forecast")) attempt(QStringLiteral("forecast"), [&] {
    const auto statements = qn::finance::資金預估語法(取得本月月底日期(), 取得今日日期(), 取得加減天數日期(1));
    QStringList raw;
    for (const auto& [sql, params] : statements) raw << literal(QString(sql).replace("Val(", "("), params);
    qn::db::Connection c(g連線字串);
    double 預估 = 0;
    const double ours = timeIt(runs, [&] {
      預估 = qn::finance::計算資金預估(c, 取得本月月底日期(), 取得今日日期(), 取得加減天數日期(1)).預估資金();
    });
    line(QStringLiteral("cash forecast, eight sums (%1)").arg(qn::finance::預估金額文字(預估)), ours,
         qn::bench::原始耗時(path, raw, runs));
  });

  // The customer list over every customer.
  if (wanted("customers")) attempt(QStringLiteral("customers"), [&] {
    qn::customers::rpt客戶名冊資料表2 probe;
    const double raw = qn::bench::原始耗時(path, {literal(probe.statement(), probe.statementParams())}, runs);
    int pages = 0;
    const double ours = timeIt(runs, [&] {
      qn::customers::rpt客戶名冊資料表2 r;
      pages = r.run().pageCount();
    });
    line(QStringLiteral("customer list laid out (%1 pages)").arg(pages), ours, raw);
  });

  // The unit-price list over every line, laid out, previewed.
  if (wanted("unitprice") || wanted("preview")) attempt(QStringLiteral("unitprice"), [&] {
    qn::prices::rpt單價名冊資料表 probe;
    const double raw = qn::bench::原始耗時(path, {literal(probe.statement(), probe.statementParams())}, runs);
    int pages = 0;
    const double ours = timeIt(runs, [&] {
      qn::prices::rpt單價名冊資料表 r;
      pages = r.run().pageCount();
    });
    line(QStringLiteral("unit-price list laid out (%1 pages)").arg(pages), ours, raw);
    if (!only.isEmpty() && only != "preview") return;
    // As 列印報表 previews: the first pages laid out, the window opened, its
    // first page painted (the timer that goes on with the run left for
    // later); then, for the second figure, the rest laid out while it is open.
    bool painted = true;
    int shown = 0;
    auto preview = [&](bool toTheEnd) {
      qn::prices::rpt單價名冊資料表 layout;
      layout.start();
      layout.layOut(qn::report::PreviewWindow::kFirstPages);
      qn::report::PreviewWindow w(layout);
      w.show();
      for (int i = 0; i < 100 && !w.drawnPages().contains(0); ++i)
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
      painted = painted && w.drawnPages().contains(0);
      while (toTheEnd && w.running()) QCoreApplication::processEvents();
      shown = w.pageCount();
    };
    line(QStringLiteral("print to the first preview page of that list"), timeIt(runs, [&] { preview(false); }));
    measured(painted, "the first page was not painted");
    const double whole = timeIt(runs, [&] { preview(true); });
    line(QStringLiteral("  and every page laid out in the preview (%1)").arg(shown), whole);
  });

  // The query grids of the record windows over every row.
  if (wanted("grids")) attempt(QStringLiteral("grids"), [&] {
    const QString customers = QStringLiteral(
        "SELECT [客戶代號], [客戶簡稱], [聯絡人], [電話1] AS [聯絡電話], [傳真號碼], [行動電話], [統一編號], "
        "[客戶代號] AS [H客戶代號] FROM [客戶資料] WHERE [客戶代號] LIKE '%' ORDER BY [客戶代號]");
    const QString lines = QStringLiteral(
        "SELECT [單價資料].[客戶代號], [單價資料].[客戶簡稱], [單價明細].[種類], [單價明細].[尺寸], [單價明細].[面數], "
        "[單價明細].[單價], [單價明細].[單價底價], [單價明細].[基本價], [單價資料].[客戶代號] AS [H客戶代號] "
        "FROM [單價資料] LEFT JOIN [單價明細] ON [單價明細].[客戶代號] = [單價資料].[客戶代號] "
        "ORDER BY [單價資料].[客戶代號], [單價明細].[種類], [單價明細].[尺寸], [單價明細].[面數]");
    for (const auto& [what, sql] : {std::pair{QStringLiteral("customer query grid"), customers},
                                    std::pair{QStringLiteral("unit-price query grid"), lines}}) {
      const double raw = qn::bench::原始耗時(path, {sql}, runs);
      int rows = gridTimes(what, sql, {}, runs, raw);
      const double read = timeIt(runs, [&] { rows = qn::db::readInBatches(g連線字串, sql)->waitForAll(); });
      line(QStringLiteral("  of which the rows read"), read, raw);
      const double readWhole = timeIt(runs, [&] {
        qn::db::Connection c(g連線字串);
        rows = c.query(sql).rowCount();
      });
      line(QStringLiteral("  the same rows read whole as texts"), readWhole, raw);
      // What a result holds in memory once read, the bytes the allocator gives out.
      auto held = [](const std::function<void()>& work) {
        const auto before = mallinfo2().uordblks;
        work();
        return double(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
      };
      double compact = 0, texts = 0;
      {
        std::shared_ptr<qn::db::Rows> r;
        compact = held([&] {
          r = qn::db::readInBatches(g連線字串, sql);
          r->waitForAll();
        });
      }
      {
        qn::db::RecordArray a;
        texts = held([&] {
          qn::db::Connection c(g連線字串);
          a = c.query(sql);
        });
      }
      out() << QStringLiteral("  memory held: %1 MB as bytes, %2 MB as texts\n")
                   .arg(compact, 0, 'f', 1)
                   .arg(texts, 0, 'f', 1);
      out().flush();
    }
  });

  // Expense vouchers over ten years (20,000 vouchers, 60,000 lines): the
  // query the window opens with (every voucher line from the first day of
  // the month 60 days back to the end of this month), and a content search
  // over the whole decade, whose first rows show before the rest is read.
  if (wanted("vouchers")) attempt(QStringLiteral("vouchers"), [&] {
    const qn::common::QueryStatement recent = qn::expenses::費用支出查詢語法(
        {0, QString(), 取得前六十天日期().left(5) + QStringLiteral("01"), 取得本月月底日期()});
    gridTimes(QStringLiteral("voucher query, the last two months"), recent.sql, recent.params, runs,
              qn::bench::原始耗時(path, {literal(recent.sql, recent.params)}, runs));
    const qn::common::QueryStatement decade = qn::expenses::費用支出查詢語法(
        {3, QStringLiteral("維修"), 轉民國日期(qn::clock::today().addYears(-10)), 取得本月月底日期()});
    gridTimes(QStringLiteral("voucher content search over ten years"), decade.sql, decade.params, runs,
              qn::bench::原始耗時(path, {literal(decade.sql, decade.params)}, runs));
  });

  // Receipts over ten years of billing: 120,000 priced orders of 200
  // customers, a ledger row per customer and month, all paid but the last
  // year. One customer's open months (the write-off grid's loader) and the
  // owing customers' look-up, beside the same figures through the saved
  // query 送貨未銷明細.
  if (wanted("receipts")) attempt(QStringLiteral("receipts"), [&] {
    const QString billing = dir.filePath(QStringLiteral("billing.mdb"));
    const QString what = QStringLiteral("receipts: %1 priced orders over ten years, 200 customers").arg(120000 * scale);
    const QString cs = caseDatabase(billing, what, [&](qn::db::Connection& c) {
      qn::db::Transaction t(c);
      for (int k = 0; k < 200; ++k)
        c.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [發票稅率]) VALUES (?, ?, 5)",
                  {qn::bench::客戶代號(k), QStringLiteral("客戶%1").arg(k)});
      for (int i = 0; i < 120000 * scale; ++i) {
        const int month = i / (1000 * scale);  // ten years, 1000 orders a month
        const QString ym =
            QStringLiteral("%1%2").arg(89 + month / 12, 3, 10, QChar('0')).arg(month % 12 + 1, 2, 10, QChar('0'));
        const QString number = QStringLiteral("%1%2").arg(ym).arg(i % (1000 * scale), 5, 10, QChar('0'));
        c.execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名]) VALUES (?, ?, ?, '月曆')",
                  {number, ym + "15", qn::bench::客戶代號(i % 200)});
        c.execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費]) VALUES (?, ?, ?, ?)",
                  {number, ym, 1000 + i % 37, i % 5 == 0 ? 300 : 0});
        if (i % 10 == 0)
          c.execute("INSERT INTO [訂單另計] ([內容], [小計], [序], [訂單單號]) VALUES ('燙金', 120, 1, ?)", {number});
      }
      c.execute("INSERT INTO [客戶帳款] ([客戶代號], [請款年月], [已收金額]) SELECT DISTINCT o.[客戶代號], "
                "p.[請款年月], 0 FROM [訂單作業] o JOIN [訂單送貨] p ON p.[訂單單號] = o.[訂單單號]");
      const qn::receivables::語法 all = qn::receivables::應收月份語法(QString(), {});
      c.execute("CREATE TEMP TABLE [應收] AS " + all.sql, all.params);
      c.execute("CREATE INDEX temp.[ix_應收] ON [應收] ([客戶代號], [請款年月])");
      c.execute("UPDATE [客戶帳款] SET [已收金額] = (SELECT [應收金額] FROM temp.[應收] u WHERE u.[客戶代號] = "
                "[客戶帳款].[客戶代號] AND u.[請款年月] = [客戶帳款].[請款年月]) WHERE [請款年月] < '09801'");
      t.commit();
    });
    const QString one = qn::bench::客戶代號(42);
    auto timed = [&](const QString& what, const qn::receivables::語法& q, double aim = 0) {
      const double ours = timeIt(runs, [&] {
        qn::db::Connection c(cs);
        c.query(q.sql, q.params);
      });
      const double raw = qn::bench::原始耗時(billing, {literal(q.sql, q.params)}, runs);
      if (aim > 0) aimed(what, ours, raw, aim);
      else line(what, ours, raw);
    };
    timed(QStringLiteral("a customer's open months"), qn::receivables::未銷月份語法(one));
    timed(QStringLiteral("  the same through 送貨未銷明細"),
          {QStringLiteral("SELECT [請款年月], [應收金額], [已收金額], [未收金額] FROM [送貨未銷明細] "
                          "WHERE [客戶代號] = ? AND [未收金額] <> 0 ORDER BY [請款年月]"),
           {one}});
    timed(QStringLiteral("owing customers beginning with a text"),
          qn::receivables::帳款客戶語法(one.left(one.size() - 1)), 100);
    timed(QStringLiteral("every owing customer"), qn::receivables::帳款客戶語法(QString()), 100);
    timed(QStringLiteral("  the same through 送貨未銷明細"),
          {QStringLiteral("SELECT DISTINCT [客戶代號] FROM [送貨未銷明細] WHERE [未收金額] <> 0 ORDER BY [客戶代號]"), {}});
  });

  // The order side of ten years (bench/history.h: 120,000 orders, 2,954 of
  // them open, a schedule row for every fourth): the schedule window opening,
  // also on a database whose schedule still holds the rows of the orders
  // finished since; the order and receipt windows' first opening (made,
  // shown and loaded); the order query by a customer over the ten years.
  if (wanted("orders")) attempt(QStringLiteral("orders"), [&] {
    const QString file = dir.filePath(QStringLiteral("orders.mdb"));
    const QString pristine = dir.filePath(QStringLiteral("orders-pristine.mdb"));
    const QString again = dir.filePath(QStringLiteral("orders-again.mdb"));
    caseDatabase(pristine,
                 QStringLiteral("orders: %1 orders over ten years, %2 open").arg(120000 * scale).arg(qn::bench::k未完工訂單),
                 [&](qn::db::Connection& c) { qn::bench::產生訂單十年資料(c, scale); });
    // The windows work on a copy of it, made anew on every run.
    const auto copy = [&](const QString& to) { qn::bench::copyDatabase(pristine, to); };
    copy(file);
    const QString cs = qn::db::connectionStringForFile(file, key());
    const QString saved = g連線字串;
    g連線字串 = cs;
    Answering answers;
    auto open = [](auto make) {
      return [make] {
        auto w = make();
        w->show();
        QCoreApplication::processEvents();
      };
    };
    const auto schedule = open([] { return std::make_unique<qn::orders::frm排程作業系統>(); });
    const double boardRaw = qn::bench::原始耗時(file, {qn::orders::排程語法()}, runs);
    aimed(QStringLiteral("schedule window opening (%1 open orders)").arg(qn::bench::k未完工訂單), timeIt(runs, schedule),
          boardRaw, 100);
    {
      // Each round on a fresh copy whose schedule still holds the finished orders.
      std::vector<double> ms;
      g連線字串 = qn::db::connectionStringForFile(again, key());
      for (int i = 0; i < std::max(1, runs / 2); ++i) {
        copy(again);
        qn::db::Connection(g連線字串).scalar(QStringLiteral("SELECT count(*) FROM [排程作業]"));
        QElapsedTimer t;
        t.start();
        schedule();
        ms.push_back(t.nsecsElapsed() / 1e6);
      }
      qn::db::releasePool();
      g連線字串 = cs;
      aimed(QStringLiteral("  the same on finished orders' rows left behind"), median(ms), boardRaw, 100);
    }
    // Each window's first opening in a fresh process of its own, then its
    // opening again in this one, where it has been opened before.
    for (const QString& window : kFirstOpenings) {
      aimed(QStringLiteral("%1 window, first opening (a process of its own)").arg(window),
            firstOpening(window, file, runs), -1, 100);
      aimed(QStringLiteral("%1 window, opened again").arg(window), timeIt(runs, open([&] { return makeWindow(window); })),
            -1, 100);
    }
    {
      qn::orders::frm訂單作業系統 w;
      qn::common::QueryPanel* p = w.pic查詢明細表;
      p->選擇條件(1);
      p->txt查詢內容[0]->setText(qn::bench::客戶代號(42));
      p->txt查詢內容[2]->setText(轉民國日期(qn::clock::today().addYears(-10)));
      p->txt查詢內容[3]->setText(取得本月月底日期());
      const qn::common::QueryStatement st = w.產生查詢語法();
      int rows = 0;
      const double ours = timeIt(runs, [&] {
        qn::db::Connection c(cs);
        rows = c.query(st.sql, st.params).rowCount();
      });
      aimed(QStringLiteral("order query by a customer over ten years (%1 rows)").arg(rows), ours,
            qn::bench::原始耗時(file, {literal(st.sql, st.params)}, runs), 50);
    }
    g連線字串 = saved;
  });

  // Payments over the ten years of expense vouchers of the history (20,000
  // vouchers, 15,000 payments, a ledger month per vendor and month): one
  // vendor's open months (the allocation grid's loader) and the unpaid
  // vendors' look-up, beside the same figures through the saved query 訂單未付明細.
  if (wanted("payments")) attempt(QStringLiteral("payments"), [&] {
    const QString one = qn::bench::廠商代號(42);
    auto timed = [&](const QString& what, const qn::payables::語法& q) {
      const double ours = timeIt(runs, [&] {
        qn::db::Connection c(g連線字串);
        c.query(q.sql, q.params);
      });
      line(what, ours, qn::bench::原始耗時(path, {literal(q.sql, q.params)}, runs));
    };
    timed(QStringLiteral("a vendor's open months"), qn::payables::未付月份語法(one));
    timed(QStringLiteral("  the same through 訂單未付明細"),
          {QStringLiteral("SELECT [請款年月], [應付金額], [已付金額], [未付金額] FROM [訂單未付明細] "
                          "WHERE [廠商代號] = ? AND [未付金額] <> 0 ORDER BY [請款年月]"),
           {one}});
    timed(QStringLiteral("unpaid vendors beginning with a text"), qn::payables::帳款廠商語法(one.left(one.size() - 1)));
    timed(QStringLiteral("every unpaid vendor"), qn::payables::帳款廠商語法(QString()));
    timed(QStringLiteral("  the same through 訂單未付明細"),
          {QStringLiteral("SELECT DISTINCT [廠商代號] FROM [訂單未付明細] WHERE [未付金額] <> 0 ORDER BY [廠商代號]"), {}});
  });

  // The payables lists over the decade's vouchers: each list's selection
  // for this month (the notes by this month's payment dates), and the
  // billing months by state for this year and for the whole decade.
  if (wanted("payables")) attempt(QStringLiteral("payables"), [&] {
    auto timed = [&](const QString& what, const std::function<qn::common::範圍語法()>& selection) {
      const qn::common::範圍語法 q = selection();
      int rows = 0;
      const double ours = timeIt(runs, [&] {
        qn::db::Connection c(g連線字串);
        rows = c.query(q.sql, q.params).rowCount();
      });
      line(QStringLiteral("%1 (%2 rows)").arg(what).arg(rows), ours,
           qn::bench::原始耗時(path, {literal(q.sql, q.params)}, runs));
    };
    const QString month = 取得今日日期().left(5);
    g列印起.clear();
    g列印迄 = QString(10, QLatin1Char('z'));
    g列印日期起 = month + QStringLiteral("01");
    g列印日期迄 = 取得本月月底日期();
    g報表選項 = QStringLiteral("付款日期");
    timed(QStringLiteral("notes payable, this month"), qn::payables::應付票據語法);
    timed(QStringLiteral("vendor payables by line, this month"), qn::payables::廠商應付語法);
    g列印日期起 = g列印日期迄 = month;
    timed(QStringLiteral("monthly payments, this month"), qn::payables::每月付款語法);
    g報表選項 = QStringLiteral("全部");
    g列印日期起 = month.left(3) + QStringLiteral("01");
    timed(QStringLiteral("payables by billing month, this year"), qn::payables::應付帳齡語法);
    const auto savedQuery = [] {
      return qn::common::月份對象語法(QStringLiteral("應付帳齡分析"), QStringLiteral("廠商代號"),
                                      QStringLiteral("[廠商代號], [請款年月]"));
    };
    timed(QStringLiteral("  the same through the saved query"), savedQuery);
    g列印日期起 = QStringLiteral("00001");
    timed(QStringLiteral("payables by billing month, every month"), qn::payables::應付帳齡語法);
    timed(QStringLiteral("  the same through the saved query"), savedQuery);
  });

  // The receivables lists over ten years of billing (bench/history.h,
  // 產生請款資料: 3,000 customers, 120,000 priced orders, 1,000 a month, a
  // ledger month per customer and billed month, paid but the last year):
  // each list as the clerk previews it, to its first pages and to its last,
  // beside its statement run raw and beside the list as it was printed
  // through the saved query.
  if (wanted("billing")) attempt(QStringLiteral("billing"), [&] {
    const QString file = dir.filePath(QStringLiteral("billing-lists.mdb"));
    const QString cs =
        caseDatabase(file, QStringLiteral("billing: ten years, %1 priced orders of 3,000 customers").arg(120000 * scale),
                     [&](qn::db::Connection& c) { qn::bench::產生請款資料(c, scale); });
    const QString saved = g連線字串;
    g連線字串 = cs;
    const QString month = 取得今日日期().left(5);
    const QString decadeFrom = 轉民國日期(qn::clock::today().addMonths(-119)).left(5);
    auto raw = [&](const qn::common::範圍語法& q) { return qn::bench::原始耗時(file, {literal(q.sql, q.params)}, runs); };
    auto list = [&](const QString& what, const std::function<std::unique_ptr<qn::report::Report>()>& make,
                    const qn::common::範圍語法& q, const qn::common::範圍語法& view, 目標 aim) {
      listTimes(what, make, q, runs, raw(q), aim);
      savedQueryTimes(what, make, view, runs, raw(view));
    };
    g列印起.clear();
    g列印迄 = QString(10, QLatin1Char('z'));
    const QString key = QStringLiteral("客戶代號");
    auto ageing = [] { return std::make_unique<qn::receivables::rpt應收帳齡分析>(); };
    for (const QString& state : {QStringLiteral("全部"), QStringLiteral("未收款")}) {
      g報表選項 = state;
      const QString filter = qn::common::帳齡狀態條件(state, QStringLiteral("已收款"), QStringLiteral("未收款"),
                                                      QStringLiteral("未收金額"));
      g列印日期起 = decadeFrom;
      g列印日期迄 = month;
      list(QStringLiteral("ageing %1, ten years").arg(state), ageing, qn::receivables::應收帳齡語法(),
           qn::common::月份對象語法(QStringLiteral("應收帳齡分析"), key, QStringLiteral("[客戶代號], [請款年月]"), filter),
           {300, 1000});
      g列印日期起 = month.left(3) + QStringLiteral("01");
      list(QStringLiteral("ageing %1, this year").arg(state), ageing, qn::receivables::應收帳齡語法(),
           qn::common::月份對象語法(QStringLiteral("應收帳齡分析"), key, QStringLiteral("[客戶代號], [請款年月]"), filter),
           {300, 1000});
    }
    g列印日期起 = g列印日期迄 = month;
    list(QStringLiteral("billing statements, this month"), [] { return std::make_unique<qn::receivables::rpt請款明細表_xp>(); },
         qn::receivables::請款明細語法(),
         qn::common::月份對象語法(QStringLiteral("請款明細"), key,
                                  QStringLiteral("[客戶代號], [請款年月], [訂單日期], [訂單單號], [序]")),
         {300, 1000});
    g列印日期起 = decadeFrom;
    list(QStringLiteral("monthly billing summary, ten years"), [] { return std::make_unique<qn::receivables::rpt每月請款總表>(); },
         qn::receivables::每月請款語法(),
         qn::common::月份對象語法(QStringLiteral("每月請款"), key, QStringLiteral("[請款年月], [客戶代號]")), {300, 500});
    g連線字串 = saved;
  });

  // 未完工明細表 over every order of the history (none finished); with the
  // billing lists, or alone for a profiler.
  if (wanted("billing") || wanted("openorders")) attempt(QStringLiteral("openorders"), [&] {
    g列印起.clear();
    g列印迄 = QString(10, QLatin1Char('z'));
    g列印日期起 = QStringLiteral("0000101");
    g列印日期迄 = QStringLiteral("9991231");
    const qn::common::範圍語法 open = qn::pricing::訂單狀況語法(QStringLiteral("未完工明細表"));
    listTimes(QStringLiteral("未完工明細表, all dates"),
              [] { return qn::pricing::建立訂單狀況報表(QStringLiteral("未完工明細表")); }, open, runs,
              qn::bench::原始耗時(path, {literal(open.sql, open.params)}, runs), {300, 500});
  });

  // Attendance over ten years of 40 employees (30,000 overtime, 12,600 leave
  // and 12,600 lateness records): each window's query as it opens (its
  // default date range, newest number first), the day's next number as a
  // save takes it, and the first preview page of one employee's overtime
  // list over a year.
  if (wanted("attendance")) attempt(QStringLiteral("attendance"), [&] {
    const QString staff = dir.filePath(QStringLiteral("attendance.mdb"));
    const QString cs = caseDatabase(staff, QStringLiteral("attendance: ten years of 40 employees"),
                                    [&](qn::db::Connection& c) { qn::bench::產生員工十年資料(c, scale); });
    const QString saved = g連線字串;
    g連線字串 = cs;
    g列印起.clear();
    using namespace qn::attendance;
    const auto query = [&](const QString& what, qn::common::RecordWindow& w) {
      w.pic查詢明細表->選擇條件(0);
      const qn::common::QueryStatement st = w.產生查詢語法();
      gridTimes(what, st.sql, st.params, runs, qn::bench::原始耗時(staff, {literal(st.sql, st.params)}, runs));
    };
    {
      frm加班作業系統 w;
      query(QStringLiteral("overtime query as it opens"), w);
    }
    {
      frm請假作業系統 w;
      query(QStringLiteral("leave query as it opens"), w);
    }
    {
      frm遲到扣款作業 w;
      query(QStringLiteral("lateness query as it opens"), w);
    }
    {
      qn::db::Connection c(cs);
      line(QStringLiteral("the day's next overtime number"), timeIt(runs, [&] { 取得出勤單號流水號(c, 出勤種類::加班); }));
    }
    g列印日期起 = 轉民國日期(qn::clock::today().addYears(-1));
    g列印日期迄 = 取得今日日期();
    g列印迄 = qn::bench::員工代號(7);
    const qn::common::範圍語法 list = 出勤列印語法(出勤種類::加班, g列印日期起, g列印日期迄, g列印迄, 列印排序::員工);
    line(QStringLiteral("a year's overtime list of one employee, first page"), timeIt(runs, [] {
           rpt加班明細表 r;
           r.start();
           r.layOut(1);
           r.stop();
         }),
         qn::bench::原始耗時(staff, {literal(list.sql, list.params)}, runs));
    g連線字串 = saved;
  });

  // Stock over ten years (bench/history.h, 產生物料十年資料: 300 materials,
  // 20,000 receipts and 40,000 issues): the receipt and issue windows' query
  // as they open (their default date range, newest number first), the
  // month's next number as a save takes it, the material look-up over every
  // material and over a beginning typed, and the receipt and issue lists as
  // the print panel previews them over a year and over the ten years.
  if (wanted("stock")) attempt(QStringLiteral("stock"), [&] {
    const QString file = dir.filePath(QStringLiteral("stock.mdb"));
    const QString cs = caseDatabase(file,
                                    QStringLiteral("stock: ten years, 300 materials, %1 receipts and %2 issues")
                                        .arg(20000 * scale)
                                        .arg(40000 * scale),
                                    [&](qn::db::Connection& c) { qn::bench::產生物料十年資料(c, scale); });
    const QString saved = g連線字串;
    g連線字串 = cs;
    Answering answers;
    auto raw = [&](const QString& sql, const qn::db::Params& params) {
      return qn::bench::原始耗時(file, {literal(sql, params)}, runs);
    };
    using namespace qn::stock;
    for (const 異動種類* k : {&入庫種類(), &出庫種類()}) {
      物料異動視窗 w(*k);
      w.pic查詢明細表->選擇條件(0);
      const qn::common::QueryStatement st = w.產生查詢語法();
      const QString kind = k->方向 > 0 ? QStringLiteral("receipt") : QStringLiteral("issue");
      gridTimes(QStringLiteral("%1 query as it opens").arg(kind), st.sql, st.params, runs, raw(st.sql, st.params), 100);
      // As the save takes it inside its transaction (core/text.cpp, 取得單號流水號).
      const QString prefix = 取得本月單號前置();
      const QString next = QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1] >= ? AND [%1] < ? AND length([%1]) = ? "
                                          "AND substr([%1], 1, ?) = ?")
                               .arg(k->代號欄, k->表格);
      qn::db::Connection c(cs);
      QString number;
      const double ours = timeIt(runs, [&] { number = 取得單號流水號(c, k->表格, k->代號欄, prefix, 4, QString()); });
      aimed(QStringLiteral("the month's next %1 number (%2)").arg(kind, number), ours,
            raw(next, {prefix, prefix + QLatin1Char(':'), int(prefix.size()) + 4, int(prefix.size()), prefix}), 100);
    }
    // The look-up as the material box opens it: made, shown, its rows found and painted.
    for (const QString& text : {QString(), QStringLiteral("M01")}) {
      const qn::common::QueryStatement st = 物料篩選語法(text);
      int rows = 0;
      const double ours = timeIt(runs, [&] {
        g輔助視窗條件 = text;
        frm物料輔助視窗 w;
        w.show();
        QCoreApplication::processEvents();
        rows = w.MSHFlexGrid1->rowsShown();
      });
      aimed(text.isEmpty() ? QStringLiteral("material look-up, every material (%1 rows)").arg(rows)
                           : QStringLiteral("material look-up, codes beginning %1 (%2 rows)").arg(text).arg(rows),
            ours, raw(st.sql, st.params), 100);
    }
    g輔助視窗條件.clear();
    // The lists over the print panel's range of numbers, upper-cased as it does.
    const QString month = 取得今日日期().left(5);
    const QString yearFrom = 轉民國日期(qn::clock::today().addMonths(-11)).left(5);
    const QString decadeFrom = 轉民國日期(qn::clock::today().addMonths(-119)).left(5);
    for (const auto& [from, span] : {std::pair{yearFrom, QStringLiteral("a year")},
                                     std::pair{decadeFrom, QStringLiteral("ten years")}}) {
      g列印起 = from + QStringLiteral("0001");
      g列印迄 = month + QStringLiteral("9999");
      const qn::common::範圍語法 in = qn::common::列印範圍語法(入庫種類().表格, 入庫種類().代號欄, g列印起, g列印迄);
      listTimes(QStringLiteral("receipt list, %1").arg(span), [] { return std::make_unique<rpt物料入庫報表>(); },
                in, runs, raw(in.sql, in.params), {300, 0});
      const qn::common::範圍語法 outs = qn::common::列印範圍語法(出庫種類().表格, 出庫種類().代號欄, g列印起, g列印迄);
      listTimes(QStringLiteral("issue list, %1").arg(span), [] { return std::make_unique<rpt物料出庫報表>(); },
                outs, runs, raw(outs.sql, outs.params), {300, 0});
    }
    g列印起 = QStringLiteral("-9");
    g列印迄.clear();
    g連線字串 = saved;
  });

  // Payroll over the same ten years (4,800 payslips, about 56,000 attendance
  // records): taking an employee as Enter in the payslip does it (the exact
  // match, then the overtime and lateness and the leave of the pay date,
  // each read on a connection of its own, and the boxes filled), and the
  // query grid as it opens (the pay dates of the last months) and over every
  // payslip (the employee list's empty item), and the first page of the
  // yearly salary report over every payslip. Raw: the same statements, the
  // stored numbers summed as stored (the command line has no Val).
  if (wanted("payroll")) attempt(QStringLiteral("payroll"), [&] {
    const QString staff = dir.filePath(QStringLiteral("payroll.mdb"));
    const QString cs = caseDatabase(staff, QStringLiteral("payroll: ten years of 40 employees"),
                                    [&](qn::db::Connection& c) { qn::bench::產生員工十年資料(c, scale); });
    const QString saved = g連線字串;
    g連線字串 = cs;
    Answering answers;
    {
      qn::payroll::frm薪資發放系統 w;
      const QString code = qn::bench::員工代號(7);
      const QString payDate = 轉民國日期(qn::clock::today().addMonths(-1)).left(5) + QStringLiteral("05");
      w.txt應到天數->setText(QStringLiteral("30"));
      w.txt薪資月份->setText(payDate);
      QStringList raw;
      raw << literal(QStringLiteral("SELECT %1 FROM [員工資料] WHERE [員工代號] = ? OR [員工姓名] = ? ORDER BY [員工代號] LIMIT 1")
                         .arg(qn::personnel::薪資設定選取欄()),
                     {code, code});
      raw << literal(QStringLiteral("SELECT SUM(CAST([加班時間] AS REAL)) FROM [加班資料] WHERE [員工代號] = ? AND [發薪月份] = ?"),
                     {code, payDate});
      raw << literal(QStringLiteral("SELECT SUM(CAST([遲到時間] AS REAL)) FROM [遲到資料] WHERE [員工代號] = ? AND [發薪月份] = ?"),
                     {code, payDate});
      for (const QString& kind : qn::payroll::計算假別())
        raw << literal(QStringLiteral("SELECT SUM(CAST([請假工時1] AS REAL)), SUM(CAST([請假工時2] AS REAL)) FROM [請假資料] "
                                      "WHERE [員工代號] = ? AND [發薪月份] = ? AND [請假類別] = ?"),
                       {code, payDate, kind});
      line(QStringLiteral("taking an employee into a payslip, as Enter does"), timeIt(runs, [&] {
             w.txt員工代號->setText(code);
             qn::personnel::依員工代號取得員工薪資設定(code);
             w.填入員工資料();
           }),
           qn::bench::原始耗時(staff, raw, runs));
      measured(!w.lbl員工姓名->text().isEmpty(), "no employee was taken");
      qn::common::QueryPanel* p = w.pic查詢明細表;
      p->選擇條件(0);
      qn::common::QueryStatement st = w.產生查詢語法();
      gridTimes(QStringLiteral("payslip query as it opens"), st.sql, st.params, runs,
                qn::bench::原始耗時(staff, {literal(st.sql, st.params)}, runs));
      p->選擇條件(1);
      w.cbo員工代號->setCurrentIndex(0);
      st = w.產生查詢語法();
      gridTimes(QStringLiteral("payslip query, every payslip"), st.sql, st.params, runs,
                qn::bench::原始耗時(staff, {literal(st.sql, st.params)}, runs));
    }
    // The yearly salary report over the ten years and every employee, as
    // 預覽列印 makes it: the custom names, the test for a row, then the
    // layout until its first page is ready (must stay within 200 ms).
    g列印日期起 = QStringLiteral("0000000");
    g列印日期迄 = QStringLiteral("9999999");
    g列印起.clear();
    g列印迄 = QString(10, QLatin1Char('z'));
    const qn::common::範圍語法 yearly = qn::payroll::薪資狀況表年報語法();
    line(QStringLiteral("the yearly salary report of ten years, first page"), timeIt(runs, [&] {
           qn::payroll::讀取加減項名稱();
           {
             qn::db::Connection c(g連線字串);
             c.exists(yearly.sql, yearly.params);
           }
           qn::payroll::rpt薪資狀況表_年報 r;
           r.start();
           r.layOut(1);
           measured(r.readyPages() >= 1, "no page was ready");
           r.stop();
         }),
         qn::bench::原始耗時(staff, {literal(yearly.sql, yearly.params)}, runs));
    g連線字串 = saved;
  });

  // The conversion of the ten-year database (as an old file of the program)
  // into a fresh database, progress display included, by its administrator
  // signed in on it (the conversion is the administrator's alone); raw: every
  // table copied by the command line from the attached old file. Must stay
  // within 60 s. Then the Jet reader over the sample file, in rows per second.
  if (wanted("conversion")) attempt(QStringLiteral("conversion"), [&] {
    QTemporaryDir target;
    qn::schema::DefaultRows defaults;
    defaults.adminPassword = QString::fromLatin1(qn::bench::kAdminPassword);
    qn::schema::createIfMissing(target.path(), qn::bench::kPassword, defaults);
    const QString targetPath = QDir(target.path()).filePath(qn::db::databaseFileName());
    const QString saved = g連線字串;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", target.path().toUtf8());
    g連線字串 = qn::db::connectionString(target.path(), qn::bench::kPassword);
    g資料庫密碼 = QString::fromLatin1(qn::bench::kPassword);
    Answering answers;
    if (檢查使用者密碼(QStringLiteral("admin"), defaults.adminPassword) != 0 || !qn::core::isAdministrator())
      throw std::runtime_error(
          QStringLiteral("the administrator could not sign in on the new database: %1").arg(answers.last).toStdString());
    Progress progress;
    QStringList copy;
    qint64 rows = 0;
    {
      qn::db::Connection c(saved);
      for (const QString& table : c.tables()) {
        if (table == "SYSUSER") continue;
        rows += c.scalar("SELECT count(*) FROM [" + table + "]").toLongLong();
        copy << "DELETE FROM [" + table + "]" << "INSERT INTO [" + table + "] SELECT * FROM o.[" + table + "]";
      }
    }
    const double raw = qn::bench::原始耗時(targetPath, copy, 1,
                                           {"ATTACH '" + path + "' AS o KEY '" + qn::bench::kPassword + "'"});
    const double ours = timeIt(1, [&] {
      if (!qn::transfer::資料庫轉檔(path, progress))
        throw std::runtime_error(QStringLiteral("the conversion failed: %1").arg(answers.last).toStdString());
    });
    line(QStringLiteral("conversion of the ten-year database (%1 rows)").arg(rows), ours, raw);
    g連線字串 = saved;
    qputenv("HOME", home);

    const QString sample = QStringLiteral(QUENLAC_MDB_DIR) + "/V2000_test.mdb";
    qint64 jetRows = 0;
    const double jet = timeIt(runs, [&] {
      jetRows = 0;
      qn::jet::File f(sample);
      for (const QString& t : f.tables()) jetRows += qint64(f.read(t).rows.size());
    });
    out() << QStringLiteral("Jet reader over V2000_test.mdb (%1 rows)").arg(jetRows).leftJustified(52)
          << QString::number(jet, 'f', 1).rightJustified(9) << " ms   "
          << QString::number(jetRows / std::max(jet / 1000.0, 1e-9), 'f', 0) << " rows/s\n";
  });
  if (failed > 0) {
    out() << failed << (failed == 1 ? " case" : " cases") << " FAILED\n";
    return 1;
  }
  return 0;
}
