/*
 * Assembles the customer master window from descriptions: a table of fields, a settings block, the
 * query options and a print panel. The base class receives the settings with the field table; the
 * constructor then binds the edit boxes to the window's members, attaches the Enter behaviour to
 * two of them and adds the query and print panels. That order matters, since each step uses
 * pointers set by an earlier one. The remaining method fills a code list in the style of the
 * search option chosen in the query panel.
 */
#include "customers/customerwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerreports.h"
#include "customers/customerstore.h"
#include "schema/references.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace qn::customers {

using qn::common::QueryPanel;

namespace {

using qn::common::存值;
using qn::common::寫入;
using qn::common::欄位;
using qn::common::綁定成員;

// Left edges of the three columns of boxes. Widths are fitted to them: the full name, 1560 + 6495,
// ends at 8055, just where the second column's 5580 + 2475 does, and the long address boxes end at
// 1560 + 9855 = 11415, level with 統一編號 at 9540 + 1875.
constexpr int c1 = 1560, c2 = 5580, c3 = 9540;

// The record panel, row by row and in tab order. 全紙價格 is never shown: a
// stored price is carried through every save. EMAIL is not the window's: it
// keeps its stored value.
const QList<欄位> k欄位 = {
    {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶代號:", .列 = 0, .左 = c1, .寬 = 1335,
     .規則 = 代號規則(10), .必填 = true, .查詢 = {1, 1300}, .綁定 = 綁定成員(&frm客戶管理系統::txt客戶代號)},
    {.欄名 = "客戶簡稱", .名稱 = "txt客戶簡稱", .標題 = "客戶簡稱:", .列 = 0, .左 = c2, .寬 = 2475,
     .規則 = 文字規則(20), .必填 = true, .查詢 = {2, 1300}, .綁定 = 綁定成員(&frm客戶管理系統::txt客戶簡稱)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 0, .左 = c3, .寬 = 975, .規則 = 日期規則(),
     .預設今日 = true, .綁定 = 綁定成員(&frm客戶管理系統::txt建檔日期)},
    {.欄名 = "客戶全銜", .名稱 = "txt客戶全銜", .標題 = "客戶全銜:", .列 = 1, .左 = c1, .寬 = 6495,
     .規則 = 文字規則(50), .必填 = true, .綁定 = 綁定成員(&frm客戶管理系統::txt客戶全銜)},
    {.欄名 = "收款方式", .名稱 = "txt收款方式", .標題 = "收款方式:", .列 = 1, .左 = c3, .寬 = 1935, .規則 = 文字規則(15),
     .綁定 = 綁定成員(&frm客戶管理系統::txt收款方式)},
    {.欄名 = "負責人", .名稱 = "txt負責人", .標題 = "負  責  人:", .列 = 2, .左 = c1, .寬 = 2475, .規則 = 文字規則(20),
     .綁定 = 綁定成員(&frm客戶管理系統::txt負責人)},
    {.欄名 = "聯絡人", .名稱 = "txt聯絡人", .標題 = "聯  絡  人:", .列 = 2, .左 = c2, .寬 = 2475, .規則 = 文字規則(20),
     .查詢 = {3, 1200}, .綁定 = 綁定成員(&frm客戶管理系統::txt聯絡人)},
    {.欄名 = "發票稅率", .名稱 = "txt發票稅率", .標題 = "發票稅率:", .列 = 2, .左 = c3, .寬 = 495, .規則 = 數字規則(4),
     .值 = 存值::數值, .靠右 = true, .單位 = "%", .預設 = "5", .綁定 = 綁定成員(&frm客戶管理系統::txt發票稅率)},
    {.欄名 = "電話1", .名稱 = "txt電話1", .標題 = "電話 (一):", .列 = 3, .左 = c1, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {4, 1600, "聯絡電話"}, .綁定 = 綁定成員(&frm客戶管理系統::txt電話1)},
    {.欄名 = "電話2", .名稱 = "txt電話2", .標題 = "電話 (二):", .列 = 3, .左 = c2, .寬 = 2475, .規則 = 文字規則(19),
     .綁定 = 綁定成員(&frm客戶管理系統::txt電話2)},
    {.欄名 = "結帳日", .名稱 = "txt結帳日", .標題 = "結  帳  日:", .列 = 3, .左 = c3, .寬 = 495, .規則 = 數字規則(2),
     .預設 = "31", .綁定 = 綁定成員(&frm客戶管理系統::txt結帳日)},
    {.欄名 = "行動電話", .名稱 = "txt行動電話", .標題 = "行動電話:", .列 = 4, .左 = c1, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {6, 1500}, .綁定 = 綁定成員(&frm客戶管理系統::txt行動電話)},
    {.欄名 = "傳真號碼", .名稱 = "txt傳真號碼", .標題 = "傳真號碼:", .列 = 4, .左 = c2, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {5, 1600}, .綁定 = 綁定成員(&frm客戶管理系統::txt傳真號碼)},
    {.欄名 = "統一編號", .名稱 = "txt統一編號", .標題 = "統一編號:", .列 = 4, .左 = c3, .寬 = 1875, .規則 = 文字規則(14),
     .查詢 = {7, 1400}, .綁定 = 綁定成員(&frm客戶管理系統::txt統一編號)},
    {.欄名 = "通訊地址", .名稱 = "txt通訊地址", .標題 = "通訊地址:", .列 = 5, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt通訊地址)},
    {.欄名 = "送貨地址1", .名稱 = "txt送貨地址1", .標題 = "送貨地址1:", .列 = 6, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt送貨地址1)},
    {.欄名 = "送貨地址2", .名稱 = "txt送貨地址2", .標題 = "送貨地址2:", .列 = 7, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt送貨地址2)},
    {.欄名 = "送貨地址3", .名稱 = "txt送貨地址3", .標題 = "送貨地址3:", .列 = 8, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt送貨地址3)},
    {.欄名 = "發票抬頭", .名稱 = "txt發票抬頭", .標題 = "發票抬頭:", .列 = 9, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt發票抬頭)},
    {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 10, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm客戶管理系統::txt備註)},
    {.欄名 = "版費", .名稱 = "txt版費", .標題 = "版　　費:", .列 = 11, .左 = c1, .寬 = 1335, .規則 = 金額規則(10),
     .值 = 存值::金額, .靠右 = true, .單位 = "元", .綁定 = 綁定成員(&frm客戶管理系統::txt版費)},
    {.欄名 = "全紙價格", .名稱 = "txt全紙價格", .標題 = "全紙價格:", .列 = 11, .左 = c2, .寬 = 1335, .規則 = 金額規則(10),
     .值 = 存值::金額, .隱藏 = true, .靠右 = true, .單位 = "元／令", .綁定 = 綁定成員(&frm客戶管理系統::txt全紙價格)},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("客戶管理系統");
  s.table = QStringLiteral("客戶資料");
  s.keyColumn = QStringLiteral("客戶代號");
  s.highestKeyTitle = QStringLiteral("取得所有客戶代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得客戶代號流水號錯誤");
  // The same ten as 代號規則(10) on the code box and the limit of the customer range in the report
  // criteria; change them together.
  s.keyLength = 10;
  // Passed as an address, so what counts is the global's value when the window reads it, not when
  // these settings are built.
  s.openingKey = &g開啟客戶代號;
  s.fields = k欄位;
  // Only the address is stored, so the entry returned must outlive the windows that use it.
  s.references = &qn::schema::主檔(QStringLiteral("客戶資料"));
  s.deleteRefusal = QStringLiteral("因為此筆客戶資料包含相關其它資料紀錄, 故無法刪除紀錄!");
  return s;
}

}  // namespace

frm客戶管理系統::frm客戶管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm客戶管理系統");
  // Sets the txt members from the field table's bindings. It has to come before the lines below,
  // which use those members as pointers.
  fields()->綁定(this);

  // Enter fills an empty full name from the short name, an empty first
  // delivery address from the mailing address, before moving on.
  欄位規則 shortName = 文字規則(20);
  // With the full name empty, a short name of 大明 gives 大明有限公司. Blanks alone count as empty; a full
  // name holding anything else is left as it is. The result is true whether or not something was
  // filled in.
  shortName.按下Enter = [this] {
    if (txt客戶全銜->text().trimmed().isEmpty()) txt客戶全銜->setText(txt客戶簡稱->text() + QStringLiteral("有限公司"));
    return true;
  };
  // This rule repeats the length of 20 from the box's row in k欄位, as the address rule below
  // repeats its 80; a new length must be entered in both places.
  設定欄位行為(txt客戶簡稱, shortName);
  欄位規則 address = 文字規則(80);
  // Copies into the first delivery address only. Once that box holds text, a later change of the
  // mailing address no longer reaches it.
  address.按下Enter = [this] {
    if (txt送貨地址1->text().trimmed().isEmpty()) txt送貨地址1->setText(txt通訊地址->text());
    return true;
  };
  設定欄位行為(txt通訊地址, address);

  設定查詢(客戶查詢規格());
  // Another name for the query panel's own combo box, not a second list. It is read from the
  // panel, so the query has to be set up first.
  cbo客戶代號 = pic查詢明細表->cbo代號清單;
  // The pointer is kept in a member because 列印客戶報表 starts printing through it.
  列印面板_客戶 = new qn::common::RecordPrintPanel(客戶列印設定());
  設定列印面板(列印面板_客戶);
  resize(qn::core::twips(12200), qn::core::twips(8700));
}

int frm客戶管理系統::取得所有客戶代號資料(QComboBox* list) {
  // The search option chosen decides the style: the short-name option lists names, and the others,
  // including typed ones such as phone or address, fall back to codes. If the chosen index lies
  // outside the options, value() returns a default entry instead of failing.
  const QueryPanel::Input style = pic查詢明細表->spec().options.value(pic查詢明細表->選取條件()).input;
  return pic查詢明細表->取得所有代號資料(list, style == QueryPanel::Input::NameList ? style : QueryPanel::Input::CodeList);
}

}  // namespace qn::customers
