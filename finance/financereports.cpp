// The layouts of the two lists of other income, the memo list, the notice and the cash forecast.
#include "finance/financereports.h"

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "finance/entrystore.h"
#include "finance/forecaststore.h"
#include "finance/memostore.h"
#include "platform/report/layouts.h"

namespace qn::finance {

using qn::common::名冊版面;
using qn::report::Control;
using qn::report::LineStyle;

namespace {
// Body text and labels are set in this face; k標楷體 below serves company names and titles.
const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");

// The summary of a memo prints with its line breaks, wrapped inside its box.
void 顯示摘要(Control& 摘要) { 摘要.text = 顯示換行(摘要.text); }
}  // namespace

// ── The list by date ──

名冊版面 rpt其他收支明細表::版面() {
  // The boxes follow one grid beginning at 270. A label and its value touch: the page label starts
  // at 8914 and is 1276 wide, so its number starts at 10190.
  名冊版面 v = qn::common::十二點清單(270);
  v.報表標題 = QStringLiteral("其他收支明細表");
  v.表格 = QStringLiteral("其他收支資料");
  v.代號欄 = QStringLiteral("單號");
  v.列印寬度 = 11130;
  v.左邊界 = 200, v.上邊界 = 400, v.右邊界 = 100, v.下邊界 = 1000;
  v.公司名稱 = {270, 0, 10800, 540};
  v.標題 = {4140, 540, 3060, 540};
  v.印表日期標籤 = {268, 1425, 1276, 360};
  v.印表日期 = {1544, 1425, 1170, 360};  // a date of a three-digit year whole
  v.頁次標籤 = {8914, 1425, 1276, 360};
  v.頁次 = {10190, 1425, 708, 360};
  v.線右 = 11040;
  v.底線頂 = 2270;
  // Columns stand 90 apart: 單號 ends at 270 + 1620 = 1890 and 日期 starts at 1980. Widening one means
  // moving those to its right, and also the value positions and the total in the constructor,
  // which repeat these numbers by hand.
  v.欄 = {
      {.標題 = "單　　號", .左 = 270, .寬 = 1620, .欄位 = "單號", .單行 = true},
      {.標題 = "日　　期", .左 = 1980, .寬 = 1170, .欄位 = "日期", .單行 = true},
      {.標題 = "內　　　　　　　　容", .左 = 3240, .寬 = 3510, .欄位 = "內容"},
      {.標題 = "收　支　金　額", .左 = 6840, .寬 = 1800, .欄位 = "收支金額"},
      {.標題 = "備　　　　　　註", .左 = 8730, .寬 = 2250, .欄位 = "備註"},
  };
  v.合計高 = 540;
  v.合計標籤 = {270, 60, 1260, 360};
  v.筆數 = {1530, 60, 630, 360};
  v.件 = {2160, 60, 360, 360};
  v.合計線 = QLine(270, 450, 11040, 450);
  return v;
}

// 版面() is static because the base class needs the finished layout before this object exists. The
// body then adjusts controls made from it, found by "txt" plus the column's 欄位, so a field renamed
// there must be renamed here.
rpt其他收支明細表::rpt其他收支明細表() : 名冊報表(版面()) {
  // The range is taken from the globals while the layout is built, so both must be set before
  // construction; a later change does not reach this query.
  const qn::common::範圍語法 q = 其他收支明細語法(g列印日期起, g列印日期迄);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  report::Section& d = detail();
  // The values stand a little right of their headings.
  值位置(QStringLiteral("txt單號"), 360, 1530);
  // Shifted 90 to the right with the width cut by the same 90, so the right edge stays where the
  // heading ends: 2070 + 1080 = 3150 = 1980 + 1170.
  值位置(QStringLiteral("txt日期"), 2070, 1080);
  值位置(QStringLiteral("txt內容"), 3330, 3420);
  d.control(QStringLiteral("txt收支金額")).setFormat(QStringLiteral("#,##0")).right();
  // Takes the left edge 6840 and the width 1800 of the 收支金額 column, so the sum stands under the
  // amounts it adds.
  group(1).footer.addSummary(QStringLiteral("txt總金額"), {6840, 60, 1800, 360}, report::Summary::Sum,
                             QStringLiteral("收支金額"))
      .setFont(k明細體, 14)
      .setFormat(QStringLiteral("###,###,##0"))
      .right();
}

// ── The totals per content ──

QString 區間日期文字(const QString& 日期) { return qn::common::建檔日期文字(日期); }

// Two columns from 1350 on. 金額 is not a column name of the list by date: it has to match the name
// that 其他收支彙總語法 gives the sum.
名冊版面 rpt其他收支明細表2::版面() {
  名冊版面 v = qn::common::十二點清單(1350);
  v.報表標題 = QStringLiteral("其他收支明細表");
  v.檔名 = QStringLiteral("其他收支明細表(內容)");
  v.表格 = QStringLiteral("其他收支資料");
  v.代號欄 = QStringLiteral("單號");
  v.列印寬度 = 11475;
  v.左邊界 = 200, v.上邊界 = 400, v.右邊界 = 100, v.下邊界 = 1000;
  v.公司名稱 = {1350, 0, 9000, 540};
  v.標題 = {4410, 540, 2880, 540};
  v.印表日期標籤 = {8010, 1425, 1260, 360};
  v.印表日期 = {9270, 1425, 1080, 360};
  v.頁次 = {};  // no page counter
  v.線右 = 10350;
  v.底線頂 = 2270;
  v.欄 = {
      {.標題 = "內　　　　　　　　　　　　　　　容", .左 = 1350, .寬 = 5760, .欄位 = "內容"},
      {.標題 = "金　　　　　　　額", .左 = 7200, .寬 = 3150, .欄位 = "金額"},
  };
  v.合計高 = 525;
  v.合計標籤 = {1350, 60, 1260, 360};
  v.筆數 = {2610, 60, 630, 360};
  v.件 = {3240, 60, 360, 360};
  v.合計線 = QLine(1350, 450, 10350, 450);
  return v;
}

// Adds to the group header what 版面() has no place for: the date range, in the row of the print
// date. Its texts are set once here, since they hold for the whole print.
rpt其他收支明細表2::rpt其他收支明細表2() : 名冊報表(版面()) {
  const qn::common::範圍語法 q = 其他收支彙總語法(g列印日期起, g列印日期迄);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  report::Section& h = group(1).header;
  auto text = [](Control& c) -> Control& { return c.setFont(k明細體, 12); };
  text(h.addLabel(QStringLiteral("Label3"), QStringLiteral("日　　期："), {1350, 1425, 1260, 360}));
  Control& 起 = text(h.addField(QStringLiteral("txt日期_起"), {2610, 1425, 1980, 360})).center();
  text(h.addLabel(QStringLiteral("Label4"), QStringLiteral("～"), {4590, 1425, 270, 360}));
  Control& 末 = text(h.addField(QStringLiteral("txt日期_末"), {4860, 1425, 1980, 360})).center();
  // An empty start is not shown, nor an end the clerk left open.
  起.text = 區間日期文字(g列印日期起);
  起.visible = !g列印日期起.isEmpty();
  末.text = 區間日期文字(g列印日期迄);
  // The print panel writes 9999999 for an end box left empty, so that value counts as open too;
  // testing for the empty text alone would print it as a date.
  末.visible = !g列印日期迄.isEmpty() && g列印日期迄 != QStringLiteral("9999999");
  // The list of totals counts no rows.
  report::Section& f = group(1).footer;
  // These controls come from the shared roster layout, so they are hidden after the fact rather
  // than left out.
  f.control(QStringLiteral("txt筆數")).hide();
  f.control(QStringLiteral("Label8")).hide();
  detail().control(QStringLiteral("txt金額")).setFormat(QStringLiteral("#,##0")).right();
  f.addSummary(QStringLiteral("txt總金額"), {7200, 60, 3150, 360}, report::Summary::Sum, QStringLiteral("金額"))
      .setFont(k明細體, 14)
      .setFormat(QStringLiteral("###,###,##0"))
      .right();
}

// ── The memo list and the notice ──

namespace {
// Shared by the memo list and the notice: both print the memos whose 代號 lies in the print panel's
// range, read when the layout is built. The start handler holds r by reference, so the report must
// stay at its address until printed; a copy would still set the page of the old object.
void 備忘錄資料(report::Report& r) {
  const qn::common::範圍語法 q = qn::common::列印範圍語法(QStringLiteral("備忘錄"), QStringLiteral("代號"), g列印起, g列印迄);
  r.setDataSource(g連線字串 + ";", q.sql, q.params);
  r.onReportStart = [&r] {
    r.page.orientation = report::Orientation::Portrait;
    r.page.setMargins(300, 400, 200, 300);
  };
}
}  // namespace

// Prints each memo as a labelled form. Fields given a column name as last argument follow the
// memo; the company name and the print date have none and are filled by the heading's handler.
rpt備忘錄資料表::rpt備忘錄資料表() {
  title = QStringLiteral("備忘錄資料表");
  page.printWidth = 10920;
  備忘錄資料(*this);
  auto text = [](Control& c) -> Control& { return c.setFont(k明細體, 12); };

  report::Section& h = pageHeader();
  h.height = 1800;
  Control& 公司名稱 = h.addField(QStringLiteral("txt公司名稱"), {720, 0, 10080, 540}).setFont(k標楷體, 20).center();
  h.addLabel(QStringLiteral("Label1"), QStringLiteral("備忘錄資料表"), {4320, 540, 2880, 540}).setFont(k標楷體, 18).center();
  text(h.addLabel(QStringLiteral("Label21"), QStringLiteral("印表日期："), {900, 1440, 1260, 360}));
  Control& 列表日期 = text(h.addField(QStringLiteral("txt列表日期"), {2160, 1440, 1350, 360}));

  // One memo a band, as high as a page holds once.
  report::Section& d = detail();
  // Heading and band together take 1800 + 12585 = 14385. Lowering the band until two fit would put
  // two memos on one page.
  d.height = 12585;
  d.addLine(QStringLiteral("Line3"), {720, 0, 10800, 0});
  text(d.addLabel(QStringLiteral("Label2"), QStringLiteral("代　　號："), {900, 270, 1260, 360}));
  text(d.addField(QStringLiteral("txt代號"), {2160, 270, 3690, 360}, QStringLiteral("代號")));
  text(d.addLabel(QStringLiteral("Label3"), QStringLiteral("日　　期："), {900, 990, 1260, 360}));
  text(d.addField(QStringLiteral("txt日期"), {2160, 990, 3690, 360}, QStringLiteral("日期")))
      .setFormat(QStringLiteral("###/##/##"));
  text(d.addLabel(QStringLiteral("Label4"), QStringLiteral("對　　象："), {900, 1710, 1260, 360}));
  text(d.addField(QStringLiteral("txt對象"), {2160, 1710, 8280, 360}, QStringLiteral("對象")));
  text(d.addLabel(QStringLiteral("Label20"), QStringLiteral("摘　　要："), {900, 2430, 1260, 360}));
  Control& 摘要 = text(d.addField(QStringLiteral("txt摘要"), {2160, 2430, 8280, 2970}, QStringLiteral("摘要")));

  h.onFormat = [&公司名稱, &列表日期] {
    公司名稱.text = g公司名稱;
    列表日期.text = 取得今日日期斜線();
  };
  // Stored summaries have CR LF breaks. The conversion runs per band, once the memo's text is in
  // the control; in the constructor there is no row to convert yet.
  d.onFormat = [&摘要] { 顯示摘要(摘要); };
}

// Uses the same selection as the memo list but is laid out for posting: large type, 摘要 first, 對象
// below it, and neither the code nor the memo's own date. The date in the heading is the day of
// printing.
rpt公告::rpt公告() {
  title = QStringLiteral("公告");
  page.printWidth = 10950;
  備忘錄資料(*this);
  auto text = [](Control& c) -> Control& { return c.setFont(k明細體, 14); };

  report::Section& h = pageHeader();
  h.height = 1890;
  h.addLabel(QStringLiteral("Label1"), QStringLiteral("公　告"), {3960, 180, 3510, 900})
      .setFont(k標楷體, 36)
      .setBold()
      .center();
  // Top 1440 plus height 450 is exactly the heading's 1890, so a taller date box needs a higher
  // heading.
  Control& 列表日期 =
      h.addField(QStringLiteral("txt列表日期"), {8910, 1440, 1620, 450}).setFont(k明細體, 18).setBold().center();

  // One notice a band, as high as a page holds once.
  report::Section& d = detail();
  d.height = 12165;
  d.addLine(QStringLiteral("Line3"), {720, 0, 10800, 0});
  Control& 摘要 = text(d.addField(QStringLiteral("txt摘要"), {990, 360, 9540, 4680}, QStringLiteral("摘要")));
  d.addLine(QStringLiteral("Line4"), {720, 5490, 10800, 5490});
  text(d.addLabel(QStringLiteral("Label4"), QStringLiteral("對　象："), {900, 5850, 1260, 360}));
  text(d.addField(QStringLiteral("txt對象"), {2160, 5850, 8640, 360}, QStringLiteral("對象")));

  h.onFormat = [&列表日期] { 列表日期.text = 取得今日日期斜線(); };
  d.onFormat = [&摘要] { 顯示摘要(摘要); };
}

// ── The cash forecast ──

rpt資金預估表::rpt資金預估表(const 資金預估& 數字) {
  title = QStringLiteral("資金預估表");
  page.printWidth = 10905;
  auto text = [](Control& c, double size = 12) -> Control& { return c.setFont(k明細體, size); };

  report::Section& h = pageHeader();
  h.height = 1845;
  Control& 公司名稱 = h.addField(QStringLiteral("txt公司名稱"), {270, 0, 10530, 540}).setFont(k標楷體, 20).center();
  h.addLabel(QStringLiteral("Label1"), QStringLiteral("資金預估表"), {4230, 540, 2610, 540}).setFont(k標楷體, 18).center();
  text(h.addLabel(QStringLiteral("Label12"), QStringLiteral("頁　　次："), {8460, 1065, 1260, 360}));
  text(h.addSummary(QStringLiteral("txt頁次"), {9720, 1065, 1080, 360}, report::Summary::PageNumber));
  text(h.addLabel(QStringLiteral("Label2"), QStringLiteral("截止日期："), {270, 1425, 1260, 360})).center();
  Control& 年月 = text(h.addField(QStringLiteral("txt年月"), {1530, 1425, 4680, 360}));
  text(h.addLabel(QStringLiteral("Label9"), QStringLiteral("印表日期："), {8460, 1425, 1260, 360}));
  Control& 印表日期 = text(h.addField(QStringLiteral("txt印表日期"), {9720, 1425, 1080, 360}));
  h.addLine(QStringLiteral("Line1"), {270, 1815, 10800, 1815}).setStyle(LineStyle::Dot);

  report::Section& d = detail();
  d.height = 5100;
  text(d.addLabel(QStringLiteral("Label3"), QStringLiteral("預估資金："), {270, 180, 1890, 360}), 14);
  struct 列 {
    const char* 標題名;
    const char* 標題;
    const char* 欄名;
    int 頂;
    int 寬;
    double 金額;
  };
  // The first three rows make up the fourth: 目前存款 1000, 未到期客票 300 and 應付票據 200 give a 合計 of 1300 -
  // 200 = 1100. The last two rows do not enter it.
  const 列 rows[] = {
      {"Label4", "目前存款：", "txt目前存款", 720, 3420, 數字.目前存款()},
      {"Label5", "未到期客票：", "txt未到期客票", 1440, 3420, 數字.未到期客票()},
      {"Label6", "應付票據：", "txt應付票據", 2160, 3420, 數字.應付票據()},
      {"Label7", "合　　　計：", "txt合計", 2970, 3420, 數字.預估資金()},
      {"Label8", "今明二天客票兌現金額：", "txt客票金", 4050, 3495, 數字.客票兌現()},
      {"Label10", "今明二天應付票據兌現金額：", "txt應付金", 4680, 3495, 數字.應付兌現()},
  };
  for (const 列& r : rows) {
    text(d.addLabel(QString::fromUtf8(r.標題名), QString::fromUtf8(r.標題), {1620, r.頂, 3870, 360}));
    Control& f = text(d.addField(QString::fromUtf8(r.欄名), {5580, r.頂, r.寬, 360})).right();
    f.text = 預估金額文字(r.金額);
    if (QString::fromUtf8(r.欄名) == QStringLiteral("txt合計")) f.setFont(k明細體, 14).setBold();
  }
  // The two rules frame the total, whose row runs from 2970 to 3330; if that row moves, both must
  // move with it.
  d.addLine(QStringLiteral("Line2"), {270, 2880, 10800, 2880});
  d.addLine(QStringLiteral("Line3"), {270, 3420, 10800, 3420});

  // Copied because the heading's handler runs after the constructor has returned: a reference to
  // this local would dangle, and reading the global then could show another date than the figures
  // were computed for.
  const QString D = g列印日期起;
  onReportStart = [this] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
  };
  h.onFormat = [&公司名稱, &年月, &印表日期, D] {
    公司名稱.text = g公司名稱;
    年月.text = 區間日期文字(D);
    印表日期.text = 取得今日日期斜線();
  };
}

QN_REGISTER_LAYOUT(rpt其他收支明細表);
QN_REGISTER_LAYOUT(rpt其他收支明細表2);
QN_REGISTER_LAYOUT(rpt備忘錄資料表);
QN_REGISTER_LAYOUT(rpt公告);
// The forecast as its window prints it: the figures at the cut-off date, computed first.
QN_REGISTER_LAYOUTS(資金預估表, {{"rpt資金預估表", [] {
                                 // Computed when the layout is asked for, not at registration, so
                                 // the cut-off date and today's date of that moment count.
                                 return std::unique_ptr<report::Report>(std::make_unique<rpt資金預估表>(
                                     計算資金預估(g列印日期起, 取得今日日期(), 取得加減天數日期(1))));
                               }}});
}  // namespace qn::finance
