#pragma once
// The receipts window over one database: customers with priced orders in
// their billing months (what pricing and delivery notes leave behind), the
// ledger rows of those months, the shop's bank accounts, and a clerk's hands
// on the window and its write-off grid.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "receivables/receiptwindow.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct ReceiptData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  int orders = 0;

  void begin() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    g帳務管理權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
  }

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

  // "" for a month without a ledger row.
  QString received(const QString& code, const QString& month) const {
    return db->scalar("SELECT [已收金額] FROM [客戶帳款] WHERE [客戶代號] = ? AND [請款年月] = ?", {code, month});
  }
  QString balance(const QString& name) const {
    return db->scalar("SELECT [金額] FROM [銀行資料] WHERE [銀行名稱] = ?", {name});
  }
  // The lines of a receipt: 請款年月|本次沖帳|折讓金額|原資料|原本次沖帳|原折讓金額|序.
  QStringList lines(const QString& number) const {
    const db::RecordArray r = db->query(
        "SELECT [請款年月], [本次沖帳], [折讓金額], [原資料], [原本次沖帳], [原折讓金額], [序] FROM [收款銷帳明細] "
        "WHERE [銷帳單號] = ? ORDER BY [序]",
        {number});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  QString header(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [收款銷帳資料] WHERE [銷帳單號] = ?").arg(column), {number});
  }
};

// A clerk's hands on the receipts window.
struct ReceiptHands {
  receivables::frm收款銷帳作業& w;
  grid::SheetGrid& g;
  explicit ReceiptHands(receivables::frm收款銷帳作業& window) : w(window), g(*window.fml明細) {}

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
  // A customer by code or name and Enter.
  void customer(const QString& text) {
    typeOver(w.txt客戶代號, text);
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
  }
  void box(QLineEdit* b, const QString& text) { typeOver(b, text); }
  void load() { QTest::mouseClick(w.scmd確定請款年月, Qt::LeftButton); }
  void save() { QTest::keyClick(focused(), Qt::Key_F8); }
  QString label(QLabel* l) const { return l->text(); }
};

}  // namespace qn::test
