#pragma once
// A write-off document (a vendor's payment, a customer's receipt) seen from
// a test: the database with the ledger amount of a party's month and the
// stored header and lines of a document, and a clerk's hands on the window
// and its write-off grid (columns 1 month, 2–4 the fetched amounts,
// 5 本次沖帳, 6 折讓金額). A payment's and a receipt's fixtures configure it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// The tables of one kind of write-off document.
struct WriteOffTables {
  QString header;  // "付款銷帳資料"
  QString lines;   // "付款銷帳明細"
  QString key;     // "付款單號"
  QString ledger;  // "廠商帳款"
  QString party;   // "廠商代號"
  QString amount;  // "已付金額"
};

struct WriteOffData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // `rights` is the right string the window asks for (all granted).
  WriteOffData(WriteOffTables tables, QString* rights) : tables_(std::move(tables)), rights_(rights) {}

  // A fresh database and responder on 2009-12-21 (民國 098-12-21).
  void begin() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    *rights_ = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
  }

  // The ledger's amount of a party's month; "" for a month without a ledger row.
  QString ledgerAmount(const QString& party, const QString& month) const {
    return db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ? AND [請款年月] = ?")
                          .arg(tables_.amount, tables_.ledger, tables_.party),
                      {party, month});
  }
  // A statement's rows, their values joined by "|".
  QStringList values(const QString& sql, const db::Params& params = {}) const {
    const db::RecordArray r = db->query(sql, params);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  // The lines of a document: 請款年月|本次沖帳|折讓金額|原資料|原本次沖帳|原折讓金額|序.
  QStringList lines(const QString& number) const {
    return values(QString("SELECT [請款年月], [本次沖帳], [折讓金額], [原資料], [原本次沖帳], [原折讓金額], [序] FROM [%1] "
                          "WHERE [%2] = ? ORDER BY [序]")
                      .arg(tables_.lines, tables_.key),
                  {number});
  }
  QString header(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(column, tables_.header, tables_.key),
                      {number});
  }

 private:
  WriteOffTables tables_;
  QString* rights_;
};

// A clerk's hands on a write-off window.
template <class Window>
struct WriteOffHands {
  Window& w;
  grid::SheetGrid& g;
  explicit WriteOffHands(Window& window) : w(window), g(*window.fml明細) {}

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
  // The hint (a tooltip) that stood by the cell when the last `type` pressed
  // Enter; "" when none did.
  QString hint;
  // Types into a cell and ends the edit with Enter.
  void type(int row, int col, const QString& text) {
    click(row, col);
    keys(text);
    hint = QToolTip::isVisible() ? QToolTip::text() : QString();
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
  // A party by code or name and Enter.
  void party(QLineEdit* box, const QString& text) {
    typeOver(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  void box(QLineEdit* b, const QString& text) { typeOver(b, text); }
  void load() { QTest::mouseClick(w.scmd確定請款年月, Qt::LeftButton); }
  void save() { QTest::keyClick(focused(), Qt::Key_F8); }
  QString label(QLabel* l) const { return l->text(); }
};

}  // namespace qn::test
