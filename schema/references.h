#pragma once
// Which tables store which master code, and what happens to them when the
// master row is renamed or deleted: one map for the whole database. The
// master windows' rename cascades, name refreshes and delete guards read it,
// the index list follows it, and a test holds it against the database's
// columns so a table that stores a code cannot be left out.
//
// A master row is referred to by one of its columns (the "referred column"):
// mostly its code (客戶資料.客戶代號), for bank accounts their name
// (銀行資料.銀行名稱, which the receipts carry). A referring column may have
// copies of master columns beside it (客戶簡稱 beside 客戶代號) that every save
// of the master writes again.

#include <QList>
#include <QPair>
#include <QString>

namespace qn::schema {

struct 參照欄位 {
  QString 表格;  // "訂單作業"
  QString 欄位;  // "客戶代號"
  // A change of the referred value is carried into this column.
  bool 改名改寫 = false;
  // A master row is not deleted while a row here holds its value.
  bool 刪除阻擋 = false;
  // Rows here are deleted with the master row (its ledger months).
  bool 隨同刪除 = false;
  // Copies of master columns beside the code, written again by every save of
  // the master: (column here, master column), e.g. ("客戶簡稱", "客戶簡稱").
  QList<QPair<QString, QString>> 複本;
  // Why a column is listed although nothing is done with it (a print copy,
  // a text taken when a line was typed); empty for the others.
  QString 說明;
};

struct 主檔參照 {
  QString 名稱;    // "客戶"
  QString 表格;    // "客戶資料"
  QString 代號欄;  // the master's key, "客戶代號"
  QString 參照欄;  // the column the others store; the key when it is the same
  QList<參照欄位> 參照;  // in the order rewrites and guards run
};

// The masters of the database, each with every column that stores its value.
const QList<主檔參照>& 參照地圖();
// The map of one master table ("客戶資料"); throws std::out_of_range when none.
const 主檔參照& 主檔(const QString& 表格);

// Columns whose names look like stored codes but hold no master's value
// (a table's own key, a hidden grid column without a master): table.column.
const QList<QPair<QString, QString>>& 非參照代號欄();

}  // namespace qn::schema
