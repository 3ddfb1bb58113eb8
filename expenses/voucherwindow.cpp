#include "expenses/voucherwindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/taxtotals.h"
#include "common/querypanel.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "core/windowutil.h"
#include "expenses/posting.h"
#include "expenses/voucherstore.h"
#include "picklists/lookups.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

namespace qn::expenses {

using qn::common::存值;
using qn::common::控制項;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::明細欄位;
using qn::common::輸入方式;
using qn::grid::SheetGrid;

namespace {

constexpr int k單號長度 = 9;
// The grid's columns.
constexpr int k材料代號欄 = 1, k內容欄 = 2, k數量欄 = 3, k單位欄 = 4, k單價欄 = 5, k小計欄 = 6;
const QString k材料代號 = QStringLiteral("材料代號");
const QString k單位 = QStringLiteral("單位");

// The header in three rows: number, vendor (box, button, short name), phone;
// date, staff member (box, button, name), the vendor's invoice number; the
// remark. The totals stand under the lines.
QList<欄位> 表頭欄位() {
  return {
      {.欄名 = "入庫單號", .名稱 = "txt入庫單號", .標題 = "單　　號:", .列 = 0, .左 = 1300, .寬 = 1300,
       .規則 = 代號規則(k單號長度), .綁定 = 綁定成員(&frm材料入庫作業::txt入庫單號)},
      {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .標題 = "廠商名稱:", .列 = 0, .左 = 3900, .寬 = 1300,
       .規則 = 代號規則(10), .按鈕 = "scmd廠商代號", .綁定 = 綁定成員(&frm材料入庫作業::txt廠商代號), .綁定按鈕 = 綁定成員(&frm材料入庫作業::scmd廠商代號)},
      {.名稱 = "lbl廠商簡稱", .列 = 0, .左 = 5600, .寬 = 2100, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm材料入庫作業::lbl廠商簡稱)},
      {.欄名 = "聯絡電話", .名稱 = "txt聯絡電話", .標題 = "聯絡電話:", .列 = 0, .左 = 9000, .寬 = 2600,
       .規則 = 文字規則(19), .綁定 = 綁定成員(&frm材料入庫作業::txt聯絡電話)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日　　期:", .列 = 1, .左 = 1300, .寬 = 1300, .規則 = 日期規則(),
       .預設今日 = true, .綁定 = 綁定成員(&frm材料入庫作業::txt日期)},
      {.欄名 = "業務員代號", .名稱 = "txt業務代號", .標題 = "人　　員:", .列 = 1, .左 = 3900, .寬 = 1300,
       .規則 = 文字規則(10), .按鈕 = "scmd業務代號", .綁定 = 綁定成員(&frm材料入庫作業::txt業務代號), .綁定按鈕 = 綁定成員(&frm材料入庫作業::scmd業務代號)},
      {.欄名 = "業務員名稱", .名稱 = "lbl業務名稱", .列 = 1, .左 = 5600, .寬 = 2100, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm材料入庫作業::lbl業務名稱)},
      {.欄名 = "發票號碼", .名稱 = "txt發票號碼", .標題 = "發票號碼:", .列 = 1, .左 = 9000, .寬 = 1500,
       .規則 = 代號規則(10), .綁定 = 綁定成員(&frm材料入庫作業::txt發票號碼)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 2, .左 = 1300, .寬 = 6400, .規則 = 文字規則(40),
       .綁定 = 綁定成員(&frm材料入庫作業::txt備註)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("費用支出管理");
  s.table = QStringLiteral("材料入庫資料");
  s.keyColumn = QStringLiteral("入庫單號");
  s.keyLabel = QStringLiteral("入庫單號");
  s.highestKeyTitle = QStringLiteral("取得所有入庫單號錯誤");
  s.keyLength = k單號長度;
  s.fields = 表頭欄位() + qn::common::稅額合計欄位({綁定成員(&frm材料入庫作業::lbl合計), 綁定成員(&frm材料入庫作業::lbl稅額),
                                                   綁定成員(&frm材料入庫作業::lbl總計)});
  s.panelLayout.首列頂 = 240;
  s.panelLayout.標題寬 = 1150;
  s.duplicateMessage = QStringLiteral("採購單號重複!");
  // "資料儲存完畢!" stands under the title of an update; the voucher saved then stays on screen, in 修改.
  s.savedTitle = QStringLiteral("資料更新");
  s.blankMessage = QStringLiteral("「採購單號」、「廠商」欄位不可為空白!");
  s.opensInAdd = true;
  s.queryStartsAfresh = true;
  // F2 and F4 keep no mode to return to; only a toolbar click does.
  s.keysRecordReturn = false;
  return s;
}

qn::common::DocumentWindow::明細設定 費用明細規格() {
  qn::common::DocumentWindow::明細設定 m;
  m.表格 = QStringLiteral("材料入庫明細");
  m.表頭欄 = QStringLiteral("入庫單號");
  m.欄 = {
      {.標題 = k材料代號, .寬度 = 16, .位元組 = 0, .隱藏 = true, .查詢 = true, .大寫 = true},
      {.標題 = QStringLiteral("內容"), .寬度 = 50.875, .位元組 = 50, .欄名 = QStringLiteral("材料名稱")},
      // A quantity keeps its two decimals and shows none.
      {.標題 = QStringLiteral("數量"), .寬度 = 11.25, .位元組 = 8, .方式 = 輸入方式::二位小數, .按鍵模式 = 3,
       .顯示小數 = 0, .固定位數 = true},
      {.標題 = k單位, .寬度 = 6.125, .位元組 = 6, .查詢 = true},
      {.標題 = QStringLiteral("單價"), .寬度 = 10.25, .位元組 = 8, .方式 = 輸入方式::二位小數, .按鍵模式 = 3,
       .固定位數 = true},
      {.標題 = QStringLiteral("小計"), .寬度 = 10.125, .位元組 = 8, .方式 = 輸入方式::整數, .按鍵模式 = 1},
  };
  m.總欄數 = 8;
  m.序欄 = QStringLiteral("序");
  m.列高 = 450;
  return m;
}

}  // namespace

frm材料入庫作業::frm材料入庫作業(QWidget* parent)
    : DocumentWindow(記錄設定(), 費用明細規格(), parent),
      單號_(QStringLiteral("材料入庫資料"), QStringLiteral("入庫單號"), QStringLiteral("取得入庫單號流水號錯誤"),
            下一個入庫單號) {
  setObjectName(QStringLiteral("frm材料入庫作業"));
  // The number proposed as a voucher starts is issued anew by the save when another workstation took it.
  設定單號配發(單號_, true);
  按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));

  fields()->綁定(this);

  // The vendor and the staff member: Enter takes the one the box names (or
  // the look-up); a change of the code drops the name confirmed beside it.
  設定欄位行為(txt廠商代號, {.大寫 = true, .位元組上限 = 10, .按下Enter = [this] {
                               選擇廠商();
                               return true;
                             }});
  connect(txt廠商代號, &QLineEdit::textChanged, lbl廠商簡稱, [this] { lbl廠商簡稱->clear(); });
  scmd廠商代號->setToolTip(QStringLiteral("廠商視窗"));
  connect(scmd廠商代號, &QPushButton::clicked, this, [this] {
    g廠商種類.clear();
    g報表選項.clear();
    qn::vendors::frm廠商輔助視窗 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, QString())) return;
    填入廠商();
    txt日期->setFocus();
  });
  設定欄位行為(txt業務代號, {.位元組上限 = 10, .按下Enter = [this] {
                               選擇業務();
                               return true;
                             }});
  connect(txt業務代號, &QLineEdit::textChanged, lbl業務名稱, [this] { lbl業務名稱->clear(); });
  scmd業務代號->setToolTip(QStringLiteral("人員視窗"));
  connect(scmd業務代號, &QPushButton::clicked, this, [this] {
    qn::vendors::frm司機輔助視窗 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, QString())) return;
    txt業務代號->setText(g輔助視窗結果[0].trimmed());
    lbl業務名稱->setText(g輔助視窗結果[1].trimmed());
    txt發票號碼->setFocus();
  });
  // Enter in the remark leads into the first line.
  設定欄位行為(txt備註, {.位元組上限 = 40, .按下Enter = [this] {
                           fml明細->setFocus();
                           fml明細->setActiveCell(1, k內容欄);
                           return false;
                         }});

  建立版面();
  建立明細規則();
  建立查詢();
  建立列印面板();
  resize(qn::core::twips(13200), qn::core::twips(8205));
}

frm材料入庫作業::~frm材料入庫作業() = default;

void frm材料入庫作業::建立版面() {
  using qn::core::twips;
  auto* frame = static_cast<QVBoxLayout*>(SSFrame1->layout());
  frame->removeWidget(cmd刪除);
  // Under the lines: the look-up and row-delete buttons, then the totals.
  auto* row = new QHBoxLayout;
  cmd輔助 = new QPushButton(QStringLiteral("輔助(F9)"), SSFrame1);
  cmd輔助->setObjectName(QStringLiteral("cmd輔助"));
  cmd輔助->setFocusPolicy(Qt::NoFocus);
  row->addWidget(cmd輔助);
  row->addWidget(cmd刪除);
  row->addStretch(1);
  qn::common::排列稅額合計(*row, *SSFrame1, {lbl合計, lbl稅額, lbl總計}, {"合　計:", "稅　額:", "總　計:"});
  frame->addLayout(row);
  setTabOrder(txt備註, fml明細);
}

// ---- The line grid ---------------------------------------------------------------------------

void frm材料入庫作業::建立明細規則() {
  SheetGrid& g = *fml明細;
  明細().設定輔助按鈕(*cmd輔助);
  // The unit and the item code begin an edit with the cell's text.
  auto 開始 = g.onEditStarted;
  g.onEditStarted = [this, 開始](SheetGrid::EditStart& e) {
    if (開始) 開始(e);
    const QString h = fml明細->columnHeading(e.col);
    if (h == k單位 || h == k材料代號) e.text = fml明細->cellText(e.row, e.col);
  };
  // An edited quantity or unit price works out the line's amount.
  明細().編輯完成 = [this](int 列, int 欄, const QString& 文字) {
    if (欄 == k數量欄 || 欄 == k單價欄) 計算小計(列, 欄, 文字);
  };
  // The totals follow every change of the lines; a stored voucher shows its stored totals.
  g.onChanged = [this] {
    if (!顯示中_) 計算合計();
  };
}

void frm材料入庫作業::計算小計(int 列, int 欄, const QString& 文字) {
  const QString 數量 = 欄 == k數量欄 ? 文字 : fml明細->cellText(列, k數量欄);
  const QString 單價 = 欄 == k單價欄 ? 文字 : fml明細->cellText(列, k單價欄);
  fml明細->setCellText(列, k小計欄, qn::db::numberText(零下限行金額(qn::db::val(單價), qn::db::val(數量))));
}

void frm材料入庫作業::計算合計() {
  double 合計 = 0;
  const int n = 明細().資料列數;
  for (int r = 1; r <= n; ++r) 合計 += qn::db::val(fml明細->cellText(r, k小計欄));
  qn::common::顯示稅額合計({lbl合計, lbl稅額, lbl總計}, 合計, 稅率_);
}

// F9 or 輔助(F9) in a row that may be typed into: the unit from the pick
// list, cut to four bytes; the cell then moves on to the next line.
void frm材料入庫作業::明細查詢(int 列, int 欄) {
  SheetGrid& g = *fml明細;
  if (g.columnHeading(欄) != k單位) return;
  if (!qn::picklists::選取片語(this, QStringLiteral("D-單位"))) return;
  g.setCellText(列, k單位欄, 截取字串長度(g輔助視窗結果[0].trimmed(), 4));
  遞增資料列數(明細().資料列數, g);
  明細().設定按鈕();
  g.setActiveCell(std::min(列 + 1, g.maxRow()), k內容欄);
  g.setFocus();
}

// ---- Vendor and staff --------------------------------------------------------------------------

void frm材料入庫作業::依廠商代號取得廠商資料(const QString& text) {
  qn::vendors::依廠商代號取得廠商資料(text, QStringLiteral("依廠商代號取得廠商資料錯誤"));
}

void frm材料入庫作業::依業務代號取得業務資料(const QString& text) {
  qn::common::代號名稱比對(qn::vendors::frm司機輔助視窗::k欄位, QStringLiteral("司機資料"), QStringLiteral("司機代號"),
                           QStringLiteral("司機名稱"), text, QStringLiteral("依業務代號取得業務資料錯誤"));
}

void frm材料入庫作業::選擇廠商() {
  const QString text = txt廠商代號->text().trimmed();
  依廠商代號取得廠商資料(text);
  if (g輔助視窗結果[0].trimmed().isEmpty()) {
    // The general search: no vendor kind, not the register's context.
    g廠商種類.clear();
    g報表選項.clear();
    qn::vendors::frm廠商輔助視窗 lookup(this);
    qn::common::比對後開啟輔助視窗(lookup, text);
  }
  // Whatever came of it: nothing found leaves the vendor empty and the rate 0.
  填入廠商();
}

void frm材料入庫作業::填入廠商() {
  // The code first: its change empties the short name put in after it.
  txt廠商代號->setText(g輔助視窗結果[0].trimmed());
  lbl廠商簡稱->setText(g輔助視窗結果[1].trimmed());
  txt聯絡電話->setText(g輔助視窗結果[2].trimmed());
  稅率_ = qn::db::val(g輔助視窗結果[3].trimmed());
}

void frm材料入庫作業::選擇業務() {
  const QString text = txt業務代號->text().trimmed();
  依業務代號取得業務資料(text);
  if (g輔助視窗結果[0].trimmed().isEmpty()) {
    qn::vendors::frm司機輔助視窗 lookup(this);
    qn::common::比對後開啟輔助視窗(lookup, text);
  }
  txt業務代號->setText(g輔助視窗結果[0].trimmed());
  lbl業務名稱->setText(g輔助視窗結果[1].trimmed());
}

// ---- Modes -----------------------------------------------------------------------------------

void frm材料入庫作業::填入預設值() {
  DocumentWindow::填入預設值();
  明細().清除();
  明細().設定按鈕();
  // This month's next number, proposed; the save issues it anew when
  // another workstation took it meanwhile.
  txt入庫單號->setText(取得入庫單號流水號());
}

QString frm材料入庫作業::取得入庫單號流水號() { return 單號_.建議(); }

// A new voucher has no current number (the print panel's single voucher is empty).
void frm材料入庫作業::新增資料() {
  DocumentWindow::新增資料();
  設定目前代號({});
}

void frm材料入庫作業::修改資料() {
  明細().清除();
  明細().設定按鈕();
  DocumentWindow::修改資料();
}

// ---- The query -------------------------------------------------------------------------------

void frm材料入庫作業::建立查詢() {
  qn::common::QueryPanel* p = pic查詢明細表;
  using Option = qn::common::QueryPanel::Option;
  using Column = qn::common::QueryPanel::Column;
  using Input = qn::common::QueryPanel::Input;
  qn::common::QueryPanel::Spec spec;
  auto option = [](const char* caption, const char* input, int limit) {
    return Option{QString::fromUtf8(caption), QString::fromUtf8(input), Input::Text, limit, {}, {}, nullptr, true};
  };
  spec.options = {option("單　　號", "單　　號:", 10),     option("廠商名稱", "廠商名稱:", 20),
                  option("材料代號", "材料代號:", 15),     option("內　　容", "內　　容:", 50),
                  option("發票號碼", "發票號碼:", 10),     option("人　　員", "人　　員:", 20)};
  spec.columns = {Column{"採購單號", {}, 1000}, Column{"廠商", {}, 1000},
                  Column{"材料代號", {}, 0},    Column{"材料名稱", {}, 4300},
                  Column{"數量", {}, 800, Qt::AlignRight}, Column{"單價", {}, 800, Qt::AlignRight},
                  Column{"小計", {}, 800, Qt::AlignRight}, Column{"發票號碼", {}, 1200},
                  Column{"H入庫單號", {}, 0}};
  spec.viewNeedsRows = true;
  // The dates in boxes 1 and 2, from the first of the month 60 days back to
  // the end of this month; none for the invoice number.
  spec.dates = qn::common::QueryPanel::DateRange{.first = 1, .appliesTo = [](int option) { return option != 4; }};
  p->設定查詢(spec);
}

// An option: its caption and limit and an empty condition (the panel proposes the dates).
void frm材料入庫作業::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  pic查詢明細表->txt查詢內容[0]->setFocus();
}

qn::common::RecordWindow::QueryStatement frm材料入庫作業::產生查詢語法() {
  qn::common::QueryPanel* p = pic查詢明細表;
  return 費用支出查詢語法({p->選取條件(), p->txt查詢內容[0]->text(), p->起始日期(), p->結束日期()});
}

// ---- Printing --------------------------------------------------------------------------------

void frm材料入庫作業::建立列印面板() {
  using Report = qn::common::RecordPrintPanel::報表;
  列印設定 = new qn::common::RecordPrintPanel({.table = QStringLiteral("材料入庫資料"),
                                               .keyColumn = QStringLiteral("入庫單號"),
                                               .reports = {Report{QStringLiteral("費用支出單"), {}},
                                                           Report{QStringLiteral("不列印單價"), {}}},
                                               .列印 = [this] { 列印費用支出單(); },
                                               .預設條件 = 0,
                                               .upperCaseRange = true});
  for (QLineEdit* box : 列印設定->txt列印範圍) box->setMaxLength(k單號長度);
  // The paper: the half-size continuous form or A4; the choice lasts while the window is open.
  lbl紙張大小 = new QLabel(QStringLiteral("紙張大小:"), 列印設定);
  lbl紙張大小->setObjectName(QStringLiteral("Label23"));
  QVBoxLayout* paper = qn::core::建立選項欄(lbl紙張大小);
  auto* group = new QButtonGroup(列印設定);
  const char* captions[] = {"中一刀", "A4"};
  for (int i = 0; i < 2; ++i) {
    sopt紙張大小[i] = new QRadioButton(QString::fromUtf8(captions[i]), 列印設定);
    sopt紙張大小[i]->setObjectName(QStringLiteral("sopt紙張大小(%1)").arg(i));
    group->addButton(sopt紙張大小[i]);
    paper->addWidget(sopt紙張大小[i], 0, Qt::AlignLeft);
  }
  paper->addStretch(1);
  sopt紙張大小[0]->setChecked(true);
  static_cast<QGridLayout*>(列印設定->layout())->addLayout(paper, 0, 2);
  設定列印面板(列印設定);
}

void frm材料入庫作業::列印費用支出單() {
  列印選取 選取;
  switch (列印設定->條件設定()) {
    case 0:
      選取.方式 = 列印選取::單筆;
      選取.單號 = 列印設定->lbl列印單筆->text();
      break;
    case 2:
      選取.方式 = 列印選取::範圍;
      選取.起 = 列印設定->txt列印範圍[0]->text();
      選取.迄 = 列印設定->txt列印範圍[1]->text();
      break;
    default: 選取.方式 = 列印選取::全部; break;
  }
  const 列印樣式 樣式{.半頁 = sopt紙張大小[0]->isChecked(), .不列印單價 = 列印設定->選擇報表() == 1};
  qn::expenses::列印費用支出單(選取, 樣式, 列印設定->列印動作() == QStringLiteral("預覽列印"));
}

// ---- Show, save, delete ----------------------------------------------------------------------

bool frm材料入庫作業::讀取資料(db::Connection& c, const QString& key) {
  稅率_ = 0;
  lbl廠商簡稱->clear();
  // Only a voucher whose vendor is kept can be shown; the rate is the vendor's now.
  const std::optional<單據廠商> 廠商 = 讀取單據廠商(c, key);
  if (!廠商) {
    txt廠商代號->clear();
    return false;
  }
  稅率_ = 廠商->發票稅率;
  顯示中_ = true;
  const bool shown = DocumentWindow::讀取資料(c, key);
  顯示中_ = false;
  if (!shown) return false;
  txt廠商代號->setText(廠商->廠商代號);
  lbl廠商簡稱->setText(廠商->廠商簡稱);
  return true;
}

bool frm材料入庫作業::檢核資料() {
  // A date of six digits gets its leading zero back.
  fields()->日期補零();
  // A code no look-up confirmed is not saved.
  if (lbl廠商簡稱->text().isEmpty()) txt廠商代號->clear();
  if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
  if (txt入庫單號->text().trimmed().isEmpty() || lbl廠商簡稱->text().trimmed().isEmpty()) {
    ui::error(settings().blankMessage);
    txt入庫單號->setFocus();
    return false;
  }
  return fields()->檢核日期({QStringLiteral("日期")});
}

void frm材料入庫作業::儲存資料() {
  // The cell being typed counts, and the totals stored are those of the lines.
  fml明細->endEdit();
  計算合計();
  DocumentWindow::儲存資料();
}

// The lines are the grid's rows down to the last one holding data; rows
// emptied at the end of the count are no lines, and the count follows.
void frm材料入庫作業::整理存檔明細(QList<明細資料>& 明細) { this->明細().資料列數 = short(明細.size()); }

void frm材料入庫作業::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) {
  // A voucher opens its vendor's month and never takes one back.
  if (!新單 || !新單->存在()) return;
  開立廠商帳款(c, 新單->表頭.value(QStringLiteral("廠商代號"), 0), 請款年月(新單->表頭.value(QStringLiteral("日期"), 0)));
}

int frm材料入庫作業::刪除記錄(db::Connection& c, const QString& key) {
  const int n = DocumentWindow::刪除記錄(c, key);
  if (n > 0) 刪除列印資料(c, key);
  return n;
}

}  // namespace qn::expenses
