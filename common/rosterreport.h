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
// columns (all in twips):
//
//   class rpt廠商名冊資料表2 : public qn::common::名冊報表 {
//    public:
//     rpt廠商名冊資料表2() : 名冊報表(版面()) {}
//     static qn::common::名冊版面 版面();
//   };

#include <QList>
#include <QRect>
#include <QString>

#include "platform/report/report.h"

namespace qn::common {

// The creation date as a card prints it: "0981221" → "98 年 12 月 21 日";
// a part without digits counts as 0, so an empty date prints "0 年 0 月 0 日".
QString 建檔日期文字(const QString& 日期);

struct 名冊欄 {
  QString 標題;        // the heading, spaced as it prints
  int 左 = 0;          // heading and value stand at the same left edge
  int 寬 = 0;          // the heading's width (and its underline's)
  QString 欄位;        // the column printed below it
  int 欄寬 = 0;        // the value's width; 0: the heading's
  bool 置中 = false;   // the value centred
};

struct 名冊版面 {
  QString 報表標題;  // "廠商名冊資料表"
  QString 表格;      // "廠商資料"
  QString 代號欄;    // "廠商代號"
  int 列印寬度 = 0;
  report::Orientation 方向 = report::Orientation::Portrait;
  int 左邊界 = 0, 上邊界 = 0, 右邊界 = 0, 下邊界 = 0;
  // The heading (GroupHeader1, 2085 high, on every page).
  QRect 公司名稱, 標題, 印表日期標籤, 印表日期, 頁次標籤, 頁次;
  // The dotted rule at 1710, the line under every row and the dotted line
  // under the total run from 線左 to 線右.
  int 線左 = 0, 線右 = 0;
  int 欄標題頂 = 1785;
  int 首欄標題頂 = 1780;
  QList<名冊欄> 欄;
  // The total (GroupFooter1).
  int 合計高 = 435;
  QRect 合計標籤, 筆數, 件;
};

class 名冊報表 : public report::Report {
 public:
  explicit 名冊報表(const 名冊版面& v);

 private:
  report::Control* txt公司名稱;
  report::Control* txt列表日期;
  report::Control* txt頁次;
  report::Control* txt筆數;
  int 頁數 = 0;
  double 筆數 = 0;
};

struct 卡片項目 {
  int 頂 = 0;
  int 標題左 = 0;      // 270, 3780 or 7740; the value stands 1170 further right
  QString 標題;        // empty: a value without a caption
  QString 欄位;
  int 寬 = 0;          // the value's width
  bool 置中 = false;
  bool 隱藏 = false;   // on the card but never printed
};

struct 卡片版面 {
  QString 報表標題;  // "廠商名冊資料表"
  QString 表格;
  QString 代號欄;
  int 列印寬度 = 0;
  int 左邊界 = 0, 上邊界 = 0, 右邊界 = 0, 下邊界 = 0;
  QRect 標題;        // the title's place in the page header
  QList<卡片項目> 項目;
  // Captions that follow a value ("%" after the tax rate).
  QList<std::pair<QString, QRect>> 附註;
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
