#pragma once
// Vendors, staff and the rows of other tables that store their codes.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "common/recordwindow.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

namespace qn::test {

// A column of another table that stores a vendor or staff code, the column
// beside it that stores the name (none: empty), and the statement that adds
// a row holding a code (?1) and a name (?2) under a document number (?3).
struct Holder {
  QString table;
  QString codeColumn;
  QString nameColumn;
  QString insert;
};

inline const QList<Holder>& vendorHolders() {
  static const QList<Holder> h = {
      {"訂單作業", "載紙地點", "", "INSERT INTO [訂單作業] ([訂單單號],[載紙地點]) VALUES ('P' || ?3, ?1)"},
      {"訂單作業", "廠商代號", "廠商簡稱",
       "INSERT INTO [訂單作業] ([訂單單號],[廠商代號],[廠商簡稱]) VALUES ('O' || ?3, ?1, ?2)"},
      {"送貨資料", "廠商代號", "廠商簡稱",
       "INSERT INTO [送貨資料] ([送貨單號],[廠商代號],[廠商簡稱]) VALUES (?3, ?1, ?2)"},
      {"廠商發票登錄", "廠商代號", "廠商簡稱",
       "INSERT INTO [廠商發票登錄] ([發票號碼],[廠商代號],[廠商簡稱]) VALUES (?3, ?1, ?2)"},
      {"材料入庫資料", "廠商代號", "", "INSERT INTO [材料入庫資料] ([入庫單號],[廠商代號]) VALUES (?3, ?1)"},
      {"付款銷帳資料", "廠商代號", "", "INSERT INTO [付款銷帳資料] ([付款單號],[廠商代號]) VALUES (?3, ?1)"},
      {"廠商帳款", "廠商代號", "",
       "INSERT INTO [廠商帳款] ([廠商代號],[請款年月],[已付金額]) VALUES (?1, '098' || substr(?3, -2), 100)"},
  };
  return h;
}

inline const QList<Holder>& staffHolders() {
  static const QList<Holder> h = {
      {"訂單作業", "載紙司機", "", "INSERT INTO [訂單作業] ([訂單單號],[載紙司機]) VALUES (?3, ?1)"},
      {"訂單送貨", "送貨司機代號", "送貨司機",
       "INSERT INTO [訂單送貨] ([訂單單號],[送貨司機代號],[送貨司機]) VALUES ('D' || ?3, ?1, ?2)"},
      {"訂單送貨", "領機人員代號", "領機人員",
       "INSERT INTO [訂單送貨] ([訂單單號],[領機人員代號],[領機人員]) VALUES ('M' || ?3, ?1, ?2)"},
      {"送貨資料", "送貨司機代號", "送貨司機",
       "INSERT INTO [送貨資料] ([送貨單號],[送貨司機代號],[送貨司機]) VALUES (?3, ?1, ?2)"},
      {"送貨明細", "領機人員代號", "領機人員",
       "INSERT INTO [送貨明細] ([送貨單號],[序],[領機人員代號],[領機人員]) VALUES (?3, 1, ?1, ?2)"},
      {"材料入庫資料", "業務員代號", "業務員名稱",
       "INSERT INTO [材料入庫資料] ([入庫單號],[業務員代號],[業務員名稱]) VALUES (?3, ?1, ?2)"},
  };
  return h;
}

// Adds one row of `h` holding `code` and `name`; `doc` tells the rows apart
// (it ends in two digits).
inline void addHolder(const TempDatabase& db, const Holder& h, const QString& code, const QString& name,
                      const QString& doc) {
  db.execute(h.insert, {code, name, doc});
}

// How many rows of `h` hold `code`.
inline int holding(const TempDatabase& db, const Holder& h, const QString& code) {
  return db.scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [%2] = ?").arg(h.table, h.codeColumn), {code}).toInt();
}

// The names stored beside `code` in `h`, in any order of rows.
inline QStringList namesBeside(const TempDatabase& db, const Holder& h, const QString& code) {
  if (h.nameColumn.isEmpty()) return {};
  const db::RecordArray r =
      db.query(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(h.nameColumn, h.table, h.codeColumn), {code});
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
  return out;
}

inline void addVendor(const TempDatabase& db, const QString& code, const QString& name, const QVariant& kind = {},
                      const QVariant& months = {}, const QVariantList& more = {}) {
  // more: 電話1, 統一編號, 通訊地址, 建檔日期, when given
  QVariantList p{code, name, name + "有限公司", kind, months};
  for (int i = 0; i < 4; ++i) p << (i < more.size() ? more[i] : QVariant());
  db.execute("INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱],[廠商全銜],[種類],[月數],[電話1],[統一編號],[通訊地址],"
             "[建檔日期],[發票稅率],[傳真號碼],[聯絡人],[送貨地址1],[行動電話]) "
             "VALUES (?,?,?,?,?,?,?,?,?,5,'02-2222','王先生','台北市倉庫','0912')",
             p);
}

inline void addStaff(const TempDatabase& db, const QString& code, const QString& name, const QVariantList& more = {}) {
  // more: 身份證字號, 車號, 噸位, 聯絡電話, 行動電話, 通訊地址
  QVariantList p{code, name};
  for (int i = 0; i < 6; ++i) p << (i < more.size() ? more[i] : QVariant());
  db.execute("INSERT INTO [司機資料] ([司機代號],[司機名稱],[身份證字號],[車號],[噸位],[聯絡電話],[行動電話],[通訊地址],"
             "[建檔日期],[備註]) VALUES (?,?,?,?,?,?,?,?,'0981201','')",
             p);
}

// Every table of these tests, emptied.
inline void clearTables(const TempDatabase& db) {
  db.execute("DELETE FROM [廠商資料]");
  db.execute("DELETE FROM [司機資料]");
  for (const QList<Holder>* list : {&vendorHolders(), &staffHolders()})
    for (const Holder& h : *list) db.execute(QString("DELETE FROM [%1]").arg(h.table));
}

struct VendorTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() { db = std::make_unique<TempDatabase>(); }
  void begin() {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    clearTables(*db);
    ui = std::make_unique<ScriptedResponder>();
  }
};

// Types `text` over what `box` holds. A full box refuses typing even over a
// selection, so the clerk deletes the old text first.
inline void retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  for (QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}


}  // namespace qn::test
