#pragma once
// Orders as a shop keeps them, over a fresh database for every test: two
// customers, a downstream vendor, the pick lists, every right, and the
// clock on the 21st of December of year 98.

#include <QtTest>
#include <memory>
#include <utility>

#include "core/globals.h"
#include "core/registry.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct OrderTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  void begin() {
    core::resetGlobals();
    core::unregisterAll();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    g基本資料權限 = g訂單作業權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [客戶全銜]) VALUES "
                "('C001', '甲印刷', '甲印刷有限公司'), ('C002', '乙印刷', '乙印刷有限公司'), ('C003', 'O''Neil', 'O''Neil')");
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類], [送貨地址1]) VALUES "
                "('V02', '下游廠', '下游', '台中市西區五權路1號')");
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-001', 'A-上光尺寸', '全開'), "
                "('A-002', 'A-上光尺寸', '菊全'), ('B-001', 'B-上光種類', '亮油'), ('B-002', 'B-上光種類', '霧油'), "
                "('C-001', 'C-機別', 'A')");
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
    core::unregisterAll();
  }
};

// An order of the columns given, by name; the others stay null.
inline void addOrder(const TempDatabase& db, const Row& values) { insertRow(db, "訂單作業", values); }

}  // namespace qn::test
