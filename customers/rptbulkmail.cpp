#include "customers/rptbulkmail.h"

#include "core/general.h"
#include "core/globals.h"
#include "core/sysuser.h"
#include "customers/bulkmailstore.h"
#include "platform/report/layouts.h"

namespace qn::customers {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Section;

rpt大宗郵件明細::rpt大宗郵件明細() {
  title = QStringLiteral("大宗郵件明細表");
  page.printWidth = 10815;
  setDataSource(g連線字串 + ";", 大宗郵件明細語法(), {取得登入識別碼()});

  // No group column: the heading repeats at the top of every page, the total
  // prints once after the last recipient.
  auto g = addGroup();
  Section& h = g.header;
  h.height = 2355;
  h.repeatOnEveryPage = true;
  auto text = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 11); };
  auto label = [&](Section& s, const char* name, const char* caption, QRect r) -> Control& {
    return text(s.addLabel(QString::fromUtf8(name), QString::fromUtf8(caption), r));
  };
  label(h, "Label1", "大宗郵件明細表", {3960, 90, 2970, 540}).setFont(QStringLiteral("標楷體"), 18).center();
  label(h, "Label16", "種　　類：", {90, 975, 1170, 330}).center();
  label(h, "Label14", "頁　　次：", {7830, 975, 1170, 330}).center();
  txt頁次 = &text(h.addField("txt頁次", {8910, 975, 1080, 330}));
  // Spaced with plain blanks, the caption is 1320 twips at 11 points in the
  // stand-in font: it prints at the largest size that keeps it on one line
  // in its box, which the sender's name follows at once (1170 twips, a
  // little more at a printer's resolution: the box begins 45 further left).
  label(h, "Label15", "寄  件  人：", {45, 1290, 1215, 330}).setFont(QStringLiteral("新細明體"), 9.75).center();
  txt公司名稱 = &text(h.addField("txt公司名稱", {1170, 1290, 6570, 330}));
  label(h, "Label6", "寄件日期：", {7830, 1290, 1170, 330}).center();
  txt印表日期 = &text(h.addField("txt印表日期", {8910, 1290, 1080, 330}));
  label(h, "Label17", "詳細地址：", {90, 1620, 1170, 330}).center();
  txt公司地址 = &text(h.addField("txt公司地址", {1170, 1620, 6570, 330}));
  label(h, "Label18", "電話號碼：", {7830, 1620, 1170, 330}).center();
  txt電話 = &text(h.addField("txt電話", {8910, 1620, 1890, 330}));
  h.addLine("Line1", {90, 1980, 10800, 1980}).setStyle(LineStyle::Dot);

  struct 欄 {
    const char* name;
    const char* caption;
    int left, width;
    bool centred;
    int lineFrom, lineTo;  // the line under the heading
  };
  const 欄 headings[] = {
      {"Label2", "序號", 90, 495, true, 90, 585},
      {"Label10", "掛號號碼", 630, 900, true, 645, 1530},
      {"Label3", "收件人姓名", 1575, 1170, true, 1575, 2745},
      {"Label13", "寄　達　地　址", 2790, 5085, false, 2790, 8325},
      {"Label11", "回執", 7920, 495, true, 7920, 8415},
      {"Label12", "航空", 8460, 495, true, 8460, 8955},
      {"Label19", "印刷物", 9000, 720, true, 9000, 9720},
      {"Label20", "重量", 9765, 495, true, 9765, 10260},
      {"Label21", "郵資", 10305, 495, true, 10305, 10800},
  };
  int line = 2;
  for (const 欄& c : headings) {
    Control& l = label(h, c.name, c.caption, {c.left, 2040, c.width, 270});
    if (c.centred) l.center();
    h.addLine(QStringLiteral("Line%1").arg(line++), {c.lineFrom, 2340, c.lineTo, 2340});
  }

  Section& d = detail();
  d.height = 420;
  // The values in the middle of the room between the line above and the
  // row's line, 1.5 points clear of each, and 0.75 points inside their
  // columns: a name or an address too long for one line breaks into two in
  // a smaller size.
  txt序號 = &text(d.addField("txt序號", {105, 15, 465, 360})).center().setMiddle();
  text(d.addField("txt客戶簡稱", {1590, 15, 1140, 360}, "客戶簡稱")).setMiddle();
  text(d.addField("txt送貨地址", {2805, 15, 7980, 360}, "送貨地址")).setMiddle();
  d.addLine(QStringLiteral("Line%1").arg(line++), {90, 405, 10800, 405});

  Section& f = g.footer;
  f.height = 510;
  label(f, "Label22", "合　　計：", {90, 90, 1185, 270});
  txt筆數 = &text(f.addField("txt筆數", {1170, 90, 630, 270})).center();
  label(f, "Label23", "件", {1800, 90, 285, 270}).center();
  f.addLine(QStringLiteral("Line%1").arg(line++), {90, 450, 10800, 450}).setStyle(LineStyle::Dot);

  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 200, 1000);
    頁數 = 0;
    序號 = 0;
    筆數 = 0;
  };
  h.onFormat = [this] {
    ++頁數;
    txt公司名稱->text = g公司名稱;
    txt公司地址->text = g公司地址;
    txt電話->text = g公司電話;
    txt印表日期->text = 取得今日日期斜線();
    txt頁次->text = QString::number(頁數);
  };
  // The serial runs on over the whole register; it is not the stored 序.
  d.onFormat = [this] {
    ++序號;
    ++筆數;
    txt序號->text = QString::number(序號);
  };
  f.onFormat = [this] { txt筆數->text = QString::number(筆數); };
}


QN_REGISTER_LAYOUT(rpt大宗郵件明細);
}  // namespace qn::customers
