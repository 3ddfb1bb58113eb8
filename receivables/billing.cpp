#include "receivables/billing.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <optional>

#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "customers/customercriteria.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::receivables {

using common::條件;
using common::條件種類;
using common::預設值;
using report::Align;
using report::Control;
using report::LineStyle;
using report::Section;
using report::Summary;

namespace {

const QString k明細體 = QStringLiteral("新細明體");
const QString k標楷體 = QStringLiteral("標楷體");
const QString k金額 = QStringLiteral("#,##0");

// A whole amount as the lists print it: halves away from zero, thousands separated.
QString 金額文字(double v) { return report::formatValue(db::numberText(四捨五入(v, 0)), k金額); }

// "098" + "12" → "98年12月" (with 間隔 " ": "98 年 12 月").
QString 年月文字(const QString& 年月, const QString& 間隔 = {}) {
  const QString t = 年月.trimmed();
  return QString::number(int(db::val(t.left(3)))) + 間隔 + QStringLiteral("年") + 間隔 +
         QString::number(int(db::val(t.mid(3, 2)))) + 間隔 + QStringLiteral("月");
}

Control& 字型(Control& c, double size = 12, const QString& font = k明細體) { return c.setFont(font, size); }

// The heading's column titles, each centred and underlined over its width.
struct 欄標題 {
  const char* 標題;
  int 左;
  int 寬;
};
void 標題列(Section& s, const QList<欄標題>& 欄, int top, int underline, double size, int first = 10) {
  int n = first;
  for (const 欄標題& c : 欄) {
    字型(s.addLabel(QStringLiteral("Label%1").arg(n), QString::fromUtf8(c.標題), {c.左, top, c.寬, 300}), size).center();
    s.addLine(QStringLiteral("Line%1").arg(n), {c.左, underline, c.左 + c.寬, underline});
    ++n;
  }
}

// The customer criteria shared by the windows: the billing months and the customers.
QList<條件> 月份客戶條件(預設值 首月 = 預設值::依種類) {
  return {條件{.種類 = 條件種類::年月範圍,
               .名稱 = {"txt請款年月_起", "txt請款年月_末"},
               .標題 = "請款年月:",
               .預設起 = 首月,
               .變數起 = &g列印日期起,
               .變數迄 = &g列印日期迄},
          customers::客戶範圍條件()};
}

common::範圍語法 月份客戶語法(const QString& 來源, const QString& 排序, const QString& 附加 = {}) {
  return {QStringLiteral("SELECT * FROM [%1] WHERE [請款年月] BETWEEN ? AND ? AND [客戶代號] BETWEEN ? AND ?%2 ORDER BY %3")
              .arg(來源, 附加, 排序),
          {g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()}};
}

// The company row's name on the lists.
void 公司名稱(db::Connection& c) {
  common::取得公司名稱(c);
  g公司名稱 = g公司名稱.trimmed();
}

}  // namespace

// ---- Selections --------------------------------------------------------------------------------

common::範圍語法 請款明細語法() {
  return 月份客戶語法(QStringLiteral("請款明細"), QStringLiteral("[客戶代號], [請款年月], [訂單日期], [訂單單號], [序]"));
}

common::範圍語法 每月請款語法() { return 月份客戶語法(QStringLiteral("每月請款"), QStringLiteral("[請款年月], [客戶代號]")); }

common::範圍語法 應收帳齡語法() {
  QString state;
  if (g報表選項 == QStringLiteral("已收款")) state = QStringLiteral(" AND [未收金額] = 0");
  else if (g報表選項 == QStringLiteral("未收款")) state = QStringLiteral(" AND [未收金額] <> 0");
  return 月份客戶語法(QStringLiteral("應收帳齡分析"), QStringLiteral("[客戶代號], [請款年月]"), state);
}

// One line per cheque: the account number of the account the receipt names
// (its unique name; a name no account has leaves it empty) is looked up
// beside the cheque, so no account can repeat a cheque.
common::範圍語法 應收票據語法() {
  const QString date = g報表選項 == QStringLiteral("收款日期") ? QStringLiteral("r.[日期]") : QStringLiteral("r.[到期日]");
  return {QStringLiteral("SELECT r.[入帳銀行] AS [入帳銀行], "
                         "(SELECT b.[帳號] FROM [銀行資料] b WHERE b.[銀行名稱] = r.[入帳銀行] ORDER BY b.[銀行代號] "
                         "LIMIT 1) AS [帳號], r.[到期日] AS [到期日], r.[支票金額] AS [支票金額], "
                         "r.[支票號碼] AS [支票號碼], c.[客戶簡稱] AS [客戶簡稱] "
                         "FROM [收款銷帳資料] r JOIN [客戶資料] c ON c.[客戶代號] = r.[客戶代號] "
                         "WHERE %1 BETWEEN ? AND ? AND r.[支票金額] > 0 ORDER BY r.[到期日], r.[入帳銀行]")
              .arg(date),
          {g列印日期起.trimmed(), g列印日期迄.trimmed()}};
}

// ---- The billing statement ---------------------------------------------------------------------

// One statement per customer and billing month, from the rows handed over:
// the heading on every page of a statement with its own page count, an
// order line (and a plate-fee line) per order, an extra-charge line per
// extra charge, and the statement's 合計, 稅額 and 總計. The next row of the
// same rows tells where a statement ends; every statement after the first
// begins on a new page.
rpt請款明細表_xp::rpt請款明細表_xp() {
  title = QStringLiteral("請款明細表");
  page.printWidth = 10815;
  page.setCustomPaper(12240, 15840);
  auto t = [](Control& c, double size = 11) -> Control& { return 字型(c, size); };

  auto g1 = addGroup(QStringLiteral("客戶代號"));
  auto g2 = addGroup(QStringLiteral("請款年月"));
  auto g3 = addGroup(QStringLiteral("訂單單號"));
  Section& h = g2.header;
  h.height = 3075;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  Control* 地址 = &t(h.addField("txt地址", {90, 540, 10710, 300}), 10).center();
  字型(h.addLabel("Label1", title, {4230, 900, 2430, 540}), 18, k標楷體).center();
  t(h.addLabel("Label2", "客戶名稱：", {90, 1755, 1080, 300}));
  t(h.addField("txt客戶代號", {1170, 1755, 1080, 300}, "客戶代號"));
  t(h.addLabel("Label3", "[", {2250, 1755, 180, 300}));
  t(h.addField("txt客戶全銜", {2430, 1755, 5850, 300}, "客戶全銜"), 12);
  t(h.addLabel("Label4", "]", {8280, 1755, 180, 300}));
  t(h.addLabel("Label5", "頁　　次：", {8640, 1755, 1080, 300}));
  Control* 頁次 = &t(h.addField("txt頁次", {9720, 1755, 1080, 300}));
  t(h.addLabel("Label6", "通訊地址：", {90, 2070, 1080, 300}));
  t(h.addField("txt通訊地址", {1170, 2070, 7470, 300}, "通訊地址"));
  t(h.addLabel("Label7", "印表日期：", {8640, 2070, 1080, 300}));
  Control* 印表日期 = &t(h.addField("txt印表日期", {9720, 2070, 1080, 300}));
  t(h.addLabel("Label8", "聯  絡  人：", {90, 2385, 1080, 300}));
  t(h.addField("txt聯絡人", {1170, 2385, 1620, 300}, "聯絡人"));
  t(h.addLabel("Label9", "聯絡電話：", {2790, 2385, 1080, 300}));
  t(h.addField("txt電話1", {3870, 2385, 1890, 300}, "電話1"));
  t(h.addLabel("Label30", "傳真號碼：", {5760, 2385, 1080, 300}));
  t(h.addField("txt傳真號碼", {6840, 2385, 1800, 300}, "傳真號碼"));
  t(h.addLabel("Label31", "請款年月：", {8640, 2385, 1080, 300}));
  Control* 請款年月 = &t(h.addField("fld請款年月", {9720, 2385, 1080, 300}));
  h.addLabel("Label32", "發票抬頭：", {90, 2700, 1080, 300}).hide();
  h.addField("txt發票抬頭", {1170, 2700, 1080, 300}, "發票抬頭").hide();
  h.addField("txt請款年月", {2250, 2700, 1080, 300}, "請款年月").hide();
  h.addLine("Line1", {90, 2700, 10800, 2700}).setStyle(LineStyle::Dot);
  標題列(h,
         {{"日期-單號", 90, 990}, {"品　　　　　　　名", 1125, 3015}, {"客戶單號", 4185, 1350},
          {"上光尺寸", 5580, 1170}, {"上光種類", 6795, 900}, {"面數", 7740, 495}, {"數  量", 8280, 810},
          {"單  價", 9135, 810}, {"金  額", 9990, 810}},
         2790, 3060, 11);

  Section& o = g3.header;
  o.height = 405;
  Control* 單號 = &t(o.addField("fld單號", {90, 90, 990, 300})).center();
  t(o.addField("txt品名", {1125, 90, 3015, 300}, "品名"));
  t(o.addField("txt客戶單號", {4185, 90, 1350, 300}, "客戶單號"));
  t(o.addField("txt上光尺寸", {5580, 90, 1170, 300}, "上光尺寸"));
  t(o.addField("txt上光種類", {6795, 90, 900, 300}, "上光種類"));
  t(o.addField("txt上光面數", {7740, 90, 495, 300}, "上光面數")).center();
  Control* 請款數量 = &t(o.addField("txt請款數量", {8280, 90, 810, 300}, "請款數量")).right();
  Control* 單價 = &t(o.addField("txt單價", {9135, 90, 810, 300}, "單價")).right();
  t(o.addField("txt小計", {9990, 90, 810, 300}, "小計")).setFormat(k金額).right();
  Control* 版費標籤 = &t(o.addLabel("Label40", "版費", {1125, 405, 3195, 300}));
  Control* 版費 = &t(o.addField("txt版費", {10215, 405, 945, 300}, "版費")).setFormat(k金額).right();

  Section& d = detail();
  d.height = 360;
  Control* 內容 = &t(d.addField("txt內容", {1125, 90, 5625, 270}, "內容"));
  Control* 數量 = &t(d.addField("txt數量", {6840, 90, 2250, 270})).right();
  Control* 另計單價 = &t(d.addField("txt另計單價", {9135, 90, 810, 270}, "另計單價")).right();
  Control* 另計小計 = &t(d.addField("txt另計小計", {9990, 90, 810, 270}, "另計小計")).setFormat(k金額).right();

  g3.footer.height = 15;
  g3.footer.addLine("Line20", {90, 0, 10800, 0});

  Section& f = g2.footer;
  f.height = 1170;
  f.addLine("Line21", {90, 0, 10800, 0}).setStyle(LineStyle::Dot);
  t(f.addLabel("Label41", "合　　計：", {90, 135, 1170, 330}), 12);
  Control* 合計 = &t(f.addField("txt合計", {1260, 135, 1980, 330}), 12);
  t(f.addLabel("Label42", "稅　　額：", {3870, 135, 1170, 330}), 12);
  Control* 稅額 = &t(f.addField("txt稅額", {5040, 135, 1980, 330}), 12);
  t(f.addLabel("Label43", "總　　計：", {7740, 135, 1170, 330}), 12);
  Control* 總計 = &t(f.addField("txt總計", {8910, 135, 1890, 330}), 14).right();
  t(f.addLabel("Label44", "付款方式：", {90, 495, 1170, 300}), 12);
  t(f.addLabel("Label45", "統一編號：", {3870, 495, 1170, 300}), 12);
  t(f.addField("txt統一編號", {5040, 495, 1620, 300}, "統一編號"), 12);
  f.addLine("Line22", {90, 810, 10800, 810}).setStyle(LineStyle::Dot);
  t(f.addLabel("Label46", "軟體設計：Kestrova", {90, 900, 3000, 270}), 9);
  f.addField("txt發票稅率", {7740, 900, 900, 270}, "發票稅率").hide();
  (void)g1;

  struct 狀態 {
    QString 客戶, 年月;
    int 頁數 = 0;
    bool 結束 = false;
    請款合計 累計;
  };
  auto s = std::make_shared<狀態>();
  onReportStart = [this, s] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 200, 1000);
    *s = 狀態{};
    if (hasArray() && array().rowCount() > 0) {
      s->客戶 = array().value(QStringLiteral("客戶代號"), 0).trimmed();
      s->年月 = array().value(QStringLiteral("請款年月"), 0).trimmed();
    }
  };
  h.onFormat = [this, s, 公司名稱, 地址, 請款年月, 頁次, 印表日期] {
    請款年月->text = 年月文字(value(QStringLiteral("請款年月")));
    公司名稱->text = g公司名稱;
    地址->text = g公司地址 + QStringLiteral("　TEL：") + g公司電話 + QStringLiteral("　FAX：") + g公司傳真;
    印表日期->text = 取得今日日期斜線();
    const QString 客戶 = value(QStringLiteral("客戶代號")).trimmed(), 年月 = value(QStringLiteral("請款年月")).trimmed();
    if (客戶 != s->客戶 || 年月 != s->年月) {
      s->客戶 = 客戶;
      s->年月 = 年月;
      s->頁數 = 0;
    }
    頁次->text = QString::number(++s->頁數);
  };
  o.onFormat = [this, s, &o, 單號, 請款數量, 單價, 版費標籤, 版費] {
    const double fee = db::val(value(QStringLiteral("版費")).trimmed());
    版費標籤->visible = 版費->visible = fee != 0;
    o.height = fee != 0 ? 704 : 405;
    單號->text = value(QStringLiteral("訂單日期")).trimmed().right(4) + QStringLiteral("-") +
                 value(QStringLiteral("訂單單號")).trimmed().right(4);
    請款數量->text = 格式化數字(value(QStringLiteral("請款數量")).trimmed());
    單價->text = 格式化數字(value(QStringLiteral("單價")).trimmed());
    s->累計.加訂單(db::val(value(QStringLiteral("小計")).trimmed()), fee);
  };
  d.onFormat = [this, s, &d, 內容, 數量, 另計單價, 另計小計] {
    // The next of the same rows: another customer or month ends the statement.
    const int next = recordIndex() + 1;
    const db::RecordArray& rows = array();
    const bool last = next >= rows.rowCount();
    const QString 下客戶 = last ? QStringLiteral("*") : rows(2, next).trimmed();
    const QString 下年月 = last ? QStringLiteral("*") : rows(3, next).trimmed();
    if (下年月 != value(QStringLiteral("請款年月")).trimmed() || 下客戶 != value(QStringLiteral("客戶代號")).trimmed())
      s->結束 = true;
    const QString 量 = value(QStringLiteral("數量")).trimmed();
    數量->text = (格式化數字(量) + QStringLiteral(" ") + value(QStringLiteral("單位")).trimmed()).trimmed();
    另計單價->text = 格式化數字(value(QStringLiteral("另計單價")).trimmed());
    s->累計.加另計(db::val(value(QStringLiteral("另計小計")).trimmed()));
    if (內容->text.trimmed().isEmpty() && 數量->text.isEmpty() && 另計單價->text.trimmed().isEmpty() &&
        另計小計->text.trimmed().isEmpty())
      d.cancel();
  };
  f.onFormat = [this, s, &h, 合計, 稅額, 總計] {
    const double 稅率 = db::val(value(QStringLiteral("發票稅率")).trimmed());
    合計->text = 金額文字(s->累計.合計());
    稅額->text = 金額文字(s->累計.稅額(稅率));
    總計->text = 金額文字(s->累計.總計(稅率));
    h.newPage = s->結束 ? report::NewPage::Before : report::NewPage::None;
    s->累計 = {};
  };
}

// ---- The monthly billing summary ---------------------------------------------------------------

namespace {
// The two layouts share their frame: one month a group, its heading on every
// page with the pages of the month counted from 1, a line per customer, the
// month's sums, and a new page after each month.
struct 總表欄 {
  const char* 標題;  // nullptr: under the title before it
  const char* 欄位;
  int 左;
  int 寬;
  bool 金額;
  Align 對齊;
  int 標題寬 = 0;    // 0: the column's width
};
void 建立每月請款總表(report::Report& r, const QRect& 標題位置, const QList<總表欄>& 欄, const QList<int>& 合計左寬,
                      int 頁次左, int 線右) {
  r.title = QStringLiteral("每月請款總表");
  const common::範圍語法 q = 每月請款語法();
  r.setDataSource(g連線字串 + ";", q.sql, q.params);
  auto g = r.addGroup(QStringLiteral("請款年月"));
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &字型(h.addField("txt公司名稱", {90, 0, 線右 - 90, 540}), 20, k標楷體).center();
  字型(h.addLabel("Label1", r.title, 標題位置), 18, k標楷體).center();
  字型(h.addLabel("Label19", "頁　　次：", {頁次左 - 1260, 1080, 1260, 300}));
  Control* 頁次 = &字型(h.addField("txt頁次", {頁次左, 1080, 1170, 300}));
  h.addField("txt請款年月", {1350, 1080, 1440, 300}, "請款年月").hide();
  字型(h.addLabel("Label10", "請款年月：", {90, 1425, 1260, 300}));
  Control* 年月 = &字型(h.addField("fld請款年月", {1350, 1425, 1440, 300}));
  字型(h.addLabel("Label18", "印表日期：", {頁次左 - 1260, 1425, 1260, 300}));
  Control* 印表日期 = &字型(h.addField("txt印表日期", {頁次左, 1425, 1170, 300}));
  h.addLine("Line4", {90, 1815, 線右, 1815}).setStyle(LineStyle::Dot);
  QList<欄標題> titles;
  for (const 總表欄& c : 欄)
    if (c.標題) titles << 欄標題{c.標題, c.左, c.標題寬 ? c.標題寬 : c.寬};
  標題列(h, titles, 1905, 2265, 12, 50);
  Section& d = r.detail();
  d.height = 465;
  for (const 總表欄& c : 欄) {
    const QString field = QString::fromUtf8(c.欄位);
    Control& x = 字型(d.addField("txt" + field, {c.左, 75, c.寬, 360}, field)).setAlign(c.對齊);
    if (c.金額) x.setFormat(k金額);
  }
  d.addLine("Line2", {90, 450, 線右, 450});
  Section& f = g.footer;
  f.height = 585;
  f.newPage = report::NewPage::After;
  字型(f.addLabel("Label14", "合　　計：", {90, 90, 1260, 360}));
  const char* sums[][3] = {{"Field2", "合計", "###,###,##0"}, {"Field1", "稅額", "###,###,##0"}, {"txt總金額", "總計", "#,##0"}};
  for (int i = 0; i < 3; ++i)
    字型(f.addSummary(sums[i][0], {合計左寬[2 * i], 90, 合計左寬[2 * i + 1], 360}, Summary::Sum, sums[i][1]), 14)
        .setFormat(sums[i][2])
        .setScope(report::Scope::Group)
        .right();
  f.addLine("Line7", {90, 540, 線右, 540}).setStyle(LineStyle::Dot);
  auto 頁數 = std::make_shared<int>(0);
  auto 月份 = std::make_shared<QString>();
  h.onFormat = [&r, 頁數, 月份, 公司名稱, 頁次, 年月, 印表日期] {
    const QString m = r.value(QStringLiteral("請款年月")).trimmed();
    if (m != *月份) {
      *月份 = m;
      *頁數 = 0;
    }
    頁次->text = QString::number(++*頁數);
    年月->text = 年月文字(m, QStringLiteral(" "));
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
}
}  // namespace

rpt每月請款總表1::rpt每月請款總表1() {
  page.printWidth = 10845;
  建立每月請款總表(*this, {4140, 540, 2610, 540},
                   {{"客戶代號", "客戶代號", 90, 1170, false, Align::Left},
                    {"發　　票　　抬　　頭", "發票抬頭", 1350, 4140, false, Align::Left},
                    {"統一編號", "統一編號", 5580, 1080, false, Align::Center},
                    {"合　　計", "合計", 6750, 1350, true, Align::Right},
                    {"稅　額", "稅額", 8190, 1170, true, Align::Right},
                    {"總　　計", "總計", 9450, 1350, true, Align::Right}},
                   {6750, 1350, 8190, 1170, 9450, 1350}, 9630, 10800);
  onReportStart = [this] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
  };
}

rpt每月請款總表::rpt每月請款總表() {
  page.printWidth = 10785;
  建立每月請款總表(*this, {4050, 540, 2700, 540},
                   {{"客　戶", "客戶代號", 90, 1170, false, Align::Left, 2700},
                    {nullptr, "客戶簡稱", 1260, 1530, false, Align::Left},
                    {"聯  絡  電  話", "電話1", 2835, 2250, false, Align::Left},
                    {"聯  絡  人", "聯絡人", 5130, 1755, false, Align::Left},
                    {"合　計", "合計", 6930, 1260, true, Align::Right},
                    {"稅　額", "稅額", 8235, 1170, true, Align::Right},
                    {"總　計", "總計", 9450, 1260, true, Align::Right}},
                   {6930, 1260, 8235, 1170, 9450, 1260}, 9540, 10710);
  onReportStart = [this] {
    page.orientation = report::Orientation::Landscape;
    page.setMargins(400, 400, 400, 500);
  };
}

// ---- Notes receivable ----------------------------------------------------------------------------

// The customers' cheques of a span of receipt dates or due dates, by due
// date and bank, with the sum of the amounts at the end.
rpt應收票據明細::rpt應收票據明細() {
  title = QStringLiteral("應收票據明細表");
  page.printWidth = 10830;
  const common::範圍語法 q = 應收票據語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  auto g = addGroup();
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  字型(h.addLabel("Label1", title, {3960, 540, 2970, 540}), 18, k標楷體).center();
  Control* 日期 = &字型(h.addLabel("lbl日期", QString(), {90, 1425, 1080, 300}));
  Control* 日期1 = &字型(h.addField("txt日期1", {1170, 1425, 1080, 300})).center();
  字型(h.addLabel("Label4", "～", {2250, 1425, 360, 300})).center();
  Control* 日期2 = &字型(h.addField("txt日期2", {2610, 1425, 1080, 300})).center();
  字型(h.addLabel("Label5", "印表日期：", {8370, 1425, 1260, 300})).center();
  Control* 印表日期 = &字型(h.addField("txt印表日期", {9630, 1425, 1170, 300}));
  h.addLine("Line1", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);
  標題列(h, {{"銀　　　　　行", 90, 2880}, {"帳　　　　號", 3060, 1980}, {"到 期 日", 5130, 990},
             {"金　　額", 6210, 1440}, {"支 票 號 碼", 7740, 1620}, {"客　戶", 9450, 1350}},
         1905, 2265, 12);
  Section& d = detail();
  d.height = 465;
  字型(d.addField("txt入帳銀行", {90, 75, 2880, 360}, "入帳銀行"));
  字型(d.addField("txt帳號", {3060, 75, 1980, 360}, "帳號"));
  字型(d.addField("txt到期日", {5130, 75, 990, 360}, "到期日")).setFormat("###/##/##").center();
  字型(d.addField("txt支票金額", {6210, 75, 1440, 360}, "支票金額")).setFormat(k金額).right();
  字型(d.addField("txt支票號碼", {7740, 75, 1620, 360}, "支票號碼"));
  字型(d.addField("txt客戶簡稱", {9450, 75, 1350, 360}, "客戶簡稱"));
  d.addLine("Line2", {90, 450, 10800, 450});
  g.footer.height = 600;
  g.footer.addLine("Line3", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);
  字型(g.footer.addLabel("Label20", "合　　計：", {90, 90, 1260, 360}));
  字型(g.footer.addSummary("txt金額合計", {5580, 90, 2070, 360}, Summary::Sum, "支票金額"), 14).setFormat(k金額).right();
  onReportStart = [this] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(300, 400, 200, 1000);
  };
  h.onFormat = [公司名稱, 日期, 日期1, 日期2, 印表日期] {
    日期1->text = report::formatValue(g列印日期起, QStringLiteral("###/##/##"));
    日期2->text = report::formatValue(g列印日期迄, QStringLiteral("###/##/##"));
    日期->text = g報表選項 == QStringLiteral("收款日期") ? QStringLiteral("收款日：") : QStringLiteral("到期日：");
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
}

// ---- Receivables by billing month ------------------------------------------------------------------

// Customer by customer, month by month, from the rows handed over: code,
// name and phone on a customer's first line, its outstanding sum on its last
// (the next of the same rows names another customer), a line after each
// customer, the grand totals at the end; received amounts and allowances of
// 0 print blank.
rpt應收帳齡分析::rpt應收帳齡分析() {
  title = QStringLiteral("應收帳齡分析表");
  page.printWidth = 10875;
  auto g1 = addGroup();
  auto g2 = addGroup(QStringLiteral("客戶代號"));
  Section& h = g1.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  字型(h.addLabel("Label1", title, {3960, 540, 2970, 540}), 18, k標楷體).center();
  Control* 收款 = &字型(h.addField("lbl收款", {7110, 630, 1275, 420}), 16, k標楷體);
  字型(h.addLabel("Label18", "印表日期：", {90, 1425, 1260, 300}));
  Control* 印表日期 = &字型(h.addField("txt印表日期", {1350, 1425, 1170, 300}));
  字型(h.addLabel("Label19", "頁　　次：", {8820, 1425, 1260, 300}));
  Control* 頁次 = &字型(h.addField("txt頁次", {10080, 1425, 720, 300}));
  h.addLine("Line4", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);
  標題列(h, {{"請款月", 90, 810}, {"客　　戶", 945, 2250}, {"聯 絡 電 話", 3240, 1665}, {"應收金額", 4950, 1170},
             {"已收金額", 6165, 1170}, {"未收金額", 7380, 1170}, {"折  讓", 8595, 990}, {"未收總計", 9630, 1170}},
         1905, 2265, 12, 50);
  h.control(QStringLiteral("Label51")).setAlign(Align::Left);
  Section& d = detail();
  d.height = 450;
  字型(d.addField("txt請款年月", {90, 75, 810, 360}, "請款年月")).setFormat("###/##").center();
  Control* 代號 = &字型(d.addField("txt客戶代號", {945, 75, 1080, 360}, "客戶代號"));
  Control* 簡稱 = &字型(d.addField("txt客戶簡稱", {2025, 75, 1170, 360}, "客戶簡稱"));
  Control* 電話 = &字型(d.addField("txt電話1", {3240, 75, 1665, 360}, "電話1"));
  字型(d.addField("txt應收金額", {4950, 75, 1170, 360}, "應收金額")).setFormat(k金額).right();
  Control* 已收 = &字型(d.addField("txt已收金額", {6165, 75, 1170, 360}, "已收金額")).setFormat(k金額).right();
  字型(d.addField("txt未收金額", {7380, 75, 1170, 360}, "未收金額")).setFormat(k金額).right();
  Control* 折讓 = &字型(d.addField("txt折讓", {8595, 75, 990, 360}, "折讓")).setFormat(k金額).right();
  Control* 小計 = &字型(d.addField("txt小計", {9630, 75, 1170, 360}), 14).right();
  g2.footer.height = 15;
  g2.footer.addLine("Line5", {90, 0, 10800, 0});
  Section& f = g1.footer;
  f.height = 600;
  字型(f.addLabel("Label14", "合　　計：", {90, 90, 1260, 360}));
  Control* 應收合計 = &字型(f.addField("txt應收金額合計", {4590, 90, 1530, 360})).right();
  Control* 已收合計 = &字型(f.addField("txt已收金額合計", {6165, 90, 1170, 360})).right();
  Control* 未收合計 = &字型(f.addField("Field1", {7380, 90, 1170, 360})).right();
  Control* 折讓合計 = &字型(f.addField("txt折讓合計", {8595, 90, 990, 360})).right();
  Control* 未收總計 = &字型(f.addField("txt未收金額合計", {9630, 90, 1170, 360}), 14).right();
  f.addLine("Line6", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);

  struct 狀態 {
    double 小計 = 0, 應收 = 0, 已收 = 0, 未收 = 0, 折讓 = 0;
    QString 前客戶;
    int 頁數 = 0;
  };
  auto s = std::make_shared<狀態>();
  onReportStart = [this, s] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 400, 1000);
    *s = 狀態{};
  };
  h.onFormat = [s, 收款, 公司名稱, 印表日期, 頁次] {
    頁次->text = QString::number(++s->頁數);
    收款->text = g報表選項;
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
  d.onFormat = [this, s, 代號, 簡稱, 電話, 已收, 折讓, 小計] {
    const QString customer = value(QStringLiteral("客戶代號")).trimmed();
    const int next = recordIndex() + 1;
    const QString following = next >= array().rowCount() ? QStringLiteral("*") : array()(1, next).trimmed();
    const double owed = db::val(value(QStringLiteral("未收金額")).trimmed());
    s->小計 += owed;
    s->應收 += db::val(value(QStringLiteral("應收金額")).trimmed());
    s->已收 += db::val(value(QStringLiteral("已收金額")).trimmed());
    s->未收 += owed;
    s->折讓 += db::val(value(QStringLiteral("折讓")).trimmed());
    小計->visible = customer != following;
    if (小計->visible) {
      小計->text = 金額文字(s->小計);
      s->小計 = 0;
    }
    const bool first = customer != s->前客戶;
    s->前客戶 = customer;
    代號->visible = 簡稱->visible = 電話->visible = first;
    if (db::val(value(QStringLiteral("折讓")).trimmed()) == 0) 折讓->text.clear();
    if (db::val(value(QStringLiteral("已收金額")).trimmed()) == 0) 已收->text.clear();
  };
  f.onFormat = [s, 應收合計, 已收合計, 未收合計, 折讓合計, 未收總計] {
    const QString wide = QStringLiteral("###,###,##0");
    應收合計->text = report::formatValue(db::numberText(s->應收), wide);
    已收合計->text = s->已收 == 0 ? QString() : report::formatValue(db::numberText(s->已收), wide);
    未收合計->text = 金額文字(s->未收);
    折讓合計->text = s->折讓 == 0 ? QString() : report::formatValue(db::numberText(s->折讓), wide);
    未收總計->text = 金額文字(s->未收);
  };
}

// ---- The criteria windows ----------------------------------------------------------------------------

namespace {

common::ReportCriteriaWindow::Settings 請款明細表設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm請款明細表");
  s.caption = QStringLiteral("請款明細表");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.criteria = 月份客戶條件();
  return s;
}

common::ReportCriteriaWindow::Settings 每月請款總表設定() {
  common::ReportCriteriaWindow::Settings s = 請款明細表設定();
  s.name = QStringLiteral("frm每月請款總表");
  s.caption = QStringLiteral("每月請款總表");
  s.criteria << 條件{.種類 = 條件種類::選項, .名稱 = {"sopt選擇報表"}, .標題 = "選擇報表", .選項 = {"表1", "表2"}};
  return s;
}

common::ReportCriteriaWindow::Settings 應收帳齡分析設定() {
  common::ReportCriteriaWindow::Settings s = 請款明細表設定();
  s.name = QStringLiteral("frm應收帳齡分析");
  s.caption = QStringLiteral("應收帳齡分析");
  s.criteria = 月份客戶條件();
  s.criteria << 條件{.種類 = 條件種類::選項, .名稱 = {"sopt條件設定"}, .標題 = "收款狀態:", .選項 = {"已收款", "未收款", "全部"}};
  return s;
}

common::ReportCriteriaWindow::Settings 應收票據明細設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm應收票據明細");
  s.caption = QStringLiteral("應收票據明細");
  s.criteria = {
      條件{.種類 = 條件種類::選項, .名稱 = {"sopt選擇報表"}, .標題 = "選擇報表", .選項 = {"收款日", "到期日"}},
      條件{.種類 = 條件種類::日期範圍,
           .名稱 = {"txt日期_起", "txt日期_末"},
           .標題 = "收 款 日:",
           .項目 = "日期",
           .預設起 = 預設值::本月首日,
           .預設迄 = 預設值::本月月底,
           .變數起 = &g列印日期起,
           .變數迄 = &g列印日期迄,
           .錯誤訊息 = "「日期」輸入錯誤!",
           .標題名 = "lbl銷帳日(0)"},
  };
  return s;
}
}  // namespace

frm請款明細表::frm請款明細表(QWidget* parent) : ReportCriteriaWindow(請款明細表設定(), parent) {}

void frm請款明細表::列印請款明細表(bool 預覽) {
  common::列印選取陣列(請款明細語法(),
               [](const db::RecordArray& rows) {
                 auto r = std::make_unique<rpt請款明細表_xp>();
                 r->取得欲列印陣列資料(rows);
                 return r;
               },
               預覽, [](db::Connection& c) { common::取得公司抬頭(c, true); });
}

frm每月請款總表::frm每月請款總表(QWidget* parent) : ReportCriteriaWindow(每月請款總表設定(), parent) {}

void frm每月請款總表::列印每月請款總表(bool 預覽) {
  const bool 表1 = 選項(QStringLiteral("sopt選擇報表")) == 0;
  common::列印選取資料(每月請款語法(),
                       [表1]() -> std::unique_ptr<report::Report> {
                         if (表1) return std::make_unique<rpt每月請款總表1>();
                         return std::make_unique<rpt每月請款總表>();
                       },
                       預覽);
}

// The date range's caption names the date the chosen list selects by.
frm應收票據明細::frm應收票據明細(QWidget* parent) : ReportCriteriaWindow(應收票據明細設定(), parent) {
  auto* caption = 方塊<QLabel>(QStringLiteral("lbl銷帳日(0)"));
  for (int i : {0, 1})
    if (auto* option = 方塊<QRadioButton>(QStringLiteral("sopt選擇報表(%1)").arg(i)))
      connect(option, &QRadioButton::clicked, this, [caption, i] {
        caption->setText(i == 0 ? QStringLiteral("收 款 日:") : QStringLiteral("到 期 日:"));
      });
}

void frm應收票據明細::列印應收票據明細(bool 預覽) {
  g報表選項 = 選項(QStringLiteral("sopt選擇報表")) == 0 ? QStringLiteral("收款日期") : QStringLiteral("到期日");
  common::列印選取資料(應收票據語法(), [] { return std::make_unique<rpt應收票據明細>(); }, 預覽);
}

frm應收帳齡分析::frm應收帳齡分析(QWidget* parent) : ReportCriteriaWindow(應收帳齡分析設定(), parent) {}

// The months start at January of this year; every receipt state is chosen.
void frm應收帳齡分析::showEvent(QShowEvent* e) {
  const bool first = !已開啟_;
  已開啟_ = true;
  ReportCriteriaWindow::showEvent(e);
  if (!first) return;
  if (auto* box = 方塊<QLineEdit>(QStringLiteral("txt請款年月_起")); box && !box->text().isEmpty())
    box->setText(取得今日日期().left(3) + QStringLiteral("01"));
  if (auto* all = 方塊<QRadioButton>(QStringLiteral("sopt條件設定(2)"))) all->click();
}

void frm應收帳齡分析::列印應收帳齡分析(bool 預覽) {
  const int state = 選項(QStringLiteral("sopt條件設定"));
  g報表選項 = state == 0 ? QStringLiteral("已收款") : state == 1 ? QStringLiteral("未收款") : QStringLiteral("全部");
  common::列印選取陣列(應收帳齡語法(),
               [](const db::RecordArray& rows) {
                 auto r = std::make_unique<rpt應收帳齡分析>();
                 r->取得欲列印陣列資料(rows);
                 return r;
               },
               預覽, 公司名稱);
}

}  // namespace qn::receivables
