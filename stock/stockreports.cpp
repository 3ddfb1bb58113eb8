// The layouts of the stock list and of the two movement lists.
#include "stock/stockreports.h"

#include "core/general.h"
#include "core/globals.h"
#include "stock/materialstore.h"
#include "platform/report/layouts.h"

namespace qn::stock {

using qn::common::名冊版面;
using qn::common::名冊欄;

// ── The stock list ──

名冊版面 rpt物料名冊資料表::版面() {
  // Boxes are {left, top, width, height} in twips. The printed span runs from 90 to 10800, so the
  // title is centred on 5445: 4230 plus half of 2430.
  名冊版面 v;
  v.報表標題 = QStringLiteral("物料庫存表");
  v.表格 = QStringLiteral("物料資料");
  v.代號欄 = QStringLiteral("物料代號");
  v.列印寬度 = 10800;
  v.字級 = 12;
  v.頁首高 = 2175;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {4230, 540, 2430, 540};
  v.頁次標籤 = {8460, 990, 1260, 360};
  v.頁次 = {9720, 990, 1080, 360};
  v.印表日期標籤 = {8460, 1350, 1260, 360};
  v.印表日期 = {9720, 1350, 1080, 360};
  v.標籤置中 = true;
  v.點線頂 = 1710;
  v.線左 = 90, v.線右 = 10800;
  v.首欄標題頂 = v.欄標題頂 = 1800;
  v.欄標題高 = 360;
  v.底線頂 = 2160;
  // Each column but the last ends short of the next one's left edge, and the last ends on the
  // right margin: 1935 + 4635 = 6570 before 6660, and 9630 + 1170 = 10800. Widening one means
  // moving those after it.
  v.欄 = {
      // A code of fifteen characters prints whole.
      {.標題 = "物料代號", .左 = 90, .寬 = 1800, .欄位 = "物料代號", .單行 = true},
      {.標題 = "物　　　　料　　　　名　　　　稱", .左 = 1935, .寬 = 4635, .欄位 = "物料名稱"},
      {.標題 = "上 光  種 類", .左 = 6660, .寬 = 1620, .欄位 = "上光種類"},
      {.標題 = "寬　度", .左 = 8370, .寬 = 1170, .欄位 = "寬度"},
      {.標題 = "庫   存", .左 = 9630, .寬 = 1170, .欄位 = "庫存"},
  };
  v.明細高 = 465;
  v.明細線頂 = 450;
  v.合計高 = 480;
  v.合計標籤 = {90, 45, 1260, 360};
  v.筆數 = {1350, 45, 720, 360};
  v.件 = {2070, 45, 540, 360};
  v.合計線 = QLine(90, 450, 10800, 450);
  return v;
}

rpt物料名冊資料表::rpt物料名冊資料表() : 名冊報表(版面()) {
  const 名冊版面 v = 版面();
  const qn::common::範圍語法 q = 物料庫存表語法(g列印起, g列印迄, g報表選項, g庫存過濾);
  setDataSource(g連線字串 + ";", q.sql, q.params);

  // The code range goes into the free left part of the print date's row, at top 1350. Its four
  // boxes touch: 90 + 1800 = 1890, then 3420, then 3690, ending at 7200, short of the date caption
  // at 8460.
  report::Section& h = group(1).header;
  h.control(v.頁次標籤名).text = QStringLiteral("頁　　次：");
  h.addLabel(QStringLiteral("Label13"), QStringLiteral("物料代號起迄："), {90, 1350, 1800, 360})
      .setFont(QStringLiteral("新細明體"), 12)
      .center();
  h.addField(QStringLiteral("txt代號1"), {1890, 1350, 1530, 360}).setFont(QStringLiteral("新細明體"), 12).text = g列印起;
  h.addLabel(QStringLiteral("Label14"), QStringLiteral("～"), {3420, 1350, 270, 360})
      .setFont(QStringLiteral("新細明體"), 12)
      .center();
  h.addField(QStringLiteral("txt代號2"), {3690, 1350, 3510, 360}).setFont(QStringLiteral("新細明體"), 12).text =
      印表代號迄(g列印迄);

  report::Section& d = detail();
  d.control(QStringLiteral("txt寬度")).right();
  report::Control& 庫存 = d.control(QStringLiteral("txt庫存")).right();
  // The balance with digit grouping and its own decimals.
  auto counted = d.onFormat;
  // Assigning onFormat replaces the handler the section already had, so that one is copied and run
  // first. The capture of 庫存 refers to the control itself, not to the local name, and stays usable
  // after the constructor returns.
  d.onFormat = [counted, &庫存] {
    if (counted) counted();
    庫存.text = 格式化數字(庫存.text);
  };
}

// ── The movement lists ──

名冊版面 物料異動報表::版面(const 異動種類& 種類) {
  const bool 入庫 = 種類.方向 > 0;
  // The preset fills the layout first and the assignments below override it, so none of them may
  // move above this line.
  名冊版面 v = qn::common::十二點清單(90);
  v.報表標題 = QStringLiteral("物料%1報表").arg(種類.名稱);
  v.表格 = 種類.表格;
  v.代號欄 = 種類.代號欄;
  v.列印寬度 = 入庫 ? 10860 : 10920;
  v.字級 = 入庫 ? 11 : 10;
  const int 高 = 入庫 ? 360 : 270;
  const int 日期頂 = 入庫 ? 1425 : 1485;
  v.頁首高 = 入庫 ? 2280 : 2220;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {4140, 540, 2610, 540};
  // A caption of five characters and its colon, whole at the list's size.
  const int 標籤寬 = 入庫 ? 1170 : 1080;
  // For receipts the date follows its caption at 90 + 1170 = 1260, and the page caption runs from
  // 8910 to 10080, where the number takes the last 720 up to 10800.
  v.印表日期標籤 = {90, 日期頂, 標籤寬, 高};
  v.印表日期 = {90 + 標籤寬, 日期頂, 1530, 高};
  v.頁次標籤 = {10080 - 標籤寬, 日期頂, 標籤寬, 高};
  v.頁次 = {10080, 日期頂, 720, 高};
  v.標籤置中 = false;
  v.欄標題高 = 高;
  v.底線頂 = 1905 + 高;
  const QString 代號 = 種類.代號欄, 數量 = 種類.數量欄;
  if (入庫) {
    v.欄 = {
        {.標題 = 代號, .左 = 90, .寬 = 1080, .欄位 = 代號, .置中 = true, .單行 = true},
        {.標題 = "日　期", .左 = 1215, .寬 = 990, .欄位 = "日期", .置中 = true, .單行 = true},
        {.標題 = "物  料  代  號", .左 = 2250, .寬 = 1665, .欄位 = "物料代號", .單行 = true},
        {.標題 = "物　　料　　名　　稱", .左 = 3960, .寬 = 3465, .欄位 = "物料名稱"},
        {.標題 = "上光種類", .左 = 7470, .寬 = 1260, .欄位 = "上光種類"},
        {.標題 = "寬  度", .左 = 8775, .寬 = 990, .欄位 = "寬度"},
        {.標題 = 數量, .左 = 9810, .寬 = 990, .欄位 = 數量},
    };
  } else {
    // The order number makes an eighth column, so the seven shared with the receipts are narrower
    // here. The sum still ends on the margin: 9765 + 1035 = 10800.
    v.欄 = {
        // A number and a date of nine characters take a little over 900
        // twips at a printer's resolution: their columns take in the gaps.
        {.標題 = 代號, .左 = 90, .寬 = 945, .欄位 = 代號, .置中 = true, .單行 = true},
        {.標題 = "日  期", .左 = 1035, .寬 = 945, .欄位 = "日期", .置中 = true, .單行 = true},
        {.標題 = "物  料  代  號", .左 = 1980, .寬 = 1530, .欄位 = "物料代號", .單行 = true},
        {.標題 = "物　　料　　名　　稱", .左 = 3555, .寬 = 3060, .欄位 = "物料名稱"},
        {.標題 = "上光種類", .左 = 6660, .寬 = 1170, .欄位 = "上光種類"},
        {.標題 = "寬   度", .左 = 7875, .寬 = 900, .欄位 = "寬度"},
        {.標題 = 數量, .左 = 8820, .寬 = 900, .欄位 = 數量},
        {.標題 = "訂單單號", .左 = 9765, .寬 = 1035, .欄位 = "訂單單號", .置中 = true, .單行 = true},
    };
  }
  v.明細高 = 入庫 ? 465 : 420;
  v.明細線頂 = 入庫 ? 450 : 405;
  v.合計高 = 入庫 ? 570 : 495;
  v.合計標籤 = {90, 90, 標籤寬, 高};
  v.筆數 = {90 + 標籤寬, 90, 630, 高};
  v.件 = {720 + 標籤寬, 90, 360, 高};
  v.合計線 = QLine(90, 入庫 ? 540 : 450, 10800, 入庫 ? 540 : 450);
  return v;
}

// 版面 is static, so it can be called here before the base exists.
物料異動報表::物料異動報表(const 異動種類& 種類) : 名冊報表(版面(種類)) {
  report::Section& d = detail();
  d.control(QStringLiteral("txt日期")).setFormat(QStringLiteral("###/##/##"));
  d.control(QStringLiteral("txt寬度")).right();
  // Controls are found as "txt" plus the field name, so the quantity's name has to follow the
  // kind.
  d.control(QStringLiteral("txt") + 種類.數量欄).right();
}

QN_REGISTER_LAYOUT(rpt物料名冊資料表);
QN_REGISTER_LAYOUT(rpt物料入庫報表);
QN_REGISTER_LAYOUT(rpt物料出庫報表);
}  // namespace qn::stock
