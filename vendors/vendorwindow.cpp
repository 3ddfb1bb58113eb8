/*
 * Sets up the vendor record window from the table k欄位 and adds what the table cannot express. The
 * base class loads, saves and deletes; this class supplies the settings and overrides three steps:
 * the check before saving, the defaults of a new record and the query. Its own behaviour is two
 * Enter handlers that fill empty boxes, a second kind list for the query panel, and an upper limit
 * on 月數. The constructor binds the boxes first, since the handlers need them.
 */
#include "vendors/vendorwindow.h"

#include <QComboBox>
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

using qn::common::存值;
using qn::common::欄位;
using qn::common::綁定成員;

// Has to stand above k欄位, which copies it during start-up: statics in one file are initialised
// from top to bottom. The words are also stored data. The look-up filters on 上游 and 下游, and the
// purchase-invoice list on 一般, so renaming one here means changing those statements and the saved
// rows.
const QStringList kKinds = {"上游", "下游", "一般"};
// Left edges of the three columns of boxes; the widest boxes run from c1 to 1560 + 9855 = 11415,
// within the window width of 12200.
constexpr int c1 = 1560, c2 = 5580, c3 = 9540;

// The record panel, row by row and in tab order. The kind box keeps its Tag
// "-1": clearing and unlocking the window pass it over; a stored kind
// outside the three is shown (and saved back) as it stands.
const QList<欄位> k欄位 = {
    {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .標題 = "廠商代號:", .列 = 0, .左 = c1, .寬 = 1335,
     .規則 = 代號規則(10), .必填 = true, .查詢 = {1, 1300}, .綁定 = 綁定成員(&frm廠商管理系統::txt廠商代號)},
    {.欄名 = "廠商簡稱", .名稱 = "txt廠商簡稱", .標題 = "廠商簡稱:", .列 = 0, .左 = c2, .寬 = 2475,
     .規則 = 文字規則(20), .必填 = true, .查詢 = {2, 1300}, .綁定 = 綁定成員(&frm廠商管理系統::txt廠商簡稱)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 0, .左 = c3, .寬 = 975, .規則 = 日期規則(),
     .預設今日 = true, .綁定 = 綁定成員(&frm廠商管理系統::txt建檔日期)},
    {.欄名 = "廠商全銜", .名稱 = "txt廠商全銜", .標題 = "廠商全銜:", .列 = 1, .左 = c1, .寬 = 6495,
     .規則 = 文字規則(50), .必填 = true, .綁定 = 綁定成員(&frm廠商管理系統::txt廠商全銜)},
    {.欄名 = "付款方式", .名稱 = "txt付款方式", .標題 = "付款方式:", .列 = 1, .左 = c3, .寬 = 1935, .規則 = 文字規則(15),
     .綁定 = 綁定成員(&frm廠商管理系統::txt付款方式)},
    {.欄名 = "負責人", .名稱 = "txt負責人", .標題 = "負  責  人:", .列 = 2, .左 = c1, .寬 = 2475, .規則 = 文字規則(20),
     .綁定 = 綁定成員(&frm廠商管理系統::txt負責人)},
    {.欄名 = "聯絡人", .名稱 = "txt聯絡人", .標題 = "聯  絡  人:", .列 = 2, .左 = c2, .寬 = 2475, .規則 = 文字規則(20),
     .查詢 = {3, 1200}, .綁定 = 綁定成員(&frm廠商管理系統::txt聯絡人)},
    {.欄名 = "發票稅率", .名稱 = "txt發票稅率", .標題 = "發票稅率:", .列 = 2, .左 = c3, .寬 = 495, .規則 = 數字規則(4),
     .值 = 存值::數值, .靠右 = true, .單位 = "%", .單位寬 = 300, .預設 = "5",
     .綁定 = 綁定成員(&frm廠商管理系統::txt發票稅率)},
    {.欄名 = "電話1", .名稱 = "txt電話1", .標題 = "電話 (一):", .列 = 3, .左 = c1, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {4, 1600, "聯絡電話"}, .綁定 = 綁定成員(&frm廠商管理系統::txt電話1)},
    {.欄名 = "電話2", .名稱 = "txt電話2", .標題 = "電話 (二):", .列 = 3, .左 = c2, .寬 = 2475, .規則 = 文字規則(19),
     .綁定 = 綁定成員(&frm廠商管理系統::txt電話2)},
    {.欄名 = "種類", .名稱 = "cbo種類", .標題 = "種　　類:", .列 = 3, .左 = c3, .寬 = 975,
     .種類 = qn::common::控制項::下拉, .選項 = kKinds, .保留 = true, .綁定 = 綁定成員(&frm廠商管理系統::cbo種類)},
    {.欄名 = "行動電話", .名稱 = "txt行動電話", .標題 = "行動電話:", .列 = 4, .左 = c1, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {6, 1500}, .綁定 = 綁定成員(&frm廠商管理系統::txt行動電話)},
    {.欄名 = "傳真號碼", .名稱 = "txt傳真號碼", .標題 = "傳真號碼:", .列 = 4, .左 = c2, .寬 = 2475, .規則 = 文字規則(19),
     .查詢 = {5, 1600}, .綁定 = 綁定成員(&frm廠商管理系統::txt傳真號碼)},
    {.欄名 = "統一編號", .名稱 = "txt統一編號", .標題 = "統一編號:", .列 = 4, .左 = c3, .寬 = 1875, .規則 = 文字規則(14),
     .查詢 = {7, 1400}, .綁定 = 綁定成員(&frm廠商管理系統::txt統一編號)},
    {.欄名 = "性質", .名稱 = "txt性質", .標題 = "性　　質:", .列 = 5, .左 = c1, .寬 = 2475, .規則 = 文字規則(20),
     .綁定 = 綁定成員(&frm廠商管理系統::txt性質)},
    {.欄名 = "月數", .名稱 = "txt月數", .標題 = "票據天數:", .列 = 5, .左 = c2, .寬 = 495, .規則 = 數字規則(1),
     .靠右 = true, .單位 = "個月", .單位寬 = 600, .綁定 = 綁定成員(&frm廠商管理系統::txt月數)},
    {.欄名 = "通訊地址", .名稱 = "txt通訊地址", .標題 = "通訊地址:", .列 = 6, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txt通訊地址)},
    {.欄名 = "送貨地址1", .名稱 = "txt送貨地址1", .標題 = "送貨地址1:", .列 = 7, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txt送貨地址1)},
    {.欄名 = "送貨地址2", .名稱 = "txt送貨地址2", .標題 = "送貨地址2:", .列 = 8, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txt送貨地址2)},
    {.欄名 = "送貨地址3", .名稱 = "txt送貨地址3", .標題 = "送貨地址3:", .列 = 9, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txt送貨地址3)},
    {.欄名 = "EMAIL", .名稱 = "txtEMAIL", .標題 = "E-MAIL  :", .列 = 10, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txtEMAIL)},
    {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 11, .左 = c1, .寬 = 9855, .規則 = 文字規則(80),
     .綁定 = 綁定成員(&frm廠商管理系統::txt備註)},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("廠商管理系統");
  s.table = QStringLiteral("廠商資料");
  s.keyColumn = QStringLiteral("廠商代號");
  s.highestKeyTitle = QStringLiteral("取得所有廠商代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得廠商代號流水號錯誤");
  // Matches 代號規則(10) of txt廠商代號, so a proposed code and a typed one share the same limit.
  s.keyLength = 10;
  s.functionKeys = false;
  s.refuseKeysAtByteLimit = true;
  s.fields = k欄位;
  // Keeps the address only; the schema entry must live at least as long as the window.
  s.references = &qn::schema::主檔(QStringLiteral("廠商資料"));
  s.deleteRefusal = QStringLiteral("因為此筆廠商資料包含相關其它資料紀錄, 故無法刪除紀錄!");
  return s;
}

// Clearing first makes repeated calls harmless: the list has four entries each time, the blank one
// and the three kinds. Qt makes the first item added to an empty list current, so the box also
// returns to the blank entry, which stands for no choice of kind.
void fillKindQueryList(QComboBox* list) {
  list->clear();
  list->addItem(QString());
  list->addItems(kKinds);
}

qn::common::RecordPrintPanel::Settings printSettings() {
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("廠商資料");
  p.keyColumn = QStringLiteral("廠商代號");
  // Each entry pairs a caption with a function that builds the report when called. Mind the class
  // names: the simple list is the one ending in 2, the detailed list the one without a number.
  p.reports = {{QStringLiteral("簡易報表"), [] { return std::make_unique<rpt廠商名冊資料表2>(); }},
               {QStringLiteral("詳細報表"), [] { return std::make_unique<rpt廠商名冊資料表>(); }}};
  return p;
}

}  // namespace

frm廠商管理系統::frm廠商管理系統(QWidget* parent) : RecordWindow(windowSettings(), parent) {
  setObjectName("frm廠商管理系統");
  設定工具列文字(*this);
  // Until this call the box members have no value; the handlers and 設定欄位行為 calls below depend on
  // it.
  fields()->綁定(this);

  // Enter fills an empty full name from the short name, an empty first
  // delivery address from the postal address, before moving on.
  欄位規則 shortName = 文字規則(20);
  // The handler reads the boxes when Enter is pressed, not now. With the short name "甲乙" and a
  // blank full name, the full name becomes "甲乙有限公司"; a full name already typed is left alone.
  // Spaces alone count as blank.
  shortName.按下Enter = [this] {
    if (txt廠商全銜->text().trimmed().isEmpty()) txt廠商全銜->setText(txt廠商簡稱->text() + QStringLiteral("有限公司"));
    return true;
  };
  // The rule is built anew with the limit 20 that k欄位 gives this box; keep both numbers equal.
  設定欄位行為(txt廠商簡稱, shortName);
  欄位規則 address = 文字規則(80);
  // Copies the postal address once, into 送貨地址1 alone. Later changes to the postal address do not
  // follow, because the delivery address is no longer blank.
  address.按下Enter = [this] {
    if (txt送貨地址1->text().trimmed().isEmpty()) txt送貨地址1->setText(txt通訊地址->text());
    return true;
  };
  // The limit 80 repeats the one in this box's row of k欄位.
  設定欄位行為(txt通訊地址, address);

  // Separate from cbo種類, which edits the record: this box only narrows a query. It is created and
  // filled before 設定查詢 because the spec takes its pointer.
  cbo種類查詢 = new QComboBox(this);
  cbo種類查詢->setObjectName("cbo種類查詢");
  設定欄位行為(cbo種類查詢);
  fillKindQueryList(cbo種類查詢);
  設定查詢(廠商查詢規格(cbo種類查詢));
  // Points to the panel's own list, so the panel and this member show the same box.
  cbo廠商代號 = pic查詢明細表->cbo代號清單;
  裝設列印面板(*this, new qn::common::RecordPrintPanel(printSettings()));
  resize(qn::core::twips(12200), qn::core::twips(8700));
}

void frm廠商管理系統::查詢資料() {
  // The base class goes first, while the chosen kind is still in the box; refilling the list
  // before it would lose the choice.
  RecordWindow::查詢資料();
  fillKindQueryList(cbo種類查詢);
}

// ---- Save -----------------------------------------------------------------------------------

bool frm廠商管理系統::檢核資料() {
  if (!RecordWindow::檢核資料()) return false;
  // Runs only after the base check has passed, so the user is not shown this message on top of an
  // earlier one. The limit itself is allowed: 5 passes, 6 is refused. The box is captioned 票據天數,
  // but its unit is months, as the message says.
  if (db::val(txt月數->text().trimmed()) > 5) {
    ui::error(QStringLiteral("「月數」不可大於5個月!"));
    return false;
  }
  return true;
}

// ---- A new vendor ---------------------------------------------------------------------------

// The kind box keeps its Tag "-1", so a new vendor unlocks it here.
void frm廠商管理系統::填入預設值() {
  RecordWindow::填入預設值();
  // Comes after the base class has prepared the new record, so that the unlocking is the last word
  // on this box.
  設定鎖定(cbo種類, false);
}

// The cast is unchecked and relies on the constructor having installed a RecordPrintPanel.
void frm廠商管理系統::列印廠商報表() { static_cast<qn::common::RecordPrintPanel*>(列印面板())->列印資料(); }

}  // namespace qn::vendors
