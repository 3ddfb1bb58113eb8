#pragma once
// The payment window over one database: vendors with expense vouchers in
// their billing months (what the voucher save leaves behind, rows put in by
// column name), the vendor ledger rows of those months, and a clerk's hands
// on the window and its allocation grid.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantMap>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "payables/paymentwindow.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct PaymentData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  int vouchers = 0;
  int payments = 0;

  void begin() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    g庫存管理權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
  }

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
  QString paid(const QString& code, const QString& month) const {
    return db->scalar("SELECT [已付金額] FROM [廠商帳款] WHERE [廠商代號] = ? AND [請款年月] = ?", {code, month});
  }
  // The lines of a payment: 請款年月|本次沖帳|折讓金額|原資料|原本次沖帳|原折讓金額|序.
  QStringList lines(const QString& number) const {
    const db::RecordArray r = db->query(
        "SELECT [請款年月], [本次沖帳], [折讓金額], [原資料], [原本次沖帳], [原折讓金額], [序] FROM [付款銷帳明細] "
        "WHERE [付款單號] = ? ORDER BY [序]",
        {number});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  QString header(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [付款銷帳資料] WHERE [付款單號] = ?").arg(column), {number});
  }
};

// A clerk's hands on the payment window.
struct PaymentHands {
  payables::frm付款銷帳作業& w;
  grid::SheetGrid& g;
  explicit PaymentHands(payables::frm付款銷帳作業& window) : w(window), g(*window.fml明細) {}

  QWidget* focused() const {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == &w) return f;
    return g.isEditing() ? static_cast<QWidget*>(g.editor()) : &g;
  }
  void click(int row, int col) {
    g.scrollTo(g.model()->index(row - 1, col - 1));
    const QPoint at = g.visualRect(g.model()->index(row - 1, col - 1)).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
  }
  void keys(const QString& text) {
    for (QChar c : text) typeKeys(focused(), QString(c));
  }
  void key(Qt::Key k) { QTest::keyClick(focused(), k); }
  // Types into a cell and ends the edit with Enter.
  void type(int row, int col, const QString& text) {
    click(row, col);
    keys(text);
    key(Qt::Key_Return);
  }
  void line(int row, const QString& written, const QString& allowed = {}) {
    type(row, 5, written);
    if (!allowed.isNull()) type(row, 6, allowed);
  }
  QStringList row(int r) const {
    QStringList out;
    for (int c = 1; c <= 6; ++c) out << g.cellText(r, c);
    return out;
  }
  // A vendor by code or name and Enter.
  void vendor(const QString& text) {
    typeOver(w.txt廠商代號, text);
    QTest::keyClick(w.txt廠商代號, Qt::Key_Return);
  }
  void box(QLineEdit* b, const QString& text) { typeOver(b, text); }
  void load() { QTest::mouseClick(w.scmd確定請款年月, Qt::LeftButton); }
  void save() { QTest::keyClick(focused(), Qt::Key_F8); }
};

}  // namespace qn::test
