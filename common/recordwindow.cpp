/*
 * Runs a window on the records of one table, with a toolbar, a status bar and stacked panels for
 * the boxes, the query and printing. Toolbar clicks arrive through 工具列按下 and function keys through
 * the application's event filter, and both end in the same actions. The actions share mode_,
 * currentKey_ (the row they work on), shown_ (whether that row is on screen) and 顯示時資料_ (what was
 * read when it was shown). 顯示資料 must have succeeded before a changed row can be saved or a row
 * deleted, because both compare the stored row with 顯示時資料_ inside their transaction.
 */
#include "common/recordwindow.h"

#include <QAction>
#include <algorithm>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <vector>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/records.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "schema/references.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {

// One toolbar button. `key` becomes the action's object name, by which 按鈕 finds it and 執行 chooses
// what to do, so a renamed key has to be changed in all these places.
struct ButtonSpec {
  const char* key;
  const char* caption;
  const char* tooltip;
  QStyle::StandardPixmap icon;
  bool separatorBefore;
};

// The toolbar, left to right; separators stand before add, reload, first,
// save and exit, and after exit.
const ButtonSpec kButtons[] = {
    {"add", "新增", "新增(F1)", QStyle::SP_FileIcon, true},
    {"edit", "修改", "修改", QStyle::SP_FileDialogDetailedView, false},
    {"search", "查詢", "查詢(F2)", QStyle::SP_FileDialogContentsView, false},
    {"print", "列印", "列印(F4)", QStyle::SP_DriveFDIcon, false},
    {"reload", "還原", "還原", QStyle::SP_BrowserReload, true},
    {"del", "刪除", "刪除(F3)", QStyle::SP_TrashIcon, false},
    {"first", "第一筆", "第一筆(Ctrl-Home)", QStyle::SP_MediaSkipBackward, true},
    {"previous", "上一筆", "上一筆(Page Up)", QStyle::SP_MediaSeekBackward, false},
    {"next", "下一筆", "下一筆(Page Down)", QStyle::SP_MediaSeekForward, false},
    {"last", "最末筆", "最末筆(Ctrl-End)", QStyle::SP_MediaSkipForward, false},
    {"save", "儲存", "儲存(F8)", QStyle::SP_DialogSaveButton, true},
    {"exit", "離開", "離開(ESC)", QStyle::SP_DialogCloseButton, true},
};

// The buttons that are switched on and off together. Each name must also stand in kButtons,
// because the result of 按鈕 is used here without a null check.
const QStringList kRecordButtons = {"reload", "del", "save", "first", "previous", "next", "last"};

enum class Bevel { Flat, Raised, Inset };

void setBevel(QLabel* l, Bevel b) {
  switch (b) {
    case Bevel::Flat: l->setFrameStyle(QFrame::NoFrame); break;
    case Bevel::Raised: l->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Inset: l->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
  }
}

// The main Return key and the keypad's Enter have different key codes; both count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Where the clerk is on a record panel: the box that has the window's focus
// (its cursor, the end of its selection the cursor is not at, how far its
// text is scrolled) and each line grid's current cell, selection and scroll.
// Taken before a redisplay and put back after it, since a box given its text
// again loses its selection and has its cursor at the end, and an emptied
// grid stands on its first cell.
class 畫面位置 {
 public:
  // With no focus, or a focus that is not a text box, cursor_ keeps its -1 and only the grids are
  // remembered.
  畫面位置(QWidget* focus, QWidget* panel) : focus_(focus) {
    if (QLineEdit* e = 單行(focus)) {
      cursor_ = e->cursorPosition();
      // QLineEdit gives the two ends of a selection but not which one is the anchor, so it is the
      // end where the cursor is not. With 2 to 5 selected and the cursor at 2, the anchor is 5.
      anchor_ = !e->hasSelectedText()            ? cursor_
                : e->selectionStart() == cursor_ ? e->selectionEnd()
                                                 : e->selectionStart();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(focus)) {
      記住(*p);
    } else if (auto* t = qobject_cast<QTextEdit*>(focus)) {
      記住(*t);
    }
    for (qn::grid::SheetGrid* g : panel->findChildren<qn::grid::SheetGrid*>())
      grids_.push_back({g, g->row(), g->col(), g->selection(), g->topRow(), g->leftCol()});
  }

  // The scroll position is set last in each grid, so it has the final word over any movement that
  // selecting and activating a cell may cause. Grids destroyed since the constructor ran are
  // passed over through their QPointer.
  void 還原() const {
    for (const Grid& s : grids_) {
      if (!s.grid) continue;
      qn::grid::SheetGrid& g = *s.grid;
      g.select(s.selection);
      // The grid may have come back smaller: if it stood on row 6 and maxRow is now 4, the active
      // cell is left alone.
      if (s.row <= g.maxRow() && s.col <= g.maxCol()) g.setActiveCell(s.row, s.col);
      g.setTopRow(s.top);
      g.setLeftCol(s.left);
      // The clerk works in that cell again: its drop-down and helper button
      // are as when the grid was entered there.
      if (focus_ && (focus_ == &g || g.isAncestorOf(focus_)) && g.onEntered) g.onEntered();
    }
    if (!focus_ || cursor_ < 0) return;
    if (QLineEdit* e = 單行(focus_)) {
      const int n = int(e->text().size());
      // The box may now hold a shorter text, so both ends are cut to its length. Anchor 8 and
      // cursor 3 in a text of 5 become 5 and 3, and setSelection(5, -2) selects backwards, leaving
      // the cursor at 3.
      const int anchor = std::min(anchor_, n), cursor = std::min(cursor_, n);
      if (anchor == cursor) e->setCursorPosition(cursor);
      else e->setSelection(anchor, cursor - anchor);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(focus_.data())) {
      放回(*p);
    } else if (auto* t = qobject_cast<QTextEdit*>(focus_.data())) {
      放回(*t);
    }
  }

 private:
  struct Grid {
    QPointer<qn::grid::SheetGrid> grid;
    int row, col;
    qn::grid::Block selection;
    int top, left;
  };
  // A combo box is handled through its inner line edit. One that is not editable has none, so the
  // result is null and no cursor is kept.
  static QLineEdit* 單行(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
    return qobject_cast<QLineEdit*>(w);
  }
  // A template because QTextEdit and QPlainTextEdit offer the same cursor calls without a common
  // text-editing base class.
  template <class Edit>
  void 記住(Edit& e) {
    const QTextCursor c = e.textCursor();
    anchor_ = c.anchor();
    cursor_ = c.position();
    scroll_ = e.verticalScrollBar()->value();
  }
  template <class Edit>
  void 放回(Edit& e) const {
    QTextCursor c(e.document());
    // characterCount includes the closing paragraph mark, so the last valid position is one less:
    // an empty document counts 1 and gives position 0.
    const int last = std::max(0, e.document()->characterCount() - 1);
    c.setPosition(std::min(anchor_, last));
    // The first setPosition moved both ends to the anchor; KeepAnchor now moves the cursor alone,
    // which rebuilds the selection in its old direction.
    c.setPosition(std::min(cursor_, last), QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    e.verticalScrollBar()->setValue(scroll_);
  }

  // A QPointer, since the redisplay between constructor and 還原 may destroy the widget. It then
  // reads as null and no cursor is put back.
  QPointer<QWidget> focus_;
  int anchor_ = -1, cursor_ = -1, scroll_ = 0;
  std::vector<Grid> grids_;
};

}  // namespace

QString 模式文字(模式 m) {
  switch (m) {
    case 模式::新增: return QStringLiteral("新增");
    case 模式::修改: return QStringLiteral("修改");
    case 模式::查詢: return QStringLiteral("查詢");
    case 模式::列印: return QStringLiteral("列印");
    case 模式::無: break;
  }
  return {};
}

RecordWindow::RecordWindow(Settings s, QWidget* parent) : QWidget(parent), s_(std::move(s)) {
  // From here on s_.keyLabel can be used in messages without testing it; the column name stands in
  // for a missing label.
  if (s_.keyLabel.isEmpty()) s_.keyLabel = s_.keyColumn;
  setWindowTitle(s_.caption);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  建立工具列();
  layout->addWidget(Toolbar1);

  面板區 = new QStackedWidget(this);
  pic基本資料 = new QWidget(面板區);
  pic基本資料->setObjectName("pic基本資料");
  // The panel reports to the window through these functions. 顯示筆數 writes to a status label that
  // 建立狀態列 creates further down, so it must not be called before the constructor has got that far.
  pic查詢明細表 = new QueryPanel(
      this, {.table = s_.table,
             .keyColumn = s_.keyColumn,
             .回前畫面 = [this] { 回前畫面(); },
             .顯示筆數 = [this](const QString& n) { 狀態列[1]->setText(n); },
             .設定查詢條件 = [this](int index) { 設定查詢條件(index); },
             .產生查詢語法 = [this] { return 產生查詢語法(); },
             .顯示所選資料 = [this](const QString& key) { 顯示所選資料(key); }});
  pic查詢明細表->setObjectName("pic查詢明細表");
  pic列印 = new QWidget(面板區);
  pic列印->setObjectName("pic列印");
  auto* printLayout = new QVBoxLayout(pic列印);
  printLayout->addStretch(1);
  ssc回前畫面_列印 = new QPushButton(QStringLiteral("回前畫面"), pic列印);
  ssc回前畫面_列印->setObjectName("ssc回前畫面_列印");
  printLayout->addWidget(ssc回前畫面_列印, 0, Qt::AlignRight);
  connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { 回前畫面(); });
  // Without fields, 欄位表_ stays null. 讀取資料 then returns false, 檢核資料 passes and 比對欄 returns an empty
  // list, which makes the comparison take every column.
  if (!s_.fields.isEmpty()) {
    欄位表_ = std::make_unique<欄位表>(pic基本資料, s_.fields, s_.panelLayout);
    代號欄位_ = 欄位表_->取得<QLineEdit>(欄位表_->欄(s_.keyColumn) ? 欄位表_->欄(s_.keyColumn)->名稱 : QString());
    // 首欄_ receives the focus when a row is shown, because the key box is read-only at that point.
    首欄_ = 欄位表_->下一欄(s_.keyColumn);
  }
  面板區->addWidget(pic基本資料);
  面板區->addWidget(pic查詢明細表);
  面板區->addWidget(pic列印);
  layout->addWidget(面板區, 1);

  建立狀態列();
  layout->addWidget(StatusBar1);

  // Filtering on the application lets the window see a key before the focused control does. It
  // also brings in the events of every other window, which eventFilter has to sort out. Qt drops
  // the filter when the window is destroyed.
  qApp->installEventFilter(this);
}

RecordWindow::~RecordWindow() = default;

void RecordWindow::建立工具列() {
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  auto* modes = new QActionGroup(Toolbar1);
  // Being exclusive, the group releases the old mode button when 設定畫面模式 checks the new one.
  modes->setExclusive(true);
  for (const ButtonSpec& b : kButtons) {
    if (b.separatorBefore) Toolbar1->addSeparator();
    // The preview button exists only when s_.previewKey is set. It goes in just before reload and
    // after reload's separator, which has already been added. It is not in kRecordButtons, so
    // 更新預覽按鈕 looks after it separately.
    if (s_.previewKey && qstrcmp(b.key, "reload") == 0) {
      QAction* a = Toolbar1->addAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("預覽"));
      a->setObjectName(QStringLiteral("preview"));
      a->setToolTip(QStringLiteral("預覽"));
      a->setEnabled(false);
      connect(a, &QAction::triggered, this, [this] { 工具列按下(QStringLiteral("preview")); });
    }
    QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
    a->setObjectName(QString::fromUtf8(b.key));
    // A window without function keys names no keys in its tooltips.
    a->setToolTip(s_.functionKeys ? QString::fromUtf8(b.tooltip) : QString::fromUtf8(b.caption));
    const QString key = QString::fromUtf8(b.key);
    if (key == "add" || key == "edit" || key == "search" || key == "print") {
      a->setCheckable(true);
      modes->addAction(a);
    }
    // `triggered` is emitted for a click but not for setChecked, so when 設定畫面模式 checks a button
    // the action is not run a second time.
    connect(a, &QAction::triggered, this, [this, key] { 工具列按下(key); });
  }
  Toolbar1->addSeparator();
  for (const QString& k : kRecordButtons) 按鈕(k)->setEnabled(false);
}

void RecordWindow::建立狀態列() {
  StatusBar1 = qn::core::建立狀態列(this);
  for (int i = 0; i < 7; ++i) {
    狀態列[i] = new QLabel(StatusBar1);
    狀態列[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    setBevel(狀態列[i], Bevel::Flat);
    // Labels 0 to 3 are for the record or query counts, and 5 and 6 hold the date. The empty label
    // 4 takes all the spare width and so pushes the date to the right.
    StatusBar1->addWidget(狀態列[i], i == 4 ? 1 : 0);
  }
  狀態列[5]->setText(QStringLiteral("系統日期"));
  setBevel(狀態列[5], Bevel::Inset);
  setBevel(狀態列[6], Bevel::Inset);
  狀態列[6]->setText(qn::clock::today().toString("yyyy/MM/dd"));
}

// Returns null for an unknown name. Callers pass fixed names from kButtons; only the preview
// button can be absent, and 更新預覽按鈕 tests for that.
QAction* RecordWindow::按鈕(const QString& key) const {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

QString RecordWindow::鍵名稱() const { return s_.keyLabel; }

void RecordWindow::停用記錄按鈕() {
  for (const QString& k : kRecordButtons) 按鈕(k)->setEnabled(false);
  更新預覽按鈕();
}

void RecordWindow::啟用記錄按鈕() {
  for (const QString& k : kRecordButtons) 按鈕(k)->setEnabled(true);
  更新預覽按鈕();
}

// Must run after each change of shown_ or of the record buttons. The reload button stands for the
// whole group here; save would not do, as 新增 switches it on alone.
void RecordWindow::更新預覽按鈕() {
  if (QAction* preview = s_.previewKey ? 按鈕(QStringLiteral("preview")) : nullptr)
    preview->setEnabled(shown_ && 按鈕(QStringLiteral("reload"))->isEnabled());
}

// Remembers where 回前畫面 goes back to, so it has to run before an action changes mode_ or moves the
// focus.
void RecordWindow::記錄返回點() {
  returnMode_ = mode_;
  refocus_ = focusWidget();
}

// Takes over the panel as a child of pic列印 and puts it above the stretch and the return button.
// The panel it replaces is deleted, so callers must not keep using that one; null leaves the page
// without a panel.
void RecordWindow::設定列印面板(PrintPanel* panel) {
  if (printPanel_ == panel) return;
  auto* layout = static_cast<QVBoxLayout*>(pic列印->layout());
  if (printPanel_) {
    layout->removeWidget(printPanel_);
    // deleteLater waits for the event loop, so a panel that is still running one of its own
    // handlers is not destroyed under it.
    printPanel_->deleteLater();
  }
  printPanel_ = panel;
  if (panel) {
    panel->setParent(pic列印);
    layout->insertWidget(0, panel, 1);
  }
}

// ---- Opening -------------------------------------------------------------------------

void RecordWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Later show events, such as after the window was hidden, leave the record on screen alone.
  if (!firstActivation_) return;
  // Load: centred, boxes emptied, the condition frame behind the grid, the grid's colours.
  表單置中(this);
  清除畫面資料(this);
  pic查詢明細表->條件框置後();
  pic查詢明細表->MSHFlexGrid1->setColors(
      QStringList{g表格背景色, g表格底色, g帶區底色, g帶區字色, g選取底色, g選取字色, g格線色});
  // The first activation runs with the window disabled.
  firstActivation_ = false;
  setEnabled(false);
  首次啟動();
  setEnabled(true);
}

void RecordWindow::首次啟動() {
  if (s_.opensInAdd) {
    // Only a failed read stops the window here. An empty table (k無資料) is no obstacle to adding its
    // first record.
    if (取得所有代號() == k失敗) {
      鎖定畫面欄位(this);
      return;
    }
    新增資料();
    return;
  }
  if (s_.openingKey && !s_.openingKey->isEmpty()) {
    // The key is copied out before use and its source cleared afterwards, so it serves one opening
    // only.
    const QString key = *s_.openingKey;
    顯示所選資料(key);
    s_.openingKey->clear();
    return;
  }
  修改資料();
}

// ---- Modes ---------------------------------------------------------------------------

void RecordWindow::設定畫面模式(模式 m) {
  const char* pressed = nullptr;
  QWidget* panel = pic基本資料;
  switch (m) {
    case 模式::新增: pressed = "add"; break;
    case 模式::修改: pressed = "edit"; break;
    case 模式::查詢: pressed = "search"; panel = pic查詢明細表; break;
    case 模式::列印: pressed = "print"; panel = pic列印; break;
    case 模式::無: return;
  }
  按鈕(QString::fromUtf8(pressed))->setChecked(true);
  面板區->setCurrentWidget(panel);
  // Taken before the labels are cleared, because with a key set the 新增 and 修改 screens get them
  // back. 顯示目前筆數 writes the current figures over them later.
  const QString position = 狀態列[1]->text(), count = 狀態列[3]->text();
  for (int i = 0; i < 4; ++i) {
    狀態列[i]->clear();
    setBevel(狀態列[i], Bevel::Flat);
  }
  if (m == 模式::查詢) {
    狀態列[0]->setText(QStringLiteral("查詢筆數"));
    setBevel(狀態列[0], Bevel::Raised);
    setBevel(狀態列[1], Bevel::Inset);
  }
  if (s_.keySet && (m == 模式::新增 || m == 模式::修改)) {
    狀態列[0]->setText(QStringLiteral("目前筆數"));
    狀態列[1]->setText(position);
    狀態列[2]->setText(QStringLiteral("總筆數"));
    狀態列[3]->setText(count);
    for (int i = 0; i < 4; ++i) setBevel(狀態列[i], i % 2 == 0 ? Bevel::Raised : Bevel::Inset);
  }
  狀態列[6]->setText(qn::clock::today().toString("yyyy/MM/dd"));
  ui::repaint();
}

// Starts a blank record. shown_ and 顯示時資料_ are dropped first, so nothing of the former row can
// take part in a later comparison or keep the preview button on.
void RecordWindow::新增資料() {
  queryAfresh_ = true;
  shown_ = false;
  顯示時資料_.reset();
  mode_ = 模式::新增;
  設定畫面模式(模式::新增);
  停用記錄按鈕();
  清除畫面資料(this);
  開放畫面欄位(this);
  設定輸入欄位(代號欄位_);
  ui::repaint();
  // Emptied first so that a window that proposes no keys, or a proposal that failed, leaves it
  // empty. 配發代號 then does nothing at save time.
  lastProposal_.clear();
  if (s_.proposesKeys) {
    lastProposal_ = 取得代號流水號();
    代號欄位_->setText(lastProposal_);
  }
  填入預設值();
  if (欄位表_) 欄位表_->套用唯讀(false);
  if (s_.keySet) 顯示目前筆數();
  // Save is the one record button that makes sense without a stored row; the others stay off.
  按鈕("save")->setEnabled(true);
  代號欄位_->setFocus();
  選取全部文字(代號欄位_);
}

// Goes to the last row in the window's order, since 取得所有代號 leaves currentKey_ on it. It is used
// for the edit button and after a deletion too, so whatever was on screen is given up.
void RecordWindow::修改資料() {
  queryAfresh_ = true;
  shown_ = false;
  mode_ = 模式::修改;
  設定畫面模式(模式::修改);
  停用記錄按鈕();
  清除畫面資料(this);
  開放畫面欄位(this);
  ui::repaint();
  switch (取得所有代號()) {
    case k完成:
      // The buttons are enabled before the row is read and stay so if it cannot be shown, so the
      // clerk can move to another row. Save and delete test shown_ for themselves.
      啟用記錄按鈕();
      if (顯示資料(currentKey_) == k失敗) 顯示失敗();
      else if (s_.keySet) 顯示目前筆數();
      break;
    case k無資料:
      鎖定畫面欄位(this);
      ui::info(QStringLiteral("資料庫無任何資料, 請先新增資料!"));
      break;
    // 取得所有代號 has already reported the failure, so the boxes are only locked.
    default:
      鎖定畫面欄位(this);
      break;
  }
}

void RecordWindow::查詢資料() {
  QueryPanel* p = pic查詢明細表;
  // 新增資料 and 修改資料 set queryAfresh_. The first query after either of them starts again from
  // condition 0 if the window asks for it; further queries keep the condition chosen.
  if (s_.queryStartsAfresh && queryAfresh_) {
    queryAfresh_ = false;
    p->選擇條件(0);
    p->記住條件文字();
  }
  // A row that failed to show locked every box of the window; the query's
  // own boxes open again, so the clerk can look for another row.
  開放畫面欄位(p);
  p->scmd查詢條件->setEnabled(true);
  p->scmd看此資料->setEnabled(true);
  p->scmd回前畫面_查詢->setEnabled(true);
  mode_ = 模式::查詢;
  p->條件框置後();
  設定畫面模式(模式::查詢);
  停用記錄按鈕();
  // The very first query has no remembered text to put back, so it selects the first option and
  // remembers that state for the next time.
  if (firstQuery_) {
    firstQuery_ = false;
    p->選取首項條件();
    p->記住條件文字();
  } else {
    p->還原條件文字();
  }
  p->開始查詢();
  // The input follows the selected option; the code list is filled afresh.
  p->顯示輸入(p->選取條件(), true);
}

void RecordWindow::設定列印畫面() {
  mode_ = 模式::列印;
  設定畫面模式(模式::列印);
  停用記錄按鈕();
  // A window without a print panel still switches to the page, which then offers just the way
  // back.
  if (printPanel_) printPanel_->進入列印(currentKey_, s_.keyLength);
}

// Goes back to the mode noted by 記錄返回點. Only the panel is switched and the row is not read again,
// so text typed in the boxes before a query is still there.
void RecordWindow::回前畫面() {
  mode_ = returnMode_;
  switch (mode_) {
    case 模式::新增:
    case 模式::修改:
      設定畫面模式(mode_);
      // A box that has been disabled or moved out of this window since then is not given the
      // focus.
      if (refocus_ && refocus_->isEnabled() && refocus_->window() == this) refocus_->setFocus();
      // Back in 修改 the record keys work again only on a row on screen (an
      // empty table, or a row that could not be shown, leaves them off).
      if (mode_ == 模式::新增) 按鈕("save")->setEnabled(true);
      else if (shown_) 啟用記錄按鈕();
      if (s_.keySet) 顯示目前筆數();
      break;
    case 模式::查詢:
      // Query and print name each other as the next return. After 修改, search, print, the first
      // return shows the query and sets 列印, the second shows print and sets 查詢, and so on in turn.
      returnMode_ = 模式::列印;
      refocus_ = focusWidget();
      設定畫面模式(模式::查詢);
      break;
    case 模式::列印:
      returnMode_ = 模式::查詢;
      refocus_ = focusWidget();
      設定畫面模式(模式::列印);
      break;
    case 模式::無: break;
  }
}

// ---- Keys and rows ---------------------------------------------------------------------

int RecordWindow::取得所有代號() {
  if (s_.keySet) {
    if (!讀取鍵集()) return k失敗;
    if (keys_.isEmpty()) return k無資料;
    keyPos_ = int(keys_.size()) - 1;
    currentKey_ = keys_.last();
    return k完成;
  }
  // The failure is carried out of the block, so the connection and the hourglass are gone before
  // the message box waits for the clerk.
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      db::Connection c(g連線字串);
      db::RecordArray r =
          c.query(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY %3 LIMIT 1").arg(s_.keyColumn, s_.table, 排序(true)));
      if (r.isEmpty()) return k無資料;
      currentKey_ = r(0, 0).trimmed();
      return k完成;
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  ui::error(error, s_.highestKeyTitle);
  return k失敗;
}

// Moves currentKey_, and keyPos_ with a key set, but shows nothing; 移動 does that. k無資料 means there
// is no row further in that direction, and the position is then unchanged.
int RecordWindow::移動資料(const QString& 方向) {
  if (s_.keySet) {
    if (keys_.isEmpty()) return k完成;
    const int last = int(keys_.size()) - 1;
    const bool lost = keyPos_ < 0;  // the row on screen is not in the set
    // With keyPos_ at -1 there is no neighbour to step to, so 上一筆 goes to the first key and 下一筆 to
    // the last.
    if (方向 == QStringLiteral("第一筆") || (lost && 方向 == QStringLiteral("上一筆"))) {
      keyPos_ = 0;
    } else if (方向 == QStringLiteral("最末筆") || (lost && 方向 == QStringLiteral("下一筆"))) {
      keyPos_ = last;
    } else if (方向 == QStringLiteral("上一筆")) {
      if (keyPos_ == 0) return k無資料;
      --keyPos_;
    } else if (方向 == QStringLiteral("下一筆")) {
      if (keyPos_ == last) return k無資料;
      ++keyPos_;
    } else {
      return k完成;
    }
    currentKey_ = keys_[keyPos_];
    return k完成;
  }
  ui::Failure error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      db::Connection c(g連線字串);
      const QString t = s_.table, k = s_.keyColumn;
      // In an emptied table the move counts as done with currentKey_ unchanged. 移動 then tries to
      // show that row, and 顯示失敗 says it no longer exists.
      if (!c.exists(QStringLiteral("SELECT 1 FROM [%1] LIMIT 1").arg(t))) return k完成;
      QString sql;
      db::Params params;
      if (方向 == QStringLiteral("第一筆")) {
        sql = QStringLiteral("SELECT [%1] FROM [%2] ORDER BY %3 LIMIT 1").arg(k, t, 排序(false));
      } else if (方向 == QStringLiteral("最末筆")) {
        sql = QStringLiteral("SELECT [%1] FROM [%2] ORDER BY %3 LIMIT 1").arg(k, t, 排序(true));
      } else if (方向 == QStringLiteral("上一筆") || 方向 == QStringLiteral("下一筆")) {
        // The nearest row before or after: also right when the current row has gone meanwhile.
        const bool before = 方向 == QStringLiteral("上一筆");
        const auto [where, values] = 相鄰條件(c, before);
        // Looking backwards sorts descending, so the nearest smaller row comes first. With keys
        // A1, A3 and A5 and the deleted A4 as current row, 上一筆 selects those below A4 and takes
        // A3.
        sql = QStringLiteral("SELECT [%1] FROM [%2] WHERE %3 ORDER BY %4 LIMIT 1").arg(k, t, where, 排序(before));
        params = values;
      } else {
        return k完成;
      }
      db::RecordArray r = c.query(sql, params);
      if (r.isEmpty()) return k無資料;
      currentKey_ = r(0, 0).trimmed();
      return k完成;
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  ui::error(error, QStringLiteral("移動資料錯誤"));
  return k失敗;
}

// The order shared by all moves. The key comes last to settle ties between equal order columns.
// DESC applies to one column only, so it is repeated: with one order column a and key k the result
// is "IFNULL([a], '') DESC, [k] DESC".
QString RecordWindow::排序(bool 遞減) const {
  QStringList order;
  const QString direction = 遞減 ? QStringLiteral(" DESC") : QString();
  for (const QString& column : s_.orderColumns) order << QStringLiteral("IFNULL([%1], '')").arg(column) + direction;
  order << QStringLiteral("[%1]").arg(s_.keyColumn) + direction;
  return order.join(QStringLiteral(", "));
}

// Builds the condition for the rows before or after the current one. Its expressions must match
// those of 排序 in content and sequence, or moves would skip or repeat rows.
std::pair<QString, db::Params> RecordWindow::相鄰條件(db::Connection& c, bool 之前) const {
  const QString op = 之前 ? QStringLiteral("<") : QStringLiteral(">");
  // The current row's place: its stored values, or those shown when it has gone.
  QStringList expressions, values;
  if (!s_.orderColumns.isEmpty()) {
    QStringList stored;
    // A comparison with NULL is never true in SQL, so a row with an empty order column would drop
    // out of the moves without the IFNULL.
    for (const QString& column : s_.orderColumns) stored << QStringLiteral("IFNULL([%1], '')").arg(column);
    const db::RecordArray r = c.query(
        QStringLiteral("SELECT %1 FROM [%2] WHERE [%3] = ?").arg(stored.join(", "), s_.table, s_.keyColumn),
        {currentKey_});
    for (int i = 0; i < s_.orderColumns.size(); ++i) {
      expressions << stored[i];
      values << (!r.isEmpty() ? r(i, 0) : 欄位表_ ? 欄位表_->顯示值(s_.orderColumns[i]) : QString());
    }
  }
  expressions << QStringLiteral("[%1]").arg(s_.keyColumn);
  values << currentKey_;
  // Before (a, b, key): a < ?, or a = ? and b < ?, or a = ? and b = ? and key < ?.
  QStringList alternatives;
  db::Params params;
  // One alternative for each expression, with the values bound in the order of their question
  // marks. For order column a and key k, going back, the text is "(a < ?) OR (a = ? AND k < ?)"
  // and the parameters are a's value, a's value again and the key.
  for (int i = 0; i < expressions.size(); ++i) {
    QStringList terms;
    for (int j = 0; j < i; ++j) {
      terms << expressions[j] + QStringLiteral(" = ?");
      params << values[j];
    }
    terms << expressions[i] + QStringLiteral(" ") + op + QStringLiteral(" ?");
    params << values[i];
    alternatives << QStringLiteral("(") + terms.join(QStringLiteral(" AND ")) + QStringLiteral(")");
  }
  // The alternatives have no brackets around them as a whole, so a caller that adds another
  // condition with AND must put them in.
  return {alternatives.join(QStringLiteral(" OR ")), params};
}

void RecordWindow::移動(const QString& 方向) {
  // A row that could not be shown has locked the boxes; they are opened before the next one is
  // tried.
  開放畫面欄位(this);
  const int r = 移動資料(方向);
  if (r == k完成) {
    if (顯示資料(currentKey_) == k失敗) 顯示失敗();
    else if (s_.keySet) 顯示目前筆數();
    return;
  }
  // The move could not happen: the shown row stays, its key box read-only
  // again and holding the shown row's key, so a later save cannot carry a
  // key that was typed after the rename question.
  設定唯讀欄位(代號欄位_);
  if (欄位表_) 欄位表_->套用唯讀(true);
  renameAllowed_ = false;
  代號欄位_->setText(currentKey_);
  // For k失敗 the message has already been given by 移動資料, so only the edge of the table is announced
  // below.
  if (r != k無資料) return;
  if (方向 == QStringLiteral("上一筆")) ui::info(s_.atFirstMessage, s_.atFirstTitle);
  else if (方向 == QStringLiteral("下一筆")) ui::info(s_.atLastMessage, s_.atLastTitle);
  if (s_.keySet) 顯示目前筆數();
}

// Reads all keys in the window's order. The caller must set keyPos_ afterwards, as it is -1 on
// return either way.
bool RecordWindow::讀取鍵集() {
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      db::Connection c(g連線字串);
      const db::RecordArray r =
          c.query(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY %3").arg(s_.keyColumn, s_.table, 排序(false)));
      keys_.clear();
      for (int i = 0; i < r.rowCount(); ++i) keys_ << r(0, i).trimmed();
      keyPos_ = -1;
      return true;
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  // After a failure the old keys are dropped too, so no move can follow a list that is out of
  // date.
  keys_.clear();
  keyPos_ = -1;
  ui::error(error, s_.highestKeyTitle);
  return false;
}

void RecordWindow::顯示目前筆數() {
  // keyPos_ counts from 0 and the label from 1, so the first row reads "1". A row that is not in
  // the set shows no position.
  狀態列[1]->setText(mode_ == 模式::新增 ? QStringLiteral("新增中...")
                                          : keyPos_ >= 0 ? QString::number(keyPos_ + 1) : QString());
  狀態列[3]->setText(QString::number(keys_.size()));
}

void RecordWindow::顯示所選資料(const QString& key) {
  mode_ = 模式::修改;
  currentKey_ = key;
  if (s_.keySet) {
    // The moves go on from this row; a row saved at another workstation
    // since the set was read is found by reading the set again.
    keyPos_ = int(keys_.indexOf(key.trimmed()));
    if (keyPos_ < 0 && 讀取鍵集()) keyPos_ = int(keys_.indexOf(key.trimmed()));
  }
  設定畫面模式(模式::修改);
  啟用記錄按鈕();
  開放畫面欄位(this);
  ui::repaint();
  if (顯示資料(key) == k失敗) 顯示失敗();
  else if (s_.keySet) 顯示目前筆數();
}

// Reads a row into the boxes and returns k完成 or k失敗. It gives no message itself: the caller has to
// call 顯示失敗 on k失敗. All that belongs to the former row is cleared before reading, so a failure
// leaves neither its text nor its comparison data behind.
int RecordWindow::顯示資料(const QString& key) {
  shown_ = false;
  更新預覽按鈕();
  {
    ui::Hourglass wait;
    清除畫面資料(this);
    設定唯讀欄位(代號欄位_);
    // Permission to change the key holds for one display of a row; the next display needs the
    // question again.
    renameAllowed_ = false;
    已不存在_ = false;
    顯示錯誤細節_.clear();
    顯示時資料_.reset();
    try {
      db::Connection c(g連線字串);
      // The boxes and what a later save compares are read as one moment.
      c.beginRead();
      if (!讀取資料(c, key.trimmed())) {
        // Not shown: a row deleted meanwhile (at another workstation) is
        // told apart from one that is there and cannot be shown.
        已不存在_ = !資料列存在(c, s_.table, s_.keyColumn, key.trimmed());
        return k失敗;
      }
      已存資料 shown = 讀取已存資料(c, key.trimmed());
      c.commit();
      // Stored only after the commit, so an exception on the way leaves 顯示時資料_ empty.
      顯示時資料_ = std::move(shown);
    } catch (const std::exception& e) {
      // Kept for 顯示失敗, which opens its message after this block and its hourglass have ended.
      顯示錯誤細節_ = ui::failureOf(e).detail;
      return k失敗;
    }
    if (欄位表_) 欄位表_->套用唯讀(true);
  }
  // On the first activation the window is still disabled here, and a disabled box cannot take the
  // focus set below.
  setEnabled(true);
  shown_ = true;
  更新預覽按鈕();
  // During 存檔後顯示 the focus is left alone, because 畫面位置 puts the clerk back where he was.
  if (首欄_ && !原位顯示_) {
    首欄_->setFocus();
    選取全部文字(首欄_);
  }
  return k完成;
}

void RecordWindow::顯示失敗() {
  shown_ = false;
  鎖定畫面欄位(this);
  if (已不存在_)
    ui::show(QStringLiteral("此筆資料已不存在, 無法顯示!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
  else
    ui::error(QStringLiteral("依%1顯示資料發生錯誤!").arg(鍵名稱()), QStringLiteral("錯誤"), 顯示錯誤細節_);
}

void RecordWindow::還原資料() {
  if (!確定還原()) return;
  // The row is read again by currentKey_, so whatever the key box holds has no influence.
  if (顯示資料(currentKey_) == k失敗) 顯示失敗();
}

QString RecordWindow::取得代號流水號() {
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      db::Connection c(g連線字串);
      // The leading :: calls the free function; without it the name would find this member.
      return ::取得代號流水號(c, s_.table, s_.keyColumn, s_.proposalWhenEmpty);
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  ui::error(error, s_.proposalTitle);
  return {};
}

// A proposed key that another workstation has taken meanwhile is issued anew,
// inside the save's transaction, and shown in the key box.
void RecordWindow::配發代號(db::Connection& c) {
  if (!s_.proposesKeys || lastProposal_.isEmpty()) return;
  // A key the clerk typed in place of the proposal is his own choice and is left as it is.
  if (代號欄位_->text().trimmed() != lastProposal_) return;
  if (!c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(s_.table, s_.keyColumn), {lastProposal_}))
    return;
  // Uses the save's own connection, so the number is worked out from what that transaction sees.
  const QString next = ::取得代號流水號(c, s_.table, s_.keyColumn, s_.proposalWhenEmpty);
  if (next.isEmpty()) return;
  lastProposal_ = next;
  代號欄位_->setText(next);
}

// ---- Save and delete --------------------------------------------------------------------

void RecordWindow::儲存資料() {
  const bool editing = mode_ == 模式::修改;
  // With no row on screen in 修改 there is nothing to save: nothing is said.
  if (editing && !shown_) return;
  if (!檢核資料()) return;
  if (!確認存檔(editing)) return;
  const QString title = editing ? QStringLiteral("更新錯誤") : QStringLiteral("儲存錯誤");
  if (!存檔前檢核(title)) return;
  const bool rename = editing && renameAllowed_;
  // Held apart from 顯示時資料_ until the transaction is complete. After a failed save the next attempt
  // must still compare with what was shown.
  std::optional<已存資料> saved;
  const auto result = 執行交易(
      title,
      [&](db::Connection& c) {
        if (editing) {
          // Without the rename question's yes the key stays what it was,
          // whatever the key box holds.
          const QString oldKey = currentKey_;
          const QString newKey = rename ? 代號欄位_->text().trimmed() : oldKey;
          // Has to come before any write: afterwards the stored row would hold this save's own
          // values and another workstation's change could no longer be seen.
          確認未經變更(c, oldKey);
          if (寫入修改資料(c, oldKey, newKey, rename) == 0)
            throw db::Error(0, 已不存在訊息(false));
          // Runs after the update, with the new key, because the row is stored under that key by
          // now.
          移動累計(c, newKey);
          // What the screen shows from now on; a window that stores the
          // record under the key its boxes make has it in the key box.
          saved = 讀取已存資料(c, newKey);
          if (!saved->存在() && 代號欄位_) saved = 讀取已存資料(c, 代號欄位_->text().trimmed());
        } else {
          // Must come before 寫入新資料, since it may change the key in the box that is to be stored.
          配發代號(c);
          寫入新資料(c);
        }
        return true;
      },
      s_.duplicateMessage.isEmpty() ? 鍵名稱() + QStringLiteral("重複!") : s_.duplicateMessage);
  if (result != 交易結果::完成) return;
  if (saved) 顯示時資料_ = std::move(saved);
  存檔完成(editing, rename);
}

// ---- What a save or delete compares --------------------------------------------------------

void RecordWindow::已存欄位更新(const db::RecordArray& 列) {
  if (列.isEmpty()) return;
  if (顯示時資料_ && 顯示時資料_->存在()) {
    const db::RecordArray& shown = 顯示時資料_->列;
    std::vector<QStringList> columns;
    for (int f = 0; f < shown.fieldCount(); ++f) {
      const int i = 列.fieldIndex(shown.names()[f]);
      // Each entry is a whole column with one value, as the record array is built column by
      // column.
      columns.push_back({i < 0 ? shown(f, 0) : 列(i, 0)});
    }
    顯示時資料_->列 = db::RecordArray(shown.names(), std::move(columns));
  }
  if (欄位表_)
    for (const QString& column : 列.names()) 欄位表_->記住顯示值(column);
}

void RecordWindow::已存欄位顯示(const db::RecordArray& 列) {
  if (欄位表_) 欄位表_->顯示已存欄(列);
  已存欄位更新(列);
}

// 附屬 is left empty, so between two results of this method only the row itself can differ.
RecordWindow::已存資料 RecordWindow::讀取已存資料(db::Connection& c, const QString& key) const {
  return {讀取資料列(c, s_.table, s_.keyColumn, key.trimmed()), {}};
}

// The columns whose change by someone else stops the action. A save looks at the columns it writes
// and those it moves by an amount; a delete looks at 修改必寫欄.
QStringList RecordWindow::比對欄(bool 刪除) const {
  if (!欄位表_) return {};
  if (刪除) return 欄位表_->修改必寫欄();
  QStringList columns = 欄位表_->寫入欄(false);
  for (const 欄位表::累計變動& m : 欄位表_->累計變動清單()) columns << m.欄->欄名;
  return columns;
}

void RecordWindow::移動累計(db::Connection& c, const QString& key) const {
  if (!欄位表_) return;
  for (const 欄位表::累計變動& m : 欄位表_->累計變動清單()) m.欄->累計(c, key, m.變動);
}

// Existence is tested first, so a vanished row is never called changed. If nothing was kept from
// the display there is nothing to compare, and a row that exists passes.
比對結果 RecordWindow::比對已存資料(db::Connection& c, const QString& key, bool 刪除) const {
  const 已存資料 now = 讀取已存資料(c, key);
  if (!now.存在()) return 比對結果::已不存在;
  if (!顯示時資料_) return 比對結果::相同;
  const 已存資料& shown = *顯示時資料_;
  if (now.附屬 != shown.附屬) return 比對結果::已變更;
  return 比對資料列(shown.列, 0, now.列, 0, 比對欄(刪除));
}

void RecordWindow::確認未經變更(db::Connection& c, const QString& key) const {
  確認比對結果(比對已存資料(c, key, false), false);
}

bool RecordWindow::確認存檔(bool 修改) {
  // A new record is saved without a question; only an update asks.
  return !修改 || ui::ask(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"));
}

QString RecordWindow::存檔完畢訊息(bool 修改) const {
  return 修改 ? QStringLiteral("資料更新完畢!") : QStringLiteral("資料儲存完畢!");
}

void RecordWindow::存檔完成(bool 修改, bool 改號) {
  if (!修改) {
    ui::done(存檔完畢訊息(false), s_.savedTitle);
    // Reads the keys again so the total includes the record just added, then a blank one is
    // started for the next entry.
    取得所有代號();
    新增資料();
    return;
  }
  ui::done(存檔完畢訊息(true), QStringLiteral("資料更新"));
  if (改號) {
    // After a rename currentKey_ still holds the old key, under which nothing is stored now.
    // Reading the keys again gives it a valid value before the move to the first row.
    取得所有代號();
    移動(QStringLiteral("第一筆"));
    return;
  }
  // The record as stored is shown again: a figure the window moves by what
  // the clerk changed since it was shown is measured from it next time, and
  // the next save compares with it. The clerk goes on where he was.
  存檔後顯示([this] {
    if (顯示資料(currentKey_) == k失敗) 顯示失敗();
  });
}

void RecordWindow::存檔後顯示(const std::function<void()>& 顯示) {
  const 畫面位置 where(focusWidget(), pic基本資料);
  // The former value is put back, not simply false, so a call nested in another leaves the outer
  // one's setting in force.
  const bool outer = 原位顯示_;
  原位顯示_ = true;
  顯示();
  原位顯示_ = outer;
  where.還原();
}

// ---- What the field table and the reference map give every window ------------------------

bool RecordWindow::讀取資料(db::Connection& c, const QString& key) {
  if (!欄位表_) return false;
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT * FROM [%1] WHERE [%2] = ?").arg(s_.table, s_.keyColumn), {key});
  return !r.isEmpty() && 欄位表_->顯示(r);
}

bool RecordWindow::檢核資料() { return !欄位表_ || 欄位表_->檢核(s_.blankMessage); }

// Needs a field table. The columns and values are both asked for with true, so that they match one
// to one.
void RecordWindow::寫入新資料(db::Connection& c) {
  插入資料列(c, s_.table, 欄位表_->寫入欄(true), 欄位表_->寫入值(true));
}

// The value by which other tables refer to this record: the key itself, or another column if the
// reference map names one. It is read from the stored row, so it must be fetched before that row
// is changed or deleted. Empty means no row or no value.
QString RecordWindow::參照值(db::Connection& c, const QString& key) const {
  const schema::主檔參照* m = s_.references;
  if (!m || m->參照欄 == s_.keyColumn) return key;
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(m->參照欄, s_.table, s_.keyColumn), {key});
  return r.isEmpty() ? QString() : r(0, 0).trimmed();
}

// Carries the change into the referring tables first and then updates the record itself, returning
// the number of its rows changed. Without a rename newKey equals oldKey.
int RecordWindow::寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool) {
  if (const schema::主檔參照* m = s_.references) {
    const bool byKey = m->參照欄 == s_.keyColumn;
    const QString oldValue = 參照值(c, oldKey);
    // An empty value can mean a missing row or a blank column, so the row is looked for by key.
    // Returning 0 makes 儲存資料 report the record as gone.
    if (!byKey && oldValue.isEmpty() &&
        !c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(s_.table, s_.keyColumn), {oldKey}))
      return 0;
    const QString newValue = byKey ? newKey : 欄位表_->文字(m->參照欄);
    // A value that was never stored is carried nowhere.
    const bool changed = !oldValue.isEmpty() && newValue != oldValue;
    for (const schema::參照欄位& r : m->參照) {
      QStringList sets;
      db::Params params;
      if (changed && r.改名改寫) {
        sets << QStringLiteral("[%1] = ?").arg(r.欄位);
        params << newValue;
      }
      // Copied columns are written on every save, whether or not the reference value changed, from
      // the values now in the boxes.
      for (const auto& [column, masterColumn] : r.複本) {
        const 欄位* f = 欄位表_->欄(masterColumn);
        if (!f) throw db::Error(0, QStringLiteral("「%1」不在畫面欄位中").arg(masterColumn));
        sets << QStringLiteral("[%1] = ?").arg(column);
        params << 欄位表_->值(*f);
      }
      if (sets.isEmpty() || oldValue.isEmpty()) continue;
      // The referring rows still hold the old value, so they are found by it, bound last. With a
      // rename and one copied column the statement is "SET [X] = ?, [N] = ? WHERE [X] = ?", bound
      // to the new value, the copy and the old value.
      params << oldValue;
      c.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?").arg(r.表格, sets.join(", "), r.欄位), params);
    }
  }
  QStringList columns = 欄位表_->寫入欄(false);
  db::Params values = 欄位表_->寫入值(false);
  const int k = columns.indexOf(s_.keyColumn);
  // The key box's own text is replaced by the key that was decided on, so a key typed without the
  // rename question's yes is not stored.
  if (k >= 0) values[k] = newKey;
  return 更新資料列(c, s_.table, columns, values, s_.keyColumn, oldKey);
}

QList<相依表格> RecordWindow::相依表格清單() const {
  QList<相依表格> out;
  if (s_.references)
    for (const schema::參照欄位& r : s_.references->參照)
      if (r.刪除阻擋) out << 相依表格{r.表格, r.欄位};
  return out;
}

bool RecordWindow::刪除受阻(db::Connection& c, const QString& key) {
  const QString value = 參照值(c, key);
  // Without a value no row can refer to the record, and searching for an empty one would match
  // unrelated blank columns.
  if (value.isEmpty()) return false;
  for (const auto& [table, column] : 相依表格清單())
    if (c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ? LIMIT 1").arg(table, column), {value})) return true;
  return false;
}

int RecordWindow::刪除記錄(db::Connection& c, const QString& key) {
  // Read before the delete, because it comes from the row that is about to go.
  const QString value = 參照值(c, key);
  const int deleted =
      c.execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?").arg(s_.table, s_.keyColumn), {key});
  // Dependent rows go only if the record itself was deleted, and only in tables marked 隨同刪除.
  if (deleted > 0 && s_.references && !value.isEmpty())
    for (const schema::參照欄位& r : s_.references->參照)
      if (r.隨同刪除) c.execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?").arg(r.表格, r.欄位), {value});
  return deleted;
}

void RecordWindow::填入預設值() {
  if (欄位表_) 欄位表_->填入預設();
}

void RecordWindow::設定查詢(QueryPanel::Spec spec) {
  if (欄位表_) {
    QList<QueryPanel::Column> columns = 欄位表_->查詢欄位();
    columns += spec.columns;
    // The key column is added last under a title of H and its name, so each result row carries the
    // key. Without a field table the given columns are passed on as they are.
    columns << QueryPanel::Column{QStringLiteral("H") + s_.keyColumn, QStringLiteral("[%1]").arg(s_.keyColumn), 0};
    spec.columns = columns;
  }
  pic查詢明細表->設定查詢(spec);
}

void RecordWindow::顯示刪除拒絕() { ui::error(刪除拒絕訊息(), QStringLiteral("刪除錯誤")); }

// Deletes the row on screen after a question. The transaction's function returns false in three
// cases, and the flags it sets tell them apart afterwards, when messages can be shown without
// holding the transaction.
void RecordWindow::刪除資料(const QString& key) {
  // With no row on screen there is nothing to delete: nothing is said.
  if (!shown_) return;
  if (!ui::ask(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"))) return;
  bool refused = false, gone = false, changed = false;
  const auto result = 執行交易(QStringLiteral("刪除錯誤"), [&](db::Connection& c) {
    const 比對結果 state = 比對已存資料(c, key, true);
    gone = state == 比對結果::已不存在;
    changed = state == 比對結果::已變更;
    if (gone || changed) return false;
    refused = 刪除受阻(c, key);
    // A refused delete never reaches 刪除記錄, as && stops at the first false. Zero rows deleted
    // counts as gone.
    gone = !refused && 刪除記錄(c, key) == 0;
    return !refused && !gone;
  });
  if (result == 交易結果::失敗) return;
  if (changed) {
    // Another workstation's record stands under this key now: nothing is
    // deleted, and the screen stays as it was.
    ui::error(已變更訊息(true), QStringLiteral("刪除錯誤"));
    return;
  }
  if (refused) {
    顯示刪除拒絕();
    return;
  }
  if (gone) {
    // Deleted at another workstation meanwhile: said so, and the window
    // goes to what is stored now.
    ui::error(已不存在訊息(true), QStringLiteral("刪除錯誤"));
  } else {
    ui::done(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"));
  }
  修改資料();
}

// ---- Toolbar, keys, the key box ------------------------------------------------------------

void RecordWindow::工具列按下(const QString& key) {
  // The action may close the window and so destroy it. The QPointer turns null then, and the
  // toolbar is not touched any more.
  QPointer<RecordWindow> self(this);
  // Off while the action runs, so a second click cannot start another one while a message box is
  // open.
  Toolbar1->setEnabled(false);
  記錄返回點();
  執行(key);
  if (self) Toolbar1->setEnabled(true);
}

void RecordWindow::執行(const QString& key) {
  if (key == "add") 新增資料();
  else if (key == "edit") 修改資料();
  else if (key == "search") 查詢資料();
  else if (key == "print") 設定列印畫面();
  else if (key == "preview") 預覽資料();
  else if (key == "reload") 還原資料();
  else if (key == "del") 刪除資料(currentKey_);
  else if (key == "first") 移動(QStringLiteral("第一筆"));
  else if (key == "previous") 移動(QStringLiteral("上一筆"));
  else if (key == "next") 移動(QStringLiteral("下一筆"));
  else if (key == "last") 移動(QStringLiteral("最末筆"));
  else if (key == "save") 儲存資料();
  else if (key == "exit") close();
}

bool RecordWindow::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type type = e->type();
  // Returning false lets an event go on to its receiver; only 處理按鍵 can hold one back.
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
  if (!o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  // The filter receives the events of the whole application. Message boxes and other windows are
  // windows of their own, so their keys are not touched.
  if (w->window() != this) return false;
  if (type == QEvent::MouseButtonPress) {
    if (w == 代號欄位_ && isEnabled()) 代號欄位按下();
    return false;
  }
  return 處理按鍵(w, static_cast<QKeyEvent*>(e));
}

// The window sees every key before its controls. Keys that act are taken
// here; the others go on to the control.
bool RecordWindow::處理按鍵(QWidget* w, QKeyEvent* k) {
  const int key = k->key();
  // The keypad flag is removed so that Ctrl-Home and Ctrl-End work from the keypad as well.
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  if (s_.functionKeys) {
    // Runs the action unless the named button is off; the key then goes on to the control. A null
    // name means the action is available in every mode.
    auto take = [&](const char* button, auto&& action) {
      if (button && !按鈕(QString::fromUtf8(button))->isEnabled()) return false;
      if (s_.keysRecordReturn) 記錄返回點();
      action();
      return true;
    };
    switch (key) {
      case Qt::Key_F1: return take(nullptr, [this] { 新增資料(); });
      case Qt::Key_F2: return take(nullptr, [this] { 查詢資料(); });
      case Qt::Key_F3: return take("del", [this] { 刪除資料(currentKey_); });
      case Qt::Key_F4: return take(nullptr, [this] { 設定列印畫面(); });
      case Qt::Key_F8: return take("save", [this] { 儲存資料(); });
      case Qt::Key_Home:
        if (mods == Qt::ControlModifier) return take("first", [this] { 移動(QStringLiteral("第一筆")); });
        break;
      case Qt::Key_End:
        if (mods == Qt::ControlModifier) return take("last", [this] { 移動(QStringLiteral("最末筆")); });
        break;
      case Qt::Key_PageUp: return take("previous", [this] { 移動(QStringLiteral("上一筆")); });
      case Qt::Key_PageDown: return take("next", [this] { 移動(QStringLiteral("下一筆")); });
      case Qt::Key_Escape: close(); return true;
      default: break;
    }
  }
  if (s_.refuseKeysAtByteLimit && 是文字方塊(w) && !isEnter(key)) {
    // Tab and Backtab move the focus and pass too: Enter moves on by a Tab.
    static const int kPass[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,
                                Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab};
    const int limit = 欄位位元組上限(w);
    // Applies to a box that is exactly full: with a limit of 10 and 10 bytes of text a letter is
    // swallowed, while Backspace and the other keys in kPass go through. A limit of 0 or less
    // means no check.
    if (limit > 0 && 位元組長度(欄位文字(w)) == limit && std::find(std::begin(kPass), std::end(kPass), key) == std::end(kPass))
      return true;
  }
  // Enter moves on from every control; the boxes do it themselves (their
  // shared behaviours), a button is pressed (its shared behaviour too) and
  // the grid shows its row.
  if (isEnter(key) && !是文字方塊(w) && !是下拉方塊(w) && !是按鈕(w) && !qobject_cast<qn::grid::ListGrid*>(w)) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The Tab passes through this filter again but is not an Enter, so it does not come back here.
    // sendEvent finishes before returning, which allows the event to live on the stack.
    QCoreApplication::sendEvent(w, &tab);
    return true;
  }
  return false;
}

void RecordWindow::代號欄位按下() {
  // Asks only in 修改 and only until the clerk has agreed once; further clicks in the key box then
  // just place the cursor.
  if (!s_.renamesKey || mode_ != 模式::修改 || renameAllowed_ || !可修改代號()) return;
  const QString question =
      s_.renameQuestion.isEmpty() ? QStringLiteral("確定修改%1?").arg(鍵名稱()) : s_.renameQuestion;
  if (!ui::ask(question, QStringLiteral("詢問"))) return;
  // 儲存資料 reads this flag to decide whether the key box counts. It lasts until the next 顯示資料 or a
  // move that could not happen.
  renameAllowed_ = true;
  設定輸入欄位(代號欄位_);
  代號欄位_->setFocus();
}

RecordWindow::QueryStatement RecordWindow::產生查詢語法() { return pic查詢明細表->產生語法(); }

// Passes false where 查詢資料 passes true: changing the condition does not ask for the code list to be
// filled afresh.
void RecordWindow::設定查詢條件(int index) { pic查詢明細表->顯示輸入(index, false); }

}  // namespace qn::common
