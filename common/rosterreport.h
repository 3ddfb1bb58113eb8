#pragma once
// The printed rosters of a master table, bound to the print panel's range
// (g列印起 / g列印迄, read when the layout is made):
//
//  - the list (名冊報表): one line per row under a heading that repeats on
//    every page (company name, title, print date, page counter, the column
//    headings each underlined), a line under every row, and after the last
//    row "合　　計：" with the number of rows and "件";
//  - the card (卡片報表): a page header with the company name, title, print
//    date and page number, then one block per row between two lines, with
//    captions and values in three columns; the creation date 建檔日期 prints
//    as "98 年 12 月 21 日".
//
// A layout of a window is the roster with its own positions, headings and
// columns (all in twips). Every place and size is a member of the layout;
// the defaults are those of the customer list and card, so a layout sets
// what differs:
//
//   class rpt廠商名冊資料表2 : public qn::common::名冊報表 {
//    public:
//     rpt廠商名冊資料表2() : 名冊報表(版面()) {}
//     static qn::common::名冊版面 版面();
//   };

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/report/report.h"

namespace qn::common {

// A list over a span of dates (receipts, registered invoices …): portrait
// with margins of 400 twips and 1000 below, and a heading that, each time
// it prints, counts the page from 1 and shows the company name, the span
// g列印日期起 … g列印日期迄 through "###/##/##" (0981001 prints 98/10/01,
// 9999999 prints 999/99/99) and the print date, in the heading's controls.
struct 區間頁首 {
  report::Control* 公司名稱 = nullptr;
  report::Control* 頁次 = nullptr;
  report::Control* 日期1 = nullptr;
  report::Control* 日期2 = nullptr;
  report::Control* 印表日期 = nullptr;
};
void 設定區間頁首(report::Report& 報表, report::Section& 頁首, const 區間頁首& 控制項);

// The creation date as a card prints it: "0981221" → "98 年 12 月 21 日";
// a part without digits counts as 0, so an empty date prints "0 年 0 月 0 日".
QString 建檔日期文字(const QString& 日期);

struct 名冊欄 {
  QString 標題;         // the heading, spaced as it prints
  int 左 = 0;           // heading and value stand at the same left edge
  int 寬 = 0;           // the heading's width (and its underline's)
  QString 欄位;         // the column printed below it
  int 欄寬 = 0;         // the value's width; 0: the heading's
  bool 置中 = false;    // the value centred
  QString 標題名;       // the heading's control; "": Label2, Label3 … by position
  QString 欄位名;       // the value's control; "": "txt" + 欄位
  double 標題字級 = 0;  // the heading's size in points; 0: the layout's 字級
  // The value prints as one line (a code at its full length); otherwise it
  // breaks into lines inside its box where it is too long for one.
  bool 單行 = false;
};

struct 名冊版面 {
  QString 報表標題;  // "廠商名冊資料表"
  QString 檔名;      // what a print to a file proposes; empty: the title
  QString 表格;      // "廠商資料"
  QString 代號欄;    // "廠商代號"
  int 列印寬度 = 0;
  report::Orientation 方向 = report::Orientation::Portrait;
  int 左邊界 = 400, 上邊界 = 400, 右邊界 = 400, 下邊界 = 1000;
  // Every text but the company name and the title is 新細明體 of this size.
  double 字級 = 10;

  // The heading (GroupHeader1, on every page).
  int 頁首高 = 2085;
  QRect 公司名稱, 標題;  // 標楷體 20 and 18, centred
  QRect 印表日期標籤, 印表日期;
  QString 印表日期標題 = QStringLiteral("印表日期：");  // "列表日期：" on some lists
  QString 印表日期標籤名 = QStringLiteral("Label9");
  QString 印表日期名 = QStringLiteral("txt列表日期");
  // The print date as it prints; empty: 取得今日日期斜線 (98/12/21).
  std::function<QString()> 印表日期文字;
  // The page counter; an empty 頁次 prints no page number.
  QRect 頁次標籤, 頁次;
  QString 頁次標籤名 = QStringLiteral("Label12");
  bool 標籤置中 = false;  // the date and page captions centred in their boxes
  // The dotted rule above the headings, the line under every row and the
  // dotted line under the total run from 線左 to 線右.
  int 點線頂 = 1710;
  int 線左 = 0, 線右 = 0;
  int 首欄標題頂 = 1780;  // the first heading
  int 欄標題頂 = 1785;    // the others
  int 欄標題高 = 270;
  int 底線頂 = 2070;      // the line under each heading
  QList<名冊欄> 欄;

  // A row (Detail): its values stand in the middle of the room between the
  // line above (the last row's, or the headings') and the row's own line,
  // 1.5 points clear of each, and 0.75 points inside their column on either
  // side, so values of neighbouring columns stay 1.5 points apart; a value
  // too long for one line there breaks into two in a smaller size (report.h,
  // Control::fit).
  int 明細高 = 375;
  int 明細線頂 = 360;

  // The total (GroupFooter1).
  int 合計高 = 435;
  QRect 合計標籤, 筆數, 件;
  QString 合計標籤名 = QStringLiteral("Label10");
  QString 件名 = QStringLiteral("Label11");
  QLine 合計線;  // the dotted line under the total; null: 線左 to 線右 at 360
};

// The lists in 新細明體 12 under a 2280-high heading (pick lists, bank
// accounts, item names, invoices): rows 465 high, the captions of the date
// and the page centred, the lines from `左` to 10800, the total 90 below the
// last row. A layout then sets its title, table, places and columns.
名冊版面 十二點清單(int 左);

class 名冊報表 : public report::Report {
 public:
  explicit 名冊報表(const 名冊版面& v);

 protected:
  // Places the value `名稱` of a row across `左` … `左 + 寬` (a value standing
  // apart from its heading), inside that room as every value stands in its column.
  void 值位置(const QString& 名稱, int 左, int 寬);

 private:
  report::Control* txt公司名稱;
  report::Control* txt列表日期;
  report::Control* txt頁次 = nullptr;
  report::Control* txt筆數;
  QString 列表日期;
  int 頁數 = 0;
  double 筆數 = 0;
};

// Sizes below the cards' 11 points where a text is wider than its box in the
// stand-in font (AR PL UMing TW sets every half-width character, blanks too,
// at half a point-size, wider than the forms' own font) and the box cannot
// widen: the value follows the caption at once, the date box ends at the
// block's right-hand rule. Each is the largest quarter point that fits.
inline constexpr double k疏排標題字級 = 9.75;  // "負  責  人：", "聯  絡  人：", "結  帳  日：": 1320 twips at 11 points
inline constexpr double k半形標題字級 = 10.5;  // "電話 (一)：", " E - MAIL：": 1210 twips at 11 points
inline constexpr double k建檔日期字級 = 10;    // "114 年 12 月 31 日": 1980 twips at 11 points, box 1800
// At these sizes the spaced captions take 1170 twips and the date 1800, a
// little more at a printer's resolution: their boxes begin this much further left.
inline constexpr int k卡片左伸 = 45;

struct 卡片項目 {
  int 頂 = 0;
  int 標題左 = 0;       // 270, 3780 or 7740; the value stands 1170 further right
  QString 標題;         // empty: a value without a caption
  QString 欄位;
  int 寬 = 0;           // the value's width
  bool 置中 = false;
  bool 隱藏 = false;    // on the card but never printed
  double 標題字級 = 11; // 新細明體, points
  double 字級 = 11;
  // A caption or a value that needs a little more room than its box (at a
  // printer's resolution) begins this much further left: the caption into
  // the space before it, the value into its caption's spare room.
  int 標題左伸 = 0;
  int 值左伸 = 0;
};

struct 卡片版面 {
  QString 報表標題;  // "廠商名冊資料表"
  QString 檔名;      // what a print to a file proposes; empty: the title + "(詳細報表)"
  QString 表格;
  QString 代號欄;
  int 列印寬度 = 0;
  int 左邊界 = 400, 上邊界 = 400, 右邊界 = 400, 下邊界 = 300;
  // The page header.
  int 頁首高 = 1650;
  QRect 公司名稱{270, 0, 10440, 540};  // 標楷體 20, centred
  QRect 標題;                          // 標楷體 18, centred
  QRect 印表日期標籤{270, 1350, 1170, 270};
  QRect 印表日期{1440, 1350, 1350, 270};
  QRect 頁次標籤{7740, 1350, 1170, 270};
  QRect 頁次{8910, 1350, 720, 270};
  double 頁首字級 = 11;
  // One block per row between two lines, captions 1170 wide.
  int 明細高 = 3195;
  int 線左 = 180, 線右 = 10710, 下線頂 = 3150;
  int 標題寬 = 1170, 項目高 = 270;
  QList<卡片項目> 項目;
  // Captions that follow a value ("%" after the tax rate).
  QList<std::pair<QString, QRect>> 附註;
  // Captions and values print as one line, whole; otherwise each breaks
  // into lines inside its box.
  bool 單行 = false;
};

class 卡片報表 : public report::Report {
 public:
  explicit 卡片報表(const 卡片版面& v);

 private:
  report::Control* txt公司名稱;
  report::Control* txt列表日期;
  report::Control* txt建檔日期 = nullptr;
};

}  // namespace qn::common
