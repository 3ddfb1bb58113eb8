// The salary status and bank-transfer criteria windows.
#include "payroll/listwindow.h"

#include <QLineEdit>

#include "common/printpanel.h"
#include "core/globals.h"
#include "payroll/payreportstore.h"
#include "payroll/salaryreports.h"
#include "personnel/leavelists.h"

namespace qn::payroll {

using qn::common::ReportCriteriaWindow;
using qn::common::條件種類;
using qn::common::綁定成員;

namespace {

// 年報 stands left of 月報; 月報 is chosen.
constexpr int k月報 = 1;

// The two ranges are tied to g列印日期起/迄 and g列印起/迄, the same four globals that 狀況表參數 binds into both
// status statements, so a pointer changed here must be changed there too.
ReportCriteriaWindow::Settings 狀況表設定() {
  using W = frm薪資狀況表;
  ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm薪資狀況表");
  s.caption = QStringLiteral("薪資狀況表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {
      {.種類 = 條件種類::發薪日期, .名稱 = {"txt薪資月份_起", "txt薪資月份_末"}, .標題 = "發薪日期:", .項目 = "薪資月份",
       .變數起 = &g列印日期起, .變數迄 = &g列印日期迄, .錯誤訊息 = "「發薪月份」日期輸入錯誤!",
       .綁定 = {綁定成員(&W::txt薪資月份_起), 綁定成員(&W::txt薪資月份_末)}},
      {.種類 = 條件種類::代號範圍, .名稱 = {"txt員工代號(0)", "txt員工代號(1)"},
       .標籤 = {"lbl員工姓名(0)", "lbl員工姓名(1)"}, .標題 = "員　　工:", .上限 = 10,
       .主檔 = &qn::personnel::員工主檔(), .變數起 = &g列印起, .變數迄 = &g列印迄,
       .綁定 = {綁定成員(&W::txt員工代號起), 綁定成員(&W::txt員工代號迄)}},
      {.種類 = 條件種類::選項, .名稱 = {"sopt報表種類"}, .標題 = "報表種類:", .選項 = {"年報", "月報"}, .預設選項 = k月報,
       .綁定 = qn::common::綁定陣列(&W::sopt報表種類)},
  };
  return s;
}

// Only the pay date is tied to a global here, g薪資月份. The account choice has none, so 列印薪資轉帳明細
// turns it into g報表選項 itself.
ReportCriteriaWindow::Settings 轉帳設定() {
  using W = frm薪資轉帳明細;
  ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm薪資轉帳明細");
  s.caption = QStringLiteral("薪資轉帳明細");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {
      {.種類 = 條件種類::發薪日期, .名稱 = {"txt薪資月份"}, .標題 = "發薪日期:", .項目 = "薪資月份", .變數起 = &g薪資月份,
       .綁定 = {綁定成員(&W::txt薪資月份)}},
      {.種類 = 條件種類::選項, .名稱 = {"sopt轉帳帳號"}, .標題 = "轉帳帳號:", .選項 = {"有帳號", "無帳號", "全部"},
       .綁定 = qn::common::綁定陣列(&W::sopt轉帳帳號)},
  };
  return s;
}

}  // namespace

// 綁定條件 has to run in this body: the radio array's {} initializer runs after the base constructor
// and would wipe pointers set any earlier.
frm薪資狀況表::frm薪資狀況表(QWidget* parent) : ReportCriteriaWindow(狀況表設定(), parent) { 綁定條件(); }

void frm薪資狀況表::列印薪資狀況表(bool 預覽) {
  讀取加減項名稱();
  // 月報 lists one row per payslip. 年報 sums each amount by employee code and name together, so an
  // employee stored under two names in the range gets two rows.
  if (qn::common::選取序(sopt報表種類) == k月報)
    qn::common::列印選取資料(薪資狀況表語法(), [] { return std::make_unique<rpt薪資狀況表>(); }, 預覽,
                             讀取公司名稱);
  else
    qn::common::列印選取資料(薪資狀況表年報語法(), [] { return std::make_unique<rpt薪資狀況表_年報>(); }, 預覽,
                             讀取公司名稱);
}

frm薪資轉帳明細::frm薪資轉帳明細(QWidget* parent) : ReportCriteriaWindow(轉帳設定(), parent) { 綁定條件(); }

void frm薪資轉帳明細::列印薪資轉帳明細(bool 預覽) {
  // 有帳號 "1", 無帳號 "2", 全部 "0".
  const int option = qn::common::選取序(sopt轉帳帳號);
  // Must be set before the next call, because 薪資轉帳明細語法 reads g報表選項 while building its WHERE part.
  // An index other than 0 or 1 gives "0", which adds no account condition.
  g報表選項 = option == 0 ? QStringLiteral("1") : option == 1 ? QStringLiteral("2") : QStringLiteral("0");
  qn::common::列印選取資料(薪資轉帳明細語法(), [] { return std::make_unique<rpt薪資轉帳明細>(); }, 預覽,
                           讀取公司名稱);
}

}  // namespace qn::payroll
