// frm收款銷帳作業: the receipt window's fields, its cheque and bank boxes
// and the hooks of its save, on the write-off document window; the
// statements it runs are in receiptstore.cpp and ledger.cpp.
#include "receivables/receiptwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/lookupwindow.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "picklists/lookups.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "receivables/ledger.h"
#include "receivables/receiptlist.h"
#include "receivables/receiptlookup.h"
#include "receivables/receiptstore.h"

namespace qn::receivables {

using qn::common::存值;
using qn::common::唯讀;
using qn::common::模式;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
constexpr int k金額位數 = qn::common::沖帳明細::k金額位數;  // an amount in a box: ten digits

// The customer box: customers by exact code or name, else the look-up of
// the customers that still owe (its button lists them all); nothing chosen
// empties the box.
const qn::common::主檔設定& 帳款客戶主檔() {
  static const qn::common::主檔設定 k = qn::common::資料庫主檔<frm客戶輔助視窗_帳款>(
      [](const QString& text) { return qn::customers::依客戶代號取得客戶資料(text); }, true, true);
  return k;
}

// The record panel, row by row, in tab order. The totals are labels: what
// they show is what the save stores. The account is stored by its name.
QList<欄位> 欄位表() {
  using qn::common::控制項;
  return {
      {.欄名 = "銷帳單號", .名稱 = "txt銷帳單號", .標題 = "銷帳單號:", .列 = 0, .左 = c1, .寬 = 1455,
       .規則 = 代號規則(10),
       .綁定 = 綁定成員(&frm收款銷帳作業::txt銷帳單號)},
      {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = c2, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd客戶代號",
       .代號 = {.主檔 = &帳款客戶主檔(), .標籤 = "lbl客戶簡稱", .按鈕後焦點 = "txt票面銀行"},
       .唯讀時機 = 唯讀::顯示時,
       .綁定 = 綁定成員(&frm收款銷帳作業::txt客戶代號), .綁定按鈕 = 綁定成員(&frm收款銷帳作業::scmd客戶代號)},
      {.名稱 = "lbl客戶簡稱", .列 = 0, .左 = c2 + 1455 + 330 + 60, .寬 = 2400, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm收款銷帳作業::lbl客戶簡稱)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "收款日期:", .列 = 1, .左 = c1, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::txt日期)},
      {.欄名 = "票面銀行", .名稱 = "txt票面銀行", .標題 = "票面銀行:", .列 = 1, .左 = c2, .寬 = 2475,
       .規則 = 文字規則(20), .按鈕 = "scmd票面銀行",
       .綁定 = 綁定成員(&frm收款銷帳作業::txt票面銀行), .綁定按鈕 = 綁定成員(&frm收款銷帳作業::scmd票面銀行)},
      {.欄名 = "支票號碼", .名稱 = "txt支票號碼", .標題 = "支票號碼:", .列 = 2, .左 = c1, .寬 = 2475,
       .規則 = 代號規則(20),
       .綁定 = 綁定成員(&frm收款銷帳作業::txt支票號碼)},
      {.欄名 = "支票金額", .名稱 = "txt支票金額", .標題 = "支票金額:", .列 = 2, .左 = c2, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::txt支票金額)},
      {.欄名 = "現金", .名稱 = "txt現金", .標題 = "現　　金:", .列 = 2, .左 = c3, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::txt現金)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 3, .左 = c1, .寬 = 6435, .規則 = 文字規則(50),
       .綁定 = 綁定成員(&frm收款銷帳作業::txt備註)},
      {.欄名 = "到期日", .名稱 = "txt到期日", .標題 = "到期日:", .列 = 4, .左 = c1, .寬 = 975, .規則 = 日期規則(),
       .綁定 = 綁定成員(&frm收款銷帳作業::txt到期日)},
      {.欄名 = "請款年月", .名稱 = "txt請款年月", .標題 = "請款年月:", .列 = 4, .左 = c2, .寬 = 735,
       .規則 = {.按鍵模式 = 1, .位元組上限 = 5, .補零位數 = 5}, .唯讀時機 = 唯讀::顯示時,
       .綁定 = 綁定成員(&frm收款銷帳作業::txt請款年月)},
      {.欄名 = "入帳銀行", .名稱 = "txt入帳銀行", .標題 = "入帳銀行:", .列 = 4, .左 = c3, .寬 = 2475,
       .規則 = 文字規則(20), .種類 = 控制項::代號, .按鈕 = "scmd入帳銀行",
       .代號 = {.主檔 = &qn::picklists::銀行主檔(), .顯示 = 1, .留未確認 = true},
       .綁定 = 綁定成員(&frm收款銷帳作業::txt入帳銀行), .綁定按鈕 = 綁定成員(&frm收款銷帳作業::scmd入帳銀行)},
      {.欄名 = "合計", .名稱 = "lbl合計", .標題 = "合　　計:", .列 = 5, .左 = c1, .寬 = 1455, .種類 = 控制項::標籤,
       .值 = 存值::金額, .靠右 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::lbl合計)},
      {.欄名 = "收款未銷", .名稱 = "lbl收款未銷", .標題 = "收款未銷:", .列 = 5, .左 = c2, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::lbl收款未銷)},
      {.欄名 = "未收總計", .名稱 = "lbl未收總計", .標題 = "未收總計:", .列 = 5, .左 = c3, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true,
       .綁定 = 綁定成員(&frm收款銷帳作業::lbl未收總計)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("收款銷帳作業");
  s.table = QStringLiteral("收款銷帳資料");
  s.keyColumn = QStringLiteral("銷帳單號");
  s.highestKeyTitle = QStringLiteral("取得所有銷帳單號錯誤");
  s.keyLength = 10;
  s.keySet = true;
  s.queryStartsAfresh = true;
  s.renamesKey = false;
  s.duplicateMessage = QStringLiteral("銷帳單號重複!");
  s.fields = 欄位表();
  s.panelLayout.右界 = 13800;
  return s;
}

// Receipts against the customer ledger in the write-off grid.
qn::common::沖帳設定 收款沖帳設定() {
  qn::common::沖帳設定 s;
  s.帳簿 = {QStringLiteral("客戶帳款"), QStringLiteral("客戶代號"), QStringLiteral("已收金額")};
  s.對象表 = QStringLiteral("客戶資料");
  s.簡稱欄 = QStringLiteral("客戶簡稱");
  s.對象名稱 = QStringLiteral("客戶");
  // A receipt whose customer is gone is not shown.
  s.須有對象 = true;
  s.明細表格 = QStringLiteral("收款銷帳明細");
  s.月標題 = QStringLiteral("請款年月");
  s.應欄 = QStringLiteral("應收金額");
  s.已欄 = QStringLiteral("已收金額");
  s.未欄 = QStringLiteral("未收金額");
  s.總欄數 = 10;
  s.下一號 = [](db::Connection& c) { return 取得銷帳單號(c); };
  s.單號錯誤標題 = QStringLiteral("取得銷帳單號流水號錯誤");
  s.未銷月份 = 讀取未銷月份;
  s.讀取錯誤標題 = QStringLiteral("依客戶與請款年月取得未銷帳明細資料錯誤");
  s.本月選項 = 5;
  s.輔助按鈕 = true;
  return s;
}

}  // namespace

frm收款銷帳作業::frm收款銷帳作業(QWidget* parent) : 沖帳單據視窗(記錄設定(), 收款沖帳設定(), parent) {
  setObjectName(QStringLiteral("frm收款銷帳作業"));
  fields()->綁定(this);
  連結沖帳方塊({.對象框 = *txt客戶代號,
               .對象標籤 = *lbl客戶簡稱,
               .日期框 = *txt日期,
               .請款年月框 = *txt請款年月,
               .支票金額框 = *txt支票金額,
               .現金框 = *txt現金,
               .合計標籤 = *lbl合計,
               .未銷標籤 = *lbl收款未銷});

  欄位規則 cheque = 取得欄位規則(txt支票號碼);
  cheque.按下Enter = [this] {
    檢核支票號碼();
    return true;
  };
  設定欄位行為(txt支票號碼, cheque);
  // Enter in the account leads into the write-off grid.
  fields()->設定Enter後(QStringLiteral("txt入帳銀行"), [this] {
    fml明細->setFocus();
    fml明細->setActiveCell(1, 1);
    return false;
  });
  connect(scmd票面銀行, &QPushButton::clicked, this, [this] {
    if (!qn::picklists::選取片語(this, QStringLiteral("G-支票銀行"))) return;
    txt票面銀行->setText(g輔助視窗結果[0].trimmed());
    txt支票號碼->setFocus();
  });

  // The query: one condition of six, the first three within a span of receipt dates.
  設定查詢(收款查詢規格(pic查詢明細表));

  列印面板_收款 = new 收款列印面板;
  設定列印面板(列印面板_收款);
}

// ---- The grid's totals, the cheque number --------------------------------------------------------

void frm收款銷帳作業::明細合計() {
  const int open = 沖帳().欄(QStringLiteral("未收金額")), written = 沖帳().欄(QStringLiteral("本次沖帳")),
            allowed = 沖帳().欄(QStringLiteral("折讓金額"));
  double outstanding = 0;
  for (int r = 1; r <= 資料列數(); ++r)
    outstanding += 沖帳().數值(r, open) - 沖帳().數值(r, written) - 沖帳().數值(r, allowed);
  lbl未收總計->setText(db::numberText(outstanding));
}

// A cheque number already stored on another receipt is refused when typed.
void frm收款銷帳作業::檢核支票號碼() {
  const QString number = txt支票號碼->text().trimmed();
  if (number.isEmpty()) return;
  bool taken = false;
  const bool read = qn::common::執行讀取(QStringLiteral("錯誤"), [&](db::Connection& c) {
    taken = 支票號碼已使用(c, number, 目前模式() == 模式::修改 ? 目前代號() : QString());
  });
  if (!read || !taken) return;
  ui::show(QStringLiteral("支票號碼不得重復!!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
  txt支票號碼->clear();
}

// ---- Modes and the save's checks ---------------------------------------------------------------

void frm收款銷帳作業::新增資料() {
  沖帳單據視窗::新增資料();
  lbl未收總計->clear();
}

bool frm收款銷帳作業::檢核資料() {
  if (!沖帳單據視窗::檢核資料()) return false;
  // An account typed by its code without Enter is stored by its name, as
  // receipts name their accounts.
  const QString bank = txt入帳銀行->text().trimmed();
  if (!bank.isEmpty() && qn::picklists::銀行主檔().比對(bank)) txt入帳銀行->setText(g輔助視窗結果[1].trimmed());
  return true;
}

void frm收款銷帳作業::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) { 收款過帳(c, 原單, 新單); }

}  // namespace qn::receivables
