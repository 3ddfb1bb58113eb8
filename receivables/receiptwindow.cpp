#include "receivables/receiptwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "common/transaction.h"
#include "common/writeoff.h"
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

namespace qn::receivables {

using qn::common::QueryPanel;
using qn::common::存值;
using qn::common::唯讀;
using qn::common::明細欄位;
using qn::common::模式;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::輸入方式;

namespace {

constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
constexpr int k金額位數 = qn::common::沖帳明細::k金額位數;  // an amount in a box: ten digits
// Grid columns by number.
constexpr int k未收金額 = 4, k本次沖帳 = 5, k折讓金額 = 6;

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

// The write-off grid.
qn::common::DocumentWindow::明細設定 收款明細規格() {
  return qn::common::沖帳明細規格(QStringLiteral("收款銷帳明細"), QStringLiteral("請款年月"), QStringLiteral("應收金額"), QStringLiteral("已收金額"),
                                  QStringLiteral("未收金額"), 10);
}

QString 數字文字(double v) { return db::numberText(v); }

}  // namespace

frm收款銷帳作業::frm收款銷帳作業(QWidget* parent)
    : DocumentWindow(記錄設定(), 收款明細規格(), parent),
      單號_(QStringLiteral("收款銷帳資料"), QStringLiteral("銷帳單號"), QStringLiteral("取得銷帳單號流水號錯誤"),
            [](db::Connection& c) { return 取得銷帳單號(c); }) {
  setObjectName(QStringLiteral("frm收款銷帳作業"));
  // The day's next number is proposed as a receipt starts; the save issues
  // it anew only when another workstation took it meanwhile.
  設定單號配發(單號_, true);
  fields()->綁定(this);
  設定首欄(txt日期);

  // The buttons beside the grid, 明細刪除 among them.
  auto* frame = static_cast<QVBoxLayout*>(SSFrame1->layout());
  frame->removeWidget(cmd刪除);
  auto* row = new QHBoxLayout;
  auto button = [this, row](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), SSFrame1);
    b->setObjectName(QString::fromUtf8(name));
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  scmd確定請款年月 = button("scmd確定請款年月", "確定");
  scmd整批銷帳 = button("scmd整批銷帳", "整批銷帳");
  scmd輔助 = button("scmd輔助", "輔助(F9)");
  row->addWidget(cmd刪除);
  row->addStretch(1);
  frame->addLayout(row);
  設定明細規則();

  connect(scmd確定請款年月, &QPushButton::clicked, this, [this] { 依客戶與請款年月取得未銷帳明細資料(); });
  connect(scmd整批銷帳, &QPushButton::clicked, this, [this] { 整批銷帳(); });
  connect(scmd輔助, &QPushButton::clicked, this, [this] {
    fml明細->setFocus();
    fml明細->endEdit();
  });
  connect(txt客戶代號, &QLineEdit::textChanged, this, [this] { 客戶代號變更(); });
  connect(txt支票金額, &QLineEdit::textChanged, this, [this] { 計算收款合計(); });
  connect(txt現金, &QLineEdit::textChanged, this, [this] { 計算收款合計(); });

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
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel* p = pic查詢明細表;
  QueryPanel::Spec q;
  q.options = {
      {"銷帳單號", "銷帳單號:", I::Text, 10, "r.[銷帳單號]", M::StartsWith},
      {"客戶代號", "客戶代號:", I::Text, 10, "r.[客戶代號]", M::StartsWith},
      {"客戶簡稱", "客戶簡稱:", I::Text, 20, "c.[客戶簡稱]", M::StartsWith},
      {"支票號碼", "支票號碼:", I::Text, 20, "r.[支票號碼]", M::StartsWith},
      {"到期日", "到  期  日:", I::Text, 7, "r.[到期日]", M::StartsWith},
      {"請款年月", "請款年月:", I::Text, 5, "r.[請款年月]", M::StartsWith},
  };
  q.from = QStringLiteral("[收款銷帳資料] r JOIN [客戶資料] c ON c.[客戶代號] = r.[客戶代號]");
  q.orderBy = QStringLiteral("r.[銷帳單號] DESC");
  q.columns = {{"銷帳單號", "r.[銷帳單號]", 1000}, {"日期", "r.[日期]", 800},
               {"客戶", "c.[客戶簡稱]", 1000},     {"請款年月", "r.[請款年月]", 900},
               {"入帳銀行", "r.[入帳銀行]", 2000}, {"支票號碼", "r.[支票號碼]", 1200},
               {"支票金額", "r.[支票金額]", 1000, Qt::AlignRight}, {"現金", "r.[現金]", 1000, Qt::AlignRight},
               {"合計", "r.[合計]", 1000, Qt::AlignRight}};
  q.filter = [p] {
    if (p->選取條件() > 2) return QueryPanel::Filter{QStringLiteral("1 = 1"), {}};
    return QueryPanel::Filter{QStringLiteral("r.[日期] BETWEEN ? AND ?"),
                              {p->txt查詢內容[2]->text().trimmed(), p->txt查詢內容[3]->text().trimmed()}};
  };
  設定查詢(q);
  p->lbl查詢名稱[2]->setText(QStringLiteral("起始日期:"));
  p->lbl查詢名稱[3]->setText(QStringLiteral("結束日期:"));
  for (int i : {2, 3}) 設定欄位行為(p->txt查詢內容[i], 日期規則());

  列印面板_收款 = new 收款列印面板;
  設定列印面板(列印面板_收款);
  resize(qn::core::twips(14400), qn::core::twips(8400));
}

// ---- The write-off grid ---------------------------------------------------------------------

void frm收款銷帳作業::設定明細規則() {
  沖帳_ = std::make_unique<qn::common::沖帳明細>(*this, QStringLiteral("未收金額"));
  沖帳_->變更 = [this] { 計算沖帳合計(); };
}

double frm收款銷帳作業::儲存格數值(int 列, int 欄) const { return 沖帳_->數值(列, 欄); }

void frm收款銷帳作業::依客戶與請款年月取得未銷帳明細資料() {
  明細().清除();
  qn::common::執行讀取(QStringLiteral("依客戶與請款年月取得未銷帳明細資料錯誤"), [this](db::Connection& c) {
    const 語法 q = 未銷月份語法(txt客戶代號->text(), txt請款年月->text());
    明細().顯示明細(c.query(q.sql, q.params));
  });
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  計算沖帳合計();
}

// The money received, oldest month first: each month takes what it still
// owes, at most what is left; a month with a credit gives its credit to the
// months after it. Earlier entries are overwritten; no allowance.
void frm收款銷帳作業::整批銷帳() {
  沖帳_->整批銷帳(db::val(lbl合計->text()));
  計算沖帳合計();
}

// 收款未銷 is the money not yet written off: 合計 less Σ本次沖帳, the same
// figure whether the cash or the grid changed last, and the figure the save
// stores. An allowance is written off without money.
void frm收款銷帳作業::計算收款合計() {
  const double written = 沖帳_->合計(QStringLiteral("本次沖帳"));
  const double total = db::val(txt支票金額->text()) + db::val(txt現金->text());
  lbl合計->setText(數字文字(total));
  lbl收款未銷->setText(數字文字(total - written));
}

void frm收款銷帳作業::計算沖帳合計() {
  double written = 0, outstanding = 0;
  for (int r = 1; r <= 資料列數(); ++r) {
    written += 儲存格數值(r, k本次沖帳);
    outstanding += 儲存格數值(r, k未收金額) - 儲存格數值(r, k本次沖帳) - 儲存格數值(r, k折讓金額);
  }
  lbl收款未銷->setText(數字文字(db::val(lbl合計->text()) - written));
  lbl未收總計->setText(數字文字(outstanding));
}

// ---- Customer, banks, cheque number --------------------------------------------------------------

// Any change of the customer empties its name and the write-off lines: the
// grid then offers a hundred empty rows that take nothing.
void frm收款銷帳作業::客戶代號變更() {
  明細().清除();
  fml明細->setMaxRow(100);
  if (!沖帳_->暫停) 計算沖帳合計();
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

// ---- Modes ------------------------------------------------------------------------------------------

QString frm收款銷帳作業::取得銷帳單號流水號() { return 單號_.流水號(); }

void frm收款銷帳作業::新增資料() {
  DocumentWindow::新增資料();
  明細().清除();
  fml明細->setMaxRow(100);
  lbl合計->setText(QStringLiteral("0"));
  lbl收款未銷->setText(QStringLiteral("0"));
  lbl未收總計->clear();
  scmd確定請款年月->setEnabled(true);
  txt銷帳單號->setText(單號_.建議());
  setEnabled(true);
  txt銷帳單號->setFocus();
  選取全部文字(txt銷帳單號);
}

// With no receipt stored nothing has been received: entering 修改 then
// zeroes the ledger's received amounts.
int frm收款銷帳作業::取得所有代號() {
  const int r = DocumentWindow::取得所有代號();
  if (r == qn::common::k無資料 && 目前模式() == 模式::修改) 重設客戶已收金額();
  return r;
}

// An option: its caption and limit, the receipt dates from the first of the
// month sixty days back to the end of this month (shown for the first three
// options only); the billing month starts at this month.
void frm收款銷帳作業::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  p->txt查詢內容[2]->setText(取得前六十天日期().left(5) + QStringLiteral("01"));
  p->txt查詢內容[3]->setText(取得本月月底日期());
  for (int i : {2, 3}) {
    p->lbl查詢名稱[i]->setVisible(index <= 2);
    p->txt查詢內容[i]->setVisible(index <= 2);
  }
  if (index == 5) p->txt查詢內容[0]->setText(取得今日日期().left(5));
  p->txt查詢內容[0]->setFocus();
}

// ---- Show and save --------------------------------------------------------------------------------

// A stored receipt keeps its number, customer and billing month; its totals
// show as stored. A receipt whose customer is gone is not shown.
bool frm收款銷帳作業::讀取資料(db::Connection& c, const QString& key) {
  沖帳_->暫停 = true;
  struct 結束 {
    bool& flag;
    ~結束() { flag = false; }
  } done{沖帳_->暫停};
  const db::RecordArray customer = c.query(
      QStringLiteral("SELECT c.[客戶簡稱] FROM [收款銷帳資料] r JOIN [客戶資料] c ON c.[客戶代號] = r.[客戶代號] "
                     "WHERE r.[銷帳單號] = ?"),
      {key});
  if (customer.isEmpty()) return false;
  if (!DocumentWindow::讀取資料(c, key)) return false;
  lbl客戶簡稱->setText(customer(0, 0).trimmed());
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  scmd確定請款年月->setEnabled(false);
  return true;
}

bool frm收款銷帳作業::檢核資料() {
  fml明細->endEdit();
  計算沖帳合計();
  日期補零(txt日期, 7);
  fields()->丟棄未確認代號();
  auto refuse = [](QLineEdit* box, const char* text, ui::Icon icon) {
    ui::show(QString::fromUtf8(text), QStringLiteral("錯誤"), ui::Buttons::Ok, icon);
    box->setFocus();
    選取全部文字(box);
    return false;
  };
  if (txt銷帳單號->text().trimmed().isEmpty())
    return refuse(txt銷帳單號, "「銷帳單號」欄位不可為空白!", ui::Icon::Critical);
  if (lbl客戶簡稱->text().trimmed().isEmpty() || txt日期->text().trimmed().isEmpty())
    return refuse(txt客戶代號, "「客戶」、「日期」欄位不可為空白!", ui::Icon::Critical);
  if (檢核日期(txt日期->text().trimmed()) != 0) return refuse(txt日期, "「日期」日期輸入錯誤!", ui::Icon::Warning);
  // An account typed by its code without Enter is stored by its name, as
  // receipts name their accounts.
  const QString bank = txt入帳銀行->text().trimmed();
  if (!bank.isEmpty() && qn::picklists::銀行主檔().比對(bank)) txt入帳銀行->setText(g輔助視窗結果[1].trimmed());
  return true;
}

// Every line stored is marked "Y" and carries the amounts it posts.
void frm收款銷帳作業::整理存檔明細(QList<明細資料>& 明細) {
  for (明細資料& d : 明細) {
    d.值[6] = QStringLiteral("Y");
    d.值[7] = d.值[k本次沖帳 - 1];
    d.值[8] = d.值[k折讓金額 - 1];
  }
}

void frm收款銷帳作業::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) { 收款過帳(c, 原單, 新單); }

}  // namespace qn::receivables
