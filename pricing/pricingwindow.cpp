#include "pricing/pricingwindow.h"

#include "deliveries/printing.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/fields.h"
#include "common/lookupwindow.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/base/units.h"
#include "platform/db/db.h"
#include "picklists/picklists.h"
#include "platform/ui/dialogs.h"
#include "pricing/extracharges.h"
#include "pricing/pricing.h"
#include "pricing/pricingstore.h"
#include "vendors/stafflookup.h"

namespace qn::pricing {

using qn::common::控制項;
using qn::common::存值;
using qn::common::寫入;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::core::twips;
using qn::orders::frm訂單作業系統;

namespace {

constexpr int cA = 1560, cB = 6840;
constexpr int k人員標籤左 = cA + 1455 + 330 + 60;  // a staff member's name beside the code box and its button
constexpr int k按鈕列 = 9;
// The row of buttons: 儲存, 還原, 印表, 另計, 回前畫面, evenly spaced.
constexpr int k按鈕左 = 600, k按鈕寬 = 1500, k按鈕距 = 1740;
const QString k儲存錯誤 = QStringLiteral("儲存錯誤");
const QString k版費 = QStringLiteral("版費");
const QString k局部 = QStringLiteral("局部");

// The fields in tab order; a field with a column is a column of 訂單送貨,
// shown from the stored line and written by the save. The material boxes
// carry the order's material link and belong to no column of the line.
QList<欄位> 欄位表() {
  return {
      {.欄名 = "車別", .名稱 = "cbo車別", .標題 = "車　　別:", .列 = 0, .左 = cA, .寬 = 1455, .種類 = 控制項::下拉, .綁定 = 綁定成員(&frm訂單批價::cbo車別)},
      {.欄名 = "領機人員代號", .名稱 = "txt領機人員", .標題 = "領機人員:", .列 = 1, .左 = cA, .寬 = 1455,
       .規則 = 代號規則(10), .按鈕 = "scmd領機人員", .綁定 = 綁定成員(&frm訂單批價::txt領機人員), .綁定按鈕 = 綁定成員(&frm訂單批價::scmd領機人員)},
      {.欄名 = "領機人員", .名稱 = "lbl領機人員", .列 = 1, .左 = k人員標籤左, .寬 = 1500, .種類 = 控制項::標籤, .綁定 = 綁定成員(&frm訂單批價::lbl領機人員)},
      {.欄名 = "完工數量", .名稱 = "txt完工數量", .標題 = "完工數量:", .列 = 2, .左 = cA, .寬 = 1455,
       .規則 = 金額規則(10), .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm訂單批價::txt完工數量)},
      {.欄名 = "送貨司機代號", .名稱 = "txt送貨司機", .標題 = "送貨司機:", .列 = 3, .左 = cA, .寬 = 1455,
       .規則 = 代號規則(10), .按鈕 = "scmd送貨司機", .綁定 = 綁定成員(&frm訂單批價::txt送貨司機), .綁定按鈕 = 綁定成員(&frm訂單批價::scmd送貨司機)},
      {.欄名 = "送貨司機", .名稱 = "lbl送貨司機", .列 = 3, .左 = k人員標籤左, .寬 = 1500, .種類 = 控制項::標籤, .綁定 = 綁定成員(&frm訂單批價::lbl送貨司機)},
      {.欄名 = "上光尺寸", .名稱 = "cbo上光尺寸", .標題 = "上光尺寸:", .列 = 0, .左 = cB, .寬 = 2475,
       .種類 = 控制項::下拉, .綁定 = 綁定成員(&frm訂單批價::cbo上光尺寸)},
      {.欄名 = "上光種類", .名稱 = "cbo上光種類", .標題 = "上光種類:", .列 = 1, .左 = cB, .寬 = 2475,
       .種類 = 控制項::下拉, .綁定 = 綁定成員(&frm訂單批價::cbo上光種類)},
      {.欄名 = "上光面數", .名稱 = "cbo上光面數", .標題 = "上光面數:", .列 = 2, .左 = cB, .寬 = 1335,
       .種類 = 控制項::下拉, .綁定 = 綁定成員(&frm訂單批價::cbo上光面數)},
      {.欄名 = "請款數量", .名稱 = "txt請款數量", .標題 = "請款數量:", .列 = 3, .左 = cB, .寬 = 1455,
       .規則 = 金額規則(10), .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm訂單批價::txt請款數量)},
      {.欄名 = "單價", .名稱 = "txt單價", .標題 = "單　　價:", .列 = 4, .左 = cB, .寬 = 1455, .規則 = 金額規則(10),
       .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm訂單批價::txt單價)},
      {.欄名 = "小計", .名稱 = "txt小計", .標題 = "小　　計:", .列 = 5, .左 = cB, .寬 = 1455, .規則 = 數字規則(10),
       .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm訂單批價::txt小計)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 6, .左 = cA, .寬 = cB + 2475 - cA,
       .規則 = 文字規則(255), .種類 = 控制項::多行, .列數 = 2, .綁定 = 綁定成員(&frm訂單批價::txt備註)},
      {.欄名 = "版費", .名稱 = "txt版費", .標題 = "版　　費:", .列 = 4, .左 = cA, .寬 = 1455, .規則 = 數字規則(10),
       .值 = 存值::數值, .靠右 = true, .綁定 = 綁定成員(&frm訂單批價::txt版費)},
      {.欄名 = "請款年月", .名稱 = "txt請款年月", .標題 = "請款年月:", .列 = 8, .左 = cA, .寬 = 735, .規則 = 年月規則(), .綁定 = 綁定成員(&frm訂單批價::txt請款年月)},
      // Never shown.
      {.欄名 = "另計", .名稱 = "txt另計", .列 = 0, .寬 = 375, .規則 = 文字規則(1), .隱藏 = true, .寫入時機 = 寫入::不寫, .綁定 = 綁定成員(&frm訂單批價::txt另計)},
      {.名稱 = "txt物料代號", .列 = 0, .寬 = 975, .規則 = 文字規則(15), .隱藏 = true, .綁定 = 綁定成員(&frm訂單批價::txt物料代號)},
      {.名稱 = "txt出庫數量", .列 = 0, .寬 = 975, .規則 = 文字規則(10), .隱藏 = true, .綁定 = 綁定成員(&frm訂單批價::txt出庫數量)},
      {.名稱 = "txt原出庫數量", .列 = 0, .寬 = 975, .規則 = 文字規則(10), .隱藏 = true, .綁定 = 綁定成員(&frm訂單批價::txt原出庫數量)},
  };
}

// A box's number as the save stores it: its leading number, and never a
// negative or non-finite price or amount.
double 金額值(const QLineEdit* box) { return 有效金額(db::val(box->text())); }

}  // namespace

frm訂單批價::frm訂單批價(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm訂單批價"));
  setWindowTitle(QStringLiteral("訂單批價"));
  // The order window behind: the newest order window loaded.
  for (QWidget* w : qn::core::loadedWindows())
    if (auto* order = dynamic_cast<qn::orders::frm訂單作業系統*>(w)) 訂單視窗_ = order;
  單號_ = g訂單單號.trimmed();

  qn::common::面板版面 版面;
  版面.首列頂 = 240;
  欄位_ = std::make_unique<qn::common::欄位表>(this, 欄位表(), 版面);
  欄位_->綁定(this);
  lbl版費 = 欄位_->標題標籤(txt版費);
  lbl版費->setObjectName(QStringLiteral("lbl版費"));
  for (QPushButton* b : {scmd領機人員, scmd送貨司機}) b->setToolTip(QStringLiteral("司機視窗"));

  // A size may be typed as width and height; a kind, sides or machine class
  // typed outside the lists is kept as typed.
  for (QComboBox* c : {cbo車別, cbo上光尺寸, cbo上光種類, cbo上光面數}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    設定欄位行為(c);
  }

  const QFont font = qn::fonts::font(QStringLiteral("新細明體"), 12);
  auto button = [&](const char* name, const char* caption, int left) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(font);
    b->setAutoDefault(false);
    b->setGeometry(twips(left), twips(240 + k按鈕列 * 540), twips(k按鈕寬), twips(495));
    return b;
  };
  scmd確定 = button("scmd確定", "儲   存", k按鈕左);
  scmd還原 = button("scmd還原", "還   原", k按鈕左 + k按鈕距);
  scmd印表 = button("scmd印表", "印   表", k按鈕左 + 2 * k按鈕距);
  scmd另計 = button("scmd另計", "另   計", k按鈕左 + 3 * k按鈕距);
  ssc回前畫面 = button("ssc回前畫面", "回前畫面", k按鈕左 + 4 * k按鈕距);
  line另計 = new QFrame(this);
  line另計->setObjectName(QStringLiteral("line另計"));
  line另計->setFrameStyle(QFrame::NoFrame);
  line另計->setAutoFillBackground(true);
  QPalette red = line另計->palette();
  red.setColor(QPalette::Window, QColor(255, 0, 0));
  line另計->setPalette(red);
  // Under the middle of 另   計.
  line另計->setGeometry(twips(k按鈕左 + 3 * k按鈕距 + (k按鈕寬 - 1100) / 2), twips(240 + k按鈕列 * 540 + 540),
                        twips(1100), twips(45));
  line另計->hide();
  setTabOrder(txt請款年月, scmd確定);
  setTabOrder(scmd確定, scmd還原);
  setTabOrder(scmd還原, scmd印表);
  setTabOrder(scmd印表, scmd另計);
  setTabOrder(scmd另計, ssc回前畫面);

  // The recomputations, while the window computes (not while a stored line is shown).
  connect(cbo上光尺寸, &QComboBox::currentTextChanged, this, [this] {
    if (m自動計算) 計算單價與小計();
  });
  connect(cbo上光面數, &QComboBox::currentTextChanged, this, [this] {
    if (m自動計算) 計算單價與小計();
  });
  connect(cbo上光種類, &QComboBox::currentTextChanged, this, [this] {
    if (m自動計算) 種類變更();
  });
  connect(txt請款數量, &QLineEdit::textChanged, this, [this] {
    if (m自動計算) 計算單價與小計();
  });
  connect(txt單價, &QLineEdit::textChanged, this, [this] {
    if (m自動計算) 單價變更();
  });
  connect(txt另計, &QLineEdit::textChanged, this,
          [this](const QString& t) { line另計->setVisible(t == QStringLiteral("Y")); });
  for (QLineEdit* b : {txt單價, txt小計, txt完工數量}) b->installEventFilter(this);

  // Staff: a code box's change empties its name; Enter finds the code or
  // name, else opens the look-up; the button opens the look-up at once.
  connect(txt領機人員, &QLineEdit::textChanged, this, [this] { lbl領機人員->clear(); });
  connect(txt送貨司機, &QLineEdit::textChanged, this, [this] { lbl送貨司機->clear(); });
  for (auto [b, who] : {std::pair{txt領機人員, 人員::領機}, std::pair{txt送貨司機, 人員::送貨}}) {
    欄位規則 rule = 取得欄位規則(b);
    rule.按下Enter = [this, who = who] {
      人員按下Enter(who);
      return true;
    };
    設定欄位行為(b, rule);
  }
  connect(scmd領機人員, &QPushButton::clicked, this, [this] { 人員按鈕(人員::領機); });
  connect(scmd送貨司機, &QPushButton::clicked, this, [this] { 人員按鈕(人員::送貨); });

  connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存批價資料(true); });
  connect(scmd還原, &QPushButton::clicked, this, [this] { 還原批價資料(); });
  connect(scmd印表, &QPushButton::clicked, this, [this] { 列印訂單送貨單(); });
  connect(scmd另計, &QPushButton::clicked, this, [this] { 另計(); });
  connect(ssc回前畫面, &QPushButton::clicked, this, [this] { close(); });

  setFixedSize(twips(cB + 2475 + 360), twips(240 + k按鈕列 * 540 + 840));
  表單置中(this);
  清除畫面資料(this);
  m送貨 = 訂單欄位(&frm訂單作業系統::txt送貨);
  move(x(), twips(1170));
}

frm訂單批價::~frm訂單批價() = default;

// ---- The order window's boxes -----------------------------------------------------------------

template <class Box>
QString frm訂單批價::訂單欄位(Box* qn::orders::frm訂單作業系統::*box) const {
  if (!訂單視窗_) return {};
  return 欄位文字(訂單視窗_.data()->*box);
}

template <class Box>
void frm訂單批價::設定訂單欄位(Box* qn::orders::frm訂單作業系統::*box, const QString& 文字) {
  if (訂單視窗_) 設定欄位文字(訂單視窗_.data()->*box, 文字);
}

// ---- Opening and keys ---------------------------------------------------------------------------

void frm訂單批價::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!首次啟動_) return;
  首次啟動_ = false;
  setEnabled(false);
  ui::repaint();
  讀取批價畫面();
  setEnabled(true);
  cbo車別->setFocus();
}

void frm訂單批價::讀取批價畫面() {
  取得所有片語資料();
  依客戶代號取得價格(訂單欄位(&frm訂單作業系統::txt客戶代號).trimmed(), 訂單欄位(&frm訂單作業系統::cbo上光種類).trimmed());
  cbo上光面數->clear();
  cbo上光面數->addItems({QStringLiteral("單面"), QStringLiteral("雙面")});
  cbo上光面數->setCurrentIndex(-1);
  cbo上光面數->clearEditText();
  顯示批價資料();
}

void frm訂單批價::還原批價資料() {
  if (!qn::common::確定還原()) return;
  // The boxes emptied as the window opens them, with nothing recomputed,
  // then filled as the opening fills them.
  m自動計算 = false;
  清除畫面資料(this);
  讀取批價畫面();
  cbo車別->setFocus();
}

// Esc does nothing; only 回前畫面 and the close box close the window.
void frm訂單批價::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->accept();
  QDialog::keyPressEvent(e);
}

bool frm訂單批價::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // A message box or the window losing the focus is no leaving.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (o == txt單價) 離開單價();
    else if (o == txt小計) 離開小計();
    else if (o == txt完工數量) 離開完工數量();
  }
  return QDialog::eventFilter(o, e);
}

// ---- Pick lists and staff ----------------------------------------------------------------------

void frm訂單批價::取得所有片語資料() {
  const std::pair<const char*, QComboBox*> lists[] = {
      {"A-上光尺寸", cbo上光尺寸}, {"B-上光種類", cbo上光種類}, {"I-車別", cbo車別}};
  qn::common::執行讀取(QStringLiteral("取得所有片語資料錯誤"), [&](db::Connection& c) {
    for (const auto& [category, box] : lists) {
      const QStringList items = qn::picklists::讀取片語內容(c, QString::fromUtf8(category));
      box->clear();
      box->addItem(QString());
      box->addItems(items);
    }
  });
}

bool frm訂單批價::依司機代號取得司機資料(const QString& text) { return qn::pricing::依司機代號取得司機資料(text); }

void frm訂單批價::人員按下Enter(人員 who) {
  QLineEdit* box = who == 人員::領機 ? txt領機人員 : txt送貨司機;
  QLabel* name = who == 人員::領機 ? lbl領機人員 : lbl送貨司機;
  const QString typed = box->text().trimmed();
  qn::core::clearLookupResult();
  if (!依司機代號取得司機資料(typed)) {
    qn::vendors::frm司機輔助視窗 lookup(this);
    if (!qn::common::比對後開啟輔助視窗(lookup, typed)) return;
  }
  box->setText(g輔助視窗結果[0].trimmed());
  name->setText(g輔助視窗結果[1].trimmed());
}

void frm訂單批價::人員按鈕(人員 who) {
  QLineEdit* box = who == 人員::領機 ? txt領機人員 : txt送貨司機;
  QLabel* name = who == 人員::領機 ? lbl領機人員 : lbl送貨司機;
  qn::vendors::frm司機輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, QString())) return;
  box->setText(g輔助視窗結果[0].trimmed());
  name->setText(g輔助視窗結果[1].trimmed());
  cbo上光尺寸->setFocus();
}

// ---- Prices ----------------------------------------------------------------------------------

void frm訂單批價::依客戶代號取得價格(const QString& 客戶, const QString& 種類) {
  m版費價格 = m局部價格 = m全紙價格 = 0;
  const QString 標題 = QStringLiteral("依客戶代號取得價格錯誤");
  客戶特別價格 p;
  if (!qn::common::執行讀取(標題, [&](db::Connection& c) { p = 讀取客戶特別價格(c, 客戶, 種類); })) return;
  m版費價格 = p.版費;
  m局部價格 = p.局部;
  m全紙價格 = p.全紙價格;
  if (p.全紙價格未填) ui::error(QStringLiteral("客戶「%1」種類「%2」的全紙價格沒有填寫!").arg(客戶, 種類), 標題);
}

QList<單價明細列> frm訂單批價::讀取單價明細(const QString& 客戶, const QString& 種類, bool& ok) {
  QList<單價明細列> rows;
  ok = qn::common::執行讀取(QStringLiteral("依種類尺寸面數取得單價錯誤"),
                            [&](db::Connection& c) { rows = qn::pricing::讀取單價明細(c, 客戶, 種類); });
  return rows;
}

void frm訂單批價::計算單價與小計() {
  計價輸入 in;
  in.客戶 = 訂單欄位(&frm訂單作業系統::txt客戶代號).trimmed();
  in.種類 = cbo上光種類->currentText().trimmed();
  in.尺寸 = cbo上光尺寸->currentText().trimmed();
  in.面數 = cbo上光面數->currentText().trimmed();
  in.請款數量 = db::val(txt請款數量->text());
  in.設定值 = g設定值;
  in.全紙價格 = m全紙價格;
  bool ok = true;
  in.明細 = 讀取單價明細(in.客戶, in.種類, ok);
  const 計價結果 r = qn::pricing::計算單價與小計(in);
  m單價 = r.價目.單價;
  m單價底價 = r.價目.單價底價;
  m基本價 = r.價目.基本價;
  txt單價->setText(db::numberText(r.單價));
  txt小計->setText(db::numberText(r.小計));
}

void frm訂單批價::種類變更() {
  const QString kind = cbo上光種類->currentText().trimmed();
  依客戶代號取得價格(訂單欄位(&frm訂單作業系統::txt客戶代號).trimmed(), kind);
  顯示版費(kind);
  計算單價與小計();
}

// The plate-fee box shows only for the kinds 版費 and 局部, with the
// customer's price of that kind; any other kind has no plate fee.
void frm訂單批價::顯示版費(const QString& 種類) {
  const bool 版費 = 種類 == k版費, 局部 = 種類 == k局部;
  lbl版費->setVisible(版費 || 局部);
  txt版費->setVisible(版費 || 局部);
  txt版費->setText(版費 ? db::numberText(m版費價格) : 局部 ? db::numberText(m局部價格) : QStringLiteral("0"));
}

// A unit price typed or put in gives the amount at once, with no floor or minimum.
void frm訂單批價::單價變更() {
  txt小計->setText(db::numberText(有效金額(行金額(db::val(txt單價->text()), db::val(txt請款數量->text())))));
}

void frm訂單批價::離開單價() {
  if (db::val(txt單價->text()) < m單價底價 &&
      ui::ask(QStringLiteral("單價＜單價底價，是否更新為底價?"), QStringLiteral("刪除詢問")))
    txt單價->setText(db::numberText(m單價底價));
  if (db::val(txt小計->text()) < m基本價) txt小計->setText(db::numberText(m基本價));
}

void frm訂單批價::離開小計() {
  if (db::val(txt小計->text()) < m基本價 &&
      ui::ask(QStringLiteral("金額＜基本價，是否更新為基本價?"), QStringLiteral("刪除詢問")))
    txt小計->setText(db::numberText(m基本價));
}

void frm訂單批價::離開完工數量() {
  if (db::val(txt請款數量->text()) == 0) txt請款數量->setText(txt完工數量->text());
}

// ---- Display -------------------------------------------------------------------------------------

void frm訂單批價::顯示批價資料() {
  lbl版費->hide();
  txt版費->hide();
  m自動計算 = true;
  批價資料 d;
  if (!qn::common::執行讀取(QStringLiteral("顯示資料錯誤"), [&](db::Connection& c) { d = 讀取批價資料(c, 單號_); }))
    return;
  顯示時送貨_ = d.送貨;
  const db::RecordArray& order = d.訂單;
  const db::RecordArray& line = d.送貨;
  if (!order.isEmpty()) {
    txt物料代號->setText(order(0, 0).trimmed());
    txt出庫數量->setText(db::numberText(db::val(order(1, 0))));
    txt原出庫數量->setText(db::numberText(db::val(order(2, 0))));
  }
  if (line.isEmpty()) {
    // Not priced yet: the order window's values, each recomputing as it is put in.
    txt請款年月->setText(取得請款年月(g結帳日.trimmed(), 訂單欄位(&frm訂單作業系統::txt訂單日期).trimmed()));
    設定欄位文字(cbo上光尺寸, 訂單欄位(&frm訂單作業系統::cbo上光尺寸));
    設定欄位文字(cbo上光種類, 訂單欄位(&frm訂單作業系統::cbo上光種類));
    設定欄位文字(cbo上光面數, 訂單欄位(&frm訂單作業系統::cbo上光面數));
    設定欄位文字(cbo車別, 訂單欄位(&frm訂單作業系統::cbo機別));
    txt備註->setPlainText(訂單欄位(&frm訂單作業系統::txt備註));
    顯示版費(cbo上光種類->currentText().trimmed());
    return;
  }
  // A priced order shows its line as stored, prices and amount untouched.
  m自動計算 = false;
  欄位_->顯示(line);
  const QString kind = cbo上光種類->currentText().trimmed();
  lbl版費->setVisible(kind == k版費 || kind == k局部);
  txt版費->setVisible(kind == k版費 || kind == k局部);
  m自動計算 = true;
}

// ---- Save ---------------------------------------------------------------------------------------

int frm訂單批價::儲存批價資料(bool 顯示訊息) {
  日期補零(txt請款年月, 5);
  const QString 月 = txt請款年月->text().trimmed();
  if (!月.isEmpty() && 檢核日期(月 + QStringLiteral("01")) != 0) {
    ui::show(QStringLiteral("「請款年月」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt請款年月->setFocus();
    return 9;
  }
  const double 小計 = 金額值(txt小計);
  m送貨 = 小計 == 0 || 月.isEmpty() ? QString() : QStringLiteral("V");
  批價內容 內容;
  內容.訂單單號 = 單號_;
  內容.客戶 = 訂單欄位(&frm訂單作業系統::txt客戶代號).trimmed();
  內容.送貨 = m送貨;
  內容.完工數量 = 金額值(txt完工數量);
  內容.請款數量 = 金額值(txt請款數量);
  內容.小計 = 小計;
  內容.請款年月 = 月;
  內容.今日 = 取得今日日期();
  內容.顯示時送貨 = 顯示時送貨_;
  // The line's columns by name, numbers as numbers.
  內容.欄 = 欄位_->寫入欄(true);
  內容.值 = 欄位_->寫入值(true);
  for (int i = 0; i < 內容.欄.size(); ++i)
    if (const 欄位* f = 欄位_->欄(內容.欄[i]); f && f->值 != 存值::文字) 內容.值[i] = 有效金額(內容.值[i].toDouble());

  bool 訂單不存在 = false;
  批價儲存結果 存;
  const auto result = qn::common::執行交易(k儲存錯誤, [&](db::Connection& c) {
    訂單不存在 = !儲存批價(c, 內容, 存);
    return !訂單不存在;
  });
  if (result == qn::common::交易結果::中止 && 訂單不存在)
    ui::error(QStringLiteral("此筆訂單資料已不存在, 無法儲存批價資料!"), k儲存錯誤);
  if (result != qn::common::交易結果::完成) return 9;
  顯示時送貨_ = 存.送貨;

  // Both windows show what was stored.
  txt物料代號->setText(存.物料代號);
  txt出庫數量->setText(db::numberText(存.出庫數量));
  txt原出庫數量->setText(db::numberText(存.出庫數量));
  設定訂單欄位(&frm訂單作業系統::txt送貨, m送貨);
  設定訂單欄位(&frm訂單作業系統::txt完工數量, db::numberText(內容.完工數量));
  if (存.設定完工日期) 設定訂單欄位(&frm訂單作業系統::txt完工日期, 內容.今日);
  設定訂單欄位(&frm訂單作業系統::txt物料代號, 存.物料代號);
  設定訂單欄位(&frm訂單作業系統::txt原出庫數量, db::numberText(存.出庫數量));
  // The order window's next save takes these as its own, not as a change made elsewhere.
  if (訂單視窗_) 訂單視窗_->已存欄位更新(存.訂單);
  if (顯示訊息) ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
  g確認結果 = true;
  return 0;
}

// Saves the pricing silently, then previews the order's delivery note.
void frm訂單批價::列印訂單送貨單() {
  if (儲存批價資料(false) != 0) return;
  qn::deliveries::列印訂單送貨單(單號_);
}

// ---- Extra charges -------------------------------------------------------------------------------

void frm訂單批價::另計() {
  if (儲存批價資料(false) != 0) return;
  frm訂單另計 window(單號_, this);
  if (window.exec() == QDialog::Accepted) txt另計->setText(window.m另計);
  cbo車別->setFocus();
}

}  // namespace qn::pricing
