#pragma once
// The two invoice registers over one database: customers and vendors to
// take as partners, registered invoices, and the windows driven by keys.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/recordwindow.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "registers/registerwindow.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// A customer or vendor with its tax rate (null: none stored).
inline void addCustomer(const TempDatabase& db, const QString& code, const QString& name, const QVariant& rate = 5) {
  db.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[發票稅率]) VALUES (?,?,?,?)",
             {code, name, name + "有限公司", rate});
}
inline void addVendor(const TempDatabase& db, const QString& code, const QString& name, const QVariant& rate = 5,
                      const QVariant& kind = "一般", const QVariant& months = "2") {
  db.execute("INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱],[廠商全銜],[發票稅率],[種類],[月數]) VALUES (?,?,?,?,?,?)",
             {code, name, name + "有限公司", rate, kind, months});
}
// A partner of the register of `對象` ("客戶" or "廠商").
inline void addPartner(const TempDatabase& db, const QString& 對象, const QString& code, const QString& name,
                       const QVariant& rate = 5) {
  if (對象 == "客戶")
    addCustomer(db, code, name, rate);
  else
    addVendor(db, code, name, rate);
}

// A registered invoice of the register of `對象`.
inline void addInvoice(const TempDatabase& db, const QString& 對象, const QString& number, const QString& date,
                       const QString& code = {}, const QString& name = {}, double amount = 0, double tax = 0,
                       double total = 0, const QString& remark = {}) {
  db.execute(QString("INSERT INTO [%1發票登錄] ([發票號碼],[發票日期],[%1代號],[%1簡稱],[金額],[發票稅額],[發票總額],[說明]) "
                     "VALUES (?,?,?,?,?,?,?,?)")
                 .arg(對象),
             {number, date, code, name, amount, tax, total, remark});
}

// The stored invoice of `number`: number, date, code, short name, amount,
// tax, total, remark; empty when there is none.
inline QStringList storedInvoice(const TempDatabase& db, const QString& 對象, const QString& number) {
  const db::RecordArray r = db.query(
      QString("SELECT [發票號碼],[發票日期],[%1代號],[%1簡稱],[金額],[發票稅額],[發票總額],[說明] FROM [%1發票登錄] "
              "WHERE [發票號碼] = ?")
          .arg(對象),
      {number});
  return r.isEmpty() ? QStringList() : r.row(0);
}

inline int invoices(const TempDatabase& db, const QString& 對象) {
  return db.scalar(QString("SELECT COUNT(*) FROM [%1發票登錄]").arg(對象)).toInt();
}

inline std::unique_ptr<registers::發票登錄視窗> makeRegister(const QString& 對象) {
  if (對象 == "客戶") return std::make_unique<registers::frm客戶發票登錄>();
  return std::make_unique<registers::frm廠商發票登錄>();
}

// A test run once in each register: the column "party" of its data.
inline void bothRegisters() {
  QTest::addColumn<QString>("party");
  QTest::newRow("customers") << "客戶";
  QTest::newRow("vendors") << "廠商";
}

// The register of `對象`, shown and active as the clerk finds it.
inline std::unique_ptr<registers::發票登錄視窗> openRegister(const QString& 對象) {
  auto w = makeRegister(對象);
  if (!showActive(*w)) QTest::qFail("the register did not become active", __FILE__, __LINE__);
  return w;
}

struct RegisterTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() { db = std::make_unique<TempDatabase>(); }
  void begin() {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    for (const char* table : {"客戶資料", "廠商資料", "客戶發票登錄", "廠商發票登錄"})
      db->execute(QString("DELETE FROM [%1]").arg(table));
    ui = std::make_unique<ScriptedResponder>();
  }
};

// Runs `act` on the modal dialog once it is shown, from the event loop.
inline void whenModal(std::function<void(QDialog&)> act, int tries = 100) {
  QTimer::singleShot(0, [act, tries] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible() && dialog->isEnabled()) {
      act(*dialog);
    } else if (tries > 0) {
      whenModal(act, tries - 1);
    } else {
      QFAIL("no modal window shown");
    }
  });
}


}  // namespace qn::test
