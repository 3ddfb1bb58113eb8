#include "pricing/extracharges.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/linegrid.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "pricing/pricingstore.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/price.h"
#include "core/windowutil.h"
#include "picklists/lookups.h"
#include "platform/base/units.h"
#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::pricing {

using qn::common::明細欄位;
using qn::common::輸入方式;
using qn::core::twips;

namespace {

const QString k內容 = QStringLiteral("內容");
const QString k數量 = QStringLiteral("數量");
const QString k單位 = QStringLiteral("單位");
const QString k單價 = QStringLiteral("單價");
const QString k小計 = QStringLiteral("小計");
const QString k儲存錯誤 = QStringLiteral("儲存錯誤");

// The five columns of 訂單另計 in grid order. A quantity takes digits only
// and is kept to two decimals, a price to three, an amount whole (the
// window shows a quantity and a price as their shortest text).
QList<明細欄位> 另計欄位() {
  return {
      {.標題 = k內容, .寬度 = 38, .位元組 = 50},
      // The figures' columns show their ten characters whole.
      {.標題 = k數量, .寬度 = 11.5, .位元組 = 10, .方式 = 輸入方式::二位小數, .按鍵模式 = 1},
      {.標題 = k單位, .寬度 = 6, .位元組 = 4},
      {.標題 = k單價, .寬度 = 11.5, .位元組 = 10, .方式 = 輸入方式::三位小數},
      {.標題 = k小計, .寬度 = 11.5, .位元組 = 10, .方式 = 輸入方式::整數},
  };
}

QPushButton* 按鈕(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setFont(qn::fonts::font(QStringLiteral("新細明體"), 12));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

frm訂單另計::frm訂單另計(const QString& 單號, QWidget* parent) : QDialog(parent), 單號_(單號.trimmed()) {
  setObjectName(QStringLiteral("frm訂單另計"));
  setWindowTitle(QStringLiteral("另計"));
  auto* layout = new QVBoxLayout(this);
  fml明細 = new qn::grid::SheetGrid(this);
  layout->addWidget(fml明細, 1);

  auto* totals = new QHBoxLayout;
  auto* caption = new QLabel(QStringLiteral("合　計:"), this);
  caption->setFont(qn::fonts::font(QStringLiteral("新細明體"), 12));
  lbl合計 = new QLabel(this);
  lbl合計->setObjectName(QStringLiteral("lbl合計"));
  lbl合計->setFont(caption->font());
  lbl合計->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lbl合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbl合計->setAutoFillBackground(true);
  QPalette white = lbl合計->palette();
  white.setColor(QPalette::Window, Qt::white);
  lbl合計->setPalette(white);
  lbl合計->setFixedWidth(twips(1500));
  totals->addStretch(1);
  totals->addWidget(caption);
  totals->addWidget(lbl合計);
  layout->addLayout(totals);

  auto* buttons = new QHBoxLayout;
  scmd確定 = 按鈕(this, "scmd確定", "確　定");
  scmd還原 = 按鈕(this, "scmd還原", "還　原");
  scmd取消 = 按鈕(this, "scmd取消", "回前畫面");
  scmd刪除 = 按鈕(this, "scmd刪除", "明細刪除");
  scmd輔助 = 按鈕(this, "scmd輔助", "輔助(F9)");
  for (QPushButton* b : {scmd確定, scmd還原, scmd取消, scmd刪除, scmd輔助}) buttons->addWidget(b);
  layout->addLayout(buttons);

  明細_ = std::make_unique<qn::common::明細表格>(*fml明細, *scmd刪除, 另計欄位(), 5);
  // A quantity and a price show as they are held, their shortest text ("2",
  // "150", "12.346"), not padded to their decimals.
  for (const QString& heading : {k數量, k單價}) fml明細->setColumnDecimals(fml明細->columnOfHeading(heading), -1);
  明細_->開啟查詢 = [this](int 列, int 欄) { 查詢(列, 欄); };
  明細_->編輯完成 = [this](int 列, int 欄, const QString& 文字) { 計算小計(列, 欄, 文字); };
  fml明細->onSelectionChanged = [this] { 儲存格選取(); };
  fml明細->onEntered = [this] { 儲存格選取(); };
  fml明細->onChanged = [this] { 計算合計(); };
  // A content is edited from the text it holds.
  fml明細->onEditStarted = [this](qn::grid::SheetGrid::EditStart& e) {
    if (fml明細->columnHeading(e.col) == k內容) e.text = fml明細->cellText(e.row, e.col);
  };
  connect(scmd確定, &QPushButton::clicked, this, [this] {
    if (儲存另計資料() == 0) accept();
  });
  connect(scmd還原, &QPushButton::clicked, this, [this] { 還原另計資料(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });
  connect(scmd輔助, &QPushButton::clicked, this, [this] {
    fml明細->setFocus();
    int key = Qt::Key_F9;
    明細_->按鍵按下(key);
  });

  resize(twips(10800), twips(5400));  // every column of the lines side by side
  表單置中(this);
  清除畫面資料(this);
  fml明細->setRedraw(false);
  清除表格(*fml明細);
  設定表格列高(400, *fml明細);
  fml明細->setRedraw(true);
  scmd刪除->setEnabled(false);
  計算合計();
  move(x(), twips(2800));
}

frm訂單另計::~frm訂單另計() = default;

void frm訂單另計::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!首次啟動_) return;
  首次啟動_ = false;
  setEnabled(false);
  ui::repaint();
  顯示另計資料();
  setEnabled(true);
  fml明細->setFocus();
  儲存格選取();
}

// Esc closes nothing: 回前畫面 and the close box do.
void frm訂單另計::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->accept();
  QDialog::keyPressEvent(e);
}

void frm訂單另計::顯示另計資料() {
  明細_->資料列數 = 0;
  db::RecordArray lines;
  if (!qn::common::執行讀取(QStringLiteral("顯示資料錯誤"), [&](db::Connection& c) { lines = 讀取另計明細(c, 單號_); }))
    return;
  顯示時明細_ = lines;
  明細_->顯示明細(lines);
  明細_->設定按鈕();
  計算合計();
}

void frm訂單另計::還原另計資料() {
  if (!qn::common::確定還原(QStringLiteral("另計資料"))) return;
  明細_->清除();
  顯示另計資料();
  fml明細->setFocus();
  儲存格選取();
}

// The sum of the line amounts of the rows in use.
void frm訂單另計::計算合計() {
  const int col = fml明細->columnOfHeading(k小計);
  double sum = 0;
  for (int r = 1; r <= 明細_->資料列數; ++r) sum += db::val(fml明細->cellText(r, col).trimmed());
  lbl合計->setText(db::numberText(sum));
}

void frm訂單另計::儲存格選取() {
  明細_->儲存格選取();
  明細_->設定按鈕();
  const QString heading = fml明細->columnHeading(fml明細->col());
  scmd輔助->setEnabled(heading == k內容 || heading == k單位);
}

// A quantity or a price gives the row's amount: their product, whole.
void frm訂單另計::計算小計(int 列, int 欄, const QString& 文字) {
  const QString heading = fml明細->columnHeading(欄);
  if (heading != k數量 && heading != k單價) return;
  const int 數量欄 = fml明細->columnOfHeading(k數量), 單價欄 = fml明細->columnOfHeading(k單價);
  const double 數量 = db::val(欄 == 數量欄 ? 文字 : fml明細->cellText(列, 數量欄));
  const double 單價 = db::val(欄 == 單價欄 ? 文字 : fml明細->cellText(列, 單價欄));
  fml明細->setCellText(列, fml明細->columnOfHeading(k小計), 整數文字(無下限行金額(單價, 數量)));
}

// F9 in a content or unit cell: the pick list's entries; the one chosen goes
// into the cell and the next cell of the row becomes current.
void frm訂單另計::查詢(int 列, int 欄) {
  const QString heading = fml明細->columnHeading(欄);
  const QString 類別 = heading == k內容   ? QStringLiteral("H-另計內容")
                       : heading == k單位 ? QStringLiteral("D-單位")
                                          : QString();
  if (類別.isEmpty()) return;
  if (!qn::picklists::選取片語(this, 類別)) return;
  fml明細->setCellText(列, 欄, g輔助視窗結果[0].trimmed());
  遞增資料列數(明細_->資料列數, *fml明細);
  明細_->設定按鈕();
  計算合計();
  fml明細->setActiveCell(列, 欄 + 1);
  儲存格選取();
  fml明細->setFocus();
}

int frm訂單另計::儲存另計資料() {
  fml明細->endEdit();
  計算合計();
  // The rows in use up to the last one holding anything: a row started and
  // left empty at the end is no line.
  const int 列數 = std::min<int>(明細_->資料列數, fml明細->lastRow());
  m另計 = 列數 > 0 ? QStringLiteral("Y") : QStringLiteral("N");
  const double 合計 = db::val(lbl合計->text());
  const int 內容欄 = fml明細->columnOfHeading(k內容), 數量欄 = fml明細->columnOfHeading(k數量),
            單位欄 = fml明細->columnOfHeading(k單位), 單價欄 = fml明細->columnOfHeading(k單價),
            小計欄 = fml明細->columnOfHeading(k小計);
  QList<另計列> 明細;
  for (int r = 1; r <= 列數; ++r) {
    auto text = [&](int c) {
      const QString t = fml明細->cellText(r, c).trimmed();
      return t.isNull() ? QStringLiteral("") : t;
    };
    auto number = [&](int c) { return db::val(fml明細->cellText(r, c).trimmed()); };
    明細 << 另計列{text(內容欄), number(數量欄), text(單位欄), number(單價欄), number(小計欄)};
  }
  bool 無批價 = false;
  const auto result = qn::common::執行交易(k儲存錯誤, [&](db::Connection& c) {
    無批價 = !儲存另計(c, 單號_, m另計, 合計, 明細, 顯示時明細_);
    return !無批價;
  });
  if (result == qn::common::交易結果::中止 && 無批價)
    ui::error(QStringLiteral("此筆訂單沒有批價資料, 無法儲存另計資料!"), k儲存錯誤);
  return result == qn::common::交易結果::完成 ? 0 : 9;
}

}  // namespace qn::pricing
