// The cash forecast window: the cut-off date, its check, the one computation and the printout.
#include "finance/forecastwindow.h"

#include <QLineEdit>

#include "common/printpanel.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "finance/financereports.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::finance {

namespace {
qn::common::ReportCriteriaWindow::Settings 設定() {
  using qn::common::條件種類;
  using qn::common::預設值;
  qn::common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm資金預估表");
  s.caption = QStringLiteral("資金預估表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = {{.種類 = 條件種類::文字,
                 .名稱 = {QStringLiteral("txt傳票日期")},
                 .標題 = QStringLiteral("截止日期:"),
                 .預設起 = 預設值::今日,
                 .變數起 = &g列印日期起,
                 .輸入規則 = 日期規則(),
                 .綁定 = {qn::common::綁定成員(&frm資金預估表::txt傳票日期)}}};
  return s;
}
}  // namespace

// 設定() names the box by member pointer, because the window does not exist yet when the base
// receives the settings. 綁定條件() then connects txt傳票日期, which has to happen before the box is used.
frm資金預估表::frm資金預估表(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm資金預估表::列印資料(bool 預覽) {
  // Padding comes first so that the check, and later the text comparison with the stored dates,
  // see the date at its full width.
  日期補零(txt傳票日期, 0);
  if (檢核日期(txt傳票日期->text().trimmed()) == 9) {
    ui::show(QStringLiteral("「傳票日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt傳票日期->setFocus();
    選取全部文字(txt傳票日期);
    return;
  }
  列印資金預估表(預覽);
}

void frm資金預估表::列印資金預估表(bool 預覽) {
  // Set before the computation and the layout: the sums are taken at this date, and the layout
  // copies it for its heading.
  g列印日期起 = txt傳票日期->text().trimmed();
  資金預估 數字;
  // The forecast could not be computed: nothing is printed.
  if (!qn::common::執行讀取(QStringLiteral("查詢錯誤"), [&數字](db::Connection& c) {
        數字 = 計算資金預估(c, g列印日期起, 取得今日日期(), 取得加減天數日期(1));
      }))
    return;
  if (數字.無資料()) {
    ui::show(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  // The heading prints g公司名稱, so the name is fetched before the layout is printed; a failed read
  // ends the print here.
  if (!qn::common::執行讀取(QStringLiteral("印表錯誤"), [](db::Connection& c) { qn::common::取得公司名稱(c); })) return;
  try {
    rpt資金預估表 layout(數字);
    report::列印報表(layout, 預覽 ? report::列印方式::預覽 : report::列印方式::列印);
  } catch (const std::exception& e) {
    ui::show(ui::failureOf(e), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
  }
}

}  // namespace qn::finance
