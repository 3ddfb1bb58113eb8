// The salary status lists, monthly and yearly, and the bank-transfer list.
#include "payroll/salaryreports.h"

#include <QList>
#include <array>
#include <utility>

#include "core/general.h"
#include "core/globals.h"
#include "payroll/payreportstore.h"
#include "platform/report/layouts.h"

namespace qn::payroll {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Scope;
using qn::report::Section;
using qn::report::Summary;

namespace {

const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");
const QString k金額 = QStringLiteral("#,##0");

// ── The status lists ─────────────────────────────────────────────────────────

constexpr int k標頭字高 = 330;  // a line of 11 points
constexpr int k明細字高 = 300;  // a line of 10 points
constexpr int k第二行 = 300;    // line 2 of an entry, under line 1

// The custom items by their place: 0, 1 the additions, 2, 3 the deductions.
const QString* 自訂名稱(int i) {
  // Pointers and not copies, so a name read afresh into the globals shows the next time a band is
  // formatted. The order must match the 自訂 numbers in the column tables; the index isn't checked,
  // so only 0 to 3 may be passed.
  static const std::array<const QString*, 4> names{&g加項名稱1, &g加項名稱2, &g減項名稱1, &g減項名稱2};
  return names[size_t(i)];
}

// One line of a column: its caption (or the custom item whose name is the
// caption, 0 to 3) and the column it prints.
struct 行 {
  QString 標題;
  QString 欄;
  // -1 marks a fixed caption; only lines numbered 0 or above are collected for the hiding done
  // while printing.
  int 自訂 = -1;
};
// One column of a status list, in twips. A line left as {} has an empty 欄 and is skipped by the
// constructor, which is how a column holds an addition only, a deduction only, or both one above
// the other.
struct 欄位 {
  int 左;
  int 寬;
  行 行1;
  行 行2 = {};
  bool 文字 = false;  // code and name: left-aligned, no sum
  QString 格式;       // line 1's format instead of the amounts'
};

// The captions are the form's own short ones ("職務加", "遲到扣"): three
// characters at 11 points fit a 765-twip column whole. A pay date of a
// three-digit year takes a little over 900 twips at 10 points at a printer's
// resolution: its column takes in the gap after it.
QList<欄位> 月報欄位() {
  // The last column ends at 13815 + 945 = 14760, inside the 14790 twips of the print width; a
  // column added or widened has to keep within that, or the width must grow too.
  return {
      {180, 945, {"發薪日期", "薪資月份"}, {}, true, "###/##/##"},
      {1125, 900, {"員工代號", "員工代號"}, {}, true},
      {2070, 900, {"員工姓名", "員工姓名"}, {}, true},
      {3015, 900, {"本  薪", "本薪"}},
      {3960, 765, {"職務加", "職務加給"}, {"遲到扣", "遲到扣款2"}},
      {4770, 765, {"全勤", "全勤獎金"}, {"所得稅", "所得稅"}},
      {5580, 765, {"加班1", "加班費1元"}, {"勞保費", "勞保費"}},
      {6390, 765, {"加班2", "加班費2元"}, {"健保費", "健保費"}},
      {7200, 765, {"其他加", "其他加項"}, {"借支", "借支"}},
      {8010, 765, {"", "加項1元", 0}, {"事假", "事假2"}},
      {8820, 765, {"", "加項2元", 1}, {"病假", "病假2"}},
      {9630, 765, {}, {"曠職", "曠職2"}},
      {10440, 765, {}, {"其他減", "其他減項"}},
      {11250, 765, {}, {"", "減項1元", 2}},
      {12060, 765, {}, {"", "減項2元", 3}},
      {12870, 900, {"加項合計", "加項合計"}, {"減項合計", "減項合計"}},
      {13815, 945, {"實發金額", "實發金額"}},
  };
}

// Without the pay date, as a row sums an employee's payslips, the amounts get 810 twips instead of
// 765. The column names are those of the monthly list, so the yearly statement has to return its
// sums under the same names. The last column ends at 14580 of 14625.
QList<欄位> 年報欄位() {
  return {
      {180, 900, {"員工代號", "員工代號"}, {}, true},
      {1125, 900, {"員工姓名", "員工姓名"}, {}, true},
      {2070, 990, {"本  薪", "本薪"}},
      {3105, 810, {"職務加", "職務加給"}, {"遲到扣", "遲到扣款2"}},
      {3960, 810, {"全勤", "全勤獎金"}, {"所得稅", "所得稅"}},
      {4815, 810, {"加班1", "加班費1元"}, {"勞保費", "勞保費"}},
      {5670, 810, {"加班2", "加班費2元"}, {"健保費", "健保費"}},
      {6525, 810, {"其他加", "其他加項"}, {"借支", "借支"}},
      {7380, 810, {"", "加項1元", 0}, {"事假", "事假2"}},
      {8235, 810, {"", "加項2元", 1}, {"病假", "病假2"}},
      {9090, 810, {}, {"曠職", "曠職2"}},
      {9945, 810, {}, {"其他減", "其他減項"}},
      {10800, 810, {}, {"", "減項1元", 2}},
      {11655, 810, {}, {"", "減項2元", 3}},
      {12510, 990, {"加項合計", "加項合計"}, {"減項合計", "減項合計"}},
      {13545, 1035, {"實發金額", "實發金額"}},
  };
}

}  // namespace

// Builds either status list; 年報 picks the title, width, statement and column table, and the rest
// is shared. The rows are fixed here by the statement and its parameters, while the headings read
// the globals as each page is formatted, so the report variables must be set before construction
// and left alone until printing ends.
薪資狀況表版面::薪資狀況表版面(bool 年報) {
  title = 年報 ? QStringLiteral("薪資狀況表(年報)") : QStringLiteral("薪資狀況表");
  fileName = title;
  const int 寬 = 年報 ? 14625 : 14790;
  page.printWidth = 寬;
  // Run now and again at each report start, so a page setting changed in between doesn't carry
  // into the run. It captures only this, so the copy kept by onReportStart stays valid after the
  // constructor returns.
  const auto 設定頁面 = [this] {
    page.orientation = qn::report::Orientation::Landscape;
    page.setMargins(300, 300, 200, 500);
  };
  設定頁面();
  const qn::common::範圍語法 q = 年報 ? 薪資狀況表年報語法() : 薪資狀況表語法();
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);

  // ---- The heading band, on every page ----
  auto g = addGroup();
  Section& h = g.header;
  h.repeatOnEveryPage = true;
  // One line each: the bounds, the page number and the print date.
  const auto 標頭 = [&h](const QString& name, const QRect& r) -> Control& {
    // No wrapping: the box is one line high, and a wrapped value would lose its second line.
    return h.addField(name, r).setFont(k明細體, 11).setWordWrap(false);
  };
  // Only the place is fixed here. The controls kept as pointers get their text or visibility in
  // the callbacks, long after this constructor, so they must stay at the same address in their
  // section.
  Control* 標題 = &h.addField(QStringLiteral("txt標題"), {0, 0, 寬, 540}).setFont(k標楷體, 20).center();
  const int 第二列 = 540, 第三列 = 第二列 + k標頭字高;
  h.addLabel(QStringLiteral("lbl薪資月份"), QStringLiteral("薪資月份："), {180, 第二列, 1200, k標頭字高}).setFont(k明細體, 11);
  // Each bound takes the widest date, "114 年 12 月 31 日".
  constexpr int 界寬 = 2250;
  Control* 起 = &標頭(QStringLiteral("txt薪資月份_起"), {1380, 第二列, 界寬, k標頭字高}).center();
  h.addLabel(QStringLiteral("lbl至"), QStringLiteral("～"), {1380 + 界寬, 第二列, 330, k標頭字高})
      .setFont(k明細體, 11)
      .setBold()
      .center();
  // 1710 is 1380 plus the 330 of the "～": the start bound spans 1380 to 3630, the sign runs to
  // 3960 and the end bound to 6210.
  Control* 迄 = &標頭(QStringLiteral("txt薪資月份_末"), {1710 + 界寬, 第二列, 界寬, k標頭字高}).center();
  // The values run from here to the right edge, 1100 twips in the monthly list and 2115 in the
  // yearly one; their captions take the 1120 twips to the left.
  const int 值左 = 年報 ? 12510 : 13690, 值寬 = 寬 - 值左;
  h.addLabel(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), {值左 - 1120, 第二列, 1120, k標頭字高}).setFont(k明細體, 11);
  Control* 頁次 = &標頭(QStringLiteral("txt頁次"), {值左, 第二列, 值寬, k標頭字高});
  h.addLabel(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), {值左 - 1120, 第三列, 1120, k標頭字高})
      .setFont(k明細體, 11);
  Control* 日期 = &標頭(QStringLiteral("txt印表日期"), {值左, 第三列, 值寬, k標頭字高});
  const int 點線 = 第三列 + k標頭字高 + 30;
  h.addLine(QStringLiteral("Line1"), {0, 點線, 寬, 點線}).setStyle(LineStyle::Dot);
  // Worked through: the third row is at 870, the dotted line at 870 + 330 + 30 = 1230, the two
  // caption rows at 1260 and 1635, and the band ends at 2010.
  const int 標題列[2] = {點線 + 30, 點線 + 30 + k標頭字高 + 45};
  h.height = 標題列[1] + k標頭字高 + 45;

  // ---- An entry of two lines, and the sums below the last ----
  Section& d = detail();
  d.height = k第二行 + k明細字高 + 60;
  Section& f = g.footer;
  // The sums take the same rectangles as the values, so the footer needs at least the height of an
  // entry: 660, and 690 with the extra 30.
  f.height = d.height + 30;
  f.addLabel(QStringLiteral("lbl合計"), QStringLiteral("合　計："), {180, 30, 900, k明細字高}).setFont(k明細體, 10);

  // The controls of one custom item that the callbacks hide or fill, gathered while the columns
  // are laid out.
  struct 自訂欄 {
    int 自訂;
    Control* 標題;
    Control* 底線;
    Control* 金額;
    Control* 合計;
  };
  QList<自訂欄> 自訂;
  const QList<欄位> columns = 年報 ? 年報欄位() : 月報欄位();
  for (const 欄位& c : columns) {
    for (int n = 0; n < 2; ++n) {
      const 行& l = n == 0 ? c.行1 : c.行2;
      if (l.欄.isEmpty()) continue;
      // The caption with its short rule.
      const int top = 標題列[n];
      Control& caption = h.addLabel(QStringLiteral("lbl") + l.欄, l.標題, {c.左, top, c.寬, k標頭字高}).setFont(k明細體, 11).center();
      Control& rule = h.addLine(QStringLiteral("Line") + l.欄, {c.左, top + k標頭字高 + 15, c.左 + c.寬, top + k標頭字高 + 15});
      // The entry's value, and its sum, 0.75 points inside the column on
      // either side, so neighbouring values stay 1.5 points apart.
      const int row = 30 + n * k第二行;
      // Shared by the value and its sum, which keeps the total's digits directly under the column.
      const QRect place = qn::report::insideColumn(c.左, c.寬, row, k明細字高);
      Control& value = d.addField(QStringLiteral("txt") + l.欄, place, l.欄).setFont(k明細體, 10);
      if (c.文字) {
        if (!c.格式.isEmpty()) value.setFormat(c.格式).center();
        // Text columns stop here, before the amount format and the sum.
        continue;
      }
      value.setFormat(k金額).right();
      Control& sum = f.addSummary(QStringLiteral("sum") + l.欄, place, Summary::Sum, l.欄)
                         .setFont(k明細體, 10)
                         .setFormat(k金額)
                         .right();
      // Totals every row of the report, not those of one page.
      sum.setScope(Scope::Report);
      if (l.自訂 >= 0) 自訂 << 自訂欄{l.自訂, &caption, &rule, &value, &sum};
    }
  }
  d.addLine(QStringLiteral("Line2"), {0, d.height - 15, 寬, d.height - 15});
  f.addLine(QStringLiteral("Line3"), {0, f.height - 15, 寬, f.height - 15}).setStyle(LineStyle::Dot);

  // A layout run a second time starts again at page 1.
  onReportStart = [this, 設定頁面] {
    設定頁面();
    頁數_ = 0;
  };
  h.onFormat = [this, 標題, 起, 迄, 頁次, 日期, 自訂, 年報] {
    // Counts formattings of this band, which repeats on every page; a second heading on a page
    // would put the number out.
    頁次->text = QString::number(++頁數_);
    標題->text = g公司名稱 + (年報 ? QStringLiteral(" 薪資狀況表(年報)") : QStringLiteral(" 薪資狀況表"));
    // An empty bound hides its box, while the "～" between them stays.
    for (auto [box, bound] : {std::pair{起, g列印日期起}, std::pair{迄, g列印日期迄}}) {
      box->text = 發薪日期文字(bound);
      box->visible = !bound.isEmpty();
    }
    日期->text = 取得今日日期斜線();
    // An unnamed custom item's column stays blank: no caption, no rule.
    for (const 自訂欄& c : 自訂) {
      // A name of nothing but spaces counts as unnamed, the same test as for the values and sums
      // below.
      c.標題->text = 自訂名稱(c.自訂)->trimmed();
      c.底線->visible = !c.標題->text.isEmpty();
    }
  };
  // An unnamed custom item prints blank, its sum too.
  const auto 空白自訂 = [自訂](bool 合計) {
    // Holds its own copy of the list, as the local one ends with the constructor. Hiding affects
    // the print only: 加項合計 and 減項合計 come from their own columns and don't change.
    for (const 自訂欄& c : 自訂) (合計 ? c.合計 : c.金額)->visible = !自訂名稱(c.自訂)->trimmed().isEmpty();
  };
  d.onFormat = [空白自訂] { 空白自訂(false); };
  f.onFormat = [空白自訂] { 空白自訂(true); };
}

rpt薪資狀況表::rpt薪資狀況表() : 薪資狀況表版面(false) {}
rpt薪資狀況表_年報::rpt薪資狀況表_年報() : 薪資狀況表版面(true) {}

// ── The bank-transfer list ───────────────────────────────────────────────────

QString 轉帳印表日期() {
  // Relies on a year padded to three digits: "1130305" gives "113/03/05", and "0991231" gives
  // "99/12/31" because toInt drops the zero.
  const QString today = 取得今日日期();
  return QString::number(today.left(3).toInt()) + QStringLiteral("/") + today.mid(3, 2) + QStringLiteral("/") +
         today.mid(5, 2);
}

rpt薪資轉帳明細::rpt薪資轉帳明細() {
  title = QStringLiteral("薪資轉帳明細表");
  fileName = title;
  page.printWidth = 10170;
  const auto 設定頁面 = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(200, 300, 100, 1000);
  };
  設定頁面();
  const qn::common::範圍語法 q = 薪資轉帳明細語法();
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);

  constexpr int 字高 = 420;  // a line of 14 points
  // Returns the control so that further settings can be chained; the entries pass 12 points and
  // the total 16.
  const auto 字 = [](Control& c, double size = 14) -> Control& { return c.setFont(k明細體, size); };

  auto g = addGroup();
  Section& h = g.header;
  h.repeatOnEveryPage = true;
  Control* 公司 = &h.addField(QStringLiteral("txt公司名稱"), {1440, 0, 8640, 540}).setFont(k標楷體, 20).center();
  h.addLabel(QStringLiteral("lbl標題"), QStringLiteral("薪資轉帳明細表"), {4380, 600, 2760, 540}).setFont(k標楷體, 18).center();
  字(h.addLabel(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), {7470, 720, 1440, 字高}));
  Control* 頁次 = &字(h.addField(QStringLiteral("txt頁次"), {8910, 720, 1260, 字高}));
  const int 日期列 = 1200;
  字(h.addLabel(QStringLiteral("lbl發薪日期"), QStringLiteral("發薪日期："), {1455, 日期列, 1425, 字高}));
  Control* 發薪日期 = &字(h.addField(QStringLiteral("txt薪資月份"), {2880, 日期列, 3000, 字高})).setWordWrap(false);
  字(h.addLabel(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), {7470, 日期列, 1440, 字高}));
  Control* 印表日期 = &字(h.addField(QStringLiteral("txt印表日期"), {8910, 日期列, 1260, 字高}));
  h.addLine(QStringLiteral("Line1"), {1440, 1710, 10080, 1710}).setStyle(LineStyle::Dot);
  // Narrow literals, hence fromUtf8 below. The suffix "線" keeps each rule's name apart from its
  // caption's.
  const struct {
    const char* 名稱;
    const char* 標題;
    int 左, 寬;
  } captions[] = {{"lbl員工代號", "員 工 代 號", 1440, 1620},
                  {"lbl員工姓名", "姓　名", 3510, 1620},
                  {"lbl轉帳帳號", "帳　　　號", 5580, 2340},
                  {"lbl實發金額", "金　　額", 8370, 1725}};
  for (const auto& c : captions) {
    字(h.addLabel(QString::fromUtf8(c.名稱), QString::fromUtf8(c.標題), {c.左, 1830, c.寬, 字高})).center();
    h.addLine(QString::fromUtf8(c.名稱) + QStringLiteral("線"), {c.左, 2310, c.左 + c.寬, 2310});
  }
  h.height = 2715;

  Section& d = detail();
  d.height = 465;
  字(d.addField(QStringLiteral("txt員工代號"), {1530, 45, 1530, 360}, QStringLiteral("員工代號")), 12);
  字(d.addField(QStringLiteral("txt員工姓名"), {3600, 45, 1530, 360}, QStringLiteral("員工姓名")), 12);
  字(d.addField(QStringLiteral("txt轉帳帳號"), {5580, 45, 2340, 360}, QStringLiteral("轉帳帳號")), 12);
  字(d.addField(QStringLiteral("txt實發金額"), {8370, 45, 1620, 360}, QStringLiteral("實發金額")), 12).setFormat(k金額).right();
  d.addLine(QStringLiteral("Line2"), {1440, 450, 10080, 450});

  Section& f = g.footer;
  f.height = 585;
  字(f.addLabel(QStringLiteral("lbl總計"), QStringLiteral("總　　計："), {1455, 60, 1425, 字高}));
  // Counts rows, so it needs no column: one per payslip listed.
  字(f.addSummary(QStringLiteral("txt件數"), {2880, 60, 810, 字高}, Summary::Count)).center().setScope(Scope::Report);
  字(f.addLabel(QStringLiteral("lbl件"), QStringLiteral("件"), {3690, 60, 360, 字高}));
  // Ends at 8010 + 1980 = 9990, the right edge of the amounts above (8370 + 1620); the larger bold
  // figures gain their room on the left.
  字(f.addSummary(QStringLiteral("txt總計"), {8010, 45, 1980, 480}, Summary::Sum, QStringLiteral("實發金額")), 16)
      .setFormat(k金額)
      .right()
      .setBold()
      .setScope(Scope::Report);
  f.addLine(QStringLiteral("Line3"), {1440, 570, 10080, 570}).setStyle(LineStyle::Dot);

  onReportStart = [this, 設定頁面] {
    設定頁面();
    頁數_ = 0;
  };
  h.onFormat = [this, 公司, 頁次, 發薪日期, 印表日期] {
    頁次->text = QString::number(++頁數_);
    公司->text = g公司名稱;
    發薪日期->text = 發薪日期文字(g薪資月份);
    // Without a pay date the value is hidden and its caption remains.
    發薪日期->visible = !g薪資月份.isEmpty();
    印表日期->text = 轉帳印表日期();
  };
}

// Only the concrete layouts are registered; their shared base has a protected constructor that
// needs an argument.
QN_REGISTER_LAYOUT(rpt薪資狀況表);
QN_REGISTER_LAYOUT(rpt薪資狀況表_年報);
QN_REGISTER_LAYOUT(rpt薪資轉帳明細);

}  // namespace qn::payroll
