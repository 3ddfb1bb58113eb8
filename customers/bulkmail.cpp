/*
 * Builds a mailing list of customers for a code range and a billing month, lets the clerk edit it
 * in a grid, and prints it as a mail list or as labels. The customer cache read at the first show
 * answers the range boxes and the code column; a customer found there or in the look-up window
 * travels through the shared g輔助視窗結果. Edits stay in the grid until a print button is pressed.
 * Printing first stores the rows marked Y under this workstation's key and goes on only when that
 * succeeded. m資料列數, the count of rows in use, goes to the button state after changes to the list.
 */
#include "customers/bulkmail.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <optional>

#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "core/sysuser.h"
#include "core/windowutil.h"
#include "customers/bulkmailstore.h"
#include "customers/customerlookup.h"
#include "customers/customerreports.h"
#include "customers/rptbulkmail.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::customers {

using qn::core::twips;
using qn::grid::SheetGrid;

namespace {
const QString k訊息 = QStringLiteral("訊息");
const QString k查無資料 = QStringLiteral("查無任何資料!");
constexpr qint64 k淺灰色 = 0xC0C0C0;
// 序 and the count of rows in use are 16-bit: the grid never grows past this.
constexpr int k最多列數 = SHRT_MAX - 1;

void 警告(const QString& 文字, const QString& 標題) {
  qn::ui::show(文字, 標題, qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
}

// The cache of an empty customer table: one field, one empty value.
qn::db::RecordArray 空陣列() { return qn::db::RecordArray({QString()}, {QStringList{QString()}}); }

QPushButton* 按鈕(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setAutoDefault(false);
  return b;
}
}  // namespace

frm大宗郵件明細::frm大宗郵件明細(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frm大宗郵件明細"));
  setWindowTitle(QStringLiteral("大宗郵件明細"));

  // ---- The range and the month ----
  auto* 條件 = new QHBoxLayout;
  // Makes a caption and files it under its number in Label1; only 2, 3 and 5 are filled here.
  auto 標籤 = [this](int i, const char* caption) {
    Label1[i] = new QLabel(QString::fromUtf8(caption), this);
    Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    return Label1[i];
  };
  條件->addWidget(標籤(2, "客戶名稱:"));
  for (int i = 0; i < 2; ++i) {
    if (i == 1) 條件->addWidget(標籤(3, "～"));
    txt客戶代號[i] = new QLineEdit(this);
    txt客戶代號[i]->setObjectName(QStringLiteral("txt客戶代號(%1)").arg(i));
    txt客戶代號[i]->setFixedWidth(twips(1300));
    lbl客戶簡稱[i] = new QLabel(this);
    lbl客戶簡稱[i]->setObjectName(QStringLiteral("lbl客戶簡稱(%1)").arg(i));
    lbl客戶簡稱[i]->setFixedWidth(twips(1800));
    lbl客戶簡稱[i]->setFrameShape(QFrame::Panel);
    lbl客戶簡稱[i]->setFrameShadow(QFrame::Sunken);
    條件->addWidget(txt客戶代號[i]);
    條件->addWidget(lbl客戶簡稱[i]);
  }
  條件->addSpacing(twips(240));
  條件->addWidget(標籤(5, "請款年月:"));
  txt請款年月 = new QLineEdit(this);
  txt請款年月->setObjectName(QStringLiteral("txt請款年月"));
  txt請款年月->setFixedWidth(twips(900));
  條件->addWidget(txt請款年月);
  cmd確認 = 按鈕(this, "cmd確認", "確認");
  條件->addWidget(cmd確認);
  條件->addStretch(1);

  // ---- The list ----
  fml明細 = new SheetGrid(this);
  fml明細->setObjectName(QStringLiteral("fml明細"));
  fml明細->setMaxCol(欄數);
  const struct {
    const char* heading;
    int width;
  } columns[] = {{"客戶代號", 1300}, {"客戶簡稱", 2200}, {"聯絡電話", 2000}, {"聯絡人", 2200}, {"列印", 700}};
  // Grid columns count from 1 and the table above from 0. The table has five entries, so 欄數 may
  // not grow without a new entry there.
  for (int c = 1; c <= 欄數; ++c) {
    fml明細->setColumnHeading(c, QString::fromUtf8(columns[c - 1].heading));
    fml明細->setColumnWidthTwips(c, columns[c - 1].width);
  }
  fml明細->setColumnAlignment(列印欄, Qt::AlignHCenter);
  // The contact takes 20 bytes, the print mark one: a key past them goes
  // without a word, a hint by the cell naming the room in what the clerk
  // counts (Chinese characters and letters in the contact).
  fml明細->setColumnByteLimit(聯絡人欄, 20);
  fml明細->setColumnByteLimit(列印欄, 1);
  // A sample character sent through 欄按鍵 asks the same rule that filters typing: the contact column
  // hands it back unchanged, so the hint is told true there.
  fml明細->onInputCut = [this] { 提示儲存格上限(*fml明細, 欄按鍵(fml明細->col(), 0x570B) != 0); };
  cmd刪除 = 按鈕(this, "cmd刪除", "明細刪除");
  cmd輔助 = 按鈕(this, "cmd輔助", "輔助(F9)");
  auto* 明細按鈕 = new QVBoxLayout;
  明細按鈕->addWidget(cmd刪除);
  明細按鈕->addWidget(cmd輔助);
  明細按鈕->addStretch(1);
  auto* 明細 = new QHBoxLayout;
  明細->addWidget(fml明細, 1);
  明細->addLayout(明細按鈕);

  // ---- The prints ----
  auto* 列印 = new QHBoxLayout;
  scmd郵件明細 = 按鈕(this, "scmd郵件明細", "郵件明細");
  scmd直式標籤 = 按鈕(this, "scmd直式標籤", "直式標籤");
  scmd橫式標籤 = 按鈕(this, "scmd橫式標籤", "橫式標籤");
  ssc回前畫面 = 按鈕(this, "ssc回前畫面", "回前畫面");
  列印->addStretch(1);
  for (QPushButton* b : {scmd郵件明細, scmd直式標籤, scmd橫式標籤, ssc回前畫面}) 列印->addWidget(b);

  auto* 全部 = new QVBoxLayout(this);
  全部->addLayout(條件);
  全部->addLayout(明細, 1);
  全部->addLayout(列印);
  // At least as wide as its row of range boxes, so that it opens whole where it is centred.
  resize(QSize(twips(11400), twips(7200)).expandedTo(minimumSizeHint()));

  // ---- Behaviours ----
  for (int i = 0; i < 2; ++i) {
    欄位規則 規則 = 代號規則(10);
    規則.按下Enter = [this, i] { return 範圍方塊Enter(i); };
    設定欄位行為(txt客戶代號[i], 規則);
    // A change of the code wipes the short name beside it, so a name on show belongs to the code
    // in the box. Code that fills both must therefore set the box first and the label second.
    connect(txt客戶代號[i], &QLineEdit::textChanged, this, [this, i] { lbl客戶簡稱[i]->clear(); });
  }
  設定欄位行為(txt請款年月, 年月規則());
  connect(cmd確認, &QPushButton::clicked, this, [this] { 載入大宗郵件客戶(); });
  connect(cmd刪除, &QPushButton::clicked, this, [this] { 刪除明細(); });
  // The click took the focus, so the grid gets it back, and the button then goes the way of the F9
  // key with the same checks. The key is a variable because the handler may overwrite it.
  connect(cmd輔助, &QPushButton::clicked, this, [this] {
    fml明細->setFocus();
    int key = Qt::Key_F9;
    按鍵按下(key, Qt::NoModifier);
  });
  // The caption is also the choice of layout: 列印大宗郵件 compares it with the same words. A caption
  // changed only here would store the list and then open no layout.
  for (QPushButton* b : {scmd郵件明細, scmd直式標籤, scmd橫式標籤})
    connect(b, &QPushButton::clicked, this, [this, b] { 列印大宗郵件(b->text()); });
  connect(ssc回前畫面, &QPushButton::clicked, this, [this] { close(); });

  fml明細->onSelectionChanged = [this] { 選取變更(); };
  fml明細->onEditStarted = [this](SheetGrid::EditStart& e) { 開始編輯(e); };
  fml明細->onEditEnded = [this](SheetGrid::EditEnd& e) { 結束編輯(e); };
  fml明細->onKeyPress = [this](int& ch) { 按下按鍵(ch); };
  fml明細->onKeyDown = [this](int& key, Qt::KeyboardModifiers m) { 按鍵按下(key, m); };
  fml明細->onClick = [this](int row, int col) { 按下儲存格(row, col); };

  // ---- Loading ----
  表單置中(this);
  清除畫面資料(this);
  設定表格列高(400, *fml明細);
  清除表格(*fml明細);
  m資料列數 = 0;
  m首次啟動 = true;
  // Only the horizontal place from the centring is kept; the top goes to a fixed height.
  move(x(), twips(1570));
  fml明細->setMaxRow(k列數上限);
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
}

// ---- Activation ----------------------------------------------------------------------

void frm大宗郵件明細::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!m首次啟動) return;
  m首次啟動 = false;
  首次啟動();
}

void frm大宗郵件明細::首次啟動() {
  // The hourglass is held in an optional so that it can be ended early, before the message box
  // below waits for the clerk.
  std::optional<qn::ui::Hourglass> wait(std::in_place);
  qn::ui::repaint();
  setEnabled(false);
  const short 結果 = 取得所有客戶資料();
  if (結果 == 1) {
    wait.reset();
    qn::ui::show(QStringLiteral("請先新增「客戶資料」!"), k訊息, qn::ui::Buttons::Ok, qn::ui::Icon::Information);
  } else if (結果 == 0) {
    // The whole code range and the current month: 確認 lists who owes for this month.
    const int 末筆 = m客戶快取.rowCount() - 1;
    // The first and last rows of the cache serve as the bounds, which spans the whole range only
    // while the store delivers the customers in code order.
    txt客戶代號[0]->setText(m客戶快取(0, 0).trimmed());
    lbl客戶簡稱[0]->setText(m客戶快取(1, 0).trimmed());
    txt客戶代號[1]->setText(m客戶快取(0, 末筆).trimmed());
    lbl客戶簡稱[1]->setText(m客戶快取(1, 末筆).trimmed());
    txt請款年月->setText(取得今日日期().left(5));
  }
  setEnabled(true);
  // Qt gives no focus to a disabled widget, so this has to follow setEnabled(true).
  if (結果 == 0) txt請款年月->setFocus();
}

// Returns 0 when customers were loaded, 1 when the table is empty and 9 when the read did not
// finish: the 9 set at the start stands unless the last step of the read replaces it.
short frm大宗郵件明細::取得所有客戶資料() {
  short 結果 = 9;
  qn::common::執行讀取(QStringLiteral("取得所有客戶資料錯誤"), [&](qn::db::Connection& c) {
    const qn::db::RecordArray rows = 讀取大宗郵件客戶快取(c);
    // An empty table is kept as a one-field array, on which 依條件搜尋陣列 stops at once without a match.
    m客戶快取 = rows.isEmpty() ? 空陣列() : rows;
    結果 = rows.isEmpty() ? 1 : 0;
  });
  return 結果;
}

// ---- The range boxes and the window's keys ---------------------------------------------

bool frm大宗郵件明細::找出客戶(const QString& 文字) {
  依條件搜尋陣列(m客戶快取, 文字);
  if (!g輔助視窗結果[0].trimmed().isEmpty()) return true;
  frm客戶輔助視窗 lookup(this);
  return qn::common::比對後開啟輔助視窗(lookup, 文字);
}

// When no customer comes back, a box whose short name still shows is left alone, since its code
// has not changed since it was matched. Only a code without a name is cleared.
bool frm大宗郵件明細::範圍方塊Enter(int i) {
  if (找出客戶(txt客戶代號[i]->text().trimmed())) {
    txt客戶代號[i]->setText(g輔助視窗結果[0].trimmed());
    lbl客戶簡稱[i]->setText(g輔助視窗結果[1].trimmed());
  } else if (lbl客戶簡稱[i]->text().isEmpty()) {
    txt客戶代號[i]->clear();
    lbl客戶簡稱[i]->clear();
  }
  return true;
}

void frm大宗郵件明細::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextChild(); return;
    default: QWidget::keyPressEvent(e);
  }
}

// ---- Filling the list --------------------------------------------------------------------

void frm大宗郵件明細::載入大宗郵件客戶() {
  日期補零(txt請款年月, 5);
  const QString 月份 = txt請款年月->text().trimmed();
  // The month is checked through its first day: 09812 is tested as 0981201. An empty month skips
  // the check and goes to the query as it is.
  if (!月份.isEmpty() && 檢核日期(月份 + "01") == 9) {
    警告(QStringLiteral("「請款年月」日期輸入錯誤!"), QStringLiteral("錯誤"));
    txt請款年月->setFocus();
    return;
  }
  // The old list goes before the query runs, so a failed or empty query cannot leave rows of an
  // earlier range under the new conditions.
  m清單資料 = 空陣列();
  m資料列數 = 0;
  清除表格(*fml明細);

  const QString 起 = txt客戶代號[0]->text().trimmed(), 迄 = txt客戶代號[1]->text().trimmed();
  qn::db::RecordArray rows;
  // The read only fills rows; the warning and the grid follow once it has returned, so no message
  // box waits inside it.
  const bool 完成 = qn::common::執行讀取(QStringLiteral("錯誤"), [&](qn::db::Connection& c) {
    rows = 讀取大宗郵件客戶(c, 月份, 起, 迄);
  });
  if (完成) {
    if (rows.isEmpty()) 警告(k查無資料, k訊息);
    else 顯示查詢結果(rows);
  }
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
}

void frm大宗郵件明細::顯示查詢結果(const qn::db::RecordArray& 資料) {
  const int 筆數 = 資料.rowCount();
  // At the limit of 32766 rows the free row below makes 32767, the largest 16-bit value; one row
  // more would overflow the short count.
  if (筆數 > k最多列數) {
    警告(QStringLiteral("資料筆數超過表格可容納的%1列, 請縮小客戶代號範圍!").arg(k最多列數), k訊息);
    return;
  }
  // A longer list widens the grid rather than losing its last rows; one row
  // stays free below it for another entry.
  fml明細->setMaxRow(std::max(k列數上限, 筆數 + 1));
  m清單資料 = 資料;
  m資料列數 = short(筆數);
  陣列轉表格(*fml明細, 資料);
  遞增資料列數(m資料列數, *fml明細);
}

void frm大宗郵件明細::填入客戶(int 列) {
  // Cuts by bytes, where a character beyond ASCII counts two: "ABC公司" takes 7, and 20 bytes hold
  // ten Chinese characters. A character that would pass the limit is dropped whole.
  auto 值 = [](int i, int 上限) { return 截取字串長度(g輔助視窗結果[std::size_t(i)].trimmed(), 上限); };
  fml明細->setCellText(列, 客戶代號欄, 值(0, 10));
  fml明細->setCellText(列, 客戶簡稱欄, 值(1, 20));
  fml明細->setCellText(列, 聯絡電話欄, 值(2, 20));
  fml明細->setCellText(列, 聯絡人欄, 值(4, 20));
  // A customer put into a row starts out marked for printing, also when the row held an N before.
  fml明細->setCellText(列, 列印欄, QStringLiteral("Y"));
}

// ---- The grid's events ---------------------------------------------------------------------

void frm大宗郵件明細::選取變更() {
  // While the row above is not filled in, the look-up button keeps the state it had; F9 and the
  // button's click are refused there anyway.
  if (檢核上一列資料(*fml明細)) {
    const bool 代號欄 = fml明細->col() == 客戶代號欄;
    cmd輔助->setEnabled(代號欄);
    if (!代號欄) {
      QPalette p = cmd輔助->palette();
      p.setColor(QPalette::Button, 轉換色彩(k淺灰色, cmd輔助));
      cmd輔助->setPalette(p);
    }
  }
  // On every move, so the button never offers to delete a row outside the list.
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
}

// Editing a code or a contact starts from the cell's present text; for the other columns the event
// is left as the grid made it.
void frm大宗郵件明細::開始編輯(SheetGrid::EditStart& e) {
  if (e.col == 客戶代號欄 || e.col == 聯絡人欄) e.text = fml明細->cellText(e.row, e.col);
}

void frm大宗郵件明細::按下按鍵(int& 字元) {
  // Esc closes the window and Tab moves on, whatever the cell.
  if (字元 == 27 || 字元 == 9) return;
  // A row may be typed into only when the one above it is filled, which keeps the list from
  // growing with gaps. Setting the key to 0 discards it.
  if (!檢核上一列資料(*fml明細)) {
    字元 = 0;
    警告(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"));
    return;
  }
  // The key as typed is kept, because a 0 from the filter no longer tells whether it was a
  // character worth a hint.
  const int 輸入 = 字元;
  字元 = 欄按鍵(fml明細->col(), 字元);
  // The mark refused a key: a hint says what it takes.
  if (字元 == 0 && 是輸入字元(輸入) && fml明細->col() == 列印欄) 提示儲存格拒收(*fml明細, 6);
}

// Gives the character a column accepts, upper-cased for the code and the mark, or 0 to refuse it.
// Short name and phone take nothing but Enter, so their text comes from the query or from a chosen
// customer.
int frm大宗郵件明細::欄按鍵(int 欄, int 字元) {
  switch (欄) {
    case 列印欄: return 過濾按鍵(轉大寫(字元), 6);
    case 客戶代號欄: return 轉大寫(字元);
    case 聯絡人欄: return 字元;
    default: return 字元 == kEnter鍵 ? 字元 : 0;
  }
}

void frm大宗郵件明細::按鍵按下(int& 按鍵, Qt::KeyboardModifiers) {
  if (按鍵 == Qt::Key_Escape) return;
  if (按鍵 == Qt::Key_F9) {
    if (!檢核上一列資料(*fml明細)) return;
    if (fml明細->col() == 客戶代號欄) 輔助查詢();
    return;
  }
  if (!檢核上一列資料(*fml明細)) {
    按鍵 = 0;
    return;
  }
  // During an edit the keys belong to the text being typed: Delete must take a character there and
  // not empty the row.
  if (fml明細->isEditing()) return;
  if (按鍵 == Qt::Key_Delete) {
    // The row is emptied but stays in the list; a store passes over it.
    if (fml明細->col() == 客戶代號欄) {
      const int 列 = fml明細->row();
      fml明細->clear({列, 1, 列, 欄數}, qn::grid::ClearKind::Values);
    }
    // Delete is used up in the other columns as well, so it has no effect there.
    按鍵 = 0;
  } else if (按鍵 == Qt::Key_F2) {
    按鍵 = 0;
  }
}

void frm大宗郵件明細::輔助查詢() {
  // Row, column and typed text are taken before the edit is cancelled and the window opens, so the
  // customer lands in the row where the search began.
  const int 列 = fml明細->row(), 欄 = fml明細->col();
  const bool 編輯中 = fml明細->isEditing();
  const QString 文字 = (編輯中 ? fml明細->editText() : fml明細->text()).trimmed();
  if (編輯中) fml明細->cancelEdit();
  frm客戶輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, 文字)) return;
  填入客戶(列);
  遞增資料列數(m資料列數, *fml明細);
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
  fml明細->setActiveCell(列, 欄 + 1);
  // Called directly, so that the look-up button matches the new column whether or not the grid
  // reports a move made by code.
  選取變更();
}

void frm大宗郵件明細::結束編輯(SheetGrid::EditEnd& e) {
  // Read before the next step overwrites it; it still decides below whether the rows in use are
  // counted again.
  const bool 取消 = e.cancel;
  // The grid writes nothing itself: what the cell holds is decided here.
  e.cancel = true;
  const QString t = e.text;
  switch (e.col) {
    case 客戶代號欄:
      // Either a code or a short name may be typed; a match rewrites all five cells of the row.
      // Without one the cell keeps its former text.
      if (找出客戶(t.trimmed())) 填入客戶(e.row);
      break;
    case 聯絡人欄:
    case 列印欄: {
      fml明細->setCellText(e.row, e.col, 截取字串長度(t, fml明細->columnByteLimit(e.col)));
      break;
    }
    default: break;
  }
  fml明細->setFocus();
  if (!取消) {
    遞增資料列數(m資料列數, *fml明細);
    設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
  }
}

void frm大宗郵件明細::按下儲存格(int 列, int 欄) {
  // Turns Y into N and everything else, an empty mark included, into Y. A row without a customer
  // code takes no mark.
  if (欄 == 列印欄 && !fml明細->cellText(列, 客戶代號欄).trimmed().isEmpty())
    fml明細->setCellText(列, 欄, fml明細->cellText(列, 欄) == QStringLiteral("Y") ? QStringLiteral("N")
                                                                                 : QStringLiteral("Y"));
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
}

void frm大宗郵件明細::刪除明細() {
  // An open edit is settled while its row number still holds; after the deletion its text could
  // land in another customer's row.
  fml明細->endEdit();
  刪除表格列(*fml明細, 0, m資料列數);
  設定按鈕狀態(m資料列數, *fml明細, *cmd刪除);
  fml明細->setFocus();
}

// ---- Storing and printing ----------------------------------------------------------------

short frm大宗郵件明細::儲存大宗郵件() {
  // Ends an open edit first, so that 結束編輯 puts its text into the grid before the grid is copied to
  // the array.
  fml明細->endEdit();
  表格轉陣列(*fml明細, m表格陣列);
  // Rows 1 to the last row holding data, never past the rows in use.
  const int 列數 = fml明細->lastRow() == 0 ? 0 : std::min<int>(m資料列數, m表格陣列.rows());
  const QString 工作站 = 取得登入識別碼();
  QList<大宗郵件列> 列;
  for (int i = 0; i < 列數; ++i) {
    // The array counts rows and columns from 0, the grid from 1. The stored number is the grid
    // row, so skipped rows leave gaps: with row 2 marked N, rows 1 and 3 go out as 1 and 3.
    const QString 代號 = m表格陣列(i, 客戶代號欄 - 1).trimmed();
    if (代號.isEmpty() || m表格陣列(i, 列印欄 - 1).trimmed() != QStringLiteral("Y")) continue;
    列.append({代號, m表格陣列(i, 聯絡人欄 - 1).trimmed(), i + 1});
  }
  const auto 結果 = qn::common::執行交易(QStringLiteral("儲存錯誤"), [&](qn::db::Connection& c) {
    寫入大宗郵件(c, 工作站, 列);
    return true;
  });
  return 結果 == qn::common::交易結果::完成 ? 0 : 9;
}

void frm大宗郵件明細::列印大宗郵件(const QString& 種類) {
  if (儲存大宗郵件() != 0) return;
  bool 有資料 = false;
  if (!qn::common::執行讀取(QStringLiteral("印表錯誤"), [&有資料](qn::db::Connection& c) {
        // Asks under the same workstation key that the store has just written with, so the answer
        // concerns this workstation's own list.
        有資料 = 有大宗郵件明細(c, 取得登入識別碼());
        if (!有資料) return;
        const std::optional<qn::core::公司資料> 公司 = qn::core::讀取公司資料(c);
        // Missing company data is thrown as a database error, so it takes the path of a failed
        // read and no layout is opened.
        if (!公司) throw qn::db::Error(0, QStringLiteral("「公司基本資料」沒有任何資料!"));
        g公司名稱 = 公司->公司名稱;
        g公司地址 = 公司->公司地址;
        g公司電話 = 公司->電話;
      }))
    return;
  if (!有資料) {
    警告(k查無資料, k訊息);
    return;
  }
  try {
    // Every layout opens in the preview; each print makes it anew.
    if (種類 == QStringLiteral("郵件明細")) {
      rpt大宗郵件明細 layout;
      qn::report::列印報表(layout, qn::report::列印方式::預覽);
    } else if (種類 == QStringLiteral("橫式標籤")) {
      // Set before the layout is made, so that the layout cannot meet a value left by an earlier
      // use.
      g標籤來源 = QStringLiteral("大宗郵件");
      rpt客戶標籤_橫印 layout;
      qn::report::列印報表(layout, qn::report::列印方式::預覽);
    } else if (種類 == QStringLiteral("直式標籤")) {
      g標籤來源 = QStringLiteral("大宗郵件");
      rpt客戶標籤_直印 layout;
      qn::report::列印報表(layout, qn::report::列印方式::預覽);
    }
  } catch (const std::exception& e) {
    qn::ui::error(qn::ui::failureOf(e), QStringLiteral("印表錯誤"));
  }
}

}  // namespace qn::customers
