/*
 * Runs a price-list window on top of DocumentWindow, with all that differs between the lists taken
 * from 設定 and its 價格表. The constructor turns these into record and line settings, then adds the
 * copy toolbar and the query conditions; a derived window adds its own conditions afterwards. A
 * new list needs a confirmed customer, while a stored one is shown with its customer fixed.
 * Copying passes from the dialog through the globals g指定客戶代號 and g指定客戶簡稱 into one transaction,
 * after which the new list is shown.
 */
#include "prices/pricewindow.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/querypanel.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "picklists/picklists.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "prices/copydialog.h"
#include "prices/customerpick.h"
#include "common/toolbar.h"
#include "common/transaction.h"

namespace qn::prices {

using qn::common::k失敗;
using qn::common::模式;

namespace {
constexpr int k代號長度 = 10;

// The header: the customer's code, its look-up button and its short name.
QList<qn::common::欄位> 表頭欄位() {
  using qn::common::綁定成員;
  return {
      {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = 1560, .寬 = 1400,
       .規則 = {.大寫 = true, .位元組上限 = k代號長度}, .按鈕 = "scmd客戶代號",
       .綁定 = 綁定成員(&價格表視窗::txt客戶代號), .綁定按鈕 = 綁定成員(&價格表視窗::scmd客戶代號)},
      {.欄名 = "客戶簡稱", .名稱 = "lbl客戶簡稱", .列 = 0, .左 = 3400, .寬 = 2400, .種類 = qn::common::控制項::標籤,
       .綁定 = 綁定成員(&價格表視窗::lbl客戶簡稱)},
  };
}

qn::common::RecordWindow::Settings 記錄設定(const 價格表視窗::設定& s) {
  qn::common::RecordWindow::Settings r;
  r.newAfterSave = true;
  r.caption = s.標題;
  r.table = s.表->表頭;
  r.keyColumn = QStringLiteral("客戶代號");
  r.keyLabel = QStringLiteral("客戶代號");
  r.highestKeyTitle = QStringLiteral("取得所有客戶代號錯誤");
  r.keyLength = k代號長度;
  // The function keys act without changing where 回前畫面 returns to.
  r.keysRecordReturn = false;
  // A shown list keeps its customer: the code box asks no rename question.
  r.renamesKey = false;
  r.fields = 表頭欄位();
  r.panelLayout.首列頂 = 240;
  r.savedTitle = QStringLiteral("資料更新");
  r.duplicateMessage = s.表->重複訊息;
  return r;
}

// The lines: the list's text columns are its key, its prices follow.
qn::common::DocumentWindow::明細設定 價格明細(const 價格表視窗::設定& s) {
  qn::common::DocumentWindow::明細設定 m;
  m.表格 = s.表->明細;
  m.表頭欄 = QStringLiteral("客戶代號");
  // Grid columns are paired with store columns by position alone, so s.欄位 must follow the order of
  // 文字欄 and then 數字欄. For 單價表 indexes 0 to 2 become the key 種類, 尺寸, 面數 and 3 to 5 the prices. An
  // index past the end would yield an empty column name.
  const QStringList columns = s.表->文字欄 + s.表->數字欄;
  for (int i = 0; i < s.欄位.size(); ++i) {
    明細欄位 c = s.欄位[i];
    c.欄名 = columns.value(i);
    c.鍵 = i < s.表->文字欄.size();
    m.欄 << c;
  }
  m.總欄數 = s.總欄數;
  m.重複訊息 = s.表->重複訊息;
  return m;
}
}  // namespace

價格表視窗::價格表視窗(const 設定& s, QWidget* parent)
    : DocumentWindow(記錄設定(s), 價格明細(s), parent), s_(s) {
  setObjectName(s_.名稱);
  // This sets the member pointers named in 表頭欄位, so txt客戶代號, scmd客戶代號 and lbl客戶簡稱 can be used only
  // after it.
  fields()->綁定(this);
  txt客戶代號->setMaxLength(k代號長度);
  設定欄位行為(txt客戶代號, {.大寫 = true, .位元組上限 = k代號長度, .按下Enter = [this] {
                               選擇客戶(this, txt客戶代號, lbl客戶簡稱);
                               return true;
                             }});
  scmd客戶代號->setToolTip(QStringLiteral("客戶視窗"));
  connect(scmd客戶代號, &QPushButton::clicked, this,
          [this] { 開啟客戶視窗(this, txt客戶代號->text().trimmed(), txt客戶代號, lbl客戶簡稱); });
  連結客戶欄位(txt客戶代號, lbl客戶簡稱);

  Toolbar2 = qn::common::建立工具列(pic基本資料, QStringLiteral("Toolbar2"),
                                   {{"複製單價", "  複製  ", "複製單價", QStyle::SP_FileDialogNewFolder}},
                                   [this](const QString&) { 複製(); });
  Toolbar2->setGeometry(qn::core::twips(6000), 0, Toolbar2->sizeHint().width(), Toolbar2->sizeHint().height());

  setTabOrder(txt客戶代號, fml明細);
  // Creates 條件區_, which 新增查詢條件 needs; a derived constructor may therefore call that method, as
  // this one has finished by then.
  建立查詢條件();
  resize(qn::core::twips(11910), qn::core::twips(8205));
}

void 價格表視窗::建立查詢條件() {
  qn::common::QueryPanel* p = pic查詢明細表;
  p->設定查詢(價格查詢規格(表(), s_.查詢欄位, s_.代號寬度, s_.簡稱寬度));

  // The conditions all apply at once: the customer and the line columns;
  // they take the place of the option list of other record windows.
  p->Label22->hide();
  p->lbl查詢名稱[0]->hide();
  p->txt查詢內容[0]->hide();
  條件區_ = new QWidget(p->span查詢條件);
  auto* grid = new QGridLayout(條件區_);
  grid->addWidget(new QLabel(QStringLiteral("客戶名稱:"), 條件區_), 0, 0);
  txt客戶 = new QLineEdit(條件區_);
  txt客戶->setObjectName(QStringLiteral("txt客戶"));
  設定欄位行為(txt客戶);
  grid->addWidget(txt客戶, 0, 1);
  scmd客戶 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), 條件區_);
  scmd客戶->setObjectName(QStringLiteral("scmd客戶"));
  scmd客戶->setToolTip(QStringLiteral("客戶視窗"));
  scmd客戶->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(scmd客戶, 0, 2);
  connect(scmd客戶, &QPushButton::clicked, this, [this] {
    開啟客戶輔助視窗(this, txt客戶->text().trimmed());
    const QString 簡稱 = g輔助視窗結果[1].trimmed();
    // The condition takes the short name rather than the code, which works because the query
    // searches both columns. An empty name leaves the typed text alone.
    if (!簡稱.isEmpty()) txt客戶->setText(簡稱);
  });
  // The cast is unchecked: the panel's layout has to be a QVBoxLayout. Index 3 places the
  // conditions after its first three items.
  static_cast<QVBoxLayout*>(p->span查詢條件->layout())->insertWidget(3, 條件區_);
  // After the panel's own query (connected before this).
  connect(p->scmd確定, &QPushButton::clicked, this, [this] { 對齊查詢欄(); });
}

void 價格表視窗::對齊查詢欄() {
  // The prices stand right-aligned; the grid takes its alignment anew with every result.
  for (int i = 0; i < s_.查詢欄位.size(); ++i)
    if (s_.查詢欄位[i].靠右) pic查詢明細表->MSHFlexGrid1->setColumnAlignment(i + 2, Qt::AlignRight);
}

QComboBox* 價格表視窗::新增查詢條件(const QString& 標題, const QString& 明細欄, bool 永遠套用) {
  auto* grid = static_cast<QGridLayout*>(條件區_->layout());
  // Row 0 holds the customer, so the first added condition gets row 1, the next row 2. The box
  // spans the two columns that the customer's text box and button occupy.
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(標題, 條件區_), row, 0);
  auto* box = new QComboBox(條件區_);
  // The user may type a mere beginning of a value. NoInsert keeps that text out of the list, and
  // without a completer it is not extended to a full entry, which would narrow the prefix search.
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  設定欄位行為(box);
  grid->addWidget(box, row, 1, 1, 2);
  條件_.append({明細欄, box, 永遠套用});
  return box;
}

QAction* 價格表視窗::複製按鈕() const { return qn::common::工具列按鍵(Toolbar2, QStringLiteral("複製單價")); }

// ---- Opening and modes --------------------------------------------------------------------

void 價格表視窗::首次啟動() {
  qn::ui::repaint();
  // A hand-over is read once, whatever becomes of it.
  QString 開啟;
  if (s_.開啟代號) {
    開啟 = s_.開啟代號->trimmed();
    s_.開啟代號->clear();
  }
  qn::picklists::取得所有片語資料(明細());
  // On failure the fields are locked and no list is opened. A code handed over has been cleared by
  // then and is not tried again.
  if (取得所有代號() == k失敗) {
    鎖定畫面欄位(this);
    return;
  }
  if (開啟.isEmpty())
    新增資料();
  else
    顯示所選資料(開啟);
}

void 價格表視窗::新增資料() {
  DocumentWindow::新增資料();
  明細().清除();
  明細().設定按鈕();
  // 讀取資料 disables this button for a stored list, so a new one has to enable it again.
  scmd客戶代號->setEnabled(true);
}

void 價格表視窗::修改資料() {
  明細().清除();
  明細().設定按鈕();
  DocumentWindow::修改資料();
}

void 價格表視窗::查詢資料() {
  填入查詢條件();
  DocumentWindow::查詢資料();
  // Must follow the base method, since a new result resets the grid's alignment.
  對齊查詢欄();
  pic查詢明細表->MSHFlexGrid1->setFocus();
}

void 價格表視窗::標示目前模式() {
  const char* key = nullptr;
  switch (目前模式()) {
    case 模式::新增: key = "add"; break;
    case 模式::修改: key = "edit"; break;
    case 模式::查詢: key = "search"; break;
    case 模式::列印: key = "print"; break;
    // Without a mode there is no button to press, and key would still be null.
    case 模式::無: return;
  }
  按鈕(QString::fromUtf8(key))->setChecked(true);
}

qn::common::RecordWindow::QueryStatement 價格表視窗::產生查詢語法() {
  QList<價格查詢條件> 條件;
  // The boxes are read at each call, so the statement reflects what they hold at that moment.
  for (const 查詢條件& c : 條件_) 條件.append({c.欄, c.方塊->currentText(), c.永遠套用});
  return 價格查詢語法(表(), pic查詢明細表->spec().columns, txt客戶->text(), 條件);
}

// ---- The list on screen --------------------------------------------------------------------

bool 價格表視窗::讀取資料(qn::db::Connection& c, const QString& key) {
  scmd客戶代號->setEnabled(false);
  lbl客戶簡稱->clear();
  return DocumentWindow::讀取資料(c, key);
}

bool 價格表視窗::檢核資料() { return 檢核客戶(txt客戶代號, lbl客戶簡稱); }

void 價格表視窗::儲存資料() {
  // Ends a cell edit still in progress, so that its text belongs to the lines being saved.
  fml明細->endEdit();
  // A code typed but never confirmed by Enter or the look-up does not count.
  if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
  DocumentWindow::儲存資料();
}

void 價格表視窗::複製() {
  if (選擇複製對象(this)) 複製資料();
}

// Expects g指定客戶代號 and g指定客戶簡稱 to be set, as 複製 does through the dialog. The lines are taken from
// the grid before the transaction opens, so lines that are refused leave the store untouched.
// Header and lines then stand or fall together: a customer who already has a list is reported as
// "客戶代號重複!" and gets no lines. Unless the transaction completes, the window stays on the source
// list.
void 價格表視窗::複製資料() {
  QList<明細資料> 明細;
  if (!取得明細(明細, 表().複製錯誤標題)) return;
  const QString 代號 = g指定客戶代號.trimmed();
  const auto result = qn::common::執行交易(
      表().複製錯誤標題,
      [&](qn::db::Connection& c) {
        新增價格表頭(c, 表(), 代號, g指定客戶簡稱.trimmed());
        寫入明細(c, 代號, 明細);
        return true;
      },
      QStringLiteral("客戶代號重複!"));
  if (result != qn::common::交易結果::完成) return;
  qn::ui::done(QStringLiteral("單價複製完畢!"), QStringLiteral("資料儲存"));
  // Read again before the copy is shown, because the new header has added a code.
  取得所有代號();
  顯示所選資料(代號);
}

}  // namespace qn::prices
