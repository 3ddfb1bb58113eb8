/*
 * Lays out the invoice list once for both partners; the two derived reports add only the partner's
 * name and the title's rectangle. The constructor makes the statement first, from the global range
 * values, so these must be set before a report is created. It then places the page heading, one
 * detail field per column and the closing sums, and last hands the collected heading fields over
 * to be set up as a range heading.
 */
#include "registers/registerreport.h"

#include "core/general.h"
#include "core/globals.h"
#include "platform/report/format.h"
#include "platform/report/layouts.h"
#include "registers/registerstore.h"

namespace qn::registers {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Summary;

namespace {
const QString k明細體 = QStringLiteral("新細明體");
const QString k日期格式 = QStringLiteral("###/##/##");
const QString k金額格式 = QStringLiteral("#,##0");

// A column of the list: its heading and the Detail field below it share
// their left edge and width.
struct 欄 {
  QString 標題;
  QString 欄位;
  int 左;
  int 寬;
  QString 格式;
  qn::report::Align 對齊;
};
}  // namespace

rpt發票明細表::rpt發票明細表(const 登錄表格& t, const QRect& 標題位置) {
  using qn::report::Align;
  title = t.對象 + QStringLiteral("發票明細表");
  page.printWidth = 10725;
  const qn::common::範圍語法 q = 發票明細語法(t);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  auto text = [](Control& c, double size = 12) -> Control& { return c.setFont(k明細體, size); };

  // No group column: the heading of every page, the count and sums after the last invoice.
  auto g = addGroup();
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  // The fields kept in 頁首 from here on are the ones the call at the end of the constructor works
  // with.
  頁首.公司名稱 = &g.header.addField("txt公司名稱", {90, 0, 10620, 540}).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", title, 標題位置).setFont("標楷體", 18).center();
  text(g.header.addLabel("Label2", "頁　　次：", {8370, 1080, 1260, 360})).center();
  頁首.頁次 = &text(g.header.addField("txt頁次", {9630, 1080, 810, 360}));
  text(g.header.addLabel("Label3", "發票日期：", {90, 1425, 1260, 360})).center();
  頁首.日期1 = &text(g.header.addField("txt日期1", {1350, 1425, 1080, 360})).center();
  text(g.header.addLabel("Label4", "～", {2430, 1425, 360, 360})).center();
  頁首.日期2 = &text(g.header.addField("txt日期2", {2790, 1425, 1080, 360})).center();
  text(g.header.addLabel("Label5", "印表日期：", {8370, 1425, 1260, 360})).center();
  頁首.印表日期 = &text(g.header.addField("txt印表日期", {9630, 1425, 1080, 360}));
  g.header.addLine("Line1", {90, 1815, 10710, 1815}).setStyle(LineStyle::Dot);

  const QString 對象標題 = t.對象.left(1) + QStringLiteral("　　") + t.對象.mid(1);
  // Each column starts 45 after the last one ends: 90 + 1620 = 1710, then 1755. The last ends at
  // 8280 + 2430 = 10710, where the ruled lines end too, so a changed width means moving the
  // columns after it.
  const 欄 columns[] = {
      {"發 票 號 碼", "發票號碼", 90, 1620, {}, Align::Left},
      {"發票日期", "發票日期", 1755, 1080, k日期格式, Align::Center},
      {對象標題, t.簡稱欄(), 2880, 1530, {}, Align::Left},
      {"金　額", "金額", 4455, 1260, k金額格式, Align::Right},
      {"發票稅額", "發票稅額", 5760, 1170, k金額格式, Align::Right},
      {"發票總額", "發票總額", 6975, 1260, k金額格式, Align::Right},
      {"說　　　　明", "說明", 8280, 2430, {}, Align::Left},
  };
  detail().height = 465;
  // Numbering goes on after Label1 to Label5; the seven columns take 6 to 12 for both labels and
  // lines, which keeps clear of Label20 and Label21 in the footer.
  int n = 6;
  for (const 欄& c : columns) {
    text(g.header.addLabel(QStringLiteral("Label%1").arg(n), c.標題, {c.左, 1905, c.寬, 360})).center();
    // Each heading is underlined over its own width.
    g.header.addLine(QStringLiteral("Line%1").arg(n), {c.左, 2265, c.左 + c.寬, 2265});
    // The column name serves twice, in the control's name and as the data field, so it must be one
    // the statement returns.
    text(detail().addField("txt" + c.欄位, {c.左, 75, c.寬, 360}, c.欄位)).setFormat(c.格式).setAlign(c.對齊);
    ++n;
  }
  detail().addLine("LineDetail", {90, 450, 10710, 450});

  g.footer.height = 585;
  text(g.footer.addLabel("Label20", "合　　計：", {90, 90, 1260, 360}));
  text(g.footer.addSummary("txt筆數", {1350, 90, 630, 360}, Summary::Count)).right();
  text(g.footer.addLabel("Label21", "件", {1980, 90, 360, 360}));
  // Wider than its column to the left, with the same right edge: 4185 + 1530 = 4455 + 1260 = 5715.
  // The sum thus stands under its amounts with more room for the larger type.
  text(g.footer.addSummary("Field2", {4185, 90, 1530, 360}, Summary::Sum, "金額"), 14).setFormat(k金額格式).right();
  text(g.footer.addSummary("Field3", {5760, 90, 1170, 360}, Summary::Sum, "發票稅額"), 14).setFormat(k金額格式).right();
  text(g.footer.addSummary("Field4", {6975, 90, 1260, 360}, Summary::Sum, "發票總額"), 14).setFormat(k金額格式).right();
  g.footer.addLine("LineTotal", {90, 540, 10710, 540}).setStyle(LineStyle::Dot);

  // Must come after the heading's fields are made, as it is given the pointers gathered above.
  qn::common::設定區間頁首(*this, g.header, 頁首);
}

// The title's middle is 3870 + 3060 / 2 = 5400, the same as the company name's; the vendor title's
// wider rectangle keeps it too.
rpt客戶發票明細表::rpt客戶發票明細表() : rpt發票明細表({QStringLiteral("客戶")}, {3870, 540, 3060, 540}) {}

rpt廠商發票明細表::rpt廠商發票明細表() : rpt發票明細表({QStringLiteral("廠商")}, {3825, 540, 3150, 540}) {}


QN_REGISTER_LAYOUT(rpt客戶發票明細表);
QN_REGISTER_LAYOUT(rpt廠商發票明細表);
}  // namespace qn::registers
