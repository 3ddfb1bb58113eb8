#pragma once
// The payment window over one database: vendors with expense vouchers in
// their billing months (what the voucher save leaves behind, rows put in by
// column name), the vendor ledger rows of those months, and a clerk's hands
// on the window and its allocation grid.

#include <QVariantMap>

#include "payables/paymentwindow.h"
#include "tests/support/writeofffixture.h"

namespace qn::test {

struct PaymentData : WriteOffData {
  int vouchers = 0;
  int payments = 0;

  PaymentData()
      : WriteOffData({"付款銷帳資料", "付款銷帳明細", "付款單號", "廠商帳款", "廠商代號", "已付金額"}, &g庫存管理權限) {}

  // A row of `table` from its columns' names and values.
  void insert(const QString& table, const QVariantMap& row) const {
    QStringList columns, marks;
    db::Params values;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
      columns << "[" + it.key() + "]";
      marks << "?";
      values << it.value();
    }
    db->execute(QString("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")), values);
  }

  void vendor(const QString& code, const QString& name, const QString& fullName = {}) {
    insert("廠商資料", {{"廠商代號", code}, {"廠商簡稱", name},
                        {"廠商全銜", fullName.isEmpty() ? name + "有限公司" : fullName}, {"電話1", "02-5678"},
                        {"發票稅率", 5}});
  }
  // An expense voucher of `date` totalling `total` with tax, with one line.
  void voucher(const QString& code, const QString& date, double total) {
    const QString number = QString("0981%1").arg(++vouchers, 5, 10, QChar('0'));
    insert("材料入庫資料", {{"入庫單號", number}, {"廠商代號", code}, {"日期", date}, {"合計", total}, {"稅額", 0},
                            {"總計", total}});
    insert("材料入庫明細", {{"入庫單號", number}, {"序", 1}, {"材料名稱", "紙張"}, {"數量", 1}, {"單價", total},
                            {"小計", total}});
  }
  // The ledger row the voucher save opens for a month.
  void ledgerRow(const QString& code, const QString& month, double paid = 0) {
    insert("廠商帳款", {{"廠商代號", code}, {"請款年月", month}, {"已付金額", paid}});
  }
  // A payment as another workstation stored it (its postings not made).
  void storedPayment(const QString& number, const QString& code, const QString& date, double cheque = 0,
                     double cash = 0, const QString& due = {}) {
    insert("付款銷帳資料", {{"付款單號", number}, {"廠商代號", code}, {"日期", date}, {"支票金額", cheque},
                            {"支票號碼", cheque > 0 ? "CK" + number.right(3) : QString()}, {"到期日", due},
                            {"付款銀行", "台灣銀行"}, {"現金", cash}, {"合計", cheque + cash}, {"請款年月", ""},
                            {"備註", ""}, {"付款未銷", 0}});
  }
  void storedLine(const QString& number, int serial, const QString& month, double written, double allowed = 0) {
    insert("付款銷帳明細", {{"付款單號", number}, {"序", serial}, {"請款年月", month}, {"應付金額", 0},
                            {"已付金額", 0}, {"未付金額", 0}, {"本次沖帳", written}, {"折讓金額", allowed},
                            {"原資料", "Y"}, {"原本次沖帳", written}, {"原折讓金額", allowed}});
  }

  // What an earlier payment wrote off on a month: the payment with its one
  // line and the ledger row holding the amount (as the window keeps them).
  void paidMonth(const QString& code, const QString& month, double amount) {
    const QString number = QString("0970101%1").arg(++payments, 3, 10, QChar('0'));
    storedPayment(number, code, "0970101", 0, amount);
    storedLine(number, 1, month, amount);
    ledgerRow(code, month, amount);
  }

  // "" for a month without a ledger row.
  QString paid(const QString& code, const QString& month) const { return ledgerAmount(code, month); }
};

// A clerk's hands on the payment window.
struct PaymentHands : WriteOffHands<payables::frm付款銷帳作業> {
  using WriteOffHands::WriteOffHands;
  // A vendor by code or name and Enter.
  void vendor(const QString& text) { party(w.txt廠商代號, text); }
};

}  // namespace qn::test
