/*
 * Sets up the staff record window from data: k欄位 describes each box with its column, place, input
 * rule and member pointer, and the two settings functions name the table, its key and the printed
 * list. The constructor hands these to the base window, binds the boxes to the public members,
 * then installs the query and print panels. Loading, saving and deleting run in the base class, so
 * a new column mostly means a new row in k欄位 and a new member in the class.
 */
#include "vendors/staffwindow.h"

#include <QLineEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "vendors/panel.h"
#include "vendors/reports.h"
#include "schema/references.h"
#include "vendors/vendorstore.h"

namespace qn::vendors {


namespace {

using qn::common::欄位;
using qn::common::綁定成員;
// Left edges of the three columns of boxes. A box of width 9855 starting at c1 ends at 1560 + 9855
// = 11415, which stays inside the window width of 12200 set in the constructor.
constexpr int c1 = 1560, c2 = 5580, c3 = 9540;

// The record panel, row by row and in tab order.
const QList<欄位> k欄位 = {
    {.欄名 = "司機代號", .名稱 = "txt司機代號", .標題 = "司機代號:", .列 = 0, .左 = c1, .寬 = 1335,
     .規則 = 代號規則(10), .必填 = true, .查詢 = {1, 1200}, .綁定 = 綁定成員(&frm司機管理系統::txt司機代號)},
    {.欄名 = "司機名稱", .名稱 = "txt司機名稱", .標題 = "司機名稱:", .列 = 0, .左 = c2, .寬 = 2475,
     .規則 = 文字規則(10), .必填 = true, .查詢 = {2, 1400}, .綁定 = 綁定成員(&frm司機管理系統::txt司機名稱)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 0, .左 = c3, .寬 = 975, .規則 = 日期規則(),
     .預設今日 = true, .綁定 = 綁定成員(&frm司機管理系統::txt建檔日期)},
    {.欄名 = "身份證字號", .名稱 = "txt身份證字號", .標題 = "身份證號:", .列 = 1, .左 = c1, .寬 = 2475,
     .規則 = 代號規則(20), .查詢 = {3, 1500}, .綁定 = 綁定成員(&frm司機管理系統::txt身份證字號)},
    {.欄名 = "車號", .名稱 = "txt車號", .標題 = "車　　號:", .列 = 1, .左 = c2, .寬 = 1335, .規則 = 代號規則(10),
     .查詢 = {4, 1200}, .綁定 = 綁定成員(&frm司機管理系統::txt車號)},
    {.欄名 = "噸位", .名稱 = "txt噸位", .標題 = "噸　　位:", .列 = 1, .左 = c3, .寬 = 975, .規則 = 文字規則(10),
     .查詢 = {5, 1100}, .綁定 = 綁定成員(&frm司機管理系統::txt噸位)},
    {.欄名 = "聯絡電話", .名稱 = "txt聯絡電話", .標題 = "聯絡電話:", .列 = 2, .左 = c1, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {6, 1800}, .綁定 = 綁定成員(&frm司機管理系統::txt聯絡電話)},
    {.欄名 = "行動電話", .名稱 = "txt行動電話", .標題 = "行動電話:", .列 = 2, .左 = c2, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {7, 1700}, .綁定 = 綁定成員(&frm司機管理系統::txt行動電話)},
    {.欄名 = "通訊地址", .名稱 = "txt通訊地址", .標題 = "通訊地址:", .列 = 3, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm司機管理系統::txt通訊地址)},
    {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 4, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm司機管理系統::txt備註)},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("司機管理系統");
  s.table = QStringLiteral("司機資料");
  s.keyColumn = QStringLiteral("司機代號");
  s.highestKeyTitle = QStringLiteral("取得所有司機代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得司機代號流水號錯誤");
  // Equals the limit in 代號規則(10) of txt司機代號; change the two together, or proposed and typed codes
  // follow different lengths.
  s.keyLength = 10;
  s.functionKeys = false;
  s.refuseKeysAtByteLimit = true;
  s.fields = k欄位;
  // Only the address is stored, so the schema entry has to outlive the window.
  s.references = &qn::schema::主檔(QStringLiteral("司機資料"));
  s.deleteRefusal = QStringLiteral("因為此筆司機資料包含相關其它資料紀錄, 故無法刪除紀錄!");
  return s;
}

qn::common::RecordPrintPanel::Settings printSettings() {
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("司機資料");
  p.keyColumn = QStringLiteral("司機代號");
  p.reports = {{QStringLiteral("司機名冊資料表"), [] { return std::make_unique<rpt司機名冊資料表>(); }}};
  return p;
}

}  // namespace

frm司機管理系統::frm司機管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm司機管理系統");
  設定工具列文字(*this);
  // Gives the txt members their boxes through the member pointers in k欄位. The header leaves them
  // without a value, so nothing may use them before this call.
  fields()->綁定(this);
  設定查詢(司機查詢規格());
  // A second pointer to the query panel's own list, not a separate box.
  cbo司機代號 = pic查詢明細表->cbo代號清單;
  裝設列印面板(*this, new qn::common::RecordPrintPanel(printSettings()));
  resize(qn::core::twips(12200), qn::core::twips(6000));
}

// The unchecked cast holds because the constructor installs a RecordPrintPanel; installing another
// panel type there means changing this line too.
void frm司機管理系統::列印司機報表() { static_cast<qn::common::RecordPrintPanel*>(列印面板())->列印資料(); }

}  // namespace qn::vendors
