#include "quotations/quotationreport.h"

#include "platform/report/format.h"
#include "platform/report/layouts.h"

namespace qn::quotations {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::NewPage;
using qn::report::Section;

namespace {
constexpr int k明細高 = 420;
constexpr int k頁尾明細高 = 4770;
const QString k細明 = QStringLiteral("新細明體");
const QString k標楷 = QStringLiteral("標楷體");

// A value of the array through a format (an empty text prints nothing).
QString 格式(const QString& 文字, const QString& 格式) { return qn::report::formatValue(文字, 格式); }
// The numeric value of a text through a format (an empty text is 0), rounded
// half away from zero.
QString 數值格式(const QString& 文字, const QString& 格式) {
  return qn::report::formatValue(qn::db::numberText(qn::db::val(文字)), 格式);
}
}  // namespace

QString 報價日期文字(const QString& 日期) {
  if (日期.isEmpty()) return {};
  return QString::number(int(qn::db::val(日期.left(3)))) + QStringLiteral("/") + 日期.mid(3, 2) + QStringLiteral("/") +
         日期.mid(5, 2);
}

rpt報價單::rpt報價單() {
  title = QStringLiteral("報價單");
  page.printWidth = 11175;

  // ---- The page heading -------------------------------------------------------------
  Section& h = pageHeader();
  h.height = 4155;
  auto text = [](Control& c, double size, const QString& font = k細明) -> Control& { return c.setFont(font, size); };
  fld公司名稱 = &text(h.addField("fld公司名稱", {90, 0, 10890, 540}), 22, k標楷).center();
  fld公司地址 = &text(h.addField("fld公司地址", {90, 585, 10890, 270}), 10).center();
  fld公司電話 = &text(h.addField("fld公司電話", {90, 855, 10890, 270}), 10).center();
  text(h.addLabel("Label1", "報  價  單", {4230, 1170, 2610, 540}), 18, k標楷).center();
  text(h.addLabel("Label40", "客戶：", {90, 1935, 1080, 360}), 14).center();
  fld客戶名稱 = &text(h.addField("fld客戶名稱", {990, 1890, 7380, 360}), 16);
  text(h.addLabel("Label13", "報價日期：", {8460, 1935, 1260, 360}), 12);
  fld報價日期 = &text(h.addField("fld報價日期", {9720, 1935, 1260, 360}), 12);
  text(h.addLabel("Label18", "印件名稱", {90, 2400, 1260, 345}), 14).center();
  fld印件名稱 = &text(h.addField("fld印件名稱", {1440, 2400, 3870, 345}), 14);
  text(h.addLabel("Label35", "訂購數量", {5400, 2400, 1260, 345}), 14).center();
  fld訂購數量 = &text(h.addField("fld訂購數量", {6750, 2400, 2520, 345}), 14);
  text(h.addLabel("Label20", "成品規格", {90, 2835, 1260, 345}), 14).center();
  fld成品規格 = &text(h.addField("fld成品規格", {1440, 2835, 3780, 345}), 14);
  text(h.addLabel("Label36", "報價單號", {5400, 2835, 1260, 345}), 14).center();
  fld報價單號 = &text(h.addField("fld報價單號", {6750, 2835, 2520, 345}), 14);
  text(h.addLabel("Label16", "聯絡電話", {90, 3285, 1260, 345}), 14).center();
  fld聯絡電話 = &text(h.addField("fld聯絡電話", {1440, 3285, 3780, 345}), 14);
  text(h.addLabel("Label17", "傳真電話", {5400, 3285, 1260, 345}), 14).center();
  fld傳真電話 = &text(h.addField("fld傳真電話", {6750, 3285, 2520, 345}), 14);
  text(h.addLabel("Field1", "內　　　　　　　　　容", {180, 3780, 3780, 360}), 12).center();
  text(h.addLabel("Field2", "規          格", {4050, 3780, 1800, 360}), 12).center();
  text(h.addLabel("Field3", "數      量", {5940, 3780, 1260, 360}), 12).center();
  text(h.addLabel("Field4", "單位", {7290, 3780, 630, 360}), 12).center();
  text(h.addLabel("Field5", "單      價", {8010, 3780, 1260, 360}), 12).center();
  text(h.addLabel("Field6", "金        額", {9360, 3780, 1530, 360}), 12).center();

  // The header box: dash-dot top and sides, rows split by solid and dotted rules.
  h.addLine("Line1", {90, 2340, 10980, 2340}).setStyle(LineStyle::Dash);
  h.addLine("Line2", {90, 2340, 90, 4320}).setStyle(LineStyle::Dash);
  h.addLine("Line3", {10980, 2340, 10980, 4320}).setStyle(LineStyle::Dash);
  h.addLine("Line4", {90, 2790, 10980, 2790});
  h.addLine("Line5", {90, 3240, 10980, 3240});
  h.addLine("Line6", {90, 3690, 10980, 3690}).setStyle(LineStyle::Dot);
  int n = 7;
  for (int x : {1350, 5400, 6660}) h.addLine(QStringLiteral("Line%1").arg(n++), {x, 2340, x, 3690});
  for (auto [from, to] : {std::pair{90, 3870}, {4050, 5850}, {5940, 7200}, {7290, 7920}, {8010, 9270}, {9360, 10980}})
    h.addLine(QStringLiteral("Line%1").arg(n++), {from, 4140, to, 4140});

  // ---- One band per row; the 15th of a page carries the footer block ------------------
  Section& d = detail();
  d.height = k明細高;
  fld內容 = &text(d.addField("fld內容", {270, 60, 3780, 270}), 12);
  fld規格 = &text(d.addField("fld規格", {4050, 60, 1800, 270}), 12);
  fld數量 = &text(d.addField("fld數量", {5940, 60, 1260, 270}), 12).right();
  fld單位 = &text(d.addField("fld單位", {7290, 60, 630, 270}), 12);
  fld單價 = &text(d.addField("fld單價", {8010, 60, 1260, 270}), 12).right();
  fld金額 = &text(d.addField("fld金額", {9360, 60, 1530, 270}), 12).right();
  左框 = &d.addLine("Line20", {90, 0, 90, 450}).setStyle(LineStyle::Dash);
  右框 = &d.addLine("Line21", {10980, 0, 10980, 450}).setStyle(LineStyle::Dash);
  line = &d.addLine("line", {90, 375, 10980, 375});

  // Spaced with blanks, a caption is wider in the stand-in font (its
  // half-width characters are half a point-size wide): each prints at the
  // largest quarter point that keeps it in its box.
  text(d.addLabel("Label22", "備        註：", {180, 540, 1260, 270}), 9);
  fld備註 = &text(d.addField("fld備註", {1440, 540, 9450, 2340}), 12);
  text(d.addLabel("Label23", "總金額：", {213, 3260, 1204, 354}), 14);
  fld總計 = &text(d.addField("fld總計", {1346, 3189, 4678, 425}), 18).setBold();
  // "NT$" stands 1.5 points clear of the rule on its left.
  text(d.addLabel("Label24", "金額", {8190, 3060, 720, 270}), 12).center();
  text(d.addLabel("Label26", "NT$", {8955, 3060, 495, 270}), 12);
  fld合計 = &text(d.addField("fld合計", {9450, 3030, 1440, 360}), 14).right();
  text(d.addLabel("Label25", "稅額", {8190, 3500, 720, 270}), 12).center();
  text(d.addLabel("Label27", "NT$", {8955, 3500, 495, 270}), 12);
  fld稅額 = &text(d.addField("fld稅額", {9450, 3465, 1440, 375}), 14).right();
  // The signature captions between their rules, 1.5 points clear of them.
  text(d.addLabel("Label28", "主     管", {105, 4260, 1155, 360}), 12).center();
  text(d.addLabel("Label29", "審     核", {4140, 4260, 1080, 360}), 11).center();
  text(d.addLabel("Label30", "業     務", {7650, 4260, 1065, 360}), 11).center();
  // The footer block's box and grids.
  d.addLine("Line22", {90, 430, 10980, 430}).setStyle(LineStyle::Dot);
  d.addLine("Line23", {90, 2970, 10980, 2970}).setStyle(LineStyle::Dot);
  d.addLine("Line24", {90, 450, 90, 3870}).setStyle(LineStyle::Dash);
  d.addLine("Line25", {10980, 450, 10980, 3870}).setStyle(LineStyle::Dash);
  d.addLine("Line26", {90, 3870, 10980, 3870}).setStyle(LineStyle::Dash);
  d.addLine("Line27", {8190, 2970, 8190, 3870});
  d.addLine("Line28", {8910, 2970, 8910, 3870});
  d.addLine("Line29", {8190, 3420, 10980, 3420});
  d.addLine("Line30", {90, 4140, 10980, 4140});
  d.addLine("Line31", {90, 4680, 10980, 4680});
  n = 32;
  for (int x : {90, 1260, 4140, 5220, 7650, 8730, 10980}) d.addLine(QStringLiteral("Line%1").arg(n++), {x, 4140, x, 4680});

  pageFooter().height = 0;

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 0);
  };
  d.onFormat = [this] { 填入明細(); };
}

void rpt報價單::取得欲列印陣列資料(const qn::db::RecordArray& rows) {
  Report::取得欲列印陣列資料(rows);
  F = std::max(0, rows.fieldCount() - 1);
  L = std::max(0, rows.rowCount() - 1);
}

QString rpt報價單::欄(int column, int row) const {
  const qn::db::RecordArray& a = array();
  if (column >= a.fieldCount() || row >= a.rowCount()) return {};
  return a(column, row).trimmed();
}

void rpt報價單::填入明細() {
  const int r = recordIndex();
  const bool 第十五列 = (r + 1) % k每頁列數 == 0;
  Section& d = detail();
  d.height = 第十五列 ? k頁尾明細高 : k明細高;
  // The uprights of the line box stop at the band's bottom.
  左框->line.setP2({90, std::min(450, d.height)});
  右框->line.setP2({10980, std::min(450, d.height)});
  line->visible = !第十五列;
  // A new page after the 15th row, except after the last row of the run.
  d.newPage = 第十五列 && r < L ? NewPage::After : NewPage::None;
  if (F == 0 || r > L) return;

  // The page heading of the page this row starts (it is laid down with the
  // page's first row).
  fld公司名稱->text = 欄(查詢欄::公司名稱, r);
  fld公司地址->text = 欄(查詢欄::公司地址, r);
  fld公司電話->text = QStringLiteral("TEL：") + 欄(查詢欄::公司電話, r) + QStringLiteral("　FAX：") + 欄(查詢欄::公司傳真, r);
  fld客戶名稱->text = 欄(查詢欄::客戶名稱, r);
  fld報價單號->text = 欄(查詢欄::報價單號, r);
  fld報價日期->text = 報價日期文字(欄(查詢欄::報價日期, r));
  fld印件名稱->text = 欄(查詢欄::印件名稱, r);
  fld訂購數量->text = 格式(欄(查詢欄::訂購數量, r), "###,###,##0");
  fld成品規格->text = 欄(查詢欄::成品規格, r);
  fld聯絡電話->text = 欄(查詢欄::聯絡電話, r);
  fld傳真電話->text = 欄(查詢欄::傳真電話, r);

  fld內容->text = 欄(查詢欄::內容, r);
  fld規格->text = 欄(查詢欄::規格, r);
  fld數量->text = 格式(欄(查詢欄::數量, r), "###,###,##0.00");
  fld單位->text = 欄(查詢欄::單位, r);
  fld單價->text = 格式(欄(查詢欄::單價, r), "###,###,##0.00");
  fld金額->text = 格式(欄(查詢欄::金額, r), "#,##0");
  fld備註->text = 欄(查詢欄::備註, r);
  fld合計->text = 數值格式(欄(查詢欄::合計, r), "###,###,##0");
  fld稅額->text = 數值格式(欄(查詢欄::稅額, r), "###,###,##0");
  fld總計->text = QStringLiteral("NT$ ") + 數值格式(欄(查詢欄::總計, r), "###,###,##0") + QStringLiteral(" 元整");
  // The same quotation goes on on the next page: no totals here yet.
  const bool 接下頁 = 第十五列 && r + 1 <= L && 欄(查詢欄::報價單號, r + 1) == 欄(查詢欄::報價單號, r);
  if (接下頁) {
    fld合計->text = QStringLiteral("***********");
    fld稅額->text = QStringLiteral("***********");
    fld總計->text = QStringLiteral("接  下  頁");
  }
}


QN_REGISTER_LAYOUT(rpt報價單);
}  // namespace qn::quotations
