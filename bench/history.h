#pragma once
// A generated database of ten years of a shop's history, for the timings:
// 3,000 customers each with a unit-price list of 20 lines (60,000 lines),
// 120,000 orders with a schedule row for every fourth, 80,000 delivery notes,
// 30,000 receipts, 40,000 invoices (half of them registered), 5,000
// quotations and twelve ledger months a customer. `scale` multiplies it.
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
// Ten years of payables: 130 vendors, 20,000 expense vouchers with a line
// each, a ledger month per vendor and month (15,600), and 15,000 payments
// with a write-off line each, every month but the last year's paid in full
// (the ledger holding what the payments wrote off). `scale` multiplies the
// vouchers and payments.
QString 廠商代號(int i);
void 產生應付資料(qn::db::Connection& c, int scale = 1);
// The statements through the sqlcipher command line on `path`, each run
// `runs` times: the median of the engine's own "Run Time: real" (the key
// derivation of opening left out), in milliseconds; -1 when the command line
// is missing. `setup` runs first, untimed.
double 原始耗時(const QString& path, const QStringList& statements, int runs, const QStringList& setup = {});
}  // namespace qn::bench
