/*
 * Runs database work so that exceptions end as a message and a result instead of reaching the
 * caller. Reads go through the general wrapper, while a whole-table save goes through the
 * transaction wrapper and compares the stored rows with those last kept before it writes.
 */
#include "common/transaction.h"

#include "common/records.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

交易結果 執行交易(const QString& 標題, const std::function<bool(db::Connection&)>& 工作, const QString& 重複訊息) {
  // Filled inside the block and shown after it, so the hourglass has ended before the message
  // appears.
  ui::Failure 錯誤;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      db::Connection c(g連線字串);
      db::Transaction t(c);
      if (!工作(c)) {
        t.rollback();
        return 交易結果::中止;
      }
      t.commit();
      return 交易結果::完成;
    } catch (const db::Error& e) {
      錯誤 = ui::failureOf(e);
      if (e.isDuplicateKey() && !重複訊息.isEmpty()) 錯誤.words = 重複訊息;
    } catch (const std::exception& e) {
      錯誤 = ui::failureOf(e);
    }
  }
  ui::error(錯誤, 標題);
  return 交易結果::失敗;
}

bool 執行作業(const QString& 標題, const std::function<void()>& 工作) {
  ui::Failure 錯誤;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      工作();
      return true;
    } catch (const std::exception& e) {
      錯誤 = ui::failureOf(e);
    }
  }
  ui::error(錯誤, 標題);
  return false;
}

bool 執行讀取(const QString& 標題, const std::function<void(db::Connection&)>& 工作) {
  return 執行作業(標題, [&工作] {
    db::Connection c(g連線字串);
    工作(c);
  });
}

bool 整表資料::讀取(const QString& 標題, const std::function<void(const db::RecordArray&)>& 顯示) {
  // Dropped before the read, so a failure cannot leave rows from an earlier read behind.
  顯示時_ = db::RecordArray();
  return 執行讀取(標題, [&](db::Connection& c) {
    顯示時_ = 讀取_(c);
    顯示(顯示時_);
  });
}

交易結果 整表資料::儲存(const QString& 標題, const std::function<void(db::Connection&)>& 寫入) {
  db::RecordArray 寫入後;
  const 交易結果 結果 = 執行交易(標題, [&](db::Connection& c) {
    確認資料表未變(顯示時_, 讀取_(c));
    寫入(c);
    寫入後 = 讀取_(c);
    return true;
  });
  // Taken over only after the commit; after a rollback the rows kept earlier remain the basis for
  // the next comparison.
  if (結果 == 交易結果::完成) 顯示時_ = std::move(寫入後);
  return 結果;
}

}  // namespace qn::common
