#pragma once
// A few orders in every state, with their pricing lines and extra charges,
// for the production reports. Today is 21 December of year 98 (0981221), so
// the windows' default range is December 098.
//
//  order      date     customer finished  qty   delivered       line: month size   kind  qty   price amount  machine operator
//  098120001 0981201  A01      NULL      NULL  -                 none
//  098120002 0981205  A01      ''        0     N                 ''    菊全   霧油  50    1     50      A   02   陳
//  098120003 0981210  A010     0990105   1500  Y 0990106         09812 菊全   亮油  1500  2.5   3750    A   01   王
//  098120004 0981215  BA01     0981220   800   Y ''              09812 四六全 霧油  800   1.2   0       B   01   王
//  098120005 0981220  C02      0981221   1000  N                 none
//  098120006 0981231  C02      0981222   0     NULL              09901 菊全   亮油  ''    3     3000    A   001  李
//  098110007 0981130  A01      0981201   2000  Y 0981202         09811 菊全   上光  2000  2.5   5000    A   0105 張
//  099010008 0990101  BA01     NULL                              none
//  098120009 0981208  A01      0981209   600   Y 0981210         09812 31*43  亮油  600   5     3000    A   01   王
//  098120010 0981209  C02      0981211   400   Y 0981212         09812 31×43  霧油  400   7.5   '3000'  B   02   陳
//  098120011 0981212  BA01     0981213   300   Y 0981214         09812 菊全   上光  300   ''    'abc'   A   01   王大
//  098120012 0981214  C02      0981215   100   Y 0981216         09812 菊全   亮油  100   1     100     NULL 02  陳
//
// Texts in number columns ('', 'abc', '3000') count by their numeric value.
// Every line also carries a plate fee and extra charges, which no report adds.

#include <QStringList>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct ReportFixture {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  db::Connection* c_ = nullptr;

  void create() { db = std::make_unique<TempDatabase>(); }

  // The rows above, the module variables reset, today fixed and a scripted user.
  void begin() {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
    g是管理者 = true;
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<ScriptedResponder>();
    // One transaction for the whole fixture: the tests start quickly.
    db::Connection c(db->connectionString());
    c_ = &c;
    db::Transaction tx(c);
    for (const char* t : {"訂單作業", "訂單送貨", "訂單另計", "客戶資料", "司機資料", "片語資料", "公司基本資料"})
      execute(QStringLiteral("DELETE FROM [%1]").arg(QString::fromUtf8(t)));
    execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('Kestrova有限公司')");
    for (const auto& [code, name] : {std::pair{"A01", "甲印刷"}, {"A010", "乙印刷"}, {"BA01", "丙印刷"},
                                     {"C02", "丁印刷"}, {"0000", "標準"}})
      execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES (?, ?)", {code, name});
    for (const auto& [code, name] : {std::pair{"01", "王"}, {"001", "李"}, {"0105", "張"}, {"02", "陳"}})
      execute("INSERT INTO [司機資料] ([司機代號], [司機名稱]) VALUES (?, ?)", {code, name});
    const char* picks[][3] = {{"A-001", "A-上光尺寸", "菊全"}, {"A-002", "A-上光尺寸", "四六全"},
                              {"B-001", "B-上光種類", "亮油"}, {"B-002", "B-上光種類", "霧油"},
                              {"B-003", "B-上光種類", "上光"}, {"I-001", "I-車別", "A"},
                              {"I-002", "I-車別", "B"}};
    for (const auto& p : picks)
      execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)",
                  {QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QString::fromUtf8(p[2])});

    //     number       date       customer product  month day  size     kind    sides   machine finished qty  status date
    order({"098120001", "0981201", "A01", "月曆", "12", "05", "菊全", "亮油", "單面", "A", {}, {}, {}, {}});
    order({"098120002", "0981205", "A01", {}, "12", "", "菊全", "霧油", "雙面", "A", "", "0", "N", ""});
    order({"098120003", "0981210", "A010", "型錄", "", "", "菊全", "亮油", "雙面", "B", "0990105", "1500", "Y",
           "0990106"});
    order({"098120004", "0981215", "BA01", "月曆封面", "11", "30", "四六全", "霧油", "單面", "B", "0981220", "800",
           "Y", ""});
    order({"098120005", "0981220", "C02", "DM", "", "", "四六全", "上光", "單面", "A", "0981221", "1000", "N", ""});
    order({"098120006", "0981231", "C02", "型錄", "", "", "菊全", "亮油", "單面", "A", "0981222", "0", {}, {}});
    order({"098110007", "0981130", "A01", "書套", "", "", "菊全", "上光", "單面", "A", "0981201", "2000", "Y",
           "0981202"});
    order({"099010008", "0990101", "BA01", "卡片", "", "", "四六全", "亮油", "單面", "A", {}, {}, {}, {}});
    order({"098120009", "0981208", "A01", "海報", "", "", "31*43", "亮油", "單面", "A", "0981209", "600", "Y",
           "0981210"});
    order({"098120010", "0981209", "C02", "海報", "", "", "31×43", "霧油", "單面", "B", "0981211", "400", "Y",
           "0981212"});
    order({"098120011", "0981212", "BA01", "書套", "", "", "菊全", "上光", "單面", "A", "0981213", "300", "Y",
           "0981214"});
    order({"098120012", "0981214", "C02", "貼紙", "", "", "菊全", "亮油", "單面", "A", "0981215", "100", "Y",
           "0981216"});

    //    number       month    size     kind    qty     billed  price  amount  machine operator
    line({"098120002", "", "菊全", "霧油", "50", "50", "1", "50", "A", "02", "陳"});
    line({"098120003", "09812", "菊全", "亮油", "1500", "1500", "2.5", "3750", "A", "01", "王"});
    line({"098120004", "09812", "四六全", "霧油", "800", "800", "1.2", "0", "B", "01", "王"});
    line({"098120006", "09901", "菊全", "亮油", "", "1000", "3", "3000", "A", "001", "李"});
    line({"098110007", "09811", "菊全", "上光", "2000", "2000", "2.5", "5000", "A", "0105", "張"});
    line({"098120009", "09812", "31*43", "亮油", "600", "600", "5", "3000", "A", "01", "王"});
    line({"098120010", "09812", "31×43", "霧油", "400", "400", "7.5", "3000", "B", "02", "陳"});
    line({"098120011", "09812", "菊全", "上光", "300", "300", "", "abc", "A", "01", "王大"});
    line({"098120012", "09812", "菊全", "亮油", "100", "100", "1", "100", {}, "02", "陳"});
    tx.commit();
    c_ = nullptr;
  }

  // A value left null is not written.
  void order(const QVariantList& v) {
    execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [載紙月], [載紙日], [上光尺寸], "
                "[上光種類], [上光面數], [機別], [完工日期], [完工數量], [送貨狀態], [送貨日期]) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                v);
  }
  void line(const QVariantList& v) {
    execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [上光尺寸], [上光種類], [完工數量], [請款數量], [單價], "
                "[小計], [車別], [領機人員代號], [領機人員], [版費], [另計], [另計金額], [上光面數]) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 500, 'Y', 700, '單面')",
                v);
    execute("INSERT INTO [訂單另計] ([內容], [數量], [單位], [單價], [小計], [序], [訂單單號]) "
                "VALUES ('裁切', 1, '次', 700, 700, 1, ?)",
                {v[0]});
  }

  // On the fixture's transaction while it is built, else on a connection of its own.
  void execute(const QString& sql, const db::Params& p = {}) {
    if (c_)
      c_->execute(sql, p);
    else
      db->execute(sql, p);
  }

  // The order numbers of a statement's rows, in order.
  QStringList numbers(const QString& sql, const db::Params& params, const QString& column = "訂單單號") const {
    const db::RecordArray r = db->query(sql, params);
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.value(column, i);
    return out;
  }
};

}  // namespace qn::test
