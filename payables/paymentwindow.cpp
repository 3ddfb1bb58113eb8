// frm付款銷帳作業: the payment window's fields, its bank box and the hooks
// of its save, on the write-off document window; the statements it runs are
// in paymentstore.cpp and ledger.cpp.
#include "payables/paymentwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/lookupwindow.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "payables/ledger.h"
#include "payables/paymentlist.h"
#include "payables/paymentlookup.h"
#include "payables/paymentstore.h"
#include "picklists/lookups.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "vendors/vendorlookup.h"

namespace qn::payables {

using qn::common::存值;
using qn::common::唯讀;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

constexpr int c1 = 1500, c2 = 5400, c3 = 10300, k右界 = 13800;
constexpr int k金額位數 = qn::common::沖帳明細::k金額位數;
// The hidden columns after the stored ones.
constexpr int k序 = 10, k付款單號 = 11;

// The vendor box: vendors by exact code or short name, else the look-up of
// the vendors with an open month (its button lists them all); nothing
// chosen keeps what was typed, without a name.
const qn::common::主檔設定& 帳款廠商主檔() {
  static const qn::common::主檔設定 k = qn::common::資料庫主檔<frm廠商輔助視窗_帳款>(
      [](const QString& text) { return qn::vendors::依廠商代號取得廠商資料(text); }, true, false);
  return k;
}

// The record panel, four rows of three and the remark, in tab order. The totals are
// labels: what they show is what the save stores.
QList<欄位> 欄位表() {
  using qn::common::控制項;
  return {
      {.欄名 = "付款單號", .名稱 = "txt付款單號", .標題 = "付款單號:", .列 = 0, .左 = c1, .寬 = 1455,
       .規則 = 代號規則(10), .綁定 = 綁定成員(&frm付款銷帳作業::txt付款單號)},
      {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .標題 = "廠商名稱:", .列 = 0, .左 = c2, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd廠商代號",
       .代號 = {.主檔 = &帳款廠商主檔(), .標籤 = "lbl廠商簡稱", .按鈕後焦點 = "txt支票金額"},
       .唯讀時機 = 唯讀::顯示時,
       .綁定 = 綁定成員(&frm付款銷帳作業::txt廠商代號), .綁定按鈕 = 綁定成員(&frm付款銷帳作業::scmd廠商代號)},
      {.名稱 = "lbl廠商簡稱", .列 = 0, .左 = c2 + 1455 + 390, .寬 = 1600, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm付款銷帳作業::lbl廠商簡稱)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日        期:", .列 = 0, .左 = c3 + 240, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true, .標題寬 = 1620, .綁定 = 綁定成員(&frm付款銷帳作業::txt日期)},
      {.欄名 = "支票金額", .名稱 = "txt支票金額", .標題 = "支票金額:", .列 = 1, .左 = c1, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm付款銷帳作業::txt支票金額)},
      {.欄名 = "支票號碼", .名稱 = "txt支票號碼", .標題 = "支票號碼:", .列 = 1, .左 = c2, .寬 = 2000,
       .規則 = 代號規則(14), .綁定 = 綁定成員(&frm付款銷帳作業::txt支票號碼)},
      {.欄名 = "到期日", .名稱 = "txt到期日", .標題 = "到  期  日:", .列 = 1, .左 = c3, .寬 = 975, .規則 = 日期規則(),
       .綁定 = 綁定成員(&frm付款銷帳作業::txt到期日)},
      {.欄名 = "付款銀行", .名稱 = "txt付款銀行", .標題 = "付款銀行:", .列 = 2, .左 = c1, .寬 = 1900,
       .規則 = 文字規則(20), .按鈕 = "scmd付款銀行",
       .綁定 = 綁定成員(&frm付款銷帳作業::txt付款銀行), .綁定按鈕 = 綁定成員(&frm付款銷帳作業::scmd付款銀行)},
      {.欄名 = "現金", .名稱 = "txt現金", .標題 = "現        金:", .列 = 2, .左 = c2 + 660, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true, .標題寬 = 1620,
       .綁定 = 綁定成員(&frm付款銷帳作業::txt現金)},
      {.欄名 = "合計", .名稱 = "lbl合計", .標題 = "合        計:", .列 = 2, .左 = c3, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true, .標題寬 = 1620,
       .綁定 = 綁定成員(&frm付款銷帳作業::lbl合計)},
      {.欄名 = "請款年月", .名稱 = "txt請款年月", .標題 = "請款年月:", .列 = 3, .左 = c1, .寬 = 735, .規則 = 年月規則(),
       .唯讀時機 = 唯讀::顯示時, .綁定 = 綁定成員(&frm付款銷帳作業::txt請款年月)},
      {.欄名 = "付款未銷", .名稱 = "lbl付款未銷", .標題 = "付款未銷:", .列 = 3, .左 = c3, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm付款銷帳作業::lbl付款未銷)},
      // The remark's 250 characters take a row of their own, to the window's right edge.
  // Captions spaced to eight blanks take a wider caption box.
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備        註:", .列 = 4, .左 = c1 + 240, .寬 = 14100 - c1 - 240,
       .規則 = 文字規則(250), .標題寬 = 1620, .綁定 = 綁定成員(&frm付款銷帳作業::txt備註)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("付款銷帳作業");
  s.table = QStringLiteral("付款銷帳資料");
  s.keyColumn = QStringLiteral("付款單號");
  s.highestKeyTitle = QStringLiteral("取得所有付款單號錯誤");
  s.keyLength = 10;
  s.duplicateMessage = QStringLiteral("付款單號重複!");
  s.queryStartsAfresh = true;
  s.fields = 欄位表();
  s.panelLayout.右界 = k右界;
  return s;
}

// Payments against the vendor ledger in the eleven-column allocation grid.
qn::common::沖帳設定 付款沖帳設定() {
  qn::common::沖帳設定 s;
  s.帳簿 = {QStringLiteral("廠商帳款"), QStringLiteral("廠商代號"), QStringLiteral("已付金額")};
  s.對象表 = QStringLiteral("廠商資料");
  s.簡稱欄 = QStringLiteral("廠商簡稱");
  s.對象名稱 = QStringLiteral("廠商");
  s.明細表格 = QStringLiteral("付款銷帳明細");
  s.月標題 = QStringLiteral("年月");
  s.應欄 = QStringLiteral("應付金額");
  s.已欄 = QStringLiteral("已付金額");
  s.未欄 = QStringLiteral("未付金額");
  s.總欄數 = 11;
  s.下一號 = [](db::Connection& c) { return 取得付款單號(c); };
  s.單號錯誤標題 = QStringLiteral("取得付款單號流水號錯誤");
  s.未銷月份 = 讀取未付月份;
  s.讀取錯誤標題 = QStringLiteral("依廠商與請款年月取得未銷帳明細資料錯誤");
  s.本月選項 = 3;
  return s;
}

}  // namespace

frm付款銷帳作業::frm付款銷帳作業(QWidget* parent) : 沖帳單據視窗(記錄設定(), 付款沖帳設定(), parent) {
  setObjectName(QStringLiteral("frm付款銷帳作業"));
  fields()->綁定(this);
  scmd廠商代號->setToolTip(QStringLiteral("廠商視窗"));
  scmd付款銀行->setToolTip(QStringLiteral("銀行視窗"));
  lbl合計->setText(QStringLiteral("0"));
  lbl付款未銷->setText(QStringLiteral("0"));
  連結沖帳方塊({.對象框 = *txt廠商代號,
               .對象標籤 = *lbl廠商簡稱,
               .日期框 = *txt日期,
               .請款年月框 = *txt請款年月,
               .支票金額框 = *txt支票金額,
               .現金框 = *txt現金,
               .合計標籤 = *lbl合計,
               .未銷標籤 = *lbl付款未銷});

  connect(scmd付款銀行, &QPushButton::clicked, this, [this] { 開啟銀行視窗(); });
  // Enter in the remark goes on into the grid's first cell.
  fields()->設定Enter後(QStringLiteral("txt備註"), [this] {
    fml明細->setFocus();
    fml明細->setActiveCell(1, 1);
    return false;
  });

  設定查詢(付款查詢規格(pic查詢明細表));
  列印面板_付款 = new 付款列印面板(this);
  列印面板_付款->畫面單號 = [this] { return txt付款單號->text(); };
  列印面板_付款->畫面日期 = [this] { return txt日期->text(); };
  設定列印面板(列印面板_付款);
}

frm付款銷帳作業::~frm付款銷帳作業() = default;

// ---- Bank ----------------------------------------------------------------------------------------

// The account is stored by its name.
void frm付款銷帳作業::開啟銀行視窗() {
  qn::picklists::frm銀行輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, QString())) return;
  txt付款銀行->setText(g輔助視窗結果[1].trimmed());
  txt現金->setFocus();
}

// ---- Show and save --------------------------------------------------------------------------------

// The hidden columns after the stored ones hold 序 and the number.
void frm付款銷帳作業::顯示明細後() {
  for (int r = 1; r <= 資料列數(); ++r) {
    fml明細->setCellText(r, k付款單號, fml明細->cellText(r, k序));
    fml明細->setCellText(r, k序, QString::number(r));
  }
}

// A number this window proposed and another workstation took meanwhile is
// issued anew inside the save's transaction; a number typed is kept.
void frm付款銷帳作業::配發代號(db::Connection& c) { 單號().重新配發(c, *txt付款單號); }

void frm付款銷帳作業::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) { 付款過帳(c, 原單, 新單); }

}  // namespace qn::payables
