#include "picklists/bankwindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "picklists/bankstore.h"
#include "picklists/reports.h"
#include "platform/ui/dialogs.h"
#include "schema/references.h"

namespace qn::picklists {

using qn::common::RecordPrintPanel;

namespace {

const QString kTable = QStringLiteral("銀行資料");
const QString kKey = QStringLiteral("銀行代號");

using qn::common::存值;
using qn::common::寫入;
using qn::common::唯讀;
using qn::common::欄位;
using qn::common::綁定成員;
constexpr int c1 = 1560;

// The record panel, one box a row; the limits count characters, whatever the
// script. The balance 金額 is typed only for a new account (its opening
// amount) and never written back by a change: receipts move it.
const QList<欄位> k欄位 = {
    {.欄名 = "銀行代號", .名稱 = "txt銀行代號", .標題 = "銀行代號:", .列 = 0, .左 = c1, .寬 = 975,
     .規則 = {.大寫 = true, .字元上限 = 4}, .必填 = true, .查詢 = {1, 1200},
     .綁定 = 綁定成員(&frm銀行基本資料::txt銀行代號)},
    {.欄名 = "銀行名稱", .名稱 = "txt銀行名稱", .標題 = "銀行名稱:", .列 = 1, .左 = c1, .寬 = 9855,
     .規則 = {.字元上限 = 50}, .必填 = true, .查詢 = {2, 5000}, .綁定 = 綁定成員(&frm銀行基本資料::txt銀行名稱)},
    {.欄名 = "帳號", .名稱 = "txt帳號", .標題 = "帳　　號:", .列 = 2, .左 = c1, .寬 = 2475, .規則 = {.字元上限 = 16},
     .查詢 = {3, 2500}, .綁定 = 綁定成員(&frm銀行基本資料::txt帳號)},
    {.欄名 = "金額", .名稱 = "txt期初金額", .標題 = "期初金額:", .列 = 3, .左 = c1, .寬 = 1935,
     .規則 = {.按鍵模式 = 1, .字元上限 = 10}, .值 = 存值::金額, .寫入時機 = 寫入::僅新增, .靠右 = true,
     .查詢 = {4, 1200}, .唯讀時機 = 唯讀::顯示時, .綁定 = 綁定成員(&frm銀行基本資料::txt期初金額)},
    {.欄名 = "帳戶種類", .名稱 = "fra帳戶種類", .標題 = "帳戶種類", .列 = 4, .左 = c1 - 1440, .寬 = 3600,
     .種類 = qn::common::控制項::選項, .選項 = {"活存", "支存"}, .綁定 = 綁定成員(&frm銀行基本資料::fra帳戶種類)},
};

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("銀行基本資料");
  s.table = kTable;
  s.keyColumn = kKey;
  s.highestKeyTitle = QStringLiteral("取得所有銀行代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得代號流水號錯誤");
  s.proposalWhenEmpty = QStringLiteral("0001");
  s.keyLength = 4;
  s.fields = k欄位;
  s.references = &qn::schema::主檔(kTable);
  return s;
}

// The print range starts locked, whatever range option is chosen; only
// choosing 列印範圍 opens it.
class 銀行列印面板 : public RecordPrintPanel {
 public:
  using RecordPrintPanel::RecordPrintPanel;
  void 進入列印(const QString& 目前代號, int 代號長度) override {
    RecordPrintPanel::進入列印(目前代號, 代號長度);
    for (QLineEdit* box : txt列印範圍) 鎖定欄位(box);
  }
};

}  // namespace

frm銀行基本資料::frm銀行基本資料(QWidget* parent) : 清單視窗(windowSettings(), parent) {
  setObjectName("frm銀行基本資料");
  fields()->綁定(this);
  // The frame's buttons, in the order of their values.
  const auto options = fra帳戶種類->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < 2; ++i) opt帳戶種類[i] = options.value(i);
  設定查詢(銀行查詢規格());
  // Each opening of the condition frame starts from 銀行代號 with an empty box.
  connect(pic查詢明細表->scmd查詢條件, &QPushButton::clicked, this, [this] { pic查詢明細表->選擇條件(0); });
  列印面板_銀行 = 建立列印面板<rpt銀行名冊資料表, 銀行列印面板>(QStringLiteral("銀行名冊資料表"));
}

// ---- Modes ---------------------------------------------------------------------------------

void frm銀行基本資料::列印銀行報表() { 列印面板_銀行->列印資料(); }

// Up arrow steps back and Down arrow on through the tab order, wherever the
// focus is; the arrow reaches the focused control first.
bool frm銀行基本資料::eventFilter(QObject* o, QEvent* e) {
  if (RecordWindow::eventFilter(o, e)) return true;
  if (轉送按鍵_ || e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (w->window() != this || (key != Qt::Key_Up && key != Qt::Key_Down)) return false;
  轉送按鍵_ = true;
  QCoreApplication::sendEvent(w, e);
  轉送按鍵_ = false;
  QKeyEvent tab(QEvent::KeyPress, key == Qt::Key_Up ? Qt::Key_Backtab : Qt::Key_Tab,
                key == Qt::Key_Up ? Qt::ShiftModifier : Qt::NoModifier);
  QCoreApplication::sendEvent(this, &tab);
  e->accept();  // taken here: the parents do not see it again
  return true;
}

// ---- Display and save --------------------------------------------------------------------------

void frm銀行基本資料::檢查名稱重複(db::Connection& c, const QString& name, const QString& ownCode) {
  const QString other = 同名銀行代號(c, name, ownCode);
  if (!other.isEmpty())
    throw db::Error(0, QStringLiteral("銀行名稱「%1」已是銀行代號「%2」的名稱, 收款依名稱入帳, 請輸入其他名稱!")
                           .arg(name, other.trimmed()));
}

void frm銀行基本資料::寫入新資料(db::Connection& c) {
  檢查名稱重複(c, txt銀行名稱->text().trimmed(), txt銀行代號->text().trimmed());
  RecordWindow::寫入新資料(c);
}

// The row is changed in place and its balance left alone: receipts posted at
// other workstations since the account was shown stay counted. The receipts
// that carry the account's stored name take the new one (the reference map).
int frm銀行基本資料::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) {
  檢查名稱重複(c, txt銀行名稱->text().trimmed(), oldCode);
  return RecordWindow::寫入修改資料(c, oldCode, newCode, rename);
}

// ---- Delete ----------------------------------------------------------------------------------

// An account stays while a receipt names it; payments are not consulted
// (the reference map's guard).
void frm銀行基本資料::顯示刪除拒絕() {
  ui::show(QStringLiteral("此筆銀行資料有收款資料, 故無法刪除資料!"), QStringLiteral("警告"), ui::Buttons::Ok,
           ui::Icon::Warning);
}

}  // namespace qn::picklists
