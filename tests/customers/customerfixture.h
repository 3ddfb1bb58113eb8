/*
 * Seeds and empties the tables that hold customer codes, so that a test can start from known rows.
 * One list of table names and INSERT statements drives both adding a referring row and clearing,
 * so a table added to the list is covered by both. The fixture struct owns the database and the
 * responder; create() must run before begin(), which dereferences the database.
 */
#pragma once
// Customers and the rows of other tables that store a customer code.

#include <QString>
#include <QStringList>
#include <memory>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// A row of each table that stores a customer code, the code as the one parameter.
struct CodeHolder {
  QString table;
  // ?1 may appear twice: the one bound code fills the column and also ends the row's number, so
  // code A01 gives 訂單單號 0981200001A01 and different customers get different numbers.
  QString insert;
};

inline const QList<CodeHolder>& codeHolders() {
  static const QList<CodeHolder> holders = {
      {"訂單作業", "INSERT INTO [訂單作業] ([訂單單號],[客戶代號]) VALUES ('0981200001' || ?1, ?1)"},
      {"單價明細", "INSERT INTO [單價明細] ([種類],[尺寸],[面數],[客戶代號]) VALUES ('亮油','','單面',?1)"},
      {"全紙價格明細", "INSERT INTO [全紙價格明細] ([種類],[客戶代號]) VALUES ('亮油',?1)"},
      {"客戶帳款", "INSERT INTO [客戶帳款] ([客戶代號],[請款年月],[已收金額]) VALUES (?1,'09812',0)"},
      {"收款銷帳資料", "INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號]) VALUES ('0981221001' || ?1, ?1)"},
      {"送貨資料", "INSERT INTO [送貨資料] ([送貨單號],[客戶代號]) VALUES ('098120001' || ?1, ?1)"},
      {"發票列印作業", "INSERT INTO [發票列印作業] ([發票號碼],[客戶代號]) VALUES ('AB' || ?1, ?1)"},
      {"報價作業", "INSERT INTO [報價作業] ([報價單號],[客戶代號]) VALUES ('098120001' || ?1, ?1)"},
      {"排程作業", "INSERT INTO [排程作業] ([訂單單號],[客戶代號]) VALUES ('0981200001' || ?1, ?1)"},
      {"大宗郵件", "INSERT INTO [大宗郵件] ([客戶代號],[序]) VALUES (?1, 1)"},
      {"發票列印作業報表", "INSERT INTO [發票列印作業報表] ([發票號碼],[客戶代號]) VALUES ('AB' || ?1, ?1)"},
      {"客戶發票登錄", "INSERT INTO [客戶發票登錄] ([發票號碼],[客戶代號],[客戶簡稱]) VALUES ('CD' || ?1, ?1, '舊名')"},
      {"單價資料", "INSERT INTO [單價資料] ([客戶代號],[客戶簡稱]) VALUES (?1, '舊名')"},
      {"全紙價格資料", "INSERT INTO [全紙價格資料] ([客戶代號],[客戶簡稱]) VALUES (?1, '舊名')"},
  };
  return holders;
}

// A table name that is not in the list inserts nothing and reports nothing.
inline void addHolder(const TempDatabase& db, const QString& table, const QString& code) {
  for (const CodeHolder& h : codeHolders())
    if (h.table == table) db.execute(h.insert, {code});
}

inline void addCustomer(const TempDatabase& db, const QString& code, const QString& name,
                        const QVariantList& more = {}) {
  // more: 電話1, 統一編號, 通訊地址, 結帳日 (strings), when given
  QVariantList p{code, name, name + "有限公司"};
  // Pads to the seven placeholders: three values above plus four here, with an empty QVariant for
  // each one not given; entries past the fourth are ignored.
  for (int i = 0; i < 4; ++i) p << (i < more.size() ? more[i] : QVariant());
  db.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[電話1],[統一編號],[通訊地址],[結帳日],"
             "[發票稅率],[傳真號碼],[聯絡人],[送貨地址1]) VALUES (?,?,?,?,?,?,?,5,'02-2222','王先生','台北市')",
             p);
}

// Every table that stores a customer code, emptied of rows.
inline void clearCustomers(const TempDatabase& db) {
  db.execute("DELETE FROM [客戶資料]");
  // A table name cannot be a bound parameter, so it is put into the text.
  for (const CodeHolder& h : codeHolders()) db.execute(QString("DELETE FROM [%1]").arg(h.table));
}

struct CustomerTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() { db = std::make_unique<TempDatabase>(); }
  void begin() {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    // 2009 is year 98 in the ROC calendar, so this day falls in month 09812, the 請款年月 of the 客戶帳款
    // row.
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    // The database outlives a single begin(), so a trigger left by an earlier test goes before the
    // tables are cleared.
    db->execute("DROP TRIGGER IF EXISTS refuse");
    clearCustomers(*db);
    ui = std::make_unique<ScriptedResponder>();
  }
};

}  // namespace qn::test
