/*
 * Lets the foreman edit the machine schedule in a grid and saves it together with the orders it
 * changes. Each load passes through 顯示排程, which fills the grid and keeps two snapshots by order
 * number: m讀取值 holds the values as the database gave them, m原值 the values as the grid shows them.
 * A save hands the grid's rows and both snapshots to 儲存排程, which finds the foreman's edits by m原值
 * and changes made elsewhere by m讀取值. After a save the board is read again, so that the snapshots
 * match what is stored.
 */
#include "orders/schedulewindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "orders/orderwindow.h"
#include "orders/schedulereport.h"
#include "orders/schedulestore.h"
#include "picklists/picklists.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"
#include "vendors/vendorlookup.h"

namespace qn::orders {

using qn::common::明細欄位;
using qn::common::輸入方式;

namespace {

const QString k訊息 = QStringLiteral("訊息");

// The board's columns as the foreman sees them; each is found by its heading.
QList<明細欄位> 排程欄位() {
  using F = 明細欄位;
  // These twelve columns stand in the order in which 重新取得排程 selects them. The vendor's code, its
  // thirteenth, has no heading here and is tied to 送貨廠商 through 代號欄.
  return {
      F{.標題 = "訂單單號", .寬度 = 10, .位元組 = 0, .方式 = 輸入方式::唯讀},
      F{.標題 = "日期", .寬度 = 8, .位元組 = 0, .方式 = 輸入方式::唯讀},
      F{.標題 = "客戶代號", .寬度 = 12, .位元組 = 0, .方式 = 輸入方式::唯讀, .隱藏 = true},
      F{.標題 = "客戶", .寬度 = 9, .位元組 = 0, .方式 = 輸入方式::唯讀},
      F{.標題 = "品名", .寬度 = 31, .位元組 = 0, .方式 = 輸入方式::唯讀},
      F{.標題 = "需求數量", .寬度 = 11, .位元組 = 20},
      F{.標題 = "尺寸", .寬度 = 11, .位元組 = 20, .片語類別 = "A-上光尺寸"},
      F{.標題 = "種類", .寬度 = 11, .位元組 = 20, .片語類別 = "B-上光種類"},
      F{.標題 = "面數", .寬度 = 6, .位元組 = 10, .片語類別 = "面數"},
      F{.標題 = "送貨廠商", .寬度 = 10, .位元組 = 0, .方式 = 輸入方式::唯讀, .查詢 = true,
        .代號欄 = frm排程作業系統::廠商代號欄},
      F{.標題 = "機別", .寬度 = 6.5, .位元組 = 10, .片語類別 = "C-機別"},
      F{.標題 = "序", .寬度 = 5, .位元組 = 4, .方式 = 輸入方式::序號},
  };
}

// Machines group as the database orders them: letters without regard to case.
bool 同機別(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// With no focus policy a click leaves the keyboard focus where it was, normally in the grid cell
// the button is meant to act on.
QPushButton* 按鈕(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

frm排程作業系統::frm排程作業系統(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frm排程作業系統"));
  setWindowTitle(QStringLiteral("排程作業系統"));

  Toolbar1 = qn::common::建立工具列(this, QStringLiteral("Toolbar1"),
                                   {{"save", "儲存", "儲存(F8)", QStyle::SP_DialogSaveButton},
                                    {"reload", "還原", "還原", QStyle::SP_BrowserReload},
                                    {"print", "列印", "列印(F4)", QStyle::SP_FileDialogDetailedView},
                                    {"exit", "離開", "離開(ESC)", QStyle::SP_DialogCloseButton}},
                                   [this](const QString& key) { 工具列按下(key); });

  fml明細 = new qn::grid::SheetGrid(this);
  scmd輔助 = 按鈕(this, "scmd輔助", "輔助(F9)");
  scmd刪除 = 按鈕(this, "scmd刪除", "明細刪除");
  明細_ = std::make_unique<qn::common::明細表格>(*fml明細, *scmd刪除, 排程欄位(), 欄數);
  明細_->開啟查詢 = [this](int 列, int 欄) { 開啟查詢(列, 欄); };
  明細_->設定輔助按鈕(*scmd輔助);
  // After the grid's own row delete: the row leaves the schedule at the next
  // save, and the grid ends at the last row left.
  connect(scmd刪除, &QPushButton::clicked, this, [this] { 刪除排程列(); });

  StatusBar1 = qn::core::建立狀態列(this);
  for (int i = 0; i < 3; ++i) {
    狀態列[std::size_t(i)] = new QLabel(StatusBar1);
    狀態列[std::size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    狀態列[std::size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(狀態列[std::size_t(i)], i == 1 ? 1 : 0);
  }
  狀態列[0]->setText(QStringLiteral("總筆數"));
  狀態列[2]->setText(qn::clock::today().toString(QStringLiteral("yyyy/MM/dd")));

  auto* 明細按鈕 = new QVBoxLayout;
  明細按鈕->addWidget(scmd輔助);
  明細按鈕->addWidget(scmd刪除);
  明細按鈕->addStretch(1);
  auto* 明細區 = new QHBoxLayout;
  // The grid and its buttons stand a little in from the window's sides.
  明細區->setContentsMargins(qn::core::twips(90), 0, qn::core::twips(90), 0);
  明細區->addWidget(fml明細, 1);
  明細區->addLayout(明細按鈕);
  auto* 全部 = new QVBoxLayout(this);
  全部->setContentsMargins(0, 0, 0, 0);
  全部->addWidget(Toolbar1);
  全部->addLayout(明細區, 1);
  全部->addWidget(StatusBar1);
  // Wide enough for every column of the lines side by side.
  resize(qn::core::twips(16500), qn::core::twips(8400));

  // Loading.
  表單置中(this);
  清除畫面資料(this);
  設定表格列高(400, *fml明細);
  明細_->清除();
  fml明細->setMaxRow(k空白列數);
  明細_->序號 = 0;
  m首次啟動 = true;
  明細_->設定按鈕();
  顯示列數();
  // Installed on the application, the filter sees the keys of whichever child has the focus, the
  // grid's cell editor included.
  qApp->installEventFilter(this);
}

frm排程作業系統::~frm排程作業系統() { qApp->removeEventFilter(this); }

// ---- Opening ---------------------------------------------------------------------------------

void frm排程作業系統::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!m首次啟動) return;
  // Cleared before the load: 首次啟動 may open a message box, and a show event arriving meanwhile must
  // not start a second load.
  m首次啟動 = false;
  首次啟動();
}

// Runs at the first show and again on 還原. It only ever disables save and print, so 還原 has to
// enable them before calling it.
void frm排程作業系統::首次啟動() {
  qn::picklists::取得所有片語資料(*明細_);
  const short 結果 = 取得排程資料();
  if (結果 == 0) {
    fml明細->setFocus();
    return;
  }
  // An empty or failed board can never replace the stored schedule.
  for (const char* key : {"save", "print"}) qn::common::工具列按鍵(Toolbar1, QString::fromUtf8(key))->setEnabled(false);
  if (結果 == 1)
    qn::ui::show(QStringLiteral("查無任何符合資料!"), k訊息, qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
  else
    qn::ui::show(QStringLiteral("顯示資料發生錯誤!"), QStringLiteral("錯誤"), qn::ui::Buttons::Ok,
                 qn::ui::Icon::Critical);
}

// Returns 0 with rows on the board, 1 when the read gives none, 9 after a database error. The
// snapshots are emptied first, so that they never describe orders of an earlier load.
short frm排程作業系統::取得排程資料() {
  m排程資料 = {};
  m原值.clear();
  m讀取值.clear();
  明細_->清除();
  fml明細->setMaxRow(k空白列數);
  short 結果 = 9;
  {
    qn::ui::Hourglass 沙漏;
    try {
      const qn::db::RecordArray 資料 = 取得排程();
      if (資料.isEmpty()) {
        結果 = 1;
      } else {
        顯示排程(資料);
        結果 = 0;
      }
    } catch (const qn::db::Error&) {
      // The error may come after part of the board was filled, so grid and snapshots are emptied
      // together.
      明細_->清除();
      m原值.clear();
      m讀取值.clear();
      fml明細->setMaxRow(k空白列數);
      結果 = 9;
    }
  }
  明細_->設定按鈕();
  顯示列數();
  return 結果;
}

void frm排程作業系統::顯示排程(const qn::db::RecordArray& 資料) {
  m排程資料 = 資料;
  const int 筆數 = 資料.rowCount();
  // The grid gets its rows before it is filled. Its rows count from 1 and the data's from 0, hence
  // the two loops with different bounds.
  fml明細->setMaxRow(筆數);
  明細_->顯示明細(資料);
  m原值.clear();
  m讀取值.clear();
  for (int r = 0; r < 筆數; ++r) m讀取值.insert(資料.value(QStringLiteral("訂單單號"), r).trimmed(), 讀取排程值(資料, r));
  for (int r = 1; r <= 筆數; ++r) {
    // An order without a sequence shows an empty 序, which a click numbers.
    if (qn::db::val(fml明細->cellText(r, 序欄)) == 0) fml明細->setCellText(r, 序欄, QString());
    auto 格 = [&](int 欄) { return fml明細->cellText(r, 欄).trimmed(); };
    // Read back from the grid rather than from the data: should the grid show a text differently
    // from how it is stored, an untouched cell still equals its snapshot and is not written into
    // the order as an edit.
    m原值.insert(格(訂單單號欄), 原值{格(需求數量欄), 格(尺寸欄), 格(種類欄), 格(面數欄), 格(送貨廠商欄), 格(機別欄),
                                    格(廠商代號欄)});
  }
}

void frm排程作業系統::顯示列數() { 狀態列[1]->setText(QString::number(明細_->資料列數)); }

// ---- The grid ------------------------------------------------------------------------------------

void frm排程作業系統::開啟查詢(int 列, int 欄) {
  if (fml明細->columnHeading(欄) != QStringLiteral("送貨廠商")) return;
  g輔助視窗條件.clear();
  // The lookup takes its input from globals, so they are set before it is built.
  g廠商種類 = QStringLiteral("下游");
  qn::vendors::frm廠商輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, QString())) return;
  // Position 1 becomes the text shown and position 0 the code behind it. They change together
  // because 儲存排程 writes the short name and the code as a pair.
  明細_->填入查詢結果(列, 欄, g輔助視窗結果[1].trimmed(), g輔助視窗結果[0].trimmed());
}

void frm排程作業系統::刪除排程列() {
  // The grid's own handler has already lowered 資料列數. Qt calls slots in the order they were
  // connected, so this one must stay connected after 明細_ is built.
  fml明細->setMaxRow(明細_->資料列數);
  // The last row gone, the current row moved up onto a row in use.
  明細_->設定按鈕();
  顯示列數();
}

// ---- Keys and the toolbar ------------------------------------------------------------------------

bool frm排程作業系統::可用(const QString& 鍵) const {
  // Keys obey the same state as the buttons: after an empty load, F8 and F4 do nothing.
  return Toolbar1->isEnabled() && qn::common::工具列按鍵(Toolbar1, 鍵)->isEnabled();
}

void frm排程作業系統::工具列按下(const QString& 鍵) {
  if (鍵 == QStringLiteral("save")) {
    儲存排程資料(true);
  } else if (鍵 == QStringLiteral("reload")) {
    // The board as stored now, what was typed given up.
    if (!qn::common::確定還原(QStringLiteral("排程資料"))) return;
    for (const char* key : {"save", "print"}) qn::common::工具列按鍵(Toolbar1, QString::fromUtf8(key))->setEnabled(true);
    首次啟動();
  } else if (鍵 == QStringLiteral("print")) {
    // The report reads 排程作業 from the database, not the grid, so the board is saved first, without
    // the closing message, and a failed save prints nothing.
    if (儲存排程資料(false) == 0) 列印排程表();
  } else if (鍵 == QStringLiteral("exit")) {
    close();
  }
}

bool frm排程作業系統::eventFilter(QObject* o, QEvent* e) {
  // Keys of other windows, including a lookup opened from here, pass through untouched. The widget
  // test must come before the cast, since an application filter also receives events of objects
  // that are no widgets.
  if (e->type() != QEvent::KeyPress || !o->isWidgetType() || static_cast<QWidget*>(o)->window() != this)
    return false;
  switch (static_cast<QKeyEvent*>(e)->key()) {
    case Qt::Key_F8:
      if (可用(QStringLiteral("save"))) 工具列按下(QStringLiteral("save"));
      // Swallowed even when the button is disabled, so the key never reaches the grid.
      return true;
    case Qt::Key_F4:
      if (可用(QStringLiteral("print"))) 工具列按下(QStringLiteral("print"));
      return true;
    case Qt::Key_Escape: close(); return true;
    default: return false;
  }
}

// ---- Save ------------------------------------------------------------------------------------------

short frm排程作業系統::儲存排程資料(bool 顯示訊息) {
  // Brings the grid's present contents into 明細陣列, from which the rows below are built.
  明細_->讀入陣列();
  const qn::grid::CellArray& 陣列 = 明細_->明細陣列;
  // Blank rows below the data are left out, and the array is never read past its end. With no rows
  // the save still runs and leaves 排程作業 empty.
  const int 列數 = fml明細->lastRow() == 0 ? 0 : std::min<int>(明細_->資料列數, 陣列.rows());
  // Column constants count from 1 and the array from 0, so column 1 is read at index 0. A column
  // the array does not have reads as empty.
  auto 格 = [&](int r, int 欄) { return 欄 <= 陣列.cols() ? 陣列(r, 欄 - 1).trimmed() : QString(); };

  QList<排程列> 列;
  for (int r = 0; r < 列數; ++r)
    列 << 排程列{格(r, 訂單單號欄),
                 {格(r, 需求數量欄), 格(r, 尺寸欄), 格(r, 種類欄), 格(r, 面數欄), 格(r, 送貨廠商欄), 格(r, 機別欄),
                  格(r, 廠商代號欄)},
                 格(r, 序欄)};
  QHash<QString, qn::db::RecordArray> 已存;
  // The deletion, the order updates and the new rows share one transaction, so an order refused
  // halfway leaves the stored schedule and all orders as they were.
  const auto 結果 = qn::common::執行交易(QStringLiteral("儲存錯誤"), [&](qn::db::Connection& c) {
    已存 = 儲存排程(c, 列, m原值, m讀取值);
    return true;
  });
  // Grid and snapshots are still untouched here, so what was typed stays for another try.
  if (結果 != qn::common::交易結果::完成) return 9;
  // An order window of this workstation showing an order changed here
  // takes the change as its own.
  for (QWidget* w : qn::core::loadedWindows())
    if (auto* order = dynamic_cast<frm訂單作業系統*>(w)) order->排程已存(已存);
  if (顯示訊息)
    qn::ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
  // Renews the snapshots as well. With the old ones a second save would take the first save's
  // edits for new ones, find the stored values different from m讀取值 and refuse them. A failed
  // reload does not alter the result, since the save already stands.
  重新取得排程資料();
  return 0;
}

// Unlike 取得排程資料 this reads 排程作業 itself in its stored order, where 排序 puts rows without a sequence,
// stored as 999, behind a machine's numbered ones.
void frm排程作業系統::重新取得排程資料() {
  m排程資料 = {};
  m原值.clear();
  m讀取值.clear();
  明細_->清除();
  fml明細->setMaxRow(k空白列數);
  const bool 完成 = qn::common::執行作業(QStringLiteral("錯誤"), [this] {
    const qn::db::RecordArray 資料 = 重新取得排程();
    if (!資料.isEmpty()) 顯示排程(資料);
  });
  明細_->設定按鈕();
  顯示列數();
  if (!完成) return;
  // Each machine's sequenced rows are numbered 1, 2, 3 … in their stored
  // order; the rows without a sequence (last of their machine) stay empty.
  QString 前機別;
  int 序號 = 0;
  for (int r = 1; r <= 明細_->資料列數; ++r) {
    const QString 機別 = fml明細->cellText(r, 機別欄).trimmed();
    if (r == 1 || !同機別(機別, 前機別)) 序號 = 0;
    前機別 = 機別;
    // 顯示排程 has blanked a sequence of 0, and such a row uses up no number: 10, 20, 0 on one machine
    // become 1, 2 and empty. The new numbers stand only on screen until the next save.
    if (fml明細->cellText(r, 序欄).trimmed().isEmpty()) continue;
    fml明細->setCellText(r, 序欄, QString::number(++序號));
  }
}

// ---- Print -------------------------------------------------------------------------------------------

void frm排程作業系統::列印排程表() {
  QString 公司名稱;
  bool 有資料 = false;
  // Success and content are kept apart: a failed read ends here, while a schedule without any
  // sequenced order goes on to its own message.
  if (!qn::common::執行作業(QStringLiteral("印表錯誤"), [&] { 有資料 = 讀取排程表資料(公司名稱); })) return;
  if (!有資料) {
    qn::ui::show(QStringLiteral("查無任何資料!"), k訊息, qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    return;
  }
  // Must be set before the layout runs, because the report's header takes the company name from
  // this global while formatting.
  g公司名稱 = 公司名稱;
  try {
    rpt訂單排程表 layout;
    qn::report::列印報表(layout, qn::report::列印方式::預覽);
  } catch (const qn::db::Error& e) {
    qn::ui::error(qn::ui::failureOf(e), QStringLiteral("印表錯誤"));
  } catch (const qn::report::Error& e) {
    qn::ui::error(e.text(), QStringLiteral("印表錯誤"));
  }
}

}  // namespace qn::orders
