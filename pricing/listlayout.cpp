#include "pricing/listlayout.h"

#include "core/general.h"
#include "core/globals.h"
#include "platform/report/format.h"

#include <algorithm>
#include <cmath>

namespace qn::pricing {

using report::Control;
using report::LineStyle;

namespace {
// `字級`, or the largest half point below it at which `半形字數` half-width
// characters (half a point's em each: 10 twips a point) fill no more than `寬` twips.
double 可容字級(double 字級, int 寬, int 半形字數) {
  const double 上限 = std::floor(寬 * 2.0 / (半形字數 * 10.0)) / 2.0;
  return std::min(字級, 上限);
}
}  // namespace

清單報表::清單報表(const 清單版面& v, const QString& sql, const db::Params& params) {
  const QString 明細體 = QStringLiteral("新細明體");
  title = v.標題;
  page.printWidth = v.列印寬度;
  setDataSource(g連線字串 + ";", sql, params);

  auto g = addGroup();  // no group column: the heading of every page, the total after the last row
  g.header.height = v.頁首高;
  g.header.repeatOnEveryPage = true;
  txt公司名稱 = &g.header.addField("txt公司名稱", v.公司名稱).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", v.標題, v.標題位置).setFont("標楷體", 18).center();
  if (!v.頁次.isNull()) {
    g.header.addLabel("Label24", "頁　　次：", v.頁次標籤).setFont(明細體, v.頁首字級).setWordWrap(false);
    txt頁次 = &g.header.addField("txt頁次", v.頁次).setFont(明細體, v.頁首字級).setWordWrap(false);
  }
  // The heading's short texts print whole on one line, a little wider than
  // their boxes where the stand-in font is wider than the forms' own.
  auto 單行 = [&](Control& c) -> Control& { return c.setFont(明細體, v.頁首字級).setWordWrap(false); };
  // A date of a three-digit year ("115/12/31", nine half-width characters)
  // prints whole in its box: at the heading's size, or the half point below
  // that fits.
  auto 日期 = [&](Control& c) -> Control& { return c.setFont(明細體, 可容字級(v.頁首字級, c.rect.width(), 9)).setWordWrap(false); };
  單行(g.header.addLabel(v.日期標籤名, v.日期標題, v.日期標籤));
  txt日期1 = &日期(g.header.addField("txt日期1", v.日期1)).center();
  單行(g.header.addLabel(v.至名, "～", v.至)).center();
  txt日期2 = &日期(g.header.addField("txt日期2", v.日期2)).center();
  單行(g.header.addLabel(v.印表日期標籤名, "印表日期：", v.印表日期標籤));
  txt印表日期 = &日期(g.header.addField(v.印表日期名, v.印表日期));
  g.header.addLine("Line1", {v.線左, v.點線頂, v.線右, v.點線頂}).setStyle(LineStyle::Dot);

  detail().height = v.明細高;
  const int 值頂 = v.明細線頂 - v.明細高 + 30, 值高 = v.明細高 - 60;
  for (int i = 0; i < v.欄.size(); ++i) {
    const 清單欄& c = v.欄[i];
    g.header.addLabel(QStringLiteral("Label%1").arg(i + 2), c.標題, {c.左, v.欄標題頂, c.寬, v.欄標題高})
        .setFont(明細體, v.欄標題字級)
        .center();
    g.header.addLine(QStringLiteral("Line%1").arg(i + 2), {c.左, v.底線頂, c.左 + c.寬, v.底線頂});
    detail()
        .addField(c.名稱, qn::report::insideColumn(c.值左 > 0 ? c.值左 : c.左, c.值寬 > 0 ? c.值寬 : c.寬, 值頂, 值高), c.資料欄)
        .setMiddle()
        .setFont(明細體, c.字級 > 0 ? c.字級 : v.明細字級)
        .setAlign(c.對齊)
        .setFormat(c.格式)
        .setWordWrap(c.格式.isEmpty());  // a date or a number prints whole
  }
  detail().addLine("LineDetail", {v.線左, v.明細線頂, v.線右, v.明細線頂});

  表尾_ = &g.footer;
  g.footer.height = v.合計高;
  // "合　　計：" is five full-width characters (ten half-widths).
  g.footer.addLabel(v.合計標籤名, "合　　計：", v.合計標籤).setFont(明細體, 可容字級(v.合計字級, v.合計標籤.width(), 10));
  if (!v.筆數.isNull()) {
    txt筆數 = &g.footer.addField("txt筆數", v.筆數).setFont(明細體, v.合計字級).center();
    g.footer.addLabel("Label23", "件", v.件).setFont(明細體, v.合計字級).center();
  }
  if (!v.合計上線.isNull()) g.footer.addLine("LineTop", v.合計上線).setStyle(LineStyle::Dot);
  g.footer.addLine("LineTotal", v.合計線).setStyle(LineStyle::Dot);

  onReportStart = [this, v] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(v.左邊界, v.上邊界, v.右邊界, v.下邊界);
    頁數_ = 0;
    筆數_ = 0;
    for (合計& t : 合計_) t.值 = 0;
  };
  g.header.onFormat = [this, v] {
    ++頁數_;
    txt公司名稱->text = g公司名稱;
    txt日期1->text = report::formatValue(g列印日期起, v.日期格式);
    txt日期2->text = report::formatValue(g列印日期迄, v.日期格式);
    txt印表日期->text = 取得今日日期斜線();
    if (txt頁次) txt頁次->text = QString::number(頁數_);
  };
  detail().onFormat = [this] {
    ++筆數_;
    for (合計& t : 合計_) t.值 += db::val(value(t.資料欄));
    if (明細格式) 明細格式();
  };
  g.footer.onFormat = [this] {
    if (txt筆數) txt筆數->text = QString::number(筆數_);
    for (合計& t : 合計_) t.欄位->text = t.格式(t.值);
  };
}

Control& 清單報表::加入合計(const QString& 名稱, const QRect& 位置, double 字級, const QString& 資料欄,
                          std::function<QString(double)> 格式) {
  Control& c = 表尾_->addField(名稱, 位置).setFont(QStringLiteral("新細明體"), 字級).right();
  合計_.push_back({&c, 資料欄, std::move(格式)});
  return c;
}

QString 包含(const QString& text) { return QStringLiteral("%") + db::likeEscape(text) + QStringLiteral("%"); }

}  // namespace qn::pricing
