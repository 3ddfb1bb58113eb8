// The reference map against the database as the schema builds it: every
// column the map names exists, every copy has its master column, and every
// column of every table that looks like a stored code is either in the map
// or known not to hold a master's value, so a table added later that stores
// a code cannot be left out of renames and delete guards.

#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "platform/db/db.h"
#include "schema/references.h"
#include "tests/support/tempdb.h"

using namespace qn;

class TestReferences : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<db::Connection> c_;

  bool hasColumn(const QString& table, const QString& column) {
    return c_->tables().contains(table) && c_->columns(table).contains(column);
  }

 private slots:
  void initTestCase() {
    db_ = std::make_unique<test::TempDatabase>();
    c_ = std::make_unique<db::Connection>(db_->connectionString());
  }
  void cleanupTestCase() {
    c_.reset();
    db_.reset();
  }

  void everyNamedColumnExists() {
    for (const schema::主檔參照& m : schema::參照地圖()) {
      QVERIFY2(hasColumn(m.表格, m.代號欄), qPrintable(m.表格 + "." + m.代號欄));
      QVERIFY2(hasColumn(m.表格, m.參照欄), qPrintable(m.表格 + "." + m.參照欄));
      for (const schema::參照欄位& r : m.參照) {
        QVERIFY2(hasColumn(r.表格, r.欄位), qPrintable(m.名稱 + ": " + r.表格 + "." + r.欄位));
        for (const auto& [copy, master] : r.複本) {
          QVERIFY2(hasColumn(r.表格, copy), qPrintable(r.表格 + "." + copy));
          QVERIFY2(hasColumn(m.表格, master), qPrintable(m.表格 + "." + master));
        }
        // A column that nothing rewrites or guards says why it is listed.
        if (!r.改名改寫 && !r.刪除阻擋 && !r.隨同刪除 && r.複本.isEmpty())
          QVERIFY2(!r.說明.isEmpty(), qPrintable(r.表格 + "." + r.欄位));
      }
    }
    for (const auto& [table, column] : schema::非參照代號欄())
      QVERIFY2(hasColumn(table, column), qPrintable(table + "." + column));
  }

  // Every column whose name says it holds a code (…代號, a driver, an
  // operator, a salesman, a receiving or paying bank) is accounted for.
  void everyStoredCodeIsInTheMap() {
    QSet<QString> known;
    for (const schema::主檔參照& m : schema::參照地圖()) {
      known << m.表格 + "." + m.代號欄;
      for (const schema::參照欄位& r : m.參照) {
        known << r.表格 + "." + r.欄位;
        for (const auto& [copy, master] : r.複本) known << r.表格 + "." + copy << m.表格 + "." + master;
      }
    }
    for (const auto& [table, column] : schema::非參照代號欄()) known << table + "." + column;
    // Document numbers are their documents' own keys and the lines' ties to
    // them, not master codes.
    static const QRegularExpression code(QStringLiteral("代號$|司機|人員|業務員|銀行$"));
    static const QRegularExpression number(QStringLiteral("單號$|號碼$"));
    QStringList missing;
    for (const QString& table : c_->tables())
      for (const QString& column : c_->columns(table))
        if (code.match(column).hasMatch() && !number.match(column).hasMatch() && !known.contains(table + "." + column))
          missing << table + "." + column;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  // Every column a rename rewrites or a delete looks at leads an index (or
  // the table's primary key), so renames and guards at years of history
  // read only the rows they change.
  void everyMappedColumnIsIndexed() {
    QStringList missing;
    for (const schema::主檔參照& m : schema::參照地圖())
      for (const schema::參照欄位& r : m.參照) {
        if (!r.改名改寫 && !r.刪除阻擋 && !r.隨同刪除) continue;
        bool leads = false;
        const db::RecordArray indexes = c_->query(QStringLiteral("PRAGMA index_list([%1])").arg(r.表格));
        for (int i = 0; i < indexes.rowCount() && !leads; ++i) {
          const db::RecordArray columns =
              c_->query(QStringLiteral("PRAGMA index_info([%1])").arg(indexes.value("name", i)));
          for (int k = 0; k < columns.rowCount(); ++k)
            if (columns.value("seqno", k) == "0" && columns.value("name", k) == r.欄位) leads = true;
        }
        if (!leads) missing << r.表格 + "." + r.欄位;
      }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  // The master tables are the map's own.
  void mastersAreFoundByTable() {
    QCOMPARE(schema::主檔("客戶資料").代號欄, QString("客戶代號"));
    QCOMPARE(schema::主檔("銀行資料").參照欄, QString("銀行名稱"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, schema::主檔("訂單另計"));
  }
};

QTEST_MAIN(TestReferences)
#include "test_references.moc"
