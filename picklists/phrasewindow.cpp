#include "picklists/phrasewindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/records.h"
#include "core/general.h"
#include "core/globals.h"
#include "picklists/picklists.h"
#include "picklists/reports.h"
#include "platform/ui/dialogs.h"

namespace qn::picklists {

using qn::common::QueryPanel;

namespace {

qn::common::RecordWindow::Settings windowSettings() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("片語基本資料");
  s.table = QStringLiteral("片語資料");
  s.keyColumn = QStringLiteral("代號");
  s.highestKeyTitle = QStringLiteral("取得所有代號錯誤");
  s.proposesKeys = false;  // the category proposes the code
  s.keyLength = 5;
  return s;
}

QueryPanel::Spec querySpec(QComboBox* categories) {
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {QStringLiteral("類　　別"), QStringLiteral("類　　別:"), I::List, 0, "[類別]", M::StartsWith, categories},
      {QStringLiteral("代　　號"), QStringLiteral("代　　號:"), I::Text, 5, "[代號]", M::StartsWith},
      {QStringLiteral("內　　容"), QStringLiteral("內　　容:"), I::Text, 20, "[內容]", M::Contains},
  };
  q.columns = {
      {"類別", "[類別]", 1600},
      {"代號", "[代號]", 1300},
      {"內容", "[內容]", 3500},
      {"備註", "[備註]", 3500},
      {"尺寸", "ifnull([尺寸1], '') || '*' || ifnull([尺寸2], '')", 0},
      {"H代號", "[代號]", 0},
  };
  q.rememberEveryQuery = false;
  return q;
}

}  // namespace

frm片語基本資料::frm片語基本資料(QWidget* parent) : 清單視窗(windowSettings(), parent) {
  setObjectName("frm片語基本資料");
  建立畫面();
  cbo查詢類別 = new QComboBox(this);
  cbo查詢類別->setObjectName("cbo查詢類別");
  設定欄位行為(cbo查詢類別);
  pic查詢明細表->設定查詢(querySpec(cbo查詢類別));
  列印面板_片語 = 建立列印面板<rpt片語名冊資料表>(QStringLiteral("片語名冊資料表"));
  設定代號欄位(txt代號);
  設定首欄(txt內容);
}

void frm片語基本資料::建立畫面() {
  加入標籤(QStringLiteral("類　　別:"), 0);
  cbo類別 = new QComboBox(pic基本資料);
  cbo類別->setObjectName("cbo類別");
  cbo類別->setFont(欄位字型());
  cbo類別->setMinimumContentsLength(10);
  設定欄位行為(cbo類別);
  基本資料格()->addWidget(cbo類別, 0, 1);
  // The limits count characters, whatever the script.
  txt代號 = 加入欄位("txt代號", QStringLiteral("代　　號:"), 1, {.大寫 = true, .字元上限 = 5});
  txt內容 = 加入欄位("txt內容", QStringLiteral("內　　容:"), 2, {.字元上限 = 40});
  txt備註 = 加入欄位("txt備註", QStringLiteral("備　　註:"), 3, {.字元上限 = 40});
  // The dimensions, their caption and the separator between them are never visible.
  for (int i = 0; i < 2; ++i) {
    txt尺寸[i] = 加入欄位(QStringLiteral("txt尺寸(%1)").arg(i), i == 0 ? QStringLiteral("尺　　寸:") : QStringLiteral("＊"),
                        4 + i, {.按鍵模式 = 3, .字元上限 = 40});
    txt尺寸[i]->setAlignment(Qt::AlignRight);
    txt尺寸[i]->setFocusPolicy(Qt::NoFocus);
    for (int col = 0; col < 2; ++col) 基本資料格()->itemAtPosition(4 + i, col)->widget()->hide();
  }

  setTabOrder(cbo類別, txt代號);
  setTabOrder(txt代號, txt內容);
  setTabOrder(txt內容, txt備註);
  connect(cbo類別, &QComboBox::currentIndexChanged, this, [this] { 類別按下(); });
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
  try {
    db::Connection c(g連線字串);
    return qn::picklists::取得片語代號流水號(c, 類別);
  } catch (const db::Error&) {
    return {};
  }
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

bool frm片語基本資料::讀取資料(db::Connection& c, const QString& code) {
  填入類別(cbo類別);
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [代號], [類別], [內容], [備註], [尺寸1], [尺寸2] FROM [片語資料] WHERE [代號] = ?"), {code});
  if (r.isEmpty()) return false;
  const int category = 片語類別().indexOf(r(1, 0).trimmed());
  if (category < 0) return false;  // a category the window does not know cannot be shown
  txt代號->setText(r(0, 0).trimmed());
  cbo類別->setCurrentIndex(category);
  txt內容->setText(r(2, 0).trimmed());
  txt備註->setText(r(3, 0).trimmed());
  txt尺寸[0]->setText(r(4, 0).trimmed());
  txt尺寸[1]->setText(r(5, 0).trimmed());
  return true;
}

bool frm片語基本資料::檢核資料() {
  if (txt代號->text().trimmed().isEmpty() || cbo類別->currentText().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「代號」、「類別」欄位不可為空白!"));
    return false;
  }
  return true;
}

void frm片語基本資料::寫入新資料(db::Connection& c) {
  const QString category = cbo類別->currentText().trimmed();
  // A proposed code that another workstation has taken meanwhile is issued anew.
  if (!建議代號_.isEmpty() && txt代號->text().trimmed() == 建議代號_ &&
      c.exists(QStringLiteral("SELECT 1 FROM [片語資料] WHERE [代號] = ?"), {建議代號_})) {
    建議代號_ = qn::picklists::取得片語代號流水號(c, category);
    txt代號->setText(建議代號_);
  }
  qn::common::插入資料列(c, QStringLiteral("片語資料"), {"代號", "類別", "內容", "備註", "尺寸1", "尺寸2"},
                        {txt代號->text().trimmed(), category, txt內容->text().trimmed(), txt備註->text().trimmed(),
                         txt尺寸[0]->text().trimmed(), txt尺寸[1]->text().trimmed()});
  上次類別_ = category;
}

// The stored dimensions stay as they are: this window never edits them.
int frm片語基本資料::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool) {
  const QString category = cbo類別->currentText().trimmed();
  const int n = qn::common::更新資料列(c, QStringLiteral("片語資料"), {"代號", "類別", "內容", "備註"},
                                      {newCode, category, txt內容->text().trimmed(), txt備註->text().trimmed()},
                                      QStringLiteral("代號"), oldCode);
  if (n > 0) 上次類別_ = category;
  return n;
}

}  // namespace qn::picklists
