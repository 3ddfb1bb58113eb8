#include "picklists/bankwindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/records.h"
#include "core/general.h"
#include "core/globals.h"
#include "picklists/reports.h"
#include "platform/ui/dialogs.h"

namespace qn::picklists {

using qn::common::QueryPanel;
using qn::common::RecordPrintPanel;

namespace {

const QString kTable = QStringLiteral("銀行資料");
const QString kKey = QStringLiteral("銀行代號");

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
  return s;
}

QueryPanel::Spec querySpec() {
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {QStringLiteral("銀行代號"), QStringLiteral("銀行代號:"), I::Text, 4, "[銀行代號]", M::StartsWith},
      {QStringLiteral("銀行名稱"), QStringLiteral("銀行名稱:"), I::Text, 50, "[銀行名稱]", M::Contains},
  };
  q.columns = {
      {"銀行代號", "[銀行代號]", 1200},
      {"銀行名稱", "[銀行名稱]", 5000},
      {"帳號", "[帳號]", 2500},
      {"金額", "[金額]", 1200, Qt::AlignRight},
      {"H銀行代號", "[銀行代號]", 0},
  };
  q.rememberEveryQuery = false;
  return q;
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
  建立畫面();
  pic查詢明細表->設定查詢(querySpec());
  // Each opening of the condition frame starts from 銀行代號 with an empty box.
  connect(pic查詢明細表->scmd查詢條件, &QPushButton::clicked, this, [this] { pic查詢明細表->選擇條件(0); });
  列印面板_銀行 = 建立列印面板<rpt銀行名冊資料表, 銀行列印面板>(QStringLiteral("銀行名冊資料表"));
  設定代號欄位(txt銀行代號);
  設定首欄(txt銀行名稱);
}

void frm銀行基本資料::建立畫面() {
  // The limits count characters, whatever the script.
  txt銀行代號 = 加入欄位("txt銀行代號", QStringLiteral("銀行代號:"), 0, {.大寫 = true, .字元上限 = 4});
  txt銀行名稱 = 加入欄位("txt銀行名稱", QStringLiteral("銀行名稱:"), 1, {.字元上限 = 50});
  txt帳號 = 加入欄位("txt帳號", QStringLiteral("帳　　號:"), 2, {.字元上限 = 16});
  txt期初金額 = 加入欄位("txt期初金額", QStringLiteral("期初金額:"), 3, {.按鍵模式 = 1, .字元上限 = 10});
  txt期初金額->setAlignment(Qt::AlignRight);

  fra帳戶種類 = new QGroupBox(QStringLiteral("帳戶種類"), pic基本資料);
  fra帳戶種類->setObjectName("fra帳戶種類");
  auto* kinds = new QHBoxLayout(fra帳戶種類);
  const char* captions[] = {"活存", "支存"};
  for (int i = 0; i < 2; ++i) {
    opt帳戶種類[i] = new QRadioButton(QString::fromUtf8(captions[i]), fra帳戶種類);
    opt帳戶種類[i]->setObjectName(QStringLiteral("opt帳戶種類(%1)").arg(i));
    opt帳戶種類[i]->setFont(欄位字型());
    kinds->addWidget(opt帳戶種類[i]);
  }
  opt帳戶種類[0]->setChecked(true);
  基本資料格()->addWidget(fra帳戶種類, 4, 0, 1, 2);

  setTabOrder(txt銀行代號, txt銀行名稱);
  setTabOrder(txt銀行名稱, txt帳號);
  setTabOrder(txt帳號, txt期初金額);
  setTabOrder(txt期初金額, opt帳戶種類[0]);
}

QString frm銀行基本資料::帳戶種類() const {
  return opt帳戶種類[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

// ---- Modes ---------------------------------------------------------------------------------

// The opening amount can be typed only for a new account.
void frm銀行基本資料::填入預設值() {
  設定輸入欄位(txt期初金額);
  opt帳戶種類[0]->setChecked(true);
}

void frm銀行基本資料::移動(const QString& 方向) {
  RecordWindow::移動(方向);
  // A move that stayed put unlocked the boxes without showing the account again.
  if (目前模式() == qn::common::模式::修改) 設定唯讀欄位(txt期初金額);
}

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

// ---- Display -------------------------------------------------------------------------------

bool frm銀行基本資料::讀取資料(db::Connection& c, const QString& code) {
  設定唯讀欄位(txt期初金額);
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [銀行代號], [銀行名稱], [帳號], [金額], [帳戶種類] FROM [銀行資料] WHERE [銀行代號] = ?"),
      {code});
  if (r.isEmpty()) return false;
  txt銀行代號->setText(r(0, 0).trimmed());
  txt銀行名稱->setText(r(1, 0).trimmed());
  txt帳號->setText(r(2, 0).trimmed());
  txt期初金額->setText(db::numberText(db::val(r(3, 0).trimmed())));
  opt帳戶種類[r(4, 0).trimmed() == QStringLiteral("1") ? 1 : 0]->setChecked(true);
  return true;
}

// ---- Save ------------------------------------------------------------------------------------

bool frm銀行基本資料::檢核資料() {
  if (txt銀行代號->text().trimmed().isEmpty() || txt銀行名稱->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「銀行代號」、「銀行名稱」欄位不可為空白!"));
    return false;
  }
  return true;
}

void frm銀行基本資料::檢查名稱重複(db::Connection& c, const QString& name, const QString& ownCode) {
  const QString other = c.scalar(
      QStringLiteral("SELECT [銀行代號] FROM [銀行資料] WHERE trim([銀行名稱]) = ? COLLATE NOCASE AND [銀行代號] <> ? "
                     "ORDER BY [銀行代號] LIMIT 1"),
      {name, ownCode});
  if (!other.isEmpty())
    throw db::Error(0, QStringLiteral("銀行名稱「%1」已是銀行代號「%2」的名稱, 收款依名稱入帳, 請輸入其他名稱!")
                           .arg(name, other.trimmed()));
}

void frm銀行基本資料::寫入新資料(db::Connection& c) {
  const QString name = txt銀行名稱->text().trimmed();
  檢查名稱重複(c, name, txt銀行代號->text().trimmed());
  qn::common::插入資料列(c, kTable, {"銀行代號", "銀行名稱", "帳號", "金額", "帳戶種類"},
                        {txt銀行代號->text().trimmed(), name, txt帳號->text().trimmed(),
                         db::val(txt期初金額->text().trimmed()), 帳戶種類()});
}

// The row is changed in place and its balance left alone: receipts posted at
// other workstations since the account was shown stay counted. The receipts
// that carry the account's stored name take the new one.
int frm銀行基本資料::寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool) {
  const db::RecordArray stored =
      c.query(QStringLiteral("SELECT [銀行名稱] FROM [銀行資料] WHERE [銀行代號] = ?"), {oldCode});
  if (stored.isEmpty()) return 0;
  const QString oldName = stored(0, 0).trimmed();
  const QString name = txt銀行名稱->text().trimmed();
  檢查名稱重複(c, name, oldCode);
  const int n = qn::common::更新資料列(c, kTable, {"銀行代號", "銀行名稱", "帳號", "帳戶種類"},
                                      {newCode, name, txt帳號->text().trimmed(), 帳戶種類()}, kKey, oldCode);
  if (name != oldName)
    c.execute(QStringLiteral("UPDATE [收款銷帳資料] SET [入帳銀行] = ? WHERE [入帳銀行] = ?"), {name, oldName});
  return n;
}

// ---- Delete ----------------------------------------------------------------------------------

// An account stays while a receipt names it; payments are not consulted.
bool frm銀行基本資料::刪除受阻(db::Connection& c, const QString& code) {
  return c.exists(QStringLiteral("SELECT 1 FROM [收款銷帳資料] r JOIN [銀行資料] b ON r.[入帳銀行] = b.[銀行名稱] "
                                 "WHERE b.[銀行代號] = ? LIMIT 1"),
                  {code});
}

void frm銀行基本資料::顯示刪除拒絕() {
  ui::show(QStringLiteral("此筆銀行資料有收款資料, 故無法刪除資料!"), QStringLiteral("警告"), ui::Buttons::Ok,
           ui::Icon::Warning);
}

}  // namespace qn::picklists
