#pragma once
// The receipts window over one database: customers with priced orders in
// their billing months (what pricing and delivery notes leave behind), the
// ledger rows of those months, the shop's bank accounts, and a clerk's hands
// on the window and its write-off grid.

#include "receivables/receiptwindow.h"
#include "tests/support/writeofffixture.h"

namespace qn::test {

struct ReceiptData : WriteOffData {
  int orders = 0;

  ReceiptData()
      : WriteOffData({"收款銷帳資料", "收款銷帳明細", "銷帳單號", "客戶帳款", "客戶代號", "已收金額"}, &g帳務管理權限) {}

  void customer(const QString& code, const QString& name, double rate = 5) {
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [電話1], [發票稅率]) VALUES (?, ?, ?, ?, ?)",
                {code, name, name + "有限公司", "02-1234", rate});
  }
  // A priced order billed in `month` (before tax), with a plate fee and extra charges.
  void billed(const QString& code, const QString& month, double amount, double plate = 0,
              const QList<double>& extras = {}) {
    const QString number = QString("0981%1").arg(++orders, 5, 10, QChar('0'));
    db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名]) VALUES (?, '0981201', ?, '月曆')",
                {number, code});
    db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費]) VALUES (?, ?, ?, ?)",
                {number, month, amount, plate});
    int serial = 0;
    for (double x : extras)
      db->execute("INSERT INTO [訂單另計] ([內容], [小計], [序], [訂單單號]) VALUES ('燙金', ?, ?, ?)",
                  {x, ++serial, number});
  }
  // The ledger row pricing opens for a month.
  void ledgerRow(const QString& code, const QString& month, const QVariant& received = 0.0) {
    db->execute("INSERT INTO [客戶帳款] ([客戶代號], [請款年月], [已收金額]) VALUES (?, ?, ?)", {code, month, received});
  }
  void bank(const QString& code, const QString& name, double amount) {
    db->execute("INSERT INTO [銀行資料] ([銀行代號], [銀行名稱], [金額], [帳戶種類]) VALUES (?, ?, ?, '1')",
                {code, name, amount});
  }
  // A receipt stored as another workstation saved it (its postings not made).
  void storedReceipt(const QString& number, const QString& code, const QString& date, double cash = 0,
                     const QString& bank = {}, const QString& cheque = {}) {
    db->execute("INSERT INTO [收款銷帳資料] ([銷帳單號], [客戶代號], [日期], [支票號碼], [支票金額], [現金], [入帳銀行], "
                "[合計], [收款未銷], [未收總計], [請款年月]) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, 0, '')",
                {number, code, date, cheque, cash, bank, cash, cash});
  }

  // The statements run in a transaction that is rolled back: what `kept`
  // reads differs inside it and is as before after it.
  void rolledBack(const QString& kept, const QStringList& statements) {
    const QString before = db->scalar(kept);
    {
      db::Connection c(g連線字串);
      db::Transaction t(c);
      for (const QString& sql : statements) c.execute(sql);
      QVERIFY(c.scalar(kept) != before);
    }
    QCOMPARE(db->scalar(kept), before);
  }

  // "" for a month without a ledger row.
  QString received(const QString& code, const QString& month) const { return ledgerAmount(code, month); }
  QString balance(const QString& name) const {
    return db->scalar("SELECT [金額] FROM [銀行資料] WHERE [銀行名稱] = ?", {name});
  }
};

// A clerk's hands on the receipts window.
struct ReceiptHands : WriteOffHands<receivables::frm收款銷帳作業> {
  using WriteOffHands::WriteOffHands;
  // A customer by code or name and Enter.
  void customer(const QString& text) { party(w.txt客戶代號, text); }
};

}  // namespace qn::test
