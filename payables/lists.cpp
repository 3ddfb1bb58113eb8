// The payables lists' criteria windows and print procedures (see lists.h).
#include "payables/lists.h"

#include "common/accountlists.h"
#include "core/globals.h"
#include "core/registry.h"
#include "payables/listreports.h"
#include "payables/listsstore.h"
#include "vendors/vendorcriteria.h"

namespace qn::payables {

using common::條件;
using common::條件種類;
using common::綁定成員;
using common::預設值;

namespace {

// The billing months (this month in both boxes unless told) and the vendors.
QList<條件> 月份廠商條件(預設值 首月 = 預設值::依種類) {
  // Only the first month's default follows the argument. Both boxes are tied by address to the
  // same globals that the day ranges of the other lists use.
  return {條件{.種類 = 條件種類::年月範圍,
               .名稱 = {"txt請款年月_起", "txt請款年月_末"},
               .標題 = "付款年月:",
               .預設起 = 首月,
               .變數起 = &g列印日期起,
               .變數迄 = &g列印日期迄},
          vendors::廠商範圍條件()};
}

// Also the starting point of 應付帳齡分析設定, so a setting added here reaches that window too unless it
// is replaced there.
common::ReportCriteriaWindow::Settings 每月付款總表設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm每月付款總表");
  s.caption = QStringLiteral("每月付款總表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = 月份廠商條件();
  return s;
}

common::ReportCriteriaWindow::Settings 應付帳齡分析設定() {
  // Name, caption and criteria are replaced below; the caption of the leave button is kept from
  // the monthly list.
  common::ReportCriteriaWindow::Settings s = 每月付款總表設定();
  s.name = QStringLiteral("frm應付帳齡分析");
  s.caption = QStringLiteral("應付帳齡分析");
  // January of this year to this month, every payment state.
  s.criteria = 月份廠商條件(預設值::本年首月);
  // Choices count from 0, so default 2 is "全部". Their order must match the numbers that 列印應付帳齡分析
  // turns into words.
  s.criteria << 條件{.種類 = 條件種類::選項,
                     .名稱 = {"sopt條件設定"},
                     .標題 = "付款狀態:",
                     .選項 = {"已付款", "未付款", "全部"},
                     .預設選項 = 2,
                     .綁定 = common::綁定陣列(&frm應付帳齡分析::sopt條件設定)};
  return s;
}

// Returns a criterion by value, preset to the current month's first and last day, so each caller
// adjusts its own copy before adding it to the settings.
條件 當月日期條件(const char* 標題, const char* 標題名 = "") {
  return 條件{.種類 = 條件種類::日期範圍,
              .名稱 = {"txt日期_起", "txt日期_末"},
              .標題 = 標題,
              .項目 = "日期",
              .預設起 = 預設值::本月首日,
              .預設迄 = 預設值::本月月底,
              .變數起 = &g列印日期起,
              .變數迄 = &g列印日期迄,
              .錯誤訊息 = "「日期」輸入錯誤!",
              .標題名 = 標題名};
}

common::ReportCriteriaWindow::Settings 應付票據明細設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm應付票據明細");
  s.caption = QStringLiteral("應付票據明細");
  s.回前畫面標題 = QStringLiteral("離　　開");
  條件 dates = 當月日期條件("付 款 日:", "lbl銷帳日(0)");
  // Ties the range's caption to a member of the window, because the constructor rewords that
  // caption when the other list is chosen.
  dates.綁定標題 = 綁定成員(&frm應付票據明細::lbl銷帳日);
  // "付款日期" is choice 0 and "到期日" choice 1; the captions in the constructor and the test in
  // 列印應付票據明細 rely on this order.
  s.criteria = {條件{.種類 = 條件種類::選項,
                     .名稱 = {"sopt選擇報表"},
                     .標題 = "選擇報表",
                     .選項 = {"付款日期", "到期日"},
                     .綁定 = common::綁定陣列(&frm應付票據明細::sopt選擇報表)},
                dates};
  s.首欄 = QStringLiteral("txt日期_起");
  return s;
}

// "「日期」輸入錯誤!" from 列印, "「日期」日期輸入錯誤!" from 預覽列印.
common::ReportCriteriaWindow::Settings 廠商應付明細設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm廠商應付明細");
  s.caption = QStringLiteral("廠商應付明細");
  s.回前畫面標題 = QStringLiteral("離　　開");
  條件 dates = 當月日期條件("日　　期:");
  dates.錯誤訊息僅列印 = true;
  s.criteria = {vendors::廠商範圍條件(), dates};
  s.首欄 = QStringLiteral("txt日期_起");
  return s;
}

}  // namespace

// Each entry pairs a window's name, the same one its settings carry, with a function that creates
// a new window on each call.
void registerListWindows() {
  core::registerWindow(QStringLiteral("frm應付票據明細"), [] { return new frm應付票據明細; });
  core::registerWindow(QStringLiteral("frm廠商應付明細"), [] { return new frm廠商應付明細; });
  core::registerWindow(QStringLiteral("frm每月付款總表"), [] { return new frm每月付款總表; });
  core::registerWindow(QStringLiteral("frm應付帳齡分析"), [] { return new frm應付帳齡分析; });
}

// The date range's caption names the date the chosen list selects by.
frm應付票據明細::frm應付票據明細(QWidget* parent) : ReportCriteriaWindow(應付票據明細設定(), parent) {
  // Must come first: the next line dereferences lbl銷帳日 and uses the option array, the members the
  // settings name for binding.
  綁定條件();
  common::選項換標題(*lbl銷帳日, sopt選擇報表, {QStringLiteral("付 款 日:"), QStringLiteral("到 期 日:")});
}

void frm應付票據明細::列印應付票據明細(bool 預覽) {
  // Set before the statement and the layout are made; the layout compares this exact text to
  // choose between "付款日起迄：" and "到期日起迄：".
  g報表選項 = common::選取序(sopt選擇報表) == 0 ? QStringLiteral("付款日期") : QStringLiteral("到期日");
  common::列印選取資料(應付票據語法(), common::新報表<rpt應付票據明細>, 預覽);
}

// No 綁定條件() is needed here, as the print procedure reads no control of the window.
frm廠商應付明細::frm廠商應付明細(QWidget* parent) : ReportCriteriaWindow(廠商應付明細設定(), parent) {}

void frm廠商應付明細::列印廠商應付明細(bool 預覽) { common::列印選取資料(廠商應付語法(), common::新報表<rpt廠商應付明細>, 預覽); }

frm每月付款總表::frm每月付款總表(QWidget* parent) : ReportCriteriaWindow(每月付款總表設定(), parent) {}

void frm每月付款總表::列印每月付款總表(bool 預覽) { common::列印選取逐列(每月付款語法(), common::新報表<rpt每月付款總表>, 預覽); }

frm應付帳齡分析::frm應付帳齡分析(QWidget* parent) : ReportCriteriaWindow(應付帳齡分析設定(), parent) { 綁定條件(); }

// The rows read once are the rows printed and looked ahead over.
void frm應付帳齡分析::列印應付帳齡分析(bool 預覽) {
  const int state = common::選取序(sopt條件設定);
  // Choice 0 is paid and 1 unpaid; whatever else 選取序 returns counts as "全部". The word is stored
  // before 應付帳齡語法 is called below.
  g報表選項 = state == 0 ? QStringLiteral("已付款") : state == 1 ? QStringLiteral("未付款") : QStringLiteral("全部");
  // The layout names no statement of its own, unlike the other three, so its rows have to come
  // from this call. The company name is passed as a function, not as a text read here.
  common::列印選取逐列(應付帳齡語法(), common::新報表<rpt應付帳齡分析>, 預覽, common::取得帳表公司名稱);
}

}  // namespace qn::payables
