// frm付款銷帳作業: the payment window's fields, grid, vendor and bank boxes,
// modes and the hooks of its save; the statements it runs are in
// paymentstore.cpp and ledger.cpp.
#include "payables/paymentwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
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

using qn::common::QueryPanel;
using qn::common::存值;
using qn::common::模式;
using qn::common::欄位;

namespace {

constexpr int c1 = 1500, c2 = 5400, c3 = 10300, k右界 = 13800;
constexpr int k金額位數 = qn::common::沖帳明細::k金額位數;
// The hidden columns after the stored ones.
constexpr int k序 = 10, k付款單號 = 11;

// The record panel, four rows of three and the remark, in tab order. The totals are
// labels: what they show is what the save stores.
QList<欄位> 欄位表() {
  using qn::common::控制項;
  return {
      {.欄名 = "付款單號", .名稱 = "txt付款單號", .標題 = "付款單號:", .列 = 0, .左 = c1, .寬 = 1455,
       .規則 = 代號規則(10)},
      {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .標題 = "廠商名稱:", .列 = 0, .左 = c2, .寬 = 1455,
       .規則 = 代號規則(10), .按鈕 = "scmd廠商代號"},
      {.名稱 = "lbl廠商簡稱", .列 = 0, .左 = c2 + 1455 + 390, .寬 = 1600, .種類 = 控制項::標籤},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日        期:", .列 = 0, .左 = c3 + 240, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true, .標題寬 = 1620},
      {.欄名 = "支票金額", .名稱 = "txt支票金額", .標題 = "支票金額:", .列 = 1, .左 = c1, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true},
      {.欄名 = "支票號碼", .名稱 = "txt支票號碼", .標題 = "支票號碼:", .列 = 1, .左 = c2, .寬 = 2000,
       .規則 = 代號規則(14)},
      {.欄名 = "到期日", .名稱 = "txt到期日", .標題 = "到  期  日:", .列 = 1, .左 = c3, .寬 = 975, .規則 = 日期規則()},
      {.欄名 = "付款銀行", .名稱 = "txt付款銀行", .標題 = "付款銀行:", .列 = 2, .左 = c1, .寬 = 1900,
       .規則 = 文字規則(20), .按鈕 = "scmd付款銀行"},
      {.欄名 = "現金", .名稱 = "txt現金", .標題 = "現        金:", .列 = 2, .左 = c2 + 660, .寬 = 1455,
       .規則 = 數字規則(k金額位數), .值 = 存值::金額, .靠右 = true, .標題寬 = 1620},
      {.欄名 = "合計", .名稱 = "lbl合計", .標題 = "合        計:", .列 = 2, .左 = c3, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true, .標題寬 = 1620},
      {.欄名 = "請款年月", .名稱 = "txt請款年月", .標題 = "請款年月:", .列 = 3, .左 = c1, .寬 = 735, .規則 = 年月規則()},
      {.欄名 = "付款未銷", .名稱 = "lbl付款未銷", .標題 = "付款未銷:", .列 = 3, .左 = c3, .寬 = 1455,
       .種類 = 控制項::標籤, .值 = 存值::金額, .靠右 = true},
      // The remark's 250 characters take a row of their own, to the window's right edge.
  // Captions spaced to eight blanks take a wider caption box.
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備        註:", .列 = 4, .左 = c1 + 240, .寬 = 14100 - c1 - 240,
       .規則 = 文字規則(250), .標題寬 = 1620},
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

}  // namespace

frm付款銷帳作業::frm付款銷帳作業(QWidget* parent)
    : DocumentWindow(記錄設定(),
                     qn::common::沖帳明細規格(QStringLiteral("付款銷帳明細"), QStringLiteral("年月"),
                                              QStringLiteral("應付金額"), QStringLiteral("已付金額"),
                                              QStringLiteral("未付金額"), 11),
                     parent),
      單號_(QStringLiteral("付款銷帳資料"), QStringLiteral("付款單號"), QStringLiteral("取得付款單號流水號錯誤"),
            [](db::Connection& c) { return 取得付款單號(c); }) {
  setObjectName(QStringLiteral("frm付款銷帳作業"));
  auto line = [this](const char* name) { return 方塊<QLineEdit>(QString::fromUtf8(name)); };
  auto label = [this](const char* name) { return 方塊<QLabel>(QString::fromUtf8(name)); };
  txt付款單號 = line("txt付款單號");
  txt廠商代號 = line("txt廠商代號");
  scmd廠商代號 = fields()->按鈕(QStringLiteral("scmd廠商代號"));
  scmd廠商代號->setToolTip(QStringLiteral("廠商視窗"));
  lbl廠商簡稱 = label("lbl廠商簡稱");
  txt日期 = line("txt日期");
  txt支票金額 = line("txt支票金額");
  txt支票號碼 = line("txt支票號碼");
  txt到期日 = line("txt到期日");
  txt付款銀行 = line("txt付款銀行");
  scmd付款銀行 = fields()->按鈕(QStringLiteral("scmd付款銀行"));
  scmd付款銀行->setToolTip(QStringLiteral("銀行視窗"));
  txt現金 = line("txt現金");
  txt請款年月 = line("txt請款年月");
  txt備註 = line("txt備註");
  lbl合計 = label("lbl合計");
  lbl付款未銷 = label("lbl付款未銷");
  lbl合計->setText(QStringLiteral("0"));
  lbl付款未銷->setText(QStringLiteral("0"));
  設定首欄(txt日期);

  // 確定 and 整批銷帳 beside the grid; no line is removed.
  auto* frame = static_cast<QVBoxLayout*>(SSFrame1->layout());
  frame->removeWidget(cmd刪除);
  cmd刪除->hide();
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
  row->addStretch(1);
  frame->addLayout(row);

  沖帳_ = std::make_unique<qn::common::沖帳明細>(*this, QStringLiteral("未付金額"));
  沖帳_->變更 = [this] { 計算付款未銷(); };

  connect(scmd確定請款年月, &QPushButton::clicked, this, [this] { 依廠商與請款年月取得未銷帳明細資料(); });
  connect(scmd整批銷帳, &QPushButton::clicked, this, [this] { 整批銷帳(); });
  connect(txt廠商代號, &QLineEdit::textChanged, this, [this] { 廠商代號變更(); });
  connect(txt支票金額, &QLineEdit::textChanged, this, [this] { 計算付款未銷(true); });
  connect(txt現金, &QLineEdit::textChanged, this, [this] { 計算付款未銷(true); });
  connect(scmd廠商代號, &QPushButton::clicked, this, [this] { 開啟帳款廠商視窗(); });
  connect(scmd付款銀行, &QPushButton::clicked, this, [this] { 開啟銀行視窗(); });

  auto onEnter = [](QLineEdit* box, std::function<bool()> act) {
    欄位規則 rule = 取得欄位規則(box);
    rule.按下Enter = std::move(act);
    設定欄位行為(box, rule);
  };
  onEnter(txt廠商代號, [this] {
    廠商代號按下Enter();
    return true;
  });
  // Enter in the remark goes on into the grid's first cell.
  onEnter(txt備註, [this] {
    fml明細->setFocus();
    fml明細->setActiveCell(1, 1);
    return false;
  });

  設定查詢(付款查詢規格(pic查詢明細表));
  QueryPanel* p = pic查詢明細表;
  p->lbl查詢名稱[2]->setText(QStringLiteral("起始日期:"));
  p->lbl查詢名稱[3]->setText(QStringLiteral("結束日期:"));
  for (int i : {2, 3}) 設定欄位行為(p->txt查詢內容[i], 日期規則());

  列印面板_付款 = new 付款列印面板(this);
  列印面板_付款->畫面單號 = [this] { return txt付款單號->text(); };
  列印面板_付款->畫面日期 = [this] { return txt日期->text(); };
  設定列印面板(列印面板_付款);
  resize(qn::core::twips(14400), qn::core::twips(8400));
}

frm付款銷帳作業::~frm付款銷帳作業() = default;

// ---- The allocation grid and the totals ------------------------------------------------------

void frm付款銷帳作業::依廠商與請款年月取得未銷帳明細資料() {
  明細().清除();
  QString error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      db::Connection c(g連線字串);
      const 語法 q = 未付月份語法(txt廠商代號->text(), txt請款年月->text());
      明細().顯示明細(c.query(q.sql, q.params));
    } catch (const db::Error& e) {
      error = e.text();
    }
  }
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  計算付款未銷();
  if (!error.isEmpty()) ui::error(error, QStringLiteral("依廠商與請款年月取得未銷帳明細資料錯誤"));
}

void frm付款銷帳作業::整批銷帳() {
  沖帳_->整批銷帳(db::val(lbl合計->text()));
  計算付款未銷();
}

// An allowance is written off without money: only 本次沖帳 uses the payment.
void frm付款銷帳作業::計算付款未銷(bool 金額變更) {
  if (沖帳_->暫停) return;
  if (金額變更) lbl合計->setText(db::numberText(db::val(txt支票金額->text()) + db::val(txt現金->text())));
  lbl付款未銷->setText(db::numberText(db::val(lbl合計->text()) - 沖帳_->合計(QStringLiteral("本次沖帳"))));
}

// ---- Vendor and bank ----------------------------------------------------------------------------

// Any change of the vendor empties its name and the allocation lines: the
// grid then offers a hundred empty rows that take nothing.
void frm付款銷帳作業::廠商代號變更() {
  lbl廠商簡稱->clear();
  明細().清除();
  fml明細->setMaxRow(100);
  計算付款未銷();
}

// The vendor whose code or short name is the text; else the vendors with an
// open month. Nothing chosen: the box keeps what was typed, without a name.
void frm付款銷帳作業::廠商代號按下Enter() {
  const QString typed = txt廠商代號->text().trimmed();
  for (QString& v : g輔助視窗結果) v.clear();
  if (!qn::vendors::依廠商代號取得廠商資料(typed)) {
    frm廠商輔助視窗_帳款 lookup(this);
    if (!qn::common::開啟輔助視窗(lookup, typed)) return;
  }
  const QString code = g輔助視窗結果[0].trimmed(), name = g輔助視窗結果[1].trimmed();
  txt廠商代號->setText(code);
  lbl廠商簡稱->setText(name);
}

void frm付款銷帳作業::開啟帳款廠商視窗() {
  frm廠商輔助視窗_帳款 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, QString())) return;
  const QString code = g輔助視窗結果[0].trimmed(), name = g輔助視窗結果[1].trimmed();
  txt廠商代號->setText(code);
  lbl廠商簡稱->setText(name);
  txt支票金額->setFocus();
}

// The account is stored by its name.
void frm付款銷帳作業::開啟銀行視窗() {
  qn::picklists::frm銀行輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, QString())) return;
  txt付款銀行->setText(g輔助視窗結果[1].trimmed());
  txt現金->setFocus();
}

// ---- Modes ------------------------------------------------------------------------------------------

void frm付款銷帳作業::新增資料() {
  DocumentWindow::新增資料();
  明細().清除();
  fml明細->setMaxRow(100);
  lbl合計->setText(QStringLiteral("0"));
  lbl付款未銷->setText(QStringLiteral("0"));
  設定輸入欄位(txt廠商代號);
  設定輸入欄位(txt請款年月);
  scmd廠商代號->setEnabled(true);
  scmd確定請款年月->setEnabled(true);
  txt付款單號->setText(單號_.建議());
  setEnabled(true);
  txt付款單號->setFocus();
  選取全部文字(txt付款單號);
}

void frm付款銷帳作業::修改資料() { DocumentWindow::修改資料(); }

// With no payment stored nothing has been paid: entering 修改 then zeroes
// the ledger's paid amounts.
int frm付款銷帳作業::取得所有代號() {
  const int r = DocumentWindow::取得所有代號();
  if (r == qn::common::k無資料 && 目前模式() == 模式::修改) 重設廠商已付金額();
  return r;
}

// An option: its caption and limit, the payment dates from the first of the
// month sixty days back to the end of this month (for the first three
// options only); the billing month starts at this month.
void frm付款銷帳作業::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  p->txt查詢內容[2]->setText(取得前六十天日期().left(5) + QStringLiteral("01"));
  p->txt查詢內容[3]->setText(取得本月月底日期());
  for (int i : {2, 3}) {
    p->lbl查詢名稱[i]->setVisible(index <= 2);
    p->txt查詢內容[i]->setVisible(index <= 2);
  }
  if (index == 3) p->txt查詢內容[0]->setText(取得今日日期().left(5));
  p->txt查詢內容[0]->setFocus();
}

// ---- Show and save --------------------------------------------------------------------------------

// A stored payment keeps its number, vendor and billing month; its totals
// show as stored; the hidden columns hold 序 and the number.
bool frm付款銷帳作業::讀取資料(db::Connection& c, const QString& key) {
  沖帳_->暫停 = true;
  struct 結束 {
    bool& flag;
    ~結束() { flag = false; }
  } done{沖帳_->暫停};
  lbl合計->setText(QStringLiteral("0"));
  lbl付款未銷->setText(QStringLiteral("0"));
  if (!DocumentWindow::讀取資料(c, key)) return false;
  lbl廠商簡稱->setText(讀取廠商簡稱(c, txt廠商代號->text()));
  for (int r = 1; r <= 資料列數(); ++r) {
    fml明細->setCellText(r, k付款單號, fml明細->cellText(r, k序));
    fml明細->setCellText(r, k序, QString::number(r));
  }
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  設定唯讀欄位(txt廠商代號);
  設定唯讀欄位(txt請款年月);
  scmd廠商代號->setEnabled(false);
  scmd確定請款年月->setEnabled(false);
  return true;
}

bool frm付款銷帳作業::檢核資料() {
  fml明細->endEdit();
  日期補零(txt日期, 7);
  if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
  auto refuse = [](QLineEdit* box, const char* text, ui::Icon icon) {
    ui::show(QString::fromUtf8(text), QStringLiteral("錯誤"), ui::Buttons::Ok, icon);
    box->setFocus();
    選取全部文字(box);
    return false;
  };
  if (txt付款單號->text().trimmed().isEmpty())
    return refuse(txt付款單號, "「付款單號」欄位不可為空白!", ui::Icon::Critical);
  if (lbl廠商簡稱->text().trimmed().isEmpty() || txt日期->text().trimmed().isEmpty())
    return refuse(txt廠商代號, "「廠商」、「日期」欄位不可為空白!", ui::Icon::Critical);
  if (檢核日期(txt日期->text().trimmed()) != 0) return refuse(txt日期, "「日期」日期輸入錯誤!", ui::Icon::Warning);
  計算付款未銷();
  return true;
}

// Every line stored is marked "Y" and carries the amounts it posts.
void frm付款銷帳作業::整理存檔明細(QList<明細資料>& 明細) {
  for (明細資料& d : 明細) {
    d.值[6] = QStringLiteral("Y");
    d.值[7] = d.值[4];
    d.值[8] = d.值[5];
  }
}

// A number this window proposed and another workstation took meanwhile is
// issued anew inside the save's transaction; a number typed is kept.
void frm付款銷帳作業::配發代號(db::Connection& c) { 單號_.重新配發(c, *txt付款單號); }

void frm付款銷帳作業::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) { 付款過帳(c, 原單, 新單); }

void frm付款銷帳作業::存檔完成(bool 修改, bool 改號) {
  if (!修改) {
    ui::info(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
    單號_.清除();
    修改資料();
    return;
  }
  ui::info(QStringLiteral("資料更新完畢!"), QStringLiteral("資料更新"));
  if (改號) {
    取得所有代號();
    移動(QStringLiteral("第一筆"));
    return;
  }
  顯示資料(txt付款單號->text().trimmed());
}

}  // namespace qn::payables
