#include "invoices/invoiceforms.h"

#include "core/general.h"
#include "core/globals.h"
#include "platform/db/db.h"
#include "platform/report/layouts.h"

namespace qn::invoices {

using qn::report::Control;

namespace {
constexpr int k紙寬 = 12240, k紙高 = 7920;
constexpr int k表頭高 = 2180, k明細高 = 630, k末列高 = 2250;
constexpr double k合計字級 = 10.5;
}  // namespace

int 發票格式::邊界(const QString& 文字, int 預設) {
  bool ok = false;
  const int v = 文字.trimmed().toInt(&ok);
  return ok && v >= 0 ? v : 預設;
}

發票格式::發票格式(bool 第二格式, bool 兩行名稱) : 陣列報表(4, k明細高, k末列高), 第二格式_(第二格式) {
  const bool f2 = 第二格式;
  title = QStringLiteral("發票列印作業");
  // Each layout proposes a file of its own to a print to a file.
  fileName = title + (f2 ? (兩行名稱 ? QStringLiteral("(XP兩行名稱)") : QStringLiteral("(XP)"))
                         : (兩行名稱 ? QStringLiteral("(兩行名稱)") : QString()));
  page.printWidth = f2 ? 3705 : 3720;
  const auto 九 = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 9); };
  const auto 十 = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 10); };
  const auto 十一 = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 11); };

  // ── The heading: seller and invoice ──
  qn::report::Section& h = pageHeader();
  h.height = k表頭高;
  if (兩行名稱)
    fld公司名稱 = &九(h.addField("fld公司名稱", {90, 495, 3600, 435})).center();
  else
    fld公司名稱 = &十一(h.addField("fld公司名稱", {90, 495, 3600, 255})).center().setWordWrap(false);
  const int 統編頂 = 兩行名稱 ? 915 : (f2 ? 750 : 735);
  // The seller's tax id ends 1.5 points before "TEL:" (eight digits at 9 points).
  九(h.addLabel(f2 ? "Label1" : "lbl公司統編", "統編:", {630, 統編頂, 720, 225}));
  fld統一編號 = &九(h.addField("fld統一編號", {1080, 統編頂, 760, 225}));
  九(h.addLabel(f2 ? "Label2" : "Label11", "TEL:", {f2 ? 1875 : 1870, 統編頂, 630, 225}));
  fld電話 = &九(h.addField("fld電話", {2295, 統編頂, 1395, 225}));
  fld公司地址 = &九(h.addField("fld公司地址", {90, 兩行名稱 ? 1140 : 960, 3600, 255})).center();
  // The date and the time in their boxes as the form places them, at 8
  // points: a date of nine characters ("115-12-17") then ends a space before
  // the time's box begins (at 9 points it would reach into it, and the two
  // would print run together). On the two-line forms the time stands at
  // 1395, so that it ends before "統號:" beside it.
  const auto 八 = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 8); };
  const int 日期頂 = 兩行名稱 ? 1365 : 1170;
  fld建檔日期 = &八(h.addField("fld建檔日期", {630, 日期頂, 855, 225})).setWordWrap(false);
  fld建檔時間 = &八(h.addField("fld建檔時間", {兩行名稱 ? 1395 : 1440, 日期頂, 480, 225})).setWordWrap(false);
  const QString 統號名 = f2 ? QStringLiteral("Label3") : QStringLiteral("Label13");
  if (兩行名稱) {
    // The buyer's tax id ends 1.5 points before the tax kind (eight digits at 9 points).
    九(h.addLabel(統號名, "統號:", {1845, 1365, 570, 225}));
    fld客戶統一編號 = &九(h.addField("fld客戶統一編號", {2295, 1365, 745, 225}));
    fld課稅別 = &九(h.addField("fld課稅別", {3070, 1365, 615, 225}));
  } else {
    const int 買方頂 = f2 ? 1375 : 1360;
    九(h.addLabel(統號名, "統一編號:", {630, 買方頂, 900, 225}));
    fld客戶統一編號 = &九(h.addField("fld客戶統一編號", {1440, 買方頂, f2 ? 900 : 855, 225}));
    fld課稅別 = &九(h.addField("fld課稅別", {2340, 買方頂, 870, 225}));
  }
  // The buyer's name: a name too long for one line goes on in a second,
  // in the blank band between the name's line and the first item; its first
  // line stands 1.5 points below the tax id's line.
  fld客戶全銜 = &九(h.addField("fld客戶全銜", {630, 1600, 3060, 425}));

  // ── An item row; the fourth row of a form also the remarks and totals ──
  qn::report::Section& d = detail();
  const int 標籤寬 = f2 ? 630 : 645;
  const auto 元 = [f2](Control& c) -> Control& { return f2 ? c : c.center(); };
  十(d.addField("fld發票品名", {180, 0, 3330, 225}));
  十(d.addLabel("lbl數量", "數量:", {180, 210, 630, 225}));
  // A quantity of nine characters ("12,345.67") takes a little over 900
  // twips at a printer's resolution: its box reaches 45 further left, its
  // right edge (where the figure ends on the form) stays.
  十(d.addField("fld數量", {675, 210, 945, 225})).right();
  十(d.addLabel("lbl單價", "單價:", {1710, 210, 標籤寬, 225}));
  // A price of ten digits fills its box: the box begins after the caption's
  // colon, its right edge (where the figure ends on the form) stays.
  十(d.addField("fld單價", {2235, 210, 1005, 225})).right();
  if (f2) 十(d.addLabel("lblTXTZ", "元", {3240, 210, 270, 225}));
  十(d.addLabel("lbl金額", "金額:", {1710, 420, 標籤寬, 225}));
  十(d.addField("fld金額", {2160, 420, 1080, 225})).right();
  元(十(d.addLabel("lbl元", "元", {3240, 420, 270, 225})));
  十(d.addLabel("Label8", "備註:", {180, 810, 630, 225}));
  十(d.addField("fld備註1", {720, 810, 2790, 225}));
  十(d.addField("fld備註2", {720, 1020, 2790, 225}));
  十(d.addField("fld備註3", {720, 1230, 2790, 225}));
  // The totals and their "元": 10.5 points, the largest quarter point whose
  // line stands in the form's 225-twip rows in the stand-in font (the form's
  // 11 points need 232).
  const char* 元名[] = {f2 ? "Label9" : "Label5", f2 ? "Label10" : "Label6", f2 ? "Label11" : "Label7"};
  const char* 合計名[] = {"fld合計", "fld稅額", "fld總計"};
  const auto 合計字 = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), k合計字級); };
  for (int i = 0; i < 3; ++i) {
    合計字(d.addField(合計名[i], {1710, 1575 + 210 * i, 1530, 225})).right();
    元(合計字(d.addLabel(元名[i], "元", {3240, 1575 + 210 * i, 270, 225})));
  }
  // The two band heights, kept as captionless labels as the form keeps them.
  d.addLabel("lbl_D", QString(), {90, 0, 90, k明細高});
  d.addLabel("lbl_PF", QString(), {0, 0, 90, k末列高});
  pageFooter().height = 0;

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setCustomPaper(k紙寬, k紙高);
    page.setMargins(邊界(g發票左邊界, 200), 邊界(g發票上邊界, 450), 0, 0);
  };
  // The second format sets its paper again for every form.
  if (f2) onPageStart = [this] { page.setCustomPaper(k紙寬, k紙高); };
}

void 發票格式::填入資料列(int) {
  qn::report::Section& d = detail();
  fld建檔時間->visible = !g發票不印時間;
  fld公司名稱->text = g公司名稱;
  fld公司地址->text = g公司地址;
  fld電話->text = g公司電話;
  fld統一編號->text = g公司統一編號;
  fld建檔日期->text = value(1).trimmed();
  fld建檔時間->text = value(2).trimmed();
  fld客戶全銜->text = value(4).trimmed();
  fld客戶統一編號->text = value(5).trimmed();
  fld課稅別->text = value(6).trimmed();
  const bool 空白列 = value(7).trimmed().isEmpty();
  d.control("fld發票品名").text = value(7).trimmed();
  d.control("fld數量").text = 格式化數字(value(8).trimmed());
  d.control("fld單價").text = 格式化數字(value(9).trimmed());
  d.control("fld金額").text = QStringLiteral("$ ") + 格式化數字(value(10).trimmed());
  QStringList 標籤 = {"lbl數量", "lbl單價", "lbl金額", "lbl元", "fld金額"};
  if (第二格式_) 標籤 << "lblTXTZ";
  for (const QString& name : 標籤) d.control(name).visible = !空白列;
  d.control("fld備註1").text = value(11).trimmed();
  d.control("fld備註2").text = value(12).trimmed();
  d.control("fld備註3").text = value(13).trimmed();
  d.control("fld合計").text = QStringLiteral("$ ") + 格式化數字(value(14).trimmed());
  d.control("fld稅額").text = QStringLiteral("$ ") + 格式化數字(value(15).trimmed());
  d.control("fld總計").text = QStringLiteral("$ ") + 格式化數字(value(16).trimmed());
}

std::unique_ptr<發票格式> 選擇發票格式(const QString& 作業系統, QString& 公司名稱) {
  const bool f2 = 作業系統.trimmed() == QStringLiteral("2");
  const bool 兩行 = 公司名稱.size() >= 20;
  if (兩行) 公司名稱 = 公司名稱.left(19) + QLatin1Char(' ') + 公司名稱.mid(19);
  if (f2) return 兩行 ? std::unique_ptr<發票格式>(new rpt發票列印作業1_xp) : std::make_unique<rpt發票列印作業_xp>();
  return 兩行 ? std::unique_ptr<發票格式>(new rpt發票列印作業1) : std::make_unique<rpt發票列印作業>();
}


QN_REGISTER_LAYOUT(rpt發票列印作業);
QN_REGISTER_LAYOUT(rpt發票列印作業1);
QN_REGISTER_LAYOUT(rpt發票列印作業_xp);
QN_REGISTER_LAYOUT(rpt發票列印作業1_xp);
}  // namespace qn::invoices
