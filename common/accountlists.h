#pragma once
// What the receivables lists and their payables twins share: the print
// procedure that reads a selection once and hands its rows to the layout,
// the text helpers of the lists, and the three layouts that differ only in
// their words (customer or vendor, received or paid):
//  - the monthly summary, one month a page group with its own page numbers;
//  - the billing months by state (settled, outstanding, all), party by
//    party, looking ahead in the very rows it prints;
//  - the notes list, the cheques of a span of dates with their sum.
// The layouts are built into a report::Report the subsystem's class owns.

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "common/accountliststore.h"
#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::common {

// ---- Text helpers of the lists -------------------------------------------------------------------

// A whole amount as the lists print it: halves away from zero, thousands separated.
QString 帳表金額(double v);
// "098" + "12" → "98年12月" (with 間隔 " ": "98 年 12 月").
QString 帳表年月(const QString& 年月, const QString& 間隔 = {});
// 新細明體 12 unless told otherwise.
report::Control& 帳表字型(report::Control& c, double size = 12, const QString& font = QStringLiteral("新細明體"));

// The heading's column titles, each centred and underlined over its width:
// LabelN and LineN from N = first.
struct 欄標題 {
  QString 標題;
  int 左;
  int 寬;
};
void 標題列(report::Section& s, const QList<欄標題>& 欄, int top, int underline, double size, int first = 10);

// A selection read once and printed from its rows as it is read: common::列印選取逐列.

// The company row's trimmed name into g公司名稱.
void 取得帳表公司名稱(db::Connection& c);

// ---- The monthly summary -----------------------------------------------------------------------------

struct 總表欄 {
  const char* 標題;  // nullptr: the column shares the heading before it
  const char* 欄位;
  int 左, 寬;
  bool 金額;
  report::Align 對齊;
  int 標題寬 = 0;  // the heading's width when it is not the column's
};
struct 每月總表設定 {
  QString 標題;        // "每月請款總表"
  QString 年月標題;    // "請款年月："
  QRect 標題框;        // the title's box
  範圍語法 選取;        // the layout's own statement
  QList<總表欄> 欄;
  QList<int> 合計左寬;  // left and width of the month's three sums (合計, 稅額, 總計)
  int 頁次左 = 0;
  int 線右 = 0;         // where the rules end
  report::Orientation 方向 = report::Orientation::Portrait;
  int 左邊界 = 400, 右邊界 = 400, 下邊界 = 1000;  // the top margin is 400
};
// A month a page group grouped on [請款年月], heading repeated on each of its
// pages and numbered from 1, a line a row, the month's sums, then a new page.
void 建立每月總表(report::Report& r, const 每月總表設定& s);

// ---- Billing months by state ------------------------------------------------------------------------

struct 帳齡用語 {
  QString 標題;      // "應收帳齡分析表"
  QString 對象;      // "客戶": the columns 客戶代號 (the array's column 1), 客戶簡稱
  QString 收付;      // "收": 應收金額, 已收金額, 未收金額, 未收總計
  QString 月標題;    // "請款月"
  QString 對象標題;  // "客　　戶"
  QString 狀態名;    // the heading's control with g報表選項: "lbl收款"
};
// The state's filter on the numeric unpaid column: "" for every month.
QString 帳齡狀態條件(const QString& 狀態, const QString& 已結, const QString& 未結, const QString& 欄);
// Party by party, month by month, from the rows handed over: code, name and
// phone on a party's first line, its unpaid sum on its last (the next of the
// same rows names another party), a rule after each party, the grand totals
// at the end; paid amounts and allowances of 0 print blank. Every run starts
// afresh (previous party, sums, page number).
void 建立帳齡分析表(report::Report& r, const 帳齡用語& w);

// ---- Notes ---------------------------------------------------------------------------------------------

struct 票據明細欄 {
  const char* 欄位;
  int 左, 寬;
  const char* 格式;
  report::Align 對齊;
};
struct 票據版面設定 {
  QString 標題;                // "應收票據明細表"
  QList<欄標題> 標題欄;
  QList<票據明細欄> 欄;
  QString 日期起名, 日期迄名;  // the heading's range fields
  QString 合計名;              // the sum of 支票金額
  int 合計左 = 5580;
  int 列印寬 = 10830;
  int 線右 = 10800;            // where the rules across the page end: under the last column's end
  int 左邊界 = 300, 右邊界 = 200;  // top 400, bottom 1000
  範圍語法 選取;               // the layout's own statement
  bool 頁次 = false;           // "頁　　次：" and a page counter, reset at each run
  std::function<QString()> 日期標題;  // the range label lbl日期
};
// One heading repeated on every page, a line a cheque, the sum of 支票金額.
void 建立票據明細表(report::Report& r, const 票據版面設定& s);

// The range caption `標題` of a criteria window follows its option row
// `選項`: option i shows 文字[i].
void 選項換標題(QLabel& 標題, std::span<QRadioButton* const> 選項, const QStringList& 文字);

}  // namespace qn::common
