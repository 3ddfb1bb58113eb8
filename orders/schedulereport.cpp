/*
 * Lays out the printed machine schedule: the constructor fixes the page, the data source and the
 * controls, and installs callbacks that fill in what no column supplies. The rows of 排程表語法 come
 * sorted by machine, which the group on 機別 relies on. The callbacks share the running number and
 * the count: the detail raises both, and the group footer prints the count and sets both back for
 * the next machine.
 */
#include "orders/schedulereport.h"

#include "core/general.h"
#include "core/globals.h"
#include "orders/schedulestore.h"
#include "platform/report/layouts.h"

using qn::report::Align;
using qn::report::LineStyle;
using qn::report::NewPage;

namespace qn::orders {

namespace {
const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");
constexpr int k字高 = 330;  // a line of 新細明體 11

struct 欄 {
  const char* 標題;
  int 左;
  int 寬;  // of the heading
};
// The column headings over the detail columns (需 求 數 量 stands over the
// quantity and its unit 車).
const 欄 k標題[] = {
    {"序", 90, 450},          {"訂單單號", 585, 1080},  {"客　戶", 1710, 990},     {"品　　　　　　名", 2745, 2970},
    {"需 求 數 量", 5760, 1260}, {"上光尺寸", 7065, 1080}, {"上光種類", 8190, 1080}, {"面數", 9315, 540},
    {"送貨廠商", 9900, 900},
};

// 名稱 is the control's name, by which the constructor finds txt訂單單號 again to switch off its
// wrapping; 欄位 must be a column that 排程表語法 selects.
struct 明細 {
  const char* 名稱;
  const char* 欄位;
  int 左;
  int 寬;
  Align 對齊;
};
// Left and width repeat those in k標題, so a column moved here must move there too. The quantity
// alone is narrower than its heading, 900 against 1260: it ends at 5760 + 900 = 6660, where the
// label 車 begins.
const 明細 k明細[] = {
    {"txt訂單單號", "訂單單號", 585, 1080, Align::Center}, {"txt客戶簡稱", "客戶簡稱", 1710, 990, Align::Left},
    {"txt品名", "品名", 2745, 2970, Align::Left},          {"txt進紙數量", "進紙數量", 5760, 900, Align::Right},
    {"txt上光尺寸", "上光尺寸", 7065, 1080, Align::Left},  {"txt上光種類", "上光種類", 8190, 1080, Align::Left},
    {"txt面數", "面數", 9315, 540, Align::Center},         {"txt送貨廠商", "送貨廠商", 9900, 900, Align::Left},
};
}  // namespace

rpt訂單排程表::rpt訂單排程表() {
  title = QStringLiteral("訂單排程表");
  page.printWidth = 10875;
  setDataSource(g連線字串 + QStringLiteral(";"), 排程表語法());

  // Both counters start from zero with each run, whatever an earlier run of the same layout left
  // in them.
  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(300, 400, 200, 1000);
    m序號 = 0;
    m筆數 = 0;
  };

  auto g = addGroup(QStringLiteral("機別"));
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  txt公司名稱 = &g.header.addField(QStringLiteral("txt公司名稱"), {90, 0, 10710, 540}).setFont(k標楷體, 20).center();
  g.header.addLabel(QStringLiteral("Label1"), QStringLiteral("訂單排程表"), {4230, 540, 2430, 540})
      .setFont(k標楷體, 18)
      .center();
  g.header.addLabel(QStringLiteral("Label10"), QStringLiteral("機　　別："), {90, 1440, 1335, k字高}).setFont(k明細體, 11);
  g.header.addField(QStringLiteral("txt機別"), {1170, 1410, 1635, 360}, QStringLiteral("機別")).setFont(k明細體, 12);
  g.header.addLabel(QStringLiteral("Label9"), QStringLiteral("印表日期："), {8730, 1440, 1275, k字高})
      .setFont(k明細體, 11);
  fld印表日期 = &g.header.addField(QStringLiteral("fld印表日期"), {9810, 1440, 990, k字高}).setFont(k明細體, 11);
  g.header.addLine(QStringLiteral("Line1"), {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);
  // n numbers the lines, and Line1 is already taken by the dotted line above. The first heading
  // therefore gets lbl標題1 and Line2, the ninth lbl標題9 and Line10.
  int n = 1;
  for (const 欄& c : k標題) {
    ++n;
    g.header.addLabel(QStringLiteral("lbl標題%1").arg(n - 1), QString::fromUtf8(c.標題), {c.左, 1905, c.寬, k字高})
        .setFont(k明細體, 11)
        .center();
    g.header.addLine(QStringLiteral("Line%1").arg(n), {c.左, 2265, c.左 + c.寬, 2265});
  }

  detail().height = 465;
  txt序 = &detail().addField(QStringLiteral("txt序"), {90, 90, 450, k字高}).setFont(k明細體, 11).center();
  for (const 明細& d : k明細)
    detail()
        .addField(QString::fromUtf8(d.名稱), {d.左, 90, d.寬, k字高}, QString::fromUtf8(d.欄位))
        .setFont(k明細體, 11)
        .setAlign(d.對齊);
  // A number typed at its full ten characters is a little wider than the
  // column: it prints whole on its line, into the blank space beside it.
  detail().control(QStringLiteral("txt訂單單號")).setWordWrap(false);
  detail().addLabel(QStringLiteral("Label23"), QStringLiteral("車"), {6660, 90, 270, k字高}).setFont(k明細體, 11).center();
  detail().addLine(QStringLiteral("Line20"), {90, 450, 10800, 450});

  g.footer.height = 585;
  g.footer.newPage = NewPage::After;
  g.footer.addLine(QStringLiteral("Line21"), {90, 540, 10800, 540}).setStyle(LineStyle::Dot);
  g.footer.addLabel(QStringLiteral("Label21"), QStringLiteral("合　　計："), {90, 90, 1335, k字高}).setFont(k明細體, 11);
  txt筆數 = &g.footer.addField(QStringLiteral("txt筆數"), {1170, 90, 720, k字高}).setFont(k明細體, 11).center();
  g.footer.addLabel(QStringLiteral("Label22"), QStringLiteral("件"), {1890, 90, 360, k字高}).setFont(k明細體, 11);

  // g公司名稱 is read while the header is formatted, so the caller must set it before the report runs.
  g.header.onFormat = [this] {
    fld印表日期->text = 取得今日日期斜線();
    txt公司名稱->text = g公司名稱;
  };
  detail().onFormat = [this] {
    ++m序號;
    ++m筆數;
    txt序->text = QString::number(m序號);
  };
  // The count is printed before it is cleared. A machine with three orders prints 3, and the next
  // machine's first order is numbered 1 again.
  g.footer.onFormat = [this] {
    txt筆數->text = QString::number(m筆數);
    m序號 = 0;
    m筆數 = 0;
  };
}


QN_REGISTER_LAYOUT(rpt訂單排程表);
}  // namespace qn::orders
