// The write-off rules receipts and payments share: the ledger reset, the
// write-off grid's cell rules, and the write-off document window with its
// party's name beside the party box. The statements are in writeoffstore.cpp.
#include "common/writeoff.h"

#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/linegrid.h"
#include "common/querypanel.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

void 重設帳款(const 帳款帳簿& 帳簿, const QString& 單據表) {
  執行交易(QStringLiteral("錯誤"), [&](db::Connection& c) {
    重設帳款列(c, 帳簿, 單據表);
    return true;
  });
}

DocumentWindow::明細設定 沖帳明細規格(const QString& 表格, const QString& 月標題, const QString& 應欄, const QString& 已欄,
                                     const QString& 未欄, int 總欄數) {
  DocumentWindow::明細設定 m;
  m.表格 = 表格;
  m.欄 = {
      {月標題, 9.15, 5, 輸入方式::文字, {}, QStringLiteral("請款年月")}, {應欄, 15, 20, 輸入方式::整數},
      {已欄, 15, 20, 輸入方式::整數},          {未欄, 15, 20, 輸入方式::整數},
      {"本次沖帳", 15, 20, 輸入方式::整數},    {"折讓金額", 15, 20, 輸入方式::整數},
      {"原資料", 8, 1, 輸入方式::文字},        {"原本次沖帳", 11, 20, 輸入方式::整數},
      {"原折讓金額", 11, 20, 輸入方式::整數},
  };
  m.總欄數 = 總欄數;
  m.序欄 = QStringLiteral("序");
  return m;
}

// ---- The grid ------------------------------------------------------------------------------

沖帳明細::沖帳明細(DocumentWindow& 視窗, const QString& 未欄) : w_(視窗), g_(*視窗.fml明細), 未欄_(未欄) {
  for (int c = 7; c <= 9; ++c) g_.setColumnHidden(c, true);
  // An amount takes ten characters: a key past them goes without a word, a
  // hint by the cell saying so.
  for (const char* column : {"本次沖帳", "折讓金額"}) g_.setColumnByteLimit(欄(QString::fromUtf8(column)), k金額位數);
  g_.onInputCut = [this] { 提示輸入上限(g_.editor(), QStringLiteral("最多只可輸入10個字元!")); };
  g_.onKeyPress = [this](int& ch) { 按鍵(ch); };
  // A piece that comes in at once (pasted, an input method's commit) passes
  // the same rule, whole or not at all.
  g_.onPieceInserted = [this](QString& piece) { return 插入(piece); };
  g_.onKeyDown = [this](int& key, Qt::KeyboardModifiers) { 按鍵按下(key); };
  g_.onEditEnded = [this](qn::grid::SheetGrid::EditEnd& e) { 結束編輯(e); };
  g_.onChanged = [this] {
    if (!暫停 && 變更) 變更();
  };
  // A document's months stay: the row-delete button removes nothing.
  QObject::disconnect(視窗.cmd刪除, &QPushButton::clicked, &g_, nullptr);
}

int 沖帳明細::欄(const QString& 標題) const { return g_.columnOfHeading(標題); }

double 沖帳明細::數值(int 列, int 欄) const { return db::val(g_.cellText(列, 欄).trimmed()); }

double 沖帳明細::合計(const QString& 標題) const {
  const int c = 欄(標題);
  double sum = 0;
  for (int r = 1; r <= w_.明細().資料列數; ++r) sum += 數值(r, c);
  return sum;
}

void 沖帳明細::整批銷帳(double 總額) {
  if (總額 == 0) return;
  const int open = 欄(未欄_), written = 欄(QStringLiteral("本次沖帳")), allowed = 欄(QStringLiteral("折讓金額"));
  for (int r = 1; r <= w_.明細().資料列數; ++r) {
    const double owed = 數值(r, open);
    g_.setCellText(r, written, db::numberText(owed > 總額 ? 總額 : owed));
    g_.setCellText(r, allowed, QStringLiteral("0"));
    總額 -= 數值(r, written);
  }
}

bool 沖帳明細::金額格() const {
  const int n = w_.明細().資料列數, row = g_.row(), col = g_.col();
  return n > 0 && row <= n && (col == 欄(QStringLiteral("本次沖帳")) || col == 欄(QStringLiteral("折讓金額")));
}

// Characters: nothing below an empty row ("前一列資料尚未輸入!"); in the rows
// in use digits in 本次沖帳 and 折讓金額 only, Enter everywhere.
void 沖帳明細::按鍵(int& 字元) {
  if (字元 == 9 || 字元 == 27) return;
  if (!w_.明細().可輸入此列()) {
    字元 = 0;
    return;
  }
  if (金額格()) {
    const int 輸入 = 字元;
    字元 = 過濾按鍵(字元, 1);
    // A key the amount refuses is never silent.
    if (字元 == 0 && 是輸入字元(輸入)) 提示儲存格拒收(g_, 1);
  } else if (字元 != 13) {
    字元 = 0;
  }
}

bool 沖帳明細::插入(QString& 文字) {
  if (!w_.明細().可輸入此列() || !金額格()) return false;
  文字 = 過濾插入文字(文字, [](int 字元) { return 過濾按鍵(字元, 1); });
  if (文字.isEmpty()) 提示儲存格拒收(g_, 1);
  return !文字.isEmpty();
}

// Keys: Delete keeps the month and the three fetched amounts, F2 starts no edit.
void 沖帳明細::按鍵按下(int& 按鍵) {
  if (!檢核上一列資料(g_)) return;
  if (按鍵 == Qt::Key_F2) {
    按鍵 = 0;
    return;
  }
  if (按鍵 != Qt::Key_Delete) return;
  if (g_.col() >= 1 && g_.col() <= 欄(未欄_)) 按鍵 = 0;
}

// A finished amount is a whole number (halves away from zero) of at most ten
// characters (the keys past them were refused as they were typed).
void 沖帳明細::結束編輯(qn::grid::SheetGrid::EditEnd& e) {
  if (e.col == 欄(QStringLiteral("本次沖帳")) || e.col == 欄(QStringLiteral("折讓金額")))
    e.text = 截取字串長度(整理整數(e.text.trimmed()), k金額位數);
  g_.setFocus();
  if (e.cancel) return;
  遞增資料列數(w_.明細().資料列數, g_);
  w_.明細().設定按鈕();
}

// ---- The write-off document window -------------------------------------------------------

沖帳單據視窗::沖帳單據視窗(Settings s, 沖帳設定 設定, QWidget* parent)
    : DocumentWindow(std::move(s),
                     沖帳明細規格(設定.明細表格, 設定.月標題, 設定.應欄, 設定.已欄, 設定.未欄, 設定.總欄數), parent),
      設定_(std::move(設定)),
      單號_(settings().table, settings().keyColumn, 設定_.單號錯誤標題, 設定_.下一號) {
  // The day's next number is proposed as a document starts; the save
  // issues it anew only when another workstation took it meanwhile.
  設定單號配發(單號_, true);

  // The buttons beside the grid; a document's months stay, so 明細刪除
  // (where it shows) removes nothing.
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
  if (設定_.輔助按鈕) {
    scmd輔助 = button("scmd輔助", "輔助(F9)");
    row->addWidget(cmd刪除);
    connect(scmd輔助, &QPushButton::clicked, this, [this] {
      fml明細->setFocus();
      fml明細->endEdit();
    });
  } else {
    cmd刪除->hide();
  }
  row->addStretch(1);
  frame->addLayout(row);

  沖帳_ = std::make_unique<沖帳明細>(*this, 設定_.未欄);
  沖帳_->變更 = [this] { 計算未銷(); };

  connect(scmd確定請款年月, &QPushButton::clicked, this, [this] { 取得未銷帳明細資料(); });
  connect(scmd整批銷帳, &QPushButton::clicked, this, [this] { 整批銷帳(); });

  resize(qn::core::twips(14400), qn::core::twips(8400));
}

沖帳單據視窗::~沖帳單據視窗() = default;

void 沖帳單據視窗::連結沖帳方塊(const 沖帳方塊& boxes) {
  對象框_ = &boxes.對象框;
  對象標籤_ = &boxes.對象標籤;
  日期框_ = &boxes.日期框;
  請款年月框_ = &boxes.請款年月框;
  支票金額框_ = &boxes.支票金額框;
  現金框_ = &boxes.現金框;
  合計標籤_ = &boxes.合計標籤;
  未銷標籤_ = &boxes.未銷標籤;
  設定首欄(日期框_);
  connect(對象框_, &QLineEdit::textChanged, this, [this] { 對象變更(); });
  for (QLineEdit* money : {支票金額框_, 現金框_})
    connect(money, &QLineEdit::textChanged, this, [this] { 計算未銷(true); });
}

void 沖帳單據視窗::取得未銷帳明細資料() {
  明細().清除();
  執行讀取(設定_.讀取錯誤標題, [this](db::Connection& c) {
    明細().顯示明細(設定_.未銷月份(c, 對象框_->text(), 請款年月框_->text()));
  });
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  計算未銷();
}

// The money, oldest month first: each month takes what it still owes, at
// most what is left; a month with a credit gives its credit to the months
// after it. Earlier entries are overwritten; no allowance.
void 沖帳單據視窗::整批銷帳() {
  沖帳_->整批銷帳(db::val(合計標籤_->text()));
  計算未銷();
}

void 沖帳單據視窗::計算未銷(bool 金額變更) {
  if (沖帳_->暫停) return;
  if (金額變更)
    合計標籤_->setText(db::numberText(db::val(支票金額框_->text()) + db::val(現金框_->text())));
  未銷標籤_->setText(db::numberText(db::val(合計標籤_->text()) - 沖帳_->合計(QStringLiteral("本次沖帳"))));
  if (!金額變更) 明細合計();
}

// Any change of the party empties the lines (its name goes with the code
// box's own rule): the grid then offers a hundred empty rows that take nothing.
void 沖帳單據視窗::對象變更() {
  明細().清除();
  fml明細->setMaxRow(100);
  計算未銷();
}

void 沖帳單據視窗::新增資料() {
  DocumentWindow::新增資料();
  明細().清除();
  fml明細->setMaxRow(100);
  合計標籤_->setText(QStringLiteral("0"));
  未銷標籤_->setText(QStringLiteral("0"));
  scmd確定請款年月->setEnabled(true);
  代號欄位()->setText(單號_.建議());
  setEnabled(true);
  代號欄位()->setFocus();
  選取全部文字(代號欄位());
}

int 沖帳單據視窗::取得所有代號() {
  const int r = DocumentWindow::取得所有代號();
  if (r == k無資料 && 目前模式() == 模式::修改) 重設帳款(設定_.帳簿, settings().table);
  return r;
}

void 沖帳單據視窗::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  if (index == 設定_.本月選項) p->txt查詢內容[0]->setText(取得今日日期().left(5));
  p->txt查詢內容[0]->setFocus();
}

bool 沖帳單據視窗::讀取資料(db::Connection& c, const QString& key) {
  沖帳_->暫停 = true;
  struct 結束 {
    bool& flag;
    ~結束() { flag = false; }
  } done{沖帳_->暫停};
  合計標籤_->setText(QStringLiteral("0"));
  未銷標籤_->setText(QStringLiteral("0"));
  const std::optional<QString> name = 讀取對象簡稱(c, 設定_.簡稱欄, 設定_.對象表, 設定_.帳簿.對象欄, 設定_.須有對象,
                                                   settings().table, settings().keyColumn, key);
  if (!name) return false;
  if (!DocumentWindow::讀取資料(c, key)) return false;
  對象標籤_->setText(*name);
  顯示明細後();
  fml明細->setMaxRow(std::max<int>(1, 資料列數()));
  scmd確定請款年月->setEnabled(false);
  return true;
}

bool 沖帳單據視窗::檢核資料() {
  fml明細->endEdit();
  計算未銷();
  日期補零(日期框_, 7);
  fields()->丟棄未確認代號();
  auto refuse = [](QLineEdit* box, const QString& text, ui::Icon icon) {
    ui::show(text, QStringLiteral("錯誤"), ui::Buttons::Ok, icon);
    box->setFocus();
    選取全部文字(box);
    return false;
  };
  if (代號欄位()->text().trimmed().isEmpty())
    return refuse(代號欄位(), QStringLiteral("「%1」欄位不可為空白!").arg(settings().keyColumn), ui::Icon::Critical);
  if (對象標籤_->text().trimmed().isEmpty() || 日期框_->text().trimmed().isEmpty())
    return refuse(對象框_, QStringLiteral("「%1」、「日期」欄位不可為空白!").arg(設定_.對象名稱), ui::Icon::Critical);
  if (檢核日期(日期框_->text().trimmed()) != 0)
    return refuse(日期框_, QStringLiteral("「日期」日期輸入錯誤!"), ui::Icon::Warning);
  return true;
}

void 沖帳單據視窗::整理存檔明細(QList<明細資料>& 明細) {
  for (明細資料& d : 明細) {
    d.值[6] = QStringLiteral("Y");  // 原資料
    d.值[7] = d.值[4];              // 原本次沖帳 = 本次沖帳
    d.值[8] = d.值[5];              // 原折讓金額 = 折讓金額
  }
}

}  // namespace qn::common
