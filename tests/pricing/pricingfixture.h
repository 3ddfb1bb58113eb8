#pragma once
// What the pricing tests share: a database with a customer, its price list,
// staff, pick lists, a material and one order, the order window showing
// that order, and a clerk's hands on the pricing window opened over it.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "core/registry.h"
#include "orders/orderwindow.h"
#include "platform/base/clock.h"
#include "pricing/pricing.h"
#include "pricing/pricingwindow.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct PricingData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  static constexpr const char* kOrder = "098120001";

  // Customer C001 甲印刷 (closing day 25) with its list: 亮油 全開 0.8 (floor
  // 0.7, minimum 500), the 2K row of 亮油 (floor 1.5, minimum 300), plate fee
  // 1200, partial coating 800, full sheet of 亮油 1200; the default list has
  // 亮油 對開 0.4. Staff D01 王司機 and D02 李師傅; material M1 with 100 in
  // stock. Order 098120001 of C001, 21 Dec 2009: 全開 亮油 單面 on machine A,
  // remark 急件, material M1 with 30 issued and nothing booked yet. Price
  // factor 100; today is 21 Dec 2009.
  void setUp() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    g連線字串 = db->connectionString();
    g基本資料權限 = g訂單作業權限 = QString(20, QChar('1'));
    g設定值 = 100;
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    if (!core::isRegistered("frm訂單批價")) pricing::registerWindows();
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [結帳日]) VALUES ('C001', '甲印刷', '25'), "
                "('C002', '乙印刷', '')");
    const char* picks[][3] = {{"A-001", "A-上光尺寸", "全開"}, {"A-002", "A-上光尺寸", "對開"},
                              {"B-001", "B-上光種類", "亮油"}, {"B-002", "B-上光種類", "霧膜"},
                              {"B-003", "B-上光種類", "版費"}, {"B-004", "B-上光種類", "局部"},
                              {"C-001", "C-機別", "A"},       {"I-001", "I-車別", "甲車"},
                              {"I-002", "I-車別", "乙車"},     {"H-001", "H-另計內容", "打包"},
                              {"H-002", "H-另計內容", "急件費"}, {"D-001", "D-單位", "箱"},
                              {"D-002", "D-單位", "件"}};
    for (const auto& p : picks)
      db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)", {p[0], p[1], p[2]});
    db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES ('D01', '王司機'), ('D02', '李師傅')");
    db->execute("INSERT INTO [單價明細] ([種類], [尺寸], [面數], [單價], [單價底價], [基本價], [客戶代號]) VALUES "
                "('亮油', '全開', '單面', 0.8, 0.7, 500, 'C001'), ('亮油', '2K', '單面', 0, 1.5, 300, 'C001'), "
                "('亮油', '對開', '單面', 0.4, 0.3, 200, '0000'), ('版費', '', '單面', 1200, 0, 0, 'C001'), "
                "('局部', '', '單面', 800, 0, 0, 'C001')");
    db->execute("INSERT INTO [全紙價格明細] ([種類], [全紙價格], [客戶代號]) VALUES ('亮油', 1200, 'C001')");
    db->execute("INSERT INTO [物料資料] ([物料代號], [庫存]) VALUES ('M1', '100')");
    db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
                "[機別], [備註], [送貨], [送貨狀態], [完工數量], [完工日期], [物料代號], [出庫數量], [原出庫數量]) "
                "VALUES (?, '0981221', 'C001', '月曆', '全開', '亮油', '單面', 'A', '急件', '', 'N', 0, '', 'M1', 30, 0)",
                {kOrder});
  }
  void tearDown() {
    ui.reset();
    db.reset();
  }

  QString order(const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [訂單作業] WHERE [訂單單號] = ?").arg(column), {kOrder});
  }
  QString line(const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [訂單送貨] WHERE [訂單單號] = ?").arg(column), {kOrder});
  }
  QString stock() const { return db->scalar("SELECT [庫存] FROM [物料資料] WHERE [物料代號] = 'M1'"); }
  QString count(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)); }

  // The order window showing the order, as the clerk has it when pricing.
  std::unique_ptr<orders::frm訂單作業系統> showOrder() {
    auto w = std::make_unique<orders::frm訂單作業系統>();
    if (!showActive(*w)) return nullptr;
    w->顯示所選資料(kOrder);
    return w;
  }
  // The pricing window opened over it for the order, as the 批價 key hands it over.
  std::unique_ptr<pricing::frm訂單批價> openPricing() {
    g訂單單號 = kOrder;
    g確認結果 = false;
    auto p = std::make_unique<pricing::frm訂單批價>();
    if (!showActive(*p)) return nullptr;
    return p;
  }
};

// Typed into a combo's box over its text.
inline void typeInto(QComboBox* c, const QString& text) {
  c->setFocus();
  c->lineEdit()->selectAll();
  typeKeys(c->lineEdit(), text);
}

// The box emptied by keys.
inline void erase(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
}

inline void enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

}  // namespace qn::test
