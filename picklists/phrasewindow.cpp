#include "picklists/phrasewindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/records.h"
#include "core/general.h"
#include "core/globals.h"
#include "picklists/phrasestore.h"
#include "picklists/picklists.h"
#include "picklists/reports.h"
#include "platform/ui/dialogs.h"
#include "schema/references.h"

namespace qn::picklists {


namespace {

using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::寫入;
constexpr int c1 = 1560;

// The record panel, one box a row. The limits count characters, whatever the
// script. The dimensions of a coating size, their caption and the separator
// between them are never visible: a new entry gets them empty, a change
// leaves the stored ones as they are.
QList<欄位> 欄位表() {
  return {
      {.欄名 = "類別", .名稱 = "cbo類別", .標題 = "類　　別:", .列 = 0, .左 = c1, .寬 = 2400,
       .種類 = qn::common::控制項::下拉, .必填 = true, .選項 = 片語類別(), .接受其他值 = false, .查詢 = {1, 1600},
       .綁定 = 綁定成員(&frm片語基本資料::cbo類別)},
      {.欄名 = "代號", .名稱 = "txt代號", .標題 = "代　　號:", .列 = 1, .左 = c1, .寬 = 975,
       .規則 = {.大寫 = true, .字元上限 = 5}, .必填 = true, .查詢 = {2, 1300},
       .綁定 = 綁定成員(&frm片語基本資料::txt代號)},
      {.欄名 = "內容", .名稱 = "txt內容", .標題 = "內　　容:", .列 = 2, .左 = c1, .寬 = 9855,
       .規則 = {.字元上限 = 40}, .查詢 = {3, 3500}, .綁定 = 綁定成員(&frm片語基本資料::txt內容)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 3, .左 = c1, .寬 = 9855,
       .規則 = {.字元上限 = 40}, .查詢 = {4, 3500}, .綁定 = 綁定成員(&frm片語基本資料::txt備註)},
      {.欄名 = "尺寸1", .名稱 = "txt尺寸(0)", .標題 = "尺　　寸:", .列 = 4, .左 = c1, .寬 = 1335,
       .規則 = {.按鍵模式 = 3, .字元上限 = 40}, .隱藏 = true, .寫入時機 = 寫入::僅新增, .靠右 = true,
       .綁定 = 綁定成員(&frm片語基本資料::txt尺寸, 0)},
      {.欄名 = "尺寸2", .名稱 = "txt尺寸(1)", .標題 = "＊", .列 = 4, .左 = c1 + 1800, .寬 = 1335,
       .規則 = {.按鍵模式 = 3, .字元上限 = 40}, .隱藏 = true, .寫入時機 = 寫入::僅新增, .靠右 = true,
       .綁定 = 綁定成員(&frm片語基本資料::txt尺寸, 1)},
  };
}

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("片語基本資料");
  s.table = QStringLiteral("片語資料");
  s.keyColumn = QStringLiteral("代號");
  s.highestKeyTitle = QStringLiteral("取得所有代號錯誤");
  s.proposesKeys = false;  // the category proposes the code
  s.keyLength = 5;
  s.fields = 欄位表();
  s.blankMessage = QStringLiteral("「代號」、「類別」欄位不可為空白!");
  s.references = &qn::schema::主檔(QStringLiteral("片語資料"));
  return s;
}

}  // namespace

frm片語基本資料::frm片語基本資料(QWidget* parent) : 清單視窗(windowSettings(), parent) {
  setObjectName("frm片語基本資料");
  fields()->綁定(this);
  cbo類別->setMinimumContentsLength(10);
  connect(cbo類別, &QComboBox::currentIndexChanged, this, [this] { 類別按下(); });
  cbo查詢類別 = new QComboBox(this);
  cbo查詢類別->setObjectName("cbo查詢類別");
  設定欄位行為(cbo查詢類別);
  設定查詢(片語查詢規格(cbo查詢類別));
  列印面板_片語 = 建立列印面板<rpt片語名冊資料表>(QStringLiteral("片語名冊資料表"));
}

// ---- The category and the proposed code -------------------------------------------------

void frm片語基本資料::填入類別(QComboBox* list) {
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(片語類別());
  list->setCurrentIndex(-1);
}

void frm片語基本資料::選取類別(int index) {
  // A choice the window makes proposes as the user's does, also when it is the same one.
  if (cbo類別->currentIndex() == index) 類別按下();
  else cbo類別->setCurrentIndex(index);
}

void frm片語基本資料::類別按下() {
  if (目前模式() != qn::common::模式::新增 || cbo類別->currentIndex() < 0) return;
  建議代號_ = 取得片語代號流水號(cbo類別->currentText().trimmed());
  txt代號->setText(建議代號_);
}

// An empty text when the table cannot be read; nothing is said.
QString frm片語基本資料::取得片語代號流水號(const QString& 類別) {
  ui::Hourglass wait;
  return qn::picklists::提出片語代號(類別);
}

// ---- Modes ---------------------------------------------------------------------------------

void frm片語基本資料::新增資料() {
  清單視窗::新增資料();
  建議代號_.clear();
  填入類別(cbo類別);
  const int last = 片語類別().indexOf(上次類別_);
  if (last >= 0) {
    選取類別(last);
    txt內容->setFocus();
  } else {
    選取類別(0);
    cbo類別->setFocus();
  }
}

void frm片語基本資料::列印片語報表() { 列印面板_片語->列印資料(); }

// ---- Display and save -------------------------------------------------------------------------

// A proposed code that another workstation has taken meanwhile is issued
// anew, by the category's own rule.
void frm片語基本資料::配發代號(db::Connection& c) {
  if (建議代號_.isEmpty() || txt代號->text().trimmed() != 建議代號_ ||
      !qn::common::資料列存在(c, QStringLiteral("片語資料"), QStringLiteral("代號"), 建議代號_))
    return;
  建議代號_ = qn::picklists::取得片語代號流水號(c, cbo類別->currentText().trimmed());
  txt代號->setText(建議代號_);
}

void frm片語基本資料::寫入新資料(db::Connection& c) {
  RecordWindow::寫入新資料(c);
  上次類別_ = cbo類別->currentText().trimmed();
}

int frm片語基本資料::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) {
  const int n = RecordWindow::寫入修改資料(c, oldCode, newCode, rename);
  if (n > 0) 上次類別_ = cbo類別->currentText().trimmed();
  return n;
}

}  // namespace qn::picklists
