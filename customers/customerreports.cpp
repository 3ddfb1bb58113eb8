#include "customers/customerreports.h"

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/sysuser.h"

namespace qn::customers {

using qn::report::Control;
using qn::report::LineStyle;

namespace {
// All columns of 客戶資料 in the print panel's range.
void 客戶資料範圍(qn::report::Report& r) {
  const auto q = qn::common::列印範圍語法(QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), g列印起, g列印迄);
  r.setDataSource(g連線字串 + ";", q.sql, q.params);
}

int 數值(const QString& 部分) { return static_cast<int>(qn::db::val(部分)); }
}  // namespace

// ── The customer list ──

rpt客戶名冊資料表2::rpt客戶名冊資料表2() {
  title = QStringLiteral("客戶名冊資料表");
  page.printWidth = 10860;
  客戶資料範圍(*this);

  auto g = addGroup();  // no group column: the heading of every page, the total after the last row
  g.header.height = 2085;
  g.header.repeatOnEveryPage = true;
  txt公司名稱 = &g.header.addField("txt公司名稱", {90, 0, 10710, 540}).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", "客戶名冊資料表", {3960, 540, 2970, 540}).setFont("標楷體", 18).center();
  g.header.addLabel("Label9", "印表日期：", {90, 1440, 1080, 270});
  txt列表日期 = &g.header.addField("txt列表日期", {1080, 1440, 990, 270});
  g.header.addLabel("Label12", "頁　　次：", {9000, 1440, 1080, 270});
  txt頁次 = &g.header.addField("txt頁次", {10080, 1440, 720, 270});
  g.header.addLine("Line1", {90, 1710, 10800, 1710}).setStyle(LineStyle::Dot);
  struct Heading {
    const char* name;
    const char* caption;
    int left, top, width;
  };
  const Heading headings[] = {{"Label2", "客戶代號", 90, 1780, 900},
                              {"Label3", "客戶簡稱", 1080, 1785, 1080},
                              {"Label4", "聯 絡 電 話", 2250, 1785, 1440},
                              {"Label5", "傳 真 號 碼", 3780, 1785, 1440},
                              {"Label6", "統一編號", 5310, 1785, 900},
                              {"Label7", "聯 絡 人", 6300, 1785, 900},
                              {"Label8", "通　　　訊　　　地　　　址", 7290, 1785, 3510}};
  int line = 2;
  for (const Heading& h : headings) {
    g.header.addLabel(h.name, QString::fromUtf8(h.caption), {h.left, h.top, h.width, 270}).center();
    // Each heading is underlined over its own width.
    g.header.addLine(QStringLiteral("Line%1").arg(line++), {h.left, 2070, h.left + h.width, 2070});
  }

  detail().height = 375;
  struct Column {
    const char* column;
    int left, width;
    bool centred;
  };
  const Column columns[] = {{"客戶代號", 90, 990, false},  {"客戶簡稱", 1080, 1080, false},
                            {"電話1", 2250, 1440, false},   {"傳真號碼", 3780, 1440, false},
                            {"統一編號", 5310, 900, true},  {"聯絡人", 6300, 900, false},
                            {"通訊地址", 7290, 3510, false}};
  for (const Column& c : columns) {
    const QString name = QString::fromUtf8(c.column);
    Control& f = detail().addField("txt" + name, {c.left, 60, c.width, 270}, name);
    if (c.centred) f.center();
  }
  detail().addLine("Line10", {90, 360, 10800, 360});

  g.footer.height = 435;
  g.footer.addLabel("Label10", "合　　計：", {90, 60, 1080, 270});
  txt筆數 = &g.footer.addField("txt筆數", {1170, 60, 540, 270}).center();
  g.footer.addLabel("Label11", "件", {1710, 60, 360, 270});
  g.footer.addLine("Line11", {90, 360, 10800, 360}).setStyle(LineStyle::Dot);

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
    頁數 = 0;
  };
  g.header.onFormat = [this] {
    ++頁數;
    txt公司名稱->text = g公司名稱;
    txt列表日期->text = 取得今日日期斜線();
    txt頁次->text = QString::number(頁數);
  };
  detail().onFormat = [this] { ++筆數; };
  g.footer.onFormat = [this] { txt筆數->text = QString::number(筆數, 'f', 0); };
}

// ── The customer card ──

rpt客戶名冊資料表::rpt客戶名冊資料表() {
  title = QStringLiteral("客戶名冊資料表");
  page.printWidth = 10785;
  客戶資料範圍(*this);

  auto& h = pageHeader();
  h.height = 1650;
  txt公司名稱 = &h.addField("txt公司名稱", {270, 0, 10440, 540}).setFont("標楷體", 20).center();
  h.addLabel("Label1", "客戶名冊資料表", {4140, 540, 2970, 540}).setFont("標楷體", 18).center();
  h.addLabel("Label21", "印表日期：", {270, 1350, 1170, 270}).setFont("新細明體", 11);
  txt列表日期 = &h.addField("txt列表日期", {1440, 1350, 1350, 270}).setFont("新細明體", 11);
  h.addLabel("Label28", "頁　　次：", {7740, 1350, 1170, 270}).setFont("新細明體", 11);
  h.addSummary("txt頁次", {8910, 1350, 720, 270}, qn::report::Summary::PageNumber).setFont("新細明體", 11);

  // One block per customer: captions at 270, 3780 and 7740, their values
  // 1170 further right, one line every 270 twips.
  auto& d = detail();
  d.height = 3195;
  d.addLine("Line1", {180, 0, 10710, 0});
  d.addLine("Line2", {180, 3150, 10710, 3150});
  struct Item {
    int top;
    int captionLeft;
    const char* caption;  // nullptr: a value under the one above
    const char* column;
    int width;
    bool hidden = false;
  };
  const Item items[] = {
      {90, 270, "客戶代號：", "客戶代號", 2250},     {90, 3780, "客戶簡稱：", "客戶簡稱", 2700},
      {90, 7740, "建檔日期：", "建檔日期", 1800},     {360, 270, "客戶全銜：", "客戶全銜", 6210},
      {360, 7740, "收款方式：", "收款方式", 1800},    {630, 270, "負  責  人：", "負責人", 2250},
      {630, 3780, "聯  絡  人：", "聯絡人", 2700},    {630, 7740, "發票稅率：", "發票稅率", 360},
      {900, 270, "電話 (一)：", "電話1", 2250},       {900, 3780, "電話 (二)：", "電話2", 2700},
      {900, 7740, "結  帳  日：", "結帳日", 1440},    {1170, 270, "行動電話：", "行動電話", 2250},
      {1170, 3780, "傳真號碼：", "傳真號碼", 2700},   {1170, 7740, "統一編號：", "統一編號", 1800},
      {1440, 270, "通訊地址：", "通訊地址", 6210},    {1440, 7740, "版　　費：", "版費", 1800},
      {1710, 270, "送貨地址：", "送貨地址1", 6210},   {1710, 7740, "全紙價格：", "全紙價格", 1800, true},
      {1980, 270, nullptr, "送貨地址2", 6210},        {2250, 270, nullptr, "送貨地址3", 6210},
      {2520, 270, " E - MAIL：", "EMAIL", 6210},      {2790, 270, "備　　註：", "備註", 6210},
  };
  // Every caption and value is one line of its box. The full-sheet price
  // stands on the card hidden: it never prints.
  int label = 2;
  for (const Item& it : items) {
    const QString column = QString::fromUtf8(it.column);
    if (it.caption)
      d.addLabel(QStringLiteral("Label%1").arg(label++), QString::fromUtf8(it.caption),
                 {it.captionLeft, it.top, 1170, 270})
          .setFont("新細明體", 11)
          .setWordWrap(false)
          .visible = !it.hidden;
    d.addField("txt" + column, {it.captionLeft + 1170, it.top, it.width, 270}, column)
        .setFont("新細明體", 11)
        .setWordWrap(false)
        .visible = !it.hidden;
  }
  d.control("txt發票稅率").center();
  d.addLabel(QStringLiteral("Label%1").arg(label++), "%", {9270, 630, 270, 270}).setFont("新細明體", 11);
  txt建檔日期 = &d.control("txt建檔日期");

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 300);
  };
  h.onFormat = [this] {
    txt公司名稱->text = g公司名稱;
    txt列表日期->text = 取得今日日期斜線();
  };
  d.onFormat = [this] { txt建檔日期->text = qn::common::建檔日期文字(txt建檔日期->text); };
}

// ── Name strips and address labels ──

客戶名條::客戶名條(方向 d, 來源 src) {
  const bool 直式 = d == 方向::直式;
  title = src == 來源::客戶資料 ? QStringLiteral("客戶名條列印") : QStringLiteral("客戶標籤");
  page.printWidth = 直式 && src == 來源::客戶資料 ? 6900 : 6360;
  if (src == 來源::客戶資料) {
    客戶資料範圍(*this);
  } else if (g標籤來源 == QStringLiteral("大宗郵件")) {
    // The list this workstation stored, in customer-code order; an entry whose
    // customer is gone does not print.
    setDataSource(g連線字串 + ";",
                  "SELECT [大宗郵件].[客戶代號], [客戶資料].[客戶簡稱], [客戶資料].[客戶全銜], "
                  "[客戶資料].[通訊地址], [大宗郵件].[聯絡人] "
                  "FROM [大宗郵件] INNER JOIN [客戶資料] ON [大宗郵件].[客戶代號] = [客戶資料].[客戶代號] "
                  "WHERE [大宗郵件].[工作站] = ? ORDER BY [大宗郵件].[客戶代號]",
                  {取得登入識別碼()});
  } else {
    // No list named: nothing to print.
    setFetchData({"客戶代號", "客戶簡稱", "客戶全銜", "通訊地址", "聯絡人"}, [](QStringList&) { return false; });
  }

  const QString font = 直式 ? QStringLiteral("@新細明體") : QStringLiteral("新細明體");
  detail().height = 1410;
  detail().addLabel("Label2", "TO：", {270, 180, 630, 360}).setFont("新細明體", 12);
  detail().addField("txt通訊地址", {810, 180, 5490, 450}, "通訊地址").setFont(font, 12);
  fld客戶全銜 = &detail().addField("fld客戶全銜", {630, 630, 5670, 360}).setFont(font, 14);
  txt客戶全銜 = &detail().addField("txt客戶全銜", {1080, 990, 1350, 360}, "客戶全銜").setFont(font, 12).hide();

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setCustomPaper(7704, 2150);
    page.setMargins(600, 250, 0, 0);
  };
  detail().onFormat = [this] { fld客戶全銜->text = txt客戶全銜->text + QStringLiteral("　收"); };
}

}  // namespace qn::customers
