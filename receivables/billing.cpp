/*
 * Prints billing statements, monthly billing summaries, customers' cheques and receivables by
 * month. Each has a criteria window described by a Settings value, a function that builds the
 * selection from global limits, and a layout; the summary has two. The month and date criteria are
 * tied to those globals, and the print methods set g報表選項 where a list needs it, then pass the
 * selection and a report factory to the shared print functions. The statement layout also keeps a
 * running state: order and detail lines add to it, and the statement's footer prints and clears
 * the sums.
 */
#include "receivables/billing.h"

#include "common/accountlists.h"

#include <cmath>
#include <optional>

#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "customers/customercriteria.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"
#include "receivables/ledger.h"

namespace qn::receivables {

using common::條件;
using common::條件種類;
using common::綁定成員;
using common::預設值;
using report::Align;
using report::Control;
using report::LineStyle;
using report::Section;
using report::Summary;

namespace {

const QString k標楷體 = QStringLiteral("標楷體");
const QString k金額 = QStringLiteral("#,##0");

using common::欄標題;
using common::標題列;
QString 金額文字(double v) { return common::帳表金額(v); }
QString 年月文字(const QString& 年月, const QString& 間隔 = {}) { return common::帳表年月(年月, 間隔); }
Control& 字型(Control& c, double size = 12, const QString& font = QStringLiteral("新細明體")) {
  return common::帳表字型(c, size, font);
}

// The customer criteria shared by the windows: the billing months and the customers.
QList<條件> 月份客戶條件(預設值 首月 = 預設值::依種類) {
  // The month limits are bound by address to the globals that the selections below read, so the
  // print methods need not copy them. 首月 replaces the usual first month, as the ageing window
  // does.
  return {條件{.種類 = 條件種類::年月範圍,
               .名稱 = {"txt請款年月_起", "txt請款年月_末"},
               .標題 = "請款年月:",
               .預設起 = 首月,
               .變數起 = &g列印日期起,
               .變數迄 = &g列印日期迄},
          customers::客戶範圍條件()};
}

}  // namespace

// ---- Selections --------------------------------------------------------------------------------

// The selections choose the months and customers before anything is summed
// (receivables/ledger.h): the same rows as the saved queries, without
// reading the whole history for one month.
namespace {
// Carries the ledger's statement and parameters over to the type that the shared print functions
// take.
common::範圍語法 範圍(const 語法& q) { return {q.sql, q.params}; }
}  // namespace

// Reads the globals at the moment of the call, so it must run after the criteria are stored.
// Trimming keeps stray blanks out of the limits; the next two functions work the same way.
common::範圍語法 請款明細語法() {
  return 範圍(請款明細選取(g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()));
}

common::範圍語法 每月請款語法() {
  return 範圍(每月請款選取(g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed()));
}

common::範圍語法 應收帳齡語法() {
  // The first two words must equal those that 列印應收帳齡分析 puts in g報表選項. Its third value, 全部, equals
  // neither.
  const QString state =
      common::帳齡狀態條件(g報表選項, QStringLiteral("已收款"), QStringLiteral("未收款"), QStringLiteral("未收金額"));
  return 範圍(應收帳齡選取(g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed(), g列印迄.trimmed(), state));
}

// One line per cheque: the account number of the account the receipt names
// (its unique name; a name no account has leaves it empty) is looked up
// beside the cheque, so no account can repeat a cheque.
common::範圍語法 應收票據語法() {
  // Only the exact word 收款日期 selects by receipt date; any other value, such as one left by the
  // ageing list in the same global, selects by due date. 列印應收票據明細 sets the word before it calls
  // this.
  const QString date = g報表選項 == QStringLiteral("收款日期") ? QStringLiteral("日期") : QStringLiteral("到期日");
  return common::票據語法(QStringLiteral("收款銷帳資料"), QStringLiteral("入帳銀行"), QStringLiteral("客戶資料"),
                          QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱"), date);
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
  // Sizes are in twips, 1440 to the inch, so the paper is 8.5 by 11 inches. The print width of
  // 10815 leaves 12240 - 10815 = 1425 for the two side margins.
  page.setCustomPaper(12240, 15840);
  // Values print at 11 points; the captions beside them at the size that
  // prints them whole on one line in their boxes (five characters in 1080
  // twips: 10 points; the spaced "聯  絡  人：" 9; in the totals' 1170: 11).
  auto t = [](Control& c, double size = 11) -> Control& { return 字型(c, size); };

  // The groups nest as customer, month, order. The month group's header and footer frame one
  // statement, the order group's header is the order line, and the detail rows are the extra
  // charges. Rows of one statement, and of one order within it, must arrive next to each other, or
  // the groups break apart and print twice.
  auto g1 = addGroup(QStringLiteral("客戶代號"));
  auto g2 = addGroup(QStringLiteral("請款年月"));
  auto g3 = addGroup(QStringLiteral("訂單單號"));
  Section& h = g2.header;
  h.height = 3075;
  // The repeat also runs the header's handler on every page, which is what the page count there
  // depends on.
  h.repeatOnEveryPage = true;
  // A field without a data column is kept as a pointer, because the handlers at the end of this
  // constructor write its text each time its section is formatted.
  Control* 公司名稱 = &字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, k標楷體).center();
  Control* 地址 = &t(h.addField("txt地址", {90, 540, 10710, 300}), 10).center();
  字型(h.addLabel("Label1", title, {4230, 900, 2430, 540}), 18, k標楷體).center();
  t(h.addLabel("Label2", "客戶名稱：", {90, 1755, 1080, 300}), 10);
  t(h.addField("txt客戶代號", {1170, 1755, 1080, 300}, "客戶代號"), 10);  // ten characters whole
  t(h.addLabel("Label3", "[", {2250, 1755, 180, 300}));
  t(h.addField("txt客戶全銜", {2430, 1755, 5850, 300}, "客戶全銜"), 12);
  t(h.addLabel("Label4", "]", {8280, 1755, 180, 300}));
  t(h.addLabel("Label5", "頁　　次：", {8640, 1755, 1080, 300}), 10);
  Control* 頁次 = &t(h.addField("txt頁次", {9720, 1755, 1080, 300}));
  t(h.addLabel("Label6", "通訊地址：", {90, 2070, 1080, 300}), 10);
  t(h.addField("txt通訊地址", {1170, 2070, 7470, 300}, "通訊地址"));
  t(h.addLabel("Label7", "印表日期：", {8640, 2070, 1080, 300}), 10);
  Control* 印表日期 = &t(h.addField("txt印表日期", {9720, 2070, 1080, 300}));
  t(h.addLabel("Label8", "聯  絡  人：", {90, 2385, 1080, 300}), 9);
  t(h.addField("txt聯絡人", {1170, 2385, 1620, 300}, "聯絡人"));
  t(h.addLabel("Label9", "聯絡電話：", {2790, 2385, 1080, 300}), 10);
  t(h.addField("txt電話1", {3870, 2385, 1890, 300}, "電話1"));
  t(h.addLabel("Label30", "傳真號碼：", {5760, 2385, 1080, 300}), 10);
  t(h.addField("txt傳真號碼", {6840, 2385, 1800, 300}, "傳真號碼"));
  t(h.addLabel("Label31", "請款年月：", {8640, 2385, 1080, 300}), 10);
  Control* 請款年月 = &t(h.addField("fld請款年月", {9720, 2385, 1080, 300}));
  h.addLabel("Label32", "發票抬頭：", {90, 2700, 1080, 300}).hide();
  h.addField("txt發票抬頭", {1170, 2700, 1080, 300}, "發票抬頭").hide();
  h.addField("txt請款年月", {2250, 2700, 1080, 300}, "請款年月").hide();
  h.addLine("Line1", {90, 2700, 10800, 2700}).setStyle(LineStyle::Dot);
  // The lefts and widths repeat those of the order fields below, so heading and field must be
  // moved together. Each column starts 45 twips after the one before ends: 90 + 990 + 45 = 1125,
  // and the last ends at 9990 + 810 = 10800.
  標題列(h,
         {{"日期-單號", 90, 990}, {"品　　　　　　　名", 1125, 3015}, {"客戶單號", 4185, 1350},
          {"上光尺寸", 5580, 1170}, {"上光種類", 6795, 900}, {"面數", 7740, 495}, {"數  量", 8280, 810},
          {"單  價", 9135, 810}, {"金  額", 9990, 810}},
         2790, 3060, 10);

  Section& o = g3.header;
  // Room for the order line only, whose fields end at 90 + 300 = 390. The plate fee ends at 420 +
  // 300 = 720, the height that the handler sets when there is a fee.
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
  // The plate fee's line stands 1.5 points below an item name of two lines.
  Control* 版費標籤 = &t(o.addLabel("Label40", "版費", {1125, 420, 3195, 300}));
  Control* 版費 = &t(o.addField("txt版費", {10215, 420, 945, 300}, "版費")).setFormat(k金額).right();

  Section& d = detail();
  d.height = 360;
  Control* 內容 = &t(d.addField("txt內容", {1125, 90, 5625, 270}, "內容"));
  // Wider than the order's quantity because it holds the unit too, yet both end at the same edge:
  // 6840 + 2250 = 8280 + 810 = 9090.
  Control* 數量 = &t(d.addField("txt數量", {6840, 90, 2250, 270})).right();
  Control* 另計單價 = &t(d.addField("txt另計單價", {9135, 90, 810, 270}, "另計單價")).right();
  Control* 另計小計 = &t(d.addField("txt另計小計", {9990, 90, 810, 270}, "另計小計")).setFormat(k金額).right();

  g3.footer.height = 15;
  g3.footer.addLine("Line20", {90, 0, 10800, 0});

  Section& f = g2.footer;
  f.height = 1170;
  f.addLine("Line21", {90, 0, 10800, 0}).setStyle(LineStyle::Dot);
  t(f.addLabel("Label41", "合　　計：", {90, 135, 1170, 330}), 11);
  // This total, the tax and the grand total have no data column; the footer's handler works them
  // out from the running sums and the row's tax rate.
  Control* 合計 = &t(f.addField("txt合計", {1260, 135, 1980, 330}), 12);
  t(f.addLabel("Label42", "稅　　額：", {3870, 135, 1170, 330}), 11);
  Control* 稅額 = &t(f.addField("txt稅額", {5040, 135, 1980, 330}), 12);
  t(f.addLabel("Label43", "總　　計：", {7740, 135, 1170, 330}), 11);
  Control* 總計 = &t(f.addField("txt總計", {8910, 135, 1890, 330}), 14).right();
  t(f.addLabel("Label44", "付款方式：", {90, 495, 1170, 300}), 11);
  t(f.addLabel("Label45", "統一編號：", {3870, 495, 1170, 300}), 11);
  t(f.addField("txt統一編號", {5040, 495, 1620, 300}, "統一編號"), 12);
  f.addLine("Line22", {90, 810, 10800, 810}).setStyle(LineStyle::Dot);
  t(f.addLabel("Label46", "軟體設計：Kestrova", {90, 900, 3000, 270}), 9);
  f.addField("txt發票稅率", {7740, 900, 900, 270}, "發票稅率").hide();
  (void)g1;

  // What the handlers share during one run: the statement whose pages are being counted, that
  // count, whether a statement has ended, and the sums of the current one. It is held by a shared
  // pointer because the handlers go on using it after the constructor returns.
  struct 狀態 {
    QString 客戶, 年月;
    int 頁數 = 0;
    bool 結束 = false;
    請款合計 累計;
  };
  auto s = std::make_shared<狀態>();
  // Resets the state in place, since the other handlers hold the same pointer. A second run of the
  // same report thus begins at page one with empty sums.
  onReportStart = [this, s] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 200, 1000);
    *s = 狀態{};
  };
  h.onFormat = [this, s, 公司名稱, 地址, 請款年月, 頁次, 印表日期] {
    請款年月->text = 年月文字(value(QStringLiteral("請款年月")));
    公司名稱->text = g公司名稱;
    地址->text = g公司地址 + QStringLiteral("　TEL：") + g公司電話 + QStringLiteral("　FAX：") + g公司傳真;
    印表日期->text = 取得今日日期斜線();
    const QString 客戶 = value(QStringLiteral("客戶代號")).trimmed(), 年月 = value(QStringLiteral("請款年月")).trimmed();
    // A new customer or month restarts the count. Comparing both matters, as one customer may have
    // statements for several months in a row.
    if (客戶 != s->客戶 || 年月 != s->年月) {
      s->客戶 = 客戶;
      s->年月 = 年月;
      s->頁數 = 0;
    }
    // Counts the printings of the heading, one for each page: a statement of two pages followed by
    // one of a single page gives 1, 2, 1.
    頁次->text = QString::number(++s->頁數);
  };
  o.onFormat = [this, s, &o, 單號, 請款數量, 單價, 版費標籤, 版費] {
    const double fee = db::val(value(QStringLiteral("版費")).trimmed());
    // Without a fee both controls are hidden and the section shrinks back to one line. Both
    // branches set the height, because the same section is formatted again for the next order.
    版費標籤->visible = 版費->visible = fee != 0;
    o.height = fee != 0 ? 720 : 405;
    // The last four characters of the date and of the order number: "1130517" and "A0023" print as
    // "0517-0023".
    單號->text = value(QStringLiteral("訂單日期")).trimmed().right(4) + QStringLiteral("-") +
                 value(QStringLiteral("訂單單號")).trimmed().right(4);
    請款數量->text = 格式化數字(value(QStringLiteral("請款數量")).trimmed());
    單價->text = 格式化數字(value(QStringLiteral("單價")).trimmed());
    // Added in the order's header, which comes once per order, and not in the detail. An order
    // with three extra charges has three rows, and its subtotal and fee would otherwise count
    // three times. For the same reason this header must not be set to repeat on every page.
    s->累計.加訂單(db::val(value(QStringLiteral("小計")).trimmed()), fee);
  };
  d.onFormat = [this, s, &d, 內容, 數量, 另計單價, 另計小計] {
    // The next of the same rows: another customer or month ends the statement.
    const QString 下客戶 = nextValue(2).value_or(QStringLiteral("*")).trimmed();
    // The lookahead goes by column number, so 2 and 3 must remain the customer code and the
    // billing month in the statement's select list. After the last row "*" stands in, which
    // differs from a real month and so ends the last statement as well.
    const QString 下年月 = nextValue(3).value_or(QStringLiteral("*")).trimmed();
    // The flag is set here and cleared only at the start of a run, so it stays true from the end
    // of the first statement on.
    if (下年月 != value(QStringLiteral("請款年月")).trimmed() || 下客戶 != value(QStringLiteral("客戶代號")).trimmed())
      s->結束 = true;
    const QString 量 = value(QStringLiteral("數量")).trimmed();
    // The outer trim turns the single blank between two empty parts into an empty text, which the
    // test below needs.
    數量->text = (格式化數字(量) + QStringLiteral(" ") + value(QStringLiteral("單位")).trimmed()).trimmed();
    另計單價->text = 格式化數字(value(QStringLiteral("另計單價")).trimmed());
    s->累計.加另計(db::val(value(QStringLiteral("另計小計")).trimmed()));
    // An order without extra charges still arrives as a row, with these columns empty, and its
    // blank line is dropped. The test comes last, so the lookahead and the sums above have been
    // done for that row too.
    if (內容->text.trimmed().isEmpty() && 數量->text.isEmpty() && 另計單價->text.trimmed().isEmpty() &&
        另計小計->text.trimmed().isEmpty())
      d.cancel();
  };
  f.onFormat = [this, s, &h, 合計, 稅額, 總計] {
    const double 稅率 = db::val(value(QStringLiteral("發票稅率")).trimmed());
    // All three figures come from the sums of the statement that ends here. They must be read
    // before the sums are cleared at the end of this handler; without that clearing the next
    // statement would start with this one's amounts.
    合計->text = 金額文字(s->累計.合計());
    稅額->text = 金額文字(s->累計.稅額(稅率));
    總計->text = 金額文字(s->累計.總計(稅率));
    // Takes effect on the next heading. The first heading was printed before any footer ran and so
    // starts no page of its own, while the later ones do.
    h.newPage = s->結束 ? report::NewPage::Before : report::NewPage::None;
    s->累計 = {};
  };
}

// ---- The monthly billing summary ---------------------------------------------------------------

rpt每月請款總表1::rpt每月請款總表1() {
  page.printWidth = 10845;
  // The six numbers of 合計左寬 are the left and width of the three money columns, repeated so that
  // each total stands under its column. If a column moves, its pair has to move as well. The
  // selection is built here from the globals, so the limits must be set before the report is
  // constructed.
  common::建立每月總表(*this, {.標題 = QStringLiteral("每月請款總表"),
                              .年月標題 = QStringLiteral("請款年月："),
                              .標題框 = {4140, 540, 2610, 540},
                              .選取 = 每月請款語法(),
                              .欄 = {{"客戶代號", "客戶代號", 90, 1170, false, Align::Left},
                                     {"發　　票　　抬　　頭", "發票抬頭", 1350, 4140, false, Align::Left},
                                     {"統一編號", "統一編號", 5580, 1080, false, Align::Center},
                                     {"合　　計", "合計", 6750, 1350, true, Align::Right},
                                     {"稅　額", "稅額", 8190, 1170, true, Align::Right},
                                     {"總　　計", "總計", 9450, 1350, true, Align::Right}},
                              .合計左寬 = {6750, 1350, 8190, 1170, 9450, 1350},
                              .頁次左 = 9630,
                              .線右 = 10800});
}

rpt每月請款總表::rpt每月請款總表() {
  page.printWidth = 10785;
  // One caption covers code and short name: its own width of 2700 reaches from 90 to 2790, where
  // the name column ends (1260 + 1530). That is why the second column has a null caption.
  common::建立每月總表(*this, {.標題 = QStringLiteral("每月請款總表"),
                              .年月標題 = QStringLiteral("請款年月："),
                              .標題框 = {4050, 540, 2700, 540},
                              .選取 = 每月請款語法(),
                              .欄 = {{"客　戶", "客戶代號", 90, 1170, false, Align::Left, 2700},
                                     {nullptr, "客戶簡稱", 1260, 1530, false, Align::Left},
                                     {"聯  絡  電  話", "電話1", 2835, 2250, false, Align::Left},
                                     {"聯  絡  人", "聯絡人", 5130, 1755, false, Align::Left},
                                     {"合　計", "合計", 6930, 1260, true, Align::Right},
                                     {"稅　額", "稅額", 8235, 1170, true, Align::Right},
                                     {"總　計", "總計", 9450, 1260, true, Align::Right}},
                              .合計左寬 = {6930, 1260, 8235, 1170, 9450, 1260},
                              .頁次左 = 9540,
                              .線右 = 10710,
                              .方向 = report::Orientation::Landscape,
                              .下邊界 = 500});
}

// ---- Notes receivable ----------------------------------------------------------------------------

// The customers' cheques of a span of receipt dates or due dates, by due
// date and bank, with the sum of the amounts at the end.
rpt應收票據明細::rpt應收票據明細() {
  // Captions and fields are two separate lists with the same lefts and widths, so a change in one
  // needs the same change in the other. Like the summary, it reads the globals while it is
  // constructed.
  common::建立票據明細表(
      *this, {.標題 = QStringLiteral("應收票據明細表"),
              .標題欄 = {{"銀　　　　　行", 90, 2880}, {"帳　　　　號", 3060, 1980}, {"到 期 日", 5130, 990},
                         {"金　　額", 6210, 1440}, {"支 票 號 碼", 7740, 1620}, {"客　戶", 9450, 1350}},
              .欄 = {{"入帳銀行", 90, 2880, nullptr, Align::Left}, {"帳號", 3060, 1980, nullptr, Align::Left},
                     {"到期日", 5130, 990, "###/##/##", Align::Center}, {"支票金額", 6210, 1440, "#,##0", Align::Right},
                     {"支票號碼", 7740, 1620, nullptr, Align::Left}, {"客戶簡稱", 9450, 1350, nullptr, Align::Left}},
              .日期起名 = QStringLiteral("txt日期1"),
              .日期迄名 = QStringLiteral("txt日期2"),
              .合計名 = QStringLiteral("txt金額合計"),
              .列印寬 = 10830,
              .選取 = 應收票據語法(),
              .日期標題 = [] {
                // Makes the same comparison as 應收票據語法, so the caption names the date by which the
                // rows were chosen. The two tests must stay alike.
                return g報表選項 == QStringLiteral("收款日期") ? QStringLiteral("收款日：") : QStringLiteral("到期日：");
              }});
}

// ---- Receivables by billing month ------------------------------------------------------------------

// Customer by customer, month by month, from the rows handed over (see
// common/accountlists.h).
rpt應收帳齡分析::rpt應收帳齡分析() {
  // No selection is given here, unlike for the summaries and the cheque list; the rows come from
  // the print call in 列印應收帳齡分析.
  common::建立帳齡分析表(*this, {.標題 = QStringLiteral("應收帳齡分析表"),
                                .對象 = QStringLiteral("客戶"),
                                .收付 = QStringLiteral("收"),
                                .月標題 = QStringLiteral("請款月"),
                                .對象標題 = QStringLiteral("客　　戶"),
                                .狀態名 = QStringLiteral("lbl收款")});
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
  // Starts from the statement's settings, replaces name and caption, and appends its choice after
  // the months and customers, which stay as they are.
  common::ReportCriteriaWindow::Settings s = 請款明細表設定();
  s.name = QStringLiteral("frm每月請款總表");
  s.caption = QStringLiteral("每月請款總表");
  s.criteria << 條件{.種類 = 條件種類::選項,
                     .名稱 = {"sopt選擇報表"},
                     .標題 = "選擇報表",
                     .選項 = {"表1", "表2"},
                     .綁定 = common::綁定陣列(&frm每月請款總表::sopt選擇報表)};
  return s;
}

common::ReportCriteriaWindow::Settings 應收帳齡分析設定() {
  common::ReportCriteriaWindow::Settings s = 請款明細表設定();
  s.name = QStringLiteral("frm應收帳齡分析");
  s.caption = QStringLiteral("應收帳齡分析");
  // January of this year to this month, every receipt state.
  s.criteria = 月份客戶條件(預設值::本年首月);
  // The order of the choices is fixed by 列印應收帳齡分析, which reads 0 as 已收款 and 1 as 未收款. The default
  // of 2 counts from zero and means 全部.
  s.criteria << 條件{.種類 = 條件種類::選項,
                     .名稱 = {"sopt條件設定"},
                     .標題 = "收款狀態:",
                     .選項 = {"已收款", "未收款", "全部"},
                     .預設選項 = 2,
                     .綁定 = common::綁定陣列(&frm應收帳齡分析::sopt條件設定)};
  return s;
}

common::ReportCriteriaWindow::Settings 應收票據明細設定() {
  common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm應收票據明細");
  s.caption = QStringLiteral("應收票據明細");
  // The first choice and the first caption of the date range belong together; the window's
  // constructor then changes the caption with the choice. 列印應收票據明細 takes position 0 as the receipt
  // date.
  s.criteria = {
      條件{.種類 = 條件種類::選項,
           .名稱 = {"sopt選擇報表"},
           .標題 = "選擇報表",
           .選項 = {"收款日", "到期日"},
           .綁定 = common::綁定陣列(&frm應收票據明細::sopt選擇報表)},
      條件{.種類 = 條件種類::日期範圍,
           .名稱 = {"txt日期_起", "txt日期_末"},
           .標題 = "收 款 日:",
           .項目 = "日期",
           .預設起 = 預設值::本月首日,
           .預設迄 = 預設值::本月月底,
           .變數起 = &g列印日期起,
           .變數迄 = &g列印日期迄,
           .錯誤訊息 = "「日期」輸入錯誤!",
           .標題名 = "lbl銷帳日(0)",
           .綁定標題 = 綁定成員(&frm應收票據明細::lbl銷帳日)},
  };
  return s;
}
}  // namespace

frm請款明細表::frm請款明細表(QWidget* parent) : ReportCriteriaWindow(請款明細表設定(), parent) {}

void frm請款明細表::列印請款明細表(bool 預覽) {
  // The selection is built as an argument, before the print function starts. The last argument
  // gets the company heading over the connection it is handed.
  common::列印選取逐列(請款明細語法(), common::新報表<rpt請款明細表_xp>, 預覽,
                       [](db::Connection& c) { common::取得公司抬頭(c, true); });
}

// The settings hold member pointers because they are made before this class's own members exist.
// 綁定條件 therefore runs in the body, when those members can be filled.
frm每月請款總表::frm每月請款總表(QWidget* parent) : ReportCriteriaWindow(每月請款總表設定(), parent) { 綁定條件(); }

void frm每月請款總表::列印每月請款總表(bool 預覽) {
  // The choice is read once and captured by value, so the factory does not depend on the window.
  // Both layouts use the same selection; any position but 0 gives the second.
  const bool 表1 = common::選取序(sopt選擇報表) == 0;
  common::列印選取逐列(每月請款語法(),
                       [表1]() -> std::unique_ptr<report::Report> {
                         if (表1) return std::make_unique<rpt每月請款總表1>();
                         return std::make_unique<rpt每月請款總表>();
                       },
                       預覽);
}

// The date range's caption names the date the chosen list selects by.
frm應收票據明細::frm應收票據明細(QWidget* parent) : ReportCriteriaWindow(應收票據明細設定(), parent) {
  綁定條件();
  // Must follow 綁定條件, which sets the label and the choices used here. The captions stand in the
  // order of the choices.
  common::選項換標題(*lbl銷帳日, sopt選擇報表, {QStringLiteral("收 款 日:"), QStringLiteral("到 期 日:")});
}

void frm應收票據明細::列印應收票據明細(bool 預覽) {
  // Set before the print call, because the selection built on the next line and later the report
  // itself read it.
  g報表選項 = common::選取序(sopt選擇報表) == 0 ? QStringLiteral("收款日期") : QStringLiteral("到期日");
  common::列印選取資料(應收票據語法(), [] { return std::make_unique<rpt應收票據明細>(); }, 預覽);
}

frm應收帳齡分析::frm應收帳齡分析(QWidget* parent) : ReportCriteriaWindow(應收帳齡分析設定(), parent) { 綁定條件(); }

void frm應收帳齡分析::列印應收帳齡分析(bool 預覽) {
  const int state = common::選取序(sopt條件設定);
  // Any position but 0 and 1 counts as 全部. The global must hold the word before 應收帳齡語法 is called
  // for the first argument below.
  g報表選項 = state == 0 ? QStringLiteral("已收款") : state == 1 ? QStringLiteral("未收款") : QStringLiteral("全部");
  common::列印選取逐列(應收帳齡語法(), common::新報表<rpt應收帳齡分析>, 預覽,
                       common::取得帳表公司名稱);
}


QN_REGISTER_LAYOUT(rpt請款明細表_xp);
QN_REGISTER_LAYOUT(rpt每月請款總表1);
QN_REGISTER_LAYOUT(rpt每月請款總表);
QN_REGISTER_LAYOUT(rpt應收票據明細);
QN_REGISTER_LAYOUT(rpt應收帳齡分析);
}  // namespace qn::receivables
