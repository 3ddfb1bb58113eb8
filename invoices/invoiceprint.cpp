// The invoice window's printing: the invoices chosen on the print panel (or
// the one just saved), never a voided one, go through the array-fed print of
// common/arrayreport.h: each marked printed and copied, line by line and
// padded with blank rows to forms of four, into this workstation's rows of
// the print copy 發票明細報表, all in one transaction; then the rows of the
// saved query 發票列印作業查詢 go to the form layout the print settings choose.
#include <QLabel>
#include <QLineEdit>

#include "common/arrayreport.h"
#include "common/printpanel.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "invoices/invoiceforms.h"
#include "invoices/invoicestore.h"
#include "invoices/invoicewindow.h"
#include "invoices/marginsdialog.h"

namespace qn::invoices {

namespace {

const qn::common::陣列列印設定& 發票列印設定() {
  static const qn::common::陣列列印設定 s{
      .工作表 = QStringLiteral("發票明細報表"),
      .單號欄 = QStringLiteral("發票號碼"),
      .明細欄 = {QStringLiteral("品名代號"), QStringLiteral("發票品名"), QStringLiteral("數量"), QStringLiteral("單價"),
                 QStringLiteral("金額")},
      .明細語法 = 發票明細列印語法(),
      .查詢 = QStringLiteral("發票列印作業查詢"),
      .每頁行數 = 4,
      .標記語法 = 發票已列印語法(),
      .無資料訊息 = QStringLiteral("查無任何資料!"),
  };
  return s;
}

// The seller as the company row holds it now, and the print settings as
// every workstation shares them.
void 讀取發票抬頭(qn::db::Connection& c) {
  if (const std::optional<qn::core::公司資料> company = qn::core::讀取公司資料(c)) {
    g公司名稱 = company->公司名稱.trimmed();
    g公司地址 = company->公司地址.trimmed();
    g公司電話 = company->電話.trimmed();
    g公司傳真 = company->傳真.trimmed();
    g公司統一編號 = company->統一編號.trimmed();
  }
  g發票上邊界 = QStringLiteral("450");
  g發票左邊界 = QStringLiteral("200");
  g發票作業系統 = QStringLiteral("1");
  g發票不印時間 = false;
  if (const std::optional<qn::core::發票設定> settings = qn::core::讀取發票設定(c)) {
    g發票上邊界 = settings->上邊界.trimmed();
    g發票左邊界 = settings->左邊界.trimmed();
    g發票作業系統 = settings->作業系統.trimmed();
    g發票不印時間 = settings->不印時間.trimmed() == QStringLiteral("1");
  }
}

}  // namespace

void frm發票列印作業::開啟邊界設定() {
  frm發票列印作業_邊界設定 dialog(this);
  dialog.exec();
}

void frm發票列印作業::列印發票(bool 預覽, const QString& 號碼) {
  // Which invoices: never a voided one.
  const int choice = 號碼.isEmpty() ? 列印面板_發票->條件設定() : 3;
  QString 起 = 號碼.trimmed(), 迄;
  if (choice == 0) {
    起 = 列印面板_發票->lbl列印單筆->text().trimmed();
  } else if (choice == 2) {
    起 = 列印面板_發票->txt列印範圍[0]->text().trimmed();
    迄 = 列印面板_發票->txt列印範圍[1]->text().trimmed();
  }
  const qn::common::範圍語法 文件 = 待列印發票語法(choice, 起, 迄);
  const bool 已標記 = qn::common::列印陣列資料(發票列印設定(), 文件, 讀取發票抬頭,
                                               [] { return 選擇發票格式(g發票作業系統, g公司名稱); }, 預覽);
  if (!已標記) return;
  // The invoice on screen now counts as printed, whether the print then
  // printed, was cancelled or failed: no more changes but its void flag.
  可編輯_ = false;
  套用編輯狀態(false);
}

}  // namespace qn::invoices
