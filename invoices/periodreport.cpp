/*
 * Prints the rows of an array as a ruled table, 25 lines a page, each page ending in a block of
 * counts and sums. The constructor places every control once and installs the callbacks; no value
 * is known at that point. While the report runs, the header callback writes the date, period and
 * business, and the detail callback hands each record to 填入明細, which sets height and page break,
 * fills the line and adds it to 本表. Because 本表 is a running total cleared on a page's first line,
 * records must be formatted in row order and once each.
 */
#include "invoices/periodreport.h"

#include <vector>

#include "core/globals.h"
#include "invoices/rules.h"
#include "platform/base/clock.h"
#include "platform/report/format.h"
#include "platform/report/layouts.h"

namespace qn::invoices {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::NewPage;
using qn::report::Section;

namespace {
// In twips. The tall line is an ordinary line of 360, the summary frame of 2430 and 450 for the
// foot line. A full page therefore takes 24 × 360 + 3240 = 11880 below the header.
constexpr int k列高 = 360, k末列高 = 3240;
const QString k金額格式 = QStringLiteral("###,###,###,##0");

// A text of 新細明體 10 (or `size`), its box x1-x2 at y, 270 high.
Control& 文字(Section& s, const QString& name, const QString& text, int x1, int x2, int y, bool 置中 = true,
              double size = 10) {
  // Callers give both edges and the width is worked out here, so a column can be written with the
  // x values of the rules beside it.
  Control& c = s.addLabel(name, text, {x1, y, x2 - x1, 270});
  c.setFont(QStringLiteral("新細明體"), size);
  if (置中) c.center();
  return c;
}
// The field starts without text; the format callbacks find it again by `name`, so a name changed
// here must be changed there too.
Control& 欄位(Section& s, const QString& name, int x1, int x2, int y, qn::report::Align a) {
  Control& c = s.addField(name, {x1, y, x2 - x1, 270});
  c.setFont(QStringLiteral("新細明體"), 10);
  c.setAlign(a);
  return c;
}
void 橫線(Section& s, const QString& name, int x1, int x2, int y) { s.addLine(name, {x1, y, x2, y}); }
void 直線(Section& s, const QString& name, int x, int y1, int y2) { s.addLine(name, {x, y1, x, y2}); }

// Holds the addresses of the global counters, not copies, so a line reads them as they stand when
// it is formatted. The index is not checked and must lie in 0 to 9.
const std::vector<double>* 統計陣列(int i) {
  static const std::vector<double>* const arrays[] = {&g發票統計陣列1, &g發票統計陣列2, &g發票統計陣列3, &g發票統計陣列4,
                                                      &g發票統計陣列5, &g發票統計陣列6, &g發票統計陣列7, &g發票統計陣列8,
                                                      &g發票統計陣列9, &g發票統計陣列10};
  return arrays[i];
}

// The fields of the summary, in the order of the counters.
const char* const k統計欄[] = {"應稅", "零稅率", "免稅", "作廢", "空白", "發票總金額", "銷售額", "稅額", "零稅率銷售額", "免稅銷售額"};
// Left and right edges of the ten summary boxes, index for index with k統計欄 and 本表; a column added
// or moved must change in all of them. The amount boxes end 90 short of the next rule: 5400 to
// 6480 stands before the rule at 6570.
const int k統計左[] = {2970, 3600, 4050, 4500, 4950, 5400, 6570, 7740, 8640, 9720};
const int k統計右[] = {3600, 4050, 4500, 4950, 5400, 6480, 7650, 8550, 9630, 10710};
}  // namespace

// Texts and rules are fixed here. Fields get their values later, on every format, because the same
// controls serve all pages and lines.
rpt統一發票明細::rpt統一發票明細() {
  title = QStringLiteral("營業人使用收銀機專用統一發票明細表");
  page.printWidth = 10890;
  using A = qn::report::Align;

  // Texts spaced out with blanks print smaller than the form's 10 points
  // where the stand-in font's blanks (half its size each) would carry them
  // past their columns: each is the largest quarter point that keeps it 1.5
  // points clear of the rules beside it.

  // ── The page header ──
  Section& h = pageHeader();
  // Equals the bottom of the heading box, 2160 + 1080, so the first line's top rule falls on the
  // box's lower edge and leaves no gap.
  h.height = 3240;
  h.addLabel("Label1", title, {2520, 0, 5850, 420}).setFont(QStringLiteral("標楷體"), 16).center();
  文字(h, "Label2", "中  華  民  國", 3870, 5130, 540, false, 9);
  欄位(h, "fld年", 5130, 5580, 540, A::Center).setBold();
  文字(h, "Label3", "年", 5580, 5850, 540, false);
  欄位(h, "fld月份", 5850, 6480, 540, A::Center).setBold();
  文字(h, "Label4", "月份", 6480, 7020, 540, false);
  h.addBox("Shape1", {90, 990, 4590, 1080});
  橫線(h, "Line1", 90, 4680, 1350);
  橫線(h, "Line2", 90, 4680, 1710);
  直線(h, "Line3", 1440, 990, 2070);
  文字(h, "Label5", "統 一 編 號", 90, 1440, 1050);
  文字(h, "Label6", "營業人名稱", 90, 1440, 1425);
  文字(h, "Label7", "稅 籍 編 號", 90, 1440, 1770);
  欄位(h, "fld統一編號", 1530, 4680, 1050, A::Left);
  // The business's name takes the whole room of its row, 1.5 points clear
  // of the rules: a long name breaks into two lines.
  欄位(h, "fld營業人名稱", 1470, 4650, 1425, A::Left).setMiddle().rect = {1470, 1380, 3180, 300};
  欄位(h, "fld稅籍編號", 1530, 4680, 1770, A::Left);
  // Four characters and a colon take a little over 900 twips at a printer's resolution.
  文字(h, "Label8", "印表日期:", 8640, 9630, 1710, false);
  欄位(h, "fld印表日期", 9630, 10800, 1710, A::Left).setFont(QStringLiteral("新細明體"), 9);
  // The column headings.
  h.addBox("Shape2", {90, 2160, 10710, 1080});
  // Goes on from Line3 so that names stay unique within the section: the loop takes Line4 to
  // Line8, the cross rule Line9 and the last pair Line10 and Line11.
  int n = 4;
  // The same x values come back in the detail's rules; both must move together or the columns
  // break at the heading.
  for (int x : {1800, 3600, 5580, 7200, 8910}) 直線(h, QStringLiteral("Line%1").arg(n++), x, 2160, 3240);
  橫線(h, QStringLiteral("Line%1").arg(n++), 5580, 7200, 2430);
  for (int x : {6120, 6660}) 直線(h, QStringLiteral("Line%1").arg(n++), x, 2430, 3240);
  文字(h, "Label9", "發票號碼", 90, 1800, 2610);
  文字(h, "Label10", "買       受       人", 1800, 3600, 2340, true, 8.5);
  文字(h, "Label11", "統   一   編   號", 1800, 3600, 2610);
  文字(h, "Label12", "(二聯式免填)", 1800, 3600, 2880);
  文字(h, "Label13", "銷        售        額", 3600, 5580, 2610, true, 8.5);
  文字(h, "Label14", "課       稅       別", 5580, 7200, 2160, true, 8);
  文字(h, "Label15", "應", 5580, 6120, 2430);
  文字(h, "Label16", "稅", 5580, 6120, 2970);
  文字(h, "Label17", "零", 6120, 6660, 2430);
  文字(h, "Label18", "率", 6120, 6660, 2700);
  文字(h, "Label19", "稅", 6120, 6660, 2970);
  文字(h, "Label20", "免", 6660, 7200, 2430);
  文字(h, "Label21", "稅", 6660, 7200, 2970);
  文字(h, "Label22", "稅                 額", 7200, 8910, 2610, true, 8);
  文字(h, "Label23", "備                註", 8910, 10800, 2610, true, 9.25);

  // ── A line, and on the 25th line of a page the summary and the foot line ──
  Section& d = detail();
  // Only a starting value; 填入明細 sets the height anew for each record.
  d.height = k列高;
  // Each line draws just its top rule. The next line's rule closes it, and under the 25th line the
  // top of the summary frame at 360 does.
  橫線(d, "LineD0", 90, 10800, 0);
  n = 1;
  for (int x : {90, 1800, 3600, 5580, 6120, 6660, 7200, 8910, 10800})
    直線(d, QStringLiteral("LineD%1").arg(n++), x, 0, k列高);
  欄位(d, "fld發票號碼", 270, 1620, 90, A::Center);
  欄位(d, "fld買受人", 1890, 3510, 90, A::Center);
  欄位(d, "fld銷售額", 3780, 5400, 90, A::Right);
  欄位(d, "fld應稅", 5580, 6120, 90, A::Center);
  欄位(d, "fld零稅率", 6120, 6660, 90, A::Center);
  欄位(d, "fld免稅", 6660, 7200, 90, A::Center);
  欄位(d, "fld稅額", 7380, 8730, 90, A::Right);
  欄位(d, "fld備註", 9270, 10620, 90, A::Left);

  // Everything from here on lies at y 360 or lower, outside the height of an ordinary line; only
  // the 25th line is tall enough to hold it. The frame ends at 360 + 2430 = 2790.
  d.addBox("ShapeS", {90, 360, 10710, 2430});
  int l = 1;
  // Numbers the labels in the order of the calls, so inserting one renames those after it. Nothing
  // looks them up by name.
  const auto label = [&](const QString& text, int x1, int x2, int y, double size = 10) {
    文字(d, QStringLiteral("LabelS%1").arg(l++), text, x1, x2, y, true, size);
  };
  const char* 申報[] = {"申", "報", "單", "位"};
  for (int i = 0; i < 4; ++i) label(QString::fromUtf8(申報[i]), 90, 360, 630 * (i + 1));
  label("(請蓋統一發票專用章)", 360, 2430, 2250);
  label("申報日期:   年   月   日", 360, 2430, 2520, 8.5);
  d.addLine("LineS0", {2430, 360, 2970, 1710});
  label("區", 2520, 2790, 360);
  label("分", 2700, 2970, 630);
  label("項", 2430, 2700, 1170);
  label("目", 2610, 2880, 1440);
  label("本表", 2430, 2970, 1710);
  label("合計", 2430, 2970, 1980);
  label("本月", 2430, 2970, 2250);
  label("總計", 2430, 2970, 2520);
  label("發  票  使  用  情  形", 2970, 5400, 360);
  label("使 用 分 數", 2970, 4500, 630);
  label("應", 2970, 3600, 900);
  label("稅", 2970, 3600, 1440);
  label("零", 3600, 4050, 900);
  label("稅", 3600, 4050, 1170);
  label("率", 3600, 4050, 1440);
  label("免", 4050, 4500, 900);
  label("稅", 4050, 4500, 1440);
  label("作", 4500, 4950, 630);
  label("廢", 4500, 4950, 1440);
  label("空", 4950, 5400, 630);
  label("白", 4950, 5400, 1440);
  // Over the columns its rules leave open: the rules of the zero-rated and
  // exempt columns rise to the frame's top.
  label("銷  售  額  及  稅  額  計  算", 5400, 8640, 360);
  label("應                    稅", 5400, 8640, 630);
  label("售與", 5400, 6750, 900);
  label("營業人", 6750, 8640, 900);
  label("發票總金額", 5400, 6570, 1170);
  label("(1)", 5400, 6570, 1440);
  label("銷售額", 6570, 7740, 1170);
  label("(2)=(1)100/105", 6570, 7740, 1440, 7.75);
  label("稅額", 7740, 8640, 1170);
  label("(3)=(2)5%", 7740, 8640, 1440, 9);
  label("零稅率", 8640, 9720, 720);
  label("銷售額", 8640, 9720, 1440);
  label("免    稅", 9720, 10800, 720);
  label("銷售額", 9720, 10800, 1440);
  // The counter can start over because the prefix changes, here to LineH and below to LineV.
  l = 1;
  const auto across = [&](int x1, int x2, int y) { 橫線(d, QStringLiteral("LineH%1").arg(l++), x1, x2, y); };
  across(2430, 10800, 1710);
  across(2430, 10800, 2250);
  across(2970, 8640, 630);
  across(2970, 4500, 900);
  across(5400, 8640, 900);
  across(5400, 8640, 1170);
  l = 1;
  // Every vertical rule runs down to the frame's bottom at 2790 and differs only in where it
  // starts: the deeper a heading is subdivided, the lower its rules begin.
  const auto down = [&](int x, int y1) { 直線(d, QStringLiteral("LineV%1").arg(l++), x, y1, 2790); };
  for (int x : {360, 2430, 2970, 5400, 8640, 9720}) down(x, 360);
  for (int x : {4500, 4950}) down(x, 630);
  for (int x : {3600, 4050}) down(x, 900);
  for (int x : {6570, 7740}) down(x, 1170);
  // Two rows of boxes, the page's at 1980 and the booklet's at 2520. The suffix keeps fld應稅_本表
  // apart from the line's own fld應稅, and 填入明細 composes the same names.
  for (int i = 0; i < 10; ++i) {
    // The first five are counts in narrow columns and are centred; the amounts align right so
    // their digits stand under each other.
    const A a = i < 5 ? A::Center : A::Right;
    欄位(d, QStringLiteral("fld%1_本表").arg(QString::fromUtf8(k統計欄[i])), k統計左[i], k統計右[i], 1980, a);
    欄位(d, QStringLiteral("fld%1_本月").arg(QString::fromUtf8(k統計欄[i])), k統計左[i], k統計右[i], 2520, a);
  }
  // The foot line under the frame.
  文字(d, "LabelF1", "籍徵機關編號頁次:", 450, 2250, 2880, false);
  d.addBox("ShapeF1", {2250, 2880, 450, 270});
  d.addBox("ShapeF2", {2700, 2880, 450, 270});
  文字(d, "LabelF2", "本表為本期(月)", 3756, 5670, 2880, false);
  文字(d, "LabelF3", "3", 5670, 5940, 2880, false);
  文字(d, "LabelF4", "聯式發票明細表共", 5940, 7650, 2880, false);
  // Fixed text that agrees with the ten pages a booklet on which 填入明細 bases its page number and
  // booklet index.
  文字(d, "LabelF5", "10", 7650, 8370, 2880);
  文字(d, "LabelF6", "張之第", 8370, 9090, 2880, false);
  欄位(d, "fld頁數", 9090, 9720, 2880, A::Center);
  文字(d, "LabelF7", "張", 9720, 10000, 2880, false);
  // The foot line belongs to the 25th detail line, so the page footer must take no room from the
  // lines.
  pageFooter().height = 0;

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setCustomPaper(0, 0);  // A4, the paper the engine lays out on
    page.setMargins(500, 400, 500, 400);
  };
  h.onFormat = [this] {
    Section& h = pageHeader();
    const QDate today = qn::clock::today();
    // The Republic of China year is the Gregorian year less 1911: 2009 prints as 98年.
    h.control("fld印表日期").text =
        QStringLiteral("%1年%2月%3日").arg(today.year() - 1911).arg(today.month()).arg(today.day());
    // Taken from the first row, since the whole run has one period. "0981112" gives the year 98,
    // its leading zero dropped by way of the number, and the months 11-12. Without rows both stay
    // empty.
    const QString period = hasArray() && !array().isEmpty() ? array()(1, 0).trimmed() : QString();
    h.control("fld年").text = period.isEmpty() ? QString() : qn::db::numberText(qn::db::val(period.left(3)));
    h.control("fld月份").text = period.isEmpty() ? QString() : period.mid(3, 2) + QLatin1Char('-') + period.right(2);
    // Gives an empty text when the heading array has no row or too few fields, so the form still
    // prints without the business's data.
    const auto company = [](int f) { return g發票明細陣列.fieldCount() > f && !g發票明細陣列.isEmpty()
                                                ? g發票明細陣列(f, 0).trimmed()
                                                : QString(); };
    h.control("fld統一編號").text = company(2);
    h.control("fld營業人名稱").text = company(0);
    h.control("fld稅籍編號").text = company(4);
  };
  d.onFormat = [this] { 填入明細(); };
}

// Runs once for each record. It decides the line's height and page break first, then writes the
// line, counts it into 本表 and last writes the summary, so that the 25th line's sums include that
// line itself.
void rpt統一發票明細::填入明細() {
  Section& d = detail();
  const int r = recordIndex();
  // True for r = 24, 49, 74 and so on. The summary prints only on a full page, which is why a
  // booklet has to be fed with all its 250 rows.
  const bool 末列 = (r + 1) % k每頁列數 == 0;
  d.height = 末列 ? k末列高 : k列高;
  // No break follows the very last record, as it would add an empty page.
  d.newPage = 末列 && r < recordCount() - 1 ? NewPage::After : NewPage::None;
  if (!hasArray()) return;
  // At r = 0, 25, 50 the page's sums start again from zero.
  if (r % k每頁列數 == 0)
    for (double& v : 本表) v = 0;

  const auto 金額 = [](const QString& v) { return qn::report::formatValue(v.trimmed(), k金額格式); };
  d.control("fld發票號碼").text = value(0).trimmed();
  d.control("fld買受人").text = value(2).trimmed();
  d.control("fld銷售額").text = 金額(value(6));
  d.control("fld稅額").text = 金額(value(5));
  // The controls still hold the previous record's marks; left uncleared, a V or a remark would run
  // on down the page.
  for (const char* f : {"fld應稅", "fld零稅率", "fld免稅", "fld備註"}) d.control(f).text.clear();
  const auto 空白 = [&d] {
    for (const char* f : {"fld買受人", "fld銷售額", "fld稅額"}) d.control(f).text.clear();
  };
  // The sums use the stored values, not the formatted texts with their thousands separators.
  const double 合計 = qn::db::val(value(6).trimmed()), 稅額 = qn::db::val(value(5).trimmed()),
               總計 = qn::db::val(value(7).trimmed());
  const QString 課稅別 = value(4).trimmed();
  // The order of the tests matters: a number never issued counts as blank before its void flag or
  // tax class is looked at, and a void invoice adds no amount. No number enters two counts.
  if (value(8).trimmed() == QStringLiteral("9999999")) {
    d.control("fld備註").text = QStringLiteral("空白");
    空白();
    本表[4] += 1;
  } else if (value(3).trimmed() == QStringLiteral("Y")) {
    d.control("fld備註").text = QStringLiteral("作廢");
    空白();
    本表[3] += 1;
  } else {
    // A taxable invoice of 1000 plus 50 tax adds 1 to the count, 1050 to the gross total, 1000 to
    // the sales and 50 to the tax. The other two classes add their count and one amount, each in a
    // column of its own.
    if (課稅別 == QStringLiteral("應稅")) {
      d.control("fld應稅").text = QStringLiteral("V");
      本表[0] += 1, 本表[5] += 總計, 本表[6] += 合計, 本表[7] += 稅額;
    } else if (課稅別 == QStringLiteral("零稅率")) {
      d.control("fld零稅率").text = QStringLiteral("V");
      本表[1] += 1, 本表[8] += 合計;
    } else if (課稅別 == QStringLiteral("免稅")) {
      d.control("fld免稅").text = QStringLiteral("V");
      本表[2] += 1, 本表[9] += 合計;
    }
    // An invoice of another period that holds a number of this period's booklet.
    const QString 原期 = value(9).trimmed();
    if (!原期.isEmpty() && 原期 != value(1).trimmed()) d.control("fld備註").text = QStringLiteral("他期") + 原期;
  }

  // Row 249 is still booklet 0 and row 250 begins booklet 1. The counters are indexed the same
  // way, so they must be filled in the order of the lines.
  const int 本 = r / (k每頁列數 * 10);
  for (int i = 0; i < 10; ++i) {
    const std::vector<double>& 本月 = *統計陣列(i);
    // A booklet for which a counter has no entry shows 0 instead of reading past the end.
    const double 月值 = 本 < int(本月.size()) ? 本月[size_t(本)] : 0;
    // Counts print as plain numbers, amounts with thousands separators.
    const auto 文字值 = [i](double v) {
      return i < 5 ? qn::db::numberText(v) : qn::report::formatValue(qn::db::numberText(v), k金額格式);
    };
    // Written on every record, though only the 25th line has room to show it; by then the running
    // sums cover the page.
    d.control(QStringLiteral("fld%1_本表").arg(QString::fromUtf8(k統計欄[i]))).text = 文字值(本表[i]);
    d.control(QStringLiteral("fld%1_本月").arg(QString::fromUtf8(k統計欄[i]))).text = 文字值(月值);
  }
  // Each booklet's ten pages are numbered 1 to 10.
  d.control("fld頁數").text = QString::number((r % (k每頁列數 * 10)) / k每頁列數 + 1);
}


QN_REGISTER_LAYOUT(rpt統一發票明細);
}  // namespace qn::invoices
