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
// error icon under `標題`, in its words, its detail going to the message log
// (ui::Failure); a duplicate key is shown as `重複訊息` when one is given.
// Other exceptions are shown the same way with their text.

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


// The rows a screen outside the record pattern shows and saves as a whole (a
// settings row, a small table saved whole): kept as read when the screen was
// filled, then as it last saved them, so that its save writes only over what
// it showed and never over another workstation's save meanwhile.
//
//   整表資料 m資料{讀取發票設定列};
//   m資料.讀取(QStringLiteral("取得資料錯誤"), [&](const db::RecordArray& 列) { … boxes … });
//   if (m資料.儲存(QStringLiteral("儲存錯誤"), [&](db::Connection& c) { 寫入發票設定(c, …); }) != 交易結果::完成) …
class 整表資料 {
 public:
  using 讀取函式 = std::function<db::RecordArray(db::Connection&)>;
  explicit 整表資料(讀取函式 讀取) : 讀取_(std::move(讀取)) {}

  // Reads the rows under 執行讀取 (a failure shown under `標題`), keeps them
  // and hands them to `顯示`. False when the read failed: nothing is kept
  // then, and a save finds the table changed unless it is empty.
  bool 讀取(const QString& 標題, const std::function<void(const db::RecordArray&)>& 顯示);
  // Under 執行交易 (a failure shown under `標題`): unless the rows stored now
  // are the rows kept, throws 已變更訊息 and writes nothing (確認資料表未變);
  // else runs `寫入`. Once it is done the rows as written are kept.
  交易結果 儲存(const QString& 標題, const std::function<void(db::Connection&)>& 寫入);

 private:
  讀取函式 讀取_;
  db::RecordArray 顯示時_;
};

}  // namespace qn::common
