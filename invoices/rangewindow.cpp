/*
 * Edits a whole table in one grid. The first showing, and a confirmed 還原, read the table through
 * 發票本_ into the line grid 明細_. A save goes the other way: the grid is read into an array, its
 * filled rows become a list, the list is checked, and only then does 發票本_ write it. Reading and
 * saving must use the same 發票本_, since it holds the state that a save compares with. Keys are
 * caught by a filter on the whole application.
 */
#include "invoices/rangewindow.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "invoices/invoicestore.h"
#include "invoices/rules.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

using qn::common::明細欄位;
using qn::grid::SheetGrid;

namespace {
// Grid columns count from 1, while the columns of 明細陣列 count from 0: the period is column 1 here
// and a(r, 0) in the save.
constexpr int k月份 = 1;
}  // namespace

frm發票月份資料::frm發票月份資料(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm發票月份資料"));
  setWindowTitle(QStringLiteral("發票月份資料"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  const auto add = [this](const char* key, const char* caption, const char* tip, QStyle::StandardPixmap icon) {
    QAction* a = Toolbar1->addAction(style()->standardIcon(icon), QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(key));
    a->setToolTip(QString::fromUtf8(tip));
    return a;
  };
  QAction* exit = add("exit", "   離開   ", "離開(ESC)", QStyle::SP_DialogCloseButton);
  QAction* save = add("save", "儲存", "儲存(F8)", QStyle::SP_DialogSaveButton);
  QAction* reload = add("reload", "還原", "還原", QStyle::SP_BrowserReload);
  connect(exit, &QAction::triggered, this, [this] { close(); });
  // The toolbar is off while the save runs, which also holds back F8, as the key looks at the same
  // state. The window may be gone when the save returns, so the toolbar is touched again only if
  // `self` still points to it.
  connect(save, &QAction::triggered, this, [this] {
    QPointer<frm發票月份資料> self(this);
    Toolbar1->setEnabled(false);
    儲存發票月份資料();
    if (self) Toolbar1->setEnabled(true);
  });
  connect(reload, &QAction::triggered, this, [this] { 還原發票月份資料(); });
  layout->addWidget(Toolbar1);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* frame = new QVBoxLayout(Frame1);
  fml明細 = new SheetGrid(Frame1);
  cmd刪除 = new QPushButton(QStringLiteral("明細刪除"), Frame1);
  cmd刪除->setObjectName(QStringLiteral("cmd刪除"));
  // A click leaves the focus in the grid, so the user can go on typing there.
  cmd刪除->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(fml明細, 1);
  frame->addWidget(cmd刪除, 0, Qt::AlignLeft);
  // The frame stands a little in from the window's sides.
  auto* body = new QVBoxLayout;
  body->setContentsMargins(qn::core::twips(90), 0, qn::core::twips(90), 0);
  body->addWidget(Frame1);
  layout->addLayout(body, 1);

  StatusBar1 = qn::core::建立狀態列(this);
  StatusBar1->addWidget(new QLabel(QStringLiteral("總筆數"), StatusBar1));
  筆數 = new QLabel(QStringLiteral("0"), StatusBar1);
  筆數->setObjectName(QStringLiteral("Panel2"));
  StatusBar1->addWidget(筆數, 1);
  StatusBar1->addPermanentWidget(new QLabel(qn::clock::today().toString(QStringLiteral("yyyy/MM/dd")), StatusBar1));
  layout->addWidget(StatusBar1);

  // The shared line-grid rules (the row above must hold something, byte
  // limits, rows in use, the delete button), with the period's digits kept
  // whole and the number's letters in upper case.
  明細_ = std::make_unique<qn::common::明細表格>(
      *fml明細, *cmd刪除,
      QList<明細欄位>{{.標題 = "發票月份", .寬度 = 16, .位元組 = 7, .按鍵模式 = 1},
                      {.標題 = "發票號碼", .寬度 = 20, .位元組 = 10, .大寫 = true}},
      2);
  設定表格列高(400, *fml明細);
  清除表格(*fml明細);
  SheetGrid& g = *fml明細;
  // Wraps the handler already installed on the grid. The zero is put back first ("981112" becomes
  // "0981112"), so `base` receives the completed text; the row count is shown last, once `base`
  // has run. An empty cell stays empty.
  g.onEditEnded = [this, base = g.onEditEnded](SheetGrid::EditEnd& e) {
    // A period that lost its leading zero gets it back.
    if (e.col == k月份 && 位元組長度(e.text) <= 7 && !e.text.trimmed().isEmpty())
      e.text = QStringLiteral("%1").arg(qint64(qn::db::val(e.text)), 7, 10, QLatin1Char('0'));
    base(e);
    顯示筆數();
  };
  connect(cmd刪除, &QPushButton::clicked, this, [this] { 顯示筆數(); });
  cmd刪除->setEnabled(false);
  // On the application, because keys go to whichever child has the focus. The filter therefore
  // sees other windows' events too and has to sort them out.
  qApp->installEventFilter(this);
  resize(520, 560);
}

frm發票月份資料::~frm發票月份資料() = default;

void frm發票月份資料::顯示筆數() { 筆數->setText(QString::number(明細_->資料列數)); }

// Loads at the first showing only; showing the window again keeps what was typed. Disabling a
// window takes the focus from its children, so the grid gets it after the window is enabled again.
void frm發票月份資料::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!首次_) return;
  首次_ = false;
  表單置中(this);
  setEnabled(false);
  取得發票月份資料();
  setEnabled(true);
  fml明細->setFocus();
}

// The grid is emptied before the read, because the rows are filled in by the callback. The button
// and the count follow, since both depend on the rows now in use.
void frm發票月份資料::取得發票月份資料() {
  明細_->清除();
  發票本_.讀取(QStringLiteral("錯誤"), [this](const qn::db::RecordArray& 列) { 明細_->顯示明細(列); });
  明細_->設定按鈕();
  顯示筆數();
  // The cursor below the last booklet, where the next one is typed.
  fml明細->setActiveCell(明細_->資料列數 + 1, k月份);
}

void frm發票月份資料::還原發票月份資料() {
  if (!qn::common::確定還原(QStringLiteral("發票月份資料"))) return;
  取得發票月份資料();
  fml明細->setFocus();
}

// A fault found in the rows ends the save before anything is written, and the grid keeps its
// contents for correction.
void frm發票月份資料::儲存發票月份資料() {
  明細_->讀入陣列();
  const qn::grid::CellArray& a = 明細_->明細陣列;
  // The rows of the grid in use that hold something, in the grid's order.
  QList<發票本> 清單;
  for (int r = 0; r < std::min<int>(a.rows(), 明細_->資料列數); ++r) {
    // Blank rows are left out, but r + 1 still gives the grid's row: with row 2 blank, the booklet
    // in row 3 is reported as 3, the row the user sees.
    if (a(r, 0).trimmed().isEmpty() && a(r, 1).trimmed().isEmpty()) continue;
    清單.append({a(r, 0).trimmed(), a(r, 1).trimmed().toUpper(), r + 1});
  }
  if (const QString fault = 檢核發票本(清單); !fault.isEmpty()) {
    qn::ui::error(fault, QStringLiteral("儲存錯誤"));
    return;
  }
  // Any outcome but 完成 ends here without the message that the data is stored.
  if (發票本_.儲存(QStringLiteral("儲存錯誤"), [&](qn::db::Connection& c) { 寫入發票本(c, 清單); }) !=
      qn::common::交易結果::完成)
    return;
  qn::ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
}

bool frm發票月份資料::eventFilter(QObject* o, QEvent* e) {
  // Key events also pass through objects that are not widgets, such as the window handle; the cast
  // below needs a widget.
  if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  // Dialogs and other windows keep their own Esc, Enter and F8.
  if (w->window() != this) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  switch (k->key()) {
    case Qt::Key_F8:
      if (Toolbar1->isEnabled()) 儲存發票月份資料();
      // F8 is consumed even while a save is running, so it does not reach the cell.
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter moves on as Tab does, in the grid too (a cell being typed ends
      // first); a button it presses (its shared behaviour).
      if (w == fml明細->editor() || 是按鈕(w)) return false;
      {
        // The Tab sent here comes through this filter again and passes by the default case.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
      }
      return true;
    default: return false;
  }
}

}  // namespace qn::invoices
