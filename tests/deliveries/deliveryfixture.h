#pragma once
// What the delivery tests share: a database of a shop with two customers,
// a downstream and an upstream firm, staff, machines and orders, a price
// list of the first customer (and a default list that must not count), and
// a clerk's hands on the delivery-note window.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "deliveries/deliverywindow.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct DeliveryData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // Today is 2009-12-21 (0981221). Customers C001 甲印刷 (closing day 20)
  // and C002 乙印刷 (no closing day); firms V01 上紙廠 (上游) and V02 下游廠
  // (下游, 台中市, 04-2222); staff D01 王司機 and D02 李領機; machines A機, B機.
  void setUp() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    g設定值 = 1;
    g訂單作業權限 = g基本資料權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [電話1], [結帳日]) VALUES "
                "('C001', '甲印刷', '甲印刷有限公司', '02-1111', '20'), ('C002', '乙印刷', '乙印刷有限公司', '02-3333', '')");
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類], [送貨地址1], [電話1]) VALUES "
                "('V01', '上紙廠', '上游', '新北市', '02-9999'), ('V02', '下游廠', '下游', '台中市', '04-2222')");
    db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('D01', '王司機'), ('D02', '李領機')");
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('I-001', 'I-車別', 'A機'), ('I-002', 'I-車別', 'B機')");
    ui = std::make_unique<ScriptedResponder>();
  }
  void tearDown() {
    ui.reset();
    db.reset();
  }

  // An order as the order window stores it; undelivered unless told.
  void order(const QString& number, const QString& customer, const QString& size, const QString& kind,
             const QString& sides, const QString& qty, const QString& firm = {}, const QString& machine = {},
             const QString& state = "N") const {
    db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
                "[進紙數量], [完工數量], [廠商簡稱], [機別], [送貨狀態], [送貨], [出庫數量], [原出庫數量]) "
                "VALUES (?, '0981201', ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, '', 0, 0)",
                {number, customer, "月曆" + number.right(1), size, kind, sides, qty, firm, machine, state});
  }
  // A price-list line of a customer.
  void price(const QString& customer, const QString& kind, const QString& size, const QString& sides, double unit,
             double floor = 0, double minimum = 0) const {
    db->execute("INSERT OR IGNORE INTO [單價資料] ([客戶代號]) VALUES (?)", {customer});
    test::insertRow(*db, "單價明細",
                    {{"種類", kind},
                     {"尺寸", size},
                     {"面數", sides},
                     {"單價", unit},
                     {"單價底價", floor},
                     {"基本價", minimum},
                     {"客戶代號", customer}});
  }
  void fullSheet(const QString& customer, const QString& kind, double ream) const {
    db->execute("INSERT OR IGNORE INTO [全紙價格資料] ([客戶代號]) VALUES (?)", {customer});
    test::insertRow(*db, "全紙價格明細", {{"種類", kind}, {"全紙價格", ream}, {"客戶代號", customer}});
  }
  // A note stored as another workstation's save left it: header, lines and the orders' marks.
  void storedNote(const QString& number, const QString& customer, const QStringList& orders,
                  const QString& date = "0981215") const {
    db->execute("INSERT INTO [送貨資料] ([送貨單號], [送貨日期], [客戶代號]) VALUES (?, ?, ?)", {number, date, customer});
    int serial = 0;
    for (const QString& o : orders) {
      db->execute("INSERT INTO [送貨明細] ([訂單單號], [品名], [進紙數量], [數量], [序], [送貨單號]) "
                  "SELECT [訂單單號], [品名], 10, 10, ?, ? FROM [訂單作業] WHERE [訂單單號] = ?",
                  {++serial, number, o});
      db->execute("UPDATE [訂單作業] SET [送貨狀態] = 'Y', [送貨日期] = ? WHERE [訂單單號] = ?", {date, o});
    }
  }
  QString orderValue(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT IFNULL([%1], '<null>') FROM [訂單作業] WHERE [訂單單號] = ?").arg(column), {number});
  }
  QString pricing(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [訂單送貨] WHERE [訂單單號] = ?").arg(column), {number});
  }
  // The stored lines of a note, "序|訂單單號|進紙數量|數量|車別|領機人員|領機人員代號" each.
  QStringList lines(const QString& note) const {
    const db::RecordArray r = db->query(
        "SELECT [序], [訂單單號], [進紙數量], [數量], IFNULL([車別], ''), IFNULL([領機人員], ''), IFNULL([領機人員代號], '') "
        "FROM [送貨明細] WHERE [送貨單號] = ? ORDER BY [序]",
        {note});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
};

// A clerk's hands on the delivery window.
struct DeliveryHands {
  deliveries::frm送貨作業系統& w;
  grid::SheetGrid& g;
  explicit DeliveryHands(deliveries::frm送貨作業系統& window) : w(window), g(*window.fml明細) {}

  QWidget* focused() const {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == &w) return f;
    return g.isEditing() ? static_cast<QWidget*>(g.editor()) : &g;
  }
  void click(int row, int col) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row - 1, col - 1)).center());
  }
  // The hint (a tooltip) that stood by the cell when the last `type` pressed
  // Enter; "" when none did.
  QString hint;
  // Types into a cell and ends the edit with Enter.
  void type(int row, int col, const QString& text) {
    click(row, col);
    for (QChar c : text) typeKeys(focused(), QString(c));
    hint = QToolTip::isVisible() ? QToolTip::text() : QString();
    QTest::keyClick(focused(), Qt::Key_Return);
  }
  void customer(const QString& code) {
    typeOver(w.txt客戶代號, code);
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
  }
  // A line: the order typed, then its finished quantity.
  void line(int row, const QString& order, const QString& finished) {
    type(row, 1, order);
    type(row, 7, finished);
  }
  void save() { QTest::keyClick(focused(), Qt::Key_F8); }
};

}  // namespace qn::test
