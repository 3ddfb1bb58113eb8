#pragma once
// What the invoice tests share: a database with customers, item names and
// booklets, invoices stored as another session would have saved them, and a
// clerk's hands on the invoice window (header boxes, the four lines, the
// toolbars).

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "core/registry.h"
#include "core/sysuser.h"
#include "invoices/invoicewindow.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct InvoiceData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // 21 December 2009 at 14:05 (the period 0981112); customers C001 甲印刷
  // (tax id 12345678) and C002 乙印刷 (1234567); items A001 上光 at 12.5 and
  // A002 裱褙 at 3.
  void setUp() {
    qn::core::resetGlobals();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(14, 5)));
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    g連線字串 = db->connectionString();
    g電子發票權限 = QString(20, '1');
    g基本資料權限 = QString(20, '1');
    customer("C001", "甲印刷", "甲印刷股份有限公司", "12345678");
    customer("C002", "乙印刷", "乙印刷有限公司", "1234567");
    item("A001", "上光", 12.5);
    item("A002", "裱褙", 3);
  }
  void tearDown() {
    ui.reset();
    db.reset();
    qn::core::unregisterAll();
  }

  void customer(const QString& code, const QString& name, const QString& full, const QString& taxId) const {
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [統一編號], [發票稅率]) VALUES (?, ?, ?, ?, 5)",
                {code, name, full, taxId});
  }
  void item(const QString& code, const QString& name, double price) const {
    db->execute("INSERT INTO [品名資料] ([品名代號], [建檔日期], [發票品名], [單價]) VALUES (?, '0981201', ?, ?)",
                {code, name, price});
  }
  void booklet(const QString& period, const QString& first) const {
    db->execute("INSERT INTO [發票月份資料] ([發票月份], [發票號碼]) VALUES (?, ?)", {period, first});
  }
  // An invoice as a save stores it, with its lines (name, quantity, price, amount).
  struct Line {
    QString name;
    double qty, price, amount;
  };
  void invoice(const QString& number, const QString& date, const QString& time, const QString& customer,
               const QString& kind, double net, double tax, double gross, const QString& printed = "N",
               const QString& voided = "N", const QList<Line>& lines = {}, const QString& period = "0981112") const {
    db->execute(
        "INSERT INTO [發票列印作業] ([發票號碼], [建檔日期], [建檔時間], [發票月份], [客戶代號], [統一編號], [課稅別], "
        "[作廢], [合計], [稅額], [總計], [備註1], [備註2], [備註3], [內稅], [列印]) "
        "VALUES (?, ?, ?, ?, ?, '12345678', ?, ?, ?, ?, ?, '', '', '', '0', ?)",
        {number, date, time, period, customer, kind, voided, net, tax, gross, printed});
    int serial = 0;
    for (const Line& l : lines)
      test::insertRow(*db, "發票明細",
                      {{"品名代號", ""},
                       {"發票品名", l.name},
                       {"數量", l.qty},
                       {"單價", l.price},
                       {"金額", l.amount},
                       {"序", ++serial},
                       {"發票號碼", number}});
  }
  QString scalar(const QString& sql, const db::Params& p = {}) const { return db->scalar(sql, p); }
  QStringList column(const QString& sql, const db::Params& p = {}) const {
    const db::RecordArray r = db->query(sql, p);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
};

struct InvoiceHands : GridHands {
  invoices::frm發票列印作業& w;
  explicit InvoiceHands(invoices::frm發票列印作業& window) : GridHands(window, *window.fml明細), w(window) {}

  // A box filled as a clerk does: its text typed over, then Enter.
  void enter(QLineEdit* box, const QString& text) {
    typeOver(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // A line typed from its item code (or name) on: the quantity, and the price when given.
  void line(int row, const QString& item, const QString& qty, const QString& price = {}) {
    type(row, 1, item);
    type(row, 3, qty);
    if (!price.isEmpty()) type(row, 4, price);
  }
  QStringList row(int r) const {
    QStringList out;
    for (int c = 1; c <= 5; ++c) out << g.cellText(r, c);
    return out;
  }
  QStringList totals() const { return {w.lbl合計->text(), w.lbl稅額->text(), w.lbl總計->text()}; }
  void toolbar(const QString& key) { w.按鈕(key)->trigger(); }
  void save() { key(Qt::Key_F8); }
};

}  // namespace qn::test
