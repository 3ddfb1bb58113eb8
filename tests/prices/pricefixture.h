#pragma once
// What the price-list tests share: a database with a few customers and pick
// lists, and a clerk's hands on a price window (the code box, the grid, the
// toolbars and the modal dialogs that open on top).

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/globals.h"
#include "platform/grid/sheetgrid.h"
#include "prices/pricewindow.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct PriceData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // Customers 0000 (標準, made with the database), C001 甲印刷, C002 乙印刷,
  // C003 丙印刷 and C004 without a short name; the coating sizes 全開, 對開, 2K
  // and the kinds 亮油, 霧膜, 版費.
  void setUp() {
    qn::core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    g連線字串 = db->connectionString();
    g設定值 = 1;
    for (const auto& [code, name] : {std::pair{"C001", "甲印刷"}, {"C002", "乙印刷"}, {"C003", "丙印刷"}, {"C004", ""}})
      db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES (?, ?)", {code, name});
    const std::pair<const char*, const char*> picks[] = {{"A-001", "全開"}, {"B-001", "亮油"}, {"A-002", "對開"},
                                                         {"B-002", "霧膜"}, {"A-003", "2K"},  {"B-003", "版費"}};
    for (const auto& [code, text] : picks)
      db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)",
                  {code, code[0] == 'A' ? "A-上光尺寸" : "B-上光種類", text});
  }
  void tearDown() {
    ui.reset();
    db.reset();
  }

  // A list stored straight into its tables: the header, then each line's
  // values in the order of lineColumns(lineTable), under the customer code.
  void store(const QString& headers, const QString& lineTable, const QString& code, const QString& name,
             const QList<QVariantList>& lineValues) const {
    test::insertRow(*db, headers, {{"客戶代號", code}, {"客戶簡稱", name}});
    const QStringList columns = lineColumns(lineTable);
    for (const QVariantList& l : lineValues) {
      test::Row row;
      for (int i = 0; i < l.size(); ++i) row.append({columns.at(i), l[i]});
      row.append({"客戶代號", code});
      test::insertRow(*db, lineTable, row);
    }
  }
  // The columns a line of store() gives, in order.
  static QStringList lineColumns(const QString& lineTable) {
    if (lineTable == "全紙價格明細") return {"種類", "全紙價格"};
    return {"種類", "尺寸", "面數", "單價", "單價底價", "基本價"};
  }

  // The stored lines of a list, each "col|col|…" in key order.
  QStringList lines(const QString& table, const QString& code) const {
    const db::RecordArray r = db->query(QString("SELECT * FROM [%1] WHERE [客戶代號] = ? ORDER BY 1, 2, 3").arg(table), {code});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) {
      QStringList v = r.row(i);
      v.removeLast();  // the customer code
      out << v.join('|');
    }
    return out;
  }
  QString header(const QString& table, const QString& code) const {
    return db->scalar(QString("SELECT [客戶簡稱] FROM [%1] WHERE [客戶代號] = ?").arg(table), {code});
  }
  int headers(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
};

struct PriceHands : GridHands {
  prices::價格表視窗& w;
  explicit PriceHands(prices::價格表視窗& window) : GridHands(window, *window.fml明細), w(window) {}

  // The code typed into the code box and confirmed with Enter.
  void customer(const QString& code) {
    typeOver(w.txt客戶代號, code);
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
  }
  void toolbar(const QString& key) { w.按鈕(key)->trigger(); }
  void save() { key(Qt::Key_F8); }
};

// A table of cell rules: the column typed into, what a clerk types, what the
// cell then holds and shows, what is stored, and the message (if any).
inline void cellRuleColumns() {
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("hint");
}

// One row of such a table on a new list of C001 in window `w`, saved; the
// stored column is read by its table column names, in grid order.
inline void checkCellRule(PriceData& d, prices::價格表視窗& w) {
  QFETCH(int, col);
  QFETCH(QString, typed);
  QFETCH(QString, cell);
  QFETCH(QString, shown);
  QFETCH(QString, stored);
  QFETCH(QString, hint);
  QVERIFY(showActive(w));
  PriceHands h(w);
  h.customer("C001");
  h.type(1, col, typed);
  QCOMPARE(h.g.cellText(1, col), cell);
  QCOMPARE(h.shown(1, col), shown);
  // A text past the limit is cut with a hint by the cell: no message box
  // takes the keys the clerk types on.
  QCOMPARE(d.ui->texts(), QStringList());
  QCOMPARE(h.hint, hint);
  QCOMPARE(int(w.明細().資料列數), 1);
  d.ui->clear();
  h.save();
  QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
  QCOMPARE(d.ui->lastTitle(), QString("資料更新"));
  const QStringList columns = w.表().文字欄 + w.表().數字欄;
  QCOMPARE(d.db->scalar(QString("SELECT [%1] FROM [%2] WHERE [客戶代號] = 'C001'").arg(columns[col - 1], w.表().明細)),
           stored);
}

}  // namespace qn::test
