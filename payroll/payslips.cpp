// The payslip layouts, full page and half size.
#include "payroll/payslips.h"

#include <array>

#include "core/globals.h"
#include "payroll/payreportstore.h"
#include "platform/report/layouts.h"

namespace qn::payroll {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Section;

namespace {

constexpr int k紙寬 = 12240;  // the half-size form, 8.5 × 5.5 inches
constexpr int k紙高 = 7920;
constexpr int k字高 = 360;    // a line of 新細明體 12
constexpr int k大字高 = 420;  // a line of 14 points

const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");

// A caption of the two columns: wide enough for the spaced captions; the
// amount beside it is right-aligned, so they never meet.
constexpr int k標籤寬 = 1530;

Control& 標籤(Section& s, const QString& name, const QString& caption, QRect r, double size = 12) {
  return s.addLabel(name, caption, r).setFont(k明細體, size);
}
Control& 欄(Section& s, const QString& name, QRect r, const QString& column, double size = 12) {
  return s.addField(name, r, column).setFont(k明細體, size);
}

// One row of a column at `left`: its caption, its amount and, when given,
// its quantity and unit in brackets (a unit column or a fixed unit).
struct 列 {
  QString 名稱;     // the controls' stem ("職務加給")
  QString 標題;     // "職務加給：" (empty: the caption is set when printing)
  QString 金額欄;
  QString 數量欄;   // empty: no quantity
  QString 單位欄;   // the unit's column …
  QString 單位;     // … or its fixed text
};

void 加入列(Section& d, int left, int top, const 列& r, Control** 標題 = nullptr, Control** 金額 = nullptr) {
  Control& caption = 標籤(d, QStringLiteral("lbl") + r.名稱, r.標題, {left, top, k標籤寬, k字高});
  Control& amount = 欄(d, QStringLiteral("txt") + r.名稱 + QStringLiteral("元"), {left + 1260, top, 1710, k字高}, r.金額欄)
                        .setFormat(QStringLiteral("#,##0"))
                        .right();
  if (標題) *標題 = &caption;
  if (金額) *金額 = &amount;
  if (r.數量欄.isEmpty()) return;
  標籤(d, QStringLiteral("lbl") + r.名稱 + QStringLiteral("左"), QStringLiteral("("), {left + 3060, top, 180, k字高});
  欄(d, QStringLiteral("txt") + r.名稱 + QStringLiteral("數量"), {left + 3240, top, 720, k字高}, r.數量欄)
      .setFormat(QStringLiteral("#,##0.00"))
      .center();
  if (r.單位欄.isEmpty())
    標籤(d, QStringLiteral("lbl") + r.名稱 + QStringLiteral("單位"), r.單位, {left + 3960, top, 270, k字高}).center();
  else
    欄(d, QStringLiteral("txt") + r.名稱 + QStringLiteral("單位"), {left + 3960, top, 270, k字高}, r.單位欄).center();
  標籤(d, QStringLiteral("lbl") + r.名稱 + QStringLiteral("右"), QStringLiteral(")"), {left + 4230, top, 180, k字高});
}

}  // namespace

員工薪資表版面::員工薪資表版面(bool 半頁) {
  title = QStringLiteral("員工薪資表");
  fileName = 半頁 ? QStringLiteral("員工薪資表(中一刀)") : QStringLiteral("員工薪資表(A4)");
  page.printWidth = 11430;
  const auto 設定頁面 = [this, 半頁] {
    page.orientation = qn::report::Orientation::Portrait;
    if (半頁) {
      page.setCustomPaper(k紙寬, k紙高);
      page.setMargins(300, 400, 200, 0);
    } else {
      page.setCustomPaper(0, 0);
      page.setMargins(200, 400, 100, 300);
    }
  };
  設定頁面();
  const qn::common::範圍語法 q = 員工薪資表語法(g列印起, g列印迄, g薪資月份);
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);

  // ---- The heading, once per payslip ----
  auto g = addGroup(QStringLiteral("員工代號"));
  Section& h = g.header;
  h.height = 半頁 ? 1080 : 1755;
  Control* 公司 = &h.addField(QStringLiteral("txt公司名稱"), {180, 0, 11160, 540})
                       .setFont(k標楷體, 半頁 ? 20.5 : 20)
                       .center();
  公司->wordWrap = false;
  if (!半頁)
    h.addLabel(QStringLiteral("lbl標題"), QStringLiteral("員工薪資表"), {4605, 540, 2295, 540}).setFont(k標楷體, 18).center();
  const int top = 半頁 ? 720 : 1350;
  標籤(h, QStringLiteral("lbl員工代號"), QStringLiteral("員工代號："), {180, top, 1260, k字高});
  欄(h, QStringLiteral("txt員工代號"), {1440, top, 1260, k字高}, QStringLiteral("員工代號"));
  標籤(h, QStringLiteral("lbl左括號"), QStringLiteral("["), {2700, top, 180, k字高});
  欄(h, QStringLiteral("txt員工姓名"), {2880, top, 1260, k字高}, QStringLiteral("員工姓名")).center();
  標籤(h, QStringLiteral("lbl右括號"), QStringLiteral("]"), {4140, top, 180, k字高});
  標籤(h, QStringLiteral("lbl薪資月份"), QStringLiteral("發薪日期："), {5310, top, 1260, k字高});
  欄(h, QStringLiteral("txt薪資月份"), {6570, top, 1260, k字高}, QStringLiteral("薪資月份"));
  標籤(h, QStringLiteral("lbl本薪"), QStringLiteral("本　　薪："), {8460, top, 1260, k字高});
  // 14 points, standing on the same base line as the captions.
  欄(h, QStringLiteral("txt本薪"), {9720, top - (k大字高 - k字高), 1620, k大字高}, QStringLiteral("本薪"), 14)
      .setFormat(QStringLiteral("#,##0"))
      .setBold();
  h.onFormat = [公司, 半頁] { 公司->text = 半頁 ? g公司名稱 + QStringLiteral("－員工薪資表") : g公司名稱; };

  // ---- The body: additions left, deductions right ----
  Section& d = detail();
  d.height = 半頁 ? 5760 : 7845;
  const int 距 = 半頁 ? 360 : 540;
  const auto 列頂 = [距](int n) { return 450 + n * 距; };  // row n of the columns
  const int 左 = 630, 右 = 6210;
  d.addLine(QStringLiteral("Line1"), {180, 0, 11340, 0}).setStyle(LineStyle::Dot);
  標籤(d, QStringLiteral("lbl加項"), QStringLiteral("加  項："), {180, 90, 1080, k字高}).center();
  標籤(d, QStringLiteral("lbl減項"), QStringLiteral("減  項："), {5760, 90, 1080, k字高}).center();

  加入列(d, 左, 列頂(0), {"職務加給", "職務加給：", "職務加給"});
  加入列(d, 左, 列頂(1), {"全勤獎金", "全勤獎金：", "全勤獎金"});
  加入列(d, 左, 列頂(2), {"加班費1", "加班費１：", "加班費1元", "加班費1時", "加班費1單"});
  加入列(d, 左, 列頂(3), {"加班費2", "加班費２：", "加班費2元", "加班費2時", "加班費2單"});
  加入列(d, 左, 列頂(4), {"其他加項", "其他加項：", "其他加項"});
  struct 自訂 {
    const QString* 名稱;
    Control* 標題 = nullptr;
    Control* 金額 = nullptr;
  };
  std::array<自訂, 4> 自訂項{{{&g加項名稱1}, {&g加項名稱2}, {&g減項名稱1}, {&g減項名稱2}}};
  加入列(d, 左, 列頂(5), {"加項1", "", "加項1元"}, &自訂項[0].標題, &自訂項[0].金額);
  加入列(d, 左, 列頂(6), {"加項2", "", "加項2元"}, &自訂項[1].標題, &自訂項[1].金額);

  加入列(d, 右, 列頂(0), {"遲到扣款", "遲到扣款：", "遲到扣款2", "遲到扣款1", "遲到扣款3"});
  加入列(d, 右, 列頂(1), {"所得稅", "所  得  稅：", "所得稅"});
  加入列(d, 右, 列頂(2), {"勞保費", "勞  保  費：", "勞保費"});
  加入列(d, 右, 列頂(3), {"健保費", "健  保  費：", "健保費"});
  加入列(d, 右, 列頂(4), {"借支", "借　　支：", "借支"});
  加入列(d, 右, 列頂(5), {"事假", "事　　假：", "事假2", "事假1", "", "天"});
  加入列(d, 右, 列頂(6), {"病假", "病　　假：", "病假2", "病假1", "", "天"});
  加入列(d, 右, 列頂(7), {"曠職", "曠　　職：", "曠職2", "曠職1", "", "天"});
  加入列(d, 右, 列頂(8), {"其他減項", "其他減項：", "其他減項"});
  加入列(d, 右, 列頂(9), {"減項1", "", "減項1元"}, &自訂項[2].標題, &自訂項[2].金額);
  加入列(d, 右, 列頂(10), {"減項2", "", "減項2元"}, &自訂項[3].標題, &自訂項[3].金額);

  // The totals in 14 points, the net pay below a dotted rule.
  const int 合計頂 = 列頂(11);
  標籤(d, QStringLiteral("lbl加項合計"), QStringLiteral("加項合計："), {左, 合計頂, k標籤寬, k大字高}, 14);
  欄(d, QStringLiteral("txt加項合計"), {左 + 1260, 合計頂, 1710, k大字高}, QStringLiteral("加項合計"), 14)
      .setFormat(QStringLiteral("#,##0"))
      .right();
  標籤(d, QStringLiteral("lbl減項合計"), QStringLiteral("減項合計："), {右, 合計頂, k標籤寬, k大字高}, 14);
  欄(d, QStringLiteral("txt減項合計"), {右 + 1260, 合計頂, 1710, k大字高}, QStringLiteral("減項合計"), 14)
      .setFormat(QStringLiteral("#,##0"))
      .right();
  const int 線頂 = 半頁 ? 4860 : 6840;
  d.addLine(QStringLiteral("Line2"), {180, 線頂, 11340, 線頂}).setStyle(LineStyle::Dot);
  const int 實領頂 = 線頂 + 75;
  標籤(d, QStringLiteral("lbl實領金額"), QStringLiteral("實領金額："), {右, 實領頂, 1410, k大字高}, 14);
  標籤(d, QStringLiteral("lblNT"), QStringLiteral("NT$"), {7560, 實領頂, 720, k大字高}, 14);
  欄(d, QStringLiteral("txt實發金額"), {8460, 實領頂, 1890, k大字高}, QStringLiteral("實發金額"), 14)
      .setFormat(QStringLiteral("#,##0"))
      .setBold();
  const int 底線 = 半頁 ? 5310 : 7380;
  d.addLine(QStringLiteral("Line3"), {右, 底線, 11340, 底線}).setStyle(LineStyle::Dot);
  標籤(d, QStringLiteral("lbl備註"), QStringLiteral("備　　註："), {左, 底線 + 90, 1260, k字高});
  欄(d, QStringLiteral("txt備註"), {1890, 底線 + 90, 9450, k字高}, QStringLiteral("備註")).setWordWrap(false);

  // The custom items under the names they have now; an unnamed one leaves its row blank.
  d.onFormat = [自訂項] {
    for (const 自訂& c : 自訂項) {
      const QString name = c.名稱->trimmed();
      c.標題->visible = c.金額->visible = !name.isEmpty();
      c.標題->text = name + QStringLiteral(":");
    }
  };

  // One payslip a sheet.
  g.footer.height = 0;
  g.footer.newPage = qn::report::NewPage::After;

  onReportStart = 設定頁面;
  // The form's paper goes with every page, not only the first.
  if (半頁) onPageStart = [this] { page.setCustomPaper(k紙寬, k紙高); };
}

rpt員工薪資表::rpt員工薪資表() : 員工薪資表版面(false) {}
rpt員工薪資表1_xp::rpt員工薪資表1_xp() : 員工薪資表版面(true) {}

QN_REGISTER_LAYOUT(rpt員工薪資表);
QN_REGISTER_LAYOUT(rpt員工薪資表1_xp);

}  // namespace qn::payroll
