#include "deliveries/deliverywindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "deliveries/deliverystore.h"
#include "deliveries/lookups.h"
#include "deliveries/posting.h"
#include "deliveries/printing.h"
#include "picklists/picklists.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

namespace qn::deliveries {

using qn::common::QueryPanel;
using qn::common::模式;
using qn::common::明細欄位;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::控制項;
using qn::common::輸入方式;

namespace {

constexpr int k單號長度 = 9;
constexpr int k訂單單號長度 = 10;  // issued order numbers have 9; one typed by hand up to 10
constexpr int c1 = 1560;

// The grid's columns by their place (from 1).
enum 明細欄 { 欄訂單單號 = 1, 欄品名, 欄上光尺寸, 欄上光種類, 欄面數, 欄請款數量, 欄完工數量, 欄車別, 欄領機, 欄領機代號 };

// The customer box: the customer of that exact code or short name, else one
// chosen among those with undelivered orders (the button lists them all);
// nothing found and nothing chosen empties the code, the name and the phone.
const qn::common::主檔設定& 送貨客戶主檔() {
  static const qn::common::主檔設定 k = qn::common::資料庫主檔<frm客戶輔助視窗_送貨>(
      [](const QString& text) { return qn::customers::依客戶代號取得客戶資料(text); }, true, true);
  return k;
}

// The driver box: the staff member of that exact code or name, else one
// chosen in the staff look-up (the button lists them all); nothing chosen
// empties the driver.
const qn::common::主檔設定& 送貨司機主檔() {
  static const qn::common::主檔設定 k = [] {
    qn::common::主檔設定 m = qn::vendors::司機主檔();
    m.按鈕空白條件 = true;
    m.未選清空 = true;
    return m;
  }();
  return k;
}

// The header, row by row, in tab order. The destination's short name comes
// before its code, address and phone: setting it empties them.
QList<欄位> 表頭欄位() {
  constexpr int c2 = 4500, c3 = 10245;
  return {
      {.欄名 = "送貨單號", .名稱 = "txt送貨單號", .標題 = "送貨單號:", .列 = 0, .左 = c1, .寬 = 1215,
       .規則 = 代號規則(k單號長度),
       .綁定 = 綁定成員(&frm送貨作業系統::txt送貨單號)},
      {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = c2, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd客戶代號",
       .代號 = {.主檔 = &送貨客戶主檔(), .標籤 = "lbl客戶簡稱", .帶入 = {{"txt聯絡電話", "聯絡電話", false}},
               .按鈕後焦點 = "txt送貨日期"},
       .綁定 = 綁定成員(&frm送貨作業系統::txt客戶代號), .綁定按鈕 = 綁定成員(&frm送貨作業系統::scmd客戶代號)},
      {.名稱 = "lbl客戶簡稱", .列 = 0, .左 = c2 + 1455 + 330 + 60, .寬 = 2400, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm送貨作業系統::lbl客戶簡稱)},
      {.欄名 = "送貨日期", .名稱 = "txt送貨日期", .標題 = "送貨日期:", .列 = 0, .左 = c3, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true,
       .綁定 = 綁定成員(&frm送貨作業系統::txt送貨日期)},
      {.欄名 = "廠商簡稱", .名稱 = "txt廠商簡稱", .標題 = "送貨地址:", .列 = 1, .左 = c1, .寬 = 1455, .規則 = 文字規則(10),
       .種類 = 控制項::代號, .按鈕 = "scmd送貨地址",
       .代號 = {.主檔 = &qn::vendors::下游廠商主檔(),
               .顯示 = 1,
               .帶入 = {{"txt廠商代號", "廠商代號"}, {"lbl廠商地址", "送貨地址1"}, {"txt廠商電話", "聯絡電話"}},
               .按鈕後焦點 = "txt聯絡電話",
               .空白不查 = true,
               .留未確認 = true},
       .綁定 = 綁定成員(&frm送貨作業系統::txt廠商簡稱), .綁定按鈕 = 綁定成員(&frm送貨作業系統::scmd送貨地址)},
      {.欄名 = "送貨地址", .名稱 = "lbl廠商地址", .列 = 1, .左 = c1 + 1455 + 330 + 60, .寬 = 7800,
       .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm送貨作業系統::lbl廠商地址)},
      {.欄名 = "聯絡電話", .名稱 = "txt聯絡電話", .標題 = "聯絡電話:", .列 = 2, .左 = c1, .寬 = 2475, .規則 = 文字規則(20),
       .綁定 = 綁定成員(&frm送貨作業系統::txt聯絡電話)},
      {.欄名 = "備註1", .名稱 = "txt備註1", .標題 = "備　　註:", .列 = 3, .左 = c1, .寬 = 9600, .規則 = 文字規則(100),
       .綁定 = 綁定成員(&frm送貨作業系統::txt備註1)},
      {.欄名 = "備註2", .名稱 = "txt備註2", .列 = 4, .左 = c1, .寬 = 9600, .規則 = 文字規則(100),
       .綁定 = 綁定成員(&frm送貨作業系統::txt備註2)},
      {.欄名 = "送貨司機", .名稱 = "txt送貨司機", .標題 = "送貨司機:", .列 = 5, .左 = c1, .寬 = 1455, .規則 = 文字規則(10),
       .種類 = 控制項::代號, .按鈕 = "scmd送貨司機",
       .代號 = {.主檔 = &送貨司機主檔(), .顯示 = 1, .帶入 = {{"txt送貨司機代號", "司機代號"}}, .按鈕後焦點 = "txt送貨司機",
               .留未確認 = true},
       .綁定 = 綁定成員(&frm送貨作業系統::txt送貨司機), .綁定按鈕 = 綁定成員(&frm送貨作業系統::scmd送貨司機)},
      // Never shown.
      {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .列 = 6, .寬 = 975, .規則 = 代號規則(10), .隱藏 = true,
       .綁定 = 綁定成員(&frm送貨作業系統::txt廠商代號)},
      {.欄名 = "廠商電話", .名稱 = "txt廠商電話", .列 = 6, .寬 = 975, .規則 = 文字規則(20), .隱藏 = true,
       .綁定 = 綁定成員(&frm送貨作業系統::txt廠商電話)},
      {.欄名 = "送貨司機代號", .名稱 = "txt送貨司機代號", .列 = 6, .寬 = 975, .規則 = 代號規則(10), .隱藏 = true,
       .綁定 = 綁定成員(&frm送貨作業系統::txt送貨司機代號)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("送貨作業系統");
  s.queryStartsAfresh = true;
  s.table = QStringLiteral("送貨資料");
  s.keyColumn = QStringLiteral("送貨單號");
  s.highestKeyTitle = QStringLiteral("取得所有送貨單號錯誤");
  s.keyLength = k單號長度;
  s.opensInAdd = true;
  s.fields = 表頭欄位();
  s.panelLayout.首列頂 = 240;
  s.panelLayout.右界 = 14250;  // a remark line shows its 100 bytes whole
  s.savedTitle = QStringLiteral("資料更新");
  return s;
}

// The lines: an order and its product, the two quantities, the machine and
// the operator (his code hidden); the note's number in a hidden column after them.
qn::common::DocumentWindow::明細設定 送貨明細設定() {
  qn::common::DocumentWindow::明細設定 m;
  m.表格 = QStringLiteral("送貨明細");
  m.欄 = {
      // An order number of ten characters and a quantity of ten show whole.
      {.標題 = "訂單單號", .寬度 = 11.5, .位元組 = k訂單單號長度, .查詢 = true, .大寫 = true},
      {"品名", 28.7, 0, 輸入方式::唯讀, {}, "品名"},
      {"上光尺寸", 9.6, 0, 輸入方式::唯讀, {}, "上光尺寸"},
      {"上光種類", 9.7, 0, 輸入方式::唯讀, {}, "上光種類"},
      {"面數", 5.1, 0, 輸入方式::唯讀, {}, "面數"},
      {"請款數量", 11.5, 10, 輸入方式::二位小數, {}, "進紙數量"},
      {"完工數量", 11.5, 10, 輸入方式::二位小數, {}, "數量"},
      {"車別", 9.0, 20, 輸入方式::文字, QStringLiteral("I-車別"), "車別"},
      {.標題 = "領機", .寬度 = 9.0, .位元組 = 20, .欄名 = "領機人員", .查詢 = true},
      {"領機代號", 9.0, 0, 輸入方式::文字, {}, "領機人員代號"},
  };
  m.總欄數 = 11;
  m.序欄 = QStringLiteral("序");
  m.列高 = 400;
  return m;
}

}  // namespace

frm送貨作業系統::frm送貨作業系統(QWidget* parent)
    : DocumentWindow(記錄設定(), 送貨明細設定(), parent),
      單號_(QStringLiteral("送貨資料"), QStringLiteral("送貨單號"), QStringLiteral("本月送貨單號已編到9999號, 無法再自動編號!"),
            QStringLiteral("取得送貨單號流水號錯誤")) {
  setObjectName(QStringLiteral("frm送貨作業系統"));
  設定單號配發(單號_);
  fields()->綁定(this);
  txt送貨單號->setMaxLength(k單號長度);

  scmd輔助 = new QPushButton(QStringLiteral("輔助(F9)"), SSFrame1);
  scmd輔助->setObjectName(QStringLiteral("scmd輔助"));
  scmd輔助->setFocusPolicy(Qt::NoFocus);
  static_cast<QVBoxLayout*>(SSFrame1->layout())->addWidget(scmd輔助, 0, Qt::AlignLeft);
  明細().設定輔助按鈕(*scmd輔助);
  setTabOrder(txt送貨司機, fml明細);

  連結表頭();
  連結明細();
  建立查詢();

  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("送貨資料");
  p.keyColumn = QStringLiteral("送貨單號");
  p.reports = {{QStringLiteral("送貨單"), {}}, {QStringLiteral("送貨單(套表)"), {}}};
  p.預設條件 = 0;
  p.列印 = [this] { 列印送貨單(列印面板_送貨->列印動作() == QStringLiteral("預覽列印")); };
  列印面板_送貨 = new qn::common::RecordPrintPanel(p);
  for (QLineEdit* box : 列印面板_送貨->txt列印範圍) 設定欄位行為(box, 代號規則(k單號長度));
  設定列印面板(列印面板_送貨);

  // Tall enough for several lines under the header.
  resize(qn::core::twips(14400), qn::core::twips(10200));
}

// ---- The header's look-ups ------------------------------------------------------------------------

void frm送貨作業系統::連結表頭() {
  // Enter in the driver box leads into the lines, at their first cell.
  fields()->設定Enter後(QStringLiteral("txt送貨司機"), [this] {
    fml明細->setActiveCell(1, 1);
    fml明細->setFocus(Qt::TabFocusReason);
    return false;
  });
}

void frm送貨作業系統::填入送貨地址() { fields()->填入代號(QStringLiteral("txt廠商簡稱")); }

// ---- The lines ----------------------------------------------------------------------------------------

void frm送貨作業系統::連結明細() {
  fml明細->setColumnAlignment(欄訂單單號, Qt::AlignHCenter);
  fml明細->setColumnAlignment(欄面數, Qt::AlignHCenter);
  fml明細->setColumnDecimals(欄請款數量, -1);  // the billed quantity shows as it is held
  fml明細->setColumnHidden(欄領機代號, true);
  明細().檢核輸入 = [this](qn::grid::SheetGrid::EditEnd& e) { 檢核明細輸入(e); };
  明細().列規則 = [this] { 明細列規則(); };
  // Delete empties an operator's hidden code with his name.
  明細().按鍵處理 = [this](int& key) {
    if (key == Qt::Key_Delete && fml明細->col() == 欄領機) fml明細->setCellText(fml明細->row(), 欄領機代號, QString());
  };
}

bool frm送貨作業系統::依訂單單號取得訂單資料(const QString& 單號) {
  return 依訂單單號取得未送貨訂單(txt客戶代號->text().trimmed(), 單號);
}

void frm送貨作業系統::填入訂單(int 列) {
  std::array<QString, 12> v;
  for (int i = 0; i < 12; ++i) v[i] = g輔助視窗結果[i].trimmed();
  const int columns[] = {欄訂單單號, 欄品名, 欄上光尺寸, 欄上光種類, 欄面數, 欄請款數量, 欄完工數量, 欄車別};
  const QString values[] = {v[0], v[4], v[5], v[6], v[7], v[8], QString(), v[11]};
  for (int i = 0; i < 8; ++i) fml明細->setCellText(列, columns[i], values[i]);
  // The firm named on the order becomes the note's destination.
  if (qn::vendors::依廠商代號取得廠商資料(v[10]) && !g輔助視窗結果[1].trimmed().isEmpty()) 填入送貨地址();
}

void frm送貨作業系統::檢核明細輸入(qn::grid::SheetGrid::EditEnd& e) {
  const QString heading = fml明細->columnHeading(e.col);
  if (heading == QStringLiteral("訂單單號")) {
    if (!依訂單單號取得訂單資料(e.text)) {
      g指定客戶代號 = txt客戶代號->text().trimmed();
      frm訂單輔助視窗_送貨 lookup(this);
      if (!qn::common::比對後開啟輔助視窗(lookup, e.text.trimmed())) {
        e.cancel = true;  // nothing chosen: the row stays as it was
        return;
      }
    }
    填入訂單(e.row);
    e.text = fml明細->cellText(e.row, 欄訂單單號);
  } else if (heading == QStringLiteral("領機")) {
    if (!qn::vendors::選取司機(this, e.text.trimmed())) {
      e.cancel = true;
      return;
    }
    e.text = g輔助視窗結果[1].trimmed();
    fml明細->setCellText(e.row, 欄領機代號, g輔助視窗結果[0].trimmed());
  }
}

// After every finished edit: an operator's code goes with his name, and the
// billed quantity defaults to the finished one.
void frm送貨作業系統::明細列規則() {
  const int r = fml明細->row();
  if (fml明細->cellText(r, 欄領機).trimmed().isEmpty()) fml明細->setCellText(r, 欄領機代號, QString());
  if (db::val(fml明細->cellText(r, 欄請款數量)) == 0)
    fml明細->setCellText(r, 欄請款數量, db::numberText(db::val(fml明細->cellText(r, 欄完工數量))));
}

void frm送貨作業系統::明細查詢(int 列, int 欄) {
  const QString heading = fml明細->columnHeading(欄);
  if (heading == QStringLiteral("訂單單號")) {
    g指定客戶代號 = txt客戶代號->text().trimmed();
    frm訂單輔助視窗_送貨 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, fml明細->cellText(列, 欄訂單單號).trimmed())) return;
    填入訂單(列);
  } else if (heading == QStringLiteral("領機")) {
    qn::vendors::frm司機輔助視窗 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, fml明細->cellText(列, 欄領機).trimmed())) return;
    fml明細->setCellText(列, 欄領機, g輔助視窗結果[1].trimmed());
    fml明細->setCellText(列, 欄領機代號, g輔助視窗結果[0].trimmed());
  } else {
    return;
  }
  遞增資料列數(明細().資料列數, *fml明細);
  明細().設定按鈕();
  fml明細->setFocus();
}

// ---- Modes -------------------------------------------------------------------------------------------

void frm送貨作業系統::首次啟動() {
  ui::repaint();
  if (取得所有代號() == qn::common::k失敗) {
    鎖定畫面欄位(this);
    return;
  }
  qn::picklists::取得所有片語資料(明細());
  新增資料();
}

void frm送貨作業系統::新增資料() {
  明細().清除();
  DocumentWindow::新增資料();
  明細().設定按鈕();
  scmd輔助->setEnabled(false);
  // No number is proposed: the save gives one when the box is left empty.
  標示欄位(txt送貨單號);
  setEnabled(true);
  txt客戶代號->setFocus();
}

void frm送貨作業系統::修改資料() {
  明細().清除();
  明細().設定按鈕();
  DocumentWindow::修改資料();
}

// ---- Showing a note ------------------------------------------------------------------------------------

bool frm送貨作業系統::讀取資料(db::Connection& c, const QString& key) {
  // A note whose customer is gone cannot be shown.
  const db::RecordArray customer = 讀取送貨客戶(c, key);
  if (customer.isEmpty()) {
    明細().清除();
    txt客戶代號->clear();
    return false;
  }
  if (!DocumentWindow::讀取資料(c, key)) return false;
  txt客戶代號->setText(customer(0, 0).trimmed());
  lbl客戶簡稱->setText(customer(1, 0).trimmed());
  scmd輔助->setEnabled(false);
  return true;
}

// ---- Save ------------------------------------------------------------------------------------------------

bool frm送貨作業系統::檢核資料() {
  fml明細->endEdit();
  日期補零(txt送貨日期, 7);
  // A code typed but never confirmed by Enter or a look-up does not count.
  if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
  if (目前模式() == 模式::修改 && txt送貨單號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「送貨單號」欄位不可為空白!"));
    txt送貨單號->setFocus();
    return false;
  }
  if (lbl客戶簡稱->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「客戶」欄位不可為空白!"));
    txt送貨單號->setFocus();
    return false;
  }
  if (檢核日期(txt送貨日期->text()) == 9) {
    ui::show(QStringLiteral("「送貨日期」送貨日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt送貨日期->setFocus();
    選取全部文字(txt送貨日期);
    return false;
  }
  return true;
}

bool frm送貨作業系統::計入明細(const 明細資料& 明細) const { return 明細.值.value(欄完工數量 - 1).toDouble() != 0; }

// The lines read for the save: a line with a finished quantity names an
// order, and an order stands once among them. Lines that name an order but
// have no finished quantity are not stored: the clerk hears which, and No
// keeps the note on screen unsaved.
bool frm送貨作業系統::存檔前檢核(const QString& 標題) {
  if (!DocumentWindow::存檔前檢核(標題)) return false;
  QSet<QString> seen;
  QStringList 未計列;
  int 首列 = 0;
  送貨列數_ = 0;
  const QList<明細資料>& 明細 = 存檔明細();
  for (int i = 0; i < 明細.size(); ++i) {
    const QString order = 明細[i].值.value(欄訂單單號 - 1).toString().trimmed();
    if (!計入明細(明細[i])) {
      if (!order.isEmpty()) {
        未計列 << QString::number(i + 1);
        if (首列 == 0) 首列 = i + 1;
      }
      continue;
    }
    if (order.isEmpty()) {
      ui::error(QStringLiteral("第%1列「訂單單號」不可為空白!").arg(i + 1), 標題);
      fml明細->setActiveCell(i + 1, 欄訂單單號);
      fml明細->setFocus();
      return false;
    }
    if (seen.contains(order.toUpper())) {
      ui::error(重複訂單訊息(order), 標題);
      return false;
    }
    seen.insert(order.toUpper());
    ++送貨列數_;
  }
  if (!未計列.isEmpty() &&
      !ui::ask(QStringLiteral("第%1列「完工數量」為0, %2不會存檔, 確定存檔?")
                   .arg(未計列.join(QStringLiteral("、")), 未計列.size() == 1 ? QStringLiteral("此列") : QStringLiteral("這些列")),
               QStringLiteral("存檔詢問"))) {
    fml明細->setActiveCell(首列, 欄完工數量);
    fml明細->setFocus();
    return false;
  }
  return true;
}

QString frm送貨作業系統::存檔完畢訊息(bool 修改) const {
  const QString saved = DocumentWindow::存檔完畢訊息(修改);
  if (送貨列數_ > 0) return saved;
  return saved + QStringLiteral("\n此送貨單沒有任何送貨的訂單(沒有完工數量的明細), 訂單仍為未送貨!");
}

// A new note left without a number gets the month's next one inside the save.
QString frm送貨作業系統::取得送貨單號流水號() { return 單號_.流水號(); }

void frm送貨作業系統::沖銷單據(db::Connection& c, const 單據& 原單) { 沖銷送貨單(c, 原單.明細); }

void frm送貨作業系統::過帳單據(db::Connection& c, const 單據& 新單) { 過帳送貨單(c, 新單.表頭, 新單.明細, g設定值); }

// ---- Query -----------------------------------------------------------------------------------------------

void frm送貨作業系統::建立查詢() {
  QueryPanel* p = pic查詢明細表;
  QueryPanel::Spec q = 送貨查詢規格(k訂單單號長度);
  q.filter = [p] { return 送貨日期條件(p->日期範圍適用(), p->起始日期(), p->結束日期()); };
  p->設定查詢(q);
}

// After 新增 or 修改 the query starts from its first option and its default
// dates (the pattern's queryStartsAfresh); otherwise it runs the conditions
// of its last run again.
void frm送貨作業系統::查詢資料() {
  DocumentWindow::查詢資料();
  pic查詢明細表->MSHFlexGrid1->setFocus();
}

// Choosing an option: its caption and limit and an empty condition (the
// panel shows and proposes the delivery dates).
void frm送貨作業系統::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  pic查詢明細表->txt查詢內容[0]->setFocus();
}

// ---- Print -----------------------------------------------------------------------------------------------

void frm送貨作業系統::列印送貨單(bool 預覽) {
  qn::common::RecordPrintPanel& p = *列印面板_送貨;
  QString from, to;
  switch (p.條件設定()) {
    case 0:
      from = QStringLiteral("-8");
      to = p.lbl列印單筆->text().trimmed();
      break;
    case 2:
      from = p.txt列印範圍[0]->text().trimmed();
      to = p.txt列印範圍[1]->text().trimmed();
      break;
    default: from = QStringLiteral("-9");
  }
  qn::deliveries::列印送貨單(from, to, p.選擇報表() != 0, 預覽);
}

}  // namespace qn::deliveries
