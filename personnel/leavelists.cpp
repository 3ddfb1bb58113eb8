// The annual-leave and birthday criteria windows and the employee as a criteria box knows it.
#include "personnel/leavelists.h"

#include <QLineEdit>
#include <QRadioButton>

#include "common/printpanel.h"
#include "core/globals.h"
#include "personnel/employeelookup.h"
#include "personnel/employeestore.h"
#include "personnel/reports.h"

namespace qn::personnel {

using qn::common::ReportCriteriaWindow;
using qn::common::條件種類;
using qn::common::綁定成員;

// Built on the first call and handed out by reference from then on, so the address 特休設定 stores in
// .主檔 stays good until the program ends.
const qn::common::主檔設定& 員工主檔() {
  static const qn::common::主檔設定 kEmployees{
      .快取語法 = 員工代號名稱語法(),
      .快取錯誤標題 = QStringLiteral("取得所有員工資料錯誤"),
      .無資料訊息 = QStringLiteral("請先新增「員工資料」!"),
      .比對 = {},
      .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<qn::common::LookupWindow> {
        return std::make_unique<frm人事輔助視窗>(caller);
      },
  };
  return kEmployees;
}

namespace {

ReportCriteriaWindow::Settings 特休設定() {
  using W = frm特休明細表;
  ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm特休明細表");
  s.caption = QStringLiteral("特休明細表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {
      {.種類 = 條件種類::代號範圍, .名稱 = {"txt員工代號(0)", "txt員工代號(1)"},
       .標籤 = {"lbl員工姓名(0)", "lbl員工姓名(1)"}, .標題 = "員　　工:", .上限 = 10, .主檔 = &員工主檔(),
       .變數起 = &g列印起, .變數迄 = &g列印迄},
      {.種類 = 條件種類::選項, .名稱 = {"sopt特休狀況"}, .標題 = "特休狀況:", .選項 = {"已休", "未休", "全部"},
       .預設選項 = 1,  // "未休"
       .綁定 = qn::common::綁定陣列(&W::sopt特休狀況)},
  };
  return s;
}

ReportCriteriaWindow::Settings 壽星設定() {
  using W = frm壽星明細表;
  ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm壽星明細表");
  s.caption = QStringLiteral("壽星明細表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {
      {.種類 = 條件種類::月日範圍, .名稱 = {"txt出生月日_起", "txt出生月日_末"}, .標題 = "出生月日:",
       .變數起 = &g列印日期起, .變數迄 = &g列印日期迄,
       .綁定 = {綁定成員(&W::txt出生月日_起), 綁定成員(&W::txt出生月日_末)}},
  };
  return s;
}

}  // namespace

// 綁定條件 has to run in the body: sopt特休狀況 has an initializer of its own, which runs after the base
// constructor and would wipe pointers bound there.
frm特休明細表::frm特休明細表(QWidget* parent) : ReportCriteriaWindow(特休設定(), parent) { 綁定條件(); }

void frm特休明細表::列印特休明細表(bool 預覽) {
  // 已休 "1", 未休 "2", 全部 "0".
  const int option = qn::common::選取序(sopt特休狀況);
  // Any index but 0 and 1 falls to "0". The global has to be set before the call below, because
  // the statement takes it here and the constructor of rpt特休明細表 reads it again.
  g報表選項 = option == 0 ? QStringLiteral("1") : option == 1 ? QStringLiteral("2") : QStringLiteral("0");
  qn::common::列印選取資料(特休明細語法(g列印起, g列印迄, g報表選項), [] { return std::make_unique<rpt特休明細表>(); },
                           預覽);
}

// The two box pointers have no initializer, so nothing may read them before 綁定條件 has run.
frm壽星明細表::frm壽星明細表(QWidget* parent) : ReportCriteriaWindow(壽星設定(), parent) { 綁定條件(); }

void frm壽星明細表::列印壽星明細表(bool 預覽) {
  // The report builds the same statement again from these two globals when the lambda makes it, so
  // they must not change in between.
  qn::common::列印選取資料(壽星明細語法(g列印日期起, g列印日期迄), [] { return std::make_unique<rpt壽星明細表>(); },
                           預覽);
}

}  // namespace qn::personnel
