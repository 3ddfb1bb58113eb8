#pragma once
// The materials stock over one database: materials with their balances,
// receipts and issues stored as another workstation left them, and a
// clerk's hands on the stock windows.

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "stock/materiallookup.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct StockData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  void begin() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    g庫存管理權限 = QString(20, QChar('1'));
    g訂單作業權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
  }

  void material(const QString& code, const QString& name, const QString& stock = "0", const QString& kind = "亮油",
                const QString& width = "12.5") {
    db->execute("INSERT INTO [物料資料] ([物料代號], [物料名稱], [上光種類], [寬度], [庫存], [說明1]) "
                "VALUES (?, ?, ?, ?, ?, '')",
                {code, name, kind, width, stock});
  }
  // A movement stored as another workstation saved it (no balance moved).
  void movement(const QString& table, const QString& number, const QString& code, const QString& quantity,
                const QString& date = "0981215", const QString& order = {}) {
    const bool issue = table == "物料出庫";
    const QString key = issue ? "出庫代號" : "入庫代號", qty = issue ? "出庫數量" : "入庫數量";
    QString columns = QString("[%1], [日期], [物料代號], [物料名稱], [上光種類], [寬度], [%2], [備註]").arg(key, qty);
    QString marks = "?, ?, ?, ?, ?, ?, ?, ''";
    db::Params p{number, date, code, "名" + code, "亮油", "12.5", quantity};
    if (issue) {
      columns += ", [訂單單號]";
      marks += ", ?";
      p << order;
    }
    db->execute(QString("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, columns, marks), p);
  }
  QString stock(const QString& code) const {
    return db->scalar("SELECT [庫存] FROM [物料資料] WHERE [物料代號] = ?", {code});
  }
  QString cell(const QString& table, const QString& keyColumn, const QString& key, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(column, table, keyColumn), {key});
  }
  int count(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
};

// Closes the material look-up when it shows: picks grid row `row` (from 1)
// with Enter, or with Esc when `row` is 0; notes the codes it listed.
struct LookupAnswer {
  QStringList listed;
  ModalCatcher<stock::frm物料輔助視窗> catcher;
  explicit LookupAnswer(int row)
      : catcher([this, row](stock::frm物料輔助視窗& l) {
          for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) listed << l.MSHFlexGrid1->text(r, 0);
          if (row <= 0) {
            QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
            return;
          }
          l.MSHFlexGrid1->setCurrentRow(row);
          QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
        }) {}
};

}  // namespace qn::test
