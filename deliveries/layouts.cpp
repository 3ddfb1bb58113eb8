/*
 * Lays out the printed delivery note in two shapes, sharing helpers for fonts, labels, fields,
 * rules and the company heading. The first is fed from an array: its constructor places the
 * controls and keeps pointers to them, and 填入資料列 then writes one row's values through those
 * pointers. Its pre-printed variant runs the same constructor, which ends by hiding whatever the
 * form already carries. The second is bound to a query for one order, so most fields fill from
 * their data field and only composed texts are written in format callbacks. Both set the paper
 * again at report start and at each page start.
 */
#include "deliveries/layouts.h"

#include "core/general.h"
#include "core/globals.h"
#include "deliveries/deliverystore.h"
#include "platform/report/layouts.h"

namespace qn::deliveries {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Section;

namespace {

constexpr int k紙寬 = 12240;
constexpr int k紙高 = 7920;

// Half-size paper, portrait, the notes' margins.
void 設定頁面(qn::report::PageSetup& page) {
  page.orientation = qn::report::Orientation::Portrait;
  page.setCustomPaper(k紙寬, k紙高);
  page.setMargins(400, 500, 200, 0);
}

// Going through a number drops leading zeros, so a month cut out as "05" prints as 5.
int 數值(const QString& s) { return int(db::val(s)); }

// Returns the control it was given, so alignment, wrapping and hiding can be chained onto the call
// that creates it.
Control& 字型(Control& c, double size, const char* font = "新細明體") {
  return c.setFont(QString::fromUtf8(font), size);
}

Control& 標籤(Section& s, const char* name, const char* caption, QRect r, double size = 12) {
  return 字型(s.addLabel(QString::fromUtf8(name), QString::fromUtf8(caption), r), size);
}

// With no dataField the field stays unbound and its text must be set by code, as the array-fed
// note does; the one-order note passes column names instead.
Control& 欄(Section& s, const char* name, QRect r, double size, const QString& dataField = {}) {
  return 字型(s.addField(QString::fromUtf8(name), r, dataField), size);
}

Control& 線(Section& s, const char* name, QLine l, bool dashed = false) {
  return s.addLine(QString::fromUtf8(name), l).setStyle(dashed ? LineStyle::Dash : LineStyle::Solid);
}

// The company heading of the notes' first lines.
struct 公司抬頭 {
  // Pointers to controls that the section holds, kept so that the heading can be written later,
  // when the globals are read.
  Control* 名稱;
  Control* 地址;
  Control* 電話;
};

// The company globals are read at each call, which happens while rows or headers are being
// formatted, so they must still hold the right values then and not just when the layout is
// constructed.
void 填入抬頭(Control* 名稱, Control* 地址, Control* 電話) {
  名稱->text = g公司名稱;
  地址->text = g公司地址;
  電話->text = QStringLiteral("TEL：") + g公司電話 + QStringLiteral("　FAX：") + g公司傳真;
}

// The heading's lines show whole in their boxes, smaller where they are
// long: a long company name on two lines, an address on two lines of the
// room above the telephone line (report.h, Control::fit). The header's data
// print on one line each.
公司抬頭 建立公司抬頭(Section& h) {
  // A name or an address of two lines stands 1.5 points clear of the line
  // below it.
  return {&字型(h.addField("fld公司名稱", {90, 0, 4140, 510}), 20, "標楷體").center().setMiddle(),
          &欄(h, "fld地址", {90, 540, 4140, 300}, 10).center().setMiddle(),
          &欄(h, "txt電話", {90, 870, 4140, 270}, 10).center()};
}

// The title, slogan and captions both notes print above their boxes.
void 表頭標籤(Section& h) {
  // 標籤 first applies its default font, so the title's own typeface has to be set afterwards to
  // replace it.
  標籤(h, "Label4", "送貨明細表", {4410, 630, 2070, 540}, 18).setFont(QStringLiteral("標楷體"), 18).center();
  標籤(h, "Label5", "送貨日期：", {7560, 1290, 1260, 360});
  標籤(h, "Label7", "送貨單號：", {180, 1290, 1260, 360});
  標籤(h, "Label8", "客戶名稱：", {180, 1755, 1260, 360});
  標籤(h, "Label9", "送貨地址：", {180, 2115, 1260, 360});
  標籤(h, "Label34", "送貨司機：", {7560, 1755, 1260, 360});
  標籤(h, "Label40", "各式ＰＰ上光，局部上光", {7560, 180, 3240, 360});
}

// The header's dashed frame and the ruled row of column headings; the rule
// after the order number's column is named `訂單線`.
void 表頭框線(Section& h, const char* 訂單線) {
  // The verticals end at 3060 while both layouts give this section a height of 2985; the extra 75
  // twips overlap the detail's lines, which start at its top. The x positions 90, 1260, 5670,
  // 7110, 8460, 9090 and 10800 come back in both details, so a column boundary has to be moved in
  // all of these places together.
  線(h, "Line1", {90, 1620, 10800, 1620}, true);
  線(h, "Line2", {90, 1620, 90, 3060}, true);
  線(h, "Line3", {10800, 1620, 10800, 3060}, true);
  線(h, "Line4", {90, 2520, 10800, 2520});
  線(h, "Line5", {90, 2970, 10800, 2970});
  線(h, 訂單線, {1260, 2520, 1260, 3060});
  線(h, "Line7", {5670, 2520, 5670, 3060});
  線(h, "Line8", {7110, 2520, 7110, 3060});
  線(h, "Line9", {8460, 2520, 8460, 3060});
  線(h, "Line29", {9090, 2520, 9090, 3060});
}

// The signature box's four characters, top to bottom from `top`.
void 簽章(Section& s, int top) {
  const char* names[] = {"Label41", "Label42", "Label43", "Label44"};
  const char* chars[] = {"客", "戶", "簽", "章"};
  // Each character takes 360 twips. From a top of 540 they start at 540, 900, 1260 and 1620 and
  // end at 1980, above the bottom rule at 2070; from 75 they end at 1515, above the rule at 1605.
  for (int i = 0; i < 4; ++i) 標籤(s, names[i], chars[i], {6660, top + i * 360, 360, 360}).center();
}

}  // namespace

// The parts are cut by position, so the year must be padded to three digits: "0981221" splits into
// "098", "12" and "21" and prints as 98, 12 and 21, whereas an unpadded "981221" would be split in
// the wrong places.
QString 送貨日期文字(const QString& 日期) {
  const QString d = 日期.trimmed();
  if (d.isEmpty()) return {};
  return QStringLiteral("%1 年 %2 月 %3 日 ").arg(數值(d.left(3))).arg(數值(d.mid(3, 2))).arg(數值(d.mid(5, 2)));
}

// ---- The delivery notes --------------------------------------------------------------------------

rpt送貨單_xp::rpt送貨單_xp(bool 套表) : 陣列報表(5, 450, 2160) {
  title = QStringLiteral("送貨明細表");
  fileName = 套表 ? QStringLiteral("送貨明細表(套表)") : QStringLiteral("送貨明細表");
  page.printWidth = 10845;
  設定頁面(page);

  // Positions of the header's data: on the pre-printed form five of them stand a little higher.
  auto top = [套表](int plain, int form) { return 套表 ? form : plain; };
  Section& h = pageHeader();
  // A full page takes this 2985, four lines of 450 and a fifth of 2160, together 6945 of the
  // paper's 7920 twips. Raising any of these heights uses up the 975 left for margins.
  h.height = 2985;
  const 公司抬頭 抬頭 = 建立公司抬頭(h);
  fld公司名稱 = 抬頭.名稱;
  fld地址 = 抬頭.地址;
  txt電話 = 抬頭.電話;
  fld送貨日期 = &欄(h, "fld送貨日期", {8820, top(1290, 1260), 1980, 360}, 12).setWordWrap(false);
  fld送貨單號 = &欄(h, "fld送貨單號", {1440, top(1275, 1245), 1530, 360}, 14).setWordWrap(false);
  fld送貨地址 = &欄(h, "fld送貨地址", {1440, top(2115, 2070), 9360, 360}, 12).setWordWrap(false);
  // The page number and, below, the contact telephone are hidden together with their captions
  // Label6 and Label33. 填入資料列 still writes to both, so the controls must exist even though they do
  // not print.
  fld頁次 = &欄(h, "fld頁次", {8820, 900, 900, 360}, 12).hide();
  fld客戶名稱 = &欄(h, "fld客戶名稱", {1440, top(1755, 1710), 6120, 360}, 12).setWordWrap(false);
  fld聯絡電話 = &欄(h, "fld聯絡電話", {8820, 540, 1980, 360}, 12).hide();
  fld送貨司機 = &欄(h, "fld送貨司機", {8820, top(1755, 1710), 1980, 360}, 12).setWordWrap(false);
  表頭標籤(h);
  標籤(h, "Label6", "頁        次：", {7560, 900, 1260, 360}).hide();
  標籤(h, "Label14", "訂單單號", {90, 2610, 1170, 360}).center();
  標籤(h, "Label19", "品　　　　　　　名", {1260, 2610, 4410, 360}).center();
  標籤(h, "Label20", "上光尺寸", {5670, 2610, 1440, 360}).center();
  標籤(h, "Label21", "上光種類", {7110, 2610, 1350, 360}).center();
  標籤(h, "Label22", "面數", {8460, 2610, 630, 360}).center();
  標籤(h, "Label33", "聯絡電話：", {7560, 540, 1260, 360}).hide();
  標籤(h, "Label36", "數  量", {9090, 2610, 1620, 360}).center();
  表頭框線(h, "Line6");

  // The detail: one line of the note; on a page's fifth line (2160 high)
  // the remarks box and the signature box below it.
  Section& d = detail();
  fld面數 = &欄(d, "fld面數", {8460, 90, 630, 360}, 11).center();
  fld數量 = &欄(d, "fld數量", {9090, 90, 1620, 360}, 12).right();
  fld訂單單號 = &欄(d, "fld訂單單號", {90, 90, 1170, 360}, 11).center();
  fld品名 = &欄(d, "fld品名", {1305, 90, 4365, 360}, 11);
  fld上光尺寸 = &欄(d, "fld上光尺寸", {5715, 90, 1395, 360}, 11).center();
  fld上光種類 = &欄(d, "fld上光種類", {7155, 90, 1305, 360}, 11).center();
  // A remark of two lines ends 1.5 points above the second remark.
  fld備註1 = &欄(d, "fld備註1", {720, 540, 5850, 330}, 12);
  fld備註2 = &欄(d, "fld備註2", {720, 900, 5850, 360}, 12);
  字型(d.addLabel("lbl_D", QString(), {90, 0, 90, 450}), 8, "Arial");
  字型(d.addLabel("lbl_PF", QString(), {0, 0, 90, 2160}), 8, "Arial");
  標籤(d, "Label32", "備", {180, 585, 360, 360}).center();
  標籤(d, "Label37", "註", {180, 1620, 360, 360}).center();
  簽章(d, 540);
  // Rules from 0 to 450 frame the line itself, and those from 450 down frame the remarks and
  // signature boxes, which need the 2160 height of a page's last line.
  線(d, "Line11", {90, 0, 90, 450}, true);
  線(d, "Line12", {1260, 0, 1260, 450});
  線(d, "Line13", {5670, 0, 5670, 450});
  線(d, "Line14", {7110, 0, 7110, 450});
  線(d, "Line15", {8460, 0, 8460, 450});
  線(d, "Line17", {10800, 0, 10800, 450}, true);
  線(d, "Line18", {90, 450, 90, 2070}, true);
  線(d, "Line19", {90, 2070, 10800, 2070}, true);
  線(d, "Line20", {10800, 450, 10800, 2070}, true);
  線(d, "Line28", {90, 450, 10800, 450});
  線(d, "Line31", {9090, 0, 9090, 450});
  線(d, "Line33", {630, 450, 630, 2070});
  線(d, "Line34", {7110, 465, 7110, 2085});
  線(d, "Line35", {6570, 465, 6570, 2085});
  pageFooter().height = 0;

  // The pre-printed form has its own heading, captions and rules: only the
  // title and the data print.
  if (套表) {
    // Runs after every control of both sections has been added; one added later would print on top
    // of the form. The loop only ever hides, so the page number and telephone hidden above stay
    // hidden.
    for (Section* s : {&h, &d})
      for (const auto& c : s->controls()) {
        // The three company heading controls are fields too, so the kind alone does not tell them
        // from the note's data and they are excluded by name.
        const bool data = c->kind == qn::report::ControlKind::Field && c->name != QStringLiteral("fld公司名稱") &&
                          c->name != QStringLiteral("fld地址") && c->name != QStringLiteral("txt電話");
        if (!data && c->name != QStringLiteral("Label4")) c->visible = false;
      }
  }

  // Starting over at 1 keeps a second run of the same report object from continuing with the page
  // number the last run ended on.
  onReportStart = [this] {
    設定頁面(page);
    頁次 = 1;
  };
  onPageStart = [this] { page.setCustomPaper(k紙寬, k紙高); };
}

// Writes row r into the controls and then prepares 頁次 for the row after it, so rows must be
// visited in array order and the rows of one note must stand together.
void rpt送貨單_xp::填入資料列(int r) {
  const qn::db::RecordArray& a = array();
  // A column the array does not have reads as empty text, so a narrower array leaves fields blank
  // instead of being read out of range. The row is not checked here.
  auto v = [&](int column, int row) { return column < a.fieldCount() ? a(column, row).trimmed() : QString(); };
  填入抬頭(fld公司名稱, fld地址, txt電話);
  fld送貨單號->text = v(0, r);
  fld送貨日期->text = 送貨日期文字(v(1, r));
  // The two wide blanks are added even when the address or the telephone is empty.
  fld送貨地址->text = v(6, r) + QStringLiteral("　　") + v(18, r);
  fld客戶名稱->text = v(2, r) + QStringLiteral("　") + v(3, r);
  fld聯絡電話->text = v(4, r);
  fld送貨司機->text = v(7, r);
  fld頁次->text = QString::number(頁次);
  fld面數->text = v(12, r);
  fld數量->text = 格式化數字(v(14, r));
  fld訂單單號->text = v(8, r);
  fld品名->text = v(9, r);
  fld上光尺寸->text = v(10, r);
  fld上光種類->text = v(11, r);
  fld備註1->text = v(15, r);
  fld備註2->text = v(16, r);
  // The page within the note: 1 again where another note begins.
  if (r + 1 < a.rowCount()) {
    // This row's number is already written, so the change applies from the next row. With five
    // lines a page and one note in rows 0 to 11, row 4 gives (4 + 1) % 5 = 0, so rows 5 to 9 carry
    // 2 and rows 10 and 11 carry 3. The remainder counts from the array's first row, not the
    // note's, so page and number agree when a note starts on a multiple of the page's line count.
    if (v(0, r + 1) != v(0, r)) 頁次 = 1;
    else if ((r + 1) % 每頁行數() == 0) ++頁次;
  }
}

// ---- The note of one order ----------------------------------------------------------------------------

rpt送貨單1_xp::rpt送貨單1_xp() : rpt送貨單1_xp(g訂單單號) {}

// The query is bound here, for the order number passed in; the constructor without arguments takes
// g訂單單號 as it stands at that moment, so a later change of the global has no effect on this report.
rpt送貨單1_xp::rpt送貨單1_xp(const QString& 訂單單號) {
  title = QStringLiteral("送貨明細表");
  fileName = QStringLiteral("送貨明細表(訂單)");
  page.printWidth = 10845;
  設定頁面(page);
  const qn::common::範圍語法 送貨單 = 訂單送貨單語法(QStringLiteral("*"), 訂單單號);
  setDataSource(g連線字串 + ";", 送貨單.sql, 送貨單.params);

  // The heading sits in the group header instead, where it can read the order's own columns.
  pageHeader().height = 0;
  auto g = addGroup(QStringLiteral("訂單單號"));
  Section& h = g.header;
  h.height = 2985;
  Control* txt日期 = &欄(h, "txt日期", {8820, 1290, 1980, 360}, 12).setWordWrap(false);
  欄(h, "txt訂單單號1", {1440, 1275, 1530, 360}, 14, QStringLiteral("訂單單號")).hide();
  Control* txt地址 = &欄(h, "txt地址", {1440, 2115, 9360, 360}, 12).setWordWrap(false);
  Control* txt客戶 = &欄(h, "txt客戶", {1440, 1755, 6120, 360}, 12).setWordWrap(false);
  // This field and the hidden 客戶全銜, 客戶代號 and 送貨地址 fields below are sources only: the header's
  // format callback joins their texts into the visible customer and address lines, so they must
  // stay bound although they do not print.
  Control* txt電話1 = &欄(h, "txt電話1", {9540, 540, 1080, 360}, 12, QStringLiteral("送貨電話")).hide();
  欄(h, "txt送貨司機", {8820, 1755, 1980, 360}, 12, QStringLiteral("送貨司機"));
  Control* txt客戶全銜 = &欄(h, "txt客戶全銜", {8730, 900, 1260, 360}, 12, QStringLiteral("客戶全銜")).hide();
  Control* txt客戶代號 = &欄(h, "txt客戶代號", {7470, 900, 1260, 360}, 12, QStringLiteral("客戶代號")).hide();
  Control* txt送貨地址 = &欄(h, "txt送貨地址", {8280, 540, 1260, 360}, 12, QStringLiteral("送貨地址")).hide();
  欄(h, "txt廠商簡稱", {7020, 540, 1260, 360}, 12, QStringLiteral("廠商簡稱")).hide();
  const 公司抬頭 抬頭 = 建立公司抬頭(h);
  表頭標籤(h);
  // The caption is looked up by name, so this has to follow 表頭標籤, which creates it.
  h.control(QStringLiteral("Label7")).hide();  // no note number
  標籤(h, "Label19", "品　　　　　　　名", {1305, 2610, 4365, 360}).center();
  標籤(h, "Label20", "上光尺寸", {5715, 2610, 1440, 360}).center();
  標籤(h, "Label21", "上光種類", {7155, 2610, 1350, 360}).center();
  標籤(h, "Label22", "面數", {8460, 2610, 630, 360}).center();
  標籤(h, "Label35", "訂單單號", {90, 2610, 1170, 360}).center();
  標籤(h, "Label36", "數   量", {9090, 2610, 1620, 360}).center();
  表頭框線(h, "Line30");

  Section& d = detail();
  // One order fills the page: 2985 for the header, 2265 here and 1620 for the footer make 6870 of
  // 7920 twips. The column rules run down to 2250, where Line39 closes them.
  d.height = 2265;
  欄(d, "txt品名", {1305, 90, 4365, 360}, 11, QStringLiteral("品名"));
  欄(d, "txt上光尺寸", {5715, 90, 1395, 360}, 11, QStringLiteral("上光尺寸")).center();
  欄(d, "txt上光種類", {7155, 90, 1305, 360}, 11, QStringLiteral("上光種類")).center();
  欄(d, "txt上光面數", {8460, 90, 630, 360}, 11, QStringLiteral("上光面數")).center();
  欄(d, "txt訂單單號", {90, 90, 1170, 360}, 11, QStringLiteral("訂單單號")).center();
  Control* txt完工數量 = &欄(d, "txt完工數量", {9090, 90, 1620, 360}, 11, QStringLiteral("完工數量")).right();
  線(d, "Line11", {90, 0, 90, 2250}, true);
  線(d, "Line13", {5670, 0, 5670, 2250});
  線(d, "Line14", {7110, 0, 7110, 2250});
  線(d, "Line15", {8460, 0, 8460, 2250});
  線(d, "Line17", {10800, 0, 10800, 2250}, true);
  線(d, "Line31", {9090, 0, 9090, 2250});
  線(d, "Line32", {1260, 0, 1260, 2250});
  線(d, "Line39", {90, 2250, 10800, 2250});

  Section& f = g.footer;
  f.height = 1620;
  // Breaking after the footer puts each order number's group on a page of its own.
  f.newPage = qn::report::NewPage::After;
  欄(f, "txt備註", {720, 90, 5760, 1440}, 12, QStringLiteral("備註"));
  標籤(f, "Label32", "備", {180, 90, 360, 360}).center();
  標籤(f, "Label37", "註", {180, 1155, 360, 360}).center();
  簽章(f, 75);
  線(f, "Line18", {90, 0, 90, 1605}, true);
  線(f, "Line19", {90, 1605, 10800, 1605}, true);
  線(f, "Line20", {10800, 0, 10800, 1605}, true);
  線(f, "Line33", {630, 0, 630, 1605});
  線(f, "Line34", {7110, 0, 7110, 1605});
  線(f, "Line35", {6570, 0, 6570, 1605});
  pageFooter().height = 0;

  onReportStart = [this] { 設定頁面(page); };
  onPageStart = [this] { page.setCustomPaper(k紙寬, k紙高); };
  // Captures by value because the pointers are locals of the constructor and the callback runs
  // long after it has returned. The date printed is the day of formatting, not a date stored with
  // the order.
  h.onFormat = [=] {
    const QString today = 取得今日日期();
    txt日期->text = QStringLiteral("%1 年 %2 月%3 日").arg(數值(today.left(3))).arg(數值(today.mid(3, 2))).arg(數值(today.mid(5, 2)));
    txt客戶->text = txt客戶代號->text + QStringLiteral("　") + txt客戶全銜->text;
    txt地址->text = txt送貨地址->text + QStringLiteral("　　") + txt電話1->text;
    填入抬頭(抬頭.名稱, 抬頭.地址, 抬頭.電話);
  };
  // Takes the quantity from the data row rather than from the control, and replaces the bound text
  // with the formatted number.
  d.onFormat = [this, txt完工數量] { txt完工數量->text = 格式化數字(value(QStringLiteral("完工數量")).trimmed()); };
}


QN_REGISTER_LAYOUT(rpt送貨單_xp);
QN_REGISTER_LAYOUT(rpt送貨單_套表_xp);
QN_REGISTER_LAYOUT(rpt送貨單1_xp);
}  // namespace qn::deliveries
