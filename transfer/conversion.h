#pragma once
// 資料庫轉檔: the conversion of a database of an earlier release (the old
// file: a database file of this program or the old program's Jet file) into
// the current database.
//
// Every table of the current database but SYSUSER, 科目分類預設值,
// 會計科目預設值 and the figures the database keeps itself from the orders
// and the receipts (請款月計, 收款折讓月計) is emptied and refilled from the
// old table of the same name, column by column by name: each value trimmed
// (a Null as "") and turned into the column's kind; a column the old table lacks, an empty number and a
// value the column refuses take the column's default. Repeated vendor codes
// get "-1", "-2" … while they are copied, a suffix used neither in the old
// table nor among the copied rows; rows without a code count as one code. Then come the rows the program cannot run
// without (the customer "0000", an administrator, the company row, the price
// factor), the rebuild of 廠商帳款 when the old file has no readable table of
// it, the order-data check, and the hashing of every password still in the
// clear. All of it is one transaction on the current database: a failure
// anywhere leaves it as it was. The old file is only read.
//
// Only a file that holds the customer, vendor and order tables, and reads
// whole, is converted; any other file, and a table of it that cannot be read
// to its end, stops the run before the transaction commits. What could not
// be brought over is counted per table: a table the old file lacks, rows the
// table refuses (a key it holds, an empty key), values a column refuses.

#include <QString>
#include <vector>

#include "transfer/conversionstore.h"

namespace qn::transfer {

class 來源資料庫;

// What a run shows as it goes; the conversion window provides it.
class 轉檔畫面 {
 public:
  virtual ~轉檔畫面() = default;
  virtual void 設定範圍(int 總數) = 0;                      // ProgressBar1: 1 … N
  virtual void 顯示總進度(int 第幾, const QString& 百分比) = 0;  // ProgressBar1 and lbl總進度
  virtual void 顯示資料表(const QString& 名稱) = 0;          // status panel 2
  virtual void 顯示筆數進度(const QString& 百分比) = 0;      // status panel 3
  virtual void 重繪() = 0;
};

// x / n × 100 as a whole number, halves away from zero, and " %": "13 %".
QString 百分比(qint64 x, qint64 n);

struct 資料表結果 {
  QString 表;
  bool 缺少 = false;   // the old file lacks the table
  int 轉入 = 0;
  int 拒絕列 = 0;
  int 拒絕值 = 0;
};

struct 轉檔報告 {
  std::vector<資料表結果> 表;
  int 新廠商代號 = 0;       // vendor rows given a suffix
  QString 設定值;           // the converted price factor, as text
  bool 重整帳款 = false;    // 廠商帳款 was rebuilt
  bool 新增admin = false;
  int 雜湊密碼 = 0;
  bool 有遺漏() const;
  // What was left behind, a line per table: "客戶資料: 2 筆資料被拒絕 …".
  QStringList 遺漏清單() const;
  // "資料轉檔完畢！", the safety copy `備份檔` when there is one, and, when
  // anything was left behind, the heading of 遺漏清單().
  QString 訊息(const QString& 備份檔 = QString()) const;
};

struct 預設資料 {
  QString 管理者密碼雜湊;  // for an "admin" the run has to add
  公司預設 公司;
  QString 今日;            // YYYMMDD
};

// The whole conversion on `c`, inside the caller's transaction. Throws
// db::Error or 轉檔失敗 on a failure that stops it.
轉檔報告 轉換資料庫(來源資料庫& 來源, db::Connection& c, 轉檔畫面& 畫面, const 預設資料& 預設);

// True when the signed-in user is the administrator; anyone else is told
// "你的權限無法使用該項功能!".
bool 可執行轉檔();

// A run of the conversion window, for the administrator alone: the old file
// opened and found a database of the program (else "此檔案不是本系統的資料庫,
// 未轉入任何資料!" and nothing changes), the current database for this
// program alone, the safety copy "YYYMMDD.mdb" in the home folder (numbered
// "-1", "-2" … beside an earlier copy of the day), the conversion in one
// transaction, then its closing message naming the safety copy, with what
// was left behind in a scrolling list (or the failure's, titled
// "資料庫轉檔錯誤"). True when the conversion was committed.
bool 資料庫轉檔(const QString& 來源路徑, 轉檔畫面& 畫面);

// The safety copy's first name for today.
QString 安全備份路徑();

}  // namespace qn::transfer
