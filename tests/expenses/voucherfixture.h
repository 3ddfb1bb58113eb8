#pragma once
// What the expense voucher tests share: a database with two vendors at 5 %
// and 0 %, a staff member, units, the company row, today fixed at 21
// December 2009 (Minguo 098/12/21), and vouchers stored by column name.

#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct VoucherData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  // Vendors V01 大華 (5 %, 02-1111) and V02 東華 (0 %, 02-2222); staff S01
  // 王小明; the units 張, 公斤 and 平方公尺; the company 甲公司.
  void setUp() {
    qn::core::resetGlobals();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    g連線字串 = db->connectionString();
    g庫存管理權限 = QString(10, QLatin1Char('1'));
    addVendor("V01", "大華", 5, "02-1111");
    addVendor("V02", "東華", 0, "02-2222");
    db->execute("INSERT INTO [司機資料] ([司機代號], [司機名稱], [聯絡電話]) VALUES ('S01', '王小明', '0911')");
    const std::pair<const char*, const char*> units[] = {{"D-001", "張"}, {"D-002", "公斤"}, {"D-003", "平方公尺"}};
    for (const auto& [code, text] : units)
      db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, 'D-單位', ?)", {code, text});
    db->execute("DELETE FROM [公司基本資料]");
    db->execute("INSERT INTO [公司基本資料] ([公司名稱], [公司地址], [電話], [傳真]) "
                "VALUES ('甲公司', '台北市一路1號', '02-5555', '02-6666')");
  }
  void tearDown() {
    ui.reset();
    db.reset();
  }

  void addVendor(const QString& code, const QString& name, const QVariant& rate, const QString& phone) const {
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [廠商全銜], [發票稅率], [電話1], [統一編號], "
                "[送貨地址1]) VALUES (?, ?, ?, ?, ?, '12345678', '新北市二路2號')",
                {code, name, name + "有限公司", rate, phone});
  }

  // A voucher stored straight into its tables; lines "名稱|數量|單位|單價|小計"
  // numbered 1 … n unless `serials` says otherwise.
  void store(const QString& number, const QString& vendor, const QString& date, const QStringList& lines = {},
             const QString& invoice = {}, const QList<int>& serials = {}) const {
    double total = 0;
    for (const QString& l : lines) total += l.section('|', 4, 4).toDouble();
    db->execute("INSERT INTO [材料入庫資料] ([入庫單號], [廠商代號], [日期], [發票號碼], [備註], [業務員代號], "
                "[業務員名稱], [合計], [稅額], [總計]) VALUES (?, ?, ?, ?, ?, 'S01', '王小明', ?, 0, ?)",
                {number, vendor, date, invoice, "備註" + number, total, total});
    for (int i = 0; i < lines.size(); ++i) {
      const QStringList v = lines[i].split('|');
      db->execute("INSERT INTO [材料入庫明細] ([材料代號], [材料名稱], [數量], [單位], [單價], [小計], [序], [入庫單號]) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {"M" + QString::number(i + 1), v[0], v[1].toDouble(), v[2], v[3].toDouble(), v[4].toDouble(),
                   serials.isEmpty() ? i + 1 : serials[i], number});
    }
  }
  // The stored lines, "名稱|數量|單位|單價|小計|序" in line order.
  QStringList lines(const QString& number) const {
    const db::RecordArray r = db->query(
        "SELECT [材料名稱], [數量], [單位], [單價], [小計], [序] FROM [材料入庫明細] WHERE [入庫單號] = ? ORDER BY [序]",
        {number});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  QString header(const QString& number, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [材料入庫資料] WHERE [入庫單號] = ?").arg(column), {number});
  }
  // The payable months, "廠商|年月|已付" in order.
  QStringList months() const {
    const db::RecordArray r =
        db->query("SELECT [廠商代號], [請款年月], [已付金額] FROM [廠商帳款] ORDER BY [廠商代號], [請款年月]");
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  int count(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
};

}  // namespace qn::test
