/*
 * Puts rows straight into the pick-list, bank, receipt and payment tables, so a test can start
 * from known data without driving a window. PicklistTables owns the database and the scripted
 * responder. Its create() must run before begin(), which empties the four tables but keeps the
 * database, so one database can serve many tests.
 */
#pragma once
// Pick-list entries, bank accounts and the receipts and payments that name an account.

#include <QString>
#include <QVariant>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

inline void addEntry(const TempDatabase& db, const QString& code, const QString& category, const QString& text = {},
                     const QString& note = {}) {
  db.execute("INSERT INTO [片語資料] ([代號],[類別],[內容],[備註]) VALUES (?,?,?,?)", {code, category, text, note});
}

inline void addAccount(const TempDatabase& db, const QString& code, const QString& name, double amount,
                       const QString& kind = "0", const QString& number = {}) {
  db.execute("INSERT INTO [銀行資料] ([銀行代號],[銀行名稱],[帳號],[金額],[帳戶種類]) VALUES (?,?,?,?,?)",
             {code, name, number, amount, kind});
}

// A receipt paid into `bank`, drawn on the cheque bank `drawee`.
inline void addReceipt(const TempDatabase& db, const QString& number, const QString& bank,
                       const QString& drawee = "第一銀行") {
  db.execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號],[入帳銀行],[票面銀行]) VALUES (?,'C001',?,?)",
             {number, bank, drawee});
}

// `bank` is the account's name, not its code, just as in a receipt.
inline void addPayment(const TempDatabase& db, const QString& number, const QString& bank) {
  db.execute("INSERT INTO [付款銷帳資料] ([付款單號],[廠商代號],[付款銀行]) VALUES (?,'V001',?)", {number, bank});
}

struct PicklistTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() { db = std::make_unique<TempDatabase>(); }
  void begin() {
    // The reset comes before the connection string is set, so it cannot undo that assignment.
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    // A fixed clock keeps anything that depends on the date the same on every run.
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    for (const char* table : {"片語資料", "銀行資料", "收款銷帳資料", "付款銷帳資料"})
      db->execute(QString("DELETE FROM [%1]").arg(QString::fromUtf8(table)));
    // A new responder starts with none of the previous test's messages.
    ui = std::make_unique<ScriptedResponder>();
  }
};

}  // namespace qn::test
