#pragma once
// The array-fed document printout: documents that print a fixed number of
// lines a page on a form (delivery notes, invoices, quotations, vouchers).
//
// The print procedure copies the lines of the chosen documents into its print
// work table, each document padded with blank rows to whole pages, reads them
// back through the saved query over that table (the document's header joined
// to every row) and hands the rows to the layout as one array, indexed by
// column, then row. The layout prints one detail line per row, N lines a
// page, and fills each page's header from that page's rows, so every page
// holds the lines of one document only.
//
// The work table keeps each workstation's rows apart by its column [工作站]
// (取得登入識別碼()): a print replaces and reads this workstation's rows only,
// so two workstations printing at once each get their own documents.
//
//   陣列列印設定 s{.工作表 = "送貨明細報表", .單號欄 = "送貨單號",
//                  .明細欄 = {"訂單單號", …}, .明細語法 = 送貨明細語法(明細欄),
//                  .查詢 = "送貨單查詢", .每頁行數 = 5};
//   列印陣列資料(s, 列印範圍語法("送貨資料", "送貨單號", g列印起, g列印迄, "[送貨單號]"),
//                [](db::Connection& c) { 取得公司抬頭(c, true); },
//                [] { return std::make_unique<rpt送貨單_xp>(); }, 預覽);

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/printpanel.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

namespace qn::common {

// The blank rows that fill a document of `列數` lines to whole pages of
// `每頁行數` lines; a document without lines takes one empty page.
int 補足列數(int 列數, int 每頁行數);

struct 陣列列印設定 {
  QString 工作表;   // the print work table, with its column [工作站]
  QString 單號欄;   // the document's number, in the work table and in the query
  QString 序欄 = QStringLiteral("序");
  QStringList 明細欄;  // the line columns the work table copies, in its own names
  // One document's lines: the values of 明細欄 in that order, in the lines'
  // stored order; its one parameter is the document's number.
  QString 明細語法;
  QString 查詢;     // the saved query over the work table, with [工作站]
  int 每頁行數 = 5;
  // Run once for each chosen document, with its number as the one parameter,
  // in the transaction that fills the work table (a document marked printed:
  // "UPDATE [發票列印作業] SET [列印] = 'Y' WHERE [發票號碼] = ?"); empty: none.
  QString 標記語法;
  // What the clerk is told (title "訊息") when the print array holds no row.
  QString 無資料訊息 = QStringLiteral("資料庫中沒有符合條件的資料!");
};

// Replaces this workstation's rows of the work table, in one transaction,
// with the lines of the documents `文件` selects (their numbers, first
// column, in order): each line copied as trimmed text with 序 1 … n, then
// the blank rows that fill the document's last page (序 going on); each
// document's 標記語法 runs in the same transaction. Then
// reads this workstation's rows back through the saved query, ordered by the
// document's number and 序: the print array. Throws db::Error.
db::RecordArray 建立列印陣列(db::Connection& c, const 陣列列印設定& s, const 範圍語法& 文件);

// A layout fed by the print array: one detail line per row, `每頁行數` lines
// a page, a page break after each page's last line but none after the run's
// last line. The detail is `行高` high, and `末行高` on a page's last line,
// whose lower part (controls at or below `行高`) carries the document's
// closing block. A run without an array prints one line with nothing in it.
class 陣列報表 : public report::Report {
 public:
  陣列報表(int 每頁行數, int 行高, int 末行高);
  int 每頁行數() const { return 每頁行數_; }
  // The array row being laid out (0 the first).
  int 目前列() const { return recordIndex(); }

 protected:
  // Fills the header's and the detail's fields from array row `列`; the
  // header takes every row's values, so each page shows its own document.
  virtual void 填入資料列(int 列) = 0;

 private:
  int 每頁行數_;
  int 行高_;
  int 末行高_;
};

// The print procedure: with the hourglass, 建立列印陣列; when it holds no
// row 無資料訊息 (title "訊息") and nothing prints; else the heading
// `讀取抬頭` reads, then the layout `建立` makes is handed the array and
// previewed modally or printed after the printer dialog. Any failure is
// shown under "印表錯誤". True once the chosen documents were marked and
// copied (the marks stand whatever follows: a cancelled printer dialog, a
// print that failed), so that the caller's screen says what is stored.
bool 列印陣列資料(const 陣列列印設定& s, const 範圍語法& 文件, const std::function<void(db::Connection&)>& 讀取抬頭,
                  const std::function<std::unique_ptr<陣列報表>()>& 建立, bool 預覽);

}  // namespace qn::common
