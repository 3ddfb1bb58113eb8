/*
 * Lays out printed lists and cards from layout structs and fills in their changing texts as they
 * print. Both constructors bind the query first, then place the controls and keep pointers to
 * those the callbacks rewrite; row values come through the fields' column bindings. At print time
 * the start callback sets up the page and, for the list, clears the counters that the later
 * callbacks use. A separate function attaches a similar page heading to controls a report has made
 * itself.
 */
#include "common/rosterreport.h"

#include <memory>

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "platform/report/format.h"

namespace qn::common {

using report::Control;
using report::LineStyle;

namespace {
// All columns of the table in the print panel's range.
void 範圍資料(report::Report& r, const QString& 表格, const QString& 代號欄) {
  const 範圍語法 q = 列印範圍語法(表格, 代號欄, g列印起, g列印迄);
  r.setDataSource(g連線字串 + ";", q.sql, q.params);
}

int 數值(const QString& 部分) { return static_cast<int>(db::val(部分)); }
}  // namespace

void 設定區間頁首(report::Report& 報表, report::Section& 頁首, const 區間頁首& c) {
  // Both callbacks outlive this call, so they share the counter through a shared_ptr. Clearing it
  // at report start makes a second run count from 1 again.
  auto 頁數 = std::make_shared<int>(0);
  報表.onReportStart = [&報表, 頁數] {
    報表.page.orientation = report::Orientation::Portrait;
    報表.page.setMargins(400, 400, 400, 1000);
    *頁數 = 0;
  };
  頁首.onFormat = [c, 頁數] {
    const QString mask = QStringLiteral("###/##/##");
    c.頁次->text = QString::number(++*頁數);
    c.公司名稱->text = g公司名稱;
    c.日期1->text = report::formatValue(g列印日期起, mask);
    c.日期2->text = report::formatValue(g列印日期迄, mask);
    c.印表日期->text = 取得今日日期斜線();
  };
}

QString 建檔日期文字(const QString& 日期) {
  const QString d = 日期.trimmed();
  // The date is cut by position: "0981221" splits into "098", "12" and "21", and 數值 drops the
  // leading zero. mid beyond the end gives an empty string, so a short date yields 0 for its
  // missing parts.
  return QStringLiteral("%1 年 %2 月 %3 日").arg(數值(d.mid(0, 3))).arg(數值(d.mid(3, 2))).arg(數值(d.mid(5, 2)));
}

// ── The list ──

// What both lists share: 新細明體 12 under a 2280-high heading, rows 465 high,
// the captions of the date and the page centred, the total 90 below the last row.
名冊版面 十二點清單(int 左) {
  名冊版面 v;
  v.字級 = 12;
  v.頁首高 = 2280;
  v.印表日期標籤名 = QStringLiteral("Label6");
  v.印表日期名 = QStringLiteral("txt印表日期");
  v.頁次標籤名 = QStringLiteral("Label10");
  v.標籤置中 = true;
  v.點線頂 = 1815;
  v.線左 = 左, v.線右 = 10800;
  v.首欄標題頂 = v.欄標題頂 = 1905;
  v.欄標題高 = 360;
  v.底線頂 = 2265;
  v.明細高 = 465;
  v.明細線頂 = 450;
  v.合計標籤名 = QStringLiteral("Label7");
  v.件名 = QStringLiteral("Label8");
  // The three boxes join without a gap: with 左 = 270 they span 270 to 1530, 1530 to 2160 and 2160
  // to 2520.
  v.合計標籤 = {左, 90, 1260, 360};
  v.筆數 = {左 + 1260, 90, 630, 360};
  v.件 = {左 + 1890, 90, 360, 360};
  return v;
}


名冊報表::名冊報表(const 名冊版面& v) {
  const QString 明細體 = QStringLiteral("新細明體");
  title = v.報表標題;
  fileName = v.檔名;
  page.printWidth = v.列印寬度;
  範圍資料(*this, v.表格, v.代號欄);
  auto text = [&](Control& c, double size = 0) -> Control& { return c.setFont(明細體, size > 0 ? size : v.字級); };

  auto g = addGroup();  // no group column: the heading of every page, the total after the last row
  g.header.height = v.頁首高;
  g.header.repeatOnEveryPage = true;
  txt公司名稱 = &g.header.addField("txt公司名稱", v.公司名稱).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", v.報表標題, v.標題).setFont("標楷體", 18).center();
  Control& 日期標籤 = text(g.header.addLabel(v.印表日期標籤名, v.印表日期標題, v.印表日期標籤));
  txt列表日期 = &text(g.header.addField(v.印表日期名, v.印表日期));
  if (v.標籤置中) 日期標籤.center();
  // With a null rectangle txt頁次 stays nullptr, which the heading callback tests before it writes
  // the number.
  if (!v.頁次.isNull()) {
    Control& 頁次標籤 = text(g.header.addLabel(v.頁次標籤名, "頁　　次：", v.頁次標籤));
    if (v.標籤置中) 頁次標籤.center();
    txt頁次 = &text(g.header.addField("txt頁次", v.頁次));
  }
  g.header.addLine("Line1", {v.線左, v.點線頂, v.線右, v.點線頂}).setStyle(LineStyle::Dot);

  // A row's line lies above the row's bottom. With the defaults it is at 360 of 375, so the
  // previous row's line stands 15 above this row's top, and values run from 15 to 330, 30 twips
  // clear of both lines.
  detail().height = v.明細高;
  // The room between the line above a row and its own line, 1.5 points clear of each.
  const int 值頂 = v.明細線頂 - v.明細高 + 30, 值高 = v.明細高 - 60;
  for (int i = 0; i < v.欄.size(); ++i) {
    const 名冊欄& c = v.欄[i];
    const int top = i == 0 ? v.首欄標題頂 : v.欄標題頂;
    // Numbering starts at 2 because the title is Label1.
    const QString 標題名 = c.標題名.isEmpty() ? QStringLiteral("Label%1").arg(i + 2) : c.標題名;
    text(g.header.addLabel(標題名, c.標題, {c.左, top, c.寬, v.欄標題高}), c.標題字級).center();
    // Each heading is underlined over its own width.
    g.header.addLine(QStringLiteral("Line%1").arg(i + 2), {c.左, v.底線頂, c.左 + c.寬, v.底線頂});
    const QString 欄位名 = c.欄位名.isEmpty() ? "txt" + c.欄位 : c.欄位名;
    // Left and width are placeholders; 值位置 finds the control by this name and sets them, keeping
    // top and height.
    Control& f = text(detail().addField(欄位名, {0, 值頂, 0, 值高}, c.欄位)).setMiddle();
    值位置(欄位名, c.左, c.欄寬 > 0 ? c.欄寬 : c.寬);
    if (c.置中) f.center();
    if (c.單行) f.setWordWrap(false);
  }
  detail().addLine("LineDetail", {v.線左, v.明細線頂, v.線右, v.明細線頂});

  g.footer.height = v.合計高;
  text(g.footer.addLabel(v.合計標籤名, "合　　計：", v.合計標籤));
  txt筆數 = &text(g.footer.addField("txt筆數", v.筆數)).center();
  text(g.footer.addLabel(v.件名, "件", v.件));
  const QLine 合計線 = v.合計線.isNull() ? QLine(v.線左, 360, v.線右, 360) : v.合計線;
  g.footer.addLine("LineTotal", 合計線).setStyle(LineStyle::Dot);

  const std::function<QString()> 印表日期 = v.印表日期文字 ? v.印表日期文字 : [] { return 取得今日日期斜線(); };
  // The layout is captured by value because the callback runs when the constructor's argument may
  // be gone.
  onReportStart = [this, v, 印表日期] {
    page.orientation = v.方向;
    page.setMargins(v.左邊界, v.上邊界, v.右邊界, v.下邊界);
    頁數 = 0;
    筆數 = 0;
    // One print date for the whole printout, read once.
    列表日期 = 印表日期();
  };
  g.header.onFormat = [this] {
    ++頁數;
    txt公司名稱->text = g公司名稱;
    txt列表日期->text = 列表日期;
    if (txt頁次) txt頁次->text = QString::number(頁數);
  };
  detail().onFormat = [this] { ++筆數; };
  // Fixed notation keeps a large count whole; the default format would print 1234567 as
  // 1.23457e+06.
  g.footer.onFormat = [this] { txt筆數->text = QString::number(筆數, 'f', 0); };
}

void 名冊報表::值位置(const QString& 名稱, int 左, int 寬) {
  QRect& r = detail().control(名稱).rect;
  r = qn::report::insideColumn(左, 寬, r.top(), r.height());
}

// ── The card ──

卡片報表::卡片報表(const 卡片版面& v) {
  const QString 明細體 = QStringLiteral("新細明體");
  title = v.報表標題;
  // The card shares its title with the list of the same table.
  fileName = v.檔名.isEmpty() ? v.報表標題 + QStringLiteral("(詳細報表)") : v.檔名;
  page.printWidth = v.列印寬度;
  範圍資料(*this, v.表格, v.代號欄);

  auto& h = pageHeader();
  h.height = v.頁首高;
  txt公司名稱 = &h.addField("txt公司名稱", v.公司名稱).setFont("標楷體", 20).center();
  h.addLabel("Label1", v.報表標題, v.標題).setFont("標楷體", 18).center();
  h.addLabel("Label21", "印表日期：", v.印表日期標籤).setFont(明細體, v.頁首字級);
  txt列表日期 = &h.addField("txt列表日期", v.印表日期).setFont(明細體, v.頁首字級);
  h.addLabel("Label28", "頁　　次：", v.頁次標籤).setFont(明細體, v.頁首字級);
  h.addSummary("txt頁次", v.頁次, report::Summary::PageNumber).setFont(明細體, v.頁首字級);

  // One block per row: each caption 標題寬 wide, its value right after it.
  auto& d = detail();
  d.height = v.明細高;
  d.addLine("Line1", {v.線左, 0, v.線右, 0});
  d.addLine("Line2", {v.線左, v.下線頂, v.線右, v.下線頂});
  int label = 2;
  for (const 卡片項目& it : v.項目) {
    if (!it.標題.isEmpty()) {
      // The extra room goes to the left only, so the right edge stays put: 標題左 270, 標題左伸 45 and
      // 標題寬 1170 give a box from 225 to 1440.
      Control& c = d.addLabel(QStringLiteral("Label%1").arg(label++), it.標題,
                              {it.標題左 - it.標題左伸, it.頂, v.標題寬 + it.標題左伸, v.項目高})
                       .setFont(明細體, it.標題字級)
                       .setWordWrap(!v.單行);
      c.visible = !it.隱藏;
    }
    // With 值左伸 45 the same item's value starts at 1395, over the caption's end, and its right edge
    // does not move.
    Control& f = d.addField("txt" + it.欄位, {it.標題左 + v.標題寬 - it.值左伸, it.頂, it.寬 + it.值左伸, v.項目高}, it.欄位)
                     .setFont(明細體, it.字級)
                     .setWordWrap(!v.單行);
    f.visible = !it.隱藏;
    if (it.置中) f.center();
  }
  for (const auto& [text, rect] : v.附註)
    d.addLabel(QStringLiteral("Label%1").arg(label++), text, rect).setFont(明細體, 11);
  txt建檔日期 = d.find("txt建檔日期");

  onReportStart = [this, v] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(v.左邊界, v.上邊界, v.右邊界, v.下邊界);
  };
  h.onFormat = [this] {
    txt公司名稱->text = g公司名稱;
    txt列表日期->text = 取得今日日期斜線();
  };
  d.onFormat = [this] {
    // The raw date is replaced in place, so the field must hold the column's own text again
    // whenever this runs; converted text would be cut at the wrong positions.
    if (txt建檔日期) txt建檔日期->text = 建檔日期文字(txt建檔日期->text);
  };
}

}  // namespace qn::common
