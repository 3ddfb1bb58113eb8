// The layouts of the roster, the annual-leave list and the birthday list.
#include "personnel/reports.h"

#include <memory>

#include "core/general.h"
#include "core/globals.h"
#include "personnel/employeestore.h"
#include "platform/report/layouts.h"

namespace qn::personnel {

using report::Control;
using report::LineStyle;

namespace {

qn::common::名冊版面 員工名冊() {
  qn::common::名冊版面 v;
  v.報表標題 = QStringLiteral("員工名冊資料表");
  v.表格 = QStringLiteral("員工資料");
  v.代號欄 = QStringLiteral("員工代號");
  v.列印寬度 = 10830;
  v.左邊界 = 400, v.上邊界 = 400, v.右邊界 = 200, v.下邊界 = 1000;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {3870, 540, 3150, 540};
  v.印表日期標題 = QStringLiteral("列表日期：");
  v.印表日期標籤 = {90, 1410, 1080, 270};
  v.印表日期 = {1170, 1410, 990, 270};
  v.頁次標籤 = {9000, 1410, 1080, 270};
  v.頁次 = {10080, 1410, 720, 270};
  v.線左 = 90, v.線右 = 10800;
  v.首欄標題頂 = v.欄標題頂 = 1785;
  // Each column starts 45 after the end of the one before it: 90 + 900 = 990, so the name starts
  // at 1035. The address ends at 6255 + 4545 = 10800, level with 線右, so a wider column means
  // moving those to its right.
  v.欄 = {
      {.標題 = "員工代號", .左 = 90, .寬 = 900, .欄位 = "員工代號", .單行 = true},
      {"員工姓名", 1035, 990, "員工姓名"},
      {"身 份 證 號", 2070, 1170, "身份證號"},
      // The spaced heading of the telephone column on one line.
      {"聯  絡  電  話", 3285, 1710, "聯絡電話"},
      {"行 動 電 話", 5040, 1170, "行動電話"},
      {"通　　　　訊　　　　地　　　　址", 6255, 4545, "通訊地址"},
  };
  v.明細高 = 375;
  v.合計高 = 495;
  v.合計標籤 = {90, 90, 1080, 270};
  v.筆數 = {1170, 90, 540, 270};
  v.件 = {1710, 90, 360, 270};
  v.合計線 = QLine(90, 450, 10800, 450);
  return v;
}

// What both lists share: a heading repeated on every page (the company
// name, the title, the print date and a page counter of their own, a dotted
// line and the column headings, each underlined), rows 465 high with a line
// under each, and the count of the rows after the last one.
struct 清單欄 {
  // The texts are kept as bare pointers and decoded as UTF-8 in 建立清單, so they have to be literals
  // or outlive that call.
  const char* 標題;
  int 左, 寬;
  const char* 欄位;
  bool 日期 = false;  // "###/##/##", centred
  bool 靠右 = false;
  int 底線頂 = 2265;
};

struct 清單 {
  Control* txt公司名稱;
  Control* txt印表日期;
  Control* txt頁次;
  Control* txt筆數;
  // A handle on the report's own bands, not a copy of them: 建立清單 stores it before the controls are
  // added, and callers still set header.onFormat and footer.newPage through a const 清單.
  report::Group 群組;
};

清單 建立清單(report::Report& r, const QString& 標題, const QRect& 標題位置, const QList<清單欄>& 欄, int 合計高,
              const QString& 單位) {
  const QString 明細體 = QStringLiteral("新細明體");
  auto g = r.addGroup();
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  清單 out{nullptr, nullptr, nullptr, nullptr, g};
  out.txt公司名稱 = &g.header.addField("txt公司名稱", {180, 0, 10620, 540}).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", 標題, 標題位置).setFont("標楷體", 18).center();
  g.header.addLabel("Label2", "印表日期：", {180, 1425, 1260, 360}).setFont(明細體, 12).center();
  out.txt印表日期 = &g.header.addField("txt印表日期", {1440, 1425, 1170, 360}).setFont(明細體, 12);
  g.header.addLabel("Label3", "頁　　次：", {8730, 1425, 1260, 360}).setFont(明細體, 12).center();
  out.txt頁次 = &g.header.addField("txt頁次", {9990, 1425, 810, 360}).setFont(明細體, 12);
  g.header.addLine("Line1", {180, 1815, 10800, 1815}).setStyle(LineStyle::Dot);

  r.detail().height = 465;
  for (int i = 0; i < 欄.size(); ++i) {
    const 清單欄& c = 欄[i];
    // Label1 to Label3 and Line1 are taken by the heading above, so the first column gets Label4
    // and Line2, and the numbers run on from there.
    g.header.addLabel(QStringLiteral("Label%1").arg(i + 4), QString::fromUtf8(c.標題), {c.左, 1905, c.寬, 360})
        .setFont(明細體, 14)
        .center();
    g.header.addLine(QStringLiteral("Line%1").arg(i + 2), {c.左, c.底線頂, c.左 + c.寬, c.底線頂});
    const QString field = QString::fromUtf8(c.欄位);
    // The control is named "txt" plus the column name, for example "txt特休天數"; rpt特休明細表 finds its
    // day columns by that name.
    Control& f = r.detail().addField("txt" + field, {c.左, 60, c.寬, 360}, field).setFont(明細體, 14);
    if (c.日期) f.setFormat("###/##/##").center();
    // Comes after the date format, so a column with both flags set ends up right-aligned, not
    // centred.
    if (c.靠右) f.right();
  }
  r.detail().addLine("LineDetail", {180, 450, 10800, 450});

  // 合計高 has to reach past the dotted line drawn at 540 below; the two lists pass 600 and 570.
  g.footer.height = 合計高;
  g.footer.addLabel("LabelTotal", "合　　計：", {180, 90, 1260, 360}).setFont(明細體, 12);
  out.txt筆數 = &g.footer.addSummary("txt筆數", {1440, 90, 810, 360}, report::Summary::Count).setFont(明細體, 12).center();
  g.footer.addLabel("LabelUnit", 單位, {2250, 90, 360, 360}).setFont(明細體, 12);
  g.footer.addLine("LineTotal", {180, 540, 10800, 540}).setStyle(LineStyle::Dot);
  return out;
}

// Portrait, margins 400 and 1000 below, the page counted from 1 in the heading.
void 設定頁首(report::Report& r, const 清單& l) {
  // The counter and the date live on the heap because both callbacks run after this function has
  // returned and have to share the same values.
  auto 頁數 = std::make_shared<int>(0);
  auto 印表日期 = std::make_shared<QString>();
  // Setting the counter back at each start lets a report that is run again count from 1. The date
  // is read once here, so a print that runs past midnight carries the same date on every page.
  r.onReportStart = [&r, 頁數, 印表日期] {
    r.page.orientation = report::Orientation::Portrait;
    r.page.setMargins(400, 400, 400, 1000);
    *頁數 = 0;
    *印表日期 = 取得今日日期斜線();
  };
  // The heading repeats on every page, and its formatting moves the counter on: 0 becomes 1 on the
  // first page. l is captured by value because the caller's 清單 is a local of the report's
  // constructor.
  l.群組.header.onFormat = [l, 頁數, 印表日期] {
    l.txt公司名稱->text = g公司名稱;
    l.txt印表日期->text = *印表日期;
    l.txt頁次->text = QString::number(++*頁數);
  };
}

}  // namespace

rpt員工名冊資料表::rpt員工名冊資料表() : 名冊報表(員工名冊()) {}

rpt特休明細表::rpt特休明細表() {
  title = QStringLiteral("特休明細表");
  page.printWidth = 10965;
  // The range and the option are read while the report is being made, so the globals have to be
  // set before that; a later change does not reach this report.
  const qn::common::範圍語法 q = 特休明細語法(g列印起, g列印迄, g報表選項);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  const 清單 l = 建立清單(*this, title, {4230, 540, 2520, 540},
                          {{"員工代號", 180, 1350, "員工代號", false, false, 2270},
                           {"員  工  姓  名", 1710, 2250, "員工姓名"},
                           {"到職日期", 4140, 1260, "到職日期", true},
                           {"特休天數", 5580, 1620, "特休天數", false, true},
                           {"已休天數", 7380, 1620, "已休天數", false, true},
                           {"未休天數", 9180, 1620, "未休天數", false, true}},
                          600, QStringLiteral("件"));
  l.群組.footer.newPage = report::NewPage::After;
  const char* const 合計欄[] = {"特休天數", "已休天數", "未休天數"};
  for (int n = 0; n < 3; ++n) {
    // The totals stand under their columns: 5580 + n * 1800 gives 5580, 7380 and 9180, the left
    // edges of the three day columns in the list above. Move a column there and this sum has to
    // follow.
    l.群組.footer.addSummary(QStringLiteral("txt合計%1").arg(n + 1), {5580 + n * 1800, 90, 1620, 360},
                             report::Summary::Sum, QString::fromUtf8(合計欄[n]))
        .setFont("新細明體", 16)
        .setBold()
        .right();
  }
  設定頁首(*this, l);
  // A day count of 0 prints blank; the totals still count every row.
  detail().onFormat = [this] {
    for (const char* column : {"txt特休天數", "txt已休天數", "txt未休天數"}) {
      // Looked up by the name 建立清單 made from the column, so a day column renamed in the list above
      // has to be renamed here as well.
      Control& c = detail().control(QString::fromUtf8(column));
      if (db::val(c.text) == 0) c.text.clear();
    }
  };
}

rpt壽星明細表::rpt壽星明細表() {
  title = QStringLiteral("壽星明細表");
  page.printWidth = 11160;
  const qn::common::範圍語法 q = 壽星明細語法(g列印日期起, g列印日期迄);
  setDataSource(g連線字串 + ";", q.sql, q.params);
  // The columns end at 8010 + 2790 = 10800, where the heading's dotted line and the row lines end
  // too.
  const 清單 l = 建立清單(*this, title, {4410, 540, 2430, 540},
                          {{"出生日期", 180, 1620, "出生日期", true, false, 2270},
                           {"員工代號", 1980, 1800, "員工代號", false, false, 2270},
                           {"員工姓名", 3960, 2070, "員工姓名", false, false, 2270},
                           {"到職日期", 6210, 1620, "到職日期", true, false, 2270},
                           {"聯   絡   電   話", 8010, 2790, "聯絡電話"}},
                          570, QStringLiteral("人"));
  設定頁首(*this, l);
}

QN_REGISTER_LAYOUT(rpt員工名冊資料表);
QN_REGISTER_LAYOUT(rpt特休明細表);
QN_REGISTER_LAYOUT(rpt壽星明細表);
}  // namespace qn::personnel
