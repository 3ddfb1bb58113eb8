// The overtime, leave and lateness layouts, with their one heading band, page counter and first-line rule.
#include "attendance/attendancereports.h"

#include "attendance/attendancerules.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "platform/report/format.h"
#include "platform/report/layouts.h"

namespace qn::attendance {

using report::Control;
using report::LineStyle;
using report::Section;

// Counts pages within a run of equal values: A, A, B gives 1, 2, 1. The test for 0 starts the
// count even when the first value is empty and so equals the initial one. Each call counts as a
// page, so it must be called once per heading printed.
int 分組頁次::下一頁(const QString& 值) {
  if (頁_ == 0 || 值 != 值_) {
    值_ = 值;
    頁_ = 1;
  } else {
    ++頁_;
  }
  return 頁_;
}

// True for the first line of a run of equal values: A, A, B, A gives true, false, true, true. Each
// call counts as a line, so a detail line may ask only once.
bool 首行規則::首行(const QString& 值) {
  if (行_ == 0 || 值 != 值_) {
    值_ = 值;
    行_ = 1;
    return true;
  }
  ++行_;
  return false;
}

namespace {

constexpr int k高 = 360;

Control& 標籤(Section& s, const QString& name, const QString& text, QRect r, double size = 12) {
  return s.addLabel(name, text, r).setFont(QStringLiteral("新細明體"), size);
}

// With an empty dataField the box is bound to no column; the layouts fill such boxes by setting
// text in onFormat.
Control& 欄(Section& s, const QString& name, QRect r, const QString& dataField = {}, double size = 12) {
  return s.addField(name, r, dataField).setFont(QStringLiteral("新細明體"), size);
}

void 虛線(Section& s, const QString& name, int top, int right) {
  s.addLine(name, {180, top, right, top}).setStyle(LineStyle::Dot);
}

void 實線(Section& s, const QString& name, int top, int right) { s.addLine(name, {180, top, right, top}); }

// The footer's total in hours: the minute total ÷ 60, rounded to two decimals.
QString 時數合計(const QString& 分鐘) {
  // Dividing the sum once keeps the rounding of single records out of the total: three records of
  // 20 minutes give 60 and so 1.00, where three rounded values of 0.33 would add up to 0.99.
  return report::formatValue(qn::db::numberText(四捨五入(qn::db::val(分鐘) / 60, 2)), QStringLiteral("#,##0.00"));
}

// 合計：, the count of the group's records (of `欄`) and 件.
void 筆數合計(Section& f, const QString& 欄) {
  標籤(f, "lbl合計", QStringLiteral("合　　計："), {180, 90, 1260, k高});
  f.addSummary("txt筆數", {1440, 90, 630, k高}, report::Summary::Count, 欄)
      .setScope(report::Scope::Group)
      .setFont("新細明體", 12)
      .center();
  標籤(f, "lbl件", QStringLiteral("件"), {2070, 90, 360, k高});
}

// The group's sum of `欄`, bold.
Control& 合計欄(Section& f, const QString& name, QRect r, const QString& 欄, const QString& 格式) {
  return f.addSummary(name, r, report::Summary::Sum, 欄)
      .setScope(report::Scope::Group)
      .setFormat(格式)
      .setFont("新細明體", 14)
      .setBold()
      .right();
}

// The group's overtime in minutes and, in `時數框`, in hours.
void 加班合計(Section& f, QRect 分鐘框, QRect 時數框) {
  合計欄(f, "txt加班時間合計", 分鐘框, "加班時間", "#,##0");
  // A second, hidden sum of the same column without a format: its text has no thousands separators
  // and can be converted back to a number for the hours.
  Control& 分鐘 =
      f.addSummary("txt分鐘合計", 分鐘框, report::Summary::Sum, "加班時間").setScope(report::Scope::Group).hide();
  Control& 時數 = 欄(f, "txt加班工時合計", 時數框, {}, 14).setBold().right();
  // The captured references stand for controls held by the section, not for locals, so they
  // outlive this function. This takes the footer's onFormat: a layout that assigns its own
  // afterwards loses the hours.
  f.onFormat = [&分鐘, &時數] { 時數.text = 時數合計(分鐘.text); };
}

}  // namespace

// Reads the print globals at construction, so they must be set before a layout is created. The
// query comes from the same function as the print panel's, with the same dates and employee, so
// both select the same records; only the order can differ.
出勤報表::出勤報表(出勤種類 種類, 列印排序 排序, int 列印寬) {
  page.printWidth = 列印寬;
  page.orientation = report::Orientation::Portrait;
  page.setMargins(400, 400, 400, 1000);
  const qn::common::範圍語法 q = 出勤列印語法(種類, g列印日期起, g列印日期迄, g列印迄, 排序);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  // Both counters are members and survive a run. Without the reset, a second run of the same
  // object would continue the page numbers and could hide the name on its first line.
  onReportStart = [this] {
    頁次_.重設();
    首行_.重設();
  };
}

// Adds the company name and title, and the page number, date and column captions only where the
// settings give them. A part left out keeps a null pointer in the result, which the format handler
// tests. It takes over the section's onFormat.
出勤報表::表頭 出勤報表::建立表頭(Section& h, const 表頭設定& s) {
  表頭 t;
  t.公司 = &欄(h, "txt公司名稱", {180, 0, s.右界 - 180, 540}).setFont(QStringLiteral("標楷體"), 20).center();
  h.addLabel("lbl標題", s.標題, s.標題框).setFont(QStringLiteral("標楷體"), 18).center();
  if (!s.頁次.isEmpty()) {
    標籤(h, "lbl頁次", QStringLiteral("頁　　次："), s.頁次標籤).center();
    t.頁次 = &欄(h, "txt頁次", s.頁次);
  }
  if (!s.日期.isEmpty()) {
    標籤(h, "lbl印表日期", QStringLiteral("印表日期："), s.日期標籤).center();
    t.日期 = &欄(h, "txt印表日期", s.日期);
  }
  if (!s.欄.isEmpty()) {
    虛線(h, "lin表頭", 1815, s.右界);
    for (int i = 0; i < s.欄.size(); ++i) {
      // Caption boxes are 360 high from 1905, so the underline at 2265 lies exactly on their lower
      // edge. Names are numbered from 1.
      const 欄標題& c = s.欄[i];
      標籤(h, QStringLiteral("lbl欄%1").arg(i + 1), c.文字, {c.左, 1905, c.寬, k高}).center();
      h.addLine(QStringLiteral("lin欄%1").arg(i + 1), {c.左, 2265, c.左 + c.寬, 2265});
    }
  }
  // A copy of its own, because the settings are a temporary of the calling constructor and are
  // gone by the time the heading is formatted.
  const QString 分組欄 = s.分組欄;
  h.onFormat = [this, t, 分組欄] {
    t.公司->text = g公司名稱;
    if (t.日期) t.日期->text = 取得今日日期斜線();
    // The count restarts when the group's value changes. Without a group column the key is the
    // same empty text on each page, so the numbers run on through the whole report.
    if (t.頁次) t.頁次->text = QString::number(頁次_.下一頁(分組欄.isEmpty() ? QString() : value(分組欄).trimmed()));
  };
  return t;
}

// Shows or hides the given controls together, after a single question to the counter. The counter
// is not reset by a page break, so a run that continues on a new page stays without its name
// there.
void 出勤報表::首行顯示(const QString& 鍵, std::initializer_list<Control*> 欄位) {
  const bool first = 首行_.首行(鍵);
  for (Control* c : 欄位) c->visible = first;
}

// Reads title, so the constructor must have assigned it before calling this. Pages are counted per
// employee, and the heading returns on every page of the group, which is what advances the count.
void 出勤報表::建立員工表頭(Section& h, QRect 標題框, const QList<欄標題>& 欄位) {
  h.repeatOnEveryPage = true;
  建立表頭(h, {.標題 = title, .標題框 = 標題框, .頁次標籤 = {8460, 1080, 1260, k高}, .頁次 = {9720, 1080, 810, k高},
               .日期標籤 = {8460, 1425, 1260, k高}, .日期 = {9720, 1425, 1080, k高}, .欄 = 欄位, .分組欄 = "員工代號"});
  標籤(h, "lbl員工姓名", QStringLiteral("員工姓名："), {180, 1425, 1260, k高}).center();
  欄(h, "txt員工代號", {1440, 1425, 1080, k高}, "員工代號");
  欄(h, "txt員工姓名", {2520, 1425, 1350, k高}, "員工姓名");
}

// The counterpart for the daily sheets: the page number restarts with each pay date. It also needs
// title to be set first.
void 出勤報表::建立發薪日表頭(Section& h, const QList<欄標題>& 欄位) {
  h.repeatOnEveryPage = true;
  建立表頭(h, {.標題 = title, .標題框 = {3960, 540, 3060, 540}, .頁次標籤 = {8460, 1080, 1260, k高},
               .頁次 = {9720, 1080, 810, k高}, .日期標籤 = {8460, 1425, 1260, k高}, .日期 = {9720, 1425, 1080, k高},
               .欄 = 欄位, .分組欄 = "發薪月份"});
  標籤(h, "lbl發薪日期", QStringLiteral("發薪日期："), {180, 1425, 1260, k高});
  欄(h, "txt發薪日期", {1440, 1425, 1440, k高}, "發薪月份");
}

void 出勤報表::首行顯示員工(Control& 代號, Control& 姓名) {
  // The pay date is in the key so that the name prints again when the same employee opens the next
  // pay date's sheet. The separator keeps the two parts apart: "1" with "23" and "12" with "3"
  // would otherwise give the same key.
  首行顯示(value("發薪月份").trimmed() + QChar(0x1f) + value("員工代號").trimmed(), {&代號, &姓名});
}

// "08" and "30" give "08：30". Two blank parts give an empty text instead of a lone colon; with one
// part blank the colon remains.
QString 出勤報表::時間(const QString& 時, const QString& 分) {
  const QString h = 時.trimmed(), m = 分.trimmed();
  return h.isEmpty() && m.isEmpty() ? QString() : h + QStringLiteral("：") + m;
}

// ── Overtime ───────────────────────────────────────────────────────────────

rpt加班明細表::rpt加班明細表() : 出勤報表(出勤種類::加班, 列印排序::員工, 10905) {
  title = QStringLiteral("加班明細表");
  auto g = addGroup(QStringLiteral("員工代號"));
  Section& h = g.header;
  h.height = 2280;
  建立員工表頭(h, {4230, 540, 2520, 540},
               {{"發薪日期", 180, 1080}, {"加班日期", 1350, 1080}, {"開始時間", 2520, 1170},
                {"結束時間", 3780, 1170}, {"加班時間(分)", 5040, 1620}, {"加班工時(時)", 6750, 1620},
                {"備　　　註", 8460, 2340}});

  Section& d = detail();
  d.height = 465;
  欄(d, "txt發薪月份", {180, 60, 1080, k高}, "發薪月份").center();
  欄(d, "txt加班日期", {1350, 60, 1080, k高}, "加班日期").setFormat("###/##/##").center();
  // The start and end times are each stored as an hour and a minute column, so these boxes are
  // unbound and joined for each record in onFormat.
  Control& 開始 = 欄(d, "txt開始時間", {2520, 60, 1170, k高}).center();
  Control& 結束 = 欄(d, "txt結束時間", {3780, 60, 1170, k高}).center();
  欄(d, "txt加班時間", {5040, 60, 1620, k高}, "加班時間").setFormat("#,##0").right();
  欄(d, "txt加班工時", {6750, 60, 1620, k高}, "加班工時").setFormat("#,##0.00").right();
  欄(d, "txt備註", {8460, 60, 2340, k高}, "備註");
  實線(d, "lin明細", 450, 10800);
  d.onFormat = [this, &開始, &結束] {
    開始.text = 時間(value("開始時"), value("開始分"));
    結束.text = 時間(value("結束時"), value("結束分"));
  };

  Section& f = g.footer;
  f.height = 600;
  f.newPage = report::NewPage::After;
  筆數合計(f, "加班單號");
  // The hours box begins at 6660, not 6750, but is wider, so both end at 8370 and the total stands
  // right-aligned under its column.
  加班合計(f, {5040, 90, 1620, k高}, {6660, 90, 1710, k高});
  虛線(f, "lin合計", 540, 10800);
}

// Two nested groups over records in pay-date order: the outer one carries the heading and the page
// break for a pay date, the inner one exists for the subtotal of each employee.
rpt每日加班確認單::rpt每日加班確認單() : 出勤報表(出勤種類::加班, 列印排序::發薪日, 10860) {
  title = QStringLiteral("每日加班確認單");
  auto g = addGroup(QStringLiteral("發薪月份"));
  Section& h = g.header;
  h.height = 2280;
  建立發薪日表頭(h, {{"員工代號", 180, 1080}, {"員工姓名", 1350, 1170}, {"加班日期", 2610, 1080},
                 {"開始時間", 3780, 1080}, {"結束時間", 4950, 1080}, {"加班時間(分)", 6120, 1530},
                 {"加班工時(時)", 7740, 1530}, {"確　　認", 9360, 1440}});
  auto g2 = addGroup(QStringLiteral("員工代號"));

  Section& d = detail();
  d.height = 450;
  Control& 代號 = 欄(d, "txt員工代號", {180, 60, 1080, k高}, "員工代號");
  Control& 姓名 = 欄(d, "txt員工姓名", {1350, 60, 1170, k高}, "員工姓名");
  欄(d, "txt加班日期", {2610, 60, 1080, k高}, "加班日期").setFormat("###/##/##").center();
  Control& 開始 = 欄(d, "txt開始時間", {3780, 60, 1080, k高}).center();
  Control& 結束 = 欄(d, "txt結束時間", {4950, 60, 1080, k高}).center();
  欄(d, "txt加班時間", {6120, 60, 1530, k高}, "加班時間").setFormat("#,##0").right();
  欄(d, "txt加班工時", {7740, 60, 1530, k高}, "加班工時").setFormat("#,##0.00").right();
  // One handler does both jobs of the line, since a section has a single onFormat: the name only
  // on an employee's first line, and the joined times.
  d.onFormat = [this, &代號, &姓名, &開始, &結束] {
    首行顯示員工(代號, 姓名);
    開始.text = 時間(value("開始時"), value("開始分"));
    結束.text = 時間(value("結束時"), value("結束分"));
  };

  Section& f2 = g2.footer;
  f2.height = 570;
  實線(f2, "lin小計", 0, 10800);
  標籤(f2, "lbl合計", QStringLiteral("合　　計："), {180, 90, 1260, k高});
  加班合計(f2, {6120, 90, 1530, k高}, {7740, 90, 1530, k高});
  虛線(f2, "lin合計", 540, 10800);
  // The break belongs to the outer footer, so several employees share a sheet and only a new pay
  // date starts another.
  g.footer.newPage = report::NewPage::After;
}

// ── Leave ──────────────────────────────────────────────────────────────────

rpt請假明細表::rpt請假明細表() : 出勤報表(出勤種類::請假, 列印排序::員工, 11160) {
  title = QStringLiteral("請假明細表");
  page.setMargins(300, 400, 200, 1000);
  // A group without a column spans the whole report: the heading can repeat on every page while
  // the footer prints one count at the end.
  auto g = addGroup();
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  // No group column is given, so the pages are numbered straight through. The right bound of 11070
  // widens the company name and the heading line to this layout's columns.
  建立表頭(h, {.標題 = title, .標題框 = {4410, 540, 2430, 540}, .右界 = 11070, .頁次標籤 = {9000, 1425, 1260, k高},
               .頁次 = {10260, 1425, 810, k高}, .日期標籤 = {180, 1425, 1260, k高}, .日期 = {1440, 1425, 1170, k高},
               .欄 = {{"員工代號", 180, 1260}, {"員工姓名", 1710, 1350}, {"請假單號", 3330, 1350},
                      {"發薪日期", 4950, 1080}, {"請假日期", 6300, 1170}, {"請假類別", 7740, 1260},
                      {"請假工時", 9270, 1800}}});

  Section& d = detail();
  d.height = 465;
  Control& 代號 = 欄(d, "txt員工代號", {180, 75, 1260, k高}, "員工代號");
  Control& 姓名 = 欄(d, "txt員工姓名", {1710, 75, 1350, k高}, "員工姓名");
  欄(d, "txt請假單號", {3330, 75, 1350, k高}, "請假單號").center();
  欄(d, "txt發薪月份", {4950, 75, 1080, k高}, "發薪月份").center();
  欄(d, "txt請假日期", {6300, 75, 1170, k高}, "請假日期").setFormat("###/##/##").center();
  欄(d, "txt請假類別", {7740, 75, 1260, k高}, "請假類別");
  欄(d, "txt請假工時1", {9270, 75, 630, k高}, "請假工時1").center();
  標籤(d, "lbl天", QStringLiteral("天"), {9885, 75, 270, k高});
  欄(d, "txt請假工時2", {10170, 75, 630, k高}, "請假工時2").center();
  標籤(d, "lbl時", QStringLiteral("時"), {10800, 75, 270, k高});
  實線(d, "lin明細", 450, 11070);
  d.onFormat = [this, &代號, &姓名] { 首行顯示(value("員工姓名").trimmed(), {&代號, &姓名}); };

  Section& f = g.footer;
  f.height = 540;
  標籤(f, "lbl合計", QStringLiteral("合　　計："), {180, 90, 1260, k高});
  f.addSummary("txt筆數", {1440, 90, 630, k高}, report::Summary::Count).setFont("新細明體", 12).center();
  標籤(f, "lbl件", QStringLiteral("件"), {2070, 90, 360, k高});
  虛線(f, "lin合計", 495, 11070);
}

// Built like the daily overtime sheet: a sheet per pay date, with the employees as inner groups.
rpt每日請假確認單::rpt每日請假確認單() : 出勤報表(出勤種類::請假, 列印排序::發薪日, 10860) {
  title = QStringLiteral("每日請假確認單");
  auto g = addGroup(QStringLiteral("發薪月份"));
  Section& h = g.header;
  h.height = 2280;
  建立發薪日表頭(h, {{"員工代號", 180, 1080}, {"員工姓名", 1350, 1170}, {"請假日期", 2610, 1080},
                 {"請假類別", 3780, 1170}, {"請假工時", 5040, 1980}, {"說　　　明", 7110, 2610},
                 {"確　認", 9810, 990}});
  auto g2 = addGroup(QStringLiteral("員工代號"));

  Section& d = detail();
  d.height = 450;
  Control& 代號 = 欄(d, "txt員工代號", {180, 60, 1080, k高}, "員工代號");
  Control& 姓名 = 欄(d, "txt員工姓名", {1350, 60, 1170, k高}, "員工姓名");
  欄(d, "txt請假日期", {2610, 60, 1080, k高}, "請假日期").setFormat("###/##/##").center();
  欄(d, "txt請假類別", {3780, 60, 1170, k高}, "請假類別");
  // Days and hours are unbound here because their text first passes through 數字文字 in onFormat; the
  // leave list binds the same columns directly.
  Control& 天數 = 欄(d, "txt請假工時1", {5040, 60, 630, k高}).right();
  標籤(d, "lbl天", QStringLiteral("天"), {5670, 60, 360, k高}).center();
  Control& 時數 = 欄(d, "txt請假工時2", {6030, 60, 630, k高}).right();
  標籤(d, "lbl時", QStringLiteral("時"), {6660, 60, 360, k高}).center();
  欄(d, "txt請假原因", {7110, 60, 2610, k高}, "請假原因");
  d.onFormat = [this, &代號, &姓名, &天數, &時數] {
    首行顯示員工(代號, 姓名);
    天數.text = 數字文字(value("請假工時1"));
    時數.text = 數字文字(value("請假工時2"));
  };

  // Leave has no subtotal, so the inner footer is only high enough for the line that separates one
  // employee from the next.
  g2.footer.height = 45;
  虛線(g2.footer, "lin小計", 0, 10800);
  g.footer.newPage = report::NewPage::After;
}

// Prints a form per leave number: the group on 請假單號 with a page break in its footer gives each
// number its own sheet. The detail section is the form itself, so its positions are measured from
// the top of that section.
rpt請假單::rpt請假單() : 出勤報表(出勤種類::請假, 列印排序::單號, 10920) {
  title = QStringLiteral("請假單");
  // Half a Letter sheet, set again for every page.
  constexpr int k紙寬 = 12240, k紙高 = 7920;
  // 12240 by 7920 is 8.5 by 5.5 inches at 1440 units to the inch.
  page.setCustomPaper(k紙寬, k紙高);
  page.setMargins(300, 300, 300, 0);
  onPageStart = [this] { page.setCustomPaper(k紙寬, k紙高); };

  auto g = addGroup(QStringLiteral("請假單號"));
  Section& h = g.header;
  h.height = 1200;
  h.repeatOnEveryPage = true;
  建立表頭(h, {.標題 = QStringLiteral("請　假　單"), .標題框 = {4320, 540, 2430, 540}});

  Section& d = detail();
  d.height = 5595;
  // The explicit Control& return type matters: without it a lambda returns a copy, and the
  // centring chained to the result would not reach the control on the page. The lambdas hold d by
  // reference and are used only inside this constructor.
  const auto 粗標籤 = [&d](const QString& name, const QString& text, QRect r) -> Control& {
    return 標籤(d, name, text, r, 16).setBold();
  };
  const auto 值 = [&d](const QString& name, QRect r, const QString& field = {}) -> Control& {
    return 欄(d, name, r, field, 16);
  };
  const auto 虛線段 = [&d](const QString& name, QLine l) { d.addLine(name, l).setStyle(LineStyle::Dash); };
  constexpr int k列高 = 405;
  粗標籤("lbl發薪日期", QStringLiteral("發薪日期："), {270, 90, 1890, k列高}).center();
  值("txt發薪月份", {2070, 90, 1710, k列高}, "發薪月份");
  粗標籤("lbl請假單號", QStringLiteral("請假單號："), {7380, 90, 1800, k列高});
  值("txt請假單號", {9090, 90, 1710, k列高}, "請假單號");
  d.addBox("box資料", {180, 630, 10620, 3600}).setStyle(LineStyle::Dash);
  虛線段("lin標題欄", {1890, 630, 1890, 4230});
  // The box runs from 630 to 4230 and is divided into five rows of 720, so the lines lie at 1350,
  // 2070, 2790 and 3510. A changed row height must be carried through the box, these lines, the
  // labels and the values.
  for (int y : {1350, 2070, 2790, 3510}) 虛線段(QStringLiteral("lin列%1").arg(y), {180, y, 10800, y});
  const QStringList 列名 = {QStringLiteral("員工姓名"), QStringLiteral("請假日期"), QStringLiteral("請假類別"),
                            QStringLiteral("請假工時"), QStringLiteral("說　　明")};
  // Each label starts 180 below the top of its row: for i = 2 that is 810 + 1440 = 2250, the same
  // height as the value of 請假類別.
  for (int i = 0; i < 列名.size(); ++i)
    粗標籤(QStringLiteral("lbl列%1").arg(i + 1), 列名[i], {270, 810 + i * 720, 1530, k列高}).center();
  值("txt員工代號", {2070, 810, 1530, k列高}, "員工代號");
  值("txt員工姓名", {3690, 810, 4500, k列高}, "員工姓名");
  Control& 日期 = 值("txt請假日期", {2070, 1530, 5400, k列高});
  值("txt請假類別", {2070, 2250, 2970, k列高}, "請假類別");
  Control& 天數 = 值("txt請假工時1", {2070, 2970, 1080, k列高}).center();
  粗標籤("lbl天", QStringLiteral("天"), {3150, 2970, 540, k列高});
  Control& 時數 = 值("txt請假工時2", {3690, 2970, 1080, k列高}).center();
  粗標籤("lbl時", QStringLiteral("時"), {4770, 2970, 720, k列高});
  值("txt請假原因", {2070, 3690, 8640, k列高}, "請假原因");
  d.addBox("box簽核", {180, 4410, 10620, 1170}).setStyle(LineStyle::Dash);
  // The dividers end at 5580, the lower edge of the box: 4410 + 1170.
  for (int x : {1890, 5490, 7200}) 虛線段(QStringLiteral("lin簽核%1").arg(x), {x, 4410, x, 5580});
  粗標籤("lbl主管", QStringLiteral("主　　管"), {270, 4770, 1530, k列高}).center();
  粗標籤("lbl審核", QStringLiteral("審　　核"), {5580, 4770, 1530, k列高}).center();
  d.onFormat = [this, &日期, &天數, &時數] {
    日期.text = 請假單日期(value("請假日期").trimmed());
    天數.text = 數字文字(value("請假工時1"));
    時數.text = 數字文字(value("請假工時2"));
  };
  g.footer.newPage = report::NewPage::After;
}

// ── Lateness ───────────────────────────────────────────────────────────────

rpt遲到明細表::rpt遲到明細表() : 出勤報表(出勤種類::遲到, 列印排序::員工, 10905) {
  title = QStringLiteral("遲到明細表");
  auto g = addGroup(QStringLiteral("員工代號"));
  Section& h = g.header;
  h.height = 2280;
  建立員工表頭(h, {4230, 540, 2520, 540},
               {{"發薪日期", 180, 1080}, {"遲到日期", 1530, 1170}, {"遲到時間(分)", 2970, 1620},
                {"備　　　　　　　　　　註", 4860, 5940}});

  Section& d = detail();
  d.height = 465;
  欄(d, "txt發薪月份", {180, 60, 1080, k高}, "發薪月份").center();
  欄(d, "txt遲到日期", {1530, 60, 1170, k高}, "遲到日期").setFormat("###/##/##").center();
  欄(d, "txt遲到時間", {2970, 60, 1620, k高}, "遲到時間").setFormat("#,##0").right();
  欄(d, "txt備註", {4860, 60, 5940, k高}, "備註");
  實線(d, "lin明細", 450, 10800);

  Section& f = g.footer;
  f.height = 600;
  f.newPage = report::NewPage::After;
  筆數合計(f, "遲到單號");
  // Lateness is totalled in minutes only, so the plain sum is enough and no hidden second sum is
  // needed.
  合計欄(f, "txt遲到時間合計", {2970, 90, 1620, k高}, "遲到時間", "#,##0");
  虛線(f, "lin合計", 540, 10800);
}

// The lateness sheet for each pay date. Its heading section is 15 higher than that of the other
// two daily sheets, which leaves a little more room under the captions.
rpt每日遲到確認單::rpt每日遲到確認單() : 出勤報表(出勤種類::遲到, 列印排序::發薪日, 10860) {
  title = QStringLiteral("每日遲到確認單");
  auto g = addGroup(QStringLiteral("發薪月份"));
  Section& h = g.header;
  h.height = 2295;
  建立發薪日表頭(h, {{"員工代號", 180, 1080}, {"員工姓名", 1350, 1440}, {"遲到日期", 2880, 1170},
                 {"遲到時間", 4140, 1350}, {"備　　　註", 5580, 3690}, {"確　　認", 9360, 1440}});
  auto g2 = addGroup(QStringLiteral("員工代號"));

  Section& d = detail();
  d.height = 420;
  Control& 代號 = 欄(d, "txt員工代號", {180, 60, 1080, k高}, "員工代號");
  Control& 姓名 = 欄(d, "txt員工姓名", {1350, 60, 1440, k高}, "員工姓名");
  欄(d, "txt遲到日期", {2880, 60, 1170, k高}, "遲到日期").setFormat("###/##/##").center();
  欄(d, "txt遲到時間", {4140, 60, 990, k高}, "遲到時間").right();
  標籤(d, "lbl分", QStringLiteral("分"), {5130, 60, 360, k高});
  欄(d, "txt備註", {5580, 60, 3690, k高}, "備註");
  d.onFormat = [this, &代號, &姓名] {
    首行顯示員工(代號, 姓名);
  };

  Section& f2 = g2.footer;
  f2.height = 570;
  實線(f2, "lin小計", 0, 10800);
  標籤(f2, "lbl合計", QStringLiteral("合　　計："), {180, 90, 1260, k高});
  // The sum ends at 3600 + 1530 = 5130, like the detail value at 4140 + 990, so both stand against
  // the label 分 that begins there. The format "0" prints no thousands separators.
  合計欄(f2, "txt遲到時間合計", {3600, 90, 1530, k高}, "遲到時間", "0");
  標籤(f2, "lbl分", QStringLiteral("分"), {5130, 90, 360, k高});
  虛線(f2, "lin合計", 540, 10800);
  g.footer.newPage = report::NewPage::After;
}

// The print panel does not depend on these registrations: it creates a layout through the function
// stored with its report choice.
QN_REGISTER_LAYOUT(rpt加班明細表);
QN_REGISTER_LAYOUT(rpt每日加班確認單);
QN_REGISTER_LAYOUT(rpt請假明細表);
QN_REGISTER_LAYOUT(rpt每日請假確認單);
QN_REGISTER_LAYOUT(rpt請假單);
QN_REGISTER_LAYOUT(rpt遲到明細表);
QN_REGISTER_LAYOUT(rpt每日遲到確認單);
}  // namespace qn::attendance
