/*
 * Creates the database from the SQL files in the program's resources and brings older ones up to
 * date. build runs the files of files(), adds the default rows and then applies the steps from
 * version 1; upgrade applies the steps after the version stamped in the file. Both go through
 * applySteps, so a new and an upgraded database get the same later changes. Each works in a single
 * transaction that also holds the version stamp.
 */
#include "schema/builder.h"

#include <QDir>
#include <QFile>

#include "platform/base/clock.h"
#include "platform/base/password.h"
#include "platform/db/db.h"
#include "schema/moneysql.h"

namespace qn::schema {
namespace {
// Names without ".sql", in running order. A file not entered here still runs, but after the
// "views-" files, so one that others build on belongs in this list.
const QStringList kOrder = {"core",      "admin",      "customers",  "picklists", "vendors",  "prices",
                            "orders",    "pricing",    "deliveries", "receivables", "invoices", "quotations",
                            "registers", "expenses",   "payables",   "stock",     "finance",  "personnel",
                            "attendance", "payroll",   "transfer"};

// A schema file as it runs: its money placeholders written out.
QString readResource(const QString& name) {
  QFile f(":/schema/sql/" + name);
  if (!f.open(QIODevice::ReadOnly)) throw db::Error(db::kCannotOpen, "schema file missing: " + name);
  return 展開金額語法(QString::fromUtf8(f.readAll()));
}

// Today as seven digits, the year counted from 1911 and padded to three: 5 March 2024 gives
// "1130305". The fixed width lets dates compare correctly as text.
QString minguoToday() {
  QDate d = clock::today();
  return QString("%1%2%3").arg(d.year() - 1911, 3, 10, QChar('0')).arg(d.month(), 2, 10, QChar('0')).arg(d.day(), 2, 10, QChar('0'));
}

void insertDefaultRows(db::Connection& c, const DefaultRows& rows) {
  c.execute(
      "INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[建檔日期],[發票稅率],[結帳日],[版費],[全紙價格]) "
      "VALUES ('0000','標準','標準',?,5,'31',0,0)",
      {minguoToday()});
  // Twenty ones for each of the ten permission columns, so admin starts with every position set.
  const QString all20 = QString(20, '1');
  c.execute(
      "INSERT INTO [使用者資料] ([管理者],[使用者],[密碼],[訂單作業權限],[生產管理權限],[基本資料權限],[帳務管理權限],"
      "[庫存管理權限],[其它作業權限],[電子發票權限],[人事薪資權限],[報價作業權限],[系統維護權限]) "
      "VALUES ('Y','admin',?,?,?,?,?,?,?,?,?,?,?)",
      {password::hash(rows.adminPassword), all20, all20, all20, all20, all20, all20, all20, all20, all20, all20});
  // A name of nothing but spaces counts as empty too, because it is trimmed before the test.
  const QString company = rows.companyName.trimmed().isEmpty() ? QStringLiteral("Kestrova有限公司") : rows.companyName.trimmed();
  c.execute(
      "INSERT INTO [公司基本資料] ([公司名稱],[請款名稱],[公司地址],[電話],[傳真],[統一編號]) "
      "VALUES (?,?,?,?,?,?)",
      {company, company, rows.companyAddress, rows.companyPhone, rows.companyFax, rows.companyTaxId});
  c.execute("INSERT INTO [設定] ([設定值]) VALUES (1)");
}

// Pay records that share an employee and a pay date: the unique index of
// version 4 cannot be made over them, and which one is right only the shop
// can tell, so the upgrade names them and stops.
void checkPayrollPairs(db::Connection& c) {
  // Rows with a null in either column are left out, since a unique index in SQLite lets nulls
  // repeat. Two records A1 and A2 of one employee on one pay date come back as a single row
  // listing "A1、A2".
  const db::RecordArray r = c.query(
      "SELECT [薪資月份], [員工代號], group_concat([薪資單號], '、') FROM [發薪資料] "
      "WHERE [薪資月份] IS NOT NULL AND [員工代號] IS NOT NULL "
      "GROUP BY [薪資月份], [員工代號] HAVING count(*) > 1 ORDER BY [薪資月份], [員工代號]");
  if (r.isEmpty()) return;
  QStringList lines;
  for (int i = 0; i < r.rowCount(); ++i)
    lines << QStringLiteral("發薪日期 %1、員工代號 %2: 薪資單號 %3").arg(r(0, i), r(1, i), r(2, i));
  throw db::Error(0, QStringLiteral("資料庫無法更新到新版本: 下列員工在同一發薪日期有兩筆以上的薪資資料, "
                                    "每位員工每個發薪日期只能有一筆。請洽系統管理人員刪除多餘的一筆後, 再開啟本系統。\n") +
                         lines.join(QStringLiteral("\n")));
}

// Runs the steps after version `from` and stamps the file with kVersion.
void applySteps(db::Connection& c, int from) {
  for (const Step& step : steps()) {
    // Steps are skipped by version, not by place in the list, so both steps of version 3 run for a
    // database at 2. From version 1, indexes.sql runs twice and must therefore tolerate indexes
    // that already exist.
    if (step.version <= from) continue;
    // Outside the try, so the message for the user goes out without a file name added. The steps
    // before this one have already run when the check reads the data.
    if (step.check) step.check(c);
    try {
      c.executeScript(readResource(step.file));
    } catch (const db::Error& e) {
      // The step's file joins the engine's words, for the administrator.
      const QString where = "(" + step.file + ")";
      throw db::Error(e.code(), e.words(), e.detail().isEmpty() ? where : e.detail() + " " + where);
    }
  }
  c.execute(QString("PRAGMA user_version = %1").arg(kVersion));
}
}

// applySteps follows the list as it stands, so versions must not descend. A new step goes at the
// end together with a higher kVersion; without that, upgrade passes over databases already at the
// old number.
const QList<Step>& steps() {
  // indexes.sql runs again at 3: a database of version 2 gets the indexes added since.
  static const QList<Step> list = {{2, "indexes.sql"},
                                   {3, "payables-aging.sql"},
                                   {3, "indexes.sql"},
                                   {4, "payroll-unique.sql", checkPayrollPairs},
                                   {5, "open-orders.sql"},
                                   {6, "billed-months.sql"},
                                   {7, "receipt-allowances.sql"},
                                   {8, "unfinished-orders.sql"},
                                   {9, "identity.sql"},
                                   {10, "identity-paths.sql"}};
  return list;
}

QStringList files() {
  QStringList present = QDir(":/schema/sql").entryList({"*.sql"}, QDir::Files, QDir::Name);
  // build runs the step files later through applySteps; left in here, they would run before the
  // default rows as well.
  for (const Step& step : steps()) present.removeAll(step.file);
  QStringList out;
  for (const QString& name : kOrder)
    if (present.contains(name + ".sql")) out << name + ".sql";
  for (const QString& name : present)
    if (name.startsWith("views-")) out << name;
  // Whatever neither pass above took, in name order.
  for (const QString& name : present)
    if (!out.contains(name)) out << name;
  return out;
}

void build(const QString& path, const QString& dbPassword, const DefaultRows& rows) {
  // Must stay ahead of the try: the catch below deletes the file at this path, which here would be
  // an existing database.
  if (QFile::exists(path)) throw db::Error(db::kCannotOpen, "資料庫檔案已存在: " + path);
  QString conn = db::connectionStringForFile(path, dbPassword);
  try {
    db::Connection c(conn, db::Connection::Mode::Create);
    db::Transaction t(c);
    for (const QString& name : files()) {
      try {
        c.executeScript(readResource(name));
      } catch (const db::Error& e) {
        // The file joins the engine's words, for the administrator.
        throw db::Error(e.code(), e.words(), e.detail().isEmpty() ? "(" + name + ")" : e.detail() + " (" + name + ")");
      }
    }
    insertDefaultRows(c, rows);
    // The files just run make a database of version 1, so every step from 2 on follows.
    applySteps(c, 1);
    t.commit();
  } catch (...) {
    // Connection and transaction were local to the try block and are already destroyed, so the
    // file is no longer held open by them. The journal goes too, lest SQLite apply it to a later
    // file of the same name.
    QFile::remove(path);
    QFile::remove(path + "-journal");
    throw;
  }
}

bool createIfMissing(const QString& folder, const QString& dbPassword, const DefaultRows& rows) {
  QString path = QDir(folder).filePath(db::databaseFileName());
  // An existing file is not opened or upgraded here; that is left to upgrade.
  if (QFile::exists(path)) return false;
  build(path, dbPassword, rows);
  return true;
}

int versionOf(const QString& connectionString) {
  db::Connection c(connectionString);
  return c.scalar("PRAGMA user_version").toInt();
}

bool upgrade(const QString& connectionString) {
  db::Connection c(connectionString);
  // A current database ends here, so an ordinary program start takes no write lock.
  if (c.scalar("PRAGMA user_version").toInt() >= kVersion) return false;
  db::Transaction t(c);
  // Read again under the write lock: another workstation may have done it meanwhile.
  const int version = c.scalar("PRAGMA user_version").toInt();
  if (version >= kVersion) return false;
  applySteps(c, version);
  t.commit();
  return true;
}
}
