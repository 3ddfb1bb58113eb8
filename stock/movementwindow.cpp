// The receipt and issue windows: their field tables, numbering, material box, second toolbar,
// query and print panels; the balance is posted by movementstore.cpp.
#include "stock/movementwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/stockbalance.h"
#include "common/toolbar.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "stock/materiallookup.h"
#include "stock/materialstore.h"
#include "stock/stockreports.h"

namespace qn::stock {

namespace {

using qn::common::QueryPanel;
using qn::common::欄位;
using qn::common::綁定成員;

// In twips; the second toolbar uses it too, so it lines up with the boxes.
constexpr int kLeft = 1560;

QList<欄位> 欄位表(const 異動種類& k) {
  const bool 出庫 = k.有訂單;
  // Widths of the query columns, in the order of the 查詢 numbers below. The eighth, w[7], exists
  // for issues alone and is read under the same test.
  const QList<int> w = 出庫 ? QList<int>{1000, 800, 1500, 2600, 1200, 900, 900, 1000}
                            : QList<int>{1100, 900, 1600, 3000, 1200, 1000, 1100};
  // Names and titles follow the kind, but number and quantity bind to the same members, txt代號 and
  // txt數量, so the rest of the class works for receipts and issues alike.
  QList<欄位> f = {
      {.欄名 = k.代號欄, .名稱 = "txt" + k.代號欄, .標題 = k.代號欄 + ":", .列 = 0, .左 = kLeft, .寬 = 1335,
       .規則 = 代號規則(9), .必填 = true, .查詢 = {1, w[0]}, .綁定 = 綁定成員(&物料異動視窗::txt代號)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日　　期:", .列 = 1, .左 = kLeft, .寬 = 975, .規則 = 日期規則(),
       .必填 = true, .預設今日 = true, .查詢 = {2, w[1]}, .綁定 = 綁定成員(&物料異動視窗::txt日期)},
      {.欄名 = "物料代號", .名稱 = "txt物料代號", .標題 = "物料代號:", .列 = 2, .左 = kLeft, .寬 = 1935,
       .規則 = 代號規則(15), .查詢 = {3, w[2]}, .按鈕 = "scmd物料代號",
       .綁定 = 綁定成員(&物料異動視窗::txt物料代號), .綁定按鈕 = 綁定成員(&物料異動視窗::scmd物料代號)},
      {.欄名 = "物料名稱", .名稱 = "txt物料名稱", .標題 = "物料名稱:", .列 = 3, .左 = kLeft, .寬 = 4935,
       .規則 = 文字規則(50), .查詢 = {4, w[3]}, .綁定 = 綁定成員(&物料異動視窗::txt物料名稱)},
      {.欄名 = "上光種類", .名稱 = "txt上光種類", .標題 = "上光種類:", .列 = 4, .左 = kLeft, .寬 = 1935,
       .規則 = 文字規則(20), .查詢 = {5, w[4]}, .綁定 = 綁定成員(&物料異動視窗::txt上光種類)},
      {.欄名 = "寬度", .名稱 = "txt寬度", .標題 = "寬　　度:", .列 = 5, .左 = kLeft, .寬 = 1395, .規則 = 文字規則(10),
       .靠右 = true, .查詢 = {6, w[5]}, .綁定 = 綁定成員(&物料異動視窗::txt寬度)},
      {.欄名 = k.數量欄, .名稱 = "txt" + k.數量欄, .標題 = k.數量欄 + ":", .列 = 6, .左 = kLeft, .寬 = 1395,
       .規則 = 數字規則(10), .靠右 = true, .單位 = "M", .查詢 = {7, w[6]}, .綁定 = 綁定成員(&物料異動視窗::txt數量)},
  };
  // The remark takes the next free row: 7 for a receipt, 8 for an issue, where the order number
  // stands on 7.
  int row = 7;
  if (出庫)
    f << 欄位{.欄名 = "訂單單號", .名稱 = "txt訂單單號", .標題 = "訂單單號:", .列 = row++, .左 = kLeft, .寬 = 1335,
              .規則 = 文字規則(9), .查詢 = {8, w[7]}, .綁定 = 綁定成員(&物料異動視窗::txt訂單單號)};
  f << 欄位{.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = row, .左 = kLeft, .寬 = 4935,
            .規則 = 文字規則(50), .綁定 = 綁定成員(&物料異動視窗::txt備註)};
  return f;
}

qn::common::RecordWindow::Settings 記錄設定(const 異動種類& k) {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("物料%1作業").arg(k.名稱);
  s.table = k.表格;
  s.keyColumn = k.代號欄;
  s.highestKeyTitle = QStringLiteral("取得所有%1錯誤").arg(k.代號欄);
  // Matches the limit of 9 that 欄位表 gives the number's box; change both together.
  s.keyLength = 9;
  s.opensInAdd = true;
  s.fields = 欄位表(k);
  s.blankMessage = QStringLiteral("「%1」、「日期」欄位不可為空白!").arg(k.代號欄);
  s.duplicateMessage = QStringLiteral("%1重複!").arg(k.代號欄);
  // "資料儲存完畢!" stands under the title of an update.
  s.savedTitle = QStringLiteral("資料更新");
  s.queryStartsAfresh = true;
  return s;
}

qn::common::RecordPrintPanel::Settings 列印設定(const 異動種類& k) {
  qn::common::RecordPrintPanel::Settings p;
  p.table = k.表格;
  p.keyColumn = k.代號欄;
  // The entries are functions that make a report, so none is built while the panel is being set
  // up.
  if (k.有訂單)
    p.reports = {{QStringLiteral("物料出庫報表"), [] { return std::make_unique<rpt物料出庫報表>(); }}};
  else
    p.reports = {{QStringLiteral("物料入庫報表"), [] { return std::make_unique<rpt物料入庫報表>(); }}};
  p.預設條件 = 0;
  p.upperCaseRange = true;
  return p;
}

}  // namespace

// The base class is constructed before the members, so its settings must come from the parameter
// 種類; 種類_ is not yet set at that point.
物料異動視窗::物料異動視窗(const 異動種類& 種類, QWidget* parent)
    : DocumentWindow(記錄設定(種類), {}, parent),
      種類_(種類),
      單號_(種類.表格, 種類.代號欄, QStringLiteral("本月%1已編到9999號, 無法再自動編號!").arg(種類.代號欄),
            QStringLiteral("取得%1流水號錯誤").arg(種類.代號欄)) {
  setObjectName(QStringLiteral("frm物料%1作業").arg(種類.名稱));
  // The number proposed as a movement starts is issued anew by the save when another workstation took it.
  設定單號配發(單號_, true);
  // Fills the box pointers from the controls made by 欄位表, so it has to come before anything below
  // that uses them. A receipt has no order number field to bind to txt訂單單號, hence the null tests
  // on that pointer.
  fields()->綁定(this);
  設定首欄(txt日期);

  // Any change of the material code empties what was taken from the material.
  connect(txt物料代號, &QLineEdit::textChanged, this, [this] {
    // textChanged also fires when the program sets the text, so code that fills these boxes must
    // set 物料代號 first, as 填入物料 does; otherwise the values it has just written are wiped.
    txt物料名稱->clear();
    txt上光種類->clear();
    txt寬度->clear();
  });
  欄位規則 code = 代號規則(15);
  // Enter looks the material up, and 填入物料 places the focus itself.
  code.按下Enter = [this] {
    物料代號按下Enter();
    return false;  // the focus went to the quantity
  };
  設定欄位行為(txt物料代號, code);
  connect(scmd物料代號, &QPushButton::clicked, this, [this] { 開啟物料輔助視窗(); });

  // The first text of each entry is the key that 工具列2按下 compares; change them together.
  Toolbar2 = qn::common::建立工具列(pic基本資料, QStringLiteral("Toolbar2"),
                                   {{"訂單作業系統", "  訂單  ", "訂單作業系統", QStyle::SP_FileDialogDetailedView},
                                    {"物料基本資料", "物料", "物料基本資料", QStyle::SP_DirHomeIcon}},
                                   [this](const QString& key) { 工具列2按下(key); });
  // Placed from the bottom of the fields, so the extra row of an issue pushes it down.
  Toolbar2->setGeometry(qn::core::twips(kLeft), qn::core::twips(fields()->底邊() + 180), Toolbar2->sizeHint().width(),
                        Toolbar2->sizeHint().height());

  QueryPanel::Spec q = 物料異動查詢規格(種類);
  QueryPanel* p = pic查詢明細表;
  // Reads the panel each time the condition is asked for, so the option and dates chosen at that
  // moment count. It captures the panel pointer and not q, which is local to this constructor.
  q.filter = [p] { return 物料異動日期條件(p->日期範圍適用(), p->起始日期(), p->結束日期()); };
  設定查詢(q);

  設定列印面板(new qn::common::RecordPrintPanel(列印設定(種類)));
  resize(qn::core::twips(11910), qn::core::twips(8205));
}

// ---- Modes and moves ------------------------------------------------------------------------

void 物料異動視窗::設定唯讀欄位組() {
  // The first three boxes are taken from the material and the order number is not typed here. The
  // null test covers receipts, which have no order number box.
  for (QLineEdit* box : {txt物料名稱, txt上光種類, txt寬度, txt訂單單號})
    if (box) 設定唯讀欄位(box);
}

void 物料異動視窗::新增資料() {
  DocumentWindow::新增資料();
  // Comes after the base call, so that whatever the base does to the boxes for a new record cannot
  // undo it.
  設定唯讀欄位組();
  txt代號->setText(單號_.建議());
  txt代號->setFocus();
  選取全部文字(txt代號);
}

// A move that stopped at an end leaves the movement on screen with its
// taken-over boxes read-only again.
void 物料異動視窗::移動(const QString& 方向) {
  DocumentWindow::移動(方向);
  if (目前模式() == qn::common::模式::修改) 設定唯讀欄位組();
}

void 物料異動視窗::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  pic查詢明細表->txt查詢內容[0]->setFocus();
}

// ---- The material box ------------------------------------------------------------------------

void 物料異動視窗::填入物料() {
  // The results stand in the order of k物料欄位; the fifth, the balance, is not used here. An empty
  // result therefore clears all four boxes.
  txt物料代號->setText(g輔助視窗結果[0].trimmed());  // empties the other three first
  txt物料名稱->setText(g輔助視窗結果[1].trimmed());
  txt上光種類->setText(g輔助視窗結果[2].trimmed());
  txt寬度->setText(g輔助視窗結果[3].trimmed());
  txt數量->setFocus();
  選取全部文字(txt數量);
}

void 物料異動視窗::物料代號按下Enter() {
  const QString text = txt物料代號->text().trimmed();
  if (!依物料代號取得物料資料(text)) {
    // The window may go out of scope before the result is used, because the choice is left in
    // g輔助視窗結果.
    frm物料輔助視窗 lookup(this);
    qn::common::比對後開啟輔助視窗(lookup, text);
  }
  // Runs after a direct match and after the look-up window alike. Closing that window with Esc
  // leaves the result empty, so the code and its three dependent boxes are emptied and the focus
  // still goes to the quantity.
  填入物料();
}

void 物料異動視窗::開啟物料輔助視窗() {
  frm物料輔助視窗 lookup(this);
  // Unlike Enter in the box, a look-up that returns false leaves the boxes as they were.
  if (qn::common::開啟輔助視窗(lookup, QString())) 填入物料();
}

void 物料異動視窗::工具列2按下(const QString& 鍵) {
  // Windows are asked for by object name; frm物料管理系統 sets its own in its constructor. Any other key
  // does nothing.
  if (鍵 == QStringLiteral("訂單作業系統"))
    qn::core::強制顯示視窗(QStringLiteral("frm訂單作業系統"), this);
  else if (鍵 == QStringLiteral("物料基本資料"))
    qn::core::強制顯示視窗(QStringLiteral("frm物料管理系統"), this);
}

QString 物料異動視窗::取得代號流水號() { return 單號_.流水號(); }

// ---- Show, save, delete ---------------------------------------------------------------------

bool 物料異動視窗::讀取資料(db::Connection& c, const QString& key) {
  // Done before the load, so the boxes are read-only even when the load fails and returns early.
  設定唯讀欄位組();
  if (!DocumentWindow::讀取資料(c, key)) return false;
  // The same conversion as in 檢核資料, so the numbers shown have the form in which a save stores
  // them.
  txt寬度->setText(qn::common::庫存數字文字(txt寬度->text()));
  txt數量->setText(qn::common::庫存數字文字(txt數量->text()));
  return true;
}

// False for a receipt, which has no such box, and for an order number of blanks. True bars both
// saving and deleting the movement.
bool 物料異動視窗::有訂單() const { return txt訂單單號 && !txt訂單單號->text().trimmed().isEmpty(); }

bool 物料異動視窗::檢核資料() {
  // Tested first, so a refused movement keeps its boxes untouched by the padding and number
  // conversion below.
  if (有訂單()) {
    ui::show(QStringLiteral("此筆資料已有相關訂單資料, 故無法「修改」或「刪除」!"), QStringLiteral("警告"),
             ui::Buttons::Ok, ui::Icon::Warning);
    return false;
  }
  // Padding precedes the checks, so they judge the date in the form that will be saved.
  fields()->日期補零();
  // The focus goes to the number whichever required box is blank.
  if (!fields()->檢核必填(settings().blankMessage)) {
    txt代號->setFocus();
    return false;
  }
  // A date no calendar has (month 13, 30 February, all zeros) is refused as in the other windows.
  if (!fields()->檢核日期()) return false;
  // Numbers are stored as their plain decimal text; an empty box as 0.
  txt寬度->setText(qn::common::庫存數字文字(txt寬度->text()));
  txt數量->setText(qn::common::庫存數字文字(txt數量->text()));
  return true;
}

void 物料異動視窗::刪除資料(const QString& key) {
  // Stands ahead of the base call, so a refused delete never reaches the base class or the stock
  // posting.
  if (有訂單()) {
    ui::show(QStringLiteral("此筆資料已有相關訂單資料, 故無法「修改」或「刪除」!"), QStringLiteral("警告"),
             ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  DocumentWindow::刪除資料(key);
}

void 物料異動視窗::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) {
  // A null 原單 means a new movement and a null 新單 a deleted one; an edit passes both, so an issue
  // changed from 5 to 8 takes 3 more. Posting on the connection c ties the balance to the
  // transaction that stores the movement: either both are kept or neither is.
  過帳物料異動(c, 種類_, 原單 ? &原單->表頭 : nullptr, 新單 ? &新單->表頭 : nullptr);
}

}  // namespace qn::stock
