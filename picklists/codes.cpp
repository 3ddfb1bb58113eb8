/*
 * Supplies the phrase categories and loads their entries from the database into a combo box or a
 * grid's cache. Every read goes through 執行讀取 under an error title. The box filler that empties
 * first hands on to the refilling one, so both load the same trimmed entries.
 */
#include "picklists/picklists.h"

#include <QComboBox>

#include "common/linegrid.h"
#include "common/transaction.h"
#include "core/windowutil.h"

namespace qn::picklists {

const QStringList& 片語類別() {
  static const QStringList k類別 = {
      QStringLiteral("A-上光尺寸"), QStringLiteral("B-上光種類"), QStringLiteral("C-機別"),
      QStringLiteral("D-單位"),     QStringLiteral("E-收支內容"), QStringLiteral("F-兌現備註"),
      QStringLiteral("G-支票銀行"), QStringLiteral("H-另計內容"), QStringLiteral("I-車別")};
  return k類別;
}

void 依類別項目取得片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題) {
  // Emptied before the read, so a failed read leaves no entries of another category behind.
  方塊->clear();
  方塊->setEditText(QString());
  依類別項目重填片語資料(類別, 方塊, 錯誤標題);
}

void 依類別項目重填片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題) {
  qn::common::執行讀取(錯誤標題.isEmpty() ? QStringLiteral("依類別項目取得片語資料錯誤") : 錯誤標題,
                       [&](qn::db::Connection& c) {
                         QStringList 項目;
                         for (const QString& item : 讀取片語內容(c, 類別)) 項目 << item.trimmed();
                         qn::core::重填清單(方塊, 項目);
                       });
}

void 取得所有片語資料(qn::common::明細表格& 明細) {
  qn::common::執行讀取(QStringLiteral("取得所有片語資料錯誤"),
                       [&](qn::db::Connection& c) { 明細.片語快取 = 讀取所有片語(c); });
}

}  // namespace qn::picklists
