/*
 * Prints completed output either job by job or summed by machine class and operator. The criteria
 * window leaves its choices in the print globals, and 產能產量語法 turns them into a statement. 列印產能產量表
 * passes that statement and a report factory to the shared print routine. Each report builds the
 * statement again from the same globals in its constructor, so they must not change between the
 * two.
 */
#include "pricing/capacity.h"

#include "common/lookupwindow.h"
#include "core/general.h"
#include "core/globals.h"
#include "picklists/phrasestore.h"
#include "pricing/listlayout.h"
#include "pricing/liststore.h"
#include "pricing/pricing.h"
#include "pricing/reports.h"
#include "vendors/stafflookup.h"
#include "platform/report/layouts.h"

namespace qn::pricing {

using common::條件;
using common::條件種類;
using common::綁定成員;
using common::預設值;
using report::Align;

namespace {

// This text picks the report and its statement and is also the printed title, so rewording it
// changes which name selects the job list.
const QString k明細 = QStringLiteral("產能產量明細表");

// The job list: quantities and amounts as stored, their totals after the last row.
class rpt產能產量明細表 : public 清單報表 {
 public:
  // 版面 is static because it runs before the base class exists. The statement is built twice, once
  // for its text and once for its parameters; the two match because both read the same globals.
  rpt產能產量明細表() : 清單報表(版面(), 產能產量語法(k明細).sql, 產能產量語法(k明細).params) {
    // The total boxes repeat the left edge and width of their columns in 版面 (8190 and 945, 9180
    // and 855), so sums stand under their figures. Move both together.
    加入合計(QStringLiteral("Field1"), {8190, 75, 945, 270}, 10, QStringLiteral("完工數量"), db::numberText);
    加入合計(QStringLiteral("Field2"), {9180, 75, 855, 270}, 10, QStringLiteral("小計"), db::numberText);
  }

 private:
  static 清單版面 版面() {
    清單版面 v;
    v.標題 = k明細;
    v.列印寬度 = 10815;
    v.右邊界 = 200;
    v.頁首字級 = v.欄標題字級 = v.明細字級 = v.合計字級 = 10;
    v.日期標題 = QStringLiteral("完工日期：");
    // Except before the quantity, columns stand 45 twips apart: the first ends at 90 + 540 = 630
    // and the next starts at 675. The last ends at 10080 + 720 = 10800, the default right end of
    // the rules, so widening one takes room from the others.
    v.欄 = {
        {"車別", "txt車別", "車別", 90, 540},
        {"領機人員", "txt領機人員", "領機人員", 675, 900},
        {"訂單單號", "txt訂單單號", "訂單單號", 1620, 990, Align::Center, {}, 0, 0, 9.5},
        {"品　　　　　　名", "txt品名", "品名", 2655, 3555},
        {"上光尺寸", "txt上光尺寸", "上光尺寸", 6255, 990, Align::Left, {}, 0, 0, 9.5},
        {"上光種類", "txt上光種類", "上光種類", 7290, 900},
        // A quantity of nine characters takes a little over 900 twips at a
        // printer's resolution: its column takes in the gap before it.
        {"完工數量", "txt完工數量", "完工數量", 8190, 945, Align::Right},
        {"金  額", "txt小計", "小計", 9180, 855, Align::Right},
        // "115/12/22" is 900 twips at 10 points in the stand-in font; the box is 720.
        {"完工日", "txt完工日期", "完工日期", 10080, 720, Align::Center, "###/##/##", 0, 0, 8},
    };
    return v;
  }
};

// The summary: one line per machine class and operator, figures through 格式化數字.
class rpt產能產量總表 : public 清單報表 {
 public:
  rpt產能產量總表()
      : 清單報表(版面(), 產能產量語法(QStringLiteral("產能產量總表")).sql,
                 產能產量語法(QStringLiteral("產能產量總表")).params) {
    // The operator's code in the row's 270 twips: 12 points, whose line fits them (14 would not).
    detail().addField(QStringLiteral("Field3"), {2385, 75, 1170, 270}, QStringLiteral("領機人員代號"))
        .setFont(QStringLiteral("新細明體"), 12);
    // The base constructor made these controls from the names in 版面, so a name changed there must
    // change here too.
    txt完工數量 = &detail().control(QStringLiteral("txt完工數量"));
    txt小計 = &detail().control(QStringLiteral("txt小計"));
    const auto 格式 = [](double v) { return 格式化數字(db::numberText(v)); };
    加入合計(QStringLiteral("fld完工數量"), {5355, 75, 2430, 330}, 14, QStringLiteral("完工數量"), 格式);
    加入合計(QStringLiteral("fld小計"), {7920, 75, 2430, 330}, 14, QStringLiteral("小計"), 格式);
    // Runs for each row after the base has added it to the totals. The totals read the data
    // column, not this text, so formatting the text cannot alter a sum.
    明細格式 = [this] {
      txt完工數量->text = 格式化數字(txt完工數量->text.trimmed());
      txt小計->text = 格式化數字(txt小計->text.trimmed());
    };
  }

 private:
  static 清單版面 版面() {
    清單版面 v;
    v.標題 = QStringLiteral("產能產量總表");
    v.列印寬度 = 10845;
    v.右邊界 = 200;
    v.頁首字級 = 12;
    v.欄標題字級 = v.明細字級 = v.合計字級 = 14;
    // Room for the 14-point headings: they start at 1905 and, 375 high, end at 2280, above the
    // underline at 2295 and inside this height. Change the four figures together.
    v.頁首高 = 2310;
    v.公司名稱 = {360, 0, 9990, 540};
    v.標題位置 = {3960, 540, 2790, 540};
    v.頁次標籤 = {8010, 1080, 1260, 330};
    v.頁次 = {9270, 1080, 1080, 330};
    v.日期標題 = QStringLiteral("完工日期：");
    v.日期標籤 = {360, 1425, 1260, 330};
    v.日期1 = {1530, 1425, 1080, 330};
    v.至 = {2610, 1425, 450, 330};
    v.日期2 = {3060, 1425, 1080, 330};
    v.印表日期標籤 = {8010, 1425, 1260, 330};
    v.印表日期 = {9270, 1425, 1080, 330};
    v.點線頂 = 1815;
    v.線左 = 360;
    v.線右 = 10350;
    v.欄標題頂 = 1905;
    v.欄標題高 = 375;
    v.底線頂 = 2295;
    // The operator heading spans 2385 to 5175, but the name prints only from 3555. The 1170 twips
    // before it hold the code, Field3, which the constructor adds.
    v.欄 = {
        {"車　別", "txt車別", "車別", 360, 1800},
        {"領機人員", "txt領機人員", "領機人員", 2385, 2790, Align::Left, {}, 3555, 1620},
        {"完工數量", "txt完工數量", "完工數量", 5355, 2430, Align::Right},
        {"金  額", "txt小計", "小計", 7920, 2430, Align::Right},
    };
    // The base derives the value boxes from this and the next figure: top 495 - 510 + 30 = 15,
    // height 510 - 60 = 450. Field3 has a fixed box and does not follow.
    v.明細高 = 510;
    v.明細線頂 = 495;
    v.合計高 = 570;
    v.合計標籤 = {360, 90, 1440, 330};
    v.筆數 = {1800, 90, 990, 330};
    v.件 = {2790, 90, 360, 330};
    v.合計線 = {360, 540, 10350, 540};
    return v;
  }
  report::Control* txt完工數量;
  report::Control* txt小計;
};

// The operator box's master: staff matched on the database (no cache), the
// look-up button listing every staff member, a text that names no one kept.
const common::主檔設定& 領機人員主檔() {
  // Static, because the criterion holds only its address, which must stay valid after 設定 returns.
  static const common::主檔設定 k{
      .快取語法 = {},
      .快取錯誤標題 = {},
      .無資料訊息 = {},
      .比對 = [](const QString& text) { return 依司機代號取得司機資料(text); },
      .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<common::LookupWindow> {
        return std::make_unique<vendors::frm司機輔助視窗>(caller);
      },
      .按鈕空白條件 = true,
      .未選清空 = false,
  };
  return k;
}

common::ReportCriteriaWindow::Settings 設定() {
  using W = frm產能產量總表;
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm產能產量總表");
  條件 dates = 本月日期條件("完工日期", "完工日期");
  dates.綁定 = {綁定成員(&W::txt完工日期_起), 綁定成員(&W::txt完工日期_末)};
  // g列印起 and g列印迄 are not a range here: the first carries the operator and the second the machine
  // class, two separate filters.
  s.criteria = {
      條件{.種類 = 條件種類::片語, .名稱 = {"cbo車別"}, .標題 = "車　　別:", .類別 = "I-車別",
           .片語內容 = picklists::讀取片語內容, .變數起 = &g列印迄, .綁定 = {綁定成員(&W::cbo車別)}},
      條件{.種類 = 條件種類::代號,
           .名稱 = {"txt領機人員"},
           .標籤 = {"lbl領機人員"},
           .按鈕 = "scmd領機人員",
           .按鈕後焦點 = "txt完工日期_起",
           .標題 = "領機人員:",
           .上限 = 10,
           .預設起 = 預設值::無,
           .主檔 = &領機人員主檔(),
           .變數起 = &g列印起,
           .綁定 = {綁定成員(&W::txt領機人員)},
           .綁定標籤 = {綁定成員(&W::lbl領機人員)},
           .綁定按鈕 = 綁定成員(&W::scmd領機人員)},
      dates,
  };
  return s;
}

}  // namespace

common::範圍語法 產能產量語法(const QString& 報表名稱) {
  // 包含 turns "A1" into "%A1%"; a blank box gives "%%", which matches any text that is not null.
  return 產能產量統計語法(報表名稱 == k明細, {g列印日期起, g列印日期迄, 包含(g列印起), 包含(g列印迄)});
}

std::unique_ptr<report::Report> 建立產能產量報表(const QString& 報表名稱) {
  // Must test the name as 產能產量語法 does, or a layout would meet the other report's columns.
  if (報表名稱 == k明細) return std::make_unique<rpt產能產量明細表>();
  return std::make_unique<rpt產能產量總表>();
}

bool 依司機代號取得司機資料(const QString& text) {
  // The column list comes from the look-up window, so no second copy is kept here.
  return common::代號名稱比對(vendors::frm司機輔助視窗::k欄位, QStringLiteral("司機資料"), QStringLiteral("司機代號"),
                              QStringLiteral("司機名稱"), text, QStringLiteral("依司機代號取得司機資料錯誤"));
}

// The criteria are bound to members of this class, so binding waits until the base constructor has
// finished.
frm產能產量總表::frm產能產量總表(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm產能產量總表::列印產能產量表(bool 預覽) {
  // A copy, so the statement and the factory use one report name even if the global changes
  // meanwhile.
  const QString name = g報表名稱;
  const common::範圍語法 q = 產能產量語法(name);
  common::列印選取資料(q, [name] { return 建立產能產量報表(name); }, 預覽);
}


QN_REGISTER_LAYOUT(rpt產能產量明細表);
QN_REGISTER_LAYOUT(rpt產能產量總表);
}  // namespace qn::pricing
