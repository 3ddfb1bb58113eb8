/*
 * Prints a list of orders narrowed by the clerk's criteria. 設定 ties the criteria to boxes of the
 * window and to shared variables, and 訂單一覽表語法 turns the shared variables into the statement. The
 * window and the report each build that statement for themselves, so the variables must be set
 * before printing starts and stay unchanged until the report is built.
 */
#include "pricing/orderlist.h"

#include "core/globals.h"
#include "customers/customercriteria.h"
#include "picklists/phrasestore.h"
#include "pricing/listlayout.h"
#include "pricing/liststore.h"
#include "pricing/reports.h"
#include "platform/report/layouts.h"

namespace qn::pricing {

using common::條件;
using common::條件種類;
using common::綁定成員;
using common::預設值;
using report::Align;

namespace {

class rpt訂單一覽表 : public 清單報表 {
 public:
  rpt訂單一覽表() : 清單報表(版面(), 訂單一覽表語法().sql, 訂單一覽表語法().params) {
    // Found by the names given in 版面; a control renamed there must be renamed here too.
    txt載紙日 = &detail().control(QStringLiteral("txt載紙日"));
    for (const char* n : {"txt完工數量", "txt請款數量", "txt單價", "txt小計"})
      數字欄 << &detail().control(QString::fromUtf8(n));
    明細格式 = [this] {
      const QString 月 = value(QStringLiteral("載紙月")).trimmed();
      const QString 日 = value(QStringLiteral("載紙日")).trimmed();
      // Month 5 and day 12 print as "5/12"; with one of them blank the slash stays, and only both
      // blank print nothing.
      txt載紙日->text = 月.isEmpty() && 日.isEmpty() ? QString() : 月 + QStringLiteral("/") + 日;
      // A quantity, price or amount of 0 (or none) prints nothing.
      for (report::Control* c : 數字欄)
        if (db::val(c->text) == 0) c->text.clear();
    };
  }

 private:
  // Static because its result is an argument to the base constructor, which runs before this
  // object's own members exist.
  static 清單版面 版面() {
    清單版面 v;
    v.標題 = QStringLiteral("訂單一覽表");
    v.列印寬度 = 10830;
    v.右邊界 = 200;
    v.頁首字級 = v.欄標題字級 = v.明細字級 = v.合計字級 = 10;
    v.公司名稱 = {90, 0, 10740, 540};
    v.線右 = 10800;
    v.印表日期名 = QStringLiteral("fld印表日期");
    // Each column starts 45 twips after the one before it ends, as 90 + 990 + 45 = 1125, and the
    // last ends at 線右: 10035 + 765 = 10800.
    v.欄 = {
        // A number of ten digits is 1000 twips at 10 points.
        {"訂單單號", "txt訂單單號", "訂單單號", 90, 990, Align::Center, {}, 0, 0, 9.5},
        {"客　戶", "txt客戶簡稱", "客戶簡稱", 1125, 900},
        {"品　　　　　　名", "txt品名", "品名", 2070, 2430},
        // A size as the phrases write it ("菊全 25×35") is 1000 twips at 10 points.
        {"上光尺寸", "txt上光尺寸", "上光尺寸", 4545, 990, Align::Left, {}, 0, 0, 9.5},
        {"上光種類", "txt上光種類", "上光種類", 5580, 900},
        {"面數", "txt上光面數", "上光面數", 6525, 450, Align::Center},
        {"載紙日", "txt載紙日", "", 7020, 720, Align::Center},
        // The figures at 9 points: a quantity of six digits with its decimal
        // ("123456.5") prints whole in 720 twips.
        {"完工量", "txt完工數量", "完工數量", 7785, 720, Align::Right, {}, 0, 0, 9},
        {"請款量", "txt請款數量", "請款數量", 8550, 720, Align::Right, {}, 0, 0, 9},
        {"單  價", "txt單價", "單價", 9315, 675, Align::Right, {}, 0, 0, 9},
        {"小  計", "txt小計", "小計", 10035, 765, Align::Right, {}, 0, 0, 9},
    };
    return v;
  }
  report::Control* txt載紙日;
  QList<report::Control*> 數字欄;
};

common::ReportCriteriaWindow::Settings 設定() {
  using W = frm訂單一覽表;
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm訂單一覽表");
  s.caption = QStringLiteral("訂單一覽表");
  條件 dates = 本月日期條件("訂單日期", "訂單日期");
  dates.綁定 = {綁定成員(&W::txt訂單日期_起), 綁定成員(&W::txt訂單日期_末)};
  s.criteria = {
      條件{.種類 = 條件種類::代號,
           .名稱 = {"txt客戶代號(0)"},
           .標籤 = {"lbl客戶簡稱(0)"},
           .按鈕 = "scmd客戶代號",
           .按鈕後焦點 = "cbo上光尺寸",
           .標題 = "客　　戶:",
           .上限 = 10,
           .預設起 = 預設值::無,
           .主檔 = &customers::客戶主檔(),
           .變數起 = &g列印起,
           .綁定 = {綁定成員(&W::txt客戶代號)},
           .綁定標籤 = {綁定成員(&W::lbl客戶簡稱)},
           .綁定按鈕 = 綁定成員(&W::scmd客戶代號)},
      條件{.種類 = 條件種類::片語, .名稱 = {"cbo上光尺寸"}, .標題 = "上光尺寸:", .類別 = "A-上光尺寸",
           .片語內容 = picklists::讀取片語內容, .變數起 = &g列印上光尺寸, .綁定 = {綁定成員(&W::cbo上光尺寸)}},
      條件{.種類 = 條件種類::片語, .名稱 = {"cbo上光種類"}, .標題 = "上光種類:", .類別 = "B-上光種類",
           .片語內容 = picklists::讀取片語內容, .變數起 = &g列印上光種類, .綁定 = {綁定成員(&W::cbo上光種類)}},
      條件{.種類 = 條件種類::文字, .名稱 = {"txt品名"}, .標題 = "品　　名:", .上限 = 50, .變數起 = &g列印品名,
           .綁定 = {綁定成員(&W::txt品名)}},
      dates,
  };
  return s;
}

}  // namespace

common::範圍語法 訂單一覽表語法() {
  // Must follow the placeholders of 訂單明細表語法: two dates, customer, size, kind, 品名. The last four
  // are all LIKE patterns, so swapped ones would still run and pick the wrong orders.
  return 訂單明細表語法({g列印日期起, g列印日期迄, 包含(g列印起), 包含(g列印上光尺寸), 包含(g列印上光種類), 包含(g列印品名)});
}

std::unique_ptr<report::Report> 建立訂單一覽表() { return std::make_unique<rpt訂單一覽表>(); }

// The bindings in 設定 name members of this class, which do not exist yet while the base constructor
// runs, so binding waits for the body.
frm訂單一覽表::frm訂單一覽表(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm訂單一覽表::列印訂單一覽表() {
  const common::範圍語法 q = 訂單一覽表語法();
  common::列印選取資料(q, [] { return 建立訂單一覽表(); }, 列印動作() == QStringLiteral("預覽列印"));
}


QN_REGISTER_LAYOUT(rpt訂單一覽表);
}  // namespace qn::pricing
