#include "customers/customerreports.h"

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/sysuser.h"
#include "customers/bulkmailstore.h"
#include "platform/report/layouts.h"

namespace qn::customers {

using qn::report::Control;

namespace {
// All columns of 客戶資料 in the print panel's range.
void 客戶資料範圍(qn::report::Report& r) {
  const auto q = qn::common::列印範圍語法(QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), g列印起, g列印迄);
  r.setDataSource(g連線字串 + ";", q.sql, q.params);
}
}  // namespace

// ── The customer list and card ──

namespace {
using qn::common::卡片版面;
using qn::common::名冊版面;

名冊版面 客戶名冊() {
  名冊版面 v;
  v.報表標題 = QStringLiteral("客戶名冊資料表");
  v.檔名 = QStringLiteral("客戶名冊資料表(簡易報表)");
  v.表格 = QStringLiteral("客戶資料");
  v.代號欄 = QStringLiteral("客戶代號");
  v.列印寬度 = 10860;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {3960, 540, 2970, 540};
  v.印表日期標籤 = {90, 1440, 1080, 270};
  v.印表日期 = {1080, 1440, 990, 270};
  v.頁次標籤 = {9000, 1440, 1080, 270};
  v.頁次 = {10080, 1440, 720, 270};
  v.線左 = 90, v.線右 = 10800;
  // A code at its full ten characters prints whole.
  v.欄 = {
      {.標題 = "客戶代號", .左 = 90, .寬 = 900, .欄位 = "客戶代號", .欄寬 = 990, .單行 = true},
      {"客戶簡稱", 1080, 1080, "客戶簡稱"},
      {"聯 絡 電 話", 2250, 1440, "電話1"},
      {"傳 真 號 碼", 3780, 1440, "傳真號碼"},
      {"統一編號", 5310, 900, "統一編號", 0, true},
      {"聯 絡 人", 6300, 900, "聯絡人"},
      {"通　　　訊　　　地　　　址", 7290, 3510, "通訊地址"},
  };
  v.合計標籤 = {90, 60, 1080, 270};
  v.筆數 = {1170, 60, 540, 270};
  v.件 = {1710, 60, 360, 270};
  return v;
}

卡片版面 客戶卡片() {
  卡片版面 v;
  v.報表標題 = QStringLiteral("客戶名冊資料表");
  v.表格 = QStringLiteral("客戶資料");
  v.代號欄 = QStringLiteral("客戶代號");
  v.列印寬度 = 10785;
  v.標題 = {4140, 540, 2970, 540};
  // Captions at 270, 3780 and 7740, their values 1170 further right, one
  // line every 270 twips; a few captions and the creation date a little
  // smaller, to stay inside their boxes. The full-sheet price stands on the
  // card hidden: it never prints.
  using qn::common::k半形標題字級;
  using qn::common::k建檔日期字級;
  using qn::common::k疏排標題字級;
  v.項目 = {
      {90, 270, "客戶代號：", "客戶代號", 2250},
      {90, 3780, "客戶簡稱：", "客戶簡稱", 2700},
      {.頂 = 90, .標題左 = 7740, .標題 = "建檔日期：", .欄位 = "建檔日期", .寬 = 1800, .字級 = k建檔日期字級,
       .值左伸 = qn::common::k卡片左伸},
      {360, 270, "客戶全銜：", "客戶全銜", 6210},
      {360, 7740, "收款方式：", "收款方式", 1800},
      {.頂 = 630, .標題左 = 270, .標題 = "負  責  人：", .欄位 = "負責人", .寬 = 2250, .標題字級 = k疏排標題字級,
       .標題左伸 = qn::common::k卡片左伸},
      {.頂 = 630, .標題左 = 3780, .標題 = "聯  絡  人：", .欄位 = "聯絡人", .寬 = 2700, .標題字級 = k疏排標題字級,
       .標題左伸 = qn::common::k卡片左伸},
      {630, 7740, "發票稅率：", "發票稅率", 360, true},
      {.頂 = 900, .標題左 = 270, .標題 = "電話 (一)：", .欄位 = "電話1", .寬 = 2250, .標題字級 = k半形標題字級},
      {.頂 = 900, .標題左 = 3780, .標題 = "電話 (二)：", .欄位 = "電話2", .寬 = 2700, .標題字級 = k半形標題字級},
      {.頂 = 900, .標題左 = 7740, .標題 = "結  帳  日：", .欄位 = "結帳日", .寬 = 1440, .標題字級 = k疏排標題字級,
       .標題左伸 = qn::common::k卡片左伸},
      {1170, 270, "行動電話：", "行動電話", 2250},
      {1170, 3780, "傳真號碼：", "傳真號碼", 2700},
      {1170, 7740, "統一編號：", "統一編號", 1800},
      {1440, 270, "通訊地址：", "通訊地址", 6210},
      {1440, 7740, "版　　費：", "版費", 1800},
      {1710, 270, "送貨地址：", "送貨地址1", 6210},
      {1710, 7740, "全紙價格：", "全紙價格", 1800, false, true},
      {1980, 270, "", "送貨地址2", 6210},
      {2250, 270, "", "送貨地址3", 6210},
      {.頂 = 2520, .標題左 = 270, .標題 = " E - MAIL：", .欄位 = "EMAIL", .寬 = 6210, .標題字級 = k半形標題字級},
      {2790, 270, "備　　註：", "備註", 6210},
  };
  v.附註 = {{QStringLiteral("%"), QRect(9270, 630, 270, 270)}};
  // Every caption and value is one line of its box.
  v.單行 = true;
  return v;
}
}  // namespace

rpt客戶名冊資料表2::rpt客戶名冊資料表2() : 名冊報表(客戶名冊()) {}
rpt客戶名冊資料表::rpt客戶名冊資料表() : 卡片報表(客戶卡片()) {}

// ── Name strips and address labels ──

客戶名條::客戶名條(方向 d, 來源 src) {
  const bool 直式 = d == 方向::直式;
  title = src == 來源::客戶資料 ? QStringLiteral("客戶名條列印") : QStringLiteral("客戶標籤");
  fileName = title + (直式 ? QStringLiteral("(直式)") : QStringLiteral("(橫式)"));
  page.printWidth = 直式 && src == 來源::客戶資料 ? 6900 : 6360;
  if (src == 來源::客戶資料) {
    客戶資料範圍(*this);
  } else if (g標籤來源 == QStringLiteral("大宗郵件")) {
    // The list this workstation stored, in customer-code order; an entry whose
    // customer is gone does not print.
    setDataSource(g連線字串 + ";", 大宗郵件標籤語法(), {取得登入識別碼()});
  } else {
    // No list named: nothing to print.
    setFetchData({"客戶代號", "客戶簡稱", "客戶全銜", "通訊地址", "聯絡人"}, [](QStringList&) { return false; });
  }

  const QString font = 直式 ? QStringLiteral("@新細明體") : QStringLiteral("新細明體");
  detail().height = 1410;
  detail().addLabel("Label2", "TO：", {270, 180, 630, 360}).setFont("新細明體", 12);
  // An address of two lines ends 1.5 points above the name.
  detail().addField("txt通訊地址", {810, 180, 5490, 420}, "通訊地址").setFont(font, 12);
  fld客戶全銜 = &detail().addField("fld客戶全銜", {630, 630, 5670, 360}).setFont(font, 14);
  txt客戶全銜 = &detail().addField("txt客戶全銜", {1080, 990, 1350, 360}, "客戶全銜").setFont(font, 12).hide();

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setCustomPaper(7704, 2150);
    page.setMargins(600, 250, 0, 0);
  };
  detail().onFormat = [this] { fld客戶全銜->text = txt客戶全銜->text + QStringLiteral("　收"); };
}


QN_REGISTER_LAYOUT(rpt客戶名冊資料表2);
QN_REGISTER_LAYOUT(rpt客戶名冊資料表);
QN_REGISTER_LAYOUT(rpt客戶名條列印_直式);
QN_REGISTER_LAYOUT(rpt客戶名條列印_橫印);
QN_REGISTER_LAYOUT(rpt客戶標籤_直印);
QN_REGISTER_LAYOUT(rpt客戶標籤_橫印);
}  // namespace qn::customers
