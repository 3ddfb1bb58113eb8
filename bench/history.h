#pragma once
// A generated database of ten years of a shop's history, for the timings:
// 3,000 customers each with a unit-price list of 20 lines (60,000 lines),
// 120,000 orders with a schedule row for every fourth, 80,000 delivery notes,
// 30,000 receipts and 15,000 payments (dates, cash and cheques with their
// due dates), 40,000 invoices (half of them registered), 5,000
// quotations, twelve ledger months a customer, and 300 vendors with 20,000
// expense vouchers of three lines each (60,000 lines) over the 120 months
// that end with this month, their ledger months and 15,000 payments. `scale`
// multiplies it.
// Nothing of it is committed as a file: every run makes it anew.

#include <QString>
#include <QStringList>

namespace qn::db {
class Connection;
}

namespace qn::bench {
constexpr const char* kPassword = "bench-key";
QString 客戶代號(int i);
void 產生十年資料(qn::db::Connection& c, int scale = 1);
// `customers` customers, each with a unit-price list of `lines` lines, on the
// caller's transaction.
void 產生客戶單價(qn::db::Connection& c, int customers, int lines);
// The vendors and expense vouchers alone, on the caller's transaction.
void 產生費用支出單(qn::db::Connection& c, int scale = 1);
// Ten years of 40 employees' pay and attendance: a payslip on the 5th of
// each of the 120 months that end with this month (4,800), 30,000 overtime, 12,600 leave and 12,600 lateness records, about
// 60,000 rows that store an employee code. `scale` multiplies the records.
// The attendance records lie on the 3,650 days that end today, numbered by
// their day, paid on the 5th of the next month.
QString 員工代號(int i);
void 產生員工十年資料(qn::db::Connection& c, int scale = 1);
// The vendor ledger and the payments over those vouchers: a ledger month per
// vendor and voucher month, and 15,000 payments with a write-off line each
// that pay the months off in full, oldest first, the last year left open
// (the ledger holding what the payments wrote off). On the caller's
// transaction; `scale` multiplies the payments.
QString 廠商代號(int i);
void 產生應付帳款(qn::db::Connection& c, int scale = 1);
// Ten years of billing on its own database (a schema built, nothing else):
// 3,000 customers, 120,000 orders over the 120 months that end with this
// month (1,000 a month, each to another customer), each priced and billed in
// its order's month with a plate fee on every fifth and an extra charge on
// every tenth, finished unless of this month; a ledger month per customer and
// billed month, paid in full (a receipt each, every seventh with an
// allowance of 10) but the last year. On a transaction of its own.
void 產生請款資料(qn::db::Connection& c, int scale = 1);
// The statements through the sqlcipher command line on `path`, each run
// `runs` times: the median of the engine's own "Run Time: real" (the key
// derivation of opening left out), in milliseconds; -1 when the command line
// is missing. `setup` runs first, untimed.
double 原始耗時(const QString& path, const QStringList& statements, int runs, const QStringList& setup = {});
}  // namespace qn::bench
namespace qn::bench {
// Ten years of a shop's orders for the clerk's windows: 3,000 customers,
// 120,000 orders (1,000 a month, numbered YYYMM + serial, over the 120
// months that end with this month) all finished but the newest 2,954, a
// schedule row for every fourth (about 29,000 of them finished since), a
// pricing line for each finished order, the coating pick lists, and 30,000
// receipts. `scale` multiplies the orders and receipts.
constexpr int k未完工訂單 = 2954;
void 產生訂單十年資料(qn::db::Connection& c, int scale = 1);
// Ten years of stock on its own database (a schema built, nothing else):
// 300 materials (M0000 …) whose balances are what their movements moved,
// 20,000 material receipts and 40,000 issues over the 120 months that end
// with this month, numbered YYYMM + 4-digit serial in the order of their
// days (this month's up to today); every other issue before the last three
// months carries an order number of its month (YYYMM + 4 digits, as orders
// are numbered; the orders themselves are not made). On a transaction of
// its own; `scale` multiplies the movements.
QString 物料代號(int i);
void 產生物料十年資料(qn::db::Connection& c, int scale = 1);
}  // namespace qn::bench
