#pragma once
// Other income, memos and the cash forecast over one database: entries,
// memos, receipts and payments stored as other workstations left them,
// the clock fixed on 21 December of Minguo year 98, and a clerk's hands.

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

struct FinanceData {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;

  void begin() {
    core::resetGlobals();
    db = std::make_unique<TempDatabase>();
    g連線字串 = db->connectionString();
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db->execute("UPDATE [公司基本資料] SET [公司名稱] = ?", {"光輝上光有限公司"});
    ui = std::make_unique<ScriptedResponder>();
  }
  void end() {
    ui.reset();
    db.reset();
  }

  void content(const QString& code, const QString& text) {
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)", {code, "E-收支內容", text});
  }
  void entry(const QString& number, const QString& date, const QString& content, double amount,
             const QString& remark = {}) {
    db->execute("INSERT INTO [其他收支資料] ([單號], [日期], [內容], [收支金額], [備註]) VALUES (?, ?, ?, ?, ?)",
                {number, date, content, amount, remark});
  }
  void memo(const QString& code, const QString& date, const QString& to, const QString& text) {
    db->execute("INSERT INTO [備忘錄] ([代號], [日期], [對象], [摘要]) VALUES (?, ?, ?, ?)", {code, date, to, text});
  }
  // A customer receipt or a vendor payment: its date, cash, and one cheque with its due date.
  void receipt(const QString& number, const QString& date, const QVariant& cash, const QVariant& cheque,
               const QString& due) {
    db->execute("INSERT INTO [收款銷帳資料] ([銷帳單號], [日期], [現金], [支票金額], [到期日]) VALUES (?, ?, ?, ?, ?)",
                {number, date, cash, cheque, due});
  }
  void payment(const QString& number, const QString& date, const QVariant& cash, const QVariant& cheque,
               const QString& due) {
    db->execute("INSERT INTO [付款銷帳資料] ([付款單號], [日期], [現金], [支票金額], [到期日]) VALUES (?, ?, ?, ?, ?)",
                {number, date, cash, cheque, due});
  }
  QString cell(const QString& table, const QString& keyColumn, const QString& key, const QString& column) const {
    return db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(column, table, keyColumn), {key});
  }
  int count(const QString& table) const { return db->scalar(QString("SELECT COUNT(*) FROM [%1]").arg(table)).toInt(); }
};

}  // namespace qn::test
