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
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"
#include "prices/copydialog.h"
#include "prices/customerpick.h"

namespace qn::prices {

using qn::common::k失敗;
using qn::common::模式;

namespace {
constexpr int k代號長度 = 10;

qn::common::RecordWindow::Settings 記錄設定(const 價格表視窗::設定& s) {
  qn::common::RecordWindow::Settings r;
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
  return r;
}

QString 括號(const QString& s) { return QStringLiteral("[") + s + QStringLiteral("]"); }
}  // namespace

價格表視窗::價格表視窗(const 設定& s, QWidget* parent) : RecordWindow(記錄設定(s), parent), s_(s) {
  setObjectName(s_.名稱);
  建立基本資料();
  建立查詢條件();
  resize(qn::core::twips(11910), qn::core::twips(8205));
}

價格表視窗::~價格表視窗() { delete 明細_; }

void 價格表視窗::建立基本資料() {
  auto* v = new QVBoxLayout(pic基本資料);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("客戶名稱:"), pic基本資料));
  txt客戶代號 = new QLineEdit(pic基本資料);
  txt客戶代號->setObjectName(QStringLiteral("txt客戶代號"));
  txt客戶代號->setMaxLength(k代號長度);
  txt客戶代號->setMinimumWidth(qn::core::twips(1400));
  設定欄位行為(txt客戶代號, {.大寫 = true, .位元組上限 = k代號長度, .按下Enter = [this] {
                               選擇客戶(this, txt客戶代號, lbl客戶簡稱);
                               return true;
                             }});
  top->addWidget(txt客戶代號);
  scmd客戶代號 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), pic基本資料);
  scmd客戶代號->setObjectName(QStringLiteral("scmd客戶代號"));
  scmd客戶代號->setToolTip(QStringLiteral("客戶視窗"));
  scmd客戶代號->setFocusPolicy(Qt::NoFocus);
  connect(scmd客戶代號, &QPushButton::clicked, this,
          [this] { 開啟客戶視窗(this, txt客戶代號->text().trimmed(), txt客戶代號, lbl客戶簡稱); });
  top->addWidget(scmd客戶代號);
  lbl客戶簡稱 = new QLabel(pic基本資料);
  lbl客戶簡稱->setObjectName(QStringLiteral("lbl客戶簡稱"));
  lbl客戶簡稱->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lbl客戶簡稱->setMinimumWidth(qn::core::twips(2400));
  top->addWidget(lbl客戶簡稱);
  top->addStretch(1);
  連結客戶欄位(txt客戶代號, lbl客戶簡稱);

  Toolbar2 = new QToolBar(pic基本資料);
  Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
  Toolbar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  QAction* copy = Toolbar2->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QStringLiteral("  複製  "));
  copy->setObjectName(QStringLiteral("複製單價"));
  copy->setToolTip(QStringLiteral("複製單價"));
  connect(copy, &QAction::triggered, this, [this] { 複製(); });
  top->addWidget(Toolbar2);
  v->addLayout(top);

  SSFrame1 = new QGroupBox(pic基本資料);
  SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
  auto* frame = new QVBoxLayout(SSFrame1);
  fml明細 = new qn::grid::SheetGrid(SSFrame1);
  cmd刪除 = new QPushButton(QStringLiteral("明細刪除"), SSFrame1);
  cmd刪除->setObjectName(QStringLiteral("cmd刪除"));
  cmd刪除->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(fml明細, 1);
  frame->addWidget(cmd刪除, 0, Qt::AlignLeft);
  v->addWidget(SSFrame1, 1);
  明細_ = new 價格明細表格(*fml明細, *cmd刪除, s_.欄位, s_.總欄數);
  設定表格列高(400, *fml明細);
  清除表格(*fml明細);
  cmd刪除->setEnabled(false);

  設定代號欄位(txt客戶代號);
  設定首欄(fml明細);
  setTabOrder(txt客戶代號, fml明細);
}

void 價格表視窗::建立查詢條件() {
  qn::common::QueryPanel* p = pic查詢明細表;
  qn::common::QueryPanel::Spec spec;
  const QString 頭 = 括號(表().表頭);
  spec.columns << qn::common::QueryPanel::Column{QStringLiteral("客戶代號"), 頭 + QStringLiteral(".[客戶代號]"),
                                                  s_.代號寬度}
               << qn::common::QueryPanel::Column{QStringLiteral("客戶簡稱"), 頭 + QStringLiteral(".[客戶簡稱]"),
                                                  s_.簡稱寬度};
  for (const 設定::查詢欄& c : s_.查詢欄位) spec.columns << qn::common::QueryPanel::Column{c.標題, c.運算式, c.寬度};
  spec.columns << qn::common::QueryPanel::Column{QStringLiteral("H客戶代號"), 頭 + QStringLiteral(".[客戶代號]"), 0};
  p->設定查詢(spec);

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
    if (!簡稱.isEmpty()) txt客戶->setText(簡稱);
  });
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
  const int row = grid->rowCount();
  grid->addWidget(new QLabel(標題, 條件區_), row, 0);
  auto* box = new QComboBox(條件區_);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  設定欄位行為(box);
  grid->addWidget(box, row, 1, 1, 2);
  條件_.append({明細欄, box, 永遠套用});
  return box;
}

QAction* 價格表視窗::複製按鈕() const {
  for (QAction* a : Toolbar2->actions())
    if (a->objectName() == QStringLiteral("複製單價")) return a;
  return nullptr;
}

// ---- Opening and modes --------------------------------------------------------------------

void 價格表視窗::首次啟動() {
  qn::ui::repaint();
  // A hand-over is read once, whatever becomes of it.
  QString 開啟;
  if (s_.開啟代號) {
    開啟 = s_.開啟代號->trimmed();
    s_.開啟代號->clear();
  }
  明細_->取得所有片語資料();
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
  RecordWindow::新增資料();
  明細_->清除();
  明細_->設定按鈕();
  scmd客戶代號->setEnabled(true);
}

void 價格表視窗::修改資料() {
  明細_->清除();
  明細_->設定按鈕();
  RecordWindow::修改資料();
}

void 價格表視窗::查詢資料() {
  填入查詢條件();
  RecordWindow::查詢資料();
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
    case 模式::無: return;
  }
  按鈕(QString::fromUtf8(key))->setChecked(true);
}

qn::common::RecordWindow::QueryStatement 價格表視窗::產生查詢語法() {
  const QString 頭 = 括號(表().表頭), 明 = 括號(表().明細);
  QueryStatement st;
  QStringList columns;
  for (const auto& c : pic查詢明細表->spec().columns) {
    columns << QStringLiteral("%1 AS [%2]").arg(c.expression, c.header);
    st.widths << c.widthTwips;
  }
  const QString customer = QStringLiteral("%") + qn::db::likeEscape(txt客戶->text().trimmed()) + QStringLiteral("%");
  QString where = QStringLiteral("(%1.[客戶代號] LIKE ? ESCAPE '\\' OR %1.[客戶簡稱] LIKE ? ESCAPE '\\')").arg(頭);
  st.params << customer << customer;
  for (const 查詢條件& c : 條件_) {
    const QString text = c.方塊->currentText().trimmed();
    if (text.isEmpty() && !c.永遠套用) continue;
    where += QStringLiteral(" AND %1.%2 LIKE ? ESCAPE '\\'").arg(明, 括號(c.欄));
    st.params << qn::db::likeEscape(text) + QStringLiteral("%");
  }
  QStringList order{頭 + QStringLiteral(".[客戶代號]")};
  for (const QString& c : 表().文字欄) order << 明 + QStringLiteral(".") + 括號(c);
  st.sql = QStringLiteral("SELECT %1 FROM %2 LEFT JOIN %3 ON %3.[客戶代號] = %2.[客戶代號] WHERE %4 ORDER BY %5")
               .arg(columns.join(QStringLiteral(", ")), 頭, 明, where, order.join(QStringLiteral(", ")));
  return st;
}

// ---- The list on screen --------------------------------------------------------------------

bool 價格表視窗::讀取資料(qn::db::Connection& c, const QString& key) {
  明細_->清除();
  scmd客戶代號->setEnabled(false);
  lbl客戶簡稱->clear();
  const qn::db::RecordArray 表頭 = 讀取表頭(c, 表(), key);
  if (表頭.isEmpty()) return false;
  txt客戶代號->setText(表頭(0, 0).trimmed());
  lbl客戶簡稱->setText(表頭(1, 0).trimmed());
  明細_->顯示明細(讀取明細(c, 表(), key));
  明細_->設定按鈕();
  return true;
}

int 價格表視窗::刪除記錄(qn::db::Connection& c, const QString& key) { return 刪除價格表(c, 表(), key); }

bool 價格表視窗::取得明細(QList<明細資料>& 明細, const QString& 錯誤標題) {
  明細_->讀入陣列();
  明細 = 整理明細(明細_->明細陣列, 表());
  const auto 重複 = 尋找重複明細(明細);
  if (重複.first < 0) return true;
  qn::ui::error(重複明細訊息(表(), 明細, 重複), 錯誤標題);
  return false;
}

void 價格表視窗::儲存資料() {
  fml明細->endEdit();
  // A code typed but never confirmed by Enter or the look-up does not count.
  if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
  if (!檢核客戶(txt客戶代號, lbl客戶簡稱)) return;
  const QString 代號 = txt客戶代號->text().trimmed();
  const QString 簡稱 = lbl客戶簡稱->text().trimmed();
  const bool 修改 = 目前模式() == 模式::修改;
  if (修改 && !qn::ui::ask(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"))) return;
  const QString 標題 = 修改 ? QStringLiteral("更新錯誤") : QStringLiteral("儲存錯誤");
  QList<明細資料> 明細;
  if (!取得明細(明細, 標題)) return;
  QString 錯誤;
  {
    qn::ui::Hourglass 沙漏;
    qn::ui::repaint();
    try {
      qn::db::Connection c(g連線字串);
      qn::db::Transaction t(c);
      if (修改 && 刪除價格表(c, 表(), 目前代號()) == 0)
        throw qn::db::Error(0, QStringLiteral("此筆資料已不存在, 無法更新!"));
      寫入價格表(c, 表(), 代號, 簡稱, 明細);
      t.commit();
    } catch (const qn::db::Error& e) {
      錯誤 = e.isDuplicateKey() ? 表().重複訊息 : e.text();
    }
  }
  if (!錯誤.isEmpty()) {
    qn::ui::error(錯誤, 標題);
    return;
  }
  if (修改) {
    qn::ui::info(QStringLiteral("資料更新完畢!"), QStringLiteral("資料更新"));
    return;
  }
  qn::ui::info(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料更新"));
  取得所有代號();
  新增資料();
}

void 價格表視窗::複製() {
  if (選擇複製對象(this)) 複製資料();
}

void 價格表視窗::複製資料() {
  QList<明細資料> 明細;
  if (!取得明細(明細, 表().複製錯誤標題)) return;
  const QString 代號 = g指定客戶代號.trimmed();
  QString 錯誤;
  {
    qn::ui::Hourglass 沙漏;
    try {
      qn::db::Connection c(g連線字串);
      qn::db::Transaction t(c);
      寫入價格表(c, 表(), 代號, g指定客戶簡稱, 明細);
      t.commit();
    } catch (const qn::db::Error& e) {
      錯誤 = e.isDuplicateKey() ? QStringLiteral("客戶代號重複!") : e.text();
    }
  }
  if (!錯誤.isEmpty()) {
    qn::ui::error(錯誤, 表().複製錯誤標題);
    return;
  }
  qn::ui::info(QStringLiteral("單價複製完畢!"), QStringLiteral("資料儲存"));
  取得所有代號();
  顯示所選資料(代號);
}

}  // namespace qn::prices
