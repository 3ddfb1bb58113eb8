#pragma once
// The lists of the pick-list and bank windows, bound to 片語資料 and 銀行資料.
// Each reads g連線字串, g列印起, g列印迄 and g公司名稱 when it is created:
// g列印起 "-8" prints the one entry whose code is g列印迄, "-9" every entry,
// anything else the codes from g列印起 to g列印迄, both included; always in
// code order.

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

#include "platform/report/report.h"

namespace qn::picklists {

// The shape both lists share: portrait on the default paper, margins left
// 400, top 400, right 400, bottom 1000; a heading on every page (company,
// title, print date, the column captions underlined), one line a row with a
// rule under it, and the count of rows after the last.
class 名冊報表 : public qn::report::Report {
 protected:
  struct 欄 {
    QString 標籤;      // the caption's control
    QString 標題文字;  // the caption
    QString 欄位;      // the row's control
    QString 資料欄;    // its column
    int 左 = 0;
    int 寬 = 0;
  };
  struct 設定 {
    QString 標題;
    int 印寬 = 0;
    QString 表格, 代號欄;
    int 左 = 0;            // left edge of the heading's date, the captions and the total
    QRect 公司框, 標題框;
    int 日期寬 = 0, 日期高 = 0;
    int 組尾高 = 0;
    QLine 組尾線;
    QList<欄> 欄位;
    std::function<QString()> 印表日期;
  };
  explicit 名冊報表(const 設定& s);

  qn::report::Section* 頁首;  // GroupHeader1, the heading of every page

 private:
  qn::report::Control* txt筆數;
  double 筆數 = 0;
};

// 片語名冊資料表: category, code, text and remark of each entry, pages numbered.
class rpt片語名冊資料表 : public 名冊報表 {
 public:
  rpt片語名冊資料表();

 private:
  int 頁數 = 0;
};

// 銀行名冊資料表: code, name, account number, balance and kind of each account.
class rpt銀行名冊資料表 : public 名冊報表 {
 public:
  rpt銀行名冊資料表();
};

}  // namespace qn::picklists
