/*
 * Lays out one order's job ticket for two paper types and fills its composed boxes as each ticket
 * is formatted. The constructor turns the print range in the globals into the query, places every
 * control on the detail section, then installs the handlers. Plain boxes are bound to columns. The
 * order date, the delivery place and the company line are written by the detail handler instead,
 * partly from hidden fields that carry the raw values. The range globals must therefore be set
 * before a layout is constructed, while the company name is read each time the handler runs.
 */
#include "orders/workticket.h"

#include "common/printpanel.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"
#include "vendors/vendorstore.h"

namespace qn::orders {

using qn::report::Control;
using qn::report::LineStyle;

namespace {
const QString k細明 = QStringLiteral("新細明體");
const QString k楷體 = QStringLiteral("標楷體");
}  // namespace

QString 工作單報表::日期文字(const QString& 日期) {
  // Cuts the date 3 + 2 + 2 characters and passes each piece through a number, which drops leading
  // zeros: "0981205" gives 98, 12 and 5.
  auto 數 = [&](int from, int n) { return QString::number(static_cast<long long>(db::val(日期.mid(from, n)))); };
  return 數(0, 3) + QStringLiteral(" 年 ") + 數(3, 2) + QStringLiteral(" 月") + 數(5, 2) + QStringLiteral(" 日");
}

// The detail handler calls this for each 噴墨 ticket it formats, so a long range repeats the vendor
// read. A failed read must not escape into the print run.
QString 工作單報表::依廠商簡稱取得送貨地址(const QString& 廠商簡稱) {
  ui::Hourglass wait;
  ui::repaint();
  try {
    return qn::vendors::讀取送貨地址(廠商簡稱);
  } catch (const std::exception&) {
    // The ticket prints without the address.
    return {};
  }
}

工作單報表::工作單報表(紙張 種類) : 種類_(種類) {
  const bool xp = 種類 == 紙張::點陣;
  title = QStringLiteral("工作單");
  fileName = xp ? QStringLiteral("工作單(點陣)") : QStringLiteral("工作單(噴墨)");
  page.printWidth = xp ? 10890 : 10875;
  const common::範圍語法 q = common::列印範圍語法(QStringLiteral("訂單明細表"), QStringLiteral("訂單單號"), g列印起, g列印迄);
  setDataSource(g連線字串 + ";", q.sql, q.params);

  qn::report::Section& d = detail();
  // Two 噴墨 sections take 14760 of a letter sheet's 15840 twips. One 點陣 section of 6435 fits its
  // 7920 form and a second does not.
  d.height = xp ? 6435 : 7380;
  int labels = 0;
  // Names run Label1, Label2 … in call order, so a caption inserted in the middle renames those
  // after it.
  auto label = [&](const char* caption, int left, int top, int width, double size) -> Control& {
    return d.addLabel(QStringLiteral("Label%1").arg(++labels), QString::fromUtf8(caption), {left, top, width, 360})
        .setFont(k細明, size)
        .center();
  };
  // An empty column name leaves the field unbound; its text then has to come from the detail
  // handler.
  auto field = [&](const char* name, const char* column, const QRect& r, double size) -> Control& {
    return d.addField(QString::fromUtf8(name), r, QString::fromUtf8(column)).setFont(k細明, size);
  };

  Control& 公司名稱 = d.addField(QStringLiteral("txt公司名稱"), {180, 0, 10620, 540}).setFont(k楷體, 22).center();
  label("訂單編號：", 255, 750, 1530, 14);
  field("txt訂單單號", "訂單單號", {1695, 720, 3600, 390}, 16);
  Control& 訂單日期 = field("fld訂單日期", "", {7470, 750, 3315, 360}, 14).right();
  label("客戶名稱", 270, 1425, 1275, 14);
  field("txt客戶簡稱", "客戶簡稱", {1800, 1425, 3240, 360}, 16);
  label("印件名稱", 5220, 1425, 1275, 14);
  field("txt品名", "品名", {6660, 1425, 4050, 360}, 14);
  label("尺　　寸", 270, 2235, 1275, 14);
  field("txt上光尺寸", "上光尺寸", {1800, 2235, 3240, 360}, 16);
  label("完成數量", 5220, 2235, 1275, 14);
  label("種　　類", 270, 3045, 1275, 14);
  field("txt上光種類", "上光種類", {1800, 3045, 3240, 360}, 16);
  label("面　　數", 5220, 3045, 1275, 14);
  field("txt上光面數", "上光面數", {6750, 3045, 3960, 360}, 16);
  label("送貨地點", 270, 3855, 1275, 14);
  Control& 送貨地點 = field("fld送貨地址", "", {1800, 3855, 8925, 360}, 14);
  label("客戶單號", 270, xp ? 4635 : 4590, 1275, 14);
  field("txt客戶單號", "客戶單號", {1800, xp ? 4590 : 4545, 3150, 360}, 16);
  field("txt備註", "備註", {5220, 4500, 4770, 1170}, 14);
  label("機號", 10080, 4590, 735, 14);
  label("需求數量", 270, xp ? 5265 : 5220, 1275, 14);
  Control& 進紙數量 = field("txt進紙數量", "進紙數量", {1800, xp ? 5265 : 5175, 3150, 360}, 16);
  field("txt機別", "機別", {10080, xp ? 5220 : 5175, 720, 360}, 16).center();
  label("主　管：", 360, 6030, 1170, 12);
  label("複　核：", 3960, 6030, 1170, 12);
  label("經　辦：", 7560, 6030, 1170, 12);
  // Never printed: what the ticket's own boxes are composed of.
  Control& 廠商簡稱 = field("txt廠商簡稱", "廠商簡稱", {180, 540, 990, 270}, 10).hide();
  // 點陣 binds the address stored with the order; 噴墨 leaves the field unbound and the handler looks
  // the address up.
  Control& 送貨地址 = field("txt送貨地址", xp ? "送貨地址" : "", {1170, 540, 990, 270}, 10).hide();
  Control& 日期 = field("txt訂單日期", "訂單日期", {8820, 540, 1440, 270}, 12).hide();

  // The dotted frame, the rules inside it and the signature lines.
  int lines = 0;
  // Takes the two end points, unlike the boxes above, which take left, top, width and height.
  auto rule = [&](int x1, int y1, int x2, int y2, LineStyle style = LineStyle::Solid) {
    d.addLine(QStringLiteral("Line%1").arg(++lines), {x1, y1, x2, y2}).setStyle(style);
  };
  rule(180, 1170, 10800, 1170, LineStyle::Dot);
  rule(180, 5760, 10800, 5760, LineStyle::Dot);
  rule(180, 1170, 180, 5760, LineStyle::Dot);
  rule(10800, 1170, 10800, 5760, LineStyle::Dot);
  for (int y : {1980, 2790, 3600, 4410}) rule(180, y, 10800, y);
  rule(180, 5085, 5130, 5085);
  rule(10080, 5085, 10800, 5085);
  rule(1620, 1170, 1620, 5760);
  // The inner verticals stop at 3600 because the 送貨地點 row, 3600 to 4410, runs across the full
  // width; the one at 5130 resumes below it.
  rule(5130, 1170, 5130, 3600);
  rule(5130, 4410, 5130, 5760);
  rule(6570, 1170, 6570, 3600);
  rule(10080, 4410, 10080, 5760);
  rule(1440, 6390, 3420, 6390);
  rule(5040, 6390, 7020, 6390);
  rule(8640, 6390, 10620, 6390);

  // The half-size form is set at the start and again for every page, so the
  // printer feeds one form per ticket whatever paper it was set to.
  auto 版面 = [this, xp] {
    page.orientation = qn::report::Orientation::Portrait;
    if (xp) {
      page.setCustomPaper(12240, 7920);
      page.setMargins(400, 500, 200, 0);
    } else {
      page.setMargins(400, 400, 400, 0);
    }
  };
  onReportStart = 版面;
  if (xp) onPageStart = 版面;

  // The handler keeps references to the controls, so they must stay in place as long as the report
  // can print. 送貨地址 has to be filled before 送貨地點 is joined from it.
  d.onFormat = [this, &訂單日期, &廠商簡稱, &送貨地址, &送貨地點, &進紙數量, &日期, &公司名稱] {
    訂單日期.text = 日期文字(日期.text);
    if (種類_ == 紙張::噴墨) 送貨地址.text = 依廠商簡稱取得送貨地址(廠商簡稱.text.trimmed());
    送貨地點.text = 廠商簡稱.text + QStringLiteral("　") + 送貨地址.text;
    if (!進紙數量.text.isEmpty()) 進紙數量.text += QStringLiteral("　車");
    公司名稱.text = g公司名稱 + QStringLiteral("－工作單");
  };
}


QN_REGISTER_LAYOUT(rpt工作單_噴墨);
QN_REGISTER_LAYOUT(rpt工作單_xp);
}  // namespace qn::orders
