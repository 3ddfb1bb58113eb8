// The expense voucher printout: page set-up, the page header, the detail
// line with its totals box, and what each array row fills in.
#include "expenses/voucherreport.h"

#include "platform/report/format.h"
#include "platform/report/layouts.h"

namespace qn::expenses {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Section;

namespace {

constexpr int k紙寬 = 12240;
constexpr int k紙高 = 7920;
constexpr int k行高 = 300;
constexpr int k末行高 = 1530;

void 設定頁面(qn::report::PageSetup& page, bool 半頁) {
  page.orientation = qn::report::Orientation::Portrait;
  // The half-size form is a paper of its own; A4 is whatever the printer has.
  if (半頁) page.setCustomPaper(k紙寬, k紙高);
  else page.setCustomPaper(0, 0);
  page.setMargins(400, 400, 200, 0);
}

Control& 標籤(Section& s, const char* name, const char* caption, QRect r) {
  return s.addLabel(QString::fromUtf8(name), QString::fromUtf8(caption), r);
}

Control& 欄(Section& s, const char* name, QRect r) { return s.addField(QString::fromUtf8(name), r); }

void 線(Section& s, const char* name, QLine l, bool dashed = false) {
  s.addLine(QString::fromUtf8(name), l).setStyle(dashed ? LineStyle::Dash : LineStyle::Solid);
}

// A number of the array as the voucher prints it; an empty value prints nothing.
QString 數字(const QString& 值, const char* 格式) {
  if (值.isEmpty()) return {};
  return qn::report::formatValue(db::numberText(db::val(值)), QString::fromUtf8(格式));
}

}  // namespace

rpt採購單_xp::rpt採購單_xp(const 列印樣式& 樣式) : 陣列報表(樣式.每頁行數(), k行高, k末行高), 樣式_(樣式) {
  title = QStringLiteral("費用支出單");
  fileName = 樣式_.半頁 ? QStringLiteral("費用支出單") : QStringLiteral("費用支出單(A4)");
  page.printWidth = 10830;
  設定頁面(page, 樣式_.半頁);

  Section& h = pageHeader();
  h.height = 3120;
  fld公司名稱 = &欄(h, "fld公司名稱", {90, 0, 10710, 540}).setFont(QStringLiteral("標楷體"), 20).center().setWordWrap(false);
  fld地址 = &欄(h, "fld地址", {90, 540, 10710, 270}).center().setWordWrap(false);
  標籤(h, "Label4", "費用支出單", {4410, 900, 2070, 450}).setFont(QStringLiteral("標楷體"), 16).center();
  // The captions of four characters and a colon take 900 twips at 10 points,
  // a little more at a printer's resolution: each box is 990 wide, reaching
  // 90 to the left of where the form has it, so its value keeps its place.
  標籤(h, "Label6", "頁　　次:", {8280, 1140, 990, 270});
  fld頁次 = &欄(h, "fld頁次", {9270, 1140, 900, 270});
  標籤(h, "Label5", "日　　期:", {180, 1460, 990, 270});
  fld送貨日期 = &欄(h, "fld送貨日期", {1170, 1440, 1620, 300}).setFont(QStringLiteral("新細明體"), 12);
  標籤(h, "Label7", "單　　號:", {8280, 1460, 990, 270});
  fld採購單號 = &欄(h, "fld採購單號", {9270, 1440, 1530, 300}).setFont(QStringLiteral("新細明體"), 12);
  標籤(h, "Label8", "廠商名稱:", {180, 1845, 990, 270});
  // A vendor code of ten characters prints whole before its bracket.
  fld廠商代號 = &欄(h, "fld廠商代號", {1170, 1845, 1035, 270});
  標籤(h, "Label15", "[", {2205, 1845, 135, 270});
  fld廠商名稱 = &欄(h, "fld廠商名稱", {2340, 1800, 5040, 360}).setFont(QStringLiteral("新細明體"), 14).setWordWrap(false);
  標籤(h, "Label17", "]", {7380, 1845, 180, 270});
  標籤(h, "Label11", "統一編號:", {8280, 1845, 990, 270});
  fld統一編號 = &欄(h, "fld統一編號", {9270, 1845, 1530, 270});
  標籤(h, "Label9", "廠商地址:", {180, 2115, 990, 270});
  fld送貨地址 = &欄(h, "fld送貨地址", {1170, 2115, 7110, 270}).setWordWrap(false);
  標籤(h, "Label12", "聯絡電話:", {8280, 2115, 990, 270});
  fld聯絡電話 = &欄(h, "fld聯絡電話", {9270, 2115, 1530, 270});
  標籤(h, "Label10", "人　　員:", {180, 2385, 990, 270});
  fld業務員 = &欄(h, "fld業務員", {1170, 2385, 1710, 270});
  標籤(h, "Label13", "發票號碼:", {8280, 2385, 990, 270});
  fld發票號碼 = &欄(h, "fld發票號碼", {9270, 2385, 1530, 270});
  標籤(h, "Label19", "內　　　　　　　　　　　　　容", {90, 2835, 6120, 270}).center();
  標籤(h, "Label20", "數　量", {6210, 2835, 1170, 270}).center();
  標籤(h, "Label21", "單  位", {7380, 2835, 810, 270}).center();
  標籤(h, "Label22", "單　價", {8190, 2835, 1170, 270}).center();
  標籤(h, "Label23", "金　　額", {9360, 2835, 1440, 270}).center();
  // The dashed frame of the vendor block and the headings, the ruled heading row.
  線(h, "Line1", {90, 1710, 10800, 1710}, true);
  線(h, "Line2", {90, 1710, 90, 3180}, true);
  線(h, "Line3", {10800, 1710, 10800, 3180}, true);
  線(h, "Line4", {90, 2700, 10800, 2700});
  線(h, "Line5", {90, 3105, 10800, 3105});
  線(h, "Line6", {6210, 2700, 6210, 3120});
  線(h, "Line7", {7380, 2700, 7380, 3120});
  線(h, "Line8", {8190, 2700, 8190, 3120});
  線(h, "Line9", {9360, 2700, 9360, 3120});

  // The detail: the line at its top; in a page's tall last row the totals box below it.
  Section& d = detail();
  fld材料名稱 = &欄(d, "fld材料名稱", {180, 30, 6030, 270}).setWordWrap(false);
  fld數量 = &欄(d, "fld數量", {6210, 30, 1080, 270}).right();
  fld單位 = &欄(d, "fld單位", {7470, 30, 720, 270});
  fld單價 = &欄(d, "fld單價", {8190, 30, 1080, 270}).right();
  fld金額 = &欄(d, "fld金額", {9360, 30, 1350, 270}).right();
  fld材料代號 = &欄(d, "fld材料代號", {5670, 1080, 1620, 270}).hide();
  標籤(d, "Label32", "備", {90, 495, 360, 270}).center();
  標籤(d, "Label33", "註", {90, 1080, 360, 270}).center();
  fld備註 = &欄(d, "fld備註", {540, 450, 7560, 540});
  標籤(d, "lbl項次", "項　　次:", {630, 1170, 990, 270});
  lbl產品項次 = &欄(d, "lbl產品項次", {1620, 1170, 1080, 270});
  標籤(d, "lbl數量", "數量合計:", {3420, 1170, 990, 270});
  lbl數量合計 = &欄(d, "lbl數量合計", {4410, 1170, 1080, 270});
  標籤(d, "Label26", "合　　　計", {8190, 440, 1170, 270}).center();
  標籤(d, "Label27", "營  業  稅", {8190, 810, 1170, 270}).center();
  標籤(d, "Label28", "總　　　計", {8190, 1170, 1170, 270}).center();
  lbl合計 = &欄(d, "lbl合計", {9360, 435, 1350, 360}).setFont(QStringLiteral("新細明體"), 12).right();
  lbl營業稅 = &欄(d, "lbl營業稅", {9360, 795, 1350, 360}).setFont(QStringLiteral("新細明體"), 12).right();
  lbl總計 = &欄(d, "lbl總計", {9360, 1155, 1350, 360}).setFont(QStringLiteral("新細明體"), 12).right();
  d.addLabel(QStringLiteral("lbl_D"), QString(), {90, 0, 90, k行高});
  d.addLabel(QStringLiteral("lbl_PF"), QString(), {0, 0, 90, k末行高});
  線(d, "Line10", {90, 0, 90, 360}, true);
  線(d, "Line11", {10800, 0, 10800, 360}, true);
  線(d, "Line12", {6210, 0, 6210, 360});
  線(d, "Line13", {7380, 0, 7380, 360});
  線(d, "Line14", {8190, 0, 8190, 360});
  線(d, "Line15", {9360, 0, 9360, 360});
  線(d, "Line16", {90, 360, 10800, 360});
  線(d, "Line17", {90, 360, 90, 1440}, true);
  線(d, "Line18", {10800, 360, 10800, 1440}, true);
  線(d, "Line19", {90, 1440, 10800, 1440}, true);
  線(d, "Line20", {450, 360, 450, 1440});
  線(d, "Line21", {8190, 360, 8190, 1440});
  線(d, "Line22", {9360, 360, 9360, 1440});
  線(d, "Line23", {8190, 720, 10800, 720});
  線(d, "Line24", {8190, 1080, 10800, 1080});
  pageFooter().height = 0;

  // Without prices: the unit prices, the amounts and the three totals never print.
  if (樣式_.不列印單價)
    for (Control* c : {fld單價, fld金額, lbl合計, lbl營業稅, lbl總計}) c->hide();

  onReportStart = [this] {
    設定頁面(page, 樣式_.半頁);
    頁次 = 1;
    項次 = 0;
    數量合計 = 0;
  };
  // The half-size paper is set again for every page.
  onPageStart = [this] {
    if (樣式_.半頁) page.setCustomPaper(k紙寬, k紙高);
  };
}

void rpt採購單_xp::填入資料列(int r) {
  const db::RecordArray& a = array();
  auto v = [&](int column, int row) {
    return column < a.fieldCount() && row < a.rowCount() ? a(column, row).trimmed() : QString();
  };
  fld公司名稱->text = v(0, r);
  fld地址->text = v(1, r) + QStringLiteral("　TEL：") + v(2, r) + QStringLiteral("　FAX：") + v(3, r);
  fld送貨日期->text = v(4, r);
  fld採購單號->text = v(5, r);
  fld廠商代號->text = v(6, r);
  fld廠商名稱->text = v(7, r);
  fld統一編號->text = v(8, r);
  fld送貨地址->text = v(9, r);
  fld聯絡電話->text = v(10, r);
  fld業務員->text = v(11, r);
  fld發票號碼->text = v(12, r);

  fld材料代號->text = v(13, r);
  fld材料名稱->text = v(14, r);
  fld數量->text = 數字(v(15, r), "###,###,##0.00");
  fld單位->text = v(16, r);
  fld單價->text = 數字(v(17, r), "###,###,##0.00");
  fld金額->text = 數字(v(18, r), "###,###,##0.00");
  fld備註->text = v(22, r);

  // A row counts as a line when it holds anything but a unit.
  const bool 明細 = !(fld材料代號->text.isEmpty() && fld材料名稱->text.isEmpty() && fld數量->text.isEmpty() &&
                     fld單價->text.isEmpty() && fld金額->text.isEmpty());
  if (明細) {
    ++項次;
    數量合計 += db::val(v(15, r));
  }
  const QString 單號 = v(5, r);
  fld頁次->text = QString::number(頁次);

  const bool 有下一列 = r + 1 < a.rowCount();
  const int 每頁 = 每頁行數();
  if (!有下一列 || v(5, r + 1) != 單號) {
    // The voucher ends here: its counts and totals.
    lbl產品項次->text = QString::number(項次);
    lbl數量合計->text = db::numberText(數量合計);
    lbl合計->text = 數字(v(19, r), "###,###,##0");
    lbl營業稅->text = 數字(v(20, r), "###,###,##0");
    lbl總計->text = 數字(v(21, r), "###,###,##0");
    for (Control* c : {lbl合計, lbl營業稅, lbl總計}) c->align = qn::report::Align::Right;
    if (有下一列) {
      項次 = 0;
      數量合計 = 0;
      頁次 = 1;
    }
  } else if (每頁 > 0 && (r + 1) % 每頁 == 0) {
    // The voucher goes on over the page.
    ++頁次;
    lbl產品項次->text.clear();
    lbl數量合計->text.clear();
    lbl合計->text = QStringLiteral("續");
    lbl營業稅->text = QStringLiteral("下");
    lbl總計->text = QStringLiteral("頁");
    for (Control* c : {lbl合計, lbl營業稅, lbl總計}) c->align = qn::report::Align::Center;
  } else {
    for (Control* c : {lbl產品項次, lbl數量合計, lbl合計, lbl營業稅, lbl總計}) c->text.clear();
  }
}

QN_REGISTER_LAYOUT(rpt採購單_xp);
}  // namespace qn::expenses
