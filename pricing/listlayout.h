#pragma once
// The shape the production lists share: one group without a group column
// whose header repeats at the top of every page (company name, title, page
// counter, print date, the date range of the selection, a dotted rule, the
// column headings each underlined), one line per row with a solid rule under
// it, and after the last row "合　　計：" with the number of rows and "件"
// (and, where a list has them, the totals) above a dotted rule. Every place
// is in twips; a layout states its own.
//
//   清單版面 v;
//   v.標題 = "訂單一覽表";
//   v.欄 = {{"訂單單號", "txt訂單單號", "訂單單號", 90, 990, Align::Center}, …};
//   清單報表 r(v, 語法.sql, 語法.params);
//
// The heading's date range prints g列印日期起 and g列印日期迄 through the
// layout's mask ("###/##/##" for dates, "###/##" for billing months).

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "platform/report/report.h"

namespace qn::pricing {

struct 清單欄 {
  QString 標題;       // the heading as it prints ("品　　　　　　名")
  QString 名稱;       // the value's control ("txt品名")
  QString 資料欄;     // the column it prints; empty: set by the layout's code
  int 左 = 0;
  int 寬 = 0;         // heading, underline and value share left edge and width
  report::Align 對齊 = report::Align::Left;
  QString 格式;       // output format of the value ("###/##/##", "#,##0")
  int 值左 = 0;       // the value's own left edge and width where they differ
  int 值寬 = 0;       // from the heading's; 0: the heading's
  // The value's size in points where the stand-in font would make it wider
  // than its box; 0: the layout's.
  double 字級 = 0;
};

struct 清單版面 {
  QString 標題;          // "完工明細表"
  int 列印寬度 = 0;
  int 左邊界 = 400, 上邊界 = 400, 右邊界 = 400, 下邊界 = 1000;
  double 頁首字級 = 11;  // page, print date and date range (新細明體)
  double 欄標題字級 = 11;
  double 明細字級 = 11;

  // The heading (GroupHeader1, on every page).
  int 頁首高 = 2175;
  QRect 公司名稱{90, 0, 10710, 540};   // 標楷體 20, centred
  QRect 標題位置{3960, 540, 2970, 540};  // 標楷體 18, centred
  // The page counter; a null rectangle: the list has none.
  QRect 頁次標籤{8910, 1230, 1080, 270}, 頁次{9900, 1230, 900, 270};
  // A print date of a three-digit year at 10 points takes a little over 900
  // twips at a printer's resolution: its box reaches 45 under the caption's colon.
  QRect 印表日期標籤{8910, 1485, 1080, 270}, 印表日期{9855, 1485, 945, 270};
  QString 印表日期標籤名 = QStringLiteral("Label9");
  QString 印表日期名 = QStringLiteral("txt印表日期");
  QString 日期標題 = QStringLiteral("訂單日期：");
  QString 日期標籤名 = QStringLiteral("Label20");
  QString 至名 = QStringLiteral("Label21");
  QRect 日期標籤{90, 1485, 1080, 270}, 日期1{1080, 1485, 810, 270}, 至{1890, 1485, 270, 270},
      日期2{2160, 1485, 810, 270};
  QString 日期格式 = QStringLiteral("###/##/##");
  int 點線頂 = 1800;
  int 線左 = 90, 線右 = 10800;
  int 欄標題頂 = 1860, 欄標題高 = 270, 底線頂 = 2160;
  QList<清單欄> 欄;

  // A row (Detail): its values stand in the middle of the room between the
  // line above (the last row's, or the headings') and the row's own line,
  // 1.5 points clear of each, and 0.75 points inside their column on either
  // side, so values of neighbouring columns stay 1.5 points apart.
  int 明細高 = 420;
  int 明細線頂 = 405;

  // After the last row (GroupFooter1).
  int 合計高 = 510;
  double 合計字級 = 11;
  QString 合計標籤名 = QStringLiteral("Label22");
  // The row count; a null 筆數: the footer has none.
  QRect 合計標籤{90, 90, 1080, 270}, 筆數{1080, 90, 720, 270}, 件{1800, 90, 360, 270};
  QLine 合計線{90, 450, 10800, 450};  // dotted
  QLine 合計上線;                      // a dotted line above the total too; null: none
};

class 清單報表 : public report::Report {
 public:
  清單報表(const 清單版面& v, const QString& sql, const db::Params& params);

 protected:
  // A total after the last row, right-aligned: the sum of the numeric values
  // of the column `資料欄` over the rows (an empty or non-numeric value counts
  // 0), printed as `格式` gives it.
  report::Control& 加入合計(const QString& 名稱, const QRect& 位置, double 字級, const QString& 資料欄,
                           std::function<QString(double)> 格式);
  // What a layout adds to each row's Format (after the row counter rose and
  // the totals took the row).
  std::function<void()> 明細格式;
  report::Section& 表尾() { return *表尾_; }
  int 筆數() const { return 筆數_; }

 private:
  report::Section* 表尾_;
  report::Control* txt公司名稱;
  report::Control* txt頁次 = nullptr;
  report::Control* txt印表日期;
  report::Control* txt日期1;
  report::Control* txt日期2;
  report::Control* txt筆數 = nullptr;
  int 頁數_ = 0;
  int 筆數_ = 0;
  struct 合計 {
    report::Control* 欄位;
    QString 資料欄;
    std::function<QString(double)> 格式;
    double 值 = 0;
  };
  std::vector<合計> 合計_;
};

// A LIKE pattern that finds the text anywhere in a column, the text taken
// literally (statements write `LIKE ? ESCAPE '\'`).
QString 包含(const QString& text);

}  // namespace qn::pricing
