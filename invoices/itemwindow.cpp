/*
 * Keeps the item master in a record window driven mostly by tables. The field table describes each
 * box with its input rule, position and query column, and the settings hand it to the base window.
 * The constructor binds the boxes, then gives the base its query and print panel, whose one report
 * is built from a second table of column positions.
 */
#include "invoices/itemwindow.h"

#include <QLineEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "invoices/invoicestore.h"
#include "platform/base/units.h"
#include "schema/references.h"
#include "platform/report/layouts.h"

namespace qn::invoices {

using qn::common::存值;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

// Shared by the input rule of the code box, the key settings and the query, so the three cannot
// drift apart. The roster does not follow it: its font size is fitted to 20 characters.
constexpr int k代號長度 = 20;

// The bindings are pointers to members, not to boxes, so this one constant table serves any
// instance of the window. The members themselves are set only when 綁定(this) runs in the
// constructor.
const QList<欄位> k欄位 = {
    {.欄名 = "品名代號", .名稱 = "txt品名代號", .標題 = "品名代號:", .列 = 0, .左 = 1560, .寬 = 2400,
     .規則 = 代號規則(k代號長度), .必填 = true, .查詢 = {1, 2000}, .綁定 = 綁定成員(&frm品名基本資料::txt品名代號)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 1, .左 = 1560, .寬 = 975,
     .規則 = 日期規則(), .預設今日 = true, .查詢 = {2, 1200}, .綁定 = 綁定成員(&frm品名基本資料::txt建檔日期)},
    {.欄名 = "發票品名", .名稱 = "txt發票品名", .標題 = "發票品名:", .列 = 2, .左 = 1560, .寬 = 6000,
     .規則 = 文字規則(50), .必填 = true, .查詢 = {3, 5500}, .綁定 = 綁定成員(&frm品名基本資料::txt發票品名)},
    {.欄名 = "單價", .名稱 = "txt單價", .標題 = "單　　價:", .列 = 3, .左 = 1560, .寬 = 1335, .規則 = 金額規則(10),
     .值 = 存值::金額, .靠右 = true, .查詢 = {4, 1200}, .綁定 = 綁定成員(&frm品名基本資料::txt單價)},
    {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 4, .左 = 1560, .寬 = 6000, .規則 = 文字規則(50),
     .查詢 = {5, 0}, .綁定 = 綁定成員(&frm品名基本資料::txt備註)},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("品名基本資料");
  s.table = QStringLiteral("品名資料");
  s.keyColumn = QStringLiteral("品名代號");
  s.highestKeyTitle = QStringLiteral("取得所有品名代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得品名代號流水號錯誤");
  s.keyLength = k代號長度;
  s.fields = k欄位;
  // Only the address is stored, so the object that 主檔 returns must outlive these settings.
  s.references = &qn::schema::主檔(QStringLiteral("品名資料"));
  return s;
}

qn::common::名冊版面 品名名冊() {
  // Starts from the twelve-point list layout; whatever is not assigned below keeps the value from
  // there.
  qn::common::名冊版面 v = qn::common::十二點清單(180);
  v.報表標題 = QStringLiteral("品名名冊資料表");
  v.表格 = QStringLiteral("品名資料");
  v.代號欄 = QStringLiteral("品名代號");
  v.列印寬度 = 10830;
  v.公司名稱 = {180, 0, 10620, 540};
  v.標題 = {3960, 540, 3060, 540};
  v.印表日期標籤 = {180, 1425, 1350, 360};
  v.印表日期 = {1530, 1425, 1170, 360};
  v.頁次標籤 = {8730, 1425, 1350, 360};
  v.頁次 = {10080, 1425, 720, 360};
  // Each column starts 90 after the end of the one before: 180 + 2160 = 2340, and the date starts
  // at 2430. The last ends at 9360 + 1440 = 10800, where the total line also ends, just inside the
  // print width of 10830. Widening one column means moving those after it.
  v.欄 = {
      {.標題 = "品   名   代   號", .左 = 180, .寬 = 2160, .欄位 = "品名代號", .置中 = false, .標題名 = "Label2"},
      {.標題 = "建檔日期", .左 = 2430, .寬 = 1170, .欄位 = "建檔日期", .置中 = true, .標題名 = "Label3"},
      {.標題 = "發　　　　　票　　　　　品　　　　　名", .左 = 3690, .寬 = 5580, .欄位 = "發票品名", .置中 = false, .標題名 = "Label4"},
      {.標題 = "單　　價", .左 = 9360, .寬 = 1440, .欄位 = "單價", .置中 = false, .標題名 = "Label5"},
  };
  v.合計高 = 495;
  v.合計線 = {180, 450, 10800, 450};
  return v;
}

}  // namespace

frm品名基本資料::frm品名基本資料(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName(QStringLiteral("frm品名基本資料"));
  fields()->綁定(this);
  設定查詢(品名查詢規格(k代號長度));
  列印面板_品名 = new qn::common::RecordPrintPanel(
      {.table = QStringLiteral("品名資料"),
       .keyColumn = QStringLiteral("品名代號"),
       .reports = {{QStringLiteral("品名名冊資料表"), [] { return std::make_unique<rpt品名名冊資料表>(); }}}});
  設定列印面板(列印面板_品名);
  // Wide enough for every key of the record toolbar.
  resize(qn::core::twips(10800), qn::core::twips(6300));
}

void frm品名基本資料::新增資料() {
  重設查詢();
  RecordWindow::新增資料();
}

void frm品名基本資料::修改資料() {
  重設查詢();
  RecordWindow::修改資料();
}

// The base builds the controls from the column table first; the body then finds them as "txt" plus
// the column's 欄位. Renaming a column there means renaming it here too.
rpt品名名冊資料表::rpt品名名冊資料表() : 名冊報表(品名名冊()) {
  // A code of its full 20 characters stays inside its column in the stand-in
  // font at 10.75 points (12 would run into the date).
  detail().control(QStringLiteral("txt品名代號")).setFont(QStringLiteral("新細明體"), 10.75);
  detail().control(QStringLiteral("txt建檔日期")).setFormat(QStringLiteral("###/##/##"));
  detail().control(QStringLiteral("txt單價")).setFormat(QStringLiteral("#,##0.00")).right();
}


QN_REGISTER_LAYOUT(rpt品名名冊資料表);
}  // namespace qn::invoices
