// The layouts of the payables lists (see listreports.h); the notes, monthly
// and billing-months layouts are the receivables lists' frames in the words
// of payables (common/accountlists.h).
#include "payables/listreports.h"

#include "common/accountlists.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "payables/listsstore.h"
#include "platform/report/layouts.h"

namespace qn::payables {

using common::帳表字型;
using report::Align;
using report::Control;
using report::LineStyle;
using report::Section;
using report::Summary;

// ---- Notes payable -------------------------------------------------------------------------------

rpt應付票據明細::rpt應付票據明細() {
  common::建立票據明細表(
      *this, {.標題 = QStringLiteral("應付票據明細表"),
              .標題欄 = {{"銀　　　　　行", 270, 2790}, {"帳　　　號", 3150, 1980}, {"到 期 日", 5220, 990},
                         {"金　　額", 6300, 1530}, {"支  票  號  碼", 7920, 1890}, {"廠　商", 9885, 1365}},
              .欄 = {{"付款銀行", 270, 2790, nullptr, Align::Left}, {"帳號", 3150, 1980, nullptr, Align::Left},
                     {"到期日", 5220, 990, "###/##/##", Align::Center}, {"支票金額", 6300, 1530, "#,##0", Align::Right},
                     {"支票號碼", 7920, 1890, nullptr, Align::Left}, {"廠商簡稱", 9885, 1365, nullptr, Align::Left}},
              .日期起名 = QStringLiteral("txt到期日_起"),
              .日期迄名 = QStringLiteral("txt到期日_末"),
              .合計名 = QStringLiteral("Field1"),
              .合計左 = 5760,
              .列印寬 = 11325,
              // The rules run on under the vendor column, which ends past 10800.
              .線右 = 11250,
              .左邊界 = 300,
              .右邊界 = 100,
              .選取 = 應付票據語法(),
              .頁次 = true,
              .日期標題 = [] {
                return g報表選項 == QStringLiteral("付款日期") ? QStringLiteral("付款日起迄：")
                                                               : QStringLiteral("到期日起迄：");
              }});
}

// ---- Vendor payables by voucher line ------------------------------------------------------------------

// One vendor a page group (its heading on each of its pages), a line per
// voucher line with quantity and price as typed, and the vendor's 合計, the
// tax on that total at the vendor's rate (whole units, halves away from
// zero; no rate counts as 0) and 總計.
rpt廠商應付明細::rpt廠商應付明細() {
  title = QStringLiteral("廠商應付明細表");
  page.printWidth = 10815;
  const common::範圍語法 q = 廠商應付語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  auto t = [](Control& c, double size = 11) -> Control& { return 帳表字型(c, size); };
  const QString k金額 = QStringLiteral("#,##0");
  auto g = addGroup(QStringLiteral("廠商代號"));
  Section& h = g.header;
  h.height = 2280;
  h.repeatOnEveryPage = true;
  Control* 公司名稱 = &帳表字型(h.addField("txt公司名稱", {90, 0, 10710, 540}), 20, QStringLiteral("標楷體")).center();
  帳表字型(h.addLabel("Label1", title, {3960, 540, 2970, 540}), 18, QStringLiteral("標楷體")).center();
  t(h.addLabel("Label2", "廠商名稱：", {90, 1425, 1170, 300}));
  Control* 廠商 = &帳表字型(h.addField("fld廠商簡稱", {1260, 1425, 5310, 300}));
  t(h.addLabel("Label3", "印表日期：", {8370, 1425, 1260, 300}));
  Control* 印表日期 = &t(h.addField("txt印表日期", {9630, 1425, 1170, 300}));
  h.addField("txt廠商代號", {6660, 1425, 900, 300}, "廠商代號").hide();
  h.addField("txt廠商簡稱", {7560, 1425, 720, 300}, "廠商簡稱").hide();
  h.addLine("Line1", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);
  common::標題列(h, {{"單　號", 90, 1080}, {"日　期", 1215, 945}, {"內　　　　　　　　　容", 2160, 5220},
                     {"數  量", 7380, 945}, {"單位", 8370, 540}, {"單  價", 8955, 900}, {"金  額", 9900, 900}},
                 1905, 2265, 11);
  // The lines at 10 points: a date, a quantity or a price of nine characters
  // prints whole in its column (900 twips, a little more at a printer's
  // resolution: the date's and the quantity's columns take in the gap beside
  // them). The date and the name after it stand 0.75 points inside their
  // columns, so that a date that fills its column keeps 1.5 points from the name.
  Section& d = detail();
  d.height = 465;
  t(d.addField("txt入庫單號", {90, 75, 1080, 360}, "入庫單號"), 10).center();
  t(d.addField("txt日期", {1230, 75, 915, 360}, "日期"), 10).setFormat("###/##/##").center();
  t(d.addField("txt材料名稱", {2175, 75, 5190, 360}, "材料名稱"), 10);
  Control* 數量 = &t(d.addField("txt數量", {7380, 75, 945, 360}, "數量"), 10).right();
  t(d.addField("txt單位", {8370, 75, 540, 360}, "單位"), 10);
  Control* 單價 = &t(d.addField("txt單價", {8955, 75, 900, 360}, "單價"), 10).right();
  t(d.addField("txt小計", {9900, 75, 900, 360}, "小計"), 10).setFormat(k金額).right();
  d.addLine("Line2", {90, 450, 10800, 450});
  Section& f = g.footer;
  f.height = 600;
  f.newPage = report::NewPage::After;
  // Captions of five characters at 12 points take 1260.
  t(f.addLabel("Label20", "合　　計：", {90, 90, 1260, 360}), 12);
  Control* 合計 = &t(f.addField("txt合計", {1350, 90, 1620, 360}), 12).right();
  t(f.addLabel("Label21", "稅　　額：", {3510, 90, 1260, 360}), 12);
  Control* 稅額 = &t(f.addField("txt稅額", {4770, 90, 1620, 360}), 12).right();
  t(f.addLabel("Label22", "總　　計：", {6930, 90, 1260, 360}), 12);
  Control* 總計 = &t(f.addField("txt總計", {8190, 90, 1620, 360}), 12).right();
  總計->setBold();
  f.addField("txt發票稅率", {9900, 90, 900, 360}, "發票稅率").hide();
  f.addLine("Line3", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);

  struct 累計 {
    double 合計 = 0;
    double 稅率 = 0;
  };
  auto s = std::make_shared<累計>();
  onReportStart = [this, s] {
    page.orientation = report::Orientation::Portrait;
    page.setMargins(400, 400, 200, 1000);
    *s = 累計{};
  };
  h.onFormat = [this, 公司名稱, 廠商, 印表日期] {
    廠商->text = value(QStringLiteral("廠商代號")).trimmed() + QStringLiteral("　") + value(QStringLiteral("廠商簡稱")).trimmed();
    公司名稱->text = g公司名稱;
    印表日期->text = 取得今日日期斜線();
  };
  d.onFormat = [this, s, 數量, 單價] {
    數量->text = 格式化數字(value(QStringLiteral("數量")).trimmed());
    單價->text = 格式化數字(value(QStringLiteral("單價")).trimmed());
    s->合計 += db::val(value(QStringLiteral("小計")).trimmed());
    s->稅率 = db::val(value(QStringLiteral("發票稅率")).trimmed());
  };
  f.onFormat = [s, 合計, 稅額, 總計] {
    const double tax = ::稅額(s->合計, s->稅率);
    合計->text = common::帳表金額(s->合計);
    稅額->text = common::帳表金額(tax);
    總計->text = common::帳表金額(四捨五入(s->合計, 0) + tax);
    *s = 累計{};
  };
}

// ---- Monthly payments ------------------------------------------------------------------------------------

rpt每月付款總表::rpt每月付款總表() {
  page.printWidth = 10785;
  common::建立每月總表(*this, {.標題 = QStringLiteral("每月付款總表"),
                              .年月標題 = QStringLiteral("付款年月："),
                              .標題框 = {4050, 540, 2700, 540},
                              .選取 = 每月付款語法(),
                              .欄 = {{"廠　商", "廠商代號", 90, 1170, false, Align::Left, 2700},
                                     {nullptr, "廠商簡稱", 1260, 1530, false, Align::Left},
                                     {"聯  絡  電  話", "電話1", 2835, 2250, false, Align::Left},
                                     {"聯  絡  人", "聯絡人", 5130, 1755, false, Align::Left},
                                     {"合　　計", "合計", 6930, 1260, true, Align::Right},
                                     {"稅　額", "稅額", 8235, 1170, true, Align::Right},
                                     {"總　　計", "總計", 9450, 1260, true, Align::Right}},
                              .合計左寬 = {6930, 1260, 8235, 1170, 9450, 1260},
                              .頁次左 = 9540,
                              .線右 = 10710});
}

// ---- Billing months by state -------------------------------------------------------------------------------

rpt應付帳齡分析::rpt應付帳齡分析() {
  common::建立帳齡分析表(*this, {.標題 = QStringLiteral("應付帳齡分析表"),
                                .對象 = QStringLiteral("廠商"),
                                .收付 = QStringLiteral("付"),
                                .月標題 = QStringLiteral("付款月"),
                                .對象標題 = QStringLiteral("廠　　商"),
                                .狀態名 = QStringLiteral("lbl付款")});
}

QN_REGISTER_LAYOUT(rpt應付票據明細);
QN_REGISTER_LAYOUT(rpt廠商應付明細);
QN_REGISTER_LAYOUT(rpt每月付款總表);
QN_REGISTER_LAYOUT(rpt應付帳齡分析);
}  // namespace qn::payables
