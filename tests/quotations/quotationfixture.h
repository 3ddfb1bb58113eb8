#pragma once
// What the quotation tests share: a database with customers at two tax rates,
// pick lists and catalogue items, today fixed at 21 December 2009, a clerk's
// hands on the line grid and the previewed printouts.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "platform/report/pages.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct QuotationData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // Customers C001 甲印刷 (tax 5 %), C002 乙印刷 (0 %), C003 丙印刷 (5 %); the
  // sizes 全開, 對開, the kinds 亮油, 霧膜, the units 張, 份; the items 0001
  // 上光 2.5 張 and 0002 裱褙 10 份. Every right of the quotation and master
  // sections granted.
  void setUp() {
    qn::core::resetGlobals();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    g連線字串 = db->connectionString();
    g報價作業權限 = QString(20, QLatin1Char('1'));
    g基本資料權限 = QString(20, QLatin1Char('1'));
    const std::tuple<const char*, const char*, const char*, const char*> customers[] = {
        {"C001", "甲印刷", "5", "02-1111"}, {"C002", "乙印刷", "0", "02-2222"}, {"C003", "丙印刷", "5", "02-3333"}};
    for (const auto& [code, name, rate, phone] : customers)
      db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜], [電話1], [傳真號碼], [聯絡人], [發票稅率]) "
                  "VALUES (?, ?, ?, ?, '02-9999', '王先生', ?)",
                  {code, name, QString(name) + "股份有限公司", phone, rate});
    const std::tuple<const char*, const char*, const char*> picks[] = {
        {"A-001", "A-上光尺寸", "全開"}, {"A-002", "A-上光尺寸", "對開"}, {"B-001", "B-上光種類", "亮油"},
        {"B-002", "B-上光種類", "霧膜"}, {"D-001", "D-單位", "張"},       {"D-002", "D-單位", "份"}};
    for (const auto& [code, kind, text] : picks)
      db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)", {code, kind, text});
    test::insertRow(*db, "報價資料",
                    {{"代號", "0001"}, {"報價內容", "上光"}, {"單價", 2.5}, {"單位", "張"}, {"備註", ""}});
    test::insertRow(*db, "報價資料",
                    {{"代號", "0002"}, {"報價內容", "裱褙"}, {"單價", 10}, {"單位", "份"}, {"備註", ""}});
  }
  void tearDown() {
    ui.reset();
    db.reset();
  }

  // A quotation stored straight into its tables; lines "代號|內容|規格|數量|單位|單價|金額".
  void store(const QString& number, const QString& customer, const QString& date, const QStringList& lines = {},
             const QString& won = "N", double total = 0) const {
    db->execute("INSERT INTO [報價作業] ([報價單號], [客戶代號], [報價日期], [成交], [印件名稱], [合計], [稅額], [總計], "
                "[成交總價]) VALUES (?, ?, ?, ?, ?, 0, 0, 0, ?)",
                {number, customer, date, won, "印件" + number, total});
    for (int i = 0; i < lines.size(); ++i) {
      const QStringList v = lines[i].split('|');
      test::insertRow(*db, "報價明細",
                      {{"代號", v[0]},
                       {"內容", v[1]},
                       {"規格", v[2]},
                       {"數量", v[3].toDouble()},
                       {"單位", v[4]},
                       {"單價", v[5].toDouble()},
                       {"金額", v[6].toDouble()},
                       {"序", i + 1},
                       {"報價單號", number}});
    }
  }
  // The stored lines of a quotation, "代號|內容|規格|數量|單位|單價|金額|序" in line order.
  QStringList lines(const QString& number) const {
    const db::RecordArray r = db->query(
        "SELECT [代號], [內容], [規格], [數量], [單位], [單價], [金額], [序] FROM [報價明細] WHERE [報價單號] = ? "
        "ORDER BY [序]",
        {number});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  QString header(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [報價作業] WHERE [報價單號] = ?").arg(column), {number});
  }
  int count(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
};

// A clerk's hands on a quotation line grid.
template <class Window>
GridHands hands(Window& w) {
  return GridHands(w, *w.fml明細);
}

// Empties a box as a clerk does (a full box takes no other key) and types.
inline void retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  typeKeys(box, text);
}

// Previews through `press` and hands back the previewed document; `opened`
// tells how many previews opened.
inline report::Document preview(const std::function<void()>& press, int* opened = nullptr) {
  report::Document doc;
  PreviewWatch watch([&doc](report::PreviewWindow& w) { doc = w.document(); });
  press();
  if (opened) *opened = watch.opened;
  return doc;
}

}  // namespace qn::test
