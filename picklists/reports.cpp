#include "picklists/reports.h"

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "platform/report/format.h"

namespace qn::picklists {

using qn::report::Control;
using qn::report::LineStyle;

namespace {
const QString kBody = QStringLiteral("新細明體");
const QString kTitle = QStringLiteral("標楷體");

Control& 標題(qn::report::Section& s, const QString& name, const QString& caption, const QRect& rect) {
  return s.addLabel(name, caption, rect).setFont(kBody, 12);
}

Control& 欄位(qn::report::Section& s, const QString& name, const QRect& rect, const QString& column = {}) {
  return s.addField(name, rect, column).setFont(kBody, 12);
}
}  // namespace

名冊報表::名冊報表(const 設定& s) {
  title = s.標題;
  page.printWidth = s.印寬;
  page.orientation = qn::report::Orientation::Portrait;
  page.setMargins(400, 400, 400, 1000);
  const qn::common::範圍語法 st = qn::common::列印範圍語法(s.表格, s.代號欄, g列印起, g列印迄);
  setDataSource(g連線字串 + ";", st.sql, st.params);

  qn::report::Group g = addGroup();
  qn::report::Section& h = g.header;
  頁首 = &h;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control& 公司 = h.addField("txt公司名稱", s.公司框).setFont(kTitle, 20).center();
  h.addLabel("Label1", s.標題, s.標題框).setFont(kTitle, 18).center();
  標題(h, "Label6", QStringLiteral("印表日期："), {s.左, 1425, 1260, s.日期高}).center();
  Control& 日期 = 欄位(h, "txt印表日期", {s.左 + 1260, 1425, s.日期寬, s.日期高});
  h.addLine("Line1", {s.左, 1815, 10800, 1815}).setStyle(LineStyle::Dot);

  detail().height = 465;
  for (const 欄& c : s.欄位) {
    標題(h, c.標籤, c.標題文字, {c.左, 1905, c.寬, 360}).center();
    h.addLine("Line" + c.標籤, {c.左, 2265, c.左 + c.寬, 2265});
    欄位(detail(), c.欄位, {c.左, 75, c.寬, 360}, c.資料欄);
  }
  detail().addLine("LineDetail", {s.左, 450, 10800, 450});

  qn::report::Section& f = g.footer;
  f.height = s.組尾高;
  標題(f, "Label7", QStringLiteral("合　　計："), {s.左, 90, 1260, 360});
  txt筆數 = &欄位(f, "txt筆數", {s.左 + 1260, 90, 630, 360}).center();
  標題(f, "Label8", QStringLiteral("件"), {s.左 + 1890, 90, 360, 360});
  f.addLine("LineFooter", s.組尾線).setStyle(LineStyle::Dot);

  // The heading takes the company and the date as they are when the layout is made.
  const QString 公司名稱 = g公司名稱;
  const QString 印表日期 = s.印表日期();
  pageHeader().onFormat = [&公司, &日期, 公司名稱, 印表日期] {
    公司.text = 公司名稱;
    日期.text = 印表日期;
  };
  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
    筆數 = 0;
  };
  detail().onFormat = [this] { ++筆數; };
  f.onFormat = [this] { txt筆數->text = QString::number(筆數, 'f', 0); };
}

rpt片語名冊資料表::rpt片語名冊資料表()
    : 名冊報表({.標題 = QStringLiteral("片語名冊資料表"),
                .印寬 = 10860,
                .表格 = QStringLiteral("片語資料"),
                .代號欄 = QStringLiteral("代號"),
                .左 = 180,
                .公司框 = {180, 0, 10620, 540},
                .標題框 = {3960, 540, 3060, 540},
                .日期寬 = 1170,
                .日期高 = 360,
                .組尾高 = 600,
                .組尾線 = {180, 540, 10800, 540},
                .欄位 = {{"Label9", "類　　別", "txt類別", "類別", 180, 1980},
                         {"Label2", "代　號", "txt代號", "代號", 2250, 1440},
                         {"Label3", "內　　　　　　　　容", "txt內容", "內容", 3780, 4680},
                         {"Label5", "備　　　註", "txt備註", "備註", 8550, 2250}},
                // Month and day without leading zeros: 98/12/21, 99/1/5.
                .印表日期 = [] { return 取得今日日期斜線(); }}) {
  標題(*頁首, "Label10", QStringLiteral("頁　　次："), {8730, 1425, 1260, 360}).center();
  Control& txt頁次 = 欄位(*頁首, "txt頁次", {9990, 1425, 810, 360});
  onReportStart = [this, start = onReportStart] {
    start();
    頁數 = 0;
  };
  頁首->onFormat = [this, &txt頁次] { txt頁次.text = QString::number(++頁數); };
}

rpt銀行名冊資料表::rpt銀行名冊資料表()
    : 名冊報表({.標題 = QStringLiteral("銀行名冊資料表"),
                .印寬 = 10905,
                .表格 = QStringLiteral("銀行資料"),
                .代號欄 = QStringLiteral("銀行代號"),
                .左 = 360,
                .公司框 = {360, 0, 10440, 540},
                .標題框 = {4050, 540, 3060, 540},
                .日期寬 = 1080,
                .日期高 = 355,
                .組尾高 = 645,
                .組尾線 = {375, 540, 10815, 540},
                .欄位 = {{"Label2", "銀行代號", "txt銀行代號", "銀行代號", 360, 1260},
                         {"Label3", "銀　　　行　　　名　　　稱", "txt銀行名稱", "銀行名稱", 1710, 4320},
                         {"Label5", "帳　　　號", "txt帳號", "帳號", 6120, 2070},
                         {"Label9", "金　　額", "Field1", "金額", 8280, 1350},
                         {"Label10", "帳戶種類", "txt帳戶種類", "帳戶種類", 9720, 1080}},
                // Through the mask: 98/12/21, 99/01/05, 100/01/05.
                .印表日期 = [] { return qn::report::formatValue(取得今日日期(), QStringLiteral("###/##/##")); }}) {
  // The balance in whole units with thousands separators; the kind by its caption.
  detail().control("Field1").setFormat("#,##0").right();
  Control& txt帳戶種類 = detail().control("txt帳戶種類").center();
  detail().onFormat = [this, &txt帳戶種類, count = detail().onFormat] {
    txt帳戶種類.text = value(QStringLiteral("帳戶種類")).trimmed() == QStringLiteral("1") ? QStringLiteral("支存")
                                                                                       : QStringLiteral("活存");
    count();
  };
}

}  // namespace qn::picklists
