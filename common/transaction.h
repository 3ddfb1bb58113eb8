#pragma once
// One save or delete: a connection of its own, one transaction, the
// hourglass while it runs, and a failure shown under the operation's title.
// One read beside it: a connection of its own and the hourglass, a failure
// shown under the read's title.
//
//   const auto r = 執行交易(QStringLiteral("儲存錯誤"), [&](db::Connection& c) {
//     … statements …
//     return true;            // commit; false rolls back (the caller says why)
//   }, QStringLiteral("客戶代號重複!"));
//
// A database failure (db::Error) rolls everything back and is shown with the
// error icon under `標題`; a duplicate key is shown as `重複訊息` when one is
// given. Other exceptions are shown the same way with their text.

#include <QString>
#include <functional>

#include "platform/db/db.h"

namespace qn::common {

enum class 交易結果 { 完成, 中止, 失敗 };

交易結果 執行交易(const QString& 標題, const std::function<bool(db::Connection&)>& 工作,
                  const QString& 重複訊息 = {});

// Runs the read `工作` on a connection of its own under the hourglass. A
// failure it throws (db::Error or another exception) is shown, once the
// pointer is back, with the error icon under `標題`; false then.
//
//   if (!執行讀取(QStringLiteral("取得所有片語資料錯誤"), [&](db::Connection& c) { … })) return;
bool 執行讀取(const QString& 標題, const std::function<void(db::Connection&)>& 工作);
// The same for work that opens what it needs itself (a backup, a compaction,
// a transaction of its own).
bool 執行作業(const QString& 標題, const std::function<void()>& 工作);

}  // namespace qn::common
