// The shared frame of the receivables and payables lists (see accountlists.h):
// the read-once print procedure, the lists' text helpers, and the monthly
// summary, billing-months-by-state and notes layouts built from words.
#include "common/accountlists.h"

#include <QLabel>
#include <QRadioButton>
#include <optional>

#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

using report::Align;
using report::Control;
using report::LineStyle;
using report::Section;
using report::Summary;

namespace {
const QString k標楷體 = QStringLiteral("標楷體");
const QString k金額 = QStringLiteral("#,##0");
const QString k寬金額 = QStringLiteral("###,###,##0");
}  // namespace

// 四捨五入 settles the whole number first, so the format only adds the separators: 1234.5 becomes 1235
// and prints as "1,235".
QString 帳表金額(double v) { return report::formatValue(db::numberText(四捨五入(v, 0)), k金額); }

// Takes three characters for the year and the next two for the month, and drops leading zeros by
// turning both into numbers: "09805" gives "98年5月". The text must hold no separator, since
// "098/05" would offer "/0" as its month.
QString 帳表年月(const QString& 年月, const QString& 間隔) {
  const QString t = 年月.trimmed();
  return QString::number(int(db::val(t.left(3)))) + 間隔 + QStringLiteral("年") + 間隔 +
         QString::number(int(db::val(t.mid(3, 2)))) + 間隔 + QStringLiteral("月");
}

Control& 帳表字型(Control& c, double size, const QString& font) { return c.setFont(font, size); }

// One counter names both the label and the line of a column, so with first = 50 the third title
// gets Label52 and Line52. The layouts add other labels under fixed names, so first must keep the
// two sets apart.
void 標題列(Section& s, const QList<欄標題>& 欄, int top, int underline, double size, int first) {
  int n = first;
  for (const 欄標題& c : 欄) {
    帳表字型(s.addLabel(QStringLiteral("Label%1").arg(n), c.標題, {c.左, top, c.寬, 300}), size).center();
    s.addLine(QStringLiteral("Line%1").arg(n), {c.左, underline, c.左 + c.寬, underline});
    ++n;
  }
}

void 取得帳表公司名稱(db::Connection& c) {
  取得公司名稱(c);
  g公司名稱 = g公司名稱.trimmed();
}

// ---- The monthly summary -----------------------------------------------------------------------------

void 建立每月總表(report::Report& r, const 每月總表設定& s) {
  r.title = s.標題;
  r.setDataSource(g連線字串 + ";", s.選取.sql, s.選取.params);
  auto g = r.addGroup(QStringLiteral("請款年月"));
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  const int 線右 = s.線右, 頁次左 = s.頁次左;
  // The pointers kept here and below are written through by the heading's onFormat after this
  // function has returned, so these controls must stay in place as long as the report runs.
  Control* 公司名稱 = &帳表字型(h.addField("txt公司名稱", {90, 0, 線右 - 90, 540}), 20, k標楷體).center();
  帳表字型(h.addLabel("Label1", r.title, s.標題框), 18, k標楷體).center();
  帳表字型(h.addLabel("Label19", "頁　　次：", {頁次左 - 1260, 1080, 1260, 300}));
  Control* 頁次 = &帳表字型(h.addField("txt頁次", {頁次左, 1080, 1170, 300}));
  h.addField("txt請款年月", {1350, 1080, 1440, 300}, "請款年月").hide();
  帳表字型(h.addLabel("Label10", s.年月標題, {90, 1425, 1260, 300}));
  Control* 年月 = &帳表字型(h.addField("fld請款年月", {1350, 1425, 1440, 300}));
  帳表字型(h.addLabel("Label18", "印表日期：", {頁次左 - 1260, 1425, 1260, 300}));
  Control* 印表日期 = &帳表字型(h.addField("txt印表日期", {頁次左, 1425, 1170, 300}));
  h.addLine("Line4", {90, 1815, 線右, 1815}).setStyle(LineStyle::Dot);
  QList<欄標題> titles;
  // A column with no heading adds neither label nor underline; the one before it can widen its own
  // through 標題寬 to cover both.
  for (const 總表欄& c : s.欄)
    if (c.標題) titles << 欄標題{QString::fromUtf8(c.標題), c.左, c.標題寬 ? c.標題寬 : c.寬};
  標題列(h, titles, 1905, 2265, 12, 50);
  Section& d = r.detail();
  d.height = 465;
  for (const 總表欄& c : s.欄) {
    const QString field = QString::fromUtf8(c.欄位);
    Control& x = 帳表字型(d.addField("txt" + field, {c.左, 75, c.寬, 360}, field)).setAlign(c.對齊);
    if (c.金額) x.setFormat(k金額);
    // A code of ten characters prints whole in its 1170 twips at 11 points.
    if (field.endsWith(QStringLiteral("代號"))) 帳表字型(x, 11);
  }
  d.addLine("Line2", {90, 450, 線右, 450});
  Section& f = g.footer;
  f.height = 585;
  f.newPage = report::NewPage::After;
  帳表字型(f.addLabel("Label14", "合　　計：", {90, 90, 1260, 360}));
  const char* sums[][3] = {{"Field2", "合計", "###,###,##0"}, {"Field1", "稅額", "###,###,##0"}, {"txt總金額", "總計", "#,##0"}};
  // Sum i takes its left and width from places 2i and 2i + 1 of 合計左寬, so 稅額 (i = 1) uses the third
  // and fourth numbers. value() gives 0 for a place the list lacks, which would leave the sum
  // without width.
  for (int i = 0; i < 3; ++i)
    帳表字型(f.addSummary(sums[i][0], {s.合計左寬.value(2 * i), 90, s.合計左寬.value(2 * i + 1), 360}, Summary::Sum,
                         sums[i][1]),
             14)
        .setFormat(sums[i][2])
        .setScope(report::Scope::Group)
        .right();
  f.addLine("Line7", {90, 540, 線右, 540}).setStyle(LineStyle::Dot);
  struct 狀態 {
    int 頁數 = 0;
    QString 月份;
  };
  // Both handlers hold the same state through the shared pointer, so the reset at the start of a
  // run is what the heading counts on from.
  auto st = std::make_shared<狀態>();
  r.onReportStart = [&r, st, 方向 = s.方向, 左 = s.左邊界, 右 = s.右邊界, 下 = s.下邊界] {
    r.page.orientation = 方向;
    r.page.setMargins(左, 400, 右, 下);
    *st = 狀態{};
  };
  h.onFormat = [&r, st, 公司名稱, 頁次, 年月, 印表日期] {
    const QString m = r.value(QStringLiteral("請款年月")).trimmed();
    // The count restarts when the month differs from the previous heading's, so two pages of 09801
    // and one of 09802 are numbered 1, 2, 1. A month's rows must arrive together, or a month met
    // again would start at 1 once more.
    if (m != st->月份) {
      st->月份 = m;
      st->頁數 = 0;
    }
    頁次->text = QString::number(++st->頁數);
    年月->text = 帳表年月(m, QStringLiteral(" "));
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
}

// ---- Billing months by state ------------------------------------------------------------------------

QString 帳齡狀態條件(const QString& 狀態, const QString& 已結, const QString& 未結, const QString& 欄) {
  // The result opens with AND, so it belongs behind an existing WHERE, as the 附加 of 月份對象語法.
  // Outstanding means not zero, which takes in negative balances too. The column name becomes part
  // of the statement's text, so it must come from the code and not from typed input.
  if (狀態 == 已結) return QStringLiteral(" AND [%1] = 0").arg(欄);
  if (狀態 == 未結) return QStringLiteral(" AND [%1] <> 0").arg(欄);
  return {};
}

void 建立帳齡分析表(report::Report& r, const 帳齡用語& w) {
  r.title = w.標題;
  r.page.printWidth = 10875;
  const QString 代號欄 = w.對象 + QStringLiteral("代號"), 簡稱欄 = w.對象 + QStringLiteral("簡稱");
  const QString 應 = QStringLiteral("應") + w.收付 + QStringLiteral("金額");
  const QString 已 = QStringLiteral("已") + w.收付 + QStringLiteral("金額");
  const QString 未 = QStringLiteral("未") + w.收付 + QStringLiteral("金額");
  // The outer group has no field and carries the heading and the grand totals; the inner one, on
  // the party's code, draws the rule after each party. The party's sum does not come from either
  // group but is counted in the detail's onFormat.
  auto g1 = r.addGroup();
  auto g2 = r.addGroup(代號欄);
  Section& h = g1.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &帳表字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  帳表字型(h.addLabel("Label1", r.title, {3960, 540, 2970, 540}), 18, k標楷體).center();
  Control* 狀態 = &帳表字型(h.addField(w.狀態名, {7110, 630, 1275, 420}), 16, k標楷體);
  帳表字型(h.addLabel("Label18", "印表日期：", {90, 1425, 1260, 300}));
  Control* 印表日期 = &帳表字型(h.addField("txt印表日期", {1350, 1425, 1170, 300}));
  帳表字型(h.addLabel("Label19", "頁　　次：", {8820, 1425, 1260, 300}));
  Control* 頁次 = &帳表字型(h.addField("txt頁次", {10080, 1425, 720, 300}));
  h.addLine("Line4", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);
  // The party title spans two detail columns: from 945 over 2250 it ends at 3195, where the short
  // name (2025 + 1170) ends.
  標題列(h, {{w.月標題, 90, 810}, {w.對象標題, 945, 2250}, {QStringLiteral("聯 絡 電 話"), 3240, 1665}, {應, 4950, 1170},
             {已, 6165, 1170}, {未, 7380, 1170}, {QStringLiteral("折  讓"), 8595, 990},
             {QStringLiteral("未") + w.收付 + QStringLiteral("總計"), 9630, 1170}},
         1905, 2265, 12, 50);
  // Numbering from 50 makes the party title, second in the list, Label51; moving it in the list or
  // changing the first number means changing this name too.
  h.control(QStringLiteral("Label51")).setAlign(Align::Left);
  Section& d = r.detail();
  d.height = 450;
  帳表字型(d.addField("txt請款年月", {90, 75, 810, 360}, "請款年月")).setFormat("###/##").center();
  // A code of ten characters prints whole in its 1080 twips at 10 points.
  Control* 代號 = &帳表字型(d.addField("txt" + 代號欄, {945, 75, 1080, 360}, 代號欄), 10);
  Control* 簡稱 = &帳表字型(d.addField("txt" + 簡稱欄, {2025, 75, 1170, 360}, 簡稱欄));
  Control* 電話 = &帳表字型(d.addField("txt電話1", {3240, 75, 1665, 360}, "電話1"));
  帳表字型(d.addField("txt" + 應, {4950, 75, 1170, 360}, 應)).setFormat(k金額).right();
  Control* 已付 = &帳表字型(d.addField("txt" + 已, {6165, 75, 1170, 360}, 已)).setFormat(k金額).right();
  帳表字型(d.addField("txt" + 未, {7380, 75, 1170, 360}, 未)).setFormat(k金額).right();
  Control* 折讓 = &帳表字型(d.addField("txt折讓", {8595, 75, 990, 360}, "折讓")).setFormat(k金額).right();
  Control* 小計 = &帳表字型(d.addField("txt小計", {9630, 75, 1170, 360}), 14).right();
  g2.footer.height = 15;
  g2.footer.addLine("Line5", {90, 0, 10800, 0});
  Section& f = g1.footer;
  f.height = 600;
  帳表字型(f.addLabel("Label14", "合　　計：", {90, 90, 1260, 360}));
  Control* 應合計 = &帳表字型(f.addField("txt" + 應 + "合計", {4590, 90, 1530, 360})).right();
  Control* 已合計 = &帳表字型(f.addField("txt" + 已 + "合計", {6165, 90, 1170, 360})).right();
  Control* 未合計 = &帳表字型(f.addField("Field1", {7380, 90, 1170, 360})).right();
  Control* 折讓合計 = &帳表字型(f.addField("txt折讓合計", {8595, 90, 990, 360})).right();
  Control* 未總計 = &帳表字型(f.addField("txt" + 未 + "合計", {9630, 90, 1170, 360}), 14).right();
  f.addLine("Line6", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);

  struct 累計 {
    double 小計 = 0, 應 = 0, 已 = 0, 未 = 0, 折讓 = 0;
    QString 前對象;
    int 頁數 = 0;
  };
  auto s = std::make_shared<累計>();
  r.onReportStart = [&r, s] {
    r.page.orientation = report::Orientation::Portrait;
    r.page.setMargins(400, 400, 400, 1000);
    *s = 累計{};
  };
  h.onFormat = [s, 狀態, 公司名稱, 印表日期, 頁次] {
    頁次->text = QString::number(++s->頁數);
    狀態->text = g報表選項;
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
  // Each call adds its row to the running sums, so they hold only if the engine formats each row
  // once and in order.
  d.onFormat = [&r, s, 代號欄, 應, 已, 未, 代號, 簡稱, 電話, 已付, 折讓, 小計] {
    const QString party = r.value(代號欄).trimmed();
    // Column 1 of the next row must be the party's code. After the last row there is no value and
    // "*" takes its place; as long as no party has that code, the last party gets its sum as well.
    const QString following = r.nextValue(1).value_or(QStringLiteral("*")).trimmed();
    const double open = db::val(r.value(未).trimmed());
    s->小計 += open;
    s->應 += db::val(r.value(應).trimmed());
    s->已 += db::val(r.value(已).trimmed());
    s->未 += open;
    s->折讓 += db::val(r.value(QStringLiteral("折讓")).trimmed());
    // Unpaid amounts of 100 and 50 for one party and 30 for the next show nothing on the first
    // line, 150 on the second and 30 on the third. The sum is cleared only once it is printed, so
    // the next party starts from 0.
    小計->visible = party != following;
    if (小計->visible) {
      小計->text = 帳表金額(s->小計);
      s->小計 = 0;
    }
    const bool first = party != s->前對象;
    s->前對象 = party;
    代號->visible = 簡稱->visible = 電話->visible = first;
    if (db::val(r.value(QStringLiteral("折讓")).trimmed()) == 0) 折讓->text.clear();
    if (db::val(r.value(已).trimmed()) == 0) 已付->text.clear();
  };
  // The unpaid total prints twice, under its own column and under the party sums, which add up to
  // the same amount: 150 + 30 = 180. Paid and allowance totals of 0 stay blank, while the billed
  // and unpaid ones print a 0.
  f.onFormat = [s, 應合計, 已合計, 未合計, 折讓合計, 未總計] {
    應合計->text = report::formatValue(db::numberText(s->應), k寬金額);
    已合計->text = s->已 == 0 ? QString() : report::formatValue(db::numberText(s->已), k寬金額);
    未合計->text = 帳表金額(s->未);
    折讓合計->text = s->折讓 == 0 ? QString() : report::formatValue(db::numberText(s->折讓), k寬金額);
    未總計->text = 帳表金額(s->未);
  };
}

// ---- Notes ---------------------------------------------------------------------------------------------

void 建立票據明細表(report::Report& r, const 票據版面設定& s) {
  r.title = s.標題;
  r.page.printWidth = s.列印寬;
  r.setDataSource(g連線字串 + ";", s.選取.sql, s.選取.params);
  auto g = r.addGroup();
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &帳表字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  帳表字型(h.addLabel("Label1", r.title, {3960, 540, 2970, 540}), 18, k標楷體).center();
  // Without a page number the pointer stays null, and the heading's onFormat tests it before it
  // counts or writes.
  Control* 頁次 = nullptr;
  if (s.頁次) {
    帳表字型(h.addLabel("Label6", "頁　　次：", {8370, 1080, 1260, 300})).center();
    頁次 = &帳表字型(h.addField("txt頁次", {9630, 1080, 1170, 300}));
  }
  // The date caption holds six characters ("付款日起迄：").
  Control* 日期 = &帳表字型(h.addLabel("lbl日期", QString(), {90, 1425, 1440, 300}));
  Control* 日期1 = &帳表字型(h.addField(s.日期起名, {1530, 1425, 1080, 300})).center();
  帳表字型(h.addLabel("Label4", "～", {2610, 1425, 360, 300})).center();
  Control* 日期2 = &帳表字型(h.addField(s.日期迄名, {2970, 1425, 1080, 300})).center();
  帳表字型(h.addLabel("Label5", "印表日期：", {8370, 1425, 1260, 300})).center();
  Control* 印表日期 = &帳表字型(h.addField("txt印表日期", {9630, 1425, 1170, 300}));
  h.addLine("Line1", {90, 1815, s.線右, 1815}).setStyle(LineStyle::Dot);
  標題列(h, s.標題欄, 1905, 2265, 12);
  Section& d = r.detail();
  d.height = 465;
  for (const 票據明細欄& c : s.欄) {
    const QString field = QString::fromUtf8(c.欄位);
    Control& x = 帳表字型(d.addField("txt" + field, {c.左, 75, c.寬, 360}, field)).setAlign(c.對齊);
    if (c.格式) x.setFormat(QString::fromUtf8(c.格式));
    // A due date of a three-digit year prints whole in its 990 twips at 11 points.
    if (field == QStringLiteral("到期日")) 帳表字型(x, 11);
  }
  d.addLine("Line2", {90, 450, s.線右, 450});
  g.footer.height = 600;
  g.footer.addLine("Line3", {90, 540, s.線右, 540}).setStyle(LineStyle::Dot);
  帳表字型(g.footer.addLabel("Label20", "合　　計：", {90, 90, 1260, 360}));
  帳表字型(g.footer.addSummary(s.合計名, {s.合計左, 90, 2070, 360}, Summary::Sum, "支票金額"), 14).setFormat(k金額).right();
  auto 頁數 = std::make_shared<int>(0);
  r.onReportStart = [&r, 頁數, 左 = s.左邊界, 右 = s.右邊界] {
    r.page.orientation = report::Orientation::Portrait;
    r.page.setMargins(左, 400, 右, 1000);
    *頁數 = 0;
  };
  // 日期標題 is copied out of the settings but runs when a heading is formatted, so whatever it refers
  // to must still exist then. The two dates are read from the globals at that moment too and must
  // not change until the run is over.
  h.onFormat = [頁數, 頁次, 公司名稱, 日期, 日期1, 日期2, 印表日期, 標題 = s.日期標題] {
    if (頁次) 頁次->text = QString::number(++*頁數);
    日期1->text = report::formatValue(g列印日期起, QStringLiteral("###/##/##"));
    日期2->text = report::formatValue(g列印日期迄, QStringLiteral("###/##/##"));
    日期->text = 標題 ? 標題() : QString();
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
}

// Pairs option i with text i and stops at the shorter list, so a third option with only two texts
// changes nothing. The label is the connection's context, so its destruction ends the link.
// Selecting an option from code does not emit clicked, so the starting caption is the caller's to
// set.
void 選項換標題(QLabel& 標題, std::span<QRadioButton* const> 選項, const QStringList& 文字) {
  for (std::size_t i = 0; i < 選項.size() && i < std::size_t(文字.size()); ++i)
    QObject::connect(選項[i], &QRadioButton::clicked, &標題, [&標題, text = 文字[qsizetype(i)]] { 標題.setText(text); });
}

}  // namespace qn::common
