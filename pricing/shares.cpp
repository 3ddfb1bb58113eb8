/*
 * Prints summed quantity and amount per coating size or kind, with one table row describing each
 * statistic. 列印比重統計表 builds the statement from the module variables and hands it on with a factory
 * for the report, which builds the same statement again. So g列印日期起 and g列印日期迄 must stay unchanged
 * until the report has been made.
 */
#include "pricing/shares.h"

#include "core/globals.h"
#include "platform/report/format.h"
#include "platform/ui/dialogs.h"
#include "pricing/listlayout.h"
#include "pricing/liststore.h"
#include "pricing/reports.h"
#include "platform/report/layouts.h"

namespace qn::pricing {

using common::條件;
using common::條件種類;
using common::綁定成員;
using report::Align;

namespace {

struct 統計 {
  const char* 名稱;    // g報表名稱, also the title
  const char* 欄;      // the grouping column of 訂單送貨
  const char* 標題;    // the first column's heading
  int 列印寬度;
};
const 統計 k統計[] = {
    {"尺寸比重統計表", "上光尺寸", "尺　　　　　　　　　　　　　寸", 10545},
    {"種類比重統計表", "上光種類", "種　　　　　　　　　　　　　類", 10740},
};

// The name must match exactly; an unknown or empty one throws. The reference returned points into
// the static table, so it stays valid after the call.
const 統計& 找統計(const QString& 報表名稱) {
  for (const 統計& s : k統計)
    if (報表名稱 == QString::fromUtf8(s.名稱)) return s;
  throw report::Error(QStringLiteral("沒有「%1」這個報表!").arg(報表名稱));
}

class rpt比重統計表 : public 清單報表 {
 public:
  rpt比重統計表(const 統計& s, bool 請款年月, const common::範圍語法& q) : 清單報表(版面(s, 請款年月), q.sql, q.params) {
    // 5490 and 2340 repeat the 數量 column's figures in 版面, as 8100 and 2340 below repeat those of
    // 金額; change them together or the totals no longer line up.
    加入合計(QStringLiteral("Field1"), {5490, 90, 2340, 330}, 14, QStringLiteral("數量"),
             [](double v) { return report::formatValue(db::numberText(v), QStringLiteral("#,##0")); });
    加入合計(QStringLiteral("txt總金額"), {8100, 90, 2340, 330}, 14, QStringLiteral("金額"),
             [](double v) { return report::formatValue(db::numberText(v), QStringLiteral("###,###,##0")); });
  }

 private:
  // Static because it runs to make the base class's argument, before this object's own members
  // exist.
  static 清單版面 版面(const 統計& s, bool 請款年月) {
    清單版面 v;
    v.標題 = QString::fromUtf8(s.名稱);
    v.列印寬度 = s.列印寬度;
    v.左邊界 = 200;
    v.右邊界 = 100;
    v.頁首字級 = v.欄標題字級 = v.明細字級 = v.合計字級 = 12;
    v.頁首高 = 2280;
    v.公司名稱 = {720, 0, 9810, 540};
    v.標題位置 = {4140, 540, 2970, 540};
    v.頁次 = v.頁次標籤 = QRect();  // no page counter
    v.日期標題 = 請款年月 ? QStringLiteral("請款年月：") : QStringLiteral("訂單日期：");
    v.日期標籤名 = QStringLiteral("lbl日期");
    v.日期標籤 = {720, 1425, 1260, 330};
    v.日期1 = {1980, 1425, 990, 330};
    v.至名 = QStringLiteral("Label13");
    v.至 = {2970, 1425, 360, 330};
    v.日期2 = {3330, 1425, 990, 330};
    v.日期格式 = 請款年月 ? QStringLiteral("###/##") : QStringLiteral("###/##/##");
    v.印表日期標籤名 = QStringLiteral("Label6");
    v.印表日期標籤 = {8190, 1425, 1260, 330};
    v.印表日期 = {9450, 1425, 1080, 330};
    v.點線頂 = 1815;
    v.線左 = 720;
    v.線右 = 10530;
    v.欄標題頂 = 1905;
    v.欄標題高 = 330;
    v.底線頂 = 2265;
    const QString 欄 = QString::fromUtf8(s.欄);
    // The last column ends at 8100 + 2430 = 10530, which is 線右, so widening a column means moving
    // the rules too.
    v.欄 = {
        {QString::fromUtf8(s.標題), "txt" + 欄, 欄, 720, 4590, Align::Left, {}, 810, 4500},
        {"數　　　　量", "txt數量", "數量", 5490, 2430, Align::Right, "#,##0", 5490, 2340},
        {"金　　　　額", "txt金額", "金額", 8100, 2430, Align::Right, "#,##0", 8100, 2340},
    };
    v.明細高 = 465;
    v.明細線頂 = 450;
    v.合計高 = 615;
    v.合計標籤名 = QStringLiteral("Label7");
    v.合計標籤 = {720, 90, 1260, 330};
    v.筆數 = QRect();  // no count
    v.合計上線 = {720, 0, 10530, 0};
    v.合計線 = {720, 540, 10530, 540};
    return v;
  }
};

common::ReportCriteriaWindow::Settings 設定() {
  using W = frm比重統計表;
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm比重統計表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {
      條件{.種類 = 條件種類::年月範圍,
           .名稱 = {"txt年月_起", "txt年月_末"},
           .標題 = "請款年月:",
           .項目 = "請款年月",
           .選項組 = "sopt日期",
           .變數起 = &g列印日期起,
           .變數迄 = &g列印日期迄,
           .綁定 = {綁定成員(&W::txt年月_起), 綁定成員(&W::txt年月_末)},
           .綁定標題 = 綁定成員(&W::sopt日期, 0)},
      本月日期條件("日期", "訂單日期"),
  };
  // Both criteria join one option group and write the same two variables, so the option chosen
  // decides what the range means. Index 0 (billing month) and 1 (order date) must agree with the
  // test in 列印比重統計表.
  s.criteria.last().選項組 = QStringLiteral("sopt日期");
  s.criteria.last().綁定 = {綁定成員(&W::txt日期_起), 綁定成員(&W::txt日期_末)};
  s.criteria.last().綁定標題 = 綁定成員(&W::sopt日期, 1);
  s.首欄 = QStringLiteral("txt年月_起");
  return s;
}

}  // namespace

common::範圍語法 比重統計語法(const QString& 報表名稱, bool 請款年月) {
  return 比重統計表語法(QString::fromUtf8(找統計(報表名稱).欄), 請款年月, g列印日期起, g列印日期迄);
}

std::unique_ptr<report::Report> 建立比重統計報表(const QString& 報表名稱, bool 請款年月) {
  return std::make_unique<rpt比重統計表>(找統計(報表名稱), 請款年月, 比重統計語法(報表名稱, 請款年月));
}

// Binding waits for the body because sopt日期's initializer clears the array after the base
// constructor returns, which would undo any earlier binding.
frm比重統計表::frm比重統計表(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm比重統計表::列印比重統計表(bool 預覽) {
  // This copy keeps the statement and the factory on the same report even if g報表名稱 changes
  // meanwhile.
  const QString name = g報表名稱;
  const bool 請款年月 = common::選取序(sopt日期) == 0;
  try {
    // An unknown report name throws here, before printing starts, and ends in the message below.
    const common::範圍語法 q = 比重統計語法(name, 請款年月);
    common::列印選取資料(q, [name, 請款年月] { return 建立比重統計報表(name, 請款年月); }, 預覽);
  } catch (const report::Error& e) {
    ui::show(e.text(), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
  }
}


// Each statistic, by order date and by billing month.
QN_REGISTER_LAYOUTS(比重統計, {{"rpt比重統計表(尺寸)", [] { return 建立比重統計報表(QStringLiteral("尺寸比重統計表"), false); }},
                              {"rpt比重統計表(尺寸, 請款年月)", [] { return 建立比重統計報表(QStringLiteral("尺寸比重統計表"), true); }},
                              {"rpt比重統計表(種類)", [] { return 建立比重統計報表(QStringLiteral("種類比重統計表"), false); }},
                              {"rpt比重統計表(種類, 請款年月)", [] { return 建立比重統計報表(QStringLiteral("種類比重統計表"), true); }}});
}  // namespace qn::pricing
