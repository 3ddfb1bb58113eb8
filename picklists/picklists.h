#pragma once
// The pick lists (片語資料, nine categories) and the shop's bank accounts
// (銀行資料): their master windows, look-ups and lists.

#include <QString>
#include <QStringList>

#include "picklists/phrasestore.h"

class QComboBox;

namespace qn::common {
class 明細表格;
}

namespace qn::picklists {

// The nine categories as 片語資料.類別 stores them, in the order every list offers them.
const QStringList& 片語類別();

// Fills a drop-down box with the 內容 (trimmed) of one 片語資料 category in
// 代號 order; its items and text are cleared first. A failure is shown under
// `錯誤標題` ("依類別項目取得片語資料錯誤" unless given) and the box is left
// empty.
void 依類別項目取得片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題 = {});
// The same, the box keeping its text and choice (core::重填清單): a list read
// again while a record is on screen. A failure leaves the box as it was.
void 依類別項目重填片語資料(const QString& 類別, QComboBox* 方塊, const QString& 錯誤標題 = {});

// Reads every 片語資料 row into the line grid's pick-list cache (片語快取),
// which its drop-down lists offer. A failure is shown under
// "取得所有片語資料錯誤" and the cache keeps what it held.
void 取得所有片語資料(qn::common::明細表格& 明細);

// Makes the subsystem's working windows known to the core's window registry.
void registerWindows();

}  // namespace qn::picklists
