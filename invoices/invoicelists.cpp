/*
 * Prints the invoice list in two orders, by invoice number or by customer, with the flag 依單號
 * choosing between them in the layout, the query and the window alike. The window's criteria put
 * their ranges into global report variables; 發票清單語法 turns these into the statement, and the report
 * binds it and sums the amounts row by row. The variables must therefore be filled before a report
 * is constructed, and must stay unchanged until its header, which reads the dates again, has
 * printed.
 */
#include "invoices/invoicelists.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "core/general.h"
#include "core/globals.h"
#include "customers/customercriteria.h"
#include "invoices/invoicestore.h"
#include "invoices/rules.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"

namespace qn::invoices {

using qn::common::名冊版面;
using qn::report::Control;

namespace {

// Starts from the shared twelve-point list and overrides what differs here. The fields named in 欄位
// later turn up in the detail section as controls with "txt" in front, such as "txt合計", and the
// report's constructor looks them up by that name.
名冊版面 清單版面(bool 依單號) {
  名冊版面 v = qn::common::十二點清單(90);
  v.報表標題 = 依單號 ? QStringLiteral("依單號排發票明細表") : QStringLiteral("依客戶排發票明細表");
  v.表格 = QStringLiteral("發票列印作業");
  v.代號欄 = QStringLiteral("發票號碼");
  v.列印寬度 = 10815;
  v.左邊界 = 400, v.上邊界 = 400, v.右邊界 = 200, v.下邊界 = 1000;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {3600, 540, 3690, 540};
  v.印表日期標籤 = {8460, 1425, 1260, 360};
  v.印表日期 = {9720, 1425, 1080, 360};
  v.頁次標籤 = {8460, 1080, 1260, 360};
  v.頁次 = {9720, 1080, 810, 360};
  // Only the first four columns change place. Each begins 45 after the end of the one before: by
  // number 90 + 1530 + 45 = 1665, then 2790 and 3915; by customer 1665, 3240 and 4365. Both orders
  // end so that the fixed column 合計 can begin at 5490 (3915 + 1530 + 45, or 4365 + 1080 + 45).
  const int 客戶左 = 依單號 ? 3915 : 90, 號碼左 = 依單號 ? 90 : 1665, 日期左 = 依單號 ? 1665 : 3240,
            月份左 = 依單號 ? 2790 : 4365;
  QList<qn::common::名冊欄> 欄 = {
      {.標題 = "客　戶", .左 = 客戶左, .寬 = 1530, .欄位 = "客戶簡稱", .置中 = false, .標題名 = "Label21"},
      {.標題 = "發票號碼", .左 = 號碼左, .寬 = 1530, .欄位 = "發票號碼", .置中 = false, .標題名 = "Label22"},
      {.標題 = "建檔日期", .左 = 日期左, .寬 = 1080, .欄位 = "建檔日期", .置中 = true, .標題名 = "Label23"},
      {.標題 = "發票月份", .左 = 月份左, .寬 = 1080, .欄位 = "發票月份", .置中 = true, .標題名 = "Label24"},
      {.標題 = "合　計", .左 = 5490, .寬 = 1260, .欄位 = "合計", .置中 = false, .標題名 = "Label25"},
      {.標題 = "稅　額", .左 = 6795, .寬 = 1170, .欄位 = "稅額", .置中 = false, .標題名 = "Label26"},
      {.標題 = "總　計", .左 = 8010, .寬 = 1260, .欄位 = "總計", .置中 = false, .標題名 = "Label27"},
      {.標題 = "課稅別", .左 = 9315, .寬 = 810, .欄位 = "課稅別", .置中 = true, .標題名 = "Label28"},
      {.標題 = "作廢", .左 = 10170, .寬 = 630, .欄位 = "作廢", .置中 = true, .標題名 = "Label29"},
  };
  // The list by number leads with the number, date and period.
  if (依單號) std::swap(欄[0], 欄[1]), std::swap(欄[1], 欄[2]), std::swap(欄[2], 欄[3]);
  // For the list by number the three swaps have carried the customer from first to fourth place,
  // giving number, date, period, customer, so the order of the entries agrees with their left
  // positions.
  v.欄 = 欄;
  v.合計高 = 615;
  v.筆數 = {1350, 90, 810, 360};
  v.件 = {2160, 90, 360, 360};
  v.合計線 = {90, 540, 10800, 540};
  return v;
}

// Whole amounts with thousands separators, 12345 as "12,345"; shared by the rows and the sums so
// that both read alike.
const QString k金額格式 = QStringLiteral("#,##0");

}  // namespace

// Reads the global ranges at the moment of the call. A print run calls it in 列印資料 and again in the
// report's constructor, so both get the same statement only while the variables and the two flags
// stay the same.
qn::common::範圍語法 發票清單語法(bool 依單號, bool 作廢要列印) {
  return 發票清單查詢語法(依單號, 作廢要列印, g列印日期起, g列印日期迄, g列印起2, g列印迄2, g列印起, g列印迄);
}

// Adds the date range and the three sums to the shared list. Each handler set below keeps the one
// already there and calls it, so the shared list's own work goes on.
發票清單報表::發票清單報表(bool 依單號, bool 作廢要列印) : 名冊報表(清單版面(依單號)) {
  const qn::common::範圍語法 q = 發票清單語法(依單號, 作廢要列印);
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);
  qn::report::Group g = group(1);
  const auto 明細體 = [](Control& c, double size = 12) -> Control& { return c.setFont(QStringLiteral("新細明體"), size); };
  明細體(g.header.addLabel("Label5", "建檔日期：", {90, 1425, 1260, 360}));
  // The dates print on one line: the widened end of an empty to-date (ten
  // "9") runs a little past its box into the free space on its right.
  Control& 日期1 = 明細體(g.header.addField("txt日期1", {1350, 1425, 1080, 360})).center().setWordWrap(false);
  明細體(g.header.addLabel("Label9", "～", {2430, 1425, 360, 360}));
  Control& 日期2 = 明細體(g.header.addField("txt日期2", {2790, 1425, 1080, 360})).center().setWordWrap(false);
  for (const char* f : {"txt合計", "txt稅額", "txt總計"}) detail().control(f).setFormat(k金額格式).right();
  Control* 合計[3];
  // The same left edges and widths as the columns 合計, 稅額 and 總計 in 清單版面, so that each sum stands
  // under its column; a change there has to be made here too.
  const int 左[] = {5490, 6795, 8010}, 寬[] = {1260, 1170, 1260};
  const char* 名[] = {"txt合計1", "txt稅額1", "txt總計1"};
  for (int i = 0; i < 3; ++i) 合計[i] = &明細體(g.footer.addField(名[i], {左[i], 90, 寬[i], 360}), 14).right();

  // The sums are cleared at each start, otherwise a second run of the same report object would add
  // to the first one's figures.
  onReportStart = [this, start = onReportStart] {
    start();
    合計_ = 稅額_ = 總計_ = 0;
  };
  g.header.onFormat = [&日期1, &日期2, format = g.header.onFormat] {
    format();
    日期1.text = g列印日期起;
    日期2.text = g列印日期迄;
  };
  // A voided invoice prints its amounts and "Y" but stays out of the sums.
  detail().onFormat = [this, count = detail().onFormat] {
    Control& 作廢 = detail().control("txt作廢");
    if (value(QStringLiteral("作廢")).trimmed() == QStringLiteral("Y")) {
      作廢.text = QStringLiteral("Y");
    } else {
      // The same control serves row after row, so the "Y" of a voided invoice has to be cleared
      // for the next one. With rows of 1,000, 500 (voided) and 200 the sum becomes 1,200.
      作廢.text.clear();
      合計_ += qn::db::val(value(QStringLiteral("合計")));
      稅額_ += qn::db::val(value(QStringLiteral("稅額")));
      總計_ += qn::db::val(value(QStringLiteral("總計")));
    }
    count();
  };
  // 合計 is captured by value, which copies the three control pointers; the local array is gone when
  // the footer is formatted. The order of sums must match that of the pointers.
  g.footer.onFormat = [this, 合計, format = g.footer.onFormat] {
    format();
    const double sums[] = {合計_, 稅額_, 總計_};
    for (int i = 0; i < 3; ++i) 合計[i]->text = qn::report::formatValue(qn::db::numberText(sums[i]), k金額格式);
  };
}

// ---- The windows -------------------------------------------------------------------------------

namespace {

// Describes the boxes and where their values go. The variables named here are the ones 發票清單語法
// reads, so a pair changed in one place must be changed in the other.
qn::common::ReportCriteriaWindow::Settings 清單視窗設定(bool 依單號) {
  using qn::common::條件種類;
  using qn::common::綁定成員;
  using qn::common::預設值;
  using W = 發票清單視窗;
  qn::common::ReportCriteriaWindow::Settings s;
  s.name = 依單號 ? QStringLiteral("frm依單號排發票明細") : QStringLiteral("frm依客戶排發票明細");
  s.caption = 依單號 ? QStringLiteral("依單號排發票明細") : QStringLiteral("依客戶排發票明細");
  s.離開提示 = QStringLiteral("離開(ESC)");
  // The entry dates in their stored form ("098-12-01"), not checked; an
  // empty to-date widened to ten "9".
  s.criteria << qn::common::條件{.種類 = 條件種類::文字範圍,
                                  .名稱 = {QStringLiteral("txt建檔日期_起"), QStringLiteral("txt建檔日期_末")},
                                  .標題 = QStringLiteral("建檔日期:"),
                                  .預設起 = 預設值::本月首日,
                                  .預設迄 = 預設值::本月月底,
                                  .變數起 = &g列印日期起,
                                  .變數迄 = &g列印日期迄,
                                  .輸入規則 = 欄位規則{.字元上限 = 9},
                                  .空白迄值 = QString(10, QLatin1Char('9')),
                                  .橫線日期 = true,
                                  .綁定 = {綁定成員(&W::txt建檔日期_起), 綁定成員(&W::txt建檔日期_末)}};
  // The number range has the second pair of variables because the customer range below uses the
  // first; the list by customer has no such boxes.
  if (依單號)
    s.criteria << qn::common::條件{.種類 = 條件種類::代號範圍,
                                    .名稱 = {QStringLiteral("txt發票號碼_起"), QStringLiteral("txt發票號碼_末")},
                                    .標題 = QStringLiteral("發票號碼:"),
                                    .上限 = 10,
                                    .預設起 = 預設值::無,
                                    .預設迄 = 預設值::最大,
                                    .變數起 = &g列印起2,
                                    .變數迄 = &g列印迄2,
                                    .先填預設 = true,
                                    .綁定 = {綁定成員(&W::txt發票號碼_起), 綁定成員(&W::txt發票號碼_末)}};
  s.criteria << qn::common::條件{.種類 = 條件種類::代號範圍,
                                  .名稱 = {QStringLiteral("txt客戶代號(0)"), QStringLiteral("txt客戶代號(1)")},
                                  .標籤 = {QStringLiteral("lbl客戶簡稱(0)"), QStringLiteral("lbl客戶簡稱(1)")},
                                  .標題 = QStringLiteral("客　　戶:"),
                                  .上限 = 10,
                                  .主檔 = &qn::customers::客戶主檔(),
                                  .變數起 = &g列印起,
                                  .變數迄 = &g列印迄,
                                  .綁定 = qn::common::綁定陣列(&W::txt客戶代號),
                                  .綁定標籤 = qn::common::綁定陣列(&W::lbl客戶簡稱)};
  // Voided invoices are listed too when ticked: at first in the list by number only.
  s.criteria << qn::common::條件{.種類 = 條件種類::勾選,
                                  .名稱 = {QStringLiteral("chk作廢要列印")},
                                  .預設起 = 依單號 ? 預設值::勾選 : 預設值::無,
                                  .選項 = {QStringLiteral("作廢要列印")},
                                  .先填預設 = true,
                                  .綁定 = {綁定成員(&W::chk作廢要列印)}};
  return s;
}

}  // namespace

// The bindings are pointers to members of this class, so they are filled in this constructor's
// body, once the base part exists. 列印資料 relies on it when it reads chk作廢要列印.
發票清單視窗::發票清單視窗(bool 依單號, QWidget* parent)
    : ReportCriteriaWindow(清單視窗設定(依單號), parent), 依單號_(依單號) {
  綁定條件();
}

// The ranges are resolved and in the report variables; the list's statement
// and layout read the void option.
void 發票清單視窗::列印資料(bool 預覽) {
  // Both flags are copied into locals so that the statement and the report made by the lambda use
  // the same values, without the lambda holding on to the window.
  const bool 作廢 = chk作廢要列印->isChecked();
  const bool 依單號 = 依單號_;
  qn::common::列印選取資料(
      發票清單語法(依單號, 作廢),
      [依單號, 作廢]() -> std::unique_ptr<qn::report::Report> {
        if (依單號) return std::make_unique<rpt依單號排發票明細>(作廢);
        return std::make_unique<rpt依客戶排發票明細>(作廢);
      },
      預覽);
}


// Both lists as printed with the voided invoices.
QN_REGISTER_LAYOUTS(發票清單, {{"rpt依客戶排發票明細", [] { return std::unique_ptr<report::Report>(std::make_unique<rpt依客戶排發票明細>(true)); }},
                              {"rpt依單號排發票明細", [] { return std::unique_ptr<report::Report>(std::make_unique<rpt依單號排發票明細>(true)); }}});
}  // namespace qn::invoices
