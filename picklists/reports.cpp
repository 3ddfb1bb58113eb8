#include "picklists/reports.h"

#include "core/general.h"
#include "platform/report/format.h"
#include "platform/report/layouts.h"

namespace qn::picklists {

using qn::common::名冊版面;

namespace {

名冊版面 片語名冊() {
  名冊版面 v = qn::common::十二點清單(180);
  v.報表標題 = QStringLiteral("片語名冊資料表");
  v.表格 = QStringLiteral("片語資料");
  v.代號欄 = QStringLiteral("代號");
  v.列印寬度 = 10860;
  v.公司名稱 = {180, 0, 10620, 540};
  v.標題 = {3960, 540, 3060, 540};
  // Month and day without leading zeros: 98/12/21, 99/1/5.
  v.印表日期標籤 = {180, 1425, 1260, 360};
  v.印表日期 = {1440, 1425, 1170, 360};
  v.頁次標籤 = {8730, 1425, 1260, 360};
  v.頁次 = {9990, 1425, 810, 360};
  // A content and a remark of the forty characters their boxes take each
  // print whole on two lines of their columns.
  v.欄 = {
      {"類　　別", 180, 1980, "類別", 0, false, "Label9"},
      {"代　號", 2250, 1440, "代號", 0, false, "Label2"},
      {"內　　　　　　　　容", 3780, 3960, "內容", 0, false, "Label3"},
      {"備　　　註", 7830, 2970, "備註", 0, false, "Label5"},
  };
  v.合計高 = 600;
  v.合計線 = {180, 540, 10800, 540};
  return v;
}

名冊版面 銀行名冊() {
  名冊版面 v = qn::common::十二點清單(360);
  v.報表標題 = QStringLiteral("銀行名冊資料表");
  v.表格 = QStringLiteral("銀行資料");
  v.代號欄 = QStringLiteral("銀行代號");
  v.列印寬度 = 10905;
  v.公司名稱 = {360, 0, 10440, 540};
  v.標題 = {4050, 540, 3060, 540};
  v.印表日期標籤 = {360, 1425, 1260, 355};
  v.印表日期 = {1620, 1425, 1080, 355};
  // Through the mask: 98/12/21, 99/01/05, 100/01/05.
  v.印表日期文字 = [] { return qn::report::formatValue(取得今日日期(), QStringLiteral("###/##/##")); };
  v.欄 = {
      {"銀行代號", 360, 1260, "銀行代號", 0, false, "Label2"},
      {"銀　　　行　　　名　　　稱", 1710, 4320, "銀行名稱", 0, false, "Label3"},
      {"帳　　　號", 6120, 2070, "帳號", 0, false, "Label5"},
      {"金　　額", 8280, 1350, "金額", 0, false, "Label9", "Field1"},
      {"帳戶種類", 9720, 1080, "帳戶種類", 0, true, "Label10"},
  };
  v.合計高 = 645;
  v.合計線 = {375, 540, 10815, 540};
  return v;
}

}  // namespace

rpt片語名冊資料表::rpt片語名冊資料表() : 名冊報表(片語名冊()) {}

rpt銀行名冊資料表::rpt銀行名冊資料表() : 名冊報表(銀行名冊()) {
  // The balance in whole units with thousands separators; the kind by its caption.
  detail().control("Field1").setFormat("#,##0").right();
  qn::report::Control& txt帳戶種類 = detail().control("txt帳戶種類");
  detail().onFormat = [this, &txt帳戶種類, count = detail().onFormat] {
    txt帳戶種類.text = value(QStringLiteral("帳戶種類")).trimmed() == QStringLiteral("1") ? QStringLiteral("支存")
                                                                                       : QStringLiteral("活存");
    count();
  };
}


QN_REGISTER_LAYOUT(rpt片語名冊資料表);
QN_REGISTER_LAYOUT(rpt銀行名冊資料表);
}  // namespace qn::picklists
