#pragma once
// The statements of writing money off against billing months (writeoff.h):
// the ledger posting by difference, a party's open months, the ledger reset
// and the short name of a document's party. Each runs on the caller's
// connection (the writes inside the caller's transaction) and throws db::Error.

#include <QString>
#include <optional>

#include "common/documentwindow.h"
#include "platform/db/db.h"

namespace qn::common {

struct 帳款帳簿 {
  QString 表格;    // "廠商帳款"
  QString 對象欄;  // "廠商代號": in the ledger and in the document's header
  QString 金額欄;  // "已付金額"
};

// A statement and its parameters.
struct 帳款語法 {
  QString sql;
  db::Params params;
};

// One party's months still open out of `月份` (a statement giving, per month
// of the party, 請款年月 and the amounts headed 應欄, 已欄 and 未欄), as the
// write-off grid takes them: 請款年月 and the three amounts of the months
// whose 未欄 is not 0, the oldest first; with a billing month, that month only.
帳款語法 未銷月份篩選(const 帳款語法& 月份, const QString& 應欄, const QString& 已欄, const QString& 未欄,
                      const QString& 請款年月);

// Sets every amount of the ledger to 0 while `單據表` holds no row.
void 重設帳款列(db::Connection& c, const 帳款帳簿& 帳簿, const QString& 單據表);

// The short name (`簡稱欄` of `對象表`, "" when null) of the party of the
// document `單號` of `單據表` (keyed by `單號欄`), joined on the ledger's
// `對象欄`: "" for a party gone from its master, unless `須有對象`, when such a
// document reads as none; none for a document not stored.
std::optional<QString> 讀取對象簡稱(db::Connection& c, const QString& 簡稱欄, const QString& 對象表,
                                  const QString& 對象欄, bool 須有對象, const QString& 單據表,
                                  const QString& 單號欄, const QString& 單號);

// Moves the ledger from `原單` (nullptr for a new document) to `新單`
// (nullptr after a delete), on `c` inside the caller's transaction: each
// month's amount changes by Σ(本次沖帳 + 折讓金額) of the new document's
// lines of that party and month less the same of the old one's; a month
// without a ledger row gets one holding the change.
void 帳款過帳(db::Connection& c, const 帳款帳簿& 帳簿, const DocumentWindow::單據* 原單,
              const DocumentWindow::單據* 新單);

}  // namespace qn::common
