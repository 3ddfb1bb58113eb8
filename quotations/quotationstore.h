#pragma once
// What the quotation windows share about the stored quotations: the next
// quotation number and the default remark of new quotations.

#include <QString>
#include <optional>

#include "platform/db/db.h"

namespace qn::quotations {

// The message when this month's serials are used up.
extern const QString k報價單號用完;

// The next quotation number of this month (the Minguo year and month, then a
// serial of four digits): one more than the highest serial among the stored
// numbers of exactly that form. Runs on `c`, so a save can number inside its
// transaction. Throws db::Error with k報價單號用完 past serial 9999.
QString 下一個報價單號(db::Connection& c);

// Reads the stored default remark (the first row of 備註預設值, blanks at
// both ends dropped, line breaks kept) into g備註預設值; with no row it stays
// as it was. A failure is shown under "取得預設值資料錯誤".
void 取得預設值資料();

// The stored remark, or nothing when 備註預設值 has no row; throws db::Error.
std::optional<QString> 讀取備註預設值(db::Connection& c);

// The remark as it is read back: blanks at both ends dropped, line breaks kept.
QString 去除前後空白(const QString& 文字);

// True for an empty text or a plain decimal number: digits with at most one
// point and at least one digit ("12", "12.5", ".5"); false for "1,200",
// "12.5元", "1.2.3".
bool 是數字文字(const QString& 文字);

// Every code of the item master 報價資料, lowest first, trimmed; throws db::Error.
QStringList 讀取報價資料代號(db::Connection& c);

}  // namespace qn::quotations
