/*
 * Lays out the unit-price list report: one group per customer, with a heading block, a row per
 * price line and a count at the foot. The constructor reads the print range from globals, binds
 * the query and places the controls; the callbacks fill in later what the query does not supply.
 * onReportStart fixes the print date, the group header's onFormat writes it with the company name,
 * and the detail's onFormat formats the prices.
 */
#include "prices/unitpricereport.h"

#include <vector>

#include "core/general.h"
#include "core/globals.h"
#include "prices/pricestore.h"
#include "platform/report/layouts.h"

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::NewPage;
using qn::report::Scope;
using qn::report::Summary;

namespace qn::prices {

namespace {
const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");

// One column of the line table. The same left edge and width place its heading, the rule below it
// and its value, so the three stay aligned when a number in k欄 changes.
struct 欄 {
  const char* 標題;
  const char* 欄位;
  int 左;
  int 寬;
  qn::report::Align 對齊;
};
// The headings are spaced as the form has them (ideographic spaces, and two
// plain blanks in 基  本  價).
const 欄 k欄[] = {
    {"種　　　　類", "種類", 180, 2250, qn::report::Align::Left},
    {"尺　　　　寸", "尺寸", 2520, 2520, qn::report::Align::Left},
    {"面　數", "面數", 5130, 990, qn::report::Align::Center},
    {"單　　價", "單價", 6210, 1440, qn::report::Align::Right},
    {"單價底價", "單價底價", 7740, 1440, qn::report::Align::Right},
    {"基  本  價", "基本價", 9270, 1440, qn::report::Align::Right},
};
// Fields whose text is formatted as numbers. Each must also stand in k欄, because its control is
// found by the name "txt" plus the field that the column loop gives it.
const char* const k價格欄[] = {"單價", "單價底價", "基本價"};
}  // namespace

rpt單價名冊資料表::rpt單價名冊資料表() {
  title = QStringLiteral("單價名冊資料表");
  // The range is read here, at construction, so g列印起 and g列印迄 must be set before the report object
  // is created.
  const 單價報表語法 q = 產生單價報表語法(g列印起, g列印迄);
  setDataSource(g連線字串 + QStringLiteral(";"), q.sql, q.params);

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
    page.printWidth = 10800;
    // One print date for the whole printout, read once.
    印表日期 = 取得今日日期斜線();
  };

  // Grouping by code relies on the query's ORDER BY, which begins with 客戶代號; rows in another order
  // would split a customer into several groups.
  auto g = addGroup(QStringLiteral("客戶代號"));
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  txt公司名稱 = &g.header.addField(QStringLiteral("txt公司名稱"), {180, 0, 10530, 540}).setFont(k標楷體, 20).center();
  g.header.addLabel(QStringLiteral("Label1"), QStringLiteral("單價名冊資料表"), {3960, 540, 2970, 540})
      .setFont(k標楷體, 18)
      .center();
  g.header.addLabel(QStringLiteral("Label2"), QStringLiteral("客戶名稱："), {180, 1425, 1350, 360})
      .setFont(k明細體, 12)
      .center();
  // A code at its full ten characters is 1200 twips at 12 points and the
  // short name follows at once: the code prints at the largest size that fits.
  g.header.addField(QStringLiteral("txt客戶代號"), {1530, 1425, 1080, 360}, QStringLiteral("客戶代號"))
      .setFont(k明細體, 10.75);
  g.header.addField(QStringLiteral("txt客戶簡稱"), {2610, 1425, 4140, 360}, QStringLiteral("客戶簡稱"))
      .setFont(k明細體, 12);
  g.header.addLabel(QStringLiteral("Label3"), QStringLiteral("印表日期："), {8190, 1425, 1260, 360})
      .setFont(k明細體, 12)
      .center();
  // Has no data field, like txt公司名稱; the pointer is kept so that the header's onFormat can set the
  // text.
  txt印表日期 = &g.header.addField(QStringLiteral("txt印表日期"), {9450, 1425, 1260, 360}).setFont(k明細體, 12);
  g.header.addLine(QStringLiteral("Line1"), {180, 1815, 10710, 1815}).setStyle(LineStyle::Dot);

  detail().height = 465;
  int n = 0;
  for (const 欄& c : k欄) {
    ++n;
    const QString 欄位 = QString::fromUtf8(c.欄位);
    g.header.addLabel(QStringLiteral("lbl%1").arg(欄位), QString::fromUtf8(c.標題), {c.左, 1905, c.寬, 360})
        .setFont(k明細體, 12)
        .center();
    // Line1 is the dotted rule above, so the six columns take Line2 to Line7. The rule under 種類
    // runs from 180 to 180 + 2250 = 2430, leaving a gap of 90 before 尺寸 at 2520.
    g.header.addLine(QStringLiteral("Line%1").arg(n + 1), {c.左, 2265, c.左 + c.寬, 2265});
    detail().addField(QStringLiteral("txt%1").arg(欄位), {c.左, 60, c.寬, 360}, 欄位).setFont(k明細體, 12).setAlign(c.對齊);
  }
  detail().addLine(QStringLiteral("Line9"), {180, 450, 10710, 450});

  g.footer.height = 600;
  // The break after the footer puts each customer on a page of their own, while a list longer than
  // one page repeats its header.
  g.footer.newPage = NewPage::After;
  g.footer.addLabel(QStringLiteral("Label4"), QStringLiteral("合　　計："), {180, 90, 1260, 360}).setFont(k明細體, 12);
  // Lines of the list; a list without lines counts none.
  g.footer.addSummary(QStringLiteral("txt筆數"), {1440, 90, 720, 360}, Summary::Count, QStringLiteral("明細"))
      .setScope(Scope::Group)
      .setFont(k明細體, 12)
      .center();
  g.footer.addLabel(QStringLiteral("Label5"), QStringLiteral("件"), {2160, 90, 360, 360}).setFont(k明細體, 12);
  g.footer.addLine(QStringLiteral("Line10"), {180, 540, 10710, 540}).setStyle(LineStyle::Dot);

  g.header.onFormat = [this] {
    txt公司名稱->text = g公司名稱;
    txt印表日期->text = 印表日期;
  };
  std::vector<Control*> prices;
  // Must come after the loop over k欄, which creates these controls. They are looked up once, and
  // the callback keeps the pointers instead of searching by name for each row.
  for (const char* 欄位 : k價格欄) prices.push_back(&detail().control(QStringLiteral("txt%1").arg(QString::fromUtf8(欄位))));
  detail().onFormat = [prices] {
    for (Control* c : prices) c->text = 格式化數字(c->text);
  };
}


QN_REGISTER_LAYOUT(rpt單價名冊資料表);
}  // namespace qn::prices
