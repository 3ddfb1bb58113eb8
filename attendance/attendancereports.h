#pragma once
// The seven printed layouts of the attendance records, each selecting its
// rows when it is made from g列印日期起 / g列印日期迄 (the record-date range)
// and g列印迄 (the beginning of an employee's code or name, "" for all), and
// printing g公司名稱 in its heading:
//   rpt加班明細表       overtime per employee, a new page and page count per employee
//   rpt每日加班確認單   overtime per pay date, a subtotal per employee, a column to sign
//   rpt請假明細表       every leave record by employee, pages counted over the run
//   rpt每日請假確認單   leave per pay date, a column to sign
//   rpt請假單           one leave request form per record on a half Letter sheet
//   rpt遲到明細表       lateness per employee, a new page and page count per employee
//   rpt每日遲到確認單   lateness per pay date, a subtotal per employee, a column to sign

#include <QString>

#include "attendance/attendancestore.h"
#include "platform/report/report.h"

namespace qn::attendance {

// Pages of one value of a group column: the first heading of a new value
// numbers 1, each further heading of the same value one more. A layout
// whose pages count over the whole run gives every heading the same value.
class 分組頁次 {
 public:
  void 重設() { 頁_ = 0, 值_.clear(); }
  int 下一頁(const QString& 值);

 private:
  QString 值_;
  int 頁_ = 0;
};

// The first line of a run of lines with one value (an employee, or an
// employee within a pay date): true for the run's first line, false for
// the lines after it, a continuation page's included.
class 首行規則 {
 public:
  void 重設() { 行_ = 0, 值_.clear(); }
  bool 首行(const QString& 值);

 private:
  QString 值_;
  int 行_ = 0;
};

// What the attendance layouts share: the selection, the run's set-up, the
// heading band (company, title, print date, page number, column headings),
// the page counter and the first-line rule.
class 出勤報表 : public report::Report {
 protected:
  struct 欄標題 {
    QString 文字;
    int 左;
    int 寬;
  };
  struct 表頭設定 {
    QString 標題;
    QRect 標題框;          // the title's box (標楷體 18)
    int 右界 = 10800;       // the company box and the dotted line end here
    QRect 頁次標籤, 頁次;  // empty: no page number
    QRect 日期標籤, 日期;  // empty: no print date
    QList<欄標題> 欄;       // at 1905, each underlined at 2265
    QString 分組欄;         // the pages count per value of it; "" over the run
  };
  struct 表頭 {
    report::Control* 公司 = nullptr;
    report::Control* 頁次 = nullptr;
    report::Control* 日期 = nullptr;
  };

  出勤報表(出勤種類 種類, 列印排序 排序, int 列印寬);
  // Builds the heading into `h` and fills it at every print.
  表頭 建立表頭(report::Section& h, const 表頭設定& s);
  // The code and name fields shown on the first line of each run of `鍵`.
  void 首行顯示(const QString& 鍵, std::initializer_list<report::Control*> 欄位);
  // The heading of a list per employee (pages counted per employee, the
  // print date), then 員工姓名： with the employee's code and name.
  void 建立員工表頭(report::Section& h, QRect 標題框, const QList<欄標題>& 欄);
  // The heading of a list per pay date (pages counted per pay date, the
  // print date), then 發薪日期： with the pay date.
  void 建立發薪日表頭(report::Section& h, const QList<欄標題>& 欄);
  // The employee's code and name on the first line of each employee within a pay date.
  void 首行顯示員工(report::Control& 代號, report::Control& 姓名);
  // Start and end times as "08：30" (nothing when both parts are empty).
  static QString 時間(const QString& 時, const QString& 分);

  分組頁次 頁次_;
  首行規則 首行_;
};

class rpt加班明細表 : public 出勤報表 { public: rpt加班明細表(); };
class rpt每日加班確認單 : public 出勤報表 { public: rpt每日加班確認單(); };
class rpt請假明細表 : public 出勤報表 { public: rpt請假明細表(); };
class rpt每日請假確認單 : public 出勤報表 { public: rpt每日請假確認單(); };
class rpt請假單 : public 出勤報表 { public: rpt請假單(); };
class rpt遲到明細表 : public 出勤報表 { public: rpt遲到明細表(); };
class rpt每日遲到確認單 : public 出勤報表 { public: rpt每日遲到確認單(); };

}  // namespace qn::attendance
