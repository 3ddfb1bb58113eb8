#include "invoices/invoicewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "invoices/invoicestore.h"
#include "invoices/rules.h"
#include "platform/base/clock.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

using qn::common::k完成;
using qn::common::k失敗;
using qn::common::k無資料;
using qn::common::存值;
using qn::common::寫入;
using qn::common::明細欄位;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::模式;
using qn::common::控制項;
using qn::common::輸入方式;

namespace {

// The three columns of the header: the second clear of 內稅 beside the tax
// kind, the third clear of the invoice date's box.
constexpr int c1 = 1560, c2 = 5100, c3 = 9000;

// A remark line prints only on the invoice forms, in a box that holds 19
// Chinese characters at the smallest size: the box takes no more Big5
// bytes than that (twice as many half-width characters), with a hint by
// the box that names both counts.
const 欄位規則 k備註規則 = {.位元組上限 = 38, .上限提示 = true};

// The header, in tab order. 內稅 and 列印 are carried by hidden boxes: the
// check box sets the first before a save, the second is "N" for a new
// invoice and never written by a change (only printing sets it).
const QList<欄位> k欄位 = {
    {.欄名 = "發票號碼", .名稱 = "txt發票號碼", .標題 = "發票號碼:", .列 = 0, .左 = c1, .寬 = 1400,
     .規則 = 代號規則(10), .綁定 = 綁定成員(&frm發票列印作業::txt發票號碼)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 0, .左 = c2, .寬 = 1200,
     .規則 = {.字元上限 = 10}, .綁定 = 綁定成員(&frm發票列印作業::txt建檔日期)},
    {.欄名 = "發票月份", .名稱 = "txt發票月份", .標題 = "發票月份:", .列 = 1, .左 = c1, .寬 = 900,
     .規則 = 數字規則(7), .綁定 = 綁定成員(&frm發票列印作業::txt發票月份)},
    {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 1, .左 = c2, .寬 = 1400,
     .規則 = 代號規則(10), .按鈕 = "scmd客戶代號",
     .綁定 = 綁定成員(&frm發票列印作業::txt客戶代號), .綁定按鈕 = 綁定成員(&frm發票列印作業::scmd客戶代號)},
    {.名稱 = "lbl客戶簡稱", .列 = 1, .左 = c2 + 1800, .寬 = 2400, .種類 = 控制項::標籤, .寫入時機 = 寫入::不寫,
     .綁定 = 綁定成員(&frm發票列印作業::lbl客戶簡稱)},
    {.欄名 = "課稅別", .名稱 = "cbo課稅別", .標題 = "課  稅  別:", .列 = 2, .左 = c1, .寬 = 1200, .種類 = 控制項::下拉,
     .預設 = "應稅", .選項 = {"應稅", "零稅率", "免稅"}, .綁定 = 綁定成員(&frm發票列印作業::cbo課稅別)},
    {.欄名 = "作廢", .名稱 = "cbo作廢", .標題 = "作　　廢:", .列 = 2, .左 = c2, .寬 = 700, .種類 = 控制項::下拉,
     .預設 = "N", .選項 = {"N", "Y"}, .綁定 = 綁定成員(&frm發票列印作業::cbo作廢)},
    {.欄名 = "備註1", .名稱 = "txt備註1", .標題 = "備　　註:", .列 = 3, .左 = c1, .寬 = 6000, .規則 = k備註規則,
     .綁定 = 綁定成員(&frm發票列印作業::txt備註1)},
    {.欄名 = "備註2", .名稱 = "txt備註2", .列 = 4, .左 = c1, .寬 = 6000, .規則 = k備註規則,
     .綁定 = 綁定成員(&frm發票列印作業::txt備註2)},
    {.欄名 = "備註3", .名稱 = "txt備註3", .列 = 5, .左 = c1, .寬 = 6000, .規則 = k備註規則,
     .綁定 = 綁定成員(&frm發票列印作業::txt備註3)},
    // The buyer's tax id: fourteen characters, which the two-line forms'
    // box shows whole as digits; a fifteenth is refused, with a hint by the box.
    {.欄名 = "統一編號", .名稱 = "txt統一編號", .標題 = "統一編號:", .列 = 2, .左 = c3, .寬 = 1500,
     .規則 = {.字元上限 = 14, .上限提示 = true}, .綁定 = 綁定成員(&frm發票列印作業::txt統一編號)},
    {.欄名 = "建檔時間", .名稱 = "lbl建檔時間", .標題 = "建檔時間:", .列 = 0, .左 = c3, .寬 = 800, .種類 = 控制項::標籤,
     .綁定 = 綁定成員(&frm發票列印作業::lbl建檔時間)},
    {.欄名 = "合計", .名稱 = "lbl合計", .標題 = "合  計:", .列 = 6, .左 = c1, .寬 = 1400, .種類 = 控制項::標籤,
     .值 = 存值::數值, .靠右 = true, .綁定 = 綁定成員(&frm發票列印作業::lbl合計)},
    {.欄名 = "稅額", .名稱 = "lbl稅額", .標題 = "稅  額:", .列 = 6, .左 = c2, .寬 = 1400, .種類 = 控制項::標籤,
     .值 = 存值::數值, .靠右 = true, .綁定 = 綁定成員(&frm發票列印作業::lbl稅額)},
    {.欄名 = "總計", .名稱 = "lbl總計", .標題 = "總  計:", .列 = 6, .左 = c3, .寬 = 1400, .種類 = 控制項::標籤,
     .值 = 存值::數值, .靠右 = true, .綁定 = 綁定成員(&frm發票列印作業::lbl總計)},
    {.欄名 = "內稅", .名稱 = "txt內稅", .隱藏 = true, .綁定 = 綁定成員(&frm發票列印作業::txt內稅)},
    {.欄名 = "列印", .名稱 = "txt列印", .隱藏 = true, .寫入時機 = 寫入::僅新增, .預設 = "N"},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("發票列印作業");
  s.queryStartsAfresh = true;
  s.table = QStringLiteral("發票列印作業");
  s.keyColumn = QStringLiteral("發票號碼");
  s.highestKeyTitle = QStringLiteral("取得所有發票號碼錯誤");
  s.keyLength = 10;
  s.fields = k欄位;
  s.panelLayout.首列頂 = 420;
  s.panelLayout.右界 = 14250;  // a remark line shows its 50 characters whole
  s.opensInAdd = true;
  return s;
}

qn::common::DocumentWindow::明細設定 lineSettings() {
  qn::common::DocumentWindow::明細設定 m;
  m.表格 = QStringLiteral("發票明細");
  m.欄 = {
      {.標題 = "品名代號", .寬度 = 21.5, .位元組 = 20, .方式 = 輸入方式::文字},  // twenty characters whole
      {.標題 = "發票品名", .寬度 = 40, .位元組 = 50, .方式 = 輸入方式::文字},
      {.標題 = "數量", .寬度 = 10.5, .位元組 = 10, .方式 = 輸入方式::三位小數},
      {.標題 = "單價", .寬度 = 10.5, .位元組 = 10, .方式 = 輸入方式::三位小數},
      {.標題 = "金額", .寬度 = 11, .位元組 = 10, .方式 = 輸入方式::整數},
  };
  m.總欄數 = 6;  // the invoice number read with the lines stands hidden in column 6
  m.序欄 = QStringLiteral("序");
  m.列高 = 500;
  return m;
}

}  // namespace

frm發票列印作業::frm發票列印作業(QWidget* parent)
    : DocumentWindow(windowSettings(), lineSettings(), parent),
      單號_(QStringLiteral("發票列印作業"), QStringLiteral("發票號碼"), QStringLiteral("取得發票號碼流水號錯誤"),
            [this](qn::db::Connection& c) { return 取得發票號碼流水號(c, txt發票月份->text()); }) {
  setObjectName(QStringLiteral("frm發票列印作業"));
  fields()->綁定(this);
  建立畫面();
  接管明細規則();
  建立查詢();
  // Wide enough for the toolbar's keys and the header's boxes at their
  // lengths, tall enough for the four lines of an invoice.
  resize(qn::core::twips(14400), qn::core::twips(10200));
}

void frm發票列印作業::建立畫面() {
  using qn::core::twips;
  // 內稅 beside the tax kind.
  chk內稅 = new QCheckBox(QStringLiteral("內稅"), pic基本資料);
  chk內稅->setObjectName(QStringLiteral("chk內稅"));
  chk內稅->setFont(txt發票號碼->font());
  chk內稅->setGeometry(twips(c1 + 1320), twips(420 + 2 * 540), twips(900), twips(375));
  connect(chk內稅, &QCheckBox::clicked, this, [this] { 計算合計(); });
  QWidget::setTabOrder(cbo課稅別, chk內稅);
  QWidget::setTabOrder(chk內稅, cbo作廢);
  connect(cbo課稅別, &QComboBox::currentIndexChanged, this, [this] {
    標示課稅別();
    if (!顯示中_) 計算合計();
  });

  // The customer: Enter takes it (or opens the look-up), the button opens the look-up.
  設定欄位行為(txt客戶代號, {.大寫 = true, .位元組上限 = 10, .按下Enter = [this] {
                               if (!是否鎖定(txt客戶代號)) 選擇客戶();
                               return true;
                             }});
  connect(txt客戶代號, &QLineEdit::textChanged, lbl客戶簡稱, [this] { lbl客戶簡稱->clear(); });
  connect(scmd客戶代號, &QPushButton::clicked, this, [this] { 客戶按鈕(); });
  設定欄位行為(txt建檔日期, {.按下Enter = [this] { return 建檔日期Enter(); }, .字元上限 = 10});
  // Enter in the last remark goes into the first cell of the lines.
  欄位規則 末行備註 = k備註規則;
  末行備註.按下Enter = [this] {
    fml明細->setFocus();
    fml明細->setActiveCell(1, 1);
    return false;
  };
  設定欄位行為(txt備註3, 末行備註);

  // The lines: four rows; quantity and price show two decimals.
  fml明細->setMaxRow(4);
  fml明細->setColumnDecimals(3, 2);
  fml明細->setColumnDecimals(4, 2);
  cmd刪除->setObjectName(QStringLiteral("scmd刪除"));
  scmd輔助 = new QPushButton(QStringLiteral("輔助(F9)"), SSFrame1);
  scmd輔助->setObjectName(QStringLiteral("scmd輔助"));
  scmd輔助->setFocusPolicy(Qt::NoFocus);
  scmd輔助->setEnabled(false);
  static_cast<QVBoxLayout*>(SSFrame1->layout())->addWidget(scmd輔助, 0, Qt::AlignLeft);
  connect(scmd輔助, &QPushButton::clicked, this, [this] {
    fml明細->setFocus();
    品名輔助();
  });

  // The second toolbar: the customer master.
  Toolbar2 = qn::common::建立工具列(pic基本資料, QStringLiteral("Toolbar2"),
                                   {{"客戶", "  客戶  ", "客戶管理系統", QStyle::SP_DirHomeIcon}},
                                   [this](const QString&) { 開啟客戶管理(); });
  Toolbar2->setGeometry(twips(9800), 0, Toolbar2->sizeHint().width(), Toolbar2->sizeHint().height());

  // The settings key stands after 列印 on the main toolbar.
  auto* settings = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("設定"), Toolbar1);
  settings->setObjectName(QStringLiteral("設定"));
  settings->setToolTip(QStringLiteral("設定"));
  const QList<QAction*> actions = Toolbar1->actions();
  const int reload = int(actions.indexOf(按鈕(QStringLiteral("reload"))));
  Toolbar1->insertAction(actions.value(reload > 0 ? reload - 1 : reload), settings);
  connect(settings, &QAction::triggered, this, [this] {
    QPointer<frm發票列印作業> self(this);
    Toolbar1->setEnabled(false);
    記錄返回點();
    開啟邊界設定();
    if (self) Toolbar1->setEnabled(true);
  });

  // The print panel: this invoice (the first choice), all, or a range of numbers.
  列印面板_發票 = new qn::common::RecordPrintPanel({.列印 = [this] {
                                                     列印發票(列印面板_發票->列印動作() == QStringLiteral("預覽列印"));
                                                   },
                                                   .預設條件 = 0,
                                                   .範圍鎖定 = true});
  設定列印面板(列印面板_發票);
  for (QLineEdit* box : 列印面板_發票->txt列印範圍) 設定欄位行為(box, 代號規則(10));
}

int frm發票列印作業::資料列數() const { return const_cast<frm發票列印作業*>(this)->明細().資料列數; }

// ---- Modes ----------------------------------------------------------------------------------

void frm發票列印作業::填入預設值() {
  DocumentWindow::填入預設值();
  可編輯_ = true;
  明細().清除();
  lbl客戶簡稱->clear();
  lbl建檔時間->setText(qn::clock::time().toString(QStringLiteral("HH:mm")));
  // Today as the invoice stores its date: 098-12-21.
  txt建檔日期->setText(橫線日期(取得今日日期()));
  txt發票月份->setText(取得本期發票月份());
  const QString number = 提出發票號碼();
  txt發票號碼->setText(number);
  單號_.記住建議(number);
  chk內稅->setChecked(false);
  套用編輯狀態(true);
  設定輸入欄位(txt發票號碼);
  明細().設定按鈕();
  計算合計();
}

QString frm發票列印作業::提出發票號碼() {
  QString number;
  bool 用完 = false;
  if (!qn::common::執行讀取(QStringLiteral("取得發票號碼流水號錯誤"), [&](qn::db::Connection& c) {
        number = 取得發票號碼流水號(c, txt發票月份->text(), &用完);
      }))
    return {};
  if (!用完) return number;
  qn::ui::info(QStringLiteral("本期的發票號碼已經用完, 請輸入下一本發票的號碼!"));
  return {};
}

void frm發票列印作業::修改資料() {
  可編輯_ = false;
  明細().清除();
  for (QLabel* l : {lbl建檔時間, lbl合計, lbl稅額, lbl總計, lbl客戶簡稱}) l->clear();
  DocumentWindow::修改資料();
  // The line buttons wait for a cell to be chosen, as after every show.
  scmd輔助->setEnabled(false);
  cmd刪除->setEnabled(false);
}

// ---- The newest invoice and the order of entry ------------------------------------------------

int frm發票列印作業::取得所有代號() {
  int result = k失敗;
  qn::common::執行讀取(QStringLiteral("取得所有發票號碼錯誤"), [&](qn::db::Connection& c) {
    const QString newest = 讀取最新發票號碼(c);
    result = newest.isEmpty() ? k無資料 : k完成;
    if (!newest.isEmpty()) 設定目前代號(newest);
  });
  return result;
}

int frm發票列印作業::移動資料(const QString& 方向) {
  QStringList r;
  if (!qn::common::執行讀取(QStringLiteral("移動資料錯誤"), [&](qn::db::Connection& c) { r = 讀取建檔次序(c); }))
    return k失敗;
  const int n = int(r.size());
  if (n == 0) return k完成;
  int at = -1;
  for (int i = 0; i < n && at < 0; ++i)
    if (r[i].trimmed().compare(目前代號(), Qt::CaseInsensitive) == 0) at = i;
  int to = 0;
  if (方向 == QStringLiteral("第一筆")) {
    to = 0;
  } else if (方向 == QStringLiteral("最末筆")) {
    to = n - 1;
  } else if (方向 == QStringLiteral("上一筆")) {
    // An invoice deleted meanwhile elsewhere: back from the end.
    to = at < 0 ? n - 1 : at - 1;
    if (to < 0) return k無資料;
  } else if (方向 == QStringLiteral("下一筆")) {
    if (at < 0 || at + 1 >= n) return k無資料;
    to = at + 1;
  } else {
    return k完成;
  }
  設定目前代號(r[to].trimmed());
  return k完成;
}

void frm發票列印作業::移動(const QString& 方向) {
  DocumentWindow::移動(方向);
  // A move that could not happen leaves the invoice on screen as it was
  // shown: a printed one stays read-only.
  if (目前模式() == 模式::修改) 套用編輯狀態(可編輯_);
}

// ---- Showing an invoice -------------------------------------------------------------------------

bool frm發票列印作業::讀取資料(qn::db::Connection& c, const QString& key) {
  可編輯_ = false;
  顯示中_ = true;
  struct 結束 {
    bool& flag;
    ~結束() { flag = false; }
  } done{顯示中_};
  lbl客戶簡稱->clear();
  // Through the customer: an invoice whose customer is gone cannot be shown.
  const qn::db::RecordArray customer = 讀取發票客戶(c, key);
  if (customer.isEmpty()) {
    txt客戶代號->clear();
    return false;
  }
  if (!DocumentWindow::讀取資料(c, key)) return false;
  txt客戶代號->setText(customer(0, 0).trimmed());
  lbl客戶簡稱->setText(customer(1, 0).trimmed());
  g發票稅率 = qn::db::val(customer(2, 0));
  chk內稅->setChecked(qn::db::val(fields()->文字(QStringLiteral("內稅"))) == 1);
  可編輯_ = fields()->文字(QStringLiteral("列印")) != QStringLiteral("Y");
  套用編輯狀態(可編輯_);
  // A shown invoice takes the focus at its date, a printed one at 作廢.
  設定首欄(可編輯_ ? static_cast<QWidget*>(txt建檔日期) : static_cast<QWidget*>(cbo作廢));
  if (目前模式() == 模式::修改) {
    scmd輔助->setEnabled(false);
    cmd刪除->setEnabled(false);
  }
  return true;
}

void frm發票列印作業::套用編輯狀態(bool 可編輯) {
  for (QWidget* box : std::initializer_list<QWidget*>{txt建檔日期, txt發票月份, txt客戶代號, txt統一編號, cbo課稅別,
                                                      txt備註1, txt備註2, txt備註3}) {
    if (可編輯) 設定輸入欄位(box);
    else 設定唯讀欄位(box);
  }
  if (!可編輯 || 目前模式() != 模式::新增) 設定唯讀欄位(txt發票號碼);
  scmd客戶代號->setEnabled(可編輯);
  chk內稅->setEnabled(可編輯);
  if (!可編輯) {
    scmd輔助->setEnabled(false);
    cmd刪除->setEnabled(false);
  }
  標示課稅別();
}

void frm發票列印作業::標示課稅別() {
  if (cbo課稅別->currentIndex() > 0 || (cbo課稅別->currentIndex() < 0 && !cbo課稅別->currentText().isEmpty()))
    設定底色(cbo課稅別, 0xC0C0FF);
  else if (!是否鎖定(cbo課稅別))
    設定底色(cbo課稅別, k視窗底色);
}

// ---- Save -------------------------------------------------------------------------------------

bool frm發票列印作業::檢核資料() {
  fml明細->endEdit();
  計算合計();
  // A code that no look-up confirmed is no customer.
  if (lbl客戶簡稱->text().trimmed().isEmpty()) txt客戶代號->clear();
  const QList<明細資料> lines = 畫面明細();
  const QString date = txt建檔日期->text();
  if (lines.isEmpty() || txt發票號碼->text().trimmed().isEmpty() || date.trimmed().isEmpty() ||
      txt發票月份->text().trimmed().isEmpty() || lbl客戶簡稱->text().trimmed().isEmpty() ||
      txt統一編號->text().trimmed().isEmpty()) {
    qn::ui::show(QStringLiteral("(1)「發票號碼」、「建檔日期」、「發票月份」、「客戶」、「統編」欄位不可為空白!\n"
                                "(2)「發票明細」需至少有一筆資料!"),
                 QStringLiteral("錯誤"), qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    return false;
  }
  if (date.size() != 9) {
    qn::ui::show(QStringLiteral("建檔日期不是9碼,請修改! 格式參考( 999-99-99 ) "), QStringLiteral("錯誤"),
                 qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    txt建檔日期->setFocus();
    return false;
  }
  if (::檢核日期(date.mid(0, 3) + date.mid(4, 2) + date.mid(7, 2)) != 0) {
    qn::ui::show(QStringLiteral("「建檔日期」輸入錯誤!"), QStringLiteral("錯誤"), qn::ui::Buttons::Ok,
                 qn::ui::Icon::Warning);
    txt建檔日期->setFocus();
    選取全部文字(txt建檔日期);
    return false;
  }
  if (取得日期發票月份(date.trimmed()) != txt發票月份->text().trimmed() &&
      !qn::ui::ask(QStringLiteral("建檔日期與發票月份不符,是否繼續?"), QStringLiteral("詢問"))) {
    txt發票月份->setFocus();
    return false;
  }
  if (txt統一編號->text().size() != 8 &&
      !qn::ui::ask(QStringLiteral("統一編號不是8碼,是否繼續?"), QStringLiteral("詢問"))) {
    txt統一編號->setFocus();
    return false;
  }
  if (!檢核發票明細(明細().明細陣列, int(lines.size()))) {
    qn::ui::show(QStringLiteral("發票明細中不可有空白欄位, 請補輸入空白欄位或刪除有空白欄位的明細資料!"),
                 QStringLiteral("訊息"), qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    return false;
  }
  txt內稅->setText(chk內稅->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return true;
}

bool frm發票列印作業::確認存檔(bool 修改) {
  if (cbo課稅別->currentText() != QStringLiteral("應稅"))
    return qn::ui::ask(QStringLiteral("課稅別不是「應稅」確定儲存資料?"), QStringLiteral("詢問"), qn::ui::Icon::Warning);
  return DocumentWindow::確認存檔(修改);
}

// The number proposed when the invoice was started and taken meanwhile by
// another workstation's invoice is issued anew, inside the save's transaction.
void frm發票列印作業::配發代號(qn::db::Connection& c) { 單號_.重新配發(c, *txt發票號碼); }

void frm發票列印作業::存檔完成(bool 修改, bool 改號) {
  if (修改) {
    DocumentWindow::存檔完成(修改, 改號);
    return;
  }
  qn::ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
  const QString number = txt發票號碼->text().trimmed();
  if (qn::ui::ask(QStringLiteral("確定要列印嗎?"), QStringLiteral("詢問"))) 列印發票(true, number);
  取得所有代號();
  新增資料();
}

QStringList frm發票列印作業::比對欄(bool 刪除) const {
  QStringList columns = DocumentWindow::比對欄(刪除);
  if (!刪除 && 可編輯_) columns << QStringLiteral("列印");
  return columns;
}

bool 檢核發票明細(const qn::grid::CellArray& 明細, int 列數) {
  for (int r = 0; r < 列數; ++r) {
    if (r >= 明細.rows() || 明細.cols() < 4) return false;
    for (int c = 1; c <= 3; ++c)
      if (明細(r, c).trimmed().isEmpty()) return false;
  }
  return true;
}

// ---- Toolbar2 ------------------------------------------------------------------------------------

void frm發票列印作業::開啟客戶管理() {
  const QString name = QStringLiteral("frm客戶管理系統");
  const QString typed = txt客戶代號->text().trimmed();
  g開啟客戶代號 = qn::common::代號名稱比對(qn::customers::frm客戶輔助視窗::k欄位, QStringLiteral("客戶資料"),
                                         QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱"), typed,
                                         QStringLiteral("依客戶代號取得客戶資料錯誤"))
                      ? g輔助視窗結果[0].trimmed()
                      : QString();
  // The master opens under the same right as its launcher on the main window.
  const bool wasOpen = qn::core::openedWindow(name) != nullptr;
  if (!qn::core::openWindow(name) || wasOpen) g開啟客戶代號.clear();
}

}  // namespace qn::invoices
