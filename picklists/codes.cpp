#include "picklists/picklists.h"

#include <QComboBox>

#include "common/lookupstore.h"
#include "common/transaction.h"
#include "core/globals.h"
#include "platform/db/db.h"

namespace qn::picklists {

const QStringList& 片語類別() {
  static const QStringList k類別 = {
      QStringLiteral("A-上光尺寸"), QStringLiteral("B-上光種類"), QStringLiteral("C-機別"),
      QStringLiteral("D-單位"),     QStringLiteral("E-收支內容"), QStringLiteral("F-兌現備註"),
      QStringLiteral("G-支票銀行"), QStringLiteral("H-另計內容"), QStringLiteral("I-車別")};
  return k類別;
}

// The serial is taken over every code of the form prefix + digits, whatever
// category the entry was filed under: the key is unique across the whole
// table, so one more than the highest of them is a code no entry has. A
// typed code of another form (Z-1, C-0X5) does not count.
QString 取得片語代號流水號(qn::db::Connection& 連線, const QString& 類別) {
  const QString prefix = 類別.trimmed().left(2);
  const db::RecordArray codes = 連線.query(
      QStringLiteral("SELECT [代號] FROM [片語資料] WHERE [代號] LIKE ? ESCAPE '\\'"), {db::likeEscape(prefix) + "%"});
  qulonglong highest = 0;
  for (int r = 0; r < codes.rowCount(); ++r) {
    const QString serial = codes(0, r).trimmed().mid(prefix.size());
    if (serial.isEmpty()) continue;
    bool digits = true;
    for (QChar c : serial) digits = digits && c >= '0' && c <= '9';
    bool ok = false;
    const qulonglong n = digits ? serial.toULongLong(&ok) : 0;
    if (ok && n > highest) highest = n;
  }
  return prefix + QStringLiteral("%1").arg(highest + 1, 3, 10, QChar('0'));
}

QString 提出片語代號(const QString& 類別) {
  try {
    qn::db::Connection c(g連線字串);
    return 取得片語代號流水號(c, 類別);
  } catch (const qn::db::Error&) {
    return {};
  }
}

QStringList 讀取片語內容(qn::db::Connection& 連線, const QString& 類別) { return qn::common::讀取片語內容(連線, 類別); }

void 依類別項目取得片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題) {
  方塊->clear();
  方塊->setEditText(QString());
  qn::common::執行讀取(錯誤標題.isEmpty() ? QStringLiteral("依類別項目取得片語資料錯誤") : 錯誤標題,
                       [&](qn::db::Connection& c) {
                         for (const QString& item : 讀取片語內容(c, 類別)) 方塊->addItem(item.trimmed());
                       });
  方塊->setCurrentIndex(-1);
  方塊->setEditText(QString());
}

}  // namespace qn::picklists
